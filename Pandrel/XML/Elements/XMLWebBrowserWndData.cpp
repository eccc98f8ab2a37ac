/*
 * Ties the web browser control to the XML definitions: parsing and creation rest on the base's
 * default properties, with a NCWebBrowserCtrl as the window.
 */
#include "Elements/XMLWebBrowserWndData.h"

#include "Web/NCWebBrowserCtrl.h"

UBOOL XMLWebBrowserWndData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLWebBrowserWndData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLWebBrowserWndData(%s):default property processing failed!!"));
        return 0;
    }
    return 1;
    unguard;
}

UBOOL XMLWebBrowserWndData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLWebBrowserWndData::Create);
    m_pWnd = new NCWebBrowserCtrl;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLWebBrowserWndData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLWebBrowserWndData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                         const XMLPropertyMode& Mode)
{
    guard(XMLWebBrowserWndData::AccessProperty);
    // The base sees a copy of the mode with the delete flag cleared. Its answer is dropped, so a
    // path it does not know also counts as handled here, with Value as the base left it.
    XMLPropertyMode BaseMode = Mode;
    BaseMode.bDelete = 0;
    XMLUIData::AccessProperty(Wnd, Path, Value, BaseMode);
    return 1;
    unguard;
}

/*
 * Describes an HTML view control: reads its ViewType word from XML, archives it, builds the
 * window, and lets the property editor read or change it. The word "BBS" selects a separate window
 * class, NCBBSHtmlViewer, while other words become a view type on a plain NCHtmlViewer. Since the
 * class is fixed at creation, AccessProperty can change the view type of a live plain viewer but
 * does not turn one class into the other.
 */
#include "Elements/XMLHtmlCtrlData.h"

#include "Elements/XMLPropertyRows.h"
#include "Html/NCBBSHtmlViewer.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

#include <memory>

namespace
{
const TCHAR* const BoardViewType = TEXT("BBS");

// Whether the editor could make a definition of the control's element, which a change between
// the plain and the board viewer class would start from.
UBOOL CanRemakeControl(NCWnd& Control)
{
    if (!Control.GetParentWnd())
        return 0;
    // The definition is built only to see whether one exists for this control type; the unique_ptr
    // frees it on return.
    const std::unique_ptr<XMLUIData> Data(
        XMLDataManager::CreateUIData(XMLUIManager::GetXMLControlString(Control.GetControlType())));
    return Data != nullptr;
}
}

XMLHtmlCtrlData::XMLHtmlCtrlData() : m_strViewType(UndefinedText())
{
}

void XMLHtmlCtrlData::SetViewType(const FString& ViewType)
{
    // An absent ViewType is stored as empty text, so after Process the undefined marker set by the
    // constructor reaches neither the archive nor Create.
    m_strViewType = IsUndefined(ViewType) ? FString() : ViewType;
}

UBOOL XMLHtmlCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLHtmlCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLHtmlCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    SetViewType(Node->GetAttributeString(TEXT("ViewType")));
    return 1;
    unguard;
}

void XMLHtmlCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLHtmlCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_strViewType;
    unguard;
}

UBOOL XMLHtmlCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLHtmlCtrlData::Create);
    if (m_strViewType == BoardViewType)
    {
        m_pWnd = new NCBBSHtmlViewer;
    }
    else
    {
        NCHtmlViewer* Viewer = new NCHtmlViewer;
        Viewer->SetViewType(Viewer->ConvertStringToHtmlViewType(m_strViewType));
        m_pWnd = Viewer;
    }
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLHtmlCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLHtmlCtrlData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                    const XMLPropertyMode& Mode)
{
    guard(XMLHtmlCtrlData::AccessProperty);
    if (XMLUIData::AccessProperty(Wnd, Path, Value, Mode))
        return 1;
    TArray<FString> Parts;
    if (!Wnd || Path.ParseIntoArray(TEXT("."), &Parts) < 1 || Parts[0] != TEXT("ViewType"))
        return 0;
    NCHtmlViewer* Viewer = Cast<NCHtmlViewer>(Wnd);
    const UBOOL bBoard = Cast<NCBBSHtmlViewer>(Wnd) != nullptr;
    if (!Mode.bSet)
    {
        if (bBoard)
            Value.Text = BoardViewType;
        else if (Viewer)
            Value.Text = GetHtmlViewTypeName(Viewer->GetViewType());
        return 1;
    }
    if (Wnd->GetControlType() <= 0)
        return 0;
    // bBoard is 0 or 1, so this inequality means the requested word calls for the other class.
    // Writing "BBS" to a plain viewer compares 1 with 0: nothing is changed here, and the result
    // only tells whether the control could be remade.
    if ((Value.Text == BoardViewType) != bBoard)
        return CanRemakeControl(*Wnd) ? 1 : 0;
    if (Viewer)
        Viewer->SetViewType(Viewer->ConvertStringToHtmlViewType(Value.Text));
    return 1;
    unguard;
}

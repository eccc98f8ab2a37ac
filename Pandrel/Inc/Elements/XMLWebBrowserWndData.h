// XMLWebBrowserWndData: the definition of the "WebBrowserCtrl" element: an in-game web browser
// control (NCWebBrowserCtrl). It holds the shared record only.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLWebBrowserWndData : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCWebBrowserCtrl under Parent.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base rows alone; every request counts as handled, whatever they answered.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
};

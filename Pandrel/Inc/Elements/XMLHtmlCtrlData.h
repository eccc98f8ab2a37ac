// XMLHtmlCtrlData: the definition of an "HtmlCtrl" element: an HTML page viewer. Its one value,
// "ViewType", picks the viewer's view type ("Normal", "Tutorial", "QuestTutorial"), or with
// "BBS" the board viewer class. Nothing is inherited through "extends".
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLHtmlCtrlData : public XMLUIData
{
public:
    XMLHtmlCtrlData();

    // The base record, then "ViewType" (empty when absent).
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // An NCBBSHtmlViewer for "BBS", else an NCHtmlViewer of the named view type (0 for another
    // word).
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the view type.
    void Serialize(FArchive& Ar) override;
    // The UI editor's row "ViewType" on a live viewer: "BBS" for a board viewer, else the view
    // type's name; a set changes the view type of a plain viewer. A set that would change the
    // viewer's class leaves it as it is.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // Stores the text; the not-given word is stored as the empty text.
    virtual void SetViewType(const FString& ViewType);
    const FString& GetViewType() const { return m_strViewType; }

private:
    FString m_strViewType;
};

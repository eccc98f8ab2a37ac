// XMLScrollAreaData: the definition of a "ScrollArea" element: an NCScrollWnd in container mode
// that holds the controls of its own child elements and scrolls them over a content height.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLScrollAreaData : public XMLUIData
{
public:
    XMLScrollAreaData();
    ~XMLScrollAreaData() override;

    // The base record, "AreaHeight", then one child definition per child element in document
    // order; 0 (with a report) when a child fails, keeping the children read before it.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // The extended definition, then every child's.
    UBOOL PreCreate() override;
    // Builds the scroll window under Parent, sets its content height when one is given, then
    // creates the children's controls inside it.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the area height, the child count, then each child's type and record.
    void Serialize(FArchive& Ar) override;
    void Destroy() override;
    // The UI editor's row on the live NCScrollWnd: "AreaHeight" by number, the content height; a
    // write also puts the window in container mode. Other paths go to the base rows.
    INT AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // An absent height (-9999) is stored as 0.
    void SetAreaHeight(INT Height);
    INT GetAreaHeight() const { return m_iAreaHeight; }
    // The own children, else those of the extended scroll area; null when there are none.
    const TArray<XMLUIData*>* GetChildList() const;
    // The first child of that name, looking into the children that are windows as well.
    XMLUIData* GetChildData(const FString& Name) const;

private:
    void AppendChild(XMLUIData* Child);
    // Every child joins the children.
    UBOOL AdoptChild(XMLUIData* Child) override;
    void DeleteChildren();

    TArray<XMLUIData*> m_ChildList;
    INT m_iAreaHeight = 0;
};

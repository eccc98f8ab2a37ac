// XMLHeadDisplayDefinition: the least form of the "HeadDisplayDefinition" element, as the
// definition cache lays it out: the element list, then the layout (three fields and its items).
// Elements and layout items are kept by name.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLHeadDisplayDefinition
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLHeadDisplayDefinition() = default;

    // Reads the "name" of every "Element" and "LayoutItem" child; 0 for a null node.
    virtual UBOOL Process(XMLNode* Node);
    virtual void Serialize(FArchive& Ar);

    const TArray<FString>& GetElements() const { return m_Elements; }
    const TArray<FString>& GetLayoutItems() const { return m_LayoutItems; }

private:
    TArray<FString> m_Elements;
    INT m_LayoutFields[3] = {0, 0, 0};
    TArray<FString> m_LayoutItems;
};

/*
 * Looks up an element's attributes through parallel arrays of ids and values, and frees lists
 * together with their elements.
 */
#include "Html/HtmlElement.h"

// When an attribute is repeated, the first one wins.
INT HtmlElement::FindAttribute(INT AttributeID) const
{
    for (INT Index = 0; Index < AttributeIDs.Num(); ++Index)
        if (AttributeIDs[Index] == AttributeID)
            return Index;
    return -1;
}

const TCHAR* HtmlElement::GetAttribute(INT AttributeID) const
{
    const INT Index = FindAttribute(AttributeID);
    // Points into the stored value, so it lasts no longer than that.
    return Index >= 0 ? *AttributeValues[Index] : nullptr;
}

FString HtmlElement::GetAttribute(INT AttributeID, const TCHAR* Default) const
{
    const TCHAR* Value = GetAttribute(AttributeID);
    return FString(Value ? Value : Default);
}

void DeleteHtmlElementList(HtmlElementList* List)
{
    if (!List)
        return;
    for (HtmlElement* Element : *List)
        delete Element;
    delete List;
}

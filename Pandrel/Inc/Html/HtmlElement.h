// HtmlElement: one record of the flat element list the reader makes from a page: a tag (opening
// or closing), a comment or a run of plain text, in document order. Nesting is not kept; the
// checker and the layout re-establish it while walking the list.
#pragma once

#include "Html/Dtdef.h"

struct PANDREL_API HtmlElement
{
    DECLARE_GMALLOC_NEW

    // A tag id; TEXTCODE for plain text, UNKNOWN for a tag outside the dialect, COMMENT.
    INT Kind = TAG_NONE;
    // 1 for an opening tag and for text; 0 for a closing tag and for a comment.
    INT Open = 0;
    FString Text;
    // The recognised attributes in the order written, and their values (quotes removed).
    TArray<WORD> AttributeIDs;
    TArray<FString> AttributeValues;
    // The attributes the tag does not know, as written ("NAME=value", quotes kept), space-separated.
    FString ExtraAttributes;

    UBOOL IsText() const { return Kind == TEXTCODE && Open; }
    UBOOL HasAttribute(INT AttributeID) const { return FindAttribute(AttributeID) >= 0; }
    // The first value stored for the attribute, or null.
    const TCHAR* GetAttribute(INT AttributeID) const;
    // The value, or Default when absent.
    FString GetAttribute(INT AttributeID, const TCHAR* Default) const;

private:
    INT FindAttribute(INT AttributeID) const;
};

using HtmlElementList = TArray<HtmlElement*>;

// Frees every record and the list; null is ignored.
PANDREL_API void DeleteHtmlElementList(HtmlElementList* List);

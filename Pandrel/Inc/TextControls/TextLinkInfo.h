// TextLinkInfo: one piece of a chat line, a run of plain text or a link.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// The kinds of piece.
enum ETextLinkKind : INT
{
    TEXTLINK_Plain = 1,
    TEXTLINK_Link = 2,
    TEXTLINK_Styled = 3,
    TEXTLINK_WebLink = 4,
};

class PANDREL_API TextLinkInfo
{
public:
    TextLinkInfo() = default;
    // Copies everything but the web address and the item class id, which start empty and 0.
    TextLinkInfo(const TextLinkInfo& Other);
    TextLinkInfo& operator=(const TextLinkInfo&) = default;
    DECLARE_GMALLOC_NEW

    INT Kind = TEXTLINK_Plain;
    INT Type = 0;
    INT ID = 0;
    INT ClassID = 0;
    INT Color = 0;
    INT Underline = 0;
    // The text shown.
    FString Title;
    FString URL;
    INT Relation = 0;
    INT Level = 0;
};

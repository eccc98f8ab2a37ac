// TextLinkInfo: one piece of a line of chat or typed text, a run of plain text or a link, and
// the text form links travel in.
//
// A link is written as a parameter text with the text-link delimiter U+001B: blank-separated
// pairs whose keys begin with a TAB ("\tType", "\tID", "\tColor", "\tUnderline", "\tClassID",
// "\tTitle", "\tURL", "\tRelation", "\tLevel"). Inside a longer text each link stands between two
// link markers U+0008: plain text, U+0008, link, U+0008, plain text, and so on.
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

// The marker that encloses a link inside a longer text.
inline constexpr TCHAR TextLinkMarker = 0x0008;

class PANDREL_API TextLinkInfo
{
public:
    DECLARE_GMALLOC_NEW

    TextLinkInfo() = default;
    // Reads one link's parameter text (a leading marker is skipped) or plain text: the ID decides
    // the kind (0 or none plain, with the whole text as its title; -1 styled; -2 web link; any
    // other a link). An empty text leaves every field 0 and empty, kind 0 included.
    explicit TextLinkInfo(const FString& Text);
    // Web address, item class id, relation and level start empty and 0.
    TextLinkInfo(INT InType, INT InID, INT InColor, const FString& InTitle, INT InKind, INT InUnderline);

    // The copy the chat keyword filter makes: everything but the web address and the item class
    // id, which start empty and 0.
    static TextLinkInfo CopyForKeywordFilter(const TextLinkInfo& Source);

    // A plain piece replaces Out by its title. Any other piece appends its parameter text, between
    // two markers with bWrap; a character link (Type 3) also writes its relation and level. Titles
    // and addresses are written without markers and delimiters, so that what is written parses
    // back to this one piece.
    void MakeTextLink(FString& Out, UBOOL bWrap) const;
    FString GetURL() const { return URL; }

    // Appends the pieces of Text in order: the plain runs, which stay plain whatever they hold, and
    // the links between markers; an unclosed link and everything after it is dropped, and empty
    // runs are left out.
    static void ParseTextLinks(const FString& Text, TArray<TextLinkInfo>& Out);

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

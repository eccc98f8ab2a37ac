/*
 * Turns link parameter text into TextLinkInfo pieces and back again. ParseTextLinks cuts a line at
 * its markers and hands each marked stretch to the text constructor, which reads the keyed fields
 * and picks the kind from the ID; the runs between become plain pieces. MakeTextLink does the
 * reverse, writing the keys its kind needs. Reader and writer share the tabbed key names and both
 * call SetDelimiter before using a key, so a change on one side has to be made on the other.
 */
#include "TextControls/TextLinkInfo.h"

#include "Window/NCParam.h"

namespace
{
// The ID of a parameter text that holds none.
constexpr INT NoID = 0x7FFFFFFF;
// These negative IDs stand for a kind of piece instead of a target; the text constructor's switch
// maps them.
constexpr INT StyledID = -1;
constexpr INT WebLinkID = -2;
// The one Type for which MakeTextLink also writes Relation and Level.
constexpr INT CharacterLinkType = 3;

// A title or address as written: without the link marker, which would end the link early and
// let the rest of the text read as pieces of its own (the parameter writer drops the delimiter).
FString WithoutMarkers(const FString& Text)
{
    FString Clean;
    for (const TCHAR Ch : Text.View())
    {
        if (Ch != TextLinkMarker)
            Clean += Ch;
    }
    return Clean;
}

template <typename T>
void ReadKey(const NCParamParse& Param, const TCHAR* Key, T& Field)
{
    Param.GetValue(FString(Key), Field);
}
}

// Accepts the text with or without its leading marker. Empty text leaves Kind 0 and reads no
// field.
TextLinkInfo::TextLinkInfo(const FString& Text) : Kind(0)
{
    if (Text.IsEmpty())
        return;
    NCParamParse Param(Text[0] == TextLinkMarker ? Text.Mid(1) : Text);
    Param.SetDelimiter();
    // Set before the reading so that a text without an ID key can be told from one that names an
    // ID; both NoID and 0 end up as plain text below.
    ID = NoID;
    ReadKey(Param, TEXT("\tID"), ID);
    ReadKey(Param, TEXT("\tType"), Type);
    ReadKey(Param, TEXT("\tColor"), Color);
    ReadKey(Param, TEXT("\tUnderline"), Underline);
    ReadKey(Param, TEXT("\tClassID"), ClassID);
    ReadKey(Param, TEXT("\tTitle"), Title);
    ReadKey(Param, TEXT("\tURL"), URL);
    ReadKey(Param, TEXT("\tRelation"), Relation);
    ReadKey(Param, TEXT("\tLevel"), Level);
    switch (ID)
    {
    case 0:
    case NoID:
        Kind = TEXTLINK_Plain;
        // The whole text becomes the title, replacing whatever the Title key gave, so a marked
        // stretch without a usable ID is still shown as written.
        Title = Text;
        ID = 0;
        Color = 0;
        break;
    case StyledID:
        Kind = TEXTLINK_Styled;
        break;
    case WebLinkID:
        Kind = TEXTLINK_WebLink;
        break;
    default:
        Kind = TEXTLINK_Link;
        break;
    }
}

TextLinkInfo::TextLinkInfo(INT InType, INT InID, INT InColor, const FString& InTitle, INT InKind, INT InUnderline)
    : Kind(InKind), Type(InType), ID(InID), Color(InColor), Underline(InUnderline), Title(InTitle)
{
}

TextLinkInfo TextLinkInfo::CopyForKeywordFilter(const TextLinkInfo& Source)
{
    TextLinkInfo Copy(Source);
    Copy.URL.Empty();
    Copy.ClassID = 0;
    return Copy;
}

// A plain piece replaces what Out held and ignores bWrap; the other kinds are appended to Out,
// between two markers when bWrap is set.
void TextLinkInfo::MakeTextLink(FString& Out, UBOOL bWrap) const
{
    guard(TextLinkInfo::MakeTextLink);
    if (Kind == TEXTLINK_Plain)
    {
        Out = WithoutMarkers(Title);
        return;
    }
    const FString CleanTitle = WithoutMarkers(Title);
    NCParam Param;
    Param.SetDelimiter();
    Param.AddParam(TEXT("\tType"), Type);
    Param.AddParam(TEXT("\tID"), ID);
    if (Kind == TEXTLINK_WebLink)
    {
        // A web link is written with colour and underline 0, whatever the fields hold, and without
        // a ClassID.
        Param.AddParam(TEXT("\tColor"), 0);
        Param.AddParam(TEXT("\tUnderline"), 0);
        Param.AddParam(TEXT("\tURL"), WithoutMarkers(URL));
        Param.AddParam(TEXT("\tTitle"), CleanTitle);
    }
    else
    {
        Param.AddParam(TEXT("\tColor"), Color);
        Param.AddParam(TEXT("\tUnderline"), Underline);
        Param.AddParam(TEXT("\tClassID"), ClassID);
        Param.AddParam(TEXT("\tTitle"), CleanTitle);
        if (Type == CharacterLinkType)
        {
            Param.AddParam(TEXT("\tRelation"), Relation);
            Param.AddParam(TEXT("\tLevel"), Level);
        }
    }
    if (bWrap)
        Out += TextLinkMarker;
    Out += Param.GetText();
    if (bWrap)
        Out += TextLinkMarker;
    unguard;
}

// Appends to Out without clearing it. With M as the marker, "aMbMc" has Open 1 and Close 3, giving
// plain "a", link "b", then plain "c" from index 4. Empty runs and empty links add nothing.
void TextLinkInfo::ParseTextLinks(const FString& Text, TArray<TextLinkInfo>& Out)
{
    guard(TextLinkInfo::ParseTextLinks);
    // Only the text between markers is read as a link: a plain run that looks like a link's
    // parameter text stays plain text.
    auto AddPlain = [&Out](const FString& Run) {
        if (Run.Len() > 0)
            Out.AddItem(TextLinkInfo(0, 0, 0, Run, TEXTLINK_Plain, 0));
    };
    auto AddLink = [&Out](const FString& Link) {
        if (Link.Len() > 0)
            Out.AddItem(TextLinkInfo(Link));
    };
    const std::u16string_view Rest = Text.View();
    SIZE_T From = 0;
    for (;;)
    {
        const SIZE_T Open = Rest.find(TextLinkMarker, From);
        if (Open == std::u16string_view::npos)
            break;
        AddPlain(FString(Rest.substr(From, Open - From)));
        const SIZE_T Close = Rest.find(TextLinkMarker, Open + 1);
        // A marker with no partner ends the parse: the text before it has been added, and the text
        // after it is dropped.
        if (Close == std::u16string_view::npos)
            return;
        AddLink(FString(Rest.substr(Open + 1, Close - Open - 1)));
        From = Close + 1;
    }
    AddPlain(FString(Rest.substr(From)));
    unguard;
}

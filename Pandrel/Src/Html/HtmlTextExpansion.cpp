// Entities and text tokens of the pages' text elements.
#include "Html/ListParser.h"

#include "Console/NConsoleWnd.h"

#include <string>
#include <string_view>

namespace
{
struct FHtmlEntity
{
    std::u16string_view Name;
    TCHAR Replacement;
};

// In the order they are replaced. The two quotation marks are the dialect's own (bdquo and ldquo
// give U+201C and U+201D).
constexpr FHtmlEntity GHtmlEntities[] = {
    {u"&nbsp;", u' '},    {u"&apos;", u'\''},   {u"&quot;", u'"'},    {u"&amp;", u'&'},    {u"&lt;", u'<'},
    {u"&gt;", u'>'},      {u"&#160;", u' '},    {u"&#10;", u' '},     {u"&uuml;", 0x00FC}, {u"&Uuml;", 0x00DC},
    {u"&auml;", 0x00E4},  {u"&Auml;", 0x00C4},  {u"&ouml;", 0x00F6},  {u"&Ouml;", 0x00D6}, {u"&szlig;", 0x00DF},
    {u"&bdquo;", 0x201C}, {u"&ldquo;", 0x201D},
};

// Every occurrence replaced, as if the search restarted from the start after each replacement:
// only "&amp;" can form a new occurrence (its "&" with the text after it), so that case is
// folded on the spot and the text is walked once.
std::u16string HtmlReplaceEntity(std::u16string_view Text, const FHtmlEntity& Entity)
{
    std::u16string Out;
    Out.reserve(Text.size());
    const std::u16string_view Rest = Entity.Name.substr(1);
    SIZE_T Pos = 0;
    for (SIZE_T Found; (Found = Text.find(Entity.Name, Pos)) != std::u16string_view::npos;)
    {
        Out.append(Text.substr(Pos, Found - Pos));
        Out += Entity.Replacement;
        Pos = Found + Entity.Name.size();
        if (Entity.Replacement == u'&')
            while (Text.substr(Pos, Rest.size()) == Rest)
                Pos += Rest.size();
    }
    Out.append(Text.substr(Pos));
    return Out;
}

// A name from a table; "-" when the source has none.
FString HtmlNameOr(const TCHAR* Name)
{
    return Name ? FString(Name) : FString(TEXT("-"));
}

FString HtmlTokenText(TCHAR Marker, INT Number)
{
    switch (Marker)
    {
    case u'$':
        return GQvGameData && Number >= 1 && Number < FQvGameData::MaxSystemStrings
                   ? GQvGameData->GetSystemString(Number)
                   : FString();
    case u'%':
        return HtmlNameOr(NConsoleWnd::GetCastleName(Number));
    case u'^':
        return HtmlNameOr(NConsoleWnd::GetCastleLocationName(Number));
    case u'*':
        return HtmlNameOr(NConsoleWnd::GetCastleDesc(Number));
    case u'@':
    {
        const FQvNpcData* Npc = GQvGameData ? GQvGameData->GetNpcData(Number) : nullptr;
        return Npc ? Npc->Name : FString(TEXT("-"));
    }
    default:
        return HtmlNameOr(GConsoleWnd ? GConsoleWnd->GetItemName(Number) : nullptr);
    }
}

// The number between a marker and ";"; 0 (invalid) when empty or longer than the reader allows.
INT HtmlTokenNumber(std::u16string_view Digits)
{
    if (Digits.empty() || Digits.size() > ListParser::MaxTokenDigits)
        return 0;
    const std::u16string Copy(Digits);
    return appAtoi(Copy.c_str());
}

// One kind of token. Each token is replaced and the search goes on after the inserted text: an
// inserted name that holds the marker is not expanded again, since a search from the start would
// loop for ever on a name that holds its own token. An empty or zero number removes the token up
// to its ";" and ends the kind.
std::u16string HtmlReplaceTokens(std::u16string_view Text, TCHAR Marker)
{
    const TCHAR MarkerChars[] = {u'&', Marker};
    const std::u16string_view MarkerText(MarkerChars, 2);
    std::u16string Out;
    SIZE_T Pos = 0;
    for (;;)
    {
        const SIZE_T Found = Text.find(MarkerText, Pos);
        const SIZE_T Semicolon = Found == std::u16string_view::npos ? Found : Text.find(u';', Found + 2);
        if (Semicolon == std::u16string_view::npos)
            break;
        Out.append(Text.substr(Pos, Found - Pos));
        const INT Number = HtmlTokenNumber(Text.substr(Found + 2, Semicolon - Found - 2));
        if (Number == 0)
        {
            Pos = Semicolon;
            break;
        }
        Out.append(HtmlTokenText(Marker, Number).View());
        Pos = Semicolon + 1;
    }
    Out.append(Text.substr(Pos));
    return Out;
}
} // namespace

void ListParser::ExpandText(FString& Text)
{
    if (Text.View().find(u'&') == std::u16string_view::npos)
        return;
    std::u16string Work(Text.View());
    for (const FHtmlEntity& Entity : GHtmlEntities)
        if (Work.find(Entity.Name) != std::u16string::npos)
            Work = HtmlReplaceEntity(Work, Entity);
    for (TCHAR Marker : {u'$', u'%', u'^', u'*', u'@', u'#'})
        Work = HtmlReplaceTokens(Work, Marker);
    Text = FString(std::u16string_view(Work));
}

/*
 * Turns a page's text into a list of elements, and tells how a text put into a page would be read.
 * CreateElementList runs the scanner, which reads a tag or a run of text at Pos and passes it to
 * Store, where blanks are trimmed and empty texts dropped; entities are expanded after the whole
 * page is split. PlaceOf and KeepsInAttributeValue run the same scanner over altered copies of the
 * page and inspect the elements. The caller owns the list that CreateElementList returns, while
 * ReadHtmlFile's text stays in the parser's own buffer.
 */
#include "Html/ListParser.h"

#include "Console/NConsoleWnd.h"
#include "Html/HtmlAttributeIDs.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
UBOOL HtmlIsBlank(TCHAR Ch)
{
    return Ch == u' ' || Ch == u'\t' || Ch == u'\n' || Ch == u'\r';
}

// Folds a to z alone, which is enough to match the upper-case names of the tag table.
TCHAR HtmlUpperAscii(TCHAR Ch)
{
    return Ch >= u'a' && Ch <= u'z' ? static_cast<TCHAR>(Ch - (u'a' - u'A')) : Ch;
}

// The head of a tag after "<": comment, closing, and the name (folded a to z) with the tag id.
struct FTagHead
{
    // Stays 0 when the "<" starts no tag and belongs to the plain text.
    UBOOL bTag = 0;
    UBOOL bComment = 0;
    UBOOL bClosing = 0;
    // Row in the tag table, needed to look up attributes; -1 for comments and unknown names.
    INT Row = -1;
    INT Kind = TAG_NONE;
};

// Walks one page; positions past the end read as the terminating zero.
class FPageScanner
{
public:
    // Keeps a view and references, so the page text must outlive the scan. A temporary string will
    // do when Scan is called in the same expression.
    FPageScanner(std::u16string_view InText, const Dtdef& InDtdef, ListParser& InOwner)
        : Text(InText), Tags(InDtdef), Owner(InOwner)
    {
    }

    // Appends the page's elements to the list.
    void Scan(HtmlElementList& List);

private:
    // Lets the reader look ahead without bounds tests. Zero is not a blank, so SkipBlanks stops at
    // the end as well.
    TCHAR At(SIZE_T Index) const { return Index < Text.size() ? Text[Index] : 0; }
    void SkipBlanks(SIZE_T& Index) const
    {
        while (HtmlIsBlank(At(Index)))
            ++Index;
    }
    // Gives the end of the text when nothing is found, so the result can serve directly as the end
    // of a range.
    SIZE_T FindAny(SIZE_T From, std::u16string_view Chars) const
    {
        const SIZE_T Found = Text.find_first_of(Chars, From);
        return Found == std::u16string_view::npos ? Text.size() : Found;
    }

    FTagHead ReadHead(SIZE_T& Index) const;
    SIZE_T EndOfExtend(SIZE_T From) const;
    void ReadAttributes(HtmlElement& Element, INT Row);
    void ReadAttribute(HtmlElement& Element, INT Row);
    // The text from Pos up to the next "<" (from Pos + 1 when bLoneAngle), with the text rules.
    FString ReadText(UBOOL bLoneAngle);
    // Reads the element at Pos; false when it is plain text.
    UBOOL ReadTag(HtmlElement& Element);
    void Store(HtmlElementList& List, HtmlElement* Element);

    std::u16string_view Text;
    const Dtdef& Tags;
    ListParser& Owner;
    SIZE_T Pos = 0;
    // Kind of the element stored last, or TAG_NONE after a dropped text. ReadText uses it to
    // decide about leading blanks.
    INT LastKind = TAG_NONE;
};

// Index comes in at the "<" and goes out behind the name. Pos is not touched, so ReadTag can still
// reject the tag and EndOfExtend can look ahead.
FTagHead FPageScanner::ReadHead(SIZE_T& Index) const
{
    FTagHead Head;
    ++Index;
    SkipBlanks(Index);
    // One dash is enough for a comment; a second one is skipped when present.
    if (At(Index) == u'!' && At(Index + 1) == u'-')
    {
        Index += At(Index + 2) == u'-' ? 3 : 2;
        Head.bTag = Head.bComment = 1;
        Head.Kind = COMMENT;
        return Head;
    }
    // Any other "!" is skipped but does not close: "<!DOCTYPE" reads as an opening tag with an
    // unknown name.
    if (At(Index) == u'!' || At(Index) == u'/')
    {
        Head.bClosing = At(Index) == u'/';
        ++Index;
        SkipBlanks(Index);
    }
    // Without a letter or digit it is no tag, so the "<" in "a <= b" remains text. Blanks before
    // the name are allowed: "< b>" is a B tag.
    if (!appIsAlnum(At(Index)))
        return Head;
    const SIZE_T NameEnd = FindAny(Index, std::u16string_view(u" \t\n\r<>", 6));
    TCHAR Name[16];
    const SIZE_T Length = NameEnd - Index;
    // A name of 16 characters or more is longer than any in the table, so it stays unknown without
    // a lookup.
    if (Length < sizeof(Name) / sizeof(Name[0]))
    {
        for (SIZE_T Char = 0; Char < Length; ++Char)
            Name[Char] = HtmlUpperAscii(Text[Index + Char]);
        Head.Row = Tags.FindTag(Name, static_cast<INT>(Length));
    }
    Index = NameEnd;
    Head.bTag = 1;
    Head.Kind = Head.Row >= 0 ? Dtdef::GetTagID(Head.Row) : UNKNOWN;
    return Head;
}

SIZE_T FPageScanner::EndOfExtend(SIZE_T From) const
{
    // ReadHead moves Index past the "<", so each search makes headway. The first closing EXTEND
    // ends the block; without one it runs to the end of the page.
    for (SIZE_T Index = Text.find(u'<', From); Index != std::u16string_view::npos; Index = Text.find(u'<', Index))
    {
        const FTagHead Head = ReadHead(Index);
        if (Head.bClosing && Head.Kind == EXTEND)
        {
            const SIZE_T Close = Text.find(u'>', Index);
            return Close == std::u16string_view::npos ? Text.size() : Close + 1;
        }
    }
    return Text.size();
}

// Reads one attribute as a name, a value or both. ReadAttributes calls it on a character that is
// no blank, angle bracket or end, so at least one character is used up and its loop comes to an
// end.
void FPageScanner::ReadAttribute(HtmlElement& Element, INT Row)
{
    FString Name;
    FString Value;
    UBOOL bQuoted = 0;
    if (At(Pos) != u'=' && At(Pos) != u'"')
    {
        // A quote does not end the name. WIDTH "10" with a blank between reads as name and value,
        // but WIDTH"10" is one long name.
        const SIZE_T End = FindAny(Pos, std::u16string_view(u" \t\n\r<=>", 7));
        for (SIZE_T Index = Pos; Index < End; ++Index)
            Name += HtmlUpperAscii(Text[Index]);
        Pos = End;
        SkipBlanks(Pos);
    }
    if (At(Pos) == u'=' || At(Pos) == u'"')
    {
        if (At(Pos) == u'=')
        {
            ++Pos;
            SkipBlanks(Pos);
        }
        SIZE_T End;
        if (At(Pos) == u'"')
        {
            bQuoted = 1;
            ++Pos;
            // A quoted value may hold blanks and angle brackets. Without a closing quote it takes
            // the rest of the page.
            End = Text.find(u'"', Pos);
            End = End == std::u16string_view::npos ? Text.size() : End;
            Value = FString(Text.substr(Pos, End - Pos));
            Pos = End < Text.size() ? End + 1 : End;
        }
        else
        {
            // An unquoted value may hold "=": HREF=a=b gives "a=b".
            End = FindAny(Pos, std::u16string_view(u" \t\n\r<>", 6));
            Value = FString(Text.substr(Pos, End - Pos));
            Pos = End;
        }
        SkipBlanks(Pos);
    }
    const INT ID = Name.IsEmpty() ? -1 : Tags.FindAttribute(Row, *Name, Name.Len());
    if (ID > 0)
    {
        // Id and value are added together, because HtmlElement finds a value by the index of its
        // id.
        Element.AttributeIDs.AddItem(static_cast<WORD>(ID));
        Element.AttributeValues.AddItem(Value);
        return;
    }
    // What the tag does not know is kept as text: foo="a b" bar becomes FOO="a b" BAR.
    if (!Element.ExtraAttributes.IsEmpty())
        Element.ExtraAttributes += u' ';
    Element.ExtraAttributes += Name;
    if (!Value.IsEmpty())
    {
        Element.ExtraAttributes += u'=';
        Element.ExtraAttributes += bQuoted ? FString(TEXT("\"")) + Value + TEXT("\"") : Value;
    }
}

void FPageScanner::ReadAttributes(HtmlElement& Element, INT Row)
{
    for (;;)
    {
        SkipBlanks(Pos);
        const TCHAR Ch = At(Pos);
        // A "<" is left unread, so a tag that lacks its ">" ends where the next one begins.
        if (Ch == 0 || Ch == u'<')
            return;
        if (Ch == u'>')
        {
            ++Pos;
            return;
        }
        ReadAttribute(Element, Row);
    }
}

FString FPageScanner::ReadText(UBOOL bLoneAngle)
{
    const SIZE_T Start = Pos;
    // A lone "<" is stepped over in the search; otherwise the run would be empty and Scan would
    // not advance.
    SIZE_T End = Text.find(u'<', bLoneAngle ? Pos + 1 : Pos);
    End = End == std::u16string_view::npos ? Text.size() : End;
    Pos = End;
    FString Result;
    // Line ends are removed and not turned into blanks, so words on two lines join unless a blank
    // is there too.
    for (SIZE_T Index = Start; Index < End; ++Index)
        if (Text[Index] != u'\r' && Text[Index] != u'\n')
            Result += Text[Index];
    // Leading blanks survive after a FONT or a closing CLASSID tag, where the text may carry on a
    // line.
    if (LastKind == FONT || LastKind == CLASSID)
        return Result;
    INT Lead = 0;
    while (Lead < Result.Len() && HtmlIsBlank(Result[Lead]))
        ++Lead;
    return Lead ? Result.Mid(Lead) : Result;
}

UBOOL FPageScanner::ReadTag(HtmlElement& Element)
{
    // A copy of Pos, so that a rejected "<" leaves the scanner where it was for ReadText.
    SIZE_T Index = Pos;
    const FTagHead Head = ReadHead(Index);
    if (!Head.bTag)
        return 0;
    Element.Kind = Head.Kind;
    Element.Open = !Head.bClosing && !Head.bComment;
    switch (Head.Kind)
    {
    case EXTEND:
    {
        const SIZE_T End = EndOfExtend(Index);
        // The block is kept as raw source, from its "<" to the end of its closing tag, and nothing
        // inside is split into elements.
        Element.Text = FString(Text.substr(Pos, End - Pos));
        Pos = End;
        return 1;
    }
    case TEXTCODE:
    case UNKNOWN:
    case COMMENT:
    case TITLE:
    {
        // These kinds keep their source as text and get no attributes. They end at the first angle
        // bracket, and a "<" is left for the next element.
        const SIZE_T Stop = FindAny(Pos + 1, std::u16string_view(u"<>", 2));
        const SIZE_T End = At(Stop) == u'>' ? Stop + 1 : Stop;
        Element.Text = FString(Text.substr(Pos, End - Pos));
        Pos = End;
        break;
    }
    default:
        Pos = Index;
        ReadAttributes(Element, Head.Row);
        break;
    }
    // Replaces the tag's source stored above: "<TITLE>Shop</TITLE>" gives an opening element with
    // the text "Shop".
    if (Element.Open && Head.Kind == TITLE)
        Element.Text = ReadText(0);
    return 1;
}

// Takes ownership of Element, which is either added to the list or deleted.
void FPageScanner::Store(HtmlElementList& List, HtmlElement* Element)
{
    // The text before loses its trailing blanks unless a FONT tag follows: "Hi <BR>" keeps "Hi",
    // but "Hi <FONT>" keeps the blank.
    if (Element->Kind != FONT && List.Num() > 0 && List.Last()->IsText())
    {
        FString& Last = List.Last()->Text;
        INT Length = Last.Len();
        while (Length > 0 && HtmlIsBlank(Last[Length - 1]))
            --Length;
        if (Length < Last.Len())
            Last = Last.Left(Length);
    }
    if (Element->IsText() && Element->Text.IsEmpty())
    {
        delete Element;
        LastKind = TAG_NONE;
        return;
    }
    List.AddItem(Element);
    LastKind = Element->Kind;
}

void FPageScanner::Scan(HtmlElementList& List)
{
    // A zero character inside the text ends the page as well.
    while (Pos < Text.size() && Text[Pos] != 0)
    {
        auto* Element = new HtmlElement;
        const UBOOL bAngle = At(Pos) == u'<';
        if (!bAngle || !ReadTag(*Element))
        {
            Element->Kind = TEXTCODE;
            Element->Open = 1;
            Element->Text = ReadText(bAngle);
        }
        else if (Element->Open && Element->Kind == CLASSID)
        {
            // An opening CLASSID becomes a text element: the number up to the next "<" is read and
            // then replaced by a name. The attributes read before stay on the element, and
            // ProcessClassID needs them.
            Element->Kind = TEXTCODE;
            Element->Text = ReadText(0);
            Owner.ProcessClassID(*Element);
        }
        Store(List, Element);
    }
}
} // namespace

ListParser::~ListParser() = default;

// Reads the file as 16-bit characters, low byte first; an odd last byte is dropped, so five bytes
// give two characters. The pointer is good until the next call, which empties the buffer even when
// loading fails.
const TCHAR* ListParser::ReadHtmlFile(const TCHAR* Path)
{
    m_Buffer.Empty();
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Path))
        return nullptr;
    const INT Chars = Bytes.Num() / 2;
    m_Buffer.Add(Chars + 1);
    for (INT Index = 0; Index < Chars; ++Index)
        m_Buffer[Index] = static_cast<TCHAR>(Bytes[2 * Index] | (Bytes[2 * Index + 1] << 8));
    m_Buffer[Chars] = 0;
    return m_Buffer.GetData();
}

HtmlElementList* ListParser::CreateElementList(const TCHAR* Text)
{
    auto* List = new HtmlElementList;
    if (!Text)
        return List;
    FPageScanner(std::u16string_view(Text), m_Dtdef, *this).Scan(*List);
    // Expansion comes after the split, so that "&lt;" becomes a plain "<" and does not start a
    // tag.
    for (HtmlElement* Element : *List)
        if (Element->IsText())
            ExpandText(Element->Text);
    return List;
}

namespace
{
// A character that is no text's and not in the page, to stand in for a text put into it; 0 when
// the page holds every such character.
TCHAR FindStandIn(std::u16string_view Source)
{
    // Tries U+FFFF and U+FFFE, then U+FDEF down to U+FDD0, 34 characters in all.
    TCHAR Probe = 0xFFFF;
    while (Source.find(Probe) != std::u16string_view::npos && Probe != 0xFDD0)
        Probe = Probe == 0xFFFE ? 0xFDEF : static_cast<TCHAR>(Probe - 1);
    // The loop also stops at the last candidate when the page holds it, hence the second search.
    return Source.find(Probe) != std::u16string_view::npos ? 0 : Probe;
}

// The page with Insert in place of its Count characters from From.
std::u16string WithInsert(std::u16string_view Source, INT From, INT Count, std::u16string_view Insert)
{
    // The range is clamped to the page: on five characters, From 2 and Count 100 replace the last
    // three, and a From past the end appends.
    const SIZE_T Start = std::min(static_cast<SIZE_T>(std::max(From, 0)), Source.size());
    const SIZE_T End = std::min(Start + static_cast<SIZE_T>(std::max(Count, 0)), Source.size());
    std::u16string Text(Source.substr(0, Start));
    Text += Insert;
    Text.append(Source.substr(End));
    return Text;
}

bool Holds(const FString& Text, TCHAR Probe)
{
    return Text.View().find(Probe) != std::u16string_view::npos;
}

// Whether Read is Expected with the stand-in replaced by Value, letter for letter.
bool IsWithValue(const FString& Expected, const FString& Read, TCHAR Probe, std::u16string_view Value)
{
    std::u16string Text(Expected.View());
    const SIZE_T At = Text.find(Probe);
    Text.replace(At, 1, Value);
    return Read.View() == std::u16string_view(Text);
}
}

ListParser::EPlace ListParser::PlaceOf(const FString& Page, INT From, INT Count)
{
    // The stand-in character is put in place of the text; the element it lands in tells. A page
    // that holds every such character gets the strictest answer.
    const TCHAR Probe = FindStandIn(Page.View());
    if (!Probe)
        return PLACE_Elsewhere;
    HtmlElementList List;
    FPageScanner(WithInsert(Page.View(), From, Count, std::u16string_view(&Probe, 1)), m_Dtdef, *this).Scan(List);
    EPlace Place = PLACE_Elsewhere;
    for (const HtmlElement* Element : List)
    {
        const auto HoldsProbe = [Probe](const FString& Text) { return Holds(Text, Probe); };
        if (Element->IsText() && HoldsProbe(Element->Text))
            Place = PLACE_Text;
        else if ((Element->Kind == TITLE && HoldsProbe(Element->Text)) ||
                 std::any_of(Element->AttributeValues.begin(), Element->AttributeValues.end(), HoldsProbe))
            Place = PLACE_Value;
    }
    for (HtmlElement* Element : List)
        delete Element;
    return Place;
}

UBOOL ListParser::KeepsInAttributeValue(const FString& Page, INT From, INT Count, const FString& Value)
{
    const TCHAR Probe = FindStandIn(Page.View());
    // A zero in Value would end the second scan early, so it is refused here.
    if (!Probe || Value.View().find(TCHAR(0)) != std::u16string_view::npos)
        return 0;
    HtmlElementList Plain;
    HtmlElementList Given;
    FPageScanner(WithInsert(Page.View(), From, Count, std::u16string_view(&Probe, 1)), m_Dtdef, *this).Scan(Plain);
    FPageScanner(WithInsert(Page.View(), From, Count, Value.View()), m_Dtdef, *this).Scan(Given);
    UBOOL bKept = Plain.Num() == Given.Num();
    UBOOL bFound = 0;
    for (INT Index = 0; bKept && Index < Plain.Num(); ++Index)
    {
        const HtmlElement& A = *Plain[Index];
        const HtmlElement& B = *Given[Index];
        bKept = A.Kind == B.Kind && A.Open == B.Open && !Holds(A.Text, Probe) && A.Text.View() == B.Text.View() &&
                !Holds(A.ExtraAttributes, Probe) && A.ExtraAttributes.View() == B.ExtraAttributes.View() &&
                A.AttributeIDs == B.AttributeIDs && A.AttributeValues.Num() == B.AttributeValues.Num();
        for (INT Attribute = 0; bKept && Attribute < A.AttributeValues.Num(); ++Attribute)
        {
            const FString& Expected = A.AttributeValues[Attribute];
            const FString& Read = B.AttributeValues[Attribute];
            if (Holds(Expected, Probe))
            {
                bKept = IsWithValue(Expected, Read, Probe, Value.View());
                bFound = 1;
            }
            else
                bKept = Expected.View() == Read.View();
        }
    }
    for (HtmlElement* Element : Plain)
        delete Element;
    for (HtmlElement* Element : Given)
        delete Element;
    return bKept && bFound;
}

// Replaces the number in the element's text by a name. The text is left empty for a number below
// 1, without a console window or when no name is found.
void ListParser::ProcessClassID(HtmlElement& Element)
{
    const INT Number = appAtoi(*Element.Text);
    Element.Text.Empty();
    if (Number < 1 || !GConsoleWnd)
        return;
    // The element's Kind is TEXTCODE by now, but its attribute ids were read with the CLASSID row,
    // so this id still fits.
    const TCHAR* Type = Element.GetAttribute(HtmlAttr::CLASSID_TYPE);
    const UBOOL bItem = Type && FString(Type).Caps().Equals(TEXT("ITEM"));
    const TCHAR* Name = bItem ? GConsoleWnd->GetItemName(Number) : GConsoleWnd->GetClassType(Number);
    if (Name)
        Element.Text = Name;
}

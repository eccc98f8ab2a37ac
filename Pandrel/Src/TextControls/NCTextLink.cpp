// NCTextLink: building a linked line from text, its texts and length, deleting a character and
// cutting the line by character positions.
#include "TextControls/NCTextLink.h"

#include "ItemData.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"

namespace
{
// The font of a link or styled piece: the record's colour, its underline as line type.
FontDrawInfo LinkFont(const TextLinkInfo& Record)
{
    FontDrawInfo Font;
    Font.Color = static_cast<DWORD>(Record.Color);
    Font.LineType = Record.Underline;
    return Font;
}

// Whether the game data knows the item of every item link and each title holds its item's name.
UBOOL AreItemLinksValid(const TArray<TextLinkInfo>& Records)
{
    for (const TextLinkInfo& Record : Records)
    {
        if (Record.Kind != TEXTLINK_Link || Record.ClassID <= 0)
            continue;
        const FQvItemDataBase* Row = GQvItemData ? GQvItemData->GetItemData(Record.ClassID) : nullptr;
        // The title has to contain the item's name, not equal it, so extra characters around the
        // name pass. An unknown item, or no item data at all, fails the whole check.
        if (!Row || !appStristr(*Record.Title, *Row->Name))
            return 0;
    }
    return 1;
}

// The parameter text of a web link cut to Title.
FString WebLinkText(const FString& URL, const FString& Title)
{
    // A cut web link needs new parameter text, because the original still carries the full title.
    NCParam Param;
    Param.SetDelimiter();
    Param.AddParam(TEXT("\tType"), static_cast<INT>(TLT_WebAddress));
    Param.AddParam(TEXT("\tID"), -2);
    Param.AddParam(TEXT("\tColor"), 0);
    Param.AddParam(TEXT("\tUnderline"), 2);
    Param.AddParam(TEXT("\tURL"), URL);
    Param.AddParam(TEXT("\tTitle"), Title);
    return Param.GetText();
}

UBOOL IsLinkPiece(const NCTextDrawItem& Item)
{
    return Item.GetType() == TDI_Link || Item.GetType() == TDI_WebLink;
}
}

NCTextLink::~NCTextLink()
{
    Clear();
}

void NCTextLink::Clear()
{
    m_Text.Empty();
    m_LinkText.Empty();
    for (NCTextDrawItem* Item : m_Items)
        delete Item;
    m_Items.Empty();
}

// The line takes ownership of Item and deletes it in Clear. Null is refused here, which is why
// GetFullText can use the entries without a test. Both stored texts are rebuilt on each call.
void NCTextLink::AddItem(NCTextDrawItem* Item)
{
    if (!Item)
        return;
    m_Items.AddItem(Item);
    UpdateText();
}

void NCTextLink::UpdateText()
{
    m_Text = GetFullText(0);
    m_LinkText = GetFullText(1);
}

// With bLink set, a link piece contributes its parameter text between two markers, the form that
// can be parsed back into pieces; otherwise it contributes its shown text.
FString NCTextLink::GetFullText(UBOOL bLink) const
{
    FString Text;
    for (const NCTextDrawItem* Item : m_Items)
    {
        if (bLink && IsLinkPiece(*Item))
        {
            Text += TextLinkMarker;
            Text += Item->GetText(1);
            Text += TextLinkMarker;
        }
        else
            Text += Item->GetText(0);
    }
    return Text;
}

NCTextDrawItem* NCTextLink::GetItem(INT Index) const
{
    return Index >= 0 && Index < m_Items.Num() ? m_Items[Index] : nullptr;
}

void NCTextLink::Copy(const NCTextLink& Source)
{
    guard(NCTextLink::Copy);
    // Copying a line onto itself would delete the pieces in Clear before they could be read.
    if (&Source == this)
        return;
    Clear();
    for (const NCTextDrawItem* Item : Source.m_Items)
    {
        if (Item)
            AddItem(new NCTextDrawItem(*Item));
    }
    UpdateText();
    unguard;
}

void NCTextLink::Make(NCWnd* Control, const FString& Text, UBOOL bValidate)
{
    guard(NCTextLink::Make);
    Clear();
    if (!Control || Text.IsEmpty())
        return;
    TArray<TextLinkInfo> Records;
    TextLinkInfo::ParseTextLinks(Text, Records);
    // One link that fails the check rejects the whole text, and the line stays empty because it
    // was cleared above.
    if (bValidate && !AreItemLinksValid(Records))
        return;
    for (INT Index = 0; Index < Records.Num(); ++Index)
    {
        const TextLinkInfo& Record = Records[Index];
        const FontDrawInfo Font = LinkFont(Record);
        NCTextDrawItem* Item = new NCTextDrawItem;
        if (Record.Kind == TEXTLINK_Link || Record.Kind == TEXTLINK_WebLink)
        {
            FString LinkText;
            Record.MakeTextLink(LinkText, 0);
            if (Record.Kind == TEXTLINK_WebLink)
                Item->SetURLLinkItem(LinkText, Record.URL, Control, 0, 0, &Font);
            else
                Item->SetLinkItem(LinkText, Control, 0, 0, &Font);
            // A sender's link takes the chat text that follows it.
            const UBOOL bSenderText = Record.Kind == TEXTLINK_Link && Record.Type == TLT_Character &&
                                      Index + 1 < Records.Num() && Records[Index + 1].Kind == TEXTLINK_Plain;
            // The next round still adds that chat text as a piece of its own.
            if (bSenderText && Item->GetTextLink())
                Item->GetTextLink()->SetTempChatMsg(Records[Index + 1].Title);
        }
        else if (Record.Kind == TEXTLINK_Styled)
            Item->SetStyledStringItem(Record.Title, &Font);
        else
            Item->SetStringItem(Record.Title);
        AddItem(Item);
    }
    UpdateText();
    unguard;
}

INT NCTextLink::PieceLength(const NCTextDrawItem& Item, UBOOL bLinkAsOne)
{
    if (IsLinkPiece(Item) && bLinkAsOne)
        return 1;
    return Item.GetText(0).Len();
}

// Links count as one character and empty pieces as none: "ab", a link "Sword" and "c" give 4.
// Right depends on this way of counting.
INT NCTextLink::Len() const
{
    INT Length = 0;
    for (const NCTextDrawItem* Item : m_Items)
    {
        if (Item && !Item->GetText(0).IsEmpty())
            Length += Item->GetType() == TDI_String || Item->GetType() == TDI_StyledString ? Item->GetText(0).Len() : 1;
    }
    return Length;
}

// Index must be valid. The stored texts are not rebuilt here, so the caller has to run UpdateText
// afterwards.
void NCTextLink::RemoveItem(INT Index)
{
    delete m_Items[Index];
    m_Items.Remove(Index);
}

// Position is zero-based, with an item link counting as one character. For "abc", a link and "de",
// Count runs 3, 4, 6. Position 3 stops at the link and removes it whole; position 4 stops at "de",
// where the offset is 4 - (6 - 2) = 0, and leaves "e".
void NCTextLink::DeleteItem(INT Position)
{
    guard(NCTextLink::DeleteItem);
    INT Count = 0;
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        NCTextDrawItem& Item = *m_Items[Index];
        const INT Type = Item.GetType();
        const UBOOL bText = Type == TDI_String || Type == TDI_StyledString;
        const INT Length = Item.GetText(0).Len();
        Count += bText ? Length : (Type == TDI_Link ? 1 : 0);
        if (Count - 1 < Position)
            continue;
        if (bText)
        {
            const INT At = Position - (Count - Length);
            const FString Rest = Item.GetText(0).Left(At) + Item.GetText(0).Mid(At + 1);
            if (Rest.IsEmpty())
                RemoveItem(Index);
            else if (Type == TDI_String)
                Item.SetStringItem(Rest);
            else
                Item.SetStyledStringItem(Rest, Item.GetFont());
        }
        else if (Type == TDI_Link)
            RemoveItem(Index);
        // One call deletes one character, and Item may no longer exist at this point, so the loop
        // must not go on.
        break;
    }
    UpdateText();
    unguard;
}

// Appends a new piece made from part of Source, with its link box under Control. The link cases
// use Box without a test, so callers must leave out link pieces that have no box.
void NCTextLink::TakePiece(const NCTextDrawItem& Source, NCWnd* Control, INT Skip, INT Length, UBOOL bWhole)
{
    const FString Shown = Source.GetText(0);
    const FString Kept = Shown.Mid(Skip, Length);
    NCTextDrawItem* Item = new NCTextDrawItem;
    NCTextLinkBox* Box = Source.GetTextLink();
    switch (Source.GetType())
    {
    case TDI_String:
        Item->SetStringItem(Kept);
        break;
    case TDI_StyledString:
        Item->SetStyledStringItem(Kept, Source.GetFont());
        break;
    case TDI_Link:
        // The link keeps its full parameters, and the cut is expressed as a visible range. Skips
        // add up: a source starting at 2 with Skip 3 gives 5.
        Item->SetLinkItem(Source.GetText(1), Control, Box->GetStartPos() + Skip, Kept.Len(), Source.GetFont());
        break;
    case TDI_WebLink:
        // An uncut web link can reuse its parameter text; a cut one gets new text holding just the
        // kept title.
        if (bWhole)
            Item->SetURLLinkItem(Source.GetText(1), Box->GetURL(), Control, Box->GetStartPos(), Shown.Len(),
                                 Source.GetFont());
        else
            Item->SetURLLinkItem(WebLinkText(Box->GetURL(), Kept), Box->GetURL(), Control, Box->GetStartPos(),
                                 Skip > 0 ? Kept.Len() : Shown.Len(), Source.GetFont());
        break;
    default:
        break;
    }
    AddItem(Item);
}

// Build reads this line's pieces while it fills the target, so the two must be separate. With no
// Out, the result is built in a temporary line and then copied over this one; passing this line
// itself as Out does nothing. If Build returns early, the target ends up empty.
template <typename TBuild>
void NCTextLink::BuildInto(NCTextLink* Out, TBuild Build)
{
    if (Out == this)
        return;
    if (Out)
    {
        Out->Clear();
        Build(*Out);
        Out->UpdateText();
        return;
    }
    NCTextLink Built;
    Build(Built);
    Copy(Built);
}

// For "ab", an item link "Sword" and "cd", a Count of 4 gives "ab", the link and "c" when links
// count as one. Otherwise it gives "ab" and the link cut to "Sw".
void NCTextLink::Left(NCWnd* Control, INT Count, NCTextLink* Out, UBOOL bLinkAsOne)
{
    guard(NCTextLink::Left);
    BuildInto(Out, [&](NCTextLink& Line) {
        if (!Control || Count <= 0)
            return;
        INT Running = 0;
        for (const NCTextDrawItem* Item : m_Items)
        {
            if (!Item || (IsLinkPiece(*Item) && !Item->GetTextLink()) || Running >= Count)
                continue;
            const INT Length = PieceLength(*Item, bLinkAsOne);
            if (Running + Length <= Count)
            {
                Line.TakePiece(*Item, Control, 0, Item->GetText(0).Len(), 1);
                Running += Length;
                continue;
            }
            // The piece that crosses the count is cut to what fits; a link that counts as one
            // character is not cut.
            if (!(bLinkAsOne && Item->GetType() == TDI_Link))
                Line.TakePiece(*Item, Control, 0, Count - Running, 0);
            break;
        }
    });
    unguard;
}

void NCTextLink::Mid(NCWnd* Control, INT Start, NCTextLink* Out, UBOOL bLinkAsOne)
{
    guard(NCTextLink::Mid);
    BuildInto(Out, [&](NCTextLink& Line) {
        if (!Control || Start < 0)
            return;
        INT Running = 0;
        for (const NCTextDrawItem* Item : m_Items)
        {
            if (!Item || (IsLinkPiece(*Item) && !Item->GetTextLink()))
                continue;
            const INT Length = PieceLength(*Item, bLinkAsOne);
            const INT Skip = Running < Start ? Start - Running : 0;
            Running += Length;
            // A piece that lies wholly before Start is dropped. A link counted as one character
            // has length 1, so a skip removes it whole and never cuts it. Testing Skip > 0 keeps
            // empty pieces that come after Start.
            if (Skip > 0 && Skip >= Length)
                continue;
            const INT ShownLength = Item->GetText(0).Len();
            Line.TakePiece(*Item, Control, Skip, ShownLength - Skip, 0);
        }
    });
    unguard;
}

void NCTextLink::Right(NCWnd* Control, INT Count, NCTextLink* Out)
{
    // Len counts a link as one character, so Mid has to do the same. A length of 5 and a Count of
    // 2 start at 3; a Count above the length gives a negative start, for which Mid builds an empty
    // line.
    Mid(Control, Len() - Count, Out, 1);
}

// Link boxes are child windows of the control and stay visible by themselves, so they have to be
// hidden one by one when the line is not drawn. Text pieces have no window.
void NCTextLink::DrawOff()
{
    for (NCTextDrawItem* Item : m_Items)
    {
        if (Item && IsLinkPiece(*Item) && Item->GetTextLink())
            Item->GetTextLink()->HideWindow();
    }
}

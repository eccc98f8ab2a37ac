// NCEditBox: text links. With links on, the fore and back link lines hold the text (links as
// their parameter text between markers) and the fore and back strings what they show; the caret
// steps over a link, and Backspace deletes it, as one position. Links enter only through the
// natives (AddString); typed, pasted and composed text never holds a marker.
#include "TextControls/NCEditBox.h"

#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// The record of a link position (a marker, the link's parameter text, a marker).
TextLinkInfo LinkOf(const FString& Position)
{
    // Drops the marker at each end: a position of 10 characters leaves 8 of parameter text.
    return TextLinkInfo(Position.Mid(1, Position.Len() - 2));
}

// A plain position is a single character, so a link needs both a length above 1 and the leading
// marker. A marker standing alone does not count.
UBOOL IsLinkPosition(const FString& Position)
{
    return Position.Len() > 1 && Position[0] == TextLinkMarker;
}

// Item links are told apart because an icon is drawn after their title, which adds to their width.
UBOOL IsItemLink(const TextLinkInfo& Link)
{
    return Link.Kind == TEXTLINK_Link && (Link.Type == TLT_HeldItem || Link.Type == TLT_ItemKind);
}
}

void NCEditBox::SetEnableTextLink(UBOOL bEnable)
{
    guard(NCEditBox::SetEnableTextLink);
    // Both sides are negated so that any non-zero argument counts as on. Asking for the present
    // state changes nothing.
    if (!bEnable == !m_bTextLinkOn)
        return;
    // The text carries over: the links' parameter texts become plain text, or the other way round.
    const FString Fore = m_bTextLinkOn ? m_ForeLink.GetLinkText() : m_strFore;
    // Both texts are read before the lines are cleared below, which would otherwise lose them.
    const FString Back = m_bTextLinkOn ? m_BackLink.GetLinkText() : m_strBack;
    m_bTextLinkOn = bEnable ? 1 : 0;
    m_ForeLink.Clear();
    m_BackLink.Clear();
    m_strFore = Fore;
    m_strBack = Back;
    if (m_bTextLinkOn)
        SetLinkLines(Fore, Back);
    // The show start counts shown positions, and their number changes when links turn into plain
    // text or back, so the old value no longer fits.
    m_nShowStart = 0;
    RebuildThaiCells(1, 1);
    unguard;
}

// Builds the two lines first and then takes the shown strings from them. The strings must not be
// changed on their own while links are on, or they would no longer match the lines.
void NCEditBox::SetLinkLines(const FString& ForeText, const FString& BackText)
{
    guard(NCEditBox::SetLinkLines);
    m_ForeLink.Make(this, ForeText, 0);
    m_BackLink.Make(this, BackText, 0);
    m_strFore = m_ForeLink.GetShownText();
    m_strBack = m_BackLink.GetShownText();
    unguard;
}

// With links on, the arguments are link text with markers; with links off they are stored as plain
// strings.
void NCEditBox::SetTextParts(const FString& Fore, const FString& Back)
{
    if (m_bTextLinkOn)
    {
        SetLinkLines(Fore, Back);
        return;
    }
    m_strFore = Fore;
    m_strBack = Back;
}

void NCEditBox::AppendToForeLink(const FString& Inserted)
{
    if (!m_bTextLinkOn)
        return;
    // The whole line is built again from its text, and the shown string follows it.
    m_ForeLink.Make(this, m_ForeLink.GetLinkText() + Inserted, 0);
    m_strFore = m_ForeLink.GetShownText();
}

void NCEditBox::SplitPositions(const FString& LinkText, TArray<FString>& Out)
{
    Out.Empty();
    const std::u16string_view Text = LinkText.View();
    for (SIZE_T Index = 0; Index < Text.size(); ++Index)
    {
        // Writing M for the marker, "aMpqMb" splits into "a", "MpqM" and "b". The link runs from
        // index 1 to 4, and the loop goes on at 5.
        if (Text[Index] != TextLinkMarker)
        {
            Out.AddItem(FString(Text.substr(Index, 1)));
            continue;
        }
        // A link line's text holds whole links only; an unclosed marker ends it.
        const SIZE_T Close = Text.find(TextLinkMarker, Index + 1);
        if (Close == std::u16string_view::npos)
            return;
        Out.AddItem(FString(Text.substr(Index, Close - Index + 1)));
        Index = Close;
    }
}

// The range is clipped at both ends, so a count of 0 or one running past the array gives a shorter
// or empty text and not a bad index.
FString NCEditBox::JoinPositions(const TArray<FString>& Positions, INT From, INT Count)
{
    FString Text;
    for (INT Index = std::max(From, 0); Index < std::min(From + Count, Positions.Num()); ++Index)
        Text += Positions[Index];
    return Text;
}

void NCEditBox::GetPartPositions(UBOOL bFore, TArray<FString>& Out) const
{
    if (m_bTextLinkOn)
    {
        SplitPositions((bFore ? m_ForeLink : m_BackLink).GetLinkText(), Out);
        return;
    }
    const FString& Part = bFore ? m_strFore : m_strBack;
    Out.Empty();
    for (INT Index = 0; Index < Part.Len(); ++Index)
        Out.AddItem(Part.Mid(Index, 1));
}

// A link is as wide as its title, plus the icon for an item link. Masking affects plain characters
// only, and an empty position is measured as the zero character.
INT NCEditBox::GetPositionTextWidth(const FString& Position, UBOOL bMasked)
{
    if (!IsLinkPosition(Position))
        return GetCharWidth(Position.Len() > 0 ? Position[0] : TCHAR(0), bMasked);
    const TextLinkInfo Link = LinkOf(Position);
    return GetStrWidth(Link.Title) + (IsItemLink(Link) ? NCTextLinkBox::ItemIconExtent : 0);
}

FString NCEditBox::GetShownPositions(const TArray<FString>& Positions, INT From, INT Count)
{
    FString Shown;
    for (INT Index = std::max(From, 0); Index < std::min(From + Count, Positions.Num()); ++Index)
        Shown += IsLinkPosition(Positions[Index]) ? LinkOf(Positions[Index]).Title : Positions[Index];
    return Shown;
}

// Moves one whole position across the caret by joining both texts anew, so a link is never split.
// With nothing on the side it would take from, it answers 0 and changes nothing.
UBOOL NCEditBox::StepLinkCaret(UBOOL bLeft)
{
    TArray<FString> Fore;
    TArray<FString> Back;
    GetPartPositions(1, Fore);
    GetPartPositions(0, Back);
    if (bLeft ? Fore.Num() == 0 : Back.Num() == 0)
        return 0;
    if (bLeft)
        SetLinkLines(JoinPositions(Fore, 0, Fore.Num() - 1), Fore.Last() + m_BackLink.GetLinkText());
    else
        SetLinkLines(m_ForeLink.GetLinkText() + Back[0], JoinPositions(Back, 1, Back.Num() - 1));
    return 1;
}

void NCEditBox::RemoveLastForePosition()
{
    if (!m_bTextLinkOn)
    {
        m_strFore = m_strFore.LeftChop(1);
        return;
    }
    // DeleteBefore has already made sure that at least one position is there.
    TArray<FString> Fore;
    GetPartPositions(1, Fore);
    m_ForeLink.Make(this, JoinPositions(Fore, 0, Fore.Num() - 1), 0);
    m_strFore = m_ForeLink.GetShownText();
}

// Counts in the unit of the show start: one for each shown character and one more for each icon.
// "hi " followed by an item link titled "Sword" gives 3 + 5 + 1 = 9.
INT NCEditBox::GetForeUnits() const
{
    if (!m_bTextLinkOn)
        return m_strFore.Len();
    INT Units = m_strFore.Len();
    for (INT Index = 0; Index < m_ForeLink.GetItemCount(); ++Index)
        Units += m_ForeLink.GetItem(Index)->IsItemType() ? 1 : 0;
    return Units;
}

void NCEditBox::CollectForeUnitWidths(INT From, TArray<INT>& Widths)
{
    if (!m_bTextLinkOn)
    {
        for (INT Index = From; Index < m_strFore.Len(); ++Index)
            Widths.AddItem(GetCharWidth(m_strFore[Index], 0));
        return;
    }
    // An item link's icon after its title counts as one more position.
    INT Unit = 0;
    for (INT Item = 0; Item < m_ForeLink.GetItemCount(); ++Item)
    {
        const NCTextDrawItem& Piece = *m_ForeLink.GetItem(Item);
        const FString Shown = Piece.GetText(0);
        for (INT Index = 0; Index < Shown.Len(); ++Index, ++Unit)
        {
            if (Unit >= From)
                Widths.AddItem(GetCharWidth(Shown[Index], 0));
        }
        // The counter advances past an icon even when it lies before From, so that the following
        // characters keep their right numbers. The order matches the count in GetForeUnits.
        if (Piece.IsItemType() && Unit++ >= From)
            Widths.AddItem(NCTextLinkBox::ItemIconExtent);
    }
}

INT NCEditBox::PaintLinkLines(NCGDevice* Device, INT X, UBOOL bFore)
{
    NCTextLink& Line = bFore ? m_ForeLink : m_BackLink;
    // Everything before the caret is scrolled out, so the line is switched off and takes up no
    // width.
    if (bFore && m_nShowStart >= GetForeUnits())
    {
        Line.DrawOff();
        return 0;
    }
    // The show start applies to the line before the caret; the other is drawn from its beginning.
    return Line.Draw(Device, X, TextY, GetFontDrawInfo(), bFore ? m_nShowStart : 0, 0, 0, nullptr);
}

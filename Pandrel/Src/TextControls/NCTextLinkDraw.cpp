// NCTextLink: laying out and drawing a line; link boxes are moved to where their titles fall.
#include "TextControls/NCTextLink.h"

#include "TextControls/NCTextLinkBox.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
// Lays the pieces of a text along a wrapped line, starting at a given character. Draw walks the
// items with a pen position, paints plain and styled strings itself and gives links to DrawLink,
// which places the link's box and measures it without painting. Both move the same pen and add
// their line breaks to the caller's counter, so each piece starts where the one before it ended.
// Offsets and ends are measured from the line start X, not from the pen.
constexpr BYTE LinkLineAlpha = 255;
constexpr INT WebLinkLineType = 2;

INT TextWidth(const FString& Text, const FontDrawInfo* Font)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, Font, 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Width);
}

// The end of Text laid out from Offset within lines WrapWidth wide, from the line start.
INT MeasureEnd(const FString& Text, const FontDrawInfo* Font, INT WrapWidth, INT Offset, INT& LineBreaks)
{
    FTextSize Size;
    INT Breaks = 0;
    const INT End = NCGDevice::GetTextSizeTTF(*Text, Size, Font, WrapWidth, Offset, &Breaks, 0);
    // Added rather than assigned, so a break the caller has already counted for the user icon is
    // kept.
    LineBreaks += Breaks;
    return End;
}
}

INT NCTextLink::Draw(NCGDevice* Device, INT X, INT Y, const FontDrawInfo* Font, INT FirstChar, INT WrapWidth,
                     INT LineHeight, INT* LineCounter)
{
    guard(NCTextLink::Draw);
    if (!Device || m_Items.Num() == 0)
        return 0;
    INT PenX = X;
    INT PenY = Y;
    INT Count = 0;
    UBOOL bStarted = 0;
    for (NCTextDrawItem* Item : m_Items)
    {
        if (!Item || Item->GetText(0).IsEmpty())
            continue;
        FString Text = Item->GetText(0);
        const INT Previous = Count;
        // An item link counts one character more than its title, for its icon. A start at that
        // extra character leaves the text empty.
        Count += Text.Len() + (Item->IsItemType() ? 1 : 0);
        INT SkippedWidth = 0;
        // Finds the item that holds FirstChar. With items of 5 and 8 characters and FirstChar 7,
        // the first ends at 5 and is passed; the second ends at 13, so 2 of its characters are
        // skipped.
        if (!bStarted && FirstChar < Count)
        {
            bStarted = 1;
            const INT Skip = std::max(FirstChar - Previous, 0);
            SkippedWidth = TextWidth(Text.Left(Skip), Font);
            Text = Text.Mid(Skip);
        }
        const INT Type = Item->GetType();
        if (Type == TDI_Link || Type == TDI_WebLink)
        {
            if (Item->GetTextLink())
                DrawLink(bStarted, *Item, X, PenX, PenY, Font, SkippedWidth, WrapWidth, LineHeight, LineCounter);
            continue;
        }
        if (Type == TDI_String && !bStarted)
            continue;
        // A copy for each piece, so that a styled piece's font does not carry over to the next
        // one.
        FontDrawInfo PieceFont = Font ? *Font : FontDrawInfo();
        if (Type == TDI_StyledString && Item->GetFont())
            PieceFont.CopyOnlyValid(*Item->GetFont());
        INT LineBreaks = 0;
        const INT End = Device->DrawTextTTF(X, PenY, *Text, &PieceFont, WrapWidth, PenX - X, nullptr, LinkLineAlpha,
                                            &LineBreaks);
        // End is where the text stops on its last line. With X 10 and the pen at 60 the text
        // starts at offset 50; an end of 80 puts the pen at 90.
        PenX = X + End;
        PenY += LineHeight * LineBreaks;
        if (LineCounter)
            *LineCounter += LineBreaks;
    }
    return PenX - X;
    unguard;
}

void NCTextLink::DrawLink(UBOOL bStarted, NCTextDrawItem& Item, INT X, INT& PenX, INT& PenY, const FontDrawInfo* Font,
                         INT SkippedWidth, INT WrapWidth, INT LineHeight, INT* LineCounter)
{
    NCTextLinkBox* Box = Item.GetTextLink();
    if (!bStarted)
    {
        // The link lies wholly before the first character shown, so its box must not stay visible
        // from an earlier layout.
        if (Box->IsShowWindow(0))
            Box->HideWindow();
        return;
    }
    // The box starts left of the pen by the skipped width, so that the rest of its title falls at
    // the pen: pen 100 and 30 skipped give 70.
    const INT BoxX = PenX - SkippedWidth;
    if (!Box->IsShowWindow(0))
        Box->ShowWindow();
    const NCRect Client = Box->GetClientRect();
    if (static_cast<INT>(Client.X) != BoxX || static_cast<INT>(Client.Y) != PenY)
        Box->MoveWindowClient(static_cast<FLOAT>(BoxX), static_cast<FLOAT>(PenY));
    if (Font)
    {
        const FColor Color = FColor::FromDWORD(Font->Color);
        Box->SetFontColor(Color);
        if (const FontDrawInfo* Own = Item.GetFont())
        {
            FontDrawInfo BoxFont = *Own;
            // The line's colour replaces the one in the item's own font.
            BoxFont.Color = Font->Color;
            if (Item.GetType() == TDI_WebLink)
                BoxFont.LineType = WebLinkLineType;
            Box->ClearFontDrawInfo();
            Box->SetFontDrawInfo(BoxFont, 0);
        }
    }
    // Tells the box where the line starts relative to its own left edge, as OnPaint needs for
    // wrapped lines: X 10 and a box at 70 give -60.
    Box->SetLineLayout(X - BoxX, WrapWidth);
    INT LineBreaks = 0;
    if (WrapWidth < 1)
        PenX += static_cast<INT>(Box->GetWindowRect().Width) - SkippedWidth;
    else
    {
        const FString Text = Box->GetText(0);
        const FontDrawInfo* BoxFont = Box->GetFontDrawInfo();
        INT Offset = PenX - X;
        if (Item.IsUserIconShowable())
        {
            Offset += NCTextLinkBox::UserIconExtent;
            if (Offset > WrapWidth)
            {
                Offset = NCTextLinkBox::UserIconExtent;
                ++LineBreaks;
            }
        }
        INT End = MeasureEnd(Text, BoxFont, WrapWidth, Offset, LineBreaks);
        if (Item.IsItemType())
        {
            End += NCTextLinkBox::ItemIconExtent;
            // Must stay the same rule as in NCTextLinkBox::OnPaint, or the next piece would not
            // start where the icon ends. At a wrap width of 200 and a text end of 195, an icon
            // wider than 5 moves to a new line.
            if (End > WrapWidth)
            {
                End = NCTextLinkBox::ItemIconExtent;
                ++LineBreaks;
            }
        }
        PenX = X + End;
    }
    PenY += LineHeight * LineBreaks;
    if (LineCounter)
        *LineCounter += LineBreaks;
}

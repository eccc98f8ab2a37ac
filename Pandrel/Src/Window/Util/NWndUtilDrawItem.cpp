// NWndUtil: draw-item lists: the script record to a piece and back, and the layout that measuring
// and drawing share.
#include "Window/NWndUtil.h"

#include "Binding/ScriptStructsControl.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NItemDataManager.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCDrawItem.h"
#include "Window/NCGDevice.h"

#include <algorithm>

namespace
{
constexpr INT LastSystemString = 9999;
// A grade icon's size.
constexpr INT GradeIconSize = 12;
// A full-width texture reaches this far beyond the list on either side.
constexpr INT FullWidthOverhang = 4;
constexpr INT TextureFlag = 1;

// Whether the piece is drawn by its linked line: an item name, or a text of its own that holds a
// link, once a control built the line.
UBOOL DrawsThroughLink(const NCDrawItem& Item)
{
    if (Item.Type != DRAWITEM_ItemName && (Item.Type != DRAWITEM_Text || Item.ID > 0))
        return 0;
    for (INT Index = 0; Index < Item.Link.GetItemCount(); ++Index)
    {
        const INT Type = Item.Link.GetItem(Index)->GetType();
        if (Type == TDI_Link || Type == TDI_WebLink)
            return 1;
    }
    return 0;
}

// What link markup shows where no line was built: its plain runs and the links' titles.
FString TitlesOf(const FString& Text)
{
    if (Text.InStr(FString(&TextLinkMarker, 1)) == INDEX_NONE)
        return Text;
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Text, Pieces);
    FString Shown;
    for (const TextLinkInfo& Piece : Pieces)
        Shown += Piece.Title;
    return Shown;
}

// The text a piece shows: its system string, or its own text (a linked line by what it shows),
// with every "\n" a line break.
FString ShownText(const NCDrawItem& Item)
{
    if (Item.Type == DRAWITEM_Text && Item.ID > 0)
        return NWndUtil::GetNewLineString(Item.ID <= LastSystemString ? GQvGameData->GetSystemString(Item.ID)
                                                                       : FString());
    return NWndUtil::GetNewLineString(DrawsThroughLink(Item) ? Item.Link.GetShownText() : TitlesOf(Item.Text));
}

// The piece's font by name (none for an empty name) and its colour.
FontDrawInfo PieceFont(const NCDrawItem& Item)
{
    FontDrawInfo Info;
    Info.Color = Item.Color;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (Engine && !Item.FontName.IsEmpty())
        Info.Font = Engine->GetFontManager()->GetFont(*Item.FontName);
    return Info;
}

FTextSize MeasureText(const FString& Text, const FontDrawInfo* Info, INT WrapWidth)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, Info, WrapWidth, 0, nullptr, 0);
    return Size;
}

// A colour of 0 keeps the piece's own.
void CopyTextLook(const FDrawItemInfo& Info, NCDrawItem& Item)
{
    if (Info.Color != 0)
        Item.Color = static_cast<DWORD>(Info.Color);
    Item.bOneLine = Info.bOneLine;
    Item.WrapWidth = Info.WrapWidth;
}

INT Whole(FLOAT Value)
{
    return static_cast<INT>(Value);
}

// The pen of a layout: where the next piece goes, the line it is on and the list's width so far.
class FDrawItemPen
{
public:
    FDrawItemPen(INT InLeft, INT InTop, INT InListWidth) : Left(InLeft), Top(InTop), X(InLeft), Y(InTop), ListWidth(InListWidth) {}

    // A line break or gap starts a new line (false when that is line StopLine, above 0);
    // otherwise the piece's x offset moves the pen.
    UBOOL Begin(const NCDrawItem& Item, INT StopLine)
    {
        if (!Item.bLineBreak && Item.Type != DRAWITEM_Gap)
        {
            X += Item.OffsetX;
            LineWidth += Item.OffsetX;
            return 1;
        }
        ++Lines;
        if (StopLine > 0 && Lines == StopLine)
            return 0;
        X = Left + Item.OffsetX;
        Y += LineHeight;
        ListWidth = std::max(ListWidth, LineWidth);
        LineWidth = 0;
        LineHeight = 0;
        return 1;
    }
    void Gap(INT Height)
    {
        X = Left;
        Y += Height;
        LineHeight = 0;
    }
    void Advance(INT Width, INT Height, INT OffsetY)
    {
        X += Width;
        LineWidth = X - Left;
        ListWidth = std::max(ListWidth, LineWidth);
        LineHeight = std::max(LineHeight, Height + OffsetY);
    }
    // Centred between the pen and Width, or ending at the list's right edge.
    void Align(INT Alignment, INT Width, INT PieceWidth)
    {
        if (Alignment == DRAWITEM_AlignCenter)
            X += (Width - PieceWidth - Used()) / 2;
        else if (Alignment == DRAWITEM_AlignRight)
            X = Left + ListWidth - PieceWidth;
    }
    INT Used() const { return X - Left; }
    INT Height() const { return Y + LineHeight - Top; }

    const INT Left, Top;
    INT X, Y;
    INT ListWidth;
    INT LineWidth = 0, LineHeight = 0, Lines = 0;
};

// A text or item name: measured, aligned and drawn at the pen; a linked line draws itself and
// places its link boxes.
void DrawText(NCGDevice* Device, FDrawItemPen& Pen, NCDrawItem& Item, const FString& Text, const FontDrawInfo& Info,
              BYTE Alpha)
{
    const INT Y = Pen.Y + Item.OffsetY;
    if (NConsoleWnd::IsGradeString(Text))
    {
        Device->DrawTextTTF(Pen.X, Y, *Text, &Info, 0, 0, nullptr, Alpha, nullptr);
        Pen.Advance(GradeIconSize, GradeIconSize, Item.OffsetY);
        return;
    }
    const UBOOL bWrap = !Item.bOneLine && (Pen.ListWidth >= 1 || Item.WrapWidth >= 1);
    const INT Width = bWrap && Item.WrapWidth >= 1 ? Item.WrapWidth : Pen.ListWidth;
    const FTextSize Size = MeasureText(Text, &Info, bWrap ? Width - Pen.Used() : 0);
    Pen.Align(Item.Align, Width, Whole(Size.Width));
    const INT WrapWidth = bWrap ? Width - Pen.Used() : 0;
    if (DrawsThroughLink(Item))
        Item.Link.Draw(Device, Pen.X, Y, &Info, 0, WrapWidth, Whole(MeasureText(TEXT(" "), &Info, 0).Height), nullptr);
    else
        Device->DrawTextTTF(Pen.X, Y, *Text, &Info, WrapWidth, 0, nullptr, Alpha, nullptr);
    Pen.Advance(Whole(Size.Width), Whole(Size.Height), Item.OffsetY);
}

void DrawPiece(NCGDevice* Device, FDrawItemPen& Pen, NCDrawItem& Item, BYTE Alpha)
{
    switch (Item.Type)
    {
    case DRAWITEM_Text:
        NWndUtil::DrawItemApplyCondition(Item);
        DrawText(Device, Pen, Item, ShownText(Item), PieceFont(Item), Alpha);
        break;
    case DRAWITEM_ItemName:
    {
        FontDrawInfo Info;
        Info.Color = Item.Color;
        DrawText(Device, Pen, Item, ShownText(Item), Info, Alpha);
        break;
    }
    case DRAWITEM_Texture:
        Pen.Align(Item.Align, Pen.ListWidth, Item.Width);
        Device->DrawTexture(Pen.X, Pen.Y + Item.OffsetY, Item.Width, Item.Height, 0, 0, Item.UL, Item.VL, Item.Texture,
                            Alpha, TextureFlag);
        Pen.Advance(Item.Width, Item.Height, Item.OffsetY);
        break;
    case DRAWITEM_FullWidthTexture:
        Device->DrawStretchedTexture(Pen.X - FullWidthOverhang, Pen.Y + Item.OffsetY,
                                     Pen.ListWidth + 2 * FullWidthOverhang, Item.Height, 0, 0, Item.UL, Item.VL,
                                     Item.Texture, Alpha);
        Pen.Advance(Item.Width, Item.Height, Item.OffsetY);
        break;
    default:
        break;
    }
}

// A text or item name as measuring takes it: wrapped at its width less the line so far.
void MeasureTextPiece(FDrawItemPen& Pen, const NCDrawItem& Item)
{
    const UBOOL bName = Item.Type == DRAWITEM_ItemName;
    const FString Text = ShownText(Item);
    if (!bName && NConsoleWnd::IsGradeString(Text))
    {
        Pen.Advance(GradeIconSize, GradeIconSize, Item.OffsetY);
        return;
    }
    const FontDrawInfo Info = bName ? FontDrawInfo() : PieceFont(Item);
    const UBOOL bWrap = !Item.bOneLine && Pen.ListWidth >= 1;
    const INT Width = Item.WrapWidth >= 1 ? Item.WrapWidth : Pen.ListWidth;
    const FTextSize Size = MeasureText(Text, &Info, bWrap ? Width - Pen.LineWidth : 0);
    Pen.Advance(Whole(Size.Width), Whole(Size.Height), Item.OffsetY);
}
}

void NWndUtil::DrawInfoToNCDrawItem(const FDrawItemInfo& Info, NCDrawItem& Item)
{
    guard(NWndUtil::DrawInfoToNCDrawItem);
    Item.Type = Info.Type;
    Item.OffsetX = Info.OffsetX;
    Item.OffsetY = Info.OffsetY;
    Item.bLineBreak = Info.bLineBreak;
    Item.Condition = Info.Tag;
    switch (Info.Type)
    {
    case DRAWITEM_Gap:
        Item.BlankHeight = Info.BlankHeight;
        break;
    case DRAWITEM_ItemName:
        Item.ID = Info.ID;
        if (!GQvItemData->GetItemData(Info.ID))
            return;
        CopyTextLook(Info, Item);
        // The name as an item link, which the control that shows the piece makes clickable.
        Item.Text.Empty();
        TextLinkInfo(TLT_ItemKind, Info.ID, static_cast<INT>(Item.Color),
                     Info.Text.IsEmpty() ? NItemDataManager::GetObj()->GetItemName(Info.ID) : Info.Text,
                     TEXTLINK_Link, 0)
            .MakeTextLink(Item.Text, 1);
        break;
    case DRAWITEM_Text:
        Item.ID = Info.ID;
        Item.Text = Info.Text;
        CopyTextLook(Info, Item);
        Item.FontName = Info.FontName;
        break;
    case DRAWITEM_Texture:
    case DRAWITEM_FullWidthTexture:
        Item.Width = Info.Width;
        Item.Height = Info.Height;
        Item.UL = Info.UL > 0 ? Info.UL : Info.Width;
        Item.VL = Info.VL > 0 ? Info.VL : Info.Height;
        if (!Info.TextureName.IsEmpty())
        {
            Item.TextureName = Info.TextureName;
            Item.Texture = LoadTexture(Info.TextureName, 1);
        }
        break;
    default:
        break;
    }
    Item.Align = Info.Align;
    unguard;
}

void NWndUtil::NCDrawItemToDrawInfo(const NCDrawItem& Item, FDrawItemInfo& Info)
{
    Info.Type = static_cast<BYTE>(Item.Type);
    Info.OffsetX = Item.OffsetX;
    Info.OffsetY = Item.OffsetY;
    Info.bLineBreak = Item.bLineBreak ? 1 : 0;
    Info.Tag = Item.Condition;
    Info.Align = static_cast<BYTE>(Item.Align);
    switch (Item.Type)
    {
    case DRAWITEM_Gap:
        Info.BlankHeight = Item.BlankHeight;
        break;
    case DRAWITEM_Text:
        Info.ID = Item.ID;
        Info.Text = Item.Text;
        Info.Color = static_cast<INT>(Item.Color);
        Info.bOneLine = Item.bOneLine ? 1 : 0;
        Info.FontName = Item.FontName;
        break;
    case DRAWITEM_Texture:
        Info.Width = Item.Width;
        Info.Height = Item.Height;
        Info.TextureName = Item.TextureName;
        if (Item.UL > 0)
            Info.UL = Item.UL;
        if (Item.VL > 0)
            Info.VL = Item.VL;
        break;
    default:
        break;
    }
}

void NWndUtil::CalculateDrawItemListRect(const TArray<NCDrawItem*>& Items, NCRect& Total, NCRect& Partial,
                                         INT ListWidth, INT LineCount)
{
    guard(NWndUtil::CalculateDrawItemListRect);
    FDrawItemPen Pen(0, 0, ListWidth);
    for (const NCDrawItem* Item : Items)
    {
        if (!Item)
            continue;
        const INT LinesBefore = Pen.Lines;
        Pen.Begin(*Item, 0);
        if (Pen.Lines != LinesBefore && Pen.Lines == LineCount)
        {
            Partial.Width = static_cast<FLOAT>(Pen.ListWidth);
            Partial.Height = static_cast<FLOAT>(Pen.Y - Pen.Top);
        }
        if (Item->Type == DRAWITEM_Gap)
            Pen.Gap(Item->BlankHeight);
        else if (Item->Type == DRAWITEM_Text || Item->Type == DRAWITEM_ItemName)
            MeasureTextPiece(Pen, *Item);
        else if (Item->Type == DRAWITEM_Texture)
            Pen.Advance(Item->Width, Item->Height, Item->OffsetY);
    }
    Total.Width = static_cast<FLOAT>(std::max(Pen.ListWidth, 0));
    Total.Height = static_cast<FLOAT>(Pen.Height());
    // Asked for the last line or beyond it, the partial size is the whole list's.
    if (LineCount >= Pen.Lines)
    {
        Partial.Width = Total.Width;
        Partial.Height = Total.Height;
    }
    unguard;
}

void NWndUtil::DrawItemList(NCGDevice* Device, const TArray<NCDrawItem*>& Items, INT Left, INT Top, INT ListWidth,
                            INT StopLine, BYTE Alpha)
{
    guard(NWndUtil::DrawItemList);
    FDrawItemPen Pen(Left, Top, ListWidth);
    for (NCDrawItem* Item : Items)
    {
        if (!Item)
            continue;
        if (!Pen.Begin(*Item, StopLine))
            return;
        if (Item->Type == DRAWITEM_Gap)
            Pen.Gap(Item->BlankHeight);
        else
            DrawPiece(Device, Pen, *Item, Alpha);
    }
    unguard;
}

void NWndUtil::CenterDrawItemListVertically(TArray<NCDrawItem*>& Items, INT PanelHeight, INT FirstWrapWidth,
                                            INT SecondWrapWidth)
{
    guard(NWndUtil::CenterDrawItemListVertically);
    const INT WrapWidth = SecondWrapWidth > 0 ? SecondWrapWidth : FirstWrapWidth;
    INT ContentHeight = 0;
    NCDrawItem* First = nullptr;
    for (NCDrawItem* Item : Items)
    {
        if (!Item)
            continue;
        if (!First)
            First = Item;
        if (Item->Type == DRAWITEM_Text || Item->Type == DRAWITEM_ItemName)
            ContentHeight += Whole(MeasureText(ShownText(*Item), nullptr, WrapWidth).Height);
        else if (Item->Type == DRAWITEM_Texture)
            ContentHeight += Item->VL;
    }
    if (First && PanelHeight > ContentHeight)
        First->OffsetY += (PanelHeight - ContentHeight) / 2;
    unguard;
}

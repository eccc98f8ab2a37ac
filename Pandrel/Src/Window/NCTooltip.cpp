// NCTooltip: tooltip boxes.
#include "Window/NCTooltip.h"

#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr INT TooltipBorder = 8;
// A box is its content's size plus this much on each axis; the content starts half of it in.
constexpr FLOAT TooltipPadding = 10.f;
constexpr FLOAT TooltipInset = 5.f;
// A box that does not fit above its point moves this far right.
constexpr FLOAT TooltipShiftRight = 32.f;
constexpr INT TooltipTextureFlag = 1;

// The root console window's size, or the host's screen without one.
FLOAT TooltipScreenWidth()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Root->GetClientRect().Width : static_cast<FLOAT>(GSEKScreenX);
}

FLOAT PaddedSide(FLOAT Side)
{
    // An empty side stays 0 instead of becoming a strip of bare padding, so a tooltip without
    // content gets a box of no size.
    return Side > 0.f ? Side + TooltipPadding : 0.f;
}

void LoadTooltipPieces(NCTooltip::FPieces& Pieces, const TCHAR* Format)
{
    for (INT Index = 0; Index < NCTooltip::PieceCount; ++Index)
        Pieces[Index] = NWndUtil::LoadTexture(FString::Printf(Format, Index + 1), 0);
}

// The vertical place of a full box: above the point, or at the screen's top and shifted right.
FLOAT PlaceAbove(FLOAT Y, FLOAT BoxHeight, FLOAT OriginY, FLOAT& X)
{
    FLOAT Top = Y - BoxHeight;
    if (OriginY + Top < 0.f)
    {
        // -OriginY is the screen's top seen from the origin. With OriginY 100, Y 20 and a box 150
        // high, Top starts as -130; 100 - 130 is above the screen, so Top becomes -100 and X grows
        // by 32.
        Top = -OriginY;
        X += TooltipShiftRight;
    }
    return Top;
}

// Keeps a row of RowWidth starting at X inside the screen.
FLOAT KeepInsideScreen(FLOAT X, FLOAT RowWidth, FLOAT OriginX)
{
    // X is relative to the origin, so OriginX is added before comparing with the screen. On a
    // screen 1024 wide, OriginX 900, X 50 and a row of 200 give an excess of 126, and X becomes
    // -76.
    const FLOAT Excess = OriginX + X + RowWidth - TooltipScreenWidth();
    if (Excess > 0.f)
        return X - Excess;
    if (OriginX + X < 0.f)
        return -OriginX;
    return X;
}
}

const NCTooltip::FPieces& NCTooltip::PlainPieces()
{
    // Both sets load together on the first call, and later calls reuse them.
    if (!m_pPieces)
    {
        m_pPieces = std::make_unique<FPieceSets>();
        LoadTooltipPieces(m_pPieces->Plain, TEXT("QvUI_ch3.Tooltip.Tooltip%d"));
        LoadTooltipPieces(m_pPieces->Worn, TEXT("QvUI_CH3.Tooltip.Tooltip%d_wear"));
    }
    return m_pPieces->Plain;
}

const NCTooltip::FPieces& NCTooltip::WornPieces()
{
    // Called only for its loading: m_pPieces is null until PlainPieces has run once.
    PlainPieces();
    return m_pPieces->Worn;
}

void NCTooltip::DrawTooltipBackground(NCGDevice* Device, const FPieces& Pieces, FLOAT X, FLOAT Y, FLOAT Width,
                                      FLOAT Height)
{
    const INT Left = static_cast<INT>(X);
    const INT Top = static_cast<INT>(Y);
    // Right and Bottom are where the last column and row begin, one border in from the far edges.
    // A 100 by 60 box at 0, 0 gives Right 92, Bottom 52 and an inner area of 84 by 44.
    const INT Right = static_cast<INT>(X + Width - TooltipBorder);
    const INT Bottom = static_cast<INT>(Y + Height - TooltipBorder);
    const INT InnerWidth = static_cast<INT>(Width - 2 * TooltipBorder);
    const INT InnerHeight = static_cast<INT>(Height - 2 * TooltipBorder);
    const INT B = TooltipBorder;
    // Indexed like Pieces, row by row from the top left. The four corners keep their size, and the
    // other five pieces stretch to fill what lies between them.
    const struct
    {
        INT X, Y, Width, Height;
        UBOOL bStretched;
    } Places[PieceCount] = {
        {Left, Top, B, B, 0},           {Left + B, Top, InnerWidth, B, 1},         {Right, Top, B, B, 0},
        {Left, Top + B, B, InnerHeight, 1}, {Left + B, Top + B, InnerWidth, InnerHeight, 1},
        {Right, Top + B, B, InnerHeight, 1}, {Left, Bottom, B, B, 0}, {Left + B, Bottom, InnerWidth, B, 1},
        {Right, Bottom, B, B, 0},
    };
    // Corners first, then the edges, then the centre.
    static constexpr INT Order[PieceCount] = {0, 2, 6, 8, 1, 3, 5, 7, 4};
    for (const INT Index : Order)
    {
        UTexture* Texture = Pieces[Index];
        // A piece without a texture leaves a gap, and the others are still drawn.
        if (!Texture)
            continue;
        const auto& Place = Places[Index];
        if (Place.bStretched)
            Device->DrawStretchedTexture(Place.X, Place.Y, Place.Width, Place.Height, 0, 0, B, B, Texture, m_byAlpha);
        else
            Device->DrawTexture(Place.X, Place.Y, B, B, 0, 0, B, B, Texture, m_byAlpha, TooltipTextureFlag);
    }
}

void NCTooltip::DrawBox(NCGDevice* Device, const FPieces& Pieces, const TooltipInfo* Info, FLOAT X, FLOAT Top,
                        FLOAT BoxWidth, FLOAT BoxHeight, FLOAT OriginX, FLOAT OriginY)
{
    Device->SetOrg(OriginX, OriginY);
    // The clip rectangle includes the origin, while the drawing calls below pass coordinates
    // relative to the origin just set.
    Device->SetClip(OriginX + X, OriginY + Top, BoxWidth, BoxHeight);
    DrawTooltipBackground(Device, Pieces, X, Top, BoxWidth, BoxHeight);
    if (const TArray<NCDrawItem*>* List = Info->GetDrawList())
        NWndUtil::DrawItemList(Device, *List, static_cast<INT>(X + TooltipInset), static_cast<INT>(Top + TooltipInset),
                               static_cast<INT>(Info->GetFullSize().Width), 0, m_byAlpha);
    Device->Flush();
    // Reset after the flush, so that later drawing does not inherit this box's offset.
    Device->SetOrg(0.f, 0.f);
}

void NCTooltip::DrawTooltip(NCGDevice* Device, const TooltipInfo* Info, FLOAT X, FLOAT Y, FLOAT OriginX,
                            FLOAT OriginY, FLOAT, FLOAT)
{
    guard(NCTooltip::DrawTooltip);
    if (!Device || !Info)
        return;
    const FLOAT BoxWidth = PaddedSide(Info->GetFullSize().Width);
    const FLOAT BoxHeight = PaddedSide(Info->GetFullSize().Height);
    // PlaceAbove may move X to the right, so it must run before KeepInsideScreen, which then
    // corrects the moved value.
    const FLOAT Top = PlaceAbove(Y, BoxHeight, OriginY, X);
    X = KeepInsideScreen(X, BoxWidth, OriginX);
    DrawBox(Device, PlainPieces(), Info, X, Top, BoxWidth, BoxHeight, OriginX, OriginY);
    unguard;
}

void NCTooltip::DrawSimpleTooltip(NCGDevice* Device, const TooltipInfo* Info, INT X, INT Y, FLOAT OriginX,
                                  FLOAT OriginY)
{
    guard(NCTooltip::DrawSimpleTooltip);
    if (!Device || !Info || !Info->GetDrawList() || Info->GetDrawList()->Num() == 0)
        return;
    const INT BoxWidth = static_cast<INT>(Info->GetShortSize().Width + TooltipPadding);
    const INT BoxHeight = static_cast<INT>(Info->GetShortSize().Height + TooltipPadding);
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    const INT ScreenWidth = Root ? static_cast<INT>(Root->GetClientRect().Width) : 0;
    const INT Excess = static_cast<INT>(X + OriginX + BoxWidth) - ScreenWidth;
    if (Excess > 0)
        X -= Excess;
    else if (X + OriginX < 0.f)
        X -= static_cast<INT>(X + OriginX);
    // A box that would start above the screen drops to begin at Y itself, unlike PlaceAbove, which
    // moves it to the screen's top. With OriginY 0, Y 30 and a height of 50, Top is first -20 and
    // then 30.
    INT Top = Y - BoxHeight;
    if (Top + OriginY < 0.f)
        Top = Y;
    Device->SetClip(X + OriginX, Top + OriginY, static_cast<FLOAT>(BoxWidth), static_cast<FLOAT>(BoxHeight));
    DrawTooltipBackground(Device, PlainPieces(), static_cast<FLOAT>(X), static_cast<FLOAT>(Top),
                          static_cast<FLOAT>(BoxWidth), static_cast<FLOAT>(BoxHeight));
    NWndUtil::DrawItemList(Device, *Info->GetDrawList(), X + static_cast<INT>(TooltipInset),
                           Top + static_cast<INT>(TooltipInset), 0, Info->GetShortLineCount(), m_byAlpha);
    Device->Flush();
    unguard;
}

void NCTooltip::DrawComparedTooltip(NCGDevice* Device, const TooltipInfo* Info, const TArray<TooltipInfo*>& Compared,
                                    FLOAT X, FLOAT Y, FLOAT OriginX, FLOAT OriginY)
{
    guard(NCTooltip::DrawComparedTooltip);
    if (!Device || !Info)
        return;
    FLOAT BoxWidth = PaddedSide(Info->GetFullSize().Width);
    FLOAT BoxHeight = PaddedSide(Info->GetFullSize().Height);
    // The compared boxes follow to the right of the first, so the whole row is measured before it
    // is placed and moves as one. A first box of 210 and two others with content 190 wide make 210
    // + 200 + 200 = 610.
    FLOAT RowWidth = BoxWidth;
    for (const TooltipInfo* Other : Compared)
    {
        if (Other)
            RowWidth += Other->GetFullSize().Width + TooltipPadding;
    }
    // Top comes from the first box alone and the whole row uses it, so boxes of different heights
    // line up at their tops.
    const FLOAT Top = PlaceAbove(Y, BoxHeight, OriginY, X);
    X = KeepInsideScreen(X, RowWidth, OriginX);
    DrawBox(Device, PlainPieces(), Info, X, Top, BoxWidth, BoxHeight, OriginX, OriginY);
    for (const TooltipInfo* Other : Compared)
    {
        if (!Other)
            continue;
        // BoxWidth still holds the width of the box drawn last, so X must advance before the next
        // line overwrites it.
        X += BoxWidth;
        BoxWidth = PaddedSide(Other->GetFullSize().Width);
        if (Other->GetFullSize().Height > 0.f)
            BoxHeight = Other->GetFullSize().Height + TooltipPadding;
        DrawBox(Device, WornPieces(), Other, X, Top, BoxWidth, BoxHeight, OriginX, OriginY);
    }
    unguard;
}

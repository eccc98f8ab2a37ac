// The three looks of the frame decoration: the pieces, sizes and margins each one fixes when it is
// created, and its rule for the piece widths a definition gives.
#include "Controls/NCFrameCtrl.h"

// Gives the frame decoration three fixed looks: a large and a small bar along the top and a small
// one down the left side. Each OnCreate runs the base creation and then passes a static table to
// ApplyLook, which copies textures, piece sizes, margins and thickness into the frame's fields.
// The painting code works from those fields alone. Widths from a definition last only if they are
// set after creation, since ApplyLook overwrites them.
IMPLEMENT_SCRIPT_CLASS(NCBigTopFrameCtrl)
IMPLEMENT_SCRIPT_CLASS(NCSmallTopFrameCtrl)
IMPLEMENT_SCRIPT_CLASS(NCSmallLeftsideFrameCtrl)

void NCFrameCtrl::ApplyLook(FLook& Look)
{
    guard(NCFrameCtrl::ApplyLook);
    // Replaces textures that SetBackTextureName set earlier, so a custom set has to be given after
    // creation.
    for (INT Piece = 0; Piece < PIECE_Count; ++Piece)
        m_pPieces[Piece] = Look.Pieces[Piece].Load(1);
    m_nDirectionType = Look.DirectionType;
    m_nSizeType = Look.SizeType;
    for (INT Piece = 0; Piece < PIECE_Count; ++Piece)
    {
        m_nPieceWidth[Piece] = Look.Widths[Piece];
        // Widths differ from piece to piece, but one height serves all five.
        m_nPieceHeight[Piece] = Look.PieceHeight;
    }
    m_nThickness = Look.Thickness;
    m_nMarginX = Look.MarginX;
    m_nMarginY = Look.MarginY;
    // The bar spans the full relative length on one axis and has a fixed thickness on the other: a
    // left bar follows the height, a top bar the width.
    if (Look.DirectionType == DIRECTION_Left)
        SetWindowSizeRel(0.f, 1.f, Look.Thickness, 0, nullptr);
    else
        SetWindowSizeRel(1.f, 0.f, 0, Look.Thickness, nullptr);
    unguard;
}

// The pieces of each look, in field order: first end, first tile, centre, second tile, last end.

INT NCBigTopFrameCtrl::OnCreate()
{
    guard(NCBigTopFrameCtrl::OnCreate);
    // Static, so all frames of this look share one table. The piece height of 38 is the thickness
    // of 28 plus the vertical margin of 10: the pieces start 10 pixels above the bar and end at
    // its lower edge.
    static FLook Look{{TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Left"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Center"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Right")},
                            DIRECTION_Top, SIZE_Big, {32, 4, 128, 4, 32}, 38, 28, 8, 10};
    // The base creation makes the buttons, and ApplyLook then sizes the frame. The other two looks
    // keep the same order.
    NCFrameCtrl::OnCreate();
    ApplyLook(Look);
    static FKeptTexture LeftSilhouette(TEXT("QvUI_CT1.Frames.Frame_DF_silhouette_left"));
    static FKeptTexture RightSilhouette(TEXT("QvUI_CT1.Frames.Frame_DF_silhouette_right"));
    m_pLeftSilhouette = LeftSilhouette.Load(1);
    m_pRightSilhouette = RightSilhouette.Load(1);
    return 1;
    unguard;
}

INT NCSmallTopFrameCtrl::OnCreate()
{
    guard(NCSmallTopFrameCtrl::OnCreate);
    // The same sum as in the large look: a height of 16 is the thickness of 15 plus the margin of
    // 1.
    static FLook Look{{TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Left"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Center"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Right")},
                            DIRECTION_Top, SIZE_Small, {8, 4, 8, 4, 8}, 16, 15, 2, 1};
    NCFrameCtrl::OnCreate();
    ApplyLook(Look);
    return 1;
    unguard;
}

INT NCSmallLeftsideFrameCtrl::OnCreate()
{
    guard(NCSmallLeftsideFrameCtrl::OnCreate);
    // Here the bar runs downwards, so the sum is in the widths: 16 is the thickness of 15 plus the
    // horizontal margin of 1. The first end is the bottom piece.
    static FLook Look{{TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_BOTTOM"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_CENTER"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Tile"),
                             TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Top")},
                            DIRECTION_Left, SIZE_Small, {16, 16, 16, 16, 16}, 8, 15, 1, 2};
    NCFrameCtrl::OnCreate();
    ApplyLook(Look);
    return 1;
    unguard;
}

void NCBigTopFrameCtrl::SetBackTextureWidth(INT EndWidth, INT CentreWidth)
{
    // On a top bar the widths lie along the bar, so wider ends or a wider centre shorten the tiles
    // between them.
    StoreBackTextureWidth(EndWidth, CentreWidth);
}

void NCSmallTopFrameCtrl::SetBackTextureWidth(INT EndWidth, INT CentreWidth)
{
    StoreBackTextureWidth(EndWidth, CentreWidth);
}

void NCSmallLeftsideFrameCtrl::SetBackTextureWidth(INT EndWidth, INT CentreWidth)
{
    // On the left bar a width is measured across the bar. New values change how wide the ends and
    // the centre are drawn, not where they stand.
    StoreBackTextureWidth(EndWidth, CentreWidth);
}

// NCFrameCtrl: construction, pieces, title, buttons and the window drag.
#include "Controls/NCFrameCtrl.h"

#include "GameData.h"
#include "Controls/NCButton.h"
#include "Window/NWndUtil.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"
#include "WinInput.h"

// Decorates a window with a bar built from five texture pieces, a title, and close and minimise
// buttons, and lets the user drag the window by that bar. OnCreate reads the parent's style to
// decide which buttons to make; their clicks come back through DispatchWndMsg and hide or minimise
// the parent. Setters for the title and size only mark the title position as dirty, and it is
// worked out again when the title is next drawn. A drag runs from OnLButtonDown through
// OnMouseMove to OnLButtonUp, with m_PressPoint carrying the last pointer position between them.
IMPLEMENT_SCRIPT_CLASS(NCFrameCtrl)

namespace
{
constexpr INT CloseSound = 6;
constexpr INT ButtonSize = 15;
// Shared by all frames: CreateButton loads its textures from these skins.
NCFrameCtrl::FButtonSkin CloseButtonSkin{TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn"),
                                         TEXT("QvUI_CH3.FrameCtrl.FrameCloseOnBtn"),
                                         TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn_over")};
NCFrameCtrl::FButtonSkin MinimizeButtonSkin{TEXT("QvUI_CH3.FrameCtrl.FrameMiniBtn"),
                                            TEXT("QvUI_CH3.FrameCtrl.FrameMiniOnBtn"),
                                            TEXT("QvUI_CH3.FrameCtrl.FrameMiniBtn_over")};
// The buttons sit at the top right: the close button outermost, the minimise button left of it.
const NCPoint OuterButtonOffset{-7.f, 8.f};
// 17 pixels further left than the outer place: the 15 pixels of a button and a gap of 2.
const NCPoint InnerButtonOffset{-24.f, 8.f};


void SetButtonTextures(NCButton* Button, const FString& Normal, const FString& Pushed)
{
    // Both names or neither: with one of them empty, the button keeps the pair it has.
    if (!Button || Normal.IsEmpty() || Pushed.IsEmpty())
        return;
    Button->SetForeground(Normal);
    Button->SetBackground(Pushed);
}

// Without a button both strings come back empty, so old contents in the caller's variables don't
// survive.
void GetButtonTextures(const NCButton* Button, FString& Normal, FString& Pushed)
{
    Normal = Button ? Button->GetForeground() : FString();
    Pushed = Button ? Button->GetBackground() : FString();
}

NCPoint PointOf(LPARAM Point)
{
    return NCPoint{static_cast<FLOAT>(PointLParamX(Point)), static_cast<FLOAT>(PointLParamY(Point))};
}
}

NCFrameCtrl::NCFrameCtrl()
{
    Init(1);
}

NCFrameCtrl::NCFrameCtrl(UBOOL bDrawing)
{
    Init(bDrawing);
}

// Sets the state shared by both constructors. The widths are starting values, which ApplyLook
// replaces when a frame with a look is created. A title ID of -1 means that the title is held as
// text.
void NCFrameCtrl::Init(UBOOL bDrawing)
{
    for (UTexture*& Piece : m_pPieces)
        Piece = nullptr;
    m_bDrawing = bDrawing;
    m_nTitleID = -1;
    m_nPieceWidth[PIECE_FirstEnd] = 32;
    m_nPieceWidth[PIECE_Centre] = 128;
    m_nPieceWidth[PIECE_LastEnd] = 32;
    m_TitleOffset = NCPoint{};
    m_bTitleDirty = 0;
    m_bMovable = 1;
    // The decoration drags its window itself; passing the drag on as well would move it twice.
    SetDragParent(0);
}

// Pieces.

UBOOL NCFrameCtrl::SetBackTextureName(const FString& FirstEnd, const FString& FirstTile, const FString& Centre,
                                      const FString& SecondTile, const FString& LastEnd)
{
    guard(NCFrameCtrl::SetBackTextureName);
    // The ends and the centre are required; the tiles may be empty and then have no texture. A
    // refusal comes before anything has changed.
    if (FirstEnd.IsEmpty() || Centre.IsEmpty() || LastEnd.IsEmpty())
        return 0;
    // The order must match the piece indices, because position N in this array fills m_pPieces[N].
    const FString* Names[PIECE_Count] = {&FirstEnd, &FirstTile, &Centre, &SecondTile, &LastEnd};
    for (INT Piece = 0; Piece < PIECE_Count; ++Piece)
    {
        // One name given for several pieces (a definition's tiles and centre) is looked up once.
        const INT First = static_cast<INT>(std::find(Names, Names + Piece, Names[Piece]) - Names);
        // The search compares the addresses of the strings, not their text. A caller that passes
        // one FString as both tiles and the centre gets First = 1 for pieces 2 and 3, which reuse
        // the texture of piece 1; equal text in separate FString objects is loaded once for each.
        if (First < Piece)
            m_pPieces[Piece] = m_pPieces[First];
        else
            m_pPieces[Piece] = Names[Piece]->IsEmpty() ? nullptr : LoadTexture(*Names[Piece], 1);
    }
    return 1;
    unguard;
}

// Reports three of the five pieces; the tiles are not returned.
void NCFrameCtrl::GetBackTextureName(FString& FirstEnd, FString& Centre, FString& LastEnd) const
{
    FirstEnd = NWndUtil::GetTextureName(m_pPieces[PIECE_FirstEnd]);
    Centre = NWndUtil::GetTextureName(m_pPieces[PIECE_Centre]);
    LastEnd = NWndUtil::GetTextureName(m_pPieces[PIECE_LastEnd]);
}

// The plain frame ignores widths from a definition. The three looks have their own versions, which
// call StoreBackTextureWidth.
void NCFrameCtrl::SetBackTextureWidth(INT, INT) {}

void NCFrameCtrl::GetBackTextureWidth(INT& EndWidth, INT& CentreWidth)
{
    EndWidth = m_nPieceWidth[PIECE_FirstEnd];
    CentreWidth = m_nPieceWidth[PIECE_Centre];
}

void NCFrameCtrl::StoreBackTextureWidth(INT EndWidth, INT CentreWidth)
{
    // An end width of 0 or less rejects the whole call, the centre width included.
    if (EndWidth <= 0)
        return;
    // One value serves both ends, as the gap calculation in DrawHorizontalPieces counts the first
    // end twice. The tile widths stay as they were.
    m_nPieceWidth[PIECE_FirstEnd] = EndWidth;
    m_nPieceWidth[PIECE_LastEnd] = EndWidth;
    m_nPieceWidth[PIECE_Centre] = CentreWidth;
}

// Buttons.

void NCFrameCtrl::SetMinimizeBtnTextureName(const FString& Normal, const FString& Pushed)
{
    SetButtonTextures(m_pMinimizeButton, Normal, Pushed);
}

void NCFrameCtrl::SetCloseBtnTextureName(const FString& Normal, const FString& Pushed)
{
    SetButtonTextures(m_pCloseButton, Normal, Pushed);
}

void NCFrameCtrl::GetMinimizeBtnTextureName(FString& Normal, FString& Pushed) const
{
    GetButtonTextures(m_pMinimizeButton, Normal, Pushed);
}

void NCFrameCtrl::GetCloseBtnTextureName(FString& Normal, FString& Pushed) const
{
    GetButtonTextures(m_pCloseButton, Normal, Pushed);
}

NCButton* NCFrameCtrl::CreateButton(FButtonSkin& Skin, INT ControlID, const NCPoint& Offset)
{
    UTexture* Normal = Skin.Normal.Load(1);
    UTexture* Pushed = Skin.Pushed.Load(1);
    UTexture* Highlight = Skin.Highlight.Load(0);
    NCButton* Button = new NCButton(Normal, Pushed, Highlight);
    Button->SetControlID(ControlID);
    Button->SetWindowSize(static_cast<FLOAT>(ButtonSize), static_cast<FLOAT>(ButtonSize));
    // Until registration succeeds the button belongs to this method, so a failure has to delete
    // it. The caller then stores null, which the texture setters and getters accept.
    if (!RegisterChildWindow(Button, NCWS_Shown))
    {
        delete Button;
        return nullptr;
    }
    Button->SetAnchor(ANCHOR_TopRight, ANCHOR_TopRight, nullptr, Offset);
    return Button;
}

void NCFrameCtrl::CreateCloseBtn()
{
    guard(NCFrameCtrl::CreateCloseBtn);
    m_pCloseButton = CreateButton(CloseButtonSkin, CloseButtonID, OuterButtonOffset);
    unguard;
}

void NCFrameCtrl::CreateMinimizeBtn()
{
    guard(NCFrameCtrl::CreateMinimizeBtn);
    NCWindowBase* Window = GetParentWnd();
    const UBOOL bNoCloseButton = Window && Window->HasWindowStyle(NCWS_NoExitButton);
    // With no close button on the window the minimise button moves to the outer place, so no hole
    // is left at the corner.
    m_pMinimizeButton = CreateButton(MinimizeButtonSkin, MinimizeButtonID,
                                     bNoCloseButton ? OuterButtonOffset : InnerButtonOffset);
    unguard;
}

INT NCFrameCtrl::OnCreate()
{
    guard(NCFrameCtrl::OnCreate);
    NCWnd::OnCreate();
    NCWindowBase* Window = GetParentWnd();
    // The style is read once, here. A style changed after creation neither adds nor removes a
    // button.
    if (m_bDrawing && Window)
    {
        if (Window->HasWindowStyle(NCWS_Iconable))
            CreateMinimizeBtn();
        if (!Window->HasWindowStyle(NCWS_NoExitButton))
            CreateCloseBtn();
    }
    return 1;
    unguard;
}

// The window system routes mouse moves to OnMouseMove; the buttons' clicks arrive as their
// notifications.
INT NCFrameCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCFrameCtrl::DispatchWndMsg);
    // The base class goes first, and a message it handles does not reach the button tests below.
    // In a notification wParam is the ID that CreateButton gave the button.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && wParam == static_cast<WPARAM>(MinimizeButtonID))
        return OnHideBtnClick();
    if (Msg == WM_NC_NOTIFY && wParam == static_cast<WPARAM>(CloseButtonID))
        return OnCloseBtnClick();
    return 0;
    unguard;
}

void NCFrameCtrl::HideParent()
{
    guard(NCFrameCtrl::HideParent);
    if (NCWindowBase* Window = GetParentWnd())
    {
        // Must come before HideWindow: NCFrameWnd's version does nothing for a window that is no
        // longer shown, so the script would miss its event.
        Window->SendPacketWhenHiding();
        Window->HideWindow();
    }
    unguard;
}

INT NCFrameCtrl::OnCloseBtnClick()
{
    guard(NCFrameCtrl::OnCloseBtnClick);
    if (GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(CloseSound);
    HideParent();
    return 1;
    unguard;
}

INT NCFrameCtrl::OnHideBtnClick()
{
    guard(NCFrameCtrl::OnHideBtnClick);
    // A parent that is not an NCWnd is left alone, but the click still counts as handled.
    if (NCWnd* Window = Cast<NCWnd>(GetParentWnd()))
        Window->MinimizeWindow();
    return 1;
    unguard;
}

// Title.

void NCFrameCtrl::InsertTitle(INT ID)
{
    guard(NCFrameCtrl::InsertTitle);
    // The ID is kept even when it is out of range or no game data exists; the text is empty in
    // those cases.
    m_nTitleID = ID;
    const UBOOL bInRange = ID >= 0 && ID < FQvGameData::MaxSystemStrings;
    m_strTitle = bInRange && GQvGameData ? GQvGameData->GetSystemString(ID) : FString();
    m_bTitleDirty = 1;
    unguard;
}

void NCFrameCtrl::InsertTitle(const TCHAR* Text)
{
    guard(NCFrameCtrl::InsertTitle);
    // Null text leaves the shown title in place, yet the ID below is dropped, so from then on
    // GetTitle reports the title as text.
    if (Text)
    {
        m_strTitle = Text;
        m_bTitleDirty = 1;
    }
    m_nTitleID = -1;
    unguard;
}

void NCFrameCtrl::GetTitle(FString& Text, INT& ID) const
{
    Text.Empty();
    ID = -1;
    // One of the two outputs is filled and the other stays at its empty value. Only an ID above 0
    // is returned as an ID; for 0 the caller gets the text.
    if (m_nTitleID > 0)
        ID = m_nTitleID;
    else
        Text = m_strTitle;
}

void NCFrameCtrl::SetTitlePositionOffset(INT X, INT Y)
{
    m_TitleOffset = NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
    m_bTitleDirty = 1;
}

void NCFrameCtrl::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCFrameCtrl::SetWindowSize);
    NCWnd::SetWindowSize(Width, Height);
    // The title is centred by the frame's size, so a new size makes the stored position out of
    // date.
    m_bTitleDirty = 1;
    unguard;
}

// The window drag.

INT NCFrameCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCFrameCtrl::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    SetDragCursorLock();
    // Kept in the coordinates of the mouse message, because OnMouseMove subtracts it from later
    // points of the same kind. The root gets the position relative to the frame instead.
    m_PressPoint = PointOf(Point);
    if (NCConsole* Root = Cast<NCConsole>(GetRootWindow()))
        Root->SetFrameClickPoint(this, m_PressPoint.X - m_fX, m_PressPoint.Y - m_fY);
    return 1;
    unguard;
}

INT NCFrameCtrl::OnDestroy()
{
    guard(NCFrameCtrl::OnDestroy);
    // The root was given this frame's pointer on a press, so it has to drop it before the frame
    // goes.
    if (NCConsole* Root = Cast<NCConsole>(GetRootWindow()))
        Root->ForgetFrameClickPoint(this);
    return NControl::OnDestroy();
    unguard;
}

// An anchored window moves with its target, so the drag moves the last window of the chain of
// explicit anchor targets; a window seen twice ends a chain that runs in a circle.
NCWnd* NCFrameCtrl::GetDragTarget()
{
    NCWindowBase* Target = GetParentWnd();
    TArray<NCWindowBase*> Seen;
    // If the parent A is anchored to B and B to C, where C is free, the walk ends at C and the
    // drag moves C.
    while (Target && Target->IsAnchored() && !Seen.ContainsItem(Target))
    {
        NCWindowBase* Next = Target->GetAnchor().GetAnchorTargetWindow();
        if (!Next)
            break;
        Seen.AddItem(Target);
        Target = Next;
    }
    // Null when the last window is not an NCWnd; OnMouseMove then moves nothing.
    return Cast<NCWnd>(Target);
}

INT NCFrameCtrl::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCFrameCtrl::OnMouseMove);
    NCWnd::OnMouseMove(wParam, Point);
    if (!(wParam & MK_LBUTTON))
        return 1;
    const NCPoint Pointer = PointOf(Point);
    NCWnd* Target = GetDragTarget();
    if (!Target)
        return 1;
    NCFrameCtrl* TargetFrame = Cast<NCFrameCtrl>(Target->GetFrame());
    // The frame of the window that will move decides, not the one under the pointer: a fixed
    // target can't be dragged through a window anchored to it.
    if (TargetFrame && !TargetFrame->GetFrameMovable())
        return 1;
    const INT Dx = static_cast<INT>(Pointer.X - m_PressPoint.X);
    const INT Dy = static_cast<INT>(Pointer.Y - m_PressPoint.Y);
    // The message carries a distance, not a position.
    Target->DispatchWndMsg(WM_MOVE, 0, MakePointLParam(Dx, Dy));
    // Makes the next distance start here. A pointer going 100, 104, 109 sends 4 and then 5; with
    // the old press point it would send 4 and then 9, and the window would run ahead of the
    // pointer.
    m_PressPoint = Pointer;
    return 1;
    unguard;
}

INT NCFrameCtrl::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCFrameCtrl::OnLButtonUp);
    NCWnd::OnLButtonUp(wParam, Point);
    // Pairs with SetDragCursorLock in OnLButtonDown.
    ClearDragCursorLock();
    ActiveParent();
    return 1;
    unguard;
}

// NCWnd: moving, sizing and clipping the window rectangle, and the remembered positions: the
// default position, the saved default position and the position and size saved per window.
#include "Controls/NCFrameCtrl.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Window/NCPositionInfo.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

#include <cstdlib>

namespace
{
// The direction of the last shake without return; a return shake goes back along it.
INT GShakeDirection = 0;
// The last save id given: ids start at 1.
INT GLastSaveWndID = 0;

const struct
{
    INT X, Y;
} ShakeOffsets[8] = {{1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {-1, 0}, {0, 1}, {0, -1}};

// Class names are made once and never change: the frame's is looked up once, and classes are
// compared by name index.
UBOOL IsFrameWindow(const NCWindowBase* Window)
{
    static const FName FrameWndClass(TEXT("CFrameWnd"));
    return Window->IsOfClassNamed(FrameWndClass);
}

// A Flash window that follows its container's resize: neither anchored nor kept at fixed rates
// of the screen.
UBOOL IsFreeFlashWindow(NCWindowBase* Window)
{
    if (!Window->IsGFxFlashWnd() || Window->IsAnchored())
        return 0;
    const GFxFlashWnd* Flash = Cast<GFxFlashWnd>(Window);
    return !Flash || !Flash->HasFixedPosition();
}

FLOAT ClampToZero(FLOAT Value)
{
    return Value < 0.f ? 0.f : Value;
}

// Saved positions and sizes are screen pixels: a value beyond these (a damaged or forged
// "WindowsInfo.ini") is brought into range before any arithmetic on it.
constexpr INT MaxSavedCoordinate = 32767;

// Reads a saved position or size; a value out of [Min, MaxSavedCoordinate] is logged and clamped.
UBOOL ReadSavedGeometry(const FString& Section, const TCHAR* Key, INT Min, INT& Value)
{
    if (!NWndUtil::GetWindowsInfoInt(Section, Key, Value))
        return 0;
    if (Value < Min || Value > MaxSavedCoordinate)
    {
        const INT Clamped = Value < Min ? Min : MaxSavedCoordinate;
        debugf(NAME_Warning, TEXT("WindowsInfo.ini: [%s] %s=%d is out of range; %d is used"), *Section, Key, Value, Clamped);
        Value = Clamped;
    }
    return 1;
}
}

// Moving.

NCRect NCWnd::GetWindowRect()
{
    return NCRect{m_fX, m_fY, m_fWidth, m_fHeight};
}

void NCWnd::MoveWindowPosition(FLOAT Dx, FLOAT Dy)
{
    m_fX += Dx;
    m_fY += Dy;
}

void NCWnd::MoveChildWindow(FLOAT Dx, FLOAT Dy)
{
    guard(NCWnd::MoveChildWindow);
    // A window dragged while it slides takes its slide's target along.
    if (s_bInMoveMessage && m_fMoveTime > 0.f)
    {
        m_fMoveTargetX += Dx;
        m_fMoveTargetY += Dy;
    }
    NCWindowBase::MoveChildWindow(Dx, Dy);
    unguard;
}

void NCWnd::MoveChildWindow(FLOAT Dx, FLOAT Dy, FLOAT Time)
{
    guard(NCWnd::MoveChildWindow);
    if (Time == 0.f)
        MoveChildWindow(Dx, Dy);
    else
        SetPositionTransition(Dx, Dy, Time);
    unguard;
}

void NCWnd::MoveWindow(FLOAT Dx, FLOAT Dy, FLOAT Time)
{
    guard(NCWnd::MoveWindow);
    if (Dx == 0.f && Dy == 0.f)
        return;
    if (GIsStickyWindow)
        StickToWindow(Dx, Dy);
    MoveChildWindow(Dx, Dy, Time);
    unguard;
}

void NCWnd::MoveWindowAbs(FLOAT X, FLOAT Y, FLOAT Time)
{
    MoveWindow(X - m_fX, Y - m_fY, Time);
}

void NCWnd::MoveWindowEX(INT Dx, INT Dy)
{
    MoveChildWindow(static_cast<FLOAT>(Dx), static_cast<FLOAT>(Dy));
}

void NCWnd::MoveWindowClient(FLOAT X, FLOAT Y)
{
    guard(NCWnd::MoveWindowClient);
    if (NCWindowBase* Parent = GetParentWnd())
    {
        const NCRect ParentRect = Parent->GetWindowRect();
        MoveWindowAbs(ParentRect.X + X, ParentRect.Y + Y, 0.f);
    }
    unguard;
}

// Shakes in one of eight directions; with bBack, back along the last one.
void NCWnd::MoveWindowShake(INT Amount, UBOOL bBack, FLOAT Time)
{
    guard(NCWnd::MoveWindowShake);
    if (Amount == 0)
        return;
    if (!bBack)
        GShakeDirection = std::rand() % 8;
    const INT Sign = bBack ? -1 : 1;
    FLOAT Dx = static_cast<FLOAT>(Sign * ShakeOffsets[GShakeDirection].X * Amount);
    FLOAT Dy = static_cast<FLOAT>(Sign * ShakeOffsets[GShakeDirection].Y * Amount);
    if (GIsStickyWindow)
        StickToWindow(Dx, Dy);
    MoveChildWindow(Dx, Dy, Time);
    unguard;
}

UBOOL NCWnd::SetPositionTransition(FLOAT Dx, FLOAT Dy, FLOAT Time)
{
    guard(NCWnd::SetPositionTransition);
    if (Time == 0.f)
        return 0;
    m_fMoveTargetX = m_fX + Dx;
    m_fMoveTargetY = m_fY + Dy;
    m_fMoveRemainX = m_fMoveRemainY = 0.f;
    m_fMoveSpeedX = Dx / Time;
    m_fMoveSpeedY = Dy / Time;
    m_fMoveTime = Time;
    EnableTick();
    return 1;
    unguard;
}

// Placing and reading.

// x and y are relative to the parent once the window is registered, absolute before. The
// children move by the window's displacement in whole pixels.
void NCWnd::SetPosition(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UBOOL bSaveAsDefault, INT XKind, INT YKind)
{
    guard(NCWnd::SetPosition);
    if (bSaveAsDefault)
    {
        m_bSavedDefaultPosition = 1;
        SetSavedDefaultPositionInfo(X, Y, Width, Height, XKind, YKind);
    }
    InitStuckState();
    const FLOAT OldX = m_fX;
    const FLOAT OldY = m_fY;
    m_fX = X;
    m_fY = Y;
    if (Width != 0.f)
        m_fWidth = Width;
    if (Height != 0.f)
        m_fHeight = Height;
    if (m_pHandle && m_pHandle->Parent)
        SetClientPosition();
    const INT Dx = static_cast<INT>(m_fX - OldX);
    const INT Dy = static_cast<INT>(m_fY - OldY);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->MoveWindowEX(Dx, Dy);
    }
    if (m_dwStyle & NCWS_KeptInsideParent)
    {
        NCRect Visible;
        AdjustWndRectToParent(Visible);
    }
    unguard;
}

NCRect NCWnd::GetClientRect()
{
    NCWindowBase* Parent = GetParentWnd();
    const NCRect ParentRect = Parent ? Parent->GetWindowRect() : NCRect();
    return NCRect{m_fX - ParentRect.X, m_fY - ParentRect.Y, m_fWidth, m_fHeight};
}

NCPoint NCWnd::GetCurrentPos()
{
    const NCRect Client = GetClientRect();
    return NCPoint{Client.X, Client.Y};
}

UBOOL NCWnd::IsInclude(INT X, INT Y)
{
    return IsInclude(X, Y, GetWindowRect());
}

// Edges included; the far edges are truncated to whole pixels.
UBOOL NCWnd::IsInclude(INT X, INT Y, const NCRect& Rect)
{
    return static_cast<FLOAT>(X) >= Rect.X && X <= static_cast<INT>(Rect.X + Rect.Width) &&
           static_cast<FLOAT>(Y) >= Rect.Y &&
           static_cast<FLOAT>(Y) <= static_cast<FLOAT>(static_cast<INT>(Rect.Height)) + Rect.Y;
}

// Widths and heights count in whole pixels here. A window wholly outside its parent is hidden;
// otherwise the parts outside are cut off and the cut at the left and top is remembered.
void NCWnd::AdjustWndRectToParent(NCRect& Visible)
{
    guard(NCWnd::AdjustWndRectToParent);
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return;
    const NCRect P = Parent->GetWindowRect();
    const FLOAT ParentRight = P.X + static_cast<FLOAT>(static_cast<INT>(P.Width));
    const FLOAT ParentBottom = P.Y + static_cast<FLOAT>(static_cast<INT>(P.Height));
    const FLOAT Right = m_fX + static_cast<FLOAT>(static_cast<INT>(m_fWidth));
    const FLOAT Bottom = m_fY + static_cast<FLOAT>(static_cast<INT>(m_fHeight));
    if (m_fX > ParentRight || P.X > Right || m_fY > ParentBottom || P.Y > Bottom)
    {
        HideWindow();
        return;
    }
    const auto ClipAxis = [](FLOAT Start, FLOAT Size, FLOAT End, FLOAT ParentStart, FLOAT ParentEnd, INT& ClipOffset,
                             FLOAT& NewStart, FLOAT& VisibleSize) {
        if (ParentStart > Start)
        {
            const FLOAT Offset = ParentStart - Start;
            ClipOffset = static_cast<INT>(Offset);
            NewStart = static_cast<FLOAT>(static_cast<INT>(ParentStart));
            VisibleSize = static_cast<FLOAT>(static_cast<INT>(Size - Offset));
        }
        else
        {
            ClipOffset = 0;
            NewStart = static_cast<FLOAT>(static_cast<INT>(Start));
            VisibleSize = Size;
        }
        if (End > ParentEnd)
            VisibleSize -= static_cast<FLOAT>(static_cast<INT>(End - ParentEnd));
    };
    FLOAT NewX, NewY, VisibleWidth, VisibleHeight;
    ClipAxis(m_fX, m_fWidth, Right, P.X, ParentRight, m_nClipOffsetX, NewX, VisibleWidth);
    ClipAxis(m_fY, m_fHeight, Bottom, P.Y, ParentBottom, m_nClipOffsetY, NewY, VisibleHeight);
    if (VisibleWidth == 0.f && VisibleHeight == 0.f)
    {
        Visible = NCRect{0.f, 0.f, m_fWidth, m_fHeight};
        return;
    }
    m_fX = NewX;
    m_fY = NewY;
    m_fWidth = VisibleWidth;
    m_fHeight = VisibleHeight;
    Visible = NCRect{static_cast<FLOAT>(m_nClipOffsetX), static_cast<FLOAT>(m_nClipOffsetY), VisibleWidth,
                     VisibleHeight};
    unguard;
}

UBOOL NCWnd::IsOutOfRange()
{
    NCWindowBase* Root = GetRootWindow();
    // In range while a corner of the window lies on the root window.
    return Root && !Root->GetWindowRect().Intersects(GetWindowRect());
}

// Sizing.

NCWnd* NCWnd::GetRelativeSizeTarget()
{
    return m_pRelativeSizeTarget ? m_pRelativeSizeTarget : Cast<NCWnd>(GetParentWnd());
}

void NCWnd::SetRelativeSizeTarget(NCWnd* Target)
{
    if (m_pRelativeSizeTarget)
        m_pRelativeSizeTarget->m_RelativeSizeFollowers.RemoveItem(this);
    m_pRelativeSizeTarget = Target;
    if (Target)
        Target->m_RelativeSizeFollowers.AddUniqueItem(this);
}

void NCWnd::ReleaseRelativeSizeLinks()
{
    for (NCWnd* Follower : m_RelativeSizeFollowers)
        Follower->m_pRelativeSizeTarget = nullptr;
    m_RelativeSizeFollowers.Empty();
    SetRelativeSizeTarget(nullptr);
}

void NCWnd::ApplyRelativeSize(FLOAT& Width, FLOAT& Height, NCWnd* Target)
{
    if (!m_pRelativeSize)
        return;
    Width = static_cast<FLOAT>(m_pRelativeSize->GetWidth(Target));
    Height = static_cast<FLOAT>(m_pRelativeSize->GetHeight(Target));
}

void NCWnd::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCWnd::SetWindowSize);
    Width = ClampToZero(Width);
    Height = ClampToZero(Height);
    ApplyRelativeSize(Width, Height, GetRelativeSizeTarget());
    // Its container's resize gives every child its own size again: a group stuck together keeps
    // together then, to move as one when it is rearranged.
    if (Width != m_fWidth || Height != m_fHeight)
        InitStuckState();
    if ((m_dwStyle & NCWS_Frame) && m_pFrame)
        m_pFrame->SetWindowSize(Width, m_pFrame->GetWindowRect().Height);
    const FLOAT OldWidth = m_fWidth;
    const FLOAT OldHeight = m_fHeight;
    SetWindowSizeWithChild(Width, Height);
    MoveChildWindow(0.f, 0.f);
    // Children follow: relative sizes first, then anchors.
    TArray<NCWnd*> Children;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && !Child->IsGFxFlashWnd())
            Children.AddItem(Child);
    }
    for (NCWnd* Child : Children)
        Child->SetWindowSize(Child->m_fWidth, Child->m_fHeight);
    for (NCWnd* Child : Children)
        Child->ApplyAnchor();
    for (NCWnd* Child : Children)
        Child->ClearNWndFlags();
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (IsFrameWindow(Child) || IsFreeFlashWindow(Child))
            Child->RearrangePosition(OldWidth, OldHeight, Width, Height);
    }
    unguard;
}

void NCWnd::SetWindowSizeWithChild(FLOAT Width, FLOAT Height)
{
    guard(NCWnd::SetWindowSizeWithChild);
    m_fWidth = Width;
    m_fHeight = Height;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && !Child->IsGFxFlashWnd() && (Child->GetWindowStyle() & NCWS_SizeWithParent))
            Child->SetWindowSizeWithChild(Width, Height);
    }
    unguard;
}

// The largest 4:3 rectangle inside the size; the children are resized and re-anchored after it.
void NCWnd::SetWindowSize43(FLOAT Width, FLOAT Height)
{
    guard(NCWnd::SetWindowSize43);
    Width = ClampToZero(Width);
    Height = ClampToZero(Height);
    ApplyRelativeSize(Width, Height, Cast<NCWnd>(GetParentWnd()));
    if (Width * 3.f >= Height * 4.f)
        Width = Height * 4.f / 3.f;
    else
        Height = Width * 3.f * 0.25f;
    if (Width != m_fWidth || Height != m_fHeight)
        InitStuckState();
    if ((m_dwStyle & NCWS_Frame) && m_pFrame)
        m_pFrame->SetWindowSize(Width, m_pFrame->GetWindowRect().Height);
    const FLOAT OldWidth = m_fWidth;
    const FLOAT OldHeight = m_fHeight;
    m_fWidth = Width;
    m_fHeight = Height;
    ApplyAnchor();
    // Windows sized this way hold drawable windows only; anything else is left as it is.
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
        {
            Child->SetWindowSize(Child->m_fWidth, Child->m_fHeight);
            Child->ApplyAnchor();
        }
    }
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && IsFrameWindow(Child))
        {
            Child->ClearNWndFlags();
            Child->RearrangePosition(OldWidth, OldHeight, Width, Height);
        }
    }
    unguard;
}

void NCWnd::AddWindowSize(FLOAT Dw, FLOAT Dh)
{
    guard(NCWnd::AddWindowSize);
    if (!m_pRelativeSize)
    {
        SetWindowSize(m_fWidth + Dw, m_fHeight + Dh);
        return;
    }
    // An axis that grows stops following and keeps its new size; the other keeps following.
    NCRelativeSize Size = *m_pRelativeSize;
    if (Dw != 0.f)
    {
        Size.WidthRate = 0.f;
        Size.WidthOffset = static_cast<INT>(m_fWidth + Dw);
    }
    if (Dh != 0.f)
    {
        Size.HeightRate = 0.f;
        Size.HeightOffset = static_cast<INT>(m_fHeight + Dh);
    }
    SetWindowSizeRel(Size.WidthRate, Size.HeightRate, Size.WidthOffset, Size.HeightOffset, nullptr);
    unguard;
}

UBOOL NCWnd::StoreRelativeSize(const NCRelativeSize& Size)
{
    if (Size.WidthRate < 0.f && Size.HeightRate < 0.f)
    {
        delete m_pRelativeSize;
        m_pRelativeSize = nullptr;
        return 0;
    }
    if (!m_pRelativeSize)
        m_pRelativeSize = new NCRelativeSize;
    *m_pRelativeSize = Size;
    return 1;
}

void NCWnd::SetWindowSizeRel(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset, NCWnd* Target)
{
    guard(NCWnd::SetWindowSizeRel);
    SetRelativeSizeTarget(Target);
    if (StoreRelativeSize(NCRelativeSize{WidthRate, HeightRate, WidthOffset, HeightOffset}))
        SetWindowSize(0.f, 0.f);
    unguard;
}

void NCWnd::SetWindowSizeRel43(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset)
{
    guard(NCWnd::SetWindowSizeRel43);
    if (StoreRelativeSize(NCRelativeSize{WidthRate, HeightRate, WidthOffset, HeightOffset}))
        SetWindowSize43(0.f, 0.f);
    unguard;
}

void NCWnd::GetWindowSizeRel(FLOAT& WidthRate, FLOAT& HeightRate, INT& WidthOffset, INT& HeightOffset)
{
    const NCRelativeSize Size = m_pRelativeSize ? *m_pRelativeSize : NCRelativeSize();
    WidthRate = Size.WidthRate;
    HeightRate = Size.HeightRate;
    WidthOffset = Size.WidthOffset;
    HeightOffset = Size.HeightOffset;
}

UBOOL NCWnd::IsRelativeSize()
{
    return m_pRelativeSize != nullptr;
}

// Applies the default position record's size: directly, or through the resize grip so that the
// grip keeps its offset. -1 keeps the current value.
UBOOL NCWnd::SendResizeFrameMessage()
{
    guard(NCWnd::SendResizeFrameMessage);
    if (!m_pDefaultPositionInfo)
        return 0;
    const INT Width = m_pDefaultPositionInfo->GetWidth();
    const INT Height = m_pDefaultPositionInfo->GetHeight();
    if (Width == -1 && Height == -1)
        return 0;
    NCResizeFrame* Grip = Cast<NCResizeFrame>(GetResizeFrame());
    if (!(m_dwStyle & NCWS_ResizeGrip) || !Grip)
    {
        SetWindowSize(Width == -1 ? m_fWidth : static_cast<FLOAT>(Width),
                      Height == -1 ? m_fHeight : static_cast<FLOAT>(Height));
        return 1;
    }
    switch (Grip->GetResizeFrameDirection())
    {
    case RESIZE_Top:
    case RESIZE_Bottom:
        if (Height != -1)
            DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, static_cast<LPARAM>(Height - m_fHeight));
        break;
    case RESIZE_Left:
    case RESIZE_Right:
        if (Width != -1)
            DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, static_cast<LPARAM>(Width - m_fWidth));
        break;
    default:
        break;
    }
    return 1;
    unguard;
}

// Default and saved default positions.

void NCWnd::SetDefaultPosition()
{
    guard(NCWnd::SetDefaultPosition);
    NCWindowBase::SetDefaultPosition();
    if (m_pDefaultPositionInfo)
        SendResizeFrameMessage();
    else if (m_bSavedDefaultPosition)
        MoveWindowToSavedDefaultPosition();
    if (IsMinimizedWindow())
        MaximizeWindow();
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (IsFrameWindow(Node->Handle->Window))
            Node->Handle->Window->SetDefaultPosition();
    }
    unguard;
}

UBOOL NCWnd::IsExistSavedDefaultPosition()
{
    return m_bSavedDefaultPosition;
}

// Stores the position as a distance from a screen edge or centre, by kind (see the table of
// MoveWindowToSavedDefaultPosition); a kind that does not concern an axis keeps its value.
void NCWnd::SetSavedDefaultPositionInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT XKind, INT YKind)
{
    guard(NCWnd::SetSavedDefaultPositionInfo);
    m_bSavedDefaultPosition = 1;
    m_nSavedDefaultXType = XKind;
    m_nSavedDefaultYType = YKind;
    const FLOAT ScreenWidth = static_cast<FLOAT>(GSEKScreenX);
    const FLOAT ScreenHeight = static_cast<FLOAT>(GSEKScreenY);
    switch (XKind)
    {
    case 0: m_fSavedDefaultX = X; break;
    case 1: m_fSavedDefaultX = ScreenWidth - X; break;
    case 2: m_fSavedDefaultX = Width != 0.f ? Width : m_fWidth; break;
    case 5: m_fSavedDefaultX = static_cast<FLOAT>(GSEKScreenX / 2) - X; break;
    default: break;
    }
    switch (YKind)
    {
    case 2: m_fSavedDefaultY = Height != 0.f ? Height : m_fHeight; break;
    case 3: m_fSavedDefaultY = Y; break;
    case 4: m_fSavedDefaultY = ScreenHeight - Y; break;
    case 5: m_fSavedDefaultY = static_cast<FLOAT>(GSEKScreenY / 2) - Y; break;
    default: break;
    }
    unguard;
}

// Kinds: 0 from the left (top for y kind 3), 1 from the right, 2 centred by size, 4 from the
// bottom, 5 from the centre; an axis of another kind goes to 0.
void NCWnd::MoveWindowToSavedDefaultPosition()
{
    guard(NCWnd::MoveWindowToSavedDefaultPosition);
    const INT HalfWidth = GSEKScreenX / 2;
    const INT HalfHeight = GSEKScreenY / 2;
    INT X = 0;
    switch (m_nSavedDefaultXType)
    {
    case 0: X = static_cast<INT>(m_fSavedDefaultX); break;
    case 1: X = static_cast<INT>(static_cast<FLOAT>(GSEKScreenX) - m_fSavedDefaultX); break;
    case 2: X = static_cast<INT>(static_cast<FLOAT>(HalfWidth) - m_fSavedDefaultX * 0.5f); break;
    case 5: X = static_cast<INT>(static_cast<FLOAT>(HalfWidth) - m_fSavedDefaultX); break;
    default: break;
    }
    INT Y = 0;
    switch (m_nSavedDefaultYType)
    {
    case 2: Y = static_cast<INT>(static_cast<FLOAT>(HalfHeight) - m_fSavedDefaultY * 0.5f); break;
    case 3: Y = static_cast<INT>(m_fSavedDefaultY); break;
    case 4: Y = static_cast<INT>(static_cast<FLOAT>(GSEKScreenY) - m_fSavedDefaultY); break;
    case 5: Y = static_cast<INT>(static_cast<FLOAT>(HalfHeight) - m_fSavedDefaultY); break;
    default: break;
    }
    NCWnd* Root = Cast<NCWnd>(GetRootWindow());
    SetReposition(X, Y, Root ? Root->GetClientRect() : NCRect());
    unguard;
}

void NCWnd::SetReposition(INT X, INT Y, const NCRect& Reference)
{
    guard(NCWnd::SetReposition);
    InitStuckState();
    MoveWindowEX(X - static_cast<INT>(m_fX - Reference.X), 0);
    MoveWindowEX(0, Y - static_cast<INT>(m_fY - Reference.Y));
    unguard;
}

// Position and size saved in "WindowsInfo.ini".

void NCWnd::SetSaveWnd(UBOOL bSavePosition, UBOOL bSaveSize)
{
    guard(NCWnd::SetSaveWnd);
    if (m_nSaveWndID < 0)
        m_nSaveWndID = ++GLastSaveWndID;
    m_bSavePosition = bSavePosition;
    m_bSaveSize = bSaveSize;
    if (!GConsoleWnd)
        return;
    if (bSavePosition)
        GConsoleWnd->AddSavePositionWnd(this);
    else
        GConsoleWnd->RemoveSavePositionWnd(this);
    if (bSaveSize)
        GConsoleWnd->AddSaveSizeWnd(this);
    else
        GConsoleWnd->RemoveSaveSizeWnd(this);
    unguard;
}

FString NCWnd::GetSaveSectionName() const
{
    return m_strName.Len() > 0 ? m_strName : FString::Printf(TEXT("%d"), m_nSaveWndID);
}

// A saved position that puts the window wholly off the screen (the root window) is kept, brought
// back onto the screen as a rescaling to the same screen would.
void NCWnd::ArrangePosition()
{
    guard(NCWnd::ArrangePosition);
    if (!m_bSavePosition)
        return;
    const FString Section = GetSaveSectionName();
    INT X = 0, Y = 0;
    const UBOOL bHasX = ReadSavedGeometry(Section, TEXT("x"), -MaxSavedCoordinate, X);
    const UBOOL bHasY = ReadSavedGeometry(Section, TEXT("y"), -MaxSavedCoordinate, Y);
    if (!bHasX || !bHasY)
        return;
    SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), 0.f, 0.f, 0, 0, 3);
    // A window saved where the screen no longer reaches goes back to its default place.
    if (IsOutOfRange())
        SetDefaultPosition();
    unguard;
}

// A window with a resize grip is restored through its grip, so that the grip's offset follows.
// The section holds the window's size afterwards.
void NCWnd::ArrangeSize()
{
    guard(NCWnd::ArrangeSize);
    if (!m_bSaveSize)
        return;
    const FString Section = GetSaveSectionName();
    INT Width = 0, Height = 0;
    const UBOOL bHasWidth = ReadSavedGeometry(Section, TEXT("w"), 0, Width);
    const UBOOL bHasHeight = ReadSavedGeometry(Section, TEXT("h"), 0, Height);
    if (bHasWidth && bHasHeight)
    {
        NCResizeFrame* Grip = Cast<NCResizeFrame>(GetResizeFrame());
        if (!(m_dwStyle & NCWS_ResizeGrip))
            SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
        else if (Grip && Grip->GetResizeFrameDirection() == RESIZE_Right)
            DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, static_cast<INT>(Width - m_fWidth));
        else if (Grip && Grip->GetResizeFrameDirection() == RESIZE_Top)
            DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, static_cast<INT>(Height - m_fHeight));
        else if (Grip && Grip->GetResizeFrameDirection() == RESIZE_Free)
            DispatchWndMsg(WM_NC_NOTIFY, NCFreeResizeFrameControlID,
                           MakePointLParam(Height - static_cast<INT>(m_fHeight), Width - static_cast<INT>(m_fWidth)));
    }
    NWndUtil::SetWindowsInfoInt(Section, TEXT("w"), static_cast<INT>(m_fWidth));
    NWndUtil::SetWindowsInfoInt(Section, TEXT("h"), static_cast<INT>(m_fHeight));
    unguard;
}

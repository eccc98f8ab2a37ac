// NCWnd: the style word, the life cycle, visibility and focus of the drawable window.
#include "Window/NCConsole.h"
#include "Window/NCIcon.h"
#include "Window/NCPositionInfo.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCTrackerManager.h"

IMPLEMENT_SCRIPT_CLASS(NCWnd)

namespace
{
// The alpha target of a window without a fade.
constexpr FLOAT NoAlphaTarget = -1.f;
}

// Style word: a registered window keeps the manager's stuckable list in step with its style.

void NCWnd::SetWindowStyle(DWORD Style)
{
    guard(NCWnd::SetWindowStyle);
    const DWORD OldStyle = m_dwStyle;
    m_dwStyle = Style;
    NoteStyleChange(OldStyle);
    NCVirtualWndMain* Main = GetMain();
    if (!Main)
        return;
    if ((Style & NCWS_Stuckable) && IsShowWindow(0))
        Main->AddStuckableWindow(m_pHandle);
    else
        Main->DeleteStuckableWindow(m_pHandle);
    unguard;
}

void NCWnd::AddWindowStyle(DWORD Bits)
{
    SetWindowStyle(m_dwStyle | Bits);
}

void NCWnd::RemoveWindowStyle(DWORD Bits)
{
    SetWindowStyle(m_dwStyle & ~Bits);
}

void NCWnd::AddStuckableWindow()
{
    guard(NCWnd::AddStuckableWindow);
    NCVirtualWndMain* Main = GetMain();
    if (!Main)
        return;
    if ((m_dwStyle & NCWS_Stuckable) && (m_dwStyle & NCWS_Shown))
        Main->AddStuckableWindow(m_pHandle);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->AddStuckableWindow();
    }
    unguard;
}

void NCWnd::DeleteStuckableWindow()
{
    guard(NCWnd::DeleteStuckableWindow);
    NCVirtualWndMain* Main = GetMain();
    if (!Main)
        return;
    Main->DeleteStuckableWindow(m_pHandle);
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->DeleteStuckableWindow();
    }
    unguard;
}

// Life cycle.

void NCWnd::SetHandle(NCWndHandle* Handle)
{
    guard(NCWnd::SetHandle);
    m_pHandle = Handle;
    SetClientPosition();
    DispatchWndMsg(WM_CREATE, 0, 0);
    unguard;
}

void NCWnd::SetClientPosition()
{
    if (NCWindowBase* Parent = GetParentWnd())
    {
        const NCRect ParentRect = Parent->GetWindowRect();
        m_fX += ParentRect.X;
        m_fY += ParentRect.Y;
    }
}

INT NCWnd::OnCreate()
{
    guard(NCWnd::OnCreate);
    m_pFrame = nullptr;
    m_pIcon = nullptr;
    m_bLButtonDown = 0;
    CreateTooltip();
    if (m_dwStyle & NCWS_Iconable)
        AddIcon();
    ApplyAnchor();
    CreateScriptHandle();
    return 1;
    unguard;
}

INT NCWnd::OnDestroy()
{
    guard(NCWnd::OnDestroy);
    delete m_pRelativeSize;
    m_pRelativeSize = nullptr;
    ReleaseRelativeSizeLinks();
    ClearEditorInfo();
    ClearFontDrawInfo();
    DestroyTooltip();
    // The console forgets the window in its own lists: timers, ticking and saved windows.
    if (GConsoleWnd)
        GConsoleWnd->OnDestroyWnd(this);
    UnbindHandles();
    DropFromStuckPartners();
    ClearXMLDocumentInfo();
    ForgetName();
    return NCWindowBase::OnDestroy();
    unguard;
}

// A window destroyed while registered by its name leaves the UI manager's name map, so that a
// later lookup by name cannot return it.
void NCWnd::ForgetName()
{
    if (!XMLUIManager::Exists())
        return;
    XMLUIManager* Manager = XMLUIManager::GetObj();
    if (Manager->GetWindow(m_strName, 0) == this)
        Manager->RemoveWindow(m_strName);
}

void NCWnd::Destroy()
{
    guard(NCWnd::Destroy);
    ReleaseRelativeSizeLinks();
    ClearEditorInfo();
    ClearXMLDocumentInfo();
    UnbindHandles();
    // A window that was never registered joined the console's saved lists all the same.
    if (GConsoleWnd)
    {
        GConsoleWnd->RemoveSavePositionWnd(this);
        GConsoleWnd->RemoveSaveSizeWnd(this);
    }
    Super::Destroy();
    unguard;
}

// Resolves the lazy anchors, then passes the load message down the subtree, parents first.
INT NCWnd::OnLoad()
{
    guard(NCWnd::OnLoad);
    CreateAnchorWindowOnLoad();
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
        Node->Handle->Window->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    return 1;
    unguard;
}

void NCWnd::ClearFontDrawInfo()
{
    delete m_pFontDrawInfo;
    m_pFontDrawInfo = nullptr;
}

INT NCWnd::SetWindowName(const FString& Name, UBOOL bRename)
{
    guard(NCWnd::SetWindowName);
    if (bRename && !XMLUIManager::GetObj()->RenameWindow(this, Name))
        return 0;
    return NCWindowBase::SetWindowName(Name, bRename);
    unguard;
}

// Visibility.

UBOOL NCWnd::IsShowWindow(UBOOL bWithParents)
{
    guard(NCWnd::IsShowWindow);
    if (!(m_dwStyle & NCWS_Shown))
        return 0;
    NCWindowBase* Parent = bWithParents ? GetParentWnd() : nullptr;
    if (!Parent)
        return 1;
    // An icon shows while its window is minimised, that is hidden.
    if ((Parent->GetWindowStyle() & NCWS_Iconable) && IsOfClassNamed(TEXT("CIcon")))
        return 1;
    return Parent->IsShowWindow(1);
    unguard;
}

// A window shown again is no longer minimised: its icon goes. A show refused during a cut-scene
// leaves a minimised window its icon.
void NCWnd::ShowWindow()
{
    guard(NCWnd::ShowWindow);
    NCWindowBase::ShowWindow();
    if ((m_dwStyle & NCWS_Iconable) && (m_dwStyle & NCWS_Shown) && m_pIcon)
        m_pIcon->HideWindow();
    AddStuckableWindow();
    unguard;
}

// An editable window is never hidden; a minimised one takes its icon with it. A window that held
// the focus, or held it through a descendant, loses it and passes it on.
void NCWnd::HideWindow()
{
    guard(NCWnd::HideWindow);
    if (IsEditable())
        return;
    NCWindowBase::HideWindow();
    if (m_pIcon && IsMinimizedWindow())
        m_pIcon->HideWindow();
    DeleteStuckableWindow();
    if (!IsFocused())
    {
        NCWndHandle* Focused = GetFocusedHandle();
        NCWindowBase* FocusedWnd = Focused ? Focused->Window : nullptr;
        if (!FocusedWnd || !FocusedWnd->IsChildOf(this))
            return;
        if (FocusedWnd->IsHasEditAbility())
            FocusedWnd->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    }
    DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    SetFocusedHandle(nullptr);
    SetNextFocusUnderConsole(m_pHandle);
    unguard;
}

// Focus.

UBOOL NCWnd::IsFocus(INT X, INT Y)
{
    return (m_dwStyle & NCWS_Shown) && IsInclude(X, Y, GetWindowRect());
}

UBOOL NCWnd::IsControlContainer()
{
    return (IsOfClassNamed(TEXT("CFrameWnd")) || IsOfClassNamed(TEXT("CScrollWnd"))) &&
           !IsOfClassNamed(TEXT("CItemWnd"));
}

UBOOL NCWnd::IsMouseOver()
{
    NCVirtualWndMain* Main = GetMain();
    return Main && m_pHandle && Main->GetCursorWnd() == m_pHandle;
}

void NCWnd::SetFocus()
{
    guard(NCWnd::SetFocus);
    if ((!IsEditable() && IsFocused()) || !IsShowWindow(1))
        return;
    // A container passes the focus to a control that can edit.
    if (!IsEditable() && !IsHasEditAbility() && FocusChildEditableWnd())
        return;
    // The UI editor selects the window instead.
    if (IsEditable() || (m_dwStyle & NCWS_VirtualDrag))
    {
        if (NCTrackerManager* Trackers = GConsoleWnd ? GConsoleWnd->GetTrackerManager() : nullptr)
            Trackers->AttachTracker(m_pHandle);
        return;
    }
    DispatchWndMsg(WM_NC_GOTFOCUS, 0, 0);
    NCWindowBase* Parent = GetParentWnd();
    if (Parent && !((Parent->GetWindowStyle() | m_dwStyle) & NCWS_AlwaysOnBack))
        Parent->SetHeadWindow(m_pHandle);
    NCWndHandle* Previous = GetFocusedHandle();
    NCWindowBase* Root = GetRootWindow();
    NCWindowBase* FrontWindow = Root ? Root->GetFirstChildWnd() : nullptr;
    if (FrontWindow && !FrontWindow->IsFocused())
        FrontWindow->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    if (Previous && Previous->Window)
        Previous->Window->ReleaseFocus();
    SetFocusedHandle(m_pHandle);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnSetFocus(GetScriptHandle(), 1);
    unguard;
}

UBOOL NCWnd::FocusChildEditableWnd()
{
    guard(NCWnd::FocusChildEditableWnd);
    if (IsHasEditAbility() && IsShowWindow(1))
    {
        SetFocus();
        return 1;
    }
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && Child->FocusChildEditableWnd())
            return 1;
    }
    return 0;
    unguard;
}

void NCWindowBase::SetNextFocusUnderConsole(NCWndHandle* Handle)
{
    guard(NCWindowBase::SetNextFocusUnderConsole);
    if (!Handle)
        return;
    NCWindowBase* Parent = GetParentWnd();
    if (Parent && !Cast<NCConsole>(Parent) && Parent->IsShowWindow(1))
    {
        Parent->SetFocus();
        return;
    }
    // The top-level window under the root window that holds the handle.
    NCWndHandle* TopLevel = Handle;
    while (TopLevel && TopLevel->Parent && !Cast<NCConsole>(TopLevel->Parent->Window))
        TopLevel = TopLevel->Parent;
    NCWindowBase* Root = GetRootWindow();
    if (!TopLevel || !TopLevel->Parent || !Root || !Root->IsShowWindow(0))
        return;
    for (NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
    {
        NCWindowBase* Candidate = Node->Handle->Window;
        const DWORD Style = Candidate->GetWindowStyle();
        if ((Style & NCWS_Shown) && Candidate != this && !Candidate->IsHUD() && !(Style & NCWS_ShownByDefault))
        {
            Candidate->SetFocus();
            return;
        }
    }
    unguard;
}

// Plain answers and stored values.

UBOOL NCWnd::IsDynamicAlpha()
{
    return m_bDynamicAlpha;
}

UBOOL NCWnd::IsXMLWnd()
{
    return m_bXMLWnd;
}

FVector NCWnd::GetAxisVector()
{
    return m_vAxis;
}

FLOAT NCWnd::GetRotationAngle()
{
    return m_fRotationAngle;
}

void NCWnd::SetAxisVector(const FVector& Axis)
{
    m_vAxis = Axis;
}

void NCWnd::SetRotationAngle(FLOAT Angle)
{
    m_fRotationAngle = Angle;
}

void NCWnd::ClearRotation()
{
    m_vAxis = FVector();
    m_fRotationAngle = 0.f;
}

NCIcon* NCWnd::GetIcon()
{
    return m_pIcon;
}

NControl* NCWnd::GetResizeFrame()
{
    return m_pResizeFrame;
}

INT NCWnd::GetTooltipAppearanceTime()
{
    return m_nTooltipAppearanceTime;
}

void NCWnd::SetTooltipAppearanceTime(INT Time)
{
    m_nTooltipAppearanceTime = Time;
}

FString NCWnd::GetTooltipType()
{
    return m_strTooltipType;
}

INT NCWnd::GetTooltipTextID()
{
    return m_nTooltipTextID;
}

// The window's own record, or one shared default record.
FontDrawInfo* NCWnd::GetFontDrawInfo()
{
    static FontDrawInfo DefaultInfo;
    return m_pFontDrawInfo ? m_pFontDrawInfo : &DefaultInfo;
}

UBOOL NCWnd::IsIMEManager()
{
    return 0;
}

UBOOL NCWnd::IsEnglishIMEOnly()
{
    return 0;
}

INT NCWnd::GetCompareTooltip()
{
    return 0;
}

// Operations whose work belongs to the painting, editor, tooltip and icon services.

FString NCWnd::GetParentWndName()
{
    NCWnd* Parent = Cast<NCWnd>(GetParentWnd());
    return Parent ? Parent->GetParentWndName() : FString();
}
// With no time the alpha applies at once, to the children too (bReset also ends a running
// transition); with a time, Tick carries the alpha there and then calls AlphaTransitionFinished.
void NCWnd::SetAlpha(FLOAT Alpha, FLOAT Time, UBOOL bReset)
{
    guard(NCWnd::SetAlpha);
    // A fade to the target already being faded to keeps its timing. Tick runs only a fade with
    // time left: a negative time stores the fade without running it.
    if (Time != 0.f)
    {
        if (Alpha == m_fAlphaTarget)
            return;
        m_fAlphaTarget = Alpha;
        m_fAlphaRate = (Alpha - m_fAlpha) / Time;
        m_fAlphaTime = Time;
        EnableTick();
        return;
    }
    m_fAlpha = Alpha;
    if (bReset)
    {
        m_fAlphaRate = 0.f;
        m_fAlphaTime = 0.f;
        m_fAlphaTarget = NoAlphaTarget;
    }
    // The children take the alpha and stop their own fades: the parent's alpha wins at every step.
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->SetAlpha(Alpha, 0.f, 1);
    }
    unguard;
}
void NCWnd::SetScrollBarPosition(INT, INT, INT) {}
// A window without a scroll bar has all its offsets 0.
void NCWnd::GetScrollBarPosition(INT& X, INT& Y, INT& HeightOffset)
{
    X = Y = HeightOffset = 0;
}
void NCWnd::SetCompareTooltip(INT) {}
NCRect NCWnd::GetClipRect()
{
    return GetWindowRect();
}
INT NCWnd::OnPaint(NCGDevice*)
{
    return 1;
}
void NCWnd::AlphaTransitionFinished() {}

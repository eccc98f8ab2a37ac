// Creation of live windows from definitions: the common step of every element and the frame
// window of a window definition with its children and UI states.
#include "Elements/XMLWindowData.h"

#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"
#include "Controls/NCFrameWnd.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

namespace
{
XMLUIManager* UIManager()
{
    return XMLUIManager::GetObj();
}

UBOOL IsGiven(const FString& Text)
{
    // A definition can lack a text in two ways, as an empty string or as the undefined mark, and
    // both count as not given.
    return !Text.IsEmpty() && IsDefined(Text);
}
}

UBOOL XMLUIData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLUIData::Create);
    // The window has to be in m_pWnd before the common step, which works only on that member.
    // XMLWindowData::Create does the same with a frame window of its own.
    m_pWnd = new NCWnd;
    return CreateDefaultProperty(NameTable, Parent);
    unguard;
}

// Needs m_pWnd set. Answers 0 for a name already in NameTable, for no parent and no console to
// stand in, and for a definition without a position. A null NameTable skips the duplicate check.
UBOOL XMLUIData::CreateDefaultProperty(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLUIData::CreateDefaultProperty);
    if (NameTable)
    {
        // One lookup both finds a duplicate and makes the new name's entry.
        NCWnd*& Entry = NameTable->FindOrAdd(m_strName);
        if (Entry)
        {
            UIManager()->PrintErrorMsg(TEXT("Duplicated Window name=%s!!"), *m_strName);
            return 0;
        }
        // Entry is a reference into the table, so this assignment is what records the window under
        // its name.
        Entry = m_pWnd;
    }
    m_pWnd->SetControlType(XMLUIManager::GetXMLControlIndex(m_strType));
    m_pWnd->SetXMLWnd(1);
    m_pWnd->SetWindowName(m_strName, 0);
    // The full path is the parent's path, a dot and the name: a child Close under a parent with
    // the path Main becomes Main.Close.
    if (Parent)
        m_pWnd->SetFullPathName(NWndUtil::JoinTexts(Parent->GetFullPathNameW().View(), TEXT("."), m_strName.View()));
    else
    {
        m_pWnd->SetFullPathName(m_strName);
        // A window without a parent hangs under the console, but its path was already set from its
        // name alone, so the console does not appear in it.
        Parent = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
        if (!Parent)
        {
            ReportError(TEXT("XMLUIData(%s):cannot find proper parent window!!"));
            return 0;
        }
    }
    AddPandrelStyle(0x2000000);
    AddPandrelStyle(0x2);
    if (GetAlwaysOnTop())
        AddPandrelStyle(0x400000);
    if (GetEqualToParentSize())
        AddPandrelStyle(0x40000000);
    if (GetAlwaysOnBack())
        AddPandrelStyle(0x800000);
    if (GetVirtual())
        AddPandrelStyle(0x8);
    if (GetSuperChild())
        AddPandrelStyle(0x10);
    // The gathered style goes to the parent in this call, so the flags must be added before it.
    // That is why XMLWindowData::Create calls SetWindowStyle ahead of the common step.
    Parent->RegisterChildWindow(m_pWnd, m_dwPandrelStyle);
    // The size is optional, and without one no size is set here. The position further down is
    // required.
    if (XMLUISize* Size = GetSize())
    {
        if (Size->GetKind() == XMLUISize::KIND_Absolute)
        {
            // The size object is told its parent before its width and height are asked for.
            Size->SetParentWnd(Parent);
            m_pWnd->SetWindowSize(static_cast<FLOAT>(Size->GetWidth()), static_cast<FLOAT>(Size->GetHeight()));
        }
        else
        {
            // Any kind but absolute is taken as a relative size by an unchecked cast, so a third
            // kind of size would need a branch of its own.
            const auto* Relative = static_cast<XMLUIRelativeSize*>(Size);
            m_pWnd->SetWindowSizeRel(Relative->m_fWidthRate, Relative->m_fHeightRate, Relative->m_iOffsetWidth,
                                     Relative->m_iOffsetHeight, nullptr);
        }
    }
    const XMLUIPosition* Position = GetPosition();
    if (!Position)
    {
        ReportError(TEXT("XMLUIData(%s):position is not defined!!"));
        return 0;
    }
    static const FString NoTarget{};
    // The reference binds to the definition's own text or to the static empty one. Both outlive
    // the anchor calls, so nothing is copied.
    const FString& RelativeTo = IsDefined(Position->m_strRelativeTo) ? Position->m_strRelativeTo : NoTarget;
    const NCPoint Offset{ZeroIfUndefined(Position->m_fOffsetX), ZeroIfUndefined(Position->m_fOffsetY)};
    // In the UI editor even an anchored window takes the one-time form. Outside it, GetAnchored
    // decides between the two.
    if (!GQvIsUIEditor && GetAnchored())
        m_pWnd->SetAnchor(Position->m_iAnchorPoint, Position->m_iRelativePoint, RelativeTo, Offset);
    else
        m_pWnd->SetAnchorOnceWhenLoaded(Position->m_iAnchorPoint, Position->m_iRelativePoint, RelativeTo, Offset);
    ApplyTooltipAndTabOrder();
    ApplyFontDrawInfo(0);
    ApplyScrollBarOffset();
    ApplyEditorInfo();
    ApplyRelativeDrag();
    return 1;
    unguard;
}

void XMLUIData::ApplyTooltipAndTabOrder()
{
    // Each setting is passed on only if the definition gives it; an undefined one leaves the
    // window as it is.
    if (IsDefined(m_strTooltipType))
        m_pWnd->SetTooltipType(m_strTooltipType);
    if (m_iTooltipText != XML_UNDEFINED_INT)
        m_pWnd->SetTooltipText(m_iTooltipText);
    if (m_iTooltipAppearanceTime != XML_UNDEFINED_INT)
        m_pWnd->SetTooltipAppearanceTime(m_iTooltipAppearanceTime);
    if (IsDefined(m_strTabPreOrder))
        m_pWnd->SetTabPreOrderWnd(m_strTabPreOrder);
    if (IsDefined(m_strTabPostOrder))
        m_pWnd->SetTabPostOrderWnd(m_strTabPostOrder);
}

void XMLWindowData::SetWindowStyle()
{
    guard(XMLWindowData::SetWindowStyle);
    if (GetStuckable())
        AddPandrelStyle(0x1000);
    if (GetAlwaysFullAlpha())
        AddPandrelStyle(0x1000000);
    // This flag is the reverse of its property: it is added when the definition wants no exit
    // button.
    if (!GetFrameExitBtn())
        AddPandrelStyle(0x4000);
    if (GetDraggable())
        AddPandrelStyle(0x200000);
    if (GetHookKeyInput())
        AddPandrelStyle(0x10000000);
    // An icon name is enough to get this flag, even if the definition is not marked iconable.
    if (!GetIconName().IsEmpty() || GetIconable())
        AddPandrelStyle(0x2000);
    unguard;
}

UBOOL XMLWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLWindowData::Create);
    NCFrameWnd* Frame = new NCFrameWnd(m_pScriptObject, GetBackTex(), 0);
    m_pWnd = Frame;
    SetWindowStyle();
    Frame->SetSaveWnd(GetSavePosition(), GetSaveSize());
    XMLDataManager& Store = UIManager()->GetDataManager();
    if (GetSavePosition())
        Store.AddSavePosWndNewlyCreated(Frame);
    if (GetSaveSize())
        Store.AddSaveSizeWndNewlyCreated(Frame);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLWindowData(%s):failed to create default property!!"));
        return 0;
    }
    // The decorations come after the common step because the resize grip is anchored by the
    // window's name and width, which that step sets.
    AddDecorations();
    if (GetHidden())
    {
        Frame->HideWindow();
        // Takes back the flag that CreateDefaultProperty adds to every window it registers.
        Frame->RemoveWindowStyle(0x2000000);
    }
    if (GetShowAnim())
        Frame->SetShowAnimType(GetShowAnim(), FrameWndAnimInfo{GetShowAnimInfo().Seconds, GetShowAnimInfo().Direction});
    if (GetHideAnim())
        Frame->SetHideAnimType(GetHideAnim(), FrameWndAnimInfo{GetHideAnimInfo().Seconds, GetHideAnimInfo().Direction});
    ApplyDrawer(Frame);
    Frame->SetWindowTitle(GetTitle());
    if (!CreateChildRecursively())
        return 0;
    ApplyFontDrawInfo(1);
    RegisterStates(Frame);
    // The parent is known here only by its name, so the pair of frame and name is stored and not
    // resolved on the spot.
    if (IsGiven(GetParent()))
        Store.AddParentInfo(Frame, GetParent());
    ApplyWindowEditorInfo();
    Frame->SetUseParentClipRect(GetUseParentClipRect());
    Frame->SetShowInArena(GetShowInArena());
    return 1;
    unguard;
}

void XMLWindowData::RegisterStates(NCFrameWnd* Frame)
{
    const FString State = GetState();
    // A window with a main state is registered for it and neither shown nor hidden here; one
    // without is shown or hidden at once. The additional states are registered in both cases.
    if (IsGiven(State))
        NConsoleWnd::RegisterUIState(Frame, State);
    else if (GetHidden())
        Frame->HideWindow();
    else
        Frame->ShowWindow();
    for (const FString& Additional : m_AdditionalStates)
        NConsoleWnd::RegisterUIState(Frame, Additional);
}

UBOOL XMLWindowData::CreateChildRecursively()
{
    guard(XMLWindowData::CreateChildRecursively);
    // Children get this window as parent and no name table, so the duplicate check of the common
    // step does not run for them.
    return RunOnChildList(TEXT("XMLWindowData(%s):failed to create child window(%s)!!"),
                          [](XMLUIData& Child, NCWnd* Window) { return Child.Create(nullptr, Window); });
    unguard;
}

// Runs Step on the children in list order and stops at the first failure. No list counts as
// success, a null child as failure. FailedFormat must take two strings, the window's name and then
// the child's. Step is a plain function pointer, so a lambda passed here cannot capture.
UBOOL XMLWindowData::RunOnChildList(const TCHAR* FailedFormat, UBOOL (*Step)(XMLUIData& Child, NCWnd* Window))
{
    TArray<XMLUIData*>* Children = GetChildList();
    if (!Children)
        return 1;
    for (XMLUIData* Child : *Children)
    {
        if (!Child)
        {
            UIManager()->PrintErrorMsg(TEXT("XMLWindowData(%s):ChildList contains NULL(%s)!!"), *GetName(),
                                     TEXT("(null)"));
            return 0;
        }
        if (!Step(*Child, m_pWnd))
        {
            UIManager()->PrintErrorMsg(FailedFormat, *GetName(), *Child->GetName());
            return 0;
        }
    }
    return 1;
}

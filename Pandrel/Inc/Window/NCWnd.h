// The window interface every window derives from: NCWindowBase (style word, name, child list,
// focus, tab order, modal membership), NCWnd (the drawable window: rectangle, script handle,
// tooltip, fonts, transitions, input handlers) and NControl (the base of all controls).
//
// A window enters the tree through its parent's RegisterChildWindow, which asks the root window
// manager for a window handle, links the handle into the parent's child list and gives it to the
// window (SetHandle, which sends message 1). It leaves through its parent's
// UnRegisterChildWindow: the manager sends message 2, whose handling unregisters and deletes the
// window's own children first. All traffic passes through DispatchWndMsg.
#pragma once

#include "Window/AnchorWindow.h"
#include "CoreRecords.h"
#include "FoldedNameMap.h"
#include "Font.h"
#include "Window/NCGeometry.h"
#include "Window/NCObject.h"
#include "Window/NCTooltip.h"
#include "Window/NCWndHandle.h"
#include "Window/WindowMessages.h"

#include <array>
#include <memory>
#include <optional>

class NCGDevice;
class NCIcon;
class NCPositionInfo;
struct NCRelativeSize;
class TooltipInfo;
class NCVirtualWndMain;
class NCWindowBase;
class NControl;
class UUIScript;
class UWindowHandle;
class XMLDocumentInfo;
struct NCEditorInfo;

// The bits of a window's style word.
enum ENCWndStyle : DWORD
{
    NCWS_HavingFocus = 0x00000001,
    NCWS_Shown = 0x00000002,
    NCWS_IgnoredByPointer = 0x00000004,
    NCWS_Virtual = 0x00000008,
    NCWS_ChildrenOutside = 0x00000010,
    NCWS_CustomTooltip = 0x00000020,
    NCWS_Frame = 0x00000080,
    NCWS_InModalList = 0x00000100,
    NCWS_HtmlControl = 0x00000200,
    NCWS_Editable = 0x00000400,
    NCWS_VirtualDrag = 0x00000800,
    NCWS_Stuckable = 0x00001000,
    NCWS_Iconable = 0x00002000,
    NCWS_NoExitButton = 0x00004000,
    NCWS_ExpandMode = 0x00008000,
    NCWS_HoldsScrollWnd = 0x00020000,
    NCWS_Settled = 0x00080000,
    NCWS_KeptInsideParent = 0x00100000,
    NCWS_Draggable = 0x00200000,
    NCWS_AlwaysOnTop = 0x00400000,
    NCWS_AlwaysOnBack = 0x00800000,
    NCWS_AlwaysFullAlpha = 0x01000000,
    NCWS_ShownByDefault = 0x02000000,
    NCWS_ResizeGrip = 0x04000000,
    NCWS_TabControl = 0x08000000,
    NCWS_HookKeyInput = 0x10000000,
    NCWS_ComboBox = 0x20000000,
    NCWS_SizeWithParent = 0x40000000,
    NCWS_RestartableFlash = 0x80000000,
};

// The sides by which a window sticks to another window or to a screen edge: the side of this
// window that touches the other.
enum EStickDirection : INT
{
    SD_TOP = 0,
    SD_LEFT = 1,
    SD_RIGHT = 2,
    SD_BOTTOM = 3,
    SD_MAX = 4,
};

// The control ids with which the two resize grips notify their window.
inline constexpr WPARAM NCResizeFrameControlID = 0x1F1F1F1F;
inline constexpr WPARAM NCFreeResizeFrameControlID = 0x1F1FF1F1;

// Never built as itself: its class builds NCObjects.
class PANDREL_API NCWindowBase : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCWindowBase, NCObject)

    // Virtual operations, in slot order. The class glue builds every class it declares, so the
    // operations that only derived windows define have neutral bodies here: nothing, false, an
    // empty rectangle; DispatchWndMsg takes the messages every window takes.
    virtual INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam);
    virtual void SetWindowStyle(DWORD Style);
    virtual void AddWindowStyle(DWORD Bits);
    virtual void RemoveWindowStyle(DWORD Bits);
    virtual INT IsClosingOnESC();
    virtual UBOOL IsFocus(INT X, INT Y);
    virtual UBOOL IsFocused();
    virtual void ShowWindow();
    virtual INT SetWindowName(const FString& Name, UBOOL bRename);
    virtual UBOOL IsGFxFlashWnd();
    virtual void SetHandle(NCWndHandle* Handle);
    virtual UBOOL IsShowWindow(UBOOL bWithParents);
    virtual UBOOL IsHasEditAbility();
    virtual UBOOL IsKeyInputWindow();
    virtual INT ReleaseFocus();
    virtual void HideWindow();
    virtual void Clear();
    virtual UBOOL IsChildHead(NCWndHandle* Handle);
    virtual UUIScript* GetUIScript();
    virtual UBOOL IsPassThrough();
    virtual UBOOL IsDynamicAlpha();
    virtual void SetFocus();
    virtual void BringToFront();
    virtual void SetEnable(UBOOL bEnable);
    virtual NCWndHandle* FindChildWnd(const FString& Name, UBOOL bRecursive);
    virtual UBOOL IsXMLWnd();
    virtual void SendPacketWhenHiding();
    virtual void SetCapture();
    virtual void ReleaseCapture();
    virtual void TransparencyModeChanged(INT Mode);
    virtual INT GetAlpha();
    virtual UBOOL IsMinimizedWindow();
    virtual FVector GetAxisVector();
    virtual FLOAT GetRotationAngle();
    virtual NCIcon* GetIcon();
    virtual UBOOL IsForceDispatchMessageToChild();
    virtual UBOOL IsCurrentState();
    virtual NCRect GetWindowRect();
    virtual void RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight);
    virtual void SetDefaultPosition();
    virtual void SetDefaultPositionInfo(INT Point, INT Anchored, INT OffsetX, INT OffsetY, INT Width, INT Height);
    virtual UBOOL IsValidDefaultPositionInfo();
    virtual void LoadDefaultPositionInfo();
    virtual void MoveWindowToDefaultPosition();
    virtual void SetTabOrder(NCWindowBase* Next, NCWindowBase* Previous);
    virtual void SetTabPreOrderWnd(const FString& Name);
    virtual void SetTabPostOrderWnd(const FString& Name);
    virtual FString GetTabPreOrderWnd();
    virtual FString GetTabPostOrderWnd();
    virtual void MoveChildWindow(FLOAT Dx, FLOAT Dy);
    virtual void DrawAfterChild(NCGDevice* Device);
    virtual NControl* GetResizeFrame();
    virtual void MoveWindowPosition(FLOAT Dx, FLOAT Dy);
    virtual INT OnDestroy();
    virtual INT OnLoad();
    virtual INT OnLostFocus();
    virtual INT OnMouseOver(WPARAM wParam, LPARAM lParam);
    virtual INT OnMouseOut(WPARAM wParam, LPARAM lParam);
    virtual INT OnEnterState(WPARAM State);
    virtual INT OnLeaveState(WPARAM State);
    virtual void AddModalWindow(NCWndHandle* Handle);
    virtual void DeleteModalWindow(NCWndHandle* Handle);

    // Forgets the tab-order links to and from this window, then NCObject's Destroy.
    void Destroy() override;

    // Style word.
    DWORD GetWindowStyle() const { return m_dwStyle; }
    // All the bits set (with bNegate: none of them set), on this window or, with bCheckParents,
    // on any of its ancestors.
    UBOOL HasWindowStyle(DWORD Bits, UBOOL bCheckParents = 0, UBOOL bNegate = 0);
    UBOOL IsEditable() const { return (m_dwStyle & NCWS_Editable) != 0; }

    // Registration. RegisterChildWindow returns the child's new handle, or null when this
    // window is not registered or the manager refused (the caller then keeps the child).
    NCWndHandle* RegisterChildWindow(NCWindowBase* Child, DWORD Style);
    // Unlinks the child and has the manager unregister it; the caller deletes the object.
    void UnRegisterChildWindow(NCWndHandle* Handle);
    // Unregisters and deletes every child, head first.
    void UnRegisterAllChildWindows();
    NCWndHandle* GetHandle() const { return m_pHandle; }
    NCVirtualWndMain* GetMain() const;

    // The tree. The child list runs from the front-most child (head) to the back-most (tail):
    // always-on-top children form a run at the head, always-on-back children stay at the tail.
    void AddChild(NCWndHandle* Handle);
    void DeleteChild(NCWndHandle* Handle);
    NCChildNode* GetChildHead() const { return m_pChildHead; }
    NCChildNode* GetChildTail() const { return m_pChildTail; }
    NCWindowBase* GetParentWnd() const;
    const FString& GetWindowName() const { return m_strName; }
    // Brings the child to the front (behind the always-on-top run unless it is always on top
    // itself), then this window within its parent, upwards to the first always-on-back container.
    void SetHeadWindow(NCWndHandle* Handle);
    // Moves the child to the head, with no style rules and no upward step.
    void ForceSetHeadWindow(NCWndHandle* Handle);
    // Sends the child to the back; only inside an always-on-back container.
    void SetTailWindow(NCWndHandle* Handle);
    // The UI editor's reordering of this window among its siblings: 1 to the front, 2 one step
    // forward, 3 one step back, 4 to the back.
    void ChangeControlOrder(INT Kind);

    // Lookups. GetChildWindow searches every descendant, depth first from the head.
    NCWindowBase* GetChildWindow(const FString& Name);
    // Looks for a child whose host class is "C" followed by ClassName ("Button" finds NCButton).
    NCWindowBase* GetChildWindowWithClassName(const FString& ClassName, UBOOL bRecursive);
    // The first shown child from the head, or null.
    NCWindowBase* GetFirstChildWnd();
    // Whether Window is an ancestor of this window.
    UBOOL IsChildOf(const NCWindowBase* Window) const;
    // The window that the window main finds under the point.
    NCWndHandle* FindPandrel(INT X, INT Y);
    // The root window: the window main's first top-level window.
    NCWindowBase* GetRootWindow() const;
    // What a drag source is told of the drop target: "Console" for the root window (nobody took
    // the drop), the target's name, or "" for none.
    FString GetDropTargetName(NCWindowBase* Target) const;

    // Messages that every window takes before its own table: destroy, lost focus, load, enter
    // and leave state. Non-zero when one of them handled the message.
    INT PreDispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam);

    // After the window of Handle hid: focuses this window's parent, or the front-most top-level
    // window other than this one that may take the focus.
    void SetNextFocusUnderConsole(NCWndHandle* Handle);

    // The modal list follows at the next show or hide.
    void SetModal(UBOOL bModal) { m_bModal = bModal; }
    UBOOL IsModal() const { return m_bModal; }
    // A HUD window never takes the focus that a hiding window passes on.
    UBOOL IsHUD() const { return m_bHUD; }
    // Out of the current UI state (the window main neither hits nor draws the window).
    void SetExitState(UBOOL bExit) { m_bExitState = bExit != 0; }
    // The hidden flag, apart from the shown style: while it is set the window main neither draws
    // nor hits the window (nor its children), and the property grid leaves it out of its rows.
    UBOOL IsVisible() const { return !m_bHidden; }
    void SetHidden(UBOOL bHidden) { m_bHidden = bHidden != 0; }
    // A frame window whose frame style marks it a drawer: painted before its parent. Kept by the
    // frame window's style setters, so that the paint pass reads it without a class test.
    UBOOL IsDrawerFrame() const { return m_bDrawerFrame; }
    // Shown even while a scene plays; with the unconditional flag also never hidden.
    void SetCanBeShownDuringScene(UBOOL bCan) { m_bCanBeShownDuringScene = bCan; }
    void SetUnConditionalShow(UBOOL bShow) { m_bUnConditionalShow = bShow; }
    UBOOL IsEnabled() const { return m_bEnable; }

    // The process-wide focused window handle, shared with the root window manager.
    static NCWndHandle* GetFocusedHandle();
    static void SetFocusedHandle(NCWndHandle* Handle);

    // The windows Tab and Shift+Tab move the focus to. A target that is destroyed is dropped
    // from every window that named it.
    NCWindowBase* GetNextOrder() const { return m_pTabNextWnd; }
    NCWindowBase* GetPreOrder() const { return m_pTabPreWnd; }

    // Anchoring. A null target stands for the parent. Each setter applies the anchor at once.
    INT SetAnchor(INT OwnPoint, INT TargetPoint, NCWindowBase* Target, const NCPoint& Offset);
    // Anchors the point to the same point of the parent; SetAnchor(0, (0, 0)) clears the anchor.
    INT SetAnchor(INT Point, const NCPoint& Offset);
    // A lazy anchor to the window of that name, resolved when this window loads.
    INT SetAnchor(INT OwnPoint, INT TargetPoint, const FString& TargetName, const NCPoint& Offset);
    // A lazy anchor that places the window at load and is dropped right after.
    UBOOL SetAnchorOnceWhenLoaded(INT OwnPoint, INT TargetPoint, const FString& TargetName, const NCPoint& Offset);
    // Resolves a lazy anchor at load. 1.
    INT CreateAnchorWindowOnLoad();
    // Moves an anchored window to its anchored place; whether it is anchored.
    UBOOL ApplyAnchor();
    INT ClearAnchor();
    // Releases this window's anchor and those of the windows anchored to it.
    void DestroyAnchor();
    UBOOL IsAnchored() const { return m_Anchor.IsAnchored(); }
    // The anchor's target window, else the parent.
    NCWindowBase* GetAnchorTarget();
    INT SetAnchorOffset(const NCPoint& Offset);
    NCPoint GetAnchorOffset() const { return m_Anchor.GetAnchorOffset(); }
    void AddAnchorChildWnd(NCWindowBase* Window) { m_Anchor.AddAnchorChildWnd(Window); }
    void RemoveAnchorChildWnd(NCWindowBase* Window) { m_Anchor.RemoveAnchorChildWnd(Window); }
    AnchorWindow& GetAnchor() { return m_Anchor; }

protected:
    friend class NCVirtualWndMain;

    NCChildNode* FindChildNode(NCWndHandle* Handle) const;
    // The class-name search below GetChildWindowWithClassName, on the interned "C" name.
    NCWindowBase* FindChildOfClass(FName RegisteredName, UBOOL bRecursive);
    void LinkChildBefore(NCChildNode* Node, NCChildNode* Before);
    void UnlinkChild(NCChildNode* Node);
    void SwapWithNext(NCChildNode* Node);
    // The first always-on-back child from the head, where AddChild inserts: remembered between
    // additions, found again by a walk after the list was reordered or a child's style changed.
    NCChildNode* FirstChildOnBack();
    // Tells the parent's child list that the always-on-back bit of this window changed.
    void NoteStyleChange(DWORD OldStyle);
    // Tab-order bookkeeping: every window remembers which windows name it as a tab target.
    void SetTabTarget(NCWindowBase*& Field, NCWindowBase* Target);
    void ReleaseTabOrderLinks();

    // What painting and hit testing read of every window, together right after the object's
    // header, so that walking a window touches two cache lines of it: the tree, style and state,
    // and the geometry and rotation of the drawable window (NCWnd's).
    NCChildNode* m_pChildHead = nullptr;
    NCChildNode* m_pChildTail = nullptr;
    NCWndHandle* m_pHandle = nullptr;
    DWORD m_dwStyle = 0;
    BYTE m_bExitState = 0;
    BYTE m_bDrawerFrame = 0;
    BYTE m_bHidden = 0;
    FLOAT m_fAlpha = 255.f;
    FLOAT m_fX = 0.f;
    FLOAT m_fY = 0.f;
    FLOAT m_fWidth = 0.f;
    FLOAT m_fHeight = 0.f;
    INT m_nClipOffsetX = 0;
    INT m_nClipOffsetY = 0;
    UBOOL m_bEnable = 1;
    FLOAT m_fRotationAngle = 0.f;
    FVector m_vAxis;

    NCChildNode* m_pFirstChildOnBack = nullptr;
    UBOOL m_bFirstChildOnBackKnown = 1;
    // Child name (as it was when the child was added) to child handle; only children with a name.
    // Made with the first named child: most windows have none.
    std::unique_ptr<TFoldedNameMap<NCWndHandle*>> m_pChildNameMap;
    FString m_strName;
    UBOOL m_bDynamicAlpha = 0;
    UBOOL m_bModal = 0;
    UBOOL m_bClosingOnESC = 0;
    UBOOL m_bHUD = 0;
    UBOOL m_bCanBeShownDuringScene = 0;
    UBOOL m_bUnConditionalShow = 0;
    NCWindowBase* m_pTabNextWnd = nullptr;
    NCWindowBase* m_pTabPreWnd = nullptr;
    FString m_strTabPreOrderWnd;
    FString m_strTabPostOrderWnd;
    AnchorWindow m_Anchor{this};
    UBOOL m_bAnchorOnceWhenLoaded = 0;
    NCPositionInfo* m_pDefaultPositionInfo = nullptr;
    // The windows whose m_pTabNextWnd or m_pTabPreWnd is this window.
    TArray<NCWindowBase*> m_TabOrderSources;
    // Set while ApplyAnchor runs: anchors that form a cycle stop here instead of recursing.
    UBOOL m_bApplyingAnchor = 0;
};

class PANDREL_API NCWnd : public NCWindowBase
{
    DECLARE_SCRIPT_CLASS(NCWnd, NCWindowBase)

    // Overrides of NCWindowBase.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void SetWindowStyle(DWORD Style) override;
    void AddWindowStyle(DWORD Bits) override;
    void RemoveWindowStyle(DWORD Bits) override;
    // Whether Escape closes the window (what IsClosingOnESC reports).
    void SetClosingOnESC(UBOOL bOn) { m_bClosingOnESC = bOn; }
    UBOOL IsFocus(INT X, INT Y) override;
    void ShowWindow() override;
    // With bRename, the UI manager must accept the new name first (0 when it refuses).
    INT SetWindowName(const FString& Name, UBOOL bRename) override;
    void SetHandle(NCWndHandle* Handle) override;
    UBOOL IsShowWindow(UBOOL bWithParents) override;
    void HideWindow() override;
    UUIScript* GetUIScript() override;
    UBOOL IsDynamicAlpha() override;
    void SetFocus() override;
    UBOOL IsXMLWnd() override;
    // Marks the window as made from a UI definition.
    void SetXMLWnd(UBOOL bXMLWnd) { m_bXMLWnd = bXMLWnd; }
    FVector GetAxisVector() override;
    FLOAT GetRotationAngle() override;
    NCIcon* GetIcon() override;
    // Iconable, and its first icon child is shown.
    UBOOL IsMinimizedWindow() override;
    NCRect GetWindowRect() override;
    // After the container's size changed from Old to New: the window and the windows stuck to it
    // move as one group so that the group keeps its share of the free room on each axis (the
    // share is measured only while more than 200 pixels are free). A window already moved as
    // part of another group in this pass is left alone.
    void RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight) override;
    void SetDefaultPosition() override;
    void MoveChildWindow(FLOAT Dx, FLOAT Dy) override;
    NControl* GetResizeFrame() override;
    void MoveWindowPosition(FLOAT Dx, FLOAT Dy) override;
    INT OnDestroy() override;
    INT OnLoad() override;
    INT OnLostFocus() override;
    // Forgets the relative-size links to and from this window and leaves the console's saved
    // lists, then NCWindowBase's Destroy.
    void Destroy() override;
    INT OnMouseOver(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;

    // Virtual operations added by NCWnd, in slot order.
    using NCWindowBase::MoveChildWindow;
    virtual void CreateScriptHandle();
    virtual NCRect GetClipRect();
    virtual void MoveChildWindow(FLOAT Dx, FLOAT Dy, FLOAT Time);
    virtual void SetPosition(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, UBOOL bSaveAsDefault = 0, INT XKind = 0,
                             INT YKind = 3);
    virtual UBOOL IsExistSavedDefaultPosition();
    virtual void MoveWindowToSavedDefaultPosition();
    virtual UBOOL SendResizeFrameMessage();
    virtual void SetSavedDefaultPositionInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT XKind, INT YKind);
    virtual void AddWindowSize(FLOAT Dw, FLOAT Dh);
    virtual void SetWindowSize(FLOAT Width, FLOAT Height);
    virtual void SetWindowSize43(FLOAT Width, FLOAT Height);
    virtual void SetWindowSizeRel(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset,
                                  NCWnd* Target);
    virtual void SetWindowSizeRel43(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset);
    virtual void GetWindowSizeRel(FLOAT& WidthRate, FLOAT& HeightRate, INT& WidthOffset, INT& HeightOffset);
    virtual UBOOL IsRelativeSize();
    virtual void MoveWindowAbs(FLOAT X, FLOAT Y, FLOAT Time);
    virtual void MoveWindow(FLOAT Dx, FLOAT Dy, FLOAT Time);
    virtual void MoveWindowEX(INT Dx, INT Dy);
    virtual void MoveWindowShake(INT Amount, UBOOL bBack, FLOAT Time);
    virtual void MoveWindowClient(FLOAT X, FLOAT Y);
    virtual UBOOL IsInclude(INT X, INT Y);
    virtual UBOOL IsInclude(INT X, INT Y, const NCRect& Rect);
    // The name of the top-level frame window that holds the window: its parent's answer (a frame
    // window under the root window answers its own name); empty without one.
    virtual FString GetParentWndName();
    virtual void SetFrameSize(FLOAT Width, FLOAT Height);
    virtual void SetTooltipType(const FString& Type);
    virtual INT GetTooltipAppearanceTime();
    virtual void SetTooltipAppearanceTime(INT Time);
    virtual void SetTooltipText(const FString& Text);
    virtual void SetTooltipText(INT SystemStringID);
    virtual FString GetTooltipType();
    virtual FString GetTooltipText();
    virtual INT GetTooltipTextID();
    // The tooltip record (from OnCreate on) and its content.
    NCTooltip* GetTooltip() const { return m_pTooltip; }
    TooltipInfo* GetTooltipInfo() const;
    // The tooltip fades in anew; returns the record.
    NCTooltip* setToolTipAlpha();
    virtual FontDrawInfo* GetFontDrawInfo();
    virtual FONTID SetFontIDByName(const FString& FontName, UBOOL bRecursive);
    virtual void SetAxisVector(const FVector& Axis);
    virtual void SetRotationAngle(FLOAT Angle);
    virtual void SetAlpha(FLOAT Alpha, FLOAT Time, UBOOL bReset);
    virtual void MaximizeWindow();
    virtual void MinimizeWindow();
    virtual void SetWindowTitle(INT SystemStringID);
    // Whether the frame decoration took the text (not for an empty text).
    virtual UBOOL SetWindowTitle(const FString& Title);
    // The frame decoration's title text; empty without one.
    virtual FString GetWindowTitle();
    virtual void SetTitlePositionOffset(INT X, INT Y);
    virtual void NotifyAlarm();
    // Places the window's scroll bar: its x offset, top offset and height (or bottom) offset;
    // a window without one ignores them and reads them as 0.
    virtual void SetScrollBarPosition(INT X, INT Y, INT HeightOffset);
    virtual void GetScrollBarPosition(INT& X, INT& Y, INT& HeightOffset);
    virtual UBOOL IsIMEManager();
    virtual UBOOL IsEnglishIMEOnly();
    virtual void Tick(FLOAT Delta);
    virtual void SetCompareTooltip(INT Value);
    virtual INT GetCompareTooltip();
    virtual INT OnPaint(NCGDevice* Device);
    virtual INT OnPostPaintWrapper(NCGDevice* Device);
    virtual INT OnPostPaint(NCGDevice* Device);
    virtual INT OnTimer(INT TimerID);
    virtual INT OnChar(WPARAM wParam, LPARAM lParam);
    virtual INT OnKeyDown(WPARAM Key, LPARAM lParam);
    virtual INT OnKeyUp(WPARAM Key, LPARAM lParam);
    virtual INT OnMouseMove(WPARAM wParam, LPARAM Point);
    virtual INT OnLButtonDown(WPARAM wParam, LPARAM Point);
    virtual INT OnLButtonUp(WPARAM wParam, LPARAM Point);
    virtual INT OnRButtonDown(WPARAM wParam, LPARAM Point);
    virtual INT OnRButtonUp(WPARAM wParam, LPARAM Point);
    virtual INT OnMButtonDown(WPARAM wParam, LPARAM Point);
    virtual INT OnMButtonUp(WPARAM wParam, LPARAM Point);
    virtual INT OnCreate();
    virtual INT OnMove(WPARAM wParam, LPARAM PackedDelta);
    virtual INT OnLButtonDblClick(WPARAM wParam, LPARAM Point);
    virtual INT OnRButtonDblClick(WPARAM wParam, LPARAM Point);
    virtual INT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    virtual INT OnResizeWnd(INT Delta);
    virtual INT OnFreeResizeWnd(LPARAM PackedDelta);
    virtual INT OnLanguageChanged();
    virtual INT OnGotFocus();
    virtual INT OnDragItem(WPARAM Dragged, LPARAM lParam);
    virtual INT OnDragItemEnd(WPARAM wParam, LPARAM lParam);
    virtual INT OnDropItem(WPARAM Dragged, LPARAM Point);
    virtual INT OnDropItemSource(WPARAM Dragged, LPARAM Target);
    virtual void PositionTransitionFinished();
    virtual void AlphaTransitionFinished();

    // NWnd flags: bit 0 marks a window already moved in the current rearrangement pass.
    DWORD GetNWndFlags() const { return m_dwNWndFlags; }
    void SetNWndFlags() { m_dwNWndFlags |= 0x1; }
    void ClearNWndFlags() { m_dwNWndFlags &= ~0x3u; }

    void ClearFontDrawInfo();
    // Writes the colour of the window's record, made first when the window has none.
    void SetFontColor(const FColor& Color);
    // Back to no rotation: zero axis, angle 0.
    void ClearRotation();
    // A pass-through window with dynamic alpha counts as under the pointer.
    void SetDynamicAlpha(UBOOL bDynamic) { m_bDynamicAlpha = bDynamic; }
    // Copies Info into the window's record unless that record already holds a valid font; with
    // bRecursive the children get the same call (a child with its own valid font keeps it).
    void SetFontDrawInfo(const FontDrawInfo& Info, UBOOL bRecursive);
    // The font setters make the window's record when it has none. SetFontID keeps a valid font
    // only; with bRecursive every child gets the same call.
    void SetFontID(FONTID Font, UBOOL bRecursive);
    // The style's record in place of the window's own; nothing for a style that is not registered.
    void SetFontStyle(const FString& StyleName);
    void SetFontLine(INT LineType);
    // Sticking. With the host's sticky-window option on, a stuckable window dragged within 10
    // pixels of a screen edge or of another stuckable window snaps to it and stays until the
    // pointer pulls 10 pixels away. Each side keeps the handles of the windows it touches (a null
    // handle for the screen edge); a stick between two windows is recorded on both.
    UBOOL IsStuckable() const { return (m_dwStyle & NCWS_Stuckable) != 0; }
    UBOOL IsStuck(INT Direction, NCWndHandle* Other) const;
    void StickWnd(INT Direction, NCWndHandle* Other);
    void UnstickWnd(INT Direction, NCWndHandle* Other);
    static INT GetOppStickDirection(INT Direction);
    // Empties this window's own stick lists; the windows it was stuck to keep their entries.
    void InitStuckState();
    // Adjusts a drag's proposed move before it is made.
    void StickToWindow(FLOAT& Dx, FLOAT& Dy);
    // Appends the window and every window stuck to it, directly or through others, once each.
    void GetStuckWndList(TArray<NCWnd*>& List);
    // Grows Rect (the window's own rectangle on entry) to the group's bounding rectangle; each
    // out window becomes the group window that reaches furthest on that side, and keeps its
    // value when none reaches beyond Rect.
    void GetPositioningRect(NCRect& Rect, NCWnd*& Left, NCWnd*& Right, NCWnd*& Top, NCWnd*& Bottom);
    // The window main's stuckable list: adds every shown stuckable window of this subtree, or
    // removes every window of it.
    void AddStuckableWindow();
    void DeleteStuckableWindow();

    // The tree and focus as the drawable window sees them.
    // A frame or scroll window (or derived), but not an item window.
    UBOOL IsControlContainer();
    // Whether the window main's current pointer window is this one.
    UBOOL IsMouseOver();
    // Gives the focus to the first window of this subtree (this one included, depth first) that
    // can edit and is shown with its parents; whether there was one.
    UBOOL FocusChildEditableWnd();

    // Messages: the window's script handle, ticking and the left-button window drag.
    UWindowHandle* GetScriptHandle() const { return m_pScriptHandle; }
    // Called when every handle is freed while the window lives on.
    void ReleaseScriptHandle() { m_pScriptHandle = nullptr; }
    // The handles whose target is this window (kept by UWindowHandle::SetTargetWnd, which adds a
    // handle only to a window it did not target). A window being destroyed unbinds them, newest
    // first, so that each finds its window again by name.
    void AddBoundHandle(UWindowHandle* Handle);
    void RemoveBoundHandle(UWindowHandle* Handle);
    void UnbindHandles();
    // The registry's handle of this window's full path name, of that class (or a derived one).
    UWindowHandle* GetScriptHandleOfClass(UClass* HandleClass);
    // Joins and leaves the console's list of windows whose Tick runs every frame.
    void EnableTick();
    void DisableTick();
    void SetupLButtonDown();
    // Releases the drag when the button state no longer holds the left button; whether it did.
    UBOOL CheckLButtonDown(WPARAM ButtonState);
    void ReleaseLButtonDown();
    UBOOL IsDragable() const { return (m_dwStyle & NCWS_Draggable) != 0; }
    // With m_bDragParent, the nearest draggable ancestor reached through ancestors that pass
    // drags on; else null.
    NCWnd* GetDragableParentWnd();
    void SetDragParent(UBOOL bDragParent) { m_bDragParent = bDragParent; }
    UBOOL GetDragParent() const { return m_bDragParent; }

    // Geometry.
    // Slides the window by (Dx, Dy) over Time seconds through Tick; false for time 0.
    UBOOL SetPositionTransition(FLOAT Dx, FLOAT Dy, FLOAT Time);
    // Not settled: the window follows its parent's moves.
    UBOOL IsMovableChildWindow() const { return !(m_dwStyle & NCWS_Settled); }
    // The rectangle relative to the parent.
    NCRect GetClientRect();
    NCPoint GetCurrentPos();
    // Clips the window to its parent (hides it when it lies wholly outside); Visible receives
    // the part of the window that stays visible, in its own coordinates.
    void AdjustWndRectToParent(NCRect& Visible);
    INT GetClipOffsetX() const { return m_nClipOffsetX; }
    INT GetClipOffsetY() const { return m_nClipOffsetY; }
    // The window does not intersect the root window.
    UBOOL IsOutOfRange();
    // Stores the size and gives it to the children that are resized with their parent.
    void SetWindowSizeWithChild(FLOAT Width, FLOAT Height);
    // The window the relative size follows: the one given, else the parent.
    NCWnd* GetRelativeSizeTarget();
    // Places the window at (X, Y) relative to the reference rectangle, in whole pixels.
    void SetReposition(INT X, INT Y, const NCRect& Reference);

    // Saved position and size in "WindowsInfo.ini": the section is the window name, or the save
    // id for an unnamed window.
    void SetSaveWnd(UBOOL bSavePosition, UBOOL bSaveSize);
    INT GetSaveWndID() const { return m_nSaveWndID; }
    UBOOL GetSavePosition() const { return m_bSavePosition; }
    UBOOL GetSaveSize() const { return m_bSaveSize; }
    FString GetSaveSectionName() const;
    void ArrangePosition();
    void ArrangeSize();

    // Data of the window's definition and editor.
    NCWnd* GetFrame() const { return m_pFrame; }

    // Decorations: the frame decoration, the resize grip and the icon, each made once as a
    // registered child (owned by the tree) and marked in the style word.
    // A small left-side frame for (1, 1), a small top frame for (0, 1), a big top frame otherwise.
    void AddFrame(UBOOL bDrawing, INT LeftSide, INT Small);
    void RemoveFrame();
    // The decoration's title and id as it reports them; untouched without a decoration.
    void GetWindowTitle(FString& Title, INT& TitleID);
    // Kind 5 makes a free grip, any other kind a one-axis grip, at (X, Y) within the window.
    void AddResizeFrame(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT Kind);
    void RemoveResizeFrame();
    // A free grip's growths become the window's size less the bases.
    void SetResizeFrameOffset(INT WidthBase, INT HeightBase);
    // A hidden 32 x 32 icon at the window's top left.
    void AddIcon();
    void RemoveIcon();
    const FString& GetFullPathNameW() const { return m_strFullPathName; }
    void SetFullPathName(const FString& Name) { m_strFullPathName = Name; }
    void SetFullPathName(FString&& Name) { m_strFullPathName = std::move(Name); }
    // The stored type when above 0; else 0 for a window made from a definition, or the value of
    // "XCT_" and the class name without its first letter ("XCT_Button" for CButton) in the script
    // enumeration "EXMLControlType" (0 when it has none).
    INT GetControlType() const;
    void SetControlType(INT Type) { m_nControlType = Type; }
    // The n-th window the UI editor loaded under one name has clone id n; 0 for others.
    INT GetCloneID() const { return m_nCloneID; }
    // Stores the id in the window and its subtree. A window with a script handle gets a private
    // handle of the same class, rooted and unknown to the registry; the one a previous clone id
    // made is destroyed.
    void SetCloneID(INT ID);
    XMLDocumentInfo* GetXMLDocumentInfo() const { return m_pXMLDocumentInfo; }
    // Copies the four header texts into the window's record, made first when it has none.
    void SetXMLDocumentInfo(const XMLDocumentInfo& Info);
    // The UI editor's marks: editable (style 0x400) and virtual drag (0x800).
    void SetEditable(UBOOL bEditable);
    // Marks the window editable and shows it, then every child made from a definition with a
    // control type.
    void ConvertToEditable();
    void SetVirtualDrag(UBOOL bVirtualDrag);
    UBOOL IsVirtualDrag() const { return (m_dwStyle & NCWS_VirtualDrag) != 0; }
    // The UI editor's record of the window, made on first use; owned.
    NCEditorInfo* GetEditorInfo();
    void ClearEditorInfo();
    void ClearXMLDocumentInfo();
    // Places the window where the anchor of its editor record puts it, without staying
    // anchored, and tells the editor (UI event 2950).
    void UpdateEditorAnchor();

protected:
    // Leaves the UI manager's name map when the map holds this window under its name.
    void ForgetName();
    // The tooltip record lives from OnCreate to OnDestroy (NCWndTooltip.cpp).
    void CreateTooltip();
    void DestroyTooltip();
    // Fills the record's content from the tooltip text id, else the tooltip text; FALSE when
    // there is nothing to ask for or nobody answered.
    UBOOL MakeOwnTooltipInfo(const FString& Text, UBOOL bDescription);
    // The window's font record, made with the default values when it has none.
    FontDrawInfo& MakeFontDrawInfo();
    INT DispatchToHandler(UINT Msg, WPARAM wParam, LPARAM lParam);
    INT OnNotify(WPARAM ControlID, LPARAM Value);
    // Takes the registry's handle of the class THandle for this window's full path name (none for
    // an empty name) and becomes its target when it has none.
    template <class THandle>
    void CreateScriptHandleT()
    {
        CreateScriptHandleOfClass(THandle::StaticClass());
    }
    void CreateScriptHandleOfClass(UClass* HandleClass);
    UBOOL IsVirtual() const { return (m_dwStyle & NCWS_Virtual) != 0; }
    // Places the window relative to its parent: adds the parent's position when registered.
    void SetClientPosition();
    // The size of the relative size record for its target.
    void ApplyRelativeSize(FLOAT& Width, FLOAT& Height, NCWnd* Target);
    // Follows Target's size (null: the parent's); a target that is destroyed is forgotten by
    // every window that followed it.
    void SetRelativeSizeTarget(NCWnd* Target);
    // Keeps the relative size record, or drops it when both rates are negative; whether it is kept.
    UBOOL StoreRelativeSize(const NCRelativeSize& Size);
    void ReleaseRelativeSizeLinks();
    // Tab navigation of OnKeyDown: whether the focus moved.
    UBOOL MoveFocusByTab();
    // Raises UI event 3060 or 3070 for a named window.
    void RaiseMouseOverEvent(INT EventID);
    // The steps of Tick.
    void TickAlphaTransition(FLOAT Elapsed);
    void TickPositionTransition(FLOAT Elapsed);
    // Where the pointer holds the window while it is dragged, in the window's coordinates: an
    // icon's grab point, or the click point of a frame decoration; false for any other window.
    UBOOL GetStickGrabPoint(NCPoint& Grab);
    // Whether Window, or a window its chain of anchors passes through, is this window.
    UBOOL IsAnchoredThrough(NCWindowBase* Window);
    // The sticks of StickToWindow: to the screen edges, and to the window of Handle.
    UBOOL KeepOrReleaseScreenEdges(const NCPoint& Pointer, const NCPoint& Grab, FLOAT& Dx, FLOAT& Dy);
    void StickToScreenEdges(const NCRect& Rect, FLOAT& Dx, FLOAT& Dy);
    void StickToOtherWindow(NCWndHandle* Handle, const NCPoint& Pointer, const NCPoint& Grab, FLOAT& Dx, FLOAT& Dy);
    // On destruction: every window of the registry drops this window's handle from its sides.
    void DropFromStuckPartners();

    // Set only while OnMove runs: a drag then also moves the target of a running slide.
    static UBOOL s_bInMoveMessage;

    INT m_nControlType = 0;
    UBOOL m_bXMLWnd = 0;
    UWindowHandle* m_pScriptHandle = nullptr;
    // The newest bound handle; the others follow through the handles themselves.
    UWindowHandle* m_pBoundHandles = nullptr;
    FLOAT m_fDragX = 0.f;
    FLOAT m_fDragY = 0.f;
    UBOOL m_bLButtonDown = 0;
    DWORD m_dwNWndFlags = 0;
    NCRelativeSize* m_pRelativeSize = nullptr;
    NCEditorInfo* m_pEditorInfo = nullptr;
    XMLDocumentInfo* m_pXMLDocumentInfo = nullptr;
    INT m_nCloneID = 0;
    NCIcon* m_pIcon = nullptr;
    NCWnd* m_pFrame = nullptr;
    NControl* m_pResizeFrame = nullptr;
    INT m_nSavedDefaultXType = 0;
    INT m_nSavedDefaultYType = 0;
    FLOAT m_fSavedDefaultX = 0.f;
    FLOAT m_fSavedDefaultY = 0.f;
    UBOOL m_bSavedDefaultPosition = 0;
    INT m_nSaveWndID = -1;
    UBOOL m_bSavePosition = 0;
    UBOOL m_bSaveSize = 0;
    // Each side's stuck windows, made at the first stick: few windows ever stick.
    std::unique_ptr<std::array<TArray<NCWndHandle*>, SD_MAX>> m_pStuckWndLists;
    NCWnd* m_pRelativeSizeTarget = nullptr;
    // The windows whose relative size follows this window.
    TArray<NCWnd*> m_RelativeSizeFollowers;
    // The window's tooltip record from OnCreate to OnDestroy, held in the window itself.
    NCTooltip* m_pTooltip = nullptr;
    std::optional<NCTooltip> m_Tooltip;
    FString m_strTooltipType;
    INT m_nTooltipTextID = -1;
    INT m_nTooltipAppearanceTime = 0;
    FString m_strTooltipText;
    FontDrawInfo* m_pFontDrawInfo = nullptr;
    FLOAT m_fRearrangeRateX = 0.f;
    FLOAT m_fRearrangeRateY = 0.f;
    FString m_strFullPathName;
    UBOOL m_bDragParent = 1;
    FLOAT m_fAlphaRate = 0.f;
    FLOAT m_fAlphaTime = 0.f;
    FLOAT m_fAlphaTarget = -1.f;
    FLOAT m_fMoveSpeedX = 0.f;
    FLOAT m_fMoveSpeedY = 0.f;
    FLOAT m_fMoveTime = 0.f;
    FLOAT m_fMoveRemainX = 0.f;
    FLOAT m_fMoveRemainY = 0.f;
    FLOAT m_fMoveTargetX = 0.f;
    FLOAT m_fMoveTargetY = 0.f;
};

class PANDREL_API NControl : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NControl, NCWnd)

    // The NCWnd dispatch, as 0 or 1.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // Added after the operations of NCWnd: the control's current value; empty for a plain control.
    virtual FString GetData();

    INT GetControlID() const { return m_nControlID; }
    void SetControlID(INT ControlID) { m_nControlID = ControlID; }

    // Notifications. Sends any message to the parent: 1 when there is a parent, whatever it answers.
    UBOOL SendMessageToParent(UINT Msg, WPARAM wParam, LPARAM lParam);
    // Sends 0x501 (control id, value) up the parents until one handles it; whether one did.
    UBOOL SendMessageToParentUntilHandled(INT ControlID, LPARAM Value);
    // The control's notification: 0x501 with its own control id.
    UBOOL SendEventMessage(LPARAM Value);
    // Whether the handle's window handled the message.
    static UBOOL SendMessageW(NCWndHandle* Handle, UINT Msg, WPARAM wParam, LPARAM lParam);
    // Gives the parent the focus.
    void ActiveParent();

    // The variable under which an HTML page's control reports its value.
    void SetScriptVarName(const FString& Name) { m_strScriptVarName = Name; }
    FString GetScriptVarName() const { return m_strScriptVarName; }

protected:
    INT m_nControlID = 0;
    INT m_nControlParam1 = 0;
    INT m_nControlParam2 = -1;
    FString m_strScriptVarName;
};

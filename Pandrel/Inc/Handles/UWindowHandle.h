// UWindowHandle: the script's handle of one window, addressed by the window's full dotted name;
// the handle classes of the controls derive from it and answer its natives too.
//
// Every native reads its parameters, then finds its window: the cached target, else the window
// its name finds now (XMLUIManager::GetWindowPtr; the answer is cached even when null, so an
// unresolved handle looks again on its next native). When there is no window of the class it
// needs, the native does nothing more and writes its result only where its comment names a
// value; otherwise the caller's result and out variables keep what they held. A window being
// destroyed unbinds every handle bound to it, so a handle never reaches a freed window and finds
// its window again by name (after a UI reload too).
#pragma once

#include "Binding/UIEventManager.h"

class NCWnd;

class PANDREL_API UWindowHandle : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UWindowHandle, UUIEventManager)

    // Members start as the zero-filled allocation leaves them: no window, an empty name.
    UWindowHandle() {}
    // Copies bind the copy to the same window.
    UWindowHandle(const UWindowHandle& Other);
    UWindowHandle& operator=(const UWindowHandle& Other);
    // Unbinds the handle from its window.
    void Destroy() override;

    // The bound window, or null; no lookup.
    NCWnd* GetTargetWnd() const { return m_pTargetWnd; }
    // Binds the handle to the window (null unbinds it); no check, no lookup.
    void SetTargetWnd(NCWnd* Wnd);
    const FString& GetWindowNameWithFullPath() const { return m_strWindowNameWithFullPath; }
    void SetWindowNameWithFullPath(const FString& Name) { m_strWindowNameWithFullPath = Name; }

    // The window the natives act on (see above), and the same tested for a class.
    NCWnd* ResolveTargetWnd();
    template <typename TWnd>
    TWnd* ResolveTarget()
    {
        return Cast<TWnd>(ResolveTargetWnd());
    }

    // Visibility, focus and front (missing window: the booleans write false).
    void execShowWindow(FFrame& Stack, void* const Result);
    void execHideWindow(FFrame& Stack, void* const Result);
    // bool (): the window's own shown bit.
    void execIsShowWindow(FFrame& Stack, void* const Result);
    void execBringToFront(FFrame& Stack, void* const Result);
    // bool (): whether a frame window shows its front side.
    void execIsFront(FFrame& Stack, void* const Result);
    void execSetFocus(FFrame& Stack, void* const Result);
    void execReleaseFocus(FFrame& Stack, void* const Result);
    void execIsFocused(FFrame& Stack, void* const Result);
    // (bool bModal)
    void execSetModal(FFrame& Stack, void* const Result);
    void execIsMinimizedWindow(FFrame& Stack, void* const Result);
    void execNotifyAlarm(FFrame& Stack, void* const Result);
    // (bool): the window's flags, stored as given.
    void execSetUnConditionalShow(FFrame& Stack, void* const Result);
    void execSetCanBeShownDuringScene(FFrame& Stack, void* const Result);

    // Enabling and style bits (missing window: the queries write false).
    void execEnableWindow(FFrame& Stack, void* const Result);
    void execDisableWindow(FFrame& Stack, void* const Result);
    void execIsEnableWindow(FFrame& Stack, void* const Result);
    // (bool) each: sets or clears its style bit.
    void execSetDraggable(FFrame& Stack, void* const Result);
    void execSetStuckable(FFrame& Stack, void* const Result);
    void execSetSettledWnd(FFrame& Stack, void* const Result);
    void execSetVirtualDrag(FFrame& Stack, void* const Result);
    void execSetAlwaysFullAlpha(FFrame& Stack, void* const Result);
    void execSetEditable(FFrame& Stack, void* const Result);
    // bool () each: whether its style bit is set.
    void execIsDraggable(FFrame& Stack, void* const Result);
    void execIsVirtualDrag(FFrame& Stack, void* const Result);
    void execIsVirtual(FFrame& Stack, void* const Result);
    void execIsAlwaysOnTop(FFrame& Stack, void* const Result);
    void execIsAlwaysOnBack(FFrame& Stack, void* const Result);
    void execConvertToEditable(FFrame& Stack, void* const Result);

    // UI state flags: in the current state while the out-of-state flag is clear. IsCurrentState
    // writes nothing for a missing window.
    void execEnterState(FFrame& Stack, void* const Result);
    void execExitState(FFrame& Stack, void* const Result);
    void execIsCurrentState(FFrame& Stack, void* const Result);

    // Position and size.
    // (int X, int Y, float Time): a move by (X, Y); an anchored window is reported and moves all the same.
    void execMove(FFrame& Stack, void* const Result);
    // (int Distance, bool bFlag, float Time): a shake; reported like Move.
    void execMoveShake(FFrame& Stack, void* const Result);
    // (int X, int Y): to that screen position.
    void execMoveTo(FFrame& Stack, void* const Result);
    // (int X, int Y): to that position relative to the parent.
    void execMoveC(FFrame& Stack, void* const Result);
    // (int X, int Y): by (X, Y) at once.
    void execMoveEx(FFrame& Stack, void* const Result);
    // (int X, int Y, float Time): by (X, Y) with the children, over the time.
    void execMoveExWithTime(FFrame& Stack, void* const Result);
    // FRect (): the rectangle, each member truncated toward zero; all 0 for a missing window.
    void execGetRect(FFrame& Stack, void* const Result);
    // (out int Width, out int Height), truncated toward zero.
    void execGetWindowSize(FFrame& Stack, void* const Result);
    void execSetWindowSize(FFrame& Stack, void* const Result);
    void execAddWindowSize(FFrame& Stack, void* const Result);
    // (float WidthRate, float HeightRate, int OffsetWidth, int OffsetHeight)
    void execSetWindowSizeRel(FFrame& Stack, void* const Result);
    void execSetWindowSizeRel43(FFrame& Stack, void* const Result);
    // (out float WidthRate, out float HeightRate, out int OffsetWidth, out int OffsetHeight)
    void execGetWindowSizeRel(FFrame& Stack, void* const Result);
    void execIsRelativeSize(FFrame& Stack, void* const Result);
    // (int Width, int Height): the frame decoration's size; nothing without a decoration.
    void execSetFrameSize(FFrame& Stack, void* const Result);
    void execSetResizeFrameOffset(FFrame& Stack, void* const Result);
    // (int Width, int Height): the resize grip keeps its position and takes this size.
    void execSetResizeFrameSize(FFrame& Stack, void* const Result);
    void execSetTitlePosOffset(FFrame& Stack, void* const Result);
    // (string Text): the decoration's title; when the window takes none, its parent's.
    void execSetWindowTitle(FFrame& Stack, void* const Result);

    // Anchors.
    // (string RelativeTo, string RelativePoint, string AnchorPoint, int OffsetX, int OffsetY): to
    // the window of that name (strict search) or, for an empty name, to the root window.
    void execSetAnchor(FFrame& Stack, void* const Result);
    void execClearAnchor(FFrame& Stack, void* const Result);
    void execIsAnchored(FFrame& Stack, void* const Result);

    // Alpha, rotation and font colour.
    // (int Alpha, float Time): the alpha clamped to 0 .. 255.
    void execSetAlpha(FFrame& Stack, void* const Result);
    // int (): the alpha truncated, 0 .. 255.
    void execGetAlpha(FFrame& Stack, void* const Result);
    void execEnableDynamicAlpha(FFrame& Stack, void* const Result);
    // (FColor Color)
    void execSetFontColor(FFrame& Stack, void* const Result);
    // Seven optional parameters (int 1, int 4000, vector (0, 1, 0), int 255, int 255, int 1,
    // float 10.0): a frame window's rotation.
    void execRotate(FFrame& Stack, void* const Result);
    void execInitRotation(FFrame& Stack, void* const Result);
    void execClearRotation(FFrame& Stack, void* const Result);

    // Timers and ticks. (int ID, int IntervalMs): one more console timer owned by the window,
    // whatever timers it has; (int ID): kills the first live one of the id.
    void execSetTimer(FFrame& Stack, void* const Result);
    void execKillTimer(FFrame& Stack, void* const Result);
    void execEnableTick(FFrame& Stack, void* const Result);
    void execDisableTick(FFrame& Stack, void* const Result);

    // The window tree (UWindowHandleTree.cpp). Handles returned are the windows' own handles.
    // string (): the window's own name.
    void execGetWindowName(FFrame& Stack, void* const Result);
    // string (): the parent's name; empty for a top-level or missing window.
    void execGetParentWindowName(FFrame& Stack, void* const Result);
    // handle (): the parent's handle; a top-level window is reported and writes nothing.
    void execGetParentWindowHandle(FFrame& Stack, void* const Result);
    // handle (): the handle of the window's top frame window; None when missing.
    void execGetTopFrameWnd(FFrame& Stack, void* const Result);
    // handle (string Name): the first direct child of that name that has a handle.
    void execGetChildWindow(FFrame& Stack, void* const Result);
    // (out array<handle> Children): emptied, then the handle of each direct child that has one.
    void execGetChildWindowList(FFrame& Stack, void* const Result);
    // bool (handle Other): whether Other's bound window (no lookup) is an ancestor.
    void execIsChildOf(FFrame& Stack, void* const Result);
    // bool (handle NewParent): moves the window under NewParent's bound window (no lookup);
    // true whenever the window exists.
    void execChangeParentWindow(FFrame& Stack, void* const Result);
    // handle (int ControlType): a new child control of the type (1 to 42), None for others.
    void execAddChildWnd(FFrame& Stack, void* const Result);
    // (string Name): destroys the descendant of that name (a dotted path below the window).
    void execDeleteChildWnd(FFrame& Stack, void* const Result);
    // (int Kind): 1 first among the siblings, 2 one earlier, 3 one later, 4 last.
    void execChangeControlOrder(FFrame& Stack, void* const Result);
    // string (): the window object's name; empty when missing.
    void execGetClassName(FFrame& Stack, void* const Result);
    // int (): the control type; 0 when missing.
    void execGetControlType(FFrame& Stack, void* const Result);
    void execIsControlContainer(FFrame& Stack, void* const Result);

    // Tooltips. The natives on the tooltip content do nothing for a window without a tooltip
    // record.
    void execSetTooltipText(FFrame& Stack, void* const Result);
    // string (): empty when missing.
    void execGetTooltipText(FFrame& Stack, void* const Result);
    void execSetTooltipType(FFrame& Stack, void* const Result);
    void execClearTooltip(FFrame& Stack, void* const Result);
    // (int Width): a width above 0 becomes the content's fixed width; the size is measured.
    void execSetTooltipCalculateSize(FFrame& Stack, void* const Result);
    // (CustomTooltip Info): the content, replaced and measured.
    void execSetTooltipCustomType(FFrame& Stack, void* const Result);
    // (out CustomTooltip Info): appends the content's pieces.
    void execGetTooltipCustomType(FFrame& Stack, void* const Result);
    // (DrawItemInfo Item): appends one piece, not measured.
    void execInsertTooltipDrawItem(FFrame& Stack, void* const Result);
    void execClearAllChildShortcutItemTooltip(FFrame& Stack, void* const Result);

    // Script objects.
    // object (): the window's script object; None when missing.
    void execGetScript(FFrame& Stack, void* const Result);
    // string (): the script name of the window's editor record; empty when missing.
    void execGetScriptName(FFrame& Stack, void* const Result);
    // (string ScriptName): a frame window's script.
    void execSetScript(FFrame& Stack, void* const Result);

    // Frame windows.
    // (string Texture): an empty name removes it.
    void execSetBackTexture(FFrame& Stack, void* const Result);
    void execSetDragOverTexture(FFrame& Stack, void* const Result);
    // (bool bShow, bool bPosition, float Value): a slide (bPosition) or fade of that value.
    void execSetShowAndHideAnimType(FFrame& Stack, void* const Result);

    // Scroll windows (nothing on other windows). SetScrollBarPosition acts on any window (list
    // boxes and scroll windows place their bar).
    // int (): the slider's position, 0 without a slider.
    void execGetScrollHeight(FFrame& Stack, void* const Result);
    // (int ContentHeight)
    void execSetScrollHeight(FFrame& Stack, void* const Result);
    // (int Position): a pixel distance from the top.
    void execSetScrollPosition(FFrame& Stack, void* const Result);
    // (int Unit, bool bClear): the unit of keys and wheel; bClear puts the slider back to the top.
    void execSetScrollUnit(FFrame& Stack, void* const Result);
    void execSetScrollBarPosition(FFrame& Stack, void* const Result);

    // The UI editor (UWindowHandleEditor.cpp). The file natives take the file name as the editor
    // gives it.
    // handle (string FileName): None when nothing was loaded; in the UI editor the editor's task
    // list is cleared after it.
    void execLoadXMLWindow(FFrame& Stack, void* const Result);
    // bool (string FileName)
    void execSaveXMLWindow(FFrame& Stack, void* const Result);
    // bool (string ClassName, string FileName)
    void execMakeBaseUC(FFrame& Stack, void* const Result);
    // (out string Comment, out string NameSpace, out string XSI, out string SchemaLocation):
    // emptied, then the window's document header when it has one.
    void execGetXMLDocumentInfo(FFrame& Stack, void* const Result);
    void execSetXMLDocumentInfo(FFrame& Stack, void* const Result);

    NCWnd* m_pTargetWnd = nullptr;
    FString m_strWindowNameWithFullPath;

private:
    friend class NCWnd;
    // The next older handle bound to the same window (the window keeps the newest).
    UWindowHandle* m_pNextBoundHandle = nullptr;
};

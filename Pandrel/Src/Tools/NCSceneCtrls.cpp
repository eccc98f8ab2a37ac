/*
 * Moves one step's data between the scene open in the console window and the editing controls. A
 * control works on its own copy: an Update call fills it from the step at an index, and a Save
 * call writes it back, so edits do not reach the scene until then. Camera, screen and music are
 * single groups copied whole, while NPC and PC actions are lists matched by position. Both
 * directions look the step up anew on each call and leave the scene alone when it is absent.
 */
#include "Tools/NCSceneCtrls.h"

#include "Console/NConsoleWnd.h"
#include "Handles/USceneCameraCtrlHandle.h"
#include "Handles/USceneMusicCtrlHandle.h"
#include "Handles/USceneNpcCtrlHandle.h"
#include "Handles/UScenePcCtrlHandle.h"
#include "Handles/USceneScreenCtrlHandle.h"
#include "Tools/NCSceneEditorItem.h"

IMPLEMENT_SCRIPT_CLASS(NCSceneCameraCtrl)
IMPLEMENT_SCRIPT_CLASS(NCSceneScreenCtrl)
IMPLEMENT_SCRIPT_CLASS(NCSceneMusicCtrl)
IMPLEMENT_SCRIPT_CLASS(NCSceneNpcCtrl)
IMPLEMENT_SCRIPT_CLASS(NCScenePcCtrl)

namespace
{
// The step of the scene being edited; none without a scene or such a step.
NCSceneItem* SceneCtrlStep(INT Index)
{
    // The pointer belongs to the scene and is good only until that step is removed, so callers
    // look it up per call and do not keep it.
    NCSceneEditorItem* Scene = GConsoleWnd ? GConsoleWnd->GetSceneEditorData() : nullptr;
    return Scene ? Scene->GetItem(Index) : nullptr;
}

// Copies the step's group into the buffer, or the buffer into the step's group.
template <typename T>
void CopySceneGroup(INT Index, T* (NCSceneItem::*Group)(), T& Buffer, UBOOL bIntoStep)
{
    NCSceneItem* Step = SceneCtrlStep(Index);
    if (!Step)
        return;
    // The group getters make a missing group on demand, so the result can be dereferenced; even
    // reading a step without a camera group gives it a default one.
    T& StepGroup = *(Step->*Group)();
    if (bIntoStep)
        StepGroup = Buffer;
    else
        Buffer = StepGroup;
}

// The step's actions (read with GetAction, counted with Count) as the control's copies; the
// copies go first, so a step that is not there leaves none.
template <typename TCtrl, typename T>
void UpdateSceneList(TCtrl& Ctrl, INT Index, T* (NCSceneItem::*GetAction)(INT), INT (NCSceneItem::*Count)() const)
{
    Ctrl.Clear();
    NCSceneItem* Step = SceneCtrlStep(Index);
    if (!Step)
        return;
    // The count bounds the loop because GetAction at an index equal to the count would append a
    // new action to the step.
    for (INT Action = 0; Action < (Step->*Count)(); ++Action)
        Ctrl.AddItem(*(Step->*GetAction)(Action));
}

// The control's copies over the step's actions position by position, then the step's surplus
// removed from the last.
template <typename TCtrl, typename T>
void SaveSceneList(const TCtrl& Ctrl, INT Index, T* (NCSceneItem::*GetAction)(INT), INT (NCSceneItem::*Count)() const,
                   void (NCSceneItem::*Remove)(INT))
{
    NCSceneItem* Step = SceneCtrlStep(Index);
    if (!Step)
        return;
    // Taken before the copying, which may lengthen the list. With 2 actions and 4 copies,
    // positions 2 and 3 are appended and nothing is removed; with 5 and 3, positions 4 and 3 are
    // removed.
    const INT Before = (Step->*Count)();
    const INT Copies = Ctrl.GetCount();
    for (INT Action = 0; Action < Copies; ++Action)
    {
        const T* Copy = Ctrl.GetItem(Action);
        T* Target = (Step->*GetAction)(Action);
        if (Copy && Target)
            *Target = *Copy;
    }
    // Going downwards keeps the remaining positions valid, since a removal shifts only what
    // follows it.
    for (INT Surplus = Before - 1; Surplus >= Copies; --Surplus)
        (Step->*Remove)(Surplus);
}
}

void NCSceneCameraCtrl::UpdateCameraData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetCameraItem, m_Item, 0);
}

void NCSceneCameraCtrl::SaveCameraData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetCameraItem, m_Item, 1);
}

void NCSceneCameraCtrl::CreateScriptHandle()
{
    // A window without a name gets no script handle.
    if (GetWindowName().Len())
        CreateScriptHandleT<USceneCameraCtrlHandle>();
}

void NCSceneScreenCtrl::UpdateScreenData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetScreenItem, m_Item, 0);
}

void NCSceneScreenCtrl::SaveScreenData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetScreenItem, m_Item, 1);
}

void NCSceneScreenCtrl::CreateScriptHandle()
{
    if (GetWindowName().Len())
        CreateScriptHandleT<USceneScreenCtrlHandle>();
}

void NCSceneMusicCtrl::UpdateMusicData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetMusicItem, m_Item, 0);
}

void NCSceneMusicCtrl::SaveMusicData(INT Index)
{
    CopySceneGroup(Index, &NCSceneItem::GetMusicItem, m_Item, 1);
}

void NCSceneMusicCtrl::CreateScriptHandle()
{
    if (GetWindowName().Len())
        CreateScriptHandleT<USceneMusicCtrlHandle>();
}

void NCSceneNpcCtrl::UpdateNpcData(INT Index)
{
    UpdateSceneList(*this, Index, &NCSceneItem::GetNpcItem, &NCSceneItem::GetNpcItemCount);
}

void NCSceneNpcCtrl::SaveNpcData(INT Index)
{
    SaveSceneList(*this, Index, &NCSceneItem::GetNpcItem, &NCSceneItem::GetNpcItemCount, &NCSceneItem::RemoveNpcItem);
}

void NCSceneNpcCtrl::Clear()
{
    m_Items.Empty();
}

INT NCSceneNpcCtrl::OnDestroy()
{
    NCWnd::OnDestroy();
    Clear();
    return 1;
}

void NCSceneNpcCtrl::CreateScriptHandle()
{
    if (GetWindowName().Len())
        CreateScriptHandleT<USceneNpcCtrlHandle>();
}

void NCScenePcCtrl::UpdatePcData(INT Index)
{
    UpdateSceneList(*this, Index, &NCSceneItem::GetPcItem, &NCSceneItem::GetPcItemCount);
}

void NCScenePcCtrl::SavePcData(INT Index)
{
    SaveSceneList(*this, Index, &NCSceneItem::GetPcItem, &NCSceneItem::GetPcItemCount, &NCSceneItem::RemovePcItem);
}

void NCScenePcCtrl::Clear()
{
    m_Items.Empty();
}

INT NCScenePcCtrl::OnDestroy()
{
    NCWnd::OnDestroy();
    Clear();
    return 1;
}

void NCScenePcCtrl::CreateScriptHandle()
{
    if (GetWindowName().Len())
        CreateScriptHandleT<UScenePcCtrlHandle>();
}

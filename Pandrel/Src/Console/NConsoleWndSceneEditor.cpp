// The console's services of the cut-scene editor: its window, the scene it edits, saving and
// loading, the host's rebuild and reload of the compiled scenes, the preview, and the UI events
// that follow the scene player.
#include "Commandlet.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCSceneEditorItem.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

namespace
{
const TCHAR* const SceneEditorWindow = TEXT("SceneEditorWnd");
// The class is loaded by this name at run time, in the form Package.Class.
const TCHAR* const SceneCompilerClass = TEXT("Editor.MakeCommandlet");
constexpr DWORD SceneCompilerObjectFlag = 0x4000000;

// The scene writes its own parameters for the list event. Callers pass bNew as 1 after a load or
// when the list holds exactly one step, and as 0 after a copy or a delete.
void RaiseSceneListEvent(const NCSceneEditorItem& Scene, UBOOL bNew)
{
    NCParam Param;
    Scene.GetSceneItemUpdateParam(Param, bNew);
    ExecuteUIEvent(SceneListEvent, Param.GetText());
}
}

// Toggles the window: a shown one is hidden, a hidden one is shown and given the focus.
void NConsoleWnd::ShowSceneEditorWnd()
{
    guard(NConsoleWnd::ShowSceneEditorWnd);
    NCWnd* Window = FindXMLControl(SceneEditorWindow);
    if (!Window)
        Window = XMLUIManager::GetObj()->GetWindowPtr(SceneEditorWindow);
    if (!Window)
        return;
    // Once per process: the editor also works in the pawn viewer, unless the host is logged in.
    static UBOOL bAskedForState = 0;
    if (!bAskedForState)
    {
        // Set only once the window has been found, so a call made before it exists does not use up
        // the single attempt.
        bAskedForState = 1;
        if (!GIsDaDerIzive)
            RegisterUIState(Window, TEXT("PawnViewerState"));
    }
    if (Window->IsShowWindow(0))
        Window->HideWindow();
    else
    {
        Window->ShowWindow();
        Window->SetFocus();
    }
    unguard;
}

// Creates the scene on first use and empties it on each call. LoadSceneData relies on this: it
// dereferences m_pSceneEditorData afterwards without a check.
void NConsoleWnd::InitSceneEditorData()
{
    if (!m_pSceneEditorData)
    {
        m_pSceneEditorData = new NCSceneEditorItem;
        m_pSceneEditorData->Init();
    }
    m_pSceneEditorData->Clear();
}

// Neither creates the scene nor raises an event. InitSceneEditorData has to run first, or the
// values are dropped.
void NConsoleWnd::SetSceneInfoAttribute(INT ForceToPlay, INT IsEscapable, INT IsShowMyPC, INT IsShowOtherPCs,
                                        FLOAT PlayRate, FLOAT NearClippingPlane, FLOAT FarClippingPlane)
{
    if (!m_pSceneEditorData)
        return;
    m_pSceneEditorData->IsForceToPlay = ForceToPlay;
    m_pSceneEditorData->IsEscapable = IsEscapable;
    m_pSceneEditorData->IsShowMyPC = IsShowMyPC;
    m_pSceneEditorData->IsShowOtherPCs = IsShowOtherPCs;
    m_pSceneEditorData->PlayRate = PlayRate;
    m_pSceneEditorData->NearClippingPlane = NearClippingPlane;
    m_pSceneEditorData->FarClippingPlane = FarClippingPlane;
}

// Stores the step's values, then reports the same values to the UI. When GetItem returns null for
// the index, nothing is stored or raised.
void NConsoleWnd::SaveCurSceneTimeAndDesc(INT Index, INT Time, const FString& Desc, FLOAT PlayRate)
{
    NCSceneItem* Step = m_pSceneEditorData ? m_pSceneEditorData->GetItem(Index) : nullptr;
    if (!Step)
        return;
    Step->Time = Time;
    Step->Desc = Desc;
    Step->SceneItemPlayRate = PlayRate;
    NCParam Param;
    Param.AddParam(TEXT("Index"), Index);
    Param.AddParam(TEXT("Time"), Time);
    Param.AddParam(TEXT("Desc"), Desc);
    Param.AddParam(TEXT("PlayRate"), PlayRate);
    ExecuteUIEvent(SceneStepEvent, Param.GetText());
}

// PlayRate keeps the caller's value when there is no such step, so callers must initialise it.
// GetCurSceneTimeAndDesc treats its two outputs the same way.
void NConsoleWnd::GetCurScenePlayRate(INT Index, FLOAT& PlayRate)
{
    if (const NCSceneItem* Step = m_pSceneEditorData ? m_pSceneEditorData->GetItem(Index) : nullptr)
        PlayRate = Step->SceneItemPlayRate;
}

void NConsoleWnd::GetCurSceneTimeAndDesc(INT Index, INT& Time, FString& Desc)
{
    if (const NCSceneItem* Step = m_pSceneEditorData ? m_pSceneEditorData->GetItem(Index) : nullptr)
    {
        Time = Step->Time;
        Desc = Step->Desc;
    }
}

INT NConsoleWnd::SaveSceneData(FSceneSaveRequest Request)
{
    return m_pSceneEditorData ? m_pSceneEditorData->SaveUCFile(Request) : 0;
}

void NConsoleWnd::LoadSceneData(const FString& ClassName)
{
    guard(NConsoleWnd::LoadSceneData);
    InitSceneEditorData();
    m_pSceneEditorData->LoadUCFile(ClassName);
    // A load that yields no steps raises no event, although the previous scene has already been
    // cleared.
    if (m_pSceneEditorData->GetCount() > 0)
        RaiseSceneListEvent(*m_pSceneEditorData, 1);
    unguard;
}

// Runs the reload as a console command on the first viewport, with its output sent to the log.
// Without an engine or a viewport the result is 0.
INT NConsoleWnd::ReloadSceneData()
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->Exec(TEXT("ReloadSceneInfo"), *GLog) : 0;
}

// Runs the scene compiler instead of answering a question: it loads the commandlet class,
// constructs an instance in the transient package, and blocks until Main returns. The result is
// Main's, or 0 when the class cannot be loaded or is not a commandlet.
INT NConsoleWnd::IsReloadSceneData()
{
    guard(NConsoleWnd::IsReloadSceneData);
    UClass* Class = UObject::StaticLoadClass(UCommandlet::StaticClass(), nullptr, SceneCompilerClass, nullptr, 0, nullptr);
    auto* Compiler = Class ? Cast<UCommandlet>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(),
                                                                              FName(), 0, nullptr, GError, nullptr))
                           : nullptr;
    if (!Compiler)
        return 0;
    Compiler->SetFlags(SceneCompilerObjectFlag);
    Compiler->InitExecution();
    const INT Result = Compiler->Main(NCSceneEditorItem::ScenePackage);
    delete Compiler;
    return Result;
    unguard;
}

// Inserts a copy of step From at To. From must name an existing step, while a To past the end is
// clamped: with 4 steps, To = 9 becomes 4 and the copy is appended.
void NConsoleWnd::CopyScene(INT From, INT To)
{
    guard(NConsoleWnd::CopyScene);
    if (!m_pSceneEditorData || From < 0 || From >= m_pSceneEditorData->GetCount() || To < 0)
        return;
    // Fetched before the insert, which shifts the later steps: with From = 2 and To = 0 the
    // original moves to index 3, and GetItem(2) would then find another step.
    NCSceneItem* Source = m_pSceneEditorData->GetItem(From);
    const INT Target = std::min(To, m_pSceneEditorData->GetCount());
    m_pSceneEditorData->AddItem(Target);
    m_pSceneEditorData->GetItem(Target)->CopyFrom(Source);
    RaiseSceneListEvent(*m_pSceneEditorData, 0);
    unguard;
}

// The last remaining step is kept, so this call cannot empty a scene.
void NConsoleWnd::DeleteScene(INT Index)
{
    guard(NConsoleWnd::DeleteScene);
    if (!m_pSceneEditorData || !m_pSceneEditorData->GetItem(Index) || m_pSceneEditorData->GetCount() <= 1)
        return;
    m_pSceneEditorData->RemoveItem(Index);
    RaiseSceneListEvent(*m_pSceneEditorData, 0);
    unguard;
}

void NConsoleWnd::AddScene(INT Index)
{
    guard(NConsoleWnd::AddScene);
    if (!m_pSceneEditorData)
        return;
    // -1 appends; any other index inserts a step there, the end included. An index outside the
    // list adds nothing: inserting there would write past the list.
    if (Index == -1)
        m_pSceneEditorData->AddItem();
    else
        m_pSceneEditorData->AddItem(Index);
    // Adding the first step to an empty list makes the count 1 and passes bNew as 1; adding a
    // second makes it 2 and passes 0.
    if (m_pSceneEditorData->GetCount() > 0)
        RaiseSceneListEvent(*m_pSceneEditorData, m_pSceneEditorData->GetCount() == 1);
    unguard;
}

void NConsoleWnd::PlaySceneByPlayer(INT PassOn1, INT LastStep, INT PassOn2, INT bStats, INT PassOn3)
{
    if (m_pSceneEditorData)
        m_pSceneEditorData->Play(PassOn1, LastStep, PassOn2, bStats, PassOn3);
}

void NConsoleWnd::SendUIEventScenePlayStart(INT SceneID)
{
    NCParam Param;
    Param.AddParam(TEXT("SceneID"), SceneID);
    ExecuteUIEvent(ScenePlayStartEvent, Param.GetText());
}

void NConsoleWnd::SendUIEventScenePlay(INT SceneIndex)
{
    NCParam Param;
    Param.AddParam(TEXT("SceneIndex"), SceneIndex);
    ExecuteUIEvent(ScenePlayEvent, Param.GetText());
}

// Names the stack's values purely by position: three numbers, the texture name, then four more
// numbers. Whoever fills the stack must use this order, and reordering a key array would put
// values under the wrong names.
void NConsoleWnd::ShowSlide(QvParamStack& Stack)
{
    NCParam Param;
    const TCHAR* const NumberKeys[] = {TEXT("Type"), TEXT("Time"), TEXT("Dir")};
    for (const TCHAR* Key : NumberKeys)
        Param.AddParam(Key, static_cast<INT>(Stack.Top()));
    Param.AddParam(TEXT("TexName"), Stack.TopText());
    const TCHAR* const SizeKeys[] = {TEXT("USize"), TEXT("VSize"), TEXT("MoveRatio"), TEXT("WndRatio")};
    for (const TCHAR* Key : SizeKeys)
        Param.AddParam(Key, static_cast<INT>(Stack.Top()));
    ExecuteUIEvent(SceneSlideEvent, Param.GetText());
}

// "Interface.SampleViewportScript", the script of "SampleViewportWnd": it has the window created at
// the end of the loader's start-up and, when the window loads, brings it to the front, gives the sample NPC a pawn class,
// puts a level and a player controller into the engine where the host has none yet (as the login
// map would), spawns the NPC into the viewport and starts it turning; a drag turns it further.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "Level.h"
#include "Loader/XMLUIManager.h"
#include "PlayerController.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* ViewportWindowName = TEXT("SampleViewportWnd");
constexpr const TCHAR* ViewportName = TEXT("SampleViewport");
constexpr INT SampleNpcID = 90001;
constexpr INT DragRotationRate = 64;

ULevel GSampleViewportLevel;
AQuorvanePlayerController GSampleViewportController;

void OnViewportRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnViewportLoad(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(ViewportWindowName);
    NCWindowBase* Found = Window ? Window->GetChildWindow(ViewportName) : nullptr;
    auto* Viewport = Cast<NCCharacterViewportWnd>(Found);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Viewport || !Engine || !Engine->GetFirstViewport())
        return;
    FQvNpcData Npc(FString(TEXT("Sample model")));
    Npc.PawnClassName = TEXT("Sample.Model");
    GQvGameData->SetNpcData(SampleNpcID, Npc);
    if (!Engine->GetLevel())
        Engine->GetWorldView()->Level = &GSampleViewportLevel;
    if (!Engine->GetFirstViewport()->Actor)
        Engine->GetFirstViewport()->Actor = &GSampleViewportController;
    // It lies over the quest tree's empty foot.
    Window->BringToFront();
    Viewport->SetDragRotationRate(DragRotationRate);
    Viewport->SpawnNPC();
    Viewport->StartRotation(1);
}

const int ViewportScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleViewportScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnViewportRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnViewportLoad);
    return 1;
}();
}

// The script of the scripted game's minimap window "SampleMinimapWnd": when the player's record
// arrives (UI event 180) it turns the quest marks on and centres the map on the player. The sample
// world has no zone maps, only the world map (map index 0), whose record the script adds.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Loader/XMLUIManager.h"
#include "Overlays/NCMinimapWnd.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr INT MinimapUserInfoEvent = 180;

struct FMinimapEventParms
{
    INT EventID;
    FString Param;
};

void OnMinimapWndRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {MinimapUserInfoEvent, MinimapZoneMapShownEvent, MinimapWorldMapShownEvent,
                              MinimapGameTimeEvent, MinimapLayerEvent, MinimapNoLayerEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

void OnMinimapWndEvent(UObject*, void* Parms)
{
    const auto* Block = static_cast<const FMinimapEventParms*>(Parms);
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleMinimapWnd"));
    auto* Minimap = Window ? Cast<NCMinimapWnd>(XMLUIManager::GetObj()->FindChildControl(Window, TEXT("Minimap")))
                           : nullptr;
    if (Block->EventID != MinimapUserInfoEvent || !Minimap || !GConsoleWnd)
        return;
    FQvZoneMapTable& Zones = GQvGameData->GetZoneMapTable();
    if (!Zones.FindZone(0))
        Zones.SetZone(FQvZoneMapData{});
    Minimap->SetQuestOn(1);
    const FVector Player = GConsoleWnd->GetPlayerPawnPosition();
    Minimap->AdjustMapView(INT(Player.X), INT(Player.Y), INT(Player.Z), 0, 0);
}

const int MinimapWndScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleMinimapWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnMinimapWndRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FMinimapEventParms), &OnMinimapWndEvent);
    return 1;
}();
}

// NConsoleWnd: small event services to the host: Flash events without parameters, the single-mesh
// display mode, the quest marks of the radar map and whether a level may be purged.
#include "Console/NConsoleWnd.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Flash/GFxParamObject.h"
#include "NetworkHandler.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
constexpr INT SingleMeshOnMessage = 4045;
constexpr INT SingleMeshOffMessage = 4046;
}

void NConsoleWnd::ExecuteGFxEventWithConsoleWindow(INT EventID)
{
    guard(NConsoleWnd::ExecuteGFxEventWithConsoleWindow);
    GFxParamObject Params;
    ExecuteGFxEvent(EventID, &Params);
    unguard;
}

void NConsoleWnd::SendQuestMarkTypeToRadarMap(INT NpcID, INT MarkType, INT QuestID, INT QuestLevel,
                                              const FVector& Location)
{
    guard(NConsoleWnd::SendQuestMarkTypeToRadarMap);
    GFxParamObject Params;
    Params.AddMember("NpcId", NpcID);
    Params.AddMember("NPCName", GQvGameData ? GQvGameData->GetNpcName(NpcID) : FString());
    Params.AddMember("MarkType", MarkType);
    // The quest's name, as the record has it, only for a quest the game data knows at that level.
    if (const FQvQuestData* Quest = GQvGameData ? GQvGameData->GetQuestData(QuestID, QuestLevel) : nullptr)
        Params.AddMember("QuestName", Quest->Name);
    Params.AddMember("QuestTargetX", Location.X);
    Params.AddMember("QuestTargetY", Location.Y);
    Params.AddMember("QuestTargetZ", Location.Z);
    ExecuteGFxEvent(RadarQuestMarkEvent, &Params);
    unguard;
}

void NConsoleWnd::ExecuteGFxEventForSingleMeshZone(UBOOL bInside)
{
    guard(NConsoleWnd::ExecuteGFxEventForSingleMeshZone);
    NCParam Param;
    Param.AddParam(TEXT("SingleMeshState"), GQvUseSingleMeshRendering > 0 ? 1 : 0);
    ExecuteUIEvent(bInside ? SingleMeshZoneEnterEvent : SingleMeshZoneLeaveEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SetQvShader(INT bOn)
{
    if (m_pEngine)
        m_pEngine->SetQvShader(bOn);
}

INT NConsoleWnd::OnSwitchSingleMeshMode(INT Mode)
{
    guard(NConsoleWnd::OnSwitchSingleMeshMode);
    GQvUseSingleMeshRendering = Mode;
    AddSystemMessage(Mode != 0 ? SingleMeshOnMessage : SingleMeshOffMessage);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RefreshMesh(1) : 0;
    unguard;
}

bool NConsoleWnd::IsLevelPurgeable()
{
    return GetState() != QCS_BeautyShop;
}

// NConsoleWnd: small event services to the host: the single-mesh display mode and whether a level
// may be purged.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
constexpr INT SingleMeshOnMessage = 4045;
constexpr INT SingleMeshOffMessage = 4046;
}

void NConsoleWnd::ExecuteGFxEventForSingleMeshZone(UBOOL bInside)
{
    guard(NConsoleWnd::ExecuteGFxEventForSingleMeshZone);
    NCParam Param;
    Param.AddParam(TEXT("SingleMeshState"), GQvUseSingleMeshRendering > 0 ? 1 : 0);
    ExecuteUIEvent(bInside ? SingleMeshZoneEnterEvent : SingleMeshZoneLeaveEvent, Param.GetText());
    unguard;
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

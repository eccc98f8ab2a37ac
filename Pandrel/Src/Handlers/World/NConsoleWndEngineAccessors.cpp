// The console's accessors of the engine's world: records and objects that only the engine holds,
// reached through the engine object the console keeps.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Viewport.h"
#include "Window/NWndUtil.h"

FLOAT NConsoleWnd::GetDiffTime(INT Later, INT Earlier)
{
    return NWndUtil::GetDiffTime(Later, Earlier);
}

// A linear scan over the users, comparing names. A null or empty name ends it before the scan, so
// a user without a name is not found this way.
User* NConsoleWnd::GetUserDataInfo(const TCHAR* Name)
{
    if (!m_pEngine || !Name || !*Name)
        return nullptr;
    for (const auto& Pair : m_pEngine->GetWorldView()->Users)
    {
        if (Pair.Value && Pair.Value->Name == Name)
            return Pair.Value;
    }
    return nullptr;
}

// Reads the player controller's own location. Without a controller the result is a default vector,
// which the caller cannot tell from a real position.
FVector NConsoleWnd::GetCameraPosition()
{
    const AQuorvanePlayerController* Controller = GetPlayerController();
    return Controller ? Controller->Location : FVector();
}

UInput* NConsoleWnd::GetInputPointer()
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->GetInput() : nullptr;
}

INT NConsoleWnd::GetMyWorldID()
{
    // Only the engine pointer is checked, here and in the two accessors below: an engine is taken
    // to have its network handler.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetMyWorldID() : 0;
}

const FQvVehicleData* NConsoleWnd::GetVehicleData(INT VehicleID)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetVehicleData(VehicleID) : nullptr;
}

const FQvServerObjectInfo* NConsoleWnd::GetServerObjectInfo(INT ObjectID)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetServerObjectInfo(ObjectID) : nullptr;
}

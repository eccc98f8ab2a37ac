// The Steam API as the module calls it: callback objects registered for a callback id and run
// by SteamAPI_RunCallbacks. The stand-in records registrations and pumps, and a test (or the
// host) posts callbacks that the next pump delivers.
#pragma once

#include "Array.h"
#include "CoreTypes.h"

// The overlay was opened (m_bActive 1) or closed (0).
struct GameOverlayActivated_t
{
    static constexpr INT k_iCallback = 331;
    BYTE m_bActive;
};

class CORE_API CCallbackBase
{
public:
    // A callback still registered is unregistered when it goes.
    virtual ~CCallbackBase();
    virtual void Run(void* Param) = 0;
    UBOOL IsRegistered() const { return bRegistered; }

private:
    friend void SteamAPI_RegisterCallback(CCallbackBase*, INT);
    friend void SteamAPI_UnregisterCallback(CCallbackBase*);
    UBOOL bRegistered = 0;
};

// Calls Func on Object with the callback's record.
template <typename TObject, typename TParam>
class CCallback : public CCallbackBase
{
public:
    using FFunc = void (TObject::*)(TParam*);
    CCallback(TObject* InObject, FFunc InFunc) : Object(InObject), Func(InFunc) {}
    void Run(void* Param) override { (Object->*Func)(static_cast<TParam*>(Param)); }

private:
    TObject* Object;
    FFunc Func;
};

CORE_API void SteamAPI_RegisterCallback(CCallbackBase* Callback, INT CallbackID);
CORE_API void SteamAPI_UnregisterCallback(CCallbackBase* Callback);
// Delivers every posted callback to the callbacks registered for its id, oldest first.
CORE_API void SteamAPI_RunCallbacks();

// The stand-in's record and controls.
struct FSteamRegistration
{
    CCallbackBase* Callback;
    INT CallbackID;
};
CORE_API const TArray<FSteamRegistration>& SteamStub_GetRegistrations();
CORE_API INT SteamStub_GetRunCount();
CORE_API void SteamStub_PostCallback(INT CallbackID, const void* Data, INT Size);
// Forgets registrations, posted callbacks and the pump count.
CORE_API void SteamStub_Reset();

/*
 * Queues posted payloads until SteamAPI_RunCallbacks hands each one to the callbacks registered
 * under its ID. Registrations and the queue are shared by all the functions here, and destroying a
 * callback also unregisters it.
 */
#include "SteamAPI.h"
#include "SteamFriends.h"

#include <cstring>
#include <utility>

namespace
{
struct FPostedCallback
{
    INT CallbackID;
    TArray<BYTE> Data;
};

TArray<FSteamRegistration> GRegistrations;
TArray<FPostedCallback> GPosted;
INT GRunCount = 0;
}

CCallbackBase::~CCallbackBase()
{
    SteamAPI_UnregisterCallback(this);
}

void SteamAPI_RegisterCallback(CCallbackBase* Callback, INT CallbackID)
{
    // A callback holds one registration at a time: registering it again, even under another ID,
    // does nothing.
    if (!Callback || Callback->bRegistered)
        return;
    Callback->bRegistered = 1;
    GRegistrations.AddItem(FSteamRegistration{Callback, CallbackID});
}

void SteamAPI_UnregisterCallback(CCallbackBase* Callback)
{
    if (!Callback || !Callback->bRegistered)
        return;
    Callback->bRegistered = 0;
    // Walks backwards so that a removal does not shift entries still to be visited.
    for (INT Index = GRegistrations.Num() - 1; Index >= 0; --Index)
    {
        if (GRegistrations[Index].Callback == Callback)
            GRegistrations.Remove(Index);
    }
}

void SteamAPI_RunCallbacks()
{
    ++GRunCount;
    // Takes the whole queue first, so a payload posted by a running callback waits for the next
    // run.
    TArray<FPostedCallback> Due = std::move(GPosted);
    GPosted.Empty();
    for (FPostedCallback& Posted : Due)
    {
        // A callback may unregister itself or others while it runs: walk a copy.
        const TArray<FSteamRegistration> Registered = GRegistrations;
        for (const FSteamRegistration& Registration : Registered)
        {
            // The flag is read again because an earlier callback may have unregistered this one
            // since the copy.
            if (Registration.CallbackID == Posted.CallbackID && Registration.Callback->IsRegistered())
                Registration.Callback->Run(Posted.Data.GetData());
        }
    }
}

const TArray<FSteamRegistration>& SteamStub_GetRegistrations()
{
    return GRegistrations;
}

INT SteamStub_GetRunCount()
{
    return GRunCount;
}

void SteamStub_PostCallback(INT CallbackID, const void* Data, INT Size)
{
    FPostedCallback Posted{CallbackID, {}};
    Posted.Data.Add(Size);
    if (Size > 0)
        std::memcpy(Posted.Data.GetData(), Data, static_cast<SIZE_T>(Size));
    GPosted.AddItem(std::move(Posted));
}

void SteamStub_Reset()
{
    // Unregistering edits GRegistrations, so the loop needs its own copy.
    const TArray<FSteamRegistration> Registered = GRegistrations;
    for (const FSteamRegistration& Registration : Registered)
        SteamAPI_UnregisterCallback(Registration.Callback);
    GPosted.Empty();
    GRunCount = 0;
    SteamStub_ClearOpenedPages();
}

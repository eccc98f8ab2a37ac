// The engine-side stand-ins the console talks to: the network object's record and the Steam
// callback pump.
#include "ExactText.h"
#include "GameEngine.h"
#include "SteamAPI.h"

#include <gtest/gtest.h>

namespace
{
struct FOverlayListener
{
    // Keeps the flag of each record in arrival order, so a test can check both count and sequence.
    void OnOverlay(GameOverlayActivated_t* Record) { Seen.AddItem(Record->m_bActive); }
    TArray<BYTE> Seen;
};
}

TEST(NetworkHandlerTest, RecordsEveryRequestAndAnswersWithTheResultSetForIt)
{
    UNetworkHandler Network;
    // An operation with no result set answers 1. SetResult changes the answer of later calls, and
    // the call answered with 0 is recorded too, hence two requests.
    EXPECT_EQ(Network.RequestGamePoint(), 1);
    Network.SetResult(TEXT("RequestGamePoint"), 0);
    EXPECT_EQ(Network.RequestGamePoint(), 0);
    ASSERT_EQ(Network.GetRequests().Num(), 2);
    EXPECT_TEXT_EQ(Network.GetRequests()[1].Operation, FString(TEXT("RequestGamePoint")));
    Network.ClearRequests();
    EXPECT_EQ(Network.GetRequests().Num(), 0);
}

TEST(SteamStubTest, APumpDeliversPostedCallbacksToTheCallbacksRegisteredForTheirId)
{
    SteamStub_Reset();
    // Declared outside the block so that it outlives the callback pointing at it and can be read
    // after the callback is gone.
    FOverlayListener Listener;
    {
        CCallback<FOverlayListener, GameOverlayActivated_t> Callback(&Listener, &FOverlayListener::OnOverlay);
        const GameOverlayActivated_t Opened{1}, Closed{0};
        SteamStub_PostCallback(GameOverlayActivated_t::k_iCallback, &Opened, sizeof(Opened));
        SteamAPI_RegisterCallback(&Callback, GameOverlayActivated_t::k_iCallback);
        // Registering the same callback again must not deliver records twice; one registration is
        // expected below.
        SteamAPI_RegisterCallback(&Callback, GameOverlayActivated_t::k_iCallback);
        EXPECT_EQ(Listener.Seen.Num(), 0);
        // An id one higher has no listener, so this record must not show up in Seen.
        SteamStub_PostCallback(GameOverlayActivated_t::k_iCallback + 1, &Opened, sizeof(Opened));
        SteamStub_PostCallback(GameOverlayActivated_t::k_iCallback, &Closed, sizeof(Closed));
        SteamAPI_RunCallbacks();
        // Posting only queues. The single pump delivers 1, then 0, in posting order.
        EXPECT_EQ(Listener.Seen, (TArray<BYTE>{1, 0}));
        EXPECT_EQ(SteamStub_GetRegistrations().Num(), 1);
    }
    // A callback that goes away leaves no registration behind.
    EXPECT_EQ(SteamStub_GetRegistrations().Num(), 0);
    const GameOverlayActivated_t Opened{1};
    SteamStub_PostCallback(GameOverlayActivated_t::k_iCallback, &Opened, sizeof(Opened));
    SteamAPI_RunCallbacks();
    // Still the two earlier records: with no callback registered the pump counts as a run but
    // delivers nothing.
    EXPECT_EQ(Listener.Seen.Num(), 2);
    EXPECT_EQ(SteamStub_GetRunCount(), 2);
    SteamStub_Reset();
}

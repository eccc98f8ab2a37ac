// The fixture of the contents handler tests: the handler console with the recorder listening to
// every script and Flash text event of these receivers and the chat's system messages, the Flash
// object events read back as text, and game data names for items.
#pragma once

#include "../HandlerTest.h"

#include "FlashParams.h"
#include "Flash/GFxUIManager.h"
#include "GameData.h"
#include "Handlers/ContentEventIDs.h"
#include "ItemData.h"
#include "Time.h"
#include "Window/UIEventIDs.h"

#include <string>
#include <vector>

// Gives the contents tests a console whose output can be read as text in two ways. Text events go
// through the recorder, which is told at set-up which ids to listen to. Flash objects are read
// from the global Flash manager by remembering how many events had been raised at the last look.
// Tests play a message first and then take the objects it raised; taking moves the mark, so an
// object is returned once. The frame counter is advanced before a message, because the UI state
// can change just once in a frame, and the global game and item tables are emptied at the end.
class ContentsTest : public HandlerTest
{
protected:
    // The base is set up first, and the recorder is given its ids before a test can play anything.
    // A receiver that raises a text event with a new id needs that id added to this list, or its
    // tests will not see the event.
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({ScriptMessageEvent,
                         ChatMessageEvent,
                         NpcViewportHtmlEvent,
                         NpcViewportCloseEvent,
                         HeroListEvent,
                         OlympiadPlayerNumEvent,
                         OlympiadMatchEndEvent,
                         OlympiadUserInfoEvent,
                         OlympiadSpelledInfoEvent,
                         RecStateOnEvent,
                         RecStateOffEvent,
                         ManorSeedInfoEvent,
                         ManorSeedEntryEvent,
                         ManorCropInfoEvent,
                         ManorCropEntryEvent,
                         ManorDefaultInfoEvent,
                         ManorDefaultEntryEvent,
                         ManorSeedSettingEvent,
                         ManorSeedSettingEntryEvent,
                         ManorSeedSettingEndEvent,
                         ManorCropSettingEvent,
                         ManorCropSettingEntryEvent,
                         ManorCropSettingEndEvent,
                         ManorSellCropListEvent,
                         ManorSellCropEntryEvent,
                         ManorProcureDetailEvent,
                         ManorProcureDetailEntryEvent,
                         EventMatchGMTestEvent,
                         EventMatchCreateEvent,
                         EventMatchManageEvent,
                         EventMatchManageAddMemberEvent,
                         EventMatchObserverEvent,
                         EventMatchObserverStartEvent,
                         EventMatchScoreEvent,
                         EventMatchTeamInfoEvent,
                         EventMatchUserInfoEvent,
                         EventMatchMessageEvent,
                         CastleSiegeInfoEvent,
                         CastleSiegeListStartEvent,
                         CastleSiegeListItemEvent,
                         CastleSiegeListEndEvent,
                         CastleSiegeTimeEvent,
                         ShowCastleInfoEvent,
                         CastleInfoEvent,
                         ShowFortressInfoEvent,
                         FortressInfoEvent,
                         ShowAgitInfoEvent,
                         AgitInfoEvent,
                         FortressSiegeInfoEvent,
                         FortressMapInfoEvent,
                         FortressBarrackEvent,
                         PVPMatchRecordEvent,
                         PVPMatchUserInfoEvent,
                         PVPMatchUserDieEvent,
                         CastleWarSeasonResultEvent,
                         CastleWarSeasonRewardEvent,
                         AgitSiegeInfoEvent,
                         XMasSealEvent,
                         FactionInfoEvent,
                         AIContentEvent,
                         GotoWorldRaidServerEvent,
                         MonsterBookUpdateStartEvent,
                         MonsterBookUpdateEvent,
                         MonsterBookUpdateEndEvent,
                         MonsterBookRewardIconEvent,
                         MonsterBookOpenResultEvent,
                         MonsterBookCloseForceEvent,
                         FactionRewardIconEvent,
                         FactionLevelUpEvent,
                         RaidBossSpawnInfoEvent,
                         RaidServerInfoEvent,
                         DuzaroEventStepEvent,
                         DuzaroEventPointEvent,
                         SSQStatusEvent,
                         SSQMainEventEvent,
                         SSQSealStatusEvent,
                         SSQPreStatusEvent,
                         CursedWeaponListEvent,
                         CursedWeaponLocationEvent,
                         ItemAuctionInfoEvent,
                         ItemAuctionNextInfoEvent,
                         ItemAuctionNoNextEvent,
                         ItemAuctionBiddingEvent,
                         ItemAuctionStatusEvent});
        // This event carries its text through Flash, so it is listened to separately from the
        // script events above.
        Recorder.ListenFlash({OlympiadGameListEvent});
        // The Flash manager is a global object, so its count may already include events from
        // earlier tests or from the set-up. Starting at the present count keeps them out of the
        // first result.
        FlashMark = GFxUIManager::GetObj()->GetValueEventCount();
        // Starts a new frame, so a test that sets the UI state directly, before playing any
        // message, is not held back by a change made during set-up.
        ++GTicks;
    }

    // Plays the receiver a frame after the last one: the UI state changes at most once a frame.
    void Play(const TCHAR* Receiver, std::initializer_list<FStackValue> Values)
    {
        // Without a new frame here, the second of two messages that both switch the UI state would
        // have no effect on it.
        ++GTicks;
        // Named with its class because this method hides the base one; a plain call would call
        // itself without end.
        HandlerTest::Play(Receiver, Values);
    }

    // The screen message that shows a dynamic quest's alarm text.
    static FString AlarmLine(const TCHAR* Text)
    {
        // Everything but the text is fixed, so a test fails if an alarm is shown with another
        // window type, life time or animation. The text stands between bars at the end.
        return FString::Printf(TEXT("140 MsgType=1 MsgNo=0 WindowType=2 FontSize=0 FontType=0 MsgColor=0 ShadowType=0 "
                                    "BackgroundType=0 LifeTime=2000 AnimationType=1 Msg=|%s|"),
                               Text);
    }

    // The console keeps the state's name in capitals.
    void ExpectUIState(const TCHAR* Name) { EXPECT_TEXT_EQ(Console->GetUIState(), FString(Name).Caps()); }

    // Both tables are global, so names or viewport data left in them would reach the next test.
    // They are emptied before the base takes down the rest.
    void TearDown() override
    {
        GQvGameData->Clear();
        GQvItemData->Clear();
        HandlerTest::TearDown();
    }

    // Adds the least a receiver needs to find an item's name: a row with a kind and the name, the
    // other fields keeping their defaults. The row lasts until the tables are cleared at the end
    // of the test.
    static void SetItemName(INT ClassID, const TCHAR* Name)
    {
        FQvItemDataBase Row;
        Row.ItemKind = QVITEM_Etc;
        Row.Name = Name;
        GQvItemData->SetItemData(ClassID, Row);
    }

    // The Flash object events raised since the last call, each as "ID {member=value ... {element}}".
    std::vector<std::string> TakeFlashObjects()
    {
        // The count keeps growing, while the recent list holds the latest events at its end. The
        // difference between the count and the mark is therefore the number of entries to read
        // from the back. With a mark of 10, a count of 13 and 5 recent events, 3 are new and
        // reading starts at index 2. If nothing was raised, the result is empty.
        const GFxUIManager& Flash = *GFxUIManager::GetObj();
        const TArray<GFxUIManager::FValueEvent>& Recent = Flash.GetRecentValueEvents();
        const INT Raised = Flash.GetValueEventCount() - FlashMark;
        // Moved on before the events are read, so the next call starts after these.
        FlashMark = Flash.GetValueEventCount();
        std::vector<std::string> Taken;
        // Relies on the recent list still holding the events raised since the mark. Tests that
        // raise many should take them in between, as the table runner does.
        for (INT Index = Recent.Num() - Raised; Index < Recent.Num(); ++Index)
            Taken.push_back(std::to_string(Recent[Index].EventID) + " " + DescribeFlashParams(Recent[Index].Params));
        return Taken;
    }

    // One row of a Flash receiver table: the receiver, its values, the objects it raises in order.
    struct FFlashCase
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        // An empty list states that the receiver must raise no Flash object.
        std::vector<std::string> Expected;
    };
    // Objects are taken after each row, so a surplus object fails the row that raised it and
    // cannot slip into the next. Anything raised before the table and not yet taken counts towards
    // its first row.
    void PlayFlashCases(std::initializer_list<FFlashCase> Cases)
    {
        for (const FFlashCase& Case : Cases)
        {
            Play(Case.Receiver, Case.Values);
            EXPECT_EQ(TakeFlashObjects(), Case.Expected) << Utf8(Case.Receiver);
        }
    }

    // The manager's event count at the last look. Set-up and the taking of objects are the two
    // places that move it.
    INT FlashMark = 0;
};

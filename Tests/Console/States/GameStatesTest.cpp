/*
 * Drives the console through its gaming, arena, observer and effect viewer states and checks what
 * entering and leaving them changes. A test asks for a state, lets one frame run, and then reads
 * the results from three places: the events counted since Listen, the journal of window calls, and
 * global flags. The tests on leaving the game first fill the console and the period item singleton
 * with data, and then expect it to be all kept or all gone depending on which state comes next.
 * Journal and events are emptied between steps, so the counts cover only the step under test.
 */
#include "StatesTest.h"

#include "GameData/NCDataManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "Imm.h"
#include "Stats.h"
#include "Tools/NEffectViewerDataManager.h"

namespace
{
constexpr INT EnterGame = 150;
constexpr INT LeaveGame = 160;
constexpr INT LeavingGame = 161;
constexpr INT OlympiadObserver = 5030;
constexpr INT EffectViewer = 4881;
}

class GameStatesTest : public StatesTest
{
protected:
    void TearDown() override
    {
        // The input method stub keeps its conversion mode outside the fixture, so it is reset
        // here. Otherwise the mode set by one test would still be there for the next.
        ImmStub_Reset();
        StatesTest::TearDown();
    }
    void Enter(const TCHAR* State)
    {
        // SetUIState only asks for the change, which a frame then carries out. Running that frame
        // here lets callers check results straight after Enter.
        Console->SetUIState(State, 0);
        TickFrames(1);
    }
    // In-game data that leaving the game forgets: the quest target, a timed item, a castle, a goods list.
    void FillGameData()
    {
        // Each value set here has its check in ExpectGameData, so the two must be changed
        // together. Castle 3 gives the castle map its single entry.
        Console->OnUpdateCastleMorality(3, 40);
        Console->SetQuestOn(1);
        Console->SetShowTargetInRadar(1);
        Console->SetShowArrow(1);
        // The inventory and the warehouse item have different numbers, so if the two lists were
        // mixed up, the lookups of 70 and 71 would both miss.
        NCPeriodItemManager::GetObjPtr()->UpdatePeriodItem(70, 600);
        NCPeriodItemManager::GetObjPtr()->UpdateWareHousePeriodItem(71, 600);
        NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
        Goods.AddItem(1, 100, 7, TEXT("Lantern"), FString(), 0, 1, 0, FString(), FString());
        // Index 0 is the good just added and a real selection; a cleared list reports -1.
        Goods.SetSelectedIndex(0);
        Goods.SetState(NCGoodsInventoryManager::GIS_Current);
    }
    // Whether the data of FillGameData is all there (1) or all gone (0); mixed fails.
    void ExpectGameData(UBOOL bKept)
    {
        const NCDataManager* Data = Console->GetDataManager();
        // bKept is itself the expected value of the flags and lookups, so it must be exactly 1 or
        // 0, as FillGameData sets the flags to 1.
        EXPECT_EQ(Data->bQuestOn, bKept);
        EXPECT_EQ(Data->ShowTargetInRadar, bKept);
        EXPECT_EQ(Data->ShowArrow, bKept);
        EXPECT_EQ(NCPeriodItemManager::GetObjPtr()->IsExistPeriodItem(70), bKept);
        EXPECT_EQ(NCPeriodItemManager::GetObjPtr()->IsExistWareHousePeriodItem(71), bKept);
        // The map object has to exist in both cases; only its entries go. A failed ASSERT returns
        // from this helper, so the next line does not dereference null, but the calling test goes
        // on.
        ASSERT_NE(Console->GetCastleInfoMap(), nullptr);
        EXPECT_EQ(Console->GetCastleInfoMap()->Num(), bKept ? 1 : 0);
        const NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
        EXPECT_EQ(Goods.GetCount(), bKept ? 1 : 0);
        EXPECT_EQ(Goods.GetSelectedIndex(), bKept ? 0 : -1);
        EXPECT_EQ(Goods.GetState(), bKept ? NCGoodsInventoryManager::GIS_Current : NCGoodsInventoryManager::GIS_NoList);
    }
};

TEST_F(GameStatesTest, EnteringTheGameSwitchesTheInputMethodAndEndsTheAutomaticLogin)
{
    Listen({EnterGame, InputMethod});
    GQvAutoLogin = 3;
    // The counter is global and may already have been raised, so only the difference from this
    // value is compared.
    const INT Analyses = GStats.PerfAnalysisStarts;
    // Starting from full shape shows that entering adds the native flag to the current mode
    // instead of replacing the mode.
    ImmStub_SetConversionMode(IME_CMODE_FULLSHAPE);
    Enter(TEXT("GamingState"));
    EXPECT_EQ(ImmStub_GetConversionMode(), IME_CMODE_FULLSHAPE | IME_CMODE_NATIVE);
    EXPECT_EQ(EventCount(EnterGame), 1);
    // The input method is switched on, then the UI is told once more.
    EXPECT_EQ(EventCount(InputMethod), 2);
    EXPECT_EQ(GQvAutoLogin, 0);
    EXPECT_EQ(GStats.PerfAnalysisStarts, Analyses + 1);

    Events.Empty();
    // Both the state and the language type differ from the first entry, so the kept login value
    // and the unchanged analysis count hold for the two together.
    GLanguageType = 1;
    GQvAutoLogin = 3;
    Enter(TEXT("ArenaGamingState"));
    EXPECT_EQ(GQvAutoLogin, 3);
    EXPECT_EQ(GStats.PerfAnalysisStarts, Analyses + 1);
    EXPECT_EQ(EventCount(EnterGame), 1);
    EXPECT_EQ(EventCount(InputMethod), 1); // leaving GamingState switches it off
}

// Where the localization asks for it, the first entry into a gaming state offers the chat entry
// select mode once and saves that it was offered.
TEST_F(GameStatesTest, EnteringTheGameOffersTheChatEntryModeOnce)
{
    constexpr INT ChatSelectionPrompt = 10041;
    Listen({ChatSelectionPrompt});
    Enter(TEXT("GamingState"));
    EXPECT_EQ(EventCount(ChatSelectionPrompt), 0);

    GQvLocalizationEnterChattingSelectMode = 1;
    // Passes through another state so that the next Enter is a fresh entry into GamingState.
    Enter(TEXT("CharacterSelectState"));
    Enter(TEXT("GamingState"));
    EXPECT_EQ(EventCount(ChatSelectionPrompt), 1);
    EXPECT_EQ(GIsEnterChattingSelectMode, 1);
    UBOOL bSaved = 0;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Communication"), TEXT("EnterChattingSelectMode"), bSaved, TEXT("Option.ini")));
    EXPECT_EQ(bSaved, 1);

    // The events are not emptied here, so the count of 1 below is still the first offer and the
    // arena has added none.
    Enter(TEXT("CharacterSelectState"));
    Enter(TEXT("ArenaGamingState"));
    EXPECT_EQ(EventCount(ChatSelectionPrompt), 1);
}

TEST_F(GameStatesTest, LeavingTheGameForAnOverlayOnlyHidesTheWindows)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Hud"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("GamingState"));
    Enter(TEXT("GamingState"));
    FillGameData();
    // Listening starts, and the journal is emptied, only after the entry; otherwise the events and
    // window calls of entering would be counted as part of leaving.
    Listen({LeaveGame, LeavingGame, InputMethod});
    Journal().Empty();
    Enter(TEXT("TrainingRoomState"));
    ExpectGameData(1);
    const TArray<FString> Expected = {TEXT("packet Hud"), TEXT("hide Hud")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    // LeavingGame comes with this exit and with the clearing one in the next test; LeaveGame comes
    // only with the clearing one.
    EXPECT_EQ(EventCount(LeavingGame), 1);
    EXPECT_EQ(EventCount(LeaveGame), 0);
    EXPECT_EQ(EventCount(InputMethod), 0);
}

TEST_F(GameStatesTest, LeavingTheGameForAnyOtherStateClearsIt)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Hud"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("GamingState"));
    Enter(TEXT("GamingState"));
    FillGameData();
    Listen({LeaveGame, LeavingGame, InputMethod});
    Journal().Empty();
    Enter(TEXT("CharacterSelectState"));
    ExpectGameData(0);
    // The first two lines are the same as on leaving for an overlay. Then the window is told which
    // state it leaves, by its name in capitals, and is cleared last.
    const TArray<FString> Expected = {TEXT("packet Hud"), TEXT("hide Hud"), TEXT("leave Hud GAMINGSTATE"),
                                      TEXT("clear Hud")};
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(EventCount(LeavingGame), 1);
    EXPECT_EQ(EventCount(LeaveGame), 1);
    EXPECT_EQ(EventCount(InputMethod), 1);
}

TEST_F(GameStatesTest, TheArenaHasItsOwnOverlaysAndPlainHiding)
{
    NCStateJournalWnd* Window = AddWnd(TEXT("Arena"), NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, TEXT("ArenaGamingState"));
    Enter(TEXT("ArenaGamingState"));
    Listen({LeaveGame});
    Journal().Empty();
    Enter(TEXT("ArenaPickState"));
    // Unlike GamingState's exit to an overlay, this one writes no packet line before the hide.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("hide Arena")}));
    EXPECT_EQ(EventCount(LeaveGame), 0);

    Enter(TEXT("ArenaGamingState"));
    Journal().Empty();
    // TrainingRoomState is an overlay for GamingState but not for the arena, so here it counts as
    // leaving the game and clears the window.
    Enter(TEXT("TrainingRoomState"));
    EXPECT_EQ(EventCount(LeaveGame), 1);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("clear Arena")));
}

TEST_F(GameStatesTest, ObserversHideTheChatAndRestoreTheChatEntryMode)
{
    NCStateJournalWnd* Chat = AddWnd(TEXT("ChatWnd"), NCWS_Shown);
    SetIniText(TEXT("Option.ini"), "[Communication]\nEnterChatting=1\n");
    Listen({OlympiadObserver});
    Enter(TEXT("OlympiadObserverState"));
    EXPECT_TRUE(GIsEnterChatting);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("hide ChatWnd")));
    EXPECT_EQ(EventCount(OlympiadObserver), 1);
    EXPECT_FALSE(Chat->IsShowWindow(0));

    // Turned off by hand while observing, so a true flag after leaving can only have been put back
    // from the saved value 1.
    GIsEnterChatting = 0;
    Enter(TEXT("LoginState"));
    EXPECT_TRUE(GIsEnterChatting);
    // Without the key, the flag that was true a moment ago has to come out false.
    SetIniText(TEXT("Option.ini"), "[Communication]\n");
    Enter(TEXT("CuriousHouseObserverState"));
    Enter(TEXT("LoginState"));
    EXPECT_FALSE(GIsEnterChatting);
}

TEST_F(GameStatesTest, BroadcastObserversPutTheMarkFlagAside)
{
    for (const TCHAR* State : {TEXT("BroadcastUserObserverState"), TEXT("EventMatchObserverState")})
    {
        // Set again in each round, because entering the observer state turns it off and leaving
        // has to bring this value back.
        GIsQvMark = 1;
        Enter(State);
        EXPECT_FALSE(GIsQvMark);
        Enter(TEXT("LoginState"));
        EXPECT_TRUE(GIsQvMark);
    }
}

TEST_F(GameStatesTest, TheEffectViewerPreparesItsDataAndTellsTheUI)
{
    Listen({EffectViewer});
    Enter(TEXT("EffectViewerState"));
    // One entry both loads the singleton's data and raises the event; the order of the two is not
    // checked.
    EXPECT_TRUE(NEffectViewerDataManager::GetObjPtr()->IsLoaded());
    EXPECT_EQ(EventCount(EffectViewer), 1);
}

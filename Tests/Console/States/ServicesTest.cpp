/*
 * Checks the smaller services of the console: screen modes, cursors and drags, sounds, the PK
 * mode, network requests, game data lookups and enchant bonuses. Apart from the enchant formulas,
 * which are plain functions, the tests call the console built by the fixture and read the outcome
 * where it lands: a singleton, a global, the main window's cursor, the audio call list, recorded
 * events or recorded requests. Events are recorded only for ids passed to Listen beforehand. The
 * steps inside a test build on each other, because the console and the globals keep their values
 * between them.
 */
#include "StatesTest.h"

#include "GameData/EnchantBonus.h"
#include "UserHardWareInformation.h"

namespace
{
constexpr INT JoypadStatus = 660;
constexpr INT ServerAgeLimit = 170;
}

class ServicesTest : public StatesTest
{
protected:
    // Returned by reference, so a test can overwrite the singleton in place and the console then
    // works on those values.
    QvUserHardWareInformation& Screen() { return *QvUserHardWareInformation::GetObj(); }
    INT CurrentCursor() { return Console->GetVirtualWndMain()->GetCurrentCursor(); }
};

TEST_F(ServicesTest, ScreenModesSetTheFlagsTheEngineApplies)
{
    struct FCase
    {
        const char* Name;
        UBOOL bFull;
        UBOOL bFake;
        INT Mode;
        INT ExpectedMode;
        UBOOL bFullChanged;
        UBOOL bFakeChanged;
    };
    // Mode 0 is full, 1 is fake full and 2 is a window. A changed flag is expected just where the
    // mode alters that setting: full to fake turns one off and the other on, so both are marked,
    // while fake to fake marks neither. Mode 7 is ignored, so the full screen set up beforehand
    // still reads as 0.
    const FCase Cases[] = {
        {"window to full", 0, 0, 0, 0, 1, 0},
        {"full to fake", 1, 0, 1, 1, 1, 1},
        {"fake stays fake", 0, 1, 1, 1, 0, 0},
        {"full to window", 1, 1, 2, 2, 1, 1},
        {"fake to window", 0, 1, 2, 2, 0, 1},
        {"unknown mode", 1, 0, 7, 0, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh object clears the changed flags, which the case before may have left set.
        Screen() = QvUserHardWareInformation();
        Screen().bFullScreen = Case.bFull;
        Screen().bFakeFullScreen = Case.bFake;
        Console->ChangeFullScreenMode(Case.Mode);
        EXPECT_EQ(Console->GetScreenMode(), Case.ExpectedMode) << Case.Name;
        EXPECT_EQ(Screen().bFullScreenChanged, Case.bFullChanged) << Case.Name;
        EXPECT_EQ(Screen().bFakeFullScreenChanged, Case.bFakeChanged) << Case.Name;
    }
}

TEST_F(ServicesTest, TogglingTwiceFromAWindowComesBackToTheWindow)
{
    // The toggle moves between 0 and 2 and passes over the fake mode 1.
    Console->ToggleFullScreenMode();
    EXPECT_EQ(Console->GetScreenMode(), 0);
    Console->ToggleFullScreenMode();
    EXPECT_EQ(Console->GetScreenMode(), 2);
}

TEST_F(ServicesTest, ADragHoldsTheDragCursorUntilItEnds)
{
    // With colour cursors off, SetQvCursor leaves the window's cursor alone: the -1 read here is
    // checked at the end of the test.
    GQvUseColorCursor = 0;
    Console->SetQvCursor(1, nullptr, nullptr);
    const INT Idle = CurrentCursor();
    GQvUseColorCursor = 1;
    Console->SetQvCursor(0, nullptr, nullptr);
    ASSERT_EQ(CurrentCursor(), 0);

    // Both non-zero states must behave alike. The second round starts from cursor 7, so the 4 it
    // expects is set anew and not left over.
    for (const INT State : {1, 2})
    {
        Console->SetDragDropState(State, nullptr, nullptr, Console->GetConsole());
        EXPECT_EQ(CurrentCursor(), 4) << State;
        EXPECT_EQ(GDragCursorLock, 1) << State;
        // While GDragCursorLock is 1 a request for another cursor is dropped, so 4 stays.
        Console->SetQvCursor(7, nullptr, nullptr);
        EXPECT_EQ(CurrentCursor(), 4) << State;
        NCWindowBase* Source = nullptr;
        EXPECT_EQ(Console->GetDragDropState(nullptr, &Source), State);
        EXPECT_EQ(Source, Console->GetConsole());

        // State 0 ends the drag: it releases the lock and clears the source window, after which
        // the same request for cursor 7 goes through.
        Console->SetDragDropState(0, nullptr, nullptr, nullptr);
        EXPECT_EQ(GDragCursorLock, 0);
        EXPECT_EQ(Console->GetDragDropState(nullptr, &Source), 0);
        EXPECT_EQ(Source, nullptr);
        Console->SetQvCursor(7, nullptr, nullptr);
        EXPECT_EQ(CurrentCursor(), 7);
    }
    EXPECT_EQ(Idle, -1);
}

TEST_F(ServicesTest, ANewDraggedWindowEndsTheDragOfThePreviousOne)
{
    NCStateJournalWnd* First = AddWnd(TEXT("First"), NCWS_Shown);
    NCStateJournalWnd* Second = AddWnd(TEXT("Second"), NCWS_Shown);
    // Setting the same window twice raises no end message; only the change to Second tells First
    // that its drag is over.
    Console->SetCurrentDraggingWnd(First);
    Console->SetCurrentDraggingWnd(First);
    Console->SetCurrentDraggingWnd(Second);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("dragend First")}));
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), Second);
    // The console must not keep a pointer to a dragged window that is gone. The window is
    // unregistered before it is deleted.
    Console->GetConsole()->UnRegisterChildWindow(Second->GetHandle());
    delete Second;
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), nullptr);
}

TEST_F(ServicesTest, ConsoleSoundsComeFromTheSoundTable)
{
    FLogCapture Log;
    // These five indices and the name "None" lead to just two PlaySound calls and two warnings, so
    // a request may also pass with neither.
    for (const INT Index : {5, 21, 22, -1, 0})
        Console->PlayConsoleSound(Index);
    Console->PlayConsoleSound(TEXT("None"), 0);
    Console->PlayConsoleVoice(TEXT("Voice.hello"));
    Console->StopConsoleMusic();
    const TArray<FString> Expected = {TEXT("PlaySound itemsound.window_open 0"),
                                      TEXT("PlaySound InterfaceSound.click_01 0"), TEXT("PlayVoice Voice.hello"),
                                      TEXT("StopMusic 0 0")};
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls(), Expected);
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
}

TEST_F(ServicesTest, PKModeIsOffForYoungUsersOfLanguageZero)
{
    Listen({ServerAgeLimit});
    // The mode is switched on once and stays stored. IsPKMode hides it while the language is 0 and
    // the limit for young users holds, so changing either condition reveals it without a second
    // EnablePKMode.
    Console->EnablePKMode();
    EXPECT_EQ(Console->IsLimitContentForYoungUsers(), 1);
    EXPECT_EQ(Console->IsPKMode(), 0);
    GLanguageType = 1;
    EXPECT_EQ(Console->IsPKMode(), 1);
    GLanguageType = 0;
    Console->SetServerAgeLimit(1);
    EXPECT_EQ(Console->IsPKMode(), 1);
    Console->DisablePKMode();
    EXPECT_EQ(Console->IsPKMode(), 0);
    EXPECT_EQ(EventParams(ServerAgeLimit), TArray<FString>{TEXT("ServerAgeLimit=1")});
}

TEST_F(ServicesTest, TheMarkFlagIsRestoredOnlyOnce)
{
    GIsQvMark = 1;
    // SetPrevQvMark keeps the value it is given and also clears the global flag.
    Console->SetPrevQvMark(GIsQvMark);
    EXPECT_FALSE(GIsQvMark);
    Console->RestorePrevQvMark();
    EXPECT_TRUE(GIsQvMark);
    // Cleared by hand so that a second restore of the saved 1 would show. The saved value is used
    // up by the first restore.
    GIsQvMark = 0;
    Console->RestorePrevQvMark();
    EXPECT_FALSE(GIsQvMark);
}

TEST_F(ServicesTest, TheJoypadStatusNeedsBothSwitches)
{
    Listen({JoypadStatus});
    // The event is raised on each update, also when the joypad is off, so the first call already
    // yields OnOff=0.
    Console->UpdateJoypadStatus();
    GQvCanUseJoystick = 1;
    GQvUsingJoystick = 1;
    Console->UpdateJoypadStatus();
    const TArray<FString> Expected = {TEXT("OnOff=0"), TEXT("OnOff=1")};
    EXPECT_EQ(EventParams(JoypadStatus), Expected);
}

TEST_F(ServicesTest, RequestsGoToTheNetworkObject)
{
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(9));
    Stack.PushBack(TEXT("pick"));
    // The request must read the stack in the order of pushing, 9 before "pick". One value still
    // counts as remaining afterwards, although both were sent.
    Stack.Top();
    EXPECT_EQ(Console->RequestKeyMapping(), 1);
    EXPECT_EQ(Console->RequestSaveKeyMapping(nullptr, 12), 1);
    EXPECT_EQ(Console->RequestPledgePower(1, 1, nullptr), 1);
    EXPECT_EQ(Console->RequestMultiSellChoose(Stack), 1);
    EXPECT_EQ(Requests(TEXT("RequestSaveKeyMapping")), TArray<FString>{TEXT("12")});
    // The null last argument is recorded as "-", and the arguments are joined with "|" by
    // Requests.
    EXPECT_EQ(Requests(TEXT("RequestPledgePower")), TArray<FString>{TEXT("1|1|-")});
    EXPECT_EQ(Requests(TEXT("RequestMultiSellChoose")), TArray<FString>{TEXT("9|pick")});
    EXPECT_EQ(Stack.Remaining(), 1);
}

TEST_F(ServicesTest, ItemsAndNPCsAreLookedUpInTheGameData)
{
    GQvGameData->SetNpcData(7, FQvNpcData{TEXT("Healer"), 1});
    EXPECT_EQ(Console->IsHPShowableNPC(7), 1);
    // No data was set for 8, and an id without data must answer 0.
    EXPECT_EQ(Console->IsHPShowableNPC(8), 0);
    EXPECT_EQ(Console->HasAdditionalName(0), 0);
    EXPECT_EQ(Console->GetItemName(-1), nullptr);
}

TEST_F(ServicesTest, EnchantFormulasStepEveryThreeLevels)
{
    struct FCase
    {
        DOUBLE (*Formula)(INT);
        INT Level;
        DOUBLE Expected;
    };
    // Levels group in threes, and level 0 counts with the first group. For EnchantDamageBonus01
    // levels 0 to 3 give 6, level 4 opens the second group with 12, and level 15 is in the fifth
    // with 5 * 6 = 30, which is also the cap seen at 40. A negative level gives 0.
    // EnchantBonusTier01 starts one group later: 0 at level 3, 0.2 at 4 and at most 0.4.
    const FCase Cases[] = {
        {EnchantDamageBonus01, -2, 0.0}, {EnchantDamageBonus01, 0, 6.0},   {EnchantDamageBonus01, 3, 6.0},
        {EnchantDamageBonus01, 4, 12.0}, {EnchantDamageBonus01, 15, 30.0}, {EnchantDamageBonus01, 40, 30.0},
        {EnchantDamageBonus09, 7, 54.0}, {EnchantDamageBonus12, 1, 8.0},   {EnchantBonusTier01, 3, 0.0},
        {EnchantBonusTier01, 4, 0.2},    {EnchantBonusTier01, 9, 0.4},     {EnchantBonusTier01, 20, 0.4},
        {EnchantBonusTier07, 7, 0.68},   {EnchantBonusTier12, 8, 2.0},
    };
    for (const FCase& Case : Cases)
        EXPECT_DOUBLE_EQ(Case.Formula(Case.Level), Case.Expected) << Case.Level;
}

// The console's time-measure manager over the fake clock: timers and their chat
// lines, the packet delay check and its switches, the host's entry points, the
// script natives and the Flash callbacks.
#include "StatesTest.h"

#include "PacketTables.h"
#include "Time.h"
#include "Flash/GlobalGFxDelegate.h"
#include "Tools/NCTimeMeasureManager.h"

namespace
{
// The colours are written as alpha, red, green and blue, one byte each, and all four are opaque.
constexpr DWORD TimeMeasureYellow = 0xFFFFFF00;
constexpr DWORD TimeMeasureCyan = 0xFF00FFFF;
constexpr DWORD TimeMeasureGreen = 0xFF00FF00;
constexpr DWORD TimeMeasureRed = 0xFFFF0000;

// A packet's position in its table is its id: RequestMove is 0 and RequestAttack is 1.
const TCHAR* const TimeMeasurePackets[] = {TEXT("RequestMove"), TEXT("RequestAttack")};
// The first name is longer than the fifteen characters that the lookup compares; they end at
// "ExLongPacketNam".
const TCHAR* const TimeMeasureExPackets[] = {TEXT("ExLongPacketNameAB"), TEXT("ExShort")};

FString TimeMeasurePiece(const FString& Text, DWORD Color)
{
    return StyledChatPiece(Text, Color, 0);
}

// A timer's line: name, count, starts when they differ, average and total.
FString TimeMeasureTimerLine(const TCHAR* Name, INT Count, INT Starts, const TCHAR* Average, const TCHAR* Total)
{
    FString Line = FString(Name) + TEXT(" ") + TimeMeasurePiece(FString::Printf(TEXT("%d"), Count), TimeMeasureYellow);
    // Nested starts raise the number of starts above the number of measurements. Without its
    // colours such a line reads "Nested 1 (2) x 4.000000 = 4.000000 ms".
    if (Starts != Count)
        Line += FString::Printf(TEXT(" (%d)"), Starts);
    Line += TEXT(" x ") + TimeMeasurePiece(Average, TimeMeasureCyan) + TEXT(" = ") +
            TimeMeasurePiece(FString(Total) + TEXT(" ms"), TimeMeasureGreen);
    return ChatSystemLine(Line);
}

// Packet is the name with its id in brackets, such as "Move(7)", since the switch lines show both
// while the timer lines show the name alone.
FString TimeMeasurePacketLine(const TCHAR* Category, const TCHAR* Packet, UBOOL bOn)
{
    return ChatSystemLine(FString(TEXT("TM::")) + Category + TEXT(" - ") + TimeMeasurePiece(Packet, TimeMeasureYellow) +
                          TEXT(" is now ") +
                          TimeMeasurePiece(bOn ? TEXT("On") : TEXT("Off"), bOn ? TimeMeasureGreen : TimeMeasureRed));
}

// Here the category's name is coloured; in a packet's line it is plain and the packet's name has
// the colour.
FString TimeMeasureCategoryLine(const TCHAR* Category, UBOOL bOn)
{
    return ChatSystemLine(TEXT("TM::") + TimeMeasurePiece(Category, TimeMeasureYellow) + TEXT(" is now ") +
                          TimeMeasurePiece(bOn ? TEXT("On") : TEXT("Off"), bOn ? TimeMeasureGreen : TimeMeasureRed));
}
}

class TimeMeasureTest : public StatesTest
{
protected:
    void SetUp() override
    {
        // Has to come first, because the code below uses the console that the base class provides.
        StatesTest::SetUp();
        // With the fake clock, time passes just when a test advances it, so the expected
        // milliseconds can be compared as exact text.
        appUseFakeClock(100.0, 0);
        Manager = Console->GetTimeMeasureManager();
        ASSERT_NE(Manager, nullptr);
        // The packet tables are global pointers. They are set to the short test tables here and
        // cleared again in TearDown, so no other test looks names up in them.
        GQvUserPacketTableName = TimeMeasurePackets;
        GQvUserPacketTableSize = 2;
        GQvUserExPacketTableName = TimeMeasureExPackets;
        GQvUserExPacketTableSize = 2;
        Listen({ChatMessage});
    }

    void TearDown() override
    {
        GQvUserPacketTableName = nullptr;
        GQvUserPacketTableSize = 0;
        GQvUserExPacketTableName = nullptr;
        GQvUserExPacketTableSize = 0;
        // The script objects and the fake clock belong to this class, so both are gone before the
        // base class takes down the rest.
        Scripts.DeleteAll();
        appUseRealClock();
        StatesTest::TearDown();
    }

    // One start and end Milliseconds apart.
    void Measure(INT Index, DOUBLE Milliseconds)
    {
        Manager->MeasureTimeStart(Index);
        // The clock counts in seconds: 2.0 milliseconds advance it by 0.002.
        appAdvanceFakeClock(Milliseconds / 1000.0);
        Manager->MeasureTimeEnd(Index);
    }

    // The chat lines printed since the last call.
    TArray<FString> TakeLines()
    {
        TArray<FString> Lines = EventParams(ChatMessage);
        // Emptying the record lets each check see just the lines printed since the previous one.
        Events.Empty();
        return Lines;
    }

    // Calls a script native with one integer argument. Besides the call itself it checks that the
    // native read its arguments up to the end of the call, as a wrong number of reads would leave
    // the script at the wrong place.
    void Native(const TCHAR* Name, INT Index)
    {
        FScriptCall Run;
        Run.Int(Index);
        EXPECT_TRUE(Run.Run(Script(), Name)) << FString(Name).ToUtf8();
        EXPECT_EQ(Run.StoppedAt(), Run.EndOfCall());
    }

    UUIScript* Script()
    {
        // The script object is made on first use and then shared by all calls of the test.
        if (!UIScript)
            UIScript = Scripts.Add(UUIScript::StaticClass());
        return UIScript;
    }

    NCTimeMeasureManager* Manager = nullptr;
    // The base class keeps its own list private, so this class has a second one and must delete
    // its objects itself.
    FTestScripts Scripts;
    UUIScript* UIScript = nullptr;
};

TEST_F(TimeMeasureTest, RepeatedMeasurementsPrintTheirAverageAndTotalOnce)
{
    // The name has 35 characters, of which the manager keeps the first 29.
    const INT Timer = Manager->AddTimeData(TEXT("LoadTimerWithAVeryLongNameThatIsCut"));
    Manager->MeasureTimeOn(Timer);
    // Three measurements of 2 ms each give the average 2.000000 and the total 6.000000.
    for (INT Round = 0; Round < 3; ++Round)
        Measure(Timer, 2.0);
    Manager->PrintTime();
    EXPECT_EQ(TakeLines(), TArray<FString>{TimeMeasureTimerLine(TEXT("LoadTimerWithAVeryLongNameTha"), 3, 3,
                                                                TEXT("2.000000"), TEXT("6.000000"))});

    // Printing reset the timer and switched it off until it is switched on again.
    Manager->PrintTime();
    // The timer is off, so these 5 ms are lost. The line further down shows count 1 and 5 ms,
    // which also proves that the earlier 6 ms were reset.
    Measure(Timer, 5.0);
    Manager->PrintTime();
    EXPECT_EQ(TakeLines(), TArray<FString>());
    Manager->MeasureTimeOn(Timer);
    Measure(Timer, 5.0);
    Manager->PrintTime();
    EXPECT_EQ(TakeLines(), TArray<FString>{TimeMeasureTimerLine(TEXT("LoadTimerWithAVeryLongNameTha"), 1, 1,
                                                                TEXT("5.000000"), TEXT("5.000000"))});
}

TEST_F(TimeMeasureTest, NestedStartsMakeOneMeasurementFromTheLatestStart)
{
    const INT Other = Manager->AddTimeData(TEXT("Idle"));
    const INT Timer = Manager->AddTimeData(TEXT("Nested"));
    Manager->MeasureTimeOn(Other);
    Manager->MeasureTimeOn(Timer);
    // The starts fall at 0 and 5 ms, the ends at 8 and 9 ms. The first end merely closes the inner
    // level; the last one completes the measurement, counted from the latest start: 9 - 5 = 4 ms,
    // with one measurement from two starts.
    Manager->MeasureTimeStart(Timer);
    appAdvanceFakeClock(0.005);
    Manager->MeasureTimeStart(Timer);
    appAdvanceFakeClock(0.003);
    Manager->MeasureTimeEnd(Timer);
    appAdvanceFakeClock(0.001);
    Manager->MeasureTimeEnd(Timer);
    Manager->PrintTime();
    // The timer without a completed measurement prints nothing.
    EXPECT_EQ(TakeLines(),
              TArray<FString>{TimeMeasureTimerLine(TEXT("Nested"), 1, 2, TEXT("4.000000"), TEXT("4.000000"))});
}

TEST_F(TimeMeasureTest, OnlyASwitchedOnTimerWithBalancedCallsMeasures)
{
    const INT Timer = Manager->AddTimeData(TEXT("Kept"));
    Measure(Timer, 1.0); // a new timer is off
    Manager->MeasureTimeOn(Timer);
    Measure(Timer, 2.0);
    Manager->MeasureTimeOff(Timer); // the measurement stays, nothing more is added
    Measure(Timer, 7.0);
    // The indices just outside the range on either side. All calls with them must be ignored
    // without disturbing the real timer.
    for (const INT Unknown : {-1, Timer + 1})
    {
        Manager->MeasureTimeOn(Unknown);
        Measure(Unknown, 1.0);
    }
    Manager->PrintTime();
    // Of the 1, 2 and 7 ms measured on this timer, just the 2 ms fell in while it was on.
    EXPECT_EQ(TakeLines(),
              TArray<FString>{TimeMeasureTimerLine(TEXT("Kept"), 1, 1, TEXT("2.000000"), TEXT("2.000000"))});

    // An end without a start leaves the depth below zero: the next pair measures
    // nothing.
    Manager->MeasureTimeOn(Timer);
    Manager->MeasureTimeEnd(Timer);
    Measure(Timer, 3.0);
    Manager->PrintTime();
    EXPECT_EQ(TakeLines(), TArray<FString>());
}

TEST_F(TimeMeasureTest, TheNativesDriveTheConsolesTimers)
{
    const INT Timer = Console->AddTimeData(TEXT("Script"));
    Native(TEXT("MeasureTimeOn"), Timer);
    Native(TEXT("MeasureTimeStart"), Timer);
    appAdvanceFakeClock(0.010);
    // A second start after 10 ms. The measurement runs from here, so the result is 2.5 ms and not
    // 12.5.
    Native(TEXT("MeasureTimeStart"), Timer);
    appAdvanceFakeClock(0.0025);
    Native(TEXT("MeasureTimeEnd"), Timer);
    Native(TEXT("MeasureTimeEnd"), Timer);
    // No timer has this index. The native must still read its argument to the end and then do
    // nothing.
    Native(TEXT("MeasureTimeStart"), Timer + 5);
    Console->PrintTime();
    EXPECT_EQ(TakeLines(),
              TArray<FString>{TimeMeasureTimerLine(TEXT("Script"), 1, 2, TEXT("2.500000"), TEXT("2.500000"))});

    Native(TEXT("MeasureTimeOn"), Timer);
    // Switched off again before any measurement, so the timer has nothing to print.
    Native(TEXT("MeasureTimeOff"), Timer);
    Native(TEXT("MeasureTimeStart"), Timer);
    Native(TEXT("MeasureTimeEnd"), Timer);
    Console->PrintTime();
    EXPECT_EQ(TakeLines(), TArray<FString>());
}

TEST_F(TimeMeasureTest, TheFlashCallbacksDriveTheConsolesTimers)
{
    using Scaleform::GFx::Value;
    // Calls a callback as a movie would, with a single argument; the two null arguments are not
    // needed by the callbacks used here.
    const auto Call = [](FxDelegateHandler::CallbackFn Callback, const Value& Argument) {
        Callback(FxDelegateArgs(nullptr, nullptr, &Argument, 1));
    };
    Call(&GlobalGFxDelegate::AddTimeData, Value(TEXT("Movie")));
    Call(&GlobalGFxDelegate::AddTimeData, Value(3)); // not a name: no timer
    const INT Timer = 0;
    // The first timer has index 0. That this one gets 1 shows that the call with a number added
    // none.
    EXPECT_EQ(Console->AddTimeData(TEXT("Next")), Timer + 1);
    Call(&GlobalGFxDelegate::MeasureTimeOn, Value(Timer));
    Call(&GlobalGFxDelegate::MeasureTimeStart, Value(Timer));
    appAdvanceFakeClock(0.006);
    Call(&GlobalGFxDelegate::MeasureTimeEnd, Value(Timer));
    // Off keeps the finished 6 ms; the start and end after it add neither a count nor a start to
    // the line.
    Call(&GlobalGFxDelegate::MeasureTimeOff, Value(Timer));
    Call(&GlobalGFxDelegate::MeasureTimeStart, Value(Timer));
    Call(&GlobalGFxDelegate::MeasureTimeEnd, Value(Timer));
    Console->PrintTime();
    EXPECT_EQ(TakeLines(),
              TArray<FString>{TimeMeasureTimerLine(TEXT("Movie"), 1, 1, TEXT("6.000000"), TEXT("6.000000"))});
}

TEST_F(TimeMeasureTest, PacketsAreLookedUpByTheirFirstFifteenCharacters)
{
    // Upper and lower case are treated alike. "ExLongPacketNameZZ" differs from the table after
    // the fifteenth character and is still found. Ids from the second table are raised by
    // ExPacketBase, so they can be told from those of the first.
    const std::pair<const TCHAR*, INT> Cases[] = {
        {TEXT("RequestMove"), 0},
        {TEXT("requestattack"), 1},
        {TEXT("Attack"), -1}, // only whole words from their start
        {TEXT("ExShort"), NCTimeMeasureManager::ExPacketBase + 1},
        {TEXT("ExLongPacketNameZZ"), NCTimeMeasureManager::ExPacketBase},
        {TEXT("Nothing"), -1},
    };
    for (const auto& [Name, Expected] : Cases)
        EXPECT_EQ(NCTimeMeasureManager::FindCmdIDFromUserPacketTable(Name), Expected) << FString(Name).ToUtf8();
}

TEST_F(TimeMeasureTest, ASwitchedOnPacketPrintsItsHandlingTime)
{
    // A packet is timed when both its own check and its category are on. This switches on the
    // check of packet 7 alone.
    Manager->TogglePDTCheck(NCTimeMeasureManager::PDT_Packet, 7, TEXT("Move"));
    EXPECT_EQ(TakeLines(), TArray<FString>{TimeMeasurePacketLine(TEXT("PACKET_S"), TEXT("Move(7)"), 1)});

    // The category is still off: nothing is timed.
    Console->PDTCheckStart(NCTimeMeasureManager::PDT_Packet, 7);
    appAdvanceFakeClock(0.003);
    Console->PDTCheckEnd(NCTimeMeasureManager::PDT_Packet, 7);
    EXPECT_EQ(TakeLines(), TArray<FString>());

    Manager->SetPDTEnable(NCTimeMeasureManager::PDT_Packet, 1);
    // Setting the state it already has prints nothing, so one line is expected for the two calls.
    Manager->SetPDTEnable(NCTimeMeasureManager::PDT_Packet, 1);
    EXPECT_EQ(TakeLines(), TArray<FString>{TimeMeasureCategoryLine(TEXT("PACKET_S"), 1)});
    // Packet 8 was not switched on, so the category alone does not make it print.
    for (const INT Packet : {7, 8})
    {
        Console->PDTCheckStart(NCTimeMeasureManager::PDT_Packet, Packet);
        appAdvanceFakeClock(0.003);
        Console->PDTCheckEnd(NCTimeMeasureManager::PDT_Packet, Packet);
    }
    // The line appears when the check ends, without a call of PrintTime.
    EXPECT_EQ(TakeLines(),
              TArray<FString>{TimeMeasureTimerLine(TEXT("Move"), 1, 1, TEXT("3.000000"), TEXT("3.000000"))});

    // The second switch turns the check off and keeps the timer.
    Manager->TogglePDTCheck(NCTimeMeasureManager::PDT_Packet, 7, TEXT("Move"));
    Console->PDTCheckStart(NCTimeMeasureManager::PDT_Packet, 7);
    Console->PDTCheckEnd(NCTimeMeasureManager::PDT_Packet, 7);
    Manager->TogglePDTEnable(NCTimeMeasureManager::PDT_Packet);
    Manager->TogglePDTEnable(NCTimeMeasureManager::PDT_Packet);
    // No category has this number; the call changes and prints nothing.
    Manager->TogglePDTEnable(-1);
    const TArray<FString> Expected = {TimeMeasurePacketLine(TEXT("PACKET_S"), TEXT("Move(7)"), 0),
                                      TimeMeasureCategoryLine(TEXT("PACKET_S"), 0),
                                      TimeMeasureCategoryLine(TEXT("PACKET_S"), 1)};
    EXPECT_EQ(TakeLines(), Expected);
}

TEST_F(TimeMeasureTest, PacketsAreSwitchedByName)
{
    Manager->TogglePacketPDTByName(TEXT("Nothing"));
    EXPECT_EQ(TakeLines(), TArray<FString>{ChatSystemLine(TEXT("TM : Unknown Packet Name !!!"))});
    // An unknown name must not switch on a category as a side effect.
    EXPECT_FALSE(Manager->IsPDTEnabled(NCTimeMeasureManager::PDT_Packet));
    EXPECT_FALSE(Manager->IsPDTEnabled(NCTimeMeasureManager::PDT_ExPacket));

    Manager->TogglePacketPDTByName(TEXT("ExLongPacketNameZZ"));
    Manager->TogglePacketPDTByName(TEXT("RequestAttack"));
    // Switching a packet on by name first switches on its category, if that is off. The printed
    // name is the table's full one, not the one typed, and the id is the position in its table
    // without ExPacketBase.
    const TArray<FString> Expected = {TimeMeasureCategoryLine(TEXT("PACKET_EX"), 1),
                                      TimeMeasurePacketLine(TEXT("PACKET_EX"), TEXT("ExLongPacketNameAB(0)"), 1),
                                      TimeMeasureCategoryLine(TEXT("PACKET_S"), 1),
                                      TimeMeasurePacketLine(TEXT("PACKET_S"), TEXT("RequestAttack(1)"), 1)};
    EXPECT_EQ(TakeLines(), Expected);

    // The check takes the category and the plain position 0, not the raised id that the name
    // lookup returns.
    Console->PDTCheckStart(NCTimeMeasureManager::PDT_ExPacket, 0);
    appAdvanceFakeClock(0.004);
    Console->PDTCheckEnd(NCTimeMeasureManager::PDT_ExPacket, 0);
    EXPECT_EQ(TakeLines(), TArray<FString>{TimeMeasureTimerLine(TEXT("ExLongPacketNameAB"), 1, 1, TEXT("4.000000"),
                                                                TEXT("4.000000"))});
}

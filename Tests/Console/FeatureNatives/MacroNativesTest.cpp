// The macro natives: which edited macros are refused, the entries the command lines convert to
// (after the count of leading lines), the list event, and a deletion reported as soon as it is
// asked for.
#include "FeatureNativesTest.h"

#include "Binding/MacroAPI.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCMacro.h"

class MacroNativesTest : public FeatureNativesTest
{
protected:
    static constexpr INT MacroListEvent = 1250;
    static constexpr INT MacroDeletedEvent = 1270;

    void SetUp() override
    {
        FeatureNativesTest::SetUp();
        GQvGameData->SetCommand(24, TEXT("useskill"));
        GQvGameData->SetCommand(76, TEXT("delay"));
        GQvGameData->SetCommand(167, TEXT("future"));
        GQvGameData->SetCommand(168, TEXT("beyond"));
        MacroRecord Existing(5);
        Existing.Name = TEXT("Buffs");
        Console->ReceiveMacroListInfo(0, 0, Existing, 1, 0);
    }

    // Twelve lines: the given ones first, then empty lines.
    static TArray<FString> Lines(std::initializer_list<const TCHAR*> Given)
    {
        TArray<FString> Result;
        for (const TCHAR* Line : Given)
            Result.AddItem(Line);
        while (Result.Num() < UMacroAPI::CommandLineCount)
            Result.AddItem(FString());
        return Result;
    }

    // Runs RequestMakeMacro; its result.
    bool MakeMacro(INT MacroID, const TCHAR* Name, TArray<FString> CommandLines, INT LowHalf = 1, INT HighHalf = 0)
    {
        const UBOOL bSent = CallOn<UMacroAPI, UBOOL>(TEXT("RequestMakeMacro"), [&](FScriptCall& Call) {
            Call.Struct(ItemID(MacroID, 0))
                .String(Name)
                .String(TEXT("First"))
                .Int(LowHalf)
                .Int(HighHalf)
                .String(TEXT("Second"))
                .Variable(CommandLines);
        });
        return bSent != 0;
    }
};

TEST_F(MacroNativesTest, RefusedMacrosSendNothing)
{
    const struct
    {
        const char* Why;
        INT MacroID;
        const TCHAR* Name;
        TArray<FString> CommandLines;
        bool bSent;
    } Cases[] = {
        {"a gap before a filled line", 0, TEXT("New"), Lines({TEXT("hello"), TEXT(""), TEXT("again")}), false},
        {"an empty first line", 0, TEXT("New"), Lines({TEXT(""), TEXT("hello")}), false},
        {"one line instead of twelve", 0, TEXT("New"), TArray<FString>{TEXT("hello")}, false},
        {"a negative delay", 0, TEXT("New"), Lines({TEXT("/delay -1")}), false},
        {"a delay without seconds", 0, TEXT("New"), Lines({TEXT("/delay")}), false},
        {"a command type past the check's bound", 0, TEXT("New"), Lines({TEXT("/beyond")}), false},
        {"a command type the server does not store passes the check", 0, TEXT("New"), Lines({TEXT("/future")}),
         true},
        {"a builder command of a non-builder", 0, TEXT("New"), Lines({TEXT("//summon")}), false},
        {"an empty name", 0, TEXT(""), Lines({TEXT("hello")}), false},
        {"another macro's name", 0, TEXT("Buffs"), Lines({TEXT("hello")}), false},
        {"another macro's name on an edit", 6, TEXT("Buffs"), Lines({TEXT("hello")}), false},
        {"the edited macro keeps its name", 5, TEXT("Buffs"), Lines({TEXT("hello")}), true},
        {"a new name", 0, TEXT("Heals"), Lines({TEXT("hello")}), true},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(MakeMacro(Case.MacroID, Case.Name, Case.CommandLines), Case.bSent) << Case.Why;
        EXPECT_EQ(Sent().Num(), Case.bSent ? 1 : 0) << Case.Why;
    }
}

TEST_F(MacroNativesTest, TheLinesBecomeNumberedEntriesAfterTheirCount)
{
    const TArray<FString> CommandLines =
        Lines({TEXT("/delay 1.256"), TEXT("/delay 2.999"), TEXT("hello"), TEXT("/useskill Power Strike")});
    ASSERT_TRUE(MakeMacro(0, TEXT("Combo"), CommandLines, 0x12345, 0x10007));
    // The count is that of the four leading non-empty lines. Then number, kind, two values and the
    // text of a text line (0 for other kinds); the trailing empty lines give text entries too,
    // beyond the count.
    FString Expected =
        TEXT("RequestMakeMacro 0|Combo|Second|First|467781|4|1|6|1|26|0|2|6|2|99|0|3|3|0|0|hello|4|1|0|0|0");
    for (INT Number = 5; Number <= 12; ++Number)
        Expected += FString::Printf(TEXT("|%d|3|0|0|"), Number);
    EXPECT_TEXT_EQ(Sent(), TArray<FString>{Expected});
}

// A delay longer than the whole seconds an entry holds is stored as the longest delay, not as a
// converted value that overflows.
TEST_F(MacroNativesTest, ADelayPastTheLongestAnEntryHoldsIsStoredAsTheLongest)
{
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Values;
    } Cases[] = {
        {TEXT("/delay 2147483647.5"), TEXT("2147483647|50")},
        {TEXT("/delay 2147483648"), TEXT("2147483647|99")},
        {TEXT("/delay 1e10"), TEXT("2147483647|99")},
        {TEXT("/delay inf"), TEXT("2147483647|99")},
    };
    for (const auto& Case : Cases)
    {
        ASSERT_TRUE(MakeMacro(0, TEXT("Wait"), Lines({Case.Line}))) << Utf8(Case.Line);
        FString Expected = FString::Printf(TEXT("RequestMakeMacro 0|Wait|Second|First|1|1|1|6|%s|0"), Case.Values);
        for (INT Number = 2; Number <= 12; ++Number)
            Expected += FString::Printf(TEXT("|%d|3|0|0|"), Number);
        EXPECT_TEXT_EQ(Sent(), TArray<FString>{Expected}) << Utf8(Case.Line);
    }
}

TEST_F(MacroNativesTest, ALineTheServerDoesNotStoreIsLeftOutAndTheNumbersStayConsecutive)
{
    ASSERT_TRUE(MakeMacro(0, TEXT("Chat"), Lines({TEXT("hello"), TEXT("/future"), TEXT("bye")})));
    // The count is still that of the three leading lines; the type-167 line gives no entry.
    FString Expected = TEXT("RequestMakeMacro 0|Chat|Second|First|1|3|1|3|0|0|hello|2|3|0|0|bye");
    for (INT Number = 3; Number <= 11; ++Number)
        Expected += FString::Printf(TEXT("|%d|3|0|0|"), Number);
    EXPECT_TEXT_EQ(Sent(), TArray<FString>{Expected});
}

TEST_F(MacroNativesTest, TheListAndTheDeletion)
{
    Listen({MacroListEvent, MacroDeletedEvent});
    RunOn<UMacroAPI>(TEXT("RequestMacroList"));
    const TArray<FString> Lists = EventParams(MacroListEvent);
    ASSERT_EQ(Lists.Num(), 1);
    EXPECT_TEXT_EQ(ParamValue(Lists[0], TEXT("Max")), FString(TEXT("1")));
    EXPECT_TEXT_EQ(ParamValue(Lists[0], TEXT("ClassID_0")), FString(TEXT("5")));
    EXPECT_TEXT_EQ(ParamValue(Lists[0], TEXT("MacroName_0")), FString(TEXT("Buffs")));

    RunOn<UMacroAPI>(TEXT("RequestUseMacro"), IDs({ItemID(5, 0)}));
    EXPECT_TRUE(Console->GetDataManager()->MacroGetByMacroID(5)->IsRunning());

    // Reported at once, before (and whatever) the server answers; its answer adds no second report.
    RunOn<UMacroAPI>(TEXT("RequestDeleteMacro"), IDs({ItemID(5, 0)}));
    EXPECT_TEXT_EQ(Sent(), TArray<FString>{TEXT("RequestDeleteMacro 5")});
    const TArray<FString> Deleted = EventParams(MacroDeletedEvent);
    ASSERT_EQ(Deleted.Num(), 1);
    EXPECT_TEXT_EQ(ParamValue(Deleted[0], TEXT("ClassID")), FString(TEXT("5")));
    EXPECT_NE(Console->GetDataManager()->MacroGetByMacroID(5), nullptr) << "the cache waits for the server";
    Console->ReceiveMacroListInfo(0, 0, MacroRecord(), 0, 5);
    EXPECT_EQ(EventParams(MacroDeletedEvent).Num(), 1);
    EXPECT_EQ(Console->GetDataManager()->MacroGetByMacroID(5), nullptr);
}

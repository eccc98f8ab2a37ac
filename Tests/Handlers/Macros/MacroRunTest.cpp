// Running macros frame by frame over a fake clock: delays, the game's reports, repeat passes,
// failing entries, and stopping; the server's macro records.
#include "../HandlerTest.h"
#include "Journal.h"
#include "Printers.h"
#include "MacroGameServicesRecorder.h"
#include "TargetingScene.h"

#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCMacro.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Time.h"
#include "Window/UIEventIDs.h"

#include <cstring>
#include <vector>

namespace
{
constexpr INT SkillSlotType = 2;
constexpr INT MacroSlotType = 4;
constexpr INT ItemSlotType = 1;

// What A and B mean depends on the kind: seconds and hundredths for a delay, page and slot counted
// from 0 for a shortcut, and the id in A for a skill or an item. A command entry uses the line
// instead.
MacroRecordEntry MacroEntry(INT Number, INT Kind, INT A = 0, INT B = 0, const TCHAR* Line = TEXT(""))
{
    MacroRecordEntry Made;
    Made.Number = Number;
    Made.Kind = Kind;
    Made.ValueA = A;
    Made.ValueB = B;
    Made.Line = Line;
    return Made;
}

// One frame's expectation: the seconds it lasts, the entry the macro stands at after it, and
// what the frame used of the game.
struct FMacroFrame
{
    FLOAT Seconds;
    // Counted from 0. It may be one past the last entry, where a macro stands for a frame before
    // its run is closed.
    INT Index;
    // An empty list is a check too: the frame must ask nothing of the game.
    std::vector<const TCHAR*> Calls;
};
}

// Replaces both the clock and the game for the console, so that a macro's progress depends on
// nothing but the frames a test plays. Macros enter through the same console call that takes
// server records, Frame moves time on, and Game collects what the macros ask for until Take
// empties it.
class MacroRunTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        appUseFakeClock(1000.0, 0);
        Console->SetMacroGameServices(&Game);
        Recorder.Listen({MacroCommandLineEvent, MacroListEndEvent, ScriptMessageEvent});
        // Slash lines such as /pickup or /delay are recognised through this table, so a word that
        // a test uses must have its type registered first.
        for (const auto& [Type, Word] : {std::pair{12, TEXT("target")}, {14, TEXT("pickup")}, {24, TEXT("useskill")},
                                         {27, TEXT("useshortcut")}, {76, TEXT("delay")}})
            GQvGameData->SetCommand(Type, Word);
    }

    void TearDown() override
    {
        // The fake clock is global and would otherwise stay in force for the tests that run after
        // this one.
        appUseRealClock();
        HandlerTest::TearDown();
    }

    NCMacro* AddMacro(INT ID, std::initializer_list<MacroRecordEntry> Entries)
    {
        MacroRecord Record(ID);
        Record.Name = TEXT("Macro");
        for (const MacroRecordEntry& Made : Entries)
            Record.Entries[Record.EntryCount++] = Made;
        // The last two arguments are the action and the id that a replacement or deletion refers
        // to. 1 adds the macro, so no id is needed.
        Console->ReceiveMacroListInfo(0, 0, Record, 1, 0);
        // Adding a macro already reports an UpdateMacro to the game. It is dropped here so that
        // tests see just what running the macro does.
        Game.Take();
        return Console->GetDataManager()->MacroGetByMacroID(ID);
    }

    // A frame of the game: the clock moves on, the console ticks.
    void Frame(FLOAT Seconds)
    {
        // The clock and the tick move by the same amount, the clock first, so that the console
        // already sees the new time when it runs.
        appAdvanceFakeClock(Seconds);
        Console->Tick(Seconds);
    }

    void RunFrames(NCMacro* Macro, const std::vector<FMacroFrame>& Frames)
    {
        INT Number = 0;
        for (const FMacroFrame& Step : Frames)
        {
            Frame(Step.Seconds);
            TArray<FString> Expected;
            for (const TCHAR* Call : Step.Calls)
                Expected.AddItem(Call);
            EXPECT_EQ(Macro->GetCurrentIndex(), Step.Index) << "frame " << Number;
            // Take also empties the record, so a step is compared with the calls of its own frame.
            EXPECT_TEXT_EQ(Game.Take(), Expected) << "frame " << Number;
            ++Number;
        }
    }

    FMacroGameServicesRecorder Game;
};

TEST_F(MacroRunTest, EntriesRunOneAfterAnotherEachForItsTime)
{
    Game.SetSlot(0, 3, ItemSlotType, 5001);
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindDelay, 2, 50), MacroEntry(2, NCMacroItem::KindShortcut, 0, 3),
                                  MacroEntry(3, NCMacroItem::KindItem, 77)});
    Console->UseMacro(7);
    // The delay of 2 seconds and 50 hundredths is still running after 2.4 seconds and over after
    // 2.6. Index 3 is past the last entry; the macro stands there for one frame, and the next ends
    // the run and sets the index back to 0.
    RunFrames(Macro, {
                         {0.1f, 0, {}},                     // the delay entry starts: 2.5 seconds
                         {2.4f, 0, {}},                     // 2.4 of them passed
                         {0.2f, 1, {TEXT("UseShortcut 3")}}, // an item slot does not wait
                         {0.1f, 2, {TEXT("UseItem 77")}},   // the item entry lasts a second
                         {0.5f, 2, {}},
                         {0.6f, 3, {}},
                         {0.1f, 0, {}},                     // the run is over
                     });
    EXPECT_FALSE(Macro->IsRunning());
}

TEST_F(MacroRunTest, ASkillEntryWaitsForItsHitTimeOrOneSecond)
{
    FQvMagicSkillData Stand;
    Stand.SkillID = 900;
    Stand.SkillLevel = 1;
    // Skill 900 stands for 102, so a report about 900 also counts for an entry that uses 102.
    Stand.RelatedSkillID = 102;
    GQvGameData->SetMagicSkillData(Stand);
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindSkill, 101), MacroEntry(2, NCMacroItem::KindSkill, 102),
                                  MacroEntry(3, NCMacroItem::KindSkill, 103)});
    Console->UseMacro(7);
    Frame(0.1f);
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("UseSkill 101 0 0")}));
    // The first skill waits for the game's report, however long it takes.
    Frame(5.f);
    EXPECT_EQ(Macro->GetCurrentIndex(), 0);
    Console->SetUpMacroHitTime(555, 0, 500);
    EXPECT_EQ(Macro->GetCommandDelay(0), 0.f) << "another skill's report";
    Console->SetUpMacroHitTime(101, 0, 500);
    // The report is in milliseconds and a hundredth of a second is added: 500 gives 0.51, and 200
    // further down gives 0.21.
    EXPECT_FLOAT_EQ(Macro->GetCommandDelay(0), 0.51f);
    // The delay counts from the report, not from the start of the entry. Five seconds had already
    // gone by, yet 0.3 seconds later the macro still waits, and it moves on at 0.6.
    RunFrames(Macro, {{0.3f, 0, {}}, {0.3f, 1, {TEXT("UseSkill 102 0 0")}}});
    // The second waits one second unless a report of it, or of a skill standing for it, comes.
    Console->SetUpMacroHitTime(900, 0, 200);
    EXPECT_FLOAT_EQ(Macro->GetCommandDelay(1), 0.21f);
    // The report shortens the second skill's wait to 0.21 seconds, which 0.2 does not reach and
    // 0.3 does. Nothing is reported for the third, so it keeps its full second: still waiting at
    // 0.9, done at 1.1.
    RunFrames(Macro, {{0.2f, 1, {}}, {0.1f, 2, {TEXT("UseSkill 103 0 0")}}, {0.9f, 2, {}}, {0.2f, 3, {}}});
}

TEST_F(MacroRunTest, ReportsGoToTheFirstRunningMacroOnly)
{
    NCMacro* First = AddMacro(7, {MacroEntry(1, NCMacroItem::KindCommand, 0, 0, TEXT("/pickup"))});
    NCMacro* Second = AddMacro(8, {MacroEntry(1, NCMacroItem::KindCommand, 0, 0, TEXT("/pickup"))});
    // Macro 8 is started before 7, yet the report goes to 7, so the order of starting does not
    // decide who receives it.
    Console->UseMacro(8);
    Console->UseMacro(7);
    Frame(0.1f);
    Frame(2.f);
    EXPECT_EQ(First->GetCurrentIndex(), 0) << "a pick-up waits for its report";
    Console->NotifyToPickUpMacro();
    EXPECT_EQ(First->GetCommandDelay(0), 1.f);
    EXPECT_EQ(Second->GetCommandDelay(0), 0.f);
}

TEST_F(MacroRunTest, AFirstSkillInCoolTimeStopsOneRunAndHoldsARepeatingOne)
{
    NCDataManager* Data = Console->GetDataManager();
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindSkill, 101)});
    Data->CoolTimeAddItem(101, SkillSlotType, -1);
    // Three seconds of cool time on the skill that the macro opens with.
    Data->CoolTimeStart(101, SkillSlotType, 3.f, -1, 3.f);

    Console->UseMacro(7);
    Frame(0.1f);
    // A macro that is to run once gives up in its first frame, without having asked for the skill.
    EXPECT_FALSE(Macro->IsRunning());
    EXPECT_EQ(Game.Take().Num(), 0);

    Data->MacroSetAuto(7);
    // A repeating macro stays at its first entry instead. With the 0.1 seconds already played, the
    // frames reach 1.1, 2.1 and 3.2 seconds, and the skill goes out in the one that passes 3.
    RunFrames(Macro, {{1.f, 0, {}}, {1.f, 0, {}}, {1.1f, 0, {TEXT("UseSkill 101 0 0")}}});
    EXPECT_TRUE(Macro->IsStarted());
}

TEST_F(MacroRunTest, RepeatPassesStartOverAndChatOnlyMacrosAreRefused)
{
    FQvSystemMsgData Refusal;
    Refusal.Format = TEXT("Chat macros cannot repeat.");
    GQvGameData->SetSystemMsgData(TextMacroRepeatMessage, Refusal);

    NCMacro* Skills = AddMacro(7, {MacroEntry(1, NCMacroItem::KindSkill, 101), MacroEntry(2, NCMacroItem::KindDelay, 1, 0)});
    Console->GetDataManager()->MacroSetAuto(7);
    RunFrames(Skills, {
                          {0.1f, 0, {TEXT("UseSkill 101 0 0")}},
                          {0.1f, 0, {}},
                      });
    // A hit time of 0 still leaves the added hundredth of a second, which the next frame of 0.1
    // covers.
    Console->SetUpMacroHitTime(101, 0, 0);
    RunFrames(Skills, {
                          {0.1f, 1, {}},  // hit: the one-second delay runs
                          {1.1f, 2, {}},
                          {0.1f, 0, {TEXT("UseSkill 101 0 0")}}, // the next pass
                      });
    // The repeating macro would go on asking for its skill and spoil the calls expected of the
    // chat macro.
    Console->StopAllMacro();

    NCMacro* Chat = AddMacro(8, {MacroEntry(1, NCMacroItem::KindCommand, 0, 0, TEXT("hello")),
                                 MacroEntry(2, NCMacroItem::KindCommand, 0, 0, TEXT("hi"))});
    EXPECT_TRUE(Chat->IsTextOnly());
    // A macro made of chat lines alone is not kept from running: it goes through once, both lines
    // are sent, and then the repeat is refused with the system message and StopAutoMacro.
    Console->GetDataManager()->MacroSetAuto(8);
    Recorder.Clear();
    // "hello" lasts a second (one fifth a character, at most one); "hi", last, does not wait.
    Frame(0.1f);
    Frame(0.9f);
    EXPECT_EQ(Chat->GetCurrentIndex(), 0);
    Frame(0.2f);
    EXPECT_EQ(Chat->GetCurrentIndex(), 1);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(Chat->IsRunning());
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("572 Command=|hello|"), TEXT("572 Command=|hi|"),
                                            TEXT("580 Index=4411")}));
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("StopAutoMacro")}));
}

TEST_F(MacroRunTest, AFailedEntryWaitsItsSecondAndTheMacroGoesOn)
{
    // Page 1, slot 5 is empty; a shortcut line to page 23 names no slot at all.
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindSkill, 101), MacroEntry(2, NCMacroItem::KindShortcut, 0, 4),
                                  MacroEntry(3, NCMacroItem::KindCommand, 0, 0, TEXT("/useshortcut 23 1")),
                                  MacroEntry(4, NCMacroItem::KindItem, 0)});
    // Resolved lines keep their slot in the entry's values. For a page that does not exist the
    // value stays 0, and the line is later passed on as plain text.
    EXPECT_EQ(Macro->GetCommand(2).Value2, 0) << "page 23 is not resolved";
    Console->UseMacro(7);
    Frame(0.1f);
    Console->SetUpMacroHitTime(101, 0, 0);
    // Drops the use of skill 101, so that the frames below start with an empty record.
    Game.Take();
    RunFrames(Macro, {
                         {0.1f, 1, {}},  // the empty slot fails and waits its second
                         {0.5f, 1, {}},
                         {0.6f, 2, {}},  // the line goes to the chat input
                         {1.1f, 3, {}},  // an item entry without an item asks for nothing
                         {1.1f, 4, {}},
                     });
}

TEST_F(MacroRunTest, AMacroMayNotUseAMacro)
{
    Game.SetSlot(0, 0, MacroSlotType, 8);
    Game.SetSlot(0, 1, SkillSlotType, 101);
    // A bystander with a long delay. It is there to show whether a stop reaches macros other than
    // the one that caused it.
    NCMacro* Other = AddMacro(9, {MacroEntry(1, NCMacroItem::KindDelay, 30, 0)});
    NCMacro* Entry0 = AddMacro(7, {MacroEntry(1, NCMacroItem::KindShortcut, 0, 0), MacroEntry(2, NCMacroItem::KindSkill, 101)});
    // The slash line counts page and slot from 1, so "1 1" is the slot at (0, 0), which holds a
    // macro. The first entry uses the skill slot beside it.
    NCMacro* Line = AddMacro(8, {MacroEntry(1, NCMacroItem::KindShortcut, 0, 1),
                                 MacroEntry(2, NCMacroItem::KindCommand, 0, 0, TEXT("/useshortcut 1 1"))});

    // A shortcut entry on a macro slot fails, then stops its macro while it waits.
    Console->UseMacro(7);
    // The entry fails in this frame, and the stop comes in the next one, during the wait that
    // follows a failure. That is why two frames are played before looking.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(Entry0->IsRunning());
    EXPECT_EQ(Entry0->GetCurrentIndex(), 0);
    EXPECT_EQ(Game.Take().Num(), 0);

    // A shortcut line on a macro slot stops every macro.
    Console->UseMacro(9);
    Console->UseMacro(8);
    Frame(0.1f);
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("UseShortcut 1")}));
    // An entry on a skill slot waits for a report. This one lets the macro go on to the line that
    // is to be tested.
    Console->SetUpMacroHitTime(0, 0, 0);
    Frame(0.1f);
    EXPECT_FALSE(Line->IsRunning());
    EXPECT_FALSE(Other->IsRunning());
}

TEST_F(MacroRunTest, InputStopsTheRunningMacros)
{
    // Thirty seconds, far longer than the frames played, so the macro cannot end by itself and be
    // mistaken for a stopped one.
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindDelay, 30, 0)});
    for (const TCHAR* Command : {TEXT("UseShortcutItem Num=2"), TEXT("TurnBack"), TEXT("AutoMove"), TEXT("RollClock")})
    {
        Console->UseMacro(7);
        Frame(0.1f);
        // Without this, a macro that had not started at all would pass the check for having been
        // stopped.
        ASSERT_TRUE(Macro->IsRunning());
        Console->ExecuteShortcutCommand(Command, 0, 0.0);
        EXPECT_FALSE(Macro->IsRunning()) << Utf8(Command);
        EXPECT_EQ(Macro->GetCurrentIndex(), 0);
    }
    Console->UseMacro(7);
    Console->ExecuteShortcutCommand(TEXT("ZoomIn"), 0, 0.0);
    EXPECT_TRUE(Macro->IsRunning()) << "the camera leaves macros alone";
}

TEST_F(MacroRunTest, ATargetLineWaitsForItsTarget)
{
    FTargetingScene Scene(Engine);
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindCommand, 0, 0, TEXT("/target Brenna")),
                                  MacroEntry(2, NCMacroItem::KindItem, 5)});
    Console->UseMacro(7);
    // More than three seconds go by without the target, and the macro neither gives up nor moves
    // on.
    RunFrames(Macro, {{0.1f, 0, {}}, {3.f, 0, {}}});
    Scene.Select(&Scene.Other);
    // No report is needed: the selection is looked at in the next frame, and the following entry
    // starts within that same frame.
    RunFrames(Macro, {{0.1f, 1, {TEXT("UseItem 5")}}});
}

// The target of the selected player: a character the world knows, or else an object only the
// network knows; the line waits until the player's own selection is that one.
TEST_F(MacroRunTest, ATargetOfTheSelectedPlayerLineWaitsUntilThePlayersSelectionIsIt)
{
    GQvGameData->SetCommand(15, TEXT("assist"));
    FTargetingScene Scene(Engine);
    APawn Monster;
    Monster.ObjectID = 300;
    // Makes the monster known to the network object by its id, in line with the second way of
    // finding a target described above.
    Engine.GetNetworkHandler()->Objects.Set(300, &Monster);
    NCMacro* Macro = AddMacro(7, {MacroEntry(1, NCMacroItem::KindCommand, 0, 0, TEXT("/assist")),
                                  MacroEntry(2, NCMacroItem::KindItem, 5)});
    Scene.Select(&Scene.Other);
    // The player has the other character selected, while that character's target is the monster.
    // The two differ, so the line waits.
    Scene.OtherPawn.StateTarget = &Monster;
    Console->UseMacro(7);
    RunFrames(Macro, {{0.1f, 0, {}}, {3.f, 0, {}}});
    // Now the other character targets itself. Its target and the player's selection are the same,
    // and the macro goes on without the player having selected anything new.
    Scene.OtherPawn.StateTarget = &Scene.OtherPawn;
    RunFrames(Macro, {{0.1f, 1, {TEXT("UseItem 5")}}});
}

TEST_F(MacroRunTest, TheServerListAddsReplacesAndDeletesMacrosAndTheirSlotsFollow)
{
    NCDataManager* Data = Console->GetDataManager();
    // Name, description, icon and entry count follow the id 9, and then come five values for each
    // entry: number, kind, two values and a line. The first entry is the delay of 2 seconds and 50
    // hundredths, the second the chat line.
    QvParamStack Added = MakeStack({1, 0, 9, TEXT("Greet"), TEXT("Waves"), 6, 2, 1, 6, 2, 50, TEXT(""), 2, 3, 0, 0,
                                    TEXT("Hello there!")});
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveMacroListInfo"), Added));
    QvParamStack Other = MakeStack({1, 0, 4, TEXT("Sit"), TEXT(""), 0, 0});
    NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveMacroListInfo"), Other);
    // Announces one entry but supplies two of its five values.
    QvParamStack Short = MakeStack({1, 0, 5, TEXT("Cut"), TEXT(""), 0, 1, 1, 6});
    NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveMacroListInfo"), Short);
    QvParamStack End;
    NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveMacroListInfoEnd"), End);

    ASSERT_EQ(Data->MacroGetCount(), 2) << "a message cut short adds nothing";
    // Macro 4 arrived after 9 and is still listed before it.
    EXPECT_EQ(Data->MacroGetNth(0)->GetID(), 4);
    const NCMacro* Greet = Data->MacroGetNth(1);
    EXPECT_TEXT_EQ(Greet->GetName(), TEXT("Greet"));
    EXPECT_EQ(Greet->GetCommandCount(), 2);
    EXPECT_TEXT_EQ(Greet->GetMacroCommand(0), TEXT("/delay 2.50"));
    EXPECT_TEXT_EQ(Greet->GetMacroCommand(1), TEXT("Hello there!"));
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1240")}));

    MacroRecord Renamed(9);
    Renamed.Name = TEXT("Bow");
    Console->ReceiveMacroListInfo(0, 0, Renamed, 2, 9);
    EXPECT_TEXT_EQ(Data->MacroGetByMacroID(9)->GetName(), TEXT("Bow"));
    // A deletion goes by the id in the last argument, so the record passed along can be a blank
    // one.
    Console->ReceiveMacroListInfo(0, 0, MacroRecord(), 0, 4);
    EXPECT_EQ(Data->MacroGetByMacroID(4), nullptr);
    // The second number repeats the action of the message: 1 for added, 2 for replaced, 0 for
    // deleted. The message that was cut short left no line.
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("UpdateMacro 9 1"), TEXT("UpdateMacro 4 1"), TEXT("UpdateMacro 9 2"),
                                       TEXT("UpdateMacro 4 0")}));
}

TEST_F(MacroRunTest, TheServerRecordIsReadWithinItsBounds)
{
    std::vector<BYTE> Bytes(MacroRecord::ByteSize);
    // Copies the bytes because the offsets are positions in a byte buffer, which must not be
    // written through an INT pointer.
    auto Put32 = [&](INT At, INT Value) { std::memcpy(&Bytes[At], &Value, 4); };
    // Text in the record takes two bytes a character. The buffer starts out zeroed, so writing the
    // low byte of each is enough for plain letters.
    auto PutText = [&](INT At, const char* Text) {
        for (INT Index = 0; Text[Index]; ++Index)
            Bytes[At + Index * 2] = static_cast<BYTE>(Text[Index]);
    };
    Put32(0, 12);
    // The name's field runs from byte 4 to byte 30, which is room for 13 characters, and this name
    // fills it without a terminator. It is read as 12 characters, "HealingCircl", so the reader
    // does not run on into the description.
    PutText(4, "HealingCircle");
    PutText(30, "desc");
    Put32(108, (4321 << 16) | 70);
    // Claims 20 entries where a record has room for 12, and the count is expected to come out as
    // 12.
    Bytes[112] = 20;
    // Entry 0 numbered 0 (the first), a delay of 2 seconds and 50 hundredths.
    Bytes[116] = 0;
    Bytes[117] = NCMacroItem::KindDelay;
    Put32(120, 2);
    // An entry keeps its first value 4 bytes from its start and its second at 8. Entries are 172
    // bytes apart, the first at byte 116.
    Bytes[124] = 50;
    // Entry 1 numbered 13: outside the macro; the others fill entries 2 to 11.
    Bytes[116 + 172] = 13;
    Bytes[117 + 172] = NCMacroItem::KindSkill;
    // These are numbered 3 to 12, so no entry claims the second place. That place must therefore
    // be empty, which the kind of 0 confirms further down.
    for (INT Index = 2; Index < MacroRecord::MaxEntries; ++Index)
        Bytes[116 + 172 * Index] = static_cast<BYTE>(Index + 1);

    MacroRecord Record;
    // One byte less than a whole record is refused.
    EXPECT_FALSE(MacroRecord::FromBytes(Bytes.data(), MacroRecord::ByteSize - 1, Record));
    ASSERT_TRUE(MacroRecord::FromBytes(Bytes.data(), MacroRecord::ByteSize, Record));
    EXPECT_EQ(Record.EntryCount, 12);
    NCMacro Macro(Record);
    EXPECT_TEXT_EQ(Macro.GetName(), TEXT("HealingCircl"));
    EXPECT_TEXT_EQ(Macro.GetAcronym(), TEXT("Heal"));
    EXPECT_TEXT_EQ(Macro.GetIconTextureName(), TEXT("QvUI.MacroWnd.MACRO_ICON105"));
    // The icon's skill id is the upper half of the value written at byte 108.
    EXPECT_EQ(Macro.GetIconSkillID(), 4321);
    EXPECT_TEXT_EQ(Macro.GetMacroCommand(0), TEXT("/delay 2.50"));
    EXPECT_EQ(Macro.GetCommand(1).Kind, 0);
    EXPECT_EQ(Macro.ExecuteMacro(0), 1);
    EXPECT_FLOAT_EQ(Macro.GetCommandDelay(0), 2.5f);
}

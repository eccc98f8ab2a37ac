// UUIDATA_HENNA and UUIDATA_MACRO through the call builder: dye texts with and without a record
// or an icon, the player's macros from the central cache, the skill a command line uses, and the
// macro presets of the game database.
#include "DataNativesTest.h"

#include "Binding/ScriptStructsClientData.h"

namespace
{
// Two dyes are stored, one with all its texts and one with only a name. The id 5 used in the tests
// has no record.
constexpr INT HennaBold = 3;
constexpr INT HennaPlain = 4;
constexpr INT SkillUseCommand = 24;
constexpr INT MacroSkillMight = 10;

class HennaMacroNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it prepares the tables that the lines below
        // fill.
        FDataNativesTest::SetUp();
        FQvHennaData Bold;
        Bold.Name = TEXT("Bold Dye");
        Bold.Description = TEXT("STR +1");
        Bold.AddName = TEXT("of Might");
        Bold.IconName = TEXT("icon.dye_bold");
        GQvGameData->SetHennaData(HennaBold, Bold);
        FQvHennaData Plain;
        Plain.Name = TEXT("Plain Dye");
        GQvGameData->SetHennaData(HennaPlain, Plain);
        // Gives the command the word that macro lines write after the slash, as in "/useskill
        // Might".
        GQvGameData->SetCommand(SkillUseCommand, TEXT("useskill"));
    }

    // A macro of command lines.
    void AddMacro(INT MacroID, const TArray<const TCHAR*>& Lines, DWORD IconWord = 0)
    {
        // Callers must not pass more lines than the record has entries, as the loop writes by
        // index. Entry numbers count from 1 while the array counts from 0.
        MacroRecord Record(MacroID);
        Record.Name = TEXT("Hunting");
        Record.Description = TEXT("Pull and fight");
        Record.IconWord = IconWord;
        Record.EntryCount = Lines.Num();
        for (INT Entry = 0; Entry < Lines.Num(); ++Entry)
        {
            Record.Entries[Entry].Number = Entry + 1;
            Record.Entries[Entry].Kind = NCMacroItem::KindCommand;
            Record.Entries[Entry].Line = Lines[Entry];
        }
        ASSERT_NE(Console->GetDataManager()->MacroAdd(Record), nullptr);
    }
    void LearnMight()
    {
        // Makes Might the only current skill. Macro lines name a skill by its text, so the name
        // set here is what they are matched against, and the id is what comes back.
        auto* Might = new NCSkillStateCache::FCurrentSkill;
        Might->SkillID = MacroSkillMight;
        Might->Name = TEXT("Might");
        Console->GetDataManager()->SetCurrentSkill({Might});
    }
    static FArguments Macro(INT MacroID) { return [=](FScriptCall& Call) { Call.Struct(ScriptID(MacroID, 99)); }; }

    static FQvMacroPresetRow Preset(INT ID, INT Icon, const TCHAR* Name)
    {
        FQvMacroPresetRow Row;
        Row.ID = ID;
        Row.Icon = Icon;
        Row.Name = Name;
        Row.Desc = TEXT("desc");
        Row.PresetHtml = TEXT("<html/>");
        // Fills each command with its own number counting from 1, so index 11 holds "/line12" and
        // a shifted copy would be noticed.
        for (INT Command = 0; Command < FQvMacroPresetRow::CommandCount; ++Command)
            Row.Commands[Command] = FString::Printf(TEXT("/line%d"), Command + 1);
        return Row;
    }
};

TEST_F(HennaMacroNativesTest, HennaTextsAsResultsAndAsOutParameters)
{
    struct FCase
    {
        const TCHAR* Native;
        INT HennaID;
        const TCHAR* Text;
    };
    // An icon that was never set and a dye without a record both give an empty string. The "x"
    // passed along matches no expected text, so a result that was not written would fail.
    for (const FCase& Case :
         {FCase{TEXT("GetItemNameS"), HennaBold, TEXT("Bold Dye")}, FCase{TEXT("GetDescriptionS"), HennaBold, TEXT("STR +1")},
          FCase{TEXT("GetIconTexS"), HennaBold, TEXT("icon.dye_bold")}, FCase{TEXT("GetAddtionNameS"), HennaBold, TEXT("of Might")},
          FCase{TEXT("GetIconTexS"), HennaPlain, TEXT("")}, FCase{TEXT("GetItemNameS"), 5, TEXT("")},
          FCase{TEXT("GetAddtionNameS"), 5, TEXT("")}})
        EXPECT_TEXT_EQ(HennaNatives::Call<FString>(Case.Native, Ints({Case.HennaID}), FString(TEXT("x"))), Case.Text)
            << FString(Case.Native).ToUtf8() << " " << Case.HennaID;

    struct FOutCase
    {
        const TCHAR* Native;
        INT HennaID;
        UBOOL bFound;
        const TCHAR* Text;
    };
    // The plain dye shows where the natives differ: a missing description still counts as found,
    // with an empty text, but a missing icon answers 0. When the answer is 0, the text is emptied
    // and not left at "x".
    for (const FOutCase& Case : {FOutCase{TEXT("GetItemName"), HennaBold, 1, TEXT("Bold Dye")},
                                 FOutCase{TEXT("GetDescription"), HennaPlain, 1, TEXT("")},
                                 FOutCase{TEXT("GetIconTex"), HennaBold, 1, TEXT("icon.dye_bold")},
                                 FOutCase{TEXT("GetIconTex"), HennaPlain, 0, TEXT("")},
                                 FOutCase{TEXT("GetItemName"), 5, 0, TEXT("")}})
    {
        FString Text(TEXT("x"));
        // The 7 is neither of the two valid answers, so the exact comparison also catches a result
        // that was never set.
        EXPECT_EQ(HennaNatives::Call<UBOOL>(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.HennaID).Variable(Text); }, 7),
                  Case.bFound)
            << FString(Case.Native).ToUtf8() << " " << Case.HennaID;
        EXPECT_TEXT_EQ(Text, Case.Text) << FString(Case.Native).ToUtf8() << " " << Case.HennaID;
    }
    EXPECT_EQ(HennaNatives::Call<UBOOL>(TEXT("GetItemCheck"), Ints({HennaPlain}), 7), 1);
    EXPECT_EQ(HennaNatives::Call<UBOOL>(TEXT("GetItemCheck"), Ints({5}), 7), 0);
}

TEST_F(HennaMacroNativesTest, MacroInfoFillsEveryFieldAndEmptiesTheUnusedCommands)
{
    // The icon word carries two numbers: 33 in the high 16 bits, which the script reads as
    // IconNum, and 5 in the low 16 bits.
    AddMacro(7, {TEXT("/attack"), TEXT("/sit"), TEXT("/stand")}, (33u << 16) | 5u);
    EXPECT_EQ(MacroNatives::Call<INT>(TEXT("GetMacroCount"), {}, 77), 1);

    FMacroInfo Info;
    // The old texts serve twice: an unknown macro must leave them, and a macro with three lines
    // must clear the rest.
    for (FString& Command : Info.CommandList)
        Command = TEXT("old");
    const auto Read = [&](INT MacroID) {
        return MacroNatives::Call<UBOOL>(TEXT("GetMacroInfo"), [&](FScriptCall& Call) {
            Call.Struct(ScriptID(MacroID, 99)).Variable(Info);
        }, 7);
    };
    // The unknown id has to be read first, because a successful read overwrites the texts this
    // check relies on.
    EXPECT_EQ(Read(8), 0);
    EXPECT_TEXT_EQ(Info.CommandList[0], TEXT("old"));

    // The id passed in also carries server id 99, which does not keep the macro from being found
    // by its class id 7.
    EXPECT_EQ(Read(7), 1);
    EXPECT_EQ(Info.ID, 7);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Hunting"));
    // The short name is the first four letters of the name, not a text of its own in the record.
    EXPECT_TEXT_EQ(Info.ShortName, TEXT("Hunt"));
    EXPECT_TEXT_EQ(Info.Description, TEXT("Pull and fight"));
    EXPECT_EQ(Info.IconNum, 33);
    EXPECT_FALSE(Info.IconName.IsEmpty());
    const TCHAR* Expected[] = {TEXT("/attack"), TEXT("/sit"), TEXT("/stand")};
    // Entries 0 to 2 hold the macro's lines; from 3 on, "old" must have become empty.
    for (INT Command = 0; Command < MacroCommandCount; ++Command)
        EXPECT_TEXT_EQ(Info.CommandList[Command], Command < 3 ? Expected[Command] : TEXT("")) << Command;
}

TEST_F(HennaMacroNativesTest, CommandListsAppendAndSkillListsReplace)
{
    AddMacro(7, {TEXT("/attack"), TEXT("/sit")});
    TArray<FString> Commands;
    // Two rounds with the same array give the two lines twice. An unknown macro afterwards adds
    // nothing and removes nothing, so the count stays at 4.
    for (INT Round = 1; Round <= 2; ++Round)
        MacroNatives::Run(TEXT("GetMacroCommandList"), [&](FScriptCall& Call) { Call.Struct(ScriptID(7)).Variable(Commands); });
    EXPECT_EQ(Commands, (TArray<FString>{TEXT("/attack"), TEXT("/sit"), TEXT("/attack"), TEXT("/sit")}));
    MacroNatives::Run(TEXT("GetMacroCommandList"), [&](FScriptCall& Call) { Call.Struct(ScriptID(8)).Variable(Commands); });
    EXPECT_EQ(Commands.Num(), 4);

    // The skill has to be known before the list is read, since the line gives only its name.
    LearnMight();
    AddMacro(9, {TEXT("/attack"), TEXT("/useskill Might"), TEXT("/sit")});
    // One id is put in beforehand. Macro 7 has no skill line, so an empty array afterwards proves
    // that the old content is dropped even when nothing replaces it.
    TArray<FItemID> Skills = {ScriptID(1, 1)};
    const auto SkillList = [&](INT MacroID) {
        MacroNatives::Run(TEXT("GetMacroSkillIDList"), [&](FScriptCall& Call) { Call.Struct(ScriptID(MacroID)).Variable(Skills); });
    };
    SkillList(7);
    EXPECT_EQ(Skills.Num(), 0);
    SkillList(9);
    // Of the three lines of macro 9, only the middle one uses a skill; the other two leave no
    // blank entries behind.
    ASSERT_EQ(Skills.Num(), 1);
    EXPECT_EQ(Skills[0].ClassID, MacroSkillMight);
    EXPECT_EQ(Skills[0].ServerID, 0);
}

TEST_F(HennaMacroNativesTest, TheSkillOfASkillUseLine)
{
    LearnMight();
    struct FCase
    {
        const TCHAR* Line;
        INT SkillID;
    };
    // Only the skill command followed by a known name gives an id. An unknown name, plain chat and
    // another command with a skill's name behind it all answer 0.
    for (const FCase& Case : {FCase{TEXT("/useskill Might"), MacroSkillMight}, FCase{TEXT("/useskill Unknown"), 0},
                              FCase{TEXT("hello there"), 0}, FCase{TEXT("/sit Might"), 0}})
    {
        // The result starts as 5 and 5, so both halves of the id must be written, also when no
        // skill is found.
        const FItemID ID = MacroNatives::Call<FItemID>(TEXT("GetUseSkillID"), [&](FScriptCall& Call) { Call.String(Case.Line); },
                                                       ScriptID(5, 5));
        EXPECT_EQ(ID.ClassID, Case.SkillID) << FString(Case.Line).ToUtf8();
        EXPECT_EQ(ID.ServerID, 0) << FString(Case.Line).ToUtf8();
    }
}

TEST_F(HennaMacroNativesTest, PresetIdsAndOnePresetOfAUniqueId)
{
    // The 42 must be gone after the first read although no preset exists yet, so the list is
    // replaced even by an empty one.
    TArray<INT> IDs = {42};
    const auto ReadIDs = [&] {
        return MacroNatives::Call<INT>(TEXT("GetMacroPresetIDs"), [&](FScriptCall& Call) { Call.Variable(IDs); }, 77);
    };
    EXPECT_EQ(ReadIDs(), 0);
    EXPECT_EQ(IDs.Num(), 0);

    // The ids are stored out of order and 5 is stored twice. The list keeps the order of storing
    // and both copies: 2, 1, 5, 5.
    GQvGameData->AddMacroPresetRow(Preset(2, 0, TEXT("Healer")));
    GQvGameData->AddMacroPresetRow(Preset(1, 6, TEXT("Archer")));
    GQvGameData->AddMacroPresetRow(Preset(5, 1, TEXT("Twin")));
    GQvGameData->AddMacroPresetRow(Preset(5, 2, TEXT("Twin")));
    EXPECT_EQ(ReadIDs(), 4);
    EXPECT_EQ(IDs, (TArray<INT>{2, 1, 5, 5}));

    FMacroPresetInfo Info;
    Info.Name = TEXT("old");
    const auto Read = [&](INT PresetID) {
        return MacroNatives::Call<UBOOL>(TEXT("GetMacroPresetInfo"), [&](FScriptCall& Call) { Call.Int(PresetID).Variable(Info); }, 7);
    };
    // Id 5 has two rows and id 9 has none. Both answer 0 and leave the record untouched, as only
    // an id with exactly one row is read.
    for (INT Ambiguous : {5, 9})
    {
        EXPECT_EQ(Read(Ambiguous), 0);
        EXPECT_TEXT_EQ(Info.Name, TEXT("old"));
    }
    EXPECT_EQ(Read(2), 1);
    EXPECT_EQ(Info.ID, 2);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Healer"));
    EXPECT_TEXT_EQ(Info.ShortName, TEXT("Heal"));
    // The icon's file number is the stored icon plus 1: icon 0 gives MACRO_ICON1 here, and icon 6
    // gives MACRO_ICON7 for preset 1 below.
    EXPECT_TEXT_EQ(Info.IconName, TEXT("QvUI.MacroWnd.MACRO_ICON1"));
    EXPECT_TEXT_EQ(Info.Description, TEXT("desc"));
    EXPECT_TEXT_EQ(Info.PresetHtml, TEXT("<html/>"));
    EXPECT_TEXT_EQ(Info.CommandList[0], TEXT("/line1"));
    EXPECT_TEXT_EQ(Info.CommandList[11], TEXT("/line12"));
    EXPECT_EQ(Read(1), 1);
    EXPECT_TEXT_EQ(Info.IconName, TEXT("QvUI.MacroWnd.MACRO_ICON7"));
}
}

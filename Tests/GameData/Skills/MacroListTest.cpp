// The macro list: its limit of 48, deletion, order by id, the names and icons it answers, runs
// started and stopped, and its command parser.
#include "../GameDataTest.h"

#include "GameData/NCDataManager.h"

namespace
{
// Fills the macro list with records made from an id and checks what the list answers about them.
// MacroOf leaves the name empty and the icon number 0 unless a test gives them, and MacroIDs reads
// the list back by index, so a test can compare the order as well as the content. Macros are added
// first in each list test, since look-ups, changes and runs go by the id of a macro already held.
MacroRecord MacroOf(INT ID, const TCHAR* Name = TEXT(""), DWORD IconNumber = 0)
{
    MacroRecord Record;
    Record.MacroID = ID;
    Record.Name = Name;
    Record.IconWord = IconNumber;
    return Record;
}

TArray<INT> MacroIDs(const NCMacroList& Macros)
{
    TArray<INT> Out;
    for (INT Index = 0; Index < Macros.MacroGetCount(); ++Index)
        Out.AddItem(Macros.MacroGetNth(Index)->GetID());
    return Out;
}

using FMacroListTest = FDataManagerTest;
}

TEST_F(FMacroListTest, TheListHoldsAtMost48Macros)
{
    for (INT ID = 1; ID <= NCMacroList::MaxMacros; ++ID)
        ASSERT_NE(Data->MacroAdd(MacroOf(ID)), nullptr);
    // Ids 1 to 48 fill the list, so 49 is refused until the deletion of 17 frees a place.
    EXPECT_EQ(Data->MacroAdd(MacroOf(49)), nullptr);
    EXPECT_EQ(Data->MacroGetCount(), 48);
    Data->MacroDel(17);
    EXPECT_EQ(Data->MacroGetByMacroID(17), nullptr);
    EXPECT_NE(Data->MacroAdd(MacroOf(49)), nullptr);
    EXPECT_EQ(Data->MacroAdd(MacroOf(0)), nullptr);
    // Id 0 deletes the whole list: all 48 macros held here go at once.
    Data->MacroDel(0);
    EXPECT_EQ(Data->MacroGetCount(), 0);
}

TEST_F(FMacroListTest, TheEndOfATransferOrdersTheMacrosById)
{
    // The two outer ids differ by 4294967294, more than an INT holds, so comparing by subtraction
    // would overflow and misplace them.
    for (const INT ID : {7, 3, 5, 0x7FFFFFFF, -0x7FFFFFFF})
        Data->MacroAdd(MacroOf(ID));
    Data->MacroSort();
    EXPECT_EQ(MacroIDs(*Data), (TArray<INT>{-0x7FFFFFFF, 3, 5, 7, 0x7FFFFFFF}));
}

TEST_F(FMacroListTest, NamesAndIconsOfKnownAndUnknownMacros)
{
    Data->MacroAdd(MacroOf(3, TEXT("Heal"), 6));
    Data->MacroAdd(MacroOf(4));
    EXPECT_TEXT_EQ(FString(Data->MacroGetName(3)), TEXT("Heal"));
    // Macro 4 exists with an empty name and answers null, just as the missing 9 does.
    EXPECT_EQ(Data->MacroGetName(4), nullptr);
    EXPECT_EQ(Data->MacroGetName(9), nullptr);
    // Icon names count from 1, so icon number 6 gives MACRO_ICON7 and 0 gives MACRO_ICON1.
    EXPECT_TEXT_EQ(FString(Data->MacroGetIconName(3)), TEXT("QvUI.MacroWnd.MACRO_ICON7"));
    EXPECT_TEXT_EQ(FString(Data->MacroGetIconName(4)), TEXT("QvUI.MacroWnd.MACRO_ICON1"));
    EXPECT_TEXT_EQ(FString(Data->MacroGetIconName(9)), TEXT("QvUI.MacroWnd.MACRO_ICON105"));

    Data->MacroModify(MacroOf(3, TEXT("Cure")));
    // Changing an id the list lacks does not add it.
    Data->MacroModify(MacroOf(9, TEXT("Lost")));
    EXPECT_TEXT_EQ(FString(Data->MacroGetName(3)), TEXT("Cure"));
    EXPECT_EQ(Data->MacroGetByMacroID(9), nullptr);
}

TEST_F(FMacroListTest, StoppingEveryRunKeepsTheRepeatSetting)
{
    Data->MacroAdd(MacroOf(1));
    Data->MacroAdd(MacroOf(2));
    EXPECT_EQ(Data->MacroSetAuto(9), nullptr);
    ASSERT_NE(Data->MacroSetAuto(1), nullptr);
    ASSERT_NE(Data->MacroSetUsed(2), nullptr);
    EXPECT_TRUE(Data->MacroGetByMacroID(1)->IsRunning());
    EXPECT_TRUE(Data->MacroGetByMacroID(1)->IsAutoRepeat());
    Data->MacroSetUsedAll();
    EXPECT_FALSE(Data->MacroGetByMacroID(1)->IsRunning());
    EXPECT_FALSE(Data->MacroGetByMacroID(2)->IsRunning());
    EXPECT_TRUE(Data->MacroGetByMacroID(1)->IsAutoRepeat());
    // Starts a run again, so that the other way of stopping has one to end.
    Data->MacroSetUsed(2);
    Data->MacroStopAllExecution();
    EXPECT_FALSE(Data->MacroGetByMacroID(2)->IsRunning());
}

TEST_F(FMacroListTest, TheParserTellsCommandLinesFromChat)
{
    GQvGameData->SetCommand(12, TEXT("attack"));
    NConsoleCmdParser& Parser = Data->MacroGetCmdParser();
    EXPECT_EQ(Parser.GetCommandType(TEXT("hello there")), ChatCommandPlainChat);
    EXPECT_EQ(Parser.GetCommandType(TEXT("/attack")), 12);
    // An unknown word after a slash is no command, but it is not chat either.
    EXPECT_EQ(Parser.GetCommandType(TEXT("/nosuchword")), ChatCommandNone);
}

// The central cache: its life cycle with its companions, its shared walks over the engine's
// tables, and the virtual names that system messages show for character names.
#include "../GameDataTest.h"

#include "ParamStack.h"
#include "UserRecord.h"
#include "GameData/NAlterTimeManager.h"
#include "GameData/NCCooltimeManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCEventMatchData.h"
#include "GameData/NCGMData.h"
#include "GameData/NCHennaData.h"
#include "Window/NSystemMessageManager.h"

namespace
{
// The live host objects of a class.
template <typename T>
INT LiveObjects()
{
    return UObject::GetObjectsOfClass(T::StaticClass()).Num();
}

// The sum covers five classes, one object expected of each: 5 after construction, 0 once the cache
// is gone.
INT LiveCompanions()
{
    return LiveObjects<NCEventMatchData>() + LiveObjects<NCGMData>() + LiveObjects<NCHennaData>() +
           LiveObjects<NCCooltimeManager>() + LiveObjects<NAlterTimeManager>();
}

void AddNpc(INT ID, const TCHAR* Name)
{
    FQvNpcData Npc;
    Npc.Name = Name;
    GQvGameData->SetNpcData(ID, Npc);
}

// The id is narrowed to a WORD and the level to a BYTE, so ids above 65535 or levels above 255
// would wrap and land on another row.
void AddSkill(INT ID, INT Level)
{
    FQvMagicSkillData Skill;
    Skill.SkillID = static_cast<WORD>(ID);
    Skill.SkillLevel = static_cast<BYTE>(Level);
    GQvGameData->SetMagicSkillData(Skill);
}

// Only bDefault matters to the walk under test. The level is the same for each row, so the rows
// differ by id and flag alone.
void AddTopping(INT ID, INT bDefault)
{
    FQvToppingSkillData Row;
    Row.SkillID = ID;
    Row.Level = 1;
    Row.bDefault = bDefault;
    GQvGameData->AddToppingSkillData(Row);
}
}

TEST_F(FDataManagerTest, ConstructionMakesTheCompanionsAndDestroyDeletesThem)
{
    EXPECT_EQ(LiveCompanions(), 5);
    ASSERT_NE(Data->GetEventMatchData(), nullptr);
    ASSERT_NE(Data->GetGMData(), nullptr);
    ASSERT_NE(Data->GetHennaData(), nullptr);
    EXPECT_NE(Data->GetHennaData()->GetFlags() & 0x4000000, 0u);
    EXPECT_EQ(Data->MacroGetCount(), 0);
    // No walk exists before its first call.
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->GetNextDefaultToppingSkillData(), nullptr);

    // A macro and an open NPC walk are put in place first, so that the deletion below runs on a
    // cache that holds something.
    MacroRecord Macro;
    Macro.MacroID = 3;
    ASSERT_NE(Data->MacroAdd(Macro), nullptr);
    AddNpc(1, TEXT("A"));
    EXPECT_EQ(Data->NPCDataGetFirstID(), 1);
    delete Data;
    // The pointer is the fixture's own member, so it must not go on holding the deleted object's
    // address.
    Data = nullptr;
    EXPECT_EQ(LiveCompanions(), 0);
    EXPECT_EQ(LiveObjects<NCDataManager>(), 0);
}

TEST_F(FDataManagerTest, ClearEmptiesThePerGameDataAndKeepsVirtualNamesAndCompanions)
{
    MacroRecord Macro;
    Macro.MacroID = 3;
    Data->MacroAdd(Macro)->SetUsed();
    // A null record is allowed: the name is then kept in the cache under the real name only, with
    // no user record to write to.
    Data->SetVirtualName(nullptr, TEXT("Knight of Corvale"), TEXT("Anna"));
    NCHennaData* Henna = Data->GetHennaData();
    AddNpc(1, TEXT("A"));
    AddNpc(2, TEXT("B"));
    // The walk is left standing on the first of two rows, so the call after the clear can tell a
    // kept position (2) from a lost one (-1).
    EXPECT_EQ(Data->NPCDataGetFirstID(), 1);

    Data->Clear();

    EXPECT_EQ(Data->MacroGetCount(), 0);
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("Anna")), TEXT("Knight of Corvale"));
    EXPECT_EQ(Data->GetHennaData(), Henna);
    // The walks are not per-game data: a clear leaves them where they were.
    EXPECT_EQ(Data->NPCDataGetNextID(), 2);
}

// Rows come in the order they were added, 30, 10, 20, and not sorted by id. At the end the walk
// stays there: further next calls go on answering -1 and do not wrap round. Only a first call
// starts it again.
TEST_F(FDataManagerTest, AWalkAdvancesStopsAtTheEndAndRewindsOnTheNextFirstCall)
{
    AddNpc(30, TEXT("A"));
    AddNpc(10, TEXT("B"));
    AddNpc(20, TEXT("C"));

    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->NPCDataGetFirstID(), 30);
    EXPECT_EQ(Data->NPCDataGetNextID(), 10);
    EXPECT_EQ(Data->NPCDataGetNextID(), 20);
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->NPCDataGetFirstID(), 30);
    EXPECT_EQ(Data->NPCDataGetNextID(), 10);

    // A cleared walk is gone until the next first call.
    Data->NPCDataIteratorClear();
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
    EXPECT_EQ(Data->NPCDataGetFirstID(), 30);
}

// A first call on an empty table gives the same answer as running off the end, -1 or null, so one
// loop condition serves both cases.
TEST_F(FDataManagerTest, EmptyTablesEndEveryWalkAtOnce)
{
    EXPECT_EQ(Data->NPCDataGetFirstID(), -1);
    EXPECT_EQ(Data->SkillDataGetFirstID(), -1);
    EXPECT_EQ(Data->ItemDataGetFirstID(), -1);
    EXPECT_EQ(Data->GetFirstDefaultToppingSkillData(), nullptr);
    EXPECT_EQ(Data->NPCDataGetNextID(), -1);
}

// The cache keeps one position per table, not one per caller. The second first call moves the
// shared position back to 5, so the following next calls give 6 and 7 to whoever asks. A loop over
// items must therefore not call code that walks the items too.
TEST_F(FDataManagerTest, TwoCallersShareOneWalkAndEachFirstCallRewindsItForBoth)
{
    for (const INT ClassID : {5, 6, 7})
        GQvItemData->SetItemData(ClassID, ItemRow(TEXT("I")));
    EXPECT_EQ(Data->ItemDataGetFirstID(), 5);
    EXPECT_EQ(Data->ItemDataGetNextID(), 6);
    EXPECT_EQ(Data->ItemDataGetFirstID(), 5);
    EXPECT_EQ(Data->ItemDataGetNextID(), 6);
    EXPECT_EQ(Data->ItemDataGetNextID(), 7);
}

TEST_F(FDataManagerTest, TheItemWalkHandsOutEachRowAndNullPastTheEnd)
{
    GQvItemData->SetItemData(5, ItemRow(TEXT("First")));
    GQvItemData->SetItemData(6, ItemRow(TEXT("Second")));
    const FQvItemDataBase* Untouched = GQvItemData->GetItemData(5);
    // Row starts out as a valid pointer, so that a write by the call below would show.
    const FQvItemDataBase* Row = Untouched;
    // The two ways to get -1 differ in what happens to Row: with no walk started it is left alone,
    // past the end it is set to null. Callers should test the returned id and not the pointer.
    EXPECT_EQ(Data->ItemDataGetNextIDAndData(Row), -1);
    EXPECT_EQ(Row, Untouched);

    EXPECT_EQ(Data->ItemDataGetFirstID(), 5);
    EXPECT_EQ(Data->ItemDataGetNextIDAndData(Row), 6);
    ASSERT_NE(Row, nullptr);
    EXPECT_TEXT_EQ(Row->Name, TEXT("Second"));
    EXPECT_EQ(Data->ItemDataGetNextIDAndData(Row), -1);
    EXPECT_EQ(Row, nullptr);
}

// Rows are stored per skill and level, so skill 3 with two levels is answered twice. A caller that
// wants distinct ids has to drop the repeats itself.
TEST_F(FDataManagerTest, TheSkillWalkGivesTheIdOfEveryLevelRow)
{
    AddSkill(3, 1);
    AddSkill(3, 2);
    AddSkill(1011, 1);
    TArray<INT> Ids{Data->SkillDataGetFirstID()};
    for (INT ID = Data->SkillDataGetNextID(); ID != -1; ID = Data->SkillDataGetNextID())
        Ids.AddItem(ID);
    EXPECT_EQ(Ids, (TArray<INT>{3, 3, 1011}));
}

// Unflagged rows stand before, between and after the flagged ones. The first call has to skip row
// 1 to reach 2, the next one skips 3 to reach 4, and the last runs over 5 to the end and answers
// null.
TEST_F(FDataManagerTest, TheToppingWalkSkipsRowsWithoutTheDefaultFlag)
{
    AddTopping(1, 0);
    AddTopping(2, 1);
    AddTopping(3, 0);
    AddTopping(4, 1);
    AddTopping(5, 0);
    const FQvToppingSkillData* Row = Data->GetFirstDefaultToppingSkillData();
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->SkillID, 2);
    Row = Data->GetNextDefaultToppingSkillData();
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->SkillID, 4);
    EXPECT_EQ(Data->GetNextDefaultToppingSkillData(), nullptr);
    EXPECT_EQ(Data->GetNextDefaultToppingSkillData(), nullptr);
    ASSERT_NE(Data->GetFirstDefaultToppingSkillData(), nullptr);
    EXPECT_EQ(Data->GetFirstDefaultToppingSkillData()->SkillID, 2);
}

TEST_F(FDataManagerTest, AVirtualNameIsGivenToTheRecordAndReplacedOrRemovedByItsRealName)
{
    User Record;
    Data->SetVirtualName(&Record, TEXT("Knight"), TEXT("Anna"));
    EXPECT_TEXT_EQ(Record.GetVirtualName(), TEXT("Knight"));
    // Setting a name again under the same real name replaces the entry and adds no second one.
    Data->SetVirtualName(nullptr, TEXT("Baron"), TEXT("Anna"));
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("Anna")), TEXT("Baron"));
    // An unknown name is answered with an empty string, not with the name asked for, so falling
    // back to the real name is the caller's job.
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("Bob")), TEXT(""));
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("")), TEXT(""));
    Data->VirtualNameRemove(TEXT("Anna"));
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("Anna")), TEXT(""));
}

// Server messages name characters with "$c": the name shown is the virtual one when the cache
// has one, and a following particle fits it.
class FVirtualNameMessageTest : public FGameDataConsoleTest
{
protected:
    // Record 100 is written anew on each call, so each expectation can bring its own format. The
    // parameter has to be added before the end call, which names the message id and writes the
    // finished text to Out.
    FString Compose(const TCHAR* Format, const TCHAR* Name)
    {
        FQvSystemMsgData Record;
        Record.Format = Format;
        GQvGameData->SetSystemMsgData(100, Record);
        QvParamStack Params;
        // The cast picks the integer form; a bare 0 would also convert to a null string pointer.
        Params.PushBack(static_cast<SQWORD>(0));
        Params.PushBack(Name);
        NSystemMessageManager::GetObj()->AddSystemMessageParam(Params);
        QvParamStack Id;
        Id.PushBack(static_cast<SQWORD>(100));
        FString Out;
        NSystemMessageManager::GetObj()->EndSystemMessageParam(Id, 1, &Out, 0);
        return Out;
    }
};

TEST_F(FVirtualNameMessageTest, ACharacterPlaceholderShowsTheVirtualName)
{
    Console->GetDataManager()->SetVirtualName(nullptr, TEXT("\xAC80"), TEXT("Anna"));
    // A hex escape runs on over any hex digits that follow it. The space ends it here; a letter
    // from a to f directly behind the code would become part of the character.
    EXPECT_TEXT_EQ(Compose(TEXT("$c1 joined."), TEXT("Anna")), TEXT("\xAC80 joined."));
    // The particle follows the virtual name (with a final consonant), not the real one.
    EXPECT_TEXT_EQ(Compose(TEXT("$c1%\xC744"), TEXT("Anna")), TEXT("\xAC80\xC744"));
    // The "$s" placeholder prints the parameter as given, even though a virtual name exists for
    // it.
    EXPECT_TEXT_EQ(Compose(TEXT("$s1 joined."), TEXT("Anna")), TEXT("Anna joined."));
    EXPECT_TEXT_EQ(Compose(TEXT("$c1 joined."), TEXT("Bob")), TEXT("Bob joined."));
}

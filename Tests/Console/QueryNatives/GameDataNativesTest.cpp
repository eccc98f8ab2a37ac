// The game data natives: texts by id, monster book entries, manors, skills, shortcut keys,
// crests and the lottery and race ticket texts.
#include "QueryNativesTest.h"

#include "GameData.h"
#include "Globals.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/ScriptStructsSkill.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortcutManager.h"

TEST_F(QueryNativesTest, LotteryAndRaceTicketNumbersAreSpelledFromTheirBits)
{
    const struct
    {
        const TCHAR* Native;
        INT Value;
        const TCHAR* Text;
    } Cases[] = {
        {TEXT("GetLottoString"), 5, TEXT("1,3")},
        {TEXT("GetLottoString"), 0, TEXT("")},
        {TEXT("GetLottoString"), static_cast<INT>(0x80000000u), TEXT("32")},
        {TEXT("GetLottoString"), -1,
         TEXT("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32")},
        {TEXT("GetRaceTicketString"), 0x23, TEXT("3,2")},
        {TEXT("GetRaceTicketString"), 0x20, TEXT(",2")},
        {TEXT("GetRaceTicketString"), 0x7, TEXT("7")},
        {TEXT("GetRaceTicketString"), 0, TEXT("")},
        {TEXT("GetRaceTicketString"), -1, TEXT("15,4095")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.Value); }), Case.Text);
}

TEST_F(QueryNativesTest, TextsByIdAnswerTheirTableOrTheirOwnFallBack)
{
    GQvGameData->SetTableName(QVNAMES_InstantZone, 12, TEXT("Crystal Caverns"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 1000, TEXT("Welcome, $s1."));
    GQvGameData->SetTableName(QVNAMES_PledgeMastery, 3, TEXT("Fortitude"));
    GQvGameData->SetTableName(QVNAMES_PledgeMastery, 0, TEXT("Unnamed"));
    const struct
    {
        const TCHAR* Native;
        INT ID;
        const TCHAR* Text;
    } Cases[] = {
        {TEXT("GetInZoneNameWithZoneID"), 12, TEXT("Crystal Caverns")},
        {TEXT("GetInZoneNameWithZoneID"), 13, TEXT("Invalid inzone ID")},
        {TEXT("GetNpcString"), 1000, TEXT("Welcome, $s1.")},
        {TEXT("GetNpcString"), 1001, TEXT("")},
        {TEXT("GetPledgeMasteryName"), 3, TEXT("Fortitude")},
        {TEXT("GetPledgeMasteryName"), 0, TEXT("")},
        {TEXT("GetPledgeMasteryName"), 4, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.ID); }), Case.Text);
}

TEST_F(QueryNativesTest, TheManorListAnswersByPlaceAndInvalidOutsideIt)
{
    Console->GetDataManager()->AddManorInfo(3, TEXT("Oakmen"));
    Console->GetDataManager()->AddManorInfo(5, TEXT("Fernhold"));
    EXPECT_EQ(CallInt(TEXT("GetManorCount")), 2);
    const struct
    {
        INT Index;
        INT ManorID;
        const TCHAR* Name;
    } Cases[] = {{1, 5, TEXT("Fernhold")}, {0, 3, TEXT("Oakmen")}, {2, -1, TEXT("Invalid")}, {-1, -1, TEXT("Invalid")}};
    for (const auto& Case : Cases)
    {
        const auto Index = [&](FScriptCall& Call) { Call.Int(Case.Index); };
        EXPECT_EQ(CallInt(TEXT("GetManorIDInManorList"), Index), Case.ManorID) << Case.Index;
        EXPECT_TEXT_EQ(CallText(TEXT("GetManorNameInManorList"), Index), Case.Name);
    }
}

TEST_F(QueryNativesTest, RecordsAreCopiedOnlyWhenFound)
{
    FQvMagicSkillData Skill;
    Skill.SkillID = 30;
    Skill.SkillLevel = 2;
    Skill.Name = TEXT("Blaze");
    GQvGameData->SetMagicSkillData(Skill);
    FSkillInfo Info;
    EXPECT_EQ(CallInt(TEXT("GetSkillInfo"), [&](FScriptCall& Call) { Call.Int(30).Int(3).Int(0).Variable(Info); }), 0);
    EXPECT_TEXT_EQ(Info.SkillName, TEXT(""));
    EXPECT_EQ(CallInt(TEXT("GetSkillInfo"), [&](FScriptCall& Call) { Call.Int(30).Int(2).Int(0).Variable(Info); }), 1);
    EXPECT_TEXT_EQ(Info.SkillName, TEXT("Blaze"));

    FQvMonsterBookData Entry;
    Entry.BookID = 7;
    Entry.SortOrder = 2;
    GQvGameData->SetMonsterBookData(Entry);
    Entry.BookID = 0;
    GQvGameData->SetMonsterBookData(Entry);
    FQvMonsterBookUIData Book;
    Book.nSortOrder = -1;
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(0).Variable(Book); });
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(8).Variable(Book); });
    EXPECT_EQ(Book.nSortOrder, -1);
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(7).Variable(Book); });
    EXPECT_EQ(Book.nMonsterBookID, 7);
    EXPECT_EQ(Book.nSortOrder, 2);
}

TEST_F(QueryNativesTest, AShortcutSlotAnswersTheKeyOfTheGroupOfTheChatState)
{
    NCShortcutManager* Keys = Console->GetShortcutManager();
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=4"), 49, 0, 0, TEXT("GamingStateShortcut"), TEXT("GamingState"), 1);
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=4"), 50, 0, 0, TEXT("TempStateShortcut"), TEXT("GamingState"), 0);
    const auto KeyOf = [&](INT Slot) {
        FShortcutCommandItem Item;
        Item.Key = TEXT("none");
        CallInt(TEXT("GetShortcutString"), [&](FScriptCall& Call) { Call.Int(Slot).Variable(Item); });
        return Item.Key;
    };
    EXPECT_TEXT_EQ(KeyOf(4), TEXT("1"));
    EXPECT_TEXT_EQ(KeyOf(5), TEXT("none"));
    GIsEnterChatting = 1;
    EXPECT_TEXT_EQ(KeyOf(4), TEXT("2"));
    GIsEnterChatting = 0;
}

TEST_F(QueryNativesTest, AClanCrestOfNoClanIsNone)
{
    // Stands for a result left unwritten; never dereferenced.
    INT Marker = 0;
    UTexture* const Unwritten = reinterpret_cast<UTexture*>(&Marker);
    for (const INT CrestID : {0, -4, 777})
    {
        EXPECT_EQ(Call<UTexture*>(TEXT("GetPledgeCrestTexFromPledgeCrestID"),
                                  [&](FScriptCall& Call) { Call.Int(CrestID); }, Unwritten),
                  nullptr)
            << CrestID;
    }
}

// UUIDATA_NPC, UUIDATA_HUNTINGZONE and UUIDATA_GAMETIP through the call builder: NPC records and
// their walk, hunting zones (no write without the zone) and game tips by index.
#include "DataNativesTest.h"

#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"

namespace
{
// The tests count on the ids around this one: 21 has no record, and 30 is free for the second NPC
// that some tests add. A new fixture row must avoid both.
constexpr INT NpcGuard = 20;
constexpr INT ZoneCave = 4;

// Each test starts with one full NPC and one full hunting zone in GQvGameData. Rows that only one
// test needs, such as NPC 30, zone 6 or the game tip, are added by that test, so they cannot
// change the walk or the counts seen by the others.
class NpcZoneTipNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        FDataNativesTest::SetUp();
        FQvNpcData Guard(TEXT("Guard"));
        Guard.IconName = TEXT("icon.guard");
        Guard.MeshName = TEXT("Npcs.guard_m");
        // Eight names are one more than GetNPCTexture hands out. Slot 7 is filled here so that its
        // neutral answer can only come from the native's own limit and not from a short list.
        for (INT Texture = 0; Texture < 8; ++Texture)
            Guard.TextureNames.AddItem(FString::Printf(TEXT("Npcs.guard_t%d"), Texture));
        // 65535 is the largest unsigned 16-bit number. It has to come back unchanged; a signed
        // 16-bit read would turn it into -1.
        Guard.Properties = {3, 65535};
        // The three summon values differ, so a native that read its neighbour's field would fail
        // its case.
        Guard.SummonGrade = 2;
        Guard.SummonMaxCount = 4;
        Guard.SummonSort = 6;
        GQvGameData->SetNpcData(NpcGuard, Guard);

        FQvHuntingZoneData Cave;
        Cave.ZoneID = ZoneCave;
        Cave.Name = TEXT("Cave");
        Cave.Description = TEXT("Dark and deep.");
        Cave.Type = 2;
        Cave.MinLevel = 30;
        Cave.MaxLevel = 40;
        Cave.WorldLocation = FVector(10.f, 20.f, 30.f);
        Cave.SearchZoneID = 7;
        Cave.RegionID = 8;
        Cave.NpcID = NpcGuard;
        Cave.QuestIDs = {11, 12};
        Cave.InstantZoneID = 9;
        GQvGameData->SetHuntingZoneData(Cave);
    }
};

// The last argument of Call is what the return value holds before the native runs. Here x, 77 and
// 7 match no expected answer, so a native that wrote nothing would be noticed.
TEST_F(NpcZoneTipNativesTest, NpcTextsAndValuesForAKnownIdAndNeutralOtherwise)
{
    struct FTextCase
    {
        const TCHAR* Native;
        const TCHAR* Found;
    };
    for (const FTextCase& Case : {FTextCase{TEXT("GetNPCName"), TEXT("Guard")}, FTextCase{TEXT("GetNPCIconName"), TEXT("icon.guard")},
                                  FTextCase{TEXT("GetNPCMesh"), TEXT("Npcs.guard_m")}})
    {
        EXPECT_TEXT_EQ(NpcNatives::Call<FString>(Case.Native, Ints({NpcGuard}), FString(TEXT("x"))), Case.Found)
            << FString(Case.Native).ToUtf8();
        // Zero, a negative id and the id just after the guard's all count as no record.
        for (INT Absent : {0, -3, 21})
            EXPECT_TEXT_EQ(NpcNatives::Call<FString>(Case.Native, Ints({Absent}), FString(TEXT("x"))), TEXT(""))
                << FString(Case.Native).ToUtf8() << " " << Absent;
    }
    struct FNumberCase
    {
        const TCHAR* Native;
        INT Found;
    };
    for (const FNumberCase& Case : {FNumberCase{TEXT("GetSummonGrade"), 2}, FNumberCase{TEXT("GetSummonMaxCount"), 4},
                                    FNumberCase{TEXT("GetSummonSort"), 6}})
    {
        EXPECT_EQ(NpcNatives::Call<INT>(Case.Native, Ints({NpcGuard}), 77), Case.Found) << FString(Case.Native).ToUtf8();
        // The number natives write 0 for an unknown NPC. The hunting zone natives differ: they
        // leave the 77 in place.
        for (INT Absent : {0, 21})
            EXPECT_EQ(NpcNatives::Call<INT>(Case.Native, Ints({Absent}), 77), 0) << FString(Case.Native).ToUtf8();
    }
    EXPECT_EQ(NpcNatives::Call<UBOOL>(TEXT("IsValidData"), Ints({NpcGuard}), 7), 1);
    EXPECT_EQ(NpcNatives::Call<UBOOL>(TEXT("IsValidData"), Ints({21}), 7), 0);
    // Takes no arguments, and the fixture stores nothing under this id, so the answer does not
    // depend on its rows.
    EXPECT_EQ(NpcNatives::Call<INT>(TEXT("GetMentoringNPCId")), 33587);
}

TEST_F(NpcZoneTipNativesTest, NpcTexturesOnlyForSlotsZeroToSix)
{
    // Slots 0 and 6 are the ends of the range, and 7 and -1 lie just outside it.
    for (const auto& [Index, Texture] : {std::pair{0, TEXT("Npcs.guard_t0")}, std::pair{6, TEXT("Npcs.guard_t6")},
                                         std::pair{7, TEXT("")}, std::pair{-1, TEXT("")}})
        EXPECT_TEXT_EQ(NpcNatives::Call<FString>(TEXT("GetNPCTexture"), Ints({NpcGuard, Index}), FString(TEXT("x"))), Texture)
            << Index;
    // With a single texture, slot 1 is inside 0 to 6 but past the end of this list. The native
    // must check the list's own length as well as the fixed limit.
    FQvNpcData Plain(TEXT("Plain"));
    Plain.TextureNames = {TEXT("Npcs.plain_t0")};
    GQvGameData->SetNpcData(30, Plain);
    EXPECT_TEXT_EQ(NpcNatives::Call<FString>(TEXT("GetNPCTexture"), Ints({30, 1}), FString(TEXT("x"))), TEXT(""));
}

TEST_F(NpcZoneTipNativesTest, NpcPropertiesReplaceTheListOnlyForAKnownNpc)
{
    GQvGameData->SetNpcData(30, FQvNpcData(TEXT("Plain")));
    // Starts with one entry so that a list left alone can be told from one that was emptied.
    TArray<INT> Properties = {1};
    // Properties is captured by reference, so each read sees what the one before left behind. The
    // order of the calls matters: the unknown NPC is read while {1} is still there, and NPC 30
    // while the guard's two values are.
    const auto Read = [&](INT NpcID) {
        return NpcNatives::Call<UBOOL>(TEXT("GetNpcProperty"), [&](FScriptCall& Call) { Call.Int(NpcID).Variable(Properties); }, 7);
    };
    EXPECT_EQ(Read(21), 0);
    EXPECT_EQ(Properties, (TArray<INT>{1}));
    EXPECT_EQ(Read(NpcGuard), 1);
    EXPECT_EQ(Properties, (TArray<INT>{3, 65535}));
    // A known NPC without properties still answers 1, and the guard's 3 and 65535 are cleared
    // rather than kept.
    EXPECT_EQ(Read(30), 1);
    EXPECT_EQ(Properties.Num(), 0);
}

TEST_F(NpcZoneTipNativesTest, TheNpcWalkGoesThroughTheTableThenGivesMinusOne)
{
    GQvGameData->SetNpcData(30, FQvNpcData(TEXT("Plain")));
    // Asked before GetFirstID on purpose: without an open walk the answer is -1, not the first
    // row.
    EXPECT_EQ(NpcNatives::Call<INT>(TEXT("GetNextID"), {}, 77), -1);
    EXPECT_EQ(NpcNatives::Call<INT>(TEXT("GetFirstID"), {}, 77), NpcGuard);
    // After 20 comes 30, then the end of the table.
    for (INT Expected : {30, -1})
        EXPECT_EQ(NpcNatives::Call<INT>(TEXT("GetNextID"), {}, 77), Expected);
    // A finished walk can be started again from the first NPC.
    EXPECT_EQ(NpcNatives::Call<INT>(TEXT("GetFirstID"), {}, 77), NpcGuard);
}

TEST_F(NpcZoneTipNativesTest, HuntingZoneValuesOrNoWrite)
{
    struct FCase
    {
        const TCHAR* Native;
        INT Found;
    };
    // GetHuntingZone answers with SearchZoneID, which is 7, and not with the zone's own id 4.
    for (const FCase& Case : {FCase{TEXT("GetHuntingZoneType"), 2}, FCase{TEXT("GetMinLevel"), 30},
                              FCase{TEXT("GetMaxLevel"), 40}, FCase{TEXT("GetHuntingZone"), 7}})
    {
        EXPECT_EQ(HuntingZoneNatives::Call<INT>(Case.Native, Ints({ZoneCave}), 77), Case.Found) << FString(Case.Native).ToUtf8();
        EXPECT_EQ(HuntingZoneNatives::Call<INT>(Case.Native, Ints({5}), 77), 77) << FString(Case.Native).ToUtf8();
    }
    for (const auto& [Native, Found] : {std::pair{TEXT("GetHuntingZoneName"), TEXT("Cave")},
                                        std::pair{TEXT("GetHuntingDescription"), TEXT("Dark and deep.")}})
    {
        EXPECT_TEXT_EQ(HuntingZoneNatives::Call<FString>(Native, Ints({ZoneCave})), Found);
        EXPECT_TEXT_EQ(HuntingZoneNatives::Call<FString>(Native, Ints({5}), FString(TEXT("kept"))), TEXT("kept"));
    }
    EXPECT_EQ(HuntingZoneNatives::Call<FVector>(TEXT("GetHuntingZoneLoc"), Ints({ZoneCave})), FVector(10.f, 20.f, 30.f));

    // ZoneID is not set on this row. Storing it must not make id 0 valid.
    FQvHuntingZoneData Unnumbered;
    GQvGameData->SetHuntingZoneData(Unnumbered);
    for (const auto& [ZoneID, bValid] : {std::pair{ZoneCave, 1}, std::pair{0, 0}, std::pair{5, 0}})
        EXPECT_EQ(HuntingZoneNatives::Call<UBOOL>(TEXT("IsValidData"), Ints({ZoneID}), 7), bValid) << ZoneID;
}

TEST_F(NpcZoneTipNativesTest, HuntingZoneDataFillsTheStructureAndReplacesItsQuests)
{
    FHuntingZoneUIData Data;
    Data.strName = TEXT("old");
    Data.arrQuestIDs = {1, 2, 3};
    const auto Fill = [&](INT ZoneID) {
        HuntingZoneNatives::Run(TEXT("GetHuntingZoneData"), [&](FScriptCall& Call) { Call.Int(ZoneID).Variable(Data); });
    };
    // The unknown zone goes first, while the old name and the three quests are there to be kept.
    Fill(5);
    EXPECT_TEXT_EQ(Data.strName, TEXT("old"));
    EXPECT_EQ(Data.arrQuestIDs.Num(), 3);

    Fill(ZoneCave);
    EXPECT_TEXT_EQ(Data.strName, TEXT("Cave"));
    EXPECT_EQ(Data.nType, 2);
    EXPECT_EQ(Data.nMinLevel, 30);
    EXPECT_EQ(Data.nMaxLevel, 40);
    EXPECT_EQ(Data.nWorldLocX, 10.f);
    EXPECT_EQ(Data.nWorldLocY, 20.f);
    EXPECT_EQ(Data.nWorldLocZ, 30.f);
    EXPECT_EQ(Data.nSearchZoneID, 7);
    EXPECT_EQ(Data.nRegionID, 8);
    EXPECT_EQ(Data.nNpcID, NpcGuard);
    // Two entries show that the list is replaced; appending to 1, 2, 3 would give five.
    EXPECT_EQ(Data.arrQuestIDs, (TArray<INT>{11, 12}));
    EXPECT_EQ(Data.nInstantZoneID, 9);

    // A zone without quests has to clear the 11 and 12 left by the previous fill.
    FQvHuntingZoneData Empty;
    Empty.ZoneID = 6;
    GQvGameData->SetHuntingZoneData(Empty);
    Fill(6);
    EXPECT_EQ(Data.arrQuestIDs.Num(), 0);
}

TEST_F(NpcZoneTipNativesTest, GameTipsByIndexLeaveTheStructureWithoutOne)
{
    EXPECT_EQ(GameTipNatives::Call<INT>(TEXT("GetDataCount"), {}, 77), 0);
    FQvGameTipData Tip;
    Tip.TipID = 1;
    Tip.Value1 = 2;
    Tip.Value2 = 3;
    Tip.bFlag = 1;
    Tip.Text = TEXT("Rest to heal.");
    Tip.Name = TEXT("Resting");
    GQvGameData->AddGameTipData(Tip);
    EXPECT_EQ(GameTipNatives::Call<INT>(TEXT("GetDataCount"), {}, 77), 1);

    FGameTipData Data;
    Data.TipText = TEXT("old");
    // Holds 5 so that the successful read can show that it sets bTipFlag and leaves this field
    // alone.
    Data.TipFlagWordRest = 5;
    const auto Read = [&](INT Index) {
        return GameTipNatives::Call<UBOOL>(TEXT("GetDataByIndex"), [&](FScriptCall& Call) { Call.Int(Index).Variable(Data); }, 7);
    };
    // With one tip stored, -1 and 1 are the indexes on either side of the only valid one. They run
    // before Read(0), which overwrites the old text.
    for (INT Missing : {-1, 1})
    {
        EXPECT_EQ(Read(Missing), 0);
        EXPECT_TEXT_EQ(Data.TipText, TEXT("old"));
    }
    // The argument is a position counted from 0 and not a TipID: the tip with TipID 1 is found at
    // 0, and index 1 found nothing above.
    EXPECT_EQ(Read(0), 1);
    EXPECT_EQ(Data.TipID, 1);
    EXPECT_EQ(Data.TipValue1, 2);
    EXPECT_EQ(Data.TipValue2, 3);
    EXPECT_EQ(Data.bTipFlag, 1u);
    EXPECT_EQ(Data.TipFlagWordRest, 5u);
    EXPECT_TEXT_EQ(Data.TipText, TEXT("Rest to heal."));
    EXPECT_TEXT_EQ(Data.TipName, TEXT("Resting"));
}
}

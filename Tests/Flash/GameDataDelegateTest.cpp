// The game-data callback set: its names in order and its answers from a small game data, with
// missing records, bad argument counts and types, NaN and huge numbers.
#include "WindowDelegateTest.h"

#include "GameData.h"
#include "Flash/GameDataGFxDelegate.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
// Fills the global game data with a small world before each test: one zone map, one exception box,
// one castle and four raid records. The values are chosen so that a wrong key, a narrow integer or
// a wrong rounding would change an answer.
class FGameDataDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        FWindowDelegateTest::SetUp();
        RegisterSet(GFxUIManager::EDHandler_GameData);
        GQvGameData->SetTableName(QVNAMES_Zone, 7, TEXT("Harbor"));
        GQvGameData->SetTableName(QVNAMES_Castle, 3, TEXT("Marhold"));
        GQvGameData->SetTableName(QVNAMES_CastleLocation, 3, TEXT("North"));
        // 60000 does not fit a signed 16-bit integer, where it would become -5536; the castle
        // answer expects it unchanged.
        GQvGameData->SetCastleRegionID(3, 60000);

        FQvZoneMapData Zone;
        // The map index and the zone ID differ on purpose of the lookups: GetZoneNameInfoByID
        // finds this record with 5 and not with 7, while the answer reports 7 as nID.
        Zone.MapIndex = 5;
        Zone.ZoneID = 7;
        // Heights are cut toward zero in the answer, so 500.9 gives 500 and -100.9 gives -100,
        // where rounding down would give -101.
        Zone.HighestZ = 500.9f;
        Zone.LowestZ = -100.9f;
        Zone.OriginX = 1000;
        Zone.OriginY = 2000;
        Zone.MapWidth = 100;
        Zone.MapHeight = 100;
        Zone.Scale = 0.5f;
        Zone.TownMapTexture = TEXT("town.harbor");
        Zone.Continent = 1;
        Zone.DefaultCenterX = 1050;
        Zone.DefaultCenterY = 2050;
        GQvGameData->GetZoneMapTable().SetZone(Zone);
        FQvExceptLocData Place;
        // The box spans 0 to 10 on each axis, so (5, 5, 5) lies inside and (50, 5, 5) outside.
        Place.MinX = Place.MinY = Place.MinZ = 0;
        Place.MaxX = Place.MaxY = Place.MaxZ = 10;
        Place.Continent = 2;
        Place.MinimapX = 33;
        Place.MinimapY = 44;
        GQvGameData->GetZoneMapTable().AddExceptLoc(Place);

        FQvRaidData Raid;
        Raid.RaidID = 2;
        Raid.MonsterID = 9001;
        Raid.MonsterLevel = 80;
        Raid.MonsterZone = 12;
        Raid.Location = FVector(10.9f, -20.9f, 30.f);
        Raid.RecommendMinLevel = 75;
        Raid.RecommendMaxLevel = 85;
        GQvGameData->SetRaidData(Raid);
        // The next records probe the limits of the raid table. 499 is answered and 500 is refused,
        // and ID 4 is refused because its MonsterID is 0. That leaves 2 and 499, which is why
        // GetRaidInfoNum expects 2 from four records.
        Raid.RaidID = 499;
        GQvGameData->SetRaidData(Raid);
        Raid.RaidID = 500;
        GQvGameData->SetRaidData(Raid);
        Raid.RaidID = 4;
        Raid.MonsterID = 0;
        GQvGameData->SetRaidData(Raid);
    }
    void TearDown() override
    {
        // The game data is global and outlives the fixture, so it is cleared here to keep records
        // out of the next test.
        GQvGameData->Clear();
        FWindowDelegateTest::TearDown();
    }
};
}

TEST_F(FGameDataDelegateTest, TheSetRegistersItsNamesInOrder)
{
    const std::vector<std::string> Expected = {
        "GetZoneName", "GetFactionName", "GetHuntingZoneData", "GetQuestData", "GetNpcData", "GetMSData",
        "GetExceptionLocInfo", "GetZoneNameInfoNum", "GetZoneNameInfoByIndex", "GetZoneNameInfoByID",
        "GetZoneNameInfoByLocation", "GetCastleNameInfo", "GetMinimapRegionInfo", "GetRaidInfoNum",
        "GetRaidInfoByIndex"};
    // Comparing whole vectors makes a missing, an extra or a moved name fail.
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_GameData), Expected);
}

TEST_F(FGameDataDelegateTest, ZoneMapsRaidsCastlesAndExceptionLocations)
{
    // Shared by the lookups by index, by ID and by location, which must describe the zone alike.
    // Fields the fixture leaves unset show their defaults, such as -1 for the button position.
    const FString HarborZone = TEXT("{nID=7,nTop=500,nBottom=-100,szName=Harbor,nTownBtnPosX=-1,nTownBtnPosY=-1,")
                               TEXT("nTownMapX=1000,nTownMapY=2000,nTownMapWidth=100,nTownMapHeight=100,")
                               TEXT("dTownMapScale=0.500000,szTownMapTex=town.harbor,nContinent=1,nCurrentLayer=0,")
                               TEXT("nTotalLayers=0,nTownCenterX=1050,nTownCenterY=2050}");
    // A well-formed zone query that finds nothing answers an object with nID -1, whereas a wrong
    // argument count or type answers "none".
    const FString NoZone = TEXT("{nID=-1}");
    // The location is cut toward zero as well: 10.9 becomes 10 and -20.9 becomes -20.
    const FString Raid = TEXT("{nRaidNPCID=9001,nLevel=80,nSearchZoneID=12,nLocX=10,nLocY=-20,nLocZ=30,nMinLevel=75,nMaxLevel=85}");
    // GetRaidInfoByIndex goes by raid ID, not by position, and cuts fractions, so 499.9 finds raid
    // 499. Numbers too large for an integer, such as 1e300, must miss rather than wrap onto a
    // record. A boolean is not taken as a coordinate. An unknown zone name is an empty text, not
    // "none".
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        FString Answer;
    } Cases[] = {
        {"GetZoneName", {Value(7)}, TEXT("Harbor")},
        {"GetZoneName", {Value(8)}, TEXT("")},
        {"GetZoneName", {Value(TEXT("7"))}, TEXT("none")},
        {"GetZoneNameInfoNum", {}, TEXT("1")},
        {"GetZoneNameInfoByIndex", {Value(0)}, HarborZone},
        {"GetZoneNameInfoByIndex", {Value(1)}, NoZone},
        {"GetZoneNameInfoByIndex", {Value(-1)}, NoZone},
        {"GetZoneNameInfoByIndex", {Value(0), Value(0)}, TEXT("none")},
        {"GetZoneNameInfoByID", {Value(5)}, HarborZone},
        {"GetZoneNameInfoByID", {Value(7)}, NoZone},
        {"GetZoneNameInfoByID", {Value(std::nan(""))}, TEXT("none")},
        {"GetZoneNameInfoByLocation", {Value(1010), Value(2010), Value(0)}, HarborZone},
        {"GetZoneNameInfoByLocation", {Value(900), Value(2010), Value(0)}, NoZone},
        {"GetZoneNameInfoByLocation", {Value(1e300), Value(1e300), Value(0)}, NoZone},
        {"GetZoneNameInfoByLocation", {Value(1010), Value(2010)}, TEXT("none")},
        {"GetExceptionLocInfo", {Value(5), Value(5), Value(5)}, TEXT("{bIsExceptionLoc=TRUE,nPosX=33,nPosY=44,nContinent=2}")},
        {"GetExceptionLocInfo", {Value(50), Value(5), Value(5)}, TEXT("{bIsExceptionLoc=FALSE}")},
        {"GetExceptionLocInfo", {Value(5), Value(5)}, TEXT("none")},
        {"GetExceptionLocInfo", {Value(5), Value(5), Value(true)}, TEXT("none")},
        {"GetCastleNameInfo", {Value(3)}, TEXT("{szName=Marhold,szLoc=North,nRegionID=60000}")},
        {"GetCastleNameInfo", {Value(4)}, TEXT("none")},
        {"GetRaidInfoNum", {}, TEXT("2")},
        {"GetRaidInfoByIndex", {Value(2)}, Raid},
        {"GetRaidInfoByIndex", {Value(499.9)}, Raid},
        {"GetRaidInfoByIndex", {Value(500)}, TEXT("none")},
        {"GetRaidInfoByIndex", {Value(-1)}, TEXT("none")},
        {"GetRaidInfoByIndex", {Value(4)}, TEXT("none")},
        {"GetRaidInfoByIndex", {Value(3)}, TEXT("none")},
        {"GetRaidInfoByIndex", {Value(-1e300)}, TEXT("none")},
    };
    // The message adds the name and argument count, since several rows call the same function.
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), Case.Answer) << Case.Name << " " << Case.Args.size();
}

TEST_F(FGameDataDelegateTest, RecordsAnswerTheirMembersAndMissingRecordsNothing)
{
    // The faction is needed by more than GetFactionName: without a faction in the table the
    // hunting zone query answers "none" too, as the last test shows.
    FQvFactionData Faction;
    Faction.FactionID = 3;
    Faction.Name = TEXT("Wardens");
    GQvGameData->SetFactionData(Faction);
    FQvHuntingZoneData Hunting;
    Hunting.ZoneID = 11;
    Hunting.Name = TEXT("Marsh");
    Hunting.Description = TEXT("Wet");
    Hunting.Type = 2;
    Hunting.MinLevel = 20;
    Hunting.MaxLevel = 30;
    // Unlike a raid's location, this one keeps its fractions, so 1.5 is answered as 1.500000.
    Hunting.WorldLocation = FVector(1.5f, 2.f, 3.f);
    Hunting.SearchZoneID = 4;
    // The answer carries the low 16 bits: 70000 - 65536 = 4464.
    Hunting.RegionID = 70000;
    Hunting.NpcID = 1001;
    Hunting.QuestIDs.AddItem(50);
    Hunting.InstantZoneID = 6;
    GQvGameData->SetHuntingZoneData(Hunting);
    FQvQuestData Quest;
    Quest.QuestID = 50;
    // A quest is found by ID and level together, so (50, 1) answers and (50, 2) does not.
    Quest.Level = 1;
    Quest.Name = TEXT("Lost");
    Quest.SubName = TEXT("Found");
    Quest.Description = TEXT("Seek");
    Quest.StartNpcIDs.AddItem(1001);
    Quest.StartNpcLocation = FVector(4.f, 5.f, 6.f);
    // Answered under the name SearchZoneID.
    Quest.ZoneID = 9;
    Quest.FactionID = 3;
    GQvGameData->SetQuestData(Quest);
    FQvNpcData Npc(TEXT("Guard"));
    Npc.Nick = TEXT("Gate");
    Npc.PawnClassName = TEXT("Pawn.Guard");
    // The largest unsigned 16-bit value; a signed read would show -1.
    Npc.Properties.AddItem(65535);
    GQvGameData->SetNpcData(1001, Npc);
    FQvMagicSkillData Skill;
    // The query needs three numbers. ID and level pick the skill, so level 3 misses, and leaving
    // out the third argument gives "none".
    Skill.SkillID = 10;
    Skill.SkillLevel = 2;
    Skill.Name = TEXT("Strike");
    Skill.TexName = TEXT("icon.strike");
    Skill.Description = TEXT("Hits");
    GQvGameData->SetMagicSkillData(Skill);
    FQvMinimapRegionData Region;
    Region.TexNormal = TEXT("n");
    Region.WorldX = -5;
    // 40000 would turn into -25536 in a signed 16-bit field, while WorldX and DescOffsetY must
    // keep their minus signs.
    Region.Width = 40000;
    Region.DescOffsetY = -3;
    // The record holds no ID of its own here; 8 is the key the query uses.
    GQvGameData->SetMinimapRegionData(8, Region);

    // Fields left unset still appear in an answer, as an empty text or 0, so a found record can be
    // told from a missing one, which answers "none".
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetFactionName", {Value(3)}, TEXT("Wardens")},
        {"GetFactionName", {Value(4)}, TEXT("none")},
        {"GetFactionName", {}, TEXT("none")},
        {"GetHuntingZoneData", {Value(11)},
         TEXT("{nType=2,nMinLevel=20,nMaxLevel=30,nWorldLocX=1.500000,nWorldLocY=2.000000,nWorldLocZ=3.000000,Desc=Wet,strName=Marsh,")
         TEXT("nSearchZoneID=4,nRegionID=4464,nNpcID=1001,arrQuestIDs={[0]=50},nInstantZoneID=6}")},
        {"GetHuntingZoneData", {Value(12)}, TEXT("none")},
        {"GetQuestData", {Value(50), Value(1)},
         TEXT("{Name=Lost,SubName=Found,Description=Seek,StartNpcIDs={[0]=1001},StartNpcX=4.000000,StartNpcY=5.000000,StartNpcZ=6.000000,")
         TEXT("SearchZoneID=9,FactionID=3}")},
        {"GetQuestData", {Value(50), Value(2)}, TEXT("none")},
        {"GetQuestData", {Value(50)}, TEXT("none")},
        {"GetNpcData", {Value(1001)}, TEXT("{Name=Guard,NickName=Gate,ClassName=Pawn.Guard,NpcProperty={[0]=65535}}")},
        {"GetNpcData", {Value(1002)}, TEXT("none")},
        {"GetMSData", {Value(10), Value(2), Value(0)},
         TEXT("{Name=Strike,IconName=icon.strike,IconPanel=,Description=Hits,EnchantName=,EnchantDescription=}")},
        {"GetMSData", {Value(10), Value(2)}, TEXT("none")},
        {"GetMSData", {Value(10), Value(3), Value(0)}, TEXT("none")},
        {"GetMinimapRegionInfo", {Value(8)},
         TEXT("{szIconNormal=n,szIconOver=,szIconPushed=,nWorldLocX=-5,nWorldLocY=0,nIconWidth=40000,nIconHeight=0,")
         TEXT("nDescOffsetX=0,nDescOffsetY=-3,szDescFontName=}")},
        {"GetMinimapRegionInfo", {Value(9)}, TEXT("none")},
        {"GetMinimapRegionInfo", {Value(8), Value(8)}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
}

TEST_F(FGameDataDelegateTest, FactionLookupsNeedTheFactionTable)
{
    // A hunting zone is stored but no faction, so a "none" for zone 11 comes from the empty
    // faction table and not from a missing zone.
    FQvHuntingZoneData Hunting;
    Hunting.ZoneID = 11;
    GQvGameData->SetHuntingZoneData(Hunting);
    EXPECT_TEXT_EQ(Call("GetHuntingZoneData", {Value(11)}), FString(TEXT("none")));
    EXPECT_TEXT_EQ(Call("GetFactionName", {Value(0)}), FString(TEXT("none")));
}

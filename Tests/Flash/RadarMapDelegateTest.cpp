// The radar and town-map callback set: its names in order and its answers from the game data,
// the player, the camera, the game clock and the objects around the player.
#include "WindowDelegateTest.h"
#include "PlayerPawn.h"

#include "GameData.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "WorldView.h"
#include "Flash/RadarMapGFxDelegate.h"
#include "GameData/NQuestDataManager.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
// Two zones, one exceptional place and one player are set up so that a test can move between cases
// by changing a coordinate or a single field. The player stands in the zone that has a town map.
class FRadarMapDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        FWindowDelegateTest::SetUp();
        RegisterSet(GFxUIManager::EDHandler_RadarMap);
        // The scale turns world distance into map distance. For world point (1100, 2020), (1100 -
        // 1000) * 0.5 gives 50 and (2020 - 2000) * 0.5 gives 10, the answer expected from
        // ComputeLocationInTownMap.
        FQvZoneMapData Zone;
        Zone.MapIndex = 5;
        Zone.HighestZ = 100.f;
        Zone.OriginX = 1000;
        Zone.OriginY = 2000;
        Zone.MapWidth = 100;
        Zone.MapHeight = 100;
        Zone.Scale = 0.5f;
        Zone.TownMapTexture = TEXT("town.harbor");
        GQvGameData->GetZoneMapTable().SetZone(Zone);
        // The second zone reuses the first one's figures and lies 2000 further along X. Its empty
        // texture name makes it a zone without a town map, which is a different case from a point
        // in no zone.
        Zone.MapIndex = 6;
        Zone.OriginX = 3000;
        Zone.TownMapTexture.Empty();
        GQvGameData->GetZoneMapTable().SetZone(Zone);
        FQvExceptLocData Place;
        // The upper corner of the box: a point with 5 on each axis is inside and gets the
        // replacement 33, 44, while an X of 50 is outside.
        Place.MaxX = Place.MaxY = Place.MaxZ = 10;
        Place.MinimapX = 33;
        Place.MinimapY = 44;
        GQvGameData->GetZoneMapTable().AddExceptLoc(Place);

        Player.ID = 9;
        // The race and class are matched against the start NPC conditions in the test with several
        // NPCs.
        Player.Race = 2;
        Player.CurrentClassID = 40;
        Player.Pawn = &PlayerPawn;
        // Ten units inside the first zone on both axes.
        PlayerPawn.Location = FVector(1010.f, 2010.f, 0.f);
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        Engine.GetWorldView()->PlayerID = Player.ID;
        PlayerPawn.ObjectID = Player.ID;
        SetPlayerPawn(Engine, &PlayerPawn);
    }
    // The world view and the engine hold the addresses of Player and PlayerPawn, so both are
    // unhooked before these members go. The quest manager, the game data and the engine's clock
    // and object list are emptied so that the next test starts from nothing.
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Player.ID);
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        Engine.ObjectsAround.Empty();
        Engine.EnvManager = UGameEngine::FEnvManager();
        NQuestDataManager::GetObj()->Clear();
        GQvGameData->Clear();
        FWindowDelegateTest::TearDown();
    }

    // Without start NPCs the quest exists but has nobody to begin it, which the tests need as a
    // case apart from an unknown quest ID.
    static void AddQuest(INT QuestID, std::initializer_list<INT> StartNpcIDs)
    {
        FQvQuestData Quest;
        Quest.QuestID = QuestID;
        Quest.Level = 1;
        Quest.TargetName = TEXT("Elder");
        for (const INT NpcID : StartNpcIDs)
            Quest.StartNpcIDs.AddItem(NpcID);
        GQvGameData->SetQuestData(Quest);
    }

    // The answer as text; the movies read the answers' members by name, so an array answer that
    // has members is written as those members ("{name=value,...}").
    FString CallRadar(const char* Name, const std::vector<Value>& Args = {})
    {
        // The order here is the order in the expected texts, not the order in which a callback
        // sets its members. A member that is not listed stays out of the text, so a new one must
        // be added here before a test can check it.
        static const char* const MemberNames[] = {"HasTownMap", "inTownX", "inTownY",  "bModified",  "modX",
                                                  "modY",       "ZoneID",  "ZoneName", "ID",         "npcName",
                                                  "GameHour",   "GameMinute", "CameraDegree", "PCDegree"};
        Value Result;
        // "none" means the call gave no result. That differs from "{}", which is a result with
        // nothing in it.
        if (!Caller->GetMovie()->CallExternal(Name, Args.data(), static_cast<UINT>(Args.size()), &Result))
            return TEXT("none");
        FString Members;
        for (const char* MemberName : MemberNames)
        {
            Value Member;
            if (Result.GetMember(MemberName, &Member))
                Members += FString(Members.Len() ? TEXT(",") : TEXT("")) + FString::FromUtf8(MemberName) + TEXT("=") +
                           GFxValueToString(Member, false, true);
        }
        // An answer without any listed member, such as a plain string or an indexed array, is
        // written by the general converter.
        return Members.Len() ? TEXT("{") + Members + TEXT("}") : GFxValueToString(Result, false, true);
    }

    User Player;
    APawn PlayerPawn;
};
}

TEST_F(FRadarMapDelegateTest, TheSetRegistersItsNamesInOrder)
{
    // Order and number count as well as spelling, because the two vectors are compared whole.
    const std::vector<std::string> Expected = {
        "RequestObjectAround", "ComputeRotationAngle", "FindQuestStartNPCID", "RequestCurrentZoneInfo", "HasTownMap",
        "CheckExceptionalLocation", "ComputeLocationInTownMap", "RequestTargetQuestNPCName", "RequestNPCScriptData",
        "RequestCurrentTimeInfo", "GetQuestCircleInfo"};
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_RadarMap), Expected);
}

TEST_F(FRadarMapDelegateTest, TownMapsQuestsAndNpcsAnswerFromTheGameData)
{
    AddQuest(50, {1001});
    AddQuest(51, {});
    FQvQuestData Circles;
    Circles.QuestID = 52;
    Circles.Level = 1;
    // The second field is sent to the movie as CircleType, lowered by one but not below zero: 1
    // gives 0, 0 also gives 0, and 3 gives 2.
    Circles.Destinations.AddItem(FQvQuestDestination{FVector(1.f, 2.f, 3.f), 1});
    Circles.Destinations.AddItem(FQvQuestDestination{FVector(4.5f, 5.f, 6.f), 0});
    Circles.Destinations.AddItem(FQvQuestDestination{FVector(7.f, 8.f, 9.f), 3});
    GQvGameData->SetQuestData(Circles);
    GQvGameData->SetNpcData(1001, FQvNpcData(TEXT("Elder")));
    GQvGameData->SetTableName(QVNAMES_Zone, 12, TEXT("Harbor"));
    GQvGameData->CurrentZoneID = 12;
    // Unknown things are answered differently by each callback: FindQuestStartNPCID gives ID=0
    // both for quest 51 without NPCs and for the unknown quest 60, while GetQuestCircleInfo gives
    // "{}" for a quest without destinations and "none" for an unknown one. A coordinate that is
    // not a number must be turned away like a missing argument.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"HasTownMap", {Value(1010), Value(2010), Value(0)}, TEXT("town.harbor")},
        {"HasTownMap", {Value(3010), Value(2010), Value(0)}, TEXT("none")},
        {"HasTownMap", {Value(10), Value(10), Value(0)}, TEXT("none")},
        {"HasTownMap", {Value(1010), Value(2010)}, TEXT("none")},
        {"HasTownMap", {Value(std::nan("")), Value(2010), Value(0)}, TEXT("none")},
        {"ComputeLocationInTownMap", {Value(1100), Value(2020), Value(0)}, TEXT("{HasTownMap=TRUE,inTownX=50,inTownY=10}")},
        {"ComputeLocationInTownMap", {Value(1100), Value(2020)}, TEXT("none")},
        {"CheckExceptionalLocation", {Value(5), Value(5), Value(5)}, TEXT("{bModified=TRUE,modX=33,modY=44}")},
        {"CheckExceptionalLocation", {Value(50), Value(5), Value(5)}, TEXT("{bModified=FALSE}")},
        {"RequestCurrentZoneInfo", {}, TEXT("{ZoneID=12,ZoneName=Harbor}")},
        {"FindQuestStartNPCID", {Value(50), Value(1)}, TEXT("{ID=1001}")},
        {"FindQuestStartNPCID", {Value(51), Value(1)}, TEXT("{ID=0}")},
        {"FindQuestStartNPCID", {Value(60), Value(1)}, TEXT("{ID=0}")},
        {"FindQuestStartNPCID", {Value(50)}, TEXT("none")},
        {"RequestTargetQuestNPCName", {Value(50), Value(1)}, TEXT("Elder")},
        {"RequestTargetQuestNPCName", {Value(60), Value(1)}, TEXT("none")},
        {"RequestNPCScriptData", {Value(1001)}, TEXT("{npcName=Elder}")},
        {"RequestNPCScriptData", {Value(1002)}, TEXT("{}")},
        {"RequestNPCScriptData", {Value(0)}, TEXT("none")},
        {"GetQuestCircleInfo", {Value(52), Value(1)},
         TEXT("{[0]={worldX=1.000000,worldY=2.000000,worldZ=3.000000,CircleType=0}[1]={worldX=4.500000,worldY=5.000000,worldZ=6.000000,CircleType=0}")
         TEXT("[2]={worldX=7.000000,worldY=8.000000,worldZ=9.000000,CircleType=2}}")},
        {"GetQuestCircleInfo", {Value(50), Value(1)}, TEXT("{}")},
        {"GetQuestCircleInfo", {Value(60), Value(1)}, TEXT("none")},
        {"GetQuestCircleInfo", {Value(52), Value(TEXT("1"))}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallRadar(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
}

TEST_F(FRadarMapDelegateTest, ThePlayersZoneDecidesTheTownMapWhateverThePosition)
{
    // The pawn now stands in the zone without a town map while the arguments still name a point in
    // the first zone. The answer is FALSE with -1, -1, so the arguments are placed on the map of
    // the player's zone and do not choose the map.
    PlayerPawn.Location = FVector(3010.f, 2010.f, 0.f);
    EXPECT_TEXT_EQ(CallRadar("ComputeLocationInTownMap", {Value(1100), Value(2020), Value(0)}),
                   FString(TEXT("{HasTownMap=FALSE,inTownX=-1,inTownY=-1}")));
    // Without a pawn there is no position to find a zone from, so the call gives no result and not
    // even HasTownMap=FALSE.
    Player.Pawn = nullptr;
    EXPECT_TEXT_EQ(CallRadar("ComputeLocationInTownMap", {Value(1100), Value(2020), Value(0)}), FString(TEXT("none")));
}

TEST_F(FRadarMapDelegateTest, SeveralStartNpcsTakeTheFirstWhoseConditionLetsThePlayerThrough)
{
    // NPC 1001 wants race 3 and the player is race 2, 1002 has no condition at all, and 1003 wants
    // class 40, which the player has. The answer 1003 shows that, among several NPCs, one without
    // a condition is passed over.
    AddQuest(70, {1001, 1002, 1003});
    FQvQuestMarkConditionData OtherRace;
    OtherRace.NpcID = 1001;
    OtherRace.Races.AddItem(3);
    GQvGameData->SetQuestMarkConditionData(70, 1001, OtherRace);
    FQvQuestMarkConditionData ThisClass;
    ThisClass.NpcID = 1003;
    ThisClass.Classes.AddItem(40);
    GQvGameData->SetQuestMarkConditionData(70, 1003, ThisClass);
    EXPECT_TEXT_EQ(CallRadar("FindQuestStartNPCID", {Value(70), Value(1)}), FString(TEXT("{ID=1003}")));
    // With class 41 the last condition fails too, and the answer falls to 0 instead of the first
    // NPC in the list.
    Player.CurrentClassID = 41;
    // Empties the quest manager so that nothing it kept from the first query can answer the
    // second.
    NQuestDataManager::GetObj()->Clear();
    EXPECT_TEXT_EQ(CallRadar("FindQuestStartNPCID", {Value(70), Value(1)}), FString(TEXT("{ID=0}")));
}

TEST_F(FRadarMapDelegateTest, TheGameClockCarriesOnlyAFullHour)
{
    // The minute is the fraction times 60, cut off and not rounded: 0.999 * 60 is 59.94 and gives
    // 59, so 13.999 stays in hour 13. With the candle event on, the fake time 22.25 replaces the
    // clock's 7.5 and gives 22:15.
    const struct
    {
        FLOAT Clock;
        FLOAT FakeTime;
        UBOOL bCandle;
        const TCHAR* Answer;
    } Cases[] = {
        {13.999f, 0.f, 0, TEXT("{GameHour=13,GameMinute=59}")},
        {7.5f, 0.f, 0, TEXT("{GameHour=7,GameMinute=30}")},
        {7.5f, 22.25f, 1, TEXT("{GameHour=22,GameMinute=15}")},
        {0.f, 0.f, 0, TEXT("{GameHour=0,GameMinute=0}")},
    };
    for (const auto& Case : Cases)
    {
        // All three fields are set for each row, or the fake time of one row would carry over into
        // the next.
        Engine.EnvManager.Clock = Case.Clock;
        Engine.EnvManager.FakeTime = Case.FakeTime;
        Engine.EnvManager.bCandleEvent = Case.bCandle;
        EXPECT_TEXT_EQ(CallRadar("RequestCurrentTimeInfo"), FString(Case.Answer)) << Case.Clock;
    }
}

TEST_F(FRadarMapDelegateTest, ObjectsAroundLeaveThePlayersIndexEmpty)
{
    // Leaves the NPC type, creature kind and nickname at their defaults, which is why the guard is
    // expected with zeros for both numbers.
    const auto Object = [](INT ID, const TCHAR* Name, FVector Location) {
        UGameEngine::FAroundObject Found;
        Found.ID = ID;
        Found.Name = Name;
        Found.Location = Location;
        return Found;
    };
    UGameEngine::FAroundObject Wolf = Object(11, TEXT("Wolf"), FVector{1.f, 2.f, 3.f});
    Wolf.NpcType = 4;
    Wolf.CreatureKind = 2;
    UGameEngine::FAroundObject Guard = Object(12, TEXT("Guard"), FVector{4.f, 5.f, 6.f});
    Guard.NickName = TEXT("Gate");
    UGameEngine::FAroundObject Me = Object(9, TEXT("Me"), FVector{});
    // Marks the player's own entry. Its place in the answer stays Undefined and the list does not
    // close up, so the wolf added after it keeps index 3.
    Me.bIsMe = 1;
    Engine.ObjectsAround.AddItem(Wolf);
    Engine.ObjectsAround.AddItem(Guard);
    Engine.ObjectsAround.AddItem(Me);
    Engine.ObjectsAround.AddItem(Wolf);
    const FString WolfText = TEXT("{RequestType=3,ID=11,Name=Wolf,NickName=,X=1.000000,Y=2.000000,Z=3.000000,NPCType=4,networkType=2}");
    // The fraction of a coordinate is cut off before the engine is asked: 1.9 arrives as 1.0 and
    // -2 as -2.0, as the recorded query shows.
    EXPECT_TEXT_EQ(CallRadar("RequestObjectAround", {Value(3), Value(1.9), Value(-2)}),
                   TEXT("{[0]=") + WolfText + TEXT("[1]={RequestType=3,ID=12,Name=Guard,NickName=Gate,X=4.000000,Y=5.000000,Z=6.000000,") +
                       TEXT("NPCType=0,networkType=0}[2]=Undefined[3]=") + WolfText + TEXT("}"));
    EXPECT_TEXT_EQ(Engine.AroundQueries, TArray<FString>({TEXT("3 1.0 -2.0")}));
    EXPECT_TEXT_EQ(CallRadar("RequestObjectAround", {Value(3), Value(1)}), FString(TEXT("none")));
    EXPECT_TEXT_EQ(CallRadar("RequestObjectAround", {Value(3), Value(1), Value(TEXT("2"))}), FString(TEXT("none")));
    // The two refused calls, one with an argument too few and one with a text for a number, never
    // reached the engine.
    EXPECT_EQ(Engine.AroundQueries.Num(), 1);
}

TEST_F(FRadarMapDelegateTest, RotationNeedsTheCameraChain)
{
    // A viewport may already be open from the fixture; a new one is opened if not, since the test
    // needs its Actor to point at a camera.
    UViewport* Viewport = Engine.GetFirstViewport();
    if (!Viewport)
        Viewport = Engine.OpenViewport(nullptr, 800, 600);
    ASSERT_NE(Viewport, nullptr);
    // A viewport without an actor is the first break in the chain, and the call must give no
    // result instead of reading through null.
    Viewport->Actor = nullptr;
    EXPECT_TEXT_EQ(CallRadar("ComputeRotationAngle"), FString(TEXT("none")));
    AQuorvanePlayerController Camera;
    Camera.Rotation.Yaw = 0;
    Camera.bHasPawn = 1;
    // A full turn is 65536 units, so 16384 is 90 degrees. Both answers fit the negated angle less
    // 90: the camera's 0 gives -90 and the pawn's 90 gives -180.
    Camera.PawnYaw = 16384;
    Camera.Pawn = &PlayerPawn;
    Viewport->Actor = &Camera;
    EXPECT_TEXT_EQ(CallRadar("ComputeRotationAngle"), FString(TEXT("{CameraDegree=-90.000000,PCDegree=-180.000000}")));
    // The Pawn pointer stays set, so it is the flag that decides. Without a pawn PCDegree is a
    // plain 0, not the -90 that a yaw of zero would give.
    Camera.bHasPawn = 0;
    EXPECT_TEXT_EQ(CallRadar("ComputeRotationAngle"), FString(TEXT("{CameraDegree=-90.000000,PCDegree=0.000000}")));
    // Camera is a local object, so the viewport must drop its address before the test returns.
    Viewport->Actor = nullptr;
}

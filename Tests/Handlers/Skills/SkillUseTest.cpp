// The skill list and skill use: the skill window's rows, the aiming of skills at the ground and
// the macros' re-use near the last spot, and the usability and ultimate-level queries.
#include "../HandlerTest.h"

#include "FlashParams.h"
#include "GameData.h"
#include "TargetingScene.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"

namespace
{
// Each id stands for one way a skill is handled: the bolt is sent at once, the rain is aimed at
// the ground with an area row, the wall is aimed without a level 1 row, and the last is an alter
// skill. The id 4242, used further down, has no data on purpose.
constexpr INT BoltID = 1177;
constexpr INT RainID = 1230;
constexpr INT WallID = 1231;
constexpr INT AlterID = 1500;

// Stores one skill row in the game data. The icon name comes from the id, so 1177 gives
// "icon.skill1177", while description, panel and cast range are the same for every skill; the
// expected texts below rely on these values.
void AddSkill(INT ID, INT Level, const TCHAR* Name, BYTE TargetType = 0, UBOOL bAlter = 0)
{
    FQvMagicSkillData Skill;
    // The casts cut silently: an id above 65535 or a level above 255 would be stored as another
    // number.
    Skill.SkillID = static_cast<WORD>(ID);
    Skill.SkillLevel = static_cast<BYTE>(Level);
    Skill.Name = Name;
    Skill.TexName = FString::Printf(TEXT("icon.skill%d"), ID);
    Skill.Description = TEXT("Hits hard.");
    Skill.IconPanel = TEXT("panel");
    Skill.CastRange = 900;
    Skill.TargetType = TargetType;
    Skill.bAlterSkill = bAlter;
    GQvGameData->SetMagicSkillData(Skill);
}
}

class SkillUseTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        AddSkill(BoltID, 1, TEXT("Gust Bolt"));
        AddSkill(RainID, 1, TEXT("Fire Rain"), 12);
        AddSkill(WallID, 1, TEXT("Ice Wall"), 25);
        AddSkill(AlterID, 1, TEXT("Counter"), 0, 1);
        // Only the rain gets an area row here. Its 150 is the decal size the aiming test expects,
        // and the missing row of the wall is what that test uses for aiming without a decal.
        GQvGameData->AddMSAffectData(FQvMSAffectData{RainID, 1, TEXT("Decal.FireRain"), 150});
        // This text is the word after the slash in the Command member that the skill list expects,
        // "/skill Fire Rain".
        GQvGameData->SetCommand(24, TEXT("skill"));
        Recorder.Listen({ShowSkillWndEvent, RegisterSkillEvent, SkillListEvent});
    }
};

TEST_F(SkillUseTest, TheSkillListFillsTheSkillWindowRowByRow)
{
    Play(TEXT("ShowSkillWnd"), {});
    // Type, level, sub-level, skill id, lock (a byte), can-enchant (a byte), reuse share group.
    Play(TEXT("EachSkillInfo"), {1, 1, 0, BoltID, 0x1FF, 1, 4});
    // Type 0 is the only one of these rows that gets a Command; the rows of type 1 end without
    // that key.
    Play(TEXT("EachSkillInfo"), {0, 1, 0, RainID, 0, 0, 0});
    // An alter skill raises no row for the window, yet it gets its cool-time entry, which the last
    // check of this test looks up.
    Play(TEXT("EachSkillInfo"), {1, 1, 0, AlterID, 0, 0, 0});
    // A skill without data still raises its row, with the numbers it came with and empty texts.
    Play(TEXT("EachSkillInfo"), {1, 1, 0, 4242, 0, 0, 0});
    // The count 2 covers the two ids after it; the value behind them is the newly learned skill,
    // which comes out as NewSkillId.
    Play(TEXT("ReceiveSkillList"), {2, BoltID, RainID, RainID});
    // The lock 0x1FF is cut to its low byte 0xFF and read with a sign, hence -1. Five receivers
    // before the list's end give only three rows and the window's own event, because the alter
    // skill is left out.
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("1280"),
                          TEXT("1290 Type=1 ClassID=1177 ServerID=0 Level=1 SubLevel=0 Name=|Gust Bolt| "
                               "IconName=|icon.skill1177| IconPanel=|panel| Description=|Hits hard.| EnchantName=|| "
                               "Lock=-1 CanEnchant=1 ReuseDelayShareGroupID=4 iSkillDisabled=0"),
                          TEXT("1290 Type=0 ClassID=1230 ServerID=0 Level=1 SubLevel=0 Name=|Fire Rain| "
                               "IconName=|icon.skill1230| IconPanel=|panel| Description=|Hits hard.| EnchantName=|| "
                               "Lock=0 CanEnchant=0 ReuseDelayShareGroupID=0 iSkillDisabled=0 "
                               "Command=|/skill Fire Rain|"),
                          TEXT("1290 Type=1 ClassID=4242 ServerID=0 Level=1 SubLevel=0 Name=|| IconName=|| "
                               "IconPanel=|| Description=|| EnchantName=|| Lock=0 CanEnchant=0 "
                               "ReuseDelayShareGroupID=0 iSkillDisabled=0"),
                          TEXT("1291 NewSkillId=1230")}));
    EXPECT_TRUE(Console->GetDataManager()->IsContainsCurrentSkill(RainID));
    EXPECT_EQ(Console->GetDataManager()->CoolTimeFindItem(AlterID, 2, nullptr), 1);
}

TEST_F(SkillUseTest, ASkillOfLevelZeroLeavesNoTrace)
{
    // The second value is the level. Zero ends the handling before anything is stored: no event,
    // no cool-time entry and no registered condition.
    Play(TEXT("EachSkillInfo"), {1, 0, 0, BoltID, 0, 0, 0});
    EXPECT_EQ(Recorder.Count(RegisterSkillEvent), 0);
    EXPECT_EQ(Console->GetDataManager()->CoolTimeFindItem(BoltID, 2, nullptr), 0);
    EXPECT_EQ(NMagicSkillDataManager::GetObj()->GetConditionManager().GetRegisteredCount(), 0);
}

TEST_F(SkillUseTest, GroundSkillsStartAimingAndOtherSkillsAreSentAtOnce)
{
    FTargetingScene Scene(Engine);
    Console->ProcessUseSkill(BoltID, 1, 0);
    // A skill the game data doesn't know can't be told to be a ground skill, so it goes to the
    // server unchanged.
    Console->ProcessUseSkill(4242, 0, 1);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestMagicSkillUse 1177|1|0"), TEXT("RequestMagicSkillUse 4242|0|1")}));

    // The two requests above must go, since the checks below expect an empty list while the player
    // is aiming.
    Engine.GetNetworkHandler()->ClearRequests();
    Console->ProcessUseSkill(RainID, 0, 0);
    // Target type 12 of the rain leads to action 6 and type 25 of the wall to action 11. The skill
    // id waits in the pawn and nothing is sent yet.
    EXPECT_EQ(Scene.PlayerPawn.PrimeAction, 6);
    EXPECT_EQ(Scene.PlayerPawn.PendingSkillID, RainID);
    // The running action is stopped before the new one is set, and the comparison holds that
    // order.
    EXPECT_TEXT_EQ(Scene.PlayerPawn.Calls, Lines({TEXT("NActionStop"), TEXT("SetPrimeActionID 6")}));
    // The decal starts at the player's place (10,20,30). Its size 150 comes from the area row and
    // its range 900 from the skill row.
    EXPECT_TEXT_EQ(Engine.ProjectedRegionCalls,
                   Lines({TEXT("Create Decal.FireRain (10,20,30)"), TEXT("Size 150"), TEXT("CastRange 900")}));
    // A ground skill without an area row aims without a decal.
    Console->ProcessUseSkill(WallID, 0, 0);
    EXPECT_EQ(Scene.PlayerPawn.PrimeAction, 11);
    // Still the three calls of the rain: the wall added none.
    EXPECT_EQ(Engine.ProjectedRegionCalls.Num(), 3);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());

    // A pawn that cannot aim now does nothing.
    Scene.PlayerPawn.ActionState = 5;
    // Emptied so that a stop or a new action of the refused attempt would show. The refused skill
    // is not sent to the server instead, either.
    Scene.PlayerPawn.Calls.Empty();
    Console->ProcessUseSkill(RainID, 0, 0);
    EXPECT_TEXT_EQ(Scene.PlayerPawn.Calls, TArray<FString>());
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
}

// The engine tells the Flash windows of a skill use by name: an event without members.
TEST_F(SkillUseTest, TheEngineRaisesTheFlashSkillUseEventByName)
{
    const GFxUIManager& Flash = *GFxUIManager::GetObj();
    // The manager is a shared object that may already have counted events, so the test measures
    // the increase and not the total.
    const INT Before = Flash.GetValueEventCount();
    Play(TEXT("SendUseSkillGFxEvent"), {});
    // Asserted and not just expected, because the next line takes the last element of the list.
    ASSERT_EQ(Flash.GetValueEventCount(), Before + 1);
    const GFxUIManager::FValueEvent& Raised = Flash.GetRecentValueEvents().Last();
    EXPECT_EQ(Raised.EventID, UseSkillGFxEvent);
    EXPECT_EQ(DescribeFlashParams(Raised.Params), "{}");
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
}

TEST_F(SkillUseTest, AMacroUsesAGroundSkillAgainNearTheLastSpot)
{
    FTargetingScene Scene(Engine);
    // The player stands at (10,20,30) and the limit is 2048 units, included: 2048 along X is sent
    // at once, 2049 aims anew. The zero spot is only about 37 units away, so it is refused not for
    // its distance but because it counts as no spot.
    const struct
    {
        FVector Spot;
        UBOOL bSentAtOnce;
    } Cases[] = {
        {FVector{0.f, 0.f, 0.f}, 0},
        {FVector{10.f + 2048.f, 20.f, 30.f}, 1},
        {FVector{10.f + 2049.f, 20.f, 30.f}, 0},
    };
    for (const auto& Case : Cases)
    {
        Engine.GetNetworkHandler()->ClearRequests();
        // The action is set back by hand, or the 6 of the first case would still be there when the
        // second one expects 0.
        Scene.PlayerPawn.PrimeAction = 0;
        Engine.GroundTargetSpot = Case.Spot;
        Console->ProcessMacroUseSkill(RainID, 0, 0);
        EXPECT_EQ(Requests().Num(), Case.bSentAtOnce ? 1 : 0) << Case.Spot.X;
        EXPECT_EQ(Scene.PlayerPawn.PrimeAction, Case.bSentAtOnce ? 0 : 6) << Case.Spot.X;
    }
}

TEST_F(SkillUseTest, UltimateLevelsFollowThePointThresholds)
{
    // Asked before the scene with its player is set up, the level is 0.
    EXPECT_EQ(Console->GetActivityUltimateSkillLevel(), 0);
    FTargetingScene Scene(Engine);
    // The pairs sit at the edges: 499 is still level 0 and 500 is level 1, 1499 is level 2 and
    // 1500 is level 3. Far more points don't lead beyond 3.
    const INT Cases[][2] = {{0, 0}, {499, 0}, {500, 1}, {1499, 2}, {1500, 3}, {90000, 3}};
    for (const auto& Case : Cases)
    {
        Scene.Player.UltimateSkillPoint = Case[0];
        EXPECT_EQ(Console->GetActivityUltimateSkillLevel(), Case[1]) << Case[0];
    }
    // The loop left the points at 90000, so level 3 holds here.
    EXPECT_TRUE(Console->IsActivityUltimateSkillLevel(3));
    Scene.Player.UltimateSkillPoint = 600;
    EXPECT_FALSE(Console->IsActivityUltimateSkillLevel(2));
}

TEST_F(SkillUseTest, ASkillInItsCoolTimeOrOfNoIdIsNotUsable)
{
    EXPECT_FALSE(Console->IsSkillUsable(-1));
    // Without any cool-time entry a skill counts as usable.
    EXPECT_TRUE(Console->IsSkillUsable(BoltID));
    // The entry is added before its time is started, under the same kind 2 that the skill list
    // test looks up.
    Console->GetDataManager()->CoolTimeAddItem(BoltID, 2, 0);
    Console->GetDataManager()->CoolTimeStart(BoltID, 2, 5.f, 0, 10.f);
    EXPECT_FALSE(Console->IsSkillUsable(BoltID));
}

TEST_F(SkillUseTest, AnyRowOfTheSkillIsFoundAndTheGroundAreaIsTheLastLevelOneRow)
{
    // With the row from SetUp the rain now has level 1 at 150, level 2 at 400 and level 1 at 180,
    // and 180 wins as the last of level 1. The wall has a row of level 2 only.
    GQvGameData->AddMSAffectData(FQvMSAffectData{RainID, 2, TEXT("Decal.Wide"), 400});
    GQvGameData->AddMSAffectData(FQvMSAffectData{RainID, 1, TEXT("Decal.Late"), 180});
    GQvGameData->AddMSAffectData(FQvMSAffectData{WallID, 2, TEXT("Decal.Wall"), 90});
    const struct
    {
        INT SkillID;
        UBOOL bFound;
        const TCHAR* Decal;
        INT Range;
    } Cases[] = {
        {RainID, 1, TEXT("Decal.Late"), 180},
        {WallID, 1, TEXT("before"), -1},  // the skill has rows, none of them at level 1
        {4242, 0, TEXT("before"), -1},
    };
    for (const auto& Case : Cases)
    {
        // Marks that the query must leave alone when it has no level 1 row, even where it reports
        // the skill as found. A caller can't take the result 1 as proof that the two values were
        // filled.
        FString Decal = TEXT("before");
        INT Range = -1;
        EXPECT_EQ(NConsoleWnd::GetMSAffectData(Case.SkillID, 0, Decal, Range), Case.bFound) << Case.SkillID;
        EXPECT_TEXT_EQ(Decal, Case.Decal);
        EXPECT_EQ(Range, Case.Range) << Case.SkillID;
    }
}

TEST_F(SkillUseTest, TheSkillDataQueriesAnswerThroughTheSkillCache)
{
    // Turns a null answer into the word "none", so that known and unknown skills can be compared
    // as texts.
    const auto Text = [](const TCHAR* Found) { return Found ? FString(Found) : FString(TEXT("none")); };
    EXPECT_TEXT_EQ(Text(Console->GetMSName(BoltID, 1, 0)), TEXT("Gust Bolt"));
    EXPECT_TEXT_EQ(Text(NConsoleWnd::GetMSIcon(BoltID, 1, 0)), TEXT("icon.skill1177"));
    EXPECT_EQ(NConsoleWnd::GetMSCastRange(BoltID, 1, 0), 900);
    FString Description;
    NConsoleWnd::MakeMSItemDescription(BoltID, 1, 0, Description);
    EXPECT_TEXT_EQ(Description, TEXT("Hits hard."));

    EXPECT_TEXT_EQ(Text(Console->GetMSName(4242, 1, 0)), TEXT("none"));
    EXPECT_TEXT_EQ(Text(NConsoleWnd::GetMSIcon(4242, 1, 0)), TEXT("none"));
    // The answers for an unknown skill differ by query: null for name and icon, -1 for the debuff
    // type, but 0 for the cast range.
    EXPECT_EQ(NConsoleWnd::GetDeBuffType(4242, 1, 0), -1);
    EXPECT_EQ(NConsoleWnd::GetMSCastRange(4242, 1, 0), 0);
    EXPECT_FALSE(NConsoleWnd::IsToggleSkill(4242, 1, 0));
    EXPECT_EQ(NConsoleWnd::GetMSUltimateSkillLevel(BoltID, 1, 0), 0);
}

// The clan window's callback set: its names in order, the requests each callback sends for good
// arguments and the nothing it does for bad ones, and the answers of its queries.
#include "GlobalDelegateTest.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Log.h"
#include "NetworkRequests.h"
#include "RepeatText.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"
#include "Flash/PledgeWndGFxDelegate.h"
#include "Handlers/PledgeInfo.h"

#include <algorithm>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// The base fixture supplies the movie caller, the console and the engine; this one adds the pledge
// handler, one cached clan and a player who belongs to it. Tests then change the player, the game
// data or the server type and ask again through Call, so a callback is reached by its registered
// name, as a movie would reach it.
class FPledgeWndDelegateTest : public FGlobalDelegateTest
{
protected:
    // Shared by the console's clan record and the player's own ClanID. The two must agree, or the
    // crest queries find no clan for the player and answer FALSE.
    static constexpr INT ClanID = 10;
    // Becomes the world part of the crest texture names that the tests expect.
    static constexpr INT WorldID = 1;

    // The clan must be in the console's cache and the player in the world view before a test makes
    // its first call, because the callbacks read both at call time.
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(GFxUIManager::EDHandler_PledgeWnd));
        // The tests find these figures again one by one: 3 as the crest ID, 5 as the emblem ID and
        // 700 as the answer of GetPledgeNameValue. Changing one here means changing the expected
        // texture names or answers below.
        Console->AddPledgeInfo(ClanID, 3, 20, 4, 5, 700, WorldID);
        Console->SetPledgeName(ClanID, TEXT("Ravens"), TEXT("Northern"));
        Player.ID = 9;
        Player.ClanID = ClanID;
        // The world view is given the address of the fixture's member, so a test can edit Player
        // afterwards and the next call sees the change. TearDown has to take the entry out again
        // before the member is destroyed.
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
        // Starts every test with an empty request list. The query test relies on this, since it
        // checks at its end that nothing was sent and never clears the list itself.
        Network().ClearRequests();
    }
    // The game data, the server type and the engine textures are global and outlive the fixture,
    // so what one test puts there would change the answers in the next. The base is torn down
    // last, because the lines before it still use its engine.
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Player.ID);
        Engine.GetWorldView()->PlayerID = 0;
        // The engine must let go of the pawn here, as PlayerBody is a member and goes away with
        // the fixture.
        SetPlayerPawn(Engine, nullptr);
        GQvGameData->Clear();
        GQvServerType = 0;
        appResetEngineTextures();
        FGlobalDelegateTest::TearDown();
    }

    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }
    // What was sent: a line per request, a packet's body bytes after "#".
    TArray<FString> Sent() { return NetworkRequestLinesWithPackets(Network()); }
    // Builds a script array of numbers in the order given, so Ints({5, 0, 1}) has 5 at index 0. It
    // stands for the flag array that the movie passes to RequestEditPledgeAuth.
    static Value Ints(std::initializer_list<INT> Elements)
    {
        Value Array = Value::CreateArray();
        for (const INT Element : Elements)
            Array.PushBack(Value(Element));
        return Array;
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

// An array of forty ones: more elements than a grade has privileges.
Value FortyOnes()
{
    Value Array = Value::CreateArray();
    // Forty elements against the 32 flags a request carries: the row that uses this array expects
    // exactly 32 ones, so the last eight must be dropped and not written past the end.
    for (INT Index = 0; Index < 40; ++Index)
        Array.PushBack(Value(1));
    return Array;
}

// A visitor for a handler's Accept, which calls Process once per registered callback. Names and
// Callbacks grow together, so one index finds a name and its function.
class FNameRecorder : public FxDelegateHandler::CallbackProcessor
{
public:
    void Process(const char* MethodName, FxDelegateHandler::CallbackFn Callback, DWORD Flags) override
    {
        Names.push_back(MethodName);
        Callbacks.push_back(Callback);
        // A failure here names the callback but lets the visit go on, so the lists are still
        // complete for the comparison of the names.
        EXPECT_EQ(Flags, FxDelegateHandler::CF_None) << MethodName;
    }
    std::vector<std::string> Names;
    std::vector<FxDelegateHandler::CallbackFn> Callbacks;
};
}

TEST_F(FPledgeWndDelegateTest, TheSetRegistersTheWindowsNamesInOrder)
{
    FNameRecorder Recorder;
    Manager()->GetDelegateHandler(GFxUIManager::EDHandler_PledgeWnd)->Accept(Recorder);
    // The vectors are compared whole: a missing, added, renamed or moved callback fails the test.
    // A new callback must be entered here at the place where the set registers it.
    const std::vector<std::string> Expected = {
        "GetPledgeMemberInfo", "GetPledgeGradeList", "RequestPledgeChangeGrade", "RequestPledgeLeave",
        "RequestPledgeExpelMember", "RequestPledgeAskJoint", "RequestPledgeAskJointByName", "RequestPledgeWarList",
        "RequestPledgeDeclareWar", "RequestPledgeWithdrawWar", "RequestPledgeReorganizeMember",
        "RequestPledgeRegisterCrest", "RequestPledgeUnregisterCrest", "RequestPledgeRegisterEmblem",
        "RequestPledgeUnregisterEmblem", "HasPledgeCrest", "HasPledgeEmblem", "HasAllyCrest",
        "RequestPledgeChangeNickName", "GetPledgeName", "GetPledgeNameValue", "RequestPledgeAuth",
        "RequestEditPledgeAuth", "RequestPledgeMemberAuth", "RequestPledgeBonusOpen", "RequestPledgeBonusReward",
        "RequestPledgeBonusRewardList", "IsUserPledgeBonus", "GetPledgeInfo", "GetPledgeSkillList",
        "GetPledgeSkillLevel", "GetAllianceName", "GetCrestTexture", "GetEmblemTexture", "GetAllianceCrestTexture",
        "RequestDeletePledgeCrest", "RequestDeletePledgemblem", "RequestDeleteAllyCrest",
        "RequestPledgeContributionRank", "RequestPledgeContributionInfo", "RequestPledgeContributionReward",
        "GetCastleName", "GetInZoneNameWithZoneID", "RequestPledgeLevelUp", "RequestPledgeMasteryInfo",
        "RequestPledgeMasterySet", "RequestPledgeMasteryReset", "RequestExPledgeSkillInfo",
        "RequestExPledgeSkillActivate", "RequestExPledgeAnnounce", "RequestExPledgeAnnounceSet",
        "GetPledgeMasteryInfo", "GetPledgeLevelDesc", "GetPledgeDefaultAuth"};
    EXPECT_EQ(Recorder.Names, Expected);
    // This name is spelled with a single "e" between "Pledg" and "mblem", and a movie's call is
    // matched by name, so correcting the spelling would cut the connection. The lookup proves that
    // the odd name still leads to the function with the regular spelling.
    const auto Found = std::find(Recorder.Names.begin(), Recorder.Names.end(), "RequestDeletePledgemblem");
    // Stops the test if the name is absent, because the index computed next would then lie one
    // past the end of Callbacks.
    ASSERT_NE(Found, Recorder.Names.end());
    EXPECT_EQ(Recorder.Callbacks[Found - Recorder.Names.begin()], &PledgeWnd_GFxDelegate::RequestDeletePledgeEmblem);
}

TEST_F(FPledgeWndDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // The expected flags for the array {5, 0, 1}: a nonzero element becomes "1" whatever its size,
    // zero stays "0", and the 29 elements the array lacks are filled with "0", which gives 32
    // characters.
    const FString Flags101 = TEXT("101") + RepeatText(TEXT("0"), 29);
    // An empty Sent means the call must be ignored. Argument counts are not treated alike:
    // GetPledgeMemberInfo refuses a third argument, while RequestPledgeExpelMember ignores a
    // second. Limits are tested on both sides: RequestPledgeAuth takes 0 but not -1,
    // RequestPledgeAskJoint needs at least 1, and a nickname of 17 letters is refused while an
    // empty one is sent.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        // Numbers lose their fraction, so grade 4.7 goes out as 4. Packet bytes have the low byte
        // first: 258 is 1 * 256 + 2 and becomes 2,1,0,0. The announcement "Go" is its length 2,0,
        // then two bytes for each letter, 71,0 and 111,0, then 1 for true.
        TArray<FString> Sent;
    } Cases[] = {
        {"GetPledgeMemberInfo", {Value(3), Value(TEXT("Ana"))}, {TEXT("RequestPledgeMemberInfo 3|Ana")}},
        {"GetPledgeMemberInfo", {Value(3)}, {}},
        {"GetPledgeMemberInfo", {Value(TEXT("Ana")), Value(3)}, {}},
        {"GetPledgeMemberInfo", {Value(3), Value(TEXT("Ana")), Value(1)}, {}},
        {"GetPledgeGradeList", {}, {TEXT("RequestPledgePowerGradeList")}},
        {"RequestPledgeChangeGrade", {Value(TEXT("Ana")), Value(4.7)}, {TEXT("RequestPledgeSetMemberPowerGrade Ana|4")}},
        {"RequestPledgeChangeGrade", {Value(4), Value(TEXT("Ana"))}, {}},
        {"RequestPledgeLeave", {Value(true)}, {TEXT("RequestWithDrawalPledge")}},
        {"RequestPledgeExpelMember", {Value("Bo"), Value(1)}, {TEXT("RequestOustPledgeMember Bo")}},
        {"RequestPledgeExpelMember", {}, {}},
        {"RequestPledgeExpelMember", {Value(5)}, {}},
        {"RequestPledgeAskJoint", {Value(77)}, {TEXT("RequestJoinPledge 77")}},
        {"RequestPledgeAskJoint", {Value(0)}, {}},
        {"RequestPledgeAskJoint", {Value(-3)}, {}},
        {"RequestPledgeAskJoint", {Value(TEXT("77"))}, {}},
        {"RequestPledgeAskJointByName", {Value(TEXT("Cy"))}, {TEXT("RequestJoinPledgeByName Cy|0")}},
        {"RequestPledgeAskJointByName", {Value(1)}, {}},
        {"RequestPledgeWarList", {Value(1), Value(2)}, {TEXT("RequestPledgeWarList 1|2")}},
        {"RequestPledgeWarList", {Value(1)}, {}},
        {"RequestPledgeDeclareWar", {Value(TEXT("Crows"))}, {TEXT("RequestPledgeWar Crows")}},
        {"RequestPledgeDeclareWar", {Value(false)}, {}},
        {"RequestPledgeWithdrawWar", {Value(TEXT("Crows"))}, {TEXT("RequestStopPledgeWar Crows")}},
        {"RequestPledgeWithdrawWar", {}, {}},
        {"RequestPledgeReorganizeMember",
         {Value(1), Value(TEXT("A")), Value(2), Value(TEXT("B"))},
         {TEXT("RequestPledgeReorganizeMember 1|A|2|B")}},
        {"RequestPledgeReorganizeMember", {Value(1), Value(TEXT("A")), Value(2)}, {}},
        {"RequestPledgeReorganizeMember", {Value(1), Value(TEXT("A")), Value(TEXT("2")), Value(TEXT("B"))}, {}},
        {"RequestPledgeRegisterCrest", {}, {}},
        {"RequestPledgeRegisterEmblem", {Value(3)}, {}},
        {"RequestPledgeUnregisterCrest", {}, {TEXT("RequestSetPledgeCrest 0")}},
        {"RequestDeletePledgeCrest", {}, {TEXT("RequestSetPledgeCrest 0")}},
        {"RequestPledgeUnregisterEmblem", {}, {TEXT("RequestDelPledgeEmblem")}},
        {"RequestDeletePledgemblem", {}, {TEXT("RequestDelPledgeEmblem")}},
        {"RequestDeleteAllyCrest", {}, {TEXT("RequestDelAllyCrest 0|0")}},
        {"RequestPledgeChangeNickName", {Value(TEXT("Ana")), Value(TEXT("Bra\nve\n"))}, {TEXT("RequestGiveNickName Ana|Brave")}},
        {"RequestPledgeChangeNickName", {Value(TEXT("Ana")), Value(TEXT(""))}, {TEXT("RequestGiveNickName Ana|")}},
        {"RequestPledgeChangeNickName", {Value(TEXT("Ana")), Value(TEXT("ABCDEFGHIJKLMNOPQ"))}, {}},
        {"RequestPledgeChangeNickName", {Value(TEXT("Ana"))}, {}},
        {"RequestPledgeAuth", {Value(0)}, {TEXT("RequestPledgePower 0|1|-")}},
        {"RequestPledgeAuth", {Value(-1)}, {}},
        {"RequestPledgeAuth", {}, {}},
        {"RequestEditPledgeAuth", {Value(5), Ints({5, 0, 1})}, {TEXT("RequestPledgePower 5|2|") + Flags101}},
        {"RequestEditPledgeAuth", {Value(7), FortyOnes()}, {TEXT("RequestPledgePower 7|2|") + RepeatText(TEXT("1"), 32)}},
        {"RequestEditPledgeAuth", {Value(5), Value(3)}, {}},
        {"RequestEditPledgeAuth", {Value(-1), Ints({1})}, {}},
        {"RequestEditPledgeAuth", {Value(5)}, {}},
        {"RequestPledgeMemberAuth", {Value(2), Value(TEXT("Ana"))}, {TEXT("RequestPledgeMemberPowerInfo 2|Ana")}},
        {"RequestPledgeMemberAuth", {Value(TEXT("Ana")), Value(2)}, {}},
        {"RequestPledgeBonusOpen", {}, {TEXT("RequestPledgeBonusOpen")}},
        {"RequestPledgeBonusReward", {Value(2)}, {TEXT("RequestPledgeBonusReward 2")}},
        {"RequestPledgeBonusReward", {}, {}},
        {"RequestPledgeBonusRewardList", {}, {TEXT("RequestPledgeBonusRewardList")}},
        {"RequestPledgeContributionRank", {Value(true)}, {TEXT("RequestExPledgeContributionRank #1")}},
        {"RequestPledgeContributionRank", {Value(0)}, {TEXT("RequestExPledgeContributionRank #0")}},
        {"RequestPledgeContributionRank", {Value(TEXT("1"))}, {}},
        {"RequestPledgeContributionInfo", {}, {TEXT("RequestExPledgeContributionInfo #0")}},
        {"RequestPledgeContributionReward", {Value(3)}, {TEXT("RequestExPledgeContributionReward #3,0,0,0")}},
        {"RequestPledgeContributionReward", {}, {}},
        {"RequestPledgeLevelUp", {}, {TEXT("RequestExPledgeLevelUp")}},
        {"RequestPledgeMasteryInfo", {}, {TEXT("RequestExPledgeMasteryInfo #0")}},
        {"RequestPledgeMasterySet", {Value(258)}, {TEXT("RequestExPledgeMasterySet #2,1,0,0")}},
        {"RequestPledgeMasterySet", {Value(TEXT("x"))}, {}},
        {"RequestPledgeMasteryReset", {}, {TEXT("RequestExPledgeMasteryReset #0")}},
        {"RequestExPledgeSkillInfo", {Value(7), Value(2)}, {TEXT("RequestExPledgeSkillInfo #7,0,0,0,2,0,0,0")}},
        {"RequestExPledgeSkillInfo", {Value(7)}, {}},
        {"RequestExPledgeSkillActivate", {Value(7), Value(2)}, {TEXT("RequestExPledgeSkillActivate #7,0,0,0,2,0,0,0")}},
        {"RequestExPledgeSkillActivate", {Value(7), Value(2), Value(1)}, {}},
        {"RequestExPledgeAnnounce", {}, {TEXT("RequestExPledgeAnnounce #0")}},
        {"RequestExPledgeAnnounceSet", {Value(TEXT("Go")), Value(true)}, {TEXT("RequestExPledgeAnnounceSet #2,0,71,0,111,0,1")}},
        {"RequestExPledgeAnnounceSet", {Value(TEXT("Go"))}, {}},
        {"RequestExPledgeAnnounceSet", {Value(TEXT("Go")), Value(TEXT("yes"))}, {}},
    };
    for (const auto& Case : Cases)
    {
        // Without this a row would also be compared with the requests of the rows before it.
        Network().ClearRequests();
        Call(Case.Name, Case.Args);
        // The whole list is compared, so a second, unexpected request fails as well as a missing
        // one. The argument count in the message tells apart rows that share a callback name.
        EXPECT_TEXT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}

// Ordinary hits stand beside unknown IDs, missing arguments and wrong types, because each callback
// has its own way of saying it has no answer.
TEST_F(FPledgeWndDelegateTest, QueriesAnswerFromTheClanCacheAndTheGameData)
{
    // One castle and one instant zone are named, so the neighbouring IDs 4 and 13 in the table are
    // misses. The two callbacks differ there: an unknown castle gives "Null", an unknown zone a
    // message text.
    GQvGameData->SetTableName(QVNAMES_Castle, 3, TEXT("Marhold"));
    GQvGameData->SetTableName(QVNAMES_InstantZone, 12, TEXT("Crystal Caverns"));
    // The expected texts "none", "Null", "" and "{}" are different results and must not be
    // swapped. GetPledgeNameValue shows it: clan 10 gives 700, the uncached clan 99 gives -1, and
    // a call without an argument gives "none". The level and mastery rows run before any such data
    // has been added, so they show the answers of empty tables.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"HasPledgeCrest", {}, TEXT("TRUE")},
        {"HasPledgeEmblem", {Value(1)}, TEXT("TRUE")},
        {"HasAllyCrest", {}, TEXT("TRUE")},
        {"GetPledgeName", {Value(ClanID)}, TEXT("Ravens")},
        {"GetPledgeName", {Value(99)}, TEXT("")},
        {"GetPledgeName", {Value(TEXT("10"))}, TEXT("")},
        {"GetPledgeName", {}, TEXT("")},
        {"GetPledgeNameValue", {Value(ClanID)}, TEXT("700")},
        {"GetPledgeNameValue", {Value(99)}, TEXT("-1")},
        {"GetPledgeNameValue", {}, TEXT("none")},
        {"GetAllianceName", {Value(ClanID)}, TEXT("Northern")},
        {"GetAllianceName", {Value(0)}, TEXT("")},
        {"GetAllianceName", {Value(true)}, TEXT("")},
        {"GetPledgeSkillLevel", {Value(5)}, TEXT("-1")},
        {"GetPledgeSkillLevel", {}, TEXT("none")},
        {"GetCrestTexture", {Value(ClanID)}, TEXT("Null")},
        {"GetCrestTexture", {}, TEXT("none")},
        {"GetAllianceCrestTexture", {Value(0)}, TEXT("Null")},
        {"GetEmblemTexture", {Value(ClanID)}, TEXT("")},
        {"GetEmblemTexture", {}, TEXT("")},
        {"GetCastleName", {Value(3)}, TEXT("Marhold")},
        {"GetCastleName", {Value(4)}, TEXT("Null")},
        {"GetCastleName", {Value(3), Value(1)}, TEXT("Null")},
        {"GetInZoneNameWithZoneID", {Value(12)}, TEXT("Crystal Caverns")},
        {"GetInZoneNameWithZoneID", {Value(13)}, TEXT("Invalid inzone ID")},
        {"GetInZoneNameWithZoneID", {Value(TEXT("12"))}, TEXT("Null")},
        {"GetPledgeLevelDesc", {Value(3)}, TEXT("none")},
        {"GetPledgeLevelDesc", {}, TEXT("{}")},
        {"GetPledgeMasteryInfo", {}, TEXT("{}")},
        {"GetPledgeDefaultAuth", {Value(8)}, TEXT("none")},
        {"GetPledgeDefaultAuth", {Value(0)}, TEXT("none")},
        {"GetPledgeDefaultAuth", {}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
    // The loop never clears the request list, so this one check covers all the rows: no query may
    // fall back on asking the server, even when the cache has no entry.
    EXPECT_TEXT_EQ(Sent(), TArray<FString>());
}

// The counterpart of the three TRUE rows in the query test, which use the same callbacks with the
// player in clan 10.
TEST_F(FPledgeWndDelegateTest, APlayerOutsideAKnownClanHasNoCrests)
{
    // 0 is a player without a clan; 99 is a clan ID for which the console holds no record. Both
    // must end in FALSE.
    for (const INT PlayerClan : {0, 99})
    {
        // Works without registering the player again, because the world view refers to this same
        // object.
        Player.ClanID = PlayerClan;
        for (const char* Name : {"HasPledgeCrest", "HasPledgeEmblem", "HasAllyCrest"})
            EXPECT_TEXT_EQ(Call(Name), TEXT("FALSE")) << Name << " " << PlayerClan;
    }
}

TEST_F(FPledgeWndDelegateTest, CrestTexturesAnswerTheirObjectNamesOnceThePicturesAreThere)
{
    // The expected name is computed by the engine's own function from the crest kind, the clan's
    // world and crest ID 3, so the test does not depend on the format of the name.
    const FString CrestName = UGameEngine::CrestTextureName(PledgeInfo::CREST_Pledge, WorldID, 3, 0);
    // Supplies what the query test lacks, where the same call answers "Null": a picture registered
    // with the engine and tied to crest ID 3. TearDown resets the engine's textures.
    Console->SetImportedCrestID(PledgeInfo::CREST_Pledge, 3,
                                RegisterEngineTexture(new UTexture(CrestName, FImage(16, 12))));
    EXPECT_TEXT_EQ(Call("GetCrestTexture", {Value(ClanID)}), CrestName);
    // The alliance crest has been given no picture, so it must stay "Null" and not borrow the
    // clan's crest.
    EXPECT_TEXT_EQ(Call("GetAllianceCrestTexture", {Value(ClanID)}), TEXT("Null"));

    // The emblem from the crest package is loaded and named as the engine names a made one.
    const FString MadeName = UGameEngine::CrestTextureName(PledgeInfo::CREST_Emblem, WorldID, 5, 0);
    // The two names differ in the last argument alone: 1 gives the name under which the package
    // texture is looked up, 0 the name that the movie is given.
    const FString PackageName = UGameEngine::CrestTextureName(PledgeInfo::CREST_Emblem, WorldID, 5, 1);
    {
        // A clan without an emblem file is usual: the package load is quiet.
        FLogCapture Log;
        // Neither name has a texture yet, so the answer is an empty string. The capture lives just
        // for this block, which keeps the warning count to this one call.
        EXPECT_TEXT_EQ(Call("GetEmblemTexture", {Value(ClanID)}), TEXT(""));
        EXPECT_EQ(Log.Count(NAME_Warning), 0);
    }
    // From here on the lookup by package name succeeds, which stands in for a crest package that
    // holds the emblem.
    RegisterEngineTexture(new UTexture(PackageName, FImage(16, 12)));
    // Drops the name requests recorded so far, so that the list compared at the end belongs to the
    // next call alone.
    Engine.CrestNameCalls.Empty();
    // The texture was registered under PackageName, yet the answer is MadeName: a movie gets the
    // same name whichever way the emblem came in.
    EXPECT_TEXT_EQ(Call("GetEmblemTexture", {Value(ClanID)}), MadeName);
    // The query answers with a name but does not store the texture in the clan's record.
    EXPECT_EQ(Console->GetPledgeInfo(ClanID)->EmblemTexture, nullptr);
    // Both names are the console's engine's (the clan's world is 1).
    EXPECT_TEXT_EQ(Engine.CrestNameCalls,
                   Lines({TEXT("GetCrestTextureName 2 1 5 0"), TEXT("GetCrestTextureName 2 1 5 1")}));
}

// Each of the two keys must switch the bonus on for its own server type and leave the others
// alone.
TEST_F(FPledgeWndDelegateTest, TheClanBonusSwitchIsTheServerTypesIniKey)
{
    // With this key set, server type 1 alone of the four tried answers 1. Type 2 still answers 0
    // in the loop, because its own key is not set until after it.
    GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeBonusLive"), 1, TEXT("Qv.ini"));
    const struct
    {
        INT ServerType;
        const TCHAR* Answer;
    } Cases[] = {{0, TEXT("0")}, {1, TEXT("1")}, {2, TEXT("0")}, {3, TEXT("0")}};
    for (const auto& Case : Cases)
    {
        // The callback reads this global at each call, so no new registration is needed. TearDown
        // puts it back to 0.
        GQvServerType = Case.ServerType;
        EXPECT_TEXT_EQ(Call("IsUserPledgeBonus"), Case.Answer) << Case.ServerType;
    }
    GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeBonusVintrel"), 1, TEXT("Qv.ini"));
    // The loop left the type at 3, so it has to be set again. The answer for type 2 now turns from
    // 0 to 1, which shows that this type follows the second key.
    GQvServerType = 2;
    EXPECT_TEXT_EQ(Call("IsUserPledgeBonus"), TEXT("1"));
}

TEST_F(FPledgeWndDelegateTest, DefaultPrivilegesOfTheMasterAndOtherGrades)
{
    // Writes out the answer expected for a set of privilege indices, with an entry for every index
    // and not just the granted ones. Flags({1, 3}) begins "{[0]=0[1]=1[2]=0[3]=1", and the entries
    // follow each other without a separator, as in the text that Call returns.
    const auto Flags = [](std::initializer_list<INT> Set) {
        FString Text = TEXT("{");
        for (INT Index = 0; Index < PledgeWnd_GFxDelegate::PrivilegeCount; ++Index)
            Text += FString::Printf(TEXT("[%d]=%d"), Index, std::find(Set.begin(), Set.end(), Index) != Set.end());
        return Text + TEXT("}");
    };
    // Grade 7 is the master's. It has the nine privileges of the other grades and six more: 4, 6,
    // 9, 15, 18 and 24.
    EXPECT_TEXT_EQ(Call("GetPledgeDefaultAuth", {Value(7)}), Flags({1, 3, 4, 6, 8, 9, 11, 12, 14, 15, 16, 18, 19, 20, 24}));
    // 1 and 6 are the ends of the range below the master. The query test covers the values just
    // outside the valid grades, 0 and 8, which get no answer.
    for (const INT Grade : {1, 6})
        EXPECT_TEXT_EQ(Call("GetPledgeDefaultAuth", {Value(Grade)}), Flags({1, 3, 8, 11, 12, 14, 16, 19, 20})) << Grade;
}

TEST_F(FPledgeWndDelegateTest, MasteriesAndLevelDescriptionsBecomeObjects)
{
    FQvPledgeMasteryData Mastery;
    Mastery.MasteryID = 4;
    Mastery.MasteryType = 2;
    Mastery.Name = TEXT("Fortitude");
    // 65535 is the largest 16-bit number; it must reach the movie as 65535 and not turn into -1.
    Mastery.ReqMastery = {1, 65535};
    Mastery.ReqPoint = 3;
    Mastery.ReqNameValue = 5000;
    Mastery.AndOr = 1;
    // A flat list of skill ID and level in turn. The five numbers make two pairs, 19000 at level 2
    // and 19001 at level 1; the last ID has no level and must be left out, not read past the end
    // of the list.
    Mastery.PledgeSkills = {19000, 2, 19001, 1, 19002};
    Mastery.Duration = 60;
    Mastery.Merit = TEXT("More hit points");
    Mastery.Desc = TEXT("Hold fast");
    GQvGameData->AddPledgeMasteryData(Mastery);
    FQvPledgeLevelDesc Level;
    Level.PledgeLevel = 3;
    Level.NumGeneral = 30;
    Level.NumElite = 10;
    // The -1 checks that level description numbers keep their sign on the way to the movie.
    Level.LevelDesc = {7, -1};
    GQvGameData->SetPledgeLevelDesc(Level);

    // The member names are what a movie reads, and some differ from the fields: Name becomes
    // MasteryName and PledgeSkills becomes PledgeSkill. MasterySkill was never filled, and it
    // still appears as an empty array.
    EXPECT_TEXT_EQ(Call("GetPledgeMasteryInfo"),
                   TEXT("{[0]={MasteryID=4,MasteryType=2,MasteryName=Fortitude,ReqMastery={[0]=1[1]=65535},ReqPoint=3,")
                   TEXT("ReqNameValue=5000,AndOr=1,PledgeSkill={[0]={SkillID=19000,SkillLev=2}[1]={SkillID=19001,")
                   TEXT("SkillLev=1}},MasterySkill={},Duration=60,Merit=More hit points,Desc=Hold fast}}"));
    // The same call answers "none" in the query test, where level 3 has not been described.
    EXPECT_TEXT_EQ(Call("GetPledgeLevelDesc", {Value(3)}),
                   TEXT("{PledgeLevel=3,NumGeneral=30,NumElite=10,LevelDesc={[0]=7[1]=-1}}"));
}

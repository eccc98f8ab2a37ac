// The clan and alliance request natives: the values each request reaches the network object with,
// the confirmation and input dialogs (id, message, edit line, targets) that send nothing, and the
// war declarations the clan manager asks the scripts to confirm.
#include "RequestNativesTest.h"

#include "Config.h"
#include "Globals.h"
#include "RepeatText.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCParam.h"
#include "Window/NCConsole.h"

#include <vector>

namespace
{
constexpr INT AskStartWarEvent = 5180;
// A bit of User::StateFlags; TheClanMasterCannotLeave sets it on the player.
constexpr DWORD ClanMasterState = 0x40;

// Reads one field of an event's parameter string, so a test can compare the clan name without
// fixing the rest of the string.
FString PledgeName(const FString& Param)
{
    FString Name;
    NCParam(Param).GetValue(TEXT("PledgeName"), Name);
    return Name;
}

}

// The fixture puts a player with a pawn into the world view and listens for system messages and
// the war question. Tests run a native, then compare the recorded requests, the shown message
// numbers or the modeless dialog it opened. The player, the server type and the Localize switches
// are shared state that one case could leave to the next, so they are reset in TearDown or by
// ClearSwitches.
class ClanRequestNativesTest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        // The dialog tests expect the text "message N" for a number listed here, which shows which
        // message a native picked.
        DefineMessages({68, 69, 80, 204, 208, 239, 1182, 1531, 1532, 1871, 1876, 3157, 4514, 4515});
        Listen({ScriptMessage, AskStartWarEvent});
        Player.ID = 9;
        // The world view keeps a pointer to this fixture's member, so TearDown has to remove it
        // before the fixture is destroyed.
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
    }
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Player.ID);
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        // ExpelAndLeaveDialogsPickTheirWording changes the server type, which is global.
        GQvServerType = 0;
        RequestNativesTest::TearDown();
    }

    // Both keys are removed, whichever was set, so a case sees only the switch it sets itself.
    static void ClearSwitches()
    {
        for (const TCHAR* Key : {TEXT("UsePledgePenaltyEventMsgLive"), TEXT("UsePledgePenaltyEventMsgVintrel")})
            GConfig->RemoveKey(TEXT("Localize"), Key);
    }
    // May be null, so callers check it before reading the dialog.
    NCModalessDialogBox* Box() { return Console->GetConsole()->GetModalessDialogBox(1); }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(ClanRequestNativesTest, RequestsPassTheirValuesOn)
{
    // Each value becomes one flag, 1 for anything but zero: 5, 0, -1 gives "101". The 29 zeros
    // after it fill the list to 32 flags.
    TArray<INT> ThreeValues = {5, 0, -1};
    // Forty values are more than the 32 flags a request carries. The alternating 7 and 0 give "10"
    // sixteen times, and the last eight values are cut.
    TArray<INT> FortyValues;
    for (INT Index = 0; Index < 40; ++Index)
        FortyValues.AddItem(Index % 2 ? 0 : 7);
    // Some natives share a request and differ in one field: assigning a pupil sends 1 and deleting
    // one sends 0, while RequestClanAuth puts 1 and RequestEditClanAuth puts 2 in the second field
    // of RequestPledgePower.
    ExpectSends({
        {TEXT("RequestClanAskJoin"), Ints({77, 1}), {TEXT("RequestJoinPledge 77|1")}},
        {TEXT("RequestClanAskJoinByName"),
         [](FScriptCall& Call) { Call.String(TEXT("Brenna")).Int(2); },
         {TEXT("RequestJoinPledgeByName Brenna|2")}},
        {TEXT("RequestClanAssignPupil"),
         [](FScriptCall& Call) { Call.String(TEXT("Ana")).String(TEXT("Bo")); },
         {TEXT("RequestPledgeSetAcademyMasterPupil 1|Ana|Bo")}},
        {TEXT("RequestClanDeletePupil"),
         [](FScriptCall& Call) { Call.String(TEXT("Ana")).String(TEXT("Bo")); },
         {TEXT("RequestPledgeSetAcademyMasterPupil 0|Ana|Bo")}},
        {TEXT("RequestClanAuth"), Ints({3}), {TEXT("RequestPledgePower 3|1|-")}},
        {TEXT("RequestEditClanAuth"),
         [&](FScriptCall& Call) { Call.Int(5).Variable(ThreeValues); },
         {TEXT("RequestPledgePower 5|2|101") + RepeatText(TEXT("0"), 29)}},
        {TEXT("RequestEditClanAuth"),
         [&](FScriptCall& Call) { Call.Int(6).Variable(FortyValues); },
         {TEXT("RequestPledgePower 6|2|") + RepeatText(TEXT("10"), 16)}},
        {TEXT("RequestClanChangeGrade"),
         [](FScriptCall& Call) { Call.String(TEXT("Ana")).Int(4); },
         {TEXT("RequestPledgeSetMemberPowerGrade Ana|4")}},
        {TEXT("RequestClanGradeList"), {}, {TEXT("RequestPledgePowerGradeList")}},
        {TEXT("RequestClanMemberAuth"),
         [](FScriptCall& Call) { Call.Int(2).String(TEXT("Ana")); },
         {TEXT("RequestPledgeMemberPowerInfo 2|Ana")}},
        {TEXT("RequestClanMemberInfo"),
         [](FScriptCall& Call) { Call.Int(2).String(TEXT("Ana")); },
         {TEXT("RequestPledgeMemberInfo 2|Ana")}},
        {TEXT("RequestClanReorganizeMember"),
         [](FScriptCall& Call) { Call.Int(1).String(TEXT("A")).Int(-2).String(TEXT("B")); },
         {TEXT("RequestPledgeReorganizeMember 1|A|-2|B")}},
        {TEXT("RequestCreatePledge"), Text(TEXT("Ravens")), {TEXT("RequestCreatePledge Ravens")}},
        {TEXT("RequestClanWarList"), Ints({1, 2}), {TEXT("RequestPledgeWarList 1|2")}},
        {TEXT("RequestClanWithdrawWarWithClanName"), Text(TEXT("Crows")), {TEXT("RequestStopPledgeWar Crows")}},
        {TEXT("RequestClanDeclareWarWithClanName"), Text(TEXT("Crows")), {}},
    });
    // This test does not set up the clan manager, as WarDeclarationsAskTheClanManager does, so the
    // declaration by name above neither sends nor asks.
    EXPECT_EQ(EventCount(AskStartWarEvent), 0);
}

// The line break is taken out and the rest is sent. An empty nickname is valid and goes out as
// "Ana|". The last one has 17 letters and is answered with message 80 instead of a request.
TEST_F(ClanRequestNativesTest, NicknamesLoseTheirLineBreaksAndInvalidOnesAreNotSent)
{
    const struct
    {
        const TCHAR* Nickname;
        TArray<FString> Sent;
        TArray<INT> Messages;
    } Cases[] = {
        {TEXT("A\nB"), {TEXT("RequestGiveNickName Ana|AB")}, {}},
        {TEXT(""), {TEXT("RequestGiveNickName Ana|")}, {}},
        {TEXT("ABCDEFGHIJKLMNOPQ"), {}, {80}},
    };
    for (const auto& Case : Cases)
    {
        Events.Empty();
        Run(TEXT("RequestClanChangeNickName"), [&](FScriptCall& Call) { Call.String(TEXT("Ana")).String(Case.Nickname); });
        // Nothing clears the requests between cases, so Sent() has to return only those made since
        // it was last called.
        EXPECT_TEXT_EQ(Sent(), Case.Sent) << Utf8(Case.Nickname);
        EXPECT_EQ(ShownMessages(), Case.Messages) << Utf8(Case.Nickname);
    }
}

TEST_F(ClanRequestNativesTest, DialogNativesShowTheirDialogAndSendNothing)
{
    const struct
    {
        const TCHAR* Native;
        INT DialogID;
        INT Message;
        INT EditType;
    } Cases[] = {
        {TEXT("RequestClanDeclareWar"), 18, 1531, 0},       {TEXT("RequestClanWithdrawWar"), 20, 1532, 0},
        {TEXT("RequestClanRegisterCrest"), 17, 208, 0},     {TEXT("RequestClanRegisterEmblem"), 66, 208, 0},
        {TEXT("RequestClanUnregisterCrest"), 56, 1182, 3}, {TEXT("RequestClanUnregisterEmblem"), 67, 3157, 3},
    };
    for (const auto& Case : Cases)
    {
        Run(Case.Native);
        ASSERT_NE(Box(), nullptr);
        // The ID differs in every case, so a box left open by the previous case cannot pass for
        // this one. It also separates the two register natives, which both show message 208.
        EXPECT_EQ(Box()->GetDialogID(), Case.DialogID) << Utf8(Case.Native);
        EXPECT_TEXT_EQ(Box()->GetMessage(), FString::Printf(TEXT("message %d"), Case.Message)) << Utf8(Case.Native);
        EXPECT_EQ(Box()->GetEditType(), Case.EditType) << Utf8(Case.Native);
        EXPECT_TEXT_EQ(Sent(), TArray<FString>()) << Utf8(Case.Native);
    }
}

// The value -1 picks its own wording, even with a switch on. Otherwise the switch that belongs to
// the server type decides: the Live key counts for types 0 and 1, the Vintrel key for type 2. With
// type 2 and only the Live key set, expelling therefore keeps message 69.
TEST_F(ClanRequestNativesTest, ExpelAndLeaveDialogsPickTheirWording)
{
    const struct
    {
        const TCHAR* Native;
        INT Value;
        INT ServerType;
        const TCHAR* SwitchKey;
        INT DialogID;
        INT Message;
        const TCHAR* Reserved;
    } Cases[] = {
        {TEXT("RequestClanExpelMember"), -1, 0, TEXT("UsePledgePenaltyEventMsgLive"), 24, 1871, TEXT("Ana")},
        {TEXT("RequestClanExpelMember"), 5, 0, nullptr, 24, 69, TEXT("Ana")},
        {TEXT("RequestClanExpelMember"), 5, 0, TEXT("UsePledgePenaltyEventMsgLive"), 24, 4515, TEXT("Ana")},
        {TEXT("RequestClanExpelMember"), 5, 2, TEXT("UsePledgePenaltyEventMsgLive"), 24, 69, TEXT("Ana")},
        {TEXT("RequestClanExpelMember"), 5, 2, TEXT("UsePledgePenaltyEventMsgVintrel"), 24, 4515, TEXT("Ana")},
        {TEXT("RequestClanLeave"), -1, 0, nullptr, 26, 1876, TEXT("")},
        {TEXT("RequestClanLeave"), 0, 0, nullptr, 26, 68, TEXT("")},
        {TEXT("RequestClanLeave"), 0, 1, TEXT("UsePledgePenaltyEventMsgLive"), 26, 4514, TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        // Has to come before the case's own switch is set, or it would remove that one too.
        ClearSwitches();
        if (Case.SwitchKey)
            GConfig->SetBool(TEXT("Localize"), Case.SwitchKey, 1);
        GQvServerType = Case.ServerType;
        // The two natives take their arguments in opposite order: expelling takes the number
        // first, leaving takes the clan name first.
        const bool bExpel = FString(Case.Native) == TEXT("RequestClanExpelMember");
        Run(Case.Native, [&](FScriptCall& Call) {
            if (bExpel)
                Call.Int(Case.Value).String(TEXT("Ana"));
            else
                Call.String(TEXT("Ravens")).Int(Case.Value);
        });
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetDialogID(), Case.DialogID) << Utf8(Case.Native) << " " << Case.Value;
        EXPECT_TEXT_EQ(Box()->GetMessage(), FString::Printf(TEXT("message %d"), Case.Message))
            << Utf8(Case.Native) << " " << Case.Value << " " << Case.ServerType;
        // The dialog keeps the member's name for expelling. For leaving it keeps nothing, although
        // a clan name was passed.
        EXPECT_TEXT_EQ(Box()->GetReservedString(), FString(Case.Reserved)) << Utf8(Case.Native);
        EXPECT_TEXT_EQ(Sent(), TArray<FString>());
    }
    // The last case sets a switch, and TearDown does not remove it.
    ClearSwitches();
}

TEST_F(ClanRequestNativesTest, TheClanMasterCannotLeave)
{
    Player.StateFlags = ClanMasterState;
    Run(TEXT("RequestClanLeave"), [](FScriptCall& Call) { Call.String(TEXT("Ravens")).Int(0); });
    EXPECT_EQ(ShownMessages(), TArray<INT>{239});
    // Passes with no box at all as well as with a box of another ID; only the leave dialog is
    // ruled out.
    EXPECT_FALSE(Box() && Box()->GetDialogID() == 26);
}

TEST_F(ClanRequestNativesTest, WarDeclarationsAskTheClanManager)
{
    Console->SetPledgeManager();
    // Clan 30 is added first and then named, so that the enemy's ClanID leads to the name "Crows".
    Console->AddPledgeInfo(30, 0, 0, 0, 0, 0, 1);
    Console->SetPledgeName(30, TEXT("Crows"), nullptr);
    User Enemy;
    Enemy.ID = 44;
    Enemy.ClanID = 30;
    User Loner;
    Loner.ID = 45;
    Engine.GetWorldView()->Users.Set(Enemy.ID, &Enemy);
    Engine.GetWorldView()->Users.Set(Loner.ID, &Loner);
    // Drops whatever the setup may have sent, so the final check covers the declarations alone.
    Network().ClearRequests();

    Run(TEXT("RequestClanDeclareWarWithClanName"), Text(TEXT("Ravens")));
    // User 44 belongs to clan 30, user 45 was given no clan and user 46 is not in the world view.
    // Only 44 leads to a question, which with the one by name makes two.
    for (const INT UserID : {44, 45, 46})
        Run(TEXT("RequestClanDeclareWarWithUserID"), Ints({UserID}));
    const TArray<FString> Asked = EventParams(AskStartWarEvent);
    ASSERT_EQ(Asked.Num(), 2);
    EXPECT_TEXT_EQ(PledgeName(Asked[0]), TEXT("Ravens"));
    EXPECT_TEXT_EQ(PledgeName(Asked[1]), TEXT("Crows"));
    EXPECT_TEXT_EQ(Sent(), TArray<FString>());
    // Both users are locals that the world view points to, so they are taken out before they go
    // out of scope.
    Engine.GetWorldView()->Users.Remove(Enemy.ID);
    Engine.GetWorldView()->Users.Remove(Loner.ID);
}

TEST_F(ClanRequestNativesTest, PictureUploadsAnswerFalseAndSendNothingForAMissingFile)
{
    for (const TCHAR* Native : {TEXT("RequestAllianceRegisterCrestByFilePath"), TEXT("RequestClanRegisterCrestByFilePath"),
                                TEXT("RequestClanRegisterEmblemByFilePath")})
    {
        // Starts at 1, so a 0 afterwards must have been written by the native.
        UBOOL bResult = 1;
        Run(Native, Text(TEXT("missing.bmp")), &bResult);
        EXPECT_EQ(bResult, 0) << Utf8(Native);
        EXPECT_TEXT_EQ(Sent(), TArray<FString>()) << Utf8(Native);
    }
}

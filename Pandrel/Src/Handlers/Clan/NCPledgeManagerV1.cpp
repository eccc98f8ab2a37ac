// NCPledgeManagerV1: the manager of the older clan system. It keeps eight groups and raises
// every event as a script text event under the older ids; where its messages read or ask
// differently it has its own receivers, and it has none for the newer messages.
#include "Handlers/NCPledgeManager.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData.h"
#include "Handlers/NCReceiverValues.h"
#include "UserRecord.h"

#include <iterator>

namespace
{
// Group index to clan type; the last group holds type -1 but reports no type.
constexpr INT PledgeV1GroupTypes[] = {0, 100, 200, 1001, 1002, 2001, 2002, -1};
constexpr INT PledgeV1TypedGroups = 7;
// Member rank to the entry of the rank name table.
constexpr INT PledgeV1RankEntries[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr INT DeclareWarDialog = 18;
constexpr INT DeclareWarMsg = 1531;
constexpr INT EndWarDialog = 20;
constexpr INT EndWarMsg = 1532;
constexpr INT AskStartWarV1Event = 5180;
}

NCPledgeManagerV1::NCPledgeManagerV1()
{
    NCPledgeManagerV1::Clear();
}

void NCPledgeManagerV1::Clear()
{
    ResetGroups(INT(std::size(PledgeV1GroupTypes)));
}

NCPledgeManagerV2::FEventForm NCPledgeManagerV1::FormOf(EPledgeEvent Event) const
{
    static constexpr INT Ids[PE_Count] = {450, 480, 490, 320, 330, 420, 400, 410, 440, 450, 340, 3580,
                                          5180, 370, 380, 430, 460, 470, 500, 350, 420, 320, 410};
    return FEventForm{Ids[Event], NCPledgeEvent::Text};
}

void NCPledgeManagerV1::AddAuthorityKeys(NCPledgeEvent& Event, const User& Player) const
{
    static const TCHAR* const Keys[] = {TEXT("Join"),         TEXT("NickName"), TEXT("ClanCrest"),
                                        TEXT("War"),          TEXT("Grade"),    TEXT("ManageMaster"),
                                        TEXT("OustMember")};
    Event.Add(TEXT("ClanMaster"), Player.PledgeMaster);
    for (INT Index = 0; Index < INT(std::size(Keys)); ++Index)
        Event.Add(Keys[Index], INT(Player.PledgeAuthority[Index]));
}

void NCPledgeManagerV1::HandleUIRequestRenewPledgeInfo()
{
    RenewPledgeInfo(0, 0);
}

INT NCPledgeManagerV1::GetIndexFromType(INT ClanType)
{
    for (INT Index = 0; Index < INT(std::size(PledgeV1GroupTypes)); ++Index)
    {
        if (PledgeV1GroupTypes[Index] == ClanType)
            return Index;
    }
    return -1;
}

INT NCPledgeManagerV1::GetTypeFromIndex(INT GroupIndex)
{
    return GroupIndex >= 0 && GroupIndex < PledgeV1TypedGroups ? PledgeV1GroupTypes[GroupIndex] : -1;
}

FString NCPledgeManagerV1::GetUserRankString(INT Rank)
{
    if (Rank < 0 || Rank >= INT(std::size(PledgeV1RankEntries)))
        return FString();
    const FString* Name = GQvGameData->FindTableName(QVNAMES_PledgeMemberRank, PledgeV1RankEntries[Rank]);
    return Name ? *Name : FString();
}

void NCPledgeManagerV1::AskStartPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::AskStartPledgeWar);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::AskStartPledgeWar"));
    const FString Name = Values.ReadText();
    if (Values.IsValid())
        NCPledgeEvent(AskStartWarV1Event, NCPledgeEvent::Text).Add(TEXT("PledgeName"), Name).Raise();
    unguard;
}

void NCPledgeManagerV1::AskWarClanName(QvParamStack& Stack, INT DialogID, INT Message)
{
    if (!GConsoleWnd)
        return;
    NCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetMessage(Message);
    Info.EditType = 0;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 1;
    Info.EditText = ReadOptionalName(Stack);
    GConsoleWnd->ShowDialogBox(&Info);
}

void NCPledgeManagerV1::CmdAskStartPledgeWar(QvParamStack& Stack)
{
    AskWarClanName(Stack, DeclareWarDialog, DeclareWarMsg);
}

void NCPledgeManagerV1::AskStopPledgeWar(QvParamStack&)
{
}

void NCPledgeManagerV1::CmdAskStopPledgeWar(QvParamStack& Stack)
{
    AskWarClanName(Stack, EndWarDialog, EndWarMsg);
}

void NCPledgeManagerV1::ReceivePledgePower(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::ReceivePledgePower);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgePower"));
    const INT Grade = Values.ReadInt();
    const FString Name = Values.ReadText();
    INT Powers[PowerValueCount];
    for (INT& Power : Powers)
        Power = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCPledgeEvent Event = MakeEvent(PE_Power);
    Event.Add(TEXT("Grade"), Grade).Add(TEXT("Name"), Name);
    AddPowerEntries(Event, Powers);
    Event.Raise();
    unguard;
}

// Whole-clan skills as (id, level), then sub-clan skills as (clan index, id, level).
void NCPledgeManagerV1::ReceivePledgeSkillList(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::ReceivePledgeSkillList);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeSkillList"));
    const SQWORD ClanCountRead = Values.ReadInt64();
    const SQWORD SubCountRead = Values.ReadInt64();
    // Each count is bounded by the values left, so the list read below is too.
    const INT ClanCount = Values.CheckCount(ClanCountRead, 2);
    const INT SubCount = Values.CheckCount(SubCountRead, 3);
    // A list shorter than its counts makes the message invalid at its first missing value.
    TArray<INT> Read;
    for (INT Index = 0; Index < ClanCount * 2 + SubCount * 3 && Values.IsValid(); ++Index)
        Read.AddItem(Values.ReadInt());
    if (!Values.IsValid())
        return;
    for (INT Index = 0; Index < ClanCount; ++Index)
        SetPledgeSkill(EntireClanIndex, Read[Index * 2], Read[Index * 2 + 1]);
    const INT* Sub = Read.GetData() + ClanCount * 2;
    for (INT Index = 0; Index < SubCount; ++Index)
        SetPledgeSkill(Sub[Index * 3], Sub[Index * 3 + 1], Sub[Index * 3 + 2]);
    MakeEvent(PE_SkillsChanged).Raise();
    unguard;
}

void NCPledgeManagerV1::ReceiveSubPledgeCreated(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::ReceiveSubPledgeCreated);
    UpdateSubPledge(Stack);
    unguard;
}

void NCPledgeManagerV1::ReceiveAskJoinPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::ReceiveAskJoinPledge);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceiveAskJoinPledge"));
    const INT InviterID = Values.ReadInt();
    // The server may leave the inviter's name out (a number in its place): an unknown inviter is
    // then declined.
    FString InviterName;
    Values.ReadOptionalText(InviterName);
    const FString ClanName = Values.ReadText();
    const INT SubClanType = Values.ReadInt();
    const FString SubClanName = SubClanType != 0 ? Values.ReadText() : FString();
    if (!Values.IsValid())
        return;
    INT Message = 1769;
    UBOOL bNamesSubClan = 1;
    if (SubClanType == 0 || SubClanType == -1)
    {
        Message = SubClanType == 0 ? 67 : 1768;
        bNamesSubClan = 0;
    }
    else if (SubClanType == 100 || SubClanType == 200)
        Message = 1837;
    AskJoinPledge(InviterID, InviterName, ClanName, Message, bNamesSubClan ? SubClanName : FString());
    unguard;
}

void NCPledgeManagerV1::ReceiveWithdrawalPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV1::ReceiveWithdrawalPledge);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceiveWithdrawalPledge"));
    const INT Result = Values.ReadInt();
    if (Values.IsValid() && GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Result ? 197 : 1120);
    unguard;
}

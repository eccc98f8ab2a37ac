// NCPledgeManagerV2: the clan messages read from their parameter stacks. Each receiver reads all
// its values first and does nothing with a short or wrongly typed message; a change of the
// manager comes before the event that tells it.
#include "Handlers/NCPledgeManager.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Handlers/NCReceiverValues.h"
#include "UserRecord.h"

namespace
{
// Takes clan messages off their stacks and turns them into stored groups and skills, UI events,
// system messages or dialogs. Required values go through NCReceiverValues, where a single IsValid
// test after the reads covers them together; texts that may be absent go through ReadPresentText,
// which works on the stack itself. Reads consume the stack, so their order is the order of the
// message. Events of the EPledgeEvent set are built with MakeEvent, while a few with fixed ids are
// raised directly in object form. A question that cannot be asked is answered at once with a
// refusal.
constexpr INT AskJoinPledgeDialog = 14;
constexpr INT AskJoinPledgeMsg = 67;
constexpr INT StartPledgeWarDialog = 19;
constexpr INT StartPledgeWarMsg = 207;
constexpr INT StopPledgeWarDialog = 21;
constexpr INT StopPledgeWarMsg = 255;
// This id and the next are raised directly in object form, without going through FormOf.
constexpr INT StopPledgeWarAskEvent = 10660;
constexpr INT PledgeWithdrawnEvent = 10850;

// A result: the first message when it is not 0, the second when it is.
void ShowPledgeResult(INT Result, INT Failed, INT Done)
{
    if (GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Result ? Failed : Done);
}

// A reply to the own clan's war request: 1 or more the first message, 0 the second.
void ShowPledgeWarReply(INT Reply, INT Accepted, INT Refused)
{
    // A negative reply shows neither message.
    if (Reply >= 0 && GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Reply > 0 ? Accepted : Refused);
}

// The next text, or not present when the slot is missing or holds no text.
UBOOL ReadPresentText(QvParamStack& Stack, FString& Out)
{
    // A missing slot leaves both the stack and Out as they were.
    if (!Stack.Remaining())
        return 0;
    if (!Stack.IsNextText())
    {
        // A slot of another kind is still taken off, so the next read starts at the value after
        // it. With a number and then a text on the stack, the first call gives 0 and the second
        // reads the text.
        Stack.Top();
        return 0;
    }
    Out = Stack.TopText();
    return 1;
}

// A war question from another clan: with both texts a dialog whose OK accepts; with one missing
// the refusal at once.
void AskPledgeWarAnswer(QvParamStack& Stack, INT DialogID, INT Message, UBOOL bSecondTarget,
                        INT (NConsoleWnd::*Reply)(QvParamStack&))
{
    if (!GConsoleWnd)
        return;
    FString First;
    FString ClanName;
    // Both reads are made before either result is tested. Joined in one condition, a missing first
    // text would skip the second read, and the refusal below would lose the clan name.
    const UBOOL bFirst = ReadPresentText(Stack, First);
    const UBOOL bClan = ReadPresentText(Stack, ClanName);
    if (bFirst && bClan)
    {
        NCDialogBoxInfo Info;
        Info.DialogID = DialogID;
        Info.SetMessage(Message);
        // The clan name is shown as a second target only when asked for, but it is set as the
        // reserved text in either case.
        Info.SetTarget(*First, bSecondTarget ? *ClanName : nullptr, nullptr);
        Info.SetReserved(*ClanName);
        Info.bFirstDialog = 0;
        Info.bShowProgress = 1;
        GConsoleWnd->ShowDialogBox(&Info);
        return;
    }
    // The refusal has two slots: the clan name, or a 0 that holds its place, and then the 0 that
    // refuses. When only the first text is missing, the answer is the clan name and 0.
    QvParamStack Answer;
    if (bClan)
        Answer.PushBack(ClanName);
    else
        Answer.PushBack(SQWORD{0});
    Answer.PushBack(SQWORD{0});
    (GConsoleWnd->*Reply)(Answer);
}
}

void NCPledgeManagerV2::UpdateSubPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::UpdateSubPledge);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::UpdateSubPledge"));
    const INT ClanID = Values.ReadInt();
    const INT ClanType = Values.ReadInt();
    // Only the two numbers are required. The names are read after this test, so a message without
    // them still counts, with empty names.
    if (!Values.IsValid())
        return;
    FString ClanName;
    FString MasterName;
    ReadPresentText(Stack, ClanName);
    ReadPresentText(Stack, MasterName);
    const INT Index = GetIndexFromType(ClanType);
    // The names replace the stored ones even when empty, and a group left with two empty names is
    // skipped by RenewPledgeInfo. A type without a group stores nothing, yet the event below still
    // goes out.
    if (IsValidIndex(Index))
    {
        m_Groups[Index].ClanName = ClanName;
        m_Groups[Index].ClanMasterName = MasterName;
    }
    MakeEvent(PE_SubPledge)
        .Add(TEXT("ClanID"), ClanID)
        .Add(TEXT("ClanType"), ClanType)
        .Add(TEXT("ClanName"), ClanName)
        .Add(TEXT("MasterName"), MasterName)
        .Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeInfo(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeInfo);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeInfo"));
    const INT ClanID = Values.ReadInt();
    const INT ClanType = Values.ReadInt();
    const FString ClanName = Values.ReadText();
    const FString MasterName = Values.ReadText();
    // Held in message order and matched by index with NumberKeys below: Numbers[0] is CrestID and
    // Numbers[9] is Guilty. A new number needs its key at the same place and both lengths changed.
    INT Numbers[10];
    for (INT& Number : Numbers)
        Number = Values.ReadInt();
    const INT AllianceID = Values.ReadInt();
    const FString AllianceName = Values.ReadText();
    const INT AllianceCrestID = Values.ReadInt();
    const INT InWar = Values.ReadInt();
    const INT DominionWarID = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // Only the clan ID and the two names are kept here. The other values go to the event alone;
    // RenewPledgeInfo takes its own from the record that GConsoleWnd holds.
    SetPledgeInfo(ClanID, ClanType, *ClanName, *MasterName);
    static const TCHAR* const NumberKeys[] = {TEXT("CrestID"),  TEXT("SkillLevel"), TEXT("CastleID"),
                                              TEXT("AgitType"), TEXT("AgitID"),     TEXT("FortressID"),
                                              TEXT("ClanRank"), TEXT("ClanNameValue"), TEXT("Status"),
                                              TEXT("Guilty")};
    NCPledgeEvent Event = MakeEvent(PE_PledgeInfo);
    Event.Add(TEXT("ClanID"), ClanID)
        .Add(TEXT("ClanType"), ClanType)
        .Add(TEXT("ClanName"), ClanName)
        .Add(TEXT("ClanMasterName"), MasterName);
    for (INT Index = 0; Index < 10; ++Index)
        Event.Add(NumberKeys[Index], Numbers[Index]);
    Event.Add(TEXT("AllianceID"), AllianceID)
        .Add(TEXT("AllianceName"), AllianceName)
        .Add(TEXT("AllianceCrestID"), AllianceCrestID)
        .Add(TEXT("InWar"), InWar)
        .Add(TEXT("JoinDominionWarID"), DominionWarID)
        .Raise();
    unguard;
}

// Passes the record's values on without changing the manager. Names are not among them, and the
// record's EmblemID goes out under the key LargeCrestID. A null record raises nothing.
void NCPledgeManagerV2::ReceivePledgeInfoUpdate(const PledgeInfo* Record)
{
    guard(NCPledgeManagerV2::ReceivePledgeInfoUpdate);
    if (!Record)
        return;
    MakeEvent(PE_PledgeInfoUpdate)
        .Add(TEXT("ClanID"), Record->ClanID)
        .Add(TEXT("CrestID"), Record->CrestID)
        .Add(TEXT("SkillLevel"), Record->SkillLevel)
        .Add(TEXT("CastleID"), Record->CastleID)
        .Add(TEXT("AgitType"), Record->AgitType)
        .Add(TEXT("AgitID"), Record->AgitID)
        .Add(TEXT("FortressID"), Record->FortressID)
        .Add(TEXT("ClanRank"), Record->ClanRank)
        .Add(TEXT("ClanNameValue"), Record->ClanNameValue)
        .Add(TEXT("Status"), Record->Status)
        .Add(TEXT("Guilty"), Record->Guilty)
        .Add(TEXT("AllianceID"), Record->AllianceID)
        .Add(TEXT("AllianceName"), Record->AllianceName)
        .Add(TEXT("AllianceCrestID"), Record->AllianceCrestID)
        .Add(TEXT("InWar"), Record->InWar)
        .Add(TEXT("LargeCrestID"), Record->EmblemID)
        .Add(TEXT("JoinDominionWarID"), Record->JoinDominionWarID)
        .Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeMemberList()
{
    guard(NCPledgeManagerV2::ReceivePledgeMemberList);
    // The event has no keys; it tells only that the list is to be looked at.
    MakeEvent(PE_MemberList).Raise();
    unguard;
}

void NCPledgeManagerV2::DeleteAllPledgeMember()
{
    guard(NCPledgeManagerV2::DeleteAllPledgeMember);
    // Clear takes more than the members: group names, skills and the clan ID go too, so
    // SetPledgeInfo must run again before a renew can find the clan by its ID. The event is the
    // same one ReceivePledgeMemberList raises.
    Clear();
    MakeEvent(PE_MemberList).Raise();
    unguard;
}

// Raises a member event whose common keys are fixed, while Keys decides on HaveMaster:
// MK_MasterThenActive puts it before MemberActive, MK_ActiveThenMaster after it, and MK_Active
// leaves it out.
void NCPledgeManagerV2::RaiseMember(EPledgeEvent Event, const FClanMemberInfo& Member, EMemberKeys Keys)
{
    NCPledgeEvent Raised = MakeEvent(Event);
    Raised.Add(TEXT("Name"), Member.Name)
        .Add(TEXT("Level"), Member.Level)
        .Add(TEXT("Class"), Member.Class)
        .Add(TEXT("Gender"), Member.Gender)
        .Add(TEXT("Race"), Member.Race)
        .Add(TEXT("ID"), Member.ID)
        .Add(TEXT("ClanType"), Member.ClanType);
    if (Keys == MK_MasterThenActive)
        Raised.Add(TEXT("HaveMaster"), Member.HaveMaster);
    Raised.Add(TEXT("MemberActive"), Member.MemberActive);
    if (Keys == MK_ActiveThenMaster)
        Raised.Add(TEXT("HaveMaster"), Member.HaveMaster);
    Raised.Raise();
}

namespace
{
// The six values every member message carries after the name: level, class, gender, race, ID.
void ReadPledgeMemberBody(NCReceiverValues& Values, FClanMemberInfo& Member)
{
    // Five reads, each taking the next slot, so their order is the order of the message. They are
    // shared by the three member receivers, which read the name before and their differing values
    // around them.
    Member.Level = Values.ReadInt();
    Member.Class = Values.ReadInt();
    Member.Gender = Values.ReadInt();
    Member.Race = Values.ReadInt();
    Member.ID = Values.ReadInt();
}
}

void NCPledgeManagerV2::AddPledgeMember(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::AddPledgeMember);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::AddPledgeMember"));
    FClanMemberInfo Member;
    Member.Name = Values.ReadText();
    ReadPledgeMemberBody(Values, Member);
    // The clan type follows the body here, while AddPledgeMemberMultiple has it first. This
    // message has no HaveMaster value, which is why the event is raised with MK_Active.
    Member.ClanType = Values.ReadInt();
    Member.MemberActive = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // AddMember drops a member whose type has no group, but the event is raised all the same.
    AddMember(Member);
    RaiseMember(PE_AddMember, Member, MK_Active);
    unguard;
}

void NCPledgeManagerV2::AddPledgeMemberMultiple(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::AddPledgeMemberMultiple);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::AddPledgeMemberMultiple"));
    FClanMemberInfo Member;
    Member.ClanType = Values.ReadInt();
    Member.Name = Values.ReadText();
    ReadPledgeMemberBody(Values, Member);
    // MemberActive comes before HaveMaster here; UpdatePledgeMember has the two the other way
    // round. Both are plain numbers, so a swap would pass the IsValid test unnoticed.
    Member.MemberActive = Values.ReadInt();
    Member.HaveMaster = Values.ReadInt();
    if (!Values.IsValid())
        return;
    AddMember(Member);
    // The key order is asked from KeysOfListedMember instead of being fixed here as in the other
    // two member receivers.
    RaiseMember(PE_AddMemberMultiple, Member, KeysOfListedMember());
    unguard;
}

void NCPledgeManagerV2::UpdatePledgeMember(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::UpdatePledgeMember);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::UpdatePledgeMember"));
    FClanMemberInfo Member;
    Member.Name = Values.ReadText();
    ReadPledgeMemberBody(Values, Member);
    Member.ClanType = Values.ReadInt();
    Member.HaveMaster = Values.ReadInt();
    Member.MemberActive = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // A name that no group holds changes nothing in the manager, and the event still goes out. A
    // changed clan type moves the member to its new group.
    UpdateMember(Member);
    RaiseMember(PE_UpdateMember, Member, MK_MasterThenActive);
    unguard;
}

void NCPledgeManagerV2::DeletePledgeMember(const TCHAR* Name)
{
    guard(NCPledgeManagerV2::DeletePledgeMember);
    // For an unknown name DeleteMember raises PE_UnknownMemberDeleted first, so two events go out:
    // that one and then PE_DeleteMember.
    DeleteMember(Name);
    MakeEvent(PE_DeleteMember).Add(TEXT("Name"), FString(Name ? Name : TEXT(""))).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeMyAuth(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeMyAuth);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeMyAuth"));
    const INT PowerBits = Values.ReadInt();
    User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Values.IsValid() || !Player)
        return;
    // Must come before AddAuthorityKeys, which takes its values from the player and not from
    // PowerBits.
    Player->SetPledgePower(PowerBits);
    NCPledgeEvent Event = MakeEvent(PE_MyAuth);
    AddAuthorityKeys(Event, *Player);
    Event.Raise();
    unguard;
}

void NCPledgeManagerV2::OnJoinDominionWarResult(INT DominionID, INT Clan, INT Join, INT Success, INT ClanCount,
                                                INT UserCount)
{
    guard(NCPledgeManagerV2::OnJoinDominionWarResult);
    // The values are passed on as they come; the manager keeps none of them.
    MakeEvent(PE_DominionWarResult)
        .Add(TEXT("DominionID"), DominionID)
        .Add(TEXT("Clan"), Clan)
        .Add(TEXT("Join"), Join)
        .Add(TEXT("Success"), Success)
        .Add(TEXT("ClanCnt"), ClanCount)
        .Add(TEXT("UserCnt"), UserCount)
        .Raise();
    unguard;
}

// Drops the flag of ReadPresentText, so a missing name, a slot of another kind and an empty text
// all come back as empty text.
FString NCPledgeManagerV2::ReadOptionalName(QvParamStack& Stack)
{
    FString Name;
    ReadPresentText(Stack, Name);
    return Name;
}

void NCPledgeManagerV2::AskStartPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::AskStartPledgeWar);
    const FString Name = ReadOptionalName(Stack);
    // The name is optional: without one the event still goes out, with an empty PledgeName.
    MakeEvent(PE_AskStartWar).Add(TEXT("PledgeName"), Name).Raise();
    unguard;
}

void NCPledgeManagerV2::CmdAskStartPledgeWar(QvParamStack& Stack)
{
    // The command and the message take the same path here, while V1 opens a dialog with an edit
    // box for the command.
    AskStartPledgeWar(Stack);
}

void NCPledgeManagerV2::AskStopPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::AskStopPledgeWar);
    const FString Name = ReadOptionalName(Stack);
    // Uses its fixed id in object form, so FormOf has no say in this event.
    NCPledgeEvent(StopPledgeWarAskEvent, NCPledgeEvent::Object).Add(TEXT("PledgeName"), Name).Raise();
    unguard;
}

void NCPledgeManagerV2::CmdAskStopPledgeWar(QvParamStack& Stack)
{
    AskStopPledgeWar(Stack);
}

// Each power becomes an entry of its own. Powers 1 and 0 give two elements with a PowerValue each
// in object form, or two numbered PowerValue keys in text form. Taking the array by reference with
// its length lets the compiler refuse one of another size.
void NCPledgeManagerV2::AddPowerEntries(NCPledgeEvent& Event, const INT (&Powers)[PowerValueCount])
{
    for (const INT Power : Powers)
        Event.AddEntry({{TEXT("PowerValue"), Power}});
}

void NCPledgeManagerV2::SetPledgePower(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::SetPledgePower);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::SetPledgePower"));
    const INT GradeID = Values.ReadInt();
    const INT Command = Values.ReadInt();
    INT Powers[PowerValueCount];
    for (INT& Power : Powers)
        Power = Values.ReadInt();
    // One test after the loop covers the grade, the command and all powers, so a short message
    // never raises an event with only some of them.
    if (!Values.IsValid())
        return;
    NCPledgeEvent Event = MakeEvent(PE_SetPower);
    Event.Add(TEXT("GradeID"), GradeID).Add(TEXT("Command"), Command);
    AddPowerEntries(Event, Powers);
    Event.Raise();
    unguard;
}

// The main clan's master holds every power: its values are not read.
void NCPledgeManagerV2::ReceivePledgePower(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgePower);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgePower"));
    const INT Grade = Values.ReadInt();
    const FString Name = Values.ReadText();
    // IsValid is tested first so that a name from a failed read is not compared, and the count of
    // groups guards the access to group 0. Group 0 is the one of type 0, whose master name comes
    // from SetPledgeInfo or UpdateSubPledge.
    const UBOOL bMaster = Values.IsValid() && m_Groups.Num() && Name == m_Groups[0].ClanMasterName;
    INT Powers[PowerValueCount];
    for (INT& Power : Powers)
        Power = bMaster ? 1 : Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCPledgeEvent Event = MakeEvent(PE_Power);
    Event.Add(TEXT("Grade"), Grade).Add(TEXT("Name"), Name);
    AddPowerEntries(Event, Powers);
    Event.Raise();
    unguard;
}

// Passes one member's details to the UI. The stored member is neither looked up nor changed, so
// the name need not be in any group.
void NCPledgeManagerV2::ReceivePledgeMemberInfo(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeMemberInfo);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeMemberInfo"));
    const INT ClanType = Values.ReadInt();
    const FString Name = Values.ReadText();
    const FString NickName = Values.ReadText();
    const INT GradeID = Values.ReadInt();
    const FString OrderName = Values.ReadText();
    const FString MasterName = Values.ReadText();
    if (!Values.IsValid())
        return;
    MakeEvent(PE_MemberInfo)
        .Add(TEXT("ClanType"), ClanType)
        .Add(TEXT("Name"), Name)
        .Add(TEXT("NickName"), NickName)
        .Add(TEXT("GradeID"), GradeID)
        .Add(TEXT("OrderName"), OrderName)
        .Add(TEXT("MasterName"), MasterName)
        .Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeWarList(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeWarList);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeWarList"));
    // A first value of -1 closes the list. Any other value is dropped, and the entry itself starts
    // with the page in the next slot.
    if (Values.ReadInt() == -1)
    {
        // Keeps a failed read from being taken for the end of the list.
        if (Values.IsValid())
            MakeEvent(PE_WarListEnd).Raise();
        return;
    }
    const INT Page = Values.ReadInt();
    const FString ClanName = Values.ReadText();
    INT Numbers[5];
    for (INT& Number : Numbers)
        Number = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // Each message carries one war and raises one event; the manager does not keep the list.
    MakeEvent(PE_WarListEntry)
        .Add(TEXT("Page"), Page)
        .Add(TEXT("ClanName"), ClanName)
        .Add(TEXT("State"), Numbers[0])
        .Add(TEXT("ProgressTimeInSec"), Numbers[1])
        .Add(TEXT("Point"), Numbers[2])
        .Add(TEXT("PointDiff"), Numbers[3])
        .Add(TEXT("LeftKillCountOfEnemyToWar"), Numbers[4])
        .Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeSkillList(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeSkillList);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeSkillList"));
    // Each skill takes two values, id and then level. With a Count of 2, Read holds four numbers,
    // and the second skill is Read[2] with level Read[3].
    const INT Count = Values.ReadCount(2);
    TArray<INT> Read;
    for (INT Index = 0; Index < Count * 2; ++Index)
        Read.AddItem(Values.ReadInt());
    // Nothing is stored before this test, so a short list leaves the skill table untouched.
    if (!Values.IsValid())
        return;
    // The list is merged into the table: known skills get their new level, new ones are appended,
    // and skills the message does not name stay.
    for (INT Index = 0; Index < Count; ++Index)
        SetPledgeSkill(EntireClanIndex, Read[Index * 2], Read[Index * 2 + 1]);
    // One event without keys covers the whole list. The skills themselves go out when the UI asks
    // through HandleUIRequestGetPledgeSkill.
    MakeEvent(PE_SkillsChanged).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeSkillAdd(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeSkillAdd);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeSkillAdd"));
    const INT ClanIndex = Values.ReadInt();
    const INT SkillID = Values.ReadInt();
    const INT Level = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // The clan index goes first here, unlike in the list message, and EntireClanIndex stores the
    // skill for the whole clan.
    SetPledgeSkill(ClanIndex, SkillID, Level);
    MakeEvent(PE_SkillsChanged).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceivePledgeSkillRemove(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgeSkillRemove);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgeSkillRemove"));
    const INT SkillID = Values.ReadInt();
    if (!Values.IsValid())
        return;
    RemovePledgeSkill(SkillID);
    // Raised even when the table had no such skill.
    MakeEvent(PE_SkillsChanged).Raise();
    unguard;
}

// This manager leaves the message unread; V1 has its own receiver, which updates the group through
// UpdateSubPledge.
void NCPledgeManagerV2::ReceiveSubPledgeCreated(QvParamStack&)
{
}

// Asks the player about an invitation, or declines it when the inviter cannot be named. V1 uses it
// too, with other messages and a sub-clan name.
void NCPledgeManagerV2::AskJoinPledge(INT InviterID, const FString& InviterName, const FString& ClanName,
                                      INT Message, const FString& SubClanName)
{
    if (!GConsoleWnd)
        return;
    const User* Inviter = GConsoleWnd->GetUserDataInfo(InviterID);
    // Either source of a name is enough: a user known to GConsoleWnd or the text from the message.
    if (!Inviter && InviterName.IsEmpty())
    {
        QvParamStack Decline;
        // A single 0 is the whole answer, and no dialog is shown.
        Decline.PushBack(SQWORD{0});
        GConsoleWnd->RequestAnswerJoinPledge(Decline);
        return;
    }
    NCDialogBoxInfo Info;
    Info.DialogID = AskJoinPledgeDialog;
    Info.SetMessage(Message);
    // The name of the known user is preferred to the one in the message. An empty sub-clan name is
    // passed as null, so the dialog has no third target.
    Info.SetTarget(Inviter ? Inviter->GetName() : *InviterName, *ClanName,
                   SubClanName.IsEmpty() ? nullptr : *SubClanName);
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    GConsoleWnd->ShowDialogBox(&Info);
}

void NCPledgeManagerV2::ReceiveAskJoinPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveAskJoinPledge);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceiveAskJoinPledge"));
    const INT InviterID = Values.ReadInt();
    // The server may leave the inviter's name out (a number in its place): an unknown inviter is
    // then declined.
    FString InviterName;
    Values.ReadOptionalText(InviterName);
    const FString ClanName = Values.ReadText();
    const INT SubClanType = Values.ReadInt();
    // Only an invitation with sub-clan type 0 is asked here. A type of 100 ends at this point,
    // while V1 reads a sub-clan name after it and picks another message.
    if (!Values.IsValid() || SubClanType != 0)
        return;
    AskJoinPledge(InviterID, InviterName, ClanName, AskJoinPledgeMsg, FString());
    unguard;
}

// Raises a result in object form under the id given, past FormOf; the crest and emblem receivers
// share it.
void NCPledgeManagerV2::RaiseResult(INT EventID, INT Result)
{
    NCPledgeEvent(EventID, NCPledgeEvent::Object).Add(TEXT("Result"), Result).Raise();
}

namespace
{
// A message of one int result; false when it is short or of the wrong kind.
UBOOL ReadPledgeResult(QvParamStack& Stack, const TCHAR* Receiver, INT& Result)
{
    NCReceiverValues Values(Stack, Receiver);
    // Result is written even when the read fails, so callers use it only after a true return.
    Result = Values.ReadInt();
    return Values.IsValid();
}
}

void NCPledgeManagerV2::ReceiveOustPledgeMember(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveOustPledgeMember);
    INT Result = 0;
    // A result of 0 shows message 310, any other value 309.
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveOustPledgeMember"), Result))
        ShowPledgeResult(Result, 309, 310);
    unguard;
}

void NCPledgeManagerV2::ReceiveDismissPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveDismissPledge);
    INT Result = 0;
    // A result of 0 shows message 194, any other value 193.
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveDismissPledge"), Result))
        ShowPledgeResult(Result, 193, 194);
    unguard;
}

void NCPledgeManagerV2::ReceiveWithdrawalPledge(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveWithdrawalPledge);
    INT Result = 0;
    if (!ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveWithdrawalPledge"), Result))
        return;
    // The two outcomes differ by more than the text: a result other than 0 shows 197 and raises
    // PledgeWithdrawnEvent, while 0 shows 1120 and raises nothing. The event does not depend on
    // GConsoleWnd, the message does.
    ShowPledgeResult(Result, 197, 1120);
    if (Result)
        NCPledgeEvent(PledgeWithdrawnEvent, NCPledgeEvent::Object).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceiveStartPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveStartPledgeWar);
    // The 1 puts the clan name into the question as a second target. The last argument is the call
    // that carries the refusal when a text is missing.
    AskPledgeWarAnswer(Stack, StartPledgeWarDialog, StartPledgeWarMsg, 1, &NConsoleWnd::RequestReplyStartPledgeWar);
    unguard;
}

void NCPledgeManagerV2::ReceiveReplyStartPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveReplyStartPledgeWar);
    INT Reply = 0;
    // A reply of 1 or 2 shows message 311, 0 shows 312 and -1 shows nothing.
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveReplyStartPledgeWar"), Reply))
        ShowPledgeWarReply(Reply, 311, 312);
    unguard;
}

void NCPledgeManagerV2::ReceiveStopPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveStopPledgeWar);
    // The 0 leaves the clan name out of the question's targets, though it is still set as the
    // reserved text.
    AskPledgeWarAnswer(Stack, StopPledgeWarDialog, StopPledgeWarMsg, 0, &NConsoleWnd::RequestReplyStopPledgeWar);
    unguard;
}

void NCPledgeManagerV2::ReceiveReplyStopPledgeWar(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveReplyStopPledgeWar);
    INT Reply = 0;
    // A reply of 1 shows message 313, 0 shows 228 and -1 nothing.
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveReplyStopPledgeWar"), Reply))
        ShowPledgeWarReply(Reply, 313, 228);
    unguard;
}

void NCPledgeManagerV2::ReceivePledgePowerGradeList(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceivePledgePowerGradeList);
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceivePledgePowerGradeList"));
    // Each grade takes two values, its ID and its number of members.
    const INT Count = Values.ReadCount(2);
    TArray<INT> Read;
    for (INT Index = 0; Index < Count * 2; ++Index)
        Read.AddItem(Values.ReadInt());
    if (!Values.IsValid())
        return;
    NCPledgeEvent Event = MakeEvent(PE_PowerGradeList);
    // The count goes ahead of the entries, so a reader of the text form knows how many numbered
    // keys follow.
    Event.Add(TEXT("Count"), Count);
    // Both values of a grade go into one AddEntry call, so they share an element or a key number.
    // Read values 1, 5, 2, 3 give grade 1 with 5 members and grade 2 with 3.
    for (INT Index = 0; Index < Count; ++Index)
        Event.AddEntry({{TEXT("GradeID"), Read[Index * 2]}, {TEXT("GradeMemberCount"), Read[Index * 2 + 1]}});
    Event.Raise();
    unguard;
}

void NCPledgeManagerV2::ReceiveExSetPledgeCrest(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveExSetPledgeCrest);
    INT Result = 0;
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveExSetPledgeCrest"), Result))
        RaiseResult(10770, Result);
    unguard;
}

void NCPledgeManagerV2::ReceiveExSetPledgeEmblem(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveExSetPledgeEmblem);
    INT Result = 0;
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveExSetPledgeEmblem"), Result))
        RaiseResult(10780, Result);
    unguard;
}

void NCPledgeManagerV2::ReceiveExSetAllyCrest(QvParamStack& Stack)
{
    guard(NCPledgeManagerV2::ReceiveExSetAllyCrest);
    INT Result = 0;
    if (ReadPledgeResult(Stack, TEXT("NCPledgeManager::ReceiveExSetAllyCrest"), Result))
        RaiseResult(10790, Result);
    unguard;
}

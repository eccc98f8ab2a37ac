// NConsoleWnd: the clan manager it owns, chosen by the ini file and the server type, and the
// clan messages by name: each reaches the current manager's operation of the same name (none
// while there is no manager), as the engine's decoded messages and the game script play them.
#include "Console/NConsoleWnd.h"
#include "Handlers/NCPledgeManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PledgeInfo.h"

namespace
{
const TCHAR* const PledgeVersionIni = TEXT("Qv.ini");
}

UBOOL NConsoleWnd::IsUsingPledgeV2()
{
    // Both start at 0, so a switch that GetBool does not set leaves the first version in use.
    UBOOL bLive = 0;
    UBOOL bVintrel = 0;
    GConfig->GetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), bLive, PledgeVersionIni);
    GConfig->GetBool(TEXT("Localize"), TEXT("UsePledgeV2Vintrel"), bVintrel, PledgeVersionIni);
    // Each server type has a switch of its own. With UsePledgeV2Live at 1 and UsePledgeV2Vintrel
    // at 0, a Vintrel server gets version 1 and the others version 2.
    return GQvServerType == ServerType::ST_VINTREL ? bVintrel : bLive;
}

void NConsoleWnd::SetPledgeManager()
{
    guard(NConsoleWnd::SetPledgeManager);
    const UBOOL bVersion2 = IsUsingPledgeV2();
    // Deleting a null pointer does nothing, so the first call needs no special case. Both versions
    // are deleted through this one pointer, so its class needs a virtual destructor. What the old
    // manager held is lost with it, and pointers to it end here.
    delete m_pPledgeManager;
    // The pointer is cleared before the new manager is built, so code that asks for the manager
    // during construction finds none, not the deleted one.
    m_pPledgeManager = nullptr;
    if (bVersion2)
        m_pPledgeManager = new NCPledgeManagerV2;
    else
        m_pPledgeManager = new NCPledgeManagerV1;
    unguard;
}

FString NConsoleWnd::GetUserRankString(INT Rank)
{
    // Without a manager the rank text is empty.
    return m_pPledgeManager ? m_pPledgeManager->GetUserRankString(Rank) : FString();
}

namespace
{
// A manager operation reading its own stack.
template <void (QvPledgeManagerBase::*Operation)(QvParamStack&)>
FReceiverEntry PledgeStackReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    // Operation is a template argument, so the lambda captures nothing and each operation gets an
    // entry function of its own.
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                              // The manager is asked for each time a message is played, because
                              // SetPledgeManager may have replaced it since registration. Without
                              // one the message is dropped and its values stay unread.
                              if (QvPledgeManagerBase* Manager = Console.GetPledgeManager())
                                  (Manager->*Operation)(Stack);
                          }};
}

// A manager operation without values.
template <void (QvPledgeManagerBase::*Operation)()>
FReceiverEntry PledgeNoticeReceiver(const TCHAR* Name)
{
    // The empty kinds text says that the message carries no values, which is why the stack is left
    // unnamed and unused.
    return FReceiverEntry{Name, TEXT(""), [](NConsoleWnd& Console, QvParamStack&, const TCHAR*) {
                              if (QvPledgeManagerBase* Manager = Console.GetPledgeManager())
                                  (Manager->*Operation)();
                          }};
}

// A manager operation of a record decoded from the message's values: the reader reads every
// value first, and the record goes on only when the message is whole.
template <typename TRecord, void (*Read)(NCReceiverValues&, TRecord&), void (QvPledgeManagerBase::*Operation)(const TRecord&)>
FReceiverEntry PledgeRecordReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              // Reader, record type and operation are joined as template
                              // arguments, so a reader that fills another record type than the
                              // operation takes does not compile. The kinds text has no such check
                              // and has to be kept in step with the reader by hand.
                              NCReceiverValues Values(Stack, QualifiedName);
                              TRecord Record;
                              Read(Values, Record);
                              QvPledgeManagerBase* Manager = Console.GetPledgeManager();
                              // The reader has already run when the manager is tested, so a bad
                              // message is noticed even when there is nobody to receive it. The
                              // record is a local, so an operation has to copy what it wants to
                              // keep.
                              if (Values.IsValid() && Manager)
                                  (Manager->*Operation)(Record);
                          }};
}

void ReadPledgeResultRecord(NCReceiverValues& Values, FPledgeResultRecord& Record)
{
    Record.Result = Values.ReadInt();
}

void ReadPledgeByteResultRecord(NCReceiverValues& Values, FPledgeByteResultRecord& Record)
{
    // The kinds text for this reader is i, the same as for a full INT; the narrower signed type
    // shows only here and in the record.
    Record.Result = static_cast<signed char>(Values.ReadSignedByte());
}

void ReadPledgeRaidRankRecord(NCReceiverValues& Values, FPledgeRaidRankRecord& Record)
{
    Record.bCurrent = Values.ReadBool();
    Record.Count = Values.ReadInt();
    // Count, just above, is stored as the message gives it and does not drive the loop; Entries
    // does. A message of 1, 50, 2 and two entries gives Count 50 and two items. The 3 matches the
    // reads per entry.
    const INT Entries = Values.ReadCount(3);
    for (INT Index = 0; Index < Entries; ++Index)
    {
        FPledgeRaidRankEntry Entry;
        // The name comes before the rank here, while the contribution ranking below has the rank
        // first.
        Entry.Name = Values.ReadText();
        Entry.Rank = Values.ReadInt();
        Entry.Points = Values.ReadInt64();
        Record.Entries.AddItem(Entry);
    }
}

void ReadPledgeRaidInfoRecord(NCReceiverValues& Values, FPledgeRaidInfoRecord& Record)
{
    // These five reads follow the kinds itili: the flag as i, the name as t, the rank as i, the
    // 64-bit points as l and the reason as i.
    Record.bCurrent = Values.ReadBool();
    Record.Name = Values.ReadText();
    Record.Rank = Values.ReadInt();
    Record.Points = Values.ReadInt64();
    Record.RewardReason = Values.ReadInt();
}

void ReadPledgeContributionRankRecord(NCReceiverValues& Values, FPledgeContributionRankRecord& Record)
{
    Record.bCurrent = Values.ReadBool();
    Record.Count = Values.ReadInt();
    // The 5 matches the five reads per entry. As in the raid ranking, Count above is a value to
    // pass on, not the length of the list.
    const INT Entries = Values.ReadCount(5);
    for (INT Index = 0; Index < Entries; ++Index)
    {
        FPledgeContributionRankEntry Entry;
        Entry.Rank = Values.ReadInt();
        Entry.Name = Values.ReadText();
        Entry.PledgeType = Values.ReadInt();
        Entry.Period = Values.ReadInt();
        Entry.Total = Values.ReadInt();
        Record.Entries.AddItem(Entry);
    }
}

void ReadPledgeContributionInfoRecord(NCReceiverValues& Values, FPledgeContributionInfoRecord& Record)
{
    // All six values are plain numbers of one kind, so neither the kinds text nor the validity
    // check would notice two lines swapped; the order of these lines is the message's order.
    Record.Period = Values.ReadInt();
    Record.Total = Values.ReadInt();
    Record.TotalForNextReward = Values.ReadInt();
    Record.ItemClassID = Values.ReadInt();
    Record.Amount = Values.ReadInt();
    Record.NameValue = Values.ReadInt();
}

void ReadPledgeShowInfoUpdateRecord(NCReceiverValues& Values, FPledgeShowInfoUpdateRecord& Record)
{
    Record.PledgeSId = Values.ReadInt();
    Record.NextLevelNameValue = Values.ReadInt();
    Record.General = Values.ReadInt();
    Record.Elite = Values.ReadInt();
}

void ReadPledgeMasteryInfoRecord(NCReceiverValues& Values, FPledgeMasteryInfoRecord& Record)
{
    Record.TotalPoint = Values.ReadInt();
    Record.MaxPoint = Values.ReadInt();
    // The registered kinds iii+ are the two point totals, this count, and then the entries of
    // three values each.
    const INT Entries = Values.ReadCount(3);
    for (INT Index = 0; Index < Entries; ++Index)
    {
        FPledgeMasteryEntry Entry;
        Entry.ID = Values.ReadInt();
        Entry.Point = Values.ReadInt();
        // The status is narrowed with its sign, so a negative one stays negative.
        Entry.Status = static_cast<signed char>(Values.ReadSignedByte());
        Record.Entries.AddItem(Entry);
    }
}

void ReadPledgeSkillInfoRecord(NCReceiverValues& Values, FPledgeSkillInfoRecord& Record)
{
    Record.SkillID = Values.ReadInt();
    Record.SkillLevel = Values.ReadInt();
    Record.RemainSecond = Values.ReadInt();
    Record.Status = static_cast<signed char>(Values.ReadSignedByte());
}

void ReadPledgeAnnounceRecord(NCReceiverValues& Values, FPledgeAnnounceRecord& Record)
{
    // The text stands before the flag in the message, as the kinds ti say.
    Record.Content = Values.ReadText();
    Record.bShow = Values.ReadBool();
}

void ReadPledgeAnnounceSetRecord(NCReceiverValues& Values, FPledgeAnnounceSetRecord& Record)
{
    // A flag is registered as i like any number; ReadBool is what makes it a flag.
    Record.bSuccess = Values.ReadBool();
}

// A clan's record as an update of its information carries it, in the order the update shows it.
void ReadPledgeInfoUpdateRecord(NCReceiverValues& Values, PledgeInfo& Record)
{
    // The list of field addresses is the message's order, not the order of the class, so moving a
    // name here changes which value lands in which field. It takes the 12 values before the text;
    // Name and WorldID are not in this message and keep what a new PledgeInfo holds.
    for (INT* Field : {&Record.ClanID, &Record.CrestID, &Record.SkillLevel, &Record.CastleID, &Record.AgitType,
                       &Record.AgitID, &Record.FortressID, &Record.ClanRank, &Record.ClanNameValue, &Record.Status,
                       &Record.Guilty, &Record.AllianceID})
        *Field = Values.ReadInt();
    Record.AllianceName = PledgeInfo::FitName(Values.ReadText());
    // The alliance name sits between the numbers, so they need two loops: 12 values, the text,
    // then these 4, as in the kinds registered for ReceivePledgeInfoUpdate.
    for (INT* Field : {&Record.AllianceCrestID, &Record.InWar, &Record.EmblemID, &Record.JoinDominionWarID})
        *Field = Values.ReadInt();
}

// As in the other clan handlers, the constant is there for its initialiser, which registers the
// entries during static set-up. No console or manager is needed at that point, because the entries
// look the manager up when they are played.
const UBOOL PledgeManagerReceiversRegistered = [] {
    using M = QvPledgeManagerBase;
    // The name text and the operation are written separately in each entry, so a name paired with
    // the wrong operation still compiles. Messages are found by the text, so renaming an operation
    // must not change it.
    for (const FReceiverEntry& Entry : {
             // In a PledgeStackReceiver entry the manager reads the values itself, so the kinds
             // text has to match the reads of that operation in both manager versions.
             // UpdateSubPledge, with iitt, carries two numbers and then two texts.
             PledgeStackReceiver<&M::UpdateSubPledge>(TEXT("UpdateSubPledge"), TEXT("iitt")),
             PledgeStackReceiver<&M::ReceivePledgeInfo>(TEXT("ReceivePledgeInfo"), TEXT("iittiiiiiiiiiiitiii")),
             FReceiverEntry{TEXT("ReceivePledgeInfoUpdate"), TEXT("iiiiiiiiiiiitiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // This operation takes a pointer, not a const reference, so
                                // PledgeRecordReceiver does not fit it and the same steps are
                                // written out. The record is gone when the lambda ends, so the
                                // manager must not keep the pointer.
                                NCReceiverValues Values(Stack, QualifiedName);
                                PledgeInfo Record;
                                ReadPledgeInfoUpdateRecord(Values, Record);
                                if (Values.IsValid() && Console.GetPledgeManager())
                                    Console.GetPledgeManager()->ReceivePledgeInfoUpdate(&Record);
                            }},
             PledgeNoticeReceiver<&M::ReceivePledgeMemberList>(TEXT("ReceivePledgeMemberList")),
             PledgeNoticeReceiver<&M::DeleteAllPledgeMember>(TEXT("DeleteAllPledgeMember")),
             PledgeStackReceiver<&M::AddPledgeMember>(TEXT("AddPledgeMember"), TEXT("tiiiiiii")),
             PledgeStackReceiver<&M::AddPledgeMemberMultiple>(TEXT("AddPledgeMemberMultiple"), TEXT("itiiiiiii")),
             PledgeStackReceiver<&M::UpdatePledgeMember>(TEXT("UpdatePledgeMember"), TEXT("tiiiiiiii")),
             FReceiverEntry{TEXT("DeletePledgeMember"), TEXT("t"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The operation takes a plain text pointer. It leads into the
                                // local Name, which lives until the call is over.
                                NCReceiverValues Values(Stack, QualifiedName);
                                const FString Name = Values.ReadText();
                                if (Values.IsValid() && Console.GetPledgeManager())
                                    Console.GetPledgeManager()->DeletePledgeMember(*Name);
                            }},
             PledgeStackReceiver<&M::ReceivePledgeMyAuth>(TEXT("ReceivePledgeMyAuth"), TEXT("i")),
             FReceiverEntry{TEXT("OnJoinDominionWarResult"), TEXT("iiiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The six values are read into an array first because C++ fixes no
                                // order for the arguments of one call; six reads written as
                                // arguments could reach the manager mixed up.
                                NCReceiverValues Values(Stack, QualifiedName);
                                INT Read[6];
                                for (INT& Value : Read)
                                    Value = Values.ReadInt();
                                if (Values.IsValid() && Console.GetPledgeManager())
                                    Console.GetPledgeManager()->OnJoinDominionWarResult(Read[0], Read[1], Read[2],
                                                                                        Read[3], Read[4], Read[5]);
                            }},
             PledgeStackReceiver<&M::AskStartPledgeWar>(TEXT("AskStartPledgeWar"), TEXT("t")),
             PledgeStackReceiver<&M::AskStopPledgeWar>(TEXT("AskStopPledgeWar"), TEXT("t")),
             PledgeStackReceiver<&M::SetPledgePower>(TEXT("SetPledgePower"), TEXT("ii+")),
             PledgeStackReceiver<&M::ReceivePledgePower>(TEXT("ReceivePledgePower"), TEXT("it+")),
             PledgeStackReceiver<&M::ReceivePledgeMemberInfo>(TEXT("ReceivePledgeMemberInfo"), TEXT("ittitt")),
             PledgeStackReceiver<&M::ReceivePledgeWarList>(TEXT("ReceivePledgeWarList"), TEXT("i+")),
             PledgeStackReceiver<&M::ReceivePledgeSkillList>(TEXT("ReceivePledgeSkillList"), TEXT("i+")),
             PledgeStackReceiver<&M::ReceivePledgeSkillAdd>(TEXT("ReceivePledgeSkillAdd"), TEXT("iii")),
             PledgeStackReceiver<&M::ReceivePledgeSkillRemove>(TEXT("ReceivePledgeSkillRemove"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveSubPledgeCreated>(TEXT("ReceiveSubPledgeCreated"), TEXT("iitt")),
             PledgeStackReceiver<&M::ReceiveAskJoinPledge>(TEXT("ReceiveAskJoinPledge"), TEXT("i+")),
             PledgeStackReceiver<&M::ReceiveOustPledgeMember>(TEXT("ReceiveOustPledgeMember"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveDismissPledge>(TEXT("ReceiveDismissPledge"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveWithdrawalPledge>(TEXT("ReceiveWithdrawalPledge"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveStartPledgeWar>(TEXT("ReceiveStartPledgeWar"), TEXT("tt")),
             PledgeStackReceiver<&M::ReceiveReplyStartPledgeWar>(TEXT("ReceiveReplyStartPledgeWar"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveStopPledgeWar>(TEXT("ReceiveStopPledgeWar"), TEXT("tt")),
             PledgeStackReceiver<&M::ReceiveReplyStopPledgeWar>(TEXT("ReceiveReplyStopPledgeWar"), TEXT("i")),
             PledgeStackReceiver<&M::ReceivePledgePowerGradeList>(TEXT("ReceivePledgePowerGradeList"), TEXT("i+")),
             PledgeRecordReceiver<FPledgeRaidRankRecord, ReadPledgeRaidRankRecord, &M::ReceiveExPledgeRaidRank>(TEXT("ReceiveExPledgeRaidRank"), TEXT("iii+")),
             PledgeRecordReceiver<FPledgeRaidInfoRecord, ReadPledgeRaidInfoRecord, &M::ReceiveExPledgeRaidInfo>(TEXT("ReceiveExPledgeRaidInfo"), TEXT("itili")),
             PledgeRecordReceiver<FPledgeContributionRankRecord, ReadPledgeContributionRankRecord, &M::ReceiveExPledgeContributionRank>(TEXT("ReceiveExPledgeContributionRank"), TEXT("iii+")),
             PledgeRecordReceiver<FPledgeContributionInfoRecord, ReadPledgeContributionInfoRecord, &M::ReceiveExPledgeContributionInfo>(TEXT("ReceiveExPledgeContributionInfo"), TEXT("iiiiii")),
             PledgeRecordReceiver<FPledgeResultRecord, ReadPledgeResultRecord, &M::ReceiveExPledgeContributionReward>(TEXT("ReceiveExPledgeContributionReward"), TEXT("i")),
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeLevelUp>(TEXT("ReceiveExPledgeLevelUp"), TEXT("i")),
             PledgeRecordReceiver<FPledgeShowInfoUpdateRecord, ReadPledgeShowInfoUpdateRecord, &M::ReceiveExPledgeShowInfoupdate>(TEXT("ReceiveExPledgeShowInfoupdate"), TEXT("iiii")),
             PledgeRecordReceiver<FPledgeMasteryInfoRecord, ReadPledgeMasteryInfoRecord, &M::ReceiveExPledgeMasteryInfo>(TEXT("ReceiveExPledgeMasteryInfo"), TEXT("iii+")),
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeMasterySet>(TEXT("ReceiveExPledgeMasterySet"), TEXT("i")),
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeMasteryReset>(TEXT("ReceiveExPledgeMasteryReset"), TEXT("i")),
             PledgeRecordReceiver<FPledgeSkillInfoRecord, ReadPledgeSkillInfoRecord, &M::ReceiveExPledgeSkillInfo>(TEXT("ReceiveExPledgeSkillInfo"), TEXT("iiii")),
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeSkillActivate>(TEXT("ReceiveExPledgeSkillActivate"), TEXT("i")),
             FReceiverEntry{TEXT("ReceiveExPledgeItemList"), TEXT("i"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The message holds a single number, which goes to the manager as
                                // it is, with no record around it.
                                NCReceiverValues Values(Stack, QualifiedName);
                                const INT Count = Values.ReadInt();
                                if (Values.IsValid() && Console.GetPledgeManager())
                                    Console.GetPledgeManager()->ReceiveExPledgeItemList(Count);
                            }},
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeItemActivate>(TEXT("ReceiveExPledgeItemActivate"), TEXT("i")),
             PledgeRecordReceiver<FPledgeAnnounceRecord, ReadPledgeAnnounceRecord, &M::ReceiveExPledgeAnnounce>(TEXT("ReceiveExPledgeAnnounce"), TEXT("ti")),
             PledgeRecordReceiver<FPledgeAnnounceSetRecord, ReadPledgeAnnounceSetRecord, &M::ReceiveExPledgeAnnounceSet>(TEXT("ReceiveExPledgeAnnounceSet"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveExSetPledgeCrest>(TEXT("ReceiveExSetPledgeCrest"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveExSetPledgeEmblem>(TEXT("ReceiveExSetPledgeEmblem"), TEXT("i")),
             PledgeStackReceiver<&M::ReceiveExSetAllyCrest>(TEXT("ReceiveExSetAllyCrest"), TEXT("i")),
             PledgeRecordReceiver<FPledgeByteResultRecord, ReadPledgeByteResultRecord, &M::ReceiveExPledgeItemBuy>(TEXT("ReceiveExPledgeItemBuy"), TEXT("i")),
             FReceiverEntry{TEXT("ReceiveExPledgeItemInfo"), TEXT("riliiiliiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The item comes first in the message and is read here. The
                                // manager then gets the same stack and reads on from where this
                                // stopped, so a read added between the two would shift all the
                                // values after it.
                                NCReceiverValues Values(Stack, QualifiedName);
                                const ItemSlotRecord Item = Values.ReadItem();
                                // This check covers the item only. The values behind it have not
                                // been read yet, and testing them is left to the manager's
                                // operation.
                                if (Values.IsValid() && Console.GetPledgeManager())
                                    Console.GetPledgeManager()->ReceiveExPledgeItemInfo(Stack, Item);
                            }},
             PledgeNoticeReceiver<&M::ReceiveSetOustPledgeMember>(TEXT("ReceiveSetOustPledgeMember")),
             PledgeNoticeReceiver<&M::ReceiveSetDismissPledge>(TEXT("ReceiveSetDismissPledge")),
             PledgeNoticeReceiver<&M::AddPledgeInfoEnd>(TEXT("AddPledgeInfoEnd")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

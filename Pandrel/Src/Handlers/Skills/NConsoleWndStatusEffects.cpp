// NConsoleWnd: the status effects the server sends: the player's abnormal statuses (buffs and
// debuffs, also kept in the data manager's buff list), short and etc statuses, and the target's
// status effects. Each list becomes one UI event that replaces the previous list of its kind.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Masks for OnChangedCondition, which tell it whose statuses changed: this one goes with the
// player's own list, the next with the target's.
constexpr INT CasterStatusBits = 0x08;
constexpr INT TargetStatusBits = 0x10;
// Alter skills switched on by the target's status effects, and the server type that has none.
constexpr INT TargetStatusAlterType = 1;
constexpr INT ServerTypeWithoutAlterSkills = 2;
const TCHAR* const OlympiadObserverState = TEXT("OlympiadObserverState");

// One status effect as a list carries it; the values a list does not carry stay 0.
struct FStatusEntry
{
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    INT SpellerID = 0;
    INT RemainTime = 0;
    INT Seconds = 0;
    INT Ownership = 0;
    // The alter-skill trigger of a target's effect.
    INT TriggerID = 0;
};

// A field of an entry that a list carries, in the list's order; null for a value read and not
// kept.
using FEntryField = INT FStatusEntry::*;

// The entries of a list: its count (bounded by the values the message holds), then each entry's
// fields.
TArray<FStatusEntry> ReadEntries(NCReceiverValues& Values, std::initializer_list<FEntryField> Fields)
{
    TArray<FStatusEntry> Entries;
    // The number of fields is the size of one entry, which ReadCount needs to hold the count
    // against the values left. With two fields, the values 2, 10, 1, 20, 3 become the entries (10,
    // 1) and (20, 3).
    const INT Count = Values.ReadCount(static_cast<INT>(Fields.size()));
    for (INT Index = 0; Index < Count; ++Index)
    {
        FStatusEntry Entry;
        // The order of Fields is the order of the values in the message. Swapping two members
        // would raise no error and would store each value under the other's name.
        for (const FEntryField Field : Fields)
        {
            const INT Value = Values.ReadInt();
            // A value that is not kept has still been read by now, so the fields after it stay
            // aligned.
            if (Field)
                Entry.*Field = Value;
        }
        Entries.AddItem(Entry);
    }
    // After a broken message the entries mean nothing, so callers check Values.IsValid() before
    // they use them.
    return Entries;
}

// The skill data's texts of an effect; empty for an effect the skill data does not know.
struct FStatusTexts
{
    FString Name;
    FString IconName;
    FString Description;
};

// The level and sublevel are narrowed to 16 bits for the description alone; the name and icon are
// looked up with the full values.
FStatusTexts StatusTexts(NConsoleWnd& Console, INT SkillID, INT Level, INT SubLevel)
{
    FStatusTexts Texts;
    Texts.Name = Console.GetMSName(SkillID, Level, SubLevel);
    Texts.IconName = NMagicSkillDataManager::GetObj()->GetMSIcon(SkillID, Level, SubLevel);
    NMagicSkillDataManager::GetObj()->MakeMSItemDescription(
        {SkillID, static_cast<WORD>(Level), static_cast<WORD>(SubLevel)}, Texts.Description);
    return Texts;
}

// The player's own effects switch no alter skill on: selecting itself clears them. Another
// target's may when the alter skills of its kind could be taken and the engine says its effects
// count.
UBOOL TargetMayActivateAlterSkills(NConsoleWnd& Console, INT TargetID)
{
    // This check also changes alter-skill state, so it is called once per list, after the message
    // has proved valid and before an entry switches a skill on.
    if (Console.IsSelfSelectedActor())
    {
        Console.ClearAlterSkill(TargetStatusAlterType);
        return 0;
    }
    if (!Console.SetInvalidAlterSkill(TargetStatusAlterType))
        return 0;
    // The target's own flag decides only when its record, pawn and controller are all there. If
    // one of them is missing, the effects count.
    const User* Target = Console.GetUserDataInfo(TargetID);
    if (Target && Target->Pawn && Target->Pawn->Controller)
        return Target->bStatusActivatesAlterSkills;
    return 1;
}

// Builds the key of one entry's value: "ClassID" with index 2 gives "ClassID_2". Indexes start at
// 0 and run up to one less than "Max".
FString Indexed(const TCHAR* Key, INT Index)
{
    return FString::Printf(TEXT("%s_%d"), Key, Index);
}

void AddTexts(NCParam& Param, const FStatusTexts& Texts, INT Index)
{
    Param.AddParam(Indexed(TEXT("Name"), Index), Texts.Name);
    Param.AddParam(Indexed(TEXT("IconName"), Index), Texts.IconName);
    Param.AddParam(Indexed(TEXT("Description"), Index), Texts.Description);
}

// Clearing uses the same event as filling, with "Max" at 0 and no entries, so a window needs no
// separate handler for it.
void RaiseEmptyList(INT EventID)
{
    NCParam Param;
    Param.AddParam(TEXT("Max"), 0);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::AddAbnormalStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddAbnormalStatus);
    // While observing, the message is dropped whole: the buff list, the skill conditions and the
    // windows all keep what they had.
    if (GetUIState() == OlympiadObserverState)
        return;
    // The list is read from its start, however far the stack was read before.
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddAbnormalStatus"));
    const TArray<FStatusEntry> Entries = ReadEntries(
        Values, {&FStatusEntry::SkillID, &FStatusEntry::Level, &FStatusEntry::SubLevel, &FStatusEntry::SpellerID,
                 &FStatusEntry::RemainTime});
    // This check has to come before the buff list is cleared, so that a broken message leaves the
    // previous list in place.
    if (!Values.IsValid())
        return;
    // The message carries the complete list, so the old buffs go first. Without this, effects that
    // have ended would stay and running ones would be listed twice.
    if (m_pDataManager)
        m_pDataManager->BuffClearList();
    const User* Player = GetPlayerInfo();
    NCParam Param;
    // Without a player record the list is still sent, under the server id 0.
    Param.AddParam(TEXT("ServerID"), Player ? Player->ID : 0);
    Param.AddParam(TEXT("Max"), Entries.Num());
    TArray<INT> SkillIDs;
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        const FStatusEntry& Entry = Entries[Index];
        const FStatusTexts Texts = StatusTexts(*this, Entry.SkillID, Entry.Level, Entry.SubLevel);
        // Collected for every entry, because the attribute state below is updated once from the
        // whole set and not buff by buff.
        SkillIDs.AddItem(Entry.SkillID);
        Param.AddParam(Indexed(TEXT("ClassID"), Index), Entry.SkillID);
        Param.AddParam(Indexed(TEXT("SkillLevel"), Index), Entry.Level);
        Param.AddParam(Indexed(TEXT("SkillSubLevel"), Index), Entry.SubLevel);
        Param.AddParam(Indexed(TEXT("SpellerID"), Index), Entry.SpellerID);
        Param.AddParam(Indexed(TEXT("RemainTime"), Index), Entry.RemainTime);
        AddTexts(Param, Texts, Index);
        // The keys for the windows are written above this check, so they get the full list even
        // when there is no data manager to keep the buffs.
        if (!m_pDataManager)
            continue;
        // Each entry gets an item of its own, which is handed to the data manager's list and not
        // touched here again.
        auto* Buff = new NCStatusIconItem;
        Buff->ClassID = Entry.SkillID;
        Buff->Level = Entry.Level;
        Buff->SubLevel = Entry.SubLevel;
        Buff->m_nSpellerID = Entry.SpellerID;
        Buff->m_nRemainTime = Entry.RemainTime;
        Buff->Name = Texts.Name;
        Buff->IconName = Texts.IconName;
        Buff->Description = Texts.Description;
        m_pDataManager->BuffAddList(Buff);
    }
    // Runs after the loop, when the buff list is complete. An empty message passes an empty set,
    // so the state also follows the end of the last effect.
    if (m_pDataManager)
        m_pDataManager->UpdateMagicAttributeState(SkillIDs);
    // The skill conditions are refreshed before the event is raised, so a window that reacts to
    // the event finds the buffs and the conditions already up to date.
    NMagicSkillDataManager::GetObj()->OnChangedCondition(CasterStatusBits);
    ExecuteUIEvent(AbnormalStatusEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddShortStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddShortStatus);
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddShortStatus"));
    // Four values per entry: this list carries no speller, so SpellerID stays 0 and is not passed
    // on.
    const TArray<FStatusEntry> Listed = ReadEntries(
        Values, {&FStatusEntry::SkillID, &FStatusEntry::Level, &FStatusEntry::SubLevel, &FStatusEntry::RemainTime});
    if (!Values.IsValid())
        return;
    // An entry without a skill leaves no gap in the keys.
    TArray<FStatusEntry> Entries;
    // Skill ids 5, 0, 7 leave the entries 5 and 7, which get the keys ClassID_0 and ClassID_1 and
    // a "Max" of 2.
    for (const FStatusEntry& Entry : Listed)
    {
        if (Entry.SkillID > 0)
            Entries.AddItem(Entry);
    }
    NCParam Param;
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        const FStatusEntry& Entry = Entries[Index];
        const FStatusTexts Texts = StatusTexts(*this, Entry.SkillID, Entry.Level, Entry.SubLevel);
        Param.AddParam(Indexed(TEXT("ClassID"), Index), Entry.SkillID);
        Param.AddParam(Indexed(TEXT("SkillLevel"), Index), Entry.Level);
        Param.AddParam(Indexed(TEXT("SkillSubLevel"), Index), Entry.SubLevel);
        Param.AddParam(Indexed(TEXT("RemainTime"), Index), Entry.RemainTime);
        AddTexts(Param, Texts, Index);
    }
    // Counts the entries that were kept, not those in the message; otherwise a window would look
    // for keys that were not written.
    Param.AddParam(TEXT("Max"), Entries.Num());
    ExecuteUIEvent(ShortStatusEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::AddEtcStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddEtcStatus);
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddEtcStatus"));
    // Only the skill and its level are in this message. The texts are therefore looked up with
    // sublevel 0, and no sublevel key is sent.
    const TArray<FStatusEntry> Entries = ReadEntries(Values, {&FStatusEntry::SkillID, &FStatusEntry::Level});
    if (!Values.IsValid())
        return;
    // Etc statuses run without a timer.
    constexpr INT NoRemainTime = -1;
    NCParam Param;
    Param.AddParam(TEXT("Max"), Entries.Num());
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        const FStatusEntry& Entry = Entries[Index];
        Param.AddParam(Indexed(TEXT("ClassID"), Index), Entry.SkillID);
        Param.AddParam(Indexed(TEXT("SkillLevel"), Index), Entry.Level);
        Param.AddParam(Indexed(TEXT("RemainTime"), Index), NoRemainTime);
        AddTexts(Param, StatusTexts(*this, Entry.SkillID, Entry.Level, 0), Index);
    }
    ExecuteUIEvent(EtcStatusEvent, Param.GetText());
    unguard;
}

// Only tells the windows. A list without entries sent to AddAbnormalStatus empties the data
// manager's buffs as well.
void NConsoleWnd::ClearAbnormalStatus()
{
    guard(NConsoleWnd::ClearAbnormalStatus);
    RaiseEmptyList(AbnormalStatusEvent);
    unguard;
}

void NConsoleWnd::ClearShortStatus()
{
    guard(NConsoleWnd::ClearShortStatus);
    RaiseEmptyList(ShortStatusEvent);
    unguard;
}

void NConsoleWnd::ClearEtcStatus()
{
    guard(NConsoleWnd::ClearEtcStatus);
    RaiseEmptyList(EtcStatusEvent);
    unguard;
}

void NConsoleWnd::AddTargetAbnormalStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddTargetAbnormalStatus);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddTargetAbnormalStatus"));
    // The target's id stands before the count. Each entry then has six values, so a list of two
    // effects is 1 + 1 + 12 = 14 values long.
    const INT TargetID = Values.ReadInt();
    const TArray<FStatusEntry> Entries =
        ReadEntries(Values, {&FStatusEntry::SkillID, &FStatusEntry::Level, &FStatusEntry::SubLevel,
                             &FStatusEntry::TriggerID, &FStatusEntry::Seconds, &FStatusEntry::Ownership});
    if (!Values.IsValid())
        return;
    // Decided once for the whole list. It must wait for the validity check above, because it can
    // clear alter skills, and a broken message should not do that.
    const UBOOL bActivatesAlterSkills = TargetMayActivateAlterSkills(*this, TargetID);
    NCParam Param;
    Param.AddParam(TEXT("ID"), TargetID);
    Param.AddParam(TEXT("Max"), Entries.Num());
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        // The alter-trigger id is not shown.
        const FStatusEntry& Entry = Entries[Index];
        Param.AddParam(Indexed(TEXT("ClassID"), Index), Entry.SkillID);
        // The target's list uses the keys "Level", "SubLevel" and "Sec" where the player's lists
        // have "SkillLevel", "SkillSubLevel" and "RemainTime". A window that handles both has to
        // read each by its own names.
        Param.AddParam(Indexed(TEXT("Level"), Index), Entry.Level);
        Param.AddParam(Indexed(TEXT("SubLevel"), Index), Entry.SubLevel);
        Param.AddParam(Indexed(TEXT("Sec"), Index), Entry.Seconds);
        Param.AddParam(Indexed(TEXT("Ownership"), Index), Entry.Ownership);
        // Both conditions hold for the list as a whole; an entry adds only its trigger id and its
        // seconds. The keys for the windows are written either way.
        if (GQvServerType != ServerTypeWithoutAlterSkills && bActivatesAlterSkills)
            UpdateAlterSkillAboutAbnormalState(TargetStatusAlterType, Entry.TriggerID, Entry.Seconds);
    }
    // Runs once after the last entry for every valid list, including an empty one and one that may
    // switch no skill on.
    InactivaInvalidAlterSkill();
    NMagicSkillDataManager::GetObj()->OnChangedCondition(TargetStatusBits);
    ExecuteUIEvent(TargetAbnormalStatusEvent, Param.GetText());
    unguard;
}

// Has the skills that depend on the target's statuses checked again without a new list; no event
// is raised and no alter skill is touched.
void NConsoleWnd::UpdateSkillIconByTargetAbnormalStatus()
{
    guard(NConsoleWnd::UpdateSkillIconByTargetAbnormalStatus);
    NMagicSkillDataManager::GetObj()->OnChangedCondition(TargetStatusBits);
    unguard;
}

INT NConsoleWnd::RequestDispel(INT First, INT Second, INT Third, INT Fourth)
{
    guard(NConsoleWnd::RequestDispel);
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    // The request takes its values by position, so they are pushed in the order of the parameters.
    for (const INT Value : {First, Second, Third, Fourth})
        Stack.PushBack(static_cast<SQWORD>(Value));
    // The network handler's answer is passed on; 0 is also what a caller gets when there is no
    // engine.
    return m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestDispel"), Stack);
    unguard;
}

namespace
{
// Wraps a method that reads the stack itself. The method is a template argument, so the lambda
// captures nothing and each method gets a wrapper of its own.
template <void (NConsoleWnd::*Receiver)(QvParamStack&)>
FReceiverEntry StatusListReceiver(const TCHAR* Name, const TCHAR* Kinds)
{
    // The third argument, the qualified name, is ignored because these methods give
    // NCReceiverValues their own name.
    return FReceiverEntry{Name, Kinds, [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                              (Console.*Receiver)(Stack);
                          }};
}

// The lambda runs while the program's static objects are set up, which registers the receivers
// without a call from elsewhere. The constant exists only to make that happen.
const UBOOL StatusEffectReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The text must fit what the method reads: the player's lists start with their count,
             // while the target's has the target id in front and so one more "i".
             StatusListReceiver<&NConsoleWnd::AddAbnormalStatus>(TEXT("AddAbnormalStatus"), TEXT("i+")),
             StatusListReceiver<&NConsoleWnd::AddShortStatus>(TEXT("AddShortStatus"), TEXT("i+")),
             StatusListReceiver<&NConsoleWnd::AddEtcStatus>(TEXT("AddEtcStatus"), TEXT("i+")),
             StatusListReceiver<&NConsoleWnd::AddTargetAbnormalStatus>(TEXT("AddTargetAbnormalStatus"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::ClearAbnormalStatus>(TEXT("ClearAbnormalStatus")),
             ArgsReceiver<&NConsoleWnd::ClearShortStatus>(TEXT("ClearShortStatus")),
             ArgsReceiver<&NConsoleWnd::ClearEtcStatus>(TEXT("ClearEtcStatus")),
             ArgsReceiver<&NConsoleWnd::UpdateSkillIconByTargetAbnormalStatus>(
                 TEXT("UpdateSkillIconByTargetAbnormalStatus")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

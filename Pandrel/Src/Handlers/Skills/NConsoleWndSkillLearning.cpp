// The console's skill trainer and skill enchanting receivers: the learnable skills, one skill's
// costs and requirements, the learning tabs, and the enchant window's routes, costs, chance and
// required items, each as one UI event with the skill's and items' texts; and the requests the
// windows send, passed to the engine's network object unchanged.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "ItemData.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <iterator>

namespace
{
// The learning type whose messages carry a sub-clan index.
constexpr INT SubClanLearningType = 3;

// The skill manager's text getters may give a null pointer; this turns it into an empty string, so
// the event keys are still sent with a value.
FString SkillTextOrEmpty(const TCHAR* Text)
{
    return Text ? FString(Text) : FString();
}

// A skill as a message gives it: its id, level and sub-level, read in that order.
struct FMessageSkill
{
    // Members are initialised in the order they are declared, whatever the constructor's list
    // says. The declaration order is thus the message order: swapping Level and SubLevel here
    // would swap the values read into them.
    INT SkillID;
    INT Level;
    INT SubLevel;

    // Constructing one consumes three values, so it must be created exactly where the skill stands
    // in the message. It doesn't test the reads; the caller asks Values.IsValid() before using the
    // fields.
    explicit FMessageSkill(NCReceiverValues& Values)
        : SkillID(Values.ReadInt()), Level(Values.ReadInt()), SubLevel(Values.ReadInt())
    {
    }
    // The keys are the caller's because the events name the same values differently, for example
    // "iID" in the trainer events and "SkillID" in the enchant detail.
    void AddTo(NCParam& Param, const TCHAR* IDKey, const TCHAR* LevelKey, const TCHAR* SubLevelKey) const
    {
        Param.AddParam(IDKey, SkillID);
        Param.AddParam(LevelKey, Level);
        Param.AddParam(SubLevelKey, SubLevel);
    }
};

// A skill's texts at a level and sub-level; empty for a skill the game data lacks.
struct FLearningSkillTexts
{
    FString Name;
    FString Description;
    FString OperateType;
    FString IconName;
    // Null when the game data has no record for this skill, level and sub-level. It points into
    // the manager's data and is not released here.
    const FQvMagicSkillData* Record = nullptr;

    explicit FLearningSkillTexts(const FMessageSkill& Skill)
    {
        const INT SkillID = Skill.SkillID;
        const INT Level = Skill.Level;
        const INT SubLevel = Skill.SubLevel;
        NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObjPtr();
        // The key holds the levels in 16 bits, so 0 to 65535 pass unchanged. The name and
        // description are found by this key, the other lookups by the three separate numbers.
        const MagicSkillUniqueKey Key{SkillID, static_cast<WORD>(Level), static_cast<WORD>(SubLevel)};
        Name = SkillTextOrEmpty(Skills->GetMSName(Key));
        Skills->MakeMSItemDescription(Key, Description);
        OperateType = SkillTextOrEmpty(Skills->GetMSOperateType(SkillID, Level, SubLevel));
        IconName = SkillTextOrEmpty(Skills->GetMSIcon(SkillID, Level, SubLevel));
        Record = Skills->GetMagicSkillData(SkillID, Level, SubLevel);
    }
    // Dereferences Record without a test, so callers check Texts.Record first, as
    // AddAcquireSkillInfo and ShowTrainInfoWnd do.
    FString EnchantName() const
    {
        FString Text;
        Record->MakeEnchantName(Text);
        return Text;
    }
};

// An item's name and icon; empty for an unknown class id.
void AddLearningItemTexts(NCParam& Param, const FString& IconKey, const FString& NameKey, INT ClassID)
{
    // A negative id never reaches the item data. Both keys are added in any case, so a window
    // finds them even for an unknown item.
    const FQvItemDataBase* Row = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    Param.AddParam(IconKey, Row ? Row->IconName : FString());
    Param.AddParam(NameKey, Row ? GQvItemData->GetItemName(ClassID) : FString());
}

// Writes the full description of a learnable skill, used for the tab entries and the detail view
// alike. The lists are flattened into numbered keys, each list preceded by its count so the reader
// knows how many keys to expect.
void AddLearnableSkill(NCParam& Param, const FLearnableSkillRecord& Skill)
{
    Param.AddParam(TEXT("ID"), Skill.SkillID);
    Param.AddParam(TEXT("Level"), Skill.Level);
    Param.AddParam(TEXT("SubLevel"), Skill.SubLevel);
    Param.AddParam(TEXT("SPConsume"), Skill.SPCost);
    Param.AddParam(TEXT("RequiredLevel"), Skill.RequiredLevel);
    Param.AddParam(TEXT("RequiredDualLevel"), Skill.RequiredDualLevel);
    Param.AddParam(TEXT("RequiredItemTotalCnt"), Skill.RequiredItems.Num());
    for (INT Index = 0; Index < Skill.RequiredItems.Num(); ++Index)
    {
        // Numbering starts at 1, so the first item is "requiredItemID1" with "requiredItemCnt1".
        // The enchant detail event numbers its items from 0 instead.
        Param.AddParam(FString::Printf(TEXT("requiredItemID%d"), Index + 1), Skill.RequiredItems[Index].ClassID);
        Param.AddParam(FString::Printf(TEXT("requiredItemCnt%d"), Index + 1), Skill.RequiredItems[Index].Count);
    }
    Param.AddParam(TEXT("RequiredSkillCnt"), Skill.RequiredSkills.Num());
    for (INT Index = 0; Index < Skill.RequiredSkills.Num(); ++Index)
    {
        // The required skills are numbered from 1 too, with three keys for each.
        const FLearnableSkillRecord::FRequiredSkill& Required = Skill.RequiredSkills[Index];
        Param.AddParam(FString::Printf(TEXT("requiredSkillID%d"), Index + 1), Required.SkillID);
        Param.AddParam(FString::Printf(TEXT("requiredSkillLevel%d"), Index + 1), Required.Level);
        Param.AddParam(FString::Printf(TEXT("requiredSkillSubLevel%d"), Index + 1), Required.SubLevel);
    }
}

// The tab entry and the detail event have identical parameters; only the event id tells them
// apart.
void RaiseLearnableSkill(INT EventID, const FLearnableSkillRecord& Skill)
{
    NCParam Param;
    AddLearnableSkill(Param, Skill);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

// Takes the raw stack and reads it itself; the text given to the reader is this method's name. If
// either read fails, no event is raised.
void NConsoleWnd::ShowTrainListWnd(QvParamStack& Stack)
{
    guard(NConsoleWnd::ShowTrainListWnd);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ShowTrainListWnd"));
    const INT Type = Values.ReadInt();
    const INT Count = Values.ReadInt();
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("Count"), Count);
    ExecuteUIEvent(TrainListEvent, Param.GetText());
    unguard;
}

// The first value selects one of two layouts. Learning has skill, maximum level, required level,
// SP cost, item flag and type; enchanting has skill, required level, SP cost, EXP cost and type.
// In both, type 3 is followed by a sub-clan index.
void NConsoleWnd::AddAcquireSkillInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddAcquireSkillInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddAcquireSkillInfo"));
    const UBOOL bEnchanting = Values.ReadInt() != 0;
    const FMessageSkill Skill(Values);
    // A field the layout lacks is set to 0 without a read. Reading it regardless would take the
    // next field's value and shift all that follow.
    const INT MaxLevel = bEnchanting ? 0 : Values.ReadInt();
    // Only the low 16 bits count, taken as unsigned: 65541 would give level 5.
    const INT RequiredLevel = static_cast<WORD>(Values.ReadInt());
    const SQWORD SPCost = Values.ReadInt64();
    const INT bItemConsume = bEnchanting ? 0 : Values.ReadInt();
    // The EXP cost is a 32-bit value in this message and is widened only after reading;
    // ShowTrainInfoWnd reads its EXP cost as 64-bit.
    const SQWORD EXPCost = bEnchanting ? static_cast<SQWORD>(Values.ReadInt()) : 0;
    const INT Type = Values.ReadInt();
    // Depends on the type just read, so it has to come after it. The matching key is likewise
    // added to the event for type 3 only.
    const INT SubClanIndex = Type == SubClanLearningType ? Values.ReadInt() : 0;
    // The test comes after the last read and before the texts are looked up, so no lookup is made
    // with values from a broken message.
    if (!Values.IsValid())
        return;
    const FLearningSkillTexts Texts(Skill);
    NCParam Param;
    Skill.AddTo(Param, TEXT("iID"), TEXT("iLevel"), TEXT("iSubLevel"));
    // An enchanted skill missing from the game data still raises the event, but without
    // "strEnchantName"; its other texts are then empty.
    if (bEnchanting && Texts.Record)
        Param.AddParam(TEXT("strEnchantName"), Texts.EnchantName());
    if (!bEnchanting)
        Param.AddParam(TEXT("iMaxLevel"), MaxLevel);
    Param.AddParam(TEXT("iRequiredLevel"), RequiredLevel);
    Param.AddParam(TEXT("iSPConsume"), SPCost);
    if (bEnchanting)
        Param.AddParam(TEXT("iEXPConsume"), EXPCost);
    else
        Param.AddParam(TEXT("bItemConsume"), bItemConsume);
    Param.AddParam(TEXT("iType"), Type);
    Param.AddParam(TEXT("strName"), Texts.Name);
    Param.AddParam(TEXT("strDescription"), Texts.Description);
    Param.AddParam(TEXT("strOperateType"), Texts.OperateType);
    Param.AddParam(TEXT("strIconName"), Texts.IconName);
    if (Type == SubClanLearningType)
        Param.AddParam(TEXT("SubClanIndex"), SubClanIndex);
    ExecuteUIEvent(AcquireSkillInfoEvent, Param.GetText());
    unguard;
}

// Raises the details of one skill for the trainer, in a plain and an enchanting form. The costs
// and the chance come from the message, the texts, MP use and cast range from the game data.
void NConsoleWnd::ShowTrainInfoWnd(QvParamStack& Stack)
{
    guard(NConsoleWnd::ShowTrainInfoWnd);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ShowTrainInfoWnd"));
    const UBOOL bEnchant = Values.ReadInt() != 0;
    const FMessageSkill Skill(Values);
    const SQWORD SPCost = Values.ReadInt64();
    // One 64-bit slot with two meanings. When enchanting it is the EXP cost, and the percentage
    // and type follow it. Otherwise it is the type itself and nothing follows: a slot of 2 gives
    // type 2, EXP cost 0 and percentage 0.
    const SQWORD TypeOrEXP = Values.ReadInt64();
    // Separate statements keep the percentage read ahead of the type, as the message has them.
    const INT Percent = bEnchant ? Values.ReadInt() : 0;
    const INT Type = bEnchant ? Values.ReadInt() : static_cast<INT>(TypeOrEXP);
    if (!Values.IsValid())
        return;
    const FLearningSkillTexts Texts(Skill);
    NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObjPtr();
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Skill.AddTo(Param, TEXT("iID"), TEXT("iLevel"), TEXT("iSubLevel"));
    Param.AddParam(TEXT("iSPConsume"), SPCost);
    Param.AddParam(TEXT("iEXPConsume"), bEnchant ? TypeOrEXP : SQWORD(0));
    Param.AddParam(TEXT("strIconName"), Texts.IconName);
    Param.AddParam(TEXT("strName"), Texts.Name);
    // The description goes through GetNewLineString here, whereas AddAcquireSkillInfo sends it as
    // the skill manager made it.
    Param.AddParam(TEXT("strDescription"), NWndUtil::GetNewLineString(Texts.Description));
    Param.AddParam(TEXT("strOperateType"), Texts.OperateType);
    Param.AddParam(TEXT("iMPConsume"), Skills->GetMSMpConsume(Skill.SkillID, Skill.Level, Skill.SubLevel));
    Param.AddParam(TEXT("iCastRange"), Skills->GetMSCastRange(Skill.SkillID, Skill.Level, Skill.SubLevel));
    Param.AddParam(TEXT("iPercent"), Percent);
    // Both enchant texts are made from the record, so they are left out when the skill is unknown
    // and for plain learning.
    if (bEnchant && Texts.Record)
    {
        FString Description;
        Texts.Record->MakeEnchantDescription(Description);
        Param.AddParam(TEXT("strEnchantName"), Texts.EnchantName());
        Param.AddParam(TEXT("strEnchantDesc"), Description);
    }
    ExecuteUIEvent(TrainInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::HideTrainWnd()
{
    guard(NConsoleWnd::HideTrainWnd);
    // Two events are needed, one for the skill details and one for the trainer window; the details
    // are told first.
    ExecuteUIEvent(TrainInfoHiddenEvent, FString());
    ExecuteUIEvent(TrainWndHiddenEvent, FString());
    unguard;
}

void NConsoleWnd::AddAcquireSkillExtendedInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddAcquireSkillExtendedInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::AddAcquireSkillExtendedInfo"));
    // The first and the last of the four values are not used but still have to be taken: without
    // this Skip the class id below would receive the first value.
    Values.Skip();
    const INT ClassID = Values.ReadInt();
    const SQWORD Count = Values.ReadInt64();
    Values.Skip();
    if (!Values.IsValid())
        return;
    NCParam Param;
    // An unknown item still raises the event, with an empty icon and name beside its count. The
    // class id itself is not sent.
    AddLearningItemTexts(Param, TEXT("strIconName"), TEXT("strName"), ClassID);
    Param.AddParam(TEXT("iNumOfItem"), Count);
    ExecuteUIEvent(AcquireSkillItemEvent, Param.GetText());
    unguard;
}

// Announces how many skills to expect. The skills come through SkillLearningTabAddSkillItem, one
// event each, and SkillLearningTabAddSkillEnd closes the list; nothing here compares the number
// announced with the number received.
void NConsoleWnd::SkillLearningTabAddSkillBegin(INT SkillCount)
{
    guard(NConsoleWnd::SkillLearningTabAddSkillBegin);
    NCParam Param;
    Param.AddParam(TEXT("SkillCnt"), SkillCount);
    ExecuteUIEvent(LearningTabBeginEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SkillLearningTabAddSkillItem(const FLearnableSkillRecord& Skill)
{
    guard(NConsoleWnd::SkillLearningTabAddSkillItem);
    RaiseLearnableSkill(LearningTabSkillEvent, Skill);
    unguard;
}

void NConsoleWnd::SkillLearningTabAddSkillEnd()
{
    guard(NConsoleWnd::SkillLearningTabAddSkillEnd);
    ExecuteUIEvent(LearningTabEndEvent, FString());
    unguard;
}

// Sends the same parameters as a tab entry, so a window can parse both with the same code.
void NConsoleWnd::SkillLearningDetailInfo(const FLearnableSkillRecord& Skill)
{
    guard(NConsoleWnd::SkillLearningDetailInfo);
    RaiseLearnableSkill(LearningDetailEvent, Skill);
    unguard;
}

void NConsoleWnd::SkillLearningNewArrival()
{
    guard(NConsoleWnd::SkillLearningNewArrival);
    ExecuteUIEvent(LearningNewArrivalEvent, FString());
    unguard;
}

void NConsoleWnd::ShowSkillEnchantInfoWnd(QvParamStack& Stack)
{
    guard(NConsoleWnd::ShowSkillEnchantInfoWnd);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ShowSkillEnchantInfoWnd"));
    // The order of the keys is the order of the values in the message, and a key and its value
    // share an index. A new key also means one more value in the kinds text this method is
    // registered with.
    const TCHAR* const Keys[] = {TEXT("EnableTrain"), TEXT("EnableUnTrain"), TEXT("Count"),
                                 TEXT("SkillID"),     TEXT("CurSkillLevel"), TEXT("CurSkillSubLevel")};
    INT Read[std::size(Keys)] = {};
    for (INT& Value : Read)
        Value = Values.ReadInt();
    // All values are collected before the event is built, so a message cut short never produces a
    // partial one.
    if (!Values.IsValid())
        return;
    NCParam Param;
    for (INT Index = 0; Index < static_cast<INT>(std::size(Keys)); ++Index)
        Param.AddParam(Keys[Index], Read[Index]);
    ExecuteUIEvent(SkillEnchantInfoEvent, Param.GetText());
    unguard;
}

// Reports one skill with its icon and name only; costs, chance and items come through
// SkillEnchantInfoWndDetail.
void NConsoleWnd::SkillEnchantInfoWndAddSkill(QvParamStack& Stack)
{
    guard(NConsoleWnd::SkillEnchantInfoWndAddSkill);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SkillEnchantInfoWndAddSkill"));
    const FMessageSkill Skill(Values);
    if (!Values.IsValid())
        return;
    const FLearningSkillTexts Texts(Skill);
    NCParam Param;
    Skill.AddTo(Param, TEXT("iID"), TEXT("iLevel"), TEXT("iSubLevel"));
    Param.AddParam(TEXT("strSkillIconName"), Texts.IconName);
    Param.AddParam(TEXT("strSkillName"), Texts.Name);
    ExecuteUIEvent(SkillEnchantSkillEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SkillEnchantInfoWndDetail(QvParamStack& Stack)
{
    guard(NConsoleWnd::SkillEnchantInfoWndDetail);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SkillEnchantInfoWndDetail"));
    // The leading value isn't used, but it must be consumed for the skill to be read from the
    // right place.
    Values.Skip();
    const FMessageSkill Skill(Values);
    const SQWORD SPCost = Values.ReadInt64();
    const INT Percent = Values.ReadInt();
    // The 2 matches the two values, class id and count, that the loop reads for each item. With a
    // count of 0 the loop is skipped and the event carries no item keys.
    const INT ItemCount = Values.ReadCount(2);
    // Only the RequiredItems array of this record is used, to hold the items until the whole
    // message has been checked.
    FLearnableSkillRecord Required;
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        FLearnableSkillRecord::FRequiredItem Item;
        Item.ClassID = Values.ReadInt();
        Item.Count = Values.ReadInt64();
        Required.RequiredItems.AddItem(Item);
    }
    if (!Values.IsValid())
        return;
    const FLearningSkillTexts Texts(Skill);
    NCParam Param;
    Skill.AddTo(Param, TEXT("SkillID"), TEXT("Level"), TEXT("SubLevel"));
    Param.AddParam(TEXT("SPConsume"), SPCost);
    Param.AddParam(TEXT("Percent"), Percent);
    Param.AddParam(TEXT("strSkillIconName"), Texts.IconName);
    Param.AddParam(TEXT("strSkillName"), Texts.Name);
    // This is the number of different items, not of pieces: one item needed 20 times gives
    // "ItemSort" 1 and "ItemNum_0" 20.
    Param.AddParam(TEXT("ItemSort"), ItemCount);
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        const FLearnableSkillRecord::FRequiredItem& Item = Required.RequiredItems[Index];
        // The suffix starts at 0, so two items use _0 and _1.
        Param.AddParam(FString::Printf(TEXT("ItemClassID_%d"), Index), Item.ClassID);
        AddLearningItemTexts(Param, FString::Printf(TEXT("strItemIconName_%d"), Index),
                     FString::Printf(TEXT("strItemName_%d"), Index), Item.ClassID);
        Param.AddParam(FString::Printf(TEXT("ItemNum_%d"), Index), Item.Count);
    }
    ExecuteUIEvent(SkillEnchantDetailEvent, Param.GetText());
    unguard;
}

// The result is passed on as received, without being reduced to 0 or 1.
void NConsoleWnd::EnchantSkillResult(INT Success)
{
    guard(NConsoleWnd::EnchantSkillResult);
    NCParam Param;
    Param.AddParam(TEXT("success"), Success);
    ExecuteUIEvent(EnchantSkillResultEvent, Param.GetText());
    unguard;
}

// The stack is handed over unread, because the network object takes the values from it; reading
// any here would leave it short. This holds for the four requests below as well, and all of them
// answer 0 without an engine.
INT NConsoleWnd::RequestAcquireSkillInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestAcquireSkillInfo);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestAcquireSkillInfo(Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestAcquireSkill(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestAcquireSkill);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestAcquireSkill(Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestExEnchantSkillInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExEnchantSkillInfo);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestExEnchantSkillInfo(Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestExEnchantSkillInfoDetail(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExEnchantSkillInfoDetail);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestExEnchantSkillInfoDetail(Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestExEnchantSkill(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExEnchantSkill);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestExEnchantSkill(Stack) : 0;
    unguard;
}

namespace
{
// A learnable skill as a message gives it: the skill, its SP cost (64-bit), the two required
// levels, the counted required items (class id, 64-bit count) and skills (id, level, sub-level).
template <void (NConsoleWnd::*Receiver)(const FLearnableSkillRecord&)>
FReceiverEntry LearnableSkillReceiver(const TCHAR* Name)
{
    // The kinds text covers the fixed start: the skill, the SP cost as "l", the two levels and the
    // item count. The plus stands for the rest, whose length depends on the counts.
    return FReceiverEntry{Name, TEXT("iiiliii+"), [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                              NCReceiverValues Values(Stack, QualifiedName);
                              FLearnableSkillRecord Skill;
                              Skill.SkillID = Values.ReadInt();
                              Skill.Level = Values.ReadInt();
                              Skill.SubLevel = Values.ReadInt();
                              Skill.SPCost = Values.ReadInt64();
                              Skill.RequiredLevel = Values.ReadInt();
                              Skill.RequiredDualLevel = Values.ReadInt();
                              // With two items and one skill the message goes on as 2, four item
                              // values, 1 and three skill values. A count of 0 leaves its list
                              // empty and the next part follows directly.
                              const INT ItemCount = Values.ReadCount(2);
                              for (INT Index = 0; Index < ItemCount; ++Index)
                              {
                                  FLearnableSkillRecord::FRequiredItem Item;
                                  Item.ClassID = Values.ReadInt();
                                  Item.Count = Values.ReadInt64();
                                  Skill.RequiredItems.AddItem(Item);
                              }
                              // The position of this count depends on the number of items, so it
                              // can only be read after the item loop. The 3 matches the three
                              // reads per skill below.
                              const INT SkillCount = Values.ReadCount(3);
                              for (INT Index = 0; Index < SkillCount; ++Index)
                              {
                                  FLearnableSkillRecord::FRequiredSkill Required;
                                  Required.SkillID = Values.ReadInt();
                                  Required.Level = Values.ReadInt();
                                  Required.SubLevel = Values.ReadInt();
                                  Skill.RequiredSkills.AddItem(Required);
                              }
                              // The record is passed on only when all reads succeeded, so a
                              // receiver never sees half-filled lists.
                              if (Values.IsValid())
                                  (Console.*Receiver)(Skill);
                          }};
}

// Registers the learning and enchanting receivers as a side effect of static initialisation, ahead
// of main.
const UBOOL SkillLearningReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Methods that read the stack themselves are registered with an explicit kinds text,
             // to be kept in step with their reads. A closing plus marks those whose later values
             // depend on earlier ones, such as the enchanting flag or an item count.
             StackReceiver<&NConsoleWnd::ShowTrainListWnd>(TEXT("ShowTrainListWnd"), TEXT("ii")),
             StackReceiver<&NConsoleWnd::AddAcquireSkillInfo>(TEXT("AddAcquireSkillInfo"), TEXT("iiii+")),
             StackReceiver<&NConsoleWnd::ShowTrainInfoWnd>(TEXT("ShowTrainInfoWnd"), TEXT("iiiill+")),
             ArgsReceiver<&NConsoleWnd::HideTrainWnd>(TEXT("HideTrainWnd")),
             StackReceiver<&NConsoleWnd::AddAcquireSkillExtendedInfo>(TEXT("AddAcquireSkillExtendedInfo"), TEXT("iili")),
             ArgsReceiver<&NConsoleWnd::SkillLearningTabAddSkillBegin>(TEXT("SkillLearningTabAddSkillBegin")),
             LearnableSkillReceiver<&NConsoleWnd::SkillLearningTabAddSkillItem>(TEXT("SkillLearningTabAddSkillItem")),
             ArgsReceiver<&NConsoleWnd::SkillLearningTabAddSkillEnd>(TEXT("SkillLearningTabAddSkillEnd")),
             LearnableSkillReceiver<&NConsoleWnd::SkillLearningDetailInfo>(TEXT("SkillLearningDetailInfo")),
             ArgsReceiver<&NConsoleWnd::SkillLearningNewArrival>(TEXT("SkillLearningNewArrival")),
             StackReceiver<&NConsoleWnd::ShowSkillEnchantInfoWnd>(TEXT("ShowSkillEnchantInfoWnd"), TEXT("iiiiii")),
             StackReceiver<&NConsoleWnd::SkillEnchantInfoWndAddSkill>(TEXT("SkillEnchantInfoWndAddSkill"), TEXT("iii")),
             StackReceiver<&NConsoleWnd::SkillEnchantInfoWndDetail>(TEXT("SkillEnchantInfoWndDetail"), TEXT("iiiili+")),
             ArgsReceiver<&NConsoleWnd::EnchantSkillResult>(TEXT("EnchantSkillResult")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

/*
 * Answers questions about skills from the game data records and from a table of skill
 * availability. Record lookups go through GetMagicSkillData, which remembers the last record
 * found, so a run of questions about one skill searches the data once. Changed conditions reach
 * the shortcuts and the interface when ApplyCondition runs. The remembered record is a bare
 * pointer, so ResetCache must run before the game data records are freed.
 */
#include "GameData/NMagicSkillDataManager.h"

#include "Console/NConsoleWnd.h"
#include "Globals.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Window/UIEvent.h"

namespace
{
enum ESkillOperateType : BYTE
{
    SKILLOP_Active = 2,
    SKILLOP_Toggle = 3,
    SKILLOP_Passive = 4,
};

enum ESkillMagicType : BYTE
{
    SKILLMAGIC_Physical = 0,
    SKILLMAGIC_SongDance = 3,
    SKILLMAGIC_Trigger = 4,
    SKILLMAGIC_Special = 6,
};

// The text of an engine name; null for an empty one.
const TCHAR* SkillNameOrNull(const FString& Name)
{
    // The pointer is the string's own buffer, so it lasts no longer than the record holding it.
    return Name.IsEmpty() ? nullptr : *Name;
}
}

const FQvMagicSkillData* NMagicSkillDataManager::GetMagicSkillData(INT SkillID, INT Level, INT SubLevel)
{
    // A hit needs all three numbers and the server type, so a change of GQvServerType forces a new
    // search.
    if (LastRecord && LastRecord->SkillID == SkillID && LastRecord->SkillLevel == Level &&
        LastRecord->SkillSubLevel == SubLevel && CachedServerType == GQvServerType)
        return LastRecord;
    const FQvMagicSkillData* Record = GQvGameData->GetMSData(SkillID, Level, SubLevel);
    // A miss is not remembered: the previous record stays ready, and an unknown skill is searched
    // for each time.
    if (Record)
    {
        LastRecord = Record;
        CachedServerType = GQvServerType;
    }
    return Record;
}

const TCHAR* NMagicSkillDataManager::GetMSName(const MagicSkillUniqueKey& Key)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(Key.SkillID, Key.Level, Key.SubLevel);
    return Record ? Record->GetName() : nullptr;
}

void NMagicSkillDataManager::MakeMSItemDescription(const MagicSkillUniqueKey& Key, FString& Out)
{
    if (const FQvMagicSkillData* Record = GetMagicSkillData(Key.SkillID, Key.Level, Key.SubLevel))
        Record->MakeDescription(Out);
}

const TCHAR* NMagicSkillDataManager::GetMSIcon(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? SkillNameOrNull(Record->TexName) : nullptr;
}

const TCHAR* NMagicSkillDataManager::GetMSIconPanel(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? SkillNameOrNull(Record->IconPanel) : nullptr;
}

// A skill with no record gives -1 here, not the 0 that the cost and range getters use.
INT NMagicSkillDataManager::GetDeBuffType(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? Record->Debuff : -1;
}

UBOOL NMagicSkillDataManager::IsSongDance(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record && Record->MagicType == SKILLMAGIC_SongDance;
}

UBOOL NMagicSkillDataManager::IsTriggerSkill(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record && Record->MagicType == SKILLMAGIC_Trigger;
}

UBOOL NMagicSkillDataManager::IsToggleSkill(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record && Record->OperateType == SKILLOP_Toggle;
}

// Passive is tested first and wins whatever the magic type. Physical and special skills are active
// for operate type 2 and ordinary otherwise, so a physical toggle (type 3) is ordinary. A toggle
// of the song and dance type gets that type's caption, and the remaining magic types get the
// other-magic one.
const TCHAR* NMagicSkillDataManager::GetMSOperateType(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    if (!Record)
        return nullptr;
    FQvGameData::EOperateTypeCaption Caption = FQvGameData::OPCAPTION_OtherMagic;
    if (Record->OperateType == SKILLOP_Passive)
        Caption = FQvGameData::OPCAPTION_Passive;
    else if (Record->MagicType == SKILLMAGIC_Physical || Record->MagicType == SKILLMAGIC_Special)
        Caption = Record->OperateType == SKILLOP_Active ? FQvGameData::OPCAPTION_Active : FQvGameData::OPCAPTION_Ordinary;
    else if (Record->MagicType == SKILLMAGIC_SongDance)
        Caption = FQvGameData::OPCAPTION_SongDance;
    return *GQvGameData->GetOperateTypeCaption(Caption);
}

INT NMagicSkillDataManager::GetMSHpConsume(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? Record->HpConsume : 0;
}

INT NMagicSkillDataManager::GetMSMpConsume(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? Record->MpConsume : 0;
}

INT NMagicSkillDataManager::GetMSCastRange(INT SkillID, INT Level, INT SubLevel)
{
    const FQvMagicSkillData* Record = GetMagicSkillData(SkillID, Level, SubLevel);
    return Record ? Record->CastRange : 0;
}

UBOOL NMagicSkillDataManager::IsToppingSkill(INT SkillID, INT Level, INT SubLevel)
{
    FQvToppingSkillData Row;
    return FindToppingSkillData(SkillID, Level, SubLevel, Row);
}

// The table can hold several rows per skill id, so they are gathered first and then matched on
// level and sub-level. Out is untouched on a miss.
UBOOL NMagicSkillDataManager::FindToppingSkillData(INT SkillID, INT Level, INT SubLevel, FQvToppingSkillData& Out)
{
    TArray<FQvToppingSkillData> Rows;
    GQvGameData->GetToppingSkillTable().MultiFind(SkillID, Rows);
    for (const FQvToppingSkillData& Row : Rows)
    {
        if (Row.SkillID == SkillID && Row.Level == Level && Row.SubLevel == SubLevel)
        {
            Out = Row;
            return 1;
        }
    }
    return 0;
}

// Needs the exact key; FindRef gives 0 for a skill that isn't in the table.
INT NMagicSkillDataManager::GetSkillAvailability(const MagicSkillUniqueKey& Key) const
{
    return Conditions.GetSkillAvailability().FindRef(Key);
}

// Coarser than GetSkillAvailability: an entry for any level of the skill, whatever its value,
// makes this 0. With skill 100 listed at level 2, level 5 is unavailable as well.
UBOOL NMagicSkillDataManager::IsSkillAvailable(const MagicSkillUniqueKey& Key) const
{
    for (const auto& Pair : Conditions.GetSkillAvailability())
    {
        if (Pair.Key.SkillID == Key.SkillID)
            return 0;
    }
    return 1;
}

void NMagicSkillDataManager::ApplyCondition()
{
    if (!Conditions.IsDirty())
        return;
    // The table is updated before the shortcuts and the interface are told, so a reader prompted
    // by either finds the new state.
    Conditions.Update();
    if (NCShortcutItemManager* Shortcuts = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr)
        Shortcuts->ApplySkillAvailability();
    ExecuteUIEvent(SkillAvailabilityChangedEvent, FString());
}

void NMagicSkillDataManager::ResetCache()
{
    LastRecord = nullptr;
    ClearCondition();
}

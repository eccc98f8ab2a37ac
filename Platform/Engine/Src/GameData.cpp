/*
 * Keeps the client's game data in memory, such as texts, NPCs, quests, skills, castles, commands
 * and statistics, in one object reached through GQvGameData. Setters fill maps, arrays and fixed
 * tables; getters answer from them, with a null pointer, an empty string, 0 or -1 where nothing is
 * found. Records named by two or three numbers are found through a key packed into a QWORD. Skill
 * and skill condition rows live on the heap and belong to the object until Clear deletes them.
 * TextRevision rises when a system text is stored or Clear runs.
 */
#include "GameData.h"

#include "App.h"
#include "GameDatabase.h"
#include "ItemData.h"
#include "Log.h"
#include "TextureRegistry.h"

#include <utility>

namespace
{
FQvGameData GGameDataInstance;

// GetTimeUnitWord uses an EQvTimeUnit directly as the index here, so the order must follow that
// enum, and a unit added there needs an entry here.
constexpr INT TimeUnitStrings[] = {1109, 1110, 1111, 2001};
constexpr INT LessThanMinuteMsg = 4360;
}

FQvGameData* GQvGameData = &GGameDataInstance;

FQvGameData::~FQvGameData()
{
    Clear();
}

FString FQvGameData::GetSystemString(INT Index) const
{
    // An index with no text gives an empty string, so a caller can't tell a missing text from one
    // stored empty.
    return SystemStrings.FindRef(Index);
}

void FQvGameData::SetSystemString(INT Index, const FString& Text)
{
    if (Index < 0 || Index >= MaxSystemStrings)
    {
        debugf(NAME_Warning, TEXT("GameData: system string %d is outside 0 to %d; ignored"), Index, MaxSystemStrings - 1);
        return;
    }
    SystemStrings.Set(Index, Text);
    // Raised for each stored text, so a revision noted earlier no longer matches; an ignored index
    // returns before this and leaves it alone.
    ++TextRevision;
}

const FQvSystemMsgData* FQvGameData::GetSystemMsgData(INT Id) const
{
    return SystemMessages.Find(Id);
}

FString FQvGameData::GetSystemMsgFormat(INT Id) const
{
    const FQvSystemMsgData* Record = GetSystemMsgData(Id);
    return Record ? Record->Format : FString();
}

void FQvGameData::SetSystemMsgData(INT Id, const FQvSystemMsgData& Record)
{
    if (Id < 0 || Id >= MaxSystemMessages)
    {
        debugf(NAME_Warning, TEXT("GameData: system message %d is outside 0 to %d; ignored"), Id, MaxSystemMessages - 1);
        return;
    }
    SystemMessages.Set(Id, Record);
    ++TextRevision;
}

FString FQvGameData::GetTimeUnitWord(EQvTimeUnit Unit) const
{
    // The unit is not range checked: it has to be 0 to 3, the four entries of TimeUnitStrings.
    return GetSystemString(TimeUnitStrings[Unit]);
}

FString FQvGameData::GetLessThanMinuteFormat() const
{
    return GetSystemMsgFormat(LessThanMinuteMsg);
}

FString FQvGameData::GetNpcName(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    return Npc ? Npc->Name : FString();
}

FString FQvGameData::GetNpcIconName(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    return Npc ? Npc->IconName : FString();
}

INT FQvGameData::GetNpcSummonGrade(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    // An unknown NPC gives 0, the same answer as an NPC whose grade is 0; the two getters below
    // follow the same rule.
    return Npc ? Npc->SummonGrade : 0;
}

INT FQvGameData::GetNpcSummonMaxCount(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    return Npc ? Npc->SummonMaxCount : 0;
}

INT FQvGameData::GetNpcSummonSort(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    return Npc ? Npc->SummonSort : 0;
}

void FQvGameData::SelectMacroPresets(INT PresetID, TArray<FQvMacroPresetRow>& Out) const
{
    // Out is emptied first, so it holds just this call's matches, as copies in the order of
    // MacroPresets; several rows may share one id.
    Out.Empty();
    for (const FQvMacroPresetRow& Row : MacroPresets)
    {
        if (Row.ID == PresetID)
            Out.AddItem(Row);
    }
}

// Packs an id into the upper 32 bits and a level or step into the lower 32, for the transform,
// quest and content maps. Id 3 with level 2 gives 0x300000002, which is 12884901890.
static QWORD IdLevelKey(INT QuestID, INT Level)
{
    // Both values pass through DWORD so that a negative one is not sign-extended; a level of -1
    // would otherwise set the upper half too and wipe out the id.
    return (static_cast<QWORD>(static_cast<DWORD>(QuestID)) << 32) | static_cast<DWORD>(Level);
}

const FQvTransformData* FQvGameData::GetTransformData(INT TransformID, INT Level) const
{
    return Transforms.Find(IdLevelKey(TransformID, Level));
}

void FQvGameData::SetTransformData(const FQvTransformData& Record)
{
    Transforms.Set(IdLevelKey(Record.TransformID, Record.Level), Record);
}

const FQvCastleData* FQvGameData::GetCastleData(INT CastleID) const
{
    // The range test has to come before the array access. A slot whose bPresent is not set counts
    // as no castle, even though the array has a place for it.
    return CastleID >= 0 && CastleID < MaxCastles && Castles[CastleID].bPresent ? &Castles[CastleID] : nullptr;
}

void FQvGameData::SetCastleData(INT CastleID, const FQvCastleData& Record)
{
    if (CastleID < 0 || CastleID >= MaxCastles)
    {
        debugf(NAME_Warning, TEXT("Castle %d is outside the table"), CastleID);
        return;
    }
    // The record is stored as given, bPresent included, so GetCastleData finds the castle only if
    // the caller has set that flag.
    Castles[CastleID] = Record;
}

void FQvGameData::SetDominionData(INT Index, const FQvDominionData& Record)
{
    if (Index < 0 || Index >= MaxDominions)
    {
        debugf(NAME_Warning, TEXT("Dominion entry %d is outside the table"), Index);
        return;
    }
    Dominions[Index] = Record;
}

const FQvDynamicContentData* FQvGameData::GetDynamicContentData(INT ContentID, INT Step) const
{
    return DynamicContents.Find(IdLevelKey(ContentID, Step));
}

void FQvGameData::SetDynamicContentData(INT ContentID, INT Step, const FQvDynamicContentData& Record)
{
    DynamicContents.Set(IdLevelKey(ContentID, Step), Record);
}

const FQvEventContentData* FQvGameData::GetEventContentData(INT ContentID, INT Step) const
{
    return EventContents.Find(IdLevelKey(ContentID, Step));
}

void FQvGameData::SetEventContentData(INT ContentID, INT Step, const FQvEventContentData& Record)
{
    EventContents.Set(IdLevelKey(ContentID, Step), Record);
}

const FQvQuestData* FQvGameData::GetQuestData(INT QuestID, INT Level) const
{
    return Quests.Find(IdLevelKey(QuestID, Level));
}

FString FQvGameData::GetQuestName(INT QuestID, INT Level) const
{
    const FQvQuestData* Quest = GetQuestData(QuestID, Level);
    return Quest ? Quest->Name : FString();
}

void FQvGameData::SetQuestName(INT QuestID, INT Level, const FString& Name)
{
    // FindOrAdd keeps the other fields of a quest already known and changes its name only. A quest
    // added here starts from defaults, which is why its id and level are written as well.
    FQvQuestData& Quest = Quests.FindOrAdd(IdLevelKey(QuestID, Level));
    Quest.QuestID = QuestID;
    Quest.Level = Level;
    Quest.Name = Name;
}

void FQvGameData::SetQuestData(const FQvQuestData& Record)
{
    // Replaces the whole record for this id and level, so a name given earlier through
    // SetQuestName is lost unless the record carries it.
    Quests.Set(IdLevelKey(Record.QuestID, Record.Level), Record);
}

// The map holds pointers to heap rows. The returned pointer stays good when the same skill is set
// again, because that overwrites the row in place, but not after Clear.
const FQvMagicSkillData* FQvGameData::GetMagicSkillData(INT SkillID, INT Level, INT SubLevel) const
{
    FQvMagicSkillData* const* Row = MagicSkills.Find(MagicSkillKey(SkillID, Level, SubLevel));
    return Row ? *Row : nullptr;
}

void FQvGameData::SetMagicSkillData(const FQvMagicSkillData& Row)
{
    // Makes a copy and passes it as a temporary, which picks the overload below, so the storing is
    // written once.
    SetMagicSkillData(FQvMagicSkillData(Row));
}

void FQvGameData::SetMagicSkillData(FQvMagicSkillData&& Row)
{
    // The key is taken before Row is moved from, as both branches below give its contents away.
    const QWORD Key = MagicSkillKey(Row.SkillID, Row.SkillLevel, Row.SkillSubLevel);
    // A known key has its row overwritten instead of replaced by a new one; this keeps the
    // pointers handed out by GetMagicSkillData valid and leaks nothing.
    if (FQvMagicSkillData** Kept = MagicSkills.Find(Key))
        **Kept = std::move(Row);
    else
        MagicSkills.Set(Key, new FQvMagicSkillData(std::move(Row)));
}

const FQvMSConditionData* FQvGameData::GetMSConditionData(INT SkillID, INT Level, INT SubLevel) const
{
    // Counts each lookup, whether it finds a row or not; Clear sets the count back to 0.
    ++MSDataLookUps;
    FQvMSConditionData* const* Row = MSConditions.Find(MagicSkillKey(SkillID, Level, SubLevel));
    return Row ? *Row : nullptr;
}

void FQvGameData::SetMSConditionData(const MagicSkillUniqueKey& Key, const FQvMSConditionData& Condition)
{
    const QWORD MapKey = MagicSkillKey(Key.SkillID, Key.Level, Key.SubLevel);
    // Same ownership as the skill rows: a known condition is overwritten in place, a new one is
    // allocated here and deleted by Clear.
    if (FQvMSConditionData** Kept = MSConditions.Find(MapKey))
        **Kept = Condition;
    else
        MSConditions.Set(MapKey, new FQvMSConditionData(Condition));
}

// Turns typed text into a command type. "///x" gives the client builder type, "//x" the server
// builder type, and "/sit" and "sit" both look up "sit". An unknown word gives -1.
INT FQvGameData::GetCommandType(const FString& Command) const
{
    constexpr TCHAR FullWidthSolidus = 0xFF0F;
    FString Word = Command;
    // Only the first character is converted from the full-width slash; the length test keeps an
    // empty command from being indexed.
    if (Word.Len() > 0 && Word[0] == FullWidthSolidus)
        Word[0] = u'/';
    // The three-slash test must come first, since such a command also starts with two slashes and
    // would be taken for a server one.
    if (Word.Left(3) == TEXT("///"))
        return ClientBuilderCommandType;
    if (Word.Left(2) == TEXT("//"))
        return ServerBuilderCommandType;
    // One leading slash is cut off before the lookup, so the words given to SetCommand must be
    // stored without it to be found.
    const INT* Type = CommandTypes.Find(Word.Len() > 0 && Word[0] == u'/' ? Word.Mid(1) : Word);
    return Type ? *Type : -1;
}

INT FQvGameData::GetCommandTypeFromAction(const FString& Action) const
{
    const INT* Type = CommandActions.Find(Action);
    return Type ? *Type : -1;
}

const TCHAR* FQvGameData::GetCommandString(INT Type) const
{
    const FString* Command = CommandStrings.Find(Type);
    // The pointer leads into the stored string, so it is good only until that command is set
    // again, removed or cleared.
    return Command ? **Command : nullptr;
}

// Ids are unique because SetShortcutAlias overwrites a known one, so the first match is the only
// one. The pointer is into the array and may go stale when an alias is added.
const FQvShortcutData* FQvGameData::GetShortcutData(INT ID) const
{
    for (const FQvShortcutData& Alias : ShortcutAliases)
    {
        if (Alias.ID == ID)
            return &Alias;
    }
    return nullptr;
}

const TCHAR* FQvGameData::GetShortcutAliasCommand(INT ID) const
{
    const FQvShortcutData* Alias = GetShortcutData(ID);
    return Alias ? *Alias->Command : nullptr;
}

INT FQvGameData::FindShortcutAliasID(const FString& Command) const
{
    for (const FQvShortcutData& Alias : ShortcutAliases)
    {
        // Different ids may carry the same command; the one added first is returned.
        if (Alias.Command == Command)
            return Alias.ID;
    }
    return -1;
}

void FQvGameData::SetShortcutAlias(INT ID, const FString& Command, INT SysString, INT SysMsg)
{
    const FQvShortcutData Row{ID, Command, SysString, SysMsg};
    for (FQvShortcutData& Alias : ShortcutAliases)
    {
        if (Alias.ID == ID)
        {
            Alias = Row;
            return;
        }
    }
    ShortcutAliases.AddItem(Row);
}

// Gives the item's shot type, or -1 when the item is unknown or doesn't fit the weapon. Types 1
// and 2 are checked against the item's weapon list; other types are returned whatever the weapon
// is.
INT FQvGameData::GetSoulShotType(INT ClassID, INT WeaponType) const
{
    const FQvItemDataBase* Item = GQvItemData->GetItemData(ClassID);
    if (!Item)
        return -1;
    const UBOOL bWeaponShot = Item->SoulShotType == 1 || Item->SoulShotType == 2;
    // An empty weapon list means no restriction. The test for a negative weapon type is needed
    // before the cast, because -1 would turn into 255 as a BYTE.
    if (bWeaponShot && Item->ShotWeaponTypes.Num() > 0 &&
        !(WeaponType >= 0 && Item->ShotWeaponTypes.ContainsItem(static_cast<BYTE>(WeaponType))))
        return -1;
    return Item->SoulShotType;
}

UBOOL FQvGameData::IsSoulShotItem(INT ClassID) const
{
    const FQvItemDataBase* Item = GQvItemData->GetItemData(ClassID);
    // The kind is tested first because EtcItemType has a meaning for other items only; weapons and
    // armour keep their sub-type in fields of their own.
    return Item && Item->ItemKind == QVITEM_Etc && Item->EtcItemType == ShotEtcItemType;
}

void FQvGameData::FindAlterSkill(INT ObjectType, INT TriggerID, TArray<INT>& Out) const
{
    Out.Empty();
    for (const auto& Pair : AlterSkills)
    {
        // Both values must match, and what is collected is the map key, not the record.
        if (Pair.Value.ObjectType == ObjectType && Pair.Value.TriggerID == TriggerID)
            Out.AddItem(Pair.Key);
    }
}

void FQvGameData::RemoveCommand(INT Type)
{
    // Old points into CommandStrings, so the word must leave CommandTypes before the entry it
    // points to is removed.
    if (const FString* Old = CommandStrings.Find(Type))
        CommandTypes.Remove(*Old);
    CommandStrings.Remove(Type);
}

void FQvGameData::SetCommand(INT Type, const FString& Command)
{
    // The type's former word is dropped first. If type 5 changes from "sit" to "rest", "sit" would
    // otherwise still lead to 5.
    if (const FString* Old = CommandStrings.Find(Type))
        CommandTypes.Remove(*Old);
    CommandStrings.Set(Type, Command);
    CommandTypes.Set(Command, Type);
}

const FString* FQvGameData::FindTableName(EQvNameTable Table, INT Id) const
{
    // The range test guards the array of maps; a table outside the enum finds nothing here and is
    // ignored by SetTableName.
    return Table >= 0 && Table < QVNAMES_Count ? TableNames[Table].Find(Id) : nullptr;
}

void FQvGameData::SetTableName(EQvNameTable Table, INT Id, const FString& Name)
{
    if (Table >= 0 && Table < QVNAMES_Count)
        TableNames[Table].Set(Id, Name);
}

namespace
{
UBOOL IsWorldID(const FString& Text)
{
    // Nine digits at most keeps appAtoi within an INT: 999999999 fits, while a ten-digit number
    // may not.
    if (Text.IsEmpty() || Text.Len() > 9)
        return 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        if (!appIsDigit(Text[Index]))
            return 0;
    }
    return 1;
}
}

// Replaces a world id by its name. With world 12 called North, "Hero@12" becomes "Hero@North" and
// a bare "12" becomes "North". Text whose id is not a number or not in the table comes back
// unchanged.
FString FQvGameData::ConvertWorldIDToWorldStr(const FString& Text) const
{
    const INT At = Text.InStr(TEXT("@"), 1);
    const FString ID = At == INDEX_NONE ? Text : Text.Mid(At + 1);
    const FString* World = IsWorldID(ID) ? FindTableName(QVNAMES_World, appAtoi(*ID)) : nullptr;
    if (!World)
        return Text;
    return At == INDEX_NONE ? *World : Text.Left(At + 1) + *World;
}

// The way back, "Hero@North" to "Hero@12". Unlike the other direction it needs the "@": a bare
// world name is returned as it is.
FString FQvGameData::ConvertWorldStrToWorldID(const FString& Text) const
{
    const INT At = Text.InStr(TEXT("@"), 1);
    if (At == INDEX_NONE)
        return Text;
    const FString World = Text.Mid(At + 1);
    // The table is keyed by id, so a name has to be searched for entry by entry, and the first
    // equal one wins.
    for (const auto& Pair : TableNames[QVNAMES_World])
    {
        // An empty part after the "@" matches nothing, even if some world has an empty name.
        if (!World.IsEmpty() && Pair.Value == World)
            return Text.Left(At + 1) + appItoa(Pair.Key);
    }
    return Text;
}

UTexture* FQvGameData::GetSymbolTextureFromAlias(const FString& Alias) const
{
    const FString* Name = SymbolTextures.Find(Alias);
    return Name ? LoadEngineTexture(**Name) : nullptr;
}

void FQvGameData::SelectMSAffectData(INT SkillID, TArray<FQvMSAffectData>& Out) const
{
    Out.Empty();
    for (const FQvMSAffectData& Row : MSAffectRows)
    {
        // Only the skill id is compared, so the result mixes the rows of all levels of the skill.
        if (Row.SkillID == SkillID)
            Out.AddItem(Row);
    }
}

namespace
{
// The table's values are 0 to 65535; the key of another value finds nothing.
UBOOL IsEnchantStatBonusValue(INT Value)
{
    return Value >= 0 && Value <= 0xFFFF;
}

QWORD EnchantStatBonusKey(INT First, INT Second, INT Third)
{
    // Sixteen bits for each value: 1, 2 and 3 give 0x100020003. The masks would turn 65537 into 1,
    // so callers must check the range first.
    return (static_cast<QWORD>(First & 0xFFFF) << 32) | (static_cast<QWORD>(Second & 0xFFFF) << 16) |
           static_cast<QWORD>(Third & 0xFFFF);
}
}

FQvEnchantStatBonus FQvGameData::GetEnchantStatBonusConstant(INT First, INT Second, INT Third) const
{
    // An out-of-range value gets the default bonus, as a missing entry does; without this test the
    // masked key could find another entry's constant.
    if (!IsEnchantStatBonusValue(First) || !IsEnchantStatBonusValue(Second) || !IsEnchantStatBonusValue(Third))
        return FQvEnchantStatBonus();
    const FQvEnchantStatBonus* Constant = EnchantStatBonuses.Find(EnchantStatBonusKey(First, Second, Third));
    return Constant ? *Constant : FQvEnchantStatBonus();
}

void FQvGameData::SetEnchantStatBonusConstant(INT First, INT Second, INT Third, const FQvEnchantStatBonus& Constant)
{
    if (IsEnchantStatBonusValue(First) && IsEnchantStatBonusValue(Second) && IsEnchantStatBonusValue(Third))
        EnchantStatBonuses.Set(EnchantStatBonusKey(First, Second, Third), Constant);
}

void FQvGameData::SetStatisticData(const FQvStatisticData& Record)
{
    Statistics.Set(Record.ID, Record);
    // Remembers the root entry's id; if several records are roots, the last one set counts.
    if (Record.IsRoot())
        RootStatisticID = Record.ID;
}

// Gives "parent, separator, name" for an entry listed under a parent, and the name alone
// otherwise. Only the direct parent is added, and an unknown id gives an empty string.
FString FQvGameData::GetTitleNameOfStatisticData(INT ID, const FString& Separator) const
{
    const FQvStatisticData* Entry = GetStatisticData(ID);
    if (!Entry)
        return FString();
    for (const auto& Pair : Statistics)
    {
        const FQvStatisticData& Parent = Pair.Value;
        // The root is skipped, so an entry directly below it shows just its own name. The id
        // comparison keeps an entry that lists itself from becoming its own parent.
        if (!Parent.IsRoot() && Parent.ID != ID && Parent.ChildIDs.FindItemIndex(ID) != INDEX_NONE)
            return Parent.Name + Separator + Entry->Name;
    }
    return Entry->Name;
}

void FQvGameData::Clear()
{
    // The separate game database is emptied along with the tables of this object.
    QvGDB::GetGameDataBase().Clear();
    SystemStrings.Empty();
    CharacterKindNames = FCharacterKindNames();
    TutorialPages.Empty();
    ZoneMaps.Clear();
    StatisticTypeIDs.Empty();
    Statistics.Empty();
    // INDEX_NONE stands for no root entry until SetStatisticData sees one.
    RootStatisticID = INDEX_NONE;
    OneDayRewards.Empty();
    ShopTables.Clear();
    AlchemyTables.Clear();
    SystemMessages.Empty();
    Npcs.Empty();
    // The map holds plain pointers, so the rows must be deleted before it is emptied or they would
    // leak. Pointers got from GetMagicSkillData are dead from here on.
    for (auto& Pair : MagicSkills)
        delete Pair.Value;
    MagicSkills.Empty();
    for (auto& Pair : MSConditions)
        delete Pair.Value;
    MSConditions.Empty();
    MSAffectRows.Empty();
    CastleRegions.Empty();
    EnchantStatBonuses.Empty();
    Agathions.Empty();
    MSDataLookUps = 0;
    for (FString& Caption : OperateTypeCaptions)
        Caption.Empty();
    Quests.Empty();
    QuestNames.Empty();
    QuestMarkConditions.Empty();
    QuestNoMinLevelText.Empty();
    QuestNoMaxLevelText.Empty();
    Hennas.Empty();
    AlterSkills.Empty();
    ClassRoles.Empty();
    ClassInfos.Empty();
    InitialStatsEx.Empty();
    ChinaPkString.Empty();
    CurrentZoneID = 0;
    HuntingZones.Empty();
    Actions.Empty();
    CommandStrings.Empty();
    CommandTypes.Empty();
    CommandActions.Empty();
    ToppingSkills.Empty();
    MonsterBook.Empty();
    MinimapRegions.Empty();
    ResetRoutingTexts();
    NpcViewports.Empty();
    EventAlarms.Empty();
    Factions.Empty();
    MinimapRegions.Empty();
    Upgrades.Empty();
    for (TMap<INT, FString>& Names : TableNames)
        Names.Empty();
    PledgeMasteries.Empty();
    PledgeLevelDescs.Empty();
    PledgeMissions.Empty();
    FilteredWords.Empty();
    FilterReplacement.Empty();
    RefineryPrefix.Empty();
    for (FString& Word : ItemAbilityWords)
        Word.Empty();
    ItemFirstAbilitySecondWord.Empty();
    ItemRestrictionWord.Empty();
    for (FString& Text : ItemKindTexts)
        Text.Empty();
    RefinedItemNameFormat.Empty();
    SetItems.Empty();
    Movies.Empty();
    EnsoulOptions.Empty();
    EnsoulFees.Empty();
    EnsoulStones.Empty();
    EnchantCombinations.Empty();
    bHasEnchantCombinations = 0;
    AgitDecoNpcs.Empty();
    bHasAgitDecoNpcs = 0;
    ExtendedHairs.Empty();
    RaceAppearances.Empty();
    ExtraHairColors.Empty();
    SymbolTextures.Empty();
    Transforms.Empty();
    // A fixed array can't be emptied, so each entry is set back to a default record.
    for (FQvDominionData& Dominion : Dominions)
        Dominion = FQvDominionData();
    DynamicContents.Empty();
    EventContents.Empty();
    Recipes.Empty();
    Raids.Empty();
    RefineryOptions.Empty();
    GameTips.Empty();
    Zones.Empty();
    NPCTeleporters.Empty();
    TeleportLocations.Empty();
    FullArmorEnchantEffects.Empty();
    ReloadCalls.Empty();
    FailingLoads.Empty();
    LastLoadMessage.Empty();
    MacroPresets.Empty();
    FlyMoveNames.Empty();
    EulaTexts[0].Empty();
    EulaTexts[1].Empty();
    WarningText.Empty();
    PIAgreementText.Empty();
    // Raised and not reset to 0, so that a revision noted before the clearing differs from the new
    // one.
    ++TextRevision;
}

const FQvCharacterInitialStatExData* FQvGameData::GetCharacterInitialStatExData(INT First, INT Second, INT Third) const
{
    for (const FQvCharacterInitialStatExData& Record : InitialStatsEx)
    {
        if (Record.Keys[0] == First && Record.Keys[1] == Second && Record.Keys[2] == Third)
            return &Record;
    }
    return nullptr;
}

// Gives the name of the hunting zone nearest to the location. There is no distance limit, so once
// a single zone is known every location gets a name.
FString FQvGameData::GetZoneName(const FVector& Location) const
{
    const FQvHuntingZoneData* Nearest = nullptr;
    FLOAT NearestDistance = 0.f;
    for (const auto& Pair : HuntingZones)
    {
        const FVector& Zone = Pair.Value.WorldLocation;
        const FLOAT DX = Zone.X - Location.X;
        const FLOAT DY = Zone.Y - Location.Y;
        const FLOAT DZ = Zone.Z - Location.Z;
        const FLOAT Distance = DX * DX + DY * DY + DZ * DZ;
        // Squared distances order the zones just as real ones would, without a square root. The
        // null test lets the first zone in, as NearestDistance starts at 0, and on a tie the
        // earlier zone stays.
        if (!Nearest || Distance < NearestDistance)
        {
            Nearest = &Pair.Value;
            NearestDistance = Distance;
        }
    }
    return Nearest ? Nearest->Name : FString();
}

const FString& FQvGameData::GetItemKindText(INT KindCode) const
{
    // The method returns a reference, so the empty answer for a bad code must outlive the call.
    static const FString None;
    return KindCode >= 0 && KindCode < ItemKindCodeCount ? ItemKindTexts[KindCode] : None;
}

INT FQvGameData::GetItemNameClass(INT ClassID) const
{
    const FQvItemDataBase* Row = GQvItemData->GetItemData(ClassID);
    return Row ? Row->NameClass : 0;
}

void FQvGameData::AddPledgeMasteryData(const FQvPledgeMasteryData& Record)
{
    for (FQvPledgeMasteryData& Known : PledgeMasteries)
    {
        // A mastery already known is replaced in place, so each id appears once and keeps its
        // position.
        if (Known.MasteryID == Record.MasteryID)
        {
            Known = Record;
            return;
        }
    }
    PledgeMasteries.AddItem(Record);
}

namespace
{
QWORD FlyMoveKey(INT MoveID, INT DestinationID)
{
    // A destination may be -1. The DWORD cast keeps it in the lower half, so move 1 gives
    // 0x1FFFFFFFF; sign-extended, it would give every move the same key.
    return (static_cast<QWORD>(static_cast<DWORD>(MoveID)) << 32) | static_cast<DWORD>(DestinationID);
}
}

const FString* FQvGameData::FindFlyMoveName(INT MoveID, INT DestinationID) const
{
    return FlyMoveNames.Find(FlyMoveKey(MoveID, DestinationID));
}

void FQvGameData::SetFlyMoveName(INT MoveID, INT DestinationID, const FString& Name)
{
    FlyMoveNames.Set(FlyMoveKey(MoveID, DestinationID), Name);
}

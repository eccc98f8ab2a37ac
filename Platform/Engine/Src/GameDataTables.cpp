// The game data's table files: one import per table, and the folder that holds them.
#include "GameData.h"

#include "FileManager.h"
#include "GameDataTsv.h"
#include "ItemData.h"
#include "Log.h"

#include <string_view>
#include <utility>

namespace
{
constexpr INT MaxWord = 65535;
constexpr INT MaxByte = 255;
constexpr SQWORD MaxPrice = 0x7fffffffffffffffLL;

struct FTableFile
{
    const TCHAR* Name;
    INT (FQvGameData::*Import)(const FString&, const TCHAR*);
};

const FTableFile TableFiles[] = {
    {TEXT("SystemText.tsv"), &FQvGameData::ImportSystemTexts},
    {TEXT("Items.tsv"), &FQvGameData::ImportItemTable},
    {TEXT("Skills.tsv"), &FQvGameData::ImportSkillTable},
    {TEXT("Npcs.tsv"), &FQvGameData::ImportNpcTable},
    {TEXT("Quests.tsv"), &FQvGameData::ImportQuestTable},
    {TEXT("Castles.tsv"), &FQvGameData::ImportCastleTable},
    {TEXT("HuntingZones.tsv"), &FQvGameData::ImportHuntingZoneTable},
    {TEXT("Classes.tsv"), &FQvGameData::ImportClassTable},
    {TEXT("Tutorials.tsv"), &FQvGameData::ImportTutorialTable},
    {TEXT("Worlds.tsv"), &FQvGameData::ImportWorldTable},
    {TEXT("Actions.tsv"), &FQvGameData::ImportActionTable},
    {TEXT("Commands.tsv"), &FQvGameData::ImportCommandTable},
    {TEXT("ToppingSkills.tsv"), &FQvGameData::ImportToppingSkillTable},
    {TEXT("Shortcutalias.txt"), &FQvGameData::ImportShortcutAliasTable},
    {TEXT("SkillConditions.tsv"), &FQvGameData::ImportSkillConditionTable},
    {TEXT("MSAffectData.tsv"), &FQvGameData::ImportMSAffectTable},
    {TEXT("EnchantStatBonus.tsv"), &FQvGameData::ImportEnchantStatBonusTable},
};

UBOOL ReadItemKind(const FQvTsvRow& Row, INT Index, BYTE& Kind)
{
    const TCHAR* Words[] = {TEXT("weapon"), TEXT("armor"), TEXT("etc")};
    for (INT Word = 0; Word < 3; ++Word)
    {
        if (Row.TextEquals(Index, Words[Word]))
        {
            Kind = static_cast<BYTE>(Word);
            return 1;
        }
    }
    return 0;
}

// Sets the item kind's own sub-type (weapon, armour or other item type).
void SetItemSubType(FQvItemDataBase& Item, INT SubType)
{
    if (Item.ItemKind == QVITEM_Weapon)
        Item.WeaponType = static_cast<BYTE>(SubType);
    else if (Item.ItemKind == QVITEM_Armor)
        Item.ArmorType = static_cast<BYTE>(SubType);
    else
        Item.EtcItemType = SubType;
}

template <typename T>
UBOOL ReadNarrow(const FQvTsvRow& Row, INT Index, INT Min, INT Max, T& Out)
{
    INT Value = 0;
    if (!Row.Int(Index, Min, Max, Value))
        return 0;
    Out = static_cast<T>(Value);
    return 1;
}

// The text of a table file: UTF-16 after its byte-order mark, else UTF-8 (a mark skipped). Not
// appLoadFileToString: it also encodes the text back to tell whether it was exact, which would
// double the cost of a large table.
FString DecodeTableText(const TArray<BYTE>& Bytes)
{
    const INT Count = Bytes.Num();
    if (Count >= 2 && Bytes[0] == 0xFF && Bytes[1] == 0xFE)
        return appDecodeText(Bytes.GetData(), Count).Text;
    const INT Skip = Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF ? 3 : 0;
    return FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Bytes.GetData()) + Skip,
                                              static_cast<SIZE_T>(Count - Skip)));
}

// Reads the name table of two fields (id, name) into one of the game data's named tables.
INT ImportNameTable(FQvGameData& Data, EQvNameTable Table, const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 2, 2, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the id is not a number from 0");
        Data.SetTableName(Table, ID, Row.Text(1));
        return nullptr;
    });
}
}

UBOOL FQvGameData::LoadTableFile(const TCHAR* Filename, INT (FQvGameData::*Import)(const FString&, const TCHAR*))
{
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename))
    {
        debugf(NAME_Warning, TEXT("GameData: cannot read the table %s"), Filename);
        return 0;
    }
    (this->*Import)(DecodeTableText(Bytes), Filename);
    return 1;
}

INT FQvGameData::LoadGameDataFolder(const TCHAR* Folder)
{
    INT Read = 0;
    for (const FTableFile& File : TableFiles)
        Read += LoadTableFile(*(FString(Folder) * File.Name), File.Import);
    return Read;
}

UBOOL FQvGameData::LoadSystemTexts(const TCHAR* Filename)
{
    return LoadTableFile(Filename, &FQvGameData::ImportSystemTexts);
}

// String<TAB>id<TAB>text, or Message<TAB>id<TAB>kind<TAB>format[<TAB>sound<TAB>voice<TAB>screen message<TAB>screen parameter].
INT FQvGameData::ImportSystemTexts(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 1, 8, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        if (Row.TextEquals(0, TEXT("String")))
        {
            if (Row.Num() != 3)
                return TEXT("a String record has 3 fields");
            if (!Row.Int(1, 0, MaxSystemStrings - 1, ID))
                return TEXT("the id is not a number from 0 to 9999");
            SetSystemString(ID, Row.Text(2));
            return nullptr;
        }
        if (!Row.TextEquals(0, TEXT("Message")))
            return TEXT("the record kind is neither String nor Message");
        FQvSystemMsgData Record;
        if (Row.Num() < 4)
            return TEXT("a Message record has 4 to 8 fields");
        if (!Row.Int(1, 0, MaxSystemMessages - 1, ID))
            return TEXT("the id is not a number from 0 to 9999");
        if (!Row.Int(2, -MAXINT, MAXINT, Record.Kind))
            return TEXT("the kind is not a number");
        FString* Texts[] = {&Record.Format, &Record.SoundName, &Record.VoiceName, &Record.ScreenMsg, &Record.ScreenMsgParam};
        for (INT Index = 3; Index < Row.Num(); ++Index)
            *Texts[Index - 3] = Row.Text(Index);
        SetSystemMsgData(ID, Record);
        return nullptr;
    });
}

// ClassID, kind, name, additional name, icon, icon panel, description, crystal type, weight,
// body part, sub-type, consume type, default price, sort order, shot type, P.Atk, M.Atk, P.Def, M.Def.
INT FQvGameData::ImportItemTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 19, 19, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ClassID = 0;
        INT SubType = 0;
        FQvItemDataBase Item;
        if (!Row.Int(0, 0, MAXINT, ClassID))
            return TEXT("the class id is not a number from 0");
        if (!ReadItemKind(Row, 1, Item.ItemKind))
            return TEXT("the kind is not weapon, armor or etc");
        if (!ReadNarrow(Row, 7, 0, MaxByte, Item.CrystalType) || !ReadNarrow(Row, 8, 0, MaxWord, Item.Weight) ||
            !ReadNarrow(Row, 9, 0, MaxByte, Item.BodyPart) || !Row.Int(10, 0, MAXINT, SubType) ||
            !ReadNarrow(Row, 11, -128, 127, Item.ConsumeType))
            return TEXT("the crystal type, weight, body part, sub-type or consume type is out of range");
        if (Item.ItemKind != QVITEM_Etc && SubType > MaxByte)
            return TEXT("the weapon or armour type is above 255");
        if (!Row.Int64(12, 0, MaxPrice, Item.ScriptDefaultPrice) || !Row.Int(13, -MAXINT, MAXINT, Item.SortOrder) ||
            !Row.Int(14, -1, 4, Item.SoulShotType))
            return TEXT("the price, sort order or shot type is out of range");
        if (!ReadNarrow(Row, 15, 0, MaxWord, Item.PAttack) || !ReadNarrow(Row, 16, 0, MaxWord, Item.MAttack) ||
            !ReadNarrow(Row, 17, 0, MaxWord, Item.PDefense) || !ReadNarrow(Row, 18, 0, MaxWord, Item.MDefense))
            return TEXT("an attack or defence value is not a number from 0 to 65535");
        SetItemSubType(Item, SubType);
        Item.Name = Row.Text(2);
        Item.AdditionalName = Row.Text(3);
        Item.IconName = Row.Text(4);
        Item.IconPanel = Row.Text(5);
        Item.Description = Row.Text(6);
        GQvItemData->SetItemData(ClassID, std::move(Item));
        return nullptr;
    });
}

// SkillID, level, sub-level, operate type, name, description, icon, MP cost, HP cost, cast range,
// hit time, reuse delay, magic type[, enchant name, enchant description, debuff type, icon panel,
// mixed toggle attribute, changes with the magic attribute].
INT FQvGameData::ImportSkillTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 13, 19, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvMagicSkillData Skill;
        if (!ReadNarrow(Row, 0, 0, MaxWord, Skill.SkillID) || !ReadNarrow(Row, 1, 0, MaxByte, Skill.SkillLevel) ||
            !ReadNarrow(Row, 2, 0, MaxWord, Skill.SkillSubLevel))
            return TEXT("the skill id, level or sub-level is out of range");
        if (!ReadNarrow(Row, 3, 0, MaxByte, Skill.OperateType) || !ReadNarrow(Row, 7, -32768, 32767, Skill.MpConsume) ||
            !ReadNarrow(Row, 8, -32768, 32767, Skill.HpConsume) || !Row.Int(9, -MAXINT, MAXINT, Skill.CastRange) ||
            !ReadNarrow(Row, 12, 0, MaxByte, Skill.MagicType))
            return TEXT("the operate type, a cost, the cast range or the magic type is out of range");
        if (!Row.Float(10, Skill.HitTime) || !Row.Float(11, Skill.ReuseDelay))
            return TEXT("the hit time or reuse delay is not a number");
        Skill.Name = Row.Text(4);
        Skill.Description = Row.Text(5);
        Skill.TexName = Row.Text(6);
        if (Row.Num() > 13)
            Skill.EnchantName = Row.Text(13);
        if (Row.Num() > 14)
            Skill.EnchantDescription = Row.Text(14);
        if ((Row.Num() > 15 && !ReadNarrow(Row, 15, 0, MaxByte, Skill.Debuff)) ||
            (Row.Num() > 17 && !ReadNarrow(Row, 17, 0, 6, Skill.MixMagicAttribute)) ||
            (Row.Num() > 18 && !ReadNarrow(Row, 18, 0, 1, Skill.bMagicToChangeByAttribute)))
            return TEXT("the debuff type, the mixed toggle's attribute or the attribute change flag is out of range");
        if (Row.Num() > 16)
            Skill.IconPanel = Row.Text(16);
        SetMagicSkillData(std::move(Skill));
        return nullptr;
    });
}

// NpcID, name, title, level, show HP[, reward experience, reward skill points, properties].
INT FQvGameData::ImportNpcTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 8, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        FQvNpcData Npc;
        TArray<INT> Properties;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the NPC id is not a number from 0");
        if (!Row.Int(3, 0, MAXINT, Npc.Level) || !ReadNarrow(Row, 4, 0, 1, Npc.bShowHP))
            return TEXT("the level or the show-HP flag is out of range");
        if ((Row.Num() > 5 && !Row.Double(5, Npc.RewardExp)) || (Row.Num() > 6 && !Row.Double(6, Npc.RewardSP)))
            return TEXT("a reward value is not a number");
        if (Row.Num() > 7 && !Row.IntList(7, 0, MaxWord, Properties))
            return TEXT("the properties are not numbers from 0 to 65535 separated by commas");
        for (const INT Property : Properties)
            Npc.Properties.AddItem(static_cast<WORD>(Property));
        Npc.Name = Row.Text(1);
        Npc.Nick = Row.Text(2);
        SetNpcData(ID, Npc);
        return nullptr;
    });
}

// QuestID, level, name, description[, shows item counts, shows journal].
INT FQvGameData::ImportQuestTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 4, 6, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvQuestData Quest;
        if (!Row.Int(0, 0, MAXINT, Quest.QuestID) || !Row.Int(1, 0, MAXINT, Quest.Level))
            return TEXT("the quest id or level is not a number from 0");
        if ((Row.Num() > 4 && !Row.Int(4, 0, 1, Quest.bShowableItemNum)) ||
            (Row.Num() > 5 && !Row.Int(5, 0, 1, Quest.bShowableJournal)))
            return TEXT("a show flag is not 0 or 1");
        Quest.Name = Row.Text(2);
        Quest.Description = Row.Text(3);
        SetQuestData(Quest);
        return nullptr;
    });
}

// CastleID, name.
// CastleID, name [, location name, description, region id].
INT FQvGameData::ImportCastleTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 2, 5, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        INT Region = 0;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the id is not a number from 0");
        if (Row.Num() == 5 && !Row.Int(4, 0, MaxWord, Region))
            return TEXT("the region id is not a number from 0 to 65535");
        SetTableName(QVNAMES_Castle, ID, Row.Text(1));
        if (Row.Num() > 2)
            SetTableName(QVNAMES_CastleLocation, ID, Row.Text(2));
        if (Row.Num() > 3)
            SetTableName(QVNAMES_CastleDesc, ID, Row.Text(3));
        if (Row.Num() == 5)
            SetCastleRegionID(ID, static_cast<WORD>(Region));
        return nullptr;
    });
}

// ClassID, name.
INT FQvGameData::ImportClassTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_ClassType, Text, SourceName);
}

// TutorialID, name.
INT FQvGameData::ImportTutorialTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_Tutorial, Text, SourceName);
}

// WorldID, name.
INT FQvGameData::ImportWorldTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_World, Text, SourceName);
}

// ZoneID, name, type, minimum level, maximum level, X, Y, Z, search zone, region, NPC, quest ids, instant zone.
INT FQvGameData::ImportHuntingZoneTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 13, 13, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvHuntingZoneData Zone;
        if (!Row.Int(0, 0, MAXINT, Zone.ZoneID))
            return TEXT("the zone id is not a number from 0");
        if (!Row.Int(2, -MAXINT, MAXINT, Zone.Type) || !Row.Int(3, 0, MAXINT, Zone.MinLevel) ||
            !Row.Int(4, 0, MAXINT, Zone.MaxLevel))
            return TEXT("the type or a level is out of range");
        if (!Row.Float(5, Zone.WorldLocation.X) || !Row.Float(6, Zone.WorldLocation.Y) || !Row.Float(7, Zone.WorldLocation.Z))
            return TEXT("the location is not three numbers");
        if (!Row.Int(8, -MAXINT, MAXINT, Zone.SearchZoneID) || !Row.Int(9, -MAXINT, MAXINT, Zone.RegionID) ||
            !Row.Int(10, 0, MAXINT, Zone.NpcID) || !Row.IntList(11, 0, MAXINT, Zone.QuestIDs) ||
            !Row.Int(12, -MAXINT, MAXINT, Zone.InstantZoneID))
            return TEXT("the search zone, region, NPC, quests or instant zone is out of range");
        Zone.Name = Row.Text(1);
        SetHuntingZoneData(Zone);
        return nullptr;
    });
}

// ActionID, type, name, icon, description[, command, toggle group].
INT FQvGameData::ImportActionTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 7, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvActionData Action;
        if (!Row.Int(0, 0, MAXINT, Action.ActionID) || !Row.Int(1, -MAXINT, MAXINT, Action.Type))
            return TEXT("the action id or type is out of range");
        Action.Name = Row.Text(2);
        Action.IconName = Row.Text(3);
        Action.Description = Row.Text(4);
        if (Row.Num() > 5)
            Action.Command = Row.Text(5);
        if (Row.Num() > 6 && !Row.Int(6, -MAXINT, MAXINT, Action.ToggleGroup))
            return TEXT("the toggle group is not a number");
        SetActionData(Action);
        return nullptr;
    });
}

// Type, command word.
INT FQvGameData::ImportCommandTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 2, 2, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT Type = 0;
        if (!Row.Int(0, 0, MAXINT, Type))
            return TEXT("the command type is not a number from 0");
        if (Row.Text(1).IsEmpty())
            return TEXT("the command word is empty");
        SetCommand(Type, Row.Text(1));
        return nullptr;
    });
}

// Command id, command, and optionally the system string id and system message id (0 when left out).
INT FQvGameData::ImportShortcutAliasTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 2, 4, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the command id is not a number from 0");
        if (Row.Text(1).IsEmpty())
            return TEXT("the command is empty");
        INT TextIDs[2] = {};
        for (INT Index = 0; Index < 2 && Index + 2 < Row.Num(); ++Index)
        {
            if (!Row.Int(Index + 2, 0, MAXINT, TextIDs[Index]))
                return TEXT("a system string or message id is not a number from 0");
        }
        SetShortcutAlias(ID, Row.Text(1), TextIDs[0], TextIDs[1]);
        return nullptr;
    });
}

// SkillID, level, sub-level, extra value, default flag.
INT FQvGameData::ImportToppingSkillTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 5, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvToppingSkillData Skill;
        if (!Row.Int(0, 0, MAXINT, Skill.SkillID) || !Row.Int(1, 0, MaxWord, Skill.Level) ||
            !Row.Int(2, 0, MaxWord, Skill.SubLevel) || !Row.Int(3, -MAXINT, MAXINT, Skill.ExtraValue) ||
            !Row.Int(4, 0, 1, Skill.bDefault))
            return TEXT("a value is out of range");
        AddToppingSkillData(Skill);
        return nullptr;
    });
}

namespace
{
// Skill keys written as a flat list of id, level and sub-level triples.
UBOOL ReadSkillKeys(const FQvTsvRow& Row, INT Index, TArray<MagicSkillUniqueKey>& Out)
{
    TArray<INT> Values;
    if (!Row.IntList(Index, 0, MAXINT, Values) || Values.Num() % 3 != 0)
        return 0;
    for (INT At = 0; At < Values.Num(); At += 3)
    {
        if (Values[At + 1] > MaxWord || Values[At + 2] > MaxWord)
            return 0;
        Out.AddItem({Values[At], static_cast<WORD>(Values[At + 1]), static_cast<WORD>(Values[At + 2])});
    }
    return 1;
}
}

// SkillID, level, sub-level, stat kind, stat percent, stat mode, equip kind, weapon types, HP cost,
// fixed MP cost, scaled MP cost, item cost, item class id, caster effects, target effects.
INT FQvGameData::ImportSkillConditionTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 15, 15, [&](const FQvTsvRow& Row) -> const TCHAR* {
        MagicSkillUniqueKey Key;
        FQvMSConditionData Condition;
        TArray<INT> WeaponTypes;
        if (!Row.Int(0, 0, MAXINT, Key.SkillID) || !ReadNarrow(Row, 1, 0, MaxWord, Key.Level) ||
            !ReadNarrow(Row, 2, 0, MaxWord, Key.SubLevel))
            return TEXT("the skill id, level or sub-level is out of range");
        if (!ReadNarrow(Row, 3, 0, 6, Condition.StatKind) || !ReadNarrow(Row, 4, 0, MaxByte, Condition.StatPercent) ||
            !ReadNarrow(Row, 5, 0, MaxByte, Condition.StatMode) || !ReadNarrow(Row, 6, 0, 2, Condition.EquipKind) ||
            !Row.IntList(7, 0, MaxByte, WeaponTypes))
            return TEXT("the stat or equipment condition is out of range");
        if (!ReadNarrow(Row, 8, 0, MaxWord, Condition.HpCost) || !ReadNarrow(Row, 9, 0, MaxWord, Condition.FixedMpCost) ||
            !ReadNarrow(Row, 10, 0, MaxWord, Condition.ScaledMpCost) || !ReadNarrow(Row, 11, 0, MaxWord, Condition.ItemCost) ||
            !Row.Int(12, 0, MAXINT, Condition.ItemCostClassID))
            return TEXT("a cost is out of range");
        if (!ReadSkillKeys(Row, 13, Condition.CasterEffects) || !ReadSkillKeys(Row, 14, Condition.TargetEffects))
            return TEXT("the status effects are not skill id, level and sub-level triples");
        for (const INT Type : WeaponTypes)
            Condition.WeaponTypes.AddItem(static_cast<BYTE>(Type));
        SetMSConditionData(Key, Condition);
        return nullptr;
    });
}

// Skill id, skill level, decal, affect range.
INT FQvGameData::ImportMSAffectTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 4, 4, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvMSAffectData Affect;
        if (!Row.Int(0, 0, MAXINT, Affect.SkillID) || !Row.Int(1, 0, MaxWord, Affect.SkillLevel) ||
            !Row.Int(3, 0, MAXINT, Affect.AffectRange))
            return TEXT("a value is out of range");
        Affect.Decal = Row.Text(2);
        AddMSAffectData(Affect);
        return nullptr;
    });
}

// The three values (0 to 65535 each), then the soulshot and the spiritshot constant.
INT FQvGameData::ImportEnchantStatBonusTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 5, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT Values[3] = {};
        FQvEnchantStatBonus Constant;
        for (INT Index = 0; Index < 3; ++Index)
        {
            if (!Row.Int(Index, 0, MaxWord, Values[Index]))
                return TEXT("a value is not a number from 0 to 65535");
        }
        if (!Row.Float(3, Constant.First) || !Row.Float(4, Constant.Second))
            return TEXT("a constant is not a number");
        SetEnchantStatBonusConstant(Values[0], Values[1], Values[2], Constant);
        return nullptr;
    });
}

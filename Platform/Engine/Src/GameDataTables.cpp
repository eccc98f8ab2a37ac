// The game data's table files: one import per table, and the folder that holds them.
#include "GameData.h"

#include "FileManager.h"
#include "GameDatabase.h"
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

// Ties a file name to the member function that imports it; LoadTableFile calls that function on
// the game data object.
struct FTableFile
{
    const TCHAR* Name;
    INT (FQvGameData::*Import)(const FString&, const TCHAR*);
};

// LoadGameDataFolder reads these files in this order. A new table needs an entry here and an
// import with the same signature.
const FTableFile TableFiles[] = {
    {TEXT("SystemText.tsv"), &FQvGameData::ImportSystemTexts},
    {TEXT("Items.tsv"), &FQvGameData::ImportItemTable},
    {TEXT("Skills.tsv"), &FQvGameData::ImportSkillTable},
    {TEXT("Npcs.tsv"), &FQvGameData::ImportNpcTable},
    {TEXT("Quests.tsv"), &FQvGameData::ImportQuestTable},
    {TEXT("Castles.tsv"), &FQvGameData::ImportCastleTable},
    {TEXT("HuntingZones.tsv"), &FQvGameData::ImportHuntingZoneTable},
    {TEXT("Tutorials.tsv"), &FQvGameData::ImportTutorialTable},
    {TEXT("Worlds.tsv"), &FQvGameData::ImportWorldTable},
    {TEXT("Actions.tsv"), &FQvGameData::ImportActionTable},
    {TEXT("Commands.tsv"), &FQvGameData::ImportCommandTable},
    {TEXT("ToppingSkills.tsv"), &FQvGameData::ImportToppingSkillTable},
    {TEXT("Shortcutalias.txt"), &FQvGameData::ImportShortcutAliasTable},
    {TEXT("SkillConditions.tsv"), &FQvGameData::ImportSkillConditionTable},
    {TEXT("MSAffectData.tsv"), &FQvGameData::ImportMSAffectTable},
    {TEXT("EnchantStatBonus.tsv"), &FQvGameData::ImportEnchantStatBonusTable},
    {TEXT("Zones.tsv"), &FQvGameData::ImportZoneTable},
    {TEXT("StaticObjects.tsv"), &FQvGameData::ImportStaticObjectTable},
    {TEXT("Raids.tsv"), &FQvGameData::ImportRaidTable},
    {TEXT("Recipes.tsv"), &FQvGameData::ImportRecipeTable},
    {TEXT("RefineryOptions.tsv"), &FQvGameData::ImportRefineryOptionTable},
    {TEXT("Hennas.tsv"), &FQvGameData::ImportHennaTable},
    {TEXT("GameTips.tsv"), &FQvGameData::ImportGameTipTable},
    {TEXT("MacroPresets.tsv"), &FQvGameData::ImportMacroPresetTable},
    {TEXT("FlyMoves.tsv"), &FQvGameData::ImportFlyMoveTable},
};

// Returns 0 and leaves Kind alone when the field is none of the three words.
UBOOL ReadItemKind(const FQvTsvRow& Row, INT Index, BYTE& Kind)
{
    const TCHAR* Words[] = {TEXT("weapon"), TEXT("armor"), TEXT("etc")};
    for (INT Word = 0; Word < 3; ++Word)
    {
        if (Row.TextEquals(Index, Words[Word]))
        {
            // The word's position becomes the kind, so the order of Words must match
            // QVITEM_Weapon, QVITEM_Armor and QVITEM_Etc, which SetItemSubType and ImportItemRows
            // compare it with.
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

// Reads a number into a field narrower than an INT, and leaves the field unchanged if the text is
// no number or lies outside Min to Max.
template <typename T>
UBOOL ReadNarrow(const FQvTsvRow& Row, INT Index, INT Min, INT Max, T& Out)
{
    // The range is checked on the full INT before the cast. Cast first, 300 would end up as 44 in
    // a BYTE and pass unnoticed, so Min and Max must fit the type T.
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
    // The length is tested before the bytes, so a file shorter than three bytes is not read past
    // its end.
    const INT Skip = Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF ? 3 : 0;
    return FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Bytes.GetData()) + Skip,
                                              static_cast<SIZE_T>(Count - Skip)));
}

// The journal's fields of a quest row, from QuestJournalFirstField: journal name, intro,
// requirement, minimum and maximum level, quest type, mark type, zone, category (0 or 1), shown on
// the minimap only (0 or 1), cleared-quest value, target name, target location (X,Y,Z), start
// NPCs (list), start location (X,Y,Z), goal ids, goal types, goal counts, reward items and reward
// counts (lists).
constexpr INT QuestJournalFirstField = 6;
// ImportQuestTable accepts a journal only with all 20 fields, so a full quest row has 26, and the
// last index is 25.
constexpr INT QuestJournalFieldCount = 20;

UBOOL ReadLocation(const FQvTsvRow& Row, INT Index, FVector& Out)
{
    TArray<INT> Values;
    // A location must have exactly three whole numbers, such as "100,-200,30"; Out is written only
    // when they are all there.
    if (!Row.IntList(Index, -MAXINT, MAXINT, Values) || Values.Num() != 3)
        return 0;
    Out = FVector(static_cast<FLOAT>(Values[0]), static_cast<FLOAT>(Values[1]), static_cast<FLOAT>(Values[2]));
    return 1;
}

// Fills the journal part of Quest and returns null, or returns the reason the row is refused.
// Quest may be partly filled by then, so the caller must drop it. The field count has to be
// checked beforehand.
const TCHAR* ReadQuestJournal(const FQvTsvRow& Row, FQvQuestData& Quest)
{
    constexpr INT First = QuestJournalFirstField;
    // The order here follows the fields: entry 0 is filled from First + 3, which is field 9 of the
    // row, and entry 4 from field 13.
    INT* const Numbers[] = {&Quest.MinLevel, &Quest.MaxLevel, &Quest.QuestType, &Quest.MarkType, &Quest.ZoneID};
    for (INT Index = 0; Index < 5; ++Index)
    {
        // Starting at -MAXINT lets negative numbers through; just the lowest INT value is outside
        // the range.
        if (!Row.Int(First + 3 + Index, -MAXINT, MAXINT, *Numbers[Index]))
            return TEXT("a level, type, mark type or zone is not a number");
    }
    if (!Row.Int(First + 8, 0, 1, Quest.bCategory) || !Row.Int(First + 9, 0, 1, Quest.bMinimapOnly) ||
        !Row.Int(First + 10, -MAXINT, MAXINT, Quest.ClearedQuest))
        return TEXT("the category, minimap or cleared-quest value is out of range");
    // The two locations are not next to each other: the start NPC list, field First + 13, lies
    // between them and is read below with the other lists.
    if (!ReadLocation(Row, First + 12, Quest.TargetLocation) || !ReadLocation(Row, First + 14, Quest.StartNpcLocation))
        return TEXT("a location is not three numbers separated by commas");
    TArray<INT> RewardCounts;
    // The lists are read independently and their lengths are not compared, so code that pairs
    // goals with counts or items with counts can't assume equal lengths.
    if (!Row.IntList(First + 13, 0, MAXINT, Quest.StartNpcIDs) || !Row.IntList(First + 15, 0, MAXINT, Quest.GoalIDs) ||
        !Row.IntList(First + 16, -MAXINT, MAXINT, Quest.GoalTypes) || !Row.IntList(First + 17, 0, MAXINT, Quest.GoalCounts) ||
        !Row.IntList(First + 18, 0, MAXINT, Quest.RewardItemIDs) || !Row.IntList(First + 19, 0, MAXINT, RewardCounts))
        return TEXT("a list of NPCs, goals or rewards is not numbers separated by commas");
    for (const INT Count : RewardCounts)
        Quest.RewardCounts.AddItem(Count);
    Quest.JournalName = Row.Text(First);
    Quest.Intro = Row.Text(First + 1);
    Quest.Requirement = Row.Text(First + 2);
    Quest.TargetName = Row.Text(First + 11);
    return nullptr;
}

// Reads the name table of two fields (id, name) into one of the game data's named tables.
INT ImportNameTable(FQvGameData& Data, EQvNameTable Table, const FString& Text, const TCHAR* SourceName)
{
    // The callback returns null for a row it takes and a reason for one it refuses. The imports in
    // this file all work this way.
    return ImportTsvRows(Text, SourceName, 2, 2, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the id is not a number from 0");
        // An id already in the table gets the new name; other entries stay, so a second file adds
        // to the first.
        Data.SetTableName(Table, ID, Row.Text(1));
        return nullptr;
    });
}
}

// Reads, decodes and imports one file. It returns 0 only if the file can't be read: the import's
// own result is not passed on, so refused rows still count as a loaded file.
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

namespace
{
// Each "<table>.tsv" of the folder as the database's table of that name.
INT LoadGameDatabaseFolder(const FString& Folder)
{
    INT Read = 0;
    // The pattern picks the .tsv files only; the last two arguments ask for files and leave
    // directories out.
    for (const FString& Name : GFileManager->FindFiles(*(Folder * TEXT("*.tsv")), 1, 0))
    {
        const FString Path = Folder * Name;
        TArray<BYTE> Bytes;
        if (!appLoadFileToArray(Bytes, *Path))
        {
            debugf(NAME_Warning, TEXT("GameData: cannot read the table %s"), *Path);
            // One unreadable file is logged and passed over, so the other tables are still
            // imported.
            continue;
        }
        // Cutting four characters removes ".tsv", so Shops.tsv becomes the table Shops.
        QvGDB::GetGameDataBase().ImportTable(Name.LeftChop(4), DecodeTableText(Bytes), *Path);
        ++Read;
    }
    return Read;
}
}

// Reads the listed table files and then the Database folder below, and returns how many files were
// read. A missing file costs a warning and is not counted.
INT FQvGameData::LoadGameDataFolder(const TCHAR* Folder)
{
    // Removing the folder before adding it keeps it in the list once and moves it to the end. With
    // A and B loaded, loading A again gives B, A, and ReloadTableFile then reads from A.
    LoadedFolders.RemoveItem(FString(Folder));
    LoadedFolders.AddItem(Folder);
    INT Read = 0;
    for (const FTableFile& File : TableFiles)
        Read += LoadTableFile(*(FString(Folder) * File.Name), File.Import);
    return Read + LoadGameDatabaseFolder(FString(Folder) * TEXT("Database"));
}

INT FQvGameData::LoadAllScript(INT bReload)
{
    RecordLoad(TEXT("LoadAllScript"), bReload);
    INT Read = 0;
    // Works on a copy, because LoadGameDataFolder removes and adds entries in LoadedFolders while
    // this loop runs. The copy also keeps the text behind the passed folder name alive after its
    // entry is removed.
    const TArray<FString> Folders = LoadedFolders;
    // Folders are read in their earlier order, so later ones still override earlier ones. A, B
    // turns into B, A after the first and is A, B again after the second.
    for (const FString& Folder : Folders)
        Read += LoadGameDataFolder(*Folder);
    return Read;
}

UBOOL FQvGameData::LoadSystemTexts(const TCHAR* Filename)
{
    return LoadTableFile(Filename, &FQvGameData::ImportSystemTexts);
}

// String<TAB>id<TAB>text, or Message<TAB>id<TAB>kind<TAB>format[<TAB>sound<TAB>voice<TAB>screen message<TAB>screen parameter].
INT FQvGameData::ImportSystemTexts(const FString& Text, const TCHAR* SourceName)
{
    // The two record kinds differ in length, so the row limits are wide, 1 to 8, and each kind
    // checks its own count before its fields are used.
    return ImportTsvRows(Text, SourceName, 1, 8, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        if (Row.TextEquals(0, TEXT("String")))
        {
            if (Row.Num() != 3)
                return TEXT("a String record has 3 fields");
            // The same limit as in SetSystemString, checked here so that a bad id is reported as a
            // fault of its row.
            if (!Row.Int(1, 0, MaxSystemStrings - 1, ID))
                return TEXT("the id is not a number from 0 to 9999");
            SetSystemString(ID, Row.Text(2));
            return nullptr;
        }
        if (!Row.TextEquals(0, TEXT("Message")))
            return TEXT("the record kind is neither String nor Message");
        FQvSystemMsgData Record;
        // Checked before fields 1 to 3 are read, since a row may have as little as one field.
        if (Row.Num() < 4)
            return TEXT("a Message record has 4 to 8 fields");
        if (!Row.Int(1, 0, MaxSystemMessages - 1, ID))
            return TEXT("the id is not a number from 0 to 9999");
        if (!Row.Int(2, -MAXINT, MAXINT, Record.Kind))
            return TEXT("the kind is not a number");
        // Field 3 goes to the first entry and field 7 to the last. The limit of 8 fields keeps the
        // index within these five, so a further text needs both an entry here and a higher limit.
        FString* Texts[] = {&Record.Format, &Record.SoundName, &Record.VoiceName, &Record.ScreenMsg, &Record.ScreenMsgParam};
        // Texts that the row leaves out stay empty in the fresh record, and SetSystemMsgData
        // stores it whole, so nothing of an earlier message with this id remains.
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
    // INDEX_NONE means no filter, so weapons, armour and other items are all stored.
    return ImportItemRows(Text, SourceName, INDEX_NONE);
}

// Takes the same 19 fields as the full item table but stores just the weapons in it; the two
// methods below do this for armour and other items.
INT FQvGameData::ImportWeaponRows(const FString& Text, const TCHAR* SourceName)
{
    return ImportItemRows(Text, SourceName, QVITEM_Weapon);
}

INT FQvGameData::ImportArmorRows(const FString& Text, const TCHAR* SourceName)
{
    return ImportItemRows(Text, SourceName, QVITEM_Armor);
}

INT FQvGameData::ImportEtcItemRows(const FString& Text, const TCHAR* SourceName)
{
    return ImportItemRows(Text, SourceName, QVITEM_Etc);
}

// Shared by the four item imports. Kind is a QVITEM_ value to keep, or INDEX_NONE for all. An item
// is built up in a local record and stored at the end, so a refused row leaves the item data as it
// was.
INT FQvGameData::ImportItemRows(const FString& Text, const TCHAR* SourceName, INT Kind)
{
    return ImportTsvRows(Text, SourceName, 19, 19, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ClassID = 0;
        INT SubType = 0;
        FQvItemDataBase Item;
        if (!Row.Int(0, 0, MAXINT, ClassID))
            return TEXT("the class id is not a number from 0");
        // The kind must be known before the sub-type is checked, as its upper limit depends on it.
        if (!ReadItemKind(Row, 1, Item.ItemKind))
            return TEXT("the kind is not weapon, armor or etc");
        // Each range matches what the field can hold. The sub-type is read as a full INT for now,
        // since other items may have larger ones than weapons and armour.
        if (!ReadNarrow(Row, 7, 0, MaxByte, Item.CrystalType) || !ReadNarrow(Row, 8, 0, MaxWord, Item.Weight) ||
            !ReadNarrow(Row, 9, 0, MaxByte, Item.BodyPart) || !Row.Int(10, 0, MAXINT, SubType) ||
            !ReadNarrow(Row, 11, -128, 127, Item.ConsumeType))
            return TEXT("the crystal type, weight, body part, sub-type or consume type is out of range");
        // Weapon and armour types are stored in a BYTE by SetItemSubType, so 256 would become 0
        // there; other items keep the whole INT.
        if (Item.ItemKind != QVITEM_Etc && SubType > MaxByte)
            return TEXT("the weapon or armour type is above 255");
        // The price is read as 64 bits, so it may exceed what an INT holds. A shot type of -1 is
        // allowed and equals the answer GetSoulShotType gives for no shot.
        if (!Row.Int64(12, 0, MaxPrice, Item.ScriptDefaultPrice) || !Row.Int(13, -MAXINT, MAXINT, Item.SortOrder) ||
            !Row.Int(14, -1, 4, Item.SoulShotType))
            return TEXT("the price, sort order or shot type is out of range");
        if (!ReadNarrow(Row, 15, 0, MaxWord, Item.PAttack) || !ReadNarrow(Row, 16, 0, MaxWord, Item.MAttack) ||
            !ReadNarrow(Row, 17, 0, MaxWord, Item.PDefense) || !ReadNarrow(Row, 18, 0, MaxWord, Item.MDefense))
            return TEXT("an attack or defence value is not a number from 0 to 65535");
        // The filter comes after the checks, so a broken row is refused whatever its kind. A good
        // row of another kind is passed over without a reason, as it is no error.
        if (Kind != INDEX_NONE && Item.ItemKind != Kind)
            return nullptr;
        SetItemSubType(Item, SubType);
        Item.Name = Row.Text(2);
        Item.AdditionalName = Row.Text(3);
        Item.IconName = Row.Text(4);
        Item.IconPanel = Row.Text(5);
        Item.Description = Row.Text(6);
        // The item is moved, not copied, so it must not be used after this line.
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
        // Id, level and sub-level together are the key in SetMagicSkillData, so a later row with
        // the same three replaces the earlier one.
        if (!ReadNarrow(Row, 0, 0, MaxWord, Skill.SkillID) || !ReadNarrow(Row, 1, 0, MaxByte, Skill.SkillLevel) ||
            !ReadNarrow(Row, 2, 0, MaxWord, Skill.SkillSubLevel))
            return TEXT("the skill id, level or sub-level is out of range");
        // The costs may be negative but have to fit a signed 16-bit field; the cast range is a
        // full INT.
        if (!ReadNarrow(Row, 3, 0, MaxByte, Skill.OperateType) || !ReadNarrow(Row, 7, -32768, 32767, Skill.MpConsume) ||
            !ReadNarrow(Row, 8, -32768, 32767, Skill.HpConsume) || !Row.Int(9, -MAXINT, MAXINT, Skill.CastRange) ||
            !ReadNarrow(Row, 12, 0, MaxByte, Skill.MagicType))
            return TEXT("the operate type, a cost, the cast range or the magic type is out of range");
        if (!Row.Float(10, Skill.HitTime) || !Row.Float(11, Skill.ReuseDelay))
            return TEXT("the hit time or reuse delay is not a number");
        Skill.Name = Row.Text(4);
        Skill.Description = Row.Text(5);
        Skill.TexName = Row.Text(6);
        // Fields from 13 on are optional and can only be left off from the end. A row of 14 fields
        // sets the enchant name and leaves the rest at their defaults.
        if (Row.Num() > 13)
            Skill.EnchantName = Row.Text(13);
        if (Row.Num() > 14)
            Skill.EnchantDescription = Row.Text(14);
        // The count is tested before each read, so a field the row doesn't have is neither read
        // nor reported as wrong.
        if ((Row.Num() > 15 && !ReadNarrow(Row, 15, 0, MaxByte, Skill.Debuff)) ||
            (Row.Num() > 17 && !ReadNarrow(Row, 17, 0, 6, Skill.MixMagicAttribute)) ||
            (Row.Num() > 18 && !ReadNarrow(Row, 18, 0, 1, Skill.bMagicToChangeByAttribute)))
            return TEXT("the debuff type, the mixed toggle's attribute or the attribute change flag is out of range");
        if (Row.Num() > 16)
            Skill.IconPanel = Row.Text(16);
        // Handed over by move, which picks the overload that takes the row without copying its
        // texts.
        SetMagicSkillData(std::move(Skill));
        return nullptr;
    });
}

// NpcID, name, title, level, show HP[, reward experience, reward skill points, properties].
INT FQvGameData::ImportNpcTable(const FString& Text, const TCHAR* SourceName)
{
    // Besides the fields named above, a row can go on with icon, mesh, texture names separated by
    // commas, summon grade, summon count and summon sort, in fields 8 to 13.
    return ImportTsvRows(Text, SourceName, 5, 14, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        FQvNpcData Npc;
        TArray<INT> Properties;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the NPC id is not a number from 0");
        if (!Row.Int(3, 0, MAXINT, Npc.Level) || !ReadNarrow(Row, 4, 0, 1, Npc.bShowHP))
            return TEXT("the level or the show-HP flag is out of range");
        // Rewards are read as doubles, so they can be larger than an INT or have a fraction.
        if ((Row.Num() > 5 && !Row.Double(5, Npc.RewardExp)) || (Row.Num() > 6 && !Row.Double(6, Npc.RewardSP)))
            return TEXT("a reward value is not a number");
        if (Row.Num() > 7 && !Row.IntList(7, 0, MaxWord, Properties))
            return TEXT("the properties are not numbers from 0 to 65535 separated by commas");
        INT* const SummonValues[] = {&Npc.SummonGrade, &Npc.SummonMaxCount, &Npc.SummonSort};
        // Field 11 fills the first entry and field 13 the last; the limit of 14 fields keeps the
        // index within the three. A row with 12 fields sets the grade and leaves the other two at
        // their defaults.
        for (INT Field = 11; Field < Row.Num(); ++Field)
        {
            if (!Row.Int(Field, 0, MAXINT, *SummonValues[Field - 11]))
                return TEXT("a summon value is not a number from 0");
        }
        if (Row.Num() > 8)
            Npc.IconName = Row.Text(8);
        if (Row.Num() > 9)
            Npc.MeshName = Row.Text(9);
        if (Row.Num() > 10)
            Row.Text(10).ParseIntoArray(TEXT(","), &Npc.TextureNames);
        // The import list holds INTs, so the values are narrowed one by one; the upper limit of
        // 65535 above makes the cast to WORD exact.
        for (const INT Property : Properties)
            Npc.Properties.AddItem(static_cast<WORD>(Property));
        Npc.Name = Row.Text(1);
        Npc.Nick = Row.Text(2);
        SetNpcData(ID, Npc);
        return nullptr;
    });
}

// QuestID, level, name, description[, shows item counts, shows journal, then the journal's
// fields (QuestJournalFields)].
INT FQvGameData::ImportQuestTable(const FString& Text, const TCHAR* SourceName)
{
    // Three row lengths make sense here: 4 to 5 fields without or with one flag, 6 with both, and
    // 26 with the whole journal.
    return ImportTsvRows(Text, SourceName, 4, QuestJournalFirstField + QuestJournalFieldCount,
                         [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvQuestData Quest;
        if (!Row.Int(0, 0, MAXINT, Quest.QuestID) || !Row.Int(1, 0, MAXINT, Quest.Level))
            return TEXT("the quest id or level is not a number from 0");
        if ((Row.Num() > 4 && !Row.Int(4, 0, 1, Quest.bShowableItemNum)) ||
            (Row.Num() > 5 && !Row.Int(5, 0, 1, Quest.bShowableJournal)))
            return TEXT("a show flag is not 0 or 1");
        // The journal is all or nothing: 7 to 25 fields are refused. ReadQuestJournal relies on
        // this, as it reads up to field 25 without testing the count.
        if (Row.Num() > QuestJournalFirstField && Row.Num() < QuestJournalFirstField + QuestJournalFieldCount)
            return TEXT("the journal's fields are incomplete");
        if (Row.Num() > QuestJournalFirstField)
        {
            // The reason goes straight back to the importer, and the half-filled quest is dropped
            // with the local variable.
            if (const TCHAR* Reason = ReadQuestJournal(Row, Quest))
                return Reason;
        }
        Quest.Name = Row.Text(2);
        Quest.Description = Row.Text(3);
        // The quest is stored under its id and level together, so each level of a quest needs a
        // row of its own.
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
        // The region is checked before any name is stored, so a refused row leaves the castle's
        // names as they were.
        if (Row.Num() == 5 && !Row.Int(4, 0, MaxWord, Region))
            return TEXT("the region id is not a number from 0 to 65535");
        SetTableName(QVNAMES_Castle, ID, Row.Text(1));
        // Missing fields are passed over and not stored as empty, so a short row keeps the
        // location and description that an earlier file gave this castle.
        if (Row.Num() > 2)
            SetTableName(QVNAMES_CastleLocation, ID, Row.Text(2));
        if (Row.Num() > 3)
            SetTableName(QVNAMES_CastleDesc, ID, Row.Text(3));
        if (Row.Num() == 5)
            SetCastleRegionID(ID, static_cast<WORD>(Region));
        return nullptr;
    });
}

// TutorialID, name.
INT FQvGameData::ImportTutorialTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_Tutorial, Text, SourceName);
}

// WorldID, name.
INT FQvGameData::ImportWorldTable(const FString& Text, const TCHAR* SourceName)
{
    // These names are the ones ConvertWorldIDToWorldStr and ConvertWorldStrToWorldID search, so
    // two worlds with the same name can't be told apart on the way back to an id.
    return ImportNameTable(*this, QVNAMES_World, Text, SourceName);
}

// ZoneID, name, type, minimum level, maximum level, X, Y, Z, search zone, region, NPC, quest ids, instant zone
// [, description].
INT FQvGameData::ImportHuntingZoneTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 13, 14, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvHuntingZoneData Zone;
        if (!Row.Int(0, 0, MAXINT, Zone.ZoneID))
            return TEXT("the zone id is not a number from 0");
        if (!Row.Int(2, -MAXINT, MAXINT, Zone.Type) || !Row.Int(3, 0, MAXINT, Zone.MinLevel) ||
            !Row.Int(4, 0, MAXINT, Zone.MaxLevel))
            return TEXT("the type or a level is out of range");
        // GetZoneName measures its distances from this point, so it decides which zone's name a
        // place gets.
        if (!Row.Float(5, Zone.WorldLocation.X) || !Row.Float(6, Zone.WorldLocation.Y) || !Row.Float(7, Zone.WorldLocation.Z))
            return TEXT("the location is not three numbers");
        // Search zone, region and instant zone may be negative, while the NPC and the quest ids
        // may not. The quests are one field with a comma between the ids.
        if (!Row.Int(8, -MAXINT, MAXINT, Zone.SearchZoneID) || !Row.Int(9, -MAXINT, MAXINT, Zone.RegionID) ||
            !Row.Int(10, 0, MAXINT, Zone.NpcID) || !Row.IntList(11, 0, MAXINT, Zone.QuestIDs) ||
            !Row.Int(12, -MAXINT, MAXINT, Zone.InstantZoneID))
            return TEXT("the search zone, region, NPC, quests or instant zone is out of range");
        Zone.Name = Row.Text(1);
        if (Row.Num() > 13)
            Zone.Description = Row.Text(13);
        SetHuntingZoneData(Zone);
        return nullptr;
    });
}

// ActionID, type, name, icon, description[, command, toggle group, social index, requirement codes,
// second icon].
INT FQvGameData::ImportActionTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 10, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvActionData Action;
        if (!Row.Int(0, 0, MAXINT, Action.ActionID) || !Row.Int(1, -MAXINT, MAXINT, Action.Type))
            return TEXT("the action id or type is out of range");
        Action.Name = Row.Text(2);
        Action.IconName = Row.Text(3);
        Action.Description = Row.Text(4);
        // Everything after the description is optional, and each field is tested by count before
        // use. A row of 7 fields sets the command and toggle group and leaves the social index,
        // codes and second icon at their defaults.
        if (Row.Num() > 5)
            Action.Command = Row.Text(5);
        if (Row.Num() > 6 && !Row.Int(6, -MAXINT, MAXINT, Action.ToggleGroup))
            return TEXT("the toggle group is not a number");
        if (Row.Num() > 7 && !Row.Int(7, 0, MAXINT, Action.SocialIndex))
            return TEXT("the social index is out of range");
        if (Row.Num() > 8 && !Row.IntList(8, -MAXINT, MAXINT, Action.RequirementCodes))
            return TEXT("the requirement codes are not a list of numbers");
        if (Row.Num() > 9)
            Action.IconNameEx1 = Row.Text(9);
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
        // An empty word is refused, as GetCommandType would otherwise find it for empty input or
        // for a lone slash.
        if (Row.Text(1).IsEmpty())
            return TEXT("the command word is empty");
        // The word should come without its slash, because GetCommandType removes one before it
        // searches. A later row for the same type replaces the word.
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
        // Refused so that FindShortcutAliasID can't match an empty command.
        if (Row.Text(1).IsEmpty())
            return TEXT("the command is empty");
        INT TextIDs[2] = {};
        // Stops at two ids or at the end of the row, whichever comes first. With 3 fields just the
        // string id is read, and the message id stays 0.
        for (INT Index = 0; Index < 2 && Index + 2 < Row.Num(); ++Index)
        {
            if (!Row.Int(Index + 2, 0, MAXINT, TextIDs[Index]))
                return TEXT("a system string or message id is not a number from 0");
        }
        // A known id is overwritten in place, so loading the file again doesn't double the
        // aliases.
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
    // The list must divide into groups of three: "10,1,0,11,2,0" gives two keys, skill 10 level 1
    // and skill 11 level 2, while five numbers are refused.
    if (!Row.IntList(Index, 0, MAXINT, Values) || Values.Num() % 3 != 0)
        return 0;
    for (INT At = 0; At < Values.Num(); At += 3)
    {
        // Level and sub-level are stored as WORDs, so they are checked here; the list's own limit
        // has to allow the much larger skill ids. Out may already hold keys when this fails, so
        // the caller drops its record.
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
        // The three values form the key that GetMSConditionData is asked for; they belong to the
        // skill and are not stored in the condition itself.
        if (!Row.Int(0, 0, MAXINT, Key.SkillID) || !ReadNarrow(Row, 1, 0, MaxWord, Key.Level) ||
            !ReadNarrow(Row, 2, 0, MaxWord, Key.SubLevel))
            return TEXT("the skill id, level or sub-level is out of range");
        if (!ReadNarrow(Row, 3, 0, 6, Condition.StatKind) || !ReadNarrow(Row, 4, 0, MaxByte, Condition.StatPercent) ||
            !ReadNarrow(Row, 5, 0, MaxByte, Condition.StatMode) || !ReadNarrow(Row, 6, 0, 2, Condition.EquipKind) ||
            !Row.IntList(7, 0, MaxByte, WeaponTypes))
            return TEXT("the stat or equipment condition is out of range");
        // The costs fit 16 bits, but the item id is a full INT, which is why it is read without
        // narrowing.
        if (!ReadNarrow(Row, 8, 0, MaxWord, Condition.HpCost) || !ReadNarrow(Row, 9, 0, MaxWord, Condition.FixedMpCost) ||
            !ReadNarrow(Row, 10, 0, MaxWord, Condition.ScaledMpCost) || !ReadNarrow(Row, 11, 0, MaxWord, Condition.ItemCost) ||
            !Row.Int(12, 0, MAXINT, Condition.ItemCostClassID))
            return TEXT("a cost is out of range");
        if (!ReadSkillKeys(Row, 13, Condition.CasterEffects) || !ReadSkillKeys(Row, 14, Condition.TargetEffects))
            return TEXT("the status effects are not skill id, level and sub-level triples");
        // The values are at most 255 by the check above, so the cast to BYTE keeps them as they
        // are.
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
        // The range is field 3 and the decal field 2; numbers are read first so that a bad row is
        // refused before its text is copied.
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
            // The same limits as in IsEnchantStatBonusValue. SetEnchantStatBonusConstant would
            // drop a larger value without a word, so the row is refused with a reason here.
            if (!Row.Int(Index, 0, MaxWord, Values[Index]))
                return TEXT("a value is not a number from 0 to 65535");
        }
        if (!Row.Float(3, Constant.First) || !Row.Float(4, Constant.Second))
            return TEXT("a constant is not a number");
        // The order of the three values matters: 1, 2, 3 and 3, 2, 1 are different keys.
        SetEnchantStatBonusConstant(Values[0], Values[1], Values[2], Constant);
        return nullptr;
    });
}

// ZoneID, name.
INT FQvGameData::ImportZoneTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_Zone, Text, SourceName);
}

// StaticObjectID, name.
INT FQvGameData::ImportStaticObjectTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportNameTable(*this, QVNAMES_StaticObject, Text, SourceName);
}

// RaidID, monster id, monster level, zone, X, Y, Z, lowest and highest recommended level, description.
INT FQvGameData::ImportRaidTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 10, 10, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvRaidData Raid;
        if (!Row.Int(0, 0, MAXINT, Raid.RaidID) || !Row.Int(1, 0, MAXINT, Raid.MonsterID) ||
            !Row.Int(2, 0, MAXINT, Raid.MonsterLevel) || !Row.Int(3, -MAXINT, MAXINT, Raid.MonsterZone))
            return TEXT("the raid, monster, level or zone is out of range");
        // X, Y and Z are three fields of their own and may have fractions, unlike the quest
        // locations, which are one field of whole numbers.
        if (!Row.Float(4, Raid.Location.X) || !Row.Float(5, Raid.Location.Y) || !Row.Float(6, Raid.Location.Z))
            return TEXT("the location is not three numbers");
        if (!ReadNarrow(Row, 7, 0, MaxByte, Raid.RecommendMinLevel) || !ReadNarrow(Row, 8, 0, MaxByte, Raid.RecommendMaxLevel))
            return TEXT("a recommended level is not a number from 0 to 255");
        Raid.Description = Row.Text(9);
        SetRaidData(Raid);
        return nullptr;
    });
}

// Index, recipe item, paired id, product, product count, level, MP cost, success rate, multiple
// products (0 or 1), recipe item grade (0-255), description, icon, materials (item, count, recipe
// triples).
INT FQvGameData::ImportRecipeTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 13, 13, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvRecipeData Recipe;
        TArray<INT> Materials;
        if (!Row.Int(0, 0, MAXINT, Recipe.Index) || !Row.Int(1, 0, MAXINT, Recipe.RecipeItemID) ||
            !Row.Int(2, 0, MAXINT, Recipe.RecipePairID) || !Row.Int(3, 0, MAXINT, Recipe.ProductItemID))
            return TEXT("the index or an item id is not a number from 0");
        // The success rate is limited to 0 to 100, and the flag for several products to 0 or 1;
        // the other amounts just can't be negative.
        if (!Row.Int(4, 0, MAXINT, Recipe.ProductCount) || !Row.Int(5, 0, MAXINT, Recipe.Level) ||
            !Row.Int(6, 0, MAXINT, Recipe.MpConsume) || !Row.Int(7, 0, 100, Recipe.SuccessRate) ||
            !Row.Int(8, 0, 1, Recipe.bMultipleProduct) || !ReadNarrow(Row, 9, 0, MaxByte, Recipe.RecipeItemCrystalType))
            return TEXT("a count, cost, rate, flag or grade is out of range");
        // Six numbers are two materials; a count that doesn't divide by three is refused, since
        // the loop below reads three entries at a time and would run past the end.
        if (!Row.IntList(12, 0, MAXINT, Materials) || Materials.Num() % 3 != 0)
            return TEXT("the materials are not item, count and recipe triples");
        // Each step takes item, count and recipe in that order, so "57,100,0" becomes one material
        // with item 57, count 100 and recipe 0.
        for (INT Index = 0; Index < Materials.Num(); Index += 3)
            Recipe.Materials.AddItem(FQvRecipeMaterial{Materials[Index], Materials[Index + 1], Materials[Index + 2]});
        Recipe.RecipeItemDescription = Row.Text(10);
        Recipe.RecipeItemIconName = Row.Text(11);
        SetRecipeData(Recipe);
        return nullptr;
    });
}

// OptionID, quality, three description lines.
INT FQvGameData::ImportRefineryOptionTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 5, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        FQvRefineryOptionData Option;
        if (!Row.Int(0, 0, MAXINT, ID) || !Row.Int(1, -MAXINT, MAXINT, Option.Quality))
            return TEXT("the option id or quality is out of range");
        // Fields 2 to 4 fill the three descriptions by position, so an empty line stays empty and
        // does not move the next one up.
        for (INT Line = 0; Line < 3; ++Line)
            Option.Descriptions[Line] = Row.Text(2 + Line);
        SetRefineryOptionData(ID, Option);
        return nullptr;
    });
}

// HennaID, name, description, additional name, icon.
INT FQvGameData::ImportHennaTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 5, 5, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT ID = 0;
        FQvHennaData Henna;
        if (!Row.Int(0, 0, MAXINT, ID))
            return TEXT("the dye id is not a number from 0");
        Henna.Name = Row.Text(1);
        Henna.Description = Row.Text(2);
        Henna.AddName = Row.Text(3);
        Henna.IconName = Row.Text(4);
        SetHennaData(ID, Henna);
        return nullptr;
    });
}

// TipID, two values, flag (0 or 1), text, name; the tips keep the file's order.
INT FQvGameData::ImportFlyMoveTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 3, 3, [&](const FQvTsvRow& Row) -> const TCHAR* {
        INT MoveID = 0;
        INT DestinationID = 0;
        // The destination may be -1, which FlyMoveKey keeps apart for each move. The name found
        // later needs the same pair of ids.
        if (!Row.Int(0, 0, MAXINT, MoveID) || !Row.Int(1, -1, MAXINT, DestinationID))
            return TEXT("the move id or the destination id is out of range");
        SetFlyMoveName(MoveID, DestinationID, Row.Text(2));
        return nullptr;
    });
}

// Each accepted row is handed to AddGameTipData as the rows come. In the file the text, field 4,
// stands before the name, field 5.
INT FQvGameData::ImportGameTipTable(const FString& Text, const TCHAR* SourceName)
{
    return ImportTsvRows(Text, SourceName, 6, 6, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvGameTipData Tip;
        if (!Row.Int(0, 0, MAXINT, Tip.TipID) || !Row.Int(1, -MAXINT, MAXINT, Tip.Value1) ||
            !Row.Int(2, -MAXINT, MAXINT, Tip.Value2) || !ReadNarrow(Row, 3, 0, 1, Tip.bFlag))
            return TEXT("the id, a value or the flag is out of range");
        Tip.Text = Row.Text(4);
        Tip.Name = Row.Text(5);
        AddGameTipData(Tip);
        return nullptr;
    });
}

// PresetID, icon, name, description, preset text, twelve command lines.
INT FQvGameData::ImportMacroPresetTable(const FString& Text, const TCHAR* SourceName)
{
    constexpr INT CommandField = 5;
    // Lower and upper limit are the same, so a row needs a field for each command line, even an
    // empty one. Changing CommandCount changes the file format with it.
    return ImportTsvRows(Text, SourceName, CommandField + FQvMacroPresetRow::CommandCount,
                         CommandField + FQvMacroPresetRow::CommandCount, [&](const FQvTsvRow& Row) -> const TCHAR* {
        FQvMacroPresetRow Preset;
        if (!Row.Int(0, 0, MAXINT, Preset.ID) || !Row.Int(1, 0, MAXINT, Preset.Icon))
            return TEXT("the preset id or icon is not a number from 0");
        Preset.Name = Row.Text(2);
        Preset.Desc = Row.Text(3);
        Preset.PresetHtml = Row.Text(4);
        // Command 0 comes from field 5, and the exact row length above keeps the last index inside
        // the row.
        for (INT Command = 0; Command < FQvMacroPresetRow::CommandCount; ++Command)
            Preset.Commands[Command] = Row.Text(CommandField + Command);
        // Rows are handed on one by one with no check for a repeated id; SelectMacroPresets
        // returns all the rows that have the id it is asked for.
        AddMacroPresetRow(Preset);
        return nullptr;
    });
}

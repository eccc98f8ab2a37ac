// The game data's item rows: one FQvItemDataBase per item class id, with the item's kind and the
// values of that kind, and the use-count rows of items that are used up in a number of uses,
// reached through GQvItemData. Tests fill the tables directly.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "Map.h"
#include "String.h"

enum EQvItemKind : BYTE
{
    QVITEM_Weapon = 0,
    QVITEM_Armor = 1,
    QVITEM_Etc = 2,
};

struct CORE_API FQvItemDataBase
{
    DECLARE_GMALLOC_NEW

    BYTE ItemKind = QVITEM_Etc;
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString ExtraIconNames[4];
    FString IconPanel;
    FString Description;
    FString TooltipTexture;
    WORD PDefense = 0;
    WORD MDefense = 0;
    WORD PAttack = 0;
    WORD MAttack = 0;
    WORD PAttackSpeed = 0;
    WORD EnchantBonus = 0;
    FLOAT PHitRate = 0.f;
    FLOAT MHitRate = 0.f;
    FLOAT PCriRate = 0.f;
    FLOAT MCriRate = 0.f;
    WORD ShieldDefense = 0;
    BYTE ShieldDefenseRate = 0;
    BYTE MoveSpeed = 0;
    FLOAT PAvoid = 0.f;
    FLOAT MAvoid = 0.f;
    int8_t Attribution = 0;
    WORD PropertyParams = 0;
    BYTE SecurityLockable = 0;
    SQWORD ScriptDefaultPrice = 0;
    SWORD PopMsgNum = 0;
    // The quests the item is used in.
    TArray<WORD> RelatedQuestIDs;
    INT MaxEnergy = 0;
    INT LookChangeIconID = 0;
    // Values the UI hands to the scripts with the item.
    TArray<INT> ExtraValues;
    WORD Weight = 0;
    BYTE MaterialType = 0;
    SWORD Durability = 0;
    BYTE CrystalType = 0;
    // Weapons and armour: the body part the item is worn on.
    BYTE BodyPart = 0;
    // Weapons: the hand kind (0 to 14) the weapon is held in.
    BYTE HandKind = 0;
    // Weapons.
    BYTE WeaponType = 0;
    // Weapons: the icons of a refined weapon, by icon index.
    TArray<FString> VariationIconNames;
    BYTE RandomDamage = 0;
    BYTE MpConsume = 0;
    BYTE SoulshotCount = 0;
    BYTE SpiritshotCount = 0;
    // Armour.
    BYTE ArmorType = 0;
    // The stats an R-grade enchant raises, one bit each (0x4, 0x8, 0x40 ... 0x4000).
    WORD EnchantStatBits = 0;
    WORD MpBonus = 0;
    // Other items.
    int8_t ConsumeType = 0;
    INT EtcItemType = 0;
    // The meshes the world shows the item with (a weapon, a fishing lure), by index, and each
    // mesh's textures, by sub-index.
    TArray<FString> MeshNames;
    TArray<TArray<FString>> TexNames;
    // The use-count row of an item used up in a number of uses.
    INT UseCountItemID = 0;
    BYTE bArrow = 0;
    BYTE bRecipe = 0;
    // Ranks the shot items of one grade: the lower value is loaded first.
    INT SortOrder = 0;
    // The kind of shot the item is (1 to 4), -1 for an item that is none, and the weapon types a
    // weapon's shot (kinds 1 and 2) serves; an empty list serves every weapon.
    INT SoulShotType = -1;
    TArray<BYTE> ShotWeaponTypes;
    // Whether the item can be crystallized, the inventory it goes to, and the name class the game
    // data files it under.
    BYTE bCrystallizable = 0;
    int8_t InventoryType = 0;
    INT NameClass = 0;
    // Weapons: whether the weapon serves spellcasters.
    BYTE bMagicWeapon = 0;
    // What the item may be used for, one flag each (0 where it may not): the words of
    // FQvGameData::GetItemAbilityWord name them.
    static constexpr INT AbilityFlagCount = 6;
    BYTE AbilityFlags[AbilityFlagCount] = {1, 1, 1, 1, 1, 1};
    // The item's kind for its description (1 to 15; 0 none): FQvGameData::GetItemKindText.
    BYTE KindCode = 0;
    // The engine's two values that let an item be offered with a craft: the value above 0 and
    // the rule negative.
    SQWORD OfferingValue = 0;
    SWORD OfferingRule = 0;
    // The ensoul slots of the item class, for slot types 1 and 2.
    BYTE EnsoulSlotCounts[2] = {};

    // The mesh of that index and its texture of that sub-index; empty outside the lists.
    FString GetMeshName(INT Index) const { return MeshNames.IsValidIndex(Index) ? MeshNames[Index] : FString(); }
    FString GetTexName(INT Index, INT SubIndex = 0) const
    {
        return TexNames.IsValidIndex(Index) && TexNames[Index].IsValidIndex(SubIndex) ? TexNames[Index][SubIndex]
                                                                                       : FString();
    }
    // Armour and other items worn: the mesh and the two texture names for a mesh type (the body
    // kind of a character); empty for a type without them.
    struct FMeshSet
    {
        FString MeshName;
        FString TexNames[2];
    };
    TMap<INT, FMeshSet> MeshSets;
    FString GetMeshNameByType(INT MeshType) const
    {
        const FMeshSet* Set = MeshSets.Find(MeshType);
        return Set ? Set->MeshName : FString();
    }
    FString GetTexNameByType(INT MeshType, INT Index) const
    {
        const FMeshSet* Set = MeshSets.Find(MeshType);
        return Set && Index >= 0 && Index < 2 ? Set->TexNames[Index] : FString();
    }
    // Weapons: the refined weapon's icon of that index; empty outside the list.
    FString GetVariationIconTexName(INT IconIndex) const
    {
        return VariationIconNames.IsValidIndex(IconIndex) ? VariationIconNames[IconIndex] : FString();
    }
    UBOOL IsArrow() const { return bArrow != 0; }
    UBOOL IsRecipe() const { return bRecipe != 0; }
};

// How often an item can be used and how long it waits between uses.
struct FQvUseCountItemData
{
    FLOAT MaxReuseDelay = 0.f;
    BYTE MaxUseCount = 0;
    // The use counts at which the item's icon shows its effect.
    TArray<BYTE> EffectCounts;
};

// An item lying on the ground, as the engine describes it for the name shown over it.
struct FQvDroppedItem
{
    INT ClassID = 0;
    // Whether the count is shown.
    INT bShowCount = 0;
    SQWORD Count = 0;
    BYTE EnchantLevel = 0;
    BYTE RefineryVariation = 0;
    BYTE SpecialMultiplier = 0;
};

// The rows live apart from the table's index, so that a row found stays where it is while more
// rows are added (a replaced row takes the new values in place).
class CORE_API FQvItemDataTable
{
public:
    DECLARE_GMALLOC_NEW

    FQvItemDataTable() = default;
    ~FQvItemDataTable() { Clear(); }
    FQvItemDataTable(const FQvItemDataTable&) = delete;
    FQvItemDataTable& operator=(const FQvItemDataTable&) = delete;

    // The row of the class id, or null when the game data has no such item.
    const FQvItemDataBase* GetItemData(INT ClassID) const
    {
        FQvItemDataBase* const* Row = Rows.Find(ClassID);
        return Row ? *Row : nullptr;
    }
    void SetItemData(INT ClassID, const FQvItemDataBase& Row) { SetItemData(ClassID, FQvItemDataBase(Row)); }
    void SetItemData(INT ClassID, FQvItemDataBase&& Row);
    // The rows in the order they were added.
    const TMap<INT, FQvItemDataBase*>& GetRows() const { return Rows; }
    // The name and description of the class id; empty when it has none.
    FString GetItemName(INT ClassID) const;
    FString GetItemDescription(INT ClassID) const;

    // The use-count row of the id, or null.
    const FQvUseCountItemData* GetUseCountItemData(INT ID) const { return UseCountRows.Find(ID); }
    void SetUseCountItemData(INT ID, const FQvUseCountItemData& Row) { UseCountRows.Set(ID, Row); }

    void Clear();

private:
    TMap<INT, FQvItemDataBase*> Rows;
    TMap<INT, FQvUseCountItemData> UseCountRows;
};

CORE_API extern FQvItemDataTable* GQvItemData;

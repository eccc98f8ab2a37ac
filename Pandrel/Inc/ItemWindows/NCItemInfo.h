// NCItemFields and NCItemInfo: the description of one icon slot (an item, a skill, a macro, an
// action, a bookmark or a recipe) as scripts, data managers and console handlers hand it to an
// item window. The field names are the members of the script record FItemInfo and of the Flash
// item objects, so that an item crosses between those forms field by field.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;
struct FItemInfo;
struct FQvItemDataBase;
struct FQvUseCountItemData;

// The fields that an item window's NCItem and its NCItemInfo share, with the values they have
// after a reset (NCItemInfo keeps CurrentDurability at 0, NCItem at -1).
struct PANDREL_API NCItemFields
{
    static constexpr INT EnsoulSlotCount = 2;

    UTexture* IconTex = nullptr;
    UTexture* IconTexEx1 = nullptr;
    UTexture* IconTexEx2 = nullptr;
    UTexture* IconTexEx3 = nullptr;
    UTexture* IconTexEx4 = nullptr;
    UTexture* ForeTex = nullptr;
    UTexture* IconPanelTex = nullptr;
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString IconNameEx1;
    FString IconNameEx2;
    FString IconNameEx3;
    FString IconNameEx4;
    FString ForeTexture;
    FString Description;
    FString MacroCommand;
    FString IconPanel;
    FString DragSrcName;
    INT DragSrcReserved = 0;
    FLOAT pDefense = 0.f;
    FLOAT mDefense = 0.f;
    FLOAT pAttack = 0.f;
    FLOAT mAttack = 0.f;
    FLOAT pAttackSpeed = 0.f;
    FLOAT mAttackSpeed = 0.f;
    FLOAT pHitRate = 0.f;
    FLOAT mHitRate = 0.f;
    FLOAT pCriRate = 0.f;
    FLOAT mCriRate = 0.f;
    FLOAT MoveSpeed = 0.f;
    FLOAT ShieldDefense = 0.f;
    FLOAT ShieldDefenseRate = 0.f;
    FLOAT pAvoid = 0.f;
    FLOAT mAvoid = 0.f;
    INT enchant_bonus = 0;
    SQWORD n64DefaultPriceFromScript = 0;
    INT ItemType = -1;
    // The etc item type of an etc item; 2 and 7 skills, 3 an action, 4 a macro, 5 a recipe,
    // 6 a bookmark.
    INT ItemSubType = -1;
    INT ServerID = 0;
    INT ClassID = 0;
    INT Level = -1;
    INT SubLevel = 0;
    SQWORD ItemNum = 0;
    SQWORD Price = 0;
    SQWORD SlotBitType = 0;
    INT Weight = 0;
    INT MaterialType = -1;
    INT WeaponType = -1;
    INT Durability = 0;
    INT CrystalType = 0;
    INT RandomDamage = 0;
    INT MpConsume = 0;
    INT ArmorType = -1;
    INT Damaged = 0;
    INT Enchanted = 0;
    INT MpBonus = 0;
    INT SoulshotCount = 0;
    INT SpiritshotCount = 0;
    INT PopMsgNum = 0;
    INT BodyPart = -1;
    INT RefineryOp1 = 0;
    INT RefineryOp2 = 0;
    INT CurrentDurability = -1;
    // Remaining seconds of a time-limited item.
    INT CurrentPeriod = 0;
    WORD Blessed = 0;
    // 1, 2 and 3 stack.
    INT ConsumeType = 0;
    INT bEquipped = 0;
    // A caller's value (the warehouse key of a period item).
    INT Reserved = -1;
    SQWORD Reserved64 = 0;
    INT bArrow = 0;
    INT bRecipe = 0;
    SQWORD DefaultPrice = 0;
    INT bShowCount = 0;
    INT bDisabled = 0;
    INT iSkillDisabled = 0;
    INT bIsLock = 0;
    INT SecurityLockable = 0;
    INT SecurityLock = 0;
    SQWORD AllItemCount = 0;
    INT ReuseDelayShareGroupID = -1;
    INT EnchantOption1 = 0;
    INT EnchantOption2 = 0;
    INT EnchantOption3 = 0;
    // -2: none.
    SWORD AttackAttributeType = -2;
    SWORD AttackAttributeValue = 0;
    SWORD DefenseAttributeValueFire = 0;
    SWORD DefenseAttributeValueWater = 0;
    SWORD DefenseAttributeValueWind = 0;
    SWORD DefenseAttributeValueEarth = 0;
    SWORD DefenseAttributeValueHoly = 0;
    SWORD DefenseAttributeValueUnholy = 0;
    INT Attribution = 0;
    INT PropertyParams = 0;
    INT IsZBPremium = 0;
    INT ZB_CurrentEnergy = -1;
    INT ZB_MaxEnergy = -1;
    INT LookChangeIconID = 0;
    INT LookChangeItemID = 0;
    FString LookChangeIconPanel;
    FString LookChangeItemName;
    UTexture* LookChangeIconPanelTex = nullptr;
    TArray<INT> EnsoulOptionIDs[EnsoulSlotCount];
    INT Order = 0;
    // 1-4 select IconTexEx1-IconTexEx4, any other value IconTex.
    INT IconIndex = 0;
    INT IsToggleSkill = 0;
    INT IsToggle = 0;
    FString tooltipTexutre;
    INT CurUseCount = 0;
    INT MaxUseCount = 0;
    // Seconds of reuse delay left when received, the full delay, and the clock (appSecondsQPC)
    // when it was received.
    FLOAT RemainReuseDelay = 0.f;
    FLOAT MaxReuseDelay = 0.f;
    FLOAT ReceivedAppSec = 0.f;

    // Every field back to the values above, with the given current durability.
    void ResetFields(INT InCurrentDurability);
    // Every shared field from the script record: 64-bit values from their halves, flags from
    // their bits, 16-bit fields from the low 16 bits. The lock flags and PropertyParams only when
    // bLockFlags; no texture is set.
    void SetFromScript(const FItemInfo& Info, UBOOL bLockFlags);
    // Every shared field into the script record: 64-bit values split (high half first), 16-bit
    // values widened, each flag's lowest bit into its bit (the sets' other bits kept).
    void CopyToScript(FItemInfo& Info) const;
    // The 16-bit attribute values.
    void SetAttributes(const SWORD (&Values)[8]);
    // The combat values of the item's game-data row: defences, attacks, attack speed, hit,
    // critical and avoid rates, move speed and shield defence (not the price or enchant bonus).
    void SetCombatValues(const FQvItemDataBase& Row);
};

class PANDREL_API NCItemInfo : public NCItemFields
{
public:
    NCItemInfo();
    explicit NCItemInfo(const FItemInfo& Info);

    // NCItemInfo::Clear, then every shared field of the script record.
    void Set(const FItemInfo& Info);
    // Every field back to its default except the attribute values.
    void Clear();
    // Loads the textures named by the fields (bFallback: a missing texture gives the window
    // core's fallback texture).
    void LoadIconTex(INT bFallback);

    // Whose item a shortcut's record names: 1 the player's, 2 the pet's.
    INT OwnerKind = 0;
};

// The use-count row of the item's game data; null when it has none.
PANDREL_API const FQvUseCountItemData* FindUseCountData(INT ClassID);
// Whether the use-count row of ClassID lists CurUseCount + 1 among its effect counts, compared as
// 8-bit values; 0 without a row.
PANDREL_API INT IsUseCountHighlighted(INT ClassID, INT CurUseCount);

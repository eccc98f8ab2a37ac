// The console's stateless item queries: full item names, icons and grades, class steps, castle
// and manor names, the captions of body slots, weapon types and attack speeds from the game
// data's system strings, the power of shots, and action records.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "ItemData.h"
#include "Window/NWndUtil.h"

#include <algorithm>

namespace
{
// These three are the values GetSlotTypeString matches its ItemKind argument against. Kinds 3 and
// 4 are handled there too, as plain numbers.
constexpr INT QueryItemKindWeapon = 0;
constexpr INT QueryItemKindArmor = 1;
constexpr INT QueryItemKindAccessory = 2;
constexpr BYTE SigilArmorType = 4;
constexpr BYTE MagicalArmorType = 3;

// Without game data this gives an empty string, so the captions below need no check of their own
// before asking for a text.
FString SystemString(INT Index)
{
    return GQvGameData ? GQvGameData->GetSystemString(Index) : FString();
}

// A negative id is turned away before the lookup. The kind is tested along with the type, so an
// item of another kind never passes, whatever its ArmorType holds.
UBOOL IsArmorOfType(INT ClassID, BYTE ArmorType)
{
    const FQvItemDataBase* Data = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Data && Data->ItemKind == QVITEM_Armor && Data->ArmorType == ArmorType;
}

// The class ids of each class step, as ranges (a single class is a range of one).
struct FClassRange
{
    INT First;
    INT Last;
    INT Step;
};
// The ranges do not overlap, so their order does not affect the result. They leave gaps, for
// example 58 to 87 and 119 to 122, and ids there have no step. A new range must stay clear of the
// existing ones, because the first match wins.
constexpr FClassRange ClassSteps[] = {
    {0, 0, 1},     {10, 10, 1},   {18, 18, 1},   {25, 25, 1},   {31, 31, 1},   {38, 38, 1},   {44, 44, 1},
    {49, 49, 1},   {53, 53, 1},   {123, 124, 1}, {182, 183, 1}, {1, 1, 2},     {4, 4, 2},     {7, 7, 2},
    {11, 11, 2},   {15, 15, 2},   {19, 19, 2},   {22, 22, 2},   {26, 26, 2},   {29, 29, 2},   {32, 32, 2},
    {35, 35, 2},   {39, 39, 2},   {42, 42, 2},   {45, 45, 2},   {47, 47, 2},   {50, 50, 2},   {54, 54, 2},
    {56, 56, 2},   {125, 126, 2}, {184, 185, 2}, {2, 3, 3},     {5, 6, 3},     {8, 9, 3},     {12, 14, 3},
    {16, 17, 3},   {20, 21, 3},   {23, 24, 3},   {27, 28, 3},   {30, 30, 3},   {33, 34, 3},   {36, 37, 3},
    {40, 41, 3},   {43, 43, 3},   {46, 46, 3},   {48, 48, 3},   {51, 52, 3},   {55, 55, 3},   {57, 57, 3},
    {88, 118, 3},  {127, 136, 3}, {186, 187, 3}, {139, 146, 4}, {190, 191, 4}, {148, 181, 5}, {188, 189, 5},
};

// Shots are no stronger past this enchant level.
constexpr INT MaxShotPowerLevel = 30;

// The result points into the table's own string and is no copy, so it holds only while that entry
// stays unchanged. It is null when there is no game data or no entry for the castle.
const TCHAR* CastleText(EQvNameTable Table, INT CastleID)
{
    const FString* Text = GQvGameData ? GQvGameData->FindTableName(Table, CastleID) : nullptr;
    return Text ? **Text : nullptr;
}

FQvEnchantStatBonus ShotConstant(INT First, INT Second, INT Third)
{
    return GQvGameData ? GQvGameData->GetEnchantStatBonusConstant(First, Second, Third) : FQvEnchantStatBonus();
}

// Indexed by manor id less one: manor 1 takes string 1049 and manor 9, the last, takes 1056. The
// order of the entries is therefore the order of the ids.
constexpr INT ManorNameStrings[] = {1049, 1052, 1053, 1057, 1060, 1059, 1248, 1247, 1056};

// Weapon types 1 to 18; 0 for a type without a caption.
constexpr INT WeaponTypeStrings[] = {43, 44, 45, 46, 47, 48, 49, 504, 0, 3184, 1648, 1649, 1650, 0, 1970, 0, 1649, 2527};

// Armour slots whose caption is an exact slot value.
struct FSlotCaption
{
    // Compared as a whole value, so a slot value with two bits set matches no row unless that
    // exact sum is listed.
    SQWORD Slot;
    INT String;
    // Followed by " / " and the armour type's name.
    UBOOL bWithArmorType;
};
// Slot 0x100 is left out because its caption depends on the armour type; ArmorSlotCaption handles
// it before it searches this table.
constexpr FSlotCaption ArmorSlotCaptions[] = {
    {0x1, 229, 0},     {0x40, 230, 0},    {0x80, 231, 0},    {0x200, 232, 0},  {0x1000, 233, 0},
    {0x2000, 234, 0},  {0x10000, 1024, 0}, {0x40000, 1024, 0}, {0x80000, 1024, 0}, {0x400, 235, 1},
    {0x800, 236, 1},   {0x8000, 542, 1},
};

// Used only for the rows marked bWithArmorType. With armour type 1, slot 0x400 reads as string
// 235, " / " and string 245.
FString ArmorTypeName(INT ArmorType)
{
    switch (ArmorType)
    {
    case 1:
        return SystemString(245);
    case 2:
        return SystemString(246);
    case 3:
        return SystemString(244);
    default:
        return FString();
    }
}

// The accessory slots in the order they are tested: any bit of the mask gives the caption.
struct FAccessoryCaption
{
    // Needs 64 bits: the last row's mask, 0x1F0 shifted left by 32, covers bits 36 to 40.
    SQWORD Mask;
    INT String;
};
// No two masks share a bit, so the order matters only for an item whose slot bits fall in several
// rows; it gets the caption of the first.
constexpr FAccessoryCaption AccessoryCaptions[] = {
    {0x6, 237},      {0x8, 238},       {0x30, 239}, {0x100000, 1636}, {0x200000, 1637},
    {0xFC00000, 1638}, {0x1F0LL << 32, 3638},
};

// Returns 1 and writes Out only when a caption is found; otherwise Out keeps what it held.
UBOOL ArmorSlotCaption(SQWORD SlotBits, FString& Out, INT ArmorType)
{
    // 0x80000 is the highest slot in the table, so nothing above it could match, and zero or
    // negative values name no slot.
    if (SlotBits < 1 || SlotBits > 0x80000)
        return 0;
    // This slot has two captions: 1987 for sigil armour and 231, the same as slot 0x80, for the
    // rest.
    if (SlotBits == 0x100)
    {
        Out = SystemString(ArmorType == SigilArmorType ? 1987 : 231);
        return 1;
    }
    for (const FSlotCaption& Caption : ArmorSlotCaptions)
    {
        if (Caption.Slot != SlotBits)
            continue;
        Out = SystemString(Caption.String);
        if (Caption.bWithArmorType)
            Out += FString(TEXT(" / ")) + ArmorTypeName(ArmorType);
        return 1;
    }
    return 0;
}
}

// On failure Out is left as it was, so callers should go by the return value. An item with an
// additional name gets both joined by a hyphen, "Name-Additional"; one without gets the plain
// name.
UBOOL NConsoleWnd::MakeFullItemName(FString& Out, INT ClassID)
{
    const FQvItemDataBase* Data = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    if (!Data || Data->Name.IsEmpty())
        return 0;
    Out = Data->AdditionalName.IsEmpty() ? Data->Name : FString::Printf(TEXT("%s-%s"), *Data->Name, *Data->AdditionalName);
    return 1;
}

// The pointer leads into the item's own data and is null for a negative or unknown id, so a caller
// must test it before use.
const TCHAR* NConsoleWnd::GetIconName(INT ClassID)
{
    const FQvItemDataBase* Data = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Data ? *Data->IconName : nullptr;
}

UBOOL NConsoleWnd::IsSigilArmor(INT ClassID)
{
    return IsArmorOfType(ClassID, SigilArmorType);
}

UBOOL NConsoleWnd::IsMagicalArmor(INT ClassID)
{
    return IsArmorOfType(ClassID, MagicalArmorType);
}

// Finds the first range that holds the id: 100 lies in 88 to 118 and gives 3, while 60 lies in no
// range and gives -1.
INT NConsoleWnd::GetClassStep(INT ClassID)
{
    for (const FClassRange& Range : ClassSteps)
    {
        if (ClassID >= Range.First && ClassID <= Range.Last)
            return Range.Step;
    }
    return -1;
}

FString NConsoleWnd::GetManorName(INT ManorID)
{
    return ManorID >= 1 && ManorID <= INT(std::size(ManorNameStrings)) ? SystemString(ManorNameStrings[ManorID - 1])
                                                                        : FString();
}

// Out is written only when a caption applies. An unknown kind or slot leaves the old text, so a
// caller that reuses a string must clear it first. ArmorType matters for armour alone.
void NConsoleWnd::GetSlotTypeString(INT ItemKind, SQWORD SlotBits, FString& Out, INT ArmorType)
{
    switch (ItemKind)
    {
    case QueryItemKindWeapon:
        if (SlotBits == 0x80 || SlotBits == 0x100)
            Out = SystemString(242);
        else if (SlotBits == 0x4000)
            Out = SystemString(243);
        break;
    case QueryItemKindArmor:
        ArmorSlotCaption(SlotBits, Out, ArmorType);
        break;
    case QueryItemKindAccessory:
        for (const FAccessoryCaption& Caption : AccessoryCaptions)
        {
            if (SlotBits & Caption.Mask)
            {
                Out = SystemString(Caption.String);
                // Leaves only the loop over the captions, so the first matching row decides; the
                // break after the loop ends the case.
                break;
            }
        }
        break;
    // Kinds 3 and 4 have one caption each, whatever the slot bits are.
    case 3:
        Out = SystemString(240);
        break;
    case 4:
        Out = SystemString(241);
        break;
    default:
        break;
    }
}

FString NConsoleWnd::GetWeaponTypeString(INT WeaponType)
{
    // Types outside 1 to 18 and the table's zero entries (types 9, 14 and 16) both end up as 0,
    // which gives an empty string instead of a lookup of string 0.
    const INT String = WeaponType >= 1 && WeaponType <= INT(std::size(WeaponTypeStrings)) ? WeaponTypeStrings[WeaponType - 1] : 0;
    return String ? SystemString(String) : FString();
}

FString NConsoleWnd::GetAttackSpeedString(INT AttackSpeed)
{
    // The bounds are exclusive at the top: up to 259 gives 310, 260 to 308 gives 309, 309 to 351
    // gives 308, 352 to 405 gives 307, and 406 or more gives 306. A speed of 333 thus reads as
    // string 308.
    const INT String = AttackSpeed < 260 ? 310 : AttackSpeed < 309 ? 309 : AttackSpeed < 352 ? 308 : AttackSpeed < 406 ? 307 : 306;
    return SystemString(String);
}

const TCHAR* NConsoleWnd::GetActionName(INT ActionID)
{
    const FQvActionData* Action = GetActionData(ActionID);
    return Action ? *Action->Name : nullptr;
}

const FQvActionData* NConsoleWnd::GetActionData(INT ActionID)
{
    return GQvGameData ? GQvGameData->GetActionData(ActionID) : nullptr;
}

const TCHAR* NConsoleWnd::GetCastleName(INT CastleID)
{
    return CastleText(QVNAMES_Castle, CastleID);
}

const TCHAR* NConsoleWnd::GetCastleLocationName(INT CastleID)
{
    return CastleText(QVNAMES_CastleLocation, CastleID);
}

const TCHAR* NConsoleWnd::GetCastleDesc(INT CastleID)
{
    return CastleText(QVNAMES_CastleDesc, CastleID);
}

// Without game data the region is 0, not a negative marker.
INT NConsoleWnd::GetCastleRegionID(INT CastleID)
{
    return GQvGameData ? GQvGameData->GetCastleRegionID(CastleID) : 0;
}

FLOAT NConsoleWnd::GetSoulShotPower(INT First, INT Level, INT Second, INT Third)
{
    // The level multiplies the constant's first part and counts up to 30 only: with a constant of
    // 1.5, level 20 gives 30, and level 35 gives 45, the same as level 30.
    return static_cast<FLOAT>(std::min(Level, MaxShotPowerLevel)) * ShotConstant(First, Second, Third).First;
}

FLOAT NConsoleWnd::GetSpiritShotPower(INT First, INT Level, INT Second, INT Third)
{
    // The same product as for soul shots, but with the second part of the same constant.
    return static_cast<FLOAT>(std::min(Level, MaxShotPowerLevel)) * ShotConstant(First, Second, Third).Second;
}

// A null source leaves Out untouched instead of emptying it.
void NConsoleWnd::GetNewLineString(const TCHAR* Source, FString& Out)
{
    if (Source)
        Out = NWndUtil::GetNewLineString(FString(Source));
}

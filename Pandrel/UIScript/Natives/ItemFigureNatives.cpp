// The item figure natives of UUIScript: attack and defence with their enchant bonus, the power
// of shots, the bonuses enchanting adds at the R grades, grade names and icons, slot captions,
// how many of an item the player carries and its jewel place. The figures come from the console's
// item operations, which answer the base value alone for a crystal type outside their tables.
#include "Texture.h"
#include "UserRecord.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Texture.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPhysicalDamage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMagicalDamage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPhysicalDefense)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetMagicalDefense)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetShieldDefense)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSoulShotPower)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSpiritShotPower)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetItemBonusEnchantValue)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSlotTypeString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetItemGradeString)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetItemGradeTextureName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetInventoryItemCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetJewelIndex)

namespace
{
// Weapons: attack type, body-part mask, crystal type, enchant level, base value and kind.
void ItemFigureNativesDamage(FFrame& Stack, void* const Result, INT (*Damage)(INT, SQWORD, INT, INT, INT, INT))
{
    const INT AttackType = ReadParam<INT>(Stack);
    const FINT64 SlotBits = ReadParam<FINT64>(Stack);
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT BaseValue = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, Damage(AttackType, SlotBits.Get(), CrystalType, Level, BaseValue, Kind));
}

// Armour: crystal type, enchant level, base value and kind.
void ItemFigureNativesDefense(FFrame& Stack, void* const Result, INT (*Defense)(INT, INT, INT, INT))
{
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT BaseValue = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, Defense(CrystalType, Level, BaseValue, Kind));
}

// Shots: the first key, the enchant level and the other two keys of the enchant stat constant.
void ItemFigureNativesShotPower(FFrame& Stack, void* const Result, FLOAT (*Power)(INT, INT, INT, INT))
{
    const INT First = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    const INT Third = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FLOAT>(Result, Power(First, Level, Second, Third));
}
}

void UUIScript::execGetPhysicalDamage(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPhysicalDamage);
    ItemFigureNativesDamage(Stack, Result, &NConsoleWnd::GetPhysicalDamage);
    unguard;
}

void UUIScript::execGetMagicalDamage(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMagicalDamage);
    ItemFigureNativesDamage(Stack, Result, &NConsoleWnd::GetMagicalDamage);
    unguard;
}

void UUIScript::execGetPhysicalDefense(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPhysicalDefense);
    ItemFigureNativesDefense(Stack, Result, &NConsoleWnd::GetPhysicalDefense);
    unguard;
}

void UUIScript::execGetMagicalDefense(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetMagicalDefense);
    ItemFigureNativesDefense(Stack, Result, &NConsoleWnd::GetMagicalDefense);
    unguard;
}

void UUIScript::execGetShieldDefense(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetShieldDefense);
    ItemFigureNativesDefense(Stack, Result, &NConsoleWnd::GetShieldDefense);
    unguard;
}

void UUIScript::execGetSoulShotPower(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSoulShotPower);
    ItemFigureNativesShotPower(Stack, Result, &NConsoleWnd::GetSoulShotPower);
    unguard;
}

void UUIScript::execGetSpiritShotPower(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSpiritShotPower);
    ItemFigureNativesShotPower(Stack, Result, &NConsoleWnd::GetSpiritShotPower);
    unguard;
}

void UUIScript::execGetItemBonusEnchantValue(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetItemBonusEnchantValue);
    const INT ClassID = ReadParam<INT>(Stack);
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    TOutParam<FItemEnchantBonusValue> Bonus(Stack);
    FinishParams(Stack);
    NConsoleWnd::GetItemBonusEnchantValue(ClassID, CrystalType, Level, Kind, *Bonus);
    ReturnBool(Result, true);
    unguard;
}

void UUIScript::execGetSlotTypeString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSlotTypeString);
    const INT ItemKind = ReadParam<INT>(Stack);
    const FINT64 SlotBits = ReadParam<FINT64>(Stack);
    const INT ArmorType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The caption goes straight into the result: a combination without one leaves it as the
    // caller had it.
    NConsoleWnd::GetSlotTypeString(ItemKind, SlotBits.Get(), *static_cast<FString*>(Result), ArmorType);
    unguard;
}

void UUIScript::execGetItemGradeString(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetItemGradeString);
    const INT CrystalType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const TCHAR* Grade = NConsoleWnd::GetItemGradeString(CrystalType);
    ReturnValue<FString>(Result, FString(Grade ? Grade : TEXT("")));
    unguard;
}

void UUIScript::execGetItemGradeTextureName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetItemGradeTextureName);
    const INT CrystalType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const UTexture* Texture = NConsoleWnd::GetItemGradeTexPtrFromCrystalType(CrystalType);
    ReturnValue<FString>(Result, Texture ? Texture->GetName() : FString());
    unguard;
}

void UUIScript::execGetInventoryItemCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetInventoryItemCount);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FINT64>(Result, FINT64(NCInventoryManager::GetItemCount(ClassID)));
    unguard;
}

// The lowest jewel place of the player whose server id equals the item's, whatever the id's sign
// (a 32-bit id above 2^31 arrives negative); -1 for none and without the player.
void UUIScript::execGetJewelIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetJewelIndex);
    const FItemID Item = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    INT Place = -1;
    for (INT Index = 0; Player && Place < 0 && Index < User::JewelCount; ++Index)
    {
        if (Player->JewelServerIDs[Index] == Item.ServerID)
            Place = Index;
    }
    ReturnValue<INT>(Result, Place);
    unguard;
}

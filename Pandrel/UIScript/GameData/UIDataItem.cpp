// UUIDATA_ITEM: the static item data of the game, and the central cache's walk over the item table
// with a filtered search. Only the class id of an item id is read.
#include "GameData/UIDataClasses.h"

#include "GameData.h"
#include "ItemData.h"
#include "GameData/NItemDataManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "DataNatives.h"

using namespace DataNatives;

// Answers script questions about items from the static rows in GQvItemData. A native takes its
// parameters off the script stack in the script's order, looks up a row or asks a manager, then
// writes the result; a missing row gives an empty string, 0 or false. The first, next and
// find-next natives instead drive a walk whose position is kept by the NCDataManager, so the
// scripts pass no current id. Questions about item sets go on to GQvGameData, and refined names to
// NItemDataManager.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_ITEM)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, FindNextID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetDataCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetEtcItemTextureName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetFirstID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetInventoryType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemAdditionalName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemCrystalType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemDataType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemDescriptionAdditionData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemInfoString)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemNameClass)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemSetEnchantEffectNum)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemTextureName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetItemWeight)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetNextID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetRefineryItemName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemEnchantConditionalValue)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemEnchantEffectDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemFirstID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemNum)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemPeaceEffectDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, GetSetItemPeaceEffectNum)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, IsCrystallizable)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, IsExistSetItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ITEM, IsMagicWeapon)

namespace
{
// A class id without a row is an ordinary case: the callers in this namespace and in the natives
// below test the pointer for null before using it.
const FQvItemDataBase* ItemRow(INT ClassID)
{
    return GQvItemData->GetItemData(ClassID);
}

// Reads the item id and finishes: its row, or null.
const FQvItemDataBase* ReadItemRow(FFrame& Stack)
{
    return ItemRow(ReadClassIDOnly(Stack));
}

// The pointer to member picks the field, so one body serves the name, additional name, description
// and icon natives. Without a row the script gets an empty string, which it cannot tell from a row
// whose field is empty.
void ReturnRowText(FFrame& Stack, void* const Result, FString FQvItemDataBase::*Field)
{
    const FQvItemDataBase* Row = ReadItemRow(Stack);
    ReturnString(Result, Row ? Row->*Field : FString());
}

// The cast brings the field to the INT the script expects, whatever integer type the row uses. An
// unknown id gives 0, the same answer as a row that really holds 0.
template <typename TField>
void ReturnRowNumber(FFrame& Stack, void* const Result, TField FQvItemDataBase::*Field)
{
    const FQvItemDataBase* Row = ReadItemRow(Stack);
    ReturnValue<INT>(Result, Row ? static_cast<INT>(Row->*Field) : 0);
}

// Narrows a view from both ends and copies only once, at the end. Blanks inside stay, so "  long
// sword " becomes "long sword". Text made of blanks alone ends up empty, which FItemFilter takes
// as no name filter. Only spaces and tabs count as blanks; a line break is kept.
FString TrimBlanks(const FString& Text)
{
    std::u16string_view View = Text.View();
    const auto IsBlank = [](TCHAR Character) { return Character == u' ' || Character == u'\t'; };
    // The emptiness test has to come first: front() on an empty view is undefined, and text made
    // only of blanks does shrink to nothing here.
    while (!View.empty() && IsBlank(View.front()))
        View.remove_prefix(1);
    while (!View.empty() && IsBlank(View.back()))
        View.remove_suffix(1);
    return FString(View);
}

// The three conditions of a FindNextID search. A default filter lets every item pass, since an
// empty name and a negative type each switch their own condition off.
struct FItemFilter
{
    FString Name;
    INT ItemType = -1;
    INT CrystalType = -1;

    // The name contains the filter's (letter case ignored), and the types match those asked for.
    bool Passes(const NCItem& Item) const
    {
        // Both names are brought to capitals before the search, so "sword" finds "Long Sword". The
        // position is compared with INDEX_NONE because a match at the very start is position 0.
        // Type 0 is a real condition; only negative types mean that anything goes.
        return (Name.IsEmpty() || Item.Name.Caps().InStr(Name.Caps()) != INDEX_NONE) &&
               (ItemType < 0 || ItemType == Item.ItemType) && (CrystalType < 0 || CrystalType == Item.CrystalType);
    }
};

// The language types that put the restriction word first and end the text with a full stop, and
// those that name the first use flag with its second word.
bool RestrictionWordFirst()
{
    // Type 1 shares the word order with 8 and 9 but not their wording of the first flag, so the
    // two tests cannot be merged.
    return GLanguageType == 1 || GLanguageType == 8 || GLanguageType == 9;
}
bool UsesFirstFlagSecondWord()
{
    return GLanguageType == 8 || GLanguageType == 9;
}

// What an item may not be used for: the words of its cleared use flags, the fourth flag last.
FString RestrictionText(const FQvItemDataBase& Row)
{
    // These numbers index both the row's flags and the word table, so the order here changes only
    // where a word stands in the text. With flags 3 and 4 cleared, the word of flag 4 comes before
    // that of flag 3.
    constexpr INT FlagOrder[] = {0, 1, 2, 4, 5, 3};
    FString Words;
    for (INT Flag : FlagOrder)
    {
        // A flag that is set allows the use and adds nothing; only a cleared flag puts its word in
        // the text.
        if (Row.AbilityFlags[Flag] != 0)
            continue;
        // The && binds before the ?:, so the second word replaces the normal one only for flag 0
        // and only in language types 8 and 9.
        Words += Flag == 0 && UsesFirstFlagSecondWord() ? GQvGameData->ItemFirstAbilitySecondWord
                                                         : GQvGameData->ItemAbilityWords[Flag];
        Words += TEXT("/");
    }
    // An item with all six flags set has no restriction, so the restriction word must not appear
    // alone. Past this point the text ends with a slash.
    if (Words.IsEmpty())
        return Words;
    // Each word was followed by a slash; this drops the last one, so "A/B/" becomes "A/B".
    Words = Words.LeftChop(1);
    const FString& Restriction = GQvGameData->ItemRestrictionWord;
    // With the words "A/B" and the restriction word "R", language types 1, 8 and 9 get "R A/B."
    // and the others "A/B R".
    return RestrictionWordFirst() ? Restriction + TEXT(" ") + Words + TEXT(".") : Words + TEXT(" ") + Restriction;
}

// The kind codes with a text: 1 to 6 and 8 to 15.
FString KindText(INT KindCode)
{
    // Code 7, codes below 1 and codes above 15 give an empty string without asking the game data.
    const bool bHasText = (KindCode >= 1 && KindCode <= 6) || (KindCode >= 8 && KindCode <= 15);
    return bHasText ? GQvGameData->GetItemKindText(KindCode) : FString();
}
}

void UUIDATA_ITEM::execGetDataCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetDataCount);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvItemData->GetRows().Num());
    unguard;
}

// A script's walk starts here and goes on with GetNextID. The two differ only in the manager
// method they pass to ReturnWalkID, which handles the stack and the result.
void UUIDATA_ITEM::execGetFirstID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetFirstID);
    ReturnWalkID(Stack, Result, &NCDataManager::ItemDataGetFirstID);
    unguard;
}

void UUIDATA_ITEM::execGetNextID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetNextID);
    ReturnWalkID(Stack, Result, &NCDataManager::ItemDataGetNextID);
    unguard;
}

// Goes on from where the manager's walk stands, not from an id the script gives. Repeated calls
// with the same filter therefore give one match after another, and -1 marks the end.
void UUIDATA_ITEM::execFindNextID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execFindNextID);
    FItemFilter Filter;
    Filter.Name = TrimBlanks(ReadParam<FString>(Stack));
    Filter.ItemType = ReadParam<INT>(Stack);
    Filter.CrystalType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Stays -1 when there is no data manager or the walk runs out before an item passes.
    INT Found = -1;
    if (NCDataManager* Data = DataManager())
    {
        for (;;)
        {
            // Set to null again on each step, so that a row from the step before can never be
            // tested under a new id.
            const FQvItemDataBase* Row = nullptr;
            const INT ClassID = Data->ItemDataGetNextIDAndData(Row);
            // The end mark of the walk. Apart from a match this is the only way out of the loop.
            if (ClassID == -1)
                break;
            // An id without a row is skipped and the walk goes on. The filter works on an NCItem,
            // so one is built from the row; it is a temporary that lasts just for this test.
            if (Row && Filter.Passes(*FTempItem(ClassID, *Row)))
            {
                Found = ClassID;
                break;
            }
        }
    }
    ReturnItemID(Result, Found);
    unguard;
}

void UUIDATA_ITEM::execGetItemName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemName);
    ReturnRowText(Stack, Result, &FQvItemDataBase::Name);
    unguard;
}

void UUIDATA_ITEM::execGetItemAdditionalName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemAdditionalName);
    ReturnRowText(Stack, Result, &FQvItemDataBase::AdditionalName);
    unguard;
}

void UUIDATA_ITEM::execGetItemDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemDescription);
    ReturnRowText(Stack, Result, &FQvItemDataBase::Description);
    unguard;
}

void UUIDATA_ITEM::execGetItemTextureName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemTextureName);
    ReturnRowText(Stack, Result, &FQvItemDataBase::IconName);
    unguard;
}

// The texture of the item's first mesh (a lure's texture), which is not its icon.
void UUIDATA_ITEM::execGetEtcItemTextureName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetEtcItemTextureName);
    const FQvItemDataBase* Row = ReadItemRow(Stack);
    ReturnString(Result, Row ? Row->GetTexName(0) : FString());
    unguard;
}

void UUIDATA_ITEM::execGetItemDataType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemDataType);
    ReturnRowNumber(Stack, Result, &FQvItemDataBase::ItemKind);
    unguard;
}

void UUIDATA_ITEM::execGetItemCrystalType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemCrystalType);
    ReturnRowNumber(Stack, Result, &FQvItemDataBase::CrystalType);
    unguard;
}

void UUIDATA_ITEM::execGetItemWeight(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemWeight);
    ReturnRowNumber(Stack, Result, &FQvItemDataBase::Weight);
    unguard;
}

void UUIDATA_ITEM::execIsCrystallizable(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execIsCrystallizable);
    const FQvItemDataBase* Row = ReadItemRow(Stack);
    ReturnBool(Result, Row && Row->bCrystallizable);
    unguard;
}

void UUIDATA_ITEM::execIsMagicWeapon(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execIsMagicWeapon);
    const FQvItemDataBase* Row = ReadItemRow(Stack);
    // The kind is tested as well as the flag, so a row that is not a weapon answers false even
    // with bMagicWeapon set.
    ReturnBool(Result, Row && Row->ItemKind == QVITEM_Weapon && Row->bMagicWeapon);
    unguard;
}

void UUIDATA_ITEM::execGetInventoryType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetInventoryType);
    // This native's parameter is a plain integer, not an item id structure, so it cannot go
    // through ReadItemRow. Reading the wrong type would take the script's parameters apart
    // wrongly.
    const FQvItemDataBase* Row = ItemRow(ReadIntOnly(Stack));
    ReturnValue<INT>(Result, Row ? Row->InventoryType : 0);
    unguard;
}

void UUIDATA_ITEM::execGetItemNameClass(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemNameClass);
    ReturnValue<INT>(Result, GQvGameData->GetItemNameClass(ReadClassIDOnly(Stack)));
    unguard;
}

void UUIDATA_ITEM::execGetItemInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemInfo);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    // The out parameter is taken from the stack where it is declared, so this line must stay
    // between the id and FinishParams.
    TOutParam<FItemInfo> Info(Stack);
    FinishParams(Stack);
    ReturnBool(Result, NWndUtil::GetFItemInfo(ClassID, *Info));
    unguard;
}

// Turns a row into parameter text by way of a temporary item and an NCParam. For an unknown id it
// returns false and leaves the script's string as it was.
void UUIDATA_ITEM::execGetItemInfoString(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemInfoString);
    const INT ClassID = ReadParam<INT>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    const FQvItemDataBase* Row = ItemRow(ClassID);
    if (Row)
    {
        NCParam Param;
        // The temporary item ends with this statement, so its address is good for this call only.
        NWndUtil::NCItemToNCParam(&*FTempItem(ClassID, *Row), Param);
        *Text = Param.GetText();
    }
    ReturnBool(Result, Row != nullptr);
    unguard;
}

// Hands back two texts at once. Both are written even without a row, as empty strings, so the
// script never sees text left from an earlier item.
void UUIDATA_ITEM::execGetItemDescriptionAdditionData(FFrame& Stack, void* const)
{
    guard(UUIDATA_ITEM::execGetItemDescriptionAdditionData);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    TOutParam<FString> Restriction(Stack);
    TOutParam<FString> Kind(Stack);
    FinishParams(Stack);
    const FQvItemDataBase* Row = ItemRow(ClassID);
    *Restriction = Row ? RestrictionText(*Row) : FString();
    *Kind = Row ? KindText(Row->KindCode) : FString();
    unguard;
}

// Works from a name the script already has and two option numbers, so no item row is looked up
// here.
void UUIDATA_ITEM::execGetRefineryItemName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetRefineryItemName);
    const FString Name = ReadParam<FString>(Stack);
    const INT FirstOption = ReadParam<INT>(Stack);
    const INT SecondOption = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnString(Result, NItemDataManager::GetObjPtr()->GetRefineryItemName(Name, FirstOption, SecondOption));
    unguard;
}

// The set items: the class id and the integers go to the game data as they came.

void UUIDATA_ITEM::execGetItemSetEnchantEffectNum(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetItemSetEnchantEffectNum);
    ReturnValue<INT>(Result, GQvGameData->GetItemSetEnchantEffectNum(ReadClassIDOnly(Stack)));
    unguard;
}

void UUIDATA_ITEM::execGetSetItemEnchantConditionalValue(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemEnchantConditionalValue);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    // Reads the last parameter and finishes the list in one go, which is why no FinishParams
    // follows. It has to come after the item id, as in the script's call.
    const INT EnchantEffect = ReadIntOnly(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetItemSetEnchantConditionalCount(ClassID, EnchantEffect));
    unguard;
}

void UUIDATA_ITEM::execGetSetItemEnchantEffectDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemEnchantEffectDescription);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT EnchantEffect = ReadIntOnly(Stack);
    ReturnString(Result, GQvGameData->GetItemSetEnchantEffectDescription(ClassID, EnchantEffect));
    unguard;
}

void UUIDATA_ITEM::execGetSetItemFirstID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemFirstID);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadParam<INT>(Stack);
    const INT Slot = ReadIntOnly(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetSetItemFirstID(ClassID, Effect, Slot));
    unguard;
}

// The game data deals in bare class ids while the script wants item id structures, so the found
// ids go through a local list and are wrapped one by one.
void UUIDATA_ITEM::execGetSetItemID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemID);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadParam<INT>(Stack);
    const INT Slot = ReadParam<INT>(Stack);
    TOutParam<TArray<FItemID>> Pieces(Stack);
    FinishParams(Stack);
    // Emptied first, so that an array the script uses again does not collect pieces from earlier
    // calls.
    Pieces->Empty();
    TArray<INT> Candidates;
    const UBOOL bFound = GQvGameData->GetSetItemID(ClassID, Effect, Slot, Candidates);
    // The candidates are copied whatever bFound says; the result alone tells the script whether
    // the lookup succeeded.
    for (INT Candidate : Candidates)
        Pieces->AddItem(MakeItemID(Candidate));
    ReturnBool(Result, bFound);
    unguard;
}

void UUIDATA_ITEM::execGetSetItemNum(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemNum);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadIntOnly(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetSetItemNum(ClassID, Effect));
    unguard;
}

void UUIDATA_ITEM::execGetSetItemPeaceEffectDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemPeaceEffectDescription);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadParam<INT>(Stack);
    // One key more than GetSetItemPeaceEffectNum takes: the class id and the effect name the list,
    // and this number the entry in it.
    const INT Step = ReadIntOnly(Stack);
    ReturnString(Result, GQvGameData->GetItemSetEffect(ClassID, Effect, Step));
    unguard;
}

void UUIDATA_ITEM::execGetSetItemPeaceEffectNum(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execGetSetItemPeaceEffectNum);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadIntOnly(Stack);
    ReturnValue<INT>(Result, GQvGameData->GetItemSetEffectCount(ClassID, Effect));
    unguard;
}

// Takes the same three keys as GetSetItemID but answers only yes or no, so a script can test a
// slot without passing an array.
void UUIDATA_ITEM::execIsExistSetItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ITEM::execIsExistSetItem);
    const INT ClassID = ReadParam<FItemID>(Stack).ClassID;
    const INT Effect = ReadParam<INT>(Stack);
    const INT Slot = ReadIntOnly(Stack);
    ReturnBool(Result, GQvGameData->IsExistSetItem(ClassID, Effect, Slot));
    unguard;
}

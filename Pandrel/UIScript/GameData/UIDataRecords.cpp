// UUIDATA_RAID, UUIDATA_RECIPE, UUIDATA_REFINERYOPTION, UUIDATA_STATICOBJECT, UUIDATA_TRANSFORM
// and UUIDATA_TUTORIALLIST: single facts of the engine's raid, recipe, refinery-option and
// transformation records, of the server objects the console knows and of the central cache's
// tutorial list.
#include "GameData/UIDataClasses.h"

#include "ItemRecords.h"
#include "NetworkHandler.h"
#include "Window/NCParam.h"
#include "DataNatives.h"

using namespace DataNatives;

// Looks up single records by id or index and hands their facts to script. Raids, recipes, refinery
// options, transformations and static-object names come from the game data, server objects from
// the console window, and the tutorial answer from the data manager. The file-local templates take
// a pointer to the wanted field, so a simple native only names its field and its answer for a
// missing record. That answer differs by class: raid fields leave Result untouched, recipe numbers
// give -1, server-object numbers give 0. The offering test is the one that combines sources,
// checking the player's inventory, the item data and a recipe in turn.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_RAID)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_RECIPE)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_REFINERYOPTION)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_STATICOBJECT)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_TRANSFORM)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_TUTORIALLIST)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidLoc)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidMonsterID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidMonsterLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidMonsterZone)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, GetRaidRecommendLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RAID, IsValidData)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeCrystalType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeIconName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeIsMultipleProduct)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeItemID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeMaterialItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeMpConsume)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeProductID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeProductNum)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, GetRecipeSuccessRate)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_RECIPE, IsOfferingItem)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_REFINERYOPTION, GetOptionDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_REFINERYOPTION, GetQuality)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetServerObjectHP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetServerObjectMaxHP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetServerObjectName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetServerObjectNameID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetServerObjectType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetStaticObjectName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_STATICOBJECT, GetStaticObjectShowHP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TRANSFORM, GetNpcID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TUTORIALLIST, CheckTutorial)

namespace
{
// The item type of quest items, which are never offered.
constexpr SWORD QuestItemType = 3;
// The name of a static object the game data does not name.
constexpr const TCHAR* UnnamedStaticObject = TEXT("NoNameStaticObject");

// The natives that hand on one field of a raid; nothing is written without the raid.
template <typename T>
void ReturnRaidField(FFrame& Stack, void* const Result, T FQvRaidData::*Field)
{
    // The id is read inside the lookup, so the parameter is consumed whether or not the raid
    // exists. An unknown raid leaves Result as it was, which script cannot tell from an answer.
    if (const FQvRaidData* Raid = GQvGameData->GetRaidData(ReadIntOnly(Stack)))
        ReturnValue<T>(Result, Raid->*Field);
}

// The recipe natives: Missing without the recipe.
const FQvRecipeData* ReadRecipe(FFrame& Stack)
{
    return GQvGameData->GetRecipeDataByIndex(ReadIntOnly(Stack));
}

// TOut is the type written to Result and is deduced from Missing, so the type of that argument
// matters as much as its value. It is separate from T so that a field too narrow for the missing
// answer can still be returned: a BYTE cannot hold -1.
template <typename T, typename TOut = T>
void ReturnRecipeField(FFrame& Stack, void* const Result, T FQvRecipeData::*Field, const TOut& Missing)
{
    const FQvRecipeData* Recipe = ReadRecipe(Stack);
    // The cast widens the field before the choice is made, so the record's value and Missing reach
    // Result as the same type.
    ReturnValue<TOut>(Result, Recipe ? static_cast<TOut>(Recipe->*Field) : Missing);
}

// Hands the id back through ServerID even when it returns null, because the name native still
// needs it for its fallback.
const FQvServerObjectInfo* ReadServerObject(FFrame& Stack, INT& ServerID)
{
    // Read before the console is tested, so that the parameter is consumed without a console too.
    ServerID = ReadIntOnly(Stack);
    return GConsoleWnd ? GConsoleWnd->GetServerObjectInfo(ServerID) : nullptr;
}

// The server-object natives that hand on a number of the object, 0 without it.
void ReturnServerObjectInt(FFrame& Stack, void* const Result, INT FQvServerObjectInfo::*Field)
{
    INT ServerID = 0;
    const FQvServerObjectInfo* Info = ReadServerObject(Stack, ServerID);
    // An object with a true value of 0 and an unknown object look the same to script.
    ReturnValue<INT>(Result, Info ? Info->*Field : 0);
}

// Gives a printable name for any id, so the callers need no test of their own. An id without a
// table entry yields the placeholder name.
FString StaticObjectName(INT StaticObjectID)
{
    const FString* Name = GQvGameData->GetStaticObjectName(StaticObjectID);
    return Name ? *Name : FString(UnnamedStaticObject);
}

// Whether an inventory item may be offered for the current offering recipe of the kind: an item
// the player holds that is neither a period nor a quest item, whose game data lets it be offered,
// and that is not one of the recipe's own materials.
bool IsOfferable(const FItemID& Item, INT OfferingKind)
{
    const NCInventoryManager* Inventory = InventoryManager();
    if (!Inventory)
        return false;
    ItemSlotRecord Slot;
    // The inventory is searched by ServerID, which picks out the one item held, while the item
    // data and the recipe materials below go by ClassID, the kind of item. Swapping the two would
    // look up the wrong thing.
    const INT Index = Inventory->FindInvenItem(Item.ServerID);
    if (Index == INDEX_NONE || !Inventory->GetInvenItem(Index, Slot))
        return false;
    // Slot is filled by GetInvenItem in the test above, so this check has to come after it. A
    // period of 0 or less counts as no period.
    if (Slot.CurrentPeriod > 0 || Slot.ItemType == QuestItemType)
        return false;
    const FQvItemDataBase* Row = GQvItemData->GetItemData(Item.ClassID);
    // Both conditions must hold: a value above 0 and a negative rule. An item with value 10 and
    // rule 0 is refused, while value 10 and rule -1 passes.
    if (!Row || Row->OfferingValue <= 0 || Row->OfferingRule >= 0)
        return false;
    // The kind is turned into a recipe index first, and that index goes through the same lookup as
    // the recipe natives. Without a recipe nothing can be offered.
    const FQvRecipeData* Recipe = GQvGameData->GetRecipeDataByIndex(GConsoleWnd->GetRecipeOfferingID(OfferingKind));
    if (!Recipe)
        return false;
    // The comparison is by kind, so each copy of a material is refused, not just the ones set
    // aside for the recipe. A recipe without materials refuses nothing here.
    for (const FQvRecipeMaterial& Material : Recipe->Materials)
    {
        if (Material.ItemID == Item.ClassID)
            return false;
    }
    return true;
}
}

// UUIDATA_RAID.

void UUIDATA_RAID::execIsValidData(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execIsValidData);
    const FQvRaidData* Raid = GQvGameData->GetRaidData(ReadIntOnly(Stack));
    // A record whose own id is 0 or negative is treated as no raid, so finding a pointer is not
    // enough.
    ReturnBool(Result, Raid && Raid->RaidID > 0);
    unguard;
}

void UUIDATA_RAID::execGetRaidMonsterID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execGetRaidMonsterID);
    ReturnRaidField(Stack, Result, &FQvRaidData::MonsterID);
    unguard;
}

void UUIDATA_RAID::execGetRaidMonsterLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execGetRaidMonsterLevel);
    ReturnRaidField(Stack, Result, &FQvRaidData::MonsterLevel);
    unguard;
}

void UUIDATA_RAID::execGetRaidMonsterZone(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execGetRaidMonsterZone);
    ReturnRaidField(Stack, Result, &FQvRaidData::MonsterZone);
    unguard;
}

void UUIDATA_RAID::execGetRaidLoc(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execGetRaidLoc);
    ReturnRaidField(Stack, Result, &FQvRaidData::Location);
    unguard;
}

void UUIDATA_RAID::execGetRaidDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RAID::execGetRaidDescription);
    ReturnRaidField(Stack, Result, &FQvRaidData::Description);
    unguard;
}

// Answers only through the two out parameters; the return slot is not used, hence its missing
// name.
void UUIDATA_RAID::execGetRaidRecommendLevel(FFrame& Stack, void* const)
{
    guard(UUIDATA_RAID::execGetRaidRecommendLevel);
    const INT RaidID = ReadParam<INT>(Stack);
    // Parameters come off the stack in declaration order, the minimum before the maximum, and both
    // before FinishParams. Exchanging these lines would exchange the levels script receives.
    TOutParam<INT> MinLevel(Stack);
    TOutParam<INT> MaxLevel(Stack);
    FinishParams(Stack);
    // For an unknown raid both variables keep what script put in them, and nothing signals the
    // miss. A caller can set them beforehand to recognise it.
    if (const FQvRaidData* Raid = GQvGameData->GetRaidData(RaidID))
    {
        *MinLevel = Raid->RecommendMinLevel;
        *MaxLevel = Raid->RecommendMaxLevel;
    }
    unguard;
}

// UUIDATA_RECIPE.

void UUIDATA_RECIPE::execGetRecipeItemID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeItemID);
    const FQvRecipeData* Recipe = ReadRecipe(Stack);
    FItemID ID;
    // The ServerID half carries the recipe's RecipePairID here. Without a recipe both halves are
    // 0, unlike the -1 of the recipe's number natives.
    ID.ClassID = Recipe ? Recipe->RecipeItemID : 0;
    ID.ServerID = Recipe ? Recipe->RecipePairID : 0;
    ReturnValue<FItemID>(Result, ID);
    unguard;
}

// A missing recipe gives -1, as for the count, level, MP, success rate and crystal type below.
void UUIDATA_RECIPE::execGetRecipeProductID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeProductID);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::ProductItemID, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeProductNum(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeProductNum);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::ProductCount, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeLevel);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::Level, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeMpConsume(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeMpConsume);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::MpConsume, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeSuccessRate(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeSuccessRate);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::SuccessRate, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeCrystalType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeCrystalType);
    // The types are spelled out because the field is a BYTE and the answer an INT: grade 2 is
    // returned as 2, a missing recipe as -1 and not as 255.
    ReturnRecipeField<BYTE, INT>(Stack, Result, &FQvRecipeData::RecipeItemCrystalType, -1);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeIsMultipleProduct(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeIsMultipleProduct);
    // Missing is 0 here and not -1, since script would take any nonzero flag as true.
    ReturnRecipeField(Stack, Result, &FQvRecipeData::bMultipleProduct, 0);
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeDescription);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::RecipeItemDescription, FString());
    unguard;
}

void UUIDATA_RECIPE::execGetRecipeIconName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeIconName);
    ReturnRecipeField(Stack, Result, &FQvRecipeData::RecipeItemIconName, FString());
    unguard;
}

// Packs the whole material list into one parameter string, so script gets it in a single call. An
// unknown recipe writes nothing, while a recipe without materials still gives a string with Count
// 0.
void UUIDATA_RECIPE::execGetRecipeMaterialItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execGetRecipeMaterialItem);
    const FQvRecipeData* Recipe = ReadRecipe(Stack);
    if (!Recipe)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Count"), Recipe->Materials.Num());
    for (INT Material = 0; Material < Recipe->Materials.Num(); ++Material)
    {
        const FQvRecipeMaterial& Entry = Recipe->Materials[Material];
        // The number in the key is the position in the list, from 0. A second material with item
        // id 300, of which 4 are needed, appears as ID_1 = 300 and NeededNum_1 = 4, with its own
        // recipe id under RecipeID_1.
        Param.AddParam(FString::Printf(TEXT("ID_%d"), Material), Entry.ItemID);
        Param.AddParam(FString::Printf(TEXT("NeededNum_%d"), Material), Entry.NeededCount);
        Param.AddParam(FString::Printf(TEXT("RecipeID_%d"), Material), Entry.RecipeID);
    }
    ReturnString(Result, Param.GetText());
    unguard;
}

void UUIDATA_RECIPE::execIsOfferingItem(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_RECIPE::execIsOfferingItem);
    // The whole FItemID is one parameter and comes before the kind. IsOfferable needs both of its
    // halves.
    const FItemID Item = ReadParam<FItemID>(Stack);
    const INT OfferingKind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, IsOfferable(Item, OfferingKind));
    unguard;
}

// UUIDATA_REFINERYOPTION.

void UUIDATA_REFINERYOPTION::execGetQuality(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_REFINERYOPTION::execGetQuality);
    const FQvRefineryOptionData* Option = GQvGameData->GetRefineryOptionData(ReadIntOnly(Stack));
    // An unknown option gives -1, which keeps it apart from an option whose quality is 0.
    ReturnValue<INT>(Result, Option ? Option->Quality : -1);
    unguard;
}

// Hands out the three description lines of an option and returns whether the option exists.
void UUIDATA_REFINERYOPTION::execGetOptionDescription(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_REFINERYOPTION::execGetOptionDescription);
    const INT OptionID = ReadParam<INT>(Stack);
    TOutParam<FString> First(Stack);
    TOutParam<FString> Second(Stack);
    TOutParam<FString> Third(Stack);
    FinishParams(Stack);
    const FQvRefineryOptionData* Option = GQvGameData->GetRefineryOptionData(OptionID);
    // On a miss the three strings keep their earlier content, so script has to check the returned
    // flag before showing them.
    if (Option)
    {
        *First = Option->Descriptions[0];
        *Second = Option->Descriptions[1];
        *Third = Option->Descriptions[2];
    }
    ReturnBool(Result, Option != nullptr);
    unguard;
}

// UUIDATA_STATICOBJECT.

void UUIDATA_STATICOBJECT::execGetServerObjectHP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetServerObjectHP);
    ReturnServerObjectInt(Stack, Result, &FQvServerObjectInfo::HP);
    unguard;
}

void UUIDATA_STATICOBJECT::execGetServerObjectMaxHP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetServerObjectMaxHP);
    ReturnServerObjectInt(Stack, Result, &FQvServerObjectInfo::MaxHP);
    unguard;
}

void UUIDATA_STATICOBJECT::execGetServerObjectType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetServerObjectType);
    ReturnServerObjectInt(Stack, Result, &FQvServerObjectInfo::Type);
    unguard;
}

void UUIDATA_STATICOBJECT::execGetStaticObjectShowHP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetStaticObjectShowHP);
    INT ServerID = 0;
    const FQvServerObjectInfo* Info = ReadServerObject(Stack, ServerID);
    // False covers both an unknown object and a known one whose HP is not to be shown.
    ReturnBool(Result, Info && Info->bShowHP != 0);
    unguard;
}

void UUIDATA_STATICOBJECT::execGetServerObjectNameID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetServerObjectNameID);
    INT ServerID = 0;
    const FQvServerObjectInfo* Info = ReadServerObject(Stack, ServerID);
    // An object with its own name gives 0, as its static object id is not what names it. An
    // unknown object gives 0 too, so script cannot tell the two apart here.
    ReturnValue<INT>(Result, Info && !Info->bHasOwnName ? Info->StaticObjectID : 0);
    unguard;
}

// An object with a name of its own shows it; any other is named by the static-object table, by
// its static object id, or by the server id itself when the console does not know the object.
void UUIDATA_STATICOBJECT::execGetServerObjectName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetServerObjectName);
    INT ServerID = 0;
    const FQvServerObjectInfo* Info = ReadServerObject(Stack, ServerID);
    // If the console does not know server id 500, the table is asked for static object 500. If
    // that has no entry either, the placeholder name is returned, so Result is written on each
    // path.
    if (Info && Info->bHasOwnName)
        ReturnString(Result, Info->Name);
    else
        ReturnString(Result, StaticObjectName(Info ? Info->StaticObjectID : ServerID));
    unguard;
}

// Takes a static object id directly and does not consult the console, so it also works for objects
// the console does not know.
void UUIDATA_STATICOBJECT::execGetStaticObjectName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_STATICOBJECT::execGetStaticObjectName);
    ReturnString(Result, StaticObjectName(ReadIntOnly(Stack)));
    unguard;
}

// UUIDATA_TRANSFORM.

void UUIDATA_TRANSFORM::execGetNpcID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TRANSFORM::execGetNpcID);
    const INT TransformID = ReadParam<INT>(Stack);
    const INT SecondKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Both keys go into the lookup, so a transformation is found by the pair and not by its id
    // alone. A pair without a record gives 0.
    const FQvTransformData* Transform = GQvGameData->GetTransformData(TransformID, SecondKey);
    ReturnValue<INT>(Result, Transform ? Transform->NpcID : 0);
    unguard;
}

// UUIDATA_TUTORIALLIST.

void UUIDATA_TUTORIALLIST::execCheckTutorial(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TUTORIALLIST::execCheckTutorial);
    const INT TutorialID = ReadIntOnly(Stack);
    const NCDataManager* Data = DataManager();
    // The list's own number is passed on unchanged. Without a data manager the answer is 0.
    ReturnValue<INT>(Result, Data ? Data->TutorialListCheck(TutorialID) : 0);
    unguard;
}

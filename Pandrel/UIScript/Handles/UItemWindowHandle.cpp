// UItemWindowHandle and UUIAPI_ITEMWINDOW natives: both run the same steps on their item grid,
// found through the handle or by the name given first.
#include "Handles/UItemWindowHandle.h"

#include "Binding/ScriptStructsItem.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemWnd.h"
#include "WindowNatives.h"

// Gives script two ways to work an item grid: through a UItemWindowHandle or through
// UUIAPI_ITEMWINDOW and a window name. Each operation is written once as a function template named
// Item plus the script name, whose Find argument resolves the window. The two macros at the end
// produce the natives and differ in the Find they build. Parameters are read before the window is
// resolved, so the stack is used up in the same way whether or not there is a grid.
IMPLEMENT_SCRIPT_CLASS(UItemWindowHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_ITEMWINDOW)

using namespace WindowNatives;

namespace
{
// The two forms of a missing window's answer to GetItem, GetSelectedItem and SetItem.
enum class EMissing
{
    // Result is not written when the window is missing; the natives reached by name use this form.
    Untouched,
    // A missing window answers false; the natives reached through a handle use this form.
    False,
};

// Compares only the low 16 bits, because script holds as a full INT what the item keeps as a
// signed 16-bit value. Script values 65535 and -1 both match a stored -1, and 65541 matches 5.
bool SameLow16(INT Script, SWORD Item)
{
    return static_cast<WORD>(Script) == static_cast<WORD>(Item);
}

// The properties besides the ids that FindItemWithAllProperty compares.
bool HasAllProperties(const NCItem& Item, const FItemInfo& Info)
{
    // Enchanted is compared at its full width; the attribute types and values go through
    // SameLow16. All must agree, so one differing attribute rejects the item.
    return Item.Enchanted == Info.Enchanted &&
           SameLow16(Info.AttackAttributeType, Item.AttackAttributeType) &&
           SameLow16(Info.AttackAttributeValue, Item.AttackAttributeValue) &&
           SameLow16(Info.DefenseAttributeValueFire, Item.DefenseAttributeValueFire) &&
           SameLow16(Info.DefenseAttributeValueWater, Item.DefenseAttributeValueWater) &&
           SameLow16(Info.DefenseAttributeValueWind, Item.DefenseAttributeValueWind) &&
           SameLow16(Info.DefenseAttributeValueEarth, Item.DefenseAttributeValueEarth) &&
           SameLow16(Info.DefenseAttributeValueHoly, Item.DefenseAttributeValueHoly) &&
           SameLow16(Info.DefenseAttributeValueUnholy, Item.DefenseAttributeValueUnholy);
}

// The index of the first item that Matches accepts; -1 when none.
template <typename TMatch>
INT FindFirst(const NCItemWnd* Grid, TMatch Matches)
{
    // The item is dereferenced without a test, which relies on GetItem giving an item for every
    // index below GetItemNum.
    for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
    {
        if (Matches(*Grid->GetItem(Index)))
            return Index;
    }
    return -1;
}

// Find is a template parameter since it may be a HandleWindow or an FNamedWindow. The last
// parameter is unused but must stay, because the macros pass Result to every operation.
template <typename TFind>
void ItemAddItem(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, FItemInfo>(Stack, Find, [](NCItemWnd* Grid, const FItemInfo& Info) {
        // The script struct is turned into an NCItemInfo first, and the grid receives that
        // temporary.
        Grid->AddItem(NCItemInfo(Info));
    });
}

template <typename TFind>
void ItemAddItemWithFaded(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, FItemInfo>(Stack, Find, [](NCItemWnd* Grid, const FItemInfo& Info) {
        // The same conversion as in ItemAddItem; only the grid method differs, so both should
        // follow any change to the struct.
        Grid->AddItemWithFaded(NCItemInfo(Info));
    });
}

template <typename TFind>
void ItemClear(FFrame& Stack, const TFind& Find, void* const)
{
    // Find is not called here but handed over, so the window is resolved inside RunOnControl and
    // the step runs only for an NCItemWnd.
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) { Grid->Clear(); });
}

template <typename TFind>
void ItemClearSelect(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) { Grid->ClearSelect(); });
}

template <typename TFind>
void ItemDeleteItem(FFrame& Stack, const TFind& Find, void* const)
{
    // The index goes to the grid unchecked by this step, which leaves range handling to
    // DeleteItem.
    RunOnControlWith<NCItemWnd, INT>(Stack, Find, [](NCItemWnd* Grid, INT Index) { Grid->DeleteItem(Index); });
}

template <typename TFind>
void ItemFindItem(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Read before QueryControl is called, as the helper deals with the end of the parameters. The
    // step can capture ID by reference because it runs before this function returns.
    const FItemID ID = ReadParam<FItemID>(Stack);
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [&](NCItemWnd* Grid) {
        return Grid->GetItems().FindItem(ID.ClassID, ID.ServerID);
    });
}

template <typename TFind>
void ItemFindItemByClassID(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT ClassID = ReadParam<INT>(Stack);
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [&](NCItemWnd* Grid) {
        // An id of 0 or less answers -1 without a search. Otherwise the lookup is the one
        // ItemFindItem uses, with 0 in place of the server id.
        return ClassID <= 0 ? -1 : Grid->GetItems().FindItem(ClassID, 0);
    });
}

template <typename TFind>
void ItemFindItemWithAllProperty(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Taken as an out parameter, although the search only reads from it.
    TOutParam<FItemInfo> Info(Stack);
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [&](NCItemWnd* Grid) {
        // The two ids are matched by FindItem itself, and the predicate adds the comparison of the
        // other properties.
        return Grid->GetItems().FindItem((*Info).ClassID, (*Info).ServerID,
                                         [&](const NCItem& Item) { return HasAllProperties(Item, *Info); });
    });
}

template <typename TFind>
void ItemFindItemWithReserved(FFrame& Stack, const TFind& Find, void* const Result)
{
    const SQWORD Reserved = ReadParam<FINT64>(Stack).Get();
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [&](NCItemWnd* Grid) {
        // Zero and negative values answer -1 at once, so items whose Reserved is 0 cannot be
        // searched for. The cast brings the item's value to the same signed 64-bit type as the
        // script value.
        return Reserved <= 0 ? -1 : FindFirst(Grid, [&](const NCItem& Item) {
            return static_cast<SQWORD>(Item.Reserved) == Reserved;
        });
    });
}

template <typename TFind>
void ItemGetIndexAt(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Four separate statements keep the reads in script order; as arguments of one call their
    // order would not be fixed by the language.
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    const INT OffsetX = ReadParam<INT>(Stack);
    const INT OffsetY = ReadParam<INT>(Stack);
    QueryControl<NCItemWnd, INT>(Stack, Find, Result,
                                 [&](NCItemWnd* Grid) { return Grid->GetPointedNum(X, Y, OffsetX, OffsetY); });
}

// With a grid, the answer is whether GetItem filled Info for that index. Without one, Missing
// decides between answering false and leaving Result alone.
template <typename TFind>
void ItemGetItem(FFrame& Stack, const TFind& Find, void* const Result, EMissing Missing)
{
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<FItemInfo> Info(Stack);
    // Has to come after both reads and before the grid is resolved, since this function does not
    // go through a helper that would do it.
    FinishParams(Stack);
    if (NCItemWnd* Grid = Cast<NCItemWnd>(Find()))
        ReturnBool(Result, Grid->GetItem(Index, *Info));
    else if (Missing == EMissing::False)
        ReturnBool(Result, false);
}

template <typename TFind>
void ItemGetItemIdLevel(FFrame& Stack, const TFind& Find, void* const)
{
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<INT> ClassID(Stack);
    TOutParam<INT> Level(Stack);
    TOutParam<INT> SubLevel(Stack);
    FinishParams(Stack);
    const NCItemWnd* Grid = Cast<NCItemWnd>(Find());
    // The three out parameters are written together or not at all: with no grid or no item at the
    // index, the script variables keep what they held.
    if (const NCItem* Item = Grid ? Grid->GetItem(Index) : nullptr)
    {
        *ClassID = Item->ClassID;
        *Level = Item->Level;
        *SubLevel = Item->SubLevel;
    }
}

template <typename TFind>
void ItemGetItemNum(FFrame& Stack, const TFind& Find, void* const Result)
{
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [](NCItemWnd* Grid) { return Grid->GetItemNum(); });
}

template <typename TFind>
void ItemGetItemSkillDisabled(FFrame& Stack, const TFind& Find, void* const Result)
{
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const NCItemWnd* Grid = Cast<NCItemWnd>(Find());
    // The conditional covers a missing grid and a missing item in one test, and the answer is
    // written only for an item that was found.
    if (const NCItem* Item = Grid ? Grid->GetItem(Index) : nullptr)
        ReturnValue<INT>(Result, Item->iSkillDisabled);
}

// Follows ItemGetItem, Missing included, but the grid's own selection takes the place of an index.
template <typename TFind>
void ItemGetSelectedItem(FFrame& Stack, const TFind& Find, void* const Result, EMissing Missing)
{
    TOutParam<FItemInfo> Info(Stack);
    FinishParams(Stack);
    if (NCItemWnd* Grid = Cast<NCItemWnd>(Find()))
        ReturnBool(Result, Grid->GetSelectedItem(*Info));
    else if (Missing == EMissing::False)
        ReturnBool(Result, false);
}

template <typename TFind>
void ItemGetSelectedNum(FFrame& Stack, const TFind& Find, void* const Result)
{
    // The number comes straight from the grid, so what it gives for no selection is decided there.
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [](NCItemWnd* Grid) { return Grid->GetSelectedNum(); });
}

template <typename TFind>
void ItemGetSideTypeCurPage(FFrame& Stack, const TFind& Find, void* const Result)
{
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [](NCItemWnd* Grid) { return Grid->GetSideTypeCurPage(); });
}

template <typename TFind>
void ItemGetSideTypePageNum(FFrame& Stack, const TFind& Find, void* const Result)
{
    QueryControl<NCItemWnd, INT>(Stack, Find, Result, [](NCItemWnd* Grid) { return Grid->GetSideTypePageNum(); });
}

template <typename TFind>
void ItemPushSideTypeNextBtn(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) { Grid->PushSideTypeNextBtn(); });
}

template <typename TFind>
void ItemPushSideTypePrevBtn(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) { Grid->PushSideTypePrevBtn(); });
}

template <typename TFind>
void ItemResizeScrollBar(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) { Grid->ResizeScrollBar(); });
}

template <typename TFind>
void ItemSetCol(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, INT>(Stack, Find, [](NCItemWnd* Grid, INT Col) { Grid->SetCol(Col); });
}

template <typename TFind>
void ItemSetDisableTex(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, FString>(Stack, Find,
                                         [](NCItemWnd* Grid, const FString& Path) { Grid->SetDisableTex(Path); });
}

template <typename TFind>
void ItemSetExpandItemNum(FFrame& Stack, const TFind& Find, void* const)
{
    // RunOnControlWith is used with a single value type, so operations with two values read them
    // here and capture them in the step.
    const INT Index = ReadParam<INT>(Stack);
    const INT Num = ReadParam<INT>(Stack);
    RunOnControl<NCItemWnd>(Stack, Find, [&](NCItemWnd* Grid) { Grid->SetExpandItemNum(Index, Num); });
}

template <typename TFind>
void ItemSetFaded(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, UBOOL>(Stack, Find, [](NCItemWnd* Grid, UBOOL bFaded) { Grid->SetFaded(bFaded); });
}

template <typename TFind>
void ItemSetIconDrawType(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, INT>(Stack, Find, [](NCItemWnd* Grid, INT Type) { Grid->SetIconDrawType(Type); });
}

// A member of the item at the index given first, set to the value given second.
template <typename T, typename TFind, typename TSet>
void SetItemMember(FFrame& Stack, const TFind& Find, const TCHAR* Operation, TSet Set)
{
    const INT Index = ReadParam<INT>(Stack);
    const T Value = ReadParam<T>(Stack);
    RunOnControl<NCItemWnd>(Stack, Find, [&](NCItemWnd* Grid) {
        // A null item ends the call without a change, so Set can take its item by reference.
        if (NCItem* Item = Grid->GetItemToChange(Index, Operation))
            Set(*Item, Value);
    });
}

template <typename TFind>
void ItemSetIconIndex(FFrame& Stack, const TFind& Find, void* const)
{
    SetItemMember<INT>(Stack, Find, TEXT("SetIconIndex"), [](NCItem& Item, INT Icon) { Item.IconIndex = Icon; });
}

template <typename TFind>
void ItemSetItemSkillDisabled(FFrame& Stack, const TFind& Find, void* const)
{
    // The value is stored as given, and ItemGetItemSkillDisabled returns the same member.
    SetItemMember<INT>(Stack, Find, TEXT("SetItemSkillDisabled"),
                       [](NCItem& Item, INT Value) { Item.iSkillDisabled = Value; });
}

template <typename TFind>
void ItemSetToggleEffect(FFrame& Stack, const TFind& Find, void* const)
{
    // Any non-zero script value becomes exactly 1, so a bOn of 4 is passed as 1.
    SetItemMember<UBOOL>(Stack, Find, TEXT("SetToggleEffect"),
                         [](NCItem& Item, UBOOL bOn) { Item.SetToggleEffect(bOn ? 1 : 0); });
}

template <typename TFind>
void ItemSetItem(FFrame& Stack, const TFind& Find, void* const Result, EMissing Missing)
{
    const INT Index = ReadParam<INT>(Stack);
    const FItemInfo Info = ReadParam<FItemInfo>(Stack);
    FinishParams(Stack);
    NCItemWnd* Grid = Cast<NCItemWnd>(Find());
    // In this form script gets no answer even when the grid exists; SetItem still runs, but its
    // result is dropped. ItemGetItem differs here, since it answers whenever there is a grid.
    if (Missing == EMissing::Untouched)
    {
        if (Grid)
            Grid->SetItem(Index, Info);
        return;
    }
    // False covers both a missing grid and a SetItem that failed; the short circuit keeps SetItem
    // from being called on null.
    ReturnBool(Result, Grid && Grid->SetItem(Index, Info));
}

template <typename TFind>
void ItemSetItemUsability(FFrame& Stack, const TFind& Find, void* const)
{
    // The usability comes from the player's inventory manager and not from script, so the call
    // takes no parameters of its own.
    RunOnControl<NCItemWnd>(Stack, Find, [](NCItemWnd* Grid) {
        NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
        INT bUsable = 0;
        TArray<INT> ClassIDs;
        // GetItemUsability fills both locals by reference. Without a console or an inventory the
        // list stays empty.
        if (Inventory)
            Inventory->GetItemUsability(bUsable, ClassIDs);
        // An empty list leaves the grid as it was; it does not clear a usability set earlier.
        if (ClassIDs.Num() > 0)
            Grid->SetItemUsability(bUsable, ClassIDs);
    });
}

template <typename TFind>
void ItemSetRow(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, INT>(Stack, Find, [](NCItemWnd* Grid, INT Row) { Grid->SetRow(Row); });
}

template <typename TFind>
void ItemSetSelectedNum(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, INT>(Stack, Find, [](NCItemWnd* Grid, INT Index) { Grid->SetSelectedNum(Index); });
}

template <typename TFind>
void ItemShowScrollBar(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControlWith<NCItemWnd, UBOOL>(Stack, Find, [](NCItemWnd* Grid, UBOOL bShow) { Grid->ShowScrollBar(bShow); });
}

template <typename TFind>
void ItemSwapItems(FFrame& Stack, const TFind& Find, void* const)
{
    const INT Index1 = ReadParam<INT>(Stack);
    const INT Index2 = ReadParam<INT>(Stack);
    RunOnControl<NCItemWnd>(Stack, Find, [&](NCItemWnd* Grid) {
        // One negative index cancels the swap, so a -1 from one of the find natives can be passed
        // in without harm.
        if (Index1 >= 0 && Index2 >= 0)
            Grid->SwapItems(Index1, Index2);
    });
}
}

// Registers and defines one handle native. ITEM_HANDLE_NATIVE(GetItem, EMissing::False) produces
// execGetItem, which calls ItemGetItem with that extra argument; __VA_OPT__ adds the comma only
// when there is one. The exec method must be declared in the class.
#define ITEM_HANDLE_NATIVE(Name, ...)                                                                      \
    IMPLEMENT_SCRIPT_NATIVE(UItemWindowHandle, Name)                                                       \
    void UItemWindowHandle::exec##Name(FFrame& Stack, void* const Result)                                  \
    {                                                                                                      \
        guard(UItemWindowHandle::exec##Name);                                                              \
        Item##Name(Stack, HandleWindow(this), Result __VA_OPT__(, ) __VA_ARGS__);                                \
        unguard;                                                                                           \
    }

// The counterpart for access by name. Find is built before the operation runs, because its
// constructor takes the name off the stack and the operation then reads what follows. An operation
// therefore never reads the name itself.
#define ITEM_API_NATIVE(Name, ...)                                                                         \
    IMPLEMENT_SCRIPT_NATIVE(UUIAPI_ITEMWINDOW, Name)                                                       \
    void UUIAPI_ITEMWINDOW::exec##Name(FFrame& Stack, void* const Result)                                  \
    {                                                                                                      \
        FNamedWindow Find(Stack);                                                                          \
        guard(UUIAPI_ITEMWINDOW::exec##Name);                                                              \
        Item##Name(Stack, Find, Result __VA_OPT__(, ) __VA_ARGS__);                                              \
        unguard;                                                                                           \
    }

// Each name needs an Item template above and a declared exec method. GetItem, GetSelectedItem and
// SetItem also need their EMissing form. The handle class offers more operations than the API
// class; exposing another by name takes one more ITEM_API_NATIVE line and its declaration.
ITEM_HANDLE_NATIVE(AddItem)
ITEM_HANDLE_NATIVE(AddItemWithFaded)
ITEM_HANDLE_NATIVE(Clear)
ITEM_HANDLE_NATIVE(ClearSelect)
ITEM_HANDLE_NATIVE(DeleteItem)
ITEM_HANDLE_NATIVE(FindItem)
ITEM_HANDLE_NATIVE(FindItemByClassID)
ITEM_HANDLE_NATIVE(FindItemWithAllProperty)
ITEM_HANDLE_NATIVE(FindItemWithReserved)
ITEM_HANDLE_NATIVE(GetIndexAt)
ITEM_HANDLE_NATIVE(GetItem, EMissing::False)
ITEM_HANDLE_NATIVE(GetItemIdLevel)
ITEM_HANDLE_NATIVE(GetItemNum)
ITEM_HANDLE_NATIVE(GetItemSkillDisabled)
ITEM_HANDLE_NATIVE(GetSelectedItem, EMissing::False)
ITEM_HANDLE_NATIVE(GetSelectedNum)
ITEM_HANDLE_NATIVE(GetSideTypeCurPage)
ITEM_HANDLE_NATIVE(GetSideTypePageNum)
ITEM_HANDLE_NATIVE(PushSideTypeNextBtn)
ITEM_HANDLE_NATIVE(PushSideTypePrevBtn)
ITEM_HANDLE_NATIVE(ResizeScrollBar)
ITEM_HANDLE_NATIVE(SetCol)
ITEM_HANDLE_NATIVE(SetDisableTex)
ITEM_HANDLE_NATIVE(SetExpandItemNum)
ITEM_HANDLE_NATIVE(SetFaded)
ITEM_HANDLE_NATIVE(SetIconDrawType)
ITEM_HANDLE_NATIVE(SetIconIndex)
ITEM_HANDLE_NATIVE(SetItem, EMissing::False)
ITEM_HANDLE_NATIVE(SetItemSkillDisabled)
ITEM_HANDLE_NATIVE(SetItemUsability)
ITEM_HANDLE_NATIVE(SetRow)
ITEM_HANDLE_NATIVE(SetSelectedNum)
ITEM_HANDLE_NATIVE(SetToggleEffect)
ITEM_HANDLE_NATIVE(ShowScrollBar)
ITEM_HANDLE_NATIVE(SwapItems)

ITEM_API_NATIVE(AddItem)
ITEM_API_NATIVE(Clear)
ITEM_API_NATIVE(ClearSelect)
ITEM_API_NATIVE(DeleteItem)
ITEM_API_NATIVE(FindItem)
ITEM_API_NATIVE(FindItemByClassID)
ITEM_API_NATIVE(GetItem, EMissing::Untouched)
ITEM_API_NATIVE(GetItemNum)
ITEM_API_NATIVE(GetSelectedItem, EMissing::Untouched)
ITEM_API_NATIVE(GetSelectedNum)
ITEM_API_NATIVE(SetFaded)
ITEM_API_NATIVE(SetIconIndex)
ITEM_API_NATIVE(SetItem, EMissing::Untouched)
ITEM_API_NATIVE(SetToggleEffect)
ITEM_API_NATIVE(ShowScrollBar)

// The scripts of the exchange shop and of another player's private store in the scripted game.
// "SampleMultiSellWnd" lists the exchanges of a multisell list and shows what the first one gives
// in the item information pane and what it takes in the needed-item pane; "SamplePrivateStoreWnd"
// lists a private store's items with their prices.
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Handlers/StoreEvents.h"
#include "ItemData.h"
#include "ItemWindows/NCVIPShopWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "Window/NCParam.h"
#include "SampleScripts.h"

#include <cstdlib>

namespace
{
constexpr DWORD RowColor = 0xFFDCDCDC;
constexpr DWORD NoteColor = 0xFFFFE080;

// A key missing from the parameter text comes back as empty text, which appAtoi reads as 0, so a
// caller cannot tell a missing value from a real 0.
INT IntValue(const FString& Param, const TCHAR* Key)
{
    return appAtoi(*SampleParamValue(Param, Key));
}

// Item counts and slot bits are read at 64 bits because they can pass the INT limit of
// 2,147,483,647; a count of 3,250,000,000 survives here but not in IntValue. Empty text gives 0.
SQWORD Int64Value(const FString& Param, const TCHAR* Key)
{
    return std::strtoll(SampleParamValue(Param, Key).ToUtf8().c_str(), nullptr, 10);
}

// Looks the control up again on every call, so no pointer is kept between events. The result is
// null when the window does not exist or when the named child is not a T, and callers must check
// it.
template <typename T>
T* Control(const TCHAR* Window, const TCHAR* Name)
{
    NCWnd* Found = XMLUIManager::GetObj()->GetWindowPtr(Window);
    return Found ? Cast<T>(XMLUIManager::GetObj()->FindChildControl(Found, Name)) : nullptr;
}

FString ItemName(INT ClassID)
{
    return GQvItemData ? GQvItemData->GetItemName(ClassID) : FString();
}

// The exchange shown in the panes (the list's first) and the entries its pane holds.
struct FShownExchange
{
    // -1 means no exchange has been listed yet. Handlers test for that with "< 0", so this relies
    // on the ids sent in events not being negative.
    INT InfoID = -1;
    // Also the index in the information pane at which the next product goes.
    INT Products = 0;
};
// Carries state from one event to the next: the begin event resets it, the first entry event sets
// the id, and the item events compare against it.
FShownExchange Shown;

// Adds one product of the shown exchange to the information pane. The caller has already checked
// that the item belongs to that exchange.
void ShowProduct(NCVIPShopItemInfoWnd& Info, const FString& Param)
{
    const INT ClassID = IntValue(Param, TEXT("ClassID"));
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    FItemInfo Item;
    Item.ClassID = ClassID;
    Item.ItemType = IntValue(Param, TEXT("ItemType"));
    Item.SlotBitType = FINT64(Int64Value(Param, TEXT("SlotBitType")));
    Item.ItemNum = FINT64(Int64Value(Param, TEXT("ItemCount")));
    // An item unknown to the item data, or one that arrives before that data exists, is still
    // shown with its id and count, just without icon names.
    if (Data)
    {
        Item.IconName = Data->IconName;
        Item.IconPanel = Data->IconPanel;
    }
    // The post-increment fills the slots in order of arrival: the first product goes to index 0,
    // the second to 1.
    Info.SetItemInfo(Shown.Products++, Item);
}

// Adds one item the shown exchange takes. Unlike ShowProduct it keeps no index, since AddData is
// given none. Without item data the name and both icon texts are empty.
void ShowNeeded(NCVIPShopNeededItemWnd& Needed, const FString& Param)
{
    const INT ClassID = IntValue(Param, TEXT("ClassID"));
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    MultiSellNeededItemData Row;
    Row.ID = ClassID;
    Row.Name = ItemName(ClassID);
    Row.Num = static_cast<INT>(Int64Value(Param, TEXT("ItemCount")));
    Row.ItemType = IntValue(Param, TEXT("ItemType"));
    Row.Enchant = IntValue(Param, TEXT("Enchant"));
    Needed.AddData(Row, Data ? Data->IconName : FString(), Data ? Data->IconPanel : FString());
}

constexpr INT MultiSellEvents[] = {MultiSellListBeginEvent, MultiSellListEntryEvent, MultiSellListItemAEvent,
                                   MultiSellListItemBEvent, MultiSellListEndEvent};

// The event of the pair an event id belongs to.
INT BaseEvent(INT EventID)
{
    // Each listed id stands for itself and the id after it, so Base and Base + 1 both return Base
    // and the switch in OnMultiSellEvent needs one case per pair. An id outside the pairs is
    // returned as it is and ends in the default case.
    for (INT Base : MultiSellEvents)
    {
        if (EventID == Base || EventID == Base + 1)
            return Base;
    }
    return EventID;
}

// Builds the window over a run of events: begin empties it, entries add rows, items fill the
// panes, end opens it. An item event that comes before its exchange's entry event matches no shown
// id and is dropped.
void OnMultiSellEvent(const FSampleEventParms& Event)
{
    auto* List = Control<NCListBox>(TEXT("SampleMultiSellWnd"), TEXT("MultiSellList"));
    auto* Info = Control<NCVIPShopItemInfoWnd>(TEXT("SampleMultiSellWnd"), TEXT("MultiSellInfo"));
    auto* Needed = Control<NCVIPShopNeededItemWnd>(TEXT("SampleMultiSellWnd"), TEXT("MultiSellNeeded"));
    // With one control missing nothing is handled, not even the end event, so the window is not
    // opened half filled.
    if (!List || !Info || !Needed)
        return;
    const INT InfoID = IntValue(Event.Param, TEXT("MultiSellInfoID"));
    switch (BaseEvent(Event.EventID))
    {
    case MultiSellListBeginEvent:
        List->Clear();
        Info->Clear();
        Needed->Clear();
        // Without this reset a second list would find an id already set, so its first exchange
        // would not be picked and its products would be numbered on from the old ones.
        Shown = FShownExchange();
        break;
    case MultiSellListEntryEvent:
        // The colour is chosen before the id is stored below. With ids 7 and 8, row 7 still sees
        // -1 and gets NoteColor, then 7 is stored and row 8 gets RowColor. Swapping the two steps
        // would leave the shown exchange unmarked.
        List->AddString(*FString::Printf(TEXT("Exchange %d"), InfoID), Shown.InfoID < 0 ? NoteColor : RowColor, InfoID);
        if (Shown.InfoID < 0)
            Shown.InfoID = InfoID;
        break;
    case MultiSellListItemAEvent:
        if (InfoID == Shown.InfoID)
            ShowProduct(*Info, Event.Param);
        break;
    case MultiSellListItemBEvent:
        if (InfoID == Shown.InfoID)
            ShowNeeded(*Needed, Event.Param);
        break;
    case MultiSellListEndEvent:
        OpenSampleGameWindow(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleMultiSellWnd")));
        break;
    default:
        break;
    }
}

// The start event clears the list, writes two heading lines and opens the window; the other event
// subscribed to, the item event, adds one row each time. Rows therefore arrive after the window
// has been opened.
void OnPrivateStoreEvent(const FSampleEventParms& Event)
{
    auto* List = Control<NCListBox>(TEXT("SamplePrivateStoreWnd"), TEXT("PrivateStoreList"));
    if (!List)
        return;
    if (Event.EventID == PrivateStoreListStartEvent)
    {
        List->Clear();
        const FString Seller = SampleCharacterName(SampleParamValue(Event.Param, TEXT("userID")));
        List->AddString(*FString::Printf(TEXT("%s's store  -  %s list"), *Seller,
                                         *SampleParamValue(Event.Param, TEXT("type"))),
                        NoteColor, 0);
        const FString Zovuz = SampleGrouped(SampleParamValue(Event.Param, TEXT("zovuz")));
        List->AddString(*FString::Printf(TEXT("your zovuz: %s"), *Zovuz), NoteColor, 0);
        OpenSampleGameWindow(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SamplePrivateStoreWnd")));
        return;
    }
    // The count and price stay text and are only grouped, so no integer limit applies: 1500 at
    // 3250000000 reads "x 1,500  -  3,250,000,000 zovuz". The row carries the class id where the
    // headings carry 0.
    List->AddString(*FString::Printf(TEXT("%s x %s  -  %s zovuz"), *SampleParamValue(Event.Param, TEXT("name")),
                                     *SampleGrouped(SampleParamValue(Event.Param, TEXT("itemNum"))),
                                     *SampleGrouped(SampleParamValue(Event.Param, TEXT("price")))),
                    RowColor, IntValue(Event.Param, TEXT("classID")));
}

// Runs during static initialisation, so the script classes are declared without a call from
// elsewhere.
const int TradeScriptsDeclared = [] {
    TArray<INT> Events;
    for (INT Base : MultiSellEvents)
    {
        // Both ids of each pair are subscribed to, ten in all from five bases, to match what
        // BaseEvent folds together.
        Events.AddItem(Base);
        Events.AddItem(Base + 1);
    }
    UClass* MultiSell = DeclareListeningScript(TEXT("SampleMultiSellWnd"), Events, &OnMultiSellEvent);
    DeclareClosingOnEscape(MultiSell, TEXT("SampleMultiSellWnd"));
    DeclareOpeningAsIcon(MultiSell, TEXT("SampleMultiSellWnd"));
    UClass* Store = DeclareListeningScript(TEXT("SamplePrivateStoreWnd"),
                                           TArray<INT>({PrivateStoreListStartEvent, PrivateStoreItemEvent}),
                                           &OnPrivateStoreEvent);
    DeclareClosingOnEscape(Store, TEXT("SamplePrivateStoreWnd"));
    DeclareOpeningAsIcon(Store, TEXT("SamplePrivateStoreWnd"));
    return 1;
}();
}

// The scripts of the shop and trade windows of the scripted game, which hear the console's item
// receivers: "SampleShopWnd" lists the NPC shop's list and "SampleTradeWnd" the items both sides
// put up, each item as a list box row. (The inventory's script is SampleGameInventoryUI.cpp.)
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/ItemEvents.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "Window/NCParam.h"
#include "SampleScripts.h"

#include <cstdlib>

namespace
{
// Turns shop and trade events into list box rows. The initializer at the end runs when the library
// loads and declares one script class per window with the event IDs it listens to. Each event then
// reaches OnShopEvent or OnTradeEvent, which looks its lists up by name, reads values out of the
// parameter string and appends rows. No state is kept here between events, so a start event has to
// come first: it empties the lists and opens the window.
constexpr DWORD ItemRowColor = 0xFFDCDCDC;
constexpr DWORD NoteRowColor = 0xFFFFE080;

// Data stays with the row: a class ID for shop items, a server ID for trade items, and 0 for note
// rows, which stand for no item.
void AddRow(NCListBox* List, const FString& Text, DWORD Color, INT Data)
{
    List->AddString(*Text, Color, Data);
}

NCWnd* StoreWindow(const TCHAR* Name)
{
    return XMLUIManager::GetObj()->GetWindowPtr(Name);
}

// Null when the window or the control is missing or the control is no list box; the handlers then
// drop the event.
NCListBox* StoreList(const TCHAR* Window, const TCHAR* List)
{
    NCWnd* Found = StoreWindow(Window);
    return Found ? Cast<NCListBox>(XMLUIManager::GetObj()->FindChildControl(Found, List)) : nullptr;
}

// A count of 1 or less gives the bare name; 1500 of "Arrow" gives "Arrow x 1,500".
FString ItemRow(const FString& Name, SQWORD Count)
{
    const FString Grouped = SampleGrouped(FString::Printf(TEXT("%I64d"), Count));
    return Count > 1 ? FString::Printf(TEXT("%s x %s"), *Name, *Grouped) : Name;
}

void OnShopEvent(const FSampleEventParms& Event)
{
    NCListBox* List = StoreList(TEXT("SampleShopWnd"), TEXT("ShopList"));
    if (!List)
        return;
    if (Event.EventID == ShopListStartEvent)
    {
        List->Clear();
        AddRow(List, FString::Printf(TEXT("%s list  -  your zovuz: %s"), *SampleParamValue(Event.Param, TEXT("type")),
                                        *SampleGrouped(SampleParamValue(Event.Param, TEXT("zovuz")))),
                        NoteRowColor, 0);
        OpenSampleGameWindow(StoreWindow(TEXT("SampleShopWnd")));
        return;
    }
    // Only two events are subscribed, so whatever is not the list start is one item to append.
    AddRow(List, FString::Printf(TEXT("%s  -  %s zovuz"), *SampleParamValue(Event.Param, TEXT("name")),
                                    *SampleGrouped(SampleParamValue(Event.Param, TEXT("price")))),
                    ItemRowColor, appAtoi(*SampleParamValue(Event.Param, TEXT("classID"))));
}

// Both lists must exist even for events that touch only one of them.
void OnTradeEvent(const FSampleEventParms& Event)
{
    NCListBox* Mine = StoreList(TEXT("SampleTradeWnd"), TEXT("TradeMyList"));
    NCListBox* Other = StoreList(TEXT("SampleTradeWnd"), TEXT("TradeOtherList"));
    if (!Mine || !Other)
        return;
    if (Event.EventID == TradeStartEvent)
    {
        Mine->Clear();
        Other->Clear();
        AddRow(Mine, TEXT("You offer:"), NoteRowColor, 0);
        // Falls back to the ID text itself when no such character is known.
        const FString Partner = SampleCharacterName(SampleParamValue(Event.Param, TEXT("targetID")));
        AddRow(Other, FString::Printf(TEXT("%s (Lv. %s) offers:"), *Partner,
                                         *SampleParamValue(Event.Param, TEXT("TargetLevel"))),
                         NoteRowColor, 0);
        OpenSampleGameWindow(StoreWindow(TEXT("SampleTradeWnd")));
    }
    else if (Event.EventID == TradeItemEvent)
    {
        const FString Destination = SampleParamValue(Event.Param, TEXT("destination"));
        // An item with any other destination is dropped.
        NCListBox* List = Destination == TEXT("myList") ? Mine : Destination == TEXT("otherList") ? Other : nullptr;
        if (List)
            AddRow(List, ItemRow(SampleParamValue(Event.Param, TEXT("name")), std::strtoll(SampleParamValue(Event.Param, TEXT("itemNum")).ToUtf8().c_str(), nullptr, 10)),
                            ItemRowColor, appAtoi(*SampleParamValue(Event.Param, TEXT("serverID"))));
    }
    else if (Event.EventID == TradeOtherOkEvent)
        AddRow(Other, TEXT("The partner confirmed."), NoteRowColor, 0);
    else if (Event.EventID == TradeDoneEvent)
    {
        // Hiding leaves the rows in place; the next TradeStartEvent clears them.
        if (NCWnd* Window = StoreWindow(TEXT("SampleTradeWnd")))
            Window->HideWindow();
    }
}

// Exists for its side effect: initializing it declares both classes before the loader makes their
// script objects.
const int StoreScriptsDeclared = [] {
    UClass* Shop =
        DeclareListeningScript(TEXT("SampleShopWnd"), TArray<INT>({ShopListStartEvent, ShopItemEvent}), &OnShopEvent);
    DeclareClosingOnEscape(Shop, TEXT("SampleShopWnd"));
    DeclareOpeningAsIcon(Shop, TEXT("SampleShopWnd"));
    UClass* Trade = DeclareListeningScript(
        TEXT("SampleTradeWnd"), TArray<INT>({TradeStartEvent, TradeItemEvent, TradeOtherOkEvent, TradeDoneEvent}),
        &OnTradeEvent);
    DeclareClosingOnEscape(Trade, TEXT("SampleTradeWnd"));
    DeclareOpeningAsIcon(Trade, TEXT("SampleTradeWnd"));
    return 1;
}();
}

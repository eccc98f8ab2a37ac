// The scripts of the item windows of the scripted game, which hear the console's item receivers:
// "SampleInventoryWnd" lists the inventory cache (rebuilt when the list ends and at each change)
// and opens or closes at the inventory key's command, "SampleShopWnd" the NPC shop's list and
// "SampleTradeWnd" the items both sides put up, each item as a list box row.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/MacroEventIDs.h"
#include "ItemData.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCListBox.h"
#include "Window/NCParam.h"
#include "SampleScripts.h"

#include <cstdlib>

namespace
{
constexpr DWORD ItemRowColor = 0xFFDCDCDC;
constexpr DWORD NoteRowColor = 0xFFFFE080;

void AddRow(NCListBox* List, const FString& Text, DWORD Color, INT Data)
{
    List->AddString(*Text, Color, Data);
}

NCWnd* StoreWindow(const TCHAR* Name)
{
    return XMLUIManager::GetObj()->GetWindowPtr(Name);
}

NCListBox* StoreList(const TCHAR* Window, const TCHAR* List)
{
    NCWnd* Found = StoreWindow(Window);
    return Found ? Cast<NCListBox>(XMLUIManager::GetObj()->FindChildControl(Found, List)) : nullptr;
}

void ShowStoreWindow(const TCHAR* Name)
{
    if (NCWnd* Window = StoreWindow(Name))
    {
        Window->ShowWindow();
        Window->BringToFront();
    }
}

FString ItemRow(const FString& Name, SQWORD Count, const TCHAR* Note = TEXT(""))
{
    const FString Grouped = SampleGrouped(FString::Printf(TEXT("%I64d"), Count));
    return Count > 1 ? FString::Printf(TEXT("%s x %s%s"), *Name, *Grouped, Note) : Name + Note;
}

// The inventory: the cache's carried items, then the worn ones, and the zovuz.
void FillInventory()
{
    NCListBox* List = StoreList(TEXT("SampleInventoryWnd"), TEXT("InventoryList"));
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!List || !Inventory)
        return;
    List->Clear();
    const FString Zovuz = SampleGrouped(FString::Printf(TEXT("%I64d"), Inventory->GetZovuz()));
    AddRow(List, FString::Printf(TEXT("Zovuz: %s"), *Zovuz), NoteRowColor, 0);
    for (const INT Kind : {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip})
    {
        for (const ItemSlotRecord* Record : *Inventory->GetItemList(Kind))
        {
            const FQvItemDataBase* Data = GQvItemData->GetItemData(Record->ClassID);
            if (Data && Record->ClassID != NCInventoryManager::ZovuzClassID)
                AddRow(List, ItemRow(Data->Name, Record->ItemNum, Kind == NCInventoryManager::LIST_Equip ? TEXT(" (worn)") : TEXT("")),
                                ItemRowColor, Record->ServerID);
        }
    }
}

// The inventory key's command opens the window, or closes it when it is open.
void ToggleInventory()
{
    NCWnd* Window = StoreWindow(TEXT("SampleInventoryWnd"));
    if (Window && Window->IsShowWindow(0))
        Window->HideWindow();
    else
        ShowStoreWindow(TEXT("SampleInventoryWnd"));
}

void OnInventoryEvent(const FSampleEventParms& Event)
{
    if (Event.EventID == ShowInventoryWindowEvent)
    {
        ToggleInventory();
        return;
    }
    FillInventory();
    if (Event.EventID == InventoryListEndEvent)
        ShowStoreWindow(TEXT("SampleInventoryWnd"));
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
        ShowStoreWindow(TEXT("SampleShopWnd"));
        return;
    }
    AddRow(List, FString::Printf(TEXT("%s  -  %s zovuz"), *SampleParamValue(Event.Param, TEXT("name")),
                                    *SampleGrouped(SampleParamValue(Event.Param, TEXT("price")))),
                    ItemRowColor, appAtoi(*SampleParamValue(Event.Param, TEXT("classID"))));
}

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
        const FString Partner = SampleCharacterName(SampleParamValue(Event.Param, TEXT("targetID")));
        AddRow(Other, FString::Printf(TEXT("%s (Lv. %s) offers:"), *Partner,
                                         *SampleParamValue(Event.Param, TEXT("TargetLevel"))),
                         NoteRowColor, 0);
        ShowStoreWindow(TEXT("SampleTradeWnd"));
    }
    else if (Event.EventID == TradeItemEvent)
    {
        const FString Destination = SampleParamValue(Event.Param, TEXT("destination"));
        NCListBox* List = Destination == TEXT("myList") ? Mine : Destination == TEXT("otherList") ? Other : nullptr;
        if (List)
            AddRow(List, ItemRow(SampleParamValue(Event.Param, TEXT("name")), std::strtoll(SampleParamValue(Event.Param, TEXT("itemNum")).ToUtf8().c_str(), nullptr, 10)),
                            ItemRowColor, appAtoi(*SampleParamValue(Event.Param, TEXT("serverID"))));
    }
    else if (Event.EventID == TradeOtherOkEvent)
        AddRow(Other, TEXT("The partner confirmed."), NoteRowColor, 0);
    else if (Event.EventID == TradeDoneEvent)
    {
        if (NCWnd* Window = StoreWindow(TEXT("SampleTradeWnd")))
            Window->HideWindow();
    }
}

const int StoreScriptsDeclared = [] {
    DeclareClosingOnEscape(DeclareListeningScript(TEXT("SampleInventoryWnd"),
                                                  TArray<INT>({InventoryListStartEvent, InventoryItemUpdateEvent,
                                                               InventoryListEndEvent, ShowInventoryWindowEvent}),
                                                  &OnInventoryEvent),
                           TEXT("SampleInventoryWnd"));
    DeclareClosingOnEscape(
        DeclareListeningScript(TEXT("SampleShopWnd"), TArray<INT>({ShopListStartEvent, ShopItemEvent}), &OnShopEvent),
        TEXT("SampleShopWnd"));
    DeclareClosingOnEscape(
        DeclareListeningScript(TEXT("SampleTradeWnd"),
                               TArray<INT>({TradeStartEvent, TradeItemEvent, TradeOtherOkEvent, TradeDoneEvent}),
                               &OnTradeEvent),
        TEXT("SampleTradeWnd"));
    return 1;
}();
}

// The scripts of the item windows of the scripted game, which hear the console's item receivers:
// "SampleInventoryWnd" lists the inventory cache (rebuilt when the list ends and at each change),
// "SampleShopWnd" the NPC shop's list and "SampleTradeWnd" the items both sides put up. Until the
// item grid window lands they show their items as list box rows.
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/ItemEvents.h"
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

// The count with a thousands separator every three digits.
FString Grouped(const FString& Digits)
{
    FString Out;
    for (INT Index = 0; Index < Digits.Len(); ++Index)
    {
        if (Index > 0 && (Digits.Len() - Index) % 3 == 0 && Digits[Index - 1] != TEXT('-'))
            Out += TEXT(",");
        Out += Digits.Mid(Index, 1);
    }
    return Out;
}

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
    return Count > 1 ? FString::Printf(TEXT("%s x %s%s"), *Name, *Grouped(FString::Printf(TEXT("%I64d"), Count)), Note)
                     : Name + Note;
}

// The inventory: the cache's carried items, then the worn ones, and the zovuz.
void FillInventory()
{
    NCListBox* List = StoreList(TEXT("SampleInventoryWnd"), TEXT("InventoryList"));
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!List || !Inventory)
        return;
    List->Clear();
    AddRow(List, FString::Printf(TEXT("Zovuz: %s"), *Grouped(FString::Printf(TEXT("%I64d"), Inventory->GetZovuz()))),
                    NoteRowColor, 0);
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

void OnInventoryEvent(const FSampleEventParms& Event)
{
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
                                        *Grouped(SampleParamValue(Event.Param, TEXT("zovuz")))),
                        NoteRowColor, 0);
        ShowStoreWindow(TEXT("SampleShopWnd"));
        return;
    }
    AddRow(List, FString::Printf(TEXT("%s  -  %s zovuz"), *SampleParamValue(Event.Param, TEXT("name")),
                                    *Grouped(SampleParamValue(Event.Param, TEXT("price")))),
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
        AddRow(Other, FString::Printf(TEXT("Partner %s (Lv. %s) offers:"), *SampleParamValue(Event.Param, TEXT("targetID")),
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
    DeclareListeningScript(TEXT("SampleInventoryWnd"),
                           TArray<INT>({InventoryListStartEvent, InventoryItemUpdateEvent, InventoryListEndEvent}),
                           &OnInventoryEvent);
    DeclareListeningScript(TEXT("SampleShopWnd"), TArray<INT>({ShopListStartEvent, ShopItemEvent}), &OnShopEvent);
    DeclareListeningScript(TEXT("SampleTradeWnd"),
                           TArray<INT>({TradeStartEvent, TradeItemEvent, TradeOtherOkEvent, TradeDoneEvent}),
                           &OnTradeEvent);
    return 1;
}();
}

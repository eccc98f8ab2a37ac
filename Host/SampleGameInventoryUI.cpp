// "Interface.SampleInventoryWnd", the script of the scripted game's inventory: the zovuz carried
// and a grid of the inventory cache's other items, worn ones among them. It fills them when the
// server's item list ends, follows each item added, changed or removed, opens or closes the window
// at the inventory key's command, answers the grid's tooltip requests, moves an item dragged to
// another cell (and sends the new order to the server) and opens the item's menu on a right click:
// "Use" and "Put on the bar".
#include "Binding/ScriptStructsControl.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/MacroEventIDs.h"
#include "ItemRecords.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemInfo.h"
#include "ItemWindows/NCItemWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

#include <algorithm>

namespace
{
constexpr const TCHAR* InventoryWindowName = TEXT("SampleInventoryWnd");
constexpr const TCHAR* GridName = TEXT("InventoryItem");
constexpr const TCHAR* InventoryTooltipType = TEXT("InventoryItem");
constexpr INT ItemShortcut = 1;
constexpr INT PlayerOwned = 1;
// The bar's slots the menu's "Put on the bar" looks through for an empty one.
constexpr INT ShortcutBarSlots = 12;

struct FDropParms
{
    FString WindowName;
    FItemInfo Item;
    INT X;
    INT Y;
};

struct FItemClickParms
{
    FString WindowName;
    INT Index;
};

NCItemWnd* InventoryGrid()
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(InventoryWindowName);
    return Window ? Cast<NCItemWnd>(XMLUIManager::GetObj()->FindChildControl(Window, GridName)) : nullptr;
}

const NCInventoryManager* Inventory()
{
    return GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
}

// The cache's record of the item, and whether it is worn.
const ItemSlotRecord* FindRecord(INT ServerID, UBOOL& bWorn)
{
    const NCInventoryManager* Cache = Inventory();
    for (const INT Kind : {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip})
    {
        for (const ItemSlotRecord* Record : Cache ? *Cache->GetItemList(Kind) : TArray<ItemSlotRecord*>())
        {
            if (Record->ServerID == ServerID)
            {
                bWorn = Kind == NCInventoryManager::LIST_Equip;
                return Record;
            }
        }
    }
    return nullptr;
}

FItemInfo GridItem(const ItemSlotRecord& Record, UBOOL bWorn)
{
    FItemInfo Info;
    NCItem(Record).Copy(Info);
    Info.bEquipped = bWorn;
    Info.bShowCount = Info.ItemNum.Get() > 1;
    return Info;
}

INT FindGridIndex(const NCItemWnd& Grid, INT ServerID)
{
    for (INT Index = 0; Index < Grid.GetItemNum(); ++Index)
    {
        if (Grid.GetItem(Index)->ServerID == ServerID)
            return Index;
    }
    return -1;
}

void ShowZovuz()
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(InventoryWindowName);
    auto* Text = Window ? Cast<NCTextBox>(XMLUIManager::GetObj()->FindChildControl(Window, TEXT("ZovuzText"))) : nullptr;
    if (Text && Inventory())
        Text->SetText(TEXT("Zovuz: ") + SampleGrouped(FString::Printf(TEXT("%I64d"), Inventory()->GetZovuz())));
}

// The whole inventory again: the carried items in the cache's order, then the worn ones.
void FillInventory()
{
    NCItemWnd* Grid = InventoryGrid();
    const NCInventoryManager* Cache = Inventory();
    if (!Grid || !Cache)
        return;
    ShowZovuz();
    Grid->Clear();
    for (const INT Kind : {NCInventoryManager::LIST_Inventory, NCInventoryManager::LIST_Equip})
    {
        for (const ItemSlotRecord* Record : *Cache->GetItemList(Kind))
        {
            if (Record->ClassID != NCInventoryManager::ZovuzClassID)
                Grid->AddItem(NCItemInfo(GridItem(*Record, Kind == NCInventoryManager::LIST_Equip)));
        }
    }
}

// One item added, changed or removed: the grid keeps the other items where the player put them.
void UpdateInventoryItem(const FString& Param)
{
    NCItemWnd* Grid = InventoryGrid();
    const INT ServerID = appAtoi(*SampleParamValue(Param, TEXT("serverID")));
    const FString Work = SampleParamValue(Param, TEXT("type"));
    ShowZovuz();
    if (!Grid)
        return;
    const INT Index = FindGridIndex(*Grid, ServerID);
    UBOOL bWorn = 0;
    const ItemSlotRecord* Record = FindRecord(ServerID, bWorn);
    if (Work == TEXT("delete") || !Record)
    {
        Grid->DeleteItem(Index);
        return;
    }
    if (Record->ClassID == NCInventoryManager::ZovuzClassID)
        return;
    if (Index < 0)
        Grid->AddItem(NCItemInfo(GridItem(*Record, bWorn)));
    else
        Grid->SetItem(Index, GridItem(*Record, bWorn));
}

// The inventory key's command opens the window, or closes it when it is open.
// An item's tooltip: its name, the count of a stack and whether it is worn.
void AnswerInventoryTooltip(UObject* Self, const FSampleEventParms& Event)
{
    const NCParamParse Param(Event.Param);
    FString Name;
    SQWORD Count = 0;
    INT bWorn = 0;
    Param.GetValue(FString(TEXT("Name")), Name);
    Param.GetValue(FString(TEXT("ItemNum")), Count);
    Param.GetValue(FString(TEXT("Equipped")), bWorn);
    FCustomTooltip Tooltip;
    AddSampleItemTooltipLines(Tooltip, Name, Count);
    if (bWorn)
        Tooltip.DrawItems.AddItem(SampleTextPiece(TEXT("(worn)"), SampleTooltipDetailColor, 1));
    ReturnSampleTooltip(Self, Tooltip);
}

void OnInventoryEvent(UObject* Self, void* Parms)
{
    const auto& Event = *static_cast<const FSampleEventParms*>(Parms);
    if (IsSampleItemTooltipRequest(Event, InventoryTooltipType))
        AnswerInventoryTooltip(Self, Event);
    else if (Event.EventID == ShowInventoryWindowEvent)
    {
        if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(InventoryWindowName))
            ToggleSampleGameWindow(Window);
    }
    else if (Event.EventID == InventoryItemUpdateEvent)
        UpdateInventoryItem(Event.Param);
    else if (Event.EventID == InventoryListEndEvent)
    {
        FillInventory();
        OpenSampleGameWindow(XMLUIManager::GetObj()->GetWindowPtr(InventoryWindowName));
    }
}

void OnInventoryRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID :
         {InventoryListStartEvent, InventoryItemUpdateEvent, InventoryListEndEvent, ShowInventoryWindowEvent,
          TooltipRequestEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

// An item of the grid dropped on another of its cells changes places with the item there (the
// last item's place past the last item); the server keeps the new order.
void OnInventoryDrop(UObject*, void* Parms)
{
    const auto* Drop = static_cast<const FDropParms*>(Parms);
    NCItemWnd* Grid = InventoryGrid();
    if (!Grid || Drop->WindowName != GridName || Drop->Item.DragSrcName != GridName)
        return;
    const INT From = FindGridIndex(*Grid, Drop->Item.ServerID);
    INT To = Grid->GetPointedNum(Drop->X, Drop->Y, 0, 0);
    if (From < 0 || To < 0)
        return;
    To = std::min(To, Grid->GetItemNum() - 1);
    if (!Grid->SwapItems(From, To))
        return;
    TArray<INT> Order;
    for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
    {
        Order.AddItem(Grid->GetItem(Index)->ServerID);
        Order.AddItem(Index);
    }
    GConsoleWnd->RequestSaveInventoryOrder(Order);
}

// The item on the first empty slot of the bar's first page.
void PutOnTheBar(INT ServerID)
{
    for (INT Slot = 0; Slot < ShortcutBarSlots; ++Slot)
    {
        const NCShortCutItem* Used = GConsoleWnd->GetShortcutItem(Slot);
        if (Used && Used->IsUsed())
            continue;
        QvParamStack Stack;
        for (const SQWORD Value : {SQWORD(ItemShortcut), SQWORD(Slot), SQWORD(ServerID), SQWORD(0), SQWORD(0),
                                   SQWORD(PlayerOwned)})
            Stack.PushBack(Value);
        GConsoleWnd->RequestShortCutReg(Stack);
        return;
    }
}

void OnInventoryRightClick(UObject*, void* Parms)
{
    const auto* Click = static_cast<const FItemClickParms*>(Parms);
    NCItemWnd* Grid = InventoryGrid();
    const NCItem* Item = Grid ? Grid->GetItem(Click->Index) : nullptr;
    if (!Item || !GConsoleWnd)
        return;
    const INT ServerID = Item->ServerID;
    ShowSampleMenu({{TEXT("Use"), [ServerID] { GConsoleWnd->RequestUseItem(ServerID); }},
                    {TEXT("Put on the bar"), [ServerID] { PutOnTheBar(ServerID); }}});
}

// A double click on an item uses it, as the menu's "Use" does.
void OnInventoryDoubleClick(UObject*, void* Parms)
{
    const auto* Click = static_cast<const FItemClickParms*>(Parms);
    NCItemWnd* Grid = InventoryGrid();
    const NCItem* Item = Grid ? Grid->GetItem(Click->Index) : nullptr;
    if (Item && GConsoleWnd)
        GConsoleWnd->RequestUseItem(Item->ServerID);
}

const int InventoryScriptDeclared = [] {
    UClass* Script =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleInventoryWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnInventoryRegisterEvent);
    DeclareQuietSampleEvents(Script);
    DeclareQuietItemGridEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), &OnInventoryEvent);
    Script->DeclareScriptFunction(TEXT("OnDropItem"), sizeof(FDropParms), &OnInventoryDrop);
    Script->DeclareScriptFunction(TEXT("OnRClickItem"), sizeof(FItemClickParms), &OnInventoryRightClick);
    Script->DeclareScriptFunction(TEXT("OnDBClickItem"), sizeof(FItemClickParms), &OnInventoryDoubleClick);
    DeclareClosingOnEscape(Script, InventoryWindowName);
    DeclareOpeningAsIcon(Script, InventoryWindowName);
    return 1;
}();
}

// The premium cash shop's console side: product lists, product contents, buy results, balances
// and the shop's event notices become UI events (product and item texts from the game data by
// id); the shop window's requests; and the one-time read of the shop's switches and tab layout.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameData.h"
#include "GameData/NCInventoryManager.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/PremiumRecords.h"
#include "ItemData.h"
#include "UserRecord.h"

namespace
{
// An Option of 99 makes ZB_SetNewProductItem raise a list marker event instead of a product event,
// so 99 can't also serve as an ordinary option.
constexpr INT ListMarkerOption = 99;
// The number of TAB keys read and also the number of tab events raised after the start event, so
// the loops in InitZB_CashShop and the size of its array all follow this one value.
constexpr INT TabCount = 9;
constexpr INT TabFieldCount = 5;
// The sender line of a present ("$s1" the giver's name).
constexpr INT PresentSenderMessage = 6065;

// A tab of the shop window as a "TAB%d" line of "localization.ini" gives it.
struct FCashShopTab
{
    // The zero defaults matter: a slot that no line fills keeps Value 0, which is how
    // InitZB_CashShop recognises an unused tab. Value stays on this side and is not sent to the
    // window.
    INT Value = 0;
    INT Category = 0;
    INT TabType = 0;
    INT ShowTab = 0;
    INT NameIndex = 0;
};

// The five fields of a tab line (tab value, Category, TabType, ShowTab, NameIndex); fields the
// line lacks read as 0, and such a line is logged.
FCashShopTab ParseTabLine(const FString& Line, INT TabNumber)
{
    // The fields are taken by position. For example "3,1,2" gives Value 3, Category 1, TabType 2,
    // and ShowTab and NameIndex stay 0, with a warning in the log.
    TArray<FString> Fields;
    Line.ParseIntoArray(TEXT(","), &Fields);
    if (Fields.Num() < TabFieldCount)
        debugf(NAME_Warning, TEXT("NConsoleWnd::InitZB_CashShop: TAB%d has %d of its %d fields; the rest read as 0"),
               TabNumber, Fields.Num(), TabFieldCount);
    INT Values[TabFieldCount] = {};
    // Both bounds are needed: a short line must not read past Fields, and a long one must not
    // write past Values. Fields after the fifth are ignored without a log line.
    for (INT Index = 0; Index < TabFieldCount && Index < Fields.Num(); ++Index)
        Values[Index] = appAtoi(*Fields[Index]);
    return FCashShopTab{Values[0], Values[1], Values[2], Values[3], Values[4]};
}

// The product's texts, or null (logged) for an unknown product.
const FQvProductData* FindProduct(INT ProductID, const TCHAR* Receiver)
{
    // Negative ids are stopped here and never reach the game data table; 0 is looked up like any
    // other id. Receiver is only used to name the caller in the log.
    const FQvProductData* Product = ProductID >= 0 ? GQvGameData->GetShopTables().GetProductData(ProductID) : nullptr;
    if (!Product)
        debugf(NAME_Warning, TEXT("NConsoleWnd::%s: unknown product %d"), Receiver, ProductID);
    return Product;
}

// Maps the Kind of a product row to the event of its list. 0 means "no event", and
// ZB_AddProductItem tests for it before it raises anything.
INT ProductListEvent(INT Kind)
{
    switch (Kind)
    {
    case 0: return CashShopProductListEvent;
    case 1: return CashShopRecentProductEvent;
    case 2: return CashShopBasketProductEvent;
    default: return 0;
    }
}
}

// Reads the shop's switches and raises the tab events, at most once per console. Returns 1 when
// the tabs were sent or when the shop is switched off in "qv.ini"; returns 0 when the work was
// done before, when the section has no TAB_SETTING, or when TAB_SETTING is off.
INT NConsoleWnd::InitZB_CashShop()
{
    guard(NConsoleWnd::InitZB_CashShop);
    if (m_bCashShopInitialised)
        return 0;
    // Starts at 0 because the result of GetBool is not checked: a missing key leaves the shop off.
    UBOOL bUsePrimeShop = 0;
    GConfig->GetBool(TEXT("PrimeShop"), TEXT("UsePrimeShop"), bUsePrimeShop, TEXT("qv.ini"));
    if (!bUsePrimeShop)
    {
        // Being switched off counts as a finished read, so the settings are not looked at again
        // and later calls return 0.
        m_bCashShopInitialised = 1;
        return 1;
    }
    UBOOL bVintrelTabs = 0;
    GConfig->GetBool(TEXT("Localize"), TEXT("UseVintrelShopTabSetting"), bVintrelTabs, TEXT("qv.ini"));
    // The second section is used only when the ini switch is on and the server type is 2; either
    // one alone keeps the ordinary section. The section names must match "localization.ini" letter
    // for letter, including "Cateory".
    const FString Section = FString::Printf(bVintrelTabs && GQvServerType == 2 ? TEXT("%s_CashShop_Cateory_Vintrel")
                                                                                : TEXT("%s_CashShop_Cateory"),
                                            GCountryName);
    UBOOL bTabSetting = 0;
    // Here the return value of GetBool is what counts: it tells a missing key from one that is set
    // to off. A missing key returns before the flag is set, so a later call tries again, while a
    // key that is off ends the matter below.
    if (!GConfig->GetBool(*Section, TEXT("TAB_SETTING"), bTabSetting, TEXT("localization.ini")))
        return 0;
    m_bCashShopInitialised = 1;
    if (!bTabSetting)
        return 0;
    FCashShopTab Tabs[TabCount];
    // Counts the filled slots. It can't pass the end of Tabs, since the loop runs TabCount times
    // and adds at most one tab each time.
    INT Defined = 0;
    for (INT Number = 1; Number <= TabCount; ++Number)
    {
        FString Line;
        // The keys count from 1 (TAB1 to TAB9) while the slots count from 0. A missing key is
        // skipped, so gaps in the numbering are allowed.
        if (!GConfig->GetString(*Section, *FString::Printf(TEXT("TAB%d"), Number), Line, TEXT("localization.ini")))
            continue;
        const FCashShopTab Tab = ParseTabLine(Line, Number);
        // Tabs are packed to the front in key order, and a line whose first field is 0 or less is
        // dropped. With only TAB1 and TAB4 usable, TAB1 lands in slot 0 and TAB4 in slot 1.
        if (Tab.Value > 0)
            Tabs[Defined++] = Tab;
    }
    // Goes out before any tab event. Exactly nine events follow it, one per slot.
    ExecuteUIEvent(CashShopTabsStartEvent, FString());
    for (INT Index = 0; Index < TabCount; ++Index)
    {
        const FCashShopTab& Tab = Tabs[Index];
        // Because the tabs are packed, the unused slots all come last: with two tabs defined, two
        // tab events are followed by unused events with Index 2 to 8. The tab event carries no
        // index, so its place in the sequence is the only sign of its slot.
        if (Tab.Value <= 0)
            RaiseIntKeys(CashShopTabUnusedEvent, {{TEXT("Index"), Index}});
        else
            RaiseIntKeys(CashShopTabEvent, {{TEXT("Category"), Tab.Category},
                                            {TEXT("TabType"), Tab.TabType},
                                            {TEXT("ShowTab"), Tab.ShowTab},
                                            {TEXT("NameIndex"), Tab.NameIndex}});
    }
    return 1;
    unguard;
}

void NConsoleWnd::SetZB_CashShopNewICon(INT NewIconAnim)
{
    guard(NConsoleWnd::SetZB_CashShopNewICon);
    RaiseIntKeys(CashShopNewIconEvent, {{TEXT("NewIConAnim"), NewIconAnim}});
    unguard;
}

// The balance is an SQWORD, so it is written through NCParam instead of RaiseIntKeys, which serves
// the INT values in this file. ZB_SetEventCoin does the same with its two amounts.
void NConsoleWnd::ZB_SetGamePoint(SQWORD GamePoint)
{
    guard(NConsoleWnd::ZB_SetGamePoint);
    NCParam Param;
    Param.AddParam(TEXT("GamePoint"), GamePoint);
    ExecuteUIEvent(CashShopGamePointEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ZB_SetEventCoin(SQWORD Zovuz, SQWORD EventCoin)
{
    guard(NConsoleWnd::ZB_SetEventCoin);
    NCParam Param;
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    Param.AddParam(TEXT("EventCoin"), EventCoin);
    ExecuteUIEvent(CashShopEventCoinEvent, Param.GetText());
    unguard;
}

// Does two jobs, chosen by Option: an ordinary option is passed on with the product type, while
// ListMarkerOption turns ProductType into the number of a marker.
void NConsoleWnd::ZB_SetNewProductItem(INT ProductType, INT Option)
{
    guard(NConsoleWnd::ZB_SetNewProductItem);
    if (Option != ListMarkerOption)
    {
        RaiseIntKeys(CashShopNewProductEvent, {{TEXT("Option"), Option}, {TEXT("ProductType"), ProductType}});
        return;
    }
    static constexpr INT MarkerEvents[] = {CashShopListMarker0Event, CashShopListMarker1Event,
                                           CashShopListMarker2Event};
    // The range check guards the array index. ProductType 1 with Option 99 raises
    // CashShopListMarker1Event with no parameters; a type below 0 or above 2 raises nothing.
    if (ProductType >= 0 && ProductType < 3)
        ExecuteUIEvent(MarkerEvents[ProductType], FString());
    unguard;
}

// Joins the row's figures with the name, icon and description from the game data and raises them
// as one event. Returns 0 only for an unknown product; a known product with a Kind that has no
// event still returns 1, though nothing is raised.
UBOOL NConsoleWnd::ZB_AddProductItem(const FCashShopProduct& Row)
{
    guard(NConsoleWnd::ZB_AddProductItem);
    const FQvProductData* Product = FindProduct(Row.ProductID, TEXT("ZB_AddProductItem"));
    if (!Product)
        return 0;
    NCParam Param;
    Param.AddParam(TEXT("ID"), Row.ProductID);
    // Some fields of the row, such as this one, the sale hours and the level limits, pass through
    // SignExtendByte, while prices, stock and sale dates are written as they came. Keep that split
    // when adding or moving a field.
    Param.AddParam(TEXT("Category"), SignExtendByte(Row.Category));
    Param.AddParam(TEXT("PaymentType"), SignExtendByte(Row.PaymentType));
    Param.AddParam(TEXT("ShowTab"), Row.ShowTab);
    Param.AddParam(TEXT("Price"), Row.Price);
    Param.AddParam(TEXT("ItemPanelType"), SignExtendByte(Row.ItemPanelType));
    Param.AddParam(TEXT("ItemName"), Product->Name);
    Param.AddParam(TEXT("IconName"), Product->IconName);
    Param.AddParam(TEXT("StartSale"), Row.StartSale);
    Param.AddParam(TEXT("EndSale"), Row.EndSale);
    Param.AddParam(TEXT("DayWeek"), SignExtendByte(Row.DayWeek));
    Param.AddParam(TEXT("StartHour"), SignExtendByte(Row.StartHour));
    Param.AddParam(TEXT("StartMin"), SignExtendByte(Row.StartMin));
    Param.AddParam(TEXT("EndHour"), SignExtendByte(Row.EndHour));
    Param.AddParam(TEXT("EndMin"), SignExtendByte(Row.EndMin));
    Param.AddParam(TEXT("Stock"), Row.Stock);
    Param.AddParam(TEXT("MaxStock"), Row.MaxStock);
    Param.AddParam(TEXT("SalePercent"), SignExtendByte(Row.SalePercent));
    Param.AddParam(TEXT("MinLevel"), SignExtendByte(Row.MinLevel));
    Param.AddParam(TEXT("MaxLevel"), SignExtendByte(Row.MaxLevel));
    Param.AddParam(TEXT("MinBirthday"), Row.MinBirthday);
    Param.AddParam(TEXT("MaxBirthday"), Row.MaxBirthday);
    Param.AddParam(TEXT("RestrictionDay"), Row.RestrictionDay);
    Param.AddParam(TEXT("AvailableCount"), Row.AvailableCount);
    Param.AddParam(TEXT("Desc"), Product->Description);
    // Only rows of Kind 0 carry MainSubject, so handlers of the recent and basket events can't
    // count on the key.
    if (Row.Kind == 0)
        Param.AddParam(TEXT("MainSubject"), Product->MainSubject);
    // An unknown Kind yields 0 and the finished text is dropped silently.
    if (const INT EventID = ProductListEvent(Row.Kind))
        ExecuteUIEvent(EventID, Param.GetText());
    return 1;
    unguard;
}

// The price comes from the message and the texts from the game data. An unknown product is logged
// and raises no event.
void NConsoleWnd::ZB_SetNewProductItemInfo(INT ProductID, INT Price)
{
    guard(NConsoleWnd::ZB_SetNewProductItemInfo);
    const FQvProductData* Product = FindProduct(ProductID, TEXT("ZB_SetNewProductItemInfo"));
    if (!Product)
        return;
    NCParam Param;
    Param.AddParam(TEXT("ID"), ProductID);
    Param.AddParam(TEXT("Price"), Price);
    Param.AddParam(TEXT("ItemName"), Product->Name);
    Param.AddParam(TEXT("Desc"), Product->Description);
    // The flag was stored by the last RequestZB_ProductInfo. It picks the event here and in
    // ZB_AddProductItemInfo, so both parts of an answer reach the same listener.
    ExecuteUIEvent(m_nProductInfoFlag ? CashShopProductInfoFlaggedEvent : CashShopProductInfoEvent, Param.GetText());
    unguard;
}

// Raises one item of a product's contents. Kind picks the event: 0, 1 and 2 stand for the same
// three lists as in ProductListEvent, and other values belong to the product info view.
void NConsoleWnd::ZB_AddProductItemInfo(INT Kind, INT ItemID, INT Amount, INT Weight, INT Trade)
{
    guard(NConsoleWnd::ZB_AddProductItemInfo);
    const FQvItemDataBase* Item = ItemID >= 0 ? GQvItemData->GetItemData(ItemID) : nullptr;
    if (!Item)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ZB_AddProductItemInfo: unknown item %d"), ItemID);
        return;
    }
    NCParam Param;
    Param.AddParam(TEXT("ID"), ItemID);
    Param.AddParam(TEXT("Amount"), Amount);
    // Name and icon are added only for a negative Kind. An item sent for one of the three lists
    // carries its id, amount, description, weight and trade value without them.
    if (Kind < 0)
    {
        Param.AddParam(TEXT("ItemName"), GQvItemData->GetItemName(ItemID));
        Param.AddParam(TEXT("IconName"), Item->IconName);
    }
    Param.AddParam(TEXT("Desc"), GQvItemData->GetItemDescription(ItemID));
    Param.AddParam(TEXT("Weight"), Weight);
    Param.AddParam(TEXT("Trade"), Trade);
    // The flag decides only when Kind is not 0, 1 or 2, since those cases overwrite the choice
    // below. Kind -1 with the flag set gives CashShopItemInfoFlaggedEvent; Kind 1 gives
    // CashShopRecentItemEvent whatever the flag is.
    INT EventID = m_nProductInfoFlag ? CashShopItemInfoFlaggedEvent : CashShopItemInfoEvent;
    if (Kind == 0)
        EventID = CashShopProductItemEvent;
    else if (Kind == 1)
        EventID = CashShopRecentItemEvent;
    else if (Kind == 2)
        EventID = CashShopBasketItemEvent;
    ExecuteUIEvent(EventID, Param.GetText());
    unguard;
}

// Only the first value reaches the UI. The two unnamed parameters still belong to the signature
// that ArgsReceiver is given at registration, so they can't be dropped here alone.
void NConsoleWnd::ZB_ResultBuyProduct(INT Result, INT, INT)
{
    guard(NConsoleWnd::ZB_ResultBuyProduct);
    RaiseIntKeys(CashShopBuyResultEvent, {{TEXT("Result"), Result}});
    unguard;
}

void NConsoleWnd::ZB_ResultPresentBuyProduct(INT Result)
{
    guard(NConsoleWnd::ZB_ResultPresentBuyProduct);
    RaiseIntKeys(CashShopPresentResultEvent, {{TEXT("Result"), Result}});
    unguard;
}

void NConsoleWnd::ZB_Invitation_Event_UI_Setting(INT Energy)
{
    guard(NConsoleWnd::ZB_Invitation_Event_UI_Setting);
    RaiseIntKeys(InvitationEventSettingEvent, {{TEXT("Energy"), Energy}});
    unguard;
}

// Uses the same "Energy" key as ZB_Invitation_Event_UI_Setting; only the event id tells the two
// notices apart.
void NConsoleWnd::ZB_Invitation_Event_Ink_Energy(INT Energy)
{
    guard(NConsoleWnd::ZB_Invitation_Event_Ink_Energy);
    RaiseIntKeys(InvitationEventEnergyEvent, {{TEXT("Energy"), Energy}});
    unguard;
}

void NConsoleWnd::ZB_SetPremiumState(INT State)
{
    guard(NConsoleWnd::ZB_SetPremiumState);
    RaiseIntKeys(CashShopPremiumStateEvent, {{TEXT("PREMIUMSTATE"), SignExtendByte(State)}});
    unguard;
}

void NConsoleWnd::ZB_SetFireEventInfo(INT EventState, INT Day, INT Percent)
{
    guard(NConsoleWnd::ZB_SetFireEventInfo);
    RaiseIntKeys(CashShopFireEventEvent, {{TEXT("EventState"), EventState}, {TEXT("Day"), Day}, {TEXT("Percent"), Percent}});
    unguard;
}

// The key is written "Endtime", unlike the parameter's spelling, and the handler of the event has
// to read it in that form.
void NConsoleWnd::ZB_SetEventBuffInfo(INT Type, INT Value, INT EndTime, INT State)
{
    guard(NConsoleWnd::ZB_SetEventBuffInfo);
    RaiseIntKeys(CashShopEventBuffEvent,
                 {{TEXT("Type"), Type}, {TEXT("Value"), Value}, {TEXT("Endtime"), EndTime}, {TEXT("State"), State}});
    unguard;
}

void NConsoleWnd::ZB_SetMinigameMyRanking(INT MyRanking, INT MyScore, INT LastRanking, INT LastScore)
{
    guard(NConsoleWnd::ZB_SetMinigameMyRanking);
    RaiseIntKeys(MinigameMyRankingEvent, {{TEXT("MyRanking"), MyRanking},
                                          {TEXT("MyScore"), MyScore},
                                          {TEXT("LastRanking"), LastRanking},
                                          {TEXT("LastScore"), LastScore}});
    unguard;
}

// Takes the raw stack because one of its values is text. The format "iti" it is registered with
// (int, text, int) has to match the reads below.
void NConsoleWnd::ZB_SetMinigameAllRanking(QvParamStack& Stack)
{
    guard(NConsoleWnd::ZB_SetMinigameAllRanking);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ZB_SetMinigameAllRanking"));
    // Each read takes the next value from the stack, so the reads stand as separate statements in
    // message order. Merging them into one call's arguments would leave their order to the
    // compiler.
    const INT Ranking = Values.ReadInt();
    const FString CharName = Values.ReadText();
    const INT Score = Values.ReadInt();
    // One check after all the reads covers the whole message; if it fails, no event is raised from
    // partial values.
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Ranking"), Ranking);
    Param.AddParam(TEXT("CharName"), CharName);
    Param.AddParam(TEXT("Score"), Score);
    ExecuteUIEvent(MinigameAllRankingEvent, Param.GetText());
    unguard;
}

// Routes a notice by its event id. Most cases pass Show on unchanged and leave its meaning to the
// window; an id not listed here is ignored.
void NConsoleWnd::ZB_SetEventWnd(INT EventID, INT Show)
{
    guard(NConsoleWnd::ZB_SetEventWnd);
    switch (EventID)
    {
    case 20091031: RaiseIntKeys(HalloweenEventWndEvent, {{TEXT("Show"), Show}}); break;
    case 20091225: RaiseIntKeys(ChristmasEventWndEvent, {{TEXT("Show"), Show}}); break;
    case 20100214: RaiseIntKeys(ValentineEventWndEvent, {{TEXT("Show"), Show}}); break;
    case 20100401:
        // This event has no window to hide, so only a Show of exactly 1 does anything: it prints a
        // system message.
        if (Show == 1)
            AddSystemMessage(AprilEventMsg);
        break;
    case 20131115:
        // The Flash side gets Show as it came, while the default visibility is reduced to yes or
        // no. A Show of 2 would reach Flash as 2 but set the default to hidden.
        RaiseFlashIntMembers(AnniversaryEventFlashEvent, {{"Show", Show}});
        GFxUIManager::GetObj()->SetDefaultShow(TEXT("AnniveEventLauncher"), Show == 1);
        break;
    default: break;
    }
    unguard;
}

void NConsoleWnd::ZB_UpdateEnergyItem(const ItemSlotRecord& Record)
{
    guard(NConsoleWnd::ZB_UpdateEnergyItem);
    // An energy of 0 is valid, as an item may be drained, but a maximum of 0 or less marks a
    // record without usable energy and is skipped. For example 0 of 100 is passed on and 0 of 0 is
    // not. Without an inventory manager the update is dropped and not kept for later.
    if (Record.CurrentEnergy >= 0 && Record.MaxEnergy > 0 && m_pInventoryManager)
        m_pInventoryManager->UpdateEnergyItem(Record);
    unguard;
}

void NConsoleWnd::ZB_ReceiveRestartEnableNpc(INT Npc)
{
    guard(NConsoleWnd::ZB_ReceiveRestartEnableNpc);
    RaiseIntKeys(RestartEnableNpcEvent, {{TEXT("Npc"), Npc}});
    unguard;
}

// Gives 0 when there is no engine, and in that case the arguments of Call are not evaluated
// either. Call is pasted after the arrow, so it must be a member call on the network handler.
// Commas in its braced lists are fine because they sit inside the call's own parentheses.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestZB_NewIConCashBtnWnd()
{
    guard(NConsoleWnd::RequestZB_NewIConCashBtnWnd);
    return NETWORK_OR_ZERO(Request(TEXT("RequestZB_NewIConCashBtnWnd")));
    unguard;
}

INT NConsoleWnd::RequestZB_GamePoint()
{
    guard(NConsoleWnd::RequestZB_GamePoint);
    return NETWORK_OR_ZERO(Request(TEXT("RequestZB_GamePoint")));
    unguard;
}

// ListKind is sent on without a range check. The rows that come back carry their own Kind, and
// ZB_AddProductItem goes by that, not by what was asked for here.
INT NConsoleWnd::RequestZB_ProductList(INT ListKind)
{
    guard(NConsoleWnd::RequestZB_ProductList);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_ProductList"), {ListKind}));
    unguard;
}

INT NConsoleWnd::RequestZB_ProductInfo(INT ProductID, INT Flag)
{
    guard(NConsoleWnd::RequestZB_ProductInfo);
    // Stored before the request goes out, because the receivers read it when the answer arrives.
    // There is one flag per console: a second request made before the first is answered also
    // decides the events for the first. It is not sent, and it changes even if there is no engine.
    m_nProductInfoFlag = Flag;
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_ProductInfo"), {ProductID}));
    unguard;
}

INT NConsoleWnd::RequestZB_AddBasketProductInfo(INT ProductID)
{
    guard(NConsoleWnd::RequestZB_AddBasketProductInfo);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_AddBasketProductInfo"), {ProductID}));
    unguard;
}

INT NConsoleWnd::RequestZB_DeleteBasketProductInfo(INT ProductID)
{
    guard(NConsoleWnd::RequestZB_DeleteBasketProductInfo);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_DeleteBasketProductInfo"), {ProductID}));
    unguard;
}

INT NConsoleWnd::RequestZB_BuyProduct(INT ProductID, INT Count)
{
    guard(NConsoleWnd::RequestZB_BuyProduct);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_BuyProduct"), {ProductID, Count}));
    unguard;
}

// Builds the sender line from the system message format and the player's name, then sends it along
// with the giver's own message.
INT NConsoleWnd::RequestZB_PresentBuyProduct(INT ProductID, INT Count, const FString& ReceiverName,
                                             const FString& Message)
{
    guard(NConsoleWnd::RequestZB_PresentBuyProduct);
    // The sender text names the player: without a player record there is no name to put in it
    // (the record would be read through a null pointer), so nothing is sent.
    const User* Player = GetPlayerInfo();
    if (!Player)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::RequestZB_PresentBuyProduct: no player to send the present from"));
        return 0;
    }
    FString SenderText;
    // The player's name fills the first placeholder; the four empty strings fill the remaining
    // ones.
    MakeFullSystemMsg(SenderText, GQvGameData->GetSystemMsgFormat(PresentSenderMessage), Player->GetRealName(), FString(),
                      FString(), FString(), FString());
    // The arguments are a list of strings, so the two numbers are turned into text. The sender
    // line stands before the player's message; both are strings, so swapping them would compile
    // without complaint.
    return NETWORK_OR_ZERO(RequestWithArguments(
        TEXT("RequestZB_PresentBuyProduct"), {appItoa(ProductID), appItoa(Count), ReceiverName, SenderText, Message}));
    unguard;
}

INT NConsoleWnd::RequestZB_RecentProductList()
{
    guard(NConsoleWnd::RequestZB_RecentProductList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestZB_RecentProductList")));
    unguard;
}

INT NConsoleWnd::RequestZB_MinigameLoadScores()
{
    guard(NConsoleWnd::RequestZB_MinigameLoadScores);
    return NETWORK_OR_ZERO(Request(TEXT("RequestZB_MinigameLoadScores")));
    unguard;
}

INT NConsoleWnd::RequestZB_MinigameInsertScore(INT Score)
{
    guard(NConsoleWnd::RequestZB_MinigameInsertScore);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestZB_MinigameInsertScore"), {Score}));
    unguard;
}

namespace
{
// The product row as a message: its 23 values in order.
void PlayAddProductItem(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FCashShopProduct Row;
    // The list order is the message order, which differs from the order in which ZB_AddProductItem
    // writes its keys: here Price and ItemPanelType come before ShowTab. A field added or moved
    // has to change here and in the registered format string together.
    for (INT* Field : {&Row.Kind, &Row.ProductID, &Row.Category, &Row.PaymentType, &Row.Price, &Row.ItemPanelType,
                       &Row.ShowTab, &Row.StartSale, &Row.EndSale, &Row.DayWeek, &Row.StartHour, &Row.StartMin,
                       &Row.EndHour, &Row.EndMin, &Row.Stock, &Row.MaxStock, &Row.SalePercent, &Row.MinLevel,
                       &Row.MaxLevel, &Row.MinBirthday, &Row.MaxBirthday, &Row.RestrictionDay, &Row.AvailableCount})
        *Field = Values.ReadInt();
    // The row is handed on only if every value was read properly, so a short or malformed message
    // adds no half-filled product.
    if (Values.IsValid())
        Console.ZB_AddProductItem(Row);
}

// The registration is a side effect of initialising this constant: the lambda runs once during
// static initialisation, before any message can be played. The registry therefore has to work at
// that stage, whatever the order of the other source files.
const UBOOL CashShopReceiversRegistered = [] {
    // Most entries need only the method, since the template gets its signature from it. The
    // product row and the minigame ranking read the stack themselves, so they state their formats
    // by hand: one "i" for each of the row's INT fields, and "iti" for the ranking. The compiler
    // can't check those against the reads.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::SetZB_CashShopNewICon>(TEXT("SetZB_CashShopNewICon")),
             ArgsReceiver<&NConsoleWnd::ZB_SetGamePoint>(TEXT("ZB_SetGamePoint")),
             ArgsReceiver<&NConsoleWnd::ZB_SetEventCoin>(TEXT("ZB_SetEventCoin")),
             ArgsReceiver<&NConsoleWnd::ZB_SetNewProductItem>(TEXT("ZB_SetNewProductItem")),
             FReceiverEntry{TEXT("ZB_AddProductItem"), TEXT("iiiiiiiiiiiiiiiiiiiiiii"), PlayAddProductItem},
             ArgsReceiver<&NConsoleWnd::ZB_SetNewProductItemInfo>(TEXT("ZB_SetNewProductItemInfo")),
             ArgsReceiver<&NConsoleWnd::ZB_AddProductItemInfo>(TEXT("ZB_AddProductItemInfo")),
             ArgsReceiver<&NConsoleWnd::ZB_ResultBuyProduct>(TEXT("ZB_ResultBuyProduct")),
             ArgsReceiver<&NConsoleWnd::ZB_ResultPresentBuyProduct>(TEXT("ZB_ResultPresentBuyProduct")),
             ArgsReceiver<&NConsoleWnd::ZB_Invitation_Event_UI_Setting>(TEXT("ZB_Invitation_Event_UI_Setting")),
             ArgsReceiver<&NConsoleWnd::ZB_Invitation_Event_Ink_Energy>(TEXT("ZB_Invitation_Event_Ink_Energy")),
             ArgsReceiver<&NConsoleWnd::ZB_SetPremiumState>(TEXT("ZB_SetPremiumState")),
             ArgsReceiver<&NConsoleWnd::ZB_SetFireEventInfo>(TEXT("ZB_SetFireEventInfo")),
             ArgsReceiver<&NConsoleWnd::ZB_SetEventBuffInfo>(TEXT("ZB_SetEventBuffInfo")),
             ArgsReceiver<&NConsoleWnd::ZB_SetMinigameMyRanking>(TEXT("ZB_SetMinigameMyRanking")),
             StackReceiver<&NConsoleWnd::ZB_SetMinigameAllRanking>(TEXT("ZB_SetMinigameAllRanking"), TEXT("iti")),
             ArgsReceiver<&NConsoleWnd::ZB_SetEventWnd>(TEXT("ZB_SetEventWnd")),
             ArgsReceiver<&NConsoleWnd::ZB_UpdateEnergyItem>(TEXT("ZB_UpdateEnergyItem")),
             ArgsReceiver<&NConsoleWnd::ZB_ReceiveRestartEnableNpc>(TEXT("ZB_ReceiveRestartEnableNpc")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

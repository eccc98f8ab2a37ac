// The beauty shop's console side: entering and leaving its mode, the sale lists joined with the
// game data's styles and hair colours (prices zeroed for the current and the bought look), the
// balances, the current look, the window's requests, and the toggle of the script hair-shop
// window. All but one event are Flash object events.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/PremiumRecords.h"
#include "Loader/XMLUIManager.h"
#include "UserRecord.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

namespace
{
// Moves the client into and out of the beauty shop state and fills its Flash windows by joining
// the server's style IDs with the game data tables. Entering sets an engine flag, the console
// state and the UI state; OnExitBeautyshop returns all three to normal play. ShopLook supplies the
// look worn in the shop, which decides what counts as current and therefore free in the lists. A
// successful registration sends two short item lists built from the player's actual styles. Server
// lists are unpacked by the Play functions near the end, which call the console only when the
// whole message was valid.
constexpr INT HairAccessoryPriorityEvent = 9439;
constexpr INT BeautyMenuFlashEvent = 9440;
constexpr INT BeautyItemListFlashEvent = 9441;
constexpr INT ResetMenuFlashEvent = 9442;
constexpr INT ZovuzAndCoinFlashEvent = 9443;
constexpr INT RegistResultFlashEvent = 9444;
constexpr INT CurrentStyleFlashEvent = 9445;
constexpr INT OriginalStyleFlashEvent = 9446;
constexpr INT ExitBeautyShopFlashEvent = 9448;
constexpr INT PurchaseListFlashEvent = 9449;
// A single bit, set on entry with OR and cleared on exit with AND NOT, so the other engine flags
// keep their values.
constexpr DWORD BeautyShopEngineFlag = 0x2;
// The kinds are used as the itemType of the events and as a key in the style lookup, so they must
// agree with the game data.
constexpr INT HairKind = 0;
constexpr INT FaceKind = 1;
constexpr INT OpenHairShopSound = 5;
constexpr INT CloseHairShopSound = 6;
const TCHAR* const HairShopWindowName = TEXT("HairshopWnd");

// A price as the words of the host's language.
FString PriceInWords(SQWORD Price)
{
    FString Words;
    // The converter works on digits as text, so the number is printed first. %I64d takes a 64-bit
    // argument, which is why Price is an SQWORD even though several callers pass an INT.
    NWndUtil::ConvertNumToText(Words, *FString::Printf(TEXT("%I64d"), Price), 0);
    return Words;
}

// Keeps the two GetMeshType arguments in one place, so the sale list and the current look search
// the tables with the same mesh type.
INT PlayerMeshType(const User& Player)
{
    return Player.GetMeshType(1, 0);
}

// The style (and colour, -1 for faces) the player looks at in the shop; -1 for other kinds.
void ShopLook(const User& Player, INT Kind, INT& Style, INT& Color)
{
    // For an unknown kind both outputs become -1, so callers need not set them beforehand.
    Style = Kind == HairKind ? Player.GetBeautyShopHairStyle() : Kind == FaceKind ? Player.GetBeautyShopFaceStyle() : -1;
    Color = Kind == HairKind ? Player.GetBeautyShopHairColor() : -1;
}

// A null ColorIdx asks whether the style was bought in any colour; otherwise style and colour must
// both match. With the single purchase (7, 2), style 7 alone gives 1, style 7 with colour 3 gives
// 0. An empty list gives 0.
UBOOL IsPurchased(const TArray<FBeautyPurchaseEntry>& Purchases, INT StyleID, const INT* ColorIdx)
{
    for (const FBeautyPurchaseEntry& Purchase : Purchases)
        if (Purchase.StyleID == StyleID && (!ColorIdx || Purchase.ColorIdx == *ColorIdx))
            return 1;
    return 0;
}

// The colours of a hair style, last to first, each with its prices (none for the look being
// previewed or a bought colour).
void AddColorElements(GFxParamObject& Element, INT StyleID, UBOOL bCurrentStyle, INT CurrentColor,
                      const TArray<FBeautyPurchaseEntry>& Purchases)
{
    // A style without a colour list gets no colour elements, and the style element itself is still
    // sent.
    const TArray<FQvColorExData>* Colors = GQvGameData->GetShopTables().GetColorExDataList(StyleID);
    if (!Colors)
        return;
    for (INT Index = Colors->Num() - 1; Index >= 0; --Index)
    {
        const FQvColorExData& Color = (*Colors)[Index];
        // Disabled colours are left out entirely, so the window may receive fewer colours than the
        // table holds.
        if (Color.Enabled == 0)
            continue;
        const UBOOL bPurchased = IsPurchased(Purchases, StyleID, &Color.ColorIdx);
        // The colour index counts as current only together with the current style. The same index
        // under another style keeps its price.
        const UBOOL bFree = bPurchased || (bCurrentStyle && Color.ColorIdx == CurrentColor);
        // The words and the number below both come from this one value, so they cannot disagree
        // about whether the colour is free.
        const INT Zovuz = bFree ? 0 : Color.ZovuzPrice;
        GFxParamObject Entry;
        Entry.AddMember("colorIdx", Color.ColorIdx);
        Entry.AddMember("isDefaultColor", Color.ColorIdx == FQvColorExData::DefaultColorIdx);
        Entry.AddMember("colorValue", Color.ColorValue);
        Entry.AddMember("colorZovuz", PriceInWords(Zovuz));
        Entry.AddMember("colorZovuzNum", Zovuz);
        Entry.AddMember("colorCoin", bFree ? 0 : Color.CoinPrice);
        Entry.AddMember("colorName", Color.Name);
        Entry.AddMember("colorDesc", Color.Description);
        Entry.AddMember("isNew", Color.IsNew);
        Entry.AddMember("sortingOrder", Color.SortingOrder);
        // UBOOL is an integer type; the cast passes the member as a true boolean instead of a
        // number.
        Entry.AddMember("ItemPurchased", static_cast<bool>(bPurchased));
        Element.AddElement(Entry);
    }
}

// A style on sale, with its colours for hair.
GFxParamObject StyleElement(INT Kind, const FQvExDatabase& Style, const FBeautySaleEntry& Sale, INT CurrentType,
                            INT CurrentColor, const TArray<FBeautyPurchaseEntry>& Purchases)
{
    // No colour is given here, so buying a style in one colour makes the style itself free. Its
    // other colours are judged separately: with style 7 bought in colour 2, the style and colour 2
    // cost 0, while colour 3 keeps its price unless it is the current look.
    const UBOOL bPurchased = IsPurchased(Purchases, Style.StyleID, nullptr);
    const UBOOL bCurrent = Style.StyleID == CurrentType;
    const UBOOL bFree = bPurchased || bCurrent;
    const INT Zovuz = bFree ? 0 : Style.ZovuzPrice;
    GFxParamObject Element;
    Element.AddMember("itemIdx", Style.StyleID);
    Element.AddMember("itemName", Style.Name);
    Element.AddMember("itemDesc", Style.Description);
    if (Kind == HairKind)
        Element.AddMember("useColor", Style.UseColor);
    Element.AddMember("itemZovuz", PriceInWords(Zovuz));
    Element.AddMember("itemZovuzNum", Zovuz);
    Element.AddMember("itemCoin", bFree ? 0 : Style.CoinPrice);
    Element.AddMember("isEvent", Style.IsEvent);
    // In 64 bits: the server's remaining count may be anything.
    Element.AddMember("usedNum", static_cast<SQWORD>(Style.MaxNum) - Sale.Remaining);
    Element.AddMember("maxNum", Style.MaxNum);
    Element.AddMember("isEnable", Style.IsEnable);
    Element.AddMember("iconName", Style.IconName);
    Element.AddMember("isNew", Style.IsNew);
    Element.AddMember("sortingOrder", Style.SortingOrder);
    // This uses the table price, not the zeroed one, so a style that costs coins is still marked
    // as a cash item after it is bought or while it is worn.
    Element.AddMember("isCashItem", Style.CoinPrice > 0);
    Element.AddMember("ItemPurchased", static_cast<bool>(bPurchased));
    // bCurrent is passed along because a colour can be current only within the style being worn.
    if (Kind == HairKind)
        AddColorElements(Element, Style.StyleID, bCurrent, CurrentColor, Purchases);
    return Element;
}

// The player's shop look of a kind as an element of the current-style event.
GFxParamObject CurrentStyleElement(const User& Player, INT Kind)
{
    INT StyleID = 0;
    INT ColorID = 0;
    ShopLook(Player, Kind, StyleID, ColorID);
    GFxParamObject Element;
    Element.AddMember("itemType", Kind);
    const FQvShopTables& Tables = GQvGameData->GetShopTables();
    const FQvExDatabase* Style = Tables.GetExDataByMeshTypeAndId(PlayerMeshType(Player), StyleID, Kind);
    // A look missing from the tables, such as an ID of -1, is still reported by its bare IDs, so
    // the event has an element for this kind in either case.
    if (!Style)
    {
        Element.AddMember("itemIdx", StyleID);
        if (Kind == HairKind)
            Element.AddMember("colorIdx", ColorID);
        return Element;
    }
    Element.AddMember("itemIdx", Style->StyleID);
    Element.AddMember("itemName", Style->Name);
    // The price of the worn look comes from its own table field, CurrentStylePrice, and not from
    // the sale price used in the item list.
    Element.AddMember("itemZovuzNum", Style->CurrentStylePrice);
    Element.AddMember("isEvent", Style->IsEvent);
    Element.AddMember("maxNum", Style->MaxNum);
    // Faces have no colour, and a hair colour may be absent from the table. In both cases Color is
    // null and the colour members are left out.
    const FQvColorExData* Color =
        Kind == HairKind ? Tables.GetColorExDataByHairidAndColorId(Style->StyleID, ColorID) : nullptr;
    if (Color)
    {
        Element.AddMember("colorIdx", Color->ColorIdx);
        Element.AddMember("isDefaultColor", Color->ColorIdx == FQvColorExData::DefaultColorIdx);
        Element.AddMember("colorZovuzNum", Color->CurrentStylePrice);
        Element.AddMember("colorName", Color->Name);
        Element.AddMember("colorDesc", Color->Description);
    }
    return Element;
}
}

void NConsoleWnd::OnReceiveShowBeautyMenu(INT MenuType, INT CurFace, INT CurHairShape, INT CurHairColor)
{
    guard(NConsoleWnd::OnReceiveShowBeautyMenu);
    // 0 opens the beauty menu and 1 the reset menu. Any other value is refused here, before the
    // flag or a state has changed.
    if (MenuType != 0 && MenuType != 1)
        return;
    if (m_pEngine)
    {
        // These two steps need the engine; the state changes and the event below happen without it
        // too.
        m_pEngine->EngineFlags |= BeautyShopEngineFlag;
        m_pEngine->ScreenFadeIn(3000.f, 2);
    }
    SetState(QCS_BeautyShop);
    SetUIState(TEXT("BeautyShopState"), 0);
    // The event is raised last, when the console and UI states already belong to the shop.
    RaiseFlashIntMembers(MenuType == 0 ? BeautyMenuFlashEvent : ResetMenuFlashEvent,
                         {{"Curface", CurFace}, {"CurHairShape", CurHairShape}, {"CurHairColor", CurHairColor}});
    unguard;
}

void NConsoleWnd::OnReceiveBeautyItemList(INT Kind, const TArray<FBeautySaleEntry>& Sales,
                                          const TArray<FBeautyPurchaseEntry>& Purchases, INT ShowItems, INT IsFullList)
{
    guard(NConsoleWnd::OnReceiveBeautyItemList);
    // Mesh type and current look both come from the player, so without one no list can be built
    // and no event is raised.
    const User* Player = GetPlayerInfo();
    if (!Player)
        return;
    // Set by ShopLook: for faces CurrentColor stays -1, for unknown kinds both do.
    INT CurrentType = -1;
    INT CurrentColor = -1;
    ShopLook(*Player, Kind, CurrentType, CurrentColor);
    GFxParamObject Params;
    Params.AddMember("itemType", Kind);
    Params.AddMember("isfulllist", IsFullList != 0);
    Params.AddMember("currentType", CurrentType);
    Params.AddMember("currentColor", CurrentColor);
    // Only the low byte counts, so 256 behaves like 0. When it is 0 the event still goes out with
    // its header members but without styles.
    if (static_cast<BYTE>(ShowItems) != 0)
    {
        for (const FBeautySaleEntry& Sale : Sales)
        {
            const FQvExDatabase* Style =
                GQvGameData->GetShopTables().GetExDataByMeshTypeAndId(PlayerMeshType(*Player), Sale.StyleID, Kind);
            // Styles that the tables lack for this mesh type, or that are disabled, are skipped
            // without notice, so there may be fewer elements than sale entries.
            if (Style && Style->IsEnable != 0)
                Params.AddElement(StyleElement(Kind, *Style, Sale, CurrentType, CurrentColor, Purchases));
        }
    }
    ExecuteGFxEvent(BeautyItemListFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceivePurchaseItemList(const TArray<FBeautyPurchaseItem>& Items)
{
    guard(NConsoleWnd::OnReceivePurchaseItemList);
    GFxParamObject Params;
    // The count is sent along with the rows; for an empty list it is 0 and the event is still
    // raised.
    Params.AddMember("PurchaseNum", Items.Num());
    for (const FBeautyPurchaseItem& Item : Items)
    {
        GFxParamObject Element;
        Element.AddMember("ItemID", Item.ItemID);
        Element.AddMember("ItemSort", Item.ItemSort);
        Params.AddElement(Element);
    }
    ExecuteGFxEvent(PurchaseListFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveHairAccessoryPriority(INT Priority)
{
    guard(NConsoleWnd::OnReceiveHairAccessoryPriority);
    RaiseIntKeys(HairAccessoryPriorityEvent, {{TEXT("priority"), Priority}});
    unguard;
}

void NConsoleWnd::OnSendUserZovuzAndCoin(SQWORD Zovuz, SQWORD Coin)
{
    guard(NConsoleWnd::OnSendUserZovuzAndCoin);
    GFxParamObject Params;
    // The zovuz balance goes out both as words and as a number, the coin balance as a number only.
    // Both numbers keep their 64 bits.
    Params.AddMember("zovuz", PriceInWords(Zovuz));
    Params.AddMember("zovuzNum", Zovuz);
    Params.AddMember("coin", Coin);
    ExecuteGFxEvent(ZovuzAndCoinFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveOriginalSyleList(INT Hair, INT Face, INT HairColor)
{
    guard(NConsoleWnd::OnReceiveOriginalSyleList);
    // The parameters arrive as hair, face, hair colour, but the members are matched by name, so
    // their different order here does no harm.
    RaiseFlashIntMembers(OriginalStyleFlashEvent, {{"hair", Hair}, {"hairColor", HairColor}, {"face", Face}});
    // The current look follows right after the original one, giving the window both to compare.
    // This second event is not raised when there is no player.
    SendCurrentUserStyleToUI();
    unguard;
}

void NConsoleWnd::isSuccessRegistBeauty(INT ShopType, INT IsSuccess)
{
    guard(NConsoleWnd::isSuccessRegistBeauty);
    const User* Player = GetPlayerInfo();
    if (!Player)
        return;
    RaiseFlashIntMembers(RegistResultFlashEvent, {{"shopType", ShopType}, {"isSuccess", IsSuccess}});
    // Only the exact value 1 counts as success. Other values are still reported by the event
    // above, but no list is sent again.
    if (IsSuccess != 1)
        return;
    // These are the player's actual styles, not the shop look. The current look used for prices
    // inside OnReceiveBeautyItemList still comes from ShopLook.
    const INT HairStyle = Player->GetHairStyle();
    const INT FaceStyle = Player->GetFaceStyle();
    // Each call sends a list of one style with no purchases. ShowItems must be 1 or the style
    // would be skipped, and IsFullList 0 marks the list as partial.
    OnReceiveBeautyItemList(HairKind, {FBeautySaleEntry{HairStyle, 0}}, {}, 1, 0);
    OnReceiveBeautyItemList(FaceKind, {FBeautySaleEntry{FaceStyle, 0}}, {}, 1, 0);
    unguard;
}

void NConsoleWnd::SendCurrentUserStyleToUI()
{
    guard(NConsoleWnd::SendCurrentUserStyleToUI);
    const User* Player = GetPlayerInfo();
    if (!Player)
        return;
    GFxParamObject Params;
    // Hair is added before face, and each element also names its kind in itemType. Both are
    // present even if their style is unknown to the tables.
    Params.AddElement(CurrentStyleElement(*Player, HairKind));
    Params.AddElement(CurrentStyleElement(*Player, FaceKind));
    ExecuteGFxEvent(CurrentStyleFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::OnExitBeautyshop()
{
    guard(NConsoleWnd::OnExitBeautyshop);
    // Without an engine the server is not told and the states stay as they are, but the window
    // still gets its exit event.
    if (m_pEngine)
    {
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestExBeautyShopExit"));
        // Clears just the shop's bit and must use the same constant as OnReceiveShowBeautyMenu.
        m_pEngine->EngineFlags &= ~BeautyShopEngineFlag;
        SetState(QCS_Game);
        // Server type 3 returns to the arena's UI state, all others to the normal game state.
        SetUIState(GQvServerType == 3 ? TEXT("ArenaGamingState") : TEXT("GamingState"), 0);
    }
    // The exit event carries no data, so an empty object is passed.
    GFxParamObject Params;
    ExecuteGFxEvent(ExitBeautyShopFlashEvent, &Params);
    unguard;
}

void NConsoleWnd::ShowHairShopWnd()
{
    guard(NConsoleWnd::ShowHairShopWnd);
    NCWnd* Window = FindXMLControl(HairShopWindowName);
    // The window is created on first use. Later calls find it and go straight to the toggle.
    if (!Window)
    {
        if (!XMLUIManager::GetObj()->CreateWindowByName(HairShopWindowName))
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Anchor RelativeTo window(name=%s) not found!!"),
                                                  HairShopWindowName);
            return;
        }
        // CreateWindowByName is used here only for its success, so the window has to be looked up
        // again, and the lookup may still find nothing.
        Window = FindXMLControl(HairShopWindowName);
        if (!Window)
            return;
    }
    // A visible window is closed, a hidden or newly created one that is not showing is opened,
    // each with its own sound.
    if (Window->IsShowWindow(0))
    {
        PlayConsoleSound(CloseHairShopSound);
        Window->HideWindow();
    }
    else
    {
        PlayConsoleSound(OpenHairShopSound);
        Window->ShowWindow();
        // Focus is given after the window is shown, not while it is still hidden.
        Window->SetFocus();
    }
    unguard;
}

// Gives 0 when there is no engine, in which case the arguments are not evaluated either.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::OnRequestShowBeautyList(INT Kind)
{
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("OnRequestShowBeautyList"), {Kind}));
}

INT NConsoleWnd::OnRequestShowResetShopList()
{
    return NETWORK_OR_ZERO(Request(TEXT("OnRequestShowResetShopList")));
}

INT NConsoleWnd::OnRequestResetBeauty(INT Kind)
{
    guard(NConsoleWnd::OnRequestResetBeauty);
    const User* Player = GetPlayerInfo();
    // The look to reset is read from the player, so without one nothing is sent and the answer is
    // 0.
    if (!Player)
        return 0;
    // Kind 0 covers hair, 1 the face and 2 both; a part that is not covered is sent as -1. Kind 1
    // with face style 4 sends -1, 4, -1, and an unknown kind sends three times -1.
    const INT Hair = Kind == 0 || Kind == 2 ? Player->GetBeautyShopHairStyle() : -1;
    const INT Color = Kind == 0 || Kind == 2 ? Player->GetBeautyShopHairColor() : -1;
    const INT Face = Kind == 1 || Kind == 2 ? Player->GetBeautyShopFaceStyle() : -1;
    // The message order is hair, face, colour, which differs from the order of the declarations
    // above and matches OnRequestRegistBeautyItem.
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("OnRequestResetBeauty"), {Hair, Face, Color}));
    unguard;
}

INT NConsoleWnd::OnRequestRegistBeautyItem(INT HairStyle, INT FaceStyle, INT HairColor)
{
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("OnRequestRegistBeautyItem"), {HairStyle, FaceStyle, HairColor}));
}

namespace
{
// The lists as a message: kind, the counted sale entries (style, remaining), the counted
// purchases (style, colour), showItems, isFullList.
void PlayBeautyItemList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT Kind = Values.ReadInt();
    TArray<FBeautySaleEntry> Sales;
    // The 2 is the number of values in each sale entry and must match the two reads in the loop.
    const INT SaleCount = Values.ReadCount(2);
    for (INT Index = 0; Index < SaleCount; ++Index)
    {
        // The style is read into a local first, which makes the order of the two reads plain:
        // style, then remaining count.
        const INT StyleID = Values.ReadInt();
        Sales.AddItem(FBeautySaleEntry{StyleID, Values.ReadInt()});
    }
    TArray<FBeautyPurchaseEntry> Purchases;
    const INT PurchaseCount = Values.ReadCount(2);
    for (INT Index = 0; Index < PurchaseCount; ++Index)
    {
        const INT StyleID = Values.ReadInt();
        Purchases.AddItem(FBeautyPurchaseEntry{StyleID, Values.ReadInt()});
    }
    // The last two values lie behind both lists, so they can be read only after every entry has
    // been consumed.
    const INT ShowItems = Values.ReadInt();
    const INT IsFullList = Values.ReadInt();
    // A message that breaks off can leave the lists partly filled. This single check after all
    // reads keeps them from reaching the console.
    if (Values.IsValid())
        Console.OnReceiveBeautyItemList(Kind, Sales, Purchases, ShowItems, IsFullList);
}

// The purchase list as a message: the ignored value, then the counted rows (item, sort).
void PlayPurchaseItemList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // The leading value is not used but still has to be consumed, or it would be taken for the row
    // count.
    Values.Skip();
    TArray<FBeautyPurchaseItem> Items;
    const INT Count = Values.ReadCount(2);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT ItemID = Values.ReadInt();
        Items.AddItem(FBeautyPurchaseItem{ItemID, Values.ReadInt()});
    }
    if (Values.IsValid())
        Console.OnReceivePurchaseItemList(Items);
}

// Registers the receivers while this constant is initialised. The two list messages need their own
// Play functions because OnReceiveBeautyItemList and OnReceivePurchaseItemList take arrays built
// from counted rows; the other entries bind console methods directly.
const UBOOL BeautyShopReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::OnReceiveShowBeautyMenu>(TEXT("OnReceiveShowBeautyMenu")),
             FReceiverEntry{TEXT("OnReceiveBeautyItemList"), TEXT("i+"), PlayBeautyItemList},
             FReceiverEntry{TEXT("OnReceivePurchaseItemList"), TEXT("i+"), PlayPurchaseItemList},
             ArgsReceiver<&NConsoleWnd::OnReceiveHairAccessoryPriority>(TEXT("OnReceiveHairAccessoryPriority")),
             ArgsReceiver<&NConsoleWnd::OnSendUserZovuzAndCoin>(TEXT("OnSendUserZovuzAndCoin")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOriginalSyleList>(TEXT("OnReceiveOriginalSyleList")),
             ArgsReceiver<&NConsoleWnd::isSuccessRegistBeauty>(TEXT("isSuccessRegistBeauty")),
             ArgsReceiver<&NConsoleWnd::SendCurrentUserStyleToUI>(TEXT("SendCurrentUserStyleToUI")),
             ArgsReceiver<&NConsoleWnd::OnExitBeautyshop>(TEXT("OnExitBeautyshop")),
             ArgsReceiver<&NConsoleWnd::ShowHairShopWnd>(TEXT("ShowHairShopWnd")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

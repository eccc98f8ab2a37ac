// The natives of the appearance windows: the hair shop's previews on the player's own pawn, the
// player's dyes from the console's dye cache and the item appearance change requests.
#include "Binding/AppearanceAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCHennaData.h"
#include "UserRecord.h"
#include "Window/UIEvent.h"

// Serves the scripts of the appearance windows in three groups. The hair natives look up the
// player's pawn and user record together, change the style on the record and the colour on the
// pawn, and report the current state back through a UI event. The dye natives only read the
// console's cache and answer with fixed fallback values when the cache or a dye is absent. The
// look change natives filter items by id and hand the accepted ones to the console's requests.
IMPLEMENT_SCRIPT_CLASS(UHairshopAPI)
IMPLEMENT_SCRIPT_NATIVE(UHairshopAPI, ApplyCharHairInfo)
IMPLEMENT_SCRIPT_NATIVE(UHairshopAPI, ApplyHairType)
IMPLEMENT_SCRIPT_NATIVE(UHairshopAPI, UpdateCharHairInfo)

IMPLEMENT_SCRIPT_CLASS(UHennaAPI)
IMPLEMENT_SCRIPT_NATIVE(UHennaAPI, GetHennaInfoCount)
IMPLEMENT_SCRIPT_NATIVE(UHennaAPI, GetHennaInfo)
IMPLEMENT_SCRIPT_NATIVE(UHennaAPI, GetPremiumHennaInfo)
IMPLEMENT_SCRIPT_NATIVE(UHennaAPI, GetPremiumHennaPeriod)

IMPLEMENT_SCRIPT_CLASS(UItemLookChangeAPI)
IMPLEMENT_SCRIPT_NATIVE(UItemLookChangeAPI, RequestExTryToPut_Shape_Shifting_TargetItem)
IMPLEMENT_SCRIPT_NATIVE(UItemLookChangeAPI, RequestExTryToPut_Shape_Shifting_EnchantSupportItem)
IMPLEMENT_SCRIPT_NATIVE(UItemLookChangeAPI, RequestItemLookChange)
IMPLEMENT_SCRIPT_NATIVE(UItemLookChangeAPI, RequestExCancelItemLookChange)

namespace
{
constexpr INT HairInfoEvent = 9410;
// The hair colour value the engine switches to before an extended hair style takes a colour.
constexpr INT DynamicHairColorValue = 102;

// The player's own pawn and user record; both set only when the user record exists.
UBOOL GetPawnAndUser(APawn*& Pawn, User*& Record)
{
    // A non-null Record implies that GConsoleWnd and Pawn are set too, so callers test the return
    // value alone. Pawn can be set while the answer is false, when the pawn has no user record.
    Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    Record = Pawn ? GConsoleWnd->GetUserDataInfo(Pawn->ObjectID) : nullptr;
    return Record != nullptr;
}

// The extended hair list of the user's mesh type; null when it has none.
const TArray<INT>* ExtendedHairList(const User& Record)
{
    // The list depends on the mesh type, so the same index can mean different styles for different
    // characters.
    return GQvGameData ? GQvGameData->GetExtendedHairList(Record.GetMeshType(0, 0)) : nullptr;
}

// Shows the hair style: an entry of the extended hair list (an index outside it is not applied)
// or the plain hair index.
void ApplyHairStyle(User& Record, UBOOL bExtended, INT HairIndex)
{
    // The first argument of UseNewHair tells the two kinds apart: 0 goes with a plain index, 1
    // with a value taken from the extended list. With a list of 5, 9 and 12, extended index 1
    // shows style 9 and extended index 3 changes nothing.
    if (!bExtended)
    {
        Record.UseNewHair(0, HairIndex);
        return;
    }
    const TArray<INT>* Hairs = ExtendedHairList(Record);
    if (Hairs && Hairs->IsValidIndex(HairIndex))
        Record.UseNewHair(1, (*Hairs)[HairIndex]);
}

// Null when the console, its data manager or the dye data is absent. Each dye native checks for
// that and returns its own fallback.
NCHennaData* HennaCache()
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    return Data ? Data->GetHennaData() : nullptr;
}

// Writes the two values of a dye record, or -1 and -1 without one; whether there was one.
template <typename TRecord>
void ReturnHennaValues(void* const Result, const TRecord* Record, TOutParam<INT>& First, TOutParam<INT>& Second)
{
    *First = Record ? Record->HennaID : -1;
    *Second = Record ? Record->bActive : -1;
    // A template because the plain and the premium dye records are separate types that share the
    // HennaID and bActive fields. The returned bool lets the script tell a missing record from a
    // real one without comparing against -1.
    ReturnBool(Result, Record != nullptr);
}

// A request on an item's server id, sent only for a real item.
void SendRealItemRequest(FFrame& Stack, void (NConsoleWnd::*Request)(INT))
{
    // The item is read from the script whether or not the request is sent. Ids below 1, such as 0
    // or -1, end here without a call.
    RunConsoleRequest<FItemID>(Stack, [Request](NConsoleWnd& Console, const FItemID& Item) {
        if (Item.ServerID >= 1)
            (Console.*Request)(Item.ServerID);
    });
}
}

void UHairshopAPI::execApplyCharHairInfo(FFrame& Stack, void* const)
{
    guard(UHairshopAPI::execApplyCharHairInfo);
    // Parameters come off the script stack in their declared order, and FinishParams has to follow
    // the last one before any early return. Reading fewer or in another order would give the wrong
    // values and leave the script's code position wrong.
    const UBOOL bExtended = ReadParam<UBOOL>(Stack);
    const INT HairIndex = ReadParam<INT>(Stack);
    const UBOOL bSetColor = ReadParam<UBOOL>(Stack);
    const BYTE Red = ReadParam<BYTE>(Stack);
    const BYTE Green = ReadParam<BYTE>(Stack);
    const BYTE Blue = ReadParam<BYTE>(Stack);
    FinishParams(Stack);
    APawn* Pawn = nullptr;
    User* Record = nullptr;
    if (!GetPawnAndUser(Pawn, Record))
        return;
    // This step comes before the style is applied and the colour is set. A plain style, or a call
    // without bSetColor, leaves the record's hair colour value alone.
    if (bExtended && bSetColor)
        Record->SetHairColor(DynamicHairColorValue);
    ApplyHairStyle(*Record, bExtended, HairIndex);
    // The colour goes to the pawn whichever flags were given, always with an alpha of 255. An
    // extended index outside the list skips the style but not this step.
    Pawn->SetUseDynamicHairColor(1, FColor(Red, Green, Blue, 255));
    unguard;
}

void UHairshopAPI::execApplyHairType(FFrame& Stack, void* const)
{
    guard(UHairshopAPI::execApplyHairType);
    const INT HairIndex = ReadParam<INT>(Stack);
    FinishParams(Stack);
    APawn* Pawn = nullptr;
    User* Record = nullptr;
    // Whether the index is an extended one is decided by the user record's current mode, not by
    // the script. The hair colour is not touched.
    if (GetPawnAndUser(Pawn, Record))
        ApplyHairStyle(*Record, Record->bUseHairExData != 0, HairIndex);
    unguard;
}

void UHairshopAPI::execUpdateCharHairInfo(FFrame& Stack, void* const)
{
    guard(UHairshopAPI::execUpdateCharHairInfo);
    FinishParams(Stack);
    APawn* Pawn = nullptr;
    User* Record = nullptr;
    if (!GetPawnAndUser(Pawn, Record))
        return;
    // The colour is read from the pawn and the rest from the user record, which is why both are
    // needed here.
    const FColor Color = Pawn->GetDynamicHairColor();
    const TArray<INT>* Hairs = ExtendedHairList(*Record);
    NCParam Param;
    Param.AddParam(TEXT("bUseHairExData"), static_cast<INT>(Record->bUseHairExData));
    // A mesh type without an extended list reports 0 styles, the same as an empty list.
    Param.AddParam(TEXT("maxHairNum"), Hairs ? Hairs->Num() : 0);
    // The colour bytes are scaled to the range 0 to 1. Dividing by 255.0 keeps the fraction: 51
    // becomes 0.2 and 255 becomes 1, where an integer division would give 0 for everything below
    // 255.
    Param.AddParam(TEXT("colorR"), static_cast<FLOAT>(Color.R / 255.0));
    Param.AddParam(TEXT("colorG"), static_cast<FLOAT>(Color.G / 255.0));
    Param.AddParam(TEXT("colorB"), static_cast<FLOAT>(Color.B / 255.0));
    ExecuteUIEvent(HairInfoEvent, Param.GetText());
    unguard;
}

void UHennaAPI::execGetHennaInfoCount(FFrame& Stack, void* const Result)
{
    guard(UHennaAPI::execGetHennaInfoCount);
    FinishParams(Stack);
    const NCHennaData* Hennas = HennaCache();
    // Without a cache the count is 0, so a script that loops up to it makes no calls.
    ReturnValue<INT>(Result, Hennas ? Hennas->GetHennaInfoCount() : 0);
    unguard;
}

void UHennaAPI::execGetHennaInfo(FFrame& Stack, void* const Result)
{
    guard(UHennaAPI::execGetHennaInfo);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<INT> First(Stack);
    TOutParam<INT> Second(Stack);
    FinishParams(Stack);
    const NCHennaData* Hennas = HennaCache();
    // The cache answers for the index. A null record ends as -1, -1 and false, just as a missing
    // cache does.
    ReturnHennaValues(Result, Hennas ? Hennas->GetHennaInfo(Index) : nullptr, First, Second);
    unguard;
}

void UHennaAPI::execGetPremiumHennaInfo(FFrame& Stack, void* const Result)
{
    guard(UHennaAPI::execGetPremiumHennaInfo);
    TOutParam<INT> First(Stack);
    TOutParam<INT> Second(Stack);
    FinishParams(Stack);
    const NCHennaData* Hennas = HennaCache();
    ReturnHennaValues(Result, Hennas ? Hennas->GetPremiumHennaInfo() : nullptr, First, Second);
    unguard;
}

void UHennaAPI::execGetPremiumHennaPeriod(FFrame& Stack, void* const Result)
{
    guard(UHennaAPI::execGetPremiumHennaPeriod);
    FinishParams(Stack);
    const NCHennaData* Hennas = HennaCache();
    const FPremiumHennaInfo* Premium = Hennas ? Hennas->GetPremiumHennaInfo() : nullptr;
    // 0 stands for no premium dye as well as for no cache.
    ReturnValue<INT>(Result, Premium ? Premium->ExpireTime : 0);
    unguard;
}

void UItemLookChangeAPI::execRequestExTryToPut_Shape_Shifting_TargetItem(FFrame& Stack, void* const)
{
    guard(UItemLookChangeAPI::execRequestExTryToPut_Shape_Shifting_TargetItem);
    SendRealItemRequest(Stack, &NConsoleWnd::RequestExTryToPut_Shape_Shifting_TargetItem);
    unguard;
}

void UItemLookChangeAPI::execRequestExTryToPut_Shape_Shifting_EnchantSupportItem(FFrame& Stack, void* const)
{
    guard(UItemLookChangeAPI::execRequestExTryToPut_Shape_Shifting_EnchantSupportItem);
    RunConsoleRequest<FItemID, FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Target, const FItemID& Support) {
        // Both items must have a server id of at least 1. One real item alone sends nothing.
        if (Target.ServerID >= 1 && Support.ServerID >= 1)
            Console.RequestExTryToPut_Shape_Shifting_EnchantSupportItem(Target.ServerID, Support.ServerID);
    });
    unguard;
}

void UItemLookChangeAPI::execRequestItemLookChange(FFrame& Stack, void* const)
{
    guard(UItemLookChangeAPI::execRequestItemLookChange);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Item) {
        // The server id is tested first, so a real item is sent whatever its class id. Otherwise
        // only a class id of -1 sends a request, with -1 in place of an item. An item with server
        // id 0 and class id 57 sends nothing.
        if (Item.ServerID >= 1)
            Console.RequestShape_Shifting_Item(Item.ServerID);
        else if (Item.ClassID == -1)
            Console.RequestShape_Shifting_Item(-1);
    });
    unguard;
}

void UItemLookChangeAPI::execRequestExCancelItemLookChange(FFrame& Stack, void* const)
{
    guard(UItemLookChangeAPI::execRequestExCancelItemLookChange);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestExCancelShape_Shifting_Item(); });
    unguard;
}

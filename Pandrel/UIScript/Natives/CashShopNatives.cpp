// The cash shop and event natives of UUIScript: the dates and days of the week of shop offers,
// the rate between the shop's coins and real money, whether the event UI shows and the card
// up-down game's requests.
#include "Config.h"
#include "EventManager.h"
#include "GameData.h"
#include "Globals.h"
#include "Time.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

// Answers the script's questions about shop offers and passes on the card game's moves. The time,
// weekday, rate and icon natives compute or look up a value and return it at once; the rate comes
// from two configuration files. The card natives only forward to the console window. The restart
// point native hands its untouched script stack to another native of the same class.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ZB_ConvertTimeToStr)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ZB_RequestRestartPoint)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetGoodsIconName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ZB_GetDayType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ConvertZBCashShopDayWeek)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetZb_CashShopCoinToMoneyValue)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ZB_GetShowEventUI)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CardUpdownGamePickNumber)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CardUpdownGameRewardRequest)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CardUpdownGameRetry)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CardUpdownGameQuit)

namespace
{
// The system strings of the days of the week, in the order of the day mask's bits.
constexpr INT FirstDayNameString = 5134;
// Bits 0 to 6 of the mask match the strings 5134 to 5140, so those seven strings must stay
// consecutive.
constexpr INT DaysInWeek = 7;
// The rate when the shop or its setting is missing.
constexpr FLOAT DefaultCoinToMoneyValue = 0.01f;

FLOAT CashShopNativesCoinToMoneyValue()
{
    // Each setting starts with its fallback because a config lookup leaves the variable as it was
    // when the key is missing. A missing switch therefore counts as off.
    UBOOL bPrimeShop = 0;
    GConfig->GetBool(TEXT("PrimeShop"), TEXT("UsePrimeShop"), bPrimeShop, TEXT("qv.ini"));
    if (!bPrimeShop)
        return DefaultCoinToMoneyValue;
    UBOOL bVintrelTabs = 0;
    GConfig->GetBool(TEXT("Localize"), TEXT("UseVintrelShopTabSetting"), bVintrelTabs, TEXT("qv.ini"));
    // The separate section is used only when the setting is on and the server is of the Vintrel
    // type. The country name fills the %s. The spelling Cateory is part of the section name and
    // has to match the ini file.
    const TCHAR* Format = bVintrelTabs && GQvServerType == ServerType::ST_VINTREL ? TEXT("%s_CashShop_Cateory_Vintrel")
                                                                             : TEXT("%s_CashShop_Cateory");
    // Starting from the default covers a missing section or key: the rate is then 0.01, the same
    // as with the shop switched off.
    FLOAT Value = DefaultCoinToMoneyValue;
    GConfig->GetFloat(*FString::Printf(Format, GCountryName), TEXT("COIN_MONEY_VALUE"), Value, TEXT("localization.ini"));
    return Value;
}
}

void UUIScript::execZB_ConvertTimeToStr(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execZB_ConvertTimeToStr);
    const INT Time = ReadParam<INT>(Stack);
    const INT Form = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FString Text;
    // A static call, so it needs no console window and works before one exists.
    NConsoleWnd::ZB_ConvertTimeToStr(Time, Text, Form);
    ReturnValue<FString>(Result, Text);
    unguard;
}

void UUIScript::execZB_GetDayType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execZB_GetDayType);
    const INT Time = ReadParam<INT>(Stack);
    const INT Part = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The time is split into parts 0, 1 and 2 for year, month and day. Hour and Minute are there
    // because the conversion fills them too; their values are not used.
    INT Parts[3] = {};
    INT Hour = 0;
    INT Minute = 0;
    appConvertIntToTime(Time, Parts[0], Parts[1], Parts[2], Hour, Minute);
    // Year, month or day; any other part leaves the result as the caller had it.
    if (Part >= 0 && Part < 3)
        ReturnValue<INT>(Result, Parts[Part]);
    unguard;
}

void UUIScript::execConvertZBCashShopDayWeek(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execConvertZBCashShopDayWeek);
    const INT DayMask = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FString Days;
    for (INT Day = 0; Day < DaysInWeek; ++Day)
    {
        // Each set bit adds one name, in bit order. A mask of 5 has bits 0 and 2 set and gives
        // strings 5134 and 5136 with a comma between them. A mask of 0 gives an empty text, and
        // bits above 6 are ignored.
        if ((DayMask & (1 << Day)) == 0)
            continue;
        // The comma goes in front of every name but the first, so the text never ends with one.
        if (!Days.IsEmpty())
            Days += TEXT(",");
        Days += GQvGameData->GetSystemString(FirstDayNameString + Day);
    }
    ReturnValue<FString>(Result, Days);
    unguard;
}

void UUIScript::execGetZb_CashShopCoinToMoneyValue(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetZb_CashShopCoinToMoneyValue);
    FinishParams(Stack);
    ReturnValue<FLOAT>(Result, CashShopNativesCoinToMoneyValue());
    unguard;
}

// The event shop's restart point request is the world's.
void UUIScript::execZB_RequestRestartPoint(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execZB_RequestRestartPoint);
    // The called native reads the parameters and finishes them itself. Reading anything or calling
    // FinishParams here first would move the stack past what it expects.
    execRequestRestartPoint(Stack, Result);
    unguard;
}

void UUIScript::execGetGoodsIconName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetGoodsIconName);
    const INT GoodsID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The console knows the icon as a name, and the script gets its text. Without a console a
    // default name is used.
    const FName Icon = GConsoleWnd ? GConsoleWnd->GetGoodsIconName(GoodsID) : FName();
    ReturnValue<FString>(Result, FString(*Icon));
    unguard;
}

void UUIScript::execZB_GetShowEventUI(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execZB_GetShowEventUI);
    FinishParams(Stack);
    // The event manager is reached through its own GetObj, so this answer does not depend on the
    // console window.
    ReturnValue<INT>(Result, ZB_EventManager::GetObj()->GetShowEventUI());
    unguard;
}

void UUIScript::execCardUpdownGamePickNumber(FFrame& Stack, void* const)
{
    guard(UUIScript::execCardUpdownGamePickNumber);
    // The number is passed on as given, with no range check here.
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Number) { Console.CardUpdownGamePickNumber(Number); });
    unguard;
}

void UUIScript::execCardUpdownGameRewardRequest(FFrame& Stack, void* const)
{
    guard(UUIScript::execCardUpdownGameRewardRequest);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.CardUpdownGameRewardRequest(); });
    unguard;
}

void UUIScript::execCardUpdownGameRetry(FFrame& Stack, void* const)
{
    guard(UUIScript::execCardUpdownGameRetry);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.CardUpdownGameRetry(); });
    unguard;
}

void UUIScript::execCardUpdownGameQuit(FFrame& Stack, void* const)
{
    guard(UUIScript::execCardUpdownGameQuit);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.CardUpdownGameQuit(); });
    unguard;
}

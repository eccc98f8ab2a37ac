// The feature switch natives of UUIScript: which windows, tabs and buttons the client offers, read
// from the edition's switches of qv.ini, the country's cash-shop settings of localization.ini,
// the host's login and service globals, the console and the running dynamic quests. Each only
// reads; an absent key reads as off.
#include "Config.h"
#include "Globals.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "UserRecord.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NDynamicQuestManager.h"

// Answers yes-or-no questions of the interface scripts, and one premium level, from configuration
// and global state. Most natives pass a small function to FeatureSwitchAnswer, which finishes the
// call, runs it and returns the result as a bool. Host globals that need no computing go through
// FeatureSwitchCopy instead. Cash-shop questions share one helper that first checks the prime shop
// switch and then picks the country's section. No answer is cached here, so a script sees the
// state at the moment it asks.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsAttendanceSystemEnable)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUsePledgeBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsZb_CashShopCateory)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsZb_CashShopCoinToMoney)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsZb_CashShopMainDisable)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsZb_CashShopPresent)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUsingPrimeShop)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseToDoList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseAutoEquipSoulShot)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsChinaClient)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsEnableEngSelection)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsDaDerIziveState)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsNative)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseEMailAccount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseGoodsInvnentory)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseSecondaryAuth)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseSteam)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUseTokenLogin)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsBuilderPC)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetUIUserPremiumLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetUseNewPetitionBool)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsActivedZBCampaignExist)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsActivedCampaignExist)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsActivedZoneQuestExist)

namespace
{
// Compared directly with GQvServerType, next to the named ST_VINTREL.
constexpr INT FeatureSwitchServerTypeLive = 1;
constexpr INT FeatureSwitchLanguageChina = 4;
constexpr INT FeatureSwitchNewPetitionMethod = 1;

UBOOL FeatureSwitchRead(const TCHAR* Section, const TCHAR* Key, const TCHAR* File)
{
    // Starts at 0 because the result of GetBool is ignored: when the key is missing, this 0 is
    // what the caller gets.
    UBOOL bOn = 0;
    GConfig->GetBool(Section, Key, bOn, File);
    return bOn;
}

// A switch of the country's cash-shop section; off while the prime shop is off.
UBOOL FeatureSwitchCashShop(const TCHAR* Key)
{
    // The gate comes first, so while the prime shop is off neither the section name is built nor
    // localization.ini read.
    if (!FeatureSwitchRead(TEXT("PrimeShop"), TEXT("UsePrimeShop"), TEXT("qv.ini")))
        return 0;
    // Both conditions are needed for the Vintrel section. The ini switch is read only on a Vintrel
    // server, and with it off such a server uses the common section.
    const UBOOL bVintrelSection = GQvServerType == ServerType::ST_VINTREL &&
                                  FeatureSwitchRead(TEXT("Localize"), TEXT("UseVintrelShopTabSetting"), TEXT("qv.ini"));
    // With a country name of XX the section is XX_CashShop_Cateory, or
    // XX_CashShop_Cateory_Vintrel. The spelling "Cateory" is part of the lookup: changing it here
    // alone would make the section unfindable and every switch in it read as off.
    const FString Section = FString::Printf(
        bVintrelSection ? TEXT("%s_CashShop_Cateory_Vintrel") : TEXT("%s_CashShop_Cateory"), GCountryName);
    return FeatureSwitchRead(*Section, Key, TEXT("localization.ini"));
}

// A native without parameters answering a bool computed as 0 or 1.
template <typename FAnswer>
void FeatureSwitchAnswer(FFrame& Stack, void* const Result, FAnswer Answer)
{
    FinishParams(Stack);
    // Answer runs after the parameters are finished and may return bool or UBOOL; ReturnBool takes
    // either.
    ReturnBool(Result, Answer());
}

// A native without parameters answering a host switch as the host holds it.
void FeatureSwitchCopy(FFrame& Stack, void* const Result, INT Switch)
{
    FinishParams(Stack);
    // The number is written as it is, not reduced to 0 or 1: a host value of 2 reaches the script
    // as 2.
    ReturnValue<UBOOL>(Result, static_cast<UBOOL>(Switch));
}
}

void UUIScript::execIsAttendanceSystemEnable(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsAttendanceSystemEnable);
    FeatureSwitchAnswer(Stack, Result, [] {
        // Two-way choice: every server type other than ST_VINTREL reads the Live key.
        const bool bVintrel = GQvServerType == ServerType::ST_VINTREL;
        return FeatureSwitchRead(TEXT("Localize"), bVintrel ? TEXT("UseVIPAttendanceVintrel") : TEXT("UseVIPAttendanceLive"),
                                 TEXT("qv.ini"));
    });
    unguard;
}

void UUIScript::execIsUsePledgeBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUsePledgeBonus);
    FeatureSwitchAnswer(Stack, Result, [] {
        // Unlike the attendance switch, other server types are off without a read. The explicit
        // UBOOL keeps both returns of the lambda the same type, which its deduced return type
        // requires.
        if (GQvServerType != ServerType::ST_VINTREL && GQvServerType != FeatureSwitchServerTypeLive)
            return UBOOL(0);
        const bool bVintrel = GQvServerType == ServerType::ST_VINTREL;
        return FeatureSwitchRead(TEXT("Localize"), bVintrel ? TEXT("UsePledgeBonusVintrel") : TEXT("UsePledgeBonusLive"),
                                 nullptr);
    });
    unguard;
}

void UUIScript::execIsZb_CashShopCateory(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsZb_CashShopCateory);
    // The key names in these four natives are looked up in the section that FeatureSwitchCashShop
    // chooses, so they must match localization.ini exactly.
    FeatureSwitchAnswer(Stack, Result, [] { return FeatureSwitchCashShop(TEXT("TAB_SETTING")); });
    unguard;
}

void UUIScript::execIsZb_CashShopCoinToMoney(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsZb_CashShopCoinToMoney);
    FeatureSwitchAnswer(Stack, Result, [] { return FeatureSwitchCashShop(TEXT("COIN_CHANGE_MONEY")); });
    unguard;
}

void UUIScript::execIsZb_CashShopMainDisable(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsZb_CashShopMainDisable);
    FeatureSwitchAnswer(Stack, Result, [] { return FeatureSwitchCashShop(TEXT("MAIN_DISABLE")); });
    unguard;
}

void UUIScript::execIsZb_CashShopPresent(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsZb_CashShopPresent);
    // The ini holds a disable switch, so the answer is inverted: a missing PRESENT_DISABLE gives
    // 1. The helper's early 0 is inverted too, so this native also answers 1 while the prime shop
    // is off.
    FeatureSwitchAnswer(Stack, Result, [] { return !FeatureSwitchCashShop(TEXT("PRESENT_DISABLE")); });
    unguard;
}

void UUIScript::execIsUsingPrimeShop(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUsingPrimeShop);
    // A constant answer. The UsePrimeShop switch that gates the cash-shop readers is not consulted
    // here.
    FeatureSwitchAnswer(Stack, Result, [] { return true; });
    unguard;
}

void UUIScript::execIsUseToDoList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseToDoList);
    // A static method of the console class, so it needs no console window and no null test; the
    // same goes for the soul shot switch below.
    FeatureSwitchAnswer(Stack, Result, [] { return NConsoleWnd::IsUseTodoList() != 0; });
    unguard;
}

void UUIScript::execIsUseAutoEquipSoulShot(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseAutoEquipSoulShot);
    FeatureSwitchAnswer(Stack, Result, [] { return NConsoleWnd::IsUseAutoSoulShot() != 0; });
    unguard;
}

void UUIScript::execIsChinaClient(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsChinaClient);
    // Decided by the client's language type alone, not by the country name that the cash-shop
    // helper uses.
    FeatureSwitchAnswer(Stack, Result, [] { return GLanguageType == FeatureSwitchLanguageChina; });
    unguard;
}

void UUIScript::execIsEnableEngSelection(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsEnableEngSelection);
    // This and the other FeatureSwitchCopy natives pass the global by value at the time of the
    // call, so a later change shows at the next question.
    FeatureSwitchCopy(Stack, Result, GEnableEngSelection);
    unguard;
}

void UUIScript::execIsDaDerIziveState(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsDaDerIziveState);
    FeatureSwitchCopy(Stack, Result, GIsDaDerIzive);
    unguard;
}

void UUIScript::execIsNative(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsNative);
    FeatureSwitchCopy(Stack, Result, GIsNative);
    unguard;
}

void UUIScript::execIsUseEMailAccount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseEMailAccount);
    FeatureSwitchCopy(Stack, Result, GQvUseEMailAccount);
    unguard;
}

void UUIScript::execIsUseGoodsInvnentory(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseGoodsInvnentory);
    FeatureSwitchCopy(Stack, Result, GQvUseGoodsInventory);
    unguard;
}

void UUIScript::execIsUseSecondaryAuth(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseSecondaryAuth);
    FeatureSwitchCopy(Stack, Result, GQvUseSecondaryAuth);
    unguard;
}

void UUIScript::execIsUseSteam(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseSteam);
    // Either global is enough. GQvUseSteamUI also turns on the token login answer below, while
    // GQvUseSteam alone does not.
    FeatureSwitchAnswer(Stack, Result, [] { return GQvUseSteam || GQvUseSteamUI; });
    unguard;
}

void UUIScript::execIsUseTokenLogin(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUseTokenLogin);
    // True for automatic token login or the Steam UI, so with only GQvUseSteamUI set both this
    // native and execIsUseSteam answer true.
    FeatureSwitchAnswer(Stack, Result, [] { return GQvUseTokenAutoLogin || GQvUseSteamUI; });
    unguard;
}

// Builder rights come only from the level the server gave the player's character: a local flag
// grants nothing.
void UUIScript::execIsBuilderPC(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsBuilderPC);
    FeatureSwitchAnswer(Stack, Result, [] {
        // Before there is a console or a player record the answer is false, so builder features
        // stay hidden until the character is known.
        const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
        return Player && Player->IsBuilder();
    });
    unguard;
}

void UUIScript::execGetUIUserPremiumLevel(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetUIUserPremiumLevel);
    // Finishes and returns by hand because the level is a number; FeatureSwitchAnswer would turn
    // it into a bool.
    FinishParams(Stack);
    ReturnValue<INT>(Result, GQvUserPremiumLevel);
    unguard;
}

void UUIScript::execGetUseNewPetitionBool(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetUseNewPetitionBool);
    // Only method 1 counts as the new petition; any other value answers false.
    FeatureSwitchAnswer(Stack, Result, [] { return GQvPetitionMethod == FeatureSwitchNewPetitionMethod; });
    unguard;
}

void UUIScript::execIsActivedZBCampaignExist(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsActivedZBCampaignExist);
    // The three quest natives ask the dynamic quest manager directly, each through its own query,
    // and the comparison with 0 makes the result a plain bool.
    FeatureSwitchAnswer(Stack, Result, [] { return NDynamicQuestManager::GetObj()->IsActivedZBCampaignExist() != 0; });
    unguard;
}

void UUIScript::execIsActivedCampaignExist(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsActivedCampaignExist);
    FeatureSwitchAnswer(Stack, Result, [] { return NDynamicQuestManager::GetObj()->IsActivedCampaignExist() != 0; });
    unguard;
}

void UUIScript::execIsActivedZoneQuestExist(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsActivedZoneQuestExist);
    FeatureSwitchAnswer(Stack, Result, [] { return NDynamicQuestManager::GetObj()->IsActivedZoneQuestExist() != 0; });
    unguard;
}

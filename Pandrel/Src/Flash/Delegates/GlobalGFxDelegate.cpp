/*
 * Registers the whole set of global callbacks with a movie, supplies the helpers that the other
 * callback sources share, and answers calls about login, server, language, limits and keys. Accept
 * feeds the table row by row to the processor, which ties a script name to a member function. A
 * call then reads its arguments, asks the globals, GConsoleWnd or the engine behind it, and
 * answers through Reply. The helpers turn a missing console, engine or network object into null,
 * so callers must test what they get.
 */
#include "GlobalDelegateSupport.h"

#include "Config.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "OptionGlobals.h"
#include "ParamStack.h"
#include "ServerManager.h"
#include "Time.h"
#include "UserRecord.h"
#include "WinInput.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Flash/GFxXMLValue.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

using Scaleform::GFx::Value;

namespace
{
// One row of the table below. Unlike FDelegateCallback it carries flags, which Accept passes on
// with the name and function.
struct FGlobalCallback
{
    // The name a script uses, which need not match the method: "PlaySound" runs PlaySoundW and
    // "SendArrayToSwf" runs DirectSendArrayToAnotherSwf. Renaming a method is free, but changing
    // this text breaks the movies that call it.
    const char* Name;
    FxDelegateHandler::CallbackFn Function;
    // Defaults to none so that a row can leave it out. SetLogin alone sets CF_SecretArgs, as its
    // arguments hold an account name and a password.
    DWORD Flags = FxDelegateHandler::CF_None;
};

using G = GlobalGFxDelegate;

// The set's names in the order every movie registers them.
const FGlobalCallback GlobalCallbacks[] = {
    {"SetLogin", &G::SetLogin, FxDelegateHandler::CF_SecretArgs},
    {"RefuseLogin", &G::RefuseLogin},
    {"UIDebug", &G::UIDebug},
    {"Debug", &G::Debug},
    {"GetSystemMessage", &G::GetSystemMessage},
    {"GetSystemString", &G::GetSystemString},
    {"IsClient", &G::IsClient},
    {"PlaySound", &G::PlaySoundW},
    {"StopSound", &G::StopSound},
    {"PlaySoundWithFadeMusic", &G::PlaySoundWithFadeMusic},
    {"PlayMusic", &G::PlayMusic},
    {"StopMusic", &G::StopMusic},
    {"PlayVoice", &G::PlayVoice},
    {"CallUCEvent", &G::CallUCEvent},
    {"AddSystemMessage", &G::AddSystemMessage},
    {"AddSystemMessageString", &G::AddSystemMessageString},
    {"AddSystemMessageParam", &G::AddSystemMessageParam},
    {"EndSystemMessageParam", &G::EndSystemMessageParam},
    {"ParamAdd", &G::ParamAdd},
    {"ApplyAnchor", &G::ApplyAnchor},
    {"SendArrayToSwf", &G::DirectSendArrayToAnotherSwf},
    {"ApplyFixedPositionRate", &G::ApplyFixedPositionRate},
    {"SetFocus", &G::SetFocus},
    {"SetNextFocus", &G::SetNextFocus},
    {"GetLanguageType", &G::GetLanguageType},
    {"MakeFullSystemMsg", &G::MakeFullSystemMsg},
    {"SetWindowCanBeShownDuringScene", &G::SetWindowCanBeShownDuringScene},
    {"ShowWindow", &G::ShowWindow},
    {"CloseUI", &G::closeUI},
    {"CloseUIWithUnload", &G::closeUIWithUnload},
    {"IsShowWindow", &G::IsShowWindow},
    {"GetCurrentResolution", &G::GetCurrentResolution},
    {"TutorialVoiceOn", &G::TutorialVoiceOn},
    {"TutorialVoiceOff", &G::TutorialVoiceOff},
    {"PlayConsoleSound", &G::PlayConsoleSound},
    {"ParseInt", &G::ParseInt},
    {"ParseString", &G::ParseString},
    {"SetUIState", &G::SetUIState},
    {"GetSystemMsgInfo", &G::GetSystemMsgInfo},
    {"IsBuilderPC", &G::IsBuilderPC},
    {"ShowHelp", &G::ShowHelp},
    {"LinkHtml", &G::LinkHtml},
    {"SetClosingOnESC", &G::SetClosingOnESC},
    {"GetItemIcon", &G::GetItemIcon},
    {"GetItemName", &G::GetItemName},
    {"GetItemInfo", &G::GetItemInfo},
    {"GetInventoryItemInfo", &G::GetInventoryItemInfo},
    {"GetSkillInfo", &G::GetSkillInfo},
    {"GetUIState", &G::GetUIState},
    {"GetClassType", &G::GetClassType},
    {"GetClassIndex", &G::GetClassIndex},
    {"GetClassTransferDegree", &G::GetClassTransferDegree},
    {"GetInventoryItemCount", &G::GetInventoryItemCount},
    {"MakeCostString", &G::MakeCostString},
    {"ConvertNumberStringToZovuz", &G::ConvertNumberStringToZovuz},
    {"ExecuteEvent", &G::ExecuteEvent},
    {"GetUCProperty", &G::GetUCProperty},
    {"CallUCFunction", &G::CallUCFunction},
    {"CallGFxFunction", &G::CallGFxFunction},
    {"IsSavedInfo", &G::IsSavedInfo},
    {"SetGFxFromSavedInfo", &G::SetGFxFromSavedInfo},
    {"GetAnchorPointFromWindow", &G::GetAnchorPointFromWindow},
    {"IsAnchored", &G::IsAnchored},
    {"GetPledgeCrestTex", &G::GetPledgeCrestTex},
    {"GetAllianceCrestTex", &G::GetAllianceCrestTex},
    {"GetPlayerInfo", &G::GetPlayerInfo},
    {"GetCreatureInfo", &G::GetCreatureInfo},
    {"GetContextMenuInfo", &G::GetContextMenuInfo},
    {"IsPrologueGrowType", &G::IsPrologueGrowType},
    {"GetClassnameSysstringIndexByClassIndex", &G::GetClassnameSysstringIndexByClassIndex},
    {"AddTimeData", &G::AddTimeData},
    {"MeasureTimeOn", &G::MeasureTimeOn},
    {"MeasureTimeOff", &G::MeasureTimeOff},
    {"MeasureTimeStart", &G::MeasureTimeStart},
    {"MeasureTimeEnd", &G::MeasureTimeEnd},
    {"SetRotateCursor", &G::SetRotateCursor},
    {"UnsetRotateCursor", &G::UnsetRotateCursor},
    {"ShowXMLTooltip", &G::ShowXMLTooltip},
    {"HideXMLTooltip", &G::HideXMLTooltip},
    {"GetEulaText", &G::GetEulaText},
    {"GetReleaseMode", &G::GetReleaseMode},
    {"RButtonEnable", &G::RButtonEnable},
    {"SetDragDropState", &G::SetDragDropState},
    {"GetGameData", &G::GetGameData},
    {"GetKeyState", &G::GetKeyState},
    {"ShowItemToolTip", &G::ShowItemToolTip},
    {"HideItemToolTip", &G::HideGFxToolTip},
    {"SwitchSingleMeshMode", &G::SwitchSingleMeshMode},
    {"ShowGFxTextToolTip", &G::ShowGFxTextToolTip},
    {"HideGFxTextToolTip", &G::HideGFxToolTip},
    {"ShowGFxSkillToolTip", &G::ShowGFxSkillToolTip},
    {"HideGFxSkillToolTip", &G::HideGFxToolTip},
    {"IsVintrelServer", &G::IsVintrelServer},
    {"GetServerType", &G::GetServerType},
    {"GetINIBool", &G::GetINIBool},
    {"GetINIInt", &G::GetINIInt},
    {"GetINIFloat", &G::GetINIFloat},
    {"GetINIString", &G::GetINIString},
    {"SetINIBool", &G::SetINIBool},
    {"SetINIInt", &G::SetINIInt},
    {"SetINIFloat", &G::SetINIFloat},
    {"SetINIString", &G::SetINIString},
    {"LoadXMLFile", &G::LoadXMLFile},
    {"LoadXMLString", &G::LoadXMLString},
    {"GetCreditInfo", &G::GetCreditInfo},
    {"GetLoginMapType", &G::GetLoginMapType},
    {"LoadHtmlString", &G::LoadHtmlString},
    {"GetMaxLevel", &G::GetMaxLevel},
    {"IsUseSteam", &G::IsUseSteam},
    {"IsUseTokenLogin", &G::IsUseTokenLogin},
    {"GetSeconds", &G::GetSeconds},
    {"RequestRestartPoint", &G::RequestRestartPoint},
    {"IsPlayerOnWorldRaidServer", &G::IsPlayerOnWorldRaidServer},
    {"ClipboardCopy", &G::ClipboardCopy},
    {"ClipboardPaste", &G::ClipboardPaste},
    {"GetZazavarCreateType", &G::GetZazavarCreateType},
};
}

// A callback that has no row in the table cannot be reached through this set, so a new one needs a
// row as well as its method.
void GlobalGFxDelegate::Accept(CallbackProcessor& Processor)
{
    for (const FGlobalCallback& Callback : GlobalCallbacks)
        Processor.Process(Callback.Name, Callback.Function, Callback.Flags);
}

namespace GlobalDelegate
{
void Reply(const FxDelegateArgs& Params, const Value& Answer, const TCHAR* Name)
{
    // Tested here so that callbacks can answer without checking the movie themselves.
    if (Params.GetMovie())
        Params.SetRetVal(Answer, Name);
}

// Objects belong to the movie that created them, so the calling movie makes its own. Without a
// movie an unattached value is made instead, which lets callers go on filling it in; Reply then
// drops it.
Value NewObject(const FxDelegateArgs& Params)
{
    return Params.GetMovie() ? Params.GetMovie()->CreateObject() : Value::CreateObject();
}

Value NewArray(const FxDelegateArgs& Params)
{
    return Params.GetMovie() ? Params.GetMovie()->CreateArray() : Value::CreateArray();
}

Value MakeObject(const FxDelegateArgs& Params, std::initializer_list<std::pair<const char*, Value>> Members)
{
    Value Object = NewObject(Params);
    // The members are copied from the list into the object, so temporaries built in the call's
    // braces are fine.
    for (const auto& [Name, Member] : Members)
        Object.SetMember(Name, Member);
    return Object;
}

// First link of the chain from console to engine to network object. Null comes back while there is
// no console.
UGameEngine* ConsoleEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

UNetworkHandler* ConsoleNetwork()
{
    UGameEngine* Engine = ConsoleEngine();
    // Null when the console, the engine or its network object is absent, so a single test by the
    // caller covers all three.
    return Engine ? Engine->GetNetworkHandler() : nullptr;
}

void SendRequest(const TCHAR* Operation)
{
    // Without a network object the request is dropped silently; the caller gets no sign of it.
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->Request(Operation);
}

GFxFlashWnd* CallingWindow(const FxDelegateArgs& Params)
{
    // Cast gives null for a null object or one of another class, so a movie that has no
    // UGFxUIScript ends up with no window and not with a wrong one.
    UGFxUIScript* Script = Cast<UGFxUIScript>(GFxUIManager::GetObj()->GetGFxUIScript(Params.GetMovie()));
    return Script ? Script->FindFlashWnd() : nullptr;
}

NCWnd* XMLWindow(const FString& Name)
{
    return XMLUIManager::GetObj()->GetWindow(Name, 0);
}
}

using namespace GlobalDelegate;

namespace
{
// Number of the system message shown when the login request could not be made; the next constant
// is the text shown while waiting.
constexpr INT LoginRequestFailedMessage = 90;
constexpr INT LoginWaitMessage = 2030;
constexpr INT LoginWaitEvent = 5660;
// The level cap reported on a server of type ST_VINTREL; the next constant applies to the other
// types.
constexpr INT VintrelMaxLevel = 84;
constexpr INT MaxLevel = 110;

// Gives an empty text while the game data is not loaded, so callers can pass the result on without
// a test.
FString SystemMessage(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

UGameEngine* Engine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// The lobby kind of a map name; the first test that matches wins.
INT LoginMapType(const FString& MapName)
{
    // The order matters: "Lobby01" is also part of the two longer names, so it has to be tested
    // last. "Lobby01_Arena" gives 3; with the short name tested first it would give 2. A name with
    // none of the three gives 0.
    if (MapName.InStr(TEXT("Lobby01_Vintrel")) != INDEX_NONE)
        return 1;
    if (MapName.InStr(TEXT("Lobby01_Arena")) != INDEX_NONE)
        return 3;
    if (MapName.InStr(TEXT("Lobby01")) != INDEX_NONE)
        return 2;
    return 0;
}
}

// Takes account, password and a numeric one-time password, in that order, and starts a login. It
// sets no answer; what follows reaches the player as a UI state, an event and possibly a message.
void GlobalGFxDelegate::SetLogin(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::SetLogin);
    FString Account;
    FString Password;
    INT OneTimePassword = 0;
    // All three values must convert, so a one-time password that is not a number stops the login
    // before anything is stored or sent.
    if (!ReadArgs(Params, Account, Password, OneTimePassword) || !GConsoleWnd)
        return;
    // Stored before the request is made, so the account name is kept whatever the outcome of the
    // login.
    ServerManager::GetObj()->SetLastLoginID(Account);
    if (!GConsoleWnd->RequestAuthLogin(Account, Password, OneTimePassword))
        GConsoleWnd->SendMessageToUIMessageWnd(SystemMessage(LoginRequestFailedMessage));
    GConsoleWnd->SetUIState(TEXT("LoginWaitState"), 0);
    // The waiting text travels inside the event as WaitMsg, so the receiving window does not look
    // it up itself.
    NCParam Param;
    Param.AddParam(TEXT("WaitMsg"), SystemMessage(LoginWaitMessage));
    ExecuteUIEvent(LoginWaitEvent, Param.GetText());
    unguard;
}

void GlobalGFxDelegate::RefuseLogin(const FxDelegateArgs&)
{
    guard(GlobalGFxDelegate::RefuseLogin);
    // The 0 asks for an orderly exit through the main loop, where 1 would end the process at once.
    appRequestExit(0);
    unguard;
}

void GlobalGFxDelegate::IsClient(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsClient);
    Reply(Params, Value(true), GLOBAL_DELEGATE_NAME(IsClient));
    unguard;
}

void GlobalGFxDelegate::IsBuilderPC(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsBuilderPC);
    // Without a console or a player record the pointer is null and the answer is false.
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    // Builder windows follow the server's builder level alone, whatever the local flags say.
    Reply(Params, Value(Player && Player->IsBuilder()), GLOBAL_DELEGATE_NAME(IsBuilderPC));
    unguard;
}

void GlobalGFxDelegate::GetReleaseMode(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetReleaseMode);
    Reply(Params, Value(NConsoleWnd::GetReleaseMode()), GLOBAL_DELEGATE_NAME(GetReleaseMode));
    unguard;
}

void GlobalGFxDelegate::GetLanguageType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetLanguageType);
    // Starts as the global language, which is the answer unless qv.ini has a LanguageType entry in
    // its ForceLanguageType section; that entry then wins.
    INT Language = GLanguageType;
    GConfig->GetInt(TEXT("ForceLanguageType"), TEXT("LanguageType"), Language, TEXT("qv.ini"));
    Reply(Params, Value(static_cast<DOUBLE>(Language)), GLOBAL_DELEGATE_NAME(GetLanguageType));
    unguard;
}

void GlobalGFxDelegate::GetServerType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetServerType);
    Reply(Params, Value(GQvServerType), GLOBAL_DELEGATE_NAME(GetServerType));
    unguard;
}

void GlobalGFxDelegate::IsVintrelServer(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsVintrelServer);
    Reply(Params, Value(GQvServerType == ServerType::ST_VINTREL), GLOBAL_DELEGATE_NAME(IsVintrelServer));
    unguard;
}

void GlobalGFxDelegate::GetMaxLevel(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetMaxLevel);
    // Answers 84 on a server of type ST_VINTREL and 110 on the others.
    Reply(Params, Value(GQvServerType == ServerType::ST_VINTREL ? VintrelMaxLevel : MaxLevel), GLOBAL_DELEGATE_NAME(GetMaxLevel));
    unguard;
}

void GlobalGFxDelegate::IsUseSteam(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsUseSteam);
    // GQvUseSteamUI alone is enough here and in IsUseTokenLogin, so turning it on makes both
    // answers true.
    Reply(Params, Value(GQvUseSteam || GQvUseSteamUI), GLOBAL_DELEGATE_NAME(IsUseSteam));
    unguard;
}

void GlobalGFxDelegate::IsUseTokenLogin(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsUseTokenLogin);
    Reply(Params, Value(GQvUseTokenAutoLogin || GQvUseSteamUI), GLOBAL_DELEGATE_NAME(IsUseTokenLogin));
    unguard;
}

void GlobalGFxDelegate::IsPlayerOnWorldRaidServer(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsPlayerOnWorldRaidServer);
    UGameEngine* Current = Engine();
    // Without an engine this is false, and the script still gets an answer.
    const bool bWorldRaid = Current && Current->GetNetworkHandler()->IsWorldRaidServer();
    Reply(Params, Value(bWorldRaid), GLOBAL_DELEGATE_NAME(IsPlayerOnWorldRaidServer));
    unguard;
}

void GlobalGFxDelegate::GetZazavarCreateType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetZazavarCreateType);
    Reply(Params, Value(GQvUseZazavarCharacter), GLOBAL_DELEGATE_NAME(GetZazavarCreateType));
    unguard;
}

// Needs exactly one argument, the class id; otherwise no answer is set.
void GlobalGFxDelegate::IsPrologueGrowType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::IsPrologueGrowType);
    INT ClassID = 0;
    if (ReadExactArgs(Params, ClassID))
        Reply(Params, Value(User::IsPrologueGrowType(ClassID) != 0), GLOBAL_DELEGATE_NAME(IsPrologueGrowType));
    unguard;
}

void GlobalGFxDelegate::GetLoginMapType(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetLoginMapType);
    // Without an engine no answer is set, which a script can tell from 0, the answer for a map
    // that is not one of the known lobbies.
    if (const UGameEngine* Current = Engine())
        Reply(Params, Value(LoginMapType(Current->GetServerMapName())), GLOBAL_DELEGATE_NAME(GetLoginMapType));
    unguard;
}

void GlobalGFxDelegate::GetEulaText(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetEulaText);
    // Asks for text 1 on a test server and text 0 elsewhere. The local string keeps the characters
    // alive while the answer is built from them.
    const FString Text = GQvGameData ? GQvGameData->GetEulaText(GQvTestServer ? 1 : 0) : FString();
    Reply(Params, Value(*Text), GLOBAL_DELEGATE_NAME(GetEulaText));
    unguard;
}

void GlobalGFxDelegate::GetCreditInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetCreditInfo);
    FString RootName;
    if (!ReadArgs(Params, RootName) || !Params.GetMovie())
        return;
    Value Credits;
    // Works like LoadXMLString, but the XML comes from the game data and the script gives just the
    // root name. Missing game data means an empty text is parsed.
    XMLStringToGFxValue(Params.GetMovie(), Credits, GQvGameData ? GQvGameData->GetCreditXMLText() : FString(), RootName);
    Reply(Params, Credits, GLOBAL_DELEGATE_NAME(GetCreditInfo));
    unguard;
}

void GlobalGFxDelegate::GetCurrentResolution(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetCurrentResolution);
    // A two-element array: index 0 is the width and index 1 the height, so the order of the two
    // pushes is what scripts rely on.
    Value Resolution = NewArray(Params);
    Resolution.PushBack(Value(GSEKScreenX));
    Resolution.PushBack(Value(GSEKScreenY));
    Reply(Params, Resolution, GLOBAL_DELEGATE_NAME(GetCurrentResolution));
    unguard;
}

void GlobalGFxDelegate::GetSeconds(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetSeconds);
    Reply(Params, Value(appSecondsQPC()), GLOBAL_DELEGATE_NAME(GetSeconds));
    unguard;
}

void GlobalGFxDelegate::GetKeyState(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetKeyState);
    // Gives the numbers 1 and 0, not booleans, so a script that compares strictly with true would
    // not match.
    const auto Held = [](INT Key) { return Value(NWndUtil::IsKeyDown(Key) ? 1 : 0); };
    // VK_MENU is the Windows name for the Alt key. The member names are in lower case, and scripts
    // must spell them that way.
    Reply(Params, MakeObject(Params, {{"alt", Held(VK_MENU)}, {"ctrl", Held(VK_CONTROL)}, {"shift", Held(VK_SHIFT)}}),
          GLOBAL_DELEGATE_NAME(GetKeyState));
    unguard;
}

// Sends the player's chosen restart point to the server. The first argument is required and must
// not be negative; the second is optional.
void GlobalGFxDelegate::RequestRestartPoint(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::RequestRestartPoint);
    INT Point = 0;
    // The engine is tested here because it is fetched again and used directly when the request is
    // sent.
    if (!ReadArgs(Params, Point) || Point < 0 || !Engine())
        return;
    // Stays 0 when the call has one argument, so the request carries two values either way.
    INT Second = 0;
    if (Params.GetArgCount() >= 2)
        GFxValueToInt(Params[1], Second);
    QvParamStack Stack;
    // The values go in as point, then second: a call with just 3 pushes 3 and 0. Swapping the
    // pushes would change what the request means.
    Stack.PushBack(Point);
    Stack.PushBack(Second);
    Engine()->GetNetworkHandler()->RequestWithStack(TEXT("RequestRestartPoint"), Stack);
    unguard;
}

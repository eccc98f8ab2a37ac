/*
 * Routes calls from Flash movies to C++ callbacks by name and carries the answers back.
 * GFxUIManager makes the handlers and finds them by type; registering one lets it list its
 * callbacks to a visitor that fills the delegate's table. A movie's call is then looked up in that
 * table, its arguments are packed into FxDelegateArgs, and the function runs and may set a return
 * value. Names can be found only after their handler is registered. With GGFxDebugEnable set,
 * calls and return values are also reported as debug events, where secret ones show a fixed text.
 */
#include "Flash/FxDelegate.h"

#include "Globals.h"
#include "Flash/GFxUIManager.h"
#include "Flash/AbilityUpgradeGFxDelegates.h"
#include "Flash/AlchemyGFxDelegate.h"
#include "Flash/ArenaGFxDelegate.h"
#include "Flash/BeautyshopWndGFxDelegate.h"
#include "Flash/CardUpdownGameGFxDelegate.h"
#include "Flash/ChatWndGFxDelegate.h"
#include "Flash/ContainerGFxDelegate.h"
#include "Flash/Event10thAnniversaryGFxDelegate.h"
#include "Flash/FactionWndGFxDelegate.h"
#include "Flash/GameDataGFxDelegate.h"
#include "Flash/GlobalGFxDelegate.h"
#include "Flash/InputAPIGFxDelegate.h"
#include "Flash/MinimapGFxDelegate.h"
#include "Flash/OptionWndGFxDelegate.h"
#include "Flash/PledgeRecruitGFxDelegate.h"
#include "Flash/PledgeWndGFxDelegate.h"
#include "Flash/RadarMapGFxDelegate.h"
#include "Flash/ShortcutAPIGFxDelegate.h"
#include "Flash/SmallWindowGFxDelegates.h"
#include "Flash/VipSystemGFxDelegate.h"
#include "Flash/GFxValueUtil.h"

#include <utility>

namespace
{
constexpr INT CallDebugEvent = 9991;
constexpr INT RetDebugEvent = 9992;

// Registers the callbacks of one handler on one delegate's table.
class AddCallbackVisitor : public FxDelegateHandler::CallbackProcessor
{
public:
    using FTable = std::unordered_map<std::string, std::vector<FxDelegate::CallbackEntry>, FxDelegate::KitStringHash,
                                      std::equal_to<>>;
    AddCallbackVisitor(FxDelegateHandler* InHandler, FTable& InTable) : Handler(InHandler), Table(InTable) {}

    void Process(const char* MethodName, FxDelegateHandler::CallbackFn Callback, DWORD Flags) override
    {
        // Entries are added, not replaced, so a name registered twice keeps both and FindCallback
        // picks the later one. Each entry holds its own reference to the handler, which keeps the
        // handler alive as long as the entry.
        Table[MethodName].push_back(FxDelegate::CallbackEntry{Scaleform::Ptr<FxDelegateHandler>(Handler), Callback, Flags});
    }

private:
    FxDelegateHandler* Handler;
    FTable& Table;
};
}

// Works from the last byte to the first, and the DWORD wraps on overflow. An empty text gives
// 5381; "a" gives 5381 * 33 = 177573, then ^ 97 = 177604. The cast to BYTE stops bytes above 127
// from being sign-extended.
size_t FxDelegate::KitStringHash::operator()(std::string_view Text) const
{
    DWORD Hash = 5381;
    for (auto Byte = Text.rbegin(); Byte != Text.rend(); ++Byte)
        Hash = (Hash * 33) ^ static_cast<BYTE>(*Byte);
    return Hash;
}

void FxDelegate::RegisterHandler(FxDelegateHandler* Handler)
{
    // Lets a caller pass on the null that GetDelegateHandler gives for a type without a handler.
    if (!Handler)
        return;
    AddCallbackVisitor Visitor(Handler, m_Callbacks);
    Handler->Accept(Visitor);
}

void GFxUIManager::CreateDelegateHandlers()
{
    const std::pair<INT, FxDelegateHandler*> Handlers[] = {
        {EDHandler_Default, new GlobalGFxDelegate()},
        {EDHandler_OlympiadArenaListWnd, new OlympiadArenaListWnd_GFxDelegate()},
        {EDHandler_UseSkill, new UseSkill_GFxDelegate()},
        {EDHandler_Container, new Container_GFxDelegate()},
        {EDHandler_DamageText, new DamageText_GFxDelegate()},
        {EDHandler_StatisticWnd, new StatisticWnd_GFxDelegate()},
        {EDHandler_NotifyUSMEnd, new NotifyUSMEnd_GFxDelegate()},
        {EDHandler_ClanUnionAction, new ClanUnionAction_GFxDelegate()},
        {EDHandler_EventRozevWnd, new EventRozevWnd_GfxDelegate()},
        {EDHandler_OptionWnd, new OptionWnd_GFxDelegate()},
        {EDHandler_ShortcutAPI, new ShortcutAPI_GFxDelegate()},
        {EDHandler_InputAPI, new InputAPI_GFxDelegate()},
        {EDHandler_BeautyshopWnd, new BeautyshopWnd_GFxDelegate()},
        {EDHandler_ChatWnd, new ChatWnd_GFxDelegate()},
        {EDHandler_PledgeRecruit, new PledgeRecruit_GFxDelegate()},
        {EDHandler_EventChristmasWnd, new EventChristmasWnd_GFxDelegate()},
        {EDHandler_LoginPIAgreementWnd, new LoginPIAgreementWnd_GFxDelegate()},
        {EDHandler_EventCardWnd, new EventCardWnd_GFxDelegate()},
        {EDHandler_ZovuzDistributionWnd, new ZovuzDistributionWnd_GFxDelegate()},
        {EDHandler_AbilityWnd, new AbilityWnd_GFxDelegate()},
        {EDHandler_GFxDebug, new GFxDebug_GFxDelegate()},
        {EDHandler_LuckyGameWnd, new LuckyGameWnd_GFxDelegate()},
        {EDHandler_TrainingRoomWnd, new TrainingRoomWnd_GFxDelegate()},
        {EDHandler_Event10thAnniversary, new Event10thAnniversary_GFxDelegate()},
        {EDHandler_RadarMap, new RadarMap_GFxDelegate()},
        {EDHandler_Alchemy, new Alchemy_GFxDelegate()},
        {EDHandler_FishWnd, new FishWnd_GFxDelegate()},
        {EDHandler_VipSystem, new VipSystem_GFxDelegate()},
        {EDHandler_Arena, new Arena_GFxDelegate()},
        {EDHandler_FactionWnd, new FactionWnd_GFxDelegate()},
        {EDHandler_Minimap, new Minimap_GFxDelegate()},
        {EDHandler_UpgradeSystemWnd, new UpgradeSystemWnd_GFxDelegate()},
        {EDHandler_GameData, new GameData_GFxDelegate()},
        {EDHandler_CardUpdownGame, new CardUpdownGame_GFxDelegate()},
        {EDHandler_PledgeWnd, new PledgeWnd_GFxDelegate()},
    };
    // Adopt takes over the reference each new object starts with; adding another one here would
    // keep the handlers from ever being freed.
    for (const auto& [Type, Handler] : Handlers)
        m_DelegateHandlers.Set(Type, Scaleform::Ptr<FxDelegateHandler>::Adopt(Handler));
}

FxDelegateHandler* GFxUIManager::GetDelegateHandler(INT Type) const
{
    // A type outside the valid range is a programming error and is caught by check; a valid type
    // with no handler gives null.
    check(IsValidDelegateHandlerType(Type));
    const Scaleform::Ptr<FxDelegateHandler>* Found = m_DelegateHandlers.Find(Type);
    return Found ? Found->Get() : nullptr;
}

const FxDelegate::CallbackEntry* FxDelegate::FindCallback(std::string_view MethodName) const
{
    const auto Found = m_Callbacks.find(MethodName);
    // The pointer leads into the table's own vector, so it may dangle once another callback is
    // registered under that name. Use it at once or copy the entry.
    return Found == m_Callbacks.end() || Found->second.empty() ? nullptr : &Found->second.back();
}

void FxDelegate::Callback(Scaleform::GFx::Movie* MovieView, const char* MethodName, const Scaleform::GFx::Value* Args,
                          UINT ArgCount)
{
    if (m_Callbacks.empty() || !MethodName)
        return;
    // A name nobody registered is ignored, with no log entry and no debug event.
    const CallbackEntry* Entry = FindCallback(MethodName);
    if (!Entry)
        return;
    // The entry is copied: a callback may register further handlers on this delegate.
    const CallbackEntry Running = *Entry;
    // Running holds a reference to the handler, so the raw pointer given to Params stays good for
    // the whole call.
    const FxDelegateArgs Params(Running.Handler.Get(), MovieView, Args, ArgCount,
                                (Running.Flags & FxDelegateHandler::CF_SecretArgs) != 0);
    try
    {
        Running.Function(Params);
    }
    catch (...)
    {
        // Adds the method name to the unwind trace, then rethrows so that the outer guards can add
        // theirs.
        appUnwindf(TEXT("FxDelegate::Callback %s"), *FString::FromUtf8(MethodName));
        throw;
    }
    // Reported after the callback has returned, so the event for a return value comes before the
    // event for its call. A callback that throws is not reported.
    if (GGFxDebugEnable)
        GFxUIManager::GetObj()->GFxDebugEvent(CallDebugEvent, FString::FromUtf8(MethodName), Params.ToString(TEXT(", ")));
}

void FxDelegateArgs::SetRetVal(const Scaleform::GFx::Value& RetVal, const TCHAR* Name) const
{
    if (pMovie)
        pMovie->SetExternalInterfaceRetVal(RetVal);
    // The debug event does not depend on the movie: with pMovie null the value goes nowhere, but
    // it is still reported.
    if (GGFxDebugEnable)
        GFxUIManager::GetObj()->GFxDebugEvent(RetDebugEvent, Name,
                                              bSecret ? FString(FxDelegate::SecretArgsText)
                                                      : GFxValueToString(RetVal, false, false));
}

FString FxDelegateArgs::ToString(const TCHAR* Separator) const
{
    // Tested before the loop, so secret arguments are never turned into text here.
    if (bSecret)
        return FxDelegate::SecretArgsText;
    FString Text;
    for (UINT Index = 0; Index < ArgCount; ++Index)
    {
        // The separator goes before each argument except the first: 1, 2 and 3 with ", " are
        // joined with two separators, and no arguments give an empty text.
        if (Index)
            Text += Separator;
        Text += GFxValueToString(pArgs[Index], false, false);
    }
    return Text;
}

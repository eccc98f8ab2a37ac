// The window, chat, tooltip and action natives of UUIScript: the script's own window (its place
// behind its siblings, Escape, the default layout), text and item links put into the chat input,
// the premium-currency charge page, two answers to the server, the automatic soulshots, macros and
// sounds stopped, and a skill used.
#include "App.h"
#include "Config.h"
#include "GameData.h"
#include "GameEngine.h"
#include "LaunchURL.h"
#include "Log.h"
#include "Viewport.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Flash/GFxFlashWnd.h"
#include "GameData/NCDataManager.h"
#include "Handles/UWindowHandle.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCWnd.h"
#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetAlwaysOnBack)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetClosingOnESC)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetDefaultPosition)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetChatMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SetItemTextLink)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ShowCashChargeWebSite)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ResponsePetitionAlarm)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SelectChangeAttributeItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SoulShotSlotClicked)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, SoulShotSlotSelected)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StopMacro)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, StopSound)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, UseSkill)

namespace
{
// The window stays last among its siblings.
constexpr DWORD WindowActionOnBackStyle = 0x800000;
// The chat input takes a text ("IsAppend", "String").
constexpr INT WindowActionChatInputEvent = 560;
// Item links: an item instance by its server id, an item kind by its class id.
constexpr INT WindowActionInstanceLinkType = 1;
constexpr INT WindowActionClassLinkType = 2;
constexpr INT WindowActionFirstSoulShotSlot = 1;
constexpr INT WindowActionLastSoulShotSlot = 4;

// The script's window by the script's name: a window of the UI definition, else a Flash window.
NCWindowBase* WindowActionScriptWindow(const UUIScript& Script)
{
    const FString Name(Script.GetName());
    if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(Name))
        return Window;
    return GFxFlashWnd::FindByName(*Name);
}

void WindowActionRaiseChatInput(const FString& Text, UBOOL bAppend)
{
    NCParam Param;
    Param.AddParam(TEXT("IsAppend"), FString(bAppend ? TEXT("1") : TEXT("0")));
    Param.AddParam(TEXT("String"), Text);
    ExecuteUIEvent(WindowActionChatInputEvent, Param.GetText());
}

// The charge page's address goes to the browser's command line, so a setting holding blanks or
// another scheme could hand the browser arguments or a program of its own (an unsafe ask): only an
// https address without blanks or control characters is opened.
bool WindowActionIsChargePage(const FString& Address)
{
    if (appStrnicmp(*Address, TEXT("https://"), 8) != 0 || Address.Len() <= 8)
        return false;
    for (INT Index = 0; Index < Address.Len(); ++Index)
    {
        if ((*Address)[Index] <= TEXT(' ') || (*Address)[Index] == 0x7F)
            return false;
    }
    return true;
}

// Reads a slot and an item id, finishes, and activates the slot (1 to 4) with the mode's values.
void WindowActionActivateSoulShot(FFrame& Stack, INT Kind, INT bForce)
{
    RunConsoleRequest<INT, INT>(Stack, [=](NConsoleWnd& Console, INT Slot, INT ItemID) {
        if (Slot >= WindowActionFirstSoulShotSlot && Slot <= WindowActionLastSoulShotSlot)
            Console.ActivateSoulShot(Slot, Kind, ItemID, 1, bForce);
    });
}
}

void UUIScript::execSetAlwaysOnBack(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetAlwaysOnBack);
    const UBOOL bOnBack = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    NCWindowBase* Window = WindowActionScriptWindow(*this);
    if (!Window)
        return;
    if (!bOnBack)
    {
        Window->RemoveWindowStyle(WindowActionOnBackStyle);
        return;
    }
    Window->AddWindowStyle(WindowActionOnBackStyle);
    if (NCWindowBase* Parent = Window->GetParentWnd())
        Parent->SetTailWindow(Window->GetHandle());
    unguard;
}

void UUIScript::execSetClosingOnESC(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetClosingOnESC);
    FinishParams(Stack);
    if (NCWnd* Window = m_pOwnerWndHandle ? m_pOwnerWndHandle->GetTargetWnd() : nullptr)
        Window->SetClosingOnESC(1);
    unguard;
}

void UUIScript::execSetDefaultPosition(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetDefaultPosition);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.DefaultPosition(); });
    unguard;
}

void UUIScript::execSetChatMessage(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetChatMessage);
    const FString Text = ReadParam<FString>(Stack);
    const UBOOL bAppend = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    WindowActionRaiseChatInput(Text, bAppend);
    unguard;
}

void UUIScript::execSetItemTextLink(FFrame& Stack, void* const)
{
    guard(UUIScript::execSetItemTextLink);
    const FItemID Item = ReadParam<FItemID>(Stack);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    INT Type = 0, ID = 0;
    if (Item.ServerID >= 1)
        Type = WindowActionInstanceLinkType, ID = Item.ServerID;
    else if (Item.ClassID >= 1)
        Type = WindowActionClassLinkType, ID = Item.ClassID;
    else
        return;
    TextLinkInfo Link(Type, ID, 0, Name, 0, 0);
    Link.ClassID = Item.ClassID;
    FString Text;
    Link.MakeTextLink(Text, 1);
    WindowActionRaiseChatInput(Text, 1);
    unguard;
}

void UUIScript::execShowCashChargeWebSite(FFrame& Stack, void* const)
{
    guard(UUIScript::execShowCashChargeWebSite);
    FinishParams(Stack);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (UClient* Client = Engine ? Engine->GetClient() : nullptr)
        Client->BeforeExternalBrowser();
    FString Address;
    if (!GConfig->GetString(TEXT("URL"), TEXT("GamePointURL"), Address, TEXT("qv.ini")))
        return;
    if (!WindowActionIsChargePage(Address))
    {
        debugf(NAME_Warning, TEXT("ShowCashChargeWebSite: \"%s\" is not an https address; it is not opened"),
               *Address);
        return;
    }
    appLaunchURL(*Address);
    unguard;
}

void UUIScript::execResponsePetitionAlarm(FFrame& Stack, void* const)
{
    guard(UUIScript::execResponsePetitionAlarm);
    RunNetworkRequest<>(Stack, [](UNetworkHandler& Network) { Network.ResponsePetitionAlarm(); });
    unguard;
}

void UUIScript::execSelectChangeAttributeItem(FFrame& Stack, void* const)
{
    guard(UUIScript::execSelectChangeAttributeItem);
    RunNetworkRequest<INT, INT>(Stack, [](UNetworkHandler& Network, INT Group, INT Item) {
        Network.RequestSelectChangeAttributeItem(Group, Item);
    });
    unguard;
}

void UUIScript::execSoulShotSlotClicked(FFrame& Stack, void* const)
{
    guard(UUIScript::execSoulShotSlotClicked);
    WindowActionActivateSoulShot(Stack, 1, 0);
    unguard;
}

void UUIScript::execSoulShotSlotSelected(FFrame& Stack, void* const)
{
    guard(UUIScript::execSoulShotSlotSelected);
    WindowActionActivateSoulShot(Stack, 0, 1);
    unguard;
}

void UUIScript::execStopMacro(FFrame& Stack, void* const)
{
    guard(UUIScript::execStopMacro);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        if (NCDataManager* Data = Console.GetDataManager())
            Data->MacroStopAllExecution();
    });
    unguard;
}

void UUIScript::execStopSound(FFrame& Stack, void* const)
{
    guard(UUIScript::execStopSound);
    RunConsoleRequest<FString>(Stack,
                               [](NConsoleWnd& Console, const FString& Sound) { Console.StopConsoleSound(Sound); });
    unguard;
}

void UUIScript::execUseSkill(FFrame& Stack, void* const)
{
    guard(UUIScript::execUseSkill);
    RunConsoleRequest<FItemID, INT>(Stack, [](NConsoleWnd& Console, const FItemID& Skill, INT Kind) {
        INT SkillID = Skill.ClassID;
        NCDataManager* Data = Console.GetDataManager();
        if (const NAlterTimeIcon* Altered = Data ? Data->AlterTimeFindItemUsingOriginalClassID(SkillID) : nullptr)
            SkillID = Altered->GetAlteredClassID();
        NCCoolTimeIcon* CoolTime = nullptr;
        if (Data && Data->CoolTimeFindItem(SkillID, Kind, &CoolTime) && CoolTime)
        {
            if (CoolTime->IsEnded())
                Console.ProcessUseSkill(SkillID, Console.IsPKMode(), Console.IsStandingAttack());
            else
                Console.CheckCooltime(Kind, SkillID);
            return;
        }
        // A skill without a cool-time entry: a ground skill starts the aiming without its area shown.
        Console.UseSkill(SkillID, Console.IsPKMode(), Console.IsStandingAttack(), 0);
    });
    unguard;
}

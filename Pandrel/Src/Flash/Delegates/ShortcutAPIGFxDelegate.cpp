// The key-binding and shortcut callback set: command records between Flash and the key-binding
// manager, the shortcut bar's page and slots, and the skill icons' changed conditions.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "Binding/ScriptStructsClientData.h"
#include "Console/NConsoleWnd.h"
#include "Flash/ShortcutAPIGFxDelegate.h"
#include "GameData/MagicSkillCondition.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// One row of the callback table: the text a movie calls by, and the handler that Accept registers
// under it.
struct FShortcutCallback
{
    const char* Name;
    FxDelegateHandler::CallbackFn Function;
};

using S = ShortcutAPI_GFxDelegate;

// Accept walks these rows in order. A handler without a row is not registered by it, and the text
// has to match what the movies call, since nothing ties it to the method's name at compile time.
const FShortcutCallback ShortcutCallbacks[] = {
    {"SetShortcutPage", &S::SetShortcutPage},
    {"AssignSpecialKey", &S::AssignSpecialKey},
    {"AssignCommand", &S::AssignCommand},
    {"GetGroupCommandList", &S::GetGroupCommandList},
    {"GetGroupList", &S::GetGroupList},
    {"GetActiveGroupList", &S::GetActiveGroupList},
    {"GetAssignedKeyFromCommand", &S::GetAssignedKeyFromCommand},
    {"LockShortcut", &S::LockShortcut},
    {"UnlockShortcut", &S::UnlockShortcut},
    {"Save", &S::Save},
    {"RequestList", &S::RequestList},
    {"RequestShortcutScriptData", &S::RequestShortcutScriptData},
    {"ExecuteShortcutBySlot", &S::ExecuteShortcutBySlot},
    {"ActivateGroup", &S::ActivateGroup},
    {"DeactivateGroup", &S::DeactivateGroup},
    {"DeactivateAll", &S::DeactivateAll},
    {"RestoreDefault", &S::RestoreDefault},
    {"Clear", &S::Clear},
    {"UpdateSkillIconByStat", &S::UpdateSkillIconByStat},
    {"UpdateSkillIconByItem", &S::UpdateSkillIconByItem},
    {"UpdateSkillIconByCost", &S::UpdateSkillIconByCost},
    {"UpdateSkillIcon", &S::UpdateSkillIcon},
    {"UpdateSkillIconByCasterAbnormalState", &S::UpdateSkillIconByCasterAbnormalState},
    {"UpdateSkillIconByTargetAbnormalState", &S::UpdateSkillIconByTargetAbnormalState},
    {"UpdateSkillIconByUltimateSkillPoint", &S::UpdateSkillIconByUltimateSkillPoint},
};

// Builds the name passed to Reply from the class prefix and the callback's own name, so Save would
// give "ShortcutAPI_GFxDelegate::Save". The argument must be the bare callback name, because it is
// turned into text as written.
#define SHORTCUT_DELEGATE_NAME(Callback) TEXT("ShortcutAPI_GFxDelegate::" #Callback)

// The manager is looked up anew for each call and no pointer is kept between calls. The result is
// null without a console window, so callers test it before use.
NCShortcutManager* ShortcutKeyBindings()
{
    return GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr;
}

// Runs an operation that takes no arguments and sends nothing back to the movie. Without a manager
// the call does nothing. The pointer type accepts non-const methods, which is why Save does not go
// through here.
void ShortcutRunOnKeyBindings(void (NCShortcutManager::*Operation)())
{
    if (NCShortcutManager* Keys = ShortcutKeyBindings())
        (Keys->*Operation)();
}

// The call's only argument as an 8-bit text.
bool ShortcutReadText(const FxDelegateArgs& Params, FString& Text)
{
    // The count is tested before Params[0] is touched, so a call with no arguments or with two
    // fails without reading one.
    return Params.GetArgCount() == 1 && ReadNarrowText(Params[0], Text);
}

// Shared by the callbacks that change one named group. An unreadable name or a missing manager
// leaves the groups as they were, and the movie is not told.
void ShortcutRunOnGroup(const FxDelegateArgs& Params, void (NCShortcutManager::*Operation)(const FString&))
{
    FString Group;
    NCShortcutManager* Keys = ShortcutKeyBindings();
    if (ShortcutReadText(Params, Group) && Keys)
        (Keys->*Operation)(Group);
}

// A command record from a movie's object: each member taken when its type fits (8-bit texts, a
// number for "id"), else left empty.
bool ShortcutReadRecord(const Value& From, FShortcutCommandItem& Item)
{
    // Members can be read from these three kinds of value; a number, text or null is refused here
    // before GetMember is tried.
    if (!From.IsObject() && !From.IsArray() && !From.IsDisplayObject())
        return false;
    // The member names must stay the same as those in ShortcutRecordValue, so that a record sent
    // to a movie can be handed back and read again.
    const std::pair<const char*, FString*> Texts[] = {
        {"sCommand", &Item.sCommand}, {"Key", &Item.Key},           {"subkey1", &Item.subkey1},
        {"subkey2", &Item.subkey2},   {"sState", &Item.sState},     {"sCategory", &Item.sCategory},
        {"sAction", &Item.sAction},
    };
    for (const auto& [Name, Text] : Texts)
    {
        // A fresh value for each name keeps one member's content from being taken for the next.
        // The result of ReadNarrowText is ignored, so a member of the wrong type does not reject
        // the record.
        Value Member;
        if (From.GetMember(Name, &Member))
            ReadNarrowText(Member, *Text);
    }
    Value ID;
    if (From.GetMember("id", &ID))
        GFxValueToInt(ID, Item.id);
    // True means that the value could hold members, not that the record is complete. A caller that
    // needs a certain field must test it, as AssignSpecialKey does with sCommand.
    return true;
}

// The reverse of ShortcutReadRecord. Empty texts are sent too, so the movie finds the same eight
// members on a blank record as on a full one.
Value ShortcutRecordValue(const FxDelegateArgs& Params, const FShortcutCommandItem& Item)
{
    return MakeObject(Params, {{"sCommand", Value(*Item.sCommand)},
                               {"Key", Value(*Item.Key)},
                               {"subkey1", Value(*Item.subkey1)},
                               {"subkey2", Value(*Item.subkey2)},
                               {"sState", Value(*Item.sState)},
                               {"sCategory", Value(*Item.sCategory)},
                               {"sAction", Value(*Item.sAction)},
                               {"id", Value(Item.id)}});
}

// The caller picks which list is fetched by passing the manager's method, and passes the finished
// reply name because the macro needs the callback's literal name.
void ShortcutReplyGroups(const FxDelegateArgs& Params, void (NCShortcutManager::*List)(TArray<FString>&) const,
                         const TCHAR* Name)
{
    if (!Params.GetMovie())
        return;
    TArray<FString> Groups;
    // Without a manager the list stays empty and is still converted and sent, so the movie gets an
    // answer either way.
    if (const NCShortcutManager* Keys = ShortcutKeyBindings())
        (Keys->*List)(Groups);
    Value Answer;
    TArrayToGFxArray(Groups, Params.GetMovie(), Answer);
    Reply(Params, Answer, Name);
}

// Passes the changed conditions on to the skill data manager. The update callbacks below differ
// just in the bits they send, and none of them reads arguments or replies.
void ShortcutChangeCondition(INT Bits)
{
    NMagicSkillDataManager::GetObj()->OnChangedCondition(Bits);
}
}

void ShortcutAPI_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    for (const FShortcutCallback& Callback : ShortcutCallbacks)
        Processor.Process(Callback.Name, Callback.Function);
}

void ShortcutAPI_GFxDelegate::SetShortcutPage(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::SetShortcutPage);
    INT Page = 0;
    NCShortcutItemManager* Bar = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr;
    // The page goes to the shortcut bar's manager, which is a different object from the
    // key-binding manager used by most callbacks here.
    if (ReadExactArgs(Params, Page) && Bar)
        Bar->SetShortcutPage(Page);
    unguard;
}

void ShortcutAPI_GFxDelegate::ExecuteShortcutBySlot(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::ExecuteShortcutBySlot);
    INT Slot = 0;
    // The upper bound is inclusive because MaxShortcutID is the highest slot accepted, not a
    // count. A slot outside 0 to MaxShortcutID is dropped without a reply.
    if (ReadExactArgs(Params, Slot) && Slot >= 0 && Slot <= NCShortcutItemManager::MaxShortcutID && GConsoleWnd)
        GConsoleWnd->UseShortcut(Slot, 0, 0);
    unguard;
}

void ShortcutAPI_GFxDelegate::AssignSpecialKey(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::AssignSpecialKey);
    if (!Params.GetMovie())
        return;
    FShortcutCommandItem Item;
    NCShortcutManager* Keys = ShortcutKeyBindings();
    // The tests run left to right and stop at the first failure, so SetSpecialKey is reached with
    // a readable record, a manager and a command that is not empty. Of the record, sCommand and
    // Key alone are used, with the key text first turned into an input key. A failure at any step
    // is answered with false.
    const bool bStored = Params.GetArgCount() == 1 && ShortcutReadRecord(Params[0], Item) && Keys &&
                         !Item.sCommand.IsEmpty() &&
                         Keys->SetSpecialKey(Item.sCommand, NCShortcutManager::GetInputKey(Item.Key));
    Reply(Params, Value(bStored), SHORTCUT_DELEGATE_NAME(AssignSpecialKey));
    unguard;
}

void ShortcutAPI_GFxDelegate::AssignCommand(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::AssignCommand);
    if (!Params.GetMovie())
        return;
    FString Group;
    FShortcutCommandItem Item;
    NCShortcutManager* Keys = ShortcutKeyBindings();
    // IsModifiable comes before SetCommand so that a group closed to changes is not written to.
    // The movie gets one false for a wrong argument count, an unreadable record, such a group or a
    // refusal by SetCommand, and cannot tell them apart.
    const bool bAssigned = Params.GetArgCount() == 2 && ReadNarrowText(Params[0], Group) &&
                           ShortcutReadRecord(Params[1], Item) && Keys && Keys->IsModifiable(Group) &&
                           Keys->SetCommand(Group, Item);
    Reply(Params, Value(bAssigned), SHORTCUT_DELEGATE_NAME(AssignCommand));
    unguard;
}

void ShortcutAPI_GFxDelegate::GetGroupCommandList(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::GetGroupCommandList);
    if (!Params.GetMovie())
        return;
    FString Group;
    TArray<FShortcutCommandItem> Items;
    const NCShortcutManager* Keys = ShortcutKeyBindings();
    // An unreadable group name or a missing manager leaves Items empty, and the movie then gets an
    // empty array instead of no reply.
    if (ShortcutReadText(Params, Group) && Keys)
        Keys->GetCommandList(Group, Items);
    Value List = NewArray(Params);
    for (const FShortcutCommandItem& Item : Items)
        List.PushBack(ShortcutRecordValue(Params, Item));
    Reply(Params, List, SHORTCUT_DELEGATE_NAME(GetGroupCommandList));
    unguard;
}

void ShortcutAPI_GFxDelegate::GetAssignedKeyFromCommand(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::GetAssignedKeyFromCommand);
    if (!Params.GetMovie())
        return;
    FString Group;
    FString Command;
    if (Params.GetArgCount() != 2 || !ReadNarrowText(Params[0], Group) || !ReadNarrowText(Params[1], Command))
    {
        // Wrong arguments are answered with an object that has no members, unlike the blank record
        // sent when the arguments were fine but no key was found.
        Reply(Params, NewObject(Params), SHORTCUT_DELEGATE_NAME(GetAssignedKeyFromCommand));
        return;
    }
    FShortcutCommandItem Item;
    const NCShortcutManager* Keys = ShortcutKeyBindings();
    // The record is reset after a failed lookup so that nothing the lookup may have written
    // reaches the movie. With no manager or an empty command the lookup is skipped and Item is
    // still blank.
    if (Keys && !Command.IsEmpty() && !Keys->GetKeyFromCommand(Group, Command, Item))
        Item = FShortcutCommandItem();
    Reply(Params, ShortcutRecordValue(Params, Item), SHORTCUT_DELEGATE_NAME(GetAssignedKeyFromCommand));
    unguard;
}

void ShortcutAPI_GFxDelegate::RequestShortcutScriptData(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::RequestShortcutScriptData);
    INT ID = 0;
    if (!Params.GetMovie() || !ReadExactArgs(Params, ID))
        return;
    // An ID without a row gets no reply, so a movie must not wait for one.
    const FQvShortcutData* Row = GQvGameData ? GQvGameData->GetShortcutData(ID) : nullptr;
    if (!Row)
        return;
    Reply(Params,
          MakeObject(Params, {{"ID", Value(Row->ID)},
                              {"command", Value(*Row->Command)},
                              {"sysString", Value(Row->SysString)},
                              {"sysMsg", Value(Row->SysMsg)}}),
          SHORTCUT_DELEGATE_NAME(RequestShortcutScriptData));
    unguard;
}

void ShortcutAPI_GFxDelegate::GetGroupList(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::GetGroupList);
    // The const method pointer picks the full list here; GetActiveGroupList differs in that
    // pointer and in the reply name.
    ShortcutReplyGroups(Params, &NCShortcutManager::GetGroupList, SHORTCUT_DELEGATE_NAME(GetGroupList));
    unguard;
}

void ShortcutAPI_GFxDelegate::GetActiveGroupList(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::GetActiveGroupList);
    ShortcutReplyGroups(Params, &NCShortcutManager::GetActiveGroupList, SHORTCUT_DELEGATE_NAME(GetActiveGroupList));
    unguard;
}

void ShortcutAPI_GFxDelegate::ActivateGroup(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::ActivateGroup);
    // The group name is the call's single argument; with another argument count nothing is
    // activated.
    ShortcutRunOnGroup(Params, &NCShortcutManager::ActivateGroup);
    unguard;
}

void ShortcutAPI_GFxDelegate::DeactivateGroup(const FxDelegateArgs& Params)
{
    guard(ShortcutAPI_GFxDelegate::DeactivateGroup);
    ShortcutRunOnGroup(Params, &NCShortcutManager::DeactivateGroup);
    unguard;
}

void ShortcutAPI_GFxDelegate::DeactivateAll(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::DeactivateAll);
    ShortcutRunOnKeyBindings(&NCShortcutManager::DeactivateAll);
    unguard;
}

void ShortcutAPI_GFxDelegate::RestoreDefault(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::RestoreDefault);
    // Like DeactivateAll and Clear, this acts on the manager as a whole, so the arguments are left
    // unread.
    ShortcutRunOnKeyBindings(&NCShortcutManager::RestoreDefault);
    unguard;
}

void ShortcutAPI_GFxDelegate::Clear(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::Clear);
    ShortcutRunOnKeyBindings(&NCShortcutManager::Clear);
    unguard;
}

void ShortcutAPI_GFxDelegate::LockShortcut(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::LockShortcut);
    // The manager calls this LockCommand, with UnlockCommand as its counterpart in UnlockShortcut.
    ShortcutRunOnKeyBindings(&NCShortcutManager::LockCommand);
    unguard;
}

void ShortcutAPI_GFxDelegate::UnlockShortcut(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UnlockShortcut);
    ShortcutRunOnKeyBindings(&NCShortcutManager::UnlockCommand);
    unguard;
}

void ShortcutAPI_GFxDelegate::Save(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::Save);
    // RequestSave is called through a const pointer, and a const method does not fit the pointer
    // type that ShortcutRunOnKeyBindings takes.
    if (const NCShortcutManager* Keys = ShortcutKeyBindings())
        Keys->RequestSave();
    unguard;
}

void ShortcutAPI_GFxDelegate::RequestList(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::RequestList);
    // The request goes to the console window, not to the key-binding manager, and no list is sent
    // back from this call.
    if (GConsoleWnd)
        GConsoleWnd->RequestKeyMapping();
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByStat(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByStat);
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_Stat);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByItem(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByItem);
    // The item condition here is the equipped-item one.
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_EquipItem);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByCost(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByCost);
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_Cost);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIcon(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIcon);
    // Sends CONDITION_All instead of one kind of condition, for a movie that does not name what
    // changed.
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_All);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByCasterAbnormalState(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByCasterAbnormalState);
    // Caster and target states have separate conditions, so a change on one side is reported apart
    // from the other.
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_CasterAbnormalStatus);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByTargetAbnormalState(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByTargetAbnormalState);
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_TargetAbnormalStatus);
    unguard;
}

void ShortcutAPI_GFxDelegate::UpdateSkillIconByUltimateSkillPoint(const FxDelegateArgs&)
{
    guard(ShortcutAPI_GFxDelegate::UpdateSkillIconByUltimateSkillPoint);
    ShortcutChangeCondition(MagicSkillCondition::CONDITION_UltimateSkillPoint);
    unguard;
}

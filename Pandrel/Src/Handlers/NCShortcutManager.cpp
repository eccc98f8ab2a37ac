#include "Handlers/NCShortcutManager.h"

#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

namespace
{
constexpr const TCHAR* ShortcutKeySeparator = TEXT("+");
const TCHAR* const ShortcutSpecialKeyNames[] = {TEXT("PKKey"), TEXT("StandingAttack")};
// The UI states in which a newly bound "UseShortcutItem" command is announced to the scripts.
const TCHAR* const ShortcutGamingStates[] = {TEXT("GamingState"), TEXT("ArenaGamingState")};

// Main keys: ranges of engine input key numbers, both ends included.
constexpr std::pair<INT, INT> ShortcutMainKeyRanges[] = {
    {4, 4},     {9, 9},     {13, 13},   {19, 20},   {27, 27},   {32, 40},   {45, 46},   {48, 57},
    {65, 90},   {96, 123},  {144, 145}, {186, 192}, {219, 222}, {236, 237}};

UBOOL IsShortcutMainKey(INT Key)
{
    return std::any_of(std::begin(ShortcutMainKeyRanges), std::end(ShortcutMainKeyRanges),
                       [Key](const auto& Range) { return Key >= Range.first && Key <= Range.second; });
}

// None, Shift, Ctrl or Alt.
UBOOL IsShortcutModifier(INT Key)
{
    return Key == 0 || (Key >= 16 && Key <= 18);
}
}

INT NCShortcutManager::GetInputKey(const FString& Name)
{
    return NWndUtil::GetInputKeyFromKeyString(Name);
}

FString NCShortcutManager::ComposeKeyString(INT Key, INT Subkey1, INT Subkey2, INT Action)
{
    if (Key == 0 || !IsShortcutMainKey(Key) || !IsShortcutModifier(Subkey1) || !IsShortcutModifier(Subkey2))
        return FString();
    const INT Higher = std::max(Subkey1, Subkey2);
    const INT Lower = Subkey1 == Subkey2 ? 0 : std::min(Subkey1, Subkey2);
    return NWndUtil::GetKeyStringFromInputKey(Key) + ShortcutKeySeparator + (Higher ? NWndUtil::GetKeyStringFromInputKey(Higher) : FString()) +
           ShortcutKeySeparator + (Lower ? NWndUtil::GetKeyStringFromInputKey(Lower) : FString()) + ShortcutKeySeparator +
           NWndUtil::GetKeyStringFromInputAction(Action);
}

UBOOL NCShortcutManager::SetCommand(INT Action, const FString& Command, INT Key, INT Subkey1, INT Subkey2,
                                    const FString& Group, const FString& State, INT Modifiable)
{
    guard(NCShortcutManager::SetCommand);
    const FString KeyString = ComposeKeyString(Key, Subkey1, Subkey2, Action);
    if (KeyString.IsEmpty())
    {
        debugf(TEXT("ShortcutManager : Can't set shortcut command of group(%s), command(%s), key(%d)"), *Group, *Command, Key);
        return 0;
    }
    FShortcutGroup* Found = FindGroup(Group);
    if (!Found)
    {
        FShortcutGroup Made;
        Made.Name = Group.Caps();
        Made.State = State.Caps();
        Found = &m_Groups[m_Groups.AddItem(std::move(Made))];
    }
    Found->Modifiable = Modifiable;
    const UBOOL bActive = IsActiveGroup(Group);
    if (Command.IsEmpty())
    {
        Unbind(Found->Bindings, KeyString);
        if (bActive)
            Unbind(m_ActiveBindings, KeyString);
        return 1;
    }
    Bind(Found->Bindings, KeyString, Command);
    if (bActive)
        Bind(m_ActiveBindings, KeyString, Command);
    const FString CurrentState = GConsoleWnd ? GConsoleWnd->GetUIState() : FString();
    const UBOOL bGaming = std::any_of(std::begin(ShortcutGamingStates), std::end(ShortcutGamingStates),
                                      [&CurrentState](const TCHAR* Gaming) { return CurrentState == Gaming; });
    if (bGaming && Command.InStr(TEXT("UseShortcutItem")) != INDEX_NONE)
    {
        NCParam Param;
        Param.AddParam(TEXT("Command"), Command);
        ExecuteUIEvent(ShortcutItemCommandSetEvent, Param.GetText());
    }
    return 1;
    unguard;
}

UBOOL NCShortcutManager::SetSpecialKey(const FString& Name, INT Key)
{
    for (INT Index = 0; Index < 2; ++Index)
    {
        if (Name == ShortcutSpecialKeyNames[Index])
        {
            m_SpecialKeys[Index] = Key;
            return 1;
        }
    }
    return 0;
}

void NCShortcutManager::Clear()
{
    m_Groups.Empty();
    DeactivateAll();
    m_SpecialKeys[0] = DefaultPKKey;
    m_SpecialKeys[1] = DefaultStandingAttackKey;
}

void NCShortcutManager::RestoreDefault()
{
    guard(NCShortcutManager::RestoreDefault);
    Clear();
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    Store.LoadShortcutUIDataInXDat();
    Store.CreateShortcuts();
    Store.DestroyShortcutUIData();
    ActivateGroupsOfCurrentState();
    unguard;
}

void NCShortcutManager::ActivateGroup(const FString& Name)
{
    const FShortcutGroup* Group = FindGroup(Name);
    if (!Group || IsActiveGroup(Name))
        return;
    for (const FKeyBinding& Binding : Group->Bindings)
        Bind(m_ActiveBindings, Binding.KeyString, Binding.Command);
    m_ActiveGroups.AddItem(Group->Name);
}

void NCShortcutManager::DeactivateAll()
{
    m_ActiveBindings.Empty();
    m_ActiveGroups.Empty();
}

void NCShortcutManager::ActivateGroupsOfCurrentState()
{
    const FString State = GConsoleWnd ? GConsoleWnd->GetUIState().Caps() : FString();
    for (INT Index = 0; Index < m_Groups.Num(); ++Index)
    {
        if (m_Groups[Index].State.Equals(State))
            ActivateGroup(m_Groups[Index].Name);
    }
}

UBOOL NCShortcutManager::IsActiveGroup(const FString& Name) const
{
    const FString Upper = Name.Caps();
    for (const FString& Active : m_ActiveGroups)
    {
        if (Active.Equals(Upper))
            return 1;
    }
    return 0;
}

FString NCShortcutManager::GetGroupState(const FString& Name) const
{
    const FShortcutGroup* Group = FindGroup(Name);
    return Group ? Group->State : FString();
}

INT NCShortcutManager::IsModifiable(const FString& Name) const
{
    const FShortcutGroup* Group = FindGroup(Name);
    return Group ? Group->Modifiable : 0;
}

const TCHAR* NCShortcutManager::GetGroupCommand(const FString& Group, const FString& KeyString) const
{
    const FShortcutGroup* Found = FindGroup(Group);
    const FKeyBinding* Binding = Found ? FindBinding(Found->Bindings, KeyString) : nullptr;
    return Binding ? *Binding->Command : nullptr;
}

void NCShortcutManager::HandleStateChanged()
{
    guard(NCShortcutManager::HandleStateChanged);
    DeactivateAll();
    ActivateGroupsOfCurrentState();
    const FString State = GConsoleWnd ? GConsoleWnd->GetUIState().Caps() : FString();
    ExecuteUIEvent(StateChangedEvent, State);
    debugf(TEXT("HandleStateChanged(UCONST_EV_StateChanged) : %s"), *State);
    unguard;
}

void NCShortcutManager::ReceiveData(const BYTE* Data, INT Size)
{
    if (Data && Size)
        ExecuteUIEvent(KeyMappingReceivedEvent, FString());
}

const TCHAR* NCShortcutManager::GetCommand(INT Action, INT Key, INT First, INT Second, const FString&) const
{
    const FString KeyString = ComposeKeyString(Key, First, Second, Action);
    if (const FKeyBinding* Active = KeyString.IsEmpty() ? nullptr : FindBinding(m_ActiveBindings, KeyString))
        return *Active->Command;
    for (const FShortcutBinding& Binding : m_Bindings)
    {
        if (Binding.Action == Action && Binding.Key == Key && Binding.First == First && Binding.Second == Second)
            return *Binding.Command;
    }
    return nullptr;
}

NCShortcutManager::FShortcutGroup* NCShortcutManager::FindGroup(const FString& Name)
{
    return const_cast<FShortcutGroup*>(static_cast<const NCShortcutManager*>(this)->FindGroup(Name));
}

const NCShortcutManager::FShortcutGroup* NCShortcutManager::FindGroup(const FString& Name) const
{
    const FString Upper = Name.Caps();
    for (const FShortcutGroup& Group : m_Groups)
    {
        if (Group.Name.Equals(Upper))
            return &Group;
    }
    return nullptr;
}

void NCShortcutManager::Bind(TArray<FKeyBinding>& Bindings, const FString& KeyString, const FString& Command)
{
    for (FKeyBinding& Binding : Bindings)
    {
        if (Binding.KeyString.Equals(KeyString))
        {
            Binding.Command = Command;
            return;
        }
    }
    Bindings.AddItem(FKeyBinding{KeyString, Command});
}

void NCShortcutManager::Unbind(TArray<FKeyBinding>& Bindings, const FString& KeyString)
{
    for (INT Index = 0; Index < Bindings.Num(); ++Index)
    {
        if (Bindings[Index].KeyString.Equals(KeyString))
        {
            Bindings.Remove(Index);
            return;
        }
    }
}

const NCShortcutManager::FKeyBinding* NCShortcutManager::FindBinding(const TArray<FKeyBinding>& Bindings,
                                                                     const FString& KeyString)
{
    for (const FKeyBinding& Binding : Bindings)
    {
        if (Binding.KeyString.Equals(KeyString))
            return &Binding;
    }
    return nullptr;
}

// NCShortcutManager: binding keys to commands, groups and their states, special keys.
#include "Handlers/NCShortcutManager.h"

#include "Binding/ScriptStructsClientData.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Input.h"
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
// The position of a name is its index in m_SpecialKeys, so this order must match the defaults that
// Clear writes.
const TCHAR* const ShortcutSpecialKeyNames[] = {TEXT("PKKey"), TEXT("StandingAttack")};
// The UI states in which a newly bound "UseShortcutItem" command is announced to the scripts.
const TCHAR* const ShortcutGamingStates[] = {TEXT("GamingState"), TEXT("ArenaGamingState")};

// Main keys: ranges of engine input key numbers, both ends included.
constexpr std::pair<INT, INT> ShortcutMainKeyRanges[] = {
    {4, 4},     {9, 9},     {13, 13},   {19, 20},   {27, 27},   {32, 40},   {45, 46},   {48, 57},
    {65, 90},   {96, 123},  {144, 145}, {186, 192}, {219, 222}, {236, 237}};

// Keys 16 to 18 lie in none of the ranges, so a modifier cannot serve as the main key of a
// binding.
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

UBOOL IsShortcutModifierName(const FString& Name)
{
    // An empty name is not in this list, so DecomposeKeyString gives the same empty text for it as
    // for an unknown name.
    return Name == TEXT("None") || Name == TEXT("Shift") || Name == TEXT("Ctrl") || Name == TEXT("Alt");
}

// In these groups a turn is bound as the sideways move of the same key.
const TCHAR* const ShortcutSidewaysGroups[] = {TEXT("TempStateShortcut"), TEXT("FlightTransformShortcut")};
// Each pair holds the turn first and the move that replaces it second.
const TCHAR* const ShortcutTurnMoves[][2] = {{TEXT("LeftTurn"), TEXT("MoveLeft")},
                                             {TEXT("StopLeftTurn"), TEXT("StopMoveLeft")},
                                             {TEXT("RightTurn"), TEXT("MoveRight")},
                                             {TEXT("StopRightTurn"), TEXT("StopMoveRight")}};

// "LeftTurn" in TempStateShortcut becomes "MoveLeft", while in a group not listed above it stays
// as it is. The whole text is compared, so a command with parameters is not replaced.
FString ShortcutSidewaysCommand(const FString& Group, const FString& Command)
{
    const UBOOL bSideways = std::any_of(std::begin(ShortcutSidewaysGroups), std::end(ShortcutSidewaysGroups),
                                        [&Group](const TCHAR* Name) { return Group == Name; });
    if (!bSideways)
        return Command;
    for (const auto& Turn : ShortcutTurnMoves)
    {
        if (Command == Turn[0])
            return Turn[1];
    }
    return Command;
}

// The key string cut at the first three separators: always the remainder as the last field.
TArray<FString> SplitShortcutKeyString(const FString& KeyString)
{
    TArray<FString> Fields;
    FString Rest = KeyString;
    for (INT Cut = 0; Cut < 3; ++Cut)
    {
        // "W+Shift++Press" gives "W", "Shift", an empty field and "Press". A text with fewer
        // separators yields fewer fields, which is how DecomposeKeyString detects a bad string.
        const INT At = Rest.InStr(ShortcutKeySeparator);
        if (At == INDEX_NONE)
            break;
        Fields.AddItem(Rest.Left(At));
        Rest = Rest.Mid(At + 1);
    }
    Fields.AddItem(Rest);
    return Fields;
}
}

INT NCShortcutManager::GetInputKey(const FString& Name)
{
    return NWndUtil::GetInputKeyFromKeyString(Name);
}

INT NCShortcutManager::GetInputAction(const FString& Name)
{
    // Any other text, even an empty one, counts as a press.
    return Name == TEXT("Release") ? 3 : 1;
}

FString NCShortcutManager::GetCommandFromID(INT ID)
{
    const TCHAR* Command = GQvGameData ? GQvGameData->GetShortcutAliasCommand(ID) : nullptr;
    return Command ? FString(Command) : FString();
}

INT NCShortcutManager::GetIDFromCommand(const FString& Command)
{
    return GQvGameData ? GQvGameData->FindShortcutAliasID(Command) : -1;
}

INT NCShortcutManager::FindSpecialKeyIndex(const FString& Name)
{
    for (INT Index = 0; Index < 2; ++Index)
    {
        if (Name == ShortcutSpecialKeyNames[Index])
            return Index;
    }
    return -1;
}

UBOOL NCShortcutManager::DecomposeKeyString(const FString& KeyString, FShortcutCommandItem& Item)
{
    const TArray<FString> Fields = SplitShortcutKeyString(KeyString);
    // On failure the item is left untouched, so callers that ignore the result keep what it held
    // before.
    if (Fields.Num() != 4)
    {
        debugf(NAME_Warning, TEXT("ShortcutManager : key string(%s) is not four fields"), *KeyString);
        return 0;
    }
    Item.Key = Fields[0];
    Item.subkey1 = IsShortcutModifierName(Fields[1]) ? Fields[1] : FString();
    Item.subkey2 = IsShortcutModifierName(Fields[2]) ? Fields[2] : FString();
    Item.sAction = Fields[3];
    return 1;
}

// Builds the one spelling under which a key combination is stored and looked up. An empty result
// means the key or a modifier is not allowed, and callers treat it as failure.
FString NCShortcutManager::ComposeKeyString(INT Key, INT Subkey1, INT Subkey2, INT Action)
{
    if (Key == 0 || !IsShortcutMainKey(Key) || !IsShortcutModifier(Subkey1) || !IsShortcutModifier(Subkey2))
        return FString();
    // The larger modifier number goes first, so 16 with 18 and 18 with 16 give the same string. A
    // modifier given twice, such as 16 and 16, counts once and leaves the other field empty. The
    // separators are written even around empty fields, which keeps the count at four.
    const INT Higher = std::max(Subkey1, Subkey2);
    const INT Lower = Subkey1 == Subkey2 ? 0 : std::min(Subkey1, Subkey2);
    return NWndUtil::GetKeyStringFromInputKey(Key) + ShortcutKeySeparator + (Higher ? NWndUtil::GetKeyStringFromInputKey(Higher) : FString()) +
           ShortcutKeySeparator + (Lower ? NWndUtil::GetKeyStringFromInputKey(Lower) : FString()) + ShortcutKeySeparator +
           NWndUtil::GetKeyStringFromInputAction(Action);
}

// Binds a command to a key in a group, or removes the binding when the command is empty. A refused
// key returns before a group is created. The group's state is set only on creation, while
// Modifiable is overwritten by each later call.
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
        // The pointer is taken after the insertion, because adding to the array may move its
        // elements.
        Found = &m_Groups[m_Groups.AddItem(std::move(Made))];
    }
    Found->Modifiable = Modifiable;
    // Active bindings are copies, so a change to an active group must be made in both lists or the
    // key would keep its old command.
    const UBOOL bActive = IsActiveGroup(Group);
    if (Command.IsEmpty())
    {
        Unbind(Found->Bindings, KeyString);
        if (bActive)
            Unbind(m_ActiveBindings, KeyString);
        return 1;
    }
    // Only modifiable groups look up an id; others store -1. An id below 1 is logged, yet the
    // binding is still made.
    const INT CommandID = Modifiable ? GetIDFromCommand(Command) : -1;
    if (Modifiable && CommandID < 1)
        debugf(TEXT("Invalid Command ID %s"), *Command);
    const FKeyBinding Binding{KeyString, Command, CommandID};
    Bind(Found->Bindings, Binding);
    if (bActive)
        Bind(m_ActiveBindings, Binding);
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

UBOOL NCShortcutManager::SetCommand(const FString& Group, const FShortcutCommandItem& Item)
{
    // An item without a main key is refused here. Groups filled through this overload are marked
    // modifiable.
    if (Item.Key.IsEmpty())
        return 0;
    return SetCommand(GetInputAction(Item.sAction), ShortcutSidewaysCommand(Group, Item.sCommand), GetInputKey(Item.Key),
                      GetInputKey(Item.subkey1), GetInputKey(Item.subkey2), Group, Item.sState, 1);
}

void NCShortcutManager::RemoveLocalCommand(const FString& Group, INT ID)
{
    FShortcutGroup* Found = FindGroup(Group);
    if (!Found)
        return;
    for (INT Index = 0; Index < Found->Bindings.Num(); ++Index)
    {
        if (Found->Bindings[Index].CommandID != ID)
            continue;
        // The active copy goes first, because its key string is read from the entry that the next
        // step removes. Only the first binding with this id is removed, and -1 is shared by the
        // bindings of unmodifiable groups.
        if (IsActiveGroup(Group))
            Unbind(m_ActiveBindings, Found->Bindings[Index].KeyString);
        Found->Bindings.Remove(Index);
        return;
    }
}

UBOOL NCShortcutManager::SetSpecialKey(const FString& Name, INT Key)
{
    const INT Index = FindSpecialKeyIndex(Name);
    if (Index < 0)
        return 0;
    m_SpecialKeys[Index] = Key;
    return 1;
}

UBOOL NCShortcutManager::IsSpecialKeyPressed(INT Index) const
{
    const INT Key = GetSpecialKey(Index);
    // Key 0 means that no key is assigned, so it must not be looked up as pressed.
    if (!Key)
        return 0;
    const UInput* Input = GConsoleWnd ? GConsoleWnd->GetInputPointer() : nullptr;
    return Input && Input->KeyDown(Key);
}

void NCShortcutManager::Clear()
{
    m_Groups.Empty();
    m_CommandLock = 0;
    // The active lists hold copies of the groups' contents and would otherwise outlive the groups.
    DeactivateAll();
    m_SpecialKeys[0] = DefaultPKKey;
    m_SpecialKeys[1] = DefaultStandingAttackKey;
}

void NCShortcutManager::RestoreDefault()
{
    guard(NCShortcutManager::RestoreDefault);
    Clear();
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    // The data must be loaded before the shortcuts are created from it, and is dropped once they
    // exist. Activation comes last because Clear left no groups to activate.
    Store.LoadShortcutUIDataInXDat();
    Store.CreateShortcuts();
    Store.DestroyShortcutUIData();
    ActivateGroupsOfCurrentState();
    unguard;
}

void NCShortcutManager::ActivateGroup(const FString& Name)
{
    const FShortcutGroup* Group = FindGroup(Name);
    // A group that is already active is not applied again, which would let it override groups
    // activated after it.
    if (!Group || IsActiveGroup(Name))
        return;
    for (const FKeyBinding& Binding : Group->Bindings)
        Bind(m_ActiveBindings, Binding);
    m_ActiveGroups.AddItem(Group->Name);
}

// Rebuilds the active bindings from the remaining groups, since removing this group's keys would
// not bring back those it had overwritten. If A binds a key to X and B, activated later, binds it
// to Y, then dropping B makes the key run X again.
void NCShortcutManager::DeactivateGroup(const FString& Name)
{
    if (!IsActiveGroup(Name))
        return;
    // The list is copied because DeactivateAll empties the original, and its order is kept so that
    // the same groups win as before.
    const TArray<FString> Others = m_ActiveGroups;
    const FString Upper = Name.Caps();
    DeactivateAll();
    for (const FString& Other : Others)
    {
        if (!Other.Equals(Upper))
            ActivateGroup(Other);
    }
}

void NCShortcutManager::DeactivateAll()
{
    m_ActiveBindings.Empty();
    m_ActiveGroups.Empty();
}

void NCShortcutManager::ActivateGroupsOfCurrentState()
{
    // Group states are stored in capitals, so the current one is converted before comparing.
    // Without a console the state is empty and matches groups that have none.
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
    // The pointer leads into the stored binding, so it must not be kept across changes to the
    // group.
    return Binding ? *Binding->Command : nullptr;
}

UBOOL NCShortcutManager::GetKeyFromCommand(const FString& Group, const FString& Command, FShortcutCommandItem& Item) const
{
    const FShortcutGroup* Found = FindGroup(Group);
    if (!Found)
        return 0;
    for (const FKeyBinding& Binding : Found->Bindings)
    {
        // When several keys run the same command, the one bound first is reported.
        if (Binding.Command == Command)
            return DecomposeKeyString(Binding.KeyString, Item);
    }
    return 0;
}

UBOOL NCShortcutManager::GetKeyFromReserved(INT Slot, FShortcutCommandItem& Item) const
{
    const TCHAR* Group = GIsEnterChatting ? TEXT("TempStateShortcut") : TEXT("GamingStateShortcut");
    // The text is compared whole, so only a command bound exactly as "UseShortcutItem Num=3" is
    // found for slot 3.
    return GetKeyFromCommand(Group, FString::Printf(TEXT("UseShortcutItem Num=%d"), Slot), Item);
}

UBOOL NCShortcutManager::IsUsedKey(const FShortcutCommandItem& Item, INT Key)
{
    return GetInputKey(Item.Key) == Key || GetInputKey(Item.subkey1) == Key || GetInputKey(Item.subkey2) == Key;
}

void NCShortcutManager::GetCommandList(const FString& Group, TArray<FShortcutCommandItem>& Items) const
{
    const FShortcutGroup* Found = FindGroup(Group);
    if (!Found)
        return;
    for (const FKeyBinding& Binding : Found->Bindings)
    {
        FShortcutCommandItem Item;
        DecomposeKeyString(Binding.KeyString, Item);
        Item.sCommand = Binding.Command;
        Item.id = Binding.CommandID;
        // Items are added behind whatever the caller's array already holds.
        Items.AddItem(Item);
    }
}

void NCShortcutManager::GetGroupList(TArray<FString>& Names) const
{
    for (const FShortcutGroup& Group : m_Groups)
        Names.AddItem(Group.Name);
}

void NCShortcutManager::GetActiveGroupList(TArray<FString>& Names) const
{
    for (const FString& Name : m_ActiveGroups)
        Names.AddItem(Name);
}

void NCShortcutManager::HandleStateChanged()
{
    guard(NCShortcutManager::HandleStateChanged);
    // The keys are switched before the event goes out, so scripts that react to it find the new
    // state's groups active.
    DeactivateAll();
    ActivateGroupsOfCurrentState();
    const FString State = GConsoleWnd ? GConsoleWnd->GetUIState().Caps() : FString();
    ExecuteUIEvent(StateChangedEvent, State);
    debugf(TEXT("HandleStateChanged(UCONST_EV_StateChanged) : %s"), *State);
    unguard;
}

const TCHAR* NCShortcutManager::GetCommand(INT Action, INT Key, INT First, INT Second, const FString&) const
{
    // Alt with key 23 is what the input method reports for Alt with key 187.
    if (Key == 23 && First == 18 && Second == 0)
    {
        // Key 23 lies outside the main key ranges and would give an empty key string, whereas 187
        // falls within 186 to 192.
        Key = 187;
        if (GUseTSF)
            Action = 1;
    }
    const FString KeyString = ComposeKeyString(Key, First, Second, Action);
    // Bindings of active groups come before the plain list below. That list compares the modifiers
    // in the order given, while the key string ignores their order.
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
    // The cast only removes the const added by the inner cast, so both overloads share one search.
    return const_cast<FShortcutGroup*>(static_cast<const NCShortcutManager*>(this)->FindGroup(Name));
}

const NCShortcutManager::FShortcutGroup* NCShortcutManager::FindGroup(const FString& Name) const
{
    const FString Upper = Name.Caps();
    for (const FShortcutGroup& Group : m_Groups)
    {
        // The result points into m_Groups, so adding or removing a group can make it invalid.
        if (Group.Name.Equals(Upper))
            return &Group;
    }
    return nullptr;
}

// Keeps at most one binding per key string: a known key is replaced in its place, and a new one
// goes to the end.
void NCShortcutManager::Bind(TArray<FKeyBinding>& Bindings, const FKeyBinding& Binding)
{
    for (FKeyBinding& Bound : Bindings)
    {
        if (Bound.KeyString.Equals(Binding.KeyString))
        {
            Bound = Binding;
            return;
        }
    }
    Bindings.AddItem(Binding);
}

void NCShortcutManager::Unbind(TArray<FKeyBinding>& Bindings, const FString& KeyString)
{
    for (INT Index = 0; Index < Bindings.Num(); ++Index)
    {
        if (Bindings[Index].KeyString.Equals(KeyString))
        {
            Bindings.Remove(Index);
            // Stopping at the first match is enough, because Bind does not store the same key
            // string twice.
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

// NCShortcutManager: the key bindings, owned by the console. Bindings live in named groups, each
// tied to one UI state; the groups of the current state are active, and a key combination finds
// its command among the active bindings. The default groups come from the UI definition; the
// two special keys (the PK key and the standing-attack key) are kept apart.
#pragma once

#include "Core.h"

class NCShortcutManager
{
public:
    DECLARE_GMALLOC_NEW

    // Special-key defaults: Ctrl for the PK key, Shift for the standing-attack key.
    static constexpr INT DefaultPKKey = 17;
    static constexpr INT DefaultStandingAttackKey = 16;

    // Binds the key combination (key, two modifiers, action 1 press or 3 release) to the command in
    // the group (made, with the upper-cased state, when missing; its modifiable flag takes the value
    // given); an empty command removes the binding. 0 (logged) when the combination is not valid.
    UBOOL SetCommand(INT Action, const FString& Command, INT Key, INT Subkey1, INT Subkey2, const FString& Group,
                     const FString& State, INT Modifiable);
    // Stores the key of "PKKey" or "StandingAttack"; 0 for any other name.
    UBOOL SetSpecialKey(const FString& Name, INT Key);
    // The engine input key number whose name (without its "IK_" prefix) is the text, letter case
    // ignored; 0 when none.
    static INT GetInputKey(const FString& Name);
    // "A+CTRL+SHIFT+PRESS": key, the higher modifier, the lower one, the action; empty when the
    // key is not a main key or a modifier is not Shift, Ctrl or Alt.
    static FString ComposeKeyString(INT Key, INT Subkey1, INT Subkey2, INT Action);

    // Drops every group, the active bindings, and puts the special keys back to their defaults.
    void Clear();
    void DestroyShortcut() { Clear(); }
    // Clear, then the default groups read again from the definition cache, then the groups of the
    // current UI state activated.
    void RestoreDefault();
    void ActivateGroup(const FString& Name);
    void DeactivateAll();
    void ActivateGroupsOfCurrentState();
    UBOOL IsActiveGroup(const FString& Name) const;
    // The group's state word (upper-cased) and modifiable flag; empty and 0 for an unknown group.
    FString GetGroupState(const FString& Name) const;
    INT IsModifiable(const FString& Name) const;
    // The command the group binds to the key string; null when none.
    const TCHAR* GetGroupCommand(const FString& Group, const FString& KeyString) const;

    // After a change of UI state: the groups of the new state become the active ones, then UI
    // event 3410 with the console's state name.
    void HandleStateChanged();
    // Whether the key bound to a special key (0 the PK key, 1 the standing-attack key) is held;
    // the engine's key state is not read yet.
    UBOOL IsSpecialKeyPressed(INT) const { return 0; }
    // The key of a special key (0 the PK key, 1 the standing-attack key); 0 for another index.
    INT GetSpecialKey(INT Index) const { return Index == 0 || Index == 1 ? m_SpecialKeys[Index] : 0; }
    // The server's copy of the key bindings. Reading its bindings comes with the shortcut
    // handlers; for now the scripts are only told it arrived (UI event 692). Nothing for no data.
    void ReceiveData(const BYTE* Data, INT Size);

    // The command bound to the key and the two modifier keys (0 for none) for the action (1
    // press, 3 release) among the active bindings, else among those AddCommand made (which hold
    // in every state); null when none is.
    const TCHAR* GetCommand(INT Action, INT Key, INT First, INT Second, const FString&) const;
    void AddCommand(INT Action, INT Key, INT First, INT Second, const FString& Command)
    {
        m_Bindings.AddItem(FShortcutBinding{Action, Key, First, Second, Command});
    }

private:
    struct FShortcutBinding
    {
        INT Action;
        INT Key;
        INT First;
        INT Second;
        FString Command;
    };
    struct FKeyBinding
    {
        FString KeyString;
        FString Command;
    };
    struct FShortcutGroup
    {
        FString Name;
        FString State;
        INT Modifiable = 0;
        TArray<FKeyBinding> Bindings;
    };

    FShortcutGroup* FindGroup(const FString& Name);
    const FShortcutGroup* FindGroup(const FString& Name) const;
    static void Bind(TArray<FKeyBinding>& Bindings, const FString& KeyString, const FString& Command);
    static void Unbind(TArray<FKeyBinding>& Bindings, const FString& KeyString);
    static const FKeyBinding* FindBinding(const TArray<FKeyBinding>& Bindings, const FString& KeyString);

    TArray<FShortcutBinding> m_Bindings;
    TArray<FShortcutGroup> m_Groups;
    TArray<FKeyBinding> m_ActiveBindings;
    TArray<FString> m_ActiveGroups;
    INT m_SpecialKeys[2] = {DefaultPKKey, DefaultStandingAttackKey};
};

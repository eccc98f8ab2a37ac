// NCShortcutManager: the key bindings, owned by the console. Bindings live in named groups, each
// tied to one UI state; the groups of the current state are active, and a key combination finds
// its command among the active bindings. The default groups come from the UI definition; the
// two special keys (the PK key and the standing-attack key) are kept apart.
#pragma once

#include "Core.h"

struct FShortcutCommandItem;

class NCShortcutManager
{
public:
    DECLARE_GMALLOC_NEW

    // Special-key defaults: Ctrl for the PK key, Shift for the standing-attack key.
    static constexpr INT DefaultPKKey = 17;
    static constexpr INT DefaultStandingAttackKey = 16;
    // The saved bindings: the record's version, and the most the server keeps.
    static constexpr INT SavedRecordVersion = 8;
    static constexpr INT MaxSavedRecordBytes = 8000;

    // Binds the key combination (key, two modifiers, action 1 press or 3 release) to the command in
    // the group (made, with the upper-cased state, when missing; its modifiable flag takes the value
    // given); an empty command removes the binding. 0 (logged) when the combination is not valid.
    UBOOL SetCommand(INT Action, const FString& Command, INT Key, INT Subkey1, INT Subkey2, const FString& Group,
                     const FString& State, INT Modifiable);
    // A saved binding by key names: bound in a modifiable group, turning commands of the
    // "TempStateShortcut" and "FlightTransformShortcut" groups made sideways moves. 0 without a key.
    UBOOL SetCommand(const FString& Group, const FShortcutCommandItem& Item);
    // Drops the group's first binding of the command id.
    void RemoveLocalCommand(const FString& Group, INT ID);
    // Stores the key of "PKKey" or "StandingAttack"; 0 for any other name.
    UBOOL SetSpecialKey(const FString& Name, INT Key);
    // 0 for "PKKey", 1 for "StandingAttack", -1 for any other name.
    static INT FindSpecialKeyIndex(const FString& Name);
    // The engine input key number whose name (without its "IK_" prefix) is the text, letter case
    // ignored; 0 when none.
    static INT GetInputKey(const FString& Name);
    // 3 for "Release" (letter case ignored), 1 for anything else.
    static INT GetInputAction(const FString& Name);
    // "A+CTRL+SHIFT+PRESS": key, the higher modifier, the lower one, the action; empty when the
    // key is not a main key or a modifier is not Shift, Ctrl or Alt.
    static FString ComposeKeyString(INT Key, INT Subkey1, INT Subkey2, INT Action);
    // The key string's four fields into the item's key, modifiers (only Shift, Ctrl or Alt) and
    // action; 0 (logged, item untouched) for a text that is not four fields.
    static UBOOL DecomposeKeyString(const FString& KeyString, FShortcutCommandItem& Item);
    // The command of a shortcut-alias id (empty when none), and the id of a command (-1).
    static FString GetCommandFromID(INT ID);
    static INT GetIDFromCommand(const FString& Command);

    // Drops every group, the active bindings, and puts the special keys back to their defaults.
    void Clear();
    void DestroyShortcut() { Clear(); }
    // Clear, then the default groups read again from the definition cache, then the groups of the
    // current UI state activated.
    void RestoreDefault();
    void ActivateGroup(const FString& Name);
    // The other active groups are activated again in their order, so a key bound by two keeps the
    // other's binding.
    void DeactivateGroup(const FString& Name);
    void DeactivateAll();
    void ActivateGroupsOfCurrentState();
    UBOOL IsActiveGroup(const FString& Name) const;
    // The group's state word (upper-cased) and modifiable flag; empty and 0 for an unknown group.
    FString GetGroupState(const FString& Name) const;
    INT IsModifiable(const FString& Name) const;
    // The command the group binds to the key string; null when none.
    const TCHAR* GetGroupCommand(const FString& Group, const FString& KeyString) const;
    // The key of the group's first binding of the command, into the item; 0 when none.
    UBOOL GetKeyFromCommand(const FString& Group, const FString& Command, FShortcutCommandItem& Item) const;
    // The key that uses shortcut slot Slot in the game (in the chat-typing group while chatting).
    UBOOL GetKeyFromReserved(INT Slot, FShortcutCommandItem& Item) const;
    // Whether the item's key or one of its modifiers is the key.
    static UBOOL IsUsedKey(const FShortcutCommandItem& Item, INT Key);
    // One item per binding of the group, appended in the group's order.
    void GetCommandList(const FString& Group, TArray<FShortcutCommandItem>& Items) const;
    void GetGroupList(TArray<FString>& Names) const;
    void GetActiveGroupList(TArray<FString>& Names) const;

    // After a change of UI state: the groups of the new state become the active ones, then UI
    // event 3410 with the console's state name.
    void HandleStateChanged();
    // Whether the key bound to a special key (0 the PK key, 1 the standing-attack key) is held on
    // the engine's input.
    UBOOL IsSpecialKeyPressed(INT Index) const;
    // The key of a special key (0 the PK key, 1 the standing-attack key); 0 for another index.
    INT GetSpecialKey(INT Index) const { return Index == 0 || Index == 1 ? m_SpecialKeys[Index] : 0; }
    // While locked, bound commands are not run.
    void LockCommand() { m_CommandLock = 1; }
    void UnlockCommand() { m_CommandLock = 0; }
    INT IsCommandLocked() const { return m_CommandLock; }

    // The modifiable groups with the special keys as the record the server keeps, sent when it
    // fits its 8,000 bytes; a larger record is not sent and the player is told in the chat.
    // Always 1.
    INT RequestSave() const;
    // The server's copy: its bindings replace the local ones of their ids, then UI event 692. A
    // record of another version, or one cut short, changes no binding.
    void ReceiveData(const BYTE* Data, INT Size);
    // The record RequestSave sends.
    TArray<BYTE> MakeSavedRecord() const;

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
        INT CommandID = -1;
    };
    struct FShortcutGroup
    {
        FString Name;
        FString State;
        INT Modifiable = 0;
        TArray<FKeyBinding> Bindings;
    };
    struct FReceivedGroup;

    FShortcutGroup* FindGroup(const FString& Name);
    const FShortcutGroup* FindGroup(const FString& Name) const;
    static void Bind(TArray<FKeyBinding>& Bindings, const FKeyBinding& Binding);
    static void Unbind(TArray<FKeyBinding>& Bindings, const FString& KeyString);
    static const FKeyBinding* FindBinding(const TArray<FKeyBinding>& Bindings, const FString& KeyString);
    static UBOOL ReadSavedRecord(const BYTE* Data, INT Size, TArray<FReceivedGroup>& Groups, INT SpecialKeys[2]);

    TArray<FShortcutBinding> m_Bindings;
    TArray<FShortcutGroup> m_Groups;
    TArray<FKeyBinding> m_ActiveBindings;
    TArray<FString> m_ActiveGroups;
    INT m_SpecialKeys[2] = {DefaultPKKey, DefaultStandingAttackKey};
    INT m_CommandLock = 0;
};

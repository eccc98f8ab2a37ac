// NCShortcutManager: the key bindings, owned by the console. Its bindings come with the shortcut
// handlers.
#pragma once

#include "Core.h"

class NCShortcutManager
{
public:
    DECLARE_GMALLOC_NEW

    // After a change of UI state: raises UI event 3410 with the console's state name. The key
    // bindings of each state come with the shortcut handlers.
    void HandleStateChanged();
    // Whether the key bound to a special key (0 the PK key, 1 the standing-attack key) is held;
    // nothing is bound yet.
    UBOOL IsSpecialKeyPressed(INT) const { return 0; }
    // The virtual key of a special key; 0, none being bound yet.
    INT GetSpecialKey(INT) const { return 0; }
    // The server's copy of the key bindings. Reading its bindings comes with the shortcut
    // handlers; for now the scripts are only told it arrived (UI event 692). Nothing for no data.
    void ReceiveData(const BYTE* Data, INT Size);

    // The command bound to the key and the two modifier keys (0 for none) for the action (1
    // press, 3 release) in the UI state; null when none is. Until the key bindings are loaded
    // from their data, the bindings are those AddCommand made, the same in every state.
    const TCHAR* GetCommand(INT Action, INT Key, INT First, INT Second, const FString&) const
    {
        for (const FShortcutBinding& Binding : m_Bindings)
        {
            if (Binding.Action == Action && Binding.Key == Key && Binding.First == First && Binding.Second == Second)
                return *Binding.Command;
        }
        return nullptr;
    }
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
    TArray<FShortcutBinding> m_Bindings;
};

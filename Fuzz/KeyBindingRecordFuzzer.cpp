// Feeds the key-binding record the server returns to the key-binding manager. Whatever the
// bytes, reading must stay inside them and survive; what it applies must save to a record that
// reads back to the same bindings (a binding whose command has no alias id, and so a group left
// without bindings, does not come back).
//
// Input: the record's bytes as the server sends them.
#include "Core.h"
#include "../Tests/Support/HostConsole.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Binding/ScriptStructsClientData.h"
#include "Handlers/NCShortcutManager.h"

#include <cstdint>
#include <cstdlib>

namespace
{
NConsoleWnd* StartConsole()
{
    static UGameEngine Engine;
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    NConsoleWnd* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    GQvGameData->SetShortcutAlias(1, TEXT("MoveForward"));
    GQvGameData->SetShortcutAlias(2, TEXT("MoveBackward"));
    GQvGameData->SetShortcutAlias(3, TEXT("MoveLeft"));
    GQvGameData->SetShortcutAlias(9, TEXT("LeftTurn"));
    GQvGameData->SetShortcutAlias(100, TEXT("UseShortcutItem Num=0"));
    return Console;
}

// Every binding of every group that has one, with its group, and the special keys.
TArray<FString> Bindings(const NCShortcutManager& Keys)
{
    TArray<FString> Lines;
    TArray<FString> Groups;
    Keys.GetGroupList(Groups);
    for (const FString& Group : Groups)
    {
        TArray<FShortcutCommandItem> Items;
        Keys.GetCommandList(Group, Items);
        for (const FShortcutCommandItem& Item : Items)
        {
            if (!NCShortcutManager::GetCommandFromID(Item.id).IsEmpty())
                Lines.AddItem(Group + TEXT(" ") + Keys.GetGroupState(Group) + TEXT(" ") + Item.sCommand + TEXT(" ") +
                              Item.Key + Item.subkey1 + Item.subkey2 + Item.sAction);
        }
    }
    Lines.AddItem(FString::Printf(TEXT("%d %d"), Keys.GetSpecialKey(0), Keys.GetSpecialKey(1)));
    return Lines;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NConsoleWnd* Console = StartConsole();
    NCShortcutManager* Keys = Console->GetShortcutManager();
    Keys->Clear();
    Keys->ReceiveData(Data, static_cast<INT>(std::min<size_t>(Size, 1 << 20)));
    const TArray<FString> Applied = Bindings(*Keys);
    const TArray<BYTE> Record = Keys->MakeSavedRecord();
    Keys->Clear();
    Keys->ReceiveData(Record.GetData(), Record.Num());
    if (Bindings(*Keys) != Applied)
        std::abort();
    return 0;
}

// Makes the UI console as the host does: through its registered class "Pandrel.ConsoleWnd",
// known to the host as GQvConsole and to the engine as its console, which keeps it from the host's
// garbage collection (rooted). The caller opens the viewport first and calls Init.
#pragma once

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"

inline NConsoleWnd* ConstructHostConsole(UGameEngine& Engine)
{
    UClass* Class = UObject::StaticLoadClass(UQvConsoleWnd::StaticClass(), nullptr, TEXT("Pandrel.ConsoleWnd"),
                                             nullptr, 0, nullptr);
    auto* Console = Cast<NConsoleWnd>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    Console->AddToRoot();
    GQvConsole = Console;
    Engine.Console = Console;
    return Console;
}

// Feeds a macro record as the server's macro list sends it to the console's macro list, then
// runs the macro for some frames. Whatever the bytes, reading must stay inside them, the macro
// keeps at most 12 entries with lines of at most 80 characters, and its run never stands past
// its last entry.
//
// Input: the record's fixed bytes (2,180 of them; fewer are refused).
#include "Core.h"
#include "../Tests/Support/HostConsole.h"

#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCMacro.h"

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
    for (const auto& [Type, Word] : {std::pair{12, TEXT("target")}, {14, TEXT("pickup")}, {24, TEXT("useskill")},
                                     {27, TEXT("useshortcut")}, {160, TEXT("action")}, {76, TEXT("delay")}})
        GQvGameData->SetCommand(Type, Word);
    return Console;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NConsoleWnd* Console = StartConsole();
    NCDataManager* Macros = Console->GetDataManager();
    MacroRecord Record;
    if (!MacroRecord::FromBytes(Data, static_cast<INT>(std::min<size_t>(Size, 1 << 16)), Record))
        return 0;
    Record.MacroID = 1;
    Macros->MacroDel(0);
    NCMacro* Macro = Macros->MacroAdd(Record);
    if (!Macro || Macro->GetCommandCount() > NCMacro::MaxCommands)
        std::abort();
    for (INT Index = 0; Index < Macro->GetCommandCount(); ++Index)
    {
        if (Macro->GetCommand(Index).Line.Len() > NCMacroItem::MaxLineLength)
            std::abort();
        Macro->GetMacroCommand(Index);
    }
    Macros->MacroSetAuto(1);
    for (INT Frame = 0; Frame < 40 && Macro->IsRunning(); ++Frame)
    {
        Macro->Tick(0.25f);
        if (Macro->GetCurrentIndex() > Macro->GetCommandCount())
            std::abort();
    }
    return 0;
}

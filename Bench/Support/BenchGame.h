// The game a benchmark runs in: a game folder with the synthetic UI's documents, and the host's
// console started on it. Needs the module and Tests/Support (HostConsole.h) on the include path.
#pragma once

#include "HostConsole.h"
#include "SyntheticInterface.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"

#include <unistd.h>

#include <filesystem>
#include <string>

// A game folder: "Interface" with the synthetic documents of WindowCount windows beside "System",
// the current folder (where the cache lives) while it exists.
class FGameFolder
{
public:
    explicit FGameFolder(int WindowCount)
        : Before(std::filesystem::current_path()),
          Root(std::filesystem::temp_directory_path() / ("pandrel-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "System");
        bOk = SyntheticInterface::WriteSyntheticInterface((Root / "Interface").string(), WindowCount);
        std::filesystem::current_path(Root / "System");
    }
    ~FGameFolder()
    {
        std::filesystem::current_path(Before);
        std::filesystem::remove_all(Root);
    }
    FGameFolder(const FGameFolder&) = delete;
    FGameFolder& operator=(const FGameFolder&) = delete;

    bool bOk = false;

private:
    const std::filesystem::path Before;
    const std::filesystem::path Root;
};

// The host's console with its viewport, as the client starts it; every singleton goes with it.
class FRunningConsole
{
public:
    FRunningConsole()
    {
        GLog->bEchoToStderr = 0;
        GQvShowUIScriptDebugInfo = 0;
        static int GameWindow;
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        Console->Init(&Engine);
    }
    ~FRunningConsole()
    {
        Console->ConditionalDestroy();
        delete Console;
        appDestroyAllSingletons();
    }
    FRunningConsole(const FRunningConsole&) = delete;
    FRunningConsole& operator=(const FRunningConsole&) = delete;

    UGameEngine& GetEngine() { return Engine; }
    NConsoleWnd* GetConsole() const { return Console; }

private:
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};

// A fixture that plays the host for text and special drawing: an engine with one 1024 x 768
// viewport whose canvas only records, the fixed-advance font (10 pixels a character, lines 12
// high) as default, a started console, and the drawing device bound to the canvas.
#pragma once

#include "GameEngine.h"
#include "HostConsole.h"
#include "Printers.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

#include <gtest/gtest.h>

class FTextTest : public ::testing::Test
{
protected:
    static constexpr INT Advance = 10;
    static constexpr INT LineHeight = 12;

    void SetUp() override
    {
        appResetHostGlobals();
        GLog->bEchoToStderr = 0;
        GQvGameData->Clear();
        Fonts()->CreateFixedFont(TEXT("Fixed"), Advance, LineHeight);
        Fonts()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Canvas()->SetRasterize(0);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
        Device()->RegisterDevice(Canvas());
        Canvas()->ClearCalls();
    }

    void TearDown() override
    {
        if (Console)
        {
            Device()->UnRegisterDevice();
            Console->ConditionalDestroy();
            delete Console;
        }
        appDestroyAllSingletons();
        GQvGameData->Clear();
        appResetHostGlobals();
    }

    UFontManager* Fonts() { return Engine.GetFontManager(); }
    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }
    NCGDevice* Device() const { return Console->GetVirtualWndMain()->GetGDevice(); }
    const TArray<FCanvasCall>& Calls() const { return Canvas()->GetCalls(); }
    const TArray<FCanvasSpecialCall>& SpecialCalls() const { return Canvas()->GetSpecialCalls(); }
    static TArray<FString> Lines(std::initializer_list<const TCHAR*> Items)
    {
        TArray<FString> Result;
        for (const TCHAR* Item : Items)
            Result.AddItem(Item);
        return Result;
    }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};

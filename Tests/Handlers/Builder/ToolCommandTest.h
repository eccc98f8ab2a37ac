// The fixture of the testers' builder commands: the handler fixture's console with a builder
// player, lines run through the console's builder command manager, and the notices shown in chat
// with their coloured pieces.
#pragma once

#include "../HandlerTest.h"

#include "BuilderEngineOps.h"
#include "TargetingScene.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCConsole.h"

#include <memory>

class ToolCommandTest : public HandlerTest
{
protected:
    static constexpr INT ChatLineEvent = 540;

    void SetUp() override
    {
        HandlerTest::SetUp();
        Scene = std::make_unique<FTargetingScene>(Engine);
        Scene->Player.BuilderLevel = 1;
        Recorder.Listen({ChatLineEvent});
    }
    void TearDown() override
    {
        Scene.reset();
        appResetBuilderEngineOps();
        HandlerTest::TearDown();
    }

    // Whether a builder command took the line.
    INT Run(const TCHAR* Line) { return Console->GetBuilderCommandManager().ProcessBuilderCommand(Line); }

    // The notices shown since the last look, then forgets every recorded event. A coloured piece
    // reads "[text|AARRGGBB]".
    TArray<FString> TakeNotices()
    {
        TArray<FString> Shown;
        for (const FString& Param : Recorder.Params(ChatLineEvent))
        {
            TArray<TextLinkInfo> Pieces;
            TextLinkInfo::ParseTextLinks(ChatParam(Param, TEXT("Msg")), Pieces);
            FString Line;
            for (const TextLinkInfo& Piece : Pieces)
                Line += Piece.Kind == TEXTLINK_Styled
                            ? FString::Printf(TEXT("[%s|%08x]"), *Piece.Title, static_cast<DWORD>(Piece.Color))
                            : Piece.Title;
            Shown.AddItem(Line);
        }
        Recorder.Clear();
        return Shown;
    }

    // The window under Parent (the root window when null), entered in the UI manager's name map
    // when it is a top-level window.
    template <typename T = NCWnd>
    T* AddWnd(const TCHAR* Name, DWORD Style = NCWS_Shown, NCWnd* Parent = nullptr, T* Window = new T)
    {
        Window->SetWindowName(Name, 0);
        Window->SetPosition(0.f, 0.f, 100.f, 100.f);
        EXPECT_NE((Parent ? static_cast<NCWindowBase*>(Parent) : Console->GetConsole())->RegisterChildWindow(Window, Style),
                  nullptr);
        if (!Parent)
            XMLUIManager::GetObj()->AddWindow(Window, Name);
        return Window;
    }

    std::unique_ptr<FTargetingScene> Scene;
};

// The fixture of the world's builder command tests: a console with a builder player whose pawn
// the first viewport's controller drives, the lines typed after "///", and the chat notices they
// show.
#pragma once

#include "../HandlerTest.h"

#include "PlayerController.h"
#include "SubLevel.h"
#include "TargetingScene.h"
#include "UserRecord.h"

#include <memory>

class WorldBuilderTest : public HandlerTest
{
protected:
    static constexpr INT ChatLineEvent = 540;

    void SetUp() override
    {
        HandlerTest::SetUp();
        Scene = std::make_unique<FTargetingScene>(Engine);
        Scene->Player.BuilderLevel = 1;
        PlayerController.Pawn = &Scene->PlayerPawn;
        Engine.GetFirstViewport()->Actor = &PlayerController;
        Recorder.Listen({ChatLineEvent});
    }
    void TearDown() override
    {
        Engine.GetFirstViewport()->Actor = nullptr;
        Scene.reset();
        gShowBspBoundListRender = FBspBoundListRender();
        HandlerTest::TearDown();
    }

    // Types the line after "///" and forgets what earlier lines showed and sent: whether a stage
    // took it (a line no builder command takes may still be taken by a later stage).
    UBOOL Type(const TCHAR* Line)
    {
        Recorder.Clear();
        Engine.GetNetworkHandler()->ClearRequests();
        return Console->ExecuteClientBuilderCommand(Line);
    }

    // The chat notices shown since the last line, in order.
    TArray<FString> Notices() const
    {
        TArray<FString> Shown;
        for (const FString& Param : Recorder.Params(ChatLineEvent))
            Shown.AddItem(ChatParam(Param, TEXT("Msg")));
        return Shown;
    }

    // An on/off line as its label and the state it shows ("Spoil Effect On").
    static FString OnOffLine(const FString& Notice)
    {
        const INT Tab = Notice.InStr(TEXT("\t"));
        const INT Title = Notice.InStr(TEXT("Title="));
        if (Tab == INDEX_NONE || Title == INDEX_NONE)
            return Notice;
        // The link's markers are control characters.
        FString Line;
        for (INT Index = 0; Index < Notice.Len(); ++Index)
        {
            if (Notice[Index] >= u' ' && (Index < Tab || (Index >= Title + 6 && appIsAlnum(Notice[Index]))))
                Line += Notice[Index];
        }
        return Line;
    }

    std::unique_ptr<FTargetingScene> Scene;
    AQuorvanePlayerController PlayerController;
};

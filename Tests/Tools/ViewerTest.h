// The fixture of the viewer tools' tests: a console made as the host makes it, and a small world
// around it: a recording level in the engine's world view, and the player's pawn, driven by the
// viewport's player controller, standing at PlayerSpot.
#pragma once

#include "DefaultCharacters.h"
#include "ExactText.h"
#include "GameData.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "Journal.h"
#include "Level.h"
#include "PlayerController.h"
#include "Printers.h"
#include "UIEventRecorder.h"
#include "UserRecord.h"
#include "Controls/NCComboBox.h"
#include "Window/NCConsole.h"
#include "Window/NCWnd.h"

#include <gtest/gtest.h>

class ViewerTest : public ::testing::Test
{
protected:
    static constexpr FVector PlayerSpot{100.f, 200.f, 300.f};

    void SetUp() override
    {
        appResetHostGlobals();
        GQvGameData->Clear();
        GLog->bEchoToStderr = 0;
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
        PlayerPawn.Location = PlayerSpot;
        PlayerPawn.Rotation = FRotator{10, 20, 30};
        PlayerController.Pawn = &PlayerPawn;
        Engine.GetFirstViewport()->Actor = &PlayerController;
        Engine.GetWorldView()->Level = &Level;
    }

    void TearDown() override
    {
        Engine.GetWorldView()->Level = nullptr;
        Engine.GetFirstViewport()->Actor = nullptr;
        if (Console)
        {
            Console->ConditionalDestroy();
            delete Console;
        }
        appDestroyAllSingletons();
        GQvGameData->Clear();
        appResetDefaultCharacters();
        appResetHostGlobals();
        NCWindowBase::SetFocusedHandle(nullptr);
    }

    // The player stands nowhere: the controller drives no pawn.
    void RemovePlayer()
    {
        PlayerController.Pawn = nullptr;
    }

    // An NPC of the game data with its pawn class.
    static void AddNpc(INT NpcID, const TCHAR* PawnClass)
    {
        FQvNpcData Npc(FString::Printf(TEXT("Npc%d"), NpcID));
        Npc.PawnClassName = PawnClass;
        GQvGameData->SetNpcData(NpcID, Npc);
    }

    // A tool page made as the viewer makes its pages (at 0, 53 with 290 x 236, registered shown),
    // under a plain window of the root in place of the viewer; null when it was refused.
    template <typename TPage>
    TPage* AddToolPage(TPage* Page)
    {
        auto* Holder = new NCWnd;
        Holder->SetPosition(0.f, 0.f, 290.f, 630.f);
        if (!Console->GetConsole()->RegisterChildWindow(Holder, NCWS_Shown))
        {
            delete Holder;
            delete Page;
            return nullptr;
        }
        Page->SetPosition(0.f, 53.f, 290.f, 236.f);
        if (!Holder->RegisterChildWindow(Page, NCWS_Shown))
        {
            delete Page;
            return nullptr;
        }
        return Page;
    }

    // The texts of a combo box's entries, in order.
    static TArray<FString> ComboTexts(const NCComboBox* List)
    {
        TArray<FString> Texts;
        for (INT Index = 0; Index < List->GetNumOfItems(); ++Index)
        {
            FString Text;
            List->GetString(Index, Text);
            Texts.AddItem(Text);
        }
        return Texts;
    }

    // The level's calls since the last look, then forgotten.
    TArray<FString> TakeLevelCalls()
    {
        TArray<FString> Calls = Level.Calls;
        Level.Calls.Empty();
        return Calls;
    }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    ULevel Level;
    APawn PlayerPawn;
    AQuorvanePlayerController PlayerController;
};

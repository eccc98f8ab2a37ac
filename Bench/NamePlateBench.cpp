// The name plates of a crowd, a frame at a time, on the recording canvas without rasterising: the
// ready call, one draw per character (record, show rules, balloon offset) and the reserved pass
// (far-to-near sort and drawing). Each plate has a name over an HP bar. Reports the time per plate.
// Aim: under 1 us a plate for 500 characters.
#include "HostConsole.h"
#include "PlayerPawn.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "GameData.h"
#include "Overlays/HeadDisplayElements.h"
#include "Overlays/NCTargetNameManager.h"
#include "SceneNode.h"
#include "UserRecord.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using namespace HeadDisplay;

struct FCrowd
{
    std::vector<std::unique_ptr<User>> Users;
    std::vector<std::unique_ptr<APawn>> Pawns;
    std::vector<std::unique_ptr<AController>> Controllers;
};

void MakeLayout()
{
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    Layout Plate;
    Plate.SetStaringPoint(1);
    Plate.AddRow(Row{});
    Plate.AddRow(Row{});
    Plate.AddCell(0, Cell{ET_Name});
    Plate.AddCell(1, Cell{ET_StatusBar, StatusBarElement::Bar_HP, 0, 0, 60, 4});
    Plates->MakeLayout(Plate);
    Plates->AddElementImageState(ET_StatusBar, ElementImageStateInfo(0, nullptr, 0, 4, 60, 8), TEXT("Default.WhiteTexture"));
    Plates->AddElementImageState(ET_StatusBar, ElementImageStateInfo(1, nullptr, 0, 0, 60, 4), TEXT("Default.GrayTexture"));
    Plates->m_bShowNPC = 1;
}

// Characters on a grid in front of the camera, every one an NPC with its HP bar shown.
void AddCrowd(UGameEngine& Engine, FCrowd& Crowd, int Count, APawn& Viewer)
{
    FQvWorldView* World = Engine.GetWorldView();
    SetPlayerPawn(Engine, &Viewer);
    World->PlayerID = Viewer.ObjectID = 1;
    for (int Index = 0; Index < Count; ++Index)
    {
        auto Character = std::make_unique<User>();
        auto Body = std::make_unique<APawn>();
        auto Mind = std::make_unique<AController>();
        Character->ID = 1000 + Index;
        Character->Name = FString::Printf(TEXT("Orc %d"), Index);
        Character->bNPC = 1;
        Character->HP = Index % 100;
        Character->MaxHP = 100;
        Body->Location = FVector{200.f + static_cast<FLOAT>(Index / 25) * 20.f, static_cast<FLOAT>(Index % 25) * 20.f - 250.f, 40.f};
        Body->Controller = Mind.get();
        Character->Pawn = Body.get();
        World->Users.Set(Character->ID, Character.get());
        Crowd.Users.push_back(std::move(Character));
        Crowd.Pawns.push_back(std::move(Body));
        Crowd.Controllers.push_back(std::move(Mind));
    }
}

void BM_NamePlateFrame(benchmark::State& State)
{
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    GIsDaDerIzive = 1;
    UGameEngine Engine;
    UViewport* Viewport = Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), 1280, 960);
    Viewport->GetCanvas()->SetRasterize(0);
    NConsoleWnd* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    MakeLayout();
    GQvGameData->SetNpcData(0, FQvNpcData(TEXT("Orc"), 1));
    APawn Viewer;
    FCrowd Crowd;
    const int Count = static_cast<int>(State.range(0));
    AddCrowd(Engine, Crowd, Count, Viewer);
    FCameraSceneNode Camera(Viewport, FVector{0.f, 0.f, 100.f}, FRotator{-2000, 0, 0}, 90.f);
    FRenderInterface* RenderInterface = Viewport->GetRenderInterface();
    UCanvas* Canvas = Viewport->GetCanvas();
    for (auto _ : State)
    {
        Canvas->ClearCalls();
        Console->ReadyForReservedTargetName();
        for (const std::unique_ptr<User>& Character : Crowd.Users)
        {
            DWORD NameColor = 0xFFFFFFFF, NickColor = 0xFFFFFFFF;
            FVector Head = Character->Pawn->Location;
            Head.Z += 50.f;
            Console->DrawTargetName(&Camera, RenderInterface, Head, NameColor, Character.get(), 0, 0, NickColor);
        }
        Console->DrawReservedTargetName(&Camera, RenderInterface);
    }
    State.counters["canvas calls"] = Canvas->GetCalls().Num();
    // Seconds per plate (printed with its SI prefix: "850n" is 0.85 us).
    State.counters["per plate"] = benchmark::Counter(static_cast<double>(Count) * static_cast<double>(State.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine.GetWorldView()->Users.Empty();
    Console->ConditionalDestroy();
    delete Console;
    appDestroyAllSingletons();
    GIsDaDerIzive = 0;
}
}

BENCHMARK(BM_NamePlateFrame)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

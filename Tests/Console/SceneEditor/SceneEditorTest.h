// The fixture of the scene editor's tests: the feature natives' console in the gaming state,
// listening to the scene editor's UI events, running in a "System" folder of its own (in the build
// tree) beside a fresh scene source folder; the natives run on new USceneEditorAPI objects.
#pragma once

#include "../FeatureNatives/FeatureNativesTest.h"

#include "Binding/SceneEditorAPI.h"
#include "Stats.h"
#include "TempFolder.h"
#include "Time.h"
#include "Tools/NCSceneEditorItem.h"
#include "UIEventRecorder.h"
#include "Window/UIEventIDs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

class SceneEditorTest : public FeatureNativesTest
{
protected:
    void SetUp() override
    {
        FeatureNativesTest::SetUp();
        Previous = std::filesystem::current_path();
        Folder = std::make_unique<FTempFolder>(FTempFolder::InBuildTree());
        Game = Folder->GetPath();
        std::filesystem::create_directories(Game / "System");
        std::filesystem::create_directories(Game / "QuorvaneSceneInfo");
        std::filesystem::current_path(Game / "System");
        EnterState(TEXT("GamingState"));
        Events.Listen({SceneListEvent, SceneStepEvent, SceneSlideEvent, ScenePlayStartEvent, ScenePlayEvent});
    }

    void TearDown() override
    {
        Events.DeleteListeners();
        std::filesystem::current_path(Previous);
        Folder.reset();
        GStats.bSceneStats = 0;
        FeatureNativesTest::TearDown();
    }

    // A state change waits for the next tick when one happened in this tick.
    void EnterState(const TCHAR* State)
    {
        ++GTicks;
        Console->SetUIState(State, 1);
        ASSERT_TEXT_EQ(Console->GetUIState().Caps(), FString(State).Caps());
    }

    void Call(const TCHAR* Native, const FArguments& Arguments = {}) { RunOn<USceneEditorAPI>(Native, Arguments); }

    // Saves into the scene source folder beside the current one unless another folder is given.
    INT Save(const TCHAR* ClassName, const TCHAR* SourceFolder = SceneSources)
    {
        return CallOn<USceneEditorAPI, INT>(TEXT("SaveSceneData"), [=](FScriptCall& Call) {
            Call.String(ClassName).String(SourceFolder).Bool(1).Bool(0).Bool(1).Bool(0).Float(1.5f).Float(100.f).Float(900.f);
        }, -7);
    }

    // The bytes of a file below the game folder; empty when there is none.
    std::string ReadGameFile(const std::string& Relative) const
    {
        std::ifstream In(Game / Relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    NCSceneEditorItem* Scene() const { return Console->GetSceneEditorData(); }

    // The recorded events as "ID PARAMETERS", then forgotten.
    TArray<FString> TakeEvents()
    {
        TArray<FString> Lines = Events.Lines();
        Events.Clear();
        return Lines;
    }

    static constexpr const TCHAR* SceneSources = TEXT("..\\QuorvaneSceneInfo\\");

    FUIEventRecorder Events;
    std::unique_ptr<FTempFolder> Folder;
    std::filesystem::path Game;
    std::filesystem::path Previous;
};

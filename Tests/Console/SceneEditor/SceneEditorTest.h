// The fixture of the scene editor's tests: the feature natives' console in the gaming state,
// listening to the scene editor's UI events, running in a "System" folder of its own so that the
// scene folder beside it is fresh; the natives run on new USceneEditorAPI objects.
#pragma once

#include "../FeatureNatives/FeatureNativesTest.h"

#include "Binding/SceneEditorAPI.h"
#include "Stats.h"
#include "Time.h"
#include "Tools/NCSceneEditorItem.h"
#include "UIEventRecorder.h"
#include "Window/UIEventIDs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

class SceneEditorTest : public FeatureNativesTest
{
protected:
    void SetUp() override
    {
        FeatureNativesTest::SetUp();
        Previous = std::filesystem::current_path();
        std::string Template = (std::filesystem::temp_directory_path() / "pandrel-scene-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Game = Template;
        std::filesystem::create_directories(Game / "System");
        std::filesystem::current_path(Game / "System");
        EnterState(TEXT("GamingState"));
        Events.Listen({SceneListEvent, SceneStepEvent, SceneSlideEvent, ScenePlayStartEvent, ScenePlayEvent});
    }

    void TearDown() override
    {
        Events.DeleteListeners();
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Game);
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

    INT Save(const TCHAR* ClassName, const TCHAR* Folder = TEXT(""))
    {
        return CallOn<USceneEditorAPI, INT>(TEXT("SaveSceneData"), [=](FScriptCall& Call) {
            Call.String(ClassName).String(Folder).Bool(1).Bool(0).Bool(1).Bool(0).Float(1.5f).Float(100.f).Float(900.f);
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

    FUIEventRecorder Events;
    std::filesystem::path Game;
    std::filesystem::path Previous;
};

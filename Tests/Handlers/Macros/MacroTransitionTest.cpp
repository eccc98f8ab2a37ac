// The flip-book over a running macro's icon: its shared frames, when it starts, and the frame it
// shows over a fake clock.
#include "IconTimerTextures.h"
#include "TempFolder.h"
#include "DataDir.h"
#include "Handlers/NCMacroItemTransition.h"
#include "Time.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr DWORD KeptFlag = 0x4000000;

FString FrameName(INT Number)
{
    return FString::Printf(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), Number);
}

// Only the frames a test registers exist: the data folder is an empty one.
class MacroTransitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appSetDataDir(Data.Get());
        ResetIconTimerTextures();
        appUseFakeClock(1000.0, 0);
    }
    void TearDown() override
    {
        ResetIconTimerTextures();
        appSetDataDir(FString());
        appUseRealClock();
    }

    static void RegisterFrames(INT First, INT Last)
    {
        for (INT Number = First; Number <= Last; ++Number)
            RegisterTestTexture(FrameName(Number));
    }

    // The name of the frame shown now; empty for none.
    static std::string Shown(NCMacroItemTransition& Transition)
    {
        const UTexture* Frame = Transition.GetTransitionMaterial();
        return Frame ? Frame->GetName().ToUtf8() : std::string();
    }

    FTempFolder Data;
};
}

// The first transition loads the frames up to the first missing one; later ones share that list
// and do not look again.
TEST_F(MacroTransitionTest, TheFramesAreLoadedOnceAndShared)
{
    RegisterFrames(1, 4);
    RegisterFrames(6, 9);
    NCMacroItemTransition First;
    EXPECT_EQ(NCMacroItemTransition::GetLoadedFrameCount(), 4);
    const UTexture* Loaded = FindEngineTexture(*FrameName(1));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->ObjectFlags & KeptFlag, KeptFlag);

    RegisterFrames(5, 5);
    NCMacroItemTransition Second;
    EXPECT_EQ(NCMacroItemTransition::GetLoadedFrameCount(), 4);
    First.StartTransitionEffect();
    Second.StartTransitionEffect();
    appAdvanceFakeClock(0.29);
    EXPECT_EQ(Shown(First), "Qv_SkillTime.CooltimeEnd.CooltimeEnd004");
    EXPECT_EQ(Shown(Second), "Qv_SkillTime.CooltimeEnd.CooltimeEnd004");
}

// The effect plays when the value changes to another non-zero value; a repeated value or a
// change back to 0 plays nothing.
TEST_F(MacroTransitionTest, UpdateStartsTheEffectOnlyOnAChangedValue)
{
    RegisterFrames(1, 9);
    NCMacroItemTransition Transition;
    const struct
    {
        INT Value;
        bool bPlays;
    } Steps[] = {{0, false}, {1, true}, {1, false}, {2, true}, {0, false}, {0, false}, {2, true}, {3, true}};
    for (const auto& Step : Steps)
    {
        // Each step comes after the previous effect has run out.
        appAdvanceFakeClock(1.0);
        Transition.Update(Step.Value);
        EXPECT_EQ(!Shown(Transition).empty(), Step.bPlays) << Step.Value;
        EXPECT_EQ(Transition.IsRunning() != 0, Step.bPlays) << Step.Value;
    }
}

// Nine frames over 0.3 seconds, one every 1/30 second; past 0.3 seconds the effect is over.
TEST_F(MacroTransitionTest, TheFrameFollowsTheElapsedTimeAndEndsAfterThreeTenths)
{
    RegisterFrames(1, 9);
    NCMacroItemTransition Transition;
    const struct
    {
        DOUBLE Elapsed;
        const char* Frame;
    } Cases[] = {{0.0, "001"}, {0.02, "001"}, {0.05, "002"}, {0.17, "006"}, {0.29, "009"}, {0.31, ""}};
    for (const auto& Case : Cases)
    {
        appUseFakeClock(1000.0, 0);
        Transition.StartTransitionEffect();
        appAdvanceFakeClock(Case.Elapsed);
        const std::string Expected = *Case.Frame ? std::string("Qv_SkillTime.CooltimeEnd.CooltimeEnd") + Case.Frame : "";
        EXPECT_EQ(Shown(Transition), Expected) << Case.Elapsed;
    }
    EXPECT_EQ(Transition.IsRunning(), 0);
}

// The character creation window: its four sounds played in turn while it is shown, the name
// length check, the preview character's look, and leaving creation.
#include "ViewerTest.h"

#include "RepeatText.h"
#include "Tools/NCPawnCreateWnd.h"

#include <cstring>

// The sound names must be in GConfig before the base SetUp makes the console, because the window
// reads them at its creation; Log, built with the fixture, catches what that creation reports.
class PawnCreateWindowTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        // CharacterCreate3 is left out on purpose: it gives the empty third sound and the warning
        // the tests expect.
        const char* Sounds = "[LobbySound]\nCharacterCreate1=s1\nCharacterCreate2=s2\nCharacterCreate4=s4\n";
        GConfig->LoadFileFromBuffer(TEXT("ALAudio.int"), Sounds, static_cast<INT>(std::strlen(Sounds)));
        ViewerTest::SetUp();
        Recorder.Listen({3240, 3260});
    }
    void TearDown() override
    {
        // GConfig is global, so the names loaded in SetUp are replaced here and cannot leak into a
        // later test.
        GConfig->LoadFileFromBuffer(TEXT("ALAudio.int"), "", 0);
        ViewerTest::TearDown();
    }
    NCPawnCreateWnd* Window() const
    {
        return static_cast<NCPawnCreateWnd*>(Console->GetConsole()->GetNativeWindows().PawnCreateWnd);
    }
    UAudioSubsystem* Audio() { return Engine.GetAudioSubsystem(); }
    // The sounds started by the next Count ticks, each let end before the next tick.
    TArray<FString> PlayTicks(INT Count)
    {
        TArray<FString> Played;
        for (INT Tick = 0; Tick < Count; ++Tick)
        {
            Audio()->ClearCalls();
            // This tick starts a sound and the one after it must add no call; a window that did
            // not wait would return more lines than Count.
            Window()->Tick(0.f);
            // While a sound plays the next waits.
            Window()->Tick(0.f);
            for (const FString& Call : Audio()->GetCalls())
                Played.AddItem(Call);
            // Ends the sound by hand; otherwise the next pass would find it still playing and
            // start nothing.
            Audio()->bMusicPlaying = 0;
        }
        return Played;
    }

    // What the console's creation logged, and everything after.
    FLogCapture Log;
    FUIEventRecorder Recorder;
};

TEST_F(PawnCreateWindowTest, SoundsPlayInTurnWhileShownAndStartAgainAtEveryShow)
{
    ASSERT_NE(Window(), nullptr);
    // The index counts from zero, so 2 is CharacterCreate3.
    EXPECT_TEXT_EQ(Window()->GetSoundName(2), TEXT(""));
    Window()->ShowWindow();
    EXPECT_TEXT_EQ(Audio()->GetCalls(), Lines({TEXT("StopAllMusic 2 0")}));
    // Six passes over four entries show the wrap: s1, s2, the empty name, s4, then s1 and s2
    // again. The missing name still takes its turn.
    EXPECT_TEXT_EQ(PlayTicks(6), Lines({TEXT("PlayMusic s1 1.5 0 0 1 0 0"), TEXT("PlayMusic s2 1.5 0 0 1 0 0"),
                                        TEXT("PlayMusic  1.5 0 0 1 0 0"), TEXT("PlayMusic s4 1.5 0 0 1 0 0"),
                                        TEXT("PlayMusic s1 1.5 0 0 1 0 0"), TEXT("PlayMusic s2 1.5 0 0 1 0 0")}));
    Window()->HideWindow();
    EXPECT_EQ(PlayTicks(1).Num(), 0);
    // The hide came after s2, so a kept position would now give the empty third entry; s1 shows
    // that the turn starts over.
    Window()->ShowWindow();
    EXPECT_TEXT_EQ(PlayTicks(1), Lines({TEXT("PlayMusic s1 1.5 0 0 1 0 0")}));
    const TArray<FString> Shows = Recorder.Params(3260);
    ASSERT_EQ(Shows.Num(), 2);
    for (const FString& Show : Shows)
        EXPECT_TEXT_EQ(ChatParam(Show, TEXT("Enable")), TEXT("0"));
}

TEST_F(PawnCreateWindowTest, AMissingSoundNameIsAWarningAtCreation)
{
    TArray<FString> Warnings;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        if (Line.Kind == NAME_Warning && Line.Text.InStr(TEXT("Sound Name")) != INDEX_NONE)
            Warnings.AddItem(Line.Text);
    }
    EXPECT_TEXT_EQ(Warnings, Lines({TEXT("Invalid Character Create Sound Name: CharacterCreate3 ")}));
}

// A wide character counts as two: 8 of them make 16 and fit language 0, 9 make 18 and do not.
// Language 5 stops at 12. An empty name is refused although it is under the limit.
TEST_F(PawnCreateWindowTest, NameLengthCountsWideCharactersTwiceAgainstTheLanguagesLimit)
{
    const TCHAR* const Wide = TEXT("\xAC00");
    const struct
    {
        INT Language;
        FString Name;
        INT bFits;
    } Cases[] = {
        {0, FString(), 0},
        {0, RepeatText(TEXT("a"), 16), 1},
        {0, RepeatText(TEXT("a"), 17), 0},
        {0, RepeatText(Wide, 8), 1},
        {0, RepeatText(Wide, 9), 0},
        {5, RepeatText(TEXT("a"), 12), 1},
        {5, RepeatText(TEXT("a"), 13), 0},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        EXPECT_EQ(NCPawnCreateWnd::CheckNameLength(Case.Name), Case.bFits) << Utf8(Case.Name);
    }
}

TEST_F(PawnCreateWindowTest, StylesApplyOnlyToAPreviewWithAModelAndAKnownClass)
{
    User* Preview = Console->GetDefaultCharacter();
    APawn Model;
    Preview->Pawn = &Model;
    // Class 82 is not a known one, so the look and the engine calls must stay untouched even
    // though the preview has a model; 81 is accepted.
    Window()->SetCharacterStyle(82, 3, 4, 5);
    EXPECT_EQ(Preview->HairStyle, 0);
    EXPECT_EQ(Preview->EngineCalls.Num(), 0);
    Window()->SetCharacterStyle(81, 3, 4, 5);
    EXPECT_EQ(Preview->HairStyle, 3);
    EXPECT_EQ(Preview->HairColor, 4);
    EXPECT_EQ(Preview->FaceStyle, 5);
    EXPECT_TEXT_EQ(Preview->EngineCalls,
                   Lines({TEXT("RebuildFaceMesh"), TEXT("RebuildBeardMesh"), TEXT("RebuildHairMesh")}));

    // Hiding the window puts the preview's look back.
    Preview->EngineCalls.Empty();
    Window()->HideWindow();
    EXPECT_EQ(Preview->HairStyle, 0);
    EXPECT_EQ(Preview->FaceStyle, 0);
    EXPECT_TEXT_EQ(Preview->EngineCalls, Lines({TEXT("SetPawnResource 0")}));
    // Clearing the character info leaves the hair colour at -1, not at 0 like the styles after a
    // hide.
    NCPawnCreateWnd::ClearDefaultCharacterInfo();
    EXPECT_EQ(Preview->HairColor, -1);
    // Model is a local of this test while the preview belongs to the console, so the pointer must
    // be dropped before Model goes out of scope.
    Preview->Pawn = nullptr;
}

TEST_F(PawnCreateWindowTest, CancellingLeavesCreationForTheLoadingState)
{
    // A new frame: the state may change again.
    ++GTicks;
    EXPECT_EQ(Window()->OnGameCancelClick(), 1);
    EXPECT_TEXT_EQ(Audio()->GetCalls(), Lines({TEXT("StopMusic 6 1.5")}));
    EXPECT_EQ(Console->GetState(), QCS_MapChange);
    // Masks the one flag under test, so other state bits may be set or not.
    EXPECT_EQ(PlayerController.StateFlags & 0x400000u, 0x400000u);
    EXPECT_EQ(Console->GetUIState(), FString(TEXT("LoadingState")));

    Window()->Clear();
    EXPECT_EQ(Recorder.Count(3240), 1);
}

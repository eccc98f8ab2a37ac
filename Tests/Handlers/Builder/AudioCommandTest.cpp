// The audio command by table: the echo's pieces and colours, the audio calls, and the usage line
// with its red part.
#include "ToolCommandTest.h"

// Runs Audio lines through the builder tool fixture and compares three results for each: the
// returned answer, the notice shown in chat and the calls that reached the audio subsystem.
// TakeAudioCalls empties the recorded calls as it reads them, so each case sees only its own.
// Valid lines are covered by the first test and refused ones by the second.
class AudioCommandTest : public ToolCommandTest
{
protected:
    // The audio subsystem's calls since the last look.
    TArray<FString> TakeAudioCalls()
    {
        UAudioSubsystem* Audio = Engine.GetAudioSubsystem();
        // Copied before the clearing below, which would otherwise empty the result as well.
        TArray<FString> Calls = Audio->GetCalls();
        Audio->ClearCalls();
        return Calls;
    }
};

TEST_F(AudioCommandTest, AudioRequestsAreEchoedAndSent)
{
    const TCHAR* const Label = TEXT("AUDIO: ");
    // An echo is a row of [text|colour] pieces. True is shown in green (ff00ff00) and False in red
    // (ffff0000), and options left out are echoed with their defaults.
    const struct
    {
        const TCHAR* Line;
        INT bTaken;
        const TCHAR* Echo;
        // In order: starting music first stops what plays. With FadeInTime=1.5 and Voice=true, the
        // first number after the name changes from 0 to 1.5 and the third from 0 to 1.
        TArray<FString> Calls;
    } Cases[] = {
        {TEXT("Audio music Theme"), 1,
         TEXT("[PLAY |ff00ff00][MUSIC - |ffff00ff][Theme|ffffff00][ FadeOutTime=0.00|ff00ffff]"
              "[ FadeInTime=0.00|ff00ffff][ Voice=|ff00ffff][False|ffff0000]"),
         {TEXT("StopAllMusic 0 0"), TEXT("PlayMusic Theme 0 0 0 1 0 0")}},
        {TEXT("Audio music Theme FadeInTime=1.5 Voice=true"), 1,
         TEXT("[PLAY |ff00ff00][MUSIC - |ffff00ff][Theme|ffffff00][ FadeOutTime=0.00|ff00ffff]"
              "[ FadeInTime=1.50|ff00ffff][ Voice=|ff00ffff][True|ff00ff00]"),
         {TEXT("StopAllMusic 0 0"), TEXT("PlayMusic Theme 1.5 0 1 1 0 0")}},
        {TEXT("Audio stop music all FadeOutTime=2"), 1,
         TEXT("[STOP |ffff0000][MUSIC - |ffff00ff][ALL|ffffff00][ FadeOutTime=2.00|ff00ffff]"),
         {TEXT("StopAllMusic 2 0")}},
        {TEXT("Audio stop music Theme FadeOutTime=0.5"), 1,
         TEXT("[STOP |ffff0000][MUSIC - |ffff00ff][Theme|ffffff00][ FadeOutTime=0.50|ff00ffff]"),
         {TEXT("StopMusicByName Theme 0.5")}},
        {TEXT("Audio sound Bell PlayUntilEnd=1"), 1,
         TEXT("[PLAY |ff00ff00][SOUND - |ffff00ff][Bell|ffffff00][ PlayUntilEnd=|ff00ffff][True|ff00ff00]"),
         {TEXT("PlaySound Bell 1")}},
        {TEXT("Audio stop sound Bell"), 1, TEXT("[STOP |ffff0000][SOUND - |ffff00ff][Bell|ffffff00]"),
         {TEXT("StopSound Bell")}},
        {TEXT("Audio stop sound all"), 1,
         TEXT("[STOP |ffff0000][SOUND - |ffff00ff][ALL|ffffff00][ FadeOutTime=0.00|ff00ffff]"),
         {TEXT("StopAllSounds 0")}},
        {TEXT("Audio voice Hello"), 1, TEXT("[PLAY |ff00ff00][VOICE - |ffff00ff][Hello|ffffff00]"),
         {TEXT("PlayVoice Hello")}},
        {TEXT("Audio stop voice"), 1,
         TEXT("[STOP |ffff0000][VOICE - |ffff00ff][ALL|ffffff00][ FadeOutTime=0.00|ff00ffff]"),
         {TEXT("StopAllVoices 0")}},
        {TEXT("Audio stop all"), 1, TEXT("[STOP |ffff0000][ALL|ffff00ff]"), {TEXT("StopAll 0")}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Line), Case.bTaken) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(TakeNotices(), Lines({*(FString(Label) + Case.Echo)})) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(TakeAudioCalls(), Case.Calls) << Utf8(Case.Line);
    }
}

TEST_F(AudioCommandTest, AWrongKindOrAMissingNameShowsTheUsageLineWithThatPartInRed)
{
    // A line fails on its first wrong part: "Audio all" lacks "stop", so the kind is red, while
    // "Audio stop music" has a kind but no name. "Audio stop voice" is not listed, because it is
    // valid without a name.
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Usage;
    } Cases[] = {
        {TEXT("Audio all"), TEXT("///Audio [[stop] [music | sound | voice | all] |ffff0000][AudioName (all)|ffb09b79]")},
        {TEXT("Audio"), TEXT("///Audio [[stop] [music | sound | voice | all] |ffff0000][AudioName (all)|ffb09b79]")},
        {TEXT("Audio sound"), TEXT("///Audio [[stop] [music | sound | voice | all] |ffb09b79][AudioName (all)|ffff0000]")},
        {TEXT("Audio stop music"), TEXT("///Audio [[stop] [music | sound | voice | all] |ffb09b79][AudioName (all)|ffff0000]")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Line), 0) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(TakeNotices(), Lines({Case.Usage})) << Utf8(Case.Line);
        // A refused line must not reach the audio subsystem, not even with a stop.
        EXPECT_TEXT_EQ(TakeAudioCalls(), Lines({})) << Utf8(Case.Line);
    }
}

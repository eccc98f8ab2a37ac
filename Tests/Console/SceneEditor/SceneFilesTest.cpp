// Saving a scene as script source into the folder and under the name the editor gives, compiling
// it with the engine's stand-in compiler and loading the class back; the texts that could change
// the source; the preview through the engine's scene player.
#include "SceneEditorTest.h"

#include "SceneInfo.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A step with every group set: a fixed camera, a message screen, music, two NPC actions and a
// player character.
void FillRichStep(NCSceneItem& Step)
{
    Step.Time = 3;
    // The text tries to break out of its string literal: quotes, a backslash, and line breaks
    // followed by a closing brace and a second class line. If it were written raw, those parts
    // would become source lines of their own.
    Step.Desc = TEXT("say \"hi\" \\ then\r\n}\r\nclass Evil extends QvSceneInfo;");
    Step.SceneItemPlayRate = 0.5f;
    NCSceneCameraItem& Camera = *Step.GetCameraItem();
    // Mode 1 together with a distance and a field of view makes saving and previewing differ: the
    // saved source keeps all the camera values, while the preview passes on the mode alone.
    Camera.UseCamera = 1;
    Camera.Dist = 500;
    Camera.RelRoll = -20;
    Camera.ImmTarget = 1;
    Camera.Fov = 45.f;
    NCSceneScreenItem& Screen = *Step.GetScreenItem();
    Screen.ScreenType = 2;
    Screen.MsgText = TEXT("Chapter \"one\"");
    // Four different channel values, so that a mixed-up channel order cannot pass unnoticed.
    Screen.Color = FColor(10, 20, 30, 40);
    Screen.FadeInDuration = 1.5f;
    Screen.PostEffectID = 6;
    NCSceneMusicItem& Music = *Step.GetMusicItem();
    Music.UseMusic = 1;
    Music.MusicName = TEXT("theme_01");
    Music.Volume = 80;
    Music.IsVoice = 1;
    // The actions are asked for in rising order, as each one is made at the end of the list.
    for (INT Index = 0; Index < 2; ++Index)
    {
        NCSceneNpcItem& Npc = *Step.GetNpcItem(Index);
        // The comma matters: an NPC action is written as a comma-separated list in parentheses,
        // and a comma inside the quoted text must not end the field.
        Npc.NpcDesc = FString::Printf(TEXT("guard, %d"), Index);
        Npc.NpcItemType = 2;
        Npc.NpcID = 1000 + Index;
        Npc.LocX = -7;
        Npc.LocZ = 300;
        Npc.AnimName = TEXT("Walk");
        Npc.IsRun = 1;
    }
    NCScenePcItem& Pc = *Step.GetPcItem(0);
    Pc.PcDesc = TEXT("hero");
    Pc.PcItemType = 4;
    Pc.Race = 3;
    Pc.Sex = 1;
    Pc.LocY = 42;
    Pc.Items[NCScenePcItem::ItemRHand] = 1234;
    Pc.UseSpirit = 1;
}

// Splits only at CR LF and keeps empty lines, so a line's index matches its place in the file. For
// "a", CR LF, CR LF it returns "a" and an empty line, and Start ends at 5, the size of the text.
std::vector<std::string> SceneSourceLines(const std::string& Source)
{
    std::vector<std::string> Lines;
    size_t Start = 0;
    for (size_t End = Source.find("\r\n"); End != std::string::npos; End = Source.find("\r\n", Start))
    {
        Lines.push_back(Source.substr(Start, End - Start));
        Start = End + 2;
    }
    // Text after the last CR LF would leave Start short of the size. That fails the test here,
    // since the rest is not among the returned lines.
    EXPECT_EQ(Start, Source.size()) << "the source ends with CR LF";
    return Lines;
}

// The fields are compared exactly, floats included. A new camera field has to be added to both
// ties in the same place, otherwise it goes unchecked or is compared with another one.
void ExpectSameCamera(const NCSceneCameraItem& A, const NCSceneCameraItem& B)
{
    EXPECT_EQ(std::tie(A.UseCamera, A.TargetIndex, A.Dist, A.Yaw, A.Pitch, A.Time, A.Duration, A.RelYaw, A.RelPitch,
                       A.RelRoll, A.Wide, A.RelAngle, A.ImmTarget, A.Fov),
              std::tie(B.UseCamera, B.TargetIndex, B.Dist, B.Yaw, B.Pitch, B.Time, B.Duration, B.RelYaw, B.RelPitch,
                       B.RelRoll, B.Wide, B.RelAngle, B.ImmTarget, B.Fov));
}
}

TEST_F(SceneEditorTest, AnEmptySceneIsTheClassLineTheSettingsAndTheClosingBrace)
{
    Call(TEXT("InitSceneEditorData"));
    const auto Arguments = [](FScriptCall& C) {
        // The four flags are ForceToPlay, IsEscapable, IsShowMyPC and IsShowOtherPCs, followed by
        // the play rate. The two clipping planes are left out and appear in the file as -1.000000.
        C.String(TEXT("Empty")).String(SceneSources).Bool(0).Bool(1).Bool(0).Bool(1).Float(1.f).LeaveOut().LeaveOut();
    };
    EXPECT_EQ((CallOn<USceneEditorAPI, INT>(TEXT("SaveSceneData"), Arguments, -7)), 1);
    // The file is read in binary mode, so the comparison covers the CR LF line ends as well.
    EXPECT_EQ(ReadGameFile("QuorvaneSceneInfo/Empty.uc"),
              "class Empty extends QvSceneInfo;\r\n\r\ndefaultproperties\r\n{\r\n"
              "ForceToPlay=0\r\nIsEscapable=1\r\nIsShowMyPC=0\r\nIsShowOtherPCs=1\r\n"
              "PlayRate=1.000000\r\nNearClippingPlane=-1.000000\r\nFarClippingPlane=-1.000000\r\n}\r\n");
}

TEST_F(SceneEditorTest, ASavedSceneCompilesAndLoadsBackAsItWas)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({-1}));
    Call(TEXT("AddScene"), Ints({-1}));
    FillRichStep(*Scene()->GetItem(0));
    // Groups that the scene does not use are not written.
    NCSceneItem& Quiet = *Scene()->GetItem(1);
    // Only the contents are set, while the screen type and the music switch stay as they were.
    // These switches decide whether a group counts as used.
    Quiet.GetScreenItem()->MsgText = TEXT("hidden");
    Quiet.GetScreenItem()->FadeInDuration = 2.f;
    Quiet.GetMusicItem()->MusicName = TEXT("unused");

    ASSERT_EQ(Save(TEXT("Opening")), 1);
    const std::string Source = ReadGameFile("QuorvaneSceneInfo/Opening.uc");
    const std::vector<std::string> Lines = SceneSourceLines(Source);
    ASSERT_GT(Lines.size(), 12u);
    EXPECT_EQ(Lines[0], "class Opening extends QvSceneInfo;");
    EXPECT_EQ(std::vector<std::string>(Lines.begin() + 4, Lines.begin() + 11),
              (std::vector<std::string>{"ForceToPlay=1", "IsEscapable=0", "IsShowMyPC=1", "IsShowOtherPCs=0",
                                        "PlayRate=1.500000", "NearClippingPlane=100.000000",
                                        "FarClippingPlane=900.000000"}));
    EXPECT_EQ(Lines[11], "Begin Object Class=QvSceneItem Name=QvSceneItem0");
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "class Opening extends QvSceneInfo;"), 1);
    // The count compares whole lines. The words of the second class may stand inside the
    // description's literal, but not as a line of their own.
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "class Evil extends QvSceneInfo;"), 0);
    // Each object must be closed before SceneInfo refers to it by name, and the next object begins
    // only after a blank line.
    EXPECT_NE(Source.find("End Object\r\nSceneInfo(0)=QvSceneItem'QvSceneItem0'\r\n\r\nBegin Object"), std::string::npos);
    EXPECT_NE(Source.find("SceneInfo(1)=QvSceneItem'QvSceneItem1'\r\n\r\n}\r\n"), std::string::npos);
    EXPECT_EQ(Source.find("hidden"), std::string::npos);
    EXPECT_EQ(Source.find("unused"), std::string::npos);

    ASSERT_TRUE(QvCompileSceneSource(FString::FromUtf8(Source)));
    NCSceneItem Original;
    // The copy is taken before loading, because the load replaces the steps and the original would
    // be gone when the comparisons run.
    Original.CopyFrom(Scene()->GetItem(0));
    // A third step makes the scene differ from the file. Finding two steps after the load shows
    // that the list was replaced and not extended or left alone.
    Call(TEXT("AddScene"), Ints({-1}));
    Events.Clear();
    Call(TEXT("LoadSceneData"), [](FScriptCall& C) { C.String(TEXT("Opening")); });

    ASSERT_EQ(Scene()->GetCount(), 2);
    // These settings come from the arguments of Save; this test never calls SetSceneInfoAttribute.
    EXPECT_EQ(std::tie(Scene()->IsForceToPlay, Scene()->IsEscapable, Scene()->IsShowMyPC, Scene()->IsShowOtherPCs),
              std::make_tuple(1, 0, 1, 0));
    EXPECT_EQ(std::tie(Scene()->PlayRate, Scene()->NearClippingPlane, Scene()->FarClippingPlane),
              std::make_tuple(1.5f, 100.f, 900.f));
    NCSceneItem& Loaded = *Scene()->GetItem(0);
    EXPECT_EQ(Loaded.Time, 3);
    // A string literal holds one line: line breaks come back as blanks.
    EXPECT_TEXT_EQ(Loaded.Desc, TEXT("say \"hi\" \\ then  }  class Evil extends QvSceneInfo;"));
    EXPECT_EQ(Loaded.SceneItemPlayRate, 0.5f);
    // All camera values survive the file, even those that the preview leaves out for this camera
    // mode.
    ExpectSameCamera(*Loaded.GetCameraItem(), *Original.GetCameraItem());
    const NCSceneScreenItem& Screen = *Loaded.GetScreenItem();
    EXPECT_TEXT_EQ(Screen.MsgText, TEXT("Chapter \"one\""));
    EXPECT_EQ(std::tie(Screen.ScreenType, Screen.FadeInDuration, Screen.PostEffectID), std::make_tuple(2, 1.5f, 6));
    EXPECT_EQ(std::tie(Screen.Color.R, Screen.Color.G, Screen.Color.B, Screen.Color.A),
              std::make_tuple(BYTE(10), BYTE(20), BYTE(30), BYTE(40)));
    const NCSceneMusicItem& Music = *Loaded.GetMusicItem();
    EXPECT_TEXT_EQ(Music.MusicName, TEXT("theme_01"));
    EXPECT_EQ(std::tie(Music.UseMusic, Music.Volume, Music.IsVoice, Music.IsSound), std::make_tuple(1, 80, 1, 0));
    ASSERT_EQ(Loaded.GetNpcItemCount(), 2);
    for (INT Index = 0; Index < 2; ++Index)
    {
        const NCSceneNpcItem& Npc = *Loaded.GetNpcItem(Index);
        const NCSceneNpcItem& Was = *Original.GetNpcItem(Index);
        EXPECT_TEXT_EQ(Npc.NpcDesc, Was.NpcDesc);
        EXPECT_TEXT_EQ(Npc.AnimName, Was.AnimName);
        EXPECT_EQ(std::tie(Npc.NpcItemType, Npc.NpcID, Npc.LocX, Npc.LocZ, Npc.IsRun, Npc.IsFly),
                  std::tie(Was.NpcItemType, Was.NpcID, Was.LocX, Was.LocZ, Was.IsRun, Was.IsFly));
    }
    ASSERT_EQ(Loaded.GetPcItemCount(), 1);
    const NCScenePcItem& Pc = *Loaded.GetPcItem(0);
    EXPECT_TEXT_EQ(Pc.PcDesc, TEXT("hero"));
    EXPECT_EQ(std::tie(Pc.PcItemType, Pc.Race, Pc.Sex, Pc.LocY, Pc.UseSpirit), std::make_tuple(4, 3, 1, 42, 1));
    EXPECT_EQ(Pc.Items[NCScenePcItem::ItemRHand], 1234);
    // A slot that was never set comes back as -1 and not as 0, so an empty slot stays distinct
    // from item 0.
    EXPECT_EQ(Pc.Items[0], -1);
    // The unused groups hold the engine's defaults.
    NCSceneItem& Second = *Scene()->GetItem(1);
    EXPECT_TEXT_EQ(Second.GetScreenItem()->MsgText, TEXT(""));
    EXPECT_EQ(Second.GetScreenItem()->FadeInDuration, 0.f);
    EXPECT_TEXT_EQ(Second.GetMusicItem()->MusicName, TEXT(""));
    // However many steps are loaded, the list is raised once, and as a new scene, so its settings
    // are sent along.
    EXPECT_EQ(Events.Count(SceneListEvent), 1);
    EXPECT_TEXT_EQ(ParamValue(Events.Params(SceneListEvent)[0], TEXT("IsNew")), TEXT("1"));
}

// The source is written by hand because the editor keeps these values as integers and could not
// save a fraction. Rounding down would give -3 for -2.9, and rounding to the nearest would give 3
// for 2.9; both would fail here.
TEST_F(SceneEditorTest, LoadedTimesAndLocationsAreTruncatedTowardZero)
{
    ASSERT_TRUE(QvCompileSceneSource(TEXT("class Cut extends QvSceneInfo;\r\ndefaultproperties\r\n{\r\n"
                                          "Begin Object Class=QvSceneItem Name=QvSceneItem0\r\n"
                                          "  Time=2.900000\r\n  NpcItems(0)=(LocX=-2.900000,LocY=2.900000)\r\n"
                                          "End Object\r\nSceneInfo(0)=QvSceneItem'QvSceneItem0'\r\n}\r\n")));
    Call(TEXT("LoadSceneData"), [](FScriptCall& C) { C.String(TEXT("Cut")); });
    ASSERT_EQ(Scene()->GetCount(), 1);
    EXPECT_EQ(Scene()->GetItem(0)->Time, 2);
    EXPECT_EQ(Scene()->GetItem(0)->GetNpcItem(0)->LocX, -2);
    EXPECT_EQ(Scene()->GetItem(0)->GetNpcItem(0)->LocY, 2);
}

// The file is the folder, the class name and ".uc" put together as they are (the folder ends with
// its separator); it must lie in the scene source folder, and the class name must be an
// identifier.
TEST_F(SceneEditorTest, TheSourceGoesIntoTheSceneFolderUnderAnIdentifierOnly)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({-1}));
    std::filesystem::create_directories(Game / "QuorvaneSceneInfo/Drafts");
    // The second case covers the looser side of the check: forward slashes, another letter case, a
    // subfolder, and a name that begins with an underscore and holds a digit.
    const struct
    {
        const TCHAR* ClassName;
        const TCHAR* SourceFolder;
        std::filesystem::path Written;
    } Saved[] = {
        {TEXT("Opening"), SceneSources, Game / "QuorvaneSceneInfo/Opening.uc"},
        {TEXT("_Draft_2"), TEXT("../quorvanesceneinfo/Drafts/"), Game / "QuorvaneSceneInfo/Drafts/_Draft_2.uc"},
    };
    for (const auto& Case : Saved)
    {
        SCOPED_TRACE(Utf8(FString(Case.SourceFolder) + Case.ClassName));
        EXPECT_EQ(Save(Case.ClassName, Case.SourceFolder), 1);
        std::ifstream In(Case.Written, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as the
        // declaration of a function.
        const std::string Source((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the file begins with the class line.
        EXPECT_EQ(Source.rfind("class " + Utf8(Case.ClassName) + " extends QvSceneInfo;\r\n", 0), 0u);
    }

    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    // The separator is added so that this folder is refused for where it lies and not for its
    // missing end.
    const FString Outside = Elsewhere.Get() + TEXT("/");
    // An "A" followed by 64 zeros makes 65 characters. The name has the form of an identifier, so
    // its length is the only reason left to refuse it.
    const FString LongName = FString::Printf(TEXT("A%s"), *FString::Printf(TEXT("%064d"), 0));
    // The first four cases have a good name and a bad folder, the others a good folder and a bad
    // name. Without its separator the second folder would run into the name and give
    // "QuorvaneSceneInfoOpening.uc" beside the scene folder, which is looked for below.
    const struct
    {
        FString ClassName;
        FString SourceFolder;
    } Refused[] = {
        {TEXT("Opening"), FString()},
        {TEXT("Opening"), TEXT("..\\QuorvaneSceneInfo")},
        {TEXT("Opening"), TEXT("..\\QuorvaneSceneInfo\\..\\System\\")},
        {TEXT("Opening"), Outside},
        {TEXT("..\\System\\Opening"), SceneSources},
        {TEXT("Evil extends QvSceneInfo;\r\n// "), SceneSources},
        {TEXT("9Lives"), SceneSources},
        {FString(), SceneSources},
        {LongName, SceneSources},
    };
    for (const auto& Case : Refused)
    {
        SCOPED_TRACE(Utf8(Case.SourceFolder + Case.ClassName));
        // A new capture for each case, so that the single warning belongs to this refusal.
        FLogCapture Log;
        EXPECT_EQ(Save(*Case.ClassName, *Case.SourceFolder), 0);
        EXPECT_EQ(Log.Count(NAME_Warning), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(Game / "System/Opening.uc"));
    EXPECT_FALSE(std::filesystem::exists(Game / "QuorvaneSceneInfoOpening.uc"));
    // The walk includes subfolders and counts folders too: Opening.uc, Drafts and
    // Drafts/_Draft_2.uc. A file left by a refused case would raise the number.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(Game / "QuorvaneSceneInfo"), {}), 3)
        << "the two sources and the one subfolder";
    EXPECT_TRUE(std::filesystem::is_empty(Elsewhere.GetPath()));

    // A class the compiled package does not hold loads nothing.
    Events.Clear();
    Call(TEXT("LoadSceneData"), [](FScriptCall& C) { C.String(TEXT("Engine.QvSceneInfo")); });
    // The step added at the start is gone as well: a failed load leaves the scene empty, yet
    // raises no list to tell the editor window.
    EXPECT_EQ(Scene()->GetCount(), 0);
    EXPECT_EQ(Events.Count(SceneListEvent), 0);
}

TEST_F(SceneEditorTest, SavingAndPlayingNeedAGameState)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({-1}));
    EnterState(TEXT("LoginState"));
    EXPECT_EQ(Save(TEXT("Opening")), 0);
    EXPECT_FALSE(std::filesystem::exists(Game / "QuorvaneSceneInfo/Opening.uc"));
    // The fourth argument is the statistics flag. It is stored before the state is checked, so it
    // changes even when nothing is played.
    Call(TEXT("PlayScene"), Ints({0, 0, 0, 1, 0}));
    EXPECT_EQ(Engine.ScenePlays.Num(), 0);
    EXPECT_EQ(GStats.bSceneStats, 1) << "the statistics flag is taken first";

    EnterState(TEXT("PawnViewerState"));
    EXPECT_EQ(Save(TEXT("Opening")), 1);
    Engine.bPlayingScene = 1;
    // A scene is marked as playing and the flag is passed as 0. No play starts, but the flag still
    // goes back from 1 to 0.
    Call(TEXT("PlayScene"), Ints({0, 0, 0, 0, 0}));
    EXPECT_EQ(Engine.ScenePlays.Num(), 0);
    EXPECT_EQ(GStats.bSceneStats, 0);
    Engine.bPlayingScene = 0;
}

TEST_F(SceneEditorTest, ThePreviewPlaysTheStepsUpToTheLastOneAsked)
{
    Call(TEXT("InitSceneEditorData"));
    for (INT Step = 0; Step < 3; ++Step)
        Call(TEXT("AddScene"), Ints({-1}));
    FillRichStep(*Scene()->GetItem(0));
    Scene()->GetItem(1)->GetScreenItem()->FadeInDuration = 2.f;
    Scene()->GetItem(1)->GetMusicItem()->MusicName = TEXT("unused");
    Scene()->GetItem(2)->GetCameraItem()->Dist = 7;
    Call(TEXT("SetSceneInfoAttribute"), [](FScriptCall& C) {
        C.Int(1).Int(0).Int(1).Int(0).Float(2.f).Float(3.f).Float(4.f);
    });
    Engine.bHasSceneManager = 1;

    // The number of steps built is the last index plus one, with the index held between 0 and 2:
    // -1 gives one step like 0, and 9 gives all three.
    const struct
    {
        INT LastStep;
        INT Built;
    } Cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {9, 3}};
    for (const auto& Case : Cases)
    {
        // Emptied for each case, so that the play at index 0 is the one just asked for.
        Engine.ScenePlays.Empty();
        Call(TEXT("PlayScene"), Ints({11, Case.LastStep, 22, 1, 33}));
        ASSERT_EQ(Engine.ScenePlays.Num(), 1) << Case.LastStep;
        const UGameEngine::FScenePlay& Play = Engine.ScenePlays[0];
        EXPECT_EQ(Play.Scene->SceneInfo.Num(), Case.Built) << Case.LastStep;
        // The second and fourth arguments are used up on the way; only the first, third and fifth
        // reach the engine, in that order.
        EXPECT_EQ(std::tie(Play.Values[0], Play.Values[1], Play.Values[2]), std::make_tuple(11, 22, 33));
    }
    // ForceToPlay was set to 1 and arrives as the engine's own flag, while the scene object built
    // for the preview keeps 0 in that field.
    EXPECT_EQ(Engine.bSceneForceToPlay, 1);
    // This is the play of the last case, index 9, so all three steps are there to be examined.
    const UQvSceneInfo& Played = *Engine.ScenePlays[0].Scene;
    EXPECT_EQ(std::make_tuple(Played.ForceToPlay, Played.IsEscapable, Played.IsShowMyPC, Played.IsShowOtherPCs),
              std::make_tuple(0u, 0u, 1u, 0u));
    EXPECT_EQ(std::tie(Played.PlayRate, Played.NearClippingPlane, Played.FarClippingPlane),
              std::make_tuple(2.f, 3.f, 4.f));

    // A camera outside its special view plays with its mode only; unused groups add nothing;
    // texts are played as they are.
    const UQvSceneItem& Rich = *Played.SceneInfo[0];
    // FillRichStep set a distance of 500 and a field of view of 45. Both are left at 0 here
    // because the camera is in mode 1.
    EXPECT_EQ(std::make_tuple(Rich.UseCamera, Rich.Dist, Rich.Fov), std::make_tuple(BYTE(1), 0, 0.f));
    EXPECT_TEXT_EQ(Rich.Desc, Scene()->GetItem(0)->Desc);
    EXPECT_EQ(std::make_tuple(Rich.ScreenType, Rich.PostEffectID, Rich.UseMusic, Rich.Volume),
              std::make_tuple(BYTE(2), 6, 1u, 80));
    ASSERT_EQ(Rich.NpcItems.Num(), 2);
    EXPECT_EQ(Rich.NpcItems[1].LocX, -7.f);
    EXPECT_EQ(Rich.PcItems[0].Items[NCScenePcItem::ItemRHand], 1234);
    const UQvSceneItem& Quiet = *Played.SceneInfo[1];
    // The fade of 2 and the music name set above are dropped, as this step's screen type and music
    // switch were never set.
    EXPECT_EQ(Quiet.FadeInDuration, 0.f);
    EXPECT_TEXT_EQ(Quiet.MusicName, TEXT(""));
    // The camera mode of this step was not touched, and there the distance is passed on, unlike in
    // the first step.
    EXPECT_EQ(Played.SceneInfo[2]->Dist, 7);
}

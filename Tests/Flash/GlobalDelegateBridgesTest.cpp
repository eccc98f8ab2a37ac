/*
 * Tests the callbacks through which a movie reaches the rest of the client: other movies, UI
 * events, script functions, sounds and script variables. Each test calls a callback by name with a
 * list of values, then looks at the far end, which may be the journal, an event recorder, the
 * audio subsystem's call list or the warning log. Most failures are silent or answer "none" or
 * "FALSE", so bad calls are mixed with good ones and must leave no trace.
 */
#include "GlobalDelegateTest.h"

#include "Log.h"
#include "ScriptProperties.h"
#include "UIEventRecorder.h"
#include "Controls/NCFrameWnd.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
class FGlobalBridgesTest : public FGlobalDelegateTest
{
protected:
    UAudioSubsystem& Audio() { return *Engine.GetAudioSubsystem(); }
};

// Elements keep the order of the list, so positions in the expected text match positions in the
// call; an empty list gives an empty array.
Value ArrayOf(std::initializer_list<Value> Elements)
{
    Value Array = Value::CreateArray();
    for (const Value& Element : Elements)
        Array.PushBack(Element);
    return Array;
}
}

TEST_F(FGlobalBridgesTest, ArraysReachAnotherMovieWithTheirSimpleElements)
{
    // The file must exist before the first SendArrayToSwf, because that call makes the window load
    // its movie.
    WriteMovie(TEXT("Bag"));
    GFxFlashWnd* Bag = NewWindow(TEXT("Bag"));
    ASSERT_FALSE(Bag->HasLoadedFlash());
    Journal().Empty();

    // A boolean, a fractional number and a narrow string arrive as they are.
    Call("SendArrayToSwf", {Value(TEXT("Bag")), Value(TEXT("answer")), ArrayOf({Value(true), Value(1.5), Value("a")})});
    EXPECT_TRUE(Bag->HasLoadedFlash()) << "the movie is loaded first";
    // An integer, a wide string and an object arrive as Undefined but keep their places, so FALSE
    // is still at index 4.
    Call("SendArrayToSwf", {Value(TEXT("Bag")), Value(TEXT("answer")),
                            ArrayOf({Value(1), Value("a"), Value(TEXT("w")), Value::CreateObject(), Value(false)})});
    // This call and the next two have no array, too few arguments and an unknown window. None
    // reaches a movie, so two lines are expected in total.
    Call("SendArrayToSwf", {Value(TEXT("Bag")), Value(TEXT("answer")), Value(3)});
    Call("SendArrayToSwf", {Value(TEXT("Bag")), Value(TEXT("answer"))});
    Call("SendArrayToSwf", {Value(TEXT("Nowhere")), Value(TEXT("answer")), ArrayOf({})});
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("answer({[0]=TRUE[1]=1.500000[2]=a})"),
                                        TEXT("answer({[0]=Undefined[1]=a[2]=Undefined[3]=Undefined[4]=FALSE})")}));
}

TEST_F(FGlobalBridgesTest, EventsAndScriptCallsReachTheirTargets)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({4321});
    // A null parameter is sent as an empty text, which differs from leaving the parameter out:
    // that call sends no event.
    Call("ExecuteEvent", {Value(4321), Value::Null()});
    Call("ExecuteEvent", {Value(4321), Value(TEXT("a=1"))});
    Call("ExecuteEvent", {Value(4321)});
    Call("ExecuteEvent", {Value(std::nan("")), Value(TEXT("a=2"))});
    // Two entries for four calls: the missing parameter and the NaN event number were both
    // dropped.
    EXPECT_TEXT_EQ(Recorder.Params(4321), Lines({TEXT(""), TEXT("a=1")}));

    EXPECT_TEXT_EQ(Call("CallUCFunction", {Value(TEXT("Nowhere")), Value(TEXT("Refresh")), Value(TEXT(""))}),
                   FString(TEXT("FALSE")));
    // The start-up made a Flash window script for the test's script class, named after it.
    EXPECT_TEXT_EQ(Call("CallUCFunction", {Value(TEXT("FlashTestScript")), Value(TEXT("Refresh")), Value(TEXT(""))}),
                   FString(TEXT("TRUE")));
    EXPECT_TEXT_EQ(Call("CallUCFunction", {Value(TEXT("Caller")), Value(TEXT("Refresh"))}), FString(TEXT("FALSE")));
    // The first argument must be a number; the text "3" is refused below.
    EXPECT_TEXT_EQ(Call("CallUCEvent", {Value(3), Value(TEXT("go"))}), FString(TEXT("TRUE")));
    EXPECT_TEXT_EQ(Call("CallUCEvent", {Value(TEXT("3")), Value(TEXT("go"))}), FString(TEXT("FALSE")));

    Journal().Empty();
    // The first argument picks the target and is not passed on, so the movie's function receives
    // just the name and the parameter text.
    Call("CallGFxFunction", {Value(TEXT("Caller")), Value(TEXT("Refresh")), Value(TEXT("x=1"))});
    Call("CallGFxFunction", {Value(TEXT("Caller")), Value(TEXT("Refresh"))});
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onCallGFxFunction(Refresh,x=1)")}));
}

TEST_F(FGlobalBridgesTest, SoundsPlayThroughTheConsole)
{
    // Drops calls made before the test, as the checks below go by position in the list.
    Audio().ClearCalls();
    Audio().SetVolume(2, 0.5f);
    // "None" must play nothing, and neither must the number 4 below. This is proved by the list,
    // where "PlaySound click 1" comes first and "StopSound click" follows directly.
    Call("PlaySound", {Value(TEXT("None"))});
    Call("PlaySound", {Value(TEXT("click")), Value(true)});
    Call("PlaySound", {Value(4)});
    Call("StopSound", {Value(TEXT("click"))});
    Call("PlayMusic", {Value(TEXT("theme")), Value(1.0), Value(true)});
    EXPECT_FLOAT_EQ(0.5f, Audio().GetVolume(2)) << "three arguments leave the level alone";
    // The fourth argument sets the level of channel 2, here from 0.5 to 0.25.
    Call("PlayMusic", {Value(TEXT("theme")), Value(1.0), Value(true), Value(0.25)});
    EXPECT_FLOAT_EQ(0.25f, Audio().GetVolume(2));
    Call("PlayMusic", {Value(TEXT("theme")), Value(1.0)});
    Call("TutorialVoiceOff");
    EXPECT_FALSE(Audio().bTutorialVoice);
    Call("TutorialVoiceOn");
    EXPECT_TRUE(Audio().bTutorialVoice);
    // Guards the two indexed reads that follow.
    ASSERT_GE(Audio().GetCalls().Num(), 2);
    EXPECT_TEXT_EQ(Audio().GetCalls()[0], FString(TEXT("PlaySound click 1")));
    EXPECT_TEXT_EQ(Audio().GetCalls()[1], FString(TEXT("StopSound click")));
}

TEST_F(FGlobalBridgesTest, ScriptVariablesAreReadByTheirType)
{
    auto* Script = Cast<UUIScript>(UObject::StaticConstructObject(UUIScript::StaticClass(), UObject::GetTransientPackage(),
                                                                  FName(), 0, nullptr, GError, nullptr));
    // The frame is tied to the script object and then named and registered under the root, so a
    // query can go from window name to script to variable.
    auto* Frame = new NCFrameWnd(Script, FString(), 0);
    Frame->SetWindowName(TEXT("Stats"), 0);
    ASSERT_NE(Root()->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
    SetBoolProperty(Script, TEXT("bOpen"), 1);
    SetIntProperty(Script, TEXT("Count"), -3);
    SetFloatProperty(Script, TEXT("Rate"), 0.25f);
    SetStrProperty(Script, TEXT("Title"), TEXT("Hello"));
    const auto Ask = [&](std::vector<Value> Args) { return Call("GetUCProperty", Args); };
    // The variable is looked up by name and type together: Count asked for as String is reported
    // as not found, although it exists as Int. "Float" is not an accepted type name; "Number" is.
    // Names ignore case, since "count" finds Count. The argument count must be exactly three.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
        const TCHAR* Warning;
    } Cases[] = {
        {{Value(TEXT("Stats")), Value(TEXT("bOpen")), Value(TEXT("Boolean"))}, TEXT("TRUE"), nullptr},
        {{Value(TEXT("Stats")), Value(TEXT("count")), Value(TEXT("Int"))}, TEXT("-3"), nullptr},
        {{Value(TEXT("Stats")), Value(TEXT("Rate")), Value(TEXT("Number"))}, TEXT("0.250000"), nullptr},
        {{Value(TEXT("Stats")), Value(TEXT("Title")), Value("String")}, TEXT("Hello"), nullptr},
        {{Value(TEXT("Stats")), Value(TEXT("Count")), Value(TEXT("String"))}, TEXT("none"), TEXT("Can't find the property!")},
        {{Value(TEXT("Stats")), Value(TEXT("Missing")), Value(TEXT("Int"))}, TEXT("none"), TEXT("Can't find the property!")},
        {{Value(TEXT("Stats")), Value(TEXT("Count")), Value(TEXT("Float"))}, TEXT("none"), TEXT("Unexpected Property Type!")},
        {{Value(TEXT("Nowhere")), Value(TEXT("Count")), Value(TEXT("Int"))}, TEXT("none"), TEXT("Can't find Wnd!")},
        {{Value(TEXT("Stats")), Value(TEXT("Count"))}, TEXT("none"), TEXT("Invalid Parameters!")},
        {{Value(TEXT("Stats")), Value(3), Value(TEXT("Int"))}, TEXT("none"), TEXT("Invalid Parameters!")},
        {{Value(TEXT("Stats")), Value(TEXT("Count")), Value(TEXT("Int")), Value(1)}, TEXT("none"), TEXT("Invalid Parameters!")},
    };
    for (const auto& Case : Cases)
    {
        // A fresh capture for each row lets the count be exact: one warning for a failure and none
        // for a success.
        FLogCapture Log;
        EXPECT_TEXT_EQ(Ask(Case.Args), FString(Case.Answer)) << Case.Args.size();
        EXPECT_EQ(Log.Count(NAME_Warning), Case.Warning ? 1 : 0) << Case.Args.size();
        if (Case.Warning)
        {
            EXPECT_TRUE(Log.Contains(Case.Warning)) << Utf8(Case.Warning);
        }
    }

    // A frame built without a script is found by name but has no variables to read, which gives a
    // warning of its own.
    auto* Plain = new NCFrameWnd();
    Plain->SetWindowName(TEXT("Plain"), 0);
    ASSERT_NE(Root()->RegisterChildWindow(Plain, NCWS_Shown), nullptr);
    FLogCapture Log;
    EXPECT_TEXT_EQ(Ask({Value(TEXT("Plain")), Value(TEXT("Count")), Value(TEXT("Int"))}), FString(TEXT("none")));
    EXPECT_TRUE(Log.Contains(TEXT("Can't find UIScript!")));
}

// The frame window: the load on 0x511, the script events of each animation type, the tick, the
// script object's life and the background it paints.
#include "ControlsTest.h"

#include "Controls/NCCheckBox.h"
#include "Texture.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCIcon.h"

namespace
{
// Fixture for the frame window tests. Each test drives a frame through messages, show and hide
// calls and ticks, then compares the shared journal with the script events it expects, so a test
// empties the journal wherever earlier steps may have written to it.
class FrameWndTest : public ControlsTest
{
protected:
    // A loaded frame of 200 x 100 at (100, 100) with a journaling script; the journal emptied.
    NCControlsTestFrame* AddLoadedFrame()
    {
        NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 200.f, 100.f);
        // Loading a shown frame writes OnLoad and OnShow itself. Emptying the journal after this
        // message leaves a test with only the events it causes.
        Frame->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
        Journal().Empty();
        return Frame;
    }
    // Sets only the two fields the tests vary; anything else in the struct keeps its default.
    static FrameWndAnimInfo Info(FLOAT Time, INT Direction)
    {
        FrameWndAnimInfo Result;
        Result.Time = Time;
        Result.Direction = Direction;
        return Result;
    }
};
}

TEST_F(FrameWndTest, LoadsOnceOn0x511AndPassesItToItsChildren)
{
    NCControlsTestFrame* Outer = AddFrame(TEXT("Outer"), NewScript(), 0.f, 0.f, 300.f, 300.f);
    NCControlsTestFrame* Inner = AddFrame(TEXT("Inner"), NewScript(), 10.f, 10.f, 50.f, 50.f, Outer);
    // Hidden before the load, so the hide itself logs nothing and the later load finds the child
    // not shown.
    Inner->HideWindow();

    Outer->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    // Neither this repeat nor the direct message to Inner may add a line. The three expected lines
    // all come from the first dispatch: OnLoad and OnShow of Outer, then OnLoad of Inner.
    Outer->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    Inner->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);

    // The hidden child loads without OnShow.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnLoad")}));
    EXPECT_TRUE(Inner->IsXMLLoaded());
}

TEST_F(FrameWndTest, BeforeTheLoadShowingAndHidingRaiseNothing)
{
    NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), NewScript(), 0.f, 0.f, 100.f, 100.f);
    Frame->HideWindow();
    Frame->ShowWindow();
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}

TEST_F(FrameWndTest, HidingRaisesOnHideOnlyForThePlainHide)
{
    // bInfo picks the SetHideAnimType overload, and bHidingRuns says whether a transition is under
    // way right after the hide. Types 3 and 4 with info raise no OnHide, even for a fade of 0
    // seconds. Without info, or for a slide of zero width, they act as the plain hide: OnHide is
    // raised and no transition runs.
    struct FCase
    {
        const char* Name;
        INT Type;
        UBOOL bInfo;
        FrameWndAnimInfo Info;
        FLOAT Width;
        TArray<FString> Expected;
        UBOOL bHidingRuns;
    } Cases[] = {
        {"plain", 0, 0, {}, 200.f, Lines({TEXT("OnHide")}), 0},
        {"drawer-instant", 2, 0, {}, 200.f, Lines({TEXT("OnHide")}), 0},
        {"fade", 3, 1, Info(1.f, 0), 200.f, {}, 1},
        {"fade at once", 3, 1, Info(0.f, 0), 200.f, {}, 0},
        {"fade without info", 3, 0, {}, 200.f, Lines({TEXT("OnHide")}), 0},
        {"slide", 4, 1, Info(1.f, 1), 200.f, {}, 1},
        {"slide without info", 4, 0, {}, 200.f, Lines({TEXT("OnHide")}), 0},
        {"slide of zero width", 4, 1, Info(1.f, 2), 0.f, Lines({TEXT("OnHide")}), 0},
    };
    for (const FCase& Case : Cases)
    {
        NCControlsTestFrame* Frame = AddLoadedFrame();
        Frame->SetWindowSize(Case.Width, 100.f);
        if (Case.bInfo)
            Frame->SetHideAnimType(Case.Type, Case.Info);
        else
            Frame->SetHideAnimType(Case.Type);

        Frame->HideWindow();
        // The window counts as not shown at once, even while a fade or slide is still running. The
        // style bit is checked only after the ticks.
        EXPECT_FALSE(Frame->IsShowWindow(0)) << Case.Name;
        // State 2 is a running hide, 1 a running show and 0 neither.
        EXPECT_EQ(Frame->GetShowHideTransitionState(), Case.bHidingRuns ? 2 : 0) << Case.Name;
        // 120 ticks of 1/60 s make 2 s, which outlasts the 1 s fade. Reading the journal only
        // afterwards also catches an OnHide raised late, at the end of a transition.
        Tick(120, 1.f / 60.f);
        EXPECT_EQ(Frame->GetShowHideTransitionState(), 0) << Case.Name;
        EXPECT_FALSE(Frame->GetWindowStyle() & NCWS_Shown) << Case.Name;
        EXPECT_TEXT_EQ(Journal(), Case.Expected) << Case.Name;
        RemoveWnd(Frame);
    }
}

TEST_F(FrameWndTest, AFadeInStartsTransparentRaisesOnShowAndEndsOpaque)
{
    NCControlsTestFrame* Frame = AddLoadedFrame();
    // A loaded frame is already shown, so it has to be hidden before a show can start a fade.
    Frame->HideWindow();
    Journal().Empty();
    Frame->SetShowAnimType(NCFrameWnd::ANIM_Alpha, Info(0.5f, 0));

    Frame->ShowWindow();
    // Checked before any tick: OnShow belongs to the start of the fade, not to its end.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnShow")}));
    EXPECT_EQ(Frame->GetAlpha(), 0);
    EXPECT_EQ(Frame->GetShowHideTransitionState(), 1);
    // 40 ticks of 1/60 s are about 0.67 s, past the 0.5 s fade.
    Tick(40, 1.f / 60.f);
    EXPECT_EQ(Frame->GetAlpha(), 255);
    EXPECT_EQ(Frame->GetShowHideTransitionState(), 0);
}

TEST_F(FrameWndTest, ShowingDuringAFadeOutStartsTheShowAgain)
{
    NCControlsTestFrame* Frame = AddLoadedFrame();
    Frame->SetHideAnimType(NCFrameWnd::ANIM_Alpha, Info(1.f, 0));
    Frame->SetShowAnimType(NCFrameWnd::ANIM_Alpha, Info(0.f, 0));
    Frame->HideWindow();
    // 10 ticks are about 0.17 s of a 1 s fade, so the hide is still running when the show comes.
    Tick(10, 1.f / 60.f);

    Frame->ShowWindow();
    // 1.5 s is more than the 0.83 s the hide had left. If the show did not cancel it, the frame
    // would end hidden here.
    Tick(90, 1.f / 60.f);
    EXPECT_TRUE(Frame->IsShowWindow(0));
    EXPECT_EQ(Frame->GetAlpha(), 255);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnShow")}));
}

TEST_F(FrameWndTest, SlidingInFromEitherSideEndsFlushWithTheParentsRightEdge)
{
    // Both directions must end at the same place. The frame is created at X 100, so only the slide
    // can bring it to the right edge.
    for (INT Direction : {1, 2})
    {
        NCControlsTestFrame* Frame = AddLoadedFrame();
        Frame->HideWindow();
        Frame->SetShowAnimType(NCFrameWnd::ANIM_Position, Info(0.5f, Direction));
        Frame->ShowWindow();
        // 0.5 s per window width: 724 pixels at 200 per width.
        Tick(120, 1.f / 60.f);
        // At 0.5 s per 200 pixels the 724 pixels take 1.81 s, which the 2 s of ticks cover.
        EXPECT_EQ(Frame->GetWindowRect().X, Root()->GetWindowRect().Width - 200.f) << Direction;
        EXPECT_EQ(Frame->GetShowHideTransitionState(), 0);
        RemoveWnd(Frame);
    }
}

TEST_F(FrameWndTest, OnTickNeedsTheLoadAndTheCurrentUIState)
{
    // A state changes once per host tick.
    ++GTicks;
    Console->SetUIState(TEXT("TESTSTATE"), 1);
    // The rest of the test means nothing unless the state really changed, so a failure stops it
    // here.
    ASSERT_TEXT_EQ(Console->GetUIState(), TEXT("TESTSTATE"));
    NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), NewScript(), 0.f, 0.f, 100.f, 100.f);
    // Ticking is enabled from the start, so the two silent ticks below are down to the missing
    // load and then the missing state registration.
    Frame->EnableTick();
    Tick(1, 0.1f);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());

    Frame->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    Journal().Empty();
    Tick(1, 0.1f);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());

    // This is the last condition: from here each tick gives one OnTick.
    NConsoleWnd::RegisterUIState(Frame, TEXT("TESTSTATE"));
    Journal().Empty();
    Tick(2, 0.1f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnTick"), TEXT("OnTick")}));
}

TEST_F(FrameWndTest, TheWindowReleasesItsScriptObjectWhenDestroyed)
{
    NCControlsTestFrame* Frame = AddLoadedFrame();
    UUIScript* Script = Frame->GetScript();
    ASSERT_NE(Script, nullptr);
    EXPECT_TRUE(Script->IsWindowExists());

    // The capture has to exist before the window is removed, or it would miss the destruction.
    // Afterwards Script serves only as an address to look up and must not be dereferenced.
    FObjectCapture Capture;
    RemoveWnd(Frame);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Script), 1);
}

TEST_F(FrameWndTest, SetScriptTakesTheLoadedLanguageClassElseThePlainOneAndRootsIt)
{
    UClass* Plain = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ControlsLangScript"), UUIScript::StaticClass());
    UClass* English =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ControlsLangScript_e"), UUIScript::StaticClass());
    struct FCase
    {
        INT Language;
        UClass* Expected;
    } Cases[] = {{1, English}, {0, Plain}};
    for (const FCase& Case : Cases)
    {
        // Set before the frame is built, because the constructor already picks the script class.
        // Language 1 yields the class with the _e suffix, language 0 the one without.
        GLanguageType = Case.Language;
        NCFrameWnd* Frame = new NCFrameWnd(FString(), TEXT("ControlsLangScript"), 0);
        ASSERT_NE(Frame->GetScript(), nullptr);
        EXPECT_EQ(Frame->GetScript()->GetClass(), Case.Expected) << Case.Language;
        // A rooted object is kept from garbage collection.
        EXPECT_TRUE(Frame->GetScript()->IsRooted());
        delete Frame;
    }
    // An empty script name creates no script object at all.
    NCFrameWnd Unnamed(FString(), FString(), 0);
    EXPECT_EQ(Unnamed.GetScript(), nullptr);
}

TEST_F(FrameWndTest, AFrameWithoutAScriptAnswersWithItsParentsScript)
{
    NCControlsTestFrame* Outer = AddFrame(TEXT("Outer"), NewScript(), 0.f, 0.f, 300.f, 300.f);
    NCControlsTestFrame* Inner = AddFrame(TEXT("Inner"), nullptr, 10.f, 10.f, 50.f, 50.f, Outer);
    // Inner's own script is null, so GetUIScript has to look further up than GetScript does.
    EXPECT_EQ(Inner->GetUIScript(), Outer->GetScript());
}

TEST_F(FrameWndTest, PaintDrawsTheBackgroundOverTheWholeWindow)
{
    AddFrame(TEXT("Frame"), nullptr, 100.f, 50.f, 400.f, 240.f, nullptr, TEXT("SampleUI.Frame.Background"));
    Paint();
    const FCanvasCall* Background = nullptr;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        // The cast gives null for a material that is not a texture, so Texture is tested before
        // its name is read.
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture && Texture->GetName().Equals(TEXT("SampleUI.Frame.Background")))
            Background = &Call;
    }
    ASSERT_NE(Background, nullptr);
    EXPECT_EQ((NCRect{Background->X, Background->Y, Background->Width, Background->Height}),
              (NCRect{100.f, 50.f, 400.f, 240.f}));
    // UL is the width taken from the texture. At 400 it equals the window's width, so the picture
    // is not stretched horizontally.
    EXPECT_EQ(Background->UL, 400.f);
}

TEST_F(FrameWndTest, SomeWindowsRefuseAShowOrAHide)
{
    // On an arena server with the network login, only windows marked for the arena show.
    GQvServerType = 3;
    GIsDaDerIzive = 1;
    NCControlsTestFrame* Frame = AddLoadedFrame();
    Frame->HideWindow();
    Journal().Empty();
    Frame->ShowWindow();
    EXPECT_FALSE(Frame->IsShowWindow(0));
    Frame->SetShowInArena(1);
    Frame->ShowWindow();
    EXPECT_TRUE(Frame->IsShowWindow(0));
    // One OnShow for two calls: the refused show raised nothing.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnShow")}));

    // A window being edited in the UI editor, or with an unknown hide type, stays shown.
    Journal().Empty();
    Frame->AddWindowStyle(NCWS_Editable);
    Frame->HideWindow();
    EXPECT_TRUE(Frame->IsShowWindow(0));
    // The style goes before the next attempt, so that only the unknown type 7 can be what refuses
    // the hide.
    Frame->RemoveWindowStyle(NCWS_Editable);
    Frame->SetHideAnimType(7);
    Frame->HideWindow();
    EXPECT_TRUE(Frame->IsShowWindow(0));
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}

TEST_F(FrameWndTest, AMinimisedWindowsIconHidesWhenTheWindowIsHiddenOrShown)
{
    struct FCase
    {
        const char* Name;
        // Lambdas without captures convert to plain function pointers, so each case can carry its
        // own action.
        void (*Act)(NCFrameWnd* Window);
        UBOOL bWindowShown;
    } Cases[] = {
        {"hide", [](NCFrameWnd* Window) { Window->HideWindow(); }, 0},
        {"show", [](NCFrameWnd* Window) { Window->ShowWindow(); }, 1},
    };
    for (const FCase& Case : Cases)
    {
        NCControlsTestFrame* Frame = AddLoadedFrame();
        Frame->AddIcon();
        Frame->MinimizeWindow();
        // Without an icon on screen the check after the action would pass for nothing.
        ASSERT_TRUE(Frame->GetIcon()->IsShowWindow(0));
        Case.Act(Frame);
        EXPECT_FALSE(Frame->GetIcon()->IsShowWindow(0)) << Case.Name;
        EXPECT_EQ(Frame->IsShowWindow(0), Case.bWindowShown) << Case.Name;
        RemoveWnd(Frame);
    }
}

TEST_F(FrameWndTest, TheSelectedRadioButtonIsTheFirstCheckedOneOfTheGroupAmongTheDirectChildren)
{
    NCControlsTestFrame* Frame = AddLoadedFrame();
    NCControlsTestFrame* Inner = AddFrame(TEXT("Inner"), nullptr, 10.f, 10.f, 50.f, 50.f, Frame);
    auto AddRadio = [](NCWindowBase* Parent, INT Group, UBOOL bChecked) {
        NCRadioButton* Radio = new NCRadioButton(0, bChecked, Group);
        Radio->SetPosition(0.f, 0.f, 20.f, 20.f);
        EXPECT_NE(Parent->RegisterChildWindow(Radio, NCWS_Shown), nullptr);
        Radio->SetChecked(bChecked);
        return Radio;
    };
    // Three buttons that must not count: a checked one of group 1 below Inner, an unchecked one of
    // group 1, and a checked one of group 2. The answer is therefore null until First is added.
    AddRadio(Inner, 1, 1);
    AddRadio(Frame, 1, 0);
    AddRadio(Frame, 2, 1);
    EXPECT_EQ(Frame->GetSelectedRadioButton(1), nullptr);
    NCRadioButton* First = AddRadio(Frame, 1, 1);
    // A later checked button of the same group does not displace First.
    AddRadio(Frame, 1, 1);
    EXPECT_EQ(Frame->GetSelectedRadioButton(1), First);
}

TEST_F(FrameWndTest, AnEditedWindowShowsTheEditorsMarksWhileTheVirtualBackgroundIsOn)
{
    struct FCase
    {
        const char* Name;
        UBOOL bShowBackground;
        DWORD Style;
        INT bDefinedHidden;
        // Each mark is the texture name, then X, Y, width, height and alpha. With both marks the
        // blue one is drawn before the red one.
        TArray<FString> Marks;
    } Cases[] = {
        {"virtual", 1, NCWS_Virtual, 0, Lines({TEXT("Default.Icon.Bluetexture 100 100 200 100 50")})},
        {"hidden", 1, 0, 1, Lines({TEXT("Default.Icon.Redtexture 100 100 200 100 50")})},
        {"both", 1, NCWS_Virtual, 1,
         Lines({TEXT("Default.Icon.Bluetexture 100 100 200 100 50"), TEXT("Default.Icon.Redtexture 100 100 200 100 50")})},
        {"background off", 0, NCWS_Virtual, 1, {}},
    };
    for (const FCase& Case : Cases)
    {
        GQvShowVirtualWindowBackground = Case.bShowBackground;
        NCControlsTestFrame* Frame = AddFrame(TEXT("Edited"), nullptr, 100.f, 100.f, 200.f, 100.f);
        Frame->AddWindowStyle(NCWS_Editable | Case.Style);
        Frame->GetEditorInfo()->Hidden = Case.bDefinedHidden;
        Paint();
        TArray<FString> Marks;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            // A position of 0 means the name begins with the prefix. The white drag-over texture
            // shares it, so the marks are gathered before SetDragOver.
            if (Call.Op == COP_DrawTile && Texture && Texture->GetName().InStr(TEXT("Default.Icon.")) == 0)
                Marks.AddItem(FString::Printf(TEXT("%s %g %g %g %g %d"), *Texture->GetName(), Call.X, Call.Y,
                                              Call.Width, Call.Height, Call.Alpha));
        }
        EXPECT_EQ(Marks, Case.Marks) << Case.Name;
        // An edited window gets the white drag-over texture.
        Frame->SetDragOver(1);
        Paint();
        UBOOL bWhite = 0;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            bWhite |= Texture && Texture->GetName().Equals(TEXT("Default.Icon.WhiteTexture"));
        }
        // Holds for the case with the background off too: the drag-over texture does not depend on
        // that switch.
        EXPECT_TRUE(bWhite) << Case.Name;
        Frame->RemoveWindowStyle(NCWS_Editable);
        RemoveWnd(Frame);
    }
}

// The effect button: its glow and blink sequence driven by the console's timers, the action of a
// release by effect type, and what it paints while glowing and blinking.
#include "ControlsTest.h"
#include "ExactText.h"

#include "Controls/NCEffectButton.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Loader/XMLUIManager.h"

#include <vector>

namespace
{
// The 32 x 32 effect button sits where the button tests put theirs.
constexpr INT EffectButtonId = 9;
// One frame fires the 10 ms fade timer once.
constexpr FLOAT FrameSeconds = 0.02f;
// The rise takes 17 steps (15 to 255 by 15), the hold at 255 one, the fall 17 (240 to 0) and the
// hold at 0 one: 17 + 1 + 17 + 1 = 36.
constexpr INT GlowFrames = 36;
const TCHAR* const Glow1 = TEXT("Test.Glow.Layer1");
const TCHAR* const Glow2 = TEXT("Test.Glow.Layer2");
const TCHAR* const Highlight = TEXT("SampleUI.Button.Normal_over");

class EffectButtonTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Declared before the console starts, which looks the script event names up.
        ControlsScriptClass()->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FEventParms), [](UObject*, void* Parms) {
            const auto* Event = static_cast<const FEventParms*>(Parms);
            Note(FString::Printf(TEXT("OnEvent %d %s"), Event->EventID, *Event->Param));
        });
        ControlsTest::SetUp();
        // The glow textures are 128 x 128, the size the paint test counts with. The last two names
        // are the defaults a button takes for slots left empty.
        for (const TCHAR* Name : {Glow1, Glow2, TEXT("qvui_ch3.etc.glowbtn1"), TEXT("qvui_ch3.etc.glowbtn2")})
            RegisterEngineTexture(new UTexture(Name, FImage(128, 128)));
        Script = NewScript();
        Script->SetWindowExists(1);
        Frame = AddFrame(TEXT("Frame"), Script, 100.f, 100.f, 300.f, 200.f);
        Button = AddEffectButton(NCEffectButton::ET_Quest);
        // Whatever building the windows wrote to the journal is dropped, so a test sees only its
        // own entries.
        Journal().Empty();
    }

    void TearDown() override
    {
        // The registration of the script with the manager has to end before the fixture's
        // teardown, or the manager could still send events to a script that is gone. It is called
        // for each test, also for those that registered nothing.
        XMLUIManager::GetObj()->UnregisterUIEvent(Script);
        ControlsTest::TearDown();
    }

    // The button is named, numbered and placed before it is registered with the frame, because
    // registering is the step that fills empty effect textures with the defaults.
    NCEffectButton* AddEffectButton(INT Type)
    {
        auto* Made = new NCEffectButton(Type, TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed"), Highlight,
                                        Glow1, Glow2);
        NameAsLoaded(Made, TEXT("Effect"), Frame);
        Made->SetControlID(EffectButtonId);
        Made->SetPosition(20.f, 20.f, 32.f, 32.f);
        EXPECT_NE(Frame->RegisterChildWindow(Made, NCWS_Shown), nullptr);
        return Made;
    }

    // The live timers of the button with that id.
    INT LiveTimers(INT TimerID) const
    {
        INT Count = 0;
        for (const NCTimerInfo& Timer : Console->GetTimers())
            Count += Timer.Owner == Button && Timer.ID == TimerID && !Timer.bKilled;
        return Count;
    }

    // The glow alpha after each of Frames frames.
    std::vector<INT> GlowAlphas(INT Frames)
    {
        std::vector<INT> Alphas;
        for (INT Index = 0; Index < Frames; ++Index)
        {
            Tick(1, FrameSeconds);
            Alphas.push_back(Button->GetGlowAlpha());
        }
        return Alphas;
    }

    // Ticks until the blink phase is Phase; false when it never gets there.
    UBOOL TickToBlinkPhase(UBOOL Phase)
    {
        // The phase changes by itself while the blink timer lives. The limit of 100 frames, two
        // seconds, ends the wait when no change comes.
        for (INT Frames = 0; Frames < 100 && Button->GetBlinkPhase() != Phase; ++Frames)
            Tick(1, FrameSeconds);
        return Button->GetBlinkPhase() == Phase;
    }

    UUIScript* Script = nullptr;
    NCControlsTestFrame* Frame = nullptr;
    NCEffectButton* Button = nullptr;
};
}

TEST_F(EffectButtonTest, EffectTexturesAreLoadedByNameAndDefaultsFillOnlyEmptySlots)
{
    EXPECT_TEXT_EQ(Button->GetEffectTex1(), Glow1);
    EXPECT_TEXT_EQ(Button->GetEffectTex2(), Glow2);
    // Clearing a slot on a button that is already registered leaves it empty; the defaults come in
    // at registration only.
    Button->SetEffectTex2(FString());
    EXPECT_TRUE(Button->GetEffectTex2().IsEmpty());

    auto* Plain = new NCEffectButton;
    EXPECT_TRUE(Plain->GetEffectTex1().IsEmpty());
    Plain->SetEffectTex2(Glow2);
    // The first slot is empty at this point and gets its default, while the second keeps the name
    // set before.
    Frame->RegisterChildWindow(Plain, NCWS_Shown);
    EXPECT_TEXT_EQ(Plain->GetEffectTex1(), TEXT("qvui_ch3.etc.glowbtn1"));
    EXPECT_TEXT_EQ(Plain->GetEffectTex2(), Glow2);
    EXPECT_EQ(Plain->GetType(), NCEffectButton::ET_Tutorial);
}

TEST_F(EffectButtonTest, TheGlowRisesHoldsFallsHoldsAndEndsWhileTheBlinkingGoesOn)
{
    Button->SetData(5);
    EXPECT_TRUE(Button->IsGlowing());
    EXPECT_TRUE(Button->IsBlinking());

    std::vector<INT> Expected;
    for (INT Alpha = 15; Alpha <= 255; Alpha += 15)
        Expected.push_back(Alpha);
    Expected.push_back(255);
    for (INT Alpha = 240; Alpha >= 0; Alpha -= 15)
        Expected.push_back(Alpha);
    Expected.push_back(0);
    ASSERT_EQ(Expected.size(), static_cast<size_t>(GlowFrames));

    // After 35 of the 36 frames the alpha has already reached 0 but the glow still counts as
    // running. The last hold step ends it and stops the fade and grow timers.
    EXPECT_EQ(GlowAlphas(GlowFrames - 1), std::vector<INT>(Expected.begin(), Expected.end() - 1));
    EXPECT_TRUE(Button->IsGlowing());
    EXPECT_GT(Button->GetGlowSize(), 50);
    Tick(1, FrameSeconds);
    EXPECT_FALSE(Button->IsGlowing());
    EXPECT_EQ(LiveTimers(NCEffectButton::FadeTimerID), 0);
    EXPECT_EQ(LiveTimers(NCEffectButton::GrowTimerID), 0);

    const INT FinalSize = Button->GetGlowSize();
    // Seeing the phase go to 1 and back to 0 proves that the blinking outlives the glow, and the
    // unchanged size proves that nothing grows any more.
    EXPECT_TRUE(TickToBlinkPhase(1));
    EXPECT_TRUE(TickToBlinkPhase(0));
    EXPECT_EQ(Button->GetGlowSize(), FinalSize);
    EXPECT_EQ(LiveTimers(NCEffectButton::BlinkTimerID), 1);
}

// A restart during the glow starts it again from nothing with a second pair of glow timers beside
// the running one: the glow steps twice a frame, and each end of it stops one pair.
TEST_F(EffectButtonTest, SetDataDuringTheGlowRestartsItWithASecondPairOfGlowTimers)
{
    Button->SetData(5);
    Tick(10, FrameSeconds);
    ASSERT_GT(Button->GetGlowAlpha(), 0);
    // The restart resets alpha to 0 and size to 50 and replaces the data, but the blink timer is
    // not doubled.
    Button->SetData(6);

    EXPECT_EQ(Button->GetEffectData(), 6);
    EXPECT_EQ(Button->GetGlowAlpha(), 0);
    EXPECT_EQ(Button->GetGlowSize(), 50);
    EXPECT_EQ(LiveTimers(NCEffectButton::BlinkTimerID), 1);
    EXPECT_EQ(LiveTimers(NCEffectButton::FadeTimerID), 2);
    EXPECT_EQ(LiveTimers(NCEffectButton::GrowTimerID), 2);
    // Two fade timers each add 15 in a frame, so the alpha goes up by 30.
    EXPECT_EQ(GlowAlphas(2), std::vector<INT>({30, 60}));

    INT Frames = 0;
    while (Button->IsGlowing() && Frames < GlowFrames)
    {
        Tick(1, FrameSeconds);
        ++Frames;
    }
    EXPECT_FALSE(Button->IsGlowing());
    // The 36 steps now take 18 frames, and the two frames measured just above are already spent,
    // which leaves 16.
    EXPECT_EQ(Frames, GlowFrames / 2 - 2) << "twice as fast as a single glow";
    EXPECT_EQ(LiveTimers(NCEffectButton::FadeTimerID), 1);
    EXPECT_EQ(LiveTimers(NCEffectButton::GrowTimerID), 1);

    // The pair left over runs at single speed, so 36 frames cover a whole run of its own and two
    // are to spare. After that only the blink timer lives.
    Tick(GlowFrames + 2, FrameSeconds);
    EXPECT_EQ(LiveTimers(NCEffectButton::FadeTimerID), 0);
    EXPECT_EQ(LiveTimers(NCEffectButton::GrowTimerID), 0);
    EXPECT_FALSE(Button->IsGlowing());
    EXPECT_EQ(LiveTimers(NCEffectButton::BlinkTimerID), 1);
}

TEST_F(EffectButtonTest, AReleaseSendsTheActionOfTheTypeAlsoOutsideTheButton)
{
    XMLUIManager::GetObj()->RegisterUIEvent(NCEffectButton::QuestEffectEventID, Script);
    // Event and Request name what a release must cause, with null for nothing. Type 2 is neither
    // quest nor tutorial and causes neither, and the outside positions show that the place of the
    // release does not matter.
    struct FCase
    {
        INT Type;
        INT ReleaseX;
        INT ReleaseY;
        const TCHAR* Event;
        const TCHAR* Request;
    } Cases[] = {
        {NCEffectButton::ET_Quest, InsideX, InsideY, TEXT("OnEvent 730 QuestID=5"), nullptr},
        {NCEffectButton::ET_Quest, OutsideX, OutsideY, TEXT("OnEvent 730 QuestID=5"), nullptr},
        {NCEffectButton::ET_Tutorial, InsideX, InsideY, nullptr, TEXT("RequestTutorialMarkPressed 0 5")},
        {NCEffectButton::ET_Tutorial, OutsideX, OutsideY, nullptr, TEXT("RequestTutorialMarkPressed 0 5")},
        {2, InsideX, InsideY, nullptr, nullptr},
    };
    UNetworkHandler* Network = Engine.GetNetworkHandler();
    for (const FCase& Case : Cases)
    {
        Button->SetType(Case.Type);
        Button->SetData(5);
        Journal().Empty();
        Network->ClearRequests();
        MoveTo(InsideX, InsideY);
        Press(InsideX, InsideY);
        Release(Case.ReleaseX, Case.ReleaseY);

        // The event text is the same for both quest cases, so the table's Event only tells whether
        // it is expected. The 5 is the value passed to SetData.
        const UBOOL bRaised = Journal().ContainsItem(TEXT("OnEvent 730 QuestID=5"));
        EXPECT_EQ(bRaised, Case.Event != nullptr) << Case.Type << " " << Case.ReleaseX;
        TArray<FString> Requests;
        for (const FNetworkRequest& Request : Network->GetRequests())
        {
            // A request is flattened to its operation and arguments with spaces between them, to
            // compare it with the table as one line.
            FString Line = Request.Operation;
            for (const FString& Argument : Request.Arguments)
                Line += TEXT(" ") + Argument;
            Requests.AddItem(Line);
        }
        EXPECT_EQ(Requests, Case.Request ? Lines({Case.Request}) : TArray<FString>()) << Case.Type;
        // A release stops the blinking whatever the type, also for type 2, which sends nothing.
        // Ending the effect afterwards keeps a running glow from reaching into the next case.
        EXPECT_FALSE(Button->IsBlinking());
        Button->EndEffect();
    }
}

TEST_F(EffectButtonTest, AClickKeepsTheButtonNotificationAndItsEventsBeforeTheQuestEvent)
{
    XMLUIManager::GetObj()->RegisterUIEvent(NCEffectButton::QuestEffectEventID, Script);
    Button->SetData(5);
    MoveTo(InsideX, InsideY);
    Press(InsideX, InsideY);
    Release(InsideX, InsideY);
    // The full journal is compared, so the order counts: the click events of an ordinary button,
    // then the notification with the control's ID 9, and the quest event last.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnClickButton Effect"), TEXT("OnClickButtonWithHandle Effect"),
                                     TEXT("0x501 9 9"), TEXT("OnEvent 730 QuestID=5")}));
}

TEST_F(EffectButtonTest, AReleaseStopsTheBlinkingButKeepsItsPhaseUntilTheEffectEnds)
{
    Button->SetData(5);
    // A full glow is run first, so the phase is the only effect left when the button is released.
    Tick(GlowFrames, FrameSeconds);
    ASSERT_TRUE(TickToBlinkPhase(1));

    Press(InsideX, InsideY);
    Release(InsideX, InsideY);
    EXPECT_FALSE(Button->IsBlinking());
    EXPECT_EQ(LiveTimers(NCEffectButton::BlinkTimerID), 0);
    // With the blink timer gone, 60 frames change nothing: the phase stays at 1 until EndEffect
    // clears it.
    Tick(60, FrameSeconds);
    EXPECT_TRUE(Button->GetBlinkPhase());

    Button->EndEffect();
    EXPECT_FALSE(Button->GetBlinkPhase());
}

TEST_F(EffectButtonTest, PaintDrawsBothGlowLayersWhileGlowingThenTheHighlightInTheBlinkPhase)
{
    Button->SetData(5);
    Tick(4, FrameSeconds);
    const INT Alpha = Button->GetGlowAlpha();
    // The glow size is a percentage of the 128 pixel texture, and both layers are centred on the
    // middle of the 32 pixel button, 16 in. At 50 percent the second layer is 64 wide with an
    // offset of 16 - 32 = -16. The first always has its full size, so it starts at 120 + 16 - 64 =
    // 72.
    const INT Size = Button->GetGlowSize() * 128 / 100;
    const INT Offset = 16 - Size / 2;
    TArray<FString> Glowing = Lines({TEXT("SampleUI.Button.Normal 120 120 32 32 255")});
    Glowing.AddItem(FString::Printf(TEXT("%s 72 72 128 128 %d"), Glow1, Alpha));
    Glowing.AddItem(FString::Printf(TEXT("%s %d %d %d %d %d"), Glow2, ButtonX + Offset, ButtonY + Offset, Size, Size,
                                    Alpha));
    EXPECT_EQ(PaintedTiles(), Glowing);

    // Together with the four frames before, this is more than the 36 of a glow, so both layers are
    // gone. The button's own texture is then followed by the highlight in phase 1 and stands alone
    // in phase 0.
    Tick(GlowFrames, FrameSeconds);
    ASSERT_TRUE(TickToBlinkPhase(1));
    EXPECT_TEXT_EQ(PaintedTiles(), Lines({TEXT("SampleUI.Button.Normal 120 120 32 32 255"),
                                     TEXT("SampleUI.Button.Normal_over 120 120 32 32 255")}));
    ASSERT_TRUE(TickToBlinkPhase(0));
    EXPECT_TEXT_EQ(PaintedTiles(), Lines({TEXT("SampleUI.Button.Normal 120 120 32 32 255")}));
}

TEST_F(EffectButtonTest, ADestroyedEffectButtonLeavesNoLiveTimer)
{
    Button->SetData(5);
    Tick(2, FrameSeconds);
    // The address is kept for comparing with the timers' owners only; it must not be followed once
    // the button has been removed.
    const NCWindowBase* Destroyed = Button;
    RemoveWnd(Button);

    for (const NCTimerInfo& Timer : Console->GetTimers())
        EXPECT_TRUE(Timer.Owner != Destroyed || Timer.bKilled);
    Journal().Empty();
    // Forty frames are longer than a whole glow, so a timer that survived would have had time to
    // fire.
    Tick(40, FrameSeconds);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}

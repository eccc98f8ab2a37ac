// The animated texture control: its frame chain, its loops and end events on the console's frame
// time, the definition element that makes it and its handle's natives run through the call builder.
#include "HandlesTest.h"

#include "ExactText.h"
#include "Journal.h"
#include "TestScripts.h"

#include "Controls/NCFrameWnd.h"
#include "Handles/UAnimTextureHandle.h"
#include "ItemWindows/NCAnimTexture.h"
#include "ItemWindows/NCAnimTextureCtrl.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include <cmath>
#include <limits>

namespace
{
// Drives an animated texture control by ticking the console and checks which frame it shows, how
// many loops are left and which end events its script receives. Three registered textures are
// linked in a ring, and the control, a child of a frame window, plays them from the first. The
// window's script class writes a journal line for each end event, so event checks compare journal
// contents. A test sets the loop count and speed, calls Play and then ticks. The last tests go
// through the script handle and through extreme speeds.
struct FAnimEndParms
{
    UWindowHandle* Handle;
};

UClass* AnimScriptClass()
{
    // The static keeps the declaration to one run; later fixtures reuse the class with its
    // function already attached.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("AnimTextureTestScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnTextureAnimEnd"), sizeof(FAnimEndParms), [](UObject*, void* Parms) {
            UWindowHandle* Handle = ParmsAs<FAnimEndParms>(Parms).Handle;
            // Notes the kind of handle the event carries, so a plain window handle or none at all
            // would show up as a different line.
            Note(FString(TEXT("End ")) + (Handle && Handle->IsA(UAnimTextureHandle::StaticClass()) ? TEXT("anim")
                                                                                                      : TEXT("other")));
        });
        return Declared;
    }();
    return Class;
}

// Builds the ring and the control for each test. Main's script object receives the events, and
// Anim is the control under test.
class AnimTextureTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        // The journal is shared between tests, so lines from an earlier one are dropped first.
        Journal().Empty();
        Frames[0] = Frame(TEXT("Anim.Walk.A"));
        Frames[1] = Frame(TEXT("Anim.Walk.B"));
        Frames[2] = Frame(TEXT("Anim.Walk.C"));
        // The links form the ring 0, 1, 2, 0, so a pass takes three steps and the shown frame is
        // the number of steps modulo 3.
        Frames[0]->AnimNext = Frames[1];
        Frames[1]->AnimNext = Frames[2];
        Frames[2]->AnimNext = Frames[0];
        // The rate is set on the first frame before SetTexture starts from it. At ten frames a
        // second and normal speed, one step takes 0.1 seconds.
        Frames[0]->FrameRate = 10.f;
        // The frame window owns its script object.
        Main = new NCFrameWnd(NewScriptObject(AnimScriptClass(), FName(TEXT("Main"))), FString(), 0);
        Place(Main, TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Anim = AddWnd<NCAnimTextureCtrl>(TEXT("Walk"), Main, 0.f, 0.f, 40.f, 40.f);
        Anim->SetTexture(TEXT("Anim.Walk.A"));
    }

    // Makes a texture and registers it, so that SetTexture can find it by name. The overload below
    // that takes seconds does something quite different: it ticks the console.
    static UTexture* Frame(const TCHAR* Name)
    {
        return RegisterEngineTexture(new UTexture(Name, FImage(8, 8, FColor(1, 2, 3))));
    }

    // One frame of the console taking Seconds; the control ticks with it.
    void Frame(FLOAT Seconds) { Console->Tick(Seconds); }

    // Compares the current texture by address and answers -1 when it is none of the three frames.
    INT ShownFrame() const
    {
        for (INT Index = 0; Index < 3; ++Index)
        {
            if (Anim->GetAnimTexture()->GetCurrentTex() == Frames[Index])
                return Index;
        }
        return -1;
    }

    UTexture* Frames[3] = {};
    NCFrameWnd* Main = nullptr;
    NCAnimTextureCtrl* Anim = nullptr;
};
}

TEST_F(AnimTextureTest, ChainEndsAtItsLastNewFrame)
{
    UTexture* Self = Frame(TEXT("Anim.Self.A"));
    Self->AnimNext = Self;
    UTexture* Open = Frame(TEXT("Anim.Open.A"));
    Open->AnimNext = Frames[2];
    // Cutting the ring gives the chain 0, 1, 2 an open end, so its last frame is the one before
    // null. Self covers the other way to end, a link back to a frame already seen.
    Frames[2]->AnimNext = nullptr;
    NCAnimTexture Texture(Frames[0]);
    const struct
    {
        UTexture* Start;
        UTexture* Last;
    } Cases[] = {{Frames[0], Frames[2]}, {Self, Self}, {Open, Frames[2]}, {nullptr, nullptr}};
    // One texture object goes through all the starts, so each SetStartTex must also move the
    // current frame and leave nothing from the chain before. A null start gives a null last frame.
    for (const auto& Case : Cases)
    {
        Texture.SetStartTex(Case.Start);
        EXPECT_EQ(Texture.GetLastTex(), Case.Last);
        EXPECT_EQ(Texture.GetCurrentTex(), Case.Start);
        EXPECT_EQ(Texture.AnimCur, Case.Start);
    }
}

TEST_F(AnimTextureTest, RateIsClampedAndLongFramesCarryTheRemainder)
{
    const struct
    {
        FLOAT Rate, Speed, FrameSeconds;
        INT Frames;
        INT Shown;
    } Cases[] = {
        {10.f, 1.f, 0.25f, 1, 2}, {10.f, 1.f, 0.25f, 2, 2}, {10.f, 2.f, 0.25f, 1, 2},
        {10.f, 0.f, 5.f, 1, 0},   {0.f, 1.f, 9.9f, 1, 0},   {0.f, 1.f, 10.1f, 1, 1},
        {500.f, 1.f, 0.02f, 1, 2},
    };
    for (const auto& Case : Cases)
    {
        Anim->SetTexture(TEXT("Anim.Walk.A"));
        Anim->GetAnimTexture()->FrameRate = Case.Rate;
        Anim->SetLoopCount(-1);
        Anim->SetTimes(Case.Speed);
        Anim->Play();
        for (INT Index = 0; Index < Case.Frames; ++Index)
            Frame(Case.FrameSeconds);
        EXPECT_EQ(ShownFrame(), Case.Shown) << Case.Rate << " " << Case.Speed << " " << Case.Frames;
    }
    // The passes completed above raised no event, because a loop count of -1 is endless.
    EXPECT_EQ(Journal().Num(), 0);
}

TEST_F(AnimTextureTest, CountedPassesEndWithEventsAndTheStopRaisesOneMore)
{
    Anim->SetLoopCount(3);
    Anim->Play();
    // Eight steps are two whole passes and two steps of the third, hence two events so far.
    for (INT Step = 0; Step < 8; ++Step)
        Frame(0.1f);
    EXPECT_EQ(Journal(), Lines({TEXT("End anim"), TEXT("End anim")}));
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Journal(), Lines({TEXT("End anim"), TEXT("End anim"), TEXT("End anim")}));
    // The third pass ends the play and the stop raises the third event. The count comes to rest at
    // 1, not 0, so it cannot be used to tell whether the animation is over; IsPlaying does that.
    EXPECT_EQ(Anim->GetAnimTexture()->GetLoopCount(), 1);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_FALSE(Anim->IsPlaying());
}

TEST_F(AnimTextureTest, EndlessAnimationSignalsOnlyWhenStopped)
{
    Anim->SetLoopCount(-1);
    Anim->Play();
    for (INT Step = 0; Step < 50; ++Step)
        Frame(0.1f);
    EXPECT_EQ(Journal().Num(), 0);
    Anim->Pause();
    const INT Held = ShownFrame();
    // Three seconds would be thirty steps if time still ran while paused.
    Frame(3.f);
    EXPECT_EQ(ShownFrame(), Held);
    EXPECT_EQ(Journal().Num(), 0);
    Anim->Stop();
    // The event is checked after one more tick, which is far shorter than a step, so it comes from
    // the stop and not from a frame change.
    Frame(0.01f);
    EXPECT_EQ(Journal(), Lines({TEXT("End anim")}));
    EXPECT_EQ(ShownFrame(), 0);
}

TEST_F(AnimTextureTest, LoopCountBelowMinusOnePlaysOnce)
{
    Anim->SetLoopCount(-5);
    // Values below -1 do not mean endless; they become 0, which plays a single pass and then stops
    // with one event.
    EXPECT_EQ(Anim->GetAnimTexture()->GetLoopCount(), 0);
    Anim->Play();
    for (INT Step = 0; Step < 4; ++Step)
        Frame(0.1f);
    EXPECT_EQ(Journal(), Lines({TEXT("End anim")}));
    EXPECT_EQ(Anim->GetAnimTexture()->GetAnimTextureState(), NCAnimTexture::ANIM_Stopped);
}

TEST_F(AnimTextureTest, PaintingDrawsTheCurrentFrame)
{
    EXPECT_EQ(Anim->GetTexture(), static_cast<UTexture*>(Anim->GetAnimTexture()));
    Frames[1]->SetPixels(FImage(8, 8, FColor(200, 0, 0)));
    // The control hands out the animated texture itself, and sampling that reads the pixels of
    // whichever frame is current. Frame 1 is painted red so that it can be told from the others.
    Anim->GetAnimTexture()->SetCurrentTex(Frames[1]);
    EXPECT_EQ(Anim->GetTexture()->Sample(1.f, 1.f), FColor(200, 0, 0));
    // Giving the control another texture replaces its animated texture.
    Anim->SetTexture(TEXT("Anim.Walk.B"));
    EXPECT_EQ(Anim->GetAnimTexture()->GetStartTex(), Frames[1]);
}

TEST_F(AnimTextureTest, HandleNativesDriveTheAnimationAndSkipPlainTextures)
{
    UWindowHandle* Handle = HandleOf(TEXT("Main.Walk"), UAnimTextureHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);
    Run(Handle, TEXT("SetLoopCount"), [](FScriptCall& Call) { Call.Int(-1); });
    Run(Handle, TEXT("SetTimes"), [](FScriptCall& Call) { Call.Float(2.f); });
    Run(Handle, TEXT("Play"));
    EXPECT_TRUE(Anim->IsPlaying());
    // At double speed 0.05 seconds count as 0.1, which is one step at ten frames a second.
    Frame(0.05f);
    EXPECT_EQ(ShownFrame(), 1);
    Run(Handle, TEXT("Pause"));
    EXPECT_EQ(Anim->GetAnimTexture()->GetAnimTextureState(), NCAnimTexture::ANIM_Paused);
    Run(Handle, TEXT("Stop"));
    EXPECT_EQ(ShownFrame(), 0);
    FString Name;
    Run(Handle, TEXT("GetTextureName"), &Name);
    // Only the last part of Anim.Walk.A is given to the script.
    EXPECT_TEXT_EQ(Name, TEXT("A"));

    // A script asked for an animated texture's handle of a window that is a plain texture.
    UWindowHandle* PlainHandle = HandleOf(TEXT("Main.Plain"), UAnimTextureHandle::StaticClass());
    ASSERT_NE(PlainHandle, nullptr);
    NCTextureCtrl* Plain = AddWnd<NCTextureCtrl>(TEXT("Plain"), Main, 0.f, 50.f, 40.f, 40.f);
    Plain->SetTexture(TEXT("Anim.Walk.A"));
    Run(PlainHandle, TEXT("Play"));
    Run(PlainHandle, TEXT("SetLoopCount"), [](FScriptCall& Call) { Call.Int(4); });
    Run(PlainHandle, TEXT("SetUV"), [](FScriptCall& Call) { Call.Int(2).Int(3); });
    EXPECT_EQ(Plain->GetU(), 2) << "the texture natives still work";
    // Play and SetLoopCount had no animated texture to act on and left the plain one in place.
    EXPECT_EQ(Plain->GetTexture(), Frames[0]);
}

// A frame of any length is stepped at once: many steps land where as many short frames would, a
// huge speed returns at once, and a speed that is no finite number is kept but steps nothing.
TEST_F(AnimTextureTest, AnySpeedStepsAtOnceAndASpeedThatIsNoNumberStepsNothing)
{
    const struct
    {
        const char* Name;
        INT LoopCount;
        FLOAT Speed;
        INT Shown, LoopsLeft, State;
        TArray<FString> Events;
    } Cases[] = {
        {"70 steps of an endless animation", -1, 70.f, 1, -1, NCAnimTexture::ANIM_Playing, {}},
        {"7 steps through two counted passes", 3, 7.f, 1, 1, NCAnimTexture::ANIM_Playing, {}},
        {"a speed of 1e8 ends the count", 5, 1e8f, 0, 1, NCAnimTexture::ANIM_Stopped, {TEXT("End anim")}},
        {"a speed of 1e30 keeps an endless animation going", -1, 1e30f, -1, -1, NCAnimTexture::ANIM_Playing, {}},
    };
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        Anim->SetTexture(TEXT("Anim.Walk.A"));
        // Eight frames a second: an eighth of a second is one step, exactly.
        Anim->GetAnimTexture()->FrameRate = 8.f;
        Anim->SetLoopCount(Case.LoopCount);
        Anim->SetTimes(Case.Speed);
        Anim->Play();
        Frame(0.125f);
        // A Shown of -1 means that the exact frame is not predicted, only that it is one of the
        // three.
        if (Case.Shown >= 0)
            EXPECT_EQ(ShownFrame(), Case.Shown) << Case.Name;
        else
            EXPECT_NE(ShownFrame(), -1) << Case.Name;
        EXPECT_EQ(Anim->GetAnimTexture()->GetLoopCount(), Case.LoopsLeft) << Case.Name;
        EXPECT_EQ(Anim->GetAnimTexture()->GetAnimTextureState(), Case.State) << Case.Name;
        EXPECT_EQ(Journal(), Case.Events) << Case.Name;
    }

    Anim->SetTexture(TEXT("Anim.Walk.A"));
    Anim->GetAnimTexture()->FrameRate = 8.f;
    Anim->SetLoopCount(-1);
    Anim->Play();
    for (const FLOAT Speed : {std::numeric_limits<FLOAT>::infinity(), -std::numeric_limits<FLOAT>::infinity(),
                              std::numeric_limits<FLOAT>::quiet_NaN()})
    {
        Anim->SetTimes(Speed);
        const FLOAT Kept = Anim->GetAnimTexture()->GetTimes();
        // NaN is unequal to itself, so it needs a test of its own beside the comparison.
        EXPECT_TRUE(Kept == Speed || (std::isnan(Kept) && std::isnan(Speed))) << Speed;
        Frame(0.125f);
        EXPECT_EQ(ShownFrame(), 0) << Speed;
    }
    // A finite speed afterwards plays on from where the animation stood.
    Anim->SetTimes(2.f);
    Frame(0.125f);
    // Two steps from frame 0. Time gathered during the ticks without a finite speed would have
    // pushed it further.
    EXPECT_EQ(ShownFrame(), 2);
}

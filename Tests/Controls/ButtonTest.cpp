// The button: its properties, the states, events and notifications of scripted input, the
// disable timer and what it paints.
#include "ControlsTest.h"
#include "ExactText.h"

#include "Binding/ScriptStructsControl.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/TooltipInfo.h"
#include "Window/WindowMessages.h"
#include "Texture.h"
#include "TextureRegistry.h"

namespace
{
constexpr INT ButtonId = 7;
// What the sound list holds after a press on a button that is disabled or counting down.
const TCHAR* const FailedSound = TEXT("PlaySound itemsound.click_failed 0");

class ButtonTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Button = AddButton(Frame, TEXT("Btn"), ButtonId, 20.f, 20.f);
        // Creating the frame and the button may leave entries, so the tests start from an empty
        // journal.
        Journal().Empty();
    }

    // Moves in first, so the button is highlighted before the press. The pointer stays inside
    // afterwards, which is why a completed click ends in the highlight state.
    void ClickInside()
    {
        MoveTo(InsideX, InsideY);
        Press(InsideX, InsideY);
        Release(InsideX, InsideY);
    }

    // The names of the button textures the last paint drew, in order.
    TArray<FString> PaintedButtonTextures()
    {
        Paint();
        TArray<FString> Names;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            // The frame's tiles are recorded in the same list, so a tile counts when it starts
            // exactly at the button's top left corner. The cast gives null for a material that is
            // not a texture, and such a call is skipped.
            if (Call.Op == COP_DrawTile && Texture && Call.X == ButtonX && Call.Y == ButtonY)
                Names.AddItem(Texture->GetName());
        }
        return Names;
    }

    NCControlsTestFrame* Frame = nullptr;
    NCButton* Button = nullptr;
};
}

TEST_F(ButtonTest, ANormalTextureBringsItsOverTextureAsHighlightOrSwitchesTheHighlightOff)
{
    // The highlight was never named: it is found from the normal texture's name with "_over"
    // appended.
    EXPECT_TEXT_EQ(Button->GetHighlight(), TEXT("SampleUI.Button.Normal_over"));
    EXPECT_EQ(Button->GetNoHighlight(), 0u);

    // "SampleUI.Button.Pushed" has no "_over" partner, so the highlight stays empty and the
    // no-highlight option is set although the option word passed in was 0.
    NCButton Plain(TEXT("SampleUI.Button.Pushed"), TEXT("SampleUI.Button.Pushed"), 0);
    EXPECT_TEXT_EQ(Plain.GetHighlight(), TEXT(""));
    EXPECT_EQ(Plain.GetNoHighlight(), NCButton::OPTION_NoHighlight);
}

TEST_F(ButtonTest, AButtonOfFoundTexturesIsTheButtonOfTheirNames)
{
    // With an "_over" texture and without one.
    for (const TCHAR* Normal : {TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed")})
    {
        const TCHAR* Pushed = TEXT("SampleUI.Button.Pushed");
        const NCButton ByName(Normal, Pushed, 0);
        // This constructor gets the highlight texture handed in, while the one taking names looks
        // it up itself. Both must end with the same textures and the same no-highlight flag.
        const NCButton Found(FindEngineTexture(Normal), FindEngineTexture(Pushed),
                             FindEngineTexture(*(FString(Normal) + TEXT("_over"))));
        // Joins the five texture names and the flag into one string, so a single comparison covers
        // them all and a failure shows which part differs.
        const auto Textures = [](const NCButton& Button) {
            return Button.GetForeground() + TEXT("|") + Button.GetBackground() + TEXT("|") + Button.GetHighlight() +
                   TEXT("|") + Button.GetDrop() + TEXT("|") + Button.GetDisableTexture() +
                   FString::Printf(TEXT("|%u"), Button.GetNoHighlight());
        };
        EXPECT_TEXT_EQ(Textures(Found), Textures(ByName));
    }
}

TEST_F(ButtonTest, CaptionsComeFromTextsOrSystemStringsInRange)
{
    struct FCase
    {
        INT Id;
        const TCHAR* Text;
        const TCHAR* Caption;
        INT Index;
    } Cases[] = {
        {10000, nullptr, TEXT(""), 10000},
        {-5, nullptr, TEXT(""), -5},
        {0, TEXT(""), TEXT(""), -1},
        {0, TEXT("OK"), TEXT("OK"), -1},
    };
    for (const FCase& Case : Cases)
    {
        // A caption left over from before would show up in the rows that expect an empty one.
        Button->SetButtonName(TEXT("previous"));
        // The choice depends on the pointer and not on the content, so the empty text still goes
        // through the text overload. The Id of 0 in the text rows is not used for the call.
        if (Case.Text)
            Button->SetButtonName(FString(Case.Text));
        else
            Button->SetButtonName(Case.Id);
        EXPECT_TEXT_EQ(Button->GetButtonName(), Case.Caption) << Case.Id;
        EXPECT_EQ(Button->GetButtonNameIndex(), Case.Index) << Case.Id;
    }
}

TEST_F(ButtonTest, ADisableDurationOfZeroOrLessTurnsTheTimerOff)
{
    // The positive duration comes first, so the two after it must also switch off a timer setting
    // that was really in use.
    for (INT Duration : {3000, 0, -1})
    {
        Button->SetDisableTimer(Duration);
        EXPECT_EQ(Button->GetDisableDuration(), Duration);
        ClickInside();
        EXPECT_EQ(Button->IsDisableCounting(), Duration > 0) << Duration;
        // Eight frames of half a second make 4 s, more than the 3 s duration, so the button is
        // enabled again before the next round clicks it.
        Tick(8, 0.5f);
    }
}

TEST_F(ButtonTest, ToolTipsAreKeptOnceTheTooltipRecordExists)
{
    // A button that was never registered with a parent has no tooltip record yet, so both setters
    // leave nothing behind and the getters answer with an empty text and -1.
    NCButton Loose;
    Loose.SetToolTip(FString(TEXT("Tip")));
    Loose.SetToolTip(12);
    EXPECT_TEXT_EQ(Loose.GetToolTip(), TEXT(""));
    EXPECT_EQ(Loose.GetTooltipTextID(), -1);

    Button->SetToolTip(FString(TEXT("Tip")));
    // An empty text does not erase the tip that is already there.
    Button->SetToolTip(FString());
    EXPECT_TEXT_EQ(Button->GetToolTip(), TEXT("Tip"));
    // A negative index reads back as -1, whereas 10000 is kept as given.
    Button->SetToolTip(-3);
    EXPECT_EQ(Button->GetTooltipTextID(), -1);
    Button->SetToolTip(10000);
    EXPECT_EQ(Button->GetTooltipTextID(), 10000);
}

// A content of three lines whose first line makes the short form: a plain text tooltip shows the
// short form above the button, one with a tooltip type the full content.
TEST_F(ButtonTest, TheTooltipIsDrawnAboveTheButtonShortUnlessItHasATooltipType)
{
    FCustomTooltip Content;
    FDrawItemInfo Line;
    Line.Type = 2;
    Line.Width = 50;
    Line.Height = 10;
    Line.TextureName = TEXT("Default.WhiteTexture");
    Content.DrawItems.AddItem(Line);
    // The flag stays set for the second and the third item, so both begin a new line. The three
    // lines are 10, 20 and 5 high.
    Line.bLineBreak = 1;
    Line.Height = 20;
    Content.DrawItems.AddItem(Line);
    Line.Height = 5;
    Content.DrawItems.AddItem(Line);
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    Device->RegisterDevice(Canvas());
    // Sets the content, sends the post-paint message straight to the button and returns the last
    // clip set while it was handled, which is the tooltip's box. The device's origin must be back
    // at 0, 0 afterwards, or later drawing would be shifted.
    const auto TooltipBox = [&] {
        Button->GetTooltipInfo()->SetTooltipInfo(Content);
        Canvas()->ClearCalls();
        EXPECT_EQ(Button->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Device), 0), 1);
        EXPECT_EQ(Device->GetOrg(), (NCPoint{0.f, 0.f}));
        FCanvasClip Last;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_SetClip)
                Last = Call.Clip;
        }
        return Last;
    };
    Button->SetToolTip(FString(TEXT("Tip")));
    // The box is 10 larger than its content both ways: 50 + 10 = 60 wide, and 10 + 10 = 20 high
    // for the first line alone. Its bottom edge touches the button's top.
    EXPECT_EQ(TooltipBox(), (FCanvasClip{ButtonX, ButtonY - 20, 60, 20}));
    Button->SetTooltipType(FString(TEXT("Text")));
    // All three lines give 10 + 20 + 5 = 35, and with the same 10 added the box is 45 high and
    // starts 45 above the button.
    EXPECT_EQ(TooltipBox(), (FCanvasClip{ButtonX, ButtonY - 45, 60, 45}));
}

TEST_F(ButtonTest, PressMoveOutAndReleaseOutsideGoesPushedThenNormalWithoutAClick)
{
    MoveTo(InsideX, InsideY);
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Highlight);
    Press(InsideX, InsideY);
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Pushed);
    // The last argument marks the mouse button as still held during the move, so this is a drag
    // out of the button and not a plain hover.
    MoveTo(OutsideX, OutsideY, 1);
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);
    Release(OutsideX, OutsideY);

    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
    // The click sound belongs to the press, so it is heard even though no click follows.
    EXPECT_TEXT_EQ(Sounds(), Lines({ClickSound}));
}

TEST_F(ButtonTest, AClickRaisesTheEventsThenNotifiesTheParentChain)
{
    ClickInside();

    // The order matters to receivers: both script events run before the parent gets its
    // notification, which carries the button's ID.
    EXPECT_TEXT_EQ(Journal(),
                   Lines({TEXT("OnClickButton Btn"), TEXT("OnClickButtonWithHandle Btn"), TEXT("0x501 7 7")}));
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Highlight);
}

TEST_F(ButtonTest, TheDisableTimerGreysTheButtonForItsDurationAndReportsStartAndEnd)
{
    Button->SetDisableTimer(3000);
    ClickInside();
    // The countdown starts after the click has been fully reported. The start is told twice, as a
    // notification and as a script event, both with 0; the end uses the same pair with 1.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnClickButton Btn"), TEXT("OnClickButtonWithHandle Btn"), TEXT("0x501 7 7"),
                                     TEXT("0x502 7 0"), TEXT("OnButtonTimer 0")}));
    EXPECT_FALSE(Button->IsEnabled());
    EXPECT_EQ(Button->GetTextColor(), NCButton::DisabledTextColor);
    // The pointer is still over the button, but a disabled button shows no highlight.
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);

    // While counting, a press sounds the failed click and neither pushes nor clicks.
    Journal().Empty();
    Press(InsideX, InsideY);
    Release(InsideX, InsideY);
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);
    // The sounds add up over the whole test: the click sound is from the press that started the
    // timer, the failed one from the press made while counting.
    EXPECT_TEXT_EQ(Sounds(), Lines({ClickSound, FailedSound}));

    // Six frames of half a second add up to exactly 3 s, which does not end the countdown yet; the
    // seventh goes past it.
    Tick(6, 0.5f);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
    Tick(1, 0.5f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnTimer -16711935"), TEXT("0x502 7 1"), TEXT("OnButtonTimer 1")}));
    EXPECT_TRUE(Button->IsEnabled());
    EXPECT_EQ(Button->GetTextColor(), NCButton::EnabledTextColor);
    // The highlight returns without a mouse move, since the pointer never left the button.
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Highlight);
}

TEST_F(ButtonTest, ADestroyedButtonLeavesNoLiveTimer)
{
    Button->SetDisableTimer(3000);
    ClickInside();
    Journal().Empty();
    // Kept for comparing addresses only; the button must not be used through it after the removal.
    const NCWindowBase* Destroyed = Button;
    RemoveWnd(Button);

    // A killed timer may still be listed with its old owner, so the check accepts an entry that is
    // marked as killed.
    for (const NCTimerInfo& Timer : Console->GetTimers())
        EXPECT_TRUE(Timer.Owner != Destroyed || Timer.bKilled);
    // Five seconds, well past the 3 s duration, so a timer still running would have reported by
    // now.
    Tick(10, 0.5f);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
}

TEST_F(ButtonTest, ADisabledButtonSoundsTheFailedClickAndIsNeverPushedOrClicked)
{
    Button->SetEnable(0);
    ClickInside();

    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>());
    // The failed sound takes the place of the normal click sound and is not added to it.
    EXPECT_TEXT_EQ(Sounds(), Lines({FailedSound}));
}

TEST_F(ButtonTest, EnterActivatesOnlyWithTheOptionWordExactlyOne)
{
    struct FCase
    {
        DWORD Option;
        TArray<FString> Expected;
    } Cases[] = {
        {1, Lines({TEXT("0x501 8 0")})},
        {3, {}},
        {0, {}},
    };
    for (const FCase& Case : Cases)
    {
        NCButton* Keyed = AddButton(Frame, TEXT("Keyed"), 8, 20.f, 80.f, Case.Option);
        Journal().Empty();
        // 0x0D is the Enter key. The message goes straight to the button, so the test does not
        // depend on which window has the focus.
        Keyed->DispatchWndMsg(WM_KEYDOWN, 0x0D, 0);
        EXPECT_TEXT_EQ(Journal(), Case.Expected) << Case.Option;
        // Removed so that the next round's button of the same name and place is the only one.
        RemoveWnd(Keyed);
    }
}

TEST_F(ButtonTest, PaintDrawsTheTextureOfTheStateAndTheDisabledTexture)
{
    // The last texture drawn at the button's corner is the one that stays visible, whatever was
    // drawn beneath it.
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Normal")));
    MoveTo(InsideX, InsideY);
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Normal_over")));
    Press(InsideX, InsideY);
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Pushed")));
    // The press is ended first, so the disabled texture is checked on a button that is no longer
    // held.
    Release(InsideX, InsideY);
    Button->SetEnable(0);
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Disabled")));
}

TEST_F(ButtonTest, TheCaptionIsDrawnCentredInTheTextColour)
{
    Button->SetButtonName(FString(TEXT("OK")));
    Paint();
    const FCanvasCall* Text = nullptr;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawText)
            Text = &Call;
    }
    ASSERT_NE(Text, nullptr);
    EXPECT_TEXT_EQ(Text->Text, TEXT("OK"));
    EXPECT_EQ(Text->Font.Color, NCButton::EnabledTextColor);
    FTextSize Size;
    // The button is 90 by 26: 86 is its width less the gap of 4, and 45 and 13 are its half width
    // and half height. The caption's offset is cut to a whole number before it is compared.
    NCGDevice::GetTextSizeTTF(TEXT("OK"), Size, Button->GetFontDrawInfo(), 86, 0, nullptr, 0);
    EXPECT_EQ(Text->X, static_cast<FLOAT>(ButtonX + static_cast<INT>(45.f - Size.Width * 0.5f)));
    EXPECT_EQ(Text->Y, static_cast<FLOAT>(ButtonY + static_cast<INT>(13.f - Size.Height * 0.5f)));
}

TEST_F(ButtonTest, AnItemDraggedOverShowsTheDropTextureUntilThePaintAfterTheDragEnds)
{
    Button->SetDrop(TEXT("SampleUI.Button.Pushed"));
    // The message alone does not make the drop state last: the paint checks whether the console is
    // still dragging.
    Console->SetDragDropState(1, nullptr, nullptr, Frame);
    Button->DispatchWndMsg(WM_NC_DRAGITEM, 0, 0);
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Pushed")));
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Drop);

    Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    // This paint still draws the drop texture and resets the state only afterwards, so the normal
    // texture appears one paint later.
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Pushed")));
    EXPECT_EQ(Button->GetButtonState(), NCButton::BS_Normal);
    EXPECT_TEXT_EQ(PaintedButtonTextures().Last(), FString(TEXT("SampleUI.Button.Normal")));
}

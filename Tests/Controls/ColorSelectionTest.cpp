// The colour selection control: its parts laid out in one row, typing into the fields, the colour
// dialog cancelled and accepted (through the scripted dialog), the notification to the parent,
// and the swatch painted in the colour.
#include "ControlsTest.h"

#include "ColorDialog.h"
#include "Texture.h"
#include "Controls/NCColorSelectionCtrl.h"
#include "Controls/NCTextureCtrl.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextBox.h"

namespace
{
// The control at (20, 30) in a frame at (100, 100).
constexpr INT ColorCtrlX = 120;
constexpr INT ColorCtrlY = 130;
// The frame writes this id as the first number of a notification line, so it ties a line to this
// control.
constexpr INT ColorCtrlID = 7;

// Places one colour control in a frame that writes down the notifications it receives. The tests
// drive the control by field messages or by clicks, then read its colour, its field texts and the
// journal.
class ColorSelectionTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // The base has to come first: it builds the console and the root window that AddFrame
        // registers with.
        ControlsTest::SetUp();
        // The scripted dialog is shared by the tests, so an answer left by an earlier one has to
        // go.
        ColorDialogStub_Reset();
        Frame = AddFrame(TEXT("Colours"), NewScript(), 100.f, 100.f, 300.f, 100.f);
        Control = new NCColorSelectionCtrl;
        Control->SetControlID(ColorCtrlID);
        // The size is given as zero because the control sizes itself; the first test finds it 210
        // by 18.
        Control->SetPosition(20.f, 30.f, 0.f, 0.f);
        ASSERT_NE(Frame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        // Drops whatever loading and showing the windows wrote, so that each test compares only
        // its own lines.
        Journal().Empty();
    }

    void TearDown() override
    {
        ColorDialogStub_Reset();
        ControlsTest::TearDown();
    }

    // The texts come in the order red, green, blue, whatever the order of the child windows.
    TArray<FString> FieldTexts() const
    {
        TArray<FString> Texts;
        for (INT Part : {NCColorSelectionCtrl::PART_RedField, NCColorSelectionCtrl::PART_GreenField,
                         NCColorSelectionCtrl::PART_BlueField})
            Texts.AddItem(Control->GetField(Part)->GetBuffer());
        return Texts;
    }

    void ClickPicker()
    {
        // The rectangle is read at each click, so the click follows a moved control. Five pixels
        // inside the corner is well within the 20 by 16 button.
        const NCRect Rect = Control->GetPickerButton()->GetWindowRect();
        Press(static_cast<INT>(Rect.X) + 5, static_cast<INT>(Rect.Y) + 5);
        Release(static_cast<INT>(Rect.X) + 5, static_cast<INT>(Rect.Y) + 5);
    }

    // The notifications the frame received, without the button's script events.
    static TArray<FString> Notifications()
    {
        TArray<FString> Sent;
        for (const FString& Line : Journal())
        {
            // The frame starts a line with the message number in hex, so the first five characters
            // are enough to tell a notification from a script event such as OnClickButton.
            if (Line.Left(5).Equals(TEXT("0x501")))
                Sent.AddItem(Line);
        }
        return Sent;
    }

    static FString Notification(DWORD Color)
    {
        // The frame prints the value as a signed number, so the expected text must too: 0xFFFF0000
        // becomes "0x501 7 -65536".
        return FString::Printf(TEXT("0x501 %d %d"), ColorCtrlID, static_cast<INT>(Color));
    }

    NCControlsTestFrame* Frame = nullptr;
    NCColorSelectionCtrl* Control = nullptr;
};

// Gives a place relative to the control's first position, as "x y widthxheight". The origin is a
// constant, so the result only holds until the frame is moved.
FString PartPlace(NCWindowBase* Part)
{
    const NCRect Rect = Part->GetWindowRect();
    return FString::Printf(TEXT("%d %d %dx%d"), static_cast<INT>(Rect.X) - ColorCtrlX,
                           static_cast<INT>(Rect.Y) - ColorCtrlY, static_cast<INT>(Rect.Width),
                           static_cast<INT>(Rect.Height));
}
}

TEST_F(ColorSelectionTest, ThePartsStandInOneRowCentredOnTheControl)
{
    EXPECT_EQ(Control->GetWindowRect().Width, 210.f);
    EXPECT_EQ(Control->GetWindowRect().Height, 18.f);
    TArray<FString> Places;
    TArray<FString> Texts;
    // The walk follows the child list, so the comparison below fixes the order of the parts as
    // well as their places.
    for (NCChildNode* Node = Control->GetChildHead(); Node; Node = Node->Next)
    {
        NCWindowBase* Part = Node->Handle->Window;
        Places.AddItem(PartPlace(Part));
        if (auto* Label = Cast<NCTextBox>(Part))
        {
            Texts.AddItem(Label->GetText(0));
            EXPECT_EQ(Label->GetTextColor(), 0xFFDCDCDCu);
        }
        if (auto* Field = Cast<NCEditBox>(Part))
        {
            Texts.AddItem(FString::Printf(TEXT("field %d"), Field->GetControlID()));
            EXPECT_EQ(Field->GetType(), NCEditBox::EDIT_Number);
        }
    }
    // Parts 16 high start at 1 and parts 12 high at 3, which centres both in 18. A label ends 2
    // pixels before its field (21 + 17 + 2 = 40), and a field 5 pixels before the next part (40 +
    // 30 + 5 = 75).
    EXPECT_EQ(Places, Lines({TEXT("0 1 16x16"), TEXT("21 3 17x12"), TEXT("40 1 30x16"), TEXT("75 3 17x12"),
                             TEXT("94 1 30x16"), TEXT("129 3 17x12"), TEXT("148 1 30x16"), TEXT("183 1 20x16")}));
    EXPECT_EQ(Texts, Lines({TEXT("R:"), TEXT("field 2"), TEXT("G:"), TEXT("field 3"), TEXT("B:"), TEXT("field 4")}));
    EXPECT_TEXT_EQ(Control->GetSwatch()->GetTextureName(), TEXT("Default.WhiteTexture"));
    EXPECT_EQ(Control->GetPickerButton()->GetControlID(), 1);
    EXPECT_EQ(Control->GetSelectedColor().DWColor(), 0u) << "transparent black until set";

    Frame->SetPosition(150.f, 120.f, 300.f, 100.f);
    // The frame's 150 plus the control's 20 gives 170; the button is 183 further on, at 353.
    EXPECT_EQ(Control->GetSwatch()->GetWindowRect().X, 170.f) << "the parts move with the control";
    EXPECT_EQ(Control->GetPickerButton()->GetWindowRect().X, 353.f);
}

TEST_F(ColorSelectionTest, AFieldsNotificationStoresItsLowByteAndTintsTheSwatchWithoutNotifying)
{
    // Red, green, blue, alpha: as a DWORD this is 0x280A141E, with alpha in the top byte. The
    // cases below start from it.
    Control->SetSelectedColor(FColor(10, 20, 30, 40));
    Journal().Empty();
    const struct
    {
        INT Part;
        const TCHAR* Text;
        DWORD Expected;
    } Cases[] = {
        {NCColorSelectionCtrl::PART_GreenField, TEXT("255"), 0x280AFF1E},
        {NCColorSelectionCtrl::PART_RedField, TEXT("300"), 0x282CFF1E},
        {NCColorSelectionCtrl::PART_BlueField, TEXT("abc"), 0x282CFF00},
        {NCColorSelectionCtrl::PART_RedField, TEXT(""), 0x2800FF00},
    };
    // Each case builds on the colour the one before left. 300 is 0x12C, so red keeps 0x2C; text
    // without digits and empty text both give 0. Alpha stays 0x28 throughout.
    for (const auto& Case : Cases)
    {
        NCEditBox* Field = Control->GetField(Case.Part);
        Field->SetString(Case.Text);
        // The message is sent by hand, so the case needs no real change of focus.
        Field->SendEventMessage(NCEditBox::NOTIFY_FocusLost);
        EXPECT_EQ(Control->GetSelectedColor().DWColor(), Case.Expected) << Utf8(FString(Case.Text));
        const FColor Tint = Control->GetSwatch()->GetColorModify();
        // Both sides are rebuilt from three channels, which leaves alpha out of the comparison.
        EXPECT_EQ(FColor(Tint.R, Tint.G, Tint.B), FColor(Control->GetSelectedColor().R, Control->GetSelectedColor().G,
                                                           Control->GetSelectedColor().B));
    }
    EXPECT_EQ(Journal(), Lines({})) << "typing notifies nobody";

    // Typed keys reach the control through the field's own notifications.
    NCEditBox* Green = Control->GetField(NCColorSelectionCtrl::PART_GreenField);
    // The field still holds 255; it is emptied so that the three digits make exactly 128.
    Green->SetString(TEXT(""));
    const NCRect Rect = Green->GetWindowRect();
    // The click gives the field the focus, without which the characters sent to the console would
    // not reach it.
    Press(static_cast<INT>(Rect.X) + 3, static_cast<INT>(Rect.Y) + 3);
    Release(static_cast<INT>(Rect.X) + 3, static_cast<INT>(Rect.Y) + 3);
    for (TCHAR Digit : {TEXT('1'), TEXT('2'), TEXT('8')})
        Send(WM_CHAR, Digit, 0);
    EXPECT_EQ(Control->GetSelectedColor().G, 128);
}

TEST_F(ColorSelectionTest, TheDialogStartsFromTheColourAndAnAcceptedColourFillsTheFieldsAndNotifiesOnce)
{
    Control->SetSelectedColor(FColor(0x11, 0x22, 0x33, 0x44));
    Journal().Empty();
    // After a reset the scripted dialog answers as if cancelled.
    ClickPicker();
    ASSERT_EQ(ColorDialogStub_OpenCount(), 1);
    // A copy is kept, because the last part of the test compares its table pointer with that of a
    // later request.
    const CHOOSECOLORA Request = ColorDialogStub_LastRequest();
    EXPECT_EQ(Request.lStructSize, sizeof(CHOOSECOLORA));
    EXPECT_EQ(Request.hwndOwner, GConsoleHwnd);
    // The dialog's colour has blue above green above red and no alpha, so 0x11, 0x22, 0x33 become
    // 0x332211 and the 0x44 is not passed on.
    EXPECT_EQ(Request.rgbResult, 0x332211u) << "red in the low byte";
    EXPECT_EQ(Request.Flags, static_cast<DWORD>(CC_FULLOPEN | CC_RGBINIT));
    EXPECT_EQ(Control->GetSelectedColor().DWColor(), 0x44112233u) << "cancelled: nothing changes";
    EXPECT_EQ(FieldTexts(), Lines({TEXT("17"), TEXT("34"), TEXT("51")}));
    EXPECT_EQ(Notifications(), Lines({})) << "cancelled: nothing sent";

    ColorDialogStub_Accept(RGB(255, 0, 0), 1);
    ClickPicker();
    EXPECT_EQ(FieldTexts(), Lines({TEXT("255"), TEXT("0"), TEXT("0")}));
    EXPECT_EQ(Control->GetSelectedColor().DWColor(), 0xFFFF0000u) << "a picked colour is opaque";
    // The journal has not been emptied since before the first click, so this single line covers
    // the cancelled and the accepted dialog together.
    EXPECT_EQ(Notifications(), Lines({*Notification(0xFFFF0000)}));

    ColorDialogStub_Cancel();
    ClickPicker();
    const CHOOSECOLORA Again = ColorDialogStub_LastRequest();
    // The pointers are compared, not the contents: the table has to outlast a single opening for
    // the user's custom colours to survive.
    EXPECT_EQ(Again.lpCustColors, Request.lpCustColors) << "one table of custom colours";
    EXPECT_EQ(Again.lpCustColors[0], RGB(255, 0, 0)) << "the custom colour the user kept";
}

TEST_F(ColorSelectionTest, TheSwatchIsPaintedInTheColourAndTheButtonShowsItsCaption)
{
    Control->SetSelectedColor(FColor(0, 200, 100, 0));
    Paint();
    UBOOL bSwatch = 0;
    UBOOL bCaption = 0;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        // Gives null for a call whose material is not a texture, and such calls are passed over.
        const auto* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Texture && Texture->GetName().Equals(TEXT("Default.WhiteTexture")) && Call.X == ColorCtrlX &&
            Call.Y == ColorCtrlY + 1)
        {
            // Without this flag the checks inside the loop would pass unnoticed if no tile
            // matched.
            bSwatch = 1;
            EXPECT_EQ(Call.Width, 16.f);
            EXPECT_EQ((FColor(Call.Color.R, Call.Color.G, Call.Color.B)), FColor(0, 200, 100));
        }
        bCaption |= Call.Op == COP_DrawText && Call.Text.Equals(TEXT("..."));
    }
    EXPECT_TRUE(bSwatch);
    EXPECT_TRUE(bCaption);
}

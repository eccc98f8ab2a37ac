// The check box and the radio button: captions, textures, clicks with their notifications and
// script event, the exclusive selection within a radio group, script handles and paint.
#include "ControlsTest.h"
#include "ExactText.h"

#include "GameData.h"
#include "Controls/NCCheckBox.h"
#include "Window/NCGDevice.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Handles/UCheckBoxHandle.h"
#include "Handles/URadioButtonHandle.h"

namespace
{
// The frame at (100, 100); controls at (20, Y) inside it, 100 x 16.
constexpr INT BoxX = 120;
constexpr INT BoxId = 11;
// The first four follow the order of the texture slots: checked, unchecked, disabled, disabled
// checked. The last two are the radio button's own checked and unchecked boxes. The tests refer to
// them by index, so the order must stay.
const TCHAR* const DefaultTextures[] = {
    TEXT("QvUI.Control.CheckBox_Checked"),   TEXT("QvUI.Control.CheckBox"),
    TEXT("QvUI.Control.CheckBox_Unable"),    TEXT("QvUI.Control.CheckBox_Checked_unable"),
    TEXT("QvUI_CH3.RadioCtrl.RadioButton2"), TEXT("QvUI_CH3.RadioCtrl.RadioButton1"),
};

class CheckBoxTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Declared before the console starts, which looks the script event names up.
        ControlsScriptClass()->DeclareScriptFunction(TEXT("OnClickCheckBox"), sizeof(FString), [](UObject*, void* Parms) {
            // The event is declared with a parameter block the size of one FString, so the block
            // can be read directly as the control's name.
            Note(TEXT("OnClickCheckBox ") + *static_cast<const FString*>(Parms));
        });
        ControlsTest::SetUp();
        // Registered before any control is added, because a control looks up its default textures
        // when it is created in its parent. The size of 16 by 16 returns in the paint test as the
        // source width.
        for (const TCHAR* Name : DefaultTextures)
            RegisterEngineTexture(new UTexture(Name, FImage(16, 16)));
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Box = Add(Frame, new NCCheckBox(TEXT("Opt"), 0, 0, 0), TEXT("Check"), BoxId, 20.f);
        Journal().Empty();
    }

    // Name, ID and rectangle are set before the control is registered. Registering also fills its
    // empty texture slots, so textures of its own must be set before this call.
    template <typename T>
    T* Add(NCWindowBase* Parent, T* Control, const TCHAR* Name, INT Id, FLOAT Y)
    {
        NameAsLoaded(Control, Name, Parent);
        Control->SetControlID(Id);
        Control->SetPosition(20.f, Y, 100.f, 16.f);
        EXPECT_NE(Parent->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        return Control;
    }

    NCRadioButton* AddRadio(NCWindowBase* Parent, const TCHAR* Name, INT Id, INT Group, UBOOL bChecked, FLOAT Y)
    {
        return Add(Parent, new NCRadioButton(0, bChecked, Group), Name, Id, Y);
    }

    // Clicks 5 units inside the control's current corner through the console's input, so the
    // control under that point gets it. No move is needed first.
    void Click(NCWnd* Control)
    {
        const NCRect Rect = Control->GetWindowRect();
        Press(static_cast<INT>(Rect.X) + 5, static_cast<INT>(Rect.Y) + 5);
        Release(static_cast<INT>(Rect.X) + 5, static_cast<INT>(Rect.Y) + 5);
    }

    // Returns the names in the order of the first four default textures, so both lists can be
    // compared directly.
    static TArray<FString> Textures(const NCCheckBox* Control)
    {
        FString Checked, Unchecked, Disabled, DisabledChecked;
        Control->GetTex(Checked, Unchecked, Disabled, DisabledChecked);
        TArray<FString> Names;
        for (const FString& Name : {Checked, Unchecked, Disabled, DisabledChecked})
            Names.AddItem(Name);
        return Names;
    }

    NCControlsTestFrame* Frame = nullptr;
    NCCheckBox* Box = nullptr;
};
}

TEST_F(CheckBoxTest, TheCaptionIsTheTextUnlessTheIndexIsPositive)
{
    ASSERT_NE(GQvGameData, nullptr);
    // Gives the index 469 a known string, so the expected caption does not depend on loaded game
    // data.
    GQvGameData->SetSystemString(469, TEXT("gold"));
    struct FCase
    {
        const char* Label;
        INT Index;
        const TCHAR* Text;
        const TCHAR* Caption;
        INT CaptionIndex;
    } Cases[] = {
        {"text", -1, TEXT("Hi"), TEXT("Hi"), -1},
        {"empty text", -1, TEXT(""), TEXT(""), -1},
        {"null text", -1, nullptr, TEXT(""), -1},
        {"system string", 469, nullptr, TEXT("gold"), 469},
        {"index past the table", 10000, nullptr, TEXT(""), 10000},
        {"index 0", 0, nullptr, TEXT(""), 0},
    };
    for (const FCase& Case : Cases)
    {
        // An index of 0 or more goes to the constructor taking an index; -1 selects the one taking
        // a text, which also reports -1 as its index.
        NCCheckBox Made = Case.Index >= 0 ? NCCheckBox(Case.Index, 0, 0, 0) : NCCheckBox(Case.Text, 0, 0, 0);
        EXPECT_TEXT_EQ(Made.GetCaption(), Case.Caption) << Case.Label;
        EXPECT_EQ(Made.GetTitleIndex(), Case.CaptionIndex) << Case.Label;
    }

    // Setting an index drops the box's own text, and the caption then comes from the string table.
    Box->SetTitleIndex(469);
    EXPECT_TRUE(Box->GetTitleText().IsEmpty());
    EXPECT_TEXT_EQ(Box->GetCaption(), TEXT("gold"));
    Box->SetTitleText(TEXT("Again"));
    // Setting a text later resets the index to 0, not to the -1 that the text constructor leaves.
    EXPECT_EQ(Box->GetTitleIndex(), 0);
    EXPECT_TEXT_EQ(Box->GetCaption(), TEXT("Again"));
}

TEST_F(CheckBoxTest, CreationFillsOnlyEmptyTextureSlotsAndARadioButtonTakesItsOwnBoxes)
{
    EXPECT_TEXT_EQ(Textures(Box), Lines({DefaultTextures[0], DefaultTextures[1], DefaultTextures[2], DefaultTextures[3]}));
    EXPECT_TRUE(Box->IsCheckBox());

    auto* Custom = new NCCheckBox(TEXT("Custom"), 0, 0, 0);
    // A null and an empty name both leave their slot empty, so registering the box fills these
    // three with the defaults and keeps the first.
    Custom->SetTex(TEXT("SampleUI.Button.Pushed"), nullptr, TEXT(""), nullptr);
    Add(Frame, Custom, TEXT("Custom"), 12, 40.f);
    EXPECT_TEXT_EQ(Textures(Custom),
              Lines({TEXT("SampleUI.Button.Pushed"), DefaultTextures[1], DefaultTextures[2], DefaultTextures[3]}));

    NCRadioButton* Radio = AddRadio(Frame, TEXT("Radio"), 13, 1, 0, 60.f);
    EXPECT_FALSE(Radio->IsCheckBox());
    // The radio button replaces just the checked and unchecked boxes; both disabled textures are
    // shared with the check box.
    EXPECT_TEXT_EQ(Textures(Radio), Lines({DefaultTextures[4], DefaultTextures[5], DefaultTextures[2], DefaultTextures[3]}));
}

TEST_F(CheckBoxTest, SetTexReplacesOnlyNamedSlotsAndGetTexReportsEmptySlotsAsEmpty)
{
    // Never registered, so no defaults are filled in and the four slots read back as empty names.
    NCCheckBox Unregistered(TEXT("Loose"), 0, 0, 0);
    EXPECT_TEXT_EQ(Textures(&Unregistered), Lines({TEXT(""), TEXT(""), TEXT(""), TEXT("")}));
    Unregistered.SetTex(nullptr, TEXT("SampleUI.Button.Normal"), nullptr, nullptr);
    // The empty name for the second slot must not clear the texture set by the line before.
    Unregistered.SetTex(nullptr, TEXT(""), TEXT("SampleUI.Button.Disabled"), nullptr);
    EXPECT_TEXT_EQ(Textures(&Unregistered),
              Lines({TEXT(""), TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Disabled"), TEXT("")}));
}

TEST_F(CheckBoxTest, AClickTogglesNotifiesTheNewStateAndRaisesTheScriptEvent)
{
    Click(Box);
    EXPECT_TRUE(Box->IsChecked());
    Click(Box);
    EXPECT_FALSE(Box->IsChecked());
    // The parent's notification comes before the script event and carries the state after the
    // click: 1 when checked, 0 when unchecked.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 11 1"), TEXT("OnClickCheckBox Check"), TEXT("0x501 11 0"),
                                     TEXT("OnClickCheckBox Check")}));
}

TEST_F(CheckBoxTest, ADisabledOrEditableBoxIgnoresClicks)
{
    struct FCase
    {
        const char* Label;
        // Lambdas without captures convert to plain function pointers, so the box is passed in as
        // an argument.
        void (*Prepare)(NCCheckBox*);
        void (*Restore)(NCCheckBox*);
    } Cases[] = {
        {"disabled", [](NCCheckBox* B) { B->SetEnable(0); }, [](NCCheckBox* B) { B->SetEnable(1); }},
        {"editable", [](NCCheckBox* B) { B->AddWindowStyle(NCWS_Editable); },
         [](NCCheckBox* B) { B->RemoveWindowStyle(NCWS_Editable); }},
    };
    for (const FCase& Case : Cases)
    {
        Case.Prepare(Box);
        // The box toggles on the button going down, so this one message is enough. It is sent
        // directly, so the box itself has to refuse it.
        Box->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        EXPECT_FALSE(Box->IsChecked()) << Case.Label;
        EXPECT_TEXT_EQ(Journal(), TArray<FString>()) << Case.Label;
        Case.Restore(Box);
    }
    // Shows that the box still works once both conditions are undone, so the refusals above were
    // not due to a dead box.
    Box->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Box->IsChecked());
}

TEST_F(CheckBoxTest, ARadioClickChecksItAndUnchecksOnlySiblingsOfItsGroup)
{
    NCRadioButton* First = AddRadio(Frame, TEXT("First"), 31, 3, 1, 40.f);
    NCRadioButton* Second = AddRadio(Frame, TEXT("Second"), 32, 3, 0, 60.f);
    // Differs from the clicked radio button in its group alone, while the one in the other frame
    // shares the group but not the parent. Both must stay checked.
    NCRadioButton* OtherGroup = AddRadio(Frame, TEXT("Other"), 41, 4, 1, 80.f);
    // Begins at 320, below the first frame's bottom edge at 300, so it does not cover the radio
    // buttons clicked there.
    NCControlsTestFrame* Elsewhere = AddFrame(TEXT("Elsewhere"), NewScript(), 100.f, 320.f, 300.f, 100.f);
    NCRadioButton* OtherParent = AddRadio(Elsewhere, TEXT("Far"), 33, 3, 1, 20.f);
    Journal().Empty();

    Click(Second);
    EXPECT_TRUE(Second->IsChecked());
    EXPECT_FALSE(First->IsChecked());
    EXPECT_TRUE(OtherGroup->IsChecked());
    EXPECT_TRUE(OtherParent->IsChecked());
    // The sibling is unchecked silently: only the clicked radio button notifies, and the check
    // box's script event is not raised.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 32 1")}));

    Journal().Empty();
    // A second click does not uncheck a radio button, but the parent is notified again with 1.
    Click(Second);
    EXPECT_TRUE(Second->IsChecked());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 32 1")}));
}

TEST_F(CheckBoxTest, ARadioButtonWithoutParentIsCheckedAlone)
{
    // With no parent there are no siblings to go through, and the click must cope with that.
    NCRadioButton Loose(0, 0, 3);
    Loose.DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Loose.IsChecked());
}

TEST_F(CheckBoxTest, EachControlBindsItsOwnScriptHandleClassUntilItIsDestroyed)
{
    NCRadioButton* Radio = AddRadio(Frame, TEXT("Radio"), 13, 1, 0, 60.f);
    UWindowHandle* BoxHandle = Box->GetScriptHandle();
    UWindowHandle* RadioHandle = Radio->GetScriptHandle();
    ASSERT_NE(BoxHandle, nullptr);
    ASSERT_NE(RadioHandle, nullptr);
    EXPECT_TRUE(BoxHandle->IsA(UCheckBoxHandle::StaticClass()));
    EXPECT_TRUE(RadioHandle->IsA(URadioButtonHandle::StaticClass()));
    EXPECT_EQ(BoxHandle->GetTargetWnd(), Box);
    EXPECT_EQ(RadioHandle->GetTargetWnd(), Radio);

    // The handles outlive their controls. Removing a control has to clear the handle's target, or
    // a script would keep a pointer to a destroyed window.
    RemoveWnd(Box);
    RemoveWnd(Radio);
    EXPECT_EQ(BoxHandle->GetTargetWnd(), nullptr);
    EXPECT_EQ(RadioHandle->GetTargetWnd(), nullptr);
}

TEST_F(CheckBoxTest, PaintDrawsTheBoxOfTheStateBesideTheCaption)
{
    FTextSize Caption;
    NCGDevice::GetTextSizeTTF(TEXT("Opt"), Caption, Box->GetFontDrawInfo(), 0, 0, nullptr, 0);
    // When left aligned, the caption starts at the control's edge and the box follows it after a
    // gap of 4. Otherwise the box comes first, and its width of 12 plus the same gap puts the
    // caption at 16.
    const INT LeftAlignedBoxX = BoxX + static_cast<INT>(Caption.Width) + 4;
    struct FCase
    {
        const char* Label;
        UBOOL bRadio;
        UBOOL bChecked;
        UBOOL bDisabled;
        UBOOL bLeftAligned;
        const TCHAR* Texture;
        INT BoxX;
        BYTE Alpha;
        DWORD CaptionColor;
        INT CaptionX;
    } Cases[] = {
        {"unchecked", 0, 0, 0, 0, DefaultTextures[1], BoxX, 255, 0xFFDCDCDC, BoxX + 16},
        {"checked", 0, 1, 0, 0, DefaultTextures[0], BoxX, 255, 0xFFDCDCDC, BoxX + 16},
        {"disabled", 0, 0, 1, 0, DefaultTextures[2], BoxX, 255, 0xFF808080, BoxX + 16},
        {"disabled checked", 0, 1, 1, 0, DefaultTextures[3], BoxX, 255, 0xFF808080, BoxX + 16},
        {"radio checked", 1, 1, 0, 0, DefaultTextures[4], BoxX, 255, 0xFFDCDCDC, BoxX + 16},
        {"radio disabled", 1, 0, 1, 0, DefaultTextures[5], BoxX, 100, 0xFF808080, BoxX + 16},
        {"left aligned", 0, 1, 0, 1, DefaultTextures[0], LeftAlignedBoxX, 255, 0xFFDCDCDC, BoxX},
        {"left aligned radio disabled", 1, 0, 1, 1, DefaultTextures[2], LeftAlignedBoxX, 255, 0xFF808080, BoxX},
    };
    for (const FCase& Case : Cases)
    {
        // Both kinds are handled through the check box type, so the radio button's differences
        // must come from its own overrides.
        NCCheckBox* Control = Case.bRadio ? new NCRadioButton(0, Case.bChecked, 1) : new NCCheckBox(0, Case.bChecked, 0, 0);
        Control->SetTitleText(TEXT("Opt"));
        Control->SetLeftAligned(Case.bLeftAligned);
        Add(Frame, Control, TEXT("Painted"), 20, 60.f);
        Control->SetEnable(!Case.bDisabled);
        Paint();

        const FCanvasCall* Tile = nullptr;
        const FCanvasCall* Text = nullptr;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            // The frame is at 100 and the control at 60 inside it, so its box and caption are
            // drawn at 160. This leaves out the check box from the set-up, which sits at 120.
            if (Call.Y != 160.f)
                continue;
            if (Call.Op == COP_DrawTile)
                Tile = &Call;
            else if (Call.Op == COP_DrawText)
                Text = &Call;
        }
        ASSERT_NE(Tile, nullptr) << Case.Label;
        ASSERT_NE(Text, nullptr) << Case.Label;
        const UTexture* Texture = dynamic_cast<const UTexture*>(Tile->Material);
        ASSERT_NE(Texture, nullptr) << Case.Label;
        EXPECT_TEXT_EQ(Texture->GetName(), Case.Texture) << Case.Label;
        EXPECT_EQ(Tile->X, static_cast<FLOAT>(Case.BoxX)) << Case.Label;
        // The box is drawn 12 wide from a source 16 wide, so the whole texture is scaled down and
        // not cropped.
        EXPECT_EQ(Tile->Width, 12.f) << Case.Label;
        EXPECT_EQ(Tile->UL, 16.f) << Case.Label;
        EXPECT_EQ(Tile->Alpha, Case.Alpha) << Case.Label;
        EXPECT_TEXT_EQ(Text->Text, TEXT("Opt")) << Case.Label;
        EXPECT_EQ(Text->Font.Color, Case.CaptionColor) << Case.Label;
        EXPECT_EQ(Text->X, static_cast<FLOAT>(Case.CaptionX)) << Case.Label;
        // Removed so that the next case's control is the only one drawn in this row.
        RemoveWnd(Control);
    }
}

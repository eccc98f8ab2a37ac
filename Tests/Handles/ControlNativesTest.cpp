// The natives of the button, check box and tab handles, of the button, check box and effect
// button APIs, and the window handle's scroll window natives, run as compiled script code runs
// them.
#include "HandlesTest.h"

#include "Controls/NCCheckBox.h"
#include "Controls/NCEffectButton.h"
#include "Controls/NCScrollWnd.h"
#include "Controls/NCSliderBar.h"
#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"
#include "Handles/UButtonHandle.h"
#include "Handles/UCheckBoxHandle.h"
#include "Handles/UTabHandle.h"
#include "Handles/UUIAPI_WINDOW.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Console/NConsoleWnd.h"

namespace
{
// Handed to IMPLEMENT_CLASS below as the package of NCNoticeCountingWnd, the one window class this
// test defines itself.
constexpr const TCHAR* HANDLES_TEST_PACKAGE = TEXT("ControlNativesTests");

// A window that counts the control notifications it receives.
class NCNoticeCountingWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCNoticeCountingWnd, NCWnd)

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override
    {
        // A notification is counted and answered here with 1 without reaching the base class;
        // every other message goes on to Super, so the window otherwise behaves like a plain one.
        if (Msg == WM_NC_NOTIFY)
        {
            ++Notices;
            return 1;
        }
        return Super::DispatchWndMsg(Msg, wParam, lParam);
    }

    // Grows and is never reset, so the check box test reads one total over both of its passes.
    INT Notices = 0;
};

using FArguments = std::function<void(FScriptCall&)>;

// Stands in where a native takes no argument of its own, so that wrappers such as With below still
// have a callable to run after they have put the window name in front.
FArguments Nothing()
{
    return [](FScriptCall&) {};
}

class ControlNativesTest : public HandlesTest
{
protected:
    // Cast answers null when the window's handle has another class. The check is EXPECT_NE because
    // ASSERT_NE cannot be used in a function that returns a value; a test therefore goes on with
    // the null handle after this failure.
    template <typename THandle>
    static THandle* HandleOfWindow(NCWnd* Window)
    {
        auto* Handle = Cast<THandle>(Window->GetScriptHandle());
        EXPECT_NE(Handle, nullptr);
        return Handle;
    }
};
}

IMPLEMENT_CLASS(NCNoticeCountingWnd, 0, HANDLES_TEST_PACKAGE)

TEST_F(ControlNativesTest, ButtonNativesReachTheButtonAndLeaveResultsWithoutOne)
{
    NCButton* Button = AddWnd<NCButton>(TEXT("Btn"));
    auto* Handle = HandleOfWindow<UButtonHandle>(Button);
    // The start value is not 0, so reading 0 afterwards proves that the native wrote its result. A
    // start of 0 would also pass if the native did nothing.
    INT Value = 0x5A;
    Run(Handle, TEXT("GetButtonValue"), &Value);
    EXPECT_EQ(Value, 0);
    Run(Handle, TEXT("SetButtonValue"), [](FScriptCall& Call) { Call.Int(42); });
    Run(Handle, TEXT("GetButtonValue"), &Value);
    EXPECT_EQ(Value, 42);

    // The caption has two forms: SetNameText sets the text that GetButtonName reads back, while
    // SetButtonName takes a number that shows up in GetButtonNameIndex.
    Run(Handle, TEXT("SetNameText"), [](FScriptCall& Call) { Call.String(TEXT("Hello")); });
    FString Caption;
    Run(Handle, TEXT("GetButtonName"), &Caption);
    EXPECT_TRUE(Caption.Equals(TEXT("Hello")));
    Run(Handle, TEXT("SetButtonName"), [](FScriptCall& Call) { Call.Int(12000); });
    EXPECT_EQ(Button->GetButtonNameIndex(), 12000);
    Run(Handle, TEXT("SetEnable"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_FALSE(Button->IsEnabled());
    UBOOL bOver = 7;
    Run(Handle, TEXT("IsMouseOver"), &bOver);
    EXPECT_EQ(bOver, 0u);

    // An empty name leaves its texture.
    Button->SetBackground(TEXT("SampleUI.Button.Pushed"));
    // The names go to foreground, background and highlight in that order. The background was given
    // a texture just before, so that the empty second name has something to leave in place.
    Run(Handle, TEXT("SetTexture"), [](FScriptCall& Call) {
        Call.String(TEXT("SampleUI.Button.Normal")).String(TEXT("")).String(TEXT("SampleUI.Button.Normal_over"));
    });
    EXPECT_TRUE(Button->GetForeground().Equals(TEXT("SampleUI.Button.Normal")));
    EXPECT_TRUE(Button->GetBackground().Equals(TEXT("SampleUI.Button.Pushed")));
    EXPECT_TRUE(Button->GetHighlight().Equals(TEXT("SampleUI.Button.Normal_over")));

    // The API object is not tied to a window: its natives take the window's name as the first
    // argument and then the same arguments as the handle's native.
    UUIAPI_BUTTON* Api = NewObject<UUIAPI_BUTTON>();
    Run(Api, TEXT("SetButtonName"), [](FScriptCall& Call) { Call.String(TEXT("Btn")).Int(11000); });
    EXPECT_EQ(Button->GetButtonNameIndex(), 11000);

    // A window of another class takes nothing and writes nothing.
    NCWnd* Plain = AddWnd(TEXT("Plain"));
    // SetTargetWnd ties a button handle to a window that is no button, a pairing that the window's
    // own handle would not give. The natives must check the class of their target, and
    // GetButtonValue then leaves the script's variable at 0x5A.
    auto* Stranger = NewObject<UButtonHandle>();
    Stranger->SetTargetWnd(Plain);
    INT Untouched = 0x5A;
    Run(Stranger, TEXT("GetButtonValue"), &Untouched);
    Run(Stranger, TEXT("SetButtonValue"), [](FScriptCall& Call) { Call.Int(3); });
    EXPECT_EQ(Untouched, 0x5A);
}

// A check box handle bound by name and the API write a check box's fields directly: a radio
// button's parent hears nothing.
TEST_F(ControlNativesTest, CheckBoxNativesOfTheHandleAndTheAPIWriteTheFieldsDirectly)
{
    // The radio button is placed under the counting window, so a WM_NC_NOTIFY sent to its parent
    // would raise Notices.
    auto* Parent = AddWnd<NCNoticeCountingWnd>(TEXT("Panel"), nullptr, 0.f, 0.f, 200.f, 200.f);
    auto* Radio = new NCRadioButton(4, 0, 2);
    Place(Radio, TEXT("Radio"), Parent, 10.f, 10.f, 80.f, 16.f);
    auto* CheckBoxHandle = NewObject<UCheckBoxHandle>();
    CheckBoxHandle->SetWindowNameWithFullPath(TEXT("Panel.Radio"));
    // The same steps run twice, first through the handle and then through the API, which is told
    // apart below by its position in this array.
    UObject* Selves[] = {CheckBoxHandle, NewObject<UUIAPI_CHECKBOX>()};
    for (UObject* Self : Selves)
    {
        const UBOOL bApi = Self == Selves[1];
        SCOPED_TRACE(bApi ? "API" : "handle");
        // Builds the argument list for either route. SetCheck, for example, gets (1) through the
        // handle and ("Panel.Radio", 1) through the API; the name has to be pushed before the rest
        // because arguments are read in order.
        const auto With = [bApi](const FArguments& Rest) {
            // Rest is captured by copy, so the returned callable does not depend on the object
            // behind With's reference parameter.
            return [bApi, Rest](FScriptCall& Call) {
                if (bApi)
                    Call.String(TEXT("Panel.Radio"));
                Rest(Call);
            };
        };
        // The handle's pass leaves the button checked. Without this reset the API's SetCheck would
        // find the state already there and its check would prove nothing.
        Radio->SetChecked(0);
        Radio->SetDisabled(0);
        Run(Self, TEXT("SetCheck"), With([](FScriptCall& Call) { Call.Bool(1); }));
        UBOOL Checked = 0;
        Run(Self, TEXT("IsChecked"), With(Nothing()), &Checked);
        EXPECT_EQ(Checked, 1u);
        // ToggleDisable starts from the 0 set above and so disables. The check box's disabled flag
        // is separate from the window's enabled state, which stays true.
        Run(Self, TEXT("ToggleDisable"), With(Nothing()));
        EXPECT_TRUE(Radio->IsDisabled());
        EXPECT_TRUE(Radio->IsEnabled());
        Run(Self, TEXT("SetDisable"), With([](FScriptCall& Call) { Call.Bool(0); }));
        // Neither 0 nor 1, so an unwritten result cannot pass as an answer.
        UBOOL Disabled = 9;
        Run(Self, TEXT("IsDisable"), With(Nothing()), &Disabled);
        EXPECT_EQ(Disabled, 0u);
        Run(Self, TEXT("SetTitle"), With([](FScriptCall& Call) { Call.String(TEXT("Sound")); }));
        EXPECT_TRUE(Radio->GetTitleText().Equals(TEXT("Sound")));
    }
    // Read after both passes, so zero covers the natives of the handle and of the API alike.
    EXPECT_EQ(Parent->Notices, 0);
}

TEST_F(ControlNativesTest, EffectButtonAPIBeginsAndEndsTheEffect)
{
    auto* Effect = AddWnd<NCEffectButton>(TEXT("Effect"));
    UUIAPI_EFFECTBUTTON* Api = NewObject<UUIAPI_EFFECTBUTTON>();
    // One call stores the number as the effect data and starts both glow and blink; EndEffect
    // needs just the name and stops both.
    Run(Api, TEXT("BeginEffect"), [](FScriptCall& Call) { Call.String(TEXT("Effect")).Int(5); });
    EXPECT_EQ(Effect->GetEffectData(), 5);
    EXPECT_TRUE(Effect->IsGlowing());
    EXPECT_TRUE(Effect->IsBlinking());
    Run(Api, TEXT("EndEffect"), [](FScriptCall& Call) { Call.String(TEXT("Effect")); });
    EXPECT_FALSE(Effect->IsGlowing());
    EXPECT_FALSE(Effect->IsBlinking());
}

TEST_F(ControlNativesTest, ShortcutSlotAPIBindsAndClearsTheNamedSlot)
{
    auto* Slot = AddWnd<NCShortcutItemWnd>(TEXT("Slot"));
    UUIAPI_SHORTCUTITEMWINDOW* Api = NewObject<UUIAPI_SHORTCUTITEMWINDOW>();
    Run(Api, TEXT("UpdateShortcut"), [](FScriptCall& Call) { Call.String(TEXT("Slot")).Int(14); });
    EXPECT_EQ(Slot->GetShortcutID(), 14);
    // Without this check, null on both sides would satisfy the comparison that follows.
    ASSERT_NE(Slot->GetItem(), nullptr);
    // Pointers are compared: the slot refers to the manager's own item object for id 14 and not to
    // a copy.
    EXPECT_EQ(Slot->GetItem(), GConsoleWnd->GetShortcutItemManager()->GetShortcutItem(14));
    Run(Api, TEXT("UpdateShortcut"), [](FScriptCall& Call) { Call.String(TEXT("Slot")).Int(264); });
    EXPECT_EQ(Slot->GetItem(), nullptr) << "an id the bar lacks leaves the slot empty";
    // Id 264 has left the slot without an item, so it is bound to 3 again to give Clear something
    // to undo. Clear sets the id back to -1, the value of a slot bound to nothing.
    Run(Api, TEXT("UpdateShortcut"), [](FScriptCall& Call) { Call.String(TEXT("Slot")).Int(3); });
    Run(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Slot")); });
    EXPECT_EQ(Slot->GetShortcutID(), -1);
    EXPECT_EQ(Slot->GetItem(), nullptr);
    AddWnd(TEXT("Plain"));
    // Nothing is compared here; the step passes when the call on a window that is no shortcut slot
    // returns.
    Run(Api, TEXT("UpdateShortcut"), [](FScriptCall& Call) { Call.String(TEXT("Plain")).Int(3); });
}

TEST_F(ControlNativesTest, TabNativesSelectNameTextureDisableRemoveAndMergeTabs)
{
    auto* Frame = AddWnd(TEXT("Frame"), nullptr, 0.f, 0.f, 400.f, 300.f);
    auto* Tabs = new NCTabControl;
    Place(Tabs, TEXT("Tabs"), Frame, 0.f, 0.f, 300.f, 20.f);
    NCWnd* Pages[3];
    // The three pages share one rectangle below the tab strip, so whether a page is shown tells
    // which tab is on top.
    for (INT Index = 0; Index < 3; ++Index)
    {
        Pages[Index] = AddWnd(*FString::Printf(TEXT("Page%d"), Index), Frame, 0.f, 30.f, 300.f, 200.f);
        Tabs->AddTabControl(1003, Pages[Index], FString(), 60, 20, TEXT("SampleUI.Tab.Normal"),
                            TEXT("SampleUI.Tab.Pushed"), 0, -1, 1, 0, 0, 0);
    }
    auto* Handle = HandleOfWindow<UTabHandle>(Tabs);
    // Puts the tab index in front of the other arguments, as With does for the window name:
    // SetTopOrder below receives (2, 0).
    const auto At = [](INT Index, const FArguments& Rest) {
        return [Index, Rest](FScriptCall& Call) {
            Call.Int(Index);
            Rest(Call);
        };
    };

    Run(Handle, TEXT("SetTopOrder"), At(2, [](FScriptCall& Call) { Call.Bool(0); }));
    // No tab has the index -1, so reading 2 proves that the native wrote the result.
    INT Top = -1;
    Run(Handle, TEXT("GetTopIndex"), &Top);
    EXPECT_EQ(Top, 2);
    EXPECT_FALSE(Pages[0]->IsShowWindow(0));
    // Undoes the selection of tab 2: tab 0 is on top again and its page, hidden until now, is
    // shown. The SetDisable steps further down rely on tab 0 being on top.
    Run(Handle, TEXT("InitTabCtrl"));
    EXPECT_TRUE(Pages[0]->IsShowWindow(0));
    EXPECT_EQ(Tabs->GetTopIndex(), 0);

    Run(Handle, TEXT("SetButtonName"), At(1, [](FScriptCall& Call) { Call.String(TEXT("Second")); }));
    EXPECT_TRUE(Tabs->GetTabArray()[1]->GetButtonName().Equals(TEXT("Second")));
    Run(Handle, TEXT("SetButtonBlink"), At(1, [](FScriptCall& Call) { Call.Bool(1); }));
    Run(Handle, TEXT("SetButtonDisableTexture"), At(1, [](FScriptCall& Call) { Call.String(TEXT("SampleUI.Button.Disabled")); }));
    EXPECT_TRUE(Tabs->GetTabArray()[1]->GetDisableTexture().Equals(TEXT("SampleUI.Button.Disabled")));
    // The first name becomes the tab's background here, whereas the first name of the button's
    // SetTexture becomes the foreground.
    Run(Handle, TEXT("SetTabControlTexture"), At(1, [](FScriptCall& Call) {
        Call.String(TEXT("SampleUI.Button.Normal")).String(TEXT("")).String(TEXT(""));
    }));
    EXPECT_TRUE(Tabs->GetTabArray()[1]->GetBackground().Equals(TEXT("SampleUI.Button.Normal")));

    // Tab 0 is on top and stays enabled despite the call; tab 2 is not on top and is disabled by
    // the same native.
    Run(Handle, TEXT("SetDisable"), At(0, [](FScriptCall& Call) { Call.Bool(1); }));
    EXPECT_TRUE(Tabs->GetTabArray()[0]->IsEnabled());
    Run(Handle, TEXT("SetDisable"), At(2, [](FScriptCall& Call) { Call.Bool(1); }));
    EXPECT_FALSE(Tabs->GetTabArray()[2]->IsEnabled());

    // A split tab merges back; a removed tab leaves its window.
    Tabs->OnTabMove(1, 0, 100);
    // Had the move split nothing, the check after MergeTab would hold without the native doing any
    // work.
    ASSERT_TRUE(Tabs->IsSplit(1));
    Run(Handle, TEXT("MergeTab"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_FALSE(Tabs->IsSplit(1));
    Run(Handle, TEXT("RemoveTabControl"), [](FScriptCall& Call) { Call.Int(0); });
    EXPECT_EQ(Tabs->GetTabCount(), 2);
    EXPECT_EQ(Pages[0]->GetParentWnd(), Frame);

    // Without its window the handle leaves the script's result as it was.
    auto* Orphan = NewObject<UTabHandle>();
    // The handle has a name but no window bears it, so its native finds no target.
    Orphan->SetWindowNameWithFullPath(TEXT("NoSuchTabs"));
    INT Untouched = 0x5A;
    Run(Orphan, TEXT("GetTopIndex"), &Untouched);
    EXPECT_EQ(Untouched, 0x5A);
}

TEST_F(ControlNativesTest, ScrollNativesReachTheScrollWindowOnly)
{
    auto* Scroll = AddWnd<NCScrollWnd>(TEXT("Scroll"), nullptr, 0.f, 0.f, 200.f, 150.f);
    // The scroll natives belong to the general window handle, so no special handle class is needed
    // and every window's handle can be asked to run them.
    UWindowHandle* Handle = Scroll->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    Run(Handle, TEXT("SetScrollHeight"), [](FScriptCall& Call) { Call.Int(400); });
    EXPECT_EQ(Scroll->GetMaxHeight(), 400);
    Run(Handle, TEXT("SetScrollPosition"), [](FScriptCall& Call) { Call.Int(100); });
    // GetScrollHeight answers the scroll position, not the height: 100 after
    // SetScrollPosition(100), while the height set above is 400.
    INT Height = 0;
    Run(Handle, TEXT("GetScrollHeight"), &Height);
    EXPECT_EQ(Height, 100);
    // The offset is negative and lies 5 beyond the position: -(100 + 5) = -105.
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -105.f);

    // A unit without clearing changes only the unit of keys and wheel.
    Run(Handle, TEXT("SetScrollUnit"), [](FScriptCall& Call) { Call.Int(10).Bool(0); });
    EXPECT_EQ(Scroll->GetScrollUnit(), 10);
    EXPECT_EQ(Scroll->GetSliderBar()->GetCurrentPos(), 100);
    // The wheel delta sits in the high word: -120 & 0xFFFF is 0xFF88, shifted to 0xFF880000. The
    // two messages together move the offset by one unit of 10, from -105 to -115.
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<UINT>(-120 & 0xFFFF) << 16), 0);
    Scroll->DispatchWndMsg(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<UINT>(-120 & 0xFFFF) << 16), 0);
    EXPECT_EQ(Scroll->GetScrollOffsetY(), -115.f);
    // The unit stays 10, so the return to position 0 comes from the second argument alone.
    Run(Handle, TEXT("SetScrollUnit"), [](FScriptCall& Call) { Call.Int(10).Bool(1); });
    EXPECT_EQ(Scroll->GetSliderBar()->GetCurrentPos(), 0);

    NCWnd* Plain = AddWnd(TEXT("Plain"));
    INT Untouched = 0x5A;
    // A plain window's handle has these natives too, but its target is no scroll window, so the
    // result stays unwritten.
    Run(Plain->GetScriptHandle(), TEXT("GetScrollHeight"), &Untouched);
    Run(Plain->GetScriptHandle(), TEXT("SetScrollUnit"), [](FScriptCall& Call) { Call.Int(10).Bool(1); });
    EXPECT_EQ(Untouched, 0x5A);
}

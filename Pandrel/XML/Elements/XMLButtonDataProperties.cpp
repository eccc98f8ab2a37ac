// The UI editor's property rows of the button elements: "Button", "EffectButton", "CheckBox" and
// "RadioButton", on their live controls.
#include "Elements/XMLButtonData.h"
#include "Elements/XMLCheckBoxData.h"
#include "Elements/XMLEffectButtonData.h"
#include "Elements/XMLPropertyRows.h"

#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCEffectButton.h"

namespace
{
using ButtonPropertyRow = XMLPropertyRow<NCButton>;
using CheckBoxPropertyRow = XMLPropertyRow<NCCheckBox>;

// The effect types by their words; any other word is the tutorial effect.
const TCHAR* const ButtonPropertyEffectWords[] = {TEXT("Tutorial"), TEXT("Quest"), TEXT("Mail"), TEXT("NoType")};

// Turns an effect word into its index in ButtonPropertyEffectWords: "Quest" gives 1, "Mail" 2 and
// "NoType" 3. Index 0 needs no comparison, because "Tutorial" and unknown words alike fall through
// to 0. The loop limit must follow the length of the array.
INT ButtonPropertyEffectType(const FString& Text)
{
    for (INT Type = 1; Type < 4; ++Type)
    {
        if (Text == ButtonPropertyEffectWords[Type])
            return Type;
    }
    return 0;
}

// A check box texture row: the four names are read, and a write puts the new one in its slot.
template <INT Slot>
CheckBoxPropertyRow ButtonPropertyCheckTexture(const TCHAR* Name)
{
    // Slot is a template argument, so both lambdas can use it without capturing anything, and each
    // slot gets its own pair of functions.
    return {Name,
            [](NCCheckBox& Box, NUIEditorPropertyValue& Value) {
                // GetTex fills all four names at once, so the reader fetches them all and keeps
                // only the one in its slot.
                FString Names[4];
                Box.GetTex(Names[0], Names[1], Names[2], Names[3]);
                Value.Text = Names[Slot];
            },
            [](NCCheckBox& Box, const NUIEditorPropertyValue& Value) {
                FString Names[4];
                // SetTex replaces all four textures together. Without this read first, changing
                // one of them would set the other three to empty names.
                Box.GetTex(Names[0], Names[1], Names[2], Names[3]);
                Names[Slot] = Value.Text;
                Box.SetTex(*Names[0], *Names[1], *Names[2], *Names[3]);
            }};
}
}

INT XMLButtonData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                  const XMLPropertyMode& Mode)
{
    guard(XMLButtonData::AccessProperty);
    // Each row holds a property name, a reader and a writer that work on the live button, not on
    // the m_ fields of this element, so an edit made here does not change what Serialize stores.
    // The table is static and built once, on the first call; its lambdas therefore take the button
    // as a parameter and capture nothing.
    static const ButtonPropertyRow Rows[] = {
        {TEXT("buttonName"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             // A negative index is shown to the editor as 0, so -1 and 0 look the same there.
             Value.Number = Button.GetButtonNameIndex() < 0 ? 0 : Button.GetButtonNameIndex();
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetButtonName(Value.Number); }},
        {TEXT("buttonNameText"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             // The index goes into Number first, and Text is filled only when that index is below
             // 1. With index 12 the editor gets Number 12 and Text stays as it came in; with index
             // 0 it also gets the caption text.
             Value.Number = Button.GetButtonNameIndex();
             if (Value.Number < 1)
                 Value.Text = Button.GetButtonName();
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetButtonName(Value.Text); }},
        {TEXT("normalTex"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             // The normal texture is what the control calls its foreground, and the pushed texture
             // its background.
             Value.Text = Button.GetForeground();
             // The |= can only raise the flag: a bDefault already set by the caller stays set even
             // if the texture differs.
             Value.bDefault |= Value.Text == TEXT("qvui_ct1.Button.Button_DF");
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetForeground(Value.Text); }},
        {TEXT("pushedTex"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             Value.Text = Button.GetBackground();
             Value.bDefault |= Value.Text == TEXT("qvui_ct1.Button.Button_DF_click");
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetBackground(Value.Text); }},
        {TEXT("highlightTex"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             // The default highlight is derived from the current normal texture: with a foreground
             // "A.B", the highlight "A.B_over" counts as default. Changing normalTex can therefore
             // change whether this row reports a default.
             Value.Text = Button.GetHighlight();
             Value.bDefault |= Value.Text == Button.GetForeground() + TEXT("_over");
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetHighlight(Value.Text); }},
        XMLTextPropertyRow<NCButton, &NCButton::GetDisableTexture, &NCButton::SetDisableTexture>(TEXT("disableTex")),
        XMLTextPropertyRow<NCButton, &NCButton::GetDrop, &NCButton::SetDrop>(TEXT("dropTex")),
        {TEXT("noHighlight"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             // The cast turns the getter's result into the INT that Number holds.
             Value.Number = static_cast<INT>(Button.GetNoHighlight());
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetNoHighlight(Value.Number); }},
        {TEXT("defaultSoundOn"),
         [](NCButton& Button, NUIEditorPropertyValue& Value) {
             Value.Number = Button.GetDefaultSoundOn();
             // Sound on counts as the default, in line with GetDefaultSoundOn, which returns 1 for
             // an unset flag.
             Value.bDefault |= Value.Number != 0;
         },
         [](NCButton& Button, const NUIEditorPropertyValue& Value) { Button.SetDefaultSoundOn(Value.Number); }},
        XMLNumberPropertyRow<NCButton, &NCButton::GetDisableDuration, &NCButton::SetDisableTimer>(TEXT("DisableTime")),
    };
    // The shared helper gets the element, the control and the rows, and its INT result is returned
    // as it is.
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

INT XMLEffectButtonData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                        const XMLPropertyMode& Mode)
{
    guard(XMLEffectButtonData::AccessProperty);
    using EffectRow = XMLPropertyRow<NCEffectButton>;
    // These rows work on NCEffectButton, and their names begin with capitals, "NormalTex" where
    // the plain button has "normalTex". Keep the spelling of each table when adding or moving
    // rows.
    static const EffectRow Rows[] = {
        {TEXT("Type"),
         [](NCEffectButton& Button, NUIEditorPropertyValue& Value) {
             const INT Type = Button.GetType();
             // The range test keeps the array index valid: types 1 to 3 give their own word, and
             // any other value, such as 7 or -1, reads as "Tutorial".
             Value.Text = ButtonPropertyEffectWords[Type >= 1 && Type <= 3 ? Type : 0];
         },
         [](NCEffectButton& Button, const NUIEditorPropertyValue& Value) {
             // An unknown word is not refused but sets type 0, so it reads back as "Tutorial".
             Button.SetType(ButtonPropertyEffectType(Value.Text));
         }},
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetForeground, &NCEffectButton::SetForeground>(
            TEXT("NormalTex")),
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetBackground, &NCEffectButton::SetBackground>(
            TEXT("PushedTex")),
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetHighlight, &NCEffectButton::SetHighlight>(
            TEXT("HighlightTex")),
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetDisableTexture, &NCEffectButton::SetDisableTexture>(
            TEXT("DisableTex")),
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetEffectTex1, &NCEffectButton::SetEffectTex1>(
            TEXT("EffectTex1")),
        XMLTextPropertyRow<NCEffectButton, &NCEffectButton::GetEffectTex2, &NCEffectButton::SetEffectTex2>(
            TEXT("EffectTex2")),
    };
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

INT XMLCheckBoxData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                    const XMLPropertyMode& Mode)
{
    guard(XMLCheckBoxData::AccessProperty);
    // The number and text rows name their getter and setter as template arguments, which suits
    // properties that need no conversion. The four texture rows differ only in slot, and the slot
    // numbers must match the order in which GetTex and SetTex take the names: checked, unchecked,
    // disabled, disabled and checked.
    static const CheckBoxPropertyRow Rows[] = {
        XMLNumberPropertyRow<NCCheckBox, &NCCheckBox::GetMaxWidth, &NCCheckBox::SetMaxWidth>(TEXT("maxWidth")),
        XMLNumberPropertyRow<NCCheckBox, &NCCheckBox::GetTitleIndex, &NCCheckBox::SetTitleIndex>(TEXT("string")),
        XMLTextPropertyRow<NCCheckBox, &NCCheckBox::GetTitleText, &NCCheckBox::SetTitleText>(TEXT("TitleText")),
        XMLNumberPropertyRow<NCCheckBox, &NCCheckBox::GetLeftAligned, &NCCheckBox::SetLeftAligned>(TEXT("leftAlign")),
        // The check state is written without notifying anyone.
        XMLNumberPropertyRow<NCCheckBox, &NCCheckBox::IsChecked, &NCCheckBox::SetChecked>(TEXT("checked")),
        ButtonPropertyCheckTexture<0>(TEXT("CheckTexture")),
        ButtonPropertyCheckTexture<1>(TEXT("UnCheckTexture")),
        ButtonPropertyCheckTexture<2>(TEXT("DisableTexture")),
        ButtonPropertyCheckTexture<3>(TEXT("DisableCheckTexture")),
    };
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

INT XMLRadioButtonData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLRadioButtonData::AccessProperty);
    using RadioRow = XMLPropertyRow<NCRadioButton>;
    // The check state is written through SetCheck here, where the check box uses SetChecked. The
    // two are not interchangeable, since they differ in whether anyone is notified.
    static const RadioRow Rows[] = {
        XMLNumberPropertyRow<NCRadioButton, &NCRadioButton::GetTitleIndex, &NCRadioButton::SetTitleIndex>(
            TEXT("sysstring")),
        // Checking notifies the parent, as a click does.
        XMLNumberPropertyRow<NCRadioButton, &NCRadioButton::IsChecked, &NCRadioButton::SetCheck>(TEXT("isChecked")),
        XMLNumberPropertyRow<NCRadioButton, &NCRadioButton::GetRadioGroupID, &NCRadioButton::SetRadioGroupID>(
            TEXT("radioGroupID")),
    };
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

// The UI editor's property rows of the "Tab" element: "TabButton", a tab index, then a property
// of that tab's button on the live tab control.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLTabCtrlData.h"

#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"

namespace
{
// A tab's button and the tab control it belongs to.
struct TabPropertyTab
{
    // Both members are references, so the rows work on the live objects and a TabPropertyTab must
    // not outlive the call that made it.
    NCTabControl& Control;
    NCTabButton& Button;
};

using TabPropertyRow = XMLPropertyRow<TabPropertyTab>;

// Each row holds a property name, a reader and a writer. Most writers touch only the button; those
// of the width, the gap and the movable flag also tell the tab control, because the change
// concerns more than one button.
const TabPropertyRow TabPropertyRows[] = {
    {TEXT("buttonName"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetButtonNameIndex(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetButtonName(Value.Number); }},
    {TEXT("buttonNameText"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) {
         // With a name index of 1 or more the value's text is left as it came, since such a
         // caption is set by number through "buttonName".
         if (Tab.Button.GetButtonNameIndex() < 1)
             Value.Text = Tab.Button.GetButtonName();
     },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetButtonName(Value.Text); }},
    // The caption sits 2 pixels further in than the offset the definition gives.
    {TEXT("nameOffsetX"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetNameOffsetX() - 2; },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         // An offset of 5 in the definition is held as 7 and read back as 5. SetNameOffset takes
         // both axes, so the other one is passed on as the button holds it.
         Tab.Button.SetNameOffset(Value.Number + 2, Tab.Button.GetNameOffsetY());
     }},
    {TEXT("nameOffsetY"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetNameOffsetY() - 2; },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         // X already has its 2 pixels in it; adding them again would shift the caption at each
         // write of Y.
         Tab.Button.SetNameOffset(Tab.Button.GetNameOffsetX(), Value.Number + 2);
     }},
    {TEXT("width"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) {
         // The window size is a float and the cast drops the fraction: 80.5 reads as 80.
         Value.Number = static_cast<INT>(Tab.Button.GetWindowRect().Width);
     },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         Tab.Button.SetWindowSize(static_cast<FLOAT>(Value.Number), Tab.Button.GetWindowRect().Height);
         // Comes after the resize, so that the anchors are worked out with the new width.
         Tab.Control.RearrangeButtonAnchor();
     }},
    {TEXT("height"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) {
         Value.Number = static_cast<INT>(Tab.Button.GetWindowRect().Height);
     },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         // The width goes back as the float it is, not as the cut-off number the editor reads, so
         // writing the height does not change it.
         Tab.Button.SetWindowSize(Tab.Button.GetWindowRect().Width, static_cast<FLOAT>(Value.Number));
     }},
    {TEXT("normalTex"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Text = Tab.Button.GetForeground(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetForeground(Value.Text); }},
    {TEXT("pushedTex"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Text = Tab.Button.GetBackground(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetBackground(Value.Text); }},
    {TEXT("movable"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetMovable(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         Tab.Button.SetMovable(Value.Number);
         // UpdateMovable takes no argument, so the button must have its new flag before this call.
         Tab.Control.UpdateMovable();
     }},
    {TEXT("gap"), [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetGap(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) {
         Tab.Button.SetGap(Value.Number);
         // As with the width, the new gap has to be set before the anchors are worked out again.
         Tab.Control.RearrangeButtonAnchor();
     }},
    {TEXT("tooltip"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) { Value.Number = Tab.Button.GetTooltipTextID(); },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetToolTip(Value.Number); }},
    {TEXT("noHighlight"),
     [](TabPropertyTab& Tab, NUIEditorPropertyValue& Value) {
         Value.Number = static_cast<INT>(Tab.Button.GetNoHighlight());
     },
     [](TabPropertyTab& Tab, const NUIEditorPropertyValue& Value) { Tab.Button.SetNoHighlight(Value.Number); }},
};

// The tab's target window name, an entry of the control's list of names.
INT TabPropertyTarget(NCTabControl& Control, INT Index, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // A reference to the control's own list, so a write below changes the live name.
    TArray<FString>& Names = Control.GetWndNameArray();
    // The index is checked against the list of names itself and not the tab count. The caller has
    // already refused negative ones.
    if (Index >= Names.Num())
        return 0;
    if (bSet)
        Names[Index] = Value.Text;
    else
        Value.Text = Names[Index];
    return 1;
}

// "TabButton" (what follows those letters is not looked at), a tab index, then a property of the
// tab's button. The group of one index answers the check and delete requests.
INT TabPropertySteps(NCTabControl& Tabs, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                     const XMLPropertyMode& Mode)
{
    // Only the first nine letters are compared, so "TabButton" and "TabButtons" are both accepted.
    if (Steps[0].Left(9) != TEXT("TabButton"))
        return 0;
    // The bare group name is answered with 1 whatever the mode, and the value is not touched.
    if (Steps.Num() == 1)
        return 1;
    const INT Index = appAtoi(*Steps[1]);
    if (Index < 0)
        return 0;
    const UBOOL bExists = Index < Tabs.GetTabCount();
    if (Steps.Num() == 2)
    {
        // A check only tells whether the tab exists and comes before a delete, so a request with
        // both flags removes nothing. With three tabs, index 2 gives 1 and index 3 gives 0.
        if (Mode.bCheck)
            return bExists;
        if (Mode.bDelete && bExists)
        {
            Tabs.RemoveTabControl(Index);
            return 1;
        }
        return 0;
    }
    // Past this line the path has exactly three steps and the index names an existing tab, which
    // the array access below relies on.
    if (!bExists || Steps.Num() != 3)
        return 0;
    // The target is handled apart from the rows because its name is kept by the control, not by
    // the button.
    if (Steps[2] == TEXT("target"))
        return TabPropertyTarget(Tabs, Index, Value, Mode.bSet);
    TabPropertyTab Tab{Tabs, *Tabs.GetTabArray()[Index]};
    return XMLAccessPropertyRow(Tab, TabPropertyRows, Steps[2], Value, Mode.bSet);
}
}

INT XMLTabCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                   const XMLPropertyMode& Mode)
{
    guard(XMLTabCtrlData::AccessProperty);
    // The lambda adapts TabPropertySteps to the shared walker: it receives the typed control and
    // the split path, and takes the value and mode from this call by reference.
    return XMLAccessElementRows<NCTabControl>(
        *this, Control, Path, Value, Mode,
        [&](NCTabControl& Tabs, const TArray<FString>& Steps) { return TabPropertySteps(Tabs, Steps, Value, Mode); });
    unguard;
}

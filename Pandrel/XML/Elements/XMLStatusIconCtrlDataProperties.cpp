// The UI editor's property rows of the "StatusIconCtrl" element on its live control.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLStatusIconCtrlData.h"

#include "Controls/NCStatusIconCtrl.h"

// Reads or writes one property of a live status icon control through a table that pairs each name
// with a getter and a setter. The element itself only supplies the table; the result of
// XMLAccessElementProperty is returned as it is.
INT XMLStatusIconCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                          const XMLPropertyMode& Mode)
{
    guard(XMLStatusIconCtrlData::AccessProperty);
    using StatusIconRow = XMLPropertyRow<NCStatusIconCtrl>;
    // Built once, on the first call, and shared by later calls, so a row must take the control and
    // the value as arguments and keep neither.
    static const StatusIconRow Rows[] = {
        XMLNumberPropertyRow<NCStatusIconCtrl, &NCStatusIconCtrl::GetNoClip, &NCStatusIconCtrl::SetNoClip>(
            TEXT("NoClip")),
        XMLNumberPropertyRow<NCStatusIconCtrl, &NCStatusIconCtrl::GetNoTooltip, &NCStatusIconCtrl::SetNoTooltip>(
            TEXT("NoTooltip")),
        // An alignment without a word of its own leaves the text.
        {TEXT("Align"),
         [](NCStatusIconCtrl& Icons, NUIEditorPropertyValue& Value) {
             if (Icons.GetStatusIconAlign() == NCStatusIconCtrl::AlignLeft)
                 Value.Text = TEXT("left");
             else if (Icons.GetStatusIconAlign() == NCStatusIconCtrl::AlignRight)
                 Value.Text = TEXT("right");
         },
         [](NCStatusIconCtrl& Icons, const NUIEditorPropertyValue& Value) {
             // Uses the same conversion as the XML attribute, so a text other than "right" sets
             // left.
             Icons.SetStatusIconAlign(ConvertStatusIconAlignType(Value.Text));
         }},
        XMLNumberPropertyRow<NCStatusIconCtrl, &NCStatusIconCtrl::GetAlarmBelow24Hour,
                             &NCStatusIconCtrl::SetAlarmBelow24Hour>(TEXT("AlarmBelow24Hour")),
    };
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

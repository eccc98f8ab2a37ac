// The UI editor's property rows of the gauge elements: "StatusBar" (with its digit font and scale
// marks), "BarCtrl" and "Progress", on their live controls.
#include "Elements/XMLGaugeData.h"
#include "Elements/XMLPropertyRows.h"

#include "Controls/NCBarCtrl.h"
#include "Controls/NCProgressCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Window/NWndUtil.h"

namespace
{
using StatusBarPropertyRow = XMLPropertyRow<NCStatusBarCtrl>;

// Rows that the editor finds by attribute name, each with a reader and a writer for the live
// control. The names match the attributes read by XMLStatusBarCtrlData::Process, so a renamed
// attribute has to change in both places. The rows act on the control and not on the definition's
// fields.
const StatusBarPropertyRow GaugePropertyStatusRows[] = {
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetTitle, &NCStatusBarCtrl::SetTitle>(TEXT("Title")),
    // Written as a system-string id, read as the title text it gave.
    {TEXT("TitleIndex"), [](NCStatusBarCtrl& Bar, NUIEditorPropertyValue& Value) { Value.Text = Bar.GetTitle(); },
     [](NCStatusBarCtrl& Bar, const NUIEditorPropertyValue& Value) { Bar.SetTitleIndex(Value.Number); }},
    XMLNumberPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetBarWidth, &NCStatusBarCtrl::SetBarWidth>(
        TEXT("TextureWidth")),
    XMLNumberPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetBarHeight, &NCStatusBarCtrl::SetBarHeight>(
        TEXT("TextureHeight")),
    // A new fore texture or regeneration texture shows on a partly filled gauge.
    {TEXT("ForeTexture"), [](NCStatusBarCtrl& Bar, NUIEditorPropertyValue& Value) { Value.Text = Bar.GetForeTex(); },
     [](NCStatusBarCtrl& Bar, const NUIEditorPropertyValue& Value) {
         // The texture is set first and then shown with sample numbers. Writing this row therefore
         // also replaces the point the gauge was showing.
         Bar.SetForeTex(Value.Text);
         Bar.SetPoint(34, 123);
     }},
    {TEXT("RegenTexture"), [](NCStatusBarCtrl& Bar, NUIEditorPropertyValue& Value) { Value.Text = Bar.GetRegenTex(); },
     [](NCStatusBarCtrl& Bar, const NUIEditorPropertyValue& Value) {
         // As with the fore texture, the write has a side effect: the regeneration values of the
         // control are replaced by fixed samples.
         Bar.SetRegenTex(Value.Text);
         Bar.SetRegenInfo(10, 10, 10.0);
     }},
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetForeLeftTex, &NCStatusBarCtrl::SetForeLeftTex>(
        TEXT("ForeLeftTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetForeRightTex, &NCStatusBarCtrl::SetForeRightTex>(
        TEXT("ForeRightTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetBackTex, &NCStatusBarCtrl::SetBackTex>(
        TEXT("BackTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetBackLeftTex, &NCStatusBarCtrl::SetBackLeftTex>(
        TEXT("BackLeftTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetBackRightTex, &NCStatusBarCtrl::SetBackRightTex>(
        TEXT("BackRightTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetRegenLeftTex, &NCStatusBarCtrl::SetRegenLeftTex>(
        TEXT("RegenLeftTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetRegenRightTex, &NCStatusBarCtrl::SetRegenRightTex>(
        TEXT("RegenRightTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetWarnTex, &NCStatusBarCtrl::SetWarnTex>(
        TEXT("WarnTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetWarnLeftTex, &NCStatusBarCtrl::SetWarnLeftTex>(
        TEXT("WarnLeftTexture")),
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetWarnRightTex, &NCStatusBarCtrl::SetWarnRightTex>(
        TEXT("WarnRightTexture")),
    XMLNumberPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetDrawPoint, &NCStatusBarCtrl::SetDrawPoint>(
        TEXT("DrawPoint")),
};

// The digit font of the "GaugeText" child. Width and height are two parts of one size on the
// control, which has a single getter and setter for both; the template number 0 or 1 picks the
// part a row deals with.
const StatusBarPropertyRow GaugePropertyDigitRows[] = {
    XMLTextPropertyRow<NCStatusBarCtrl, &NCStatusBarCtrl::GetGaugeFontTextureName,
                       &NCStatusBarCtrl::SetGaugeFontTextureName>(TEXT("Texture")),
    XMLSizePropertyRow<NCStatusBarCtrl, 0, &NCStatusBarCtrl::GetGaugeFontSize, &NCStatusBarCtrl::SetGaugeFontSize>(
        TEXT("FontWidth")),
    XMLSizePropertyRow<NCStatusBarCtrl, 1, &NCStatusBarCtrl::GetGaugeFontSize, &NCStatusBarCtrl::SetGaugeFontSize>(
        TEXT("FontHeight")),
};

INT GaugePropertyDigits(NCStatusBarCtrl& Bar, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                        const XMLPropertyMode& Mode)
{
    // The group itself has no value. It answers 1 to a check when a digit texture is set, and 0 to
    // any other request or when there is no texture.
    if (Steps.Num() == 1)
        return Mode.bCheck && !Bar.GetGaugeFontTextureName().IsEmpty();
    // The second step names the row, so "GaugeText" followed by "FontWidth" reaches the width row
    // above.
    return XMLAccessPropertyRow(Bar, GaugePropertyDigitRows, Steps[1], Value, Mode.bSet);
}

// "ScaleMark", an index, then the mark's texture or count. The group of one index answers the
// check and delete requests.
INT GaugePropertyScaleMarks(NCStatusBarCtrl& Bar, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                            const XMLPropertyMode& Mode)
{
    // The list as a whole answers 1 to every request, even when the bar has no marks.
    if (Steps.Num() == 1)
        return 1;
    // Marks count from 0, so a negative index is refused before any of the requests below.
    const INT Index = appAtoi(*Steps[1]);
    if (Index < 0)
        return 0;
    if (Steps.Num() == 2)
    {
        // With three marks, index 2 exists and index 3 does not.
        const UBOOL bExists = Index < Bar.GetGaugeTextureCount();
        if (Mode.bCheck)
            return bExists;
        // Deleting a mark that is not there gives 0, as does a plain read or write of the group,
        // because a mark has values only one step further down.
        if (Mode.bDelete && bExists)
        {
            Bar.RemoveGaugeTexture(Index);
            return 1;
        }
        return 0;
    }
    const FString& Name = Steps[2];
    if (Name == TEXT("MarkTexture"))
    {
        // Value is the input when bSet is on and the output otherwise. Either way the name was
        // recognised, so the answer is 1.
        if (Mode.bSet)
            Bar.SetGaugeTexture(Value.Text, Index);
        else
            Value.Text = Bar.GetGaugeTextureName(Index);
        return 1;
    }
    if (Name == TEXT("NumberOfMarks"))
    {
        if (Mode.bSet)
            Bar.SetGaugeTextureValue(Value.Number, Index);
        else
            Value.Number = Bar.GetGaugeTextureValue(Index);
        return 1;
    }
    return 0;
}

using BarPropertyRow = XMLPropertyRow<NCBarCtrl>;

// A getter and setter for each attribute that XMLBarCtrlData::Process reads, under the same names.
// No row has a side effect on another setting.
const BarPropertyRow GaugePropertyBarRows[] = {
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetForeTexture, &NCBarCtrl::SetForeTexture>(TEXT("ForeTexture")),
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetBackTexture, &NCBarCtrl::SetBackTexture>(TEXT("BackTexture")),
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetForeLeftTexture, &NCBarCtrl::SetForeLeftTexture>(
        TEXT("ForeLeftTexture")),
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetBackLeftTexture, &NCBarCtrl::SetBackLeftTexture>(
        TEXT("BackLeftTexture")),
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetForeRightTexture, &NCBarCtrl::SetForeRightTexture>(
        TEXT("ForeRightTexture")),
    XMLTextPropertyRow<NCBarCtrl, &NCBarCtrl::GetBackRightTexture, &NCBarCtrl::SetBackRightTexture>(
        TEXT("BackRightTexture")),
    XMLNumberPropertyRow<NCBarCtrl, &NCBarCtrl::GetUSize, &NCBarCtrl::SetUSize>(TEXT("USize")),
    XMLNumberPropertyRow<NCBarCtrl, &NCBarCtrl::GetVSize, &NCBarCtrl::SetVSize>(TEXT("VSize")),
};

// The progress bar's three back and three bar textures, as one record the rows change a part of.
struct GaugeProgressLook
{
    // Index 0 is the left texture, 1 the middle and 2 the right, in both arrays.
    FString Back[3];
    FString Bar[3];

    // Takes a copy of the control's present textures. Changing the copy does nothing until it is
    // passed back through a setter.
    explicit GaugeProgressLook(const NCProgressCtrl& Progress)
    {
        Progress.GetBackTexture(Back[0], Back[1], Back[2]);
        Progress.GetBarTexture(Bar[0], Bar[1], Bar[2]);
    }
};

// A progress texture row: Slot 0 to 2 are the back textures, 3 to 5 the bar textures.
template <INT Slot>
XMLPropertyRow<NCProgressCtrl> GaugePropertyProgressTexture(const TCHAR* Name)
{
    // Slot is a template parameter, so the lambdas need no capture and each slot gets a reader and
    // writer of its own.
    return {Name,
            [](NCProgressCtrl& Progress, NUIEditorPropertyValue& Value) {
                const GaugeProgressLook Look(Progress);
                // Slot 4 gives Bar[1], the middle bar texture, since 4 - 3 = 1. The index of the
                // other branch may lie outside its array, but that branch is not evaluated.
                Value.Text = Slot < 3 ? Look.Back[Slot] : Look.Bar[Slot - 3];
            },
            [](NCProgressCtrl& Progress, const NUIEditorPropertyValue& Value) {
                // The control sets three textures at once, so the present ones are read first.
                // Without this, changing the left texture would lose the middle and right ones.
                GaugeProgressLook Look(Progress);
                if (Slot < 3)
                {
                    Look.Back[Slot] = Value.Text;
                    // Only the group that holds the slot is written back; the other group stays as
                    // it is on the control.
                    Progress.SetBackTexture(Look.Back[0], Look.Back[1], Look.Back[2]);
                }
                else
                {
                    Look.Bar[Slot - 3] = Value.Text;
                    Progress.SetBarTexture(Look.Bar[0], Look.Bar[1], Look.Bar[2]);
                }
            }};
}

const XMLPropertyRow<NCProgressCtrl> GaugePropertyProgressRows[] = {
    // The type's word is its "EProgressBarType" name without the "PBT_" start; a word the
    // enumeration does not know leaves the type.
    {TEXT("Type"),
     [](NCProgressCtrl& Progress, NUIEditorPropertyValue& Value) {
         const FString Name = NWndUtil::GetEnum2Text(TEXT("EProgressBarType"), Progress.GetType());
         // "PBT_" has four characters, so "PBT_HP" would give "HP". A name of four characters or
         // fewer has no word after the start, and Value.Text is left as it came in.
         if (Name.Len() > 4)
             Value.Text = Name.Mid(4);
         // Type 1 counts as the default. The |= keeps a default flag that was set before this
         // reader ran.
         Value.bDefault |= Progress.GetType() == 1;
     },
     [](NCProgressCtrl& Progress, const NUIEditorPropertyValue& Value) {
         const INT Type = NWndUtil::GetText2Enum(TEXT("EProgressBarType"), FString(TEXT("PBT_")) + Value.Text);
         // Both 0 and the -1 of an unknown word are held back. XMLProgressData::ApplyType is
         // looser and holds back only 0, so the two tests are not interchangeable.
         if (Type > 0)
             Progress.SetType(Type);
     }},
    GaugePropertyProgressTexture<0>(TEXT("backLeftTexture")),
    GaugePropertyProgressTexture<1>(TEXT("backTexture")),
    GaugePropertyProgressTexture<2>(TEXT("backRightTexture")),
    GaugePropertyProgressTexture<3>(TEXT("barLeftTexture")),
    GaugePropertyProgressTexture<4>(TEXT("barTexture")),
    GaugePropertyProgressTexture<5>(TEXT("barRightTexture")),
    XMLSizePropertyRow<NCProgressCtrl, 0, &NCProgressCtrl::GetTextureSize, &NCProgressCtrl::SetTextureSize>(
        TEXT("USize")),
    XMLSizePropertyRow<NCProgressCtrl, 1, &NCProgressCtrl::GetTextureSize, &NCProgressCtrl::SetTextureSize>(
        TEXT("VSize")),
    XMLNumberPropertyRow<NCProgressCtrl, &NCProgressCtrl::GetGap, &NCProgressCtrl::SetGap>(TEXT("gap")),
};
}

INT XMLStatusBarCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                         const XMLPropertyMode& Mode)
{
    guard(XMLStatusBarCtrlData::AccessProperty);
    // The lambda gets the control as its real type and the path as separate steps. It captures
    // Value and Mode by reference, so the helpers write straight into the caller's value.
    return XMLAccessElementRows<NCStatusBarCtrl>(
        *this, Control, Path, Value, Mode, [&](NCStatusBarCtrl& Bar, const TArray<FString>& Steps) {
            // The two groups are picked out first because they need the later steps of the path
            // and have no row in the status table.
            if (Steps[0] == TEXT("GaugeText"))
                return GaugePropertyDigits(Bar, Steps, Value, Mode);
            if (Steps[0] == TEXT("ScaleMark"))
                return GaugePropertyScaleMarks(Bar, Steps, Value, Mode);
            // For a plain attribute the first step is the whole name; check and delete requests
            // are not passed on, only whether to set.
            return XMLAccessPropertyRow(Bar, GaugePropertyStatusRows, Steps[0], Value, Mode.bSet);
        });
    unguard;
}

INT XMLBarCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                   const XMLPropertyMode& Mode)
{
    guard(XMLBarCtrlData::AccessProperty);
    // The bar has no nested groups, so its table goes to the shared helper without a lambda of its
    // own.
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, GaugePropertyBarRows);
    unguard;
}

INT XMLProgressData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                    const XMLPropertyMode& Mode)
{
    guard(XMLProgressData::AccessProperty);
    // Again a flat table, though its texture rows rewrite a whole group of three on the control
    // for one changed name.
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, GaugePropertyProgressRows);
    unguard;
}

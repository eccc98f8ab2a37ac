// The UI editor's property rows of the "SliderCtrl" element: each a setter and getter pair of the
// live slider. The thumb's highlight texture is no property: changing the thumb's normal texture
// leaves it.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLSliderCtrlData.h"

#include "Controls/NCSliderCtrl.h"

// Works on the control passed in and not on m_Record, so a value changed here is not written back
// by this method to the record that Serialize stores. The switch for the vertical type is likewise
// only a plain setter call: the highlight texture that ApplySettings derives for vertical sliders
// is not derived again.
INT XMLSliderCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                      const XMLPropertyMode& Mode)
{
    guard(XMLSliderCtrlData::AccessProperty);
    // Built once, on the first call, and shared by every slider definition, which works because
    // the rows hold names and member functions but no particular slider. The names match the
    // attributes Process reads, so an attribute added there needs a row here to be editable. In
    // the control's terms, "Decrease" is the left button and "Increase" the right, while "Normal"
    // is the fore texture and "Down" the back texture; swapping a pair would compile without
    // complaint, since the signatures agree.
    static const XMLPropertyRow<NCSliderCtrl> Rows[] = {
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetIsVerticalType, &NCSliderCtrl::SetIsVerticalType>(
            TEXT("IsVerticalType")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetTotalTickCount, &NCSliderCtrl::SetTotalTickCount>(
            TEXT("iNumOfTick")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetCurrentTick, &NCSliderCtrl::SetCurrentTick>(
            TEXT("iCurrTick")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetThumbButtonWidth, &NCSliderCtrl::SetThumbButtonWidth>(
            TEXT("iThumbBtnWidth")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetThumbButtonHeight, &NCSliderCtrl::SetThumbButtonHeight>(
            TEXT("iThumbBtnHeight")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetPushButtonWidth, &NCSliderCtrl::SetPushButtonWidth>(
            TEXT("iPushBtnWidth")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetPushButtonHeight, &NCSliderCtrl::SetPushButtonHeight>(
            TEXT("iPushBtnHeight")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetPushButtonAutoHitTime,
                             &NCSliderCtrl::SetPushButtonAutoHitTime>(TEXT("iPushBtnAutoHitTime")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetBackTexture, &NCSliderCtrl::SetBackTexture>(
            TEXT("strBackTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetDisableTexture, &NCSliderCtrl::SetDisableBackTexture>(
            TEXT("strDisableBackTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetTickTexture, &NCSliderCtrl::SetTickTexture>(
            TEXT("strTickTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetThumbButtonForeTexture,
                           &NCSliderCtrl::SetThumbButtonForeTexture>(TEXT("strThumbBtnNormalTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetThumbButtonBackTexture,
                           &NCSliderCtrl::SetThumbButtonBackTexture>(TEXT("strThumbBtnDownTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetLeftButtonForeTexture,
                           &NCSliderCtrl::SetLeftButtonForeTexture>(TEXT("strDecreaseBtnNormalTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetLeftButtonBackTexture,
                           &NCSliderCtrl::SetLeftButtonBackTexture>(TEXT("strDecreaseBtnDownTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetRightButtonForeTexture,
                           &NCSliderCtrl::SetRightButtonForeTexture>(TEXT("strIncreaseBtnNormalTexture")),
        XMLTextPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetRightButtonBackTexture,
                           &NCSliderCtrl::SetRightButtonBackTexture>(TEXT("strIncreaseBtnDownTexture")),
        XMLNumberPropertyRow<NCSliderCtrl, &NCSliderCtrl::GetThumbBtnInclusive, &NCSliderCtrl::SetThumbBtnInclusive>(
            TEXT("thumbBtnInclusive")),
    };
    // The definition itself is passed along with the rows, so the shared helper has both the
    // element and its own table to work with. The table adds no skipping of -1 or empty text as
    // ApplySettings does.
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}

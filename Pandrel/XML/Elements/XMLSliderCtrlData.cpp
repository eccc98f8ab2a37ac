/*
 * Reads a slider's definition from XML into one record, stores that record through an archive and
 * builds a live NCSliderCtrl from it. Process rejects a node lacking a required attribute and
 * gives optional ones a fallback, which ApplySettings later recognises as "leave the control's own
 * value". Create makes the control, has the common properties set and only then applies the
 * record.
 */
#include "Elements/XMLSliderCtrlData.h"

#include "Controls/NCSliderCtrl.h"
#include "Loader/XMLNode.h"

namespace
{
// Marks a number whose setter ApplySettings skips. It equals the -1 that a boolean attribute
// yields when not given, so the same test serves the thumb's inclusive switch.
constexpr INT NotApplied = -1;
constexpr INT DefaultAutoHitTime = 300;

// The message of a missing required attribute, with "%s" left for the definition's name.
FString MissingMessage(const TCHAR* Attribute)
{
    // The doubled percent sign survives this Printf as a single one. For "iCurrTick" the result is
    // "XMLSliderCtrlData(%s):iCurrTick is not defined!!".
    return FString::Printf(TEXT("XMLSliderCtrlData(%%s):%s is not defined!!"), Attribute);
}
}

XMLSliderCtrlData::XMLSliderCtrlData()
{
    m_Record.NumOfTick = m_Record.CurrTick = XML_UNDEFINED_INT;
    m_Record.ThumbBtnWidth = m_Record.ThumbBtnHeight = XML_UNDEFINED_INT;
    m_Record.ThumbBtnInclusive = XML_TRISTATE_UNSET;
    m_Record.PushBtnWidth = m_Record.PushBtnAutoHitTime = XML_UNDEFINED_INT;
    // Undefined text is a marker distinct from empty text: ReadRequiredText rejects it, while
    // EmptyIfUndefined turns it into an empty string.
    for (FString* Text : {&m_Record.DecreaseBtnNormalTexture, &m_Record.DecreaseBtnDownTexture,
                          &m_Record.IncreaseBtnNormalTexture, &m_Record.IncreaseBtnDownTexture, &m_Record.BackTexture,
                          &m_Record.DisableBackTexture, &m_Record.TickTexture, &m_Record.ThumbBtnNormalTexture,
                          &m_Record.ThumbBtnDownTexture})
        *Text = UndefinedText();
}

// Only the undefined marker fails, so an explicit 0 is accepted. The field is overwritten even on
// failure.
UBOOL XMLSliderCtrlData::ReadRequiredInt(XMLNode* Node, const TCHAR* Attribute, INT& Field)
{
    Field = Node->GetAttributeInt(Attribute);
    if (Field != XML_UNDEFINED_INT)
        return 1;
    ReportError(*MissingMessage(Attribute));
    return 0;
}

UBOOL XMLSliderCtrlData::ReadRequiredText(XMLNode* Node, const TCHAR* Attribute, FString& Field)
{
    Field = Node->GetAttributeString(Attribute);
    if (IsDefined(Field))
        return 1;
    ReportError(*MissingMessage(Attribute));
    return 0;
}

UBOOL XMLSliderCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLSliderCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLSliderCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    XMLSliderCtrlRecord& R = m_Record;
    R.VerticalType = Node->GetAttributeBool(TEXT("IsVerticalType"));
    // The chain stops at the first missing attribute, so just one is reported and the fields after
    // it are not read.
    if (!ReadRequiredInt(Node, TEXT("iNumOfTick"), R.NumOfTick) ||
        !ReadRequiredInt(Node, TEXT("iCurrTick"), R.CurrTick) ||
        !ReadRequiredInt(Node, TEXT("iThumbBtnWidth"), R.ThumbBtnWidth) ||
        !ReadRequiredInt(Node, TEXT("iThumbBtnHeight"), R.ThumbBtnHeight))
        return 0;
    R.ThumbBtnInclusive = Node->GetAttributeBool(TEXT("thumbBtnInclusive"));
    // Kept as read, undefined marker included; ApplySettings turns the marker into an empty
    // string.
    R.BackTexture = Node->GetAttributeString(TEXT("strBackTexture"));
    if (!ReadRequiredText(Node, TEXT("strDisableBackTexture"), R.DisableBackTexture) ||
        !ReadRequiredText(Node, TEXT("strThumbBtnNormalTexture"), R.ThumbBtnNormalTexture) ||
        !ReadRequiredText(Node, TEXT("strThumbBtnDownTexture"), R.ThumbBtnDownTexture))
        return 0;
    // Missing push button sizes become -1 and are later skipped, whereas a missing auto hit time
    // becomes 300 and is therefore applied.
    R.PushBtnWidth = IntOrIfUndefined(Node->GetAttributeInt(TEXT("iPushBtnWidth")), NotApplied);
    R.PushBtnHeight = IntOrIfUndefined(Node->GetAttributeInt(TEXT("iPushBtnHeight")), NotApplied);
    R.PushBtnAutoHitTime = IntOrIfUndefined(Node->GetAttributeInt(TEXT("iPushBtnAutoHitTime")), DefaultAutoHitTime);
    R.DecreaseBtnNormalTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("strDecreaseBtnNormalTexture")));
    R.DecreaseBtnDownTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("strDecreaseBtnDownTexture")));
    R.IncreaseBtnNormalTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("strIncreaseBtnNormalTexture")));
    R.IncreaseBtnDownTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("strIncreaseBtnDownTexture")));
    R.TickTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("strTickTexture")));
    return 1;
    unguard;
}

void XMLSliderCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLSliderCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    XMLSliderCtrlRecord& R = m_Record;
    // This order is the archive format and differs from the order in which Process reads the
    // attributes: the inclusive switch comes last. Saving and loading share the line, so a new
    // field changes both.
    Ar << R.VerticalType << R.NumOfTick << R.CurrTick << R.ThumbBtnWidth << R.ThumbBtnHeight << R.BackTexture
       << R.DisableBackTexture << R.ThumbBtnNormalTexture << R.ThumbBtnDownTexture << R.PushBtnWidth
       << R.PushBtnHeight << R.PushBtnAutoHitTime << R.DecreaseBtnNormalTexture << R.DecreaseBtnDownTexture
       << R.IncreaseBtnNormalTexture << R.IncreaseBtnDownTexture << R.TickTexture << R.ThumbBtnInclusive;
    unguard;
}

UBOOL XMLSliderCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLSliderCtrlData::Create);
    NCSliderCtrl* Slider = new NCSliderCtrl;
    // Stored before CreateDefaultProperty, which is given no window argument.
    m_pWnd = Slider;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLSliderCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    ApplySettings(Slider);
    return 1;
    unguard;
}

// A not-given vertical switch (-1) is passed on as it is, and so counts as vertical.
void XMLSliderCtrlData::ApplySettings(NCSliderCtrl* Slider) const
{
    const XMLSliderCtrlRecord& R = m_Record;
    Slider->SetIsVerticalType(R.VerticalType);
    // Each table pairs a record value with the setter it goes to. They are split so that the loops
    // below keep a fixed order: tick and thumb sizes, back texture, other textures, push button
    // sizes, push button textures. Within the first table the tick count is set before the current
    // tick.
    const struct
    {
        INT Value;
        void (NCSliderCtrl::*Setter)(INT);
    } Sizes[] = {{R.NumOfTick, &NCSliderCtrl::SetTotalTickCount},
                 {R.CurrTick, &NCSliderCtrl::SetCurrentTick},
                 {R.ThumbBtnWidth, &NCSliderCtrl::SetThumbButtonWidth},
                 {R.ThumbBtnHeight, &NCSliderCtrl::SetThumbButtonHeight}},
      Buttons[] = {{R.PushBtnWidth, &NCSliderCtrl::SetPushButtonWidth},
                   {R.PushBtnHeight, &NCSliderCtrl::SetPushButtonHeight},
                   {R.PushBtnAutoHitTime, &NCSliderCtrl::SetPushButtonAutoHitTime}};
    const struct
    {
        // Refers to the string in m_Record without copying it, which holds because the tables live
        // no longer than this call.
        const FString& Value;
        void (NCSliderCtrl::*Setter)(const FString&);
    } Textures[] = {{R.DisableBackTexture, &NCSliderCtrl::SetDisableBackTexture},
                    {R.TickTexture, &NCSliderCtrl::SetTickTexture},
                    {R.ThumbBtnNormalTexture, &NCSliderCtrl::SetThumbButtonForeTexture},
                    {R.ThumbBtnDownTexture, &NCSliderCtrl::SetThumbButtonBackTexture}},
      ButtonTextures[] = {{R.DecreaseBtnNormalTexture, &NCSliderCtrl::SetLeftButtonForeTexture},
                          {R.DecreaseBtnDownTexture, &NCSliderCtrl::SetLeftButtonBackTexture},
                          {R.IncreaseBtnNormalTexture, &NCSliderCtrl::SetRightButtonForeTexture},
                          {R.IncreaseBtnDownTexture, &NCSliderCtrl::SetRightButtonBackTexture}};
    for (const auto& Size : Sizes)
    {
        // This also skips an explicit -1: iCurrTick="-1" passes the required check in Process but
        // never reaches the control.
        if (Size.Value != NotApplied)
            (Slider->*Size.Setter)(Size.Value);
    }
    // Set even when empty, unlike the textures in the tables, where an empty name leaves the
    // control's own texture.
    Slider->SetBackTexture(EmptyIfUndefined(R.BackTexture));
    for (const auto& Texture : Textures)
    {
        if (Texture.Value.Len() > 0)
            (Slider->*Texture.Setter)(Texture.Value);
    }
    for (const auto& Size : Buttons)
    {
        if (Size.Value != NotApplied)
            (Slider->*Size.Setter)(Size.Value);
    }
    for (const auto& Texture : ButtonTextures)
    {
        if (Texture.Value.Len() > 0)
            (Slider->*Texture.Setter)(Texture.Value);
    }
    if (R.ThumbBtnInclusive != NotApplied)
        Slider->SetThumbBtnInclusive(R.ThumbBtnInclusive);
    // Runs for 1 and for the not-given -1, but not for an explicit 0. The name is derived from the
    // normal texture: "Thumb" becomes "Thumb_over".
    if (R.VerticalType != 0)
        Slider->SetThumbButtonHighLightTexture(R.ThumbBtnNormalTexture + TEXT("_over"));
}

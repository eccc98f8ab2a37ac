/*
 * Turns XML attributes into check boxes and radio buttons. For both, Process reads the attributes,
 * Serialize carries them through an archive, and Create makes the control and then applies the
 * shared properties. A check box can extend another definition: its getters look at its own value,
 * then at the extended check box, then at a fixed default, and Create reads through them except
 * for the caption text. A radio button uses its own fields alone.
 */
#include "Elements/XMLCheckBoxData.h"

#include "Controls/NCCheckBox.h"
#include "Loader/XMLNode.h"

// XMLCheckBoxData.

XMLCheckBoxData::XMLCheckBoxData()
    : m_iTitleIndex(XML_UNDEFINED_INT), m_strTitleText(UndefinedText()), m_iChecked(0), m_iLeftAligned(0),
      m_iMaxWidth(0)
{
}

UBOOL XMLCheckBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLCheckBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLCheckBoxData(%s):default property processing failed!!"));
        return 0;
    }
    m_iTitleIndex = Node->GetAttributeInt(TEXT("string"));
    m_strTitleText = Node->GetAttributeString(TEXT("TitleText"));
    // Only the element's own attributes count here: a caption that exists just in the extended
    // check box does not satisfy this test.
    if (m_iTitleIndex == XML_UNDEFINED_INT && !IsDefined(m_strTitleText))
    {
        ReportError(TEXT("XMLCheckBoxData(%s):tileIndex should be present!!"));
        return 0;
    }
    // A flag that is not given stays XML_TRISTATE_UNSET instead of becoming 0, since the getters
    // need that difference to decide whether to ask the extended definition.
    m_iChecked = Node->GetAttributeBool(TEXT("checked"));
    m_iLeftAligned = Node->GetAttributeBool(TEXT("leftAlign"));
    m_iMaxWidth = Node->GetAttributeInt(TEXT("maxWidth"));
    m_strCheckTexture = Node->GetAttributeString(TEXT("CheckTexture"));
    m_strUnCheckTexture = Node->GetAttributeString(TEXT("UnCheckTexture"));
    m_strDisableTexture = Node->GetAttributeString(TEXT("DisableTexture"));
    m_strDisableCheckTexture = Node->GetAttributeString(TEXT("DisableCheckTexture"));
    return 1;
    unguard;
}

void XMLCheckBoxData::Serialize(FArchive& Ar)
{
    guard(XMLCheckBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_iTitleIndex << m_strTitleText << m_iChecked << m_iLeftAligned << m_iMaxWidth << m_strCheckTexture
       << m_strUnCheckTexture << m_strDisableTexture << m_strDisableCheckTexture;
    unguard;
}

// The type name is compared before the static_cast because an extended definition may be of
// another element type. In that case the result is null, as it is with no extended definition, and
// the getters end at their final default.
const XMLCheckBoxData* XMLCheckBoxData::GetExtendsCheckBox() const
{
    const XMLUIData* Extended = GetExtendsData();
    return Extended && Extended->GetType().Equals(TEXT("CheckBox")) ? static_cast<const XMLCheckBoxData*>(Extended)
                                                                    : nullptr;
}

// Getter is the same getter that made this call, run on the extended check box, so the lookup
// recurses along the chain until a value is found. With no own maxWidth and 120 in the extended
// definition the result is 120; with neither it is FinalDefault, 0. The chain of extended
// definitions must not loop back on itself.
INT XMLCheckBoxData::GetInheritedInt(INT Own, INT NotGiven, INT FinalDefault,
                                     INT (XMLCheckBoxData::*Getter)() const) const
{
    if (Own != NotGiven)
        return Own;
    const XMLCheckBoxData* Extended = GetExtendsCheckBox();
    const INT Inherited = Extended ? (Extended->*Getter)() : NotGiven;
    // The extended getter has already put in its own default, so a flag or width missing along the
    // whole chain arrives here as 0, and FinalDefault gives the same 0 when there is nothing to
    // extend.
    return Inherited != NotGiven ? Inherited : FinalDefault;
}

// Texts follow the same order as numbers, with IsDefined in place of the comparison with a marker.
// FinalDefault is returned both when there is no extended check box and when its text is
// undefined.
FString XMLCheckBoxData::GetInheritedText(const FString& Own, const FString& FinalDefault,
                                          FString (XMLCheckBoxData::*Getter)() const) const
{
    if (IsDefined(Own))
        return Own;
    const XMLCheckBoxData* Extended = GetExtendsCheckBox();
    if (!Extended)
        return FinalDefault;
    FString Inherited = (Extended->*Getter)();
    return IsDefined(Inherited) ? Inherited : FinalDefault;
}

INT XMLCheckBoxData::GetTitleIndex() const
{
    return GetInheritedInt(m_iTitleIndex, XML_UNDEFINED_INT, XML_UNDEFINED_INT, &XMLCheckBoxData::GetTitleIndex);
}

FString XMLCheckBoxData::GetTitleText() const
{
    return GetInheritedText(m_strTitleText, UndefinedText(), &XMLCheckBoxData::GetTitleText);
}

// An own value of 0 counts as given and stops the lookup, so a box that sets the flag off stays
// unchecked even when it extends a checked one.
INT XMLCheckBoxData::GetChecked() const
{
    return GetInheritedInt(m_iChecked, XML_TRISTATE_UNSET, 0, &XMLCheckBoxData::GetChecked);
}

INT XMLCheckBoxData::GetLeftAligned() const
{
    return GetInheritedInt(m_iLeftAligned, XML_TRISTATE_UNSET, 0, &XMLCheckBoxData::GetLeftAligned);
}

INT XMLCheckBoxData::GetMaxWidth() const
{
    return GetInheritedInt(m_iMaxWidth, XML_UNDEFINED_INT, 0, &XMLCheckBoxData::GetMaxWidth);
}

// When no texture is given along the chain, this and the other texture getters return an empty
// string instead of the marker for undefined text, so SetTex does not receive that marker as a
// texture name.
FString XMLCheckBoxData::GetCheckTexture() const
{
    return GetInheritedText(m_strCheckTexture, FString(), &XMLCheckBoxData::GetCheckTexture);
}

FString XMLCheckBoxData::GetUnCheckTexture() const
{
    return GetInheritedText(m_strUnCheckTexture, FString(), &XMLCheckBoxData::GetUnCheckTexture);
}

FString XMLCheckBoxData::GetDisableTexture() const
{
    return GetInheritedText(m_strDisableTexture, FString(), &XMLCheckBoxData::GetDisableTexture);
}

FString XMLCheckBoxData::GetDisableCheckTexture() const
{
    return GetInheritedText(m_strDisableCheckTexture, FString(), &XMLCheckBoxData::GetDisableCheckTexture);
}

UBOOL XMLCheckBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLCheckBoxData::Create);
    // A box is made only for a definition with its own caption string id; its own caption text,
    // when given, is shown in place of that string.
    if (m_iTitleIndex == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLCheckBoxData(%s):Creation failed!"));
        return 0;
    }
    // GetTitleIndex returns the element's own id here, as the test above has ruled out the case in
    // which it would ask the extended definition.
    NCCheckBox* CheckBox =
        IsDefined(m_strTitleText)
            ? new NCCheckBox(*m_strTitleText, GetChecked(), GetLeftAligned(), GetMaxWidth())
            : new NCCheckBox(GetTitleIndex(), GetChecked(), GetLeftAligned(), GetMaxWidth());
    // The getters return temporary strings that live until the end of this statement, so the
    // pointers must not be used after the call.
    CheckBox->SetTex(*GetCheckTexture(), *GetUnCheckTexture(), *GetDisableTexture(), *GetDisableCheckTexture());
    m_pWnd = CheckBox;
    return CreateDefaultProperty(NameTable, Parent);
    unguard;
}

// XMLRadioButtonData.

XMLRadioButtonData::XMLRadioButtonData()
{
    m_iTitleIndex = XML_UNDEFINED_INT;
    m_iRadioGroupID = XML_UNDEFINED_INT;
    m_iChecked = XML_TRISTATE_UNSET;
}

UBOOL XMLRadioButtonData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLRadioButtonData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLRadioButtonData(%s):default property processing failed!!"));
        return 0;
    }
    m_iTitleIndex = Node->GetAttributeInt(TEXT("sysstring"));
    if (m_iTitleIndex == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLRadioButtonData(%s):sysstring is not defined!!"));
        return 0;
    }
    // The checked state is required here, unlike in the check box. After a successful Process the
    // field therefore holds a real state, and Create can pass it on without a test.
    m_iChecked = Node->GetAttributeBool(TEXT("isChecked"));
    if (m_iChecked == XML_TRISTATE_UNSET)
    {
        ReportError(TEXT("XMLRadioButtonData(%s):isChecked is not defined!!"));
        return 0;
    }
    m_iRadioGroupID = Node->GetAttributeInt(TEXT("radioGroupID"));
    return 1;
    unguard;
}

void XMLRadioButtonData::Serialize(FArchive& Ar)
{
    guard(XMLRadioButtonData::Serialize);
    XMLUIData::Serialize(Ar);
    Ar << m_iTitleIndex << m_iRadioGroupID << m_iChecked;
    unguard;
}

UBOOL XMLRadioButtonData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLRadioButtonData::Create);
    // A missing group id is not an error: the control receives -1 in place of the
    // XML_UNDEFINED_INT marker.
    const INT GroupID = m_iRadioGroupID == XML_UNDEFINED_INT ? -1 : m_iRadioGroupID;
    m_pWnd = new NCRadioButton(m_iTitleIndex, m_iChecked, GroupID);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLRadioButtonData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

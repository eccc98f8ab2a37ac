/*
 * Reads a text box definition from XML, stores it and builds the live text box, with settings that
 * can come from another text box element that this one extends. Process and Serialize fill the raw
 * fields, where special marks mean not given. The getters resolve those marks: the element's own
 * value first, then that of the extended element, then a final default. Create goes through the
 * getters, so the control receives settled values. AccessProperty works on the live control and
 * leaves the fields of the element alone.
 */
#include "Elements/XMLTextBoxData.h"

#include "Elements/XMLPropertyRows.h"
#include "Loader/XMLNode.h"
#include "TextControls/NCTextBox.h"

#include <algorithm>

namespace
{
// Marks either alignment, horizontal or vertical, as not given in the getters.
constexpr INT AlignNotGiven = 0;
constexpr INT NoSpecialFont = -1;

// The editor's words of the alignments; left and top have none, and any other word writes them.
const XMLPropertyWord TextBoxAlignWords[] = {
    {TEXT("Center"), TBA_Center}, {TEXT("Right"), TBA_Right}, {TEXT("MacroIcon"), TBA_MacroIcon}};
const XMLPropertyWord TextBoxVAlignWords[] = {{TEXT("Middle"), TBV_Middle}, {TEXT("Bottom"), TBV_Bottom}};

// The number rows, each of which changes what the text box shows, so a write re-places it. An id
// that gives no text (-1) reads as 0.
const XMLNumberRow<NCTextBox> TextBoxNumberRows[] = {
    {TEXT("systemMsg"), [](NCTextBox& Box) { return std::max(Box.GetSystemMsg(), 0); },
     [](NCTextBox& Box, INT ID) { Box.SetSystemMsg(ID); }},
    {TEXT("sysstring"), [](NCTextBox& Box) { return std::max(Box.GetSysString(), 0); },
     [](NCTextBox& Box, INT ID) { Box.SetSysString(ID); }},
    {TEXT("autosize"), [](NCTextBox& Box) { return static_cast<INT>(Box.GetAutoSize()); },
     [](NCTextBox& Box, INT On) { Box.SetAutoSize(On); }},
};
}

// The base's constructor has set the base's fields.
XMLTextBoxData::XMLTextBoxData()
{
    ResetOwnFields();
}

XMLTextBoxData::~XMLTextBoxData()
{
    // Named with its class because virtual dispatch would not go beyond this class during
    // destruction either.
    XMLTextBoxData::Destroy();
}

void XMLTextBoxData::Destroy()
{
    guard(XMLTextBoxData::Destroy);
    XMLUIData::Destroy();
    ResetOwnFields();
    unguard;
}

// Every field but the background texture, which construction leaves empty and Destroy keeps.
void XMLTextBoxData::ResetOwnFields()
{
    // Texts, ids and flags go back to the marks that the getters read as not given, so a reset
    // element takes these settings from the one it extends.
    m_strText = UndefinedText();
    m_iAlign = TBA_Left;
    m_iVAlign = TBV_Top;
    m_iSpecialFontType = NoSpecialFont;
    m_iSysString = XML_UNDEFINED_INT;
    m_iSystemMsg = XML_UNDEFINED_INT;
    m_TextColor = DefaultTextColor;
    m_iEmoticon = XML_TRISTATE_UNSET;
    m_iAutosize = XML_TRISTATE_UNSET;
}

UBOOL XMLTextBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLTextBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTextBoxData(%s):default property processing failed!!"));
        return 0;
    }
    SetText(Node->GetAttributeString(TEXT("text")));
    SetSysstring(Node->GetAttributeInt(TEXT("sysstring")));
    SetSystemMsg(Node->GetAttributeInt(TEXT("systemMsg")));
    SetTextAlign(Node->GetAttributeTextAlign(TEXT("align")));
    SetTextVAlign(Node->GetAttributeTextVAlign(TEXT("valign")));
    SetFontType(Node->GetAttributeFontType(TEXT("specialFontType")));
    SetBackTex(Node->GetAttributeString(TEXT("backTex")));
    SetEmoticon(Node->GetAttributeBool(TEXT("emoticon")));
    SetAutosize(Node->GetAttributeBool(TEXT("autosize")));
    XMLNode* ColorNode = nullptr;
    // The colour child is optional, but one that cannot be read fails the element. The attributes
    // above are already stored by then.
    if (Node->GetUniqueChildNode(TEXT("TextColor"), &ColorNode))
    {
        FColor Color;
        if (!ColorNode->GetAttributeColor(Color))
            return 0;
        SetTextColor(Color.DWColor());
    }
    return 1;
    unguard;
}

void XMLTextBoxData::Serialize(FArchive& Ar)
{
    guard(XMLTextBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    // The colour travels through an INT of the same size. On reading, the archive overwrites this
    // copy and the line below puts it back into the field; on writing, that step changes nothing.
    INT Color = static_cast<INT>(m_TextColor);
    Ar << m_strText << m_iAlign << m_iVAlign << m_iSpecialFontType << m_strBackTex << m_iSysString << m_iSystemMsg
       << Color << m_iEmoticon << m_iAutosize;
    m_TextColor = static_cast<DWORD>(Color);
    unguard;
}

// Gives the extended element only if it is a text box as well; an element of another type counts
// as none.
XMLUIData* XMLTextBoxData::GetExtendsData() const
{
    XMLUIData* Extended = XMLUIData::GetExtendsData();
    return Extended && Extended->GetType().Equals(TEXT("TextBox")) ? Extended : nullptr;
}

const XMLTextBoxData* XMLTextBoxData::GetExtendsTextBox() const
{
    // The cast depends on the type check in GetExtendsData. Without it the getters could be called
    // on an element of another class.
    return static_cast<const XMLTextBoxData*>(GetExtendsData());
}

// Resolves one setting: the own value if given, else that of the extended text box, else the final
// default. The getter passed in is the one that calls this function, so the extended element
// resolves its own chain in the same way. With no systemMsg here and 12 in the extended element
// the result is 12; with no extended element it is -1.
template <typename T>
T XMLTextBoxData::GetInherited(const T& Own, const T& NotGiven, const T& FinalDefault,
                               T (XMLTextBoxData::*Getter)() const) const
{
    // Uses only == on T, so a type needs no other comparison.
    if (!(Own == NotGiven))
        return Own;
    const XMLTextBoxData* Extended = GetExtendsTextBox();
    // The extended getter has already applied its final default, so an id given nowhere comes back
    // as -1, not as the undefined mark. The result is the same.
    const T Inherited = Extended ? (Extended->*Getter)() : NotGiven;
    return !(Inherited == NotGiven) ? Inherited : FinalDefault;
}

// Follows the same path as GetInherited but tests with IsDefined. A text that is given nowhere
// comes out empty, so the not-given word does not show up in the box.
FString XMLTextBoxData::GetText() const
{
    // Strings compare exactly: the not-given word in another letter case is a text of its own.
    if (IsDefined(m_strText))
        return m_strText;
    const XMLTextBoxData* Extended = GetExtendsTextBox();
    const FString Inherited = Extended ? Extended->GetText() : FString();
    return IsDefined(Inherited) ? Inherited : FString();
}

// Resolved like the text: a box without a background texture takes that of the box it extends, and
// an empty name if there is none.
FString XMLTextBoxData::GetBackTex() const
{
    if (IsDefined(m_strBackTex))
        return m_strBackTex;
    const XMLTextBoxData* Extended = GetExtendsTextBox();
    const FString Inherited = Extended ? Extended->GetBackTex() : FString();
    return IsDefined(Inherited) ? Inherited : FString();
}

INT XMLTextBoxData::GetTextAlign() const
{
    return GetInherited<INT>(m_iAlign, AlignNotGiven, TBA_Left, &XMLTextBoxData::GetTextAlign);
}

INT XMLTextBoxData::GetTextVAlign() const
{
    return GetInherited<INT>(m_iVAlign, AlignNotGiven, TBV_Top, &XMLTextBoxData::GetTextVAlign);
}

INT XMLTextBoxData::GetSpecialFontType() const
{
    // The not-given mark is also the final default, so Create needs just one comparison to know
    // that no special font is wanted.
    return GetInherited<INT>(m_iSpecialFontType, NoSpecialFont, NoSpecialFont, &XMLTextBoxData::GetSpecialFontType);
}

INT XMLTextBoxData::GetSysstring() const
{
    return GetInherited<INT>(m_iSysString, XML_UNDEFINED_INT, -1, &XMLTextBoxData::GetSysstring);
}

INT XMLTextBoxData::GetSystemMsg() const
{
    return GetInherited<INT>(m_iSystemMsg, XML_UNDEFINED_INT, -1, &XMLTextBoxData::GetSystemMsg);
}

DWORD XMLTextBoxData::GetTextColor() const
{
    // The default colour doubles as the not-given mark, so a box holding it takes the colour of
    // the extended box.
    return GetInherited<DWORD>(m_TextColor, DefaultTextColor, DefaultTextColor, &XMLTextBoxData::GetTextColor);
}

INT XMLTextBoxData::GetEmoticon() const
{
    // A stored 0 counts as given: an emoticon flag switched off here is not overruled by an
    // extended box that has it on.
    return GetInherited<INT>(m_iEmoticon, XML_TRISTATE_UNSET, 0, &XMLTextBoxData::GetEmoticon);
}

INT XMLTextBoxData::GetAutosize() const
{
    return GetInherited<INT>(m_iAutosize, XML_TRISTATE_UNSET, 0, &XMLTextBoxData::GetAutosize);
}

UBOOL XMLTextBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTextBoxData::Create);
    NCTextBox::FCreateInfo Info;
    // Inherited values are settled here; a later change to the extended element does not reach the
    // finished control.
    Info.Text = GetText();
    Info.Align = GetTextAlign();
    Info.BackTex = GetBackTex();
    Info.SysStringID = GetSysstring();
    Info.SystemMsgID = GetSystemMsg();
    Info.TextColor = GetTextColor();
    Info.Emoticon = GetEmoticon();
    Info.bAutoSize = GetAutosize();
    // The box places its text once, with its vertical alignment. A box of a special font type or of
    // automatic size is placed as it always was: at the top first, then again with the type and the
    // alignment set (an auto-sized box moves by what each placing measures).
    const INT SpecialFontType = GetSpecialFontType();
    const INT VAlign = GetTextVAlign();
    // An auto-sized box with middle alignment is built with Info.VAlign left alone, then placed
    // again by SetVAlign. A plain box gets its alignment in Info and skips that second step.
    const UBOOL bPlaceAgain = SpecialFontType != NoSpecialFont || Info.bAutoSize;
    if (!bPlaceAgain && VAlign != AlignNotGiven)
        Info.VAlign = VAlign;
    NCTextBox* Box = new NCTextBox(Info);
    // Comes before SetVAlign, so that the second placing already works with the special font type.
    if (SpecialFontType != NoSpecialFont)
        Box->SetSpecialFontType(SpecialFontType);
    if (bPlaceAgain && VAlign != AlignNotGiven)
        Box->SetVAlign(VAlign);
    m_pWnd = Box;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLTextBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

// Finds the property by name, first in the table of number rows and then among the text, texture
// and alignment names. A write changes the live box through its setters.
INT XMLTextBoxData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                   const XMLPropertyMode& Mode)
{
    guard(XMLTextBoxData::AccessProperty);
    const UBOOL bSet = Mode.bSet;
    auto Rows = [&](NCTextBox& Box, const TArray<FString>& Parts) {
        // Only the first step of the path is looked at here.
        const FString& Name = Parts[0];
        if (XMLAccessNumberRow(TextBoxNumberRows, Box, Name, Value, bSet))
        {
            // Reading must not move the box, so the anchor is updated only on a write.
            if (bSet)
                Box.UpdateEditorAnchor();
            return 1;
        }
        if (Name == TEXT("text"))
            return XMLAccessTextRow(Value, bSet, [&Box] { return Box.GetText(1); }, [&Box](const FString& Text) {
                Box.SetText(Text);
                Box.UpdateEditorAnchor();
            });
        if (Name == TEXT("backTex"))
            return XMLAccessTextRow(Value, bSet, [&Box] { return Box.GetBackTex(); },
                                    [&Box](const FString& Texture) { Box.SetBackTex(Texture); });
        if (Name == TEXT("align"))
            return XMLAccessWordRow(TextBoxAlignWords, TBA_Left, Value, bSet, [&Box] { return Box.GetAlign(); },
                                    [&Box](INT Align) { Box.SetAlign(Align); });
        if (Name == TEXT("valign"))
            return XMLAccessWordRow(TextBoxVAlignWords, TBV_Top, Value, bSet, [&Box] { return Box.GetVAlign(); },
                                    [&Box](INT VAlign) { Box.SetVAlign(VAlign); });
        // No row has this name; the 0 says that nothing was read or written.
        return 0;
    };
    return XMLAccessElementRows<NCTextBox>(*this, Wnd, Path, Value, Mode, Rows);
    unguard;
}

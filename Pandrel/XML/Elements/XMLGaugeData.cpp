/*
 * Reads, stores and creates the gauge elements: status bar, bar and progress. Each class follows
 * the same path: Process takes the XML attributes, Serialize passes the fields through an archive,
 * and Create makes the control and gives it those fields. They differ in how they treat missing
 * attributes. The status bar keeps undefined markers and skips them in Create, whereas the other
 * two replace them in Process and apply their fields without testing for markers.
 * NewGaugeElementData picks the class for an element name.
 */
#include "Elements/XMLGaugeData.h"

#include "Controls/NCBarCtrl.h"
#include "Controls/NCProgressCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Elements/XMLStatusIconCtrlData.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

namespace
{
// The status bar's texture attributes and setters, in field order.
const TCHAR* const StatusBarTextureAttributes[] = {
    TEXT("ForeTexture"),     TEXT("ForeLeftTexture"), TEXT("ForeRightTexture"), TEXT("BackTexture"),
    TEXT("BackLeftTexture"), TEXT("BackRightTexture"), TEXT("RegenLeftTexture"), TEXT("RegenTexture"),
    TEXT("RegenRightTexture"), TEXT("WarnTexture"),   TEXT("WarnLeftTexture"),  TEXT("WarnRightTexture")};

// Used for both directions, so a scale mark is written and read in the same field order.
void SerializeScaleMark(FArchive& Ar, XMLTextureInfo& Info)
{
    Ar << Info.TextureName << Info.NumberOfMarks << Info.MarkWidth << Info.MarkHeight;
}

INT DefaultIfUndefined(INT Value, INT Default)
{
    return Value == XML_UNDEFINED_INT ? Default : Value;
}
}

// XMLStatusBarCtrlData.

XMLStatusBarCtrlData::XMLStatusBarCtrlData()
{
    // Every setting starts out as undefined, and ApplySettings passes over such fields. A
    // definition that gives nothing therefore leaves the control with its own defaults.
    m_strTitle = UndefinedText();
    m_iTitleIndex = XML_UNDEFINED_INT;
    m_iBarWidth = XML_UNDEFINED_INT;
    m_iBarHeight = XML_UNDEFINED_INT;
    for (FString& Texture : m_strTextures)
        Texture = UndefinedText();
    m_strUnit = UndefinedText();
    m_iDrawPoint = XML_TRISTATE_UNSET;
    m_strGaugeTextTexture = UndefinedText();
    m_iGaugeTextFontWidth = XML_UNDEFINED_INT;
    m_iGaugeTextFontHeight = XML_UNDEFINED_INT;
}

UBOOL XMLStatusBarCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLStatusBarCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLStatusBarCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    ProcessGaugeText(Node);
    // A failure here ends Process before the title, sizes and textures are read.
    if (!ProcessScaleMarks(Node))
        return 0;
    m_strTitle = Node->GetAttributeString(TEXT("Title"));
    m_iTitleIndex = Node->GetAttributeInt(TEXT("TitleIndex"));
    m_iBarWidth = Node->GetAttributeInt(TEXT("TextureWidth"));
    m_iBarHeight = Node->GetAttributeInt(TEXT("TextureHeight"));
    // One index ties together the attribute table, m_strTextures and the Apply lines in
    // ApplySettings: slot 0 is ForeTexture and slot 7 is RegenTexture. The table has twelve
    // entries, so TextureCount must not exceed that, and a new texture has to be added at the same
    // position in the table and in ApplySettings.
    for (INT Index = 0; Index < TextureCount; ++Index)
        m_strTextures[Index] = Node->GetAttributeString(StatusBarTextureAttributes[Index]);
    m_strUnit = Node->GetAttributeString(TEXT("Unit"));
    m_iDrawPoint = Node->GetAttributeBool(TEXT("DrawPoint"));
    return 1;
    unguard;
}

void XMLStatusBarCtrlData::ProcessGaugeText(XMLNode* Node)
{
    XMLNode* GaugeText = nullptr;
    // The child is optional. Without it the three fields are not touched, and after construction
    // that means no digit settings reach the control.
    if (!Node->GetUniqueChildNode(TEXT("GaugeText"), &GaugeText) || !GaugeText)
        return;
    m_strGaugeTextTexture = GaugeText->GetAttributeString(TEXT("Texture"));
    m_iGaugeTextFontWidth = GaugeText->GetAttributeInt(TEXT("FontWidth"));
    m_iGaugeTextFontHeight = GaugeText->GetAttributeInt(TEXT("FontHeight"));
}

// The list is read afresh: a definition read twice does not keep the first reading's marks.
UBOOL XMLStatusBarCtrlData::ProcessScaleMarks(XMLNode* Node)
{
    TArray<XMLNode*> Marks;
    // The old marks are emptied after this test, so a failed read leaves them in place.
    if (!Node->GetChildNodeList(TEXT("ScaleMark"), &Marks))
        return 0;
    m_aScaleMarkData.Empty();
    for (XMLNode* Mark : Marks)
    {
        XMLTextureInfo Info;
        Info.TextureName = Mark->GetAttributeString(TEXT("MarkTexture"));
        Info.NumberOfMarks = Mark->GetAttributeInt(TEXT("NumberOfMarks"));
        Info.MarkWidth = Mark->GetAttributeInt(TEXT("MarkWidth"));
        Info.MarkHeight = Mark->GetAttributeInt(TEXT("MarkHeight"));
        m_aScaleMarkData.AddItem(Info);
    }
    return 1;
}

void XMLStatusBarCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLStatusBarCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // The textures go out in slot order between the bar size and the unit. Reordering the
    // attribute table would therefore also change what a stored slot means.
    Ar << m_strTitle << m_iTitleIndex << m_iBarWidth << m_iBarHeight;
    for (FString& Texture : m_strTextures)
        Ar << Texture;
    Ar << m_strUnit << m_iDrawPoint << m_strGaugeTextTexture << m_iGaugeTextFontWidth << m_iGaugeTextFontHeight;
    // When writing, this is the number of marks that follow; when reading, the archive replaces it
    // with the stored number.
    INT Count = m_aScaleMarkData.Num();
    Ar << Count;
    // Anything that is not loading, such as saving, walks the existing list and leaves it
    // unchanged.
    if (!Ar.IsLoading())
    {
        for (XMLTextureInfo& Info : m_aScaleMarkData)
            SerializeScaleMark(Ar, Info);
        return;
    }
    // Reading replaces the list and stops at a damaged record rather than trusting the count.
    m_aScaleMarkData.Empty();
    // A count of zero or less runs no round and leaves the list empty.
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        XMLTextureInfo Info;
        SerializeScaleMark(Ar, Info);
        // The error state is tested again because a record can fail halfway through. With a count
        // of 3 and an error in the second record, the list ends up with one mark.
        if (!Ar.IsError())
            m_aScaleMarkData.AddItem(Info);
    }
    unguard;
}

UBOOL XMLStatusBarCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLStatusBarCtrlData::Create);
    auto* Bar = new NCStatusBarCtrl;
    m_pWnd = Bar;
    ApplySettings(Bar);
    // The marks are added in the order of the XML, which is also the order kept in the archive.
    for (const XMLTextureInfo& Info : m_aScaleMarkData)
        Bar->AddGaugeTexture(Info.TextureName, Info.NumberOfMarks, Info.MarkWidth, Info.MarkHeight);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLStatusBarCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

// Only what the definition gives; the title index comes after the title and replaces it.
void XMLStatusBarCtrlData::ApplySettings(NCStatusBarCtrl* Bar) const
{
    if (IsDefined(m_strTitle))
        Bar->SetTitle(m_strTitle);
    if (m_iTitleIndex != XML_UNDEFINED_INT)
        Bar->SetTitleIndex(m_iTitleIndex);
    if (m_iBarWidth != XML_UNDEFINED_INT)
        Bar->SetBarWidth(m_iBarWidth);
    if (m_iBarHeight != XML_UNDEFINED_INT)
        Bar->SetBarHeight(m_iBarHeight);
    // Takes a setter as a member pointer and calls it for a defined name. It works for setters of
    // exactly this signature, taking one text and returning nothing.
    auto Apply = [Bar](void (NCStatusBarCtrl::*Setter)(const FString&), const FString& Name) {
        if (IsDefined(Name))
            (Bar->*Setter)(Name);
    };
    // The slots follow the attribute table, not a left, middle, right pattern: the fore and back
    // groups begin with the middle texture, the regeneration group with the left one. Swapping two
    // numbers here would put a texture on the wrong part without any error.
    Apply(&NCStatusBarCtrl::SetForeTex, m_strTextures[0]);
    Apply(&NCStatusBarCtrl::SetForeLeftTex, m_strTextures[1]);
    Apply(&NCStatusBarCtrl::SetForeRightTex, m_strTextures[2]);
    Apply(&NCStatusBarCtrl::SetBackTex, m_strTextures[3]);
    Apply(&NCStatusBarCtrl::SetBackLeftTex, m_strTextures[4]);
    Apply(&NCStatusBarCtrl::SetBackRightTex, m_strTextures[5]);
    Apply(&NCStatusBarCtrl::SetRegenLeftTex, m_strTextures[6]);
    Apply(&NCStatusBarCtrl::SetRegenTex, m_strTextures[7]);
    Apply(&NCStatusBarCtrl::SetRegenRightTex, m_strTextures[8]);
    Apply(&NCStatusBarCtrl::SetWarnTex, m_strTextures[9]);
    Apply(&NCStatusBarCtrl::SetWarnLeftTex, m_strTextures[10]);
    Apply(&NCStatusBarCtrl::SetWarnRightTex, m_strTextures[11]);
    if (IsDefined(m_strUnit))
        Bar->SetUnit(m_strUnit);
    // An explicit false is still sent to the control; a missing attribute is not.
    if (m_iDrawPoint != XML_TRISTATE_UNSET)
        Bar->SetDrawPoint(m_iDrawPoint);
    if (IsDefined(m_strGaugeTextTexture))
        Bar->SetGaugeFontTextureName(m_strGaugeTextTexture);
    // The control takes width and height in one call, so both must be defined. A FontWidth of 8
    // without a FontHeight is ignored.
    if (m_iGaugeTextFontWidth != XML_UNDEFINED_INT && m_iGaugeTextFontHeight != XML_UNDEFINED_INT)
        Bar->SetGaugeFontSize(m_iGaugeTextFontWidth, m_iGaugeTextFontHeight);
}

// XMLBarCtrlData.

XMLBarCtrlData::XMLBarCtrlData()
{
    // These markers last until Process or loading replaces them, since the setters below do not
    // let a marker through.
    m_strForeLeftTexture = m_strForeTexture = m_strForeRightTexture = UndefinedText();
    m_strBackLeftTexture = m_strBackTexture = m_strBackRightTexture = UndefinedText();
    m_iUSize = m_iVSize = XML_UNDEFINED_INT;
}

// The setters are where missing attributes are settled: an undefined text becomes empty and an
// undefined size becomes 0. Create relies on this and passes the fields on without testing them.
void XMLBarCtrlData::SetForeTexture(const FString& Name) { m_strForeTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetBackTexture(const FString& Name) { m_strBackTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetForeLeftTexture(const FString& Name) { m_strForeLeftTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetBackLeftTexture(const FString& Name) { m_strBackLeftTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetForeRightTexture(const FString& Name) { m_strForeRightTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetBackRightTexture(const FString& Name) { m_strBackRightTexture = EmptyIfUndefined(Name); }
void XMLBarCtrlData::SetUSize(INT Size) { m_iUSize = ZeroIfUndefined(Size); }
void XMLBarCtrlData::SetVSize(INT Size) { m_iVSize = ZeroIfUndefined(Size); }

UBOOL XMLBarCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLBarCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLBarCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    // Going through the setters, not the fields, is what replaces the undefined markers.
    SetForeTexture(Node->GetAttributeString(TEXT("ForeTexture")));
    SetBackTexture(Node->GetAttributeString(TEXT("BackTexture")));
    SetForeLeftTexture(Node->GetAttributeString(TEXT("ForeLeftTexture")));
    SetBackLeftTexture(Node->GetAttributeString(TEXT("BackLeftTexture")));
    SetForeRightTexture(Node->GetAttributeString(TEXT("ForeRightTexture")));
    SetBackRightTexture(Node->GetAttributeString(TEXT("BackRightTexture")));
    SetUSize(Node->GetAttributeInt(TEXT("USize")));
    SetVSize(Node->GetAttributeInt(TEXT("VSize")));
    return 1;
    unguard;
}

void XMLBarCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLBarCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // The stored order puts the middle texture before its left and right ends, for fore and then
    // back. It is neither the order of Process nor that of Create, and must stay the same for
    // reading and writing.
    Ar << m_strForeTexture << m_strForeLeftTexture << m_strForeRightTexture << m_strBackTexture
       << m_strBackLeftTexture << m_strBackRightTexture << m_iUSize << m_iVSize;
    unguard;
}

UBOOL XMLBarCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLBarCtrlData::Create);
    auto* Bar = new NCBarCtrl;
    // Every field is applied, unlike in the status bar, so an attribute missing from the XML sets
    // an empty name or a size of 0 on the control.
    Bar->SetUSize(m_iUSize);
    Bar->SetVSize(m_iVSize);
    Bar->SetForeLeftTexture(m_strForeLeftTexture);
    Bar->SetForeTexture(m_strForeTexture);
    Bar->SetForeRightTexture(m_strForeRightTexture);
    Bar->SetBackLeftTexture(m_strBackLeftTexture);
    Bar->SetBackTexture(m_strBackTexture);
    Bar->SetBackRightTexture(m_strBackRightTexture);
    m_pWnd = Bar;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLBarCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

// XMLProgressData.

XMLProgressData::XMLProgressData()
    : m_strBackTexture(XML_UNDEFINED_STRING), m_strBarTexture(XML_UNDEFINED_STRING)
{
}

UBOOL XMLProgressData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLProgressData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLProgressData(%s):default property processing failed!!"));
        return 0;
    }
    // A missing type becomes an empty text, which Create takes as a sign to leave the control's
    // type alone.
    m_strType = EmptyIfUndefined(Node->GetAttributeString(TEXT("Type")));
    m_strBackLeftTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("backLeftTexture")));
    m_strBackTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("backTexture")));
    m_strBackRightTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("backRightTexture")));
    m_strBarLeftTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("barLeftTexture")));
    m_strBarTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("barTexture")));
    m_strBarRightTexture = EmptyIfUndefined(Node->GetAttributeString(TEXT("barRightTexture")));
    // A definition without sizes gets a texture of 4 by 12 and no gap. The test is for the
    // undefined marker, so a USize of 0 in the XML stays 0.
    m_iUSize = DefaultIfUndefined(Node->GetAttributeInt(TEXT("USize")), 4);
    m_iVSize = DefaultIfUndefined(Node->GetAttributeInt(TEXT("VSize")), 12);
    m_iGap = DefaultIfUndefined(Node->GetAttributeInt(TEXT("gap")), 0);
    return 1;
    unguard;
}

void XMLProgressData::Serialize(FArchive& Ar)
{
    guard(XMLProgressData::Serialize);
    XMLUIData::Serialize(Ar);
    // The two texture groups are stored left, middle, right, the order in which Create passes them
    // to the control.
    Ar << m_strType << m_strBackLeftTexture << m_strBackTexture << m_strBackRightTexture << m_strBarLeftTexture
       << m_strBarTexture << m_strBarRightTexture << m_iUSize << m_iVSize << m_iGap;
    unguard;
}

// The value of "PBT_" and the word in the script enumeration; a word the enumeration lacks (or no
// enumeration at all) gives -1, which the control takes as its type too. Only 0 is not passed on.
void XMLProgressData::ApplyType(NCProgressCtrl* Progress) const
{
    // A Type of "HP" would be looked up as "PBT_HP". The editor's Type row builds the name in the
    // same way but accepts only values above 0.
    const INT Type = NWndUtil::GetText2Enum(TEXT("EProgressBarType"), FString(TEXT("PBT_")) + m_strType);
    if (Type != 0)
        Progress->SetType(Type);
}

UBOOL XMLProgressData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLProgressData::Create);
    auto* Progress = new NCProgressCtrl;
    m_pWnd = Progress;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLProgressData(%s):failed to create default property!!"));
        return 0;
    }
    // The look is set after the default properties here, whereas the status bar and the bar set
    // theirs before. If the default properties fail, none of these settings are applied.
    Progress->SetBackTexture(m_strBackLeftTexture, m_strBackTexture, m_strBackRightTexture);
    Progress->SetBarTexture(m_strBarLeftTexture, m_strBarTexture, m_strBarRightTexture);
    Progress->SetGap(m_iGap);
    Progress->SetTextureSize(m_iUSize, m_iVSize);
    // Without this test an empty type would be looked up as the bare "PBT_".
    if (m_strType.Len() > 0)
        ApplyType(Progress);
    return 1;
    unguard;
}

// Returns a new object that the caller takes over, or null when the name is not one of these
// elements. A new gauge element needs a branch here before it can be created from XML.
XMLUIData* NewGaugeElementData(const FString& ElementName)
{
    if (ElementName == TEXT("StatusBar"))
        return new XMLStatusBarCtrlData;
    if (ElementName == TEXT("BarCtrl"))
        return new XMLBarCtrlData;
    if (ElementName == TEXT("Progress"))
        return new XMLProgressData;
    if (ElementName == TEXT("StatusIconCtrl"))
        return new XMLStatusIconCtrlData;
    if (ElementName == TEXT("NameCtrl"))
        return new XMLNameCtrlData;
    return nullptr;
}

/*
 * Turns XML nodes into two kinds of live control: a status icon control with four settings of its
 * own, and a name control with none. Process reads the node into the fields, Serialize carries the
 * status icon's fields to or from an archive, and Create builds the control from what the fields
 * hold, so the fields have to be filled before it runs. The base class handles the properties
 * shared by all elements, and its failure fails the element here too.
 */
#include "Elements/XMLStatusIconCtrlData.h"

#include "Controls/NCNameCtrl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Loader/XMLNode.h"

namespace
{
// Folds the not-given state into 0, so a flag that the node leaves out is stored as off; other
// values pass through unchanged.
INT ZeroIfUnset(INT Value)
{
    return Value == XML_TRISTATE_UNSET ? 0 : Value;
}
}

// XMLStatusIconCtrlData.

XMLStatusIconCtrlData::XMLStatusIconCtrlData()
{
    // Unset marks a flag that no setter has touched yet.
    m_iNoClip = XML_TRISTATE_UNSET;
    m_iNoTooltip = XML_TRISTATE_UNSET;
    m_iAlign = NCStatusIconCtrl::AlignLeft;
    m_iAlarmBelow24Hour = XML_TRISTATE_UNSET;
}

void XMLStatusIconCtrlData::SetNoClip(INT Value) { m_iNoClip = ZeroIfUnset(Value); }
void XMLStatusIconCtrlData::SetNoTooltip(INT Value) { m_iNoTooltip = ZeroIfUnset(Value); }
void XMLStatusIconCtrlData::SetStatusIconAlign(INT Value) { m_iAlign = Value; }
void XMLStatusIconCtrlData::SetAlarmBelow24Hour(INT Value) { m_iAlarmBelow24Hour = ZeroIfUnset(Value); }

// Every text but "right" gives left, so a missing or unknown word is not an error.
INT XMLStatusIconCtrlData::ConvertStatusIconAlignType(const FString& Text)
{
    return Text == TEXT("right") ? NCStatusIconCtrl::AlignRight : NCStatusIconCtrl::AlignLeft;
}

UBOOL XMLStatusIconCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLStatusIconCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLStatusIconCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    SetNoClip(Node->GetAttributeBool(TEXT("NoClip")));
    SetNoTooltip(Node->GetAttributeBool(TEXT("NoTooltip")));
    SetStatusIconAlign(ConvertStatusIconAlignType(Node->GetAttributeString(TEXT("Align"))));
    SetAlarmBelow24Hour(Node->GetAttributeBool(TEXT("AlarmBelow24Hour")));
    return 1;
    unguard;
}

void XMLStatusIconCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLStatusIconCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // One line both writes and reads, so the order of the fields is the layout of the stored data.
    Ar << m_iNoClip << m_iNoTooltip << m_iAlign << m_iAlarmBelow24Hour;
    unguard;
}

UBOOL XMLStatusIconCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLStatusIconCtrlData::Create);
    // The control takes its settings at construction. CreateDefaultProperty is not handed the
    // window, so m_pWnd has to hold it first.
    m_pWnd = new NCStatusIconCtrl(m_iNoClip, m_iNoTooltip, m_iAlign, m_iAlarmBelow24Hour);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLStatusIconCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

// XMLNameCtrlData.

UBOOL XMLNameCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLNameCtrlData::Process);
    if (XMLUIData::Process(Node, ParentName))
        return 1;
    ReportError(TEXT("XMLNameCtrlData(%s):default property processing failed!!"));
    return 0;
    unguard;
}

UBOOL XMLNameCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLNameCtrlData::Create);
    m_pWnd = new NCNameCtrl;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLNameCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

/*
 * Carries two tree options, SaveExpandedNode and MultiExpand, from XML or an archive to a live
 * tree control. Process or Serialize fills the stored values, and Create passes them to the new
 * control's constructor. AccessProperty works on the live control alone and leaves the stored
 * values as they are. The base class handles the shared properties in each of these steps.
 */
#include "Elements/XMLTreeCtrlData.h"

#include "Loader/XMLNode.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "Tools/NUIEditorTaskManager.h"

XMLTreeCtrlData::XMLTreeCtrlData()
{
    // Unset is kept apart from 0, so a definition that never mentions an option can be told from
    // one that turns it off.
    m_iSaveExpandedNode = XML_TRISTATE_UNSET;
    m_iMultiExpand = XML_TRISTATE_UNSET;
}

UBOOL XMLTreeCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLTreeCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTreeCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    SetSaveExpandedNode(Node->GetAttributeBool(TEXT("SaveExpandedNode")));
    SetMultiExpand(Node->GetAttributeBool(TEXT("MultiExpand")));
    return 1;
    unguard;
}

void XMLTreeCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLTreeCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // The same line loads and saves, so the order of these fields after the base record is the
    // archive layout.
    Ar << m_iSaveExpandedNode << m_iMultiExpand;
    unguard;
}

UBOOL XMLTreeCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTreeCtrlData::Create);
    // Comparing with 1 reduces three states to two: both unset and 0 create the control with the
    // option off.
    m_pWnd = new NCXMLTreeCtrl(m_iSaveExpandedNode == 1, m_iMultiExpand == 1);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLTreeCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLTreeCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                    const XMLPropertyMode& Mode)
{
    guard(XMLTreeCtrlData::AccessProperty);
    NCXMLTreeCtrl* Tree = Cast<NCXMLTreeCtrl>(Control);
    TArray<FString> Parts;
    // A control of another kind or an empty path goes to the base class. Past this test Parts[0]
    // exists and Tree is valid.
    if (!Tree || Path.ParseIntoArray(TEXT("."), &Parts) < 1)
        return XMLUIData::AccessProperty(Control, Path, Value, Mode);
    // Each row ties a name to its setter and getter, so another on/off option needs only one more
    // row.
    const struct
    {
        const TCHAR* Name;
        void (NCXMLTreeCtrl::*Set)(UBOOL);
        UBOOL (NCXMLTreeCtrl::*Get)() const;
    } Properties[] = {
        {TEXT("SaveExpandedNode"), &NCXMLTreeCtrl::SetSaveExpandedNode, &NCXMLTreeCtrl::GetSaveExpandedNode},
        {TEXT("MultiExpand"), &NCXMLTreeCtrl::SetMultiExpand, &NCXMLTreeCtrl::GetMultiExpand},
    };
    for (const auto& Property : Properties)
    {
        if (Parts[0] != Property.Name)
            continue;
        if (Mode.bSet)
            (Tree->*Property.Set)(Value.Number);
        else
            Value.Number = (Tree->*Property.Get)();
        return 1;
    }
    return XMLUIData::AccessProperty(Control, Path, Value, Mode);
    unguard;
}

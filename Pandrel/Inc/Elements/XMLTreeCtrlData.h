// XMLTreeCtrlData: the definition of the "TreeCtrl" element, the scripted tree (NCXMLTreeCtrl) with
// its save-expanded and multi-expand switches. It inherits nothing along "extends".
#pragma once

#include "Elements/XMLUIData.h"

struct NUIEditorPropertyValue;

class PANDREL_API XMLTreeCtrlData : public XMLUIData
{
public:
    XMLTreeCtrlData();

    // The base record, then "SaveExpandedNode" and "MultiExpand"; an absent or other word is off.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCXMLTreeCtrl under Parent with the two switches.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the two switches.
    void Serialize(FArchive& Ar) override;

    // Each stores its argument, not given (-1) as 0.
    virtual void SetSaveExpandedNode(INT Value) { m_iSaveExpandedNode = Value == -1 ? 0 : Value; }
    virtual void SetMultiExpand(INT Value) { m_iMultiExpand = Value == -1 ? 0 : Value; }
    INT GetSaveExpandedNode() const { return m_iSaveExpandedNode; }
    INT GetMultiExpand() const { return m_iMultiExpand; }

    // The UI editor's view of the live tree: "SaveExpandedNode" and "MultiExpand" through the
    // value's number; 1 when the path names one of them on a scripted tree. Other paths go to the
    // base rows.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

private:
    INT m_iSaveExpandedNode;
    INT m_iMultiExpand;
};

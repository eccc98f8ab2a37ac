// The "StatusIconCtrl" element (XMLStatusIconCtrlData: the no-clip, no-tooltip, alignment and
// day-alarm settings of the NCStatusIconCtrl it makes) and the "NameCtrl" element
// (XMLNameCtrlData: an NCNameCtrl from the common record alone).
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLStatusIconCtrlData : public XMLUIData
{
public:
    XMLStatusIconCtrlData();

    // The base record, then "NoClip", "NoTooltip", "Align" and "AlarmBelow24Hour".
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // The switches store -1 (not given) as 0; the alignment is stored as given.
    virtual void SetNoClip(INT Value);
    virtual void SetNoTooltip(INT Value);
    virtual void SetStatusIconAlign(INT Value);
    virtual void SetAlarmBelow24Hour(INT Value);
    // 1 for "right", 0 for any other text.
    static INT ConvertStatusIconAlignType(const FString& Text);

    INT GetNoClip() const { return m_iNoClip; }
    INT GetNoTooltip() const { return m_iNoTooltip; }
    INT GetStatusIconAlign() const { return m_iAlign; }
    INT GetAlarmBelow24Hour() const { return m_iAlarmBelow24Hour; }

private:
    INT m_iNoClip;
    INT m_iNoTooltip;
    INT m_iAlign;
    INT m_iAlarmBelow24Hour;
};

class PANDREL_API XMLNameCtrlData : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};

// XMLTabCtrlData: the definition of a "Tab" element: the NCTabControl it makes and one record per
// "TabButton" child, which the control turns into a tab once the windows the records name exist.
#pragma once

#include "Elements/XMLUIData.h"

// The settings of one "TabButton": its caption (a system string id, or a text that wins over
// it), the window it shows, its size, textures and gap, tooltip, whether it is movable, whether
// it lacks a highlight, and its blink texture.
class PANDREL_API XMLTabButtonData
{
public:
    DECLARE_GMALLOC_NEW

    XMLTabButtonData() { Init(); }
    // The not-given values: -9999, "undefined" and -1.
    void Init();

    void SetButtonName(INT StringID) { m_iButtonName = StringID; }
    void SetButtonName(const FString& Text) { m_strButtonName = Text; }
    INT GetButtonName() const { return m_iButtonName; }
    const FString& GetButtonNameText() const { return m_strButtonName; }
    void SetNameOffset(INT X, INT Y)
    {
        m_iNameOffsetX = X;
        m_iNameOffsetY = Y;
    }
    INT GetNameOffsetX() const { return m_iNameOffsetX; }
    INT GetNameOffsetY() const { return m_iNameOffsetY; }
    void SetTarget(const FString& Target) { m_strTarget = Target; }
    const FString& GetTarget() const { return m_strTarget; }
    void SetWidth(INT Width) { m_iWidth = Width; }
    INT GetWidth() const { return m_iWidth; }
    void SetHeight(INT Height) { m_iHeight = Height; }
    INT GetHeight() const { return m_iHeight; }
    void SetNormalTex(const FString& Name) { m_strNormalTex = Name; }
    const FString& GetNormalTex() const { return m_strNormalTex; }
    void SetPushedTex(const FString& Name) { m_strPushedTex = Name; }
    const FString& GetPushedTex() const { return m_strPushedTex; }
    void SetMovable(INT Movable) { m_iMovable = Movable; }
    INT GetMovable() const { return m_iMovable; }
    void SetGap(INT Gap) { m_iGap = Gap; }
    INT GetGap() const { return m_iGap; }
    void SetTooltip(INT StringID) { m_iTooltip = StringID; }
    INT GetTooltip() const { return m_iTooltip; }
    void SetNoHighlight(INT NoHighlight) { m_iNoHighlight = NoHighlight; }
    // 0 when not given.
    INT GetNoHighlight() const { return m_iNoHighlight == XML_TRISTATE_UNSET ? 0 : m_iNoHighlight; }
    void SetBlinkTextureName(const FString& Name) { m_strBlinkTexture = Name; }
    const FString& GetBlinkTextureName() const { return m_strBlinkTexture; }

    // The record in the definition cache; reading mirrors writing.
    void Serialize(FArchive& Ar);

private:
    INT m_iButtonName;
    FString m_strButtonName;
    INT m_iNameOffsetX;
    INT m_iNameOffsetY;
    FString m_strTarget;
    INT m_iWidth;
    INT m_iHeight;
    FString m_strNormalTex;
    FString m_strPushedTex;
    INT m_iMovable;
    INT m_iGap;
    INT m_iTooltip;
    INT m_iNoHighlight;
    FString m_strBlinkTexture;
};

class PANDREL_API XMLTabCtrlData : public XMLUIData
{
public:
    XMLTabCtrlData();
    ~XMLTabCtrlData() override;

    // The base record, then every "TabButton" in document order; 0 (with the attribute's
    // message) at the first record that lacks a required attribute, keeping those read before.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCTabControl under Parent and hands it a pending tab per record.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, the number of tab records, then each record.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
    void Destroy() override;

    const TArray<XMLTabButtonData*>& GetTabButtons() const { return m_TabButtons; }

private:
    // Reads one "TabButton" into a new record; null (with the message) when one is missing.
    XMLTabButtonData* ProcessTabButton(XMLNode* Node);
    void DeleteTabButtons();

    TArray<XMLTabButtonData*> m_TabButtons;
};

// XMLButtonData: the definition of a "Button" element: the state textures, the caption, the
// highlight and click-sound switches and the disable time of the NCButton it makes.
#pragma once

#include "Loader/XMLNode.h"
#include "Elements/XMLUIData.h"

class NCButton;

class PANDREL_API XMLButtonData : public XMLUIData
{
public:
    XMLButtonData();

    // The base record, then the button's own attributes.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCButton under Parent; the built-in look unless both normal and pushed are given.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the button record; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    virtual void SetNormalTex(const FString& Value) { m_strNormalTex = Value; }
    virtual void SetPushedTex(const FString& Value) { m_strPushedTex = Value; }
    virtual void SetHighlightTex(const FString& Value) { m_strHighlightTex = Value; }
    virtual void SetDropTex(const FString& Value) { m_strDropTex = Value; }
    virtual void SetButtonName(INT StringID) { m_iButtonName = StringID; }
    // Own texture, else the extended button definition's, else "undefined".
    virtual FString GetNormalTex() const;
    virtual FString GetPushedTex() const;
    virtual FString GetHighlightTex() const;
    virtual FString GetDropTex() const;
    virtual FString GetDisableTex() const;
    virtual void SetNoHighlight(INT Value) { m_iNoHighlight = Value; }
    // Own switch, else the extended definition's when it gives one, else 0.
    virtual INT GetNoHighlight() const;
    virtual void SetDefaultSoundOn(INT Value) { m_iDefaultSoundOn = Value; }
    // Unset answers 1.
    virtual INT GetDefaultSoundOn() const;
    virtual void SetDisableTime(INT Value) { m_iDisableTime = Value; }
    virtual INT GetDisableTime() const { return m_iDisableTime; }

    // Read-only views of the own caption fields.
    INT GetButtonNameID() const { return m_iButtonName; }
    const FString& GetButtonNameText() const { return m_strButtonNameText; }

private:
    // The extended definition when it is a "Button", else none.
    const XMLButtonData* GetExtendsButton() const;
    // The field's own texture, else the extended button definition's, else "undefined"; no copy made.
    const FString& GetInheritedTexture(FString XMLButtonData::*Field) const;
    // The button with the definition's textures, or with the built-in look.
    NCButton* MakeButton() const;
    void ApplyCaptionSoundAndTimer(NCButton* Button) const;

    FString m_strNormalTex = UndefinedText();
    FString m_strPushedTex = UndefinedText();
    FString m_strHighlightTex = UndefinedText();
    FString m_strDisableTex = UndefinedText();
    FString m_strDropTex = UndefinedText();
    INT m_iButtonName = XML_UNDEFINED_INT;
    FString m_strButtonNameText = UndefinedText();
    INT m_iNoHighlight = XML_TRISTATE_UNSET;
    INT m_iDefaultSoundOn = XML_TRISTATE_UNSET;
    INT m_iDisableTime = XML_UNDEFINED_INT;
};

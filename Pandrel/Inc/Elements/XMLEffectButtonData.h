// XMLEffectButtonData: the definition of an "EffectButton" element: the effect type, the button
// textures and the two glow textures of the NCEffectButton it makes.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLEffectButtonData : public XMLUIData
{
public:
    XMLEffectButtonData();

    // The base record, then the type and textures; 0 (with the attribute's message) when the
    // type or a texture other than the disable texture is missing.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCEffectButton under Parent.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the effect button record; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // Read-only views of the fields.
    INT GetEffectType() const { return m_iType; }
    const FString& GetNormalTex() const { return m_strNormalTex; }
    const FString& GetPushedTex() const { return m_strPushedTex; }
    const FString& GetHighlightTex() const { return m_strHighlightTex; }
    const FString& GetDisableTex() const { return m_strDisableTex; }
    const FString& GetEffectTex1() const { return m_strEffectTex1; }
    const FString& GetEffectTex2() const { return m_strEffectTex2; }

private:
    // Reads a required text attribute into Field; 0 with its message when it is absent.
    UBOOL ReadRequiredTexture(XMLNode* Node, const TCHAR* Attribute, const TCHAR* Message, FString& Field);

    INT m_iType;
    FString m_strNormalTex;
    FString m_strPushedTex;
    FString m_strHighlightTex;
    FString m_strDisableTex;
    FString m_strEffectTex1;
    FString m_strEffectTex2;
};

// XMLTextureCtrlData and XMLDrawPanelData: the definitions of the "Texture" element (the texture,
// drawing mode, region, alpha, layer, rotation, mask and colour of the NCTextureCtrl it makes)
// and of the "DrawPanel" element (the NCDrawPanel it makes, with its auto-size switch).
#pragma once

#include "CoreRecords.h"
#include "Elements/XMLUIData.h"
#include "Window/NCGeometry.h"

class PANDREL_API XMLTextureCtrlData : public XMLUIData
{
public:
    XMLTextureCtrlData();

    // The base record, then the texture's attributes and its "TextureCoords" and "ColorModify"
    // children; 0 (with a report) for coordinates without "usize" or "vsize" or a colour without
    // one of its channels, after storing what was read before.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCTextureCtrl under Parent. Types other than "Draggable" and "Control" let left
    // clicks through; a texture that is not always on top lies at the back when its layer is the
    // background.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the texture record; reading mirrors writing.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;
    // The extended definition only when it is a "Texture".
    XMLUIData* GetExtendsData() const override;

    void SetText(const FString& FileName) { m_strFileName = FileName; }
    // "undefined" is stored as an empty name.
    void SetAlphaMaskTexture(const FString& Name);
    void SetTextAlign(INT Type) { m_nType = Type; }
    void SetTextureLayer(INT Layer) { m_nLayer = Layer; }
    void SetTextureCoords(INT U, INT V, INT USize, INT VSize);
    void SetTextureAlpha(INT Alpha) { m_nAlpha = Alpha; }
    void SetColorModify(FColor Color) { m_Color = Color; }
    // The own value unless not given, else the extended texture's, else 2 (background), 255 and 0.
    INT GetTextureLayer() const;
    INT GetTextureAlpha() const;
    INT GetIsAnimTex() const;

    // Read-only views of the fields that are never inherited.
    const FString& GetFileName() const { return m_strFileName; }
    const FString& GetAlphaMaskName() const { return m_strAlphaMask; }
    INT GetTextureType() const { return m_nType; }
    const NCRect& GetTextureCoords() const { return m_Coords; }
    const FString& GetAutoRotate() const { return m_strAutoRotate; }
    FLOAT GetMaskLayer() const { return m_fMaskLayer; }
    FColor GetColorModify() const { return m_Color; }

private:
    const XMLTextureCtrlData* GetExtendsTexture() const;
    // Own unless it is NotGiven; else the extended texture's answer unless NotGiven; else FinalDefault.
    INT GetInherited(INT Own, INT NotGiven, INT FinalDefault, INT (XMLTextureCtrlData::*Getter)() const) const;
    UBOOL ProcessCoords(XMLNode* Node);
    UBOOL ProcessColor(XMLNode* Node);

    FString m_strFileName;
    FString m_strAlphaMask;
    INT m_nType;
    INT m_nLayer;
    NCRect m_Coords;
    INT m_nAlpha;
    INT m_nIsAnimTex;
    FString m_strAutoRotate;
    FLOAT m_fMaskLayer;
    FColor m_Color;
};

class PANDREL_API XMLDrawPanelData : public XMLUIData
{
public:
    XMLDrawPanelData();

    // The base record, then "AutoSize".
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCDrawPanel under Parent with the auto-size switch.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    // The base record, then the switch.
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the element on its live control, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    // Not given (-1) is stored as 0.
    void SetAutoSize(INT AutoSize) { m_nAutoSize = AutoSize == XML_TRISTATE_UNSET ? 0 : AutoSize; }
    INT GetAutoSize() const { return m_nAutoSize; }

private:
    INT m_nAutoSize;
};

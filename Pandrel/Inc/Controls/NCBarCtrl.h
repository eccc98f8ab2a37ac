// NCBarCtrl: a passive gauge. Three background pieces (left cap, stretched middle, right cap) span
// the whole width; three fill pieces span the part of it that the current value takes of the
// maximum. It takes no input and raises no events. Edited in the UI editor with the example
// animation on, it shows a demonstration that fills it over and over.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCBarCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCBarCtrl, NControl)

public:
    static constexpr INT DefaultUSize = 4;
    static constexpr INT DefaultVSize = 11;

    // The default textures (loaded with fallback), cap width 4, texture height 11.
    NCBarCtrl();

    // Stored as given: a value above the maximum or below 0 is kept.
    void SetValue(INT Maximum, INT Current);
    void GetValue(INT& Maximum, INT& Current) const;
    // The width the fill takes of Width (the bar's own, not truncated first), truncated: 0 when
    // the maximum is 0.
    static INT GetFillWidth(FLOAT Width, INT Maximum, INT Current);

    // A non-empty name loads the texture with fallback; an empty one clears the slot, and that
    // piece is then not drawn. The getters give the texture's name, empty for none.
    void SetForeLeftTexture(const FString& Name);
    void SetForeTexture(const FString& Name);
    void SetForeRightTexture(const FString& Name);
    void SetBackLeftTexture(const FString& Name);
    void SetBackTexture(const FString& Name);
    void SetBackRightTexture(const FString& Name);
    FString GetForeLeftTexture() const;
    FString GetForeTexture() const;
    FString GetForeRightTexture() const;
    FString GetBackLeftTexture() const;
    FString GetBackTexture() const;
    FString GetBackRightTexture() const;

    void SetUSize(INT Texels) { m_nUSize = Texels; }
    INT GetUSize() const { return m_nUSize; }
    void SetVSize(INT Texels) { m_nVSize = Texels; }
    INT GetVSize() const { return m_nVSize; }

    // Both values 0.
    void Clear() override;
    INT OnDestroy() override;
    // The bar's UBarHandle, by its full name; none for an unnamed bar.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    INT m_nMaximum = 0;
    INT m_nCurrent = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pForeTexture = nullptr;
    UTexture* m_pBackLeftTexture = nullptr;
    UTexture* m_pForeLeftTexture = nullptr;
    UTexture* m_pBackRightTexture = nullptr;
    UTexture* m_pForeRightTexture = nullptr;
    INT m_nUSize = DefaultUSize;
    INT m_nVSize = DefaultVSize;
};

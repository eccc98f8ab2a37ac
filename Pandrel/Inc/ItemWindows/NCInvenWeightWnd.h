// NCInvenWeightWnd: the inventory weight gauge: a three-part bar whose texture set changes with
// the share of the maximum weight carried (five levels), an overlay for a pending change that
// scripts set, the percentage in the middle and the weights as its tooltip. It shows the player's
// weight, or the pet's. The shown values are the gauge's own; the pending change is kept within
// the 64-bit range and a pet gauge shows none.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCInvenWeightWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCInvenWeightWnd, NCWnd)

public:
    static constexpr INT LevelCount = 5;
    static constexpr const TCHAR* DefaultStepMid = TEXT("QvUI_CH3.PlayerStatusWnd.PS_weightbar%d");
    static constexpr const TCHAR* DefaultWarnMid = TEXT("QvUI_CH3.PlayerStatusWnd.PS_weightbar5");
    static constexpr const TCHAR* DefaultAddedMid = TEXT("QvUI_CH3.PlayerStatusWnd.PS_mpbar");
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    // The level of a filled percentage: 0 up to 50, 1 up to 66.6, 2 up to 80, 3 up to 100, 4 above.
    static INT GetLevel(FLOAT Percent);

    void SetTargetPet(INT bPet) { m_bTargetPet = bPet; }
    INT GetTargetPet() const { return m_bTargetPet; }
    void SetTextureWidth(INT Width) { m_nTextureWidth = Width; }
    INT GetTextureWidth() const { return m_nTextureWidth; }
    void SetTextureHeight(INT Height) { m_nTextureHeight = Height; }
    INT GetTextureHeight() const { return m_nTextureHeight; }
    // Each non-empty prefix loads the five textures "<prefix>1" to "<prefix>5" of its part.
    void SetTextureStep(const FString& Left, const FString& Mid, const FString& Right);
    void SetTextureBack(const FString& Left, const FString& Mid, const FString& Right);
    // The prefixes of the parts that have textures; the others are left as they were.
    void GetTextureStep(FString& Left, FString& Mid, FString& Right) const;
    void GetTextureBack(FString& Left, FString& Mid, FString& Right) const;
    void SetTextureWarn(const FString& Left, const FString& Mid, const FString& Right);
    void SetTextureAdded(const FString& Left, const FString& Mid, const FString& Right);
    // The names; empty for a part without a texture.
    void GetTextureWarn(FString& Left, FString& Mid, FString& Right) const;
    void GetTextureAdded(FString& Left, FString& Mid, FString& Right) const;
    void SetGaugeFontTextureName(const FString& Name);
    FString GetGaugeFontTextureName() const;
    void SetGaugeFontSize(INT Width, INT Height);
    void GetGaugeFontSize(INT& Width, INT& Height) const;

    // The pending change, kept within the 64-bit range.
    void AddWeight(SQWORD Amount);
    void ReduceWeight(SQWORD Amount);
    void ZeroWeight() { m_nAddedWeight = 0; }
    SQWORD GetAddedWeight() const { return m_nAddedWeight; }

    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    // With the player's record: the weights "[current]/[maximum]" as a simple tooltip.
    INT OnPostPaint(NCGDevice* Device) override;

private:
    using FParts = UTexture* [3];
    using FLevelParts = UTexture* [3][LevelCount];

    static void LoadLevels(FLevelParts& Parts, const FString (&Prefixes)[3]);
    static void GetPrefixes(const FLevelParts& Parts, FString& Left, FString& Mid, FString& Right);
    static void LoadParts(FParts& Parts, const FString (&Names)[3]);
    static void GetNames(const FParts& Parts, FString& Left, FString& Mid, FString& Right);
    // The carried and maximum weight of the source record; 0 without one.
    UBOOL ReadWeights(SQWORD& Current, SQWORD& Maximum) const;
    void UpdateShownValues();
    void DrawOverlay(NCGDevice* Device, INT Width, INT Filled);
    void DrawPercent(NCGDevice* Device, FLOAT Percent);
    void DrawWeightTooltip(NCGDevice* Device, const NCRect& Rect);

    INT m_bTargetPet = 0;
    INT m_nTextureWidth = 0;
    INT m_nTextureHeight = 0;
    FLevelParts m_Step = {};
    FLevelParts m_Back = {};
    FParts m_Warn = {};
    FParts m_Added = {};
    SQWORD m_nAddedWeight = 0;
    UTexture* m_pFontTexture = nullptr;
    INT m_nFontWidth = 0;
    INT m_nFontHeight = 0;
    // Kept per gauge: values shared by every gauge would let a gauge without its record (a player
    // gauge before the player's record exists) show the load another gauge last read.
    SQWORD m_nShownWeight = 0;
    SQWORD m_nShownChange = 0;
    SQWORD m_nMaxWeight = 0;
};

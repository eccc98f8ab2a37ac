// NCStatusBarCtrl: the framework's point gauge (hit points, mana, experience). Over a background
// it draws the fill for a current value against a maximum, an optional regeneration overlay for
// the amount still to come, an optional warning overlay when the value is low, evenly spaced
// scale marks, a title at the left and the value as text in the middle. It takes no input.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCStatusBarCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCStatusBarCtrl, NControl)

public:
    enum EDisplayMode
    {
        SBDM_Points = 0,
        SBDM_Percent = 1,
    };
    // The time of one regeneration step, in seconds.
    static constexpr DOUBLE RegenStepSeconds = 0.666;
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    // One row of scale marks drawn over the bar.
    struct FScaleMark
    {
        UTexture* Texture = nullptr;
        INT Count = 0;
        INT Width = 0;
        INT Height = 0;
    };

    // The default fill and background textures, value text on, pieces 4 x 11.
    NCStatusBarCtrl();

    // Values. Points mode shows "current/maximum" and the unit; percent mode shows the share of
    // the span from the minimum with two decimals. A value below 30 % of the maximum (in tenths)
    // turns the warning on; a changed value first uses up the regeneration for the time gone by,
    // and a value of 0 or less ends it.
    void SetPoint(SQWORD Current, SQWORD Maximum);
    void SetPointPercent(SQWORD Current, SQWORD Minimum, SQWORD Maximum);
    // Percent mode over 0 to 10000: a rate of 1 fills the bar.
    void SetPointExpPercentRate(DOUBLE Rate);
    // Starts a regeneration of Amount over Duration seconds in StepCount steps; a step count of 0
    // or less starts none.
    void SetRegenInfo(INT Duration, INT StepCount, FLOAT Amount);
    void SetRegenInfo(INT Duration, INT StepCount, DOUBLE Amount);
    SQWORD GetCurrent() const { return m_nCurrent; }
    SQWORD GetMaximum() const { return m_nMaximum; }
    SQWORD GetMinimum() const { return m_nMinimum; }
    INT GetDisplayMode() const { return m_nDisplayMode; }
    UBOOL IsWarning() const { return m_bWarning; }
    DOUBLE GetRegenRemainingAmount() const { return m_dRegenRemainingAmount; }

    // Appearance.
    void SetTitle(const FString& Title) { m_strTitle = Title; }
    FString GetTitle() const { return m_strTitle; }
    // The title from the system string table: ids of 0 or less change nothing, an id without
    // text keeps the title, an id of 10000 or more empties it.
    void SetTitleIndex(INT Index);
    void SetBarWidth(INT Width) { m_nBarWidth = Width; }
    INT GetBarWidth() const { return m_nBarWidth; }
    void SetBarHeight(INT Height) { m_nBarHeight = Height; }
    INT GetBarHeight() const { return m_nBarHeight; }
    // An empty unit is ignored.
    void SetUnit(const FString& Unit);
    FString GetUnit() const { return m_strUnit; }
    void SetDrawPoint(INT bDraw) { m_bDrawPoint = bDraw; }
    INT GetDrawPoint() const { return m_bDrawPoint; }
    void SetGaugeFontTextureName(const FString& Name);
    FString GetGaugeFontTextureName() const;
    void SetGaugeFontSize(INT Width, INT Height);
    void GetGaugeFontSize(INT& Width, INT& Height) const;

    // The twelve texture slots: a non-empty name loads with fallback, an empty one clears. The
    // regeneration middle also keeps the regeneration shown flag; the warning textures keep the
    // warning flag (cleared only when all three are empty).
    void SetForeTex(const FString& Name);
    void SetForeLeftTex(const FString& Name);
    void SetForeRightTex(const FString& Name);
    void SetBackTex(const FString& Name);
    void SetBackLeftTex(const FString& Name);
    void SetBackRightTex(const FString& Name);
    void SetRegenLeftTex(const FString& Name);
    void SetRegenTex(const FString& Name);
    void SetRegenRightTex(const FString& Name);
    void SetWarnTex(const FString& Name);
    void SetWarnLeftTex(const FString& Name);
    void SetWarnRightTex(const FString& Name);
    FString GetForeTex() const;
    FString GetForeLeftTex() const;
    FString GetForeRightTex() const;
    FString GetBackTex() const;
    FString GetBackLeftTex() const;
    FString GetBackRightTex() const;
    FString GetRegenLeftTex() const;
    FString GetRegenTex() const;
    FString GetRegenRightTex() const;
    FString GetWarnTex() const;
    FString GetWarnLeftTex() const;
    FString GetWarnRightTex() const;

    // Scale marks. A texture that cannot be found, or an index out of range, is logged as a
    // warning and changes nothing; the getters then give "Overflow" and 0.
    void AddGaugeTexture(const FString& Name, INT Count, INT MarkWidth, INT MarkHeight);
    void RemoveGaugeTexture(INT Index);
    void SetGaugeTexture(const FString& Name, INT Index);
    FString GetGaugeTextureName(INT Index) const;
    void SetGaugeTextureValue(INT Count, INT Index);
    INT GetGaugeTextureValue(INT Index) const;
    INT GetGaugeTextureCount() const { return m_ScaleMarks.Num(); }

    // The fill width for a bar Width wide: 0 for a current of 0 or an empty span.
    INT GetFillWidth(FLOAT Width) const;
    // The value text: "current/maximum" or "xx.xx%".
    FString GetPointText() const;

    INT OnTimer(INT TimerID) override;
    // The gauge's UStatusBarHandle, by its full name; none for an unnamed gauge.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    void SetValue(EDisplayMode Mode, SQWORD Current, SQWORD Minimum, SQWORD Maximum);
    void CalcRegenTime();
    void InitRegenPoint();
    void UpdateWarningFlag(UTexture* Stored);
    UBOOL CheckScaleMarkIndex(INT Index) const;
    void DrawScaleMarks(NCGDevice* Device, INT Width) const;
    void DrawTexts(NCGDevice* Device, FLOAT Width, FLOAT Height);
    UBOOL HasDigitFont() const;

    UTexture* m_pForeTexture = nullptr;
    UTexture* m_pForeLeftTexture = nullptr;
    UTexture* m_pForeRightTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pBackLeftTexture = nullptr;
    UTexture* m_pBackRightTexture = nullptr;
    UTexture* m_pRegenLeftTexture = nullptr;
    UTexture* m_pRegenTexture = nullptr;
    UTexture* m_pRegenRightTexture = nullptr;
    UTexture* m_pWarnTexture = nullptr;
    UTexture* m_pWarnLeftTexture = nullptr;
    UTexture* m_pWarnRightTexture = nullptr;
    FString m_strUnit;
    INT m_bDrawPoint = 1;
    INT m_nBarWidth = 4;
    INT m_nBarHeight = 11;
    SQWORD m_nMaximum = 0;
    SQWORD m_nCurrent = 0;
    SQWORD m_nMinimum = 0;
    DOUBLE m_dRegenRemainingTime = 0.0;
    INT m_nRegenStepCount = 0;
    DOUBLE m_dRegenAmount = 0.0;
    DOUBLE m_dRegenRemainingAmount = 0.0;
    DOUBLE m_dRegenTimeStamp = 0.0;
    UBOOL m_bWarning = 0;
    UBOOL m_bRegenShown = 0;
    FString m_strTitle;
    INT m_nDisplayMode = SBDM_Points;
    UTexture* m_pDigitFontTexture = nullptr;
    INT m_nDigitFontWidth = 0;
    INT m_nDigitFontHeight = 0;
    TArray<FScaleMark> m_ScaleMarks;
};

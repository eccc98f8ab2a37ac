// NCProgressCtrl: a timed progress bar. Once started it counts its total time (5,000 ms unless set
// otherwise) by the console's frame time while it paints, so a control that is not painted does
// not advance; its bar empties or fills, horizontally or vertically. When the time is up it raises
// OnProgressTimeUp, notifies its parents (0x501 with 0) and stops. Edited in the UI editor with the
// example animation on, it runs in a loop.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCProgressCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCProgressCtrl, NControl)

public:
    enum EBarType
    {
        PBT_HorizontalEmptying = 1,
        PBT_HorizontalFilling = 2,
        PBT_VerticalEmptying = 3,
        PBT_VerticalFilling = 4,
    };
    static constexpr DWORD DefaultTotalMs = 5000;

    // Type 1, gap 2, stopped, total 5000 ms, no textures, texture size 4 x 12.
    NCProgressCtrl();

    // The total; the elapsed time stays.
    void SetProgressTime(DWORD TotalMs) { m_dwTotal = TotalMs; }
    // The elapsed time becomes the total less Remaining; more than the total left starts from 0.
    void SetPos(DWORD RemainingMs);
    void Start() { m_bStopped = 0; }
    void Stop() { m_bStopped = 1; }
    void Resume() { m_bStopped = 0; }
    // Elapsed 0, stopped.
    void Reset();
    UBOOL IsStopped() const { return m_bStopped; }
    DWORD GetElapsed() const { return m_dwElapsed; }

    // Type 0 is ignored; any type outside 1 to 4 draws no bar.
    void SetType(INT Type);
    INT GetType() const { return m_nType; }
    void SetGap(INT Gap) { m_nGap = Gap; }
    INT GetGap() const { return m_nGap; }
    void SetTextureSize(INT Width, INT Height);
    void GetTextureSize(INT& Width, INT& Height) const;
    // Each non-empty name loads its texture with fallback; each empty name clears its slot.
    void SetBackTexture(const FString& Left, const FString& Middle, const FString& Right);
    void SetBarTexture(const FString& Left, const FString& Middle, const FString& Right);
    // The textures' names, empty for an empty slot.
    void GetBackTexture(FString& Left, FString& Middle, FString& Right) const;
    void GetBarTexture(FString& Left, FString& Middle, FString& Right) const;

    // The length of the bar's run (width or height less the gap at both ends) and the part of it
    // the elapsed time covers; a total of 0 counts as done.
    INT GetBarLength() const;
    INT GetElapsedLength(INT Length) const;

    // The control's UProgressCtrlHandle, by its full name; none for an unnamed control.
    void CreateScriptHandle() override;
    // Advances the time, then draws the background and the bar.
    INT OnPaint(NCGDevice* Device) override;

private:
    void Advance();
    void DrawBar(NCGDevice* Device);

    UTexture* m_pBackLeftTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pBackRightTexture = nullptr;
    UTexture* m_pBarLeftTexture = nullptr;
    UTexture* m_pBarTexture = nullptr;
    UTexture* m_pBarRightTexture = nullptr;
    INT m_nType = PBT_HorizontalEmptying;
    INT m_nGap = 2;
    UBOOL m_bStopped = 1;
    DWORD m_dwElapsed = 0;
    DWORD m_dwTotal = DefaultTotalMs;
    INT m_nTextureWidth = 4;
    INT m_nTextureHeight = 12;
};

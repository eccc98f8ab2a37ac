// NCSliderBar: the draggable thumb of the framework's scroll bars, as long as the track between
// its owner's two step buttons. The owner sets its range and page size in content units (rows,
// lines, pixels of content) whenever its content changes and moves it when it scrolls by other
// means; a drag of the thumb sends the new position in content units to the owner (0x501 with the
// bar's control identity). The thumb is drawn from three pieces: first, stretched middle, last.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

// The framework's default scroll bar looks: the step buttons' and the thumb pieces' textures.
struct FDefaultScrollBarTextures
{
    static constexpr const TCHAR* Up = TEXT("QvUI_CH3.ScrollBar.ScrollBarUpBtn");
    static constexpr const TCHAR* UpPushed = TEXT("QvUI_CH3.ScrollBar.ScrollBarUpOnBtn");
    static constexpr const TCHAR* Down = TEXT("QvUI_CH3.ScrollBar.ScrollBarDownBtn");
    static constexpr const TCHAR* DownPushed = TEXT("QvUI_CH3.ScrollBar.ScrollBarDownOnBtn");
    static constexpr const TCHAR* ThumbTop = TEXT("QvUI_CH3.ScrollBar.SliderBarTop");
    static constexpr const TCHAR* ThumbMiddle = TEXT("QvUI_CH3.ScrollBar.SliderBarCenter");
    static constexpr const TCHAR* ThumbBottom = TEXT("QvUI_CH3.ScrollBar.SliderBarBottom");
};

class PANDREL_API NCSliderBar : public NControl
{
    DECLARE_SCRIPT_CLASS(NCSliderBar, NControl)

public:
    // No thumb is shorter than this, however large the range.
    static constexpr INT MinThumbLength = 15;

    // No textures, vertical.
    NCSliderBar();
    // The three thumb pieces load with the fallback texture.
    NCSliderBar(const FString& First, const FString& Middle, const FString& Last, UBOOL bHorizontal);

    // Sizes the thumb for the range and page (the track is the bar's length now) and shows the bar
    // when there is something to scroll, else hides it. The thumb keeps its place until the owner
    // moves it.
    void SetMaxColumn(INT Range, INT PageSize);
    void SetMaxRange(INT Range, INT PageSize) { SetMaxColumn(Range, PageSize); }
    // Moves the thumb to a content position, without notifying. The position is taken as given,
    // also when the one stored before lay outside a range that has since shrunk: dropping that
    // call would lose the owner's position and leave the thumb past the track (plainly wrong).
    void SetCurrentColumn(INT Position);
    void SetCurrentPos(INT Position) { SetCurrentColumn(Position); }
    INT GetCurrentPos() const { return m_nCurrentPos; }
    // The position and the thumb back to the start; nothing else changes.
    void ResetPosition()
    {
        m_nCurrentPos = 0;
        m_nThumbPos = 0;
    }
    // The bar draws no track.
    void SetBackgroundTex(const FString&) {}

    INT GetThumbLength() const { return m_nThumbLength; }
    INT GetThumbPos() const { return m_nThumbPos; }
    INT GetFreeTrack() const { return m_nFreeTrack; }
    INT GetRange() const { return m_nRange; }
    INT GetPageSize() const { return m_nPageSize; }
    UBOOL IsDragging() const { return m_bDragging; }

    // Thumb, positions, page size and drag back to 0; range and free track stay.
    void Clear() override;
    INT OnPaint(NCGDevice* Device) override;
    // A drag of the held thumb along the track; no script event.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    // Grabs the thumb when the press lands on it and there is something to scroll.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;

protected:
    // The thumb's three pieces, at the drawing origin.
    void DrawVertical(NCGDevice* Device);
    void DrawHorizontal(NCGDevice* Device);

private:
    // The track's length: the bar's height, or its width when horizontal.
    FLOAT TrackLength() const { return m_bHorizontal ? m_fWidth : m_fHeight; }
    // The pointer's distance from the bar's start along the track.
    INT PointAlongTrack(LPARAM Point) const;

    INT m_nThumbLength = 0;
    INT m_nThumbPos = 0;
    INT m_nGrabOffset = 0;
    INT m_nRange = 0;
    INT m_nFreeTrack = 0;
    INT m_nCurrentPos = 0;
    INT m_nPageSize = 0;
    UBOOL m_bDragging = 0;
    UBOOL m_bHorizontal = 0;
    UTexture* m_pFirstTexture = nullptr;
    UTexture* m_pMiddleTexture = nullptr;
    UTexture* m_pLastTexture = nullptr;
};

// NCCandidateBox and NCCompositeBox: the two small windows an input method shows next to the
// control that receives text. The candidate box lists the input method's candidates one page at
// a time with the selected one highlighted; the composition box shows one line (a composition or
// a reading) with its own cursor. The input methods create, fill and size them; the edit boxes
// place them.
#pragma once

#include "Window/NCWnd.h"

class UConstantColor;
class UTexture;

class PANDREL_API NCCandidateBox : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCandidateBox, NCWnd)

public:
    static constexpr INT DefaultPageSize = 9;
    static constexpr INT DefaultRowHeight = 15;
    static constexpr INT MinWidth = 70;
    // The longest candidate kept, in UTF-16 units.
    static constexpr INT MaxCandidateUnits = 1024;

    // Own virtual operations, in slot order.
    // Width at least MinWidth (0 keeps the current width, raised to it).
    virtual void SetSize(INT Width, INT Height);
    virtual void SelectPrevious();
    virtual void SelectNext();
    virtual UBOOL IsCandidateBox() { return 1; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The framework's, then the shown mark.
    void ShowWindow() override;
    // Edges included.
    UBOOL IsInclude(INT X, INT Y) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Position) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Position) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;

    void ClearCandidates();
    // Kept cut to MaxCandidateUnits.
    void AddCandidate(const TCHAR* Text);
    // 150 high for fewer than 5 rows, else 135.
    void SetHeightForRows(INT Rows);

    INT GetPageSize() const { return m_nPageSize; }
    void SetPageSize(INT PageSize) { m_nPageSize = PageSize; }
    INT GetCount() const { return m_Candidates.Num(); }
    const FString& GetCandidate(INT Index) const { return m_Candidates[Index]; }
    INT GetSelected() const { return m_nSelected; }
    void SetSelected(INT Index) { m_nSelected = Index; }
    INT GetPageStart() const { return m_nPageStart; }
    void SetPageStart(INT Start) { m_nPageStart = Start; }
    // 0, 1, 2 and 6: the tall-row frame; 3, 4 and 5: the short-row frame (5 with a three-piece
    // left column); anything else: no frame.
    INT GetFrameStyle() const { return m_nFrameStyle; }
    void SetFrameStyle(INT Style) { m_nFrameStyle = Style; }
    void SetMargins(INT Left, INT Top);
    // Whether the box was shown since the last call; clears the mark.
    UBOOL TakeShownMark();

private:
    void PaintFrame(NCGDevice* Device, INT Width);
    void PaintRows(NCGDevice* Device);
    UBOOL IsFrameStyle() const { return m_nFrameStyle >= 0 && m_nFrameStyle <= 6; }
    UBOOL IsShortRowFrame() const { return m_nFrameStyle >= 3 && m_nFrameStyle <= 5; }

    INT m_nPageSize = DefaultPageSize;
    UTexture* m_pLeft09 = nullptr;
    UTexture* m_pLeftDisabled09 = nullptr;
    UTexture* m_pLeft19 = nullptr;
    UTexture* m_pLeftDisabled19 = nullptr;
    UTexture* m_pCenter09 = nullptr;
    UTexture* m_pCenter19 = nullptr;
    UTexture* m_pRight09 = nullptr;
    UTexture* m_pRight19 = nullptr;
    UConstantColor* m_pSelectionColor = nullptr;
    INT m_nRowHeight = DefaultRowHeight;
    TArray<FString> m_Candidates;
    INT m_nSelected = 0;
    INT m_nPageStart = 0;
    INT m_nLeftMargin = 0;
    INT m_nTopMargin = 0;
    DWORD m_dwSelectedTextColor = 0xFF000000;
    INT m_nFrameStyle = 0;
    UBOOL m_bShownMark = 0;
};

class PANDREL_API NCCompositeBox : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCompositeBox, NCWnd)

public:
    static constexpr INT VisibleWidth = 97;

    NCCompositeBox() = default;
    // The Chinese input method's: sized 100 x 15.
    explicit NCCompositeBox(UBOOL bSized);

    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;

    // Ignored for null; the cursor stays where it was (a composition that shrank steps it back
    // afterwards); the view follows it.
    void SetString(const TCHAR* Text);
    const FString& GetString() const { return m_strText; }
    void SetShowCursor(UBOOL bShow) { m_bShowCursor = bShow; }
    UBOOL GetShowCursor() const { return m_bShowCursor; }
    // One character left (not before the text) or right (not past it).
    void MoveCursorLeft();
    void MoveCursorRight();
    INT GetCursor() const { return m_nCursor; }
    INT GetViewStart() const { return m_nViewStart; }

private:
    // Moves the view start right while the text from it to the cursor is wider than the box.
    void FollowCursor();

    UTexture* m_pBackground = nullptr;
    FString m_strText;
    INT m_nViewStart = 0;
    INT m_nCursor = 0;
    UBOOL m_bShowCursor = 0;
};

// NCPageBrowser: the page bar under a paged report list: first-page and previous-group buttons,
// the numbers of one group of ten pages (the current one highlighted, those past the last page
// hidden), then next-group and last-page buttons, laid out by anchors left to right. Its buttons
// notify the list directly; a click on a number sends the list 0xF000001C with that page.
#pragma once

#include "Window/NCWnd.h"

class NCPushButton;
class NCTextBox;
class UTexture;

class PANDREL_API NCPageBrowser : public NControl
{
    DECLARE_SCRIPT_CLASS(NCPageBrowser, NControl)

public:
    static constexpr INT PagesPerGroup = 10;
    static constexpr INT FirstPageID = 0x0F0F00FD;
    static constexpr INT PrevGroupID = 0x0F0F00FB;
    static constexpr INT NextGroupID = 0x0F0F00FC;
    static constexpr INT LastPageID = 0x0F0F00FE;
    static constexpr INT NumberBoxID = static_cast<INT>(0xF0F01408);
    static constexpr UINT PageClickMessage = 0xF000001C;
    static constexpr DWORD CurrentPageColor = 0xFFF0D636;
    static constexpr DWORD OtherPageColor = 0xFFFFFFFF;
    static constexpr DWORD DisabledPageColor = 0xFF6C655B;

    struct FPageEntry
    {
        NCTextBox* Box = nullptr;
        INT Page = 0;
    };

    NCPageBrowser() = default;

    // Makes the buttons and the ten number boxes and loads the divider.
    void Init();
    void SetCurrentPageColor(INT StartRow, INT RowsPerPage);
    // Numbers the boxes for the current page's group and sizes them for its numbers.
    void RenumberingPageGroup();
    // Shows as many boxes as the last group has pages when the current group is the last.
    void ResetShowPageNumber(INT RowCount, INT RowsPerPage);
    void FitSizeToChildren();
    void EnablePrevPage(UBOOL bEnable);
    void EnableNextPage(UBOOL bEnable);

    INT GetCurrentPage() const { return m_nCurrentPage; }
    const FPageEntry& GetEntry(INT Index) const { return m_Entries[Index]; }
    NCPushButton* GetFirstButton() const { return m_pFirstButton; }
    NCPushButton* GetPrevButton() const { return m_pPrevButton; }
    NCPushButton* GetNextButton() const { return m_pNextButton; }
    NCPushButton* GetLastButton() const { return m_pLastButton; }

    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    // A press on a number box (passed up by the box) asks the list for that page.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

private:
    NCPushButton* MakeButton(const TCHAR* Name, INT Identity);
    // The next-group button follows that box.
    void AnchorNextButtonTo(NCWnd* Box);

    INT m_nCurrentPage = 0;
    UTexture* m_pDivider = nullptr;
    NCPushButton* m_pFirstButton = nullptr;
    NCPushButton* m_pLastButton = nullptr;
    NCPushButton* m_pPrevButton = nullptr;
    NCPushButton* m_pNextButton = nullptr;
    FPageEntry m_Entries[PagesPerGroup];
};

// NCCandidateBox and NCCompositeBox: the two small windows an input method shows next to the
// control that receives text. The candidate box lists the input method's candidates one page at
// a time; the composition box shows one line (a composition or a reading) with its own cursor.
// Here is what their owners and the edit boxes use of them: the page size, the mark that the box
// was shown, and the composition box's text and cursor.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCCandidateBox : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCandidateBox, NCWnd)

public:
    static constexpr INT DefaultPageSize = 9;

    // The framework's, then the shown mark.
    void ShowWindow() override;

    INT GetPageSize() const { return m_nPageSize; }
    void SetPageSize(INT PageSize) { m_nPageSize = PageSize; }
    // Whether the box was shown since the last call; clears the mark.
    UBOOL TakeShownMark();

private:
    INT m_nPageSize = DefaultPageSize;
    UBOOL m_bShownMark = 0;
};

class PANDREL_API NCCompositeBox : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCompositeBox, NCWnd)

public:
    // Ignored for null; the cursor stays where it was, within the text.
    void SetString(const TCHAR* Text);
    const FString& GetString() const { return m_strText; }
    void SetShowCursor(UBOOL bShow) { m_bShowCursor = bShow; }
    UBOOL GetShowCursor() const { return m_bShowCursor; }
    // One character left (not before the text) or right (not past it).
    void MoveCursorLeft();
    void MoveCursorRight();
    INT GetCursor() const { return m_nCursor; }

private:
    FString m_strText;
    INT m_nCursor = 0;
    UBOOL m_bShowCursor = 0;
};

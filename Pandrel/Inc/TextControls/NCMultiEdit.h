// NCMultiEdit: the multi-line text entry. Its text is a list of data lines (MStringArray), each a
// paragraph ending with a line feed (Enter ends it with a carriage return and a line feed but the
// last); the lines are shown as rows wrapped at the control's width less 36 pixels, character by
// character, with a blinking caret and a vertical scroll bar of two push buttons and a slider.
// An optional limit bounds the text size. An input method's composition is laid out inline at
// the caret (except for the Chinese input methods that show it in the composition box) and drawn
// in the style of the client's language.
#pragma once

#include "Controls/ScrollParts.h"
#include "TextControls/MStringArray.h"
#include "Window/NCWnd.h"

class NCGDevice;
class NCIMEManager;
class NCPushButton;
class NCSliderBar;
class UConstantColor;

class PANDREL_API NCMultiEdit : public NControl
{
    DECLARE_SCRIPT_CLASS(NCMultiEdit, NControl)

public:
    static constexpr INT WrapMargin = 36;
    static constexpr INT CaretTimerID = 0xFA0D05;
    static constexpr INT UpButtonID = static_cast<INT>(0xF0F01409);
    static constexpr INT DownButtonID = static_cast<INT>(0xF0F01410);
    static constexpr INT SliderID = static_cast<INT>(0xF0F01411);
    static constexpr INT ScrollBarWidth = 15;
    // The log kind of the scroll traces.
    static constexpr INT ScrollLogKind = 760;

    NCMultiEdit() : NCMultiEdit(1, 1) {}
    NCMultiEdit(INT MaxRow, INT ShowRow);

    // Overrides of the window framework.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    void ShowWindow() override;
    UBOOL IsHasEditAbility() override { return 1; }
    void Clear() override;
    void SetFocus() override;
    INT OnDestroy() override;
    // The whole-text buffer and the caret material go with the edit, created or not.
    void Destroy() override;
    INT OnLostFocus() override;
    void CreateScriptHandle() override;
    // The base operation and the visible rows; a new width lays the rows out again.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    // The window's own font, else the shared record of the font "__SystemEditBoxFont".
    FontDrawInfo* GetFontDrawInfo() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnTimer(INT TimerID) override;
    INT OnChar(WPARAM wParam, LPARAM lParam) override;
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

    // Virtual operations of the multi-line edit, in slot order.
    virtual void ResizeScrollBar();
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT Position);
    virtual INT OnNIMECompStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEResultStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEGetCandBoxPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEBopomofoStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMECandStr(WPARAM wParam, LPARAM lParam);

    // Editing (NCMultiEditInput.cpp).
    // One character at the caret (a line feed splits the line); 0 while insertion is disabled.
    INT InsertCharacter(TCHAR Ch);
    // The part of the text that fits the limit, character by character; always 1.
    INT InsertString(const TCHAR* Text);
    // The input method's composition, and committed text; 0 while insertion is disabled.
    INT InsertCompositionCharacter(const TCHAR* Text);
    INT InsertCompleteCharacter(const TCHAR* Text);
    // The Down key.
    void MoveCaretToNextLine();
    // Whether a Thai character may follow the text before the caret (Thai keyboard only).
    UBOOL IsValidThaiChar(TCHAR Ch);

    // Row layout (NCMultiEditLayout.cpp).
    // The line's length without its line end. CR LF counts as one line end, so the caret never
    // stops between the two and typed text cannot split the pair (a corrupted line end).
    static INT GetStrLenWithoutNewLine(const FString& Text);
    // The rows the data line takes (at least 1); 0 for a line at or beyond the data line count.
    INT CalculateLineNum(INT Line, UBOOL bWithComposition);
    // Adds the rows the line gained over OldRows to the total; never takes rows away.
    void AddVisibleLineNum(INT Line, INT OldRows, UBOOL bWithComposition);
    // The full re-layout: the row total, the caret's row and x, the scroll position, the size.
    INT SetVisibleRect();
    // The index in its data line (or in the composition, with the in-row flag set) where the row
    // begins; -1 for a row beyond the rows.
    INT FindFirstIndexInRow(INT Row);
    // The data line that holds the row; -1 for a row beyond the rows.
    INT FindDataRow(INT Row);
    // Where the row of the line that begins at Start (in the composition while the in-row flag
    // is set) ends: the next row's start, 0 when it runs to the end of the line, -1 for a line
    // beyond the lines.
    INT FindNextIndexInRow(INT Start, INT Line);
    // The caret's x for that position, from the start of its row; nothing for a line beyond the
    // data lines or an index beyond the line.
    void FindCaretXPos(INT Line, INT Index);
    // Scrolls so that the caret row shows.
    void RefreshStartLineNum();

    // Limits and text.
    void SetMaxSizeOfText(const INT& Size);
    INT GetMaxSizeOfText() const { return m_iMaxSizeOfText; }
    INT GetTotalSizeOfText() const { return m_iTotalSizeOfText; }
    UBOOL IsNeedToCheckLimiteSizeOfText() const { return m_iMaxSizeOfText > 0; }
    UBOOL IsEnableInsertText() const { return m_bEnableInsertText; }
    INT RecalculateTotalSizeOfText();
    // How many leading characters of the text fit the limit (never ending on a carriage return).
    INT GetLengthOfEnbleInsertString(const TCHAR* Text);
    // The whole text, line ends kept; null when it is empty. Lives until the next call, Clear or
    // the control's destruction.
    const TCHAR* GetBuffer();

    // Settings and state.
    void SetMaxRow(INT MaxRow) { m_iMaxRow = MaxRow; }
    INT GetMaxRow() const { return m_iMaxRow; }
    void SetShowRow(INT ShowRow) { m_iShowRow = ShowRow; }
    INT GetShowRow() const { return m_iShowRow; }
    void InitScrollBarSize();
    void SetScrollButtonTime();
    void UpdateFontScale();
    MStringArray& GetLines() { return m_Lines; }
    // The data line's text; empty beyond the lines.
    FString GetLineText(INT Line) { return m_Lines(Line)->m_Str; }
    INT GetCaretLine() const { return m_iCaretLine; }
    INT GetCaretIndex() const { return m_iCaretIndex; }
    INT GetCaretRow() const { return m_iCaretRow; }
    INT GetCaretX() const { return m_iCaretX; }
    // Places the caret without re-layout (the caller keeps row and x consistent).
    void SetCaret(INT Line, INT Index, INT Row, INT X);
    INT GetTotalRow() const { return m_iTotalRow; }
    INT GetStartRow() const { return m_iStartRow; }
    INT GetVisibleRow() const { return m_iVisibleRow; }
    INT GetDataLineNum() const { return m_iDataLineNum; }
    UBOOL IsCompInRow() const { return m_bCompInRow; }
    void SetCompInRow(UBOOL bIn) { m_bCompInRow = bIn; }
    const FString& GetCompStr() const { return m_CompStr; }
    const FString& GetBopomofoStr() const { return m_BopomofoStr; }
    UBOOL IsShowBopomofo() const { return m_bShowBopomofo; }
    INT GetBopomofoIndex() const { return m_iBopomofoIndex; }
    INT GetCandBoxX() const { return m_iCandBoxX; }
    INT GetCandBoxY() const { return m_iCandBoxY; }
    UBOOL IsShowCaret() const { return m_bShowCaret; }
    INT GetLineGap() const { return m_iLineGap; }
    INT GetFontHeight() const { return m_iFontHeight; }
    NCIMEManager* GetIMEManager() const { return m_pIMEManager; }
    NCPushButton* GetUpButton() const { return m_pUpButton; }
    NCPushButton* GetDownButton() const { return m_pDownButton; }
    NCSliderBar* GetSliderBar() const { return m_pSliderBar; }
    INT GetWrapWidth() const { return static_cast<INT>(m_fWidth) - WrapMargin; }

protected:
    // The scroll bar's buttons and slider, registered under the edit (the default looks).
    virtual FScrollParts MakeScrollParts();

    // One row of the layout: its data line and where it begins in the line's laid-out
    // characters (the line's own with the composition placed at the caret); End is where the
    // next row of the line begins, the laid-out length for the line's last row.
    struct FRow
    {
        INT Line = 0;
        INT Begin = 0;
        INT End = 0;
    };

    // Layout helpers (NCMultiEditLayout.cpp).
    // Whether a composition is in progress, and whether it takes room in the rows.
    UBOOL IsComposing() const;
    UBOOL IsCompositionInline() const;
    // The width of one character, measured alone with the canvas's current text settings.
    static INT MeasureChar(TCHAR Ch);
    // The composition's length placed in the line's characters (0 but on the caret line).
    INT CompLengthIn(INT Line, UBOOL bWithComposition) const;
    // The laid-out character at a position: a composition character or the line's own.
    TCHAR LaidOutChar(const FString& Text, INT Line, INT Position, INT CompLength) const;
    // Where the rows of the line begin, over its first Count laid-out characters.
    void BreakLine(INT Line, INT Count, UBOOL bWithComposition, TArray<INT>& Begins);
    // Every row of the text, with the composition inline when it is.
    void LayOutRows(TArray<FRow>& Rows);
    // A laid-out position as an index in the line, or in the composition (bInComp).
    INT ToIndex(INT Line, INT Position, UBOOL& bInComp) const;
    // The laid-out position of the caret on its line (in the composition at the input method's
    // cursor for the languages that place it there).
    INT CaretPosition() const;
    // Adds to the row count the breaks of the line up to its first line end character; on the
    // caret's line it takes the caret's row and x before placing the character at CaretAt, so a
    // caret where a row breaks stays at the end of the row before.
    void CountRowsToLineEnd(INT Line, INT CaretAt);
    // The keys that start from the first character of the caret's row need that row to be a row of
    // the caret's line that holds the caret (at its start or its end); when the row kept does not,
    // the text is laid out again.
    void KeepCaretRowOnCaretLine();

    // Editing helpers (NCMultiEditInput.cpp).
    UBOOL IsEditingAllowed() const;
    UBOOL IsMovingAllowed() const;
    void CommitComposition();
    void RefreshAfterEdit();
    void AdvanceCaretOver(const FString& Text);
    // Puts Count characters at the caret, line feeds among them, with the rest of the caret line
    // set apart once and its rows counted from each x it may start at, so that many line feeds in
    // a long line cost no more than its length; the rows come out as one character at a time.
    void InsertLines(const TCHAR* Text, INT Count);
    // Makes m_Typing the layout of the caret line at the caret, measured again only when it was
    // kept for another line, caret, wrap width, composition or text.
    void KeepTypingLayout();
    // The rows the characters after the caret begin when they start at x.
    INT TailBreaksFrom(INT X);
    INT Backspace();
    void MoveLeft(INT Step);
    void MoveRight(INT Step);
    void MoveUp();
    void MoveEnd();
    void MoveHome();
    void DeleteForward();
    // The step of a Left or Right press: 1, or a Thai cell.
    INT ThaiStepBefore() const;
    INT ThaiStepAfter() const;
    void ClickAt(INT X, INT Y);

    // Painting (NCMultiEditPaint.cpp).
    // The visible rows from the scroll position, with the composition and the caret; the first
    // at (line gap, line gap), each next one lower by the font height and the line gap.
    void DrawRows(NCGDevice* Device);
    INT DrawRowText(NCGDevice* Device, INT X, INT Y, const FString& Text);
    void DrawCursor(NCGDevice* Device, INT X, INT Y);
    INT DrawComposition(NCGDevice* Device, const FString& Part, INT First, INT X, INT Y, UBOOL& bCandidatePlaced);
    INT DrawKoreanAttribute(const FString& Text, INT X, INT Y, NCGDevice* Device);
    INT DrawJapaneseAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device,
                              UBOOL& bCandidatePlaced);
    INT DrawTaiwanAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device,
                            UBOOL& bCandidatePlaced);
    INT DrawChineseAttribute(const FString& Text, INT First, INT X, INT Y, NCGDevice* Device);
    INT DrawDottedLine(NCGDevice* Device, INT X, INT Width, INT Y);
    INT TextWidth(const FString& Text);

    NCIMEManager* m_pIMEManager = nullptr;
    MStringArray m_Lines;
    FString m_CompStr;
    TCHAR* m_pBuffer = nullptr;
    INT m_iFontHeight = 0;
    INT m_iLineGap = 0;
    INT m_iCaretTimerID = 0;
    INT m_iCaretLine = 0;
    INT m_iCaretIndex = 0;
    UBOOL m_bShowCaret = 0;
    UConstantColor* m_pCaretColor = nullptr;
    INT m_iVisibleRow = 0;
    INT m_iStartRow = 0;
    INT m_iDataLineNum = 1;
    INT m_iCaretRow = 0;
    INT m_iCaretX = 0;
    UBOOL m_bCompInRow = 0;
    NCPushButton* m_pUpButton = nullptr;
    NCPushButton* m_pDownButton = nullptr;
    NCSliderBar* m_pSliderBar = nullptr;
    INT m_iCandBoxX = 0;
    INT m_iCandBoxY = 0;
    INT m_iShowRow = 1;
    INT m_iMaxRow = 1;
    UBOOL m_bShowBopomofo = 0;
    FString m_BopomofoStr;
    INT m_iBopomofoIndex = 0;
    INT m_iTotalRow = 1;
    INT m_iMaxSizeOfText = 0;
    INT m_iTotalSizeOfText = 0;
    UBOOL m_bEnableInsertText = 1;

    // The caret line's layout kept between keys, so that a key typed at the caret measures only
    // what it adds: the line, caret, wrap width, composition (laid out after the caret) and text it
    // was made for; the rows begun before the caret and the x they reach; the widths of what
    // follows the caret and the rows those add from each x (-1 while not counted).
    struct FTypingLayout
    {
        INT Line = -1;
        INT CaretIndex = 0;
        INT WrapWidth = 0;
        FString Composition;
        FString Text;
        INT Breaks = 0;
        INT X = 0;
        TArray<INT> TailWidths;
        TArray<INT> TailBreaks;
    };
    FTypingLayout m_Typing;
};

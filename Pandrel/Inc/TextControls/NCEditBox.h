// NCEditBox: the single-line text entry of the window framework (chat entry, login fields, search
// fields, amounts). The text is held as the part before the caret (the fore string) and the part
// after it (the back string); moving the caret moves characters from one to the other. An input
// method's composition lies between them on screen and becomes text when the input method
// delivers its result.
//
// The box filters what it accepts (by edit type, client language and input language), keeps its
// character limit, formats number boxes with thousands separators, scrolls horizontally to keep
// the caret visible, selects with Shift and the mouse, copies and pastes, draws passwords as "*",
// a grey placeholder while empty and unfocused, the caret, the selection and each language's
// composition, and offers an auto-complete list. It tells its parent with message 0x501 (codes
// below) and its script with OnChangeEditBox, OnCompleteEditBox and OnChatMarkedEditBox.
#pragma once

#include "Chat/NCChatMark.h"
#include "TextControls/NCTextLink.h"
#include "ThaiCharUtil.h"
#include "Window/NCWnd.h"

class UFontManager;

class NCAutoCompleteWnd;
class NCIMEManager;
class UConstantColor;
class UTexture;
class UUIScript;

class PANDREL_API NCEditBox : public NControl
{
    DECLARE_SCRIPT_CLASS(NCEditBox, NControl)

public:
    enum EEditType : INT
    {
        EDIT_Default = 0,
        EDIT_Chat = 1,
        EDIT_Password = 2,
        EDIT_Number = 3,
        EDIT_SignedDecimal = 4,
        EDIT_Date = 5,
        EDIT_Time = 6,
        EDIT_ID = 7,
    };

    // The values of the box's notifications (0x501 with its control id).
    enum ENotifyCode : INT
    {
        NOTIFY_EnterEmpty = 0,
        NOTIFY_Complete = 1,
        NOTIFY_Changed = 6,
        NOTIFY_Escape = 7,
        NOTIFY_CaretMoved = 8,
        NOTIFY_DoubleClick = 9,
        NOTIFY_FocusLost = 10,
    };

    // Copy and paste: off, on, or on with pastes handed to the scripts (UI event 20).
    enum ECopyPasteMode : INT
    {
        COPYPASTE_Off = 0,
        COPYPASTE_On = 1,
        COPYPASTE_Event = 2,
    };

    static constexpr INT CaretTimerID = 0xFA0D05;
    static constexpr INT ChatMarkTimerID = 0xFA0D06;
    // The control id of the auto-complete list, and the id of a close request passed up (ids
    // compare in their 32 bits).
    static constexpr DWORD AutoCompleteControlID = 0xFAB100;
    static constexpr DWORD CloseRequestControlID = 0xF000001D;
    // The room of a number box without a limit, separators counted.
    static constexpr INT NumberRoomWithoutLimit = 400;
    // A password draws at most this many "*".
    static constexpr INT MaxPasswordStars = 399;
    static constexpr DWORD PlaceholderColor = 0xFF787878;

    // Type 0, the candidate box above, no chat mark, no auto-complete.
    NCEditBox();
    // The second and fourth values are not read.
    NCEditBox(INT EditType, INT, INT CandidateBoxAbove, INT, INT ChatMarkOn, INT AutoComplete);

    // Overrides of the window framework.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Whether any ancestor closes on Escape.
    INT IsClosingOnESC() override;
    // Empties the text and the composition; the selection stays.
    void Clear() override;
    // The framework's, then the input language and the input method follow this box.
    void SetFocus() override;
    INT OnDestroy() override;
    // Drops the selection, releases the input method, closes the list and notifies (10).
    INT OnLostFocus() override;
    void CreateScriptHandle() override;
    // The text area: right of the offset and the 4-pixel inset, the visible width wide.
    NCRect GetClipRect() override;
    // The framework's, then the list hangs under the box again and the caret stays visible.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;
    // The window's own font, else the shared record of the font "__SystemEditBoxFont".
    FontDrawInfo* GetFontDrawInfo() override;
    UBOOL IsEnglishIMEOnly() override { return m_nInputLanguageType == 1; }
    UBOOL IsHasEditAbility() override { return 1; }
    INT OnPaint(NCGDevice* Device) override;
    // The caret blinks (0xFA0D05); the chat marks drain (0xFA0D06).
    INT OnTimer(INT TimerID) override;
    // A typed character: filtered, inserted at the caret; always 1.
    INT OnChar(WPARAM wParam, LPARAM lParam) override;
    // The box's keys while it has the focus and is enabled, then the framework's.
    INT OnKeyDown(WPARAM Key, LPARAM lParam) override;
    INT OnKeyUp(WPARAM Key, LPARAM lParam) override;
    // Mouse selection: the click places the caret, a drag with the button held selects.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    // Selects the whole text and notifies (9).
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    // A shortcut-bar item dragged over the box lights it up until the drag ends.
    INT OnDragItem(WPARAM Dragged, LPARAM lParam) override;
    INT OnDragItemEnd(WPARAM wParam, LPARAM lParam) override;

    // Virtual operations of the edit box, in slot order.
    // The text (fore + back; a number box without its separators; links as their markup); null
    // when it is empty.
    virtual const TCHAR* GetBuffer();
    virtual FString GetForeString() { return m_strFore; }
    virtual FString GetBackString() { return m_strBack; }
    // Passes a close request up the parents (0x501 with CloseRequestControlID).
    virtual INT OnCloseRequest(LPARAM lParam);
    // The input method's messages (NCIMEProtocol.h); each answers 1.
    virtual INT OnNIMECompStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEResultStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMECandStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEBopomofoStr(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEReserved(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEGetCandBoxPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEEndComposition(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMECursorPos(WPARAM wParam, LPARAM lParam);
    virtual INT OnNIMEStartComposition(WPARAM wParam, LPARAM lParam);
    // The text changed: notification 6, then OnChangeEditBox.
    virtual void NotifyEditBoxChange();
    // The caret moved: notification 8.
    virtual void NotifyCursorMove();

    // Text.
    // Clear, then AddString appending.
    void SetString(const TCHAR* Text);
    // Inserts the text at the caret (appended to the fore string, or before it when bAppend is
    // 0), whole or not at all: nothing without room, for null, or when the text would pass the
    // limit (a link, which begins with a marker, is exempt). With text links on, link markup in it
    // becomes links.
    void AddString(const TCHAR* Text, UBOOL bAppend);
    // The caret to the end of the text (a composition in progress joins the text when it fits).
    void MoveToLastCursor();
    void SetDefaultString(const FString& Text) { m_strDefault = Text; }
    void SetShowStartNum() { m_nShowStart = 0; }
    // The drawn width of the text in the box's font; 0 for an empty text.
    INT GetStrWidth(const FString& Text);
    // The window's width less 8 and the offset.
    INT GetVisibleWidth() const;
    // Scrolls forward until the caret lies within the visible width (never back); a show start
    // outside the text becomes 0.
    INT AdjustShowStartNum();
    const FString& GetCompositionString() const { return m_strComposition; }
    const FString& GetReadingString() const { return m_strReading; }
    INT GetShowStart() const { return m_nShowStart; }
    INT GetSelectionLength() const { return m_nSelectionLength; }
    INT GetSelectionWidth() const { return m_nSelectionWidth; }
    UBOOL HasRoom() const { return m_bRoom; }

    // Settings.
    void SetType(INT Type);
    INT GetType() const { return m_nEditType; }
    // A negative count is ignored; 0 is no limit.
    void SetLimitedCharNum(INT Count);
    INT GetLimitedCharNum() const { return m_nLimitedCharNum; }
    void SetShowCurProp(INT Show) { m_bShowCursor = Show; }
    INT GetShowCurProp() const { return m_bShowCursor; }
    void SetOffsetX(INT Offset) { m_nOffsetX = Offset; }
    INT GetOffsetX() const { return m_nOffsetX; }
    void SetEnableCopynPaste(INT Mode) { m_nCopyPasteMode = Mode; }
    INT GetEnableCopynPaste() const { return m_nCopyPasteMode; }
    UBOOL IsEnableCopynPaste() const;
    void SetChatMark(INT On) { m_bChatMarkOn = On; }
    INT GetChatMark() const { return m_bChatMarkOn; }
    NCChatMark& GetChatMarkRecord() { return m_ChatMark; }
    void SetCandidateBoxShowUpPos(INT Above) { m_bCandidateBoxAbove = Above; }
    INT GetCandidateBoxShowUpPos() const { return m_bCandidateBoxAbove; }
    // With text links on, link markup in added text (AddString) becomes links: each shows its
    // title and its link box, counts as one caret position and is deleted whole. The text carries
    // over when the setting changes.
    void SetEnableTextLink(UBOOL bEnable);
    UBOOL IsEnableTextLink() const { return m_bTextLinkOn; }
    const NCTextLink& GetForeLink() const { return m_ForeLink; }
    const NCTextLink& GetBackLink() const { return m_BackLink; }
    // Set before the box is made: its caret timer runs only while it has the focus, instead of
    // from its creation.
    void SetCaretTimerWhileFocused(UBOOL bOn) { m_bCaretTimerWhileFocused = bOn; }
    UBOOL IsCaretTimerRunning() const { return m_nCaretTimer != 0; }
    void SetHighLight(UBOOL bOn) { m_bHighlight = bOn; }
    UBOOL GetHighLight() const { return m_bHighlight; }
    // True once after each time the input method's candidate box was shown.
    UBOOL IsShowCandidateBox();
    NCIMEManager* GetIMEManager() const { return m_pIMEManager; }

    // Enter: completes the text (notification 1, OnCompleteEditBox), or reports an empty box (0);
    // a box with the chat mark whose chat is limited raises OnChatMarkedEditBox and empties
    // instead. Nothing completes while a composition is in progress.
    INT HandleEnter();

    // Keys, caret, selection and clipboard (NCEditBoxKeys.cpp).
    // A key as the player pressed it; whether the box used it.
    INT HandleKeyDown(INT Key, LPARAM Flags);
    // One step of the caret, or of the selection while Shift or a drag selects.
    void MoveCursorLeft(UBOOL bNotify);
    void MoveCursorRight(UBOOL bNotify);
    // Deletes the selected characters; whether there was a selection.
    UBOOL DeleteClipBoard();
    void AllSelect();
    INT OnMouseMoveWrapper(WPARAM wParam, LPARAM Point);

    // Characters (NCEditBoxInput.cpp).
    // Whether a Thai character may follow the text before the caret (Thai keyboard only).
    UBOOL IsValidThaiChar(TCHAR Ch);
    // Number boxes: "," before every group of three digits, the caret kept after the same digit.
    void SetCommaStr();
    // English-only input for the languages without an input method, and for the password,
    // number and id boxes; handed to the input method.
    void UpdateEditLanguageType();
    // The drawn width of one Thai character cell: a single character alone; else the base and the
    // vowel beside it (SARA AM measured as SARA AA); without a base that vowel, else the cell's
    // remaining mark.
    static INT GetThaiClusterWidth(const FThaiCharCell& Cell);

    // Auto-complete (NCEditBoxAutoComplete.cpp); each does nothing (0) without the list.
    UBOOL CreateAutoCompleteWnd();
    UBOOL FillAutoCompleteListWithTyping(const FString& Fore, const FString& Composition, const FString& Back);
    UBOOL FillAutoCompleteListWithHistory();
    // Opens the list under or above the box (whichever the screen has room for) or closes it.
    UBOOL SetExpandMode(UBOOL bOpen);
    // A click on entry Row (from 0) takes that entry and completes the text.
    INT OnAutoCompleteClick(INT Row);
    INT GetAutoCompleteItemNum() const;
    UBOOL AddItemToAutoCompleteHistory(const FString& Text);
    void RestoreTextFromParts();
    void ToggleAutoComplete();
    NCAutoCompleteWnd* GetAutoCompleteWnd() const { return m_pAutoCompleteWnd; }
    UBOOL GetAutoComplete() const { return m_bAutoComplete; }
    void SetAutoComplete(UBOOL bOn) { m_bAutoComplete = bOn; }
    // 0 while the user's own text shows, else the entry shown (from 1).
    INT GetAutoCompleteIndex() const { return m_nAutoCompleteIndex; }
    UBOOL IsListShown() const { return m_bListShown; }

    // The engine's font manager the box measures and draws with; null before the console is up.
    static UFontManager* EngineFonts();
    // Empties the clipboard text that every edit box shares; the console calls it when it ends.
    static void StaticExit();

protected:
    // Drawing (NCEditBoxPaint.cpp).
    void Draw(NCGDevice* Device);
    // The background stretched over the box when the box has one, else the three frame pieces;
    // then the highlight.
    void PaintBackgroundTexture(NCGDevice* Device);
    void PaintFramePieces(NCGDevice* Device);
    UTexture* GetBackground() const { return m_pBackground; }
    void SetBackground(UTexture* Texture) { m_pBackground = Texture; }
    void PaintForeAndBackString(NCGDevice* Device);
    INT PaintPasswordString(NCGDevice* Device, INT X, INT Count);
    void PaintSelectionTexture(NCGDevice* Device);
    void DrawCursor(NCGDevice* Device, INT X, INT Width);
    INT DrawCompString(INT X, INT First, NCGDevice* Device);
    INT DrawCompStringKorean(INT X, NCGDevice* Device);
    INT DrawCompStringJapanese(INT X, INT First, NCGDevice* Device);
    INT DrawCompStringTaiwan(INT X, NCGDevice* Device);
    INT DrawCompStringChinese(INT X, INT First, NCGDevice* Device);

private:
    // The text's inset from the left edge and its top, and the width kept free at the right
    // end of the visible text while it scrolls.
    static constexpr INT TextInset = 4;
    static constexpr INT TextY = 2;
    static constexpr INT ScrollMargin = 12;
    // The text model.
    static UBOOL IsThaiMode();
    UBOOL IsNumberBox() const { return m_nEditType == EDIT_Number || m_nEditType == EDIT_SignedDecimal; }
    UBOOL HasLimit() const { return m_nLimitedCharNum >= 1; }
    INT GetTextLength() const { return m_strFore.Len() + m_strBack.Len(); }
    // The room flag from the limit: whether one more character fits.
    void UpdateRoom();
    void RebuildThaiCells(UBOOL bFore, UBOOL bBack);
    // The caret or selection positions of a part: characters, cells in Thai mode, or characters and
    // whole links with text links on.
    INT GetForePositions() const;
    INT GetBackPositions() const;
    // The drawn width of a position of the fore or back part: a character ("*" when bMasked), a
    // Thai cell with bCells, or with text links a whole link with its item icon.
    INT GetPositionWidth(UBOOL bFore, INT Position, UBOOL bMasked, UBOOL bCells);
    // The drawn width of the whole fore or back part ("*" in a password box).
    INT GetPartWidth(UBOOL bFore);
    // The width of one character in the box's font ("*" in a password box when bMasked).
    INT GetCharWidth(TCHAR Ch, UBOOL bMasked);
    // Whether no composition is in progress.
    UBOOL IsIMEIdle() const;
    // Idle, or one of the Chinese input methods that move the caret while composing (9 to 12).
    UBOOL CanMoveCaret() const;
    void RaiseScriptEvent(void (UUIScript::*Event)(const FString&));

    // Typed and composed characters (NCEditBoxInput.cpp).
    UBOOL IsAcceptedByType(TCHAR Ch) const;
    UBOOL IsInsertable(TCHAR Ch);
    // Appends one character at the caret when the limit allows it.
    UBOOL AppendChar(TCHAR Ch);
    void ScrollAfterTyping(TCHAR Ch);
    void ScrollFromThaiShowStart();
    // Appends an input method's result to the fore string (and its link line), whole, and
    // announces the change; nothing for an empty result.
    void AppendResult(const FString& Result);
    static UBOOL IsControlCharacter(TCHAR Ch);
    void CheckWhisperQuote(UBOOL bForeWasEmpty, const FString& Inserted);

    // Text links (NCEditBoxLinks.cpp).
    // Builds both link lines from their texts; the fore and back strings become what they show.
    void SetLinkLines(const FString& ForeText, const FString& BackText);
    // Replaces the text on both sides of the caret (with text links on, through the link lines).
    void SetTextParts(const FString& Fore, const FString& Back);
    // Rebuilds the fore link line after plain characters were appended to the fore string.
    void AppendToForeLink(const FString& Inserted);
    // A link line's text cut into positions: one character, or one link with its two markers.
    static void SplitPositions(const FString& LinkText, TArray<FString>& Out);
    static FString JoinPositions(const TArray<FString>& Positions, INT From, INT Count);
    // The positions of the fore or back part (characters without text links).
    void GetPartPositions(UBOOL bFore, TArray<FString>& Out) const;
    // The drawn width of one position: a character ("*" when bMasked), or a link's title with its
    // item icon.
    INT GetPositionTextWidth(const FString& Position, UBOOL bMasked);
    // What the positions show: characters, and links' titles.
    static FString GetShownPositions(const TArray<FString>& Positions, INT From, INT Count);
    // Moves one position (a whole link) across the caret; whether there was one.
    UBOOL StepLinkCaret(UBOOL bLeft);
    // Deletes the position before the caret (a whole link with text links on).
    void RemoveLastForePosition();
    // The fore part as drawing counts it from the show start: its characters, and with text links
    // one more for each item link's icon.
    INT GetForeUnits() const;
    void CollectForeUnitWidths(INT From, TArray<INT>& Widths);
    // Draws a link line (the fore one from the show start); its width.
    INT PaintLinkLines(NCGDevice* Device, INT X, UBOOL bFore);
    // Thai cells are the positions (outside text links, whose positions are characters and links).
    UBOOL UsesThaiCells() const { return IsThaiMode() && !m_bTextLinkOn; }

    // Keys (NCEditBoxKeys.cpp).
    INT DeleteBefore();
    INT DeleteAfter();
    void RefreshAfterDeletion();
    void ScrollBackForDelete(INT DeletedWidth);
    void MoveCaretHome();
    void MoveCaretEnd();
    void SelectToEnd();
    void SelectToStart();
    // One caret step without selecting; whether the caret moved.
    UBOOL StepCaretLeft(UBOOL bNotify);
    UBOOL StepCaretRight(UBOOL bNotify);
    void ExtendSelectionLeft();
    void ExtendSelectionRight();
    void ClearSelection();
    void CopySelection();
    void Paste();
    // A paste handed to the scripts: cut to what a parameter value carries (logged when the
    // clipboard held more than that).
    FString CapPasteForEvent(const FString& Text) const;
    // The clipboard's text without control characters.
    static FString WithoutControlCharacters(const FString& Text);
    static UBOOL IsModifierHeld(INT VirtualKey);

    // Auto-complete stepping by the keys.
    void StepAutoComplete(UBOOL bUp);
    void RefreshAutoComplete();
    void ShowAutoCompleteEntry();

    // Input-method display.
    void HideReading();
    void PlaceIMEBox(NCWnd* Box, INT X, INT Y, INT Width, INT Height);
    INT DrawDottedRun(NCGDevice* Device, INT X, INT Width);
    void DrawReadingTaiwan(NCGDevice* Device, INT X, INT Code);

    FString m_strDefault;
    FString m_strFore;
    FString m_strBack;
    FString m_strComposition;
    FString m_strReading;
    FString m_strBuffer;
    INT m_nAutoCompleteIndex = 0;
    INT m_nEditType = EDIT_Default;
    INT m_nInputLanguageType = 0;
    INT m_nCaretTimer = 0;
    INT m_nShowStart = 0;
    INT m_nLimitedCharNum = 0;
    INT m_nCaretX = 0;
    INT m_nCompositionX = 0;
    INT m_nCandidateBoxOffset = 0;
    INT m_nCompositionCursor = 0;
    INT m_nReadingErrorIndex = -1;
    UTexture* m_pFocusedLeft = nullptr;
    UTexture* m_pFocusedMiddle = nullptr;
    UTexture* m_pFocusedRight = nullptr;
    UTexture* m_pUnfocusedLeft = nullptr;
    UTexture* m_pUnfocusedMiddle = nullptr;
    UTexture* m_pUnfocusedRight = nullptr;
    UTexture* m_pHighlightTexture = nullptr;
    // A box's own background, drawn in place of the frame pieces; none for a plain box.
    UTexture* m_pBackground = nullptr;
    UConstantColor* m_pCaretColor = nullptr;
    TArray<FThaiCharCell> m_ForeCells;
    TArray<FThaiCharCell> m_BackCells;
    INT m_nChatMarkTimer = 0;
    NCChatMark m_ChatMark;
    NCTextLink m_ForeLink;
    NCTextLink m_BackLink;
    INT m_nOffsetX = 0;
    UBOOL m_bSelecting = 0;
    INT m_nSelectionLength = 0;
    INT m_nSelectionWidth = 0;
    UBOOL m_bShowCursor = 1;
    UBOOL m_bRoom = 1;
    UBOOL m_bCaretPhase = 1;
    UBOOL m_bCaretTimerWhileFocused = 0;
    UBOOL m_bHighlight = 0;
    UBOOL m_bCandidateBoxAbove = 1;
    UBOOL m_bReadingShown = 0;
    UBOOL m_bChatMarkOn = 0;
    INT m_nCopyPasteMode = COPYPASTE_Off;
    UBOOL m_bTextLinkOn = 0;
    FString m_strSavedFore;
    FString m_strSavedBack;
    FString m_strSavedComposition;
    INT m_nSavedShowStart = 0;
    UBOOL m_bAutoComplete = 0;
    UBOOL m_bHistoryRefill = 0;
    UBOOL m_bListShown = 0;
    NCAutoCompleteWnd* m_pAutoCompleteWnd = nullptr;
    NCIMEManager* m_pIMEManager = nullptr;

    // The last text any edit box copied.
    static FString s_strClipboard;
};

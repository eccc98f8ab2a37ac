// NCAutoCompleteWnd: the drop-down of up to ten suggestions under (or above) an edit box with
// auto-complete: texts completed before (the history, newest first) and names that scripts
// supply in search lists. Suggestions are found by prefix; the prefix test understands a Korean
// syllable still being composed, which matches every syllable it can still become.
//
// The edit box numbers the shown entries from 1 (0 is the user's own text); entry n is the one
// drawn in row n - 1 from the top, so with the list above the box its first suggestion is drawn
// in the bottom row, next to the box.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

// One search list: the names a script supplied under a list id.
struct AutoCompletionSearchList
{
    TArray<FString> ItemList;
    INT ListID = 0;

    // Item Index; 0 <= Index < the number of items.
    const FString& operator()(INT Index) const;
};

class PANDREL_API NCAutoCompleteWnd : public NControl
{
    DECLARE_SCRIPT_CLASS(NCAutoCompleteWnd, NControl)

public:
    static constexpr INT RowHeight = 17;
    static constexpr INT MaxShown = 10;
    static constexpr INT MaxHistory = 30;
    // The hover and pressed rows when there is none.
    static constexpr INT NoRow = MaxShown;

    // Passes the focus to the edit box.
    void SetFocus() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    // The pointer over the list takes the mouse; the row under it lights up.
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // A release on the row pressed sends its index to the edit box; whether a row is hovered
    // (1 outside the list: the edit box then closes it).
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;

    // Fills the shown list with the history entries and then the search-list names that begin
    // with Prefix followed by what Composition can still become and Back; whether any matched.
    UBOOL FillListWithTyping(const FString& Prefix, const FString& Composition, const FString& Back);
    // The newest history entries, newest first.
    void FillListWithHistory();
    // Appends the text as the newest entry (moving an equal one), dropping the oldest past 30;
    // whether it was new. 0 for an empty text.
    UBOOL AddItemToHistory(const FString& Text);
    void ClearHistory() { m_History.Empty(); }
    const TArray<FString>& GetHistory() const { return m_History; }
    // Shown entry Number (from 1) in the order of the rows; empty outside the list.
    FString GetItemFromAutoCompList(INT Number) const;
    const TArray<FString>& GetShownList() const { return m_ShownList; }
    INT GetShownCount() const { return m_ShownList.Num(); }
    // Every name of every search list once, in list order.
    void MakeUniqueIDList(TArray<FString>& Names) const;

    // The search lists; each answers 1 unless it says otherwise.
    UBOOL FillSearchList(const TArray<FString>& Names, INT ListID);
    UBOOL AddItemToAdditionalSearchList(const FString& Name, INT ListID);
    void RemoveAdditionalSearchList(INT ListID);
    // 0 when no list has the id.
    UBOOL DeleteItemFromSearchList(const FString& Name, INT ListID);
    const TArray<AutoCompletionSearchList>& GetSearchLists() const { return m_SearchLists; }

    // 1: the list hangs below the box and shows its entries in stored order from the top.
    void SetDownList(UBOOL bDown) { m_bDownList = bDown; }
    UBOOL IsDownList() const { return m_bDownList; }
    INT GetHoverRow() const { return m_nHoverRow; }

    // Whether Rest begins with what Composition can still become, followed by Back.
    static UBOOL MatchHangulTyping(const FString& Composition, const FString& Back, const FString& Rest);
    // For a syllable with a final: the syllable without its last consonant, that consonant as a
    // compatibility jamo, and, when the final can still grow into double finals, the first
    // syllable with one of them and their number. 0 for anything else.
    static UBOOL SplitFinalConsonant(TCHAR Syllable, TCHAR& Open, TCHAR& LastConsonant, TCHAR& FirstDouble,
                                     INT& DoubleCount);

private:
    // The row under the point, or NoRow.
    INT RowAt(LPARAM Point);
    UBOOL Matches(const FString& Entry, const FString& Prefix, const FString& Composition, const FString& Back) const;
    void DrawRowHighlight(NCGDevice* Device, INT Y, UTexture* Left, UTexture* Right);
    AutoCompletionSearchList* FindSearchList(INT ListID);

    UBOOL m_bDownList = 1;
    TArray<FString> m_ShownList;
    TArray<FString> m_History;
    TArray<AutoCompletionSearchList> m_SearchLists;
    UBOOL m_bMouseInside = 0;
    UBOOL m_bPressed = 0;
    INT m_nHoverRow = NoRow;
    INT m_nPressedRow = NoRow;
    UTexture* m_pBackground = nullptr;
    UTexture* m_pKeyLeft = nullptr;
    UTexture* m_pKeyRight = nullptr;
    UTexture* m_pPointerLeft = nullptr;
    UTexture* m_pPointerRight = nullptr;
};

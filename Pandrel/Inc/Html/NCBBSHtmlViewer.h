// NCBBSHtmlViewer: the viewer of the bulletin board. Besides whole pages it takes board data in
// keyed pieces (key, U+0008, data) and merges them into page templates at comment markers: the
// list page (pieces "101" to "103"), the read page ("1" to "4") and the write page ("1001",
// "1002"). While a board request sent from its page is pending it ignores clicks (for at most the
// unlock timer's 10 seconds). Its form values follow the board's own length limits.
//
// Values merged into a template at a field marker are written as text: their "<", ">", "&" and
// '"' become entities; where the marker sits in a tag's value their blanks become no-break
// spaces, and anywhere else inside a tag the value is left out. So another player's post can
// neither end a tag or an attribute nor add one: it cannot add links, buttons or fields to the
// page, whatever quoting the template uses. Command links of board pages never run.
#pragma once

#include "Html/NCHtmlViewer.h"

enum EBoardPageMode : INT
{
    BOARDPAGE_Whole = 0,
    BOARDPAGE_List = 1,
    BOARDPAGE_Read = 2,
    BOARDPAGE_Write = 3,
};

class PANDREL_API NCBBSHtmlViewer : public NCHtmlViewer
{
    DECLARE_SCRIPT_CLASS(NCBBSHtmlViewer, NCHtmlViewer)

public:
    static constexpr INT UnlockTimerID = static_cast<INT>(0xFF032113);
    static constexpr UINT UnlockInterval = 10000;
    static constexpr INT MaxPiece = 16383;
    static constexpr INT FieldMarkerCount = 18;
    static constexpr INT WriteMarkerCount = 17;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnTimer(INT TimerID) override;
    INT OnCreate() override;
    FString GetData(const FString& Name) override;
    INT OnAction(const FString& Text, NControl* Action) override;
    INT OnHtmlButton(const FString& Text, NControl* Button) override;

    // Clears the page lock, then loads the page.
    INT LoadHtmlFromString(const FString& Text);
    // One piece of board data, or a whole page when it begins with "<".
    void SetHtmlBuffData(const FString& Text);
    // Whether the byte length is within the name's limit; else shows the name's message.
    static UBOOL ShowLimitMessage(const FString& Name, INT Bytes);
    static void ShowNoDataMessage(const FString& Name);
    void MergeListBuff();
    void MergeReadBuff();
    void MergeWriteBuff();

    UBOOL IsPageLock() const { return m_bPageLock; }
    void SetPageLock(UBOOL bLock) { m_bPageLock = bLock; }
    INT GetPageMode() const { return m_nPageMode; }
    // Puts the value in place of the first occurrence of the field's marker, written for where
    // the marker sits (page text, a tag's value, elsewhere in a tag); whether the marker was there.
    static UBOOL MergeField(FString& Page, INT Field, const FString& Value);
    // The markers of the fields, 0 to 17, in the order of a values piece.
    static const TCHAR* GetFieldMarker(INT Index);
    // The values of a values piece, walked with the module's separator walk: split at U+0008, the
    // spaces at each value's end dropped (never its first character, so " " stays " "), a leading
    // separator skipped and no empty values.
    static TArray<FString> SplitValues(const FString& Piece);

protected:
    UBOOL AllowsCommandLinks() const override { return 0; }
    FString CheckFormValue(NControl* Control, const FString& Value, UBOOL& bRefused) override;

private:
    enum EPiece
    {
        PIECE_Read1, PIECE_Read2, PIECE_Read3, PIECE_Read4, PIECE_Write1, PIECE_Write2,
        PIECE_List1, PIECE_List2, PIECE_List3, PIECE_Count
    };
    // Sends a click's text to the console unless the page is locked; 1 sent.
    INT SendClick(const FString& Text, NControl* Control);
    void ResetPieceCounts();
    void ClearPieces(INT First, INT Last);

    UBOOL m_bPageLock = 0;
    INT m_nPageMode = BOARDPAGE_Whole;
    INT m_nReadCount = 0;
    INT m_nWriteCount = 0;
    INT m_nListCount = 0;
    FString m_Pieces[PIECE_Count];
};

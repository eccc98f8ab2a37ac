// The native server selection windows: the server list with its login, cancel and sort buttons
// (NCServerSelectWnd) over its report list (NCServerSelectListCtrl), the one-line description of
// the selected server (NCServerFeatureWnd) and the help page window (NCServerInfoWnd). The login
// server frame (NCLoginWnd.h) stacks them.
//
// The list's rows are report list rows: one cell per column (its text, its data as the second
// text and its first value as the extra value), the row's data as the row text and the row's
// first two values. Column roles (one further to the right with the extra first column of
// language types 3 and 4): 0 the name (extra: the group sort key), 1 the state, 2 the server flags
// (extra: 0x02, 0x10 and 0x20 name features, 0x20 keeps the row in front, 0x08 sinks it), 3 the
// age number (second text: the age text), 4 the characters (the first sort key), 5 hidden.
#pragma once

#include "TextControls/NCListCtrl.h"
#include "Window/NCWnd.h"

class NCButton;
class NCHtmlViewer;
class NCTextureCtrl;
class UTexture;

// The column roles before the extra first column is counted.
enum EServerColumn : INT
{
    SERVERCOL_Name = 0,
    SERVERCOL_State = 1,
    SERVERCOL_Flags = 2,
    SERVERCOL_Age = 3,
    SERVERCOL_Characters = 4,
    SERVERCOL_Hidden = 5,
};

class PANDREL_API NCServerSelectListCtrl : public NCListCtrl
{
    DECLARE_SCRIPT_CLASS(NCServerSelectListCtrl, NCListCtrl)

public:
    static constexpr INT HeaderID = 61473;
    static constexpr INT MaxRows = 100;
    static constexpr INT ShownRows = 14;
    static constexpr INT HeaderHeight = 19;
    static constexpr INT RowHeight = 18;
    // A row whose server flags have this bit stays in front; this one sinks to the end.
    static constexpr DWORD FrontFlag = 0x20;
    static constexpr DWORD SinkFlag = 0x08;

    NCServerSelectListCtrl();

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Selects as the report list does, then describes the selected server in the feature window.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // Sorts every row by the column, the way the header shows, and sinks the first sinking row to
    // the end; 0 for the state column, which does not sort.
    INT OnHeaderClick(INT Column) override;

    // The columns of the server list, in the layout of the client's language.
    void AddServerColumns();
    // The index of a column role: one further with the extra first column.
    static INT ColumnIndex(INT Role);
    using NCListCtrl::SwapRows;
    // A cell's text read as a number, its second text and its extra value; 0 or empty when the row
    // has no such cell.
    INT RowNumber(INT Row, INT Column) const;
    FString RowText2(INT Row, INT Column) const;
    DWORD RowExtra(INT Row, INT Column) const;
    DWORD RowFlags(INT Row) const { return RowExtra(Row, ColumnIndex(SERVERCOL_Flags)); }
    NCTextureCtrl* GetDecoration() const { return m_pDecoration; }

private:
    // Null for a row or column outside the list.
    const NCLVData* CellAt(INT Row, INT Column) const;

    NCTextureCtrl* m_pDecoration = nullptr;
};

class PANDREL_API NCServerSelectWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCServerSelectWnd, NCWnd)

public:
    static constexpr INT ListID = 61464;
    static constexpr INT LoginButtonID = 61447;
    static constexpr INT CancelButtonID = 61463;
    static constexpr INT SortButtonID = 61472;
    static constexpr INT RequestTimerID = 61465;
    static constexpr UINT RequestTimerInterval = 3000;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnTimer(INT TimerID) override;
    // Empties the list; no row is kept in front.
    void Clear() override;
    INT OnDestroy() override;

    virtual INT OnLoginBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnSortBtnClick();
    virtual INT OnServerListDblClick(INT Value);

    // Sends the chosen server's login at most once per timer period.
    void RequestServerLogin();
    // Moves the preferred row and the rows with the front flag to the front; how many are there.
    INT WantToBeExistTop();

    NCServerSelectListCtrl* GetList() const { return m_pList; }
    // The rows of the engine's server list (ServerManager), in its order.
    void LoadServerList();
    // The text of an age limit in the type column.
    static FString ServerAgeText(INT AgeLimit);

    // The ping-date file "s_info.ini": stamped when the player leaves the list after a stamp
    // older than 12 hours.
    void SavePingDate();
    INT IsExpiredPingDate();
    // Hours since the start of year 1, local time.
    static INT GetLocalTime();
    static INT YearToDay(INT Years);
    static INT MonthToDay(INT Year, INT Months);
    static INT DayToTime(INT Day, INT Hour) { return 24 * (Day - 1) + Hour; }
    static UBOOL IsIntercalary(INT Year);

private:
    // Exchange sort of the rows [First, End) while Before(second, first) says the second belongs
    // first: stable.
    template <typename TBefore>
    void ExchangeSortRows(INT First, INT End, TBefore Before);

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pGroupBoxTex = nullptr;
    NCServerSelectListCtrl* m_pList = nullptr;
    NCButton* m_pLoginButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
    NCButton* m_pSortButton = nullptr;
    INT m_nTimerID = 0;
    UBOOL m_bRequestSent = 0;
    UBOOL m_bPingDateDue = 0;
    UBOOL m_bSelectionValid = 0;
    INT m_LoginValues[3] = {};
    INT m_nPreferredTopID = -1;
};

class PANDREL_API NCServerFeatureWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCServerFeatureWnd, NCWnd)

public:
    // The background and a page viewer without scroll bar inside the window's border.
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;
    // The title and description of the selected row of the server list; nothing without one.
    void ServerFeatureSearch(const NCServerSelectListCtrl& List);
    const FString& GetTitle() const { return m_strTitle; }
    const FString& GetDescription() const { return m_strDescription; }
    NCHtmlViewer* GetViewer() const { return m_pViewer; }

private:
    UTexture* m_pBackTex = nullptr;
    FString m_strTitle;
    FString m_strDescription;
    NCHtmlViewer* m_pViewer = nullptr;
};

class PANDREL_API NCServerInfoWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCServerInfoWnd, NCWnd)

public:
    // The background and the page viewer inside the window's border.
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnDestroy() override;
    // Loads the help page into the viewer; an empty path changes nothing.
    void LoadHtml(const FString& Path);
    // The help page of the server list, of the edition the client connects to; nothing while the
    // Thai word-wrap tool converts pages (it shows them in the viewer itself).
    void LoadServerHelp();
    NCHtmlViewer* GetViewer() const { return m_pViewer; }

private:
    UTexture* m_pBackTex = nullptr;
    NCHtmlViewer* m_pViewer = nullptr;
};

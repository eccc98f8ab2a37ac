// The native server selection windows: the server list with its login, cancel and sort buttons
// (NCServerSelectWnd), the one-line description of the selected server (NCServerFeatureWnd) and
// the help page window (NCServerInfoWnd). The login server frame (NCLoginWnd.h) stacks them.
//
// The list's rows: one cell per column (a text, a second text and an extra value), a row text and
// two row values. Column roles (one further to the right with the extra first column of language
// types 3 and 4): 0 the name (extra: the group sort key), 1 the state, 2 the server flags (extra:
// 0x02, 0x10 and 0x20 name features, 0x20 keeps the row in front, 0x08 sinks it), 3 the age
// number (second text: the age text), 4 the characters (the first sort key), 5 hidden.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class UTexture;

struct FServerListCell
{
    FString Text;
    FString Text2;
    DWORD Extra = 0;
};

struct FServerListRow
{
    TArray<FServerListCell> Cells;
    FString Text;
    INT Values[2] = {};
};

struct FServerListColumn
{
    INT Width = 0;
    INT CaptionStringID = -1;
    UBOOL bNumeric = 0;
    // Set: ascending on the next header click.
    UBOOL bAscending = 0;
};

class PANDREL_API NCServerSelectWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCServerSelectWnd, NCWnd)

public:
    static constexpr INT ListID = 61464;
    static constexpr INT LoginButtonID = 61447;
    static constexpr INT CancelButtonID = 61463;
    static constexpr INT SortButtonID = 61472;
    static constexpr INT HeaderID = 61473;
    static constexpr INT RequestTimerID = 61465;
    static constexpr UINT RequestTimerInterval = 3000;
    static constexpr INT HeaderHeight = 19;
    static constexpr INT RowHeight = 18;
    // A row whose server flags have this bit stays in front; this one sinks to the end.
    static constexpr DWORD FrontFlag = 0x20;
    static constexpr DWORD SinkFlag = 0x08;

    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnTimer(INT TimerID) override;
    // Empties the list; no row is kept in front.
    void Clear() override;
    INT OnDestroy() override;
    // A click on the header sorts by its column; on a row selects it and describes it.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;

    virtual INT OnLoginBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnSortBtnClick();
    virtual INT OnServerListDblClick(INT Value);

    // Sends the chosen server's login at most once per timer period.
    void RequestServerLogin();
    // Moves the preferred row and the rows with the front flag to the front; how many are there.
    INT WantToBeExistTop();
    // Sorts by a clicked column; 0 for the state column, which does not sort.
    INT OnHeaderClick(INT Column);

    // Rows and selection (-1 none).
    void AddRow(const FServerListRow& Row) { m_Rows.AddItem(Row); }
    const TArray<FServerListRow>& GetRows() const { return m_Rows; }
    INT GetSelectedRow() const { return m_nSelected; }
    void SetSelectedRow(INT Row);
    const TArray<FServerListColumn>& GetColumns() const { return m_Columns; }
    // The rows of the engine's server list (ServerManager), in its order.
    void LoadServerList();
    // The index of a column role: one further with the extra first column.
    static INT ColumnIndex(INT Role);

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
    INT RowNumber(INT Row, INT Column) const;
    DWORD RowFlags(INT Row) const;
    // The row under a point of the list area; -1 for none, -2 for the header (Column set).
    INT HitList(LPARAM Point, INT& Column) const;
    NCRect ListRect() const;

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pGroupBoxTex = nullptr;
    NCButton* m_pLoginButton = nullptr;
    NCButton* m_pCancelButton = nullptr;
    NCButton* m_pSortButton = nullptr;
    TArray<FServerListRow> m_Rows;
    TArray<FServerListColumn> m_Columns;
    INT m_nSelected = -1;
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
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    // The title and description of the selected row of the server list; nothing without one.
    void ServerFeatureSearch(const NCServerSelectWnd& List);
    const FString& GetTitle() const { return m_strTitle; }
    const FString& GetDescription() const { return m_strDescription; }

private:
    UTexture* m_pBackTex = nullptr;
    FString m_strTitle;
    FString m_strDescription;
};

class PANDREL_API NCServerInfoWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCServerInfoWnd, NCWnd)

public:
    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    // The help page shown; an empty path leaves the window blank.
    void LoadHtml(const FString& Path);
    const FString& GetHtmlPath() const { return m_strHtmlPath; }

private:
    UTexture* m_pBackTex = nullptr;
    FString m_strHtmlPath;
};

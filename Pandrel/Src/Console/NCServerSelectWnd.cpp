// The native server selection windows: the list with its sorts, the login request it sends,
// the feature line, the help page window and the ping-date file.
#include "Config.h"
#include "GameData.h"
#include "ServerManager.h"
#include "Time.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Html/NCHtmlViewer.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

#include <utility>

// Shows the servers to choose from, sorts them and sends the login request for the chosen one.
// LoadServerList turns the server manager's data into rows whose cells and row values carry what
// the sorts, the feature line and the login read back later. A login click copies the row's values
// into the window and RequestServerLogin sends them; for one language the click enters another UI
// state instead. Sending or cancelling may also write a time stamp, kept in whole hours. Two
// smaller windows show the selected server's features and a help page.
IMPLEMENT_SCRIPT_CLASS(NCServerSelectWnd)
IMPLEMENT_SCRIPT_CLASS(NCServerFeatureWnd)
IMPLEMENT_SCRIPT_CLASS(NCServerInfoWnd)

namespace
{
constexpr const TCHAR* ServerSelectBackground = TEXT("QvUI_CT1.Windows_DF_Drawer_Bg");
constexpr const TCHAR* ServerSelectGroupBox = TEXT("QvUI_CT1.GroupBox.GroupBox_DF");
constexpr const TCHAR* PingDateIni = TEXT("s_info.ini");
constexpr INT PingDateValidHours = 12;
constexpr INT ServerSelectNoSelectionSound = 2;
constexpr INT ServerSelectClickSound = 0;
constexpr INT ServerSelectChineseLanguage = 4;
constexpr INT ServerSelectAgeText18 = 461;
constexpr INT ServerSelectAgeText15 = 462;
constexpr DWORD ServerFeatureTitleColor = 0xFFAF9878;
constexpr DWORD ServerFeatureDescriptionColor = 0xFFFFFFFF;
// The page viewer inside the feature and information windows' border: 11 in from the sides, 12
// from the top and bottom.
constexpr FLOAT ServerPageX = 11.f;
constexpr FLOAT ServerPageY = 12.f;

// A page viewer filling Window inside its border, shown; null when the window refuses it.
NCHtmlViewer* AddServerPageViewer(NCWnd& Window)
{
    NCHtmlViewer* Viewer = new NCHtmlViewer;
    const NCRect Rect = Window.GetWindowRect();
    // The border comes off both sides: a window of 322 by 300 leaves a viewer of 300 by 276.
    Viewer->SetPosition(ServerPageX, ServerPageY, Rect.Width - 2.f * ServerPageX, Rect.Height - 2.f * ServerPageY);
    // A refused viewer is deleted here. A registered one is not deleted by these windows; their
    // OnDestroy only clears the pointer.
    if (Window.RegisterChildWindow(Viewer, NCWS_Shown))
        return Viewer;
    delete Viewer;
    return nullptr;
}
}

INT NCServerSelectWnd::OnCreate()
{
    guard(NCServerSelectWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    m_pGroupBoxTex = LoadTexture(ServerSelectGroupBox, 1);
    m_nTimerID = NConsoleWnd::NSetTimer(RequestTimerID, RequestTimerInterval, this);
    m_pList = new NCServerSelectListCtrl;
    m_pList->SetControlID(ListID);
    m_pList->SetPosition(11.f, 12.f, 300.f, 270.f);
    // Columns are added only once the list has joined the window. After a refusal m_pList stays
    // null, which the other methods test before they use it.
    if (RegisterChildWindow(m_pList, NCWS_Shown))
        m_pList->AddServerColumns();
    else
    {
        delete m_pList;
        m_pList = nullptr;
    }
    struct FButtonPlace
    {
        NCButton** Button;
        INT ID;
        INT Caption;
        FLOAT X;
    };
    // From left to right the buttons are sort, login and cancel, at 36, 120 and 204: 83 wide and
    // 84 apart, so one unit stays free between them.
    const FButtonPlace Buttons[] = {{&m_pLoginButton, LoginButtonID, 140, 120.f},
                                    {&m_pCancelButton, CancelButtonID, 141, 204.f},
                                    {&m_pSortButton, SortButtonID, 603, 36.f}};
    for (const FButtonPlace& Place : Buttons)
    {
        *Place.Button = LoginWndLooks::AddButton(this, Place.ID, Place.Caption, 83.f, 27.f);
        if (*Place.Button)
            (*Place.Button)->SetPosition(Place.X, 288.f, 83.f, 27.f);
    }
    // Decided once per creation; SavePingDate clears the mark, so later calls leave the file
    // alone.
    m_bPingDateDue = IsExpiredPingDate();
    return 1;
    unguard;
}

INT NCServerSelectWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case LoginButtonID:
        return OnLoginBtnClick() != 0;
    case CancelButtonID:
        return OnCancelBtnClick() != 0;
    case ListID:
        return OnServerListDblClick(static_cast<INT>(lParam)) != 0;
    case SortButtonID:
        return OnSortBtnClick() != 0;
    default:
        return 0;
    }
}

INT NCServerSelectWnd::OnPaint(NCGDevice* Device)
{
    guard(NCServerSelectWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    // The group box surrounds the list by 2 on each side: the list stands at 11, 12 and is 300 by
    // 270.
    Device->DrawTexture(9, 10, 304, 274, 0, 0, 304, 274, m_pGroupBoxTex, 255, 0);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

INT NCServerSelectWnd::OnTimer(INT TimerID)
{
    // Each tick lets RequestServerLogin send again. The ticks do not start from the click, so the
    // wait after a request can be shorter than the interval.
    if (TimerID == RequestTimerID)
        m_bRequestSent = 0;
    return 1;
}

void NCServerSelectWnd::Clear()
{
    if (m_pList)
        m_pList->DeleteAllItems();
    // LoadServerList calls Clear, so a preferred server has to be set after the list is loaded, or
    // it is lost.
    m_nPreferredTopID = -1;
}

INT NCServerSelectWnd::OnDestroy()
{
    // The pointers are dropped before the base takes the window down, so that a late call finds
    // null and not a control that is gone.
    m_pList = nullptr;
    m_pLoginButton = m_pCancelButton = m_pSortButton = nullptr;
    return NCWnd::OnDestroy();
}

INT NCServerSelectWnd::OnLoginBtnClick()
{
    guard(NCServerSelectWnd::OnLoginBtnClick);
    if (!GConsoleWnd)
        return 1;
    const NCLVDataRecord* Row = m_pList ? m_pList->GetSelectedData() : nullptr;
    if (!Row)
    {
        GConsoleWnd->PlayConsoleSound(ServerSelectNoSelectionSound);
        return 1;
    }
    GConsoleWnd->SetServerAgeLimit(
        m_pList->RowText2(m_pList->GetSelectedNum(), NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Age)));
    // These are the values LoadServerList stored in the row: the server id, then LoginValue1, then
    // LoginValue2, which travels as text and is turned back into a number here.
    m_LoginValues[0] = Row->Value1;
    m_LoginValues[1] = Row->Value2;
    m_LoginValues[2] = appAtoi(*Row->Data);
    m_bSelectionValid = 1;
    // In this language the click sends nothing itself. The copied values stay in the window, so
    // RequestServerLogin can still send them when it is called later.
    if (GLanguageType == ServerSelectChineseLanguage)
        GConsoleWnd->SetUIState(TEXT("EulaMsgState"), 0);
    else
        RequestServerLogin();
    return 1;
    unguard;
}

void NCServerSelectWnd::RequestServerLogin()
{
    guard(NCServerSelectWnd::RequestServerLogin);
    if (!m_bSelectionValid || !GConsoleWnd)
        return;
    QvParamStack Stack;
    // The receiver gets three 64-bit entries, in the order in which OnLoginBtnClick filled the
    // array.
    for (const INT Value : m_LoginValues)
        Stack.PushBack(static_cast<SQWORD>(Value));
    // While a request is marked as sent, a further click only plays the sound. The ping date is
    // saved together with a request that really goes out.
    if (!m_bRequestSent)
    {
        GConsoleWnd->RequestServerLogin(Stack);
        SavePingDate();
        m_bRequestSent = 1;
    }
    GConsoleWnd->PlayConsoleSound(ServerSelectClickSound);
    unguard;
}

INT NCServerSelectWnd::OnCancelBtnClick()
{
    guard(NCServerSelectWnd::OnCancelBtnClick);
    if (GConsoleWnd)
        GConsoleWnd->CancelWaitingQueueTicket();
    SavePingDate();
    return 1;
    unguard;
}

INT NCServerSelectWnd::OnServerListDblClick(INT)
{
    OnLoginBtnClick();
    return 1;
}

// Pins rows to the top and returns how many there are, which is where OnSortBtnClick starts
// sorting. The preferred server goes first and becomes the selection, then the rows with the front
// flag follow. With rows A, B (front flag) and C (preferred) the result is C, B, A and the return
// value is 2.
INT NCServerSelectWnd::WantToBeExistTop()
{
    guard(NCServerSelectWnd::WantToBeExistTop);
    if (!m_pList)
        return 0;
    INT Front = 0;
    const INT Count = m_pList->GetRecordCount();
    for (INT Row = 0; Row < Count; ++Row)
    {
        if (m_pList->GetRow(Row)->Value1 == m_nPreferredTopID)
        {
            m_pList->SwapRows(Row, 0);
            m_pList->SetSelectedNum(0, 0);
            Front = 1;
            break;
        }
    }
    // Starting at Front leaves out the preferred row, which would otherwise be counted twice if it
    // also had the front flag.
    for (INT Row = Front; Row < Count; ++Row)
    {
        if (m_pList->RowFlags(Row) & NCServerSelectListCtrl::FrontFlag)
            m_pList->SwapRows(Row, Front++);
    }
    return Front;
    unguard;
}

// Sorts the rows from First up to but not including End by exchanging neighbours. Before must be a
// strict comparison: rows with equal keys then never change places and keep the order an earlier
// sort gave them. An empty or one-row range is left alone.
template <typename TBefore>
void NCServerSelectWnd::ExchangeSortRows(INT First, INT End, TBefore Before)
{
    for (INT Pass = First; Pass < End; ++Pass)
    {
        for (INT Row = First; Row + 1 < End; ++Row)
        {
            if (Before(Row + 1, Row))
                m_pList->SwapRows(Row, Row + 1);
        }
    }
}

// The selection moves with its row, so that the login goes to the server the player chose.
INT NCServerSelectWnd::OnSortBtnClick()
{
    guard(NCServerSelectWnd::OnSortBtnClick);
    if (!m_pList)
        return 1;
    const NCServerSelectListCtrl& List = *m_pList;
    const INT Count = List.GetRecordCount();
    const INT Characters = NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Characters);
    const INT Age = NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Age);
    const INT Name = NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Name);
    const INT Top = WantToBeExistTop();
    // Most characters first. This brings the servers where the player has characters together
    // right below the pinned rows, which the count that follows relies on.
    ExchangeSortRows(Top, Count,
                     [&](INT A, INT B) { return List.RowNumber(A, Characters) > List.RowNumber(B, Characters); });
    INT Start = Top;
    for (INT Row = Top; Row < Count; ++Row)
    {
        if (List.RowNumber(Row, Characters) > 0)
            ++Start;
    }
    // From here on only servers without characters are sorted. Ordering them by age limit first
    // makes each age group one unbroken run of rows.
    ExchangeSortRows(Start, Count, [&](INT A, INT B) { return List.RowNumber(A, Age) < List.RowNumber(B, Age); });
    // Each entry is the row after the last one of its group, so a row raises the end of its own
    // group and of the later ones. Ages 0, 15, 18 and 9999 give the ends Start + 1, Start + 3 and
    // Start + 3: the third group is empty, and the row with 9999 lies behind them all and keeps
    // its place by age.
    INT GroupEnd[3] = {Start, Start, Start};
    for (INT Row = Start; Row < Count; ++Row)
    {
        const INT Value = List.RowNumber(Row, Age);
        const INT Group = Value < 10 ? 0 : Value <= 50 ? 1 : Value <= 9998 ? 2 : 3;
        for (INT Later = Group; Later < 3; ++Later)
            ++GroupEnd[Later];
    }
    INT GroupStart = Start;
    for (const INT End : GroupEnd)
    {
        // Within a group the server id decides; LoadServerList keeps it in the name cell's Value1.
        ExchangeSortRows(GroupStart, End, [&](INT A, INT B) { return List.RowExtra(A, Name) < List.RowExtra(B, Name); });
        GroupStart = End;
    }
    // A flagged row that was swapped down is met again at the next index, so it travels on to the
    // end: S, A, B becomes A, S, B and then A, B, S. The loop starts at 0, so a pinned row with
    // the flag sinks as well.
    for (INT Row = 0; Row + 1 < Count; ++Row)
    {
        if (List.RowFlags(Row) & NCServerSelectListCtrl::SinkFlag)
            m_pList->SwapRows(Row, Row + 1);
    }
    return 1;
    unguard;
}

// The type column's text of an age limit: the game data's texts of the two limits it names, the
// limit with a plus for any other (a server for all ages has none).
FString NCServerSelectWnd::ServerAgeText(INT AgeLimit)
{
    if (AgeLimit == 18 || AgeLimit == 15)
        return LoginWndLooks::SystemString(AgeLimit == 18 ? ServerSelectAgeText18 : ServerSelectAgeText15);
    // A limit of 12 gives "12+", while 0 or less gives an empty text.
    return AgeLimit > 0 ? FString::Printf(TEXT("%d+"), AgeLimit) : FString();
}

void NCServerSelectWnd::LoadServerList()
{
    guard(NCServerSelectWnd::LoadServerList);
    Clear();
    if (!m_pList)
        return;
    const ServerManager& Servers = *ServerManager::GetObjPtr();
    // Role 0 lands on 0 or 1, so this is the number of columns before the first role. With the
    // extra column, cell 0 of a row is left as it was constructed.
    const INT Extra = NCServerSelectListCtrl::ColumnIndex(0);
    for (const INT ID : Servers.GetServerIDs())
    {
        const ServerInfoData* Server = Servers.GetServerInfoData(ID);
        if (!Server)
            continue;
        auto* Row = new NCLVDataRecord(Extra + SERVERCOL_Hidden + 1);
        const auto SetCell = [&](INT Role, const FString& Text, const FString& Text2, DWORD Value) {
            NCLVData& Cell = Row->Cells[Extra + Role];
            Cell.Text = Text;
            Cell.Data = Text2;
            Cell.Value1 = static_cast<INT>(Value);
        };
        FString StateText;
        DWORD StateColor = 0;
        Server->GetServerState(StateText, StateColor);
        // These bits end up in the flags cell. The sorts test the sink and front bits, and the
        // feature line tests its own set of bits.
        const DWORD Flags = (Server->IsNewServer() ? 0x02 : 0) |
                            (Server->IsCreateRestrictServer() ? NCServerSelectListCtrl::SinkFlag : 0) |
                            (Server->IsEventServer() ? 0x10 : 0) |
                            (Server->IsRelaxServer() ? NCServerSelectListCtrl::FrontFlag : 0);
        const FString AgeText = ServerAgeText(Server->AgeLimit);
        SetCell(SERVERCOL_Name, Server->GetServerName(), FString(), static_cast<DWORD>(Server->ServerID));
        SetCell(SERVERCOL_State, StateText, FString(), 0);
        // Filling the top byte makes the colour opaque, whatever GetServerState left there.
        Row->Cells[Extra + SERVERCOL_State].TextColor = 0xFF000000 | StateColor;
        SetCell(SERVERCOL_Flags, AgeText, FString(), Flags);
        // The number is there for the sorts. The worded text beside it is what the login passes on
        // as the age limit and what the feature line compares.
        SetCell(SERVERCOL_Age, appItoa(Server->AgeLimit), AgeText, 0);
        SetCell(SERVERCOL_Characters, appItoa(Server->CharacterCount), FString(), 0);
        Row->Data = appItoa(Server->LoginValue2);
        Row->Value1 = Server->ServerID;
        Row->Value2 = Server->LoginValue1;
        // The list takes over an accepted row. When it refuses one, that row is deleted and the
        // remaining servers are left out.
        if (!m_pList->InsertData(Row))
        {
            delete Row;
            break;
        }
    }
    unguard;
}

void NCServerSelectWnd::SavePingDate()
{
    if (!m_bPingDateDue)
        return;
    GConfig->SetInt(TEXT("Date"), TEXT("Time"), GetLocalTime(), PingDateIni);
    m_bPingDateDue = 0;
}

INT NCServerSelectWnd::IsExpiredPingDate()
{
    INT Stamp = 0;
    if (!GConfig->GetInt(TEXT("Date"), TEXT("Time"), Stamp, PingDateIni))
        return 1;
    // The limit is inclusive: a stamp of 100 still holds at hour 112 and has expired at 113.
    // Minutes are not stored, so it lasts between 12 and 13 hours. Without a stored stamp the date
    // counts as expired.
    return Stamp + PingDateValidHours >= GetLocalTime() ? 0 : 1;
}

INT NCServerSelectWnd::GetLocalTime()
{
    INT Year = 0, Month = 0, DayOfWeek = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    // Whole hours since the start of year 1, with month and day counted from 1. On 1 March 2024 at
    // 03:00 that is 24 * (738885 + 60 + 0) + 3 = 17734683, well within an INT.
    return 24 * (YearToDay(Year - 1) + MonthToDay(Year, Month - 1) + Day - 1) + Hour;
}

INT NCServerSelectWnd::YearToDay(INT Years)
{
    INT Days = 0;
    for (INT Year = 1; Year <= Years; ++Year)
        Days += IsIntercalary(Year) ? 366 : 365;
    return Days;
}

INT NCServerSelectWnd::MonthToDay(INT Year, INT Months)
{
    static const INT Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    INT Days = 0;
    // Adds up whole months only, so January passes 0 and gets 0 days. The second bound keeps the
    // index inside the table for a count above 12.
    for (INT Month = 1; Month <= Months && Month <= 12; ++Month)
        Days += (Month == 2 && IsIntercalary(Year)) ? 29 : Lengths[Month - 1];
    return Days;
}

UBOOL NCServerSelectWnd::IsIntercalary(INT Year)
{
    // So 2024 and 2000 are leap years and 1900 is not.
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// NCServerFeatureWnd

INT NCServerFeatureWnd::OnCreate()
{
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    m_strTitle.Empty();
    m_strDescription.Empty();
    m_pViewer = AddServerPageViewer(*this);
    if (m_pViewer)
        m_pViewer->ShowScrollBar(0);
    return 1;
}

INT NCServerFeatureWnd::OnDestroy()
{
    m_pViewer = nullptr;
    return NCWnd::OnDestroy();
}

void NCServerFeatureWnd::ServerFeatureSearch(const NCServerSelectListCtrl& List)
{
    guard(NCServerFeatureWnd::ServerFeatureSearch);
    const INT Selected = List.GetSelectedNum();
    const NCLVDataRecord* Row = List.GetSelectedData();
    // Without a selection the texts of the server shown before stay.
    if (!Row)
        return;
    const NCLVData* Name = Row->GetCell(NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Name));
    const TCHAR* const Separator = TEXT(" / ");
    m_strTitle = Name ? Name->Text : FString();
    // The age cell holds a text from ServerAgeText, so comparing it with the same system string
    // recognises the limit of 18. Any other limit, and none at all, takes the second string.
    m_strDescription = LoginWndLooks::SystemString(
        List.RowText2(Selected, NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Age)) ==
                LoginWndLooks::SystemString(ServerSelectAgeText18)
            ? 1682
            : 1683);
    const DWORD Flags = List.RowFlags(Selected);
    const std::pair<DWORD, INT> Features[] = {{0x02, 1684}, {0x10, 1685}, {0x20, 1993}};
    // The features follow in table order, whatever the bits: flags of 0x12 add the strings 1684
    // and 1685, each after a separator.
    for (const auto& [Bit, StringID] : Features)
    {
        if (Flags & Bit)
            m_strDescription += Separator + LoginWndLooks::SystemString(StringID);
    }
    unguard;
}

INT NCServerFeatureWnd::OnPaint(NCGDevice* Device)
{
    guard(NCServerFeatureWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    const INT Width = static_cast<INT>(m_fWidth) - 22;
    const struct
    {
        INT Y;
        const FString& Text;
        DWORD Color;
    } Lines[] = {{10, m_strTitle, ServerFeatureTitleColor}, {29, m_strDescription, ServerFeatureDescriptionColor}};
    for (const auto& Line : Lines)
    {
        // A copy of the window's font settings, so that setting the colour does not change them
        // for other text.
        FontDrawInfo Font = GetFontDrawInfo() ? *GetFontDrawInfo() : FontDrawInfo();
        Font.Color = Line.Color;
        Device->DrawTextTTF(12, Line.Y, *Line.Text, &Font, Width, 0, nullptr, 255, nullptr);
    }
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

// NCServerInfoWnd

INT NCServerInfoWnd::OnCreate()
{
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    m_pViewer = AddServerPageViewer(*this);
    return 1;
}

INT NCServerInfoWnd::OnDestroy()
{
    m_pViewer = nullptr;
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    // The root's entry is cleared only if it still names this window; an entry for another one
    // must survive.
    if (Root && Root->GetNativeWindows().ServerInfoWnd == this)
        Root->GetNativeWindows().ServerInfoWnd = nullptr;
    return NCWnd::OnDestroy();
}

void NCServerInfoWnd::LoadHtml(const FString& Path)
{
    if (!Path.IsEmpty() && m_pViewer)
        m_pViewer->LoadHtml(Path);
}

void NCServerInfoWnd::LoadServerHelp()
{
    // In this mode no page is loaded and the viewer keeps what it has.
    if (GQvThaiHtmlMode)
        return;
    LoadHtml(GQvServerType == ServerType::ST_VINTREL ? FString(TEXT("..\\qvtext_Vintrel\\server_help.htm"))
                                                     : FString(TEXT("..\\qvtext\\server_help.htm")));
}

INT NCServerInfoWnd::OnPaint(NCGDevice* Device)
{
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    LoginWndLooks::EndPaint(Device);
    return 1;
}

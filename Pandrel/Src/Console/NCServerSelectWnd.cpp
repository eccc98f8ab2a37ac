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
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

#include <utility>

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
constexpr INT ListLeft = 11;
constexpr INT ListTop = 12;
constexpr INT ListWidth = 300;
constexpr INT ListHeight = 270;

// Column roles before the extra first column is counted.
enum EServerColumn : INT
{
    SERVERCOL_Name = 0,
    SERVERCOL_State = 1,
    SERVERCOL_Flags = 2,
    SERVERCOL_Age = 3,
    SERVERCOL_Characters = 4,
    SERVERCOL_Hidden = 5,
};

UBOOL HasExtraServerColumn()
{
    return GLanguageType == 3 || GLanguageType == 4;
}

INT ServerSelectPointX(LPARAM Point)
{
    return static_cast<SHORT>(static_cast<DWORD>(Point) & 0xFFFF);
}

INT ServerSelectPointY(LPARAM Point)
{
    return static_cast<SHORT>((static_cast<DWORD>(Point) >> 16) & 0xFFFF);
}

// Texts compared with only the letters A to Z folded; <0, 0 or >0.
INT CompareServerTexts(const FString& Left, const FString& Right)
{
    const auto Fold = [](TCHAR Ch) { return (Ch >= TEXT('a') && Ch <= TEXT('z')) ? static_cast<TCHAR>(Ch - 32) : Ch; };
    const INT Common = Left.Len() < Right.Len() ? Left.Len() : Right.Len();
    for (INT Index = 0; Index < Common; ++Index)
    {
        const TCHAR A = Fold(Left[Index]);
        const TCHAR B = Fold(Right[Index]);
        if (A != B)
            return A < B ? -1 : 1;
    }
    return Left.Len() - Right.Len();
}
}

INT NCServerSelectWnd::ColumnIndex(INT Role)
{
    return Role + (HasExtraServerColumn() ? 1 : 0);
}

INT NCServerSelectWnd::OnCreate()
{
    guard(NCServerSelectWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    m_pGroupBoxTex = LoadTexture(ServerSelectGroupBox, 1);
    m_nTimerID = NConsoleWnd::NSetTimer(RequestTimerID, RequestTimerInterval, this);
    m_Columns.Empty();
    if (HasExtraServerColumn())
        m_Columns.AddItem(FServerListColumn{32, 416, 0, 0});
    m_Columns.AddItem(FServerListColumn{HasExtraServerColumn() ? 84 : 116, 451, 0, 0});
    m_Columns.AddItem(FServerListColumn{60, 602, 0, 0});
    m_Columns.AddItem(FServerListColumn{62, 452, 0, 0});
    m_Columns.AddItem(FServerListColumn{0, 601, 1, 0});
    m_Columns.AddItem(FServerListColumn{62, 2321, 0, 0});
    m_Columns.AddItem(FServerListColumn{0, -1, 0, 0});
    struct FButtonPlace
    {
        NCButton** Button;
        INT ID;
        INT Caption;
        FLOAT X;
    };
    const FButtonPlace Buttons[] = {{&m_pLoginButton, LoginButtonID, 140, 120.f},
                                    {&m_pCancelButton, CancelButtonID, 141, 204.f},
                                    {&m_pSortButton, SortButtonID, 603, 36.f}};
    for (const FButtonPlace& Place : Buttons)
    {
        *Place.Button = LoginWndLooks::AddButton(this, Place.ID, Place.Caption, 83.f, 27.f);
        if (*Place.Button)
            (*Place.Button)->SetPosition(Place.X, 288.f, 83.f, 27.f);
    }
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

NCRect NCServerSelectWnd::ListRect() const
{
    return NCRect{m_fX + ListLeft, m_fY + ListTop, static_cast<FLOAT>(ListWidth), static_cast<FLOAT>(ListHeight)};
}

INT NCServerSelectWnd::OnPaint(NCGDevice* Device)
{
    guard(NCServerSelectWnd::OnPaint);
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    Device->DrawTexture(9, 10, 304, 274, 0, 0, 304, 274, m_pGroupBoxTex, 255, 0);
    INT X = ListLeft;
    for (INT Column = 0; Column < m_Columns.Num(); ++Column)
    {
        const FServerListColumn& Info = m_Columns[Column];
        if (Info.Width <= 0)
            continue;
        Device->DrawTextTTF(X + 4, ListTop + 3, *LoginWndLooks::SystemString(Info.CaptionStringID), GetFontDrawInfo(),
                            0, 0, nullptr, 255, nullptr);
        for (INT Row = 0; Row < m_Rows.Num(); ++Row)
        {
            const INT Top = ListTop + HeaderHeight + Row * RowHeight;
            if (Top + RowHeight > ListTop + ListHeight)
                break;
            if (Column == 0 && Row == m_nSelected)
                Device->DrawRect(ListLeft, Top, ListWidth, RowHeight, FColor(80, 70, 40, 160), 0);
            if (Column < m_Rows[Row].Cells.Num())
                Device->DrawTextTTF(X + 4, Top + 2, *m_Rows[Row].Cells[Column].Text, GetFontDrawInfo(), 0, 0, nullptr,
                                    255, nullptr);
        }
        X += Info.Width;
    }
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

INT NCServerSelectWnd::HitList(LPARAM Point, INT& Column) const
{
    const NCRect Rect = ListRect();
    const INT X = ServerSelectPointX(Point) - static_cast<INT>(Rect.X);
    const INT Y = ServerSelectPointY(Point) - static_cast<INT>(Rect.Y);
    if (X < 0 || Y < 0 || X >= ListWidth || Y >= ListHeight)
        return -1;
    if (Y < HeaderHeight)
    {
        Column = -1;
        for (INT Index = 0, Left = 0; Index < m_Columns.Num(); Left += m_Columns[Index].Width, ++Index)
        {
            if (m_Columns[Index].Width > 0 && X >= Left && X < Left + m_Columns[Index].Width)
                Column = Index;
        }
        return -2;
    }
    const INT Row = (Y - HeaderHeight) / RowHeight;
    return Row < m_Rows.Num() ? Row : -1;
}

INT NCServerSelectWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCServerSelectWnd::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    INT Column = -1;
    const INT Row = HitList(Point, Column);
    if (Row == -2)
    {
        if (Column >= 0)
            OnHeaderClick(Column);
        return 1;
    }
    if (Row < 0)
        return 1;
    SetSelectedRow(Row);
    if (auto* Frame = Cast<NCLoginServerWnd>(GetParentWnd()))
    {
        if (NCServerFeatureWnd* Feature = Frame->GetServerFeatureWnd())
            Feature->ServerFeatureSearch(*this);
    }
    return 1;
    unguard;
}

INT NCServerSelectWnd::OnLButtonDblClick(WPARAM, LPARAM Point)
{
    INT Column = -1;
    const INT Row = HitList(Point, Column);
    if (Row < 0)
        return 1;
    SetSelectedRow(Row);
    return OnServerListDblClick(Row);
}

INT NCServerSelectWnd::OnTimer(INT TimerID)
{
    if (TimerID == RequestTimerID)
        m_bRequestSent = 0;
    return 1;
}

void NCServerSelectWnd::Clear()
{
    m_Rows.Empty();
    m_nSelected = -1;
    m_nPreferredTopID = -1;
}

INT NCServerSelectWnd::OnDestroy()
{
    m_pLoginButton = m_pCancelButton = m_pSortButton = nullptr;
    return NCWnd::OnDestroy();
}

void NCServerSelectWnd::SetSelectedRow(INT Row)
{
    m_nSelected = (Row >= 0 && Row < m_Rows.Num()) ? Row : -1;
}

INT NCServerSelectWnd::OnLoginBtnClick()
{
    guard(NCServerSelectWnd::OnLoginBtnClick);
    if (!GConsoleWnd)
        return 1;
    if (m_nSelected < 0)
    {
        GConsoleWnd->PlayConsoleSound(ServerSelectNoSelectionSound);
        return 1;
    }
    const FServerListRow& Row = m_Rows[m_nSelected];
    const INT AgeColumn = ColumnIndex(SERVERCOL_Age);
    GConsoleWnd->SetServerAgeLimit(AgeColumn < Row.Cells.Num() ? Row.Cells[AgeColumn].Text2 : FString());
    m_LoginValues[0] = Row.Values[0];
    m_LoginValues[1] = Row.Values[1];
    m_LoginValues[2] = appAtoi(*Row.Text);
    m_bSelectionValid = 1;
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
    for (const INT Value : m_LoginValues)
        Stack.PushBack(static_cast<SQWORD>(Value));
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

INT NCServerSelectWnd::RowNumber(INT Row, INT Column) const
{
    const TArray<FServerListCell>& Cells = m_Rows[Row].Cells;
    return Column < Cells.Num() ? appAtoi(*Cells[Column].Text) : 0;
}

DWORD NCServerSelectWnd::RowFlags(INT Row) const
{
    const INT Column = ColumnIndex(SERVERCOL_Flags);
    const TArray<FServerListCell>& Cells = m_Rows[Row].Cells;
    return Column < Cells.Num() ? Cells[Column].Extra : 0;
}

INT NCServerSelectWnd::WantToBeExistTop()
{
    guard(NCServerSelectWnd::WantToBeExistTop);
    INT Front = 0;
    for (INT Row = 0; Row < m_Rows.Num(); ++Row)
    {
        if (m_Rows[Row].Values[0] == m_nPreferredTopID)
        {
            std::swap(m_Rows[Row], m_Rows[0]);
            SetSelectedRow(0);
            Front = 1;
            break;
        }
    }
    for (INT Row = Front; Row < m_Rows.Num(); ++Row)
    {
        if (RowFlags(Row) & FrontFlag)
        {
            std::swap(m_Rows[Row], m_Rows[Front]);
            ++Front;
        }
    }
    return Front;
    unguard;
}

INT NCServerSelectWnd::OnSortBtnClick()
{
    guard(NCServerSelectWnd::OnSortBtnClick);
    const INT Count = m_Rows.Num();
    const INT Characters = ColumnIndex(SERVERCOL_Characters);
    const INT Age = ColumnIndex(SERVERCOL_Age);
    const INT Name = ColumnIndex(SERVERCOL_Name);
    // Neighbours are exchanged while Before says the second belongs first: stable.
    const auto ExchangeSort = [this](INT First, INT End, auto Before) {
        for (INT Pass = First; Pass < End; ++Pass)
        {
            for (INT Row = First; Row + 1 < End; ++Row)
            {
                if (Before(Row + 1, Row))
                    std::swap(m_Rows[Row], m_Rows[Row + 1]);
            }
        }
    };
    const INT Top = WantToBeExistTop();
    ExchangeSort(Top, Count, [&](INT A, INT B) { return RowNumber(A, Characters) > RowNumber(B, Characters); });
    INT Start = Top;
    for (INT Row = Top; Row < Count; ++Row)
    {
        if (RowNumber(Row, Characters) > 0)
            ++Start;
    }
    ExchangeSort(Start, Count, [&](INT A, INT B) { return RowNumber(A, Age) < RowNumber(B, Age); });
    INT GroupEnd[3] = {Start, Start, Start};
    for (INT Row = Start; Row < Count; ++Row)
    {
        const INT Value = RowNumber(Row, Age);
        const INT Group = Value < 10 ? 0 : Value <= 50 ? 1 : Value <= 9998 ? 2 : 3;
        for (INT Later = Group; Later < 3; ++Later)
            ++GroupEnd[Later];
    }
    INT GroupStart = Start;
    for (const INT End : GroupEnd)
    {
        ExchangeSort(GroupStart, End,
                     [&](INT A, INT B) { return m_Rows[A].Cells[Name].Extra < m_Rows[B].Cells[Name].Extra; });
        GroupStart = End;
    }
    for (INT Row = 0; Row + 1 < Count; ++Row)
    {
        if (RowFlags(Row) & SinkFlag)
            std::swap(m_Rows[Row], m_Rows[Row + 1]);
    }
    return 1;
    unguard;
}

INT NCServerSelectWnd::OnHeaderClick(INT Column)
{
    guard(NCServerSelectWnd::OnHeaderClick);
    if (Column == ColumnIndex(SERVERCOL_State) || Column < 0 || Column >= m_Columns.Num())
        return 0;
    FServerListColumn& Info = m_Columns[Column];
    const auto Compare = [&](INT A, INT B) {
        if (Info.bNumeric)
            return RowNumber(A, Column) - RowNumber(B, Column);
        const FString& Left = Column < m_Rows[A].Cells.Num() ? m_Rows[A].Cells[Column].Text : FString();
        const FString& Right = Column < m_Rows[B].Cells.Num() ? m_Rows[B].Cells[Column].Text : FString();
        return CompareServerTexts(Left, Right);
    };
    const auto SwapRows = [this](INT A, INT B) {
        std::swap(m_Rows[A], m_Rows[B]);
        if (m_nSelected == A)
            m_nSelected = B;
        else if (m_nSelected == B)
            m_nSelected = A;
    };
    for (INT Pass = 0; Pass < m_Rows.Num(); ++Pass)
    {
        for (INT Row = 0; Row + 1 < m_Rows.Num(); ++Row)
        {
            const INT Order = Compare(Row, Row + 1);
            if (Info.bAscending ? Order > 0 : Order < 0)
                SwapRows(Row, Row + 1);
        }
    }
    for (INT Row = 0; Row < m_Rows.Num(); ++Row)
    {
        if (RowFlags(Row) & SinkFlag)
        {
            SwapRows(Row, m_Rows.Num() - 1);
            break;
        }
    }
    Info.bAscending = !Info.bAscending;
    return 1;
    unguard;
}

void NCServerSelectWnd::LoadServerList()
{
    guard(NCServerSelectWnd::LoadServerList);
    Clear();
    const ServerManager& Servers = *ServerManager::GetObjPtr();
    for (const INT ID : Servers.GetServerIDs())
    {
        const ServerInfoData* Server = Servers.GetServerInfoData(ID);
        if (!Server)
            continue;
        FServerListRow Row;
        if (HasExtraServerColumn())
            Row.Cells.AddItem(FServerListCell{});
        FString StateText;
        DWORD StateColor = 0;
        Server->GetServerState(StateText, StateColor);
        const DWORD Flags = (Server->IsNewServer() ? 0x02 : 0) | (Server->IsCreateRestrictServer() ? SinkFlag : 0) |
                            (Server->IsEventServer() ? 0x10 : 0) | (Server->IsRelaxServer() ? FrontFlag : 0);
        const INT AgeTextID = Server->AgeLimit == 18 ? ServerSelectAgeText18 : Server->AgeLimit == 15 ? ServerSelectAgeText15 : -1;
        Row.Cells.AddItem(FServerListCell{Server->GetServerName(), FString(), static_cast<DWORD>(Server->ServerID)});
        Row.Cells.AddItem(FServerListCell{StateText, FString(), 0});
        Row.Cells.AddItem(FServerListCell{FString(), FString(), Flags});
        Row.Cells.AddItem(FServerListCell{appItoa(Server->AgeLimit), LoginWndLooks::SystemString(AgeTextID), 0});
        Row.Cells.AddItem(FServerListCell{appItoa(Server->CharacterCount), FString(), 0});
        Row.Cells.AddItem(FServerListCell{});
        Row.Text = appItoa(Server->LoginValue2);
        Row.Values[0] = Server->ServerID;
        Row.Values[1] = Server->LoginValue1;
        m_Rows.AddItem(Row);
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
    return Stamp + PingDateValidHours >= GetLocalTime() ? 0 : 1;
}

INT NCServerSelectWnd::GetLocalTime()
{
    INT Year = 0, Month = 0, DayOfWeek = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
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
    for (INT Month = 1; Month <= Months && Month <= 12; ++Month)
        Days += (Month == 2 && IsIntercalary(Year)) ? 29 : Lengths[Month - 1];
    return Days;
}

UBOOL NCServerSelectWnd::IsIntercalary(INT Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// NCServerFeatureWnd

INT NCServerFeatureWnd::OnCreate()
{
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    m_strTitle.Empty();
    m_strDescription.Empty();
    return 1;
}

void NCServerFeatureWnd::ServerFeatureSearch(const NCServerSelectWnd& List)
{
    guard(NCServerFeatureWnd::ServerFeatureSearch);
    const INT Selected = List.GetSelectedRow();
    if (Selected < 0)
        return;
    const FServerListRow& Row = List.GetRows()[Selected];
    const auto Cell = [&Row](INT Role) {
        const INT Column = NCServerSelectWnd::ColumnIndex(Role);
        return Column < Row.Cells.Num() ? Row.Cells[Column] : FServerListCell{};
    };
    const TCHAR* const Separator = TEXT(" / ");
    m_strTitle = Cell(SERVERCOL_Name).Text;
    m_strDescription = LoginWndLooks::SystemString(
        Cell(SERVERCOL_Age).Text2 == LoginWndLooks::SystemString(ServerSelectAgeText18) ? 1682 : 1683);
    const DWORD Flags = Cell(SERVERCOL_Flags).Extra;
    const std::pair<DWORD, INT> Features[] = {{0x02, 1684}, {0x10, 1685}, {0x20, 1993}};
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
    Device->DrawTextTTF(12, 10, *m_strTitle, GetFontDrawInfo(), Width, 0, nullptr, 255, nullptr);
    Device->DrawTextTTF(12, 29, *m_strDescription, GetFontDrawInfo(), Width, 0, nullptr, 255, nullptr);
    LoginWndLooks::EndPaint(Device);
    return 1;
    unguard;
}

// NCServerInfoWnd

INT NCServerInfoWnd::OnCreate()
{
    NCWnd::OnCreate();
    m_pBackTex = LoadTexture(ServerSelectBackground, 1);
    return 1;
}

void NCServerInfoWnd::LoadHtml(const FString& Path)
{
    if (!Path.IsEmpty())
        m_strHtmlPath = Path;
}

INT NCServerInfoWnd::OnPaint(NCGDevice* Device)
{
    LoginWndLooks::PaintBackground(this, Device, m_pBackTex);
    LoginWndLooks::EndPaint(Device);
    return 1;
}

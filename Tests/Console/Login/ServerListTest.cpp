/*
 * Checks the server list from the data to the screen: the events sent to the UI, the native list
 * with its sort orders and login button, and the description and help page below it. Servers are
 * put into ServerManager, which LoginTest empties before each test, and then sent out by the
 * console or loaded into the select window. The sort tests skip ServerManager and insert rows
 * directly, so that every sort key is under their control. Clicks and timer ticks are delivered by
 * hand.
 */
#include "LoginTest.h"

#include "Config.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "TextControls/NCHeaderCtrl.h"
#include "Html/NCHtmlViewer.h"
#include "TempFolder.h"
#include "Window/WindowMessages.h"

#include <filesystem>
#include <string>

namespace
{
// The page viewer of a server window fills it inside its border: 11 in from the sides, 12 from
// the top and bottom.
void ExpectServerPageInBorder(NCWnd& Window, NCHtmlViewer& Viewer)
{
    const NCRect Box = Window.GetWindowRect();
    const NCRect Page = Viewer.GetWindowRect();
    EXPECT_FLOAT_EQ(Page.X - Box.X, 11.f);
    EXPECT_FLOAT_EQ(Page.Y - Box.Y, 12.f);
    // 22 and 24 are the borders of both sides together, 2 x 11 and 2 x 12.
    EXPECT_FLOAT_EQ(Page.Width, Box.Width - 22.f);
    EXPECT_FLOAT_EQ(Page.Height, Box.Height - 24.f);
}

ServerInfoData MakeServer(INT ID, const TCHAR* Name, INT AgeLimit, INT Characters, DWORD Properties)
{
    ServerInfoData Server;
    Server.ServerID = ID;
    Server.Name = Name;
    Server.AgeLimit = AgeLimit;
    Server.CharacterCount = Characters;
    Server.Properties = Properties;
    Server.StateText = TEXT("Busy");
    // Read as red 0xFF, green 0x80 and blue 0x00; the row sent to the UI must give them as 255,
    // 128 and 0.
    Server.StateColor = 0x00FF8000;
    return Server;
}

// The keys of a parameter text, in order.
TArray<FString> ParamKeys(const FString& Param)
{
    // Walks the text once and collects each word that stands before an equals sign outside a
    // quoted value. For ID=4 Name=?A b? with 0x7F in place of the question marks, the word ID is
    // stored, 4 is collected and dropped at the space, Name is stored, and "A b" is passed over.
    TArray<FString> Keys;
    UBOOL bInValue = 0;
    FString Word;
    for (INT Index = 0; Index < Param.Len(); ++Index)
    {
        const TCHAR Ch = Param[Index];
        // 0x7F opens and closes a quoted value. Spaces and equals signs between two of them belong
        // to the value and must not end a word or make a key.
        if (Ch == 0x7F)
            bInValue = !bInValue;
        else if (!bInValue && Ch == TEXT('='))
        {
            // Emptied after storing, so that an unquoted value does not get attached to its key.
            Keys.AddItem(Word);
            Word.Empty();
        }
        else if (!bInValue && Ch == TEXT(' '))
            Word.Empty();
        else if (!bInValue)
            Word += Ch;
    }
    return Keys;
}
}

class ServerListTest : public LoginTest
{
};

TEST_F(ServerListTest, TheListGoesToTheUIRowByRowWithTheKeyTable)
{
    ServerManager& Servers = *ServerManager::GetObjPtr();
    Servers.AddServer(MakeServer(4, TEXT("Aster"), 18, 0, SERVER_Relax | SERVER_Event));
    // An ID without server data gets no row: the list below has two rows for three entries.
    Servers.AddUnknownServerID(9);
    Servers.AddServer(MakeServer(2, TEXT("Brook"), 12, 3, 0));
    // The mask is indexed by server ID, so bit 4 forbids the server with ID 4 and leaves server 2
    // open.
    Servers.SetForbiddenServerFlag(1 << 4);
    Listen({ServerListStartEvent, ServerListRowEvent, ServerListEndEvent});

    Console->SendServerListToUI(0);
    TArray<INT> Order;
    for (const FRaisedEvent& Event : Events)
        Order.AddItem(Event.EventID);
    EXPECT_EQ(Order, (TArray<INT>{ServerListStartEvent, ServerListRowEvent, ServerListRowEvent, ServerListEndEvent}));
    EXPECT_TEXT_EQ(EventParams(ServerListStartEvent)[0], TEXT(""));
    const TArray<FString> Rows = EventParams(ServerListRowEvent);
    // The order of the keys is compared as well as their names. The texture names come last, and
    // the first row has all three because its server has a limit of 18 and the relax and event
    // flags.
    EXPECT_TEXT_EQ(ParamKeys(Rows[0]),
                   (TArray<FString>{TEXT("ID"), TEXT("Name"), TEXT("State"), TEXT("StateColorR"), TEXT("StateColorG"),
                                    TEXT("StateColorB"), TEXT("CharCnt"), TEXT("AgeLimit"), TEXT("IsRelaxServer"),
                                    TEXT("IsTestServer"), TEXT("IsBroadServer"), TEXT("IsCreateRestrictServer"),
                                    TEXT("IsEventServer"), TEXT("IsFreeServer"), TEXT("IsNewServer"),
                                    TEXT("IsForbiddenServer"), TEXT("IsWorldRaidServer"), TEXT("IsVintrelServer"),
                                    TEXT("IsArenaServer"), TEXT("AgeLimitTexName"), TEXT("RelaxServerTexName"),
                                    TEXT("EventServerTexName")}));
    const struct
    {
        const TCHAR* Key;
        const TCHAR* Value;
    } FirstRow[] = {{TEXT("Name"), TEXT("Aster")},       {TEXT("StateColorR"), TEXT("255")},
                    {TEXT("StateColorG"), TEXT("128")},  {TEXT("StateColorB"), TEXT("0")},
                    {TEXT("IsRelaxServer"), TEXT("1")},  {TEXT("IsForbiddenServer"), TEXT("1")},
                    {TEXT("AgeLimitTexName"), TEXT("QvUI_CT1.ServerList.Age18")}};
    for (const auto& Pair : FirstRow)
        EXPECT_TEXT_EQ(ParamValue(Rows[0], Pair.Key), Pair.Value) << Utf8(Pair.Key);
    // For a limit of 12 the texture key is missing altogether, not present with an empty value.
    EXPECT_FALSE(ParamKeys(Rows[1]).ContainsItem(FString(TEXT("AgeLimitTexName"))));
    EXPECT_TEXT_EQ(ParamValue(Rows[1], TEXT("IsForbiddenServer")), TEXT("0"));

    Events.Empty();
    // With 1 the list is limited to servers on which the player has characters: Brook has 3, Aster
    // has 0 and drops out.
    Console->SendServerListToUI(1);
    EXPECT_EQ(Servers.GetSortCount(), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(ServerListRowEvent)[0], TEXT("Name")), TEXT("Brook"));
}

TEST_F(ServerListTest, AnEmptyListRaisesOnlyItsStartAndEnd)
{
    Listen({ServerListStartEvent, ServerListRowEvent, ServerListEndEvent});
    // The fixture has emptied the server list, and the UI still needs both events to clear its old
    // rows and finish.
    Console->SendServerListToUI(1);
    EXPECT_EQ(Events.Num(), 2);
    EXPECT_EQ(EventCount(ServerListRowEvent), 0);
}

TEST_F(ServerListTest, TheAgeTextSetsTheAgeLimit)
{
    GQvGameData->SetSystemString(461, TEXT("18+"));
    GQvGameData->SetSystemString(462, TEXT("15+"));
    Listen({ServerAgeLimitEvent});
    // The text is compared with system strings 462 and 461, which give 0 and 1. "12+" matches
    // neither and gives 2.
    const struct
    {
        const TCHAR* Text;
        INT Limit;
    } Cases[] = {{TEXT("15+"), 0}, {TEXT("18+"), 1}, {TEXT("12+"), 2}};
    for (const auto& Case : Cases)
    {
        Console->SetServerAgeLimit(FString(Case.Text));
        EXPECT_EQ(Console->GetServerAgeLimit(), Case.Limit);
    }
    EXPECT_TEXT_EQ(ParamValue(EventParams(ServerAgeLimitEvent).Last(), TEXT("ServerAgeLimit")), TEXT("2"));
}

TEST_F(ServerListTest, TheGameServerClosingGoesBackToLoginFromTheLobby)
{
    Console->SetUIState(TEXT("CharacterSelectState"), 0);
    TickFrames(1);
    // The call below has to clear this flag again, or the closing would still be pending after it
    // was handled.
    Network().ServerCloseFlags = 1;
    Console->ContinueServerClose();
    EXPECT_EQ(Network().ServerCloseFlags, 0u);
    EXPECT_TEXT_EQ(Operations(), (TArray<FString>{TEXT("CS_ClientINI"), TEXT("RequestLogout"), TEXT("RequestLoginCancel")}));

    Network().ClearRequests();
    TickFrames(1);
    // The same closing from the game itself does not go back to login: it is answered to the
    // server and followed by a disconnect.
    Console->SetUIState(TEXT("GamingState"), 0);
    TickFrames(1);
    Console->ContinueServerClose();
    EXPECT_TEXT_EQ(Requests(TEXT("ContinueServerClose")), TArray<FString>{TEXT("30")});
    EXPECT_EQ(Requests(TEXT("RequestDisconnect")).Num(), 1);
}

// The server select window's sorts, on rows described by name, server flags, age number and
// character count; the group key is the order of the name in the alphabet.
class ServerSelectSortTest : public LoginTest
{
protected:
    struct FRowSpec
    {
        const TCHAR* Name;
        // 0x20 marks a row that stays in front, 0x08 one that sinks to the end; 0 is an ordinary
        // row.
        DWORD Flags;
        INT Age;
        INT Characters;
    };

    NCServerSelectWnd* MakeList(std::initializer_list<FRowSpec> Specs)
    {
        auto* Window = new NCServerSelectWnd;
        Window->SetPosition(10.f, 10.f, 322.f, 325.f);
        EXPECT_TRUE(Console->GetConsole()->RegisterChildWindow(Window, NCWS_Shown));
        for (const FRowSpec& Spec : Specs)
        {
            // The record has six cells, of which the first five are filled; the sorts read their
            // texts and the number kept in Value1.
            auto* Row = new NCLVDataRecord(6);
            const auto SetCell = [&](INT Column, const FString& Text, DWORD Extra) {
                Row->Cells[Column].Text = Text;
                Row->Cells[Column].Value1 = static_cast<INT>(Extra);
            };
            // The character code of the first letter is the name cell's key. "F1" and "F2" thus
            // share one key, while "a" and "A" have different ones.
            SetCell(0, Spec.Name, Spec.Name[0]);
            SetCell(1, TEXT("Good"), 0);
            SetCell(2, FString(), Spec.Flags);
            SetCell(3, appItoa(Spec.Age), 0);
            SetCell(4, appItoa(Spec.Characters), 0);
            // Value1 of the record is the server ID sent at login, so a row named "a" logs in as
            // 97.
            Row->Value1 = Spec.Name[0];
            Row->Value2 = 0;
            Row->Data = TEXT("0");
            EXPECT_TRUE(Window->GetList()->InsertData(Row));
        }
        return Window;
    }

    static TArray<FString> Names(const NCServerSelectWnd& Window)
    {
        TArray<FString> Result;
        // Follows the list's current row order, so the result can be compared directly with the
        // order expected after a sort.
        for (INT Row = 0; Row < Window.GetList()->GetRecordCount(); ++Row)
            Result.AddItem(Window.GetList()->GetRow(Row)->Cells[0].Text);
        return Result;
    }
};

TEST_F(ServerSelectSortTest, TheSortButtonOrdersTheRows)
{
    const struct
    {
        const char* Name;
        // In the first case the ordinary rows descend by characters: 9, 4, 3, 1. In the second, y
        // (20) precedes k (52) against the alphabet, so they are in different age groups, while c
        // (30) precedes y (20), so inside a group the name decides and not the number. The two
        // rows with 9999 keep the order in which they were inserted.
        std::initializer_list<FRowSpec> Rows;
        // In the last case A and B both carry the sinking flag, but only the first of them, A,
        // goes to the end. B keeps its place ahead of C.
        TArray<FString> Sorted;
    } Cases[] = {
        {"front rows stay in front, the rest by characters",
         {{TEXT("a"), 0, 5, 1}, {TEXT("F1"), 0x20, 5, 2}, {TEXT("b"), 0, 5, 4}, {TEXT("F2"), 0x20, 5, 1},
          {TEXT("c"), 0, 5, 3}, {TEXT("d"), 0, 5, 9}},
         {TEXT("F1"), TEXT("F2"), TEXT("d"), TEXT("b"), TEXT("c"), TEXT("a")}},
        {"without characters: by age group, then by name key; 9999 last unsorted",
         {{TEXT("z"), 0, 9999, 0}, {TEXT("m"), 0, 60, 0}, {TEXT("y"), 0, 20, 0}, {TEXT("k"), 0, 52, 0},
          {TEXT("b"), 0, 3, 0}, {TEXT("a"), 0, 9999, 0}, {TEXT("c"), 0, 30, 0}},
         {TEXT("b"), TEXT("c"), TEXT("y"), TEXT("k"), TEXT("m"), TEXT("z"), TEXT("a")}},
        {"two sinking rows in front",
         {{TEXT("A"), 0x08, 5, 0}, {TEXT("B"), 0x08, 5, 0}, {TEXT("C"), 0, 5, 0}},
         {TEXT("B"), TEXT("C"), TEXT("A")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        NCServerSelectWnd* Window = MakeList(Case.Rows);
        Window->OnSortBtnClick();
        EXPECT_TEXT_EQ(Names(*Window), Case.Sorted);
    }
}

TEST_F(ServerSelectSortTest, TheSelectionStaysWithItsServerThroughTheSortButton)
{
    NCServerSelectWnd* Window = MakeList({{TEXT("a"), 0, 5, 1}, {TEXT("b"), 0, 5, 4}, {TEXT("c"), 0, 5, 3}});
    // Selects "a", which has the fewest characters and will move from the first row to the last.
    Window->GetList()->SetSelectedNum(0, 0);
    Window->OnSortBtnClick();
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("b"), TEXT("c"), TEXT("a")}));
    // The characters 4, 3, 1 put "a" at index 2, and the selection must follow it there. The login
    // after it sends 97, the ID of "a", and not that of the row now at index 0.
    EXPECT_EQ(Window->GetList()->GetSelectedNum(), 2);
    Window->OnLoginBtnClick();
    EXPECT_TEXT_EQ(Requests(TEXT("RequestServerLogin")), TArray<FString>{TEXT("97|0|0")});
}

// Header clicks reach the list as its header controls send them.
TEST_F(ServerSelectSortTest, HeaderClicksSortByTheirColumnAndKeepTheSelection)
{
    NCServerSelectWnd* Window = MakeList({{TEXT("b"), 0, 15, 1}, {TEXT("a"), 0, 30, 2}, {TEXT("B"), 0, 18, 3}});
    NCServerSelectListCtrl& List = *Window->GetList();
    const auto ClickHeader = [&List](INT Column) {
        return List.DispatchWndMsg(WM_NC_NOTIFY, NCHeaderCtrl::ClickID, Column);
    };
    List.SetSelectedNum(0, 0);
    // The state column answers its click with 0. The column is named by its ID and mapped to its
    // position by ColumnIndex.
    EXPECT_EQ(ClickHeader(NCServerSelectListCtrl::ColumnIndex(SERVERCOL_State)), 0);
    // The first click on the age column sorts upwards, 15, 18, 30; the second click on the same
    // column turns the order round. The selected "b" stays at index 0 and then moves to 2.
    ClickHeader(3);
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("b"), TEXT("B"), TEXT("a")}));
    EXPECT_EQ(List.GetSelectedNum(), 0);
    ClickHeader(3);
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("a"), TEXT("B"), TEXT("b")}));
    EXPECT_EQ(List.GetSelectedNum(), 2);
    // "B" and "b" compare equal in the name column: they are not exchanged.
    ClickHeader(0);
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("a"), TEXT("B"), TEXT("b")}));
    ClickHeader(0);
    // Turning the name column round moves "a" to the end, while the equal pair "B" and "b" keeps
    // its order.
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("B"), TEXT("b"), TEXT("a")}));
}

TEST_F(ServerSelectSortTest, AHeaderClickSinksTheFirstSinkingRowToTheEnd)
{
    NCServerSelectWnd* Window =
        MakeList({{TEXT("c"), 0, 5, 0}, {TEXT("a"), 0x08, 5, 0}, {TEXT("b"), 0, 5, 0}, {TEXT("d"), 0x08, 5, 0}});
    // Plain name order would be a, b, c, d. In the expected result "a" and "d" stand in each
    // other's place: the first sinking row ends last, and the second one, "d", comes to the front.
    Window->GetList()->OnHeaderClick(0);
    EXPECT_TEXT_EQ(Names(*Window), (TArray<FString>{TEXT("d"), TEXT("b"), TEXT("c"), TEXT("a")}));
}

TEST_F(ServerSelectSortTest, LoginSendsTheSelectedServerOncePerTimerPeriod)
{
    NCServerSelectWnd* Window = MakeList({{TEXT("a"), 0, 15, 1}});
    // With no row selected the button sends nothing.
    Window->OnLoginBtnClick();
    EXPECT_EQ(Requests(TEXT("RequestServerLogin")).Num(), 0);
    Window->GetList()->SetSelectedNum(0, 0);
    Window->OnLoginBtnClick();
    // This second press falls into the same timer period and is dropped, so one request is
    // recorded.
    Window->OnLoginBtnClick();
    EXPECT_TEXT_EQ(Requests(TEXT("RequestServerLogin")), TArray<FString>{TEXT("97|0|0")});
    // 3.01 seconds lets the period run out, after which the same server can be sent again.
    Console->ProcessTimerTick(3.01f);
    Window->OnLoginBtnClick();
    EXPECT_EQ(Requests(TEXT("RequestServerLogin")).Num(), 2);
}

TEST(ServerSelectDateTest, HoursCountFromTheStartOfYearOne)
{
    // Both functions count the days of complete years or months, so 0 of them gives 0 days.
    EXPECT_EQ(NCServerSelectWnd::YearToDay(0), 0);
    EXPECT_EQ(NCServerSelectWnd::MonthToDay(2024, 0), 0);
    // Two months of a leap year are 31 + 29 = 60 days, of a common year 31 + 28 = 59.
    EXPECT_EQ(NCServerSelectWnd::MonthToDay(2024, 2), 60);
    EXPECT_EQ(NCServerSelectWnd::MonthToDay(2023, 2), 59);
    // Years 1 to 4 hold one leap year: 3 x 365 + 366 = 1461.
    EXPECT_EQ(NCServerSelectWnd::YearToDay(4), 1461);
    // A century is a leap year only when 400 divides it: 2000 is one, 1900 is not.
    EXPECT_TRUE(NCServerSelectWnd::IsIntercalary(2000));
    EXPECT_FALSE(NCServerSelectWnd::IsIntercalary(1900));
}

TEST_F(ServerSelectSortTest, APingStampStaysValidForTwelveHours)
{
    NCServerSelectWnd* Window = MakeList({});
    // Before any stamp has been written the date counts as expired.
    EXPECT_EQ(Window->IsExpiredPingDate(), 1);
    const struct
    {
        INT AgeHours;
        INT Expired;
    } Cases[] = {{12, 0}, {13, 1}};
    for (const auto& Case : Cases)
    {
        // The stamp is stored as a count of hours, so subtracting the age gives a stamp that old.
        // 12 hours is the last valid age, 13 the first expired one.
        GConfig->SetInt(TEXT("Date"), TEXT("Time"), NCServerSelectWnd::GetLocalTime() - Case.AgeHours, TEXT("s_info.ini"));
        EXPECT_EQ(Window->IsExpiredPingDate(), Case.Expired) << Case.AgeHours;
    }
}

// The type column names every age limit: the game data's texts for 18 and 15, the limit itself
// for any other; a server for all ages shows none.
TEST_F(ServerListTest, TheTypeColumnNamesEveryAgeLimit)
{
    GQvGameData->SetSystemString(461, TEXT("Adults"));
    GQvGameData->SetSystemString(462, TEXT("Teens"));
    const struct
    {
        INT AgeLimit;
        const TCHAR* Text;
    } Cases[] = {{18, TEXT("Adults")}, {15, TEXT("Teens")}, {12, TEXT("12+")}, {0, TEXT("")}};
    ServerManager& Servers = *ServerManager::GetObjPtr();
    // The servers are added in the order of the table, and the loop below relies on list row and
    // table row having the same index.
    for (INT Index = 0; Index < 4; ++Index)
        Servers.AddServer(MakeServer(Index + 1, TEXT("Server"), Cases[Index].AgeLimit, 0, 0));
    auto* Frame = new NCLoginServerWnd;
    ASSERT_TRUE(Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown));
    NCServerSelectWnd* Select = Frame->GetServerSelectWnd();
    // The frame makes its inner windows itself, so they are checked after registration and before
    // anything is loaded into them.
    ASSERT_TRUE(Select && Select->GetList());
    // Takes its rows from ServerManager, so it has to come after the servers are added.
    Select->LoadServerList();
    const NCServerSelectListCtrl& List = *Select->GetList();
    ASSERT_EQ(List.GetRecordCount(), 4);
    for (INT Index = 0; Index < 4; ++Index)
    {
        const NCLVData* Type = List.GetRow(Index)->GetCell(NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Flags));
        ASSERT_TRUE(Type);
        EXPECT_TEXT_EQ(Type->Text, Cases[Index].Text) << Cases[Index].AgeLimit;
        // The age column's second text must agree with the type column for every limit, including
        // the empty text for 0.
        EXPECT_TEXT_EQ(List.RowText2(Index, NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Age)), Cases[Index].Text);
    }
}

TEST_F(ServerListTest, AClickedServerIsDescribedUnderTheListInItsColours)
{
    GQvGameData->SetSystemString(461, TEXT("18+"));
    GQvGameData->SetSystemString(1682, TEXT("Adults"));
    GQvGameData->SetSystemString(1683, TEXT("Teens"));
    GQvGameData->SetSystemString(1685, TEXT("Event"));
    ServerManager& Servers = *ServerManager::GetObjPtr();
    Servers.AddServer(MakeServer(4, TEXT("Aster"), 15, 0, 0));
    Servers.AddServer(MakeServer(7, TEXT("Brook"), 18, 2, SERVER_Event));
    auto* Frame = new NCLoginServerWnd;
    // The frame covers the whole screen, so that its child windows have real positions for the
    // click and the drawing below.
    Frame->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    ASSERT_TRUE(Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown));
    NCServerSelectWnd* Select = Frame->GetServerSelectWnd();
    NCServerFeatureWnd* Feature = Frame->GetServerFeatureWnd();
    ASSERT_TRUE(Select && Feature && Select->GetList());
    Select->LoadServerList();
    NCServerSelectListCtrl& List = *Select->GetList();
    ASSERT_EQ(List.GetRecordCount(), 2);
    // Under the line a page viewer fills the border, without a scroll bar.
    ASSERT_NE(Feature->GetViewer(), nullptr);
    ExpectServerPageInBorder(*Feature, *Feature->GetViewer());
    EXPECT_FALSE(Feature->GetViewer()->IsShowScrollBar());
    EXPECT_TRUE(Frame->GetServerInfoWnd()->GetViewer()->IsShowScrollBar());

    const NCRect Rect = List.GetWindowRect();
    const INT X = static_cast<INT>(Rect.X) + 20;
    // Header height plus one row height is the top of the second row; 5 more lands inside it, so
    // the click must select index 1, Brook.
    const INT Y = static_cast<INT>(Rect.Y) + NCServerSelectListCtrl::HeaderHeight + NCServerSelectListCtrl::RowHeight + 5;
    List.OnLButtonDown(0, MakePointLParam(X, Y));
    EXPECT_EQ(List.GetSelectedNum(), 1);
    EXPECT_TEXT_EQ(Feature->GetTitle(), TEXT("Brook"));
    // The limit of 18 and the event flag each contribute a name, joined by a slash.
    EXPECT_TEXT_EQ(Feature->GetDescription(), TEXT("Adults / Event"));

    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    // Cleared before the render so that only the draw calls of this one frame are examined.
    Canvas->ClearCalls();
    Console->ConsolePostRender(Canvas);
    TArray<FString> Rows;
    DWORD TitleColor = 0, DescriptionColor = 0;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        if (Call.Op != COP_DrawText)
            continue;
        // The clicked server's name is drawn twice, in its row and as the title below. The list's
        // lower edge tells the two apart, so the title colour is not taken from the row.
        const UBOOL bInList = Call.Y < Rect.Y + Rect.Height;
        if (bInList && (Call.Text.Equals(TEXT("Aster")) || Call.Text.Equals(TEXT("Brook"))))
            Rows.AddItem(Call.Text);
        if (!bInList && Call.Text.Equals(Feature->GetTitle()))
            TitleColor = Call.Color.DWColor();
        if (Call.Text.Equals(Feature->GetDescription()))
            DescriptionColor = Call.Color.DWColor();
    }
    // Each name must be drawn exactly once inside the list, in row order.
    EXPECT_TEXT_EQ(Rows, (TArray<FString>{TEXT("Aster"), TEXT("Brook")}));
    EXPECT_EQ(TitleColor, 0xFFAF9878u);
    EXPECT_EQ(DescriptionColor, 0xFFFFFFFFu);
}

// Under the feature line the information window shows the client's server help page from the
// text-page folder beside the system folder, in a viewer inside its border.
TEST_F(ServerListTest, TheInformationWindowShowsTheServerHelpPage)
{
    FTempFolder Game;
    // The client's pages are UTF-16LE text.
    std::string HelpPage;
    // Adds a zero byte after every ASCII character, so '<' becomes 3C 00. The braces matter: with
    // parentheses the string constructor would take the character as a repeat count.
    for (const char Ch : std::string("<html><a link=rules.htm>Server rules</a></html>"))
        HelpPage += std::string{Ch, '\0'};
    Game.WriteText("qvtext/server_help.htm", HelpPage);
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::create_directories(Game.File("System").ToUtf8());
    // The page is looked up relative to the current folder, so the process has to stand in System
    // when the frame enters its state and loads it.
    std::filesystem::current_path(Game.File("System").ToUtf8());
    auto* Frame = new NCLoginServerWnd;
    Frame->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    const UBOOL bRegistered = Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown) != nullptr;
    if (bRegistered)
        Frame->OnEnterState(0);
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and the
    // process would otherwise remain in the temporary folder.
    std::filesystem::current_path(Before);
    ASSERT_TRUE(bRegistered);

    NCServerInfoWnd* Info = Frame->GetServerInfoWnd();
    ASSERT_TRUE(Info && Info->GetViewer());
    ExpectServerPageInBorder(*Info, *Info->GetViewer());
    // Shows that the page came from the file and not from a text set in code.
    EXPECT_TRUE(Info->GetViewer()->IsFromFile());
    // The page holds one link, which the viewer turns into its single control.
    EXPECT_EQ(Info->GetViewer()->GetControls().size(), 1u);
}

// The window layout in "WindowsInfo.ini": what saving writes and reports, putting windows back,
// rescaling saved positions from the screen they were saved on, and a layout that survives a
// restart of the console.
#include "DefinitionsTest.h"
#include "ExactText.h"
#include "Printers.h"

#include "Config.h"
#include "UserHardWareInformation.h"
#include "Window/NCConsole.h"
#include "Controls/NCFrameWnd.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr const TCHAR* WindowsInfoIni = TEXT("WindowsInfo.ini");

class WindowLayoutTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    // The layout file leaves the cache while the scratch folder is still the current folder.
    void TearDown() override
    {
        DestroyConsole();
        GConfig->Flush(1, WindowsInfoIni);
        DefinitionsConsoleTest::TearDown();
    }

    void DestroyConsole()
    {
        if (!Console)
            return;
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }

    NCFrameWnd* AddWindow(const TCHAR* Name, const NCRect& Rect)
    {
        NCFrameWnd* Window = new NCFrameWnd();
        Window->SetWindowName(Name, 0);
        Window->SetPosition(Rect.X, Rect.Y, Rect.Width, Rect.Height);
        EXPECT_NE(Console->GetConsole()->RegisterChildWindow(Window, NCWS_Shown), nullptr);
        return Window;
    }

    // "x y w h" of the section, "-" for a key that is not there.
    static FString Saved(const FString& Section)
    {
        FString Text;
        for (const TCHAR* Key : {TEXT("x"), TEXT("y"), TEXT("w"), TEXT("h")})
        {
            INT Value = 0;
            const UBOOL bFound = GConfig->GetInt(*Section, Key, Value, WindowsInfoIni);
            Text += (Text.Len() ? TEXT(" ") : TEXT("")) + (bFound ? FString::Printf(TEXT("%d"), Value) : FString(TEXT("-")));
        }
        return Text;
    }
};
}

TEST_F(WindowLayoutTest, SavingWritesEachListedWindowsPositionOrSizeReportsThemAndFlushes)
{
    NCFrameWnd* Position = AddWindow(TEXT("Position"), {10.7f, 20.2f, 100.f, 50.f});
    NCFrameWnd* Size = AddWindow(TEXT("Size"), {0.f, 0.f, 123.9f, 45.f});
    NCFrameWnd* Unnamed = AddWindow(TEXT(""), {5.f, 6.f, 7.f, 8.f});
    NCFrameWnd* Dropped = AddWindow(TEXT("Dropped"), {1.f, 2.f, 3.f, 4.f});
    NCFrameWnd* Gone = AddWindow(TEXT("Gone"), {1.f, 2.f, 3.f, 4.f});
    Position->SetSaveWnd(1, 0);
    Size->SetSaveWnd(0, 1);
    Unnamed->SetSaveWnd(1, 1);
    Dropped->SetSaveWnd(1, 1);
    Dropped->SetSaveWnd(0, 0);
    Gone->SetSaveWnd(1, 1);
    Console->GetConsole()->UnRegisterChildWindow(Gone->GetHandle());
    delete Gone;
    // A window that never got registered leaves the lists too.
    NCFrameWnd* Unregistered = new NCFrameWnd();
    Unregistered->SetSaveWnd(1, 1);
    delete Unregistered;
    // The root window's two modeless dialog boxes keep their positions from the start.
    NCConsole* Root = Console->GetConsole();
    EXPECT_EQ(Console->GetSavePositionWnds(), (TArray<NCWnd*>{Root->GetModalessDialogBox(1),
                                                              Root->GetModalessDialogBox(0), Position, Unnamed}));
    EXPECT_EQ(Console->GetSaveSizeWnds(), (TArray<NCWnd*>{Size, Unnamed}));
    GQvCanUseJoystick = 1;

    Console->SaveWndInfo();

    EXPECT_TRUE(std::filesystem::exists(Scratch / "WindowsInfo.ini"));
    const FString Id = FString::Printf(TEXT("%d"), Unnamed->GetSaveWndID());
    EXPECT_TEXT_EQ(Saved(TEXT("Position")), TEXT("10 20 - -"));
    EXPECT_TEXT_EQ(Saved(TEXT("Size")), TEXT("- - 123 45"));
    EXPECT_TEXT_EQ(Saved(Id), TEXT("5 6 7 8"));
    EXPECT_TEXT_EQ(Saved(TEXT("Dropped")), TEXT("- - - -"));
    const QvUserHardWareInformation* HardWare = QvUserHardWareInformation::GetObj();
    EXPECT_EQ(HardWare->WindowReports,
              (TArray<FString>{TEXT("Pos DialogBox 384 330"), TEXT("Pos DialogBox2 347 625"), TEXT("Pos Position 10 20"),
                               TEXT("Pos ") + Id + TEXT(" 5 6"), TEXT("Size Size 123 45"), TEXT("Size ") + Id + TEXT(" 7 8")}));
    EXPECT_TRUE(HardWare->bUseJoystick);
}

TEST(CalculateWindowPositionTest, ARectangleKeepsItsShareOfTheFreeRoomOnEachAxis)
{
    struct FCase
    {
        const char* Name;
        NCRect Rect;
        INT NewWidth;
        NCPoint Expected;
    } Cases[] = {
        {"touching the right edge", {924.f, 0.f, 100.f, 100.f}, 2048, {1948.f, 0.f}},
        {"centred", {462.f, 334.f, 100.f, 100.f}, 2048, {974.f, 718.f}},
        {"as wide as the screen", {0.f, 668.f, 1024.f, 100.f}, 2048, {0.f, 1436.f}},
        {"sticking out on the right", {50.f, 0.f, 1000.f, 100.f}, 2048, {1048.f, 0.f}},
        {"wholly off the screen", {5000.f, -900.f, 100.f, 100.f}, 1024, {924.f, 0.f}},
        {"the same screen", {12.f, 0.f, 100.f, 100.f}, 1024, {12.f, 0.f}},
    };
    for (const FCase& Case : Cases)
    {
        NCRect Rect = Case.Rect;
        NConsoleWnd::CalculateWindowPosition(1024, 768, Case.NewWidth, Case.NewWidth * 3 / 4, Rect);
        EXPECT_FLOAT_EQ(Rect.X, Case.Expected.X) << Case.Name;
        EXPECT_FLOAT_EQ(Rect.Y, Case.Expected.Y) << Case.Name;
        EXPECT_EQ(Rect.Width, Case.Rect.Width) << Case.Name;
    }
    // A saved screen size that makes no sense moves nothing.
    NCRect Rect{50.f, 60.f, 100.f, 100.f};
    NConsoleWnd::CalculateWindowPosition(-5, 0, 2048, 1536, Rect);
    EXPECT_EQ(Rect, (NCRect{50.f, 60.f, 100.f, 100.f}));
}

TEST_F(WindowLayoutTest, SavedPositionsAreRescaledFromTheScreenTheyWereSavedOn)
{
    WriteScratch("WindowsInfo.ini", "[ScreenSize]\nw=1024\nh=768\n"
                                    "[EdgeWnd]\nx=924\ny=668\nw=100\nh=100\n"
                                    "[OldKeys]\nposX=462\nposY=334\nwidth=100\nheight=100\n"
                                    "[SizeOnly]\nw=300\nh=200\n"
                                    "[Live]\nx=412\ny=0\n"
                                    "[Unknown]\nx=262\ny=134\n"
                                    "[Defined]\nx=462\ny=359\n"
                                    "[RelativeDefined]\nx=262\ny=288\n");
    ASSERT_TRUE(ProcessFile(Store(), WriteDocument("Defined.xml", Window("Defined"))));
    ASSERT_TRUE(ProcessFile(Store(), WriteDocument("Relative.xml", R"(<Window><DefaultProperty name="RelativeDefined"><Size>
<RelativeSize widthRate="50" heightRate="25" offsetWidth="-12"/></Size><Position/></DefaultProperty></Window>)")));
    ASSERT_EQ(Console->GetConsole()->GetWindowRect(), (NCRect{0.f, 0.f, 1024.f, 768.f}));
    NCFrameWnd* Live = AddWindow(TEXT("Live"), {0.f, 0.f, 200.f, 100.f});
    Manager()->AddWindow(Live, TEXT("Live"));
    GSEKScreenX = 2048;
    GSEKScreenY = 1536;

    Console->AdjustWindowsInfoPosition();

    EXPECT_TEXT_EQ(Saved(TEXT("EdgeWnd")), TEXT("1948 1436 100 100"));
    EXPECT_TEXT_EQ(Saved(TEXT("OldKeys")), TEXT("974 718 100 100"));
    INT Old = 0;
    EXPECT_FALSE(GConfig->GetInt(TEXT("OldKeys"), TEXT("posX"), Old, WindowsInfoIni));
    EXPECT_TEXT_EQ(Saved(TEXT("SizeOnly")), TEXT("- - 300 200"));
    // The size of the live window, else of the window's definition (100 x 50), or 500 x 500 when
    // nothing knows the window.
    EXPECT_TEXT_EQ(Saved(TEXT("Live")), TEXT("924 0 - -"));
    EXPECT_TEXT_EQ(Saved(TEXT("Defined")), TEXT("974 743 - -"));
    // A relative size of a window not made is measured against the root window it would be made
    // in: 500 x 192, centred on both screens.
    EXPECT_TEXT_EQ(Saved(TEXT("RelativeDefined")), TEXT("774 672 - -"));
    EXPECT_TEXT_EQ(Saved(TEXT("Unknown")), TEXT("774 518 - -"));
    EXPECT_TEXT_EQ(Saved(TEXT("ScreenSize")), TEXT("- - 1024 768"));
}

// Screen sizes and positions at the ends of the integer range rescale into it.
TEST_F(WindowLayoutTest, SavedValuesAtTheEndsOfTheIntegerRangeRescaleIntoIt)
{
    WriteScratch("WindowsInfo.ini", "[ScreenSize]\nw=2147483647\nh=-2147483648\n"
                                    "[Far]\nx=2147483647\ny=-2147483648\nw=100\nh=100\n");
    Console->AdjustWindowsInfoPosition();
    // Past the right edge of the saved screen: at the right edge of this one; a saved height that
    // makes no sense moves nothing.
    EXPECT_TEXT_EQ(Saved(TEXT("Far")), TEXT("924 -2147483648 100 100"));

    // At the right edge of a screen as wide as the range.
    GConfig->Flush(1, WindowsInfoIni);
    WriteScratch("WindowsInfo.ini", "[ScreenSize]\nw=1024\nh=768\n[Edge]\nx=1024\ny=0\nw=0\nh=0\n");
    const INT ScreenX = GSEKScreenX;
    GSEKScreenX = MAXINT;
    Console->AdjustWindowsInfoPosition();
    GSEKScreenX = ScreenX;
    EXPECT_TEXT_EQ(Saved(TEXT("Edge")), TEXT("2147483647 0 0 0"));
}

TEST(CalculateWindowPositionTest, ARectangleFromAScreenAtTheEndOfTheIntegerRangeLandsOnTheNewScreen)
{
    // A width below zero makes the room after the rectangle larger than the saved screen.
    NCRect Rect{1.0e9f, 0.f, -2.0e9f, 100.f};
    NConsoleWnd::CalculateWindowPosition(MAXINT, 768, 1024, 768, Rect);
    EXPECT_GE(Rect.X, 0.f);
    EXPECT_LE(Rect.X, 1024.f - Rect.Width);
}

TEST_F(WindowLayoutTest, WithoutASavedScreenSizePositionsAreOnlyPulledBackOntoTheScreen)
{
    WriteScratch("WindowsInfo.ini", "[Out]\nx=1000\ny=-40\nw=100\nh=100\n[In]\nx=29\ny=45\nw=100\nh=100\n");
    Console->AdjustWindowsInfoPosition();
    EXPECT_TEXT_EQ(Saved(TEXT("Out")), TEXT("924 0 100 100"));
    // A window on the screen stays exactly where it is, however often it is rescaled.
    Console->AdjustWindowsInfoPosition();
    EXPECT_TEXT_EQ(Saved(TEXT("In")), TEXT("29 45 100 100"));
}

TEST_F(WindowLayoutTest, RearrangingPutsTheListedWindowsBackWhereTheFileHasThem)
{
    NCFrameWnd* Window = AddWindow(TEXT("Window"), {0.f, 0.f, 100.f, 100.f});
    Window->SetSaveWnd(1, 1);
    NWndUtil::SetWindowsInfoInt(TEXT("Window"), TEXT("x"), 40);
    NWndUtil::SetWindowsInfoInt(TEXT("Window"), TEXT("y"), 50);
    NWndUtil::SetWindowsInfoInt(TEXT("Window"), TEXT("w"), 300);
    NWndUtil::SetWindowsInfoInt(TEXT("Window"), TEXT("h"), 200);
    Console->ReArrangeSavedWnd();
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{40.f, 50.f, 300.f, 200.f}));
}

TEST_F(WindowLayoutTest, ALayoutSavedBeforeARestartComesBackAfterIt)
{
    const std::string Document = Window("Saved", std::string(), " savePosition=\"true\" saveSize=\"true\"") +
                                 Window("Moved", std::string(), " savePosition=\"true\"");
    auto CreateWindows = [&]() {
        EXPECT_TRUE(ProcessFile(Store(), WriteDocument("UI.xml", Document)));
        EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Saved")));
        EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Moved")));
    };
    CreateWindows();
    NCWnd* Saved = Manager()->GetWindow(TEXT("Saved"), 0);
    NCWnd* Moved = Manager()->GetWindow(TEXT("Moved"), 0);
    ASSERT_NE(Saved, nullptr);
    ASSERT_NE(Moved, nullptr);
    Saved->MoveWindow(200.f, 150.f, 0.f);
    Saved->SetWindowSize(300.f, 120.f);
    Moved->MoveWindow(50.f, 60.f, 0.f);
    Console->SaveWndInfo();

    DestroyConsole();
    appDestroyAllSingletons();
    GConfig->Flush(1, WindowsInfoIni);
    ASSERT_NO_FATAL_FAILURE(StartConsole());
    CreateWindows();

    Saved = Manager()->GetWindow(TEXT("Saved"), 0);
    Moved = Manager()->GetWindow(TEXT("Moved"), 0);
    ASSERT_NE(Saved, nullptr);
    ASSERT_NE(Moved, nullptr);
    EXPECT_EQ(Saved->GetWindowRect(), (NCRect{200.f, 150.f, 300.f, 120.f}));
    EXPECT_EQ(Moved->GetWindowRect(), (NCRect{50.f, 60.f, 100.f, 50.f}));
}

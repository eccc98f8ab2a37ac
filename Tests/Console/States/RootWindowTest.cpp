// The root window's native windows and their UI states, its page actions, its lookups, and the
// replay, loading and no-login states.
#include "StatesTest.h"
#include "HostConsole.h"

#include "Controls/NCDialogBox.h"
#include "Controls/NCModalessDialogBox.h"
#include "Controls/NCTextureCtrl.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCOptionManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Console/NCNoticeWnd.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Tools/NCWindowDebugInfoWnd.h"
#include "Html/QvWordWrapperWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "GlobalTempObjects.h"
#include "PlayerController.h"
#include "TextureRegistry.h"

#include <chrono>
#include <thread>

namespace
{
constexpr INT RootInGameWeb = 10120;
constexpr INT RootWebLink = 4960;
constexpr INT RootShortcutSlotChanged = 630;

// A page viewer with fixed form fields.
class FRootTestViewer : public FHtmlActionViewer
{
public:
    // The view type decides how a Link action is sent: 2 goes out as a tutorial link with the type
    // in front, 0 as a plain link.
    explicit FRootTestViewer(INT InViewType) : ViewType(InViewType) {}
    INT GetViewType() const override { return ViewType; }
    FString GetFormValue(const FString& Name) const override
    {
        if (Name.Equals(TEXT("title")))
            return TEXT("Hello");
        if (Name.Equals(TEXT("body")))
            return TEXT("World");
        if (Name.Equals(TEXT("extra")))
            return TEXT("More");
        // An unknown field reads as empty text, which is how the Write cases get a field that is
        // missing.
        return FString();
    }

private:
    INT ViewType;
};
}

class RootWindowTest : public StatesTest
{
protected:
    NCConsole* Root() { return Console->GetConsole(); }
    // Callers use the result without a null check, so the name must be that of an existing state.
    UIGameState* State(const TCHAR* Name) { return Console->GetStateManager().GetStatePtr(Name); }
    // Makes the console again, as at start-up, with the host settings the test has set.
    void RestartConsole()
    {
        // The native windows are made while the console starts, so a setting that affects them has
        // to be in place before this call. Window and root pointers taken earlier belong to the
        // deleted console and must be fetched again afterwards.
        Console->ConditionalDestroy();
        delete Console;
        Console = ConstructHostConsole(Engine);
        ASSERT_EQ(Console->Init(&Engine), 1);
    }
};

TEST_F(RootWindowTest, NativeWindowsRegisterForTheirStatesAndTheLogoShowsOnTheLoginScreen)
{
    const FNativeWindows& Native = Root()->GetNativeWindows();
    ASSERT_NE(Native.Logo, nullptr);
    ASSERT_NE(Native.MiniLogo, nullptr);
    for (const TCHAR* Name : {TEXT("LoginState"), TEXT("LoginWaitState"), TEXT("ServerListState"),
                              TEXT("CardKeyLoginState")})
    {
        EXPECT_TRUE(State(Name)->IsWindowInState(Native.Logo)) << Utf8(Name);
        EXPECT_TRUE(State(Name)->IsWindowInState(Native.MiniLogo)) << Utf8(Name);
    }
    // The argument picks the box: 1 gives the first, 0 the second. The two belong to different
    // states, as the checks below show with LoadingState and GamingState.
    NCModalessDialogBox* First = Root()->GetModalessDialogBox(1);
    NCModalessDialogBox* Second = Root()->GetModalessDialogBox(0);
    EXPECT_TRUE(State(TEXT("LoadingState"))->IsWindowInState(First));
    EXPECT_TRUE(State(TEXT("LoginState"))->IsWindowInState(Root()->GetWarningDialogBox()));
    EXPECT_FALSE(State(TEXT("LoginState"))->IsWindowInState(Second));
    EXPECT_TRUE(State(TEXT("GamingState"))->IsWindowInState(Second));

    // Being registered for a state does not show a window by itself: the logo stays hidden until a
    // frame has entered LoginState, and it goes again with the change to GamingState.
    EXPECT_FALSE(Native.Logo->IsShowWindow(0));
    Console->SetUIState(TEXT("LoginState"), 0);
    TickFrames(1);
    EXPECT_TRUE(Native.Logo->IsShowWindow(0));
    EXPECT_FALSE(First->IsShowWindow(0));
    Console->SetUIState(TEXT("GamingState"), 0);
    TickFrames(1);
    EXPECT_FALSE(Native.Logo->IsShowWindow(0));
}

TEST_F(RootWindowTest, TheLoginTextShowsOnlyForACountryThatNamesItsPicture)
{
    // The comparison: with the fixture's own country setting no window is made at all.
    EXPECT_EQ(Root()->GetNativeWindows().LoginTextWnd, nullptr);

    // The country name is both the section and the first part of the key, so all three spellings
    // of Testland have to agree.
    GCountryName = TEXT("Testland");
    SetIniText(TEXT("localization.ini"), "[Testland]\nTestland_LoginTextTexture=QvFont.login_text\n");
    // The window is only made at start-up, so the settings above need a new console to take
    // effect.
    RestartConsole();
    NCWnd* LoginText = Root()->GetNativeWindows().LoginTextWnd;
    ASSERT_NE(LoginText, nullptr);
    EXPECT_TRUE(LoginText->IsA(NCLoginTextWnd::StaticClass()));
    EXPECT_EQ(LoginText->GetWindowRect().Width, 280.f);
    EXPECT_EQ(LoginText->GetWindowRect().Height, 110.f);
    EXPECT_EQ(LoginText->GetWindowStyle(), 0x3804008u);
    EXPECT_TRUE(State(TEXT("CardKeyLoginState"))->IsWindowInState(LoginText));
}

// The login screens' windows wait hidden in the middle of the screen (the server information
// window below the window its anchor names: the root window's bottom edge until that window
// exists); the screen windows and the overlay cover the screen.
TEST_F(RootWindowTest, TheNativeWindowsArePlacedAndJoinTheirStates)
{
    const FNativeWindows& Native = Root()->GetNativeWindows();
    const FLOAT Width = static_cast<FLOAT>(GSEKScreenX);
    const FLOAT Height = static_cast<FLOAT>(GSEKScreenY);
    struct FCase
    {
        NCWnd* Window;
        const TCHAR* ClassName;
        DWORD Style;
        NCRect Rect;
        // Null where the table names no state for the window; its membership is then not checked.
        const TCHAR* State;
    };
    // A box of 546 by 425 is centred by taking off half its size, 273 and 212.5. On a screen of
    // 1024 by 768 its corner lies at 239 and 171.5.
    const NCRect Notice{Width * 0.5f - 273.f, Height * 0.5f - 212.5f, 546.f, 425.f};
    // The card-key window is centred and then moved down by 34. The server information window
    // starts 2 below the screen's bottom edge, as the window it is anchored to does not exist yet.
    // The lobby and creation windows leave 52 free at the bottom.
    const FCase Cases[] = {
        {Native.CardKeyLoginWnd, TEXT("CCardKeyLoginWnd"), 0x3004000,
         {Width * 0.5f - 131.f, Height * 0.5f - 55.5f + 34.f, 262.f, 111.f}, TEXT("CardKeyLoginState")},
        {Native.WarningWnd, TEXT("CWarningWnd"), 0x3404000, Notice, TEXT("WarnMsgState")},
        {Native.AnnounceWnd, TEXT("CAnnounceWnd"), 0x3004000, Notice, TEXT("ChinaWarnMsgState")},
        {Native.ServerInfoWnd, TEXT("CServerInfoWnd"), 0, {0.f, Height + 2.f, 322.f, 181.f}, nullptr},
        {Native.LobbyWnd, TEXT("CLobbyWnd"), 0x3000008, {0.f, 0.f, Width, Height - 52.f},
         TEXT("CharacterSelectState")},
        {Native.PawnCreateWnd, TEXT("CPawnCreateWnd"), 0x3000008, {0.f, 0.f, Width, Height - 52.f},
         TEXT("CharacterCreateState")},
        {Native.CreditSoundMgrWnd, TEXT("CCreditSoundMgrWnd"), 0x2000000, {0.f, 0.f, Width, Height},
         TEXT("CreditState")},
        {Native.BenchMarkResultWnd, TEXT("CBenchMarkResultWnd"), 0x3004000, {0.f, 0.f, Width, Height},
         TEXT("BenchMarkResultState")},
        {Native.WindowDebugInfoManagerWnd, TEXT("CWindowDebugInfoManagerWnd"), 0xA, {0.f, 0.f, Width, Height},
         nullptr},
    };
    for (const FCase& Case : Cases)
    {
        // Stops the test at a window that was not made, before the checks below use the pointer.
        ASSERT_NE(Case.Window, nullptr) << Utf8(Case.ClassName);
        EXPECT_TEXT_EQ(FString(Case.Window->GetClass()->GetName()), Case.ClassName);
        EXPECT_EQ(Case.Window->GetWindowStyle(), Case.Style) << Utf8(Case.ClassName);
        EXPECT_EQ(Case.Window->GetWindowRect(), Case.Rect) << Utf8(Case.ClassName);
        if (Case.State)
        {
            EXPECT_TRUE(State(Case.State)->IsWindowInState(Case.Window)) << Utf8(Case.ClassName);
        }
    }
    EXPECT_TEXT_EQ(Native.WindowDebugInfoManagerWnd->GetWindowName(), TEXT("WindowDebugInfoManagerWnd"));
    // The first modeless dialog box starts at its own size, centred; the second at the box's size.
    EXPECT_EQ(Root()->GetModalessDialogBox(1)->GetWindowRect(),
              (NCRect{Width * 0.5f - 128.f, Height * 0.5f - 54.f, 256.f, 108.f}));
    // The second box is made with a width of 319, not the 256 of the first.
    EXPECT_EQ(Root()->GetModalessDialogBox(0)->GetWindowRect().Width, 319.f);
}

// The lobby and the character creation windows cover the screen less its bottom bar, also after
// the screen changed size.
TEST_F(RootWindowTest, TheLobbyAndCreationWindowsFollowTheScreensSize)
{
    const FNativeWindows& Native = Root()->GetNativeWindows();
    // The second width is taken from the start-up width, so at least that round changes the size
    // even if the console already starts at 1024 by 768.
    const FLOAT Sizes[][2] = {{1024.f, 768.f}, {static_cast<FLOAT>(GSEKScreenX) + 200.f, 900.f}};
    for (const auto& [Width, Height] : Sizes)
    {
        // No frame runs between this call and the checks, so the windows must be placed by the
        // resize itself. For 1024 by 768 they become 1024 by 716.
        Root()->SetWindowSize(Width, Height);
        for (NCWnd* Covering : {Native.LobbyWnd, Native.PawnCreateWnd})
        {
            EXPECT_EQ(Covering->GetWindowRect(), (NCRect{0.f, 0.f, Width, Height - 52.f}))
                << Utf8(FString(Covering->GetClass()->GetName())) << " " << Width;
        }
    }
}

// The console's login answers reach the root window's notices, which keep to the middle of the
// screen when it grows.
TEST_F(RootWindowTest, TheConsoleReachesTheRootsNoticesWhichFollowTheScreen)
{
    const FNativeWindows& Native = Root()->GetNativeWindows();
    // After this call the console's getters must give the very windows the root made, not a second
    // set. The casts bring the pointers to the common base type for the comparison.
    Console->CreateLoginWindows();
    EXPECT_EQ(static_cast<NCWnd*>(Console->GetCardKeyLoginWnd()), Native.CardKeyLoginWnd);
    EXPECT_EQ(static_cast<NCWnd*>(Console->GetWarningWnd()), Native.WarningWnd);
    EXPECT_EQ(static_cast<NCWnd*>(Console->GetAnnounceWnd()), Native.AnnounceWnd);

    // Only the position may follow the screen: growing it by 200 and 100 moves a notice by 100 and
    // 50, while its size stays 546 by 425.
    const FLOAT Width = static_cast<FLOAT>(GSEKScreenX) + 200.f;
    const FLOAT Height = static_cast<FLOAT>(GSEKScreenY) + 100.f;
    Root()->SetWindowSize(Width, Height);
    for (NCWnd* Notice : {Native.WarningWnd, Native.AnnounceWnd})
        EXPECT_EQ(Notice->GetWindowRect(), (NCRect{Width * 0.5f - 273.f, Height * 0.5f - 212.5f, 546.f, 425.f}));
}

TEST_F(RootWindowTest, WithOnlyTheXMLUITheRootWindowHasNoNativeWindows)
{
    // Has to be set before the restart, because the root decides during start-up whether it makes
    // its native windows.
    GIsOnlyXMLUI = 1;
    RestartConsole();
    EXPECT_EQ(Root()->GetNativeWindows().Logo, nullptr);
    // In this mode the getter returns null, so code that uses the dialog box has to expect that.
    EXPECT_EQ(Root()->GetModalessDialogBox(1), nullptr);
    EXPECT_EQ(State(TEXT("LoginState"))->GetWindows().Num(), 0);
}

// The debug console, the card-key login window and the window information overlay cannot be done
// without: when the window tree is full and one of them cannot be made, the internal check names it
// under the console's source name.
TEST_F(RootWindowTest, ANativeWindowThatCannotBeMadeIsAnInternalError)
{
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    // Fills the tree with blank windows up to its limit, so that the next registration must fail.
    // The ASSERT also keeps the loop from running forever: a failed registration would not raise
    // the count.
    while (Main->GetRegisteredCount() < NCVirtualWndMain::MaxRegisteredWindows)
        ASSERT_NE(Root()->RegisterChildWindow(new NCWnd, 0), nullptr);
    // Static because the hook is a plain function pointer and its lambda can capture nothing. The
    // list therefore outlives the test and is emptied before use.
    static TArray<FString> Checks;
    Checks.Empty();
    const FFailAssertHook Previous = appSetFailAssertHook(
        [](const ANSICHAR* Expr, const ANSICHAR* File, INT) {
            Checks.AddItem(FString::FromUtf8(Expr) + TEXT(" ") + FString::FromUtf8(File));
        });
    // Makes the native windows a second time, now in a full tree. The hook only writes the failed
    // check down, so the call runs on and all the failures can be collected.
    Root()->CreateNativeWindows();
    // Put back before the comparison, so that a later internal check reaches the usual hook again.
    appSetFailAssertHook(Previous);
    EXPECT_TEXT_EQ(Checks, (TArray<FString>{TEXT("m_pDebugConsole Src\\NConsole"),
                                            TEXT("m_pCardKeyLoginWnd Src\\NConsole"),
                                            TEXT("m_pWindowDebugInfoManagerWnd Src\\NConsole")}));
}

TEST_F(RootWindowTest, UrlActionsRaiseOnlyWebAddressesOrAnEmptyAddress)
{
    GQvGameData->SetSystemString(12, TEXT("https://example.org/help"));
    // An address taken from a system string has to pass the same filter as one written in the
    // command, so !13 must raise nothing.
    GQvGameData->SetSystemString(13, TEXT("file:///etc/passwd"));
    struct FCase
    {
        const TCHAR* Command;
        // Null means that no event is raised; empty text means an event that carries an empty
        // address.
        const TCHAR* Url;
    };
    // An accepted address is passed on as written, so HTTPS keeps its capitals. Neither !77 nor
    // !12000 has a string defined here, yet only !12000 raises the event, with an empty address.
    const FCase Cases[] = {
        {TEXT("url http://example.org/a"), TEXT("http://example.org/a")},
        {TEXT("url HTTPS://example.org/b"), TEXT("HTTPS://example.org/b")},
        {TEXT("url !12"), TEXT("https://example.org/help")},
        {TEXT("url javascript:alert(1)"), nullptr},
        {TEXT("url file:///etc/passwd"), nullptr},
        {TEXT("url !13"), nullptr},
        {TEXT("url !12000"), TEXT("")},
        {TEXT("url !77"), nullptr},
        {TEXT("url !"), nullptr},
        {TEXT("url"), nullptr},
    };
    Listen({RootWebLink});
    for (const FCase& Case : Cases)
    {
        Events.Empty();
        // The result is 0 whether or not an address was raised, so only the events tell the cases
        // apart.
        EXPECT_EQ(Root()->ControllerExecution(Case.Command, nullptr, 0), 0) << Utf8(Case.Command);
        const TArray<FString> Raised = EventParams(RootWebLink);
        if (!Case.Url)
        {
            EXPECT_EQ(Raised.Num(), 0) << Utf8(Case.Command);
            continue;
        }
        ASSERT_EQ(Raised.Num(), 1) << Utf8(Case.Command);
        NCParam Param(Raised[0]);
        FString Url;
        ASSERT_TRUE(Param.GetValue(TEXT("Url"), Url));
        EXPECT_TEXT_EQ(Url, Case.Url);
    }
}

TEST_F(RootWindowTest, InGameWebAndLinkActionsReachTheScriptsAndTheServer)
{
    Listen({RootInGameWeb});
    EXPECT_EQ(Root()->ControllerExecution(TEXT("InGameWeb Category=shop Message=open"), nullptr, 0), 0);
    ASSERT_EQ(EventCount(RootInGameWeb), 1);
    // The rest of the command arrives as the event's parameters, from which the two values are
    // read back by name.
    NCParam Param(EventParams(RootInGameWeb)[0]);
    FString Category, Message;
    Param.GetValue(TEXT("Category"), Category);
    Param.GetValue(TEXT("Message"), Message);
    EXPECT_TEXT_EQ(Category, TEXT("shop"));
    EXPECT_TEXT_EQ(Message, TEXT("open"));

    FRootTestViewer Tutorial(2);
    FRootTestViewer Page(0);
    // A Link command returns 1 even without a target or a viewer; a command the root does not know
    // returns 0.
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Link quest_1.htm"), &Page), 1);
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Link tutorial_3.htm"), &Tutorial), 1);
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Link"), &Page), 1);
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Link x"), nullptr), 1);
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Dance"), &Page), 0);
    // Exactly one request of each kind: the Link without a target and the one without a viewer
    // have sent nothing.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestLinkHtml")), Lines({TEXT("quest_1.htm")}));
    EXPECT_TEXT_EQ(Requests(TEXT("RequestTutorialLinkHtml")), Lines({TEXT("2|tutorial_3.htm")}));
}

TEST_F(RootWindowTest, WriteActionsPostTheViewersFieldsByKind)
{
    FRootTestViewer Viewer(0);
    struct FCase
    {
        const TCHAR* Command;
        INT Result;
        // The text posted is the kind, the two arguments and then title, body and extra field,
        // with a dash for one that is left out. Null means that nothing is posted.
        const TCHAR* Posted;
    };
    // Kinds 4 and 5 need only a title, kind 1 a title and a body. In the second case title becomes
    // Hello, the body is a dash and extra becomes More. A field that is named but has no text
    // fails the whole command, even the optional extra one, and so does a command that is too
    // short.
    const FCase Cases[] = {
        {TEXT("Write 4 a b title"), 1, TEXT("4|a|b|Hello|-|-")},
        {TEXT("Write 5 a b title extra"), 1, TEXT("5|a|b|Hello|-|More")},
        {TEXT("Write 5 a b title"), 1, TEXT("5|a|b|Hello|-")},
        {TEXT("Write 1 a b title body"), 1, TEXT("1|a|b|Hello|World")},
        {TEXT("Write 1 a b title body extra"), 1, TEXT("1|a|b|Hello|World|More")},
        {TEXT("Write 1 a b title"), 0, nullptr},
        {TEXT("Write 1 a b title missing"), 0, nullptr},
        {TEXT("Write 1 a b title body missing"), 0, nullptr},
        {TEXT("Write 4 a b missing"), 0, nullptr},
        {TEXT("Write 4 a"), 0, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        // Requests add up in the handler, so each case starts from an empty list.
        Engine.GetNetworkHandler()->ClearRequests();
        EXPECT_EQ(Root()->ControllerExecution(Case.Command, &Viewer, 0), Case.Result) << Utf8(Case.Command);
        if (Case.Posted)
            EXPECT_TEXT_EQ(Requests(TEXT("RequestBBSWrite")), Lines({Case.Posted}));
        else
            EXPECT_EQ(Requests(TEXT("RequestBBSWrite")).Num(), 0) << Utf8(Case.Command);
    }
    Engine.GetNetworkHandler()->ClearRequests();
    // The command that worked above fails without a viewer, since there are no fields to read.
    EXPECT_EQ(Root()->ControllerExecution(TEXT("Write 4 a b title"), nullptr, 0), 0);
    EXPECT_EQ(Requests(TEXT("RequestBBSWrite")).Num(), 0);
}

TEST_F(RootWindowTest, TheRootFindsItselfChildrenByNameAndByClassAndClosesItsDialogs)
{
    // The root answers to its own name as well as finding its children.
    EXPECT_EQ(Root()->FindChildWnd(TEXT("Console"), 0), Root()->GetHandle());
    NCStateJournalWnd* Window = AddWnd(TEXT("Inner"), NCWS_Shown);
    EXPECT_EQ(Root()->FindChildWnd(TEXT("Inner"), 1), Window->GetHandle());
    // A class name finds the window too, written without the NC in front.
    EXPECT_EQ(Root()->FindChildWnd(TEXT("StateJournalWnd"), 1), Window->GetHandle());
    EXPECT_EQ(Root()->FindChildWnd(TEXT("Nobody"), 1), nullptr);

    NCModalessDialogBox* First = Root()->GetModalessDialogBox(1);
    // Shown first, because otherwise the box would be hidden anyway and the check after closing
    // would prove nothing.
    First->ShowWindow();
    Root()->CloseAllWindow();
    EXPECT_FALSE(First->IsShowWindow(0));
}

TEST_F(RootWindowTest, AShortcutDroppedOnTheGameViewIsDeletedFromItsSlotUnlessTheBarIsLocked)
{
    // Builds an item of the given class in the transient package. The two items made with it are
    // deleted by hand at the end of the test.
    const auto NewItem = [](UClass* Class) {
        return Cast<NCItem>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                           GError, nullptr));
    };
    NCItem* Shortcut = NewItem(NCShortCutItem::StaticClass());
    NCItem* PlainItem = NewItem(NCItem::StaticClass());
    auto* Slot = new NCShortcutItemWnd;
    ASSERT_NE(Root()->RegisterChildWindow(Slot, NCWS_Shown), nullptr);
    // Ties this slot to shortcut 12, the number that must turn up in the request and the event.
    // The second slot gets no such call and stays unbound.
    Slot->SetItem(12);
    auto* Unbound = new NCShortcutItemWnd;
    ASSERT_NE(Root()->RegisterChildWindow(Unbound, NCWS_Shown), nullptr);
    NCStateJournalWnd* OtherWindow = AddWnd(TEXT("Inventory"), NCWS_Shown);
    struct FCase
    {
        const char* What;
        NCItem* Dragged;
        NCWindowBase* Source;
        INT bLocked;
        // What the drop message returns; it is separate from whether anything was deleted.
        INT Result;
        UBOOL bDeleted;
    };
    // Deletion needs a shortcut, dragged from a bound slot, with the bar unlocked. A drop from an
    // unbound slot is still taken, with result 1, but there is nothing to delete.
    const FCase Cases[] = {
        {"shortcut from its slot", Shortcut, Slot, 0, 1, 1},
        {"locked bar", Shortcut, Slot, 1, 0, 0},
        {"plain item from a slot", PlainItem, Slot, 0, 0, 0},
        {"shortcut from another window", Shortcut, OtherWindow, 0, 0, 0},
        {"shortcut from an unbound slot", Shortcut, Unbound, 0, 1, 0},
    };
    Listen({RootShortcutSlotChanged});
    for (const FCase& Case : Cases)
    {
        Events.Empty();
        Engine.GetNetworkHandler()->ClearRequests();
        NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), Case.bLocked);
        // Set before the message is sent: the message carries only the item, while the window it
        // came from is known from this state.
        Console->SetDragDropState(1, Case.Dragged, nullptr, Case.Source);
        EXPECT_EQ(Root()->DispatchWndMsg(WM_NC_DROPITEM, reinterpret_cast<WPARAM>(Case.Dragged), 0), Case.Result)
            << Case.What;
        // Ends the drag, so the next case does not begin with this item and source.
        Console->SetDragDropState(0, nullptr, nullptr, nullptr);
        if (!Case.bDeleted)
        {
            EXPECT_EQ(Requests(TEXT("RequestShortCutDel")).Num(), 0) << Case.What;
            EXPECT_EQ(EventCount(RootShortcutSlotChanged), 0) << Case.What;
            continue;
        }
        // A deletion shows in two places: the server is asked to delete shortcut 12, and the UI
        // gets the same number with -1 for both other IDs.
        EXPECT_TEXT_EQ(Requests(TEXT("RequestShortCutDel")), Lines({TEXT("12")}));
        EXPECT_TEXT_EQ(EventParams(RootShortcutSlotChanged),
                       Lines({TEXT("ShortcutType=0 ClassID=-1 ServerID=-1 ShortcutID=12")}));
    }
    NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 0);
    Engine.GetNetworkHandler()->ClearRequests();
    // One past the highest number and a negative one are both refused with 0, and no request
    // reaches the server.
    EXPECT_EQ(Console->GetShortcutItemManager()->DeleteShortcutItem(NCShortcutItemManager::MaxShortcutID + 1), 0);
    EXPECT_EQ(Console->GetShortcutItemManager()->DeleteShortcutItem(-5), 0);
    EXPECT_EQ(Requests(TEXT("RequestShortCutDel")).Num(), 0);
    delete Shortcut;
    delete PlainItem;
}

TEST_F(RootWindowTest, TheLoadingStatePaintsTheUIDuringLoadsAtMostEveryTenthOfASecond)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    // Lives on this test's stack, so the viewport must let go of it before the test returns; the
    // last line does that.
    AQuorvanePlayerController Player;
    Viewport->Actor = &Player;
    const INT Preparations = Viewport->GetCanvas()->LoadingPreparations;
    Console->SetUIState(TEXT("LoadingState"), 0);
    TickFrames(1);
    // The loading state puts its painting function into this global callback, and leaving the
    // state takes it out again, as checked further down.
    ASSERT_NE(UObject::LoadingProgress, nullptr);
    EXPECT_EQ(Viewport->GetCanvas()->LoadingPreparations, Preparations + 1);
    const INT Updates = Engine.GetLoadingObject()->Updates;
    // Another test may have painted the loading screen a moment ago.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // Forgets the frames already painted, so that only those of the calls below are compared.
    Viewport->FrameCalls.Empty();
    // The two calls follow each other at once, so the second falls within the same tenth of a
    // second and is not painted. One frame's three entries are expected, not six.
    UObject::LoadingProgress();
    UObject::LoadingProgress();
    const TArray<FString> Frame = {TEXT("Lock"), TEXT("Unlock"), TEXT("CompleteFrame")};
    EXPECT_TEXT_EQ(Viewport->FrameCalls, Frame);
    // The painting uses another controller for its time, so the test's own one has to be back
    // afterwards.
    EXPECT_EQ(Viewport->Actor, &Player);
    EXPECT_EQ(Viewport->GetRenderInterface()->Calls.Num(), 1);
    // The engine's loading object follows every call, painted or not.
    EXPECT_EQ(Engine.GetLoadingObject()->Updates, Updates + 2);
    // The plain controller the UI was painted with is made once and kept for the run.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // After the pause this call paints again and brings the entries to six. The list of kept
    // controllers must still hold one, which shows that the first was used again.
    UObject::LoadingProgress();
    EXPECT_EQ(Viewport->FrameCalls.Num(), 2 * Frame.Num());
    const TArray<AQuorvanePlayerController*>& Kept = UGlobalTempObjects<AQuorvanePlayerController>::GetGlobalObjects();
    ASSERT_EQ(Kept.Num(), 1);
    EXPECT_NE(Kept[0], &Player);
    EXPECT_NE(Kept[0]->Player, nullptr);
    EXPECT_EQ(Viewport->Actor, &Player);

    Console->SetUIState(TEXT("GamingState"), 0);
    TickFrames(1);
    EXPECT_EQ(UObject::LoadingProgress, nullptr);
    Viewport->Actor = nullptr;
}

TEST_F(RootWindowTest, AReplayWithItsChatShowsTheChatWindow)
{
    // Added without a style, so the window starts hidden and a show line in the journal must come
    // from the replay state.
    NCStateJournalWnd* Chat = AddWnd(TEXT("ChatWnd"), 0);
    XMLUIManager::GetObjPtr()->AddWindow(Chat, TEXT("ChatWnd"));
    struct FCase
    {
        UBOOL bPublic;
        UBOOL bChat;
        INT Shown;
    };
    // The chat is shown only when the replay has chat data and public mode is off; either
    // condition failing keeps it hidden.
    for (const FCase& Case : {FCase{0, 1, 1}, FCase{1, 1, 0}, FCase{0, 0, 0}})
    {
        Engine.bPublicModeOnReplay = Case.bPublic;
        Engine.bChatDataOnReplay = Case.bChat;
        Journal().Empty();
        Console->SetUIState(TEXT("ReplayState"), 0);
        TickFrames(1);
        EXPECT_EQ(JournalCount(TEXT("show ChatWnd")), Case.Shown) << Case.bPublic << Case.bChat;
        // Leaves the replay, so that the next round enters ReplayState anew with its own flags.
        Console->SetUIState(TEXT("LoginState"), 0);
        TickFrames(1);
    }
    // The manager is a singleton that outlasts the test, so its entry for this window has to be
    // taken out.
    XMLUIManager::GetObjPtr()->RemoveWindow(TEXT("ChatWnd"));
}

TEST_F(RootWindowTest, ThePawnViewerWindowsWaitHiddenForTheirStateOutsideTheToolConsoles)
{
    const FNativeWindows& Native = Root()->GetNativeWindows();
    auto* Viewer = Cast<NCPawnViewerWnd>(Native.PawnViewerWnd);
    ASSERT_NE(Viewer, nullptr);
    ASSERT_NE(Native.PawnViewShortCutWnd, nullptr);
    EXPECT_FALSE(Viewer->IsShowWindow(0));
    EXPECT_EQ(Viewer->GetWindowRect().Width, 290.f);
    EXPECT_EQ(Viewer->GetWindowRect().Height, 630.f);
    EXPECT_EQ(Native.NpcViewerWnd->GetWindowRect().Width, 240.f);
    EXPECT_EQ(Native.NpcViewerWnd->GetWindowRect().Height, 275.f);
    EXPECT_TRUE(State(TEXT("PawnViewerState"))->IsWindowInState(Viewer));
    EXPECT_TRUE(State(TEXT("PawnViewerState"))->IsWindowInState(Native.PawnViewShortCutWnd));
    ASSERT_NE(Cast<NCNpcViewerWnd>(Native.NpcViewerWnd), nullptr);
    EXPECT_FALSE(Native.NpcViewerWnd->IsShowWindow(0));
    EXPECT_TRUE(State(TEXT("PawnViewerState"))->IsWindowInState(Native.NpcViewerWnd));
    // The bar starts 218 left of the middle and 44 above the bottom edge, which is 294 and 724 on
    // a screen of 1024 by 768.
    const NCRect Bar = Native.PawnViewShortCutWnd->GetWindowRect();
    EXPECT_EQ(Bar.X, GSEKScreenX / 2.f - 218.f);
    EXPECT_EQ(Bar.Y, GSEKScreenY - 44.f);

    Console->SetUIState(TEXT("InitialStateInNoLogin"), 0);
    TickFrames(1);
    EXPECT_TRUE(Native.PawnViewShortCutWnd->IsShowWindow(0));

    // Each of the two tool modes gets a console of its own, on which none of the three windows may
    // exist.
    for (UBOOL* ToolMode : {&GIsQvConsole, &GIsDaDerIzive})
    {
        Console->ConditionalDestroy();
        delete Console;
        // Has to come between the old console's end and setting the mode: it clears the flag of
        // the round before, so each mode is tested alone. RestartConsole leaves no place for this
        // step.
        appResetHostGlobals();
        *ToolMode = 1;
        Console = ConstructHostConsole(Engine);
        ASSERT_EQ(Console->Init(&Engine), 1);
        EXPECT_EQ(Root()->GetPawnViewerWnd(), nullptr);
        EXPECT_EQ(Root()->GetNativeWindows().PawnViewShortCutWnd, nullptr);
        EXPECT_EQ(Root()->GetNpcViewerWnd(), nullptr);
    }
}

TEST_F(RootWindowTest, StartUpMakesTheDragTextureThePetStoreTheCastleMapAndInThaiModeTheWordWrapWindow)
{
    ASSERT_NE(Console->GetInfoCache(), nullptr);
    EXPECT_EQ(Console->IsPet(0), 0);
    ASSERT_NE(Console->GetCastleMoralityMap(), nullptr);
    EXPECT_EQ(Console->GetCastleMoralityMap()->Num(), 0);
    // The comparison: outside Thai mode there is no word wrap window.
    EXPECT_EQ(Console->GetWordWrapperWnd(), nullptr);

    Console->ConditionalDestroy();
    delete Console;
    // Registered before the console is made again, since the root looks the texture up during
    // start-up.
    UTexture* DragTexture =
        RegisterEngineTexture(new UTexture(TEXT("QvUI_CH3.InventoryWnd.totalamount_ondragicon"), FImage(8, 8)));
    GQvThaiHtmlMode = 1;
    Console = ConstructHostConsole(Engine);
    ASSERT_EQ(Console->Init(&Engine), 1);
    EXPECT_EQ(Root()->GetMoveAllItemTexture(), DragTexture);
    QvWordWrapperWnd* WordWrap = Console->GetWordWrapperWnd();
    ASSERT_NE(WordWrap, nullptr);
    EXPECT_TRUE(WordWrap->IsShowWindow(0));
    const NCRect Rect = WordWrap->GetWindowRect();
    // The window's corner, not its middle, lies at the centre of the screen.
    EXPECT_EQ(Rect.X, GSEKScreenX * 0.5f);
    EXPECT_EQ(Rect.Y, GSEKScreenY * 0.5f);
    EXPECT_EQ(Rect.Width, 300.f);
    EXPECT_EQ(Rect.Height, 300.f);
    // A state change waits for the frame after the one that made the console.
    TickFrames(2);
    // The state is reported in capitals, whatever the spelling used to ask for it.
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("THAIHTMLWORDWRAPSTATE"));
    // The console's teardown unregisters and frees it with the rest (checked by the leak checker).
    Console->Finalize();
    // The getter must give null once the window is freed, not a pointer to the old one.
    EXPECT_EQ(Console->GetWordWrapperWnd(), nullptr);
}

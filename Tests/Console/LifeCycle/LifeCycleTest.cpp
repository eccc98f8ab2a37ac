/*
 * Checks what a console sets up and lets go of between construction, Init, Finalize and
 * destruction. The fixture hands each test a constructed console that is not yet initialised; a
 * test starts it, changes windows or globals, then ends it with Finalize or DestroyConsole.
 * Finalize leaves the object alive, so the tests can still question it and even start it again,
 * while DestroyConsole frees it. Results are read from the console, the module globals, the log
 * and the journal.
 */
#include "ConsoleTest.h"

#include "Canvas.h"
#include "HostConsole.h"
#include "Binding/ScriptStructsControl.h"
#include "Flash/GFxUIManager.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NCItem.h"
#include "Tools/NCSceneEditorItem.h"
#include "Window/NWndUtil.h"
#include "SteamAPI.h"

namespace
{
// The windows under Window in the order a teardown reaches them: each window, then its children
// head first.
// The journaling windows under Window (not the root window's own dialog boxes), head first.
void CollectPreOrder(NCWindowBase* Window, TArray<FString>& Out)
{
    // A window is added before its children are visited, which gives the pre-order. Windows of
    // other classes add no line, but their children are still searched.
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
    {
        if (dynamic_cast<NCJournalWnd*>(Node->Handle->Window))
            Out.AddItem(FString(TEXT("destroy ")) + Node->Handle->Window->GetWindowName());
        CollectPreOrder(Node->Handle->Window, Out);
    }
}
}

TEST_F(ConsoleTest, InitWithoutAnEngineCreatesNothing)
{
    EXPECT_EQ(Console->Init(nullptr), 0);
    EXPECT_FALSE(Console->IsInitialized());
    EXPECT_EQ(Console->GetVirtualWndMain(), nullptr);
    EXPECT_EQ(Console->GetConsole(), nullptr);
}

TEST_F(ConsoleTest, InitMakesTheRootWindowTheFirstTopLevelWindow)
{
    StartConsole();
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    ASSERT_NE(Main, nullptr);
    ASSERT_EQ(Main->GetTopLevelList().Num(), 1);
    NCWndHandle* First = Main->GetTopLevelList()[0];
    EXPECT_EQ(First, Console->GetConsole()->GetHandle());
    // The first entry of the top-level list is what IsMainConsole accepts, so a window placed
    // ahead of the root window would break this.
    EXPECT_TRUE(Main->IsMainConsole(First));
    EXPECT_TEXT_EQ(First->Window->GetWindowName(), FString(TEXT("Console")));
    EXPECT_EQ(First->Window->GetWindowStyle(), DWORD(NCWS_Shown | NCWS_Virtual));
    const NCRect Rect = Console->GetConsole()->GetWindowRect();
    EXPECT_EQ(Rect.X, 0.f);
    EXPECT_EQ(Rect.Y, 0.f);
    EXPECT_EQ(Rect.Width, FLOAT(GSEKScreenX));
    EXPECT_EQ(Rect.Height, FLOAT(GSEKScreenY));
}

TEST_F(ConsoleTest, InitSetsTheModuleGlobalsFromTheFirstViewport)
{
    StartConsole();
    EXPECT_EQ(GConsoleWnd, Console);
    EXPECT_EQ(GConsoleHwnd, reinterpret_cast<HWND>(&GameWindow));
    EXPECT_EQ(GConsoleCanvas, Engine.GetFirstViewport()->GetCanvas());
    EXPECT_EQ(Console->GetEngine(), &Engine);
    EXPECT_TRUE(Console->IsInitialized());
}

TEST_F(ConsoleTest, InitEntersTheLoginConsoleStateThroughTheEngine)
{
    StartConsole();
    // Array equality also fixes the order: the camera moves first, then the state is set, then the
    // environment type.
    const TArray<FString> Expected = {TEXT("MoveCameraByState 0 2"), TEXT("SetState 2"), TEXT("SetEnvTypeByState 2")};
    EXPECT_EQ(Console->GetEngineCalls(), Expected);
    EXPECT_EQ(Console->GetState(), QCS_Login);
}

TEST_F(ConsoleTest, InitCreatesTheManagersAndKeepsTheDataManagerInTheRootSet)
{
    StartConsole();
    ASSERT_NE(Console->GetDataManager(), nullptr);
    EXPECT_TRUE(Console->GetDataManager()->IsRooted());
    EXPECT_NE(Console->GetChatManager(), nullptr);
}

TEST_F(ConsoleTest, AFailedXMLStartIsLoggedAndTheFlashUIStillStarts)
{
    // Opened before StartConsole, because both errors are logged while the console initialises.
    FLogCapture Log;
    StartConsole();
    // Without a definition cache the XML UI cannot load.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - NConsoleWnd:Failed to load XML")));
    EXPECT_TRUE(Log.Contains(TEXT("ERROR - Initializing XMLUI failed!!")));
    // The XML failure does not stop initialisation: Init still returns 1 inside StartConsole, and
    // the Flash step after it succeeds.
    EXPECT_FALSE(Log.Contains(TEXT("ERROR - Initializing GFxUI failed!!")));
    EXPECT_EQ(Console->GetUIDataManager(), nullptr);
    EXPECT_TRUE(GGFxEnable);
}

TEST_F(ConsoleTest, WithoutAClientTheFlashUIFailsAndUIEventsStayOff)
{
    // This engine opens no viewport, so the window handle and the canvas stay null, yet Init
    // returns 1 and the root window exists.
    UGameEngine Bare;
    FLogCapture Log;
    ASSERT_EQ(Console->Init(&Bare), 1);
    EXPECT_TRUE(Log.Contains(TEXT("ERROR - Initializing GFxUI failed!!")));
    EXPECT_FALSE(GGFxEnable);
    EXPECT_EQ(GConsoleHwnd, nullptr);
    EXPECT_EQ(GConsoleCanvas, nullptr);
    EXPECT_NE(Console->GetConsole(), nullptr);
    // Bare is a local that dies at the end of this body, before TearDown destroys the console.
    // Finalizing here ends the console's use of it while it is still alive.
    Console->Finalize();
}

TEST_F(ConsoleTest, ASecondInitializeChangesNothing)
{
    StartConsole();
    NCVirtualWndMain* Main = Console->GetVirtualWndMain();
    const INT Registered = Main->GetRegisteredCount();
    const INT EngineCalls = Console->GetEngineCalls().Num();
    // The null engine shows that an initialised console returns 1 without using the argument: the
    // window handle from the first start survives.
    EXPECT_EQ(Console->Initialize(nullptr), 1);
    EXPECT_EQ(Console->GetVirtualWndMain(), Main);
    EXPECT_EQ(Main->GetRegisteredCount(), Registered);
    EXPECT_EQ(Console->GetEngineCalls().Num(), EngineCalls);
    EXPECT_EQ(GConsoleHwnd, reinterpret_cast<HWND>(&GameWindow));
}

TEST_F(ConsoleTest, FinalizeSendsDestroyOnceToEveryWindowDepthFirstHeadChildFirst)
{
    StartConsole();
    NCJournalWnd* A = AddWnd(TEXT("A"));
    AddWnd(TEXT("A1"), A);
    NCJournalWnd* A2 = AddWnd(TEXT("A2"), A);
    AddWnd(TEXT("A2x"), A2);
    AddWnd(TEXT("A3"), A);
    NCJournalWnd* B = AddWnd(TEXT("B"));
    AddWnd(TEXT("B1"), B);
    TArray<FString> Expected;
    // Collected before Finalize, since the tree is gone afterwards. Reading the live child lists
    // keeps the test independent of which end a new child is added to. The seven entries are A,
    // A1, A2, A2x, A3, B and B1.
    CollectPreOrder(Console->GetConsole(), Expected);
    ASSERT_EQ(Expected.Num(), 7);

    Console->Finalize();
    // Comparing the whole journal proves both the order and that no window is told twice.
    EXPECT_TEXT_EQ(Journal(), Expected);
    EXPECT_EQ(Console->GetConsole(), nullptr);
    EXPECT_EQ(Console->GetVirtualWndMain(), nullptr);
    EXPECT_FALSE(Console->IsInitialized());
}

TEST_F(ConsoleTest, FinalizeClearsTheHostPointersAndRunsOnce)
{
    StartConsole();
    Console->Finalize();
    EXPECT_EQ(GConsoleHwnd, nullptr);
    EXPECT_EQ(GQvConsole, nullptr);
    EXPECT_EQ(Engine.Console, nullptr);
    // GConsoleWnd outlives Finalize and is cleared only when the console is destroyed.
    EXPECT_EQ(GConsoleWnd, Console);

    // Set again as a marker: a second Finalize that did its work would clear it, as the first did.
    GQvConsole = Console;
    Console->Finalize();
    EXPECT_EQ(GQvConsole, Console);
}

// Number texts made while the console ran are not kept past its end: a later console names
// numbers with the words the game data has then.
TEST_F(ConsoleTest, FinalizeForgetsTheNumberTextsMadeSoFar)
{
    StartConsole();
    GQvGameData->SetSystemString(1280, TEXT("G0,G1"));
    FString Out;
    // The digits split into 765 and 4321, and the first word, G0, follows the upper group.
    NWndUtil::ConvertNumToText(Out, TEXT("7654321"), 1);
    EXPECT_TEXT_EQ(Out, TEXT("765G0 4321"));
    Console->Finalize();
    GQvGameData->SetSystemString(1280, TEXT("W0,W1"));
    // The same number is converted on purpose. A text kept from the first conversion would still
    // say G0.
    NWndUtil::ConvertNumToText(Out, TEXT("7654321"), 1);
    EXPECT_TEXT_EQ(Out, TEXT("765W0 4321"));
}

// What a console that is not initialised holds stays until it is destroyed.
TEST_F(ConsoleTest, FinalizeWithoutInitializeDoesNothing)
{
    Console->InitSceneEditorData();
    Console->GetSceneEditorData()->AddItem();
    User Character;
    Character.Name = TEXT("Aria");
    Console->SaveLobbySelectedCharacterInfo(&Character);
    Console->SetPledgeManager();
    Console->Finalize();
    // Both host pointers still name the console, while after a real Finalize they are null.
    EXPECT_EQ(GQvConsole, Console);
    EXPECT_EQ(Engine.Console, Console);
    ASSERT_NE(Console->GetSceneEditorData(), nullptr);
    EXPECT_EQ(Console->GetSceneEditorData()->GetCount(), 1);
    ASSERT_NE(Console->GetLobbySelectedCharacterInfo(), nullptr);
    EXPECT_TEXT_EQ(Console->GetLobbySelectedCharacterInfo()->Name, TEXT("Aria"));
    EXPECT_NE(Console->GetPledgeManager(), nullptr);
}

// Finalize lets go of the lobby's chosen character, the clan manager and the scene's steps; the
// scene editor's data itself stays with the console.
TEST_F(ConsoleTest, FinalizeEmptiesTheSceneAndDropsTheLobbyChoiceAndTheClanManager)
{
    StartConsole();
    Console->InitSceneEditorData();
    Console->GetSceneEditorData()->AddItem();
    User Character;
    Console->SaveLobbySelectedCharacterInfo(&Character);
    Console->SetPledgeManager();
    Console->Finalize();
    ASSERT_NE(Console->GetSceneEditorData(), nullptr);
    // The container survives with no items, unlike the lobby choice and the clan manager, whose
    // pointers become null.
    EXPECT_EQ(Console->GetSceneEditorData()->GetCount(), 0);
    EXPECT_EQ(Console->GetLobbySelectedCharacterInfo(), nullptr);
    EXPECT_EQ(Console->GetPledgeManager(), nullptr);
}

// An item's tooltip shown when the console finalises is not drawn by the console started again,
// even when the item is gone by then.
TEST_F(ConsoleTest, FinalizeForgetsTheShownItemTooltip)
{
    StartConsole();
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    // Only the recorded canvas calls are examined, so no pixels are needed.
    Canvas->SetRasterize(0);
    const auto PaintsTooltipBox = [&] {
        // Drops the calls of earlier paints, so a box found below belongs to this paint.
        Canvas->ClearCalls();
        Console->ConsolePostRender(Canvas);
        for (const FCanvasCall& Call : Canvas->GetCalls())
            if (Call.Op == COP_SetClip && Call.Clip == FCanvasClip{500, 250, 100, 50})
                return true;
        return false;
    };
    auto* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                             FName(), 0, nullptr, GError, nullptr));
    FCustomTooltip Tooltip;
    FDrawItemInfo Piece;
    // The 90 by 40 piece gives the 100 by 50 clip looked for above, 10 more each way. With the
    // mouse at 500, 300 the box starts at x 500 and ends at y 250 + 50 = 300.
    Piece.Type = 2;
    Piece.Width = 90;
    Piece.Height = 40;
    Piece.TextureName = TEXT("Default.WhiteTexture");
    Tooltip.DrawItems.AddItem(Piece);
    Item->Tooltip.SetTooltipInfo(Tooltip);
    Engine.GetFirstViewport()->MouseX = 500.f;
    Engine.GetFirstViewport()->MouseY = 300.f;
    Console->ShowXMLTooltip(Item);
    // Proves that the search finds the box while the tooltip is shown; without this the final
    // EXPECT_FALSE could pass for the wrong reason.
    ASSERT_TRUE(PaintsTooltipBox());

    Console->Finalize();
    // The item is freed between the two runs, so a pointer kept by the console would dangle in the
    // paint below.
    Item->ConditionalDestroy();
    delete Item;
    StartConsole();
    EXPECT_FALSE(Console->IsXMLTooltipShown());
    EXPECT_FALSE(PaintsTooltipBox());
}

// The extra automatic-shot value starts at 2, or at 0 where the server uses automatic shots.
TEST_F(ConsoleTest, TheExtraAutoShotValueStartsByTheServersShotMode)
{
    EXPECT_EQ(Console->GetAutoSoulShotExtra(), 2);
    // The value is chosen at construction, so the globals must be set before a new console is
    // built. Changing them under the existing one would not test the choice.
    DestroyConsole();
    GQvServerType = 1;
    GQvUseAutoEquipSoulShotLive = 1;
    Console = ConstructHostConsole(Engine);
    EXPECT_EQ(Console->GetAutoSoulShotExtra(), 0);
}

TEST_F(ConsoleTest, DestroyFinalizesAndLeavesNoPointerToTheFreedConsole)
{
    StartConsole();
    AddWnd(TEXT("Lonely"));
    DestroyConsole();
    // Destroying a started console finalizes it on the way, so the window gets its message without
    // an explicit Finalize.
    EXPECT_EQ(JournalCount(TEXT("destroy Lonely")), 1);
    EXPECT_EQ(GConsoleWnd, nullptr);
    EXPECT_EQ(GQvConsole, nullptr);
}

TEST_F(ConsoleTest, TheOverlayCallbackIsRegisteredForTheConsoleLifetime)
{
    const TArray<FSteamRegistration>& Registrations = SteamStub_GetRegistrations();
    // No StartConsole is needed: the registration comes with construction, after SetUp has reset
    // the stub.
    ASSERT_EQ(Registrations.Num(), 1);
    EXPECT_EQ(Registrations[0].CallbackID, 331);
    DestroyConsole();
    EXPECT_EQ(SteamStub_GetRegistrations().Num(), 0);
}

TEST_F(ConsoleTest, AnOverlayClosedOutsideTheGameRequestsNothing)
{
    StartConsole();
    // Ticks pump Steam only while this is on. The posted record waits in the stub until then.
    GQvUseSteam = 1;
    const GameOverlayActivated_t Closed{0};
    SteamStub_PostCallback(GameOverlayActivated_t::k_iCallback, &Closed, sizeof(Closed));
    TickFrames(1, 0.f);
    // Confirms the pump ran, so the missing requests are not due to an undelivered callback.
    EXPECT_EQ(SteamStub_GetRunCount(), 1);
    EXPECT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), 0);
}

// A UI reload asked during a frame runs at the next tick and leaves nothing pointing at the old
// windows: timers, ticks, drags, tooltips, saved positions, state lists and anchors all let go.
// The UI has the chat window's edit box the chat manager takes its input method from.
// (Run under AddressSanitizer, a dangling pointer fails the frames after the reload.)
#include "ConsoleTest.h"

#include "Canvas.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"
#include "GameFolder.h"
#include "Flash/GFxUIManager.h"
#include "Loader/XMLUIManager.h"

#include <memory>

namespace
{
constexpr const char* ReloadDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUI xmlns="urn:pandrel:ui">
  <Window state="GamingState" draggable="true">
    <DefaultProperty name="ReloadWnd">
      <Size><AbsoluteSize width="300" height="200"/></Size>
      <Position anchorPoint="TopLeft" relativePoint="TopLeft" offsetX="40" offsetY="40"/>
    </DefaultProperty>
    <Button buttonNameText="OK" normalTex="Default.ButtonNormal" pushedTex="Default.ButtonPushed">
      <DefaultProperty name="OkButton">
        <Size><AbsoluteSize width="80" height="24"/></Size>
        <Position/>
      </DefaultProperty>
    </Button>
  </Window>
  <Window state="GamingState">
    <DefaultProperty name="ChatWnd">
      <Size><AbsoluteSize width="300" height="40"/></Size>
      <Position anchorPoint="BottomLeft" relativePoint="BottomLeft"/>
    </DefaultProperty>
    <EditBox editBoxType="Chat" maxLength="200">
      <DefaultProperty name="ChatEditBox">
        <Size><AbsoluteSize width="280" height="20"/></Size>
        <Position/>
      </DefaultProperty>
    </EditBox>
  </Window>
  <Style Name="Quiet" FontName="NoSuchFont"/>
</QvUI>
)";

INT CountInState(NConsoleWnd* Console, const TCHAR* State)
{
    return Console->GetStateManager().GetStatePtr(State)->GetWindows().Num();
}
}

class ReloadTest : public ConsoleTest
{
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        Game = std::make_unique<FTestGameFolder>("ReloadWnd.xml", ReloadDocument);
        XMLUIManager::GetObjPtr()->SetForceCreateNewData(1);
        ++GTicks;
        StartConsole();
        ++GTicks;
        Console->SetUIState(TEXT("GamingState"), 0);
        TickFrames(1, 0.1f);
    }
    void TearDown() override
    {
        ConsoleTest::TearDown();
        Game.reset();
    }

    NCWnd* ReloadWnd() { return XMLUIManager::GetObjPtr()->GetWindow(TEXT("ReloadWnd"), 0); }
    void Paint() { Console->ConsolePostRender(Engine.GetFirstViewport()->GetCanvas()); }

    std::unique_ptr<FTestGameFolder> Game;
};

TEST_F(ReloadTest, AReloadAskedDuringAFrameRunsAtTheNextTickAndLeavesNoPointerIntoTheOldUI)
{
    NCWnd* Old = ReloadWnd();
    ASSERT_NE(Old, nullptr);
    ASSERT_TRUE(Old->IsShowWindow(0));
    NCWnd* OldButton = XMLUIManager::GetObjPtr()->FindControl(TEXT("ReloadWnd.OkButton"), nullptr, 0, 0, 1);
    ASSERT_NE(OldButton, nullptr);
    const INT LoginWindows = CountInState(Console, TEXT("LoginState"));

    // Live state on the old windows: timers, a tick, a drag from the button, the dragged window,
    // the tooltip, a saved position, another state, and a native window anchored to it. The
    // native windows' own timers stay through the reload.
    const INT NativeTimers = Console->GetTimers().Num();
    NConsoleWnd::NSetTimer(1, 0, Old);
    NConsoleWnd::NSetTimer(2, 0, OldButton);
    NConsoleWnd::EnableTick(Old);
    Console->SetDragDropState(1, nullptr, nullptr, OldButton);
    Console->SetCurrentDraggingWnd(Old);
    Console->GetConsole()->SetToolTipFocusedWnd(OldButton);
    Console->AddSavePositionWnd(Old);
    NConsoleWnd::RegisterUIState(Old, TEXT("LoginState"));
    NCJournalWnd* Follower = AddWnd(TEXT("Follower"));
    Follower->SetAnchor(1, 7, Old, NCPoint{0.f, 4.f});
    Console->AddCharacterViewportWnd(Old);
    Console->AddCharacterViewportWnd(Follower);

    FObjectCapture Capture;
    Console->RequestReloadUI();
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Old), 0);
    TickFrames(1, 0.1f);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Old), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, OldButton), 1);

    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), nullptr);
    EXPECT_EQ(Console->GetConsole()->GetToolTipFocusedWnd(), nullptr);
    // Only the root window's modeless dialog boxes, which outlive reloads, keep their positions.
    EXPECT_EQ(Console->GetSavePositionWnds(), (TArray<NCWnd*>{Console->GetConsole()->GetModalessDialogBox(1),
                                                              Console->GetConsole()->GetModalessDialogBox(0)}));
    EXPECT_EQ(Console->GetTickingWindows().Num(), 0);
    EXPECT_EQ(Console->GetCharacterViewportWnds().Num(), 0);
    EXPECT_EQ(CountInState(Console, TEXT("LoginState")), LoginWindows);

    // The state is entered again: the new window shows; the old timers never fire again.
    Journal().Empty();
    TickFrames(2, 0.1f);
    EXPECT_EQ(Console->GetTimers().Num(), NativeTimers);
    NCWnd* New = ReloadWnd();
    ASSERT_NE(New, nullptr);
    EXPECT_TRUE(New->IsShowWindow(0));
    New->MoveWindowPosition(10.f, 10.f);
    Follower->MoveWindowPosition(1.f, 1.f);
    Paint();
    TickFrames(1, 0.1f);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("GAMINGSTATE"));
}

// Once the windows exist, the shared definitions handed to their managers are released, at the
// start and after a reload.
TEST_F(ReloadTest, TheSharedDefinitionsAreReleasedOnceTheWindowsExist)
{
    const XMLDataManager& Store = XMLUIManager::GetObjPtr()->GetDataManager();
    ASSERT_NE(ReloadWnd(), nullptr);
    EXPECT_EQ(Store.GetStyles().Num(), 0);

    Console->RequestReloadUI();
    TickFrames(1, 0.1f);
    ASSERT_NE(ReloadWnd(), nullptr);
    EXPECT_EQ(Store.GetStyles().Num(), 0);
}

TEST_F(ReloadTest, AFullReloadRebuildsTheFlashUIOnlyWhenItsConverterRuns)
{
    FLogCapture Log;
    EXPECT_EQ(Console->ReloadUI(0), 1);
    EXPECT_TRUE(Log.Contains(TEXT("Finished reloading Flash.")));

    // A full reload keeps the options asked for (none: a full build), which needs the converter.
    Log.Clear();
    Console->RequestReloadUIFull();
    TickFrames(1, 0.1f);
    EXPECT_TRUE(Log.Contains(TEXT("Failed packaging!!")));
    // The UI state is entered again a frame later: one change per frame.
    TickFrames(1, 0.1f);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("GAMINGSTATE"));
    EXPECT_NE(ReloadWnd(), nullptr);
}

// Handles of windows made from definitions: the first native creates a defined top-level window,
// and a UI reload destroys the handles: new ones find the recreated windows by name.
#include "HandlesTest.h"
#include "ExactText.h"

#include "GameFolder.h"
#include "Handles/UButtonHandle.h"

#include <memory>

namespace
{
constexpr const char* HandleDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUI xmlns="urn:pandrel:ui">
  <Window>
    <DefaultProperty name="HandleWnd">
      <Size><AbsoluteSize width="300" height="200"/></Size>
      <Position/>
    </DefaultProperty>
    <Button buttonNameText="OK" normalTex="Default.ButtonNormal" pushedTex="Default.ButtonPushed">
      <DefaultProperty name="OkButton">
        <Size><AbsoluteSize width="80" height="24"/></Size>
        <Position/>
      </DefaultProperty>
    </Button>
  </Window>
</QvUI>
)";

// A game folder whose "System" folder is the current folder while the test runs, beside an
// "Interface" folder with the sample schema and the document above.
class HandleReloadTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Game = std::make_unique<FTestGameFolder>("HandleWnd.xml", HandleDocument);
        Manager()->SetForceCreateNewData(1);
        ASSERT_EQ(Manager()->LoadXML(1), 1);
    }
    void TearDown() override
    {
        Game.reset();
        HandlesTest::TearDown();
    }

    std::unique_ptr<FTestGameFolder> Game;
};
}

TEST_F(HandleReloadTest, TheFirstNativeCreatesTheDefinedTopLevelWindowAndActsOnTheControl)
{
    UWindowHandle* Ok = HandleOf(TEXT("HandleWnd.OkButton"), UButtonHandle::StaticClass());
    ASSERT_NE(Ok, nullptr);
    EXPECT_EQ(Manager()->GetWindow(TEXT("HandleWnd"), 0), nullptr);
    UBOOL bShown = 7;
    Run(Ok, TEXT("IsShowWindow"), &bShown);
    EXPECT_EQ(bShown, 1u);
    ASSERT_NE(Manager()->GetWindow(TEXT("HandleWnd"), 0), nullptr);
    EXPECT_EQ(Ok->GetTargetWnd()->GetScriptHandle(), Ok);
}

TEST_F(HandleReloadTest, AReloadDestroysTheHandlesAndNewOnesFindTheNewWindowsByName)
{
    UWindowHandle* Ok = HandleOf(TEXT("HandleWnd.OkButton"), UButtonHandle::StaticClass());
    Run(Ok, TEXT("SetButtonValue"), [](FScriptCall& Call) { Call.Int(5); });
    NCWnd* Old = Ok->GetTargetWnd();
    ASSERT_NE(Old, nullptr);

    FObjectCapture Capture;
    ASSERT_EQ(Manager()->ReloadUIScripts(TEXT("SkipCompile")), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Old), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Ok), 1);

    // The recreated button starts with its defined value; the new handle reaches it.
    UWindowHandle* Renewed = HandleOf(TEXT("HandleWnd.OkButton"), UButtonHandle::StaticClass());
    ASSERT_NE(Renewed, nullptr);
    INT Value = -1;
    Run(Renewed, TEXT("GetButtonValue"), &Value);
    EXPECT_EQ(Value, 0);
    EXPECT_TEXT_EQ(WindowNameThrough(Renewed), TEXT("OkButton"));
    EXPECT_EQ(Renewed->GetTargetWnd(), Manager()->GetWindowPtr(TEXT("HandleWnd.OkButton")));
    EXPECT_EQ(Renewed->GetTargetWnd()->GetScriptHandle(), Renewed);
}

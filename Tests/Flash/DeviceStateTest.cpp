#include "D3D9Device.h"
#include "FlashTest.h"

class FlashDeviceStateTest : public FFlashTest
{
};

TEST_F(FlashDeviceStateTest, AReadyOrLostDeviceNeedsNoWorkOnTick)
{
    for (const INT Status : {GFxUIManager::DS_Ready, GFxUIManager::DS_DeviceLost})
    {
        SetUpManager()->SetDeviceStatus(Status);
        Manager()->Tick(0.25f);
        EXPECT_EQ(Manager()->GetDeviceStatus(), Status);
        EXPECT_EQ(Scaleform::KitJournal().Num(), 0);
        EXPECT_FLOAT_EQ(Manager()->GetDeltaTime(), 0.25f);
    }
}

TEST_F(FlashDeviceStateTest, ADeviceThatNeedsResetIsRestartedOnTick)
{
    SetUpManager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    Manager()->Tick(0.f);
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);
    EXPECT_EQ(Manager()->GetReconfigureCount(), 1);
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL Stop"), TEXT("HAL Start")}));
    EXPECT_EQ(RenderDevice.Calls.Num(), 0);
}

TEST_F(FlashDeviceStateTest, AStillFailingDeviceGetsItsDisplayModeSetAgain)
{
    SetUpManager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    RenderDevice.D3DDevice.CooperativeLevel = D3DERR_DEVICENOTRESET;
    RenderDevice.bSetResFails = 1;
    Manager()->Tick(0.f);
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_NeedsReset);
    EXPECT_TEXT_EQ(RenderDevice.Calls, Lines({TEXT("SetRes 1024 768 0 4 1 60")}));

    RenderDevice.bSetResFails = 0;
    Manager()->Tick(0.f);
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);
}

TEST_F(FlashDeviceStateTest, ElevenRestartsWithoutADisplayedFrameAreReported)
{
    SetUpManager();
    for (INT Restart = 0; Restart < 11; ++Restart)
    {
        Manager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
        Manager()->Tick(0.f);
    }
    EXPECT_EQ(Manager()->GetReconfigureCount(), 11);
    Manager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    FLogCapture Log;
    EXPECT_FALSE(Manager()->ValidateDeviceStatus());
    EXPECT_TRUE(Log.Contains(TEXT("GFx Device Reconfigure failed!!")));

    Manager()->SucceedDisplay();
    EXPECT_TRUE(Manager()->ValidateDeviceStatus());
}

TEST_F(FlashDeviceStateTest, LosingTheDeviceDropsTheStateBlockAndPreparesTheRunningRenderer)
{
    SetUpManager()->OnLostDevice();
    EXPECT_EQ(Manager()->GetStateBlock(), nullptr);
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL PrepareForReset")}));

    for (const INT Status : {GFxUIManager::DS_HALNotStarted, GFxUIManager::DS_NeedsReset})
    {
        Scaleform::KitJournal().Empty();
        Manager()->SetDeviceStatus(Status);
        Manager()->OnLostDevice();
        EXPECT_EQ(Scaleform::KitJournal().Num(), 0);
    }
}

TEST_F(FlashDeviceStateTest, AResetRestoresOrRestartsTheRenderer)
{
    SetUpManager()->OnLostDevice();
    Scaleform::KitJournal().Empty();
    ASSERT_TRUE(Manager()->ResetDevice(&RenderDevice));
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL RestoreAfterReset")}));
    EXPECT_NE(Manager()->GetStateBlock(), nullptr);

    Scaleform::KitJournal().Empty();
    RenderDevice.bResetRecreatedDevice = 1;
    ASSERT_TRUE(Manager()->ResetDevice(&RenderDevice));
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL Stop"), TEXT("HAL Start")}));
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);

    Scaleform::KitFaults().bRestoreAfterResetFails = true;
    RenderDevice.bResetRecreatedDevice = 0;
    EXPECT_FALSE(Manager()->ResetDevice(&RenderDevice));
}

TEST_F(FlashDeviceStateTest, AResetBeforeSetUpFails)
{
    EXPECT_FALSE(Manager()->ResetDevice(&RenderDevice));
}

TEST_F(FlashDeviceStateTest, StatesAreCapturedAroundDrawingOnlyWithAStateBlock)
{
    Manager()->CaptureState();
    SetUpManager()->CaptureState();
    Manager()->ApplyState();
    EXPECT_EQ(Manager()->GetStateBlock()->CaptureCount, 1);
    EXPECT_EQ(Manager()->GetStateBlock()->ApplyCount, 1);
    Manager()->SetViewportFlags(0);
    EXPECT_EQ(Manager()->GetHAL()->ViewportFlags, 2u);
    Manager()->ClearViewportFlags(0);
    EXPECT_EQ(Manager()->GetHAL()->ViewportFlags, 0u);
}

#include "D3D9Device.h"
#include "FlashTest.h"
#include "ThrowingLog.h"

#include <cstdio>

class FlashDeviceStateTest : public FFlashTest
{
protected:
    void TearDown() override
    {
        // The failing tests fill this global history, so it is emptied before the next test.
        GErrorHist.Empty();
        FFlashTest::TearDown();
    }
    // An address in hexadecimal as the C library prints it, in the format given ("%llx", "%08llX").
    static FString Hex(const char* Format, const void* Address)
    {
        char Text[32];
        // The format has to hold exactly one long long conversion. A 64-bit address needs at most
        // 16 digits, and "%08llX" pads short ones to eight without cutting longer ones.
        std::snprintf(Text, sizeof(Text), Format, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(Address)));
        return FString::FromUtf8(Text);
    }
};

TEST_F(FlashDeviceStateTest, AReadyOrLostDeviceNeedsNoWorkOnTick)
{
    for (const INT Status : {GFxUIManager::DS_Ready, GFxUIManager::DS_DeviceLost})
    {
        SetUpManager()->SetDeviceStatus(Status);
        Manager()->Tick(0.25f);
        EXPECT_EQ(Manager()->GetDeviceStatus(), Status);
        EXPECT_EQ(Scaleform::KitJournal().Num(), 0);
        // The frame time is still taken over although the renderer is left alone.
        EXPECT_FLOAT_EQ(Manager()->GetDeltaTime(), 0.25f);
    }
}

TEST_F(FlashDeviceStateTest, ADeviceThatNeedsResetIsRestartedOnTick)
{
    SetUpManager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    Manager()->Tick(0.f);
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);
    EXPECT_EQ(Manager()->GetReconfigureCount(), 1);
    // A restart is a full stop and start of the HAL, and it is counted once.
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL Stop"), TEXT("HAL Start")}));
    EXPECT_EQ(RenderDevice.Calls.Num(), 0);
}

TEST_F(FlashDeviceStateTest, AStillFailingDeviceGetsItsDisplayModeSetAgain)
{
    SetUpManager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    // The device goes on reporting that it needs a reset, so the manager has to set the display
    // mode before it can restart.
    RenderDevice.D3DDevice.CooperativeLevel = D3DERR_DEVICENOTRESET;
    RenderDevice.bSetResFails = 1;
    Manager()->Tick(0.f);
    // The status stays as it was after the failure, so the next Tick tries again.
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_NeedsReset);
    EXPECT_TEXT_EQ(RenderDevice.Calls, Lines({TEXT("SetRes 1024 768 0 4 1 60")}));

    // Only the result of SetRes changes here, which shows that its success is what lets the device
    // become ready.
    RenderDevice.bSetResFails = 0;
    Manager()->Tick(0.f);
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);
}

TEST_F(FlashDeviceStateTest, ElevenRestartsWithoutADisplayedFrameAreReported)
{
    SetUpManager();
    // Each restart succeeds by itself; what adds up is that no frame is displayed in between.
    for (INT Restart = 0; Restart < 11; ++Restart)
    {
        Manager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
        Manager()->Tick(0.f);
    }
    EXPECT_EQ(Manager()->GetReconfigureCount(), 11);
    Manager()->SetDeviceStatus(GFxUIManager::DS_NeedsReset);
    FLogCapture Log;
    // Called directly rather than through Tick to see its result: after eleven restarts the next
    // attempt is refused and logged.
    EXPECT_FALSE(Manager()->ValidateDeviceStatus());
    EXPECT_TRUE(Log.Contains(TEXT("GFx Device Reconfigure failed!!")));

    // Once a frame has been displayed the same check passes again, so the limit applies to
    // restarts in a row and not to their total.
    Manager()->SucceedDisplay();
    EXPECT_TRUE(Manager()->ValidateDeviceStatus());
}

TEST_F(FlashDeviceStateTest, LosingTheDeviceDropsTheStateBlockAndPreparesTheRunningRenderer)
{
    SetUpManager()->OnLostDevice();
    EXPECT_EQ(Manager()->GetStateBlock(), nullptr);
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL PrepareForReset")}));

    // A renderer that has not started, or is due for a restart anyway, must not be prepared for
    // the reset.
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
    // The loss drops the state block, so the block found after the reset must be a new one.
    SetUpManager()->OnLostDevice();
    Scaleform::KitJournal().Empty();
    ASSERT_TRUE(Manager()->ResetDevice(&RenderDevice));
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL RestoreAfterReset")}));
    EXPECT_NE(Manager()->GetStateBlock(), nullptr);

    Scaleform::KitJournal().Empty();
    // A recreated device makes the old HAL resources useless, so the HAL is stopped and started
    // instead of restored.
    RenderDevice.bResetRecreatedDevice = 1;
    ASSERT_TRUE(Manager()->ResetDevice(&RenderDevice));
    EXPECT_TEXT_EQ(Scaleform::KitJournal(), Lines({TEXT("HAL Stop"), TEXT("HAL Start")}));
    EXPECT_EQ(Manager()->GetDeviceStatus(), GFxUIManager::DS_Ready);

    Scaleform::KitFaults().bRestoreAfterResetFails = true;
    // Back to the restore path, since a recreated device would be restarted and never meet the
    // failing restore.
    RenderDevice.bResetRecreatedDevice = 0;
    EXPECT_FALSE(Manager()->ResetDevice(&RenderDevice));
}

TEST_F(FlashDeviceStateTest, AResetBeforeSetUpFails)
{
    EXPECT_FALSE(Manager()->ResetDevice(&RenderDevice));
}

TEST_F(FlashDeviceStateTest, StatesAreCapturedAroundDrawingOnlyWithAStateBlock)
{
    // There is no state block yet, so this call must do nothing. The count of 1 below belongs to
    // the call after SetUpManager.
    Manager()->CaptureState();
    SetUpManager()->CaptureState();
    Manager()->ApplyState();
    EXPECT_EQ(Manager()->GetStateBlock()->CaptureCount, 1);
    EXPECT_EQ(Manager()->GetStateBlock()->ApplyCount, 1);
    // The argument is not the flag value itself: 0 switches on the value 2, and clearing with 0
    // takes it off again.
    Manager()->SetViewportFlags(0);
    EXPECT_EQ(Manager()->GetHAL()->ViewportFlags, 2u);
    Manager()->ClearViewportFlags(0);
    EXPECT_EQ(Manager()->GetHAL()->ViewportFlags, 0u);
}

// A driver fault while the device state is saved or put back names the step, the state block and
// whether the state was captured in the unwind log.
TEST_F(FlashDeviceStateTest, AFaultAroundDrawingNamesTheStateBlockInTheUnwindLog)
{
    FD3D9StateBlock* Block = SetUpManager()->GetStateBlock();
    const FString Address = Hex("%llx", Block);
    const struct
    {
        const char* Step;
        // A member pointer lets both operations run through the same check.
        void (GFxUIManager::*Operation)();
        const TCHAR* Name;
        const TCHAR* Captured;
    } Cases[] = {{"capture", &GFxUIManager::CaptureState, TEXT("GFxUIManager::CaptureState"), TEXT("0")},
                 {"apply", &GFxUIManager::ApplyState, TEXT("GFxUIManager::ApplyState"), TEXT("1")}};
    for (const auto& Case : Cases)
    {
        // Faults are off while the apply row makes its capture, so that row logs a captured state
        // of 1. The capture row throws before the state counts as captured and logs 0.
        Block->bFaults = 0;
        if (Case.Operation == &GFxUIManager::ApplyState)
            Manager()->CaptureState();
        Block->bFaults = 1;
        FLogCapture Log;
        EXPECT_THROW((Manager()->*Case.Operation)(), FD3DDriverFault) << Case.Step;
        EXPECT_TEXT_EQ(FThrowingLog::UnwindLines(Log),
                       Lines({Case.Name, *(TEXT("m_pStateBlock:") + Address + TEXT(", m_bDeviceCaptured:") + Case.Captured)}))
            << Case.Step;
    }
}

// An exception out of a device reset leaves the renderer, the device and the host's count of
// failed resets in the unwind log after the reset's name.
TEST_F(FlashDeviceStateTest, AFailingResetLeavesTheRendererAndDeviceInTheUnwindLog)
{
    // With the state block dropped, the reset has to create a new one, and that is the call made
    // to fail on the next line.
    SetUpManager()->OnLostDevice();
    RenderDevice.D3DDevice.CreateStateBlockResult = D3DERR_OUTOFVIDEOMEMORY;
    // Any recognisable number would do; it has to come back in the last line as "DeviceResetFail:
    // 3".
    GQvDeviceResetFail = 3;
    FLogCapture Log;
    {
        // Makes the warning logged for the failure throw a QvException. The block ends its life
        // before the unwind lines are read.
        FThrowingLog Failing(NAME_Warning);
        EXPECT_THROW(Manager()->ResetDevice(&RenderDevice), QvException);
    }
    const TArray<FString> Unwind = FThrowingLog::UnwindLines(Log);
    ASSERT_GE(Unwind.Num(), 3);
    const FString Expected[] = {TEXT("GFxUIManager::ResetDevice"),
                                TEXT("Hal: 0x") + Hex("%08llX", Manager()->GetHAL()) + TEXT(", Device: 0x") +
                                    Hex("%08llX", &RenderDevice.D3DDevice),
                                TEXT("DeviceResetFail: 3")};
    // Compares the last three lines, because inner functions may have added their own before the
    // reset's.
    for (INT Index = 0; Index < 3; ++Index)
        EXPECT_TEXT_EQ(Unwind[Unwind.Num() - 3 + Index], Expected[Index]);
}

// An exception while the texture manager is made leaves the renderer, the device, the last
// query's result, the render thread and the renderer's command queue in the unwind log.
TEST_F(FlashDeviceStateTest, AFailingTextureManagerLeavesTheRendererDeviceAndThreadInTheUnwindLog)
{
    SetUpManager();
    // The failing capability query both triggers the exception and supplies the result expected in
    // the log.
    RenderDevice.D3DDevice.GetDeviceCapsResult = D3DERR_INVALIDCALL;
    FLogCapture Log;
    {
        FThrowingLog Failing(NAME_Critical);
        // 7 stands for the render thread and must reappear as "ThreadID=7".
        EXPECT_THROW(Manager()->CreateCustomTextureManager_Direct3D(&RenderDevice.D3DDevice, Manager()->GetHAL(), 7),
                     QvException);
    }
    const TArray<FString> Unwind = FThrowingLog::UnwindLines(Log);
    ASSERT_EQ(Unwind.Num(), 3);
    char Result[16];
    // The result is logged in lower-case hexadecimal without a prefix: D3DERR_INVALIDCALL gives
    // "8876086c". The cast is needed because the code is a negative signed value, while "%x" takes
    // an unsigned one.
    std::snprintf(Result, sizeof(Result), "%x", static_cast<unsigned>(D3DERR_INVALIDCALL));
    const FString Expected[] = {TEXT("GFxUIManager::CreateCustomTextureManager_Direct3D"),
                                TEXT("GFx::HAL=0x") + Hex("%llX", Manager()->GetHAL()) + TEXT(", Direct3DDevice=0x") +
                                    Hex("%llX", &RenderDevice.D3DDevice) + TEXT(", Result=") + FString::FromUtf8(Result),
                                TEXT("ThreadID=7, ThreadCommandQueue=0x0")};
    for (INT Index = 0; Index < 3; ++Index)
        EXPECT_TEXT_EQ(Unwind[Index], Expected[Index]);
}

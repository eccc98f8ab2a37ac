/*
 * Checks what the device does to clips, alpha and origin before a call reaches its canvas. A test
 * sets state on the device, makes a draw call and compares what the canvas recorded with numbers
 * worked out by hand. A fresh canvas and device are built for each fixture test, so no base clip
 * or origin carries over.
 */
#include "PaintTest.h"

#include "TextureRegistry.h"

namespace
{
class DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Canvas.SetRasterize(0);
        Device = new NCGDevice;
        Device->RegisterDevice(&Canvas);
    }

    void TearDown() override
    {
        Device->ConditionalDestroy();
        delete Device;
    }

    const FCanvasCall& LastCall() const { return Canvas.GetCalls().Last(); }

    // TearDown runs before the members are destroyed, so the canvas outlives the device registered
    // on it.
    UCanvas Canvas{256, 256};
    NCGDevice* Device = nullptr;
};

struct FClipCase
{
    UBOOL bBaseClip;
    NCRect Rect;
    FCanvasClip Expected;
};

class DeviceClipTest : public DeviceTest, public ::testing::WithParamInterface<FClipCase>
{
};
}

TEST_P(DeviceClipTest, ClipLiesWithinTheBaseClipAndNeverHasANegativeSize)
{
    const FClipCase& Case = GetParam();
    if (Case.bBaseClip)
        Device->SetBaseClip(1, NCRect{10, 10, 100, 100});
    Device->SetClip(Case.Rect);
    EXPECT_EQ(LastCall().Op, COP_SetClip);
    EXPECT_EQ(Canvas.GetClip(), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceClipTest,
                         ::testing::Values(FClipCase{0, NCRect{0, 0, 50, 50}, FCanvasClip{0, 0, 50, 50}},
                                           FClipCase{1, NCRect{0, 0, 50, 50}, FCanvasClip{10, 10, 40, 40}},
                                           FClipCase{1, NCRect{200, 200, 10, 10}, FCanvasClip{200, 200, 0, 0}},
                                           FClipCase{1, NCRect{20.7f, 30.2f, 5.9f, 5.9f},
                                                     FCanvasClip{20, 30, 5, 5}}));

TEST_F(DeviceTest, BaseClipIntersectsUnlessReplaced)
{
    NCRect Base;
    EXPECT_FALSE(Device->IsUseBaseClip(Base));
    Device->SetBaseClip(0, NCRect{0, 0, 100, 100});
    // The overlap runs from 50 to 100 across and from 60 to 100 down, hence 50 by 40.
    Device->SetBaseClip(0, NCRect{50, 60, 100, 100});
    ASSERT_TRUE(Device->IsUseBaseClip(Base));
    EXPECT_EQ(Base, (NCRect{50, 60, 50, 40}));
    // Nothing is shared with the clip before, so the size falls to 0 at the new position.
    Device->SetBaseClip(0, NCRect{200, 200, 10, 10});
    Device->IsUseBaseClip(Base);
    EXPECT_EQ(Base, (NCRect{200, 200, 0, 0}));
    // The first argument 1 replaces the clip; an intersection with the empty one above would stay
    // empty.
    Device->SetBaseClip(1, NCRect{1, 2, 3, 4});
    Device->IsUseBaseClip(Base);
    EXPECT_EQ(Base, (NCRect{1, 2, 3, 4}));
    Device->ReleaseBaseClip();
    EXPECT_FALSE(Device->IsUseBaseClip(Base));
}

TEST_F(DeviceTest, FullAlphaStandsForTheDeviceAlphaHalvedInTransparencyMode)
{
    Device->SetAlpha(200);
    // An alpha of 100 passes through unchanged, while 255 is replaced by the device alpha of 200.
    // Transparency halves just the replaced value, 200 to 100.
    EXPECT_EQ(Device->GetFinalAlpha(100), 100);
    EXPECT_EQ(Device->GetFinalAlpha(255), 200);
    Device->SetTransparency(1);
    EXPECT_EQ(Device->GetFinalAlpha(255), 100);
    EXPECT_EQ(Device->GetFinalAlpha(100), 100);
}

TEST_F(DeviceTest, OriginStackBalancesAndOffsetsEveryPosition)
{
    Device->SetOrg(1.f, 2.f);
    Device->PushOrg(NCPoint{10.f, 5.f});
    Device->PushOrg(NCPoint{1.f, 1.f});
    Device->PopOrg();
    EXPECT_EQ(Device->GetOrg(), (NCPoint{11.f, 7.f}));
    Device->DrawRect(3, 4, 5, 6, FColor(1, 2, 3), 7);
    EXPECT_EQ(LastCall().Op, COP_DrawRect);
    EXPECT_EQ(LastCall().X, 14.f);
    EXPECT_EQ(LastCall().Y, 11.f);
    Device->PopOrg();
    // Both pushes are already undone, so this pop finds the stack empty and must leave the base
    // origin alone.
    Device->PopOrg();
    EXPECT_EQ(Device->GetOrg(), (NCPoint{1.f, 2.f}));
}

TEST_F(DeviceTest, BoxIsFourLinesSharingTheirEnds)
{
    Device->DrawBox(10, 20, 30, 40, FColor(255, 0, 0));
    const TArray<FCanvasCall>& Calls = Canvas.GetCalls();
    ASSERT_EQ(Calls.Num(), 4);
    // Top, bottom, left, right: the far edges lie at 10 + 30 = 40 and 20 + 40 = 60.
    const FLOAT Expected[4][4] = {{10, 20, 40, 20}, {10, 60, 40, 60}, {10, 20, 10, 60}, {40, 20, 40, 60}};
    for (INT Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Calls[Index].Op, COP_DrawLine);
        EXPECT_EQ(Calls[Index].X, Expected[Index][0]);
        EXPECT_EQ(Calls[Index].Y, Expected[Index][1]);
        EXPECT_EQ(Calls[Index].X2, Expected[Index][2]);
        EXPECT_EQ(Calls[Index].Y2, Expected[Index][3]);
    }
}

TEST_F(DeviceTest, TexturesThatAreMissingOrEmptyAreSkipped)
{
    UTexture Empty(TEXT("Test.Empty"), FImage());
    Device->DrawTexture(0, 0, 10, 10, 0, 0, 1, 1, nullptr, static_cast<BYTE>(255), 0);
    Device->DrawTexture(0, 0, 10, 10, 0, 0, 1, 1, &Empty, static_cast<BYTE>(255), 0);
    Device->DrawStretchedTexture(0.f, 0.f, 10.f, 10.f, &Empty, 0, 255);
    Device->DrawTextureFloat(0.f, 0.f, 10.f, 10.f, 0.f, 0.f, 1.f, 1.f, nullptr);
    EXPECT_EQ(Canvas.GetCalls().Num(), 0);
    EXPECT_EQ(Device->DrawTextW(0, 0, nullptr, nullptr, 0), 0);
    EXPECT_EQ(Canvas.GetCalls().Num(), 0);
}

TEST_F(DeviceTest, TextureDrawsCarryTheOriginAndTheFinalAlpha)
{
    UTexture* White = LoadEngineTexture(TEXT("Default.WhiteTexture"));
    Device->SetAlpha(128);
    Device->SetOrg(5.f, 6.f);
    Device->DrawTexture(1, 2, 10, 10, 0, 0, 4, 4, White, FColor(10, 20, 30, 255), 3);
    EXPECT_EQ(LastCall().Op, COP_DrawTile);
    EXPECT_EQ(LastCall().X, 6.f);
    EXPECT_EQ(LastCall().Y, 8.f);
    EXPECT_EQ(LastCall().Color, FColor(10, 20, 30, 128));
    EXPECT_EQ(LastCall().Flag, 3);

    Device->DrawMaskedTexture(1.f, 2.f, 3.f, 4.f, 0.f, 0.f, 4.f, 4.f, 9.f, White, 40);
    EXPECT_EQ(LastCall().Op, COP_DrawMaskedTile);
    EXPECT_EQ(LastCall().Style, 5);
    EXPECT_EQ(LastCall().Alpha, 40);
    // The masked draw went out with style 5 and must leave style 1 behind for later draws.
    EXPECT_EQ(Canvas.GetStyle(), 1);

    // The recorded position is the bare origin, so the leading 8, 8 does not shift the tile.
    Device->DrawRotateTextureWithMask(8, 8, 0, 0, 4, 4, White, White, 0.5f, 255);
    EXPECT_EQ(LastCall().Op, COP_DrawRotatingMaskedTile);
    EXPECT_EQ(LastCall().X, 5.f);
    EXPECT_EQ(LastCall().Y, 6.f);
    EXPECT_EQ(LastCall().Alpha, 128);
}

TEST(NCGDeviceMeasureTest, MeasuringANullTextGivesZero)
{
    // Starts away from zero, so the zeros below prove that the call writes both fields.
    FTextSize Size{5.f, 5.f};
    EXPECT_EQ(NCGDevice::GetTextSize(nullptr, Size, 0), 0);
    EXPECT_EQ(Size.Width, 0.f);
    EXPECT_EQ(Size.Height, 0.f);
}

// The inventory weight gauge: its level at each threshold, the percentage text, the pending change
// overlay in its two looks, its limits, the pet's record, its tooltip and its control API.
#include "GaugesTest.h"

#include "Handles/UUIAPI_WINDOW.h"
#include "ItemWindows/NCInvenWeightWnd.h"
#include "PetRecord.h"
#include "UserRecord.h"
#include "WorldPlayer.h"

#include <limits>

namespace
{
const TCHAR* const Step = TEXT("Test.Weight.Step");
const TCHAR* const Back = TEXT("Test.Weight.Back");
const TCHAR* const Warn = TEXT("Test.Weight.Warn");
const TCHAR* const Added = TEXT("Test.Weight.Added");
// The gauge at (20, 150) in the frame, at (120, 250) on the canvas, 200 wide.
constexpr INT GaugeLeft = 120;
constexpr INT GaugeWidth = 200;

class WeightGaugeTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        GaugesTest::SetUp();
        for (INT Level = 1; Level <= NCInvenWeightWnd::LevelCount; ++Level)
            RegisterTextures({*FString::Printf(TEXT("%s%d"), Step, Level), *FString::Printf(TEXT("%s%d"), Back, Level)});
        RegisterTextures({Warn, Added});
        Engine.GetWorldView()->Users.Set(9, &Player);
        PlayerBody.Place(Engine, 9);
        Player.MaxWeight = 1000;
    }

    NCInvenWeightWnd* AddGauge()
    {
        auto* Gauge = new NCInvenWeightWnd;
        Gauge->SetWindowName(TEXT("Weight"), 0);
        Gauge->SetPosition(20.f, 150.f, static_cast<FLOAT>(GaugeWidth), 10.f);
        EXPECT_NE(Frame->RegisterChildWindow(Gauge, NCWS_Shown), nullptr);
        Gauge->SetTextureWidth(0);
        Gauge->SetTextureHeight(8);
        Gauge->SetTextureStep(FString(), Step, FString());
        Gauge->SetTextureBack(FString(), Back, FString());
        Gauge->SetTextureWarn(FString(), Warn, FString());
        Gauge->SetTextureAdded(FString(), Added, FString());
        return Gauge;
    }

    // The middle pieces drawn at the last paint, "texture x+width" relative to the gauge.
    TArray<FString> Pieces() const
    {
        TArray<FString> Found;
        for (const FTextureDraw& Draw : TextureDraws(TEXT("Test.Weight.")))
            Found.AddItem(FString::Printf(TEXT("%s %d+%d"), *Draw.Texture, Draw.X - GaugeLeft, Draw.Width));
        return Found;
    }

    // The digit string of the last paint.
    FString LastText() const
    {
        const TArray<FCanvasSpecialCall> Digits = DigitStrings();
        return Digits.Num() > 0 ? Digits.Last().Text : FString();
    }

    // The alpha the canvas was given for the digit string of the last paint; -1 without one.
    INT LastTextAlpha() const
    {
        const TArray<FCanvasSpecialCall> Digits = DigitStrings();
        return Digits.Num() > 0 ? Digits.Last().Alpha : -1;
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

FString Piece(const TCHAR* Texture, INT Level, INT X, INT Width)
{
    return Level > 0 ? FString::Printf(TEXT("%s%d %d+%d"), Texture, Level, X, Width)
                     : FString::Printf(TEXT("%s %d+%d"), Texture, X, Width);
}
}

TEST_F(WeightGaugeTest, TheLevelFollowsTheShareCarriedAtEachThreshold)
{
    AddGauge();
    const struct
    {
        INT Current;
        INT Level;
        const TCHAR* Text;
        INT Filled;
    } Cases[] = {{500, 1, TEXT("50.00%"), 100},  {501, 2, TEXT("50.10%"), 100},  {666, 2, TEXT("66.60%"), 133},
                 {667, 3, TEXT("66.70%"), 133},  {800, 3, TEXT("80.00%"), 160},  {801, 4, TEXT("80.10%"), 160},
                 {1000, 4, TEXT("100.00%"), 200}, {1500, 4, TEXT("100.00%"), 200}, {-20, 1, TEXT("0.00%"), 0}};
    for (const auto& Case : Cases)
    {
        Player.CurrentWeight = Case.Current;
        Paint();
        TArray<FString> Expected({Piece(Back, Case.Level, 0, GaugeWidth)});
        if (Case.Filled > 0)
            Expected.AddItem(Piece(Step, Case.Level, 0, Case.Filled));
        EXPECT_TEXT_EQ(Pieces(), Expected) << Case.Current;
        EXPECT_TEXT_EQ(LastText(), FString(Case.Text)) << Case.Current;
        // The percentage is drawn in the device's own digits at full alpha.
        EXPECT_EQ(LastTextAlpha(), 255) << Case.Current;
    }
    EXPECT_EQ(NCInvenWeightWnd::GetLevel(100.1f), 4);
}

// An addition that fills the bar warns; a smaller one shows as added; a reduction covers the
// filled part it takes away. The change never takes the weight outside 0 and the maximum.
TEST_F(WeightGaugeTest, APendingChangeOverlaysThePartItWouldFillOrEmpty)
{
    NCInvenWeightWnd* Gauge = AddGauge();
    const struct
    {
        INT Current;
        SQWORD Change;
        FString Overlay;
    } Cases[] = {{900, 300, Piece(Warn, 0, 180, 20)},
                 {900, 50, Piece(Added, 0, 180, 10)},
                 {100, -300, Piece(Added, 0, 0, 20)},
                 {100, 0, FString()}};
    for (const auto& Case : Cases)
    {
        Player.CurrentWeight = Case.Current;
        Gauge->ZeroWeight();
        if (Case.Change > 0)
            Gauge->AddWeight(Case.Change);
        else
            Gauge->ReduceWeight(-Case.Change);
        Paint();
        const TArray<FString> Drawn = Pieces();
        ASSERT_EQ(Drawn.Num(), Case.Overlay.IsEmpty() ? 2 : 3) << Case.Change;
        if (!Case.Overlay.IsEmpty())
        {
            EXPECT_TEXT_EQ(Drawn[2], Case.Overlay) << Case.Change;
        }
    }
    // A change the gauge cannot hold stays at the end of the 64-bit range, never wrapping to the
    // other sign.
    Gauge->ZeroWeight();
    Gauge->AddWeight(std::numeric_limits<SQWORD>::max());
    Gauge->AddWeight(5);
    EXPECT_EQ(Gauge->GetAddedWeight(), std::numeric_limits<SQWORD>::max());
    Gauge->ZeroWeight();
    Gauge->ReduceWeight(std::numeric_limits<SQWORD>::max());
    Gauge->ReduceWeight(5);
    EXPECT_EQ(Gauge->GetAddedWeight(), std::numeric_limits<SQWORD>::min());
}

// A gauge whose record is gone keeps what it last showed; it never shows another gauge's load.
TEST_F(WeightGaugeTest, AGaugeWithoutItsRecordNeverShowsAnotherGaugesLoad)
{
    NCInvenWeightWnd* PlayerGauge = AddGauge();
    NCInvenWeightWnd* PetGauge = AddGauge();
    PetGauge->SetPosition(20.f, 180.f, static_cast<FLOAT>(GaugeWidth), 10.f);
    PetGauge->SetTargetPet(1);
    PetInfo* Pet = Console->GetPetInfo();
    ASSERT_NE(Pet, nullptr);
    Pet->MaxWeight = 1000;
    Pet->CurrentWeight = 300;
    Player.CurrentWeight = 500;
    const auto TextOf = [this](NCInvenWeightWnd* Gauge) {
        const NCRect Rect = Gauge->GetWindowRect();
        FString Found;
        for (const FCanvasSpecialCall& Call : DigitStrings())
        {
            if (Call.Y >= Rect.Y && Call.Y < Rect.Y + Rect.Height)
                Found = Call.Text;
        }
        return Found;
    };
    Paint();
    EXPECT_TEXT_EQ(TextOf(PlayerGauge), FString(TEXT("50.00%")));
    EXPECT_TEXT_EQ(TextOf(PetGauge), FString(TEXT("30.00%")));

    SetPlayerPawn(Engine, nullptr);
    ASSERT_EQ(Console->GetPlayerInfo(), nullptr);
    Paint();
    EXPECT_TEXT_EQ(TextOf(PlayerGauge), FString(TEXT("50.00%")));
    EXPECT_TEXT_EQ(TextOf(PetGauge), FString(TEXT("30.00%")));
}

// A pet gauge reads the pet's record and shows no pending change; without a maximum nothing
// overlays and the share is 0.
TEST_F(WeightGaugeTest, APetGaugeShowsThePetsWeightWithoutAPendingChange)
{
    NCInvenWeightWnd* Gauge = AddGauge();
    Gauge->SetTargetPet(1);
    Gauge->AddWeight(100);
    PetInfo* Pet = Console->GetPetInfo();
    ASSERT_NE(Pet, nullptr);
    Pet->MaxWeight = 400;
    Pet->CurrentWeight = 100;
    Paint();
    EXPECT_TEXT_EQ(Pieces(), TArray<FString>({Piece(Back, 1, 0, GaugeWidth), Piece(Step, 1, 0, 50)}));
    Pet->MaxWeight = 0;
    Paint();
    EXPECT_TEXT_EQ(LastText(), FString(TEXT("0.00%")));
}

// While the player's record exists, every post paint asks for the weights of the gauge's record
// and draws the answer as a short tooltip whose bottom-left corner is 3 pixels into the gauge;
// without the player's record nothing is asked or drawn, for a pet gauge too.
TEST_F(WeightGaugeTest, TheTooltipShowsTheRecordsWeightsOnlyWhileThePlayerIsKnown)
{
    HearTooltipRequests();
    TooltipAnswer = TooltipContent();
    NCInvenWeightWnd* Gauge = AddGauge();
    Player.CurrentWeight = 500;
    PetInfo* Pet = Console->GetPetInfo();
    ASSERT_NE(Pet, nullptr);
    Pet->MaxWeight = 400;
    Pet->CurrentWeight = 100;
    const FCanvasClip Box{GaugeLeft + 3, 250 + 3 - 30, 70, 30};
    const struct
    {
        INT bPet;
        UBOOL bPlayerKnown;
        const TCHAR* Text;
    } Cases[] = {{0, 1, TEXT("[500]/[1000]")}, {1, 1, TEXT("[100]/[400]")}, {0, 0, nullptr}, {1, 0, nullptr}};
    for (const auto& Case : Cases)
    {
        Gauge->SetTargetPet(Case.bPet);
        if (Case.bPlayerKnown)
            PlayerBody.Place(Engine, 9);
        else
            SetPlayerPawn(Engine, nullptr);
        Journal().Empty();
        const FCanvasClip Drawn = PostPaintBox(Gauge);
        const TArray<FString> Requests = TooltipRequests();
        if (!Case.Text)
        {
            EXPECT_EQ(Requests.Num(), 0) << Case.bPet;
            EXPECT_EQ(Drawn, FCanvasClip()) << Case.bPet;
            continue;
        }
        ASSERT_EQ(Requests.Num(), 1) << Case.bPet;
        EXPECT_TEXT_EQ(ParamValue(Requests[0], TEXT("Text")), Case.Text);
        EXPECT_EQ(Drawn, Box) << Case.bPet;
    }
}

TEST_F(WeightGaugeTest, TheControlAPIChangesThePendingWeight)
{
    NCInvenWeightWnd* Gauge = AddGauge();
    Gauge->SetFullPathName(TEXT("Gauges.Weight"));
    UUIAPI_INVENWEIGHT* Api = Cast<UUIAPI_INVENWEIGHT>(UObject::StaticConstructObject(
        UUIAPI_INVENWEIGHT::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Api, nullptr);
    const auto Run = [&](const TCHAR* Native, SQWORD Weight, UBOOL bWithWeight) {
        FScriptCall Call;
        Call.String(TEXT("Gauges.Weight"));
        if (bWithWeight)
            Call.Struct(FINT64(Weight));
        EXPECT_TRUE(Call.Run(Api, Native));
    };
    Run(TEXT("AddWeight"), 5000000000LL, 1);
    EXPECT_EQ(Gauge->GetAddedWeight(), 5000000000LL);
    Run(TEXT("ReduceWeight"), 5000000010LL, 1);
    EXPECT_EQ(Gauge->GetAddedWeight(), -10);
    Run(TEXT("ZeroWeight"), 0, 0);
    EXPECT_EQ(Gauge->GetAddedWeight(), 0);
    delete Api;
}

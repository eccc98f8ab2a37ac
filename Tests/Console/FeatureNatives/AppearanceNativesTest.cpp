// The appearance natives: the hair shop's previews on the player's own pawn and its hair event,
// the player's dyes from the dye cache, and the item appearance change requests.
#include "FeatureNativesTest.h"
#include "PlayerPawn.h"

#include "UserRecord.h"
#include "WorldView.h"
#include "Binding/AppearanceAPI.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCHennaData.h"

// Runs the hair, dye and item look natives by name and checks what each one leaves behind on the
// pawn, in the user record, in an event or in a sent request. The fixture owns one pawn and one
// user record, ties both to id 55 and registers them with the engine and the world view, so a
// native that looks up the player works on members the test can read directly. The dye test fills
// the console's dye cache instead and reads it back through out parameters.
class AppearanceNativesTest : public FeatureNativesTest
{
protected:
    static constexpr INT PlayerID = 55;
    static constexpr INT MeshType = 3;

    void SetUp() override
    {
        FeatureNativesTest::SetUp();
        Pawn.ObjectID = PlayerID;
        Player.MeshType = MeshType;
        SetPlayerPawn(Engine, &Pawn);
        Engine.GetWorldView()->Users.Set(PlayerID, &Player);
        // Three ids make 0 to 2 the valid extended indices: index 1 is 702 and index 3 is the
        // first one refused. The hair event reports the same size as maxHairNum=3.
        GQvGameData->SetExtendedHairList(MeshType, {701, 702, 703});
    }

    void TearDown() override
    {
        // The engine and the world view were given addresses of fixture members, so both let go of
        // them before the fixture is destroyed.
        SetPlayerPawn(Engine, nullptr);
        Engine.GetWorldView()->Users.Empty();
        FeatureNativesTest::TearDown();
    }

    // The push order is the order in which the native reads its parameters. The values are
    // captured by copy because the returned function runs after this one has ended.
    static FArguments HairInfo(UBOOL bExtended, INT Index, UBOOL bSetColor, BYTE R, BYTE G, BYTE B)
    {
        return [=](FScriptCall& Call) { Call.Bool(bExtended).Int(Index).Bool(bSetColor).Byte(R).Byte(G).Byte(B); };
    }

    APawn Pawn;
    User Player;
};

TEST_F(AppearanceNativesTest, TheHairPreviewChoosesFromTheExtendedListOrByIndex)
{
    // Row one looks index 1 up in the extended list and gets 702. Row two takes index 4 as the
    // hair id itself, without the list. Row three asks for extended index 3, past the end, so the
    // user's hair stays as reset.
    const struct
    {
        FArguments Arguments;
        UBOOL bUseNewHair;
        INT NewHairID;
        INT HairColor;
    } Cases[] = {
        {HairInfo(1, 1, 1, 10, 20, 30), 1, 702, 102},
        {HairInfo(0, 4, 1, 10, 20, 30), 0, 4, 0},
        {HairInfo(1, 3, 0, 10, 20, 30), 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        // Without this reset, row three would still show the hair id 4 of row two and could not
        // prove that nothing was chosen.
        Player.UseNewHair(0, 0);
        Player.HairColor = 0;
        Pawn.SetUseDynamicHairColor(0, FColor());
        RunOn<UHairshopAPI>(TEXT("ApplyCharHairInfo"), Case.Arguments);
        EXPECT_EQ(Player.bUseNewHair, Case.bUseNewHair);
        EXPECT_EQ(Player.NewHairID, Case.NewHairID);
        EXPECT_EQ(Player.HairColor, Case.HairColor);
        // Holds for row three too, where the colour flag is 0 and the index is refused: the pawn's
        // colour does not depend on the hair choice.
        EXPECT_TRUE(Pawn.bUseDynamicHairColor);
        EXPECT_EQ(Pawn.GetDynamicHairColor(), FColor(10, 20, 30, 255));
    }
    Player.bUseHairExData = 1;
    RunOn<UHairshopAPI>(TEXT("ApplyHairType"), Ints({2}));
    EXPECT_EQ(Player.NewHairID, 703);
}

TEST_F(AppearanceNativesTest, TheHairEventCarriesTheColourAsFractions)
{
    constexpr INT HairInfoEvent = 9410;
    Listen({HairInfoEvent});
    Player.bUseHairExData = 1;
    // Each component is divided by 255, so green 128 becomes 0.501961.
    Pawn.SetUseDynamicHairColor(1, FColor(255, 128, 0, 255));
    RunOn<UHairshopAPI>(TEXT("UpdateCharHairInfo"));
    const TArray<FString> Params = EventParams(HairInfoEvent);
    ASSERT_EQ(Params.Num(), 1);
    // The colour components are plain numbers, not wrapped as texts are.
    EXPECT_TEXT_EQ(Params[0], FString(TEXT("bUseHairExData=1 maxHairNum=3 colorR=1.000000 colorG=0.501961 "
                                           "colorB=0.000000")));

    // The pawn stays set but its user record is gone. Both natives must then do nothing: the event
    // count stays at 1 and the pawn keeps its colour.
    Engine.GetWorldView()->Users.Empty();
    RunOn<UHairshopAPI>(TEXT("UpdateCharHairInfo"));
    RunOn<UHairshopAPI>(TEXT("ApplyCharHairInfo"), HairInfo(0, 1, 0, 1, 2, 3));
    EXPECT_EQ(EventParams(HairInfoEvent).Num(), 1);
    EXPECT_EQ(Pawn.GetDynamicHairColor(), FColor(255, 128, 0, 255));
}

TEST_F(AppearanceNativesTest, DyesAreReadFromTheCache)
{
    NCHennaData* Hennas = Console->GetDataManager()->GetHennaData();
    ASSERT_NE(Hennas, nullptr);
    Hennas->AddHennaInfo(11, 1);
    Hennas->AddHennaInfo(12, 0);
    EXPECT_EQ((CallOn<UHennaAPI, INT>(TEXT("GetHennaInfoCount"))), 2);
    // Entries come back in the order they were added. Index 2 equals the count and -1 lies below
    // the range; both fail.
    const struct
    {
        INT Index;
        bool bFound;
        INT First;
        INT Second;
    } Cases[] = {{0, true, 11, 1}, {1, true, 12, 0}, {2, false, -1, -1}, {-1, false, -1, -1}};
    for (const auto& Case : Cases)
    {
        // No row expects 5, so the -1 values prove that a failed call still writes both outs.
        INT First = 5;
        INT Second = 5;
        const UBOOL bFound = CallOn<UHennaAPI, UBOOL>(
            TEXT("GetHennaInfo"), [&](FScriptCall& Call) { Call.Int(Case.Index).Variable(First).Variable(Second); });
        EXPECT_EQ(bFound != 0, Case.bFound) << Case.Index;
        EXPECT_EQ(First, Case.First) << Case.Index;
        EXPECT_EQ(Second, Case.Second) << Case.Index;
    }
    INT First = 5;
    INT Second = 5;
    const FArguments PremiumOuts = [&](FScriptCall& Call) { Call.Variable(First).Variable(Second); };
    EXPECT_FALSE((CallOn<UHennaAPI, UBOOL>(TEXT("GetPremiumHennaInfo"), PremiumOuts)));
    EXPECT_EQ(First, -1);
    EXPECT_EQ((CallOn<UHennaAPI, INT>(TEXT("GetPremiumHennaPeriod"))), 0);
    // The outs receive the first and third values, 30 and 1; the middle one, 3600, is read through
    // the period native.
    Hennas->AddPremiumHennaInfo(30, 3600, 1);
    EXPECT_TRUE((CallOn<UHennaAPI, UBOOL>(TEXT("GetPremiumHennaInfo"), PremiumOuts)));
    EXPECT_EQ(First, 30);
    EXPECT_EQ(Second, 1);
    EXPECT_EQ((CallOn<UHennaAPI, INT>(TEXT("GetPremiumHennaPeriod"))), 3600);
}

TEST_F(AppearanceNativesTest, AppearanceChangeRequests)
{
    // Only the server id travels, so class 7 never shows. Server id 0 stops a request, and in a
    // pair a 0 in the second item is enough, yet the item with class -1 and server id 0 is sent as
    // -1.
    ExpectSendsOn<UItemLookChangeAPI>({
        {TEXT("RequestExTryToPut_Shape_Shifting_TargetItem"), IDs({ItemID(7, 12)}),
         {TEXT("RequestExTryToPut_Shape_Shifting_TargetItem 12")}},
        {TEXT("RequestExTryToPut_Shape_Shifting_TargetItem"), IDs({ItemID(7, 0)}), {}},
        {TEXT("RequestExTryToPut_Shape_Shifting_EnchantSupportItem"), IDs({ItemID(7, 12), ItemID(8, 13)}),
         {TEXT("RequestExTryToPut_Shape_Shifting_EnchantSupportItem 12|13")}},
        {TEXT("RequestExTryToPut_Shape_Shifting_EnchantSupportItem"), IDs({ItemID(7, 12), ItemID(8, 0)}), {}},
        {TEXT("RequestItemLookChange"), IDs({ItemID(7, 12)}), {TEXT("RequestShape_Shifting_Item 12")}},
        {TEXT("RequestItemLookChange"), IDs({ItemID(-1, 0)}), {TEXT("RequestShape_Shifting_Item -1")}},
        {TEXT("RequestItemLookChange"), IDs({ItemID(7, 0)}), {}},
        {TEXT("RequestExCancelItemLookChange"), {}, {TEXT("RequestExCancelShape_Shifting_Item")}},
    });
}

// UUIDATA_RAID, UUIDATA_RECIPE, UUIDATA_REFINERYOPTION, UUIDATA_STATICOBJECT, UUIDATA_TRANSFORM
// and UUIDATA_TUTORIALLIST through the call builder: the records' values, their neutral answers or
// no write without them, recipe materials, the offering test and the names of server objects.
#include "DataNativesTest.h"

#include "NetworkHandler.h"
#include "GameData/NCInventoryManager.h"

#include <limits>
#include <tuple>

namespace
{
// The ids that follow, raid 4 and recipe 13, are asked for as records that do not exist, so no
// test may store them.
constexpr INT RaidQueen = 3;
constexpr INT RecipePotion = 12;
// Herb is a material of the potion and Gem is not, which decides whether either may be offered for
// it.
constexpr INT Herb = 700;
constexpr INT Gem = 701;

// Each test starts with one raid and one recipe in the game data. The other records, the inventory
// and the offering state are set by the tests that need them, and the static helpers build the
// arguments and item rows for the offering test.
class RecordNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        FDataNativesTest::SetUp();
        FQvRaidData Queen;
        Queen.RaidID = RaidQueen;
        Queen.MonsterID = 2900;
        Queen.MonsterLevel = 60;
        Queen.MonsterZone = 14;
        Queen.Location = FVector(5.f, 6.f, 7.f);
        // Both levels are above 127, so they come back right only if read as unsigned bytes; as a
        // signed byte 200 would be -56.
        Queen.RecommendMinLevel = 200;
        Queen.RecommendMaxLevel = 250;
        Queen.Description = TEXT("The queen of the nest.");
        GQvGameData->SetRaidData(Queen);

        FQvRecipeData Potion;
        Potion.Index = RecipePotion;
        Potion.RecipeItemID = 1666;
        Potion.RecipePairID = 40;
        Potion.ProductItemID = 1060;
        // Also above 127, so that a signed byte would show as -56 instead of 200.
        Potion.RecipeItemCrystalType = 200;
        Potion.RecipeItemDescription = TEXT("Makes a potion.");
        Potion.RecipeItemIconName = TEXT("icon.recipe");
        // Each material is an item id, the number needed and a recipe id: three of Herb with
        // recipe 0, and one of 1864 with recipe 9.
        Potion.Materials = {FQvRecipeMaterial{Herb, 3, 0}, FQvRecipeMaterial{1864, 1, 9}};
        Potion.Level = 1;
        Potion.ProductCount = 2;
        Potion.MpConsume = 30;
        Potion.SuccessRate = 70;
        Potion.bMultipleProduct = 1;
        GQvGameData->SetRecipeData(Potion);
    }

    static FArguments Offered(INT ClassID, INT ServerID, INT Kind)
    {
        // The item goes in as a struct and the kind after it. The values are captured by copy
        // because the callable is run after this function has returned.
        return [=](FScriptCall& Call) { Call.Struct(ScriptID(ClassID, ServerID)).Int(Kind); };
    }
    // An item the game data lets be offered.
    static void SetOfferableRow(INT ClassID)
    {
        FQvItemDataBase Row = ItemRow(TEXT("Gem"));
        // Value and rule together let the item through. The stone in the offering test gets
        // neither and is refused.
        Row.OfferingValue = 10;
        Row.OfferingRule = -1;
        GQvItemData->SetItemData(ClassID, Row);
    }
};

TEST_F(RecordNativesTest, RaidValuesOrNoWrite)
{
    struct FCase
    {
        const TCHAR* Native;
        INT Found;
    };
    for (const FCase& Case : {FCase{TEXT("GetRaidMonsterID"), 2900}, FCase{TEXT("GetRaidMonsterLevel"), 60},
                              FCase{TEXT("GetRaidMonsterZone"), 14}})
    {
        EXPECT_EQ(RaidNatives::Call<INT>(Case.Native, Ints({RaidQueen}), 77), Case.Found) << FString(Case.Native).ToUtf8();
        // Raid 4 has no record, and the 77 comes back because the native writes nothing.
        EXPECT_EQ(RaidNatives::Call<INT>(Case.Native, Ints({4}), 77), 77) << FString(Case.Native).ToUtf8();
    }
    EXPECT_EQ(RaidNatives::Call<FVector>(TEXT("GetRaidLoc"), Ints({RaidQueen})), FVector(5.f, 6.f, 7.f));
    EXPECT_TEXT_EQ(RaidNatives::Call<FString>(TEXT("GetRaidDescription"), Ints({RaidQueen})), TEXT("The queen of the nest."));
    EXPECT_TEXT_EQ(RaidNatives::Call<FString>(TEXT("GetRaidDescription"), Ints({4}), FString(TEXT("kept"))), TEXT("kept"));

    // Even with a row stored under it, id 0 is not a valid raid.
    FQvRaidData Unnumbered;
    Unnumbered.RaidID = 0;
    GQvGameData->SetRaidData(Unnumbered);
    for (const auto& [RaidID, bValid] : {std::pair{RaidQueen, 1}, std::pair{0, 0}, std::pair{4, 0}})
        EXPECT_EQ(RaidNatives::Call<UBOOL>(TEXT("IsValidData"), Ints({RaidID}), 7), bValid) << RaidID;
}

TEST_F(RecordNativesTest, RaidRecommendedLevelsAsBytesOrLeftAsTheyWere)
{
    // Negative start values cannot be mistaken for a level read from an unsigned byte, and the two
    // differ so that a swap would show.
    INT MinLevel = -5;
    INT MaxLevel = -6;
    const auto Read = [&](INT RaidID) {
        RaidNatives::Run(TEXT("GetRaidRecommendLevel"), [&](FScriptCall& Call) {
            Call.Int(RaidID).Variable(MinLevel).Variable(MaxLevel);
        });
    };
    // The unknown raid is read first, while the start values are still there to be kept.
    Read(4);
    EXPECT_EQ(MinLevel, -5);
    EXPECT_EQ(MaxLevel, -6);
    Read(RaidQueen);
    EXPECT_EQ(MinLevel, 200);
    EXPECT_EQ(MaxLevel, 250);
}

TEST_F(RecordNativesTest, RecipeValuesOrTheirAnswerWithoutTheRecipe)
{
    struct FCase
    {
        const TCHAR* Native;
        INT Found;
        INT Missing;
    };
    // Unlike the raid natives, these always write: -1 for a value without its recipe, and 0 for
    // the flag.
    for (const FCase& Case : {FCase{TEXT("GetRecipeProductID"), 1060, -1}, FCase{TEXT("GetRecipeProductNum"), 2, -1},
                              FCase{TEXT("GetRecipeLevel"), 1, -1}, FCase{TEXT("GetRecipeMpConsume"), 30, -1},
                              FCase{TEXT("GetRecipeSuccessRate"), 70, -1}, FCase{TEXT("GetRecipeCrystalType"), 200, -1},
                              FCase{TEXT("GetRecipeIsMultipleProduct"), 1, 0}})
    {
        EXPECT_EQ(RecipeNatives::Call<INT>(Case.Native, Ints({RecipePotion}), 77), Case.Found) << FString(Case.Native).ToUtf8();
        EXPECT_EQ(RecipeNatives::Call<INT>(Case.Native, Ints({13}), 77), Case.Missing) << FString(Case.Native).ToUtf8();
    }
    for (const auto& [Native, Found] : {std::pair{TEXT("GetRecipeDescription"), TEXT("Makes a potion.")},
                                        std::pair{TEXT("GetRecipeIconName"), TEXT("icon.recipe")}})
    {
        EXPECT_TEXT_EQ(RecipeNatives::Call<FString>(Native, Ints({RecipePotion})), Found);
        EXPECT_TEXT_EQ(RecipeNatives::Call<FString>(Native, Ints({13}), FString(TEXT("x"))), TEXT(""));
    }
    // The item id is put together from two fields: RecipeItemID 1666 becomes the ClassID and
    // RecipePairID 40 the ServerID.
    const FItemID Recipe = RecipeNatives::Call<FItemID>(TEXT("GetRecipeItemID"), Ints({RecipePotion}));
    EXPECT_EQ(Recipe.ClassID, 1666);
    EXPECT_EQ(Recipe.ServerID, 40);
    // Starts as 5 and 5, so the zeros below prove that an id was written for the unknown recipe.
    const FItemID Missing = RecipeNatives::Call<FItemID>(TEXT("GetRecipeItemID"), Ints({13}), ScriptID(5, 5));
    EXPECT_EQ(Missing.ClassID, 0);
    EXPECT_EQ(Missing.ServerID, 0);
}

TEST_F(RecordNativesTest, RecipeMaterialsAsAParameterText)
{
    // The parameters are added in the order expected of the native, as the texts are compared
    // whole: the count, then id, number needed and recipe for each material.
    NCParam Expected;
    Expected.AddParam(TEXT("Count"), 2);
    for (const auto& [Index, ID, Needed, Recipe] : {std::tuple{0, Herb, 3, 0}, std::tuple{1, 1864, 1, 9}})
    {
        Expected.AddParam(FString::Printf(TEXT("ID_%d"), Index), ID);
        Expected.AddParam(FString::Printf(TEXT("NeededNum_%d"), Index), Needed);
        Expected.AddParam(FString::Printf(TEXT("RecipeID_%d"), Index), Recipe);
    }
    EXPECT_TEXT_EQ(RecipeNatives::Call<FString>(TEXT("GetRecipeMaterialItem"), Ints({RecipePotion})), Expected.GetText());

    // A recipe without materials still gives a text with a count of 0, while an unknown recipe
    // leaves the variable as it was. A caller can tell the two apart.
    FQvRecipeData Bare;
    Bare.Index = 14;
    GQvGameData->SetRecipeData(Bare);
    NCParam CountOnly;
    CountOnly.AddParam(TEXT("Count"), 0);
    EXPECT_TEXT_EQ(RecipeNatives::Call<FString>(TEXT("GetRecipeMaterialItem"), Ints({14})), CountOnly.GetText());
    EXPECT_TEXT_EQ(RecipeNatives::Call<FString>(TEXT("GetRecipeMaterialItem"), Ints({13}), FString(TEXT("kept"))), TEXT("kept"));
}

TEST_F(RecordNativesTest, AnItemMayBeOfferedOnlyWhenEveryTestPasses)
{
    SetOfferableRow(Gem);
    // Herb gets the same row as Gem, so its refusal below can only come from being a material of
    // the potion.
    SetOfferableRow(Herb);
    FQvItemDataBase Plain = ItemRow(TEXT("Stone"));
    GQvItemData->SetItemData(702, Plain);
    // Only kind 0 has an offering set up at this point, which is why the same gem is refused for
    // kind 1 at the end of the cases.
    Console->SetRecipeOfferingData(0, RecipePotion, 1000);
    NCInventoryManager* Inventory = Console->GetInventoryManager();
    // Record takes the server id first and the class id second, the other way round from Offered.
    Inventory->AddInvenItem(Record(1, Gem));
    Inventory->AddInvenItem(Record(2, Herb));
    Inventory->AddInvenItem(Record(3, 702));
    // Has the same class as item 1, which passes. ItemType 3 is the only difference and is enough
    // to refuse it.
    ItemSlotRecord QuestGem = Record(4, Gem);
    QuestGem.ItemType = 3;
    Inventory->AddInvenItem(QuestGem);
    ItemSlotRecord TimedGem = Record(5, Gem);
    // A running period is likewise the only thing that sets this gem apart from item 1.
    TimedGem.CurrentPeriod = 60;
    Inventory->AddInvenItem(TimedGem);

    struct FCase
    {
        INT ClassID;
        INT ServerID;
        INT Kind;
        UBOOL bOfferable;
    };
    // The first case passes every test and each of the others fails one: a material of the recipe,
    // a row without offering values, item type 3, a limited period, a server id not in the
    // inventory, and a kind with no offering set up.
    for (const FCase& Case : {FCase{Gem, 1, 0, 1}, FCase{Herb, 2, 0, 0}, FCase{702, 3, 0, 0}, FCase{Gem, 4, 0, 0},
                              FCase{Gem, 5, 0, 0}, FCase{Gem, 9, 0, 0}, FCase{Gem, 1, 1, 0}})
        EXPECT_EQ(RecipeNatives::Call<UBOOL>(TEXT("IsOfferingItem"), Offered(Case.ClassID, Case.ServerID, Case.Kind), 7),
                  Case.bOfferable)
            << Case.ClassID << " " << Case.ServerID << " " << Case.Kind;

    // The gem refused for kind 1 above now passes, and after the reset it fails for kind 0. The
    // offering state is kept for each kind on its own.
    Console->SetRecipeOfferingData(1, RecipePotion, 1000);
    EXPECT_EQ(RecipeNatives::Call<UBOOL>(TEXT("IsOfferingItem"), Offered(Gem, 1, 1), 7), 1);
    Console->ResetRecipeOfferingData(0);
    EXPECT_EQ(RecipeNatives::Call<UBOOL>(TEXT("IsOfferingItem"), Offered(Gem, 1, 0), 7), 0);
}

TEST_F(RecordNativesTest, TheOfferedValueRaisesTheRateUpToWhatIsMissing)
{
    // The potion succeeds at 70, so 30 is missing, and 1000 offered fills all of it. 500 gives 500
    // * 30 / 1000 = 15, and 2000 would give 60 but is held at 30. -40 gives -1.2, cut to -1, and
    // -20 gives -0.6, cut to 0. There is no floor at zero; the lowest input stops at the smallest
    // INT.
    Console->SetRecipeOfferingData(0, RecipePotion, 1000);
    EXPECT_EQ(Console->GetRecipeOfferingID(0), RecipePotion);
    // A negative offering lowers the rate; truncation is toward zero, and a huge one cannot overflow.
    for (const auto& [Offered, Rate] :
         {std::pair{SQWORD(500), 15}, std::pair{SQWORD(2000), 30}, std::pair{SQWORD(0), 0}, std::pair{SQWORD(-500), -15},
          std::pair{SQWORD(-40), -1}, std::pair{SQWORD(-20), 0}, std::pair{std::numeric_limits<SQWORD>::max(), 30},
          std::pair{std::numeric_limits<SQWORD>::min(), std::numeric_limits<INT>::min()}})
        EXPECT_EQ(Console->RefreshRecipeOfferingRate(Offered, 0), Rate) << Offered;
    // Nothing was set for kind 1, so the same 500 raises nothing there.
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 1), 0);
    // A reset kind gives -1 as its recipe id and a rate of 0, whatever is offered.
    Console->ResetRecipeOfferingData(0);
    EXPECT_EQ(Console->GetRecipeOfferingID(0), -1);
    EXPECT_EQ(Console->RefreshRecipeOfferingRate(500, 0), 0);
}

TEST_F(RecordNativesTest, RefineryOptionsByIdOrMinusOneAndFalse)
{
    FQvRefineryOptionData Option;
    Option.Quality = 3;
    Option.Descriptions[0] = TEXT("P.Atk +10");
    Option.Descriptions[1] = TEXT("M.Atk +5");
    Option.Descriptions[2] = TEXT("");
    GQvGameData->SetRefineryOptionData(8, Option);
    EXPECT_EQ(RefineryOptionNatives::Call<INT>(TEXT("GetQuality"), Ints({8}), 77), 3);
    // An unknown option answers -1, while the description native below answers 0 and leaves its
    // three texts alone.
    EXPECT_EQ(RefineryOptionNatives::Call<INT>(TEXT("GetQuality"), Ints({9}), 77), -1);

    FString First(TEXT("a")), Second(TEXT("b")), Third(TEXT("c"));
    const auto Describe = [&](INT OptionID) {
        return RefineryOptionNatives::Call<UBOOL>(TEXT("GetOptionDescription"), [&](FScriptCall& Call) {
            Call.Int(OptionID).Variable(First).Variable(Second).Variable(Third);
        }, 7);
    };
    // The unknown option is asked first, while the start texts are still in place.
    EXPECT_EQ(Describe(9), 0);
    EXPECT_TEXT_EQ(First, TEXT("a"));
    EXPECT_EQ(Describe(8), 1);
    EXPECT_TEXT_EQ(First, TEXT("P.Atk +10"));
    EXPECT_TEXT_EQ(Second, TEXT("M.Atk +5"));
    EXPECT_TEXT_EQ(Third, TEXT(""));
}

TEST_F(RecordNativesTest, ServerObjectsAndTheirNames)
{
    // The gate has no name of its own and is named through StaticObjectID 60 in the name table.
    // The banner carries its own name, which takes the place of that lookup.
    FQvServerObjectInfo Gate;
    Gate.StaticObjectID = 60;
    Gate.Type = 2;
    Gate.HP = 300;
    Gate.MaxHP = 900;
    Gate.bShowHP = 1;
    FQvServerObjectInfo Banner;
    Banner.bHasOwnName = 1;
    Banner.Name = TEXT("Lion Banner");
    Banner.StaticObjectID = 61;
    // The map is keyed by the server id, 501 and 502, and not by the StaticObjectID in the record.
    Engine.GetNetworkHandler()->ServerObjects.Set(501, Gate);
    Engine.GetNetworkHandler()->ServerObjects.Set(502, Banner);
    GQvGameData->SetTableName(QVNAMES_StaticObject, 60, TEXT("Castle Gate"));
    // No server object is stored under 503. The row shows that the name lookup then takes the
    // server id itself as the static object id.
    GQvGameData->SetTableName(QVNAMES_StaticObject, 503, TEXT("Old Well"));

    struct FNumberCase
    {
        const TCHAR* Native;
        INT Gate;
    };
    for (const FNumberCase& Case : {FNumberCase{TEXT("GetServerObjectHP"), 300}, FNumberCase{TEXT("GetServerObjectMaxHP"), 900},
                                    FNumberCase{TEXT("GetServerObjectType"), 2}, FNumberCase{TEXT("GetStaticObjectShowHP"), 1},
                                    FNumberCase{TEXT("GetServerObjectNameID"), 60}})
    {
        EXPECT_EQ(StaticObjectNatives::Call<INT>(Case.Native, Ints({501}), 77), Case.Gate) << FString(Case.Native).ToUtf8();
        EXPECT_EQ(StaticObjectNatives::Call<INT>(Case.Native, Ints({504}), 77), 0) << FString(Case.Native).ToUtf8();
    }
    // The banner has StaticObjectID 61, but as it uses its own name the name id is given as 0.
    EXPECT_EQ(StaticObjectNatives::Call<INT>(TEXT("GetServerObjectNameID"), Ints({502}), 77), 0);

    struct FNameCase
    {
        INT ServerID;
        const TCHAR* Name;
    };
    // The four ways to a name, in turn: the table through the object's static id, the object's own
    // name, the table through the server id, and the fixed text when none of these exists.
    for (const FNameCase& Case : {FNameCase{501, TEXT("Castle Gate")}, FNameCase{502, TEXT("Lion Banner")},
                                  FNameCase{503, TEXT("Old Well")}, FNameCase{504, TEXT("NoNameStaticObject")}})
        EXPECT_TEXT_EQ(StaticObjectNatives::Call<FString>(TEXT("GetServerObjectName"), Ints({Case.ServerID})), Case.Name)
            << Case.ServerID;
    EXPECT_TEXT_EQ(StaticObjectNatives::Call<FString>(TEXT("GetStaticObjectName"), Ints({60})), TEXT("Castle Gate"));
    // This native takes a static object id and looks only in the name table, so the banner's own
    // name is not found through 61.
    EXPECT_TEXT_EQ(StaticObjectNatives::Call<FString>(TEXT("GetStaticObjectName"), Ints({61})), TEXT("NoNameStaticObject"));
}

TEST_F(RecordNativesTest, TransformationNpcAndTutorialMarks)
{
    FQvTransformData Bear;
    Bear.TransformID = 5;
    Bear.Level = 2;
    Bear.NpcID = 1234;
    GQvGameData->SetTransformData(Bear);
    EXPECT_EQ(TransformNatives::Call<INT>(TEXT("GetNpcID"), Ints({5, 2}), 77), 1234);
    // The record is found by id and level together: the same id at level 1 gives 0 and not 1234.
    EXPECT_EQ(TransformNatives::Call<INT>(TEXT("GetNpcID"), Ints({5, 1}), 77), 0);

    Console->GetDataManager()->TutorialListMark(9);
    // The test asks only for a value other than 0, not for 1, and starts from 0 so that a native
    // that wrote nothing would fail.
    EXPECT_NE(TutorialListNatives::Call<INT>(TEXT("CheckTutorial"), Ints({9}), 0), 0);
    // A neighbour of the marked 9, a negative number and 1024 all answer 0. The start value 77
    // shows that the 0 is really written.
    for (INT Unmarked : {8, -1, 1024})
        EXPECT_EQ(TutorialListNatives::Call<INT>(TEXT("CheckTutorial"), Ints({Unmarked}), 77), 0) << Unmarked;
}
}

// The feature natives that answer from the engine's game data: the two-material enchant
// combinations and the material places' candidates (UNewEnchantAPI), the ensoul tables
// (UUIDATA_ENSOUL) and the clan hall decorations (UUIDATA_AGIT).
#include "DataNativesTest.h"

#include "Binding/EnchantAPI.h"
#include "Binding/ScriptStructsContent.h"
#include "GameData/NCInventoryManager.h"

namespace
{
using NewEnchantNatives = TDataNatives<UNewEnchantAPI>;
using EnsoulNatives = TDataNatives<UUIDATA_ENSOUL>;
using AgitNatives = TDataNatives<UUIDATA_AGIT>;

// Fills only the first and fourth results, the fourth being the first plus 3: a Result of 500
// gives 500 and 503. The two differ so that a test can tell which place an out parameter was read
// from.
FQvEnchantCombinationData Combination(INT First, INT Second, INT Result, BYTE bNoFail)
{
    FQvEnchantCombinationData Record;
    Record.FirstClassID = First;
    Record.SecondClassID = Second;
    Record.Result[0] = Result;
    Record.Result[3] = Result + 3;
    Record.bNoFailResultEffect = bNoFail;
    return Record;
}

class FeatureDataNativesTest : public FDataNativesTest
{
protected:
    static FString ParamOf(const FString& Text, const TCHAR* Key) { return ParamValue(Text, Key); }

    // Inventory: unlocked 1 (class 10), 2 (class 10), locked 3 (class 10), 4 (class 20), 5 (class
    // 30); equipped: 6 (class 20).
    void FillItems()
    {
        // The three classes get item rows before any inventory record refers to them.
        for (INT ClassID : {10, 20, 30})
            GQvItemData->SetItemData(ClassID, ItemRow(TEXT("Material")));
        NCInventoryManager* Inventory = Console->GetInventoryManager();
        ASSERT_NE(Inventory, nullptr);
        Inventory->AddInvenItem(Record(1, 10));
        Inventory->AddInvenItem(Record(2, 10));
        ItemSlotRecord Locked = Record(3, 10);
        // The lock is the only thing that sets item 3 apart from items 1 and 2, so its absence
        // from the expected lists can come from nothing else.
        Locked.SecurityLock = 1;
        Inventory->AddInvenItem(Locked);
        Inventory->AddInvenItem(Record(4, 20));
        Inventory->AddInvenItem(Record(5, 30));
        // Item 6 shares class 20 with the unequipped item 4, so a native that looked in the wrong
        // list would return the wrong server id.
        Inventory->AddEquipItem(Record(6, 20));
    }

    // The server ids a material selection lists, after its count was checked.
    static TArray<INT> Materials(const TCHAR* Native, INT First, INT Second)
    {
        TArray<FItemInfo> Items;
        // The array starts with one default record. If the native appended instead of replacing,
        // an extra id would lead each list returned here.
        Items.AddItem(FItemInfo());
        const INT Count = NewEnchantNatives::Call<INT>(Native, [&](FScriptCall& Call) {
            Call.Int(First).Int(Second).Variable(Items);
        });
        // This expectation does not stop the helper, since a fatal assertion can't be used in a
        // function that returns a value.
        EXPECT_EQ(Count, Items.Num());
        TArray<INT> IDs;
        for (const FItemInfo& Item : Items)
            IDs.AddItem(Item.ServerID);
        return IDs;
    }
};
}

// Checks that lookup takes the pair in its stored order and stops at the first match, so a later
// record for the same pair changes neither the results nor the flag.
TEST_F(FeatureDataNativesTest, TheFirstCombinationStoredForAPairAnswers)
{
    // With no combination stored the answer is false, the same as for a pair whose flag is 0.
    EXPECT_FALSE(NewEnchantNatives::Call<UBOOL>(TEXT("IsNoFailResultEffectType"), Ints({10, 20})));
    GQvGameData->AddEnchantCombination(Combination(10, 20, 500, 1));
    // Same pair as the line above with another result and the opposite flag. If the last record
    // won, the tests below would see 600 and false.
    GQvGameData->AddEnchantCombination(Combination(10, 20, 600, 0));
    GQvGameData->AddEnchantCombination(Combination(10, 30, 700, 0));
    EXPECT_TRUE(NewEnchantNatives::Call<UBOOL>(TEXT("IsNoFailResultEffectType"), Ints({10, 20})));
    EXPECT_FALSE(NewEnchantNatives::Call<UBOOL>(TEXT("IsNoFailResultEffectType"), Ints({10, 30})));
    const struct
    {
        INT First;
        INT Second;
        bool bFound;
        INT Result1;
        // 10+20 gives 500 and 503 from the first record, and 10+30 gives 700 and 703. The reversed
        // pair 20+10 is not found, because the order of the two materials counts.
        INT Result4;
    } Cases[] = {{10, 20, true, 500, 503}, {10, 30, true, 700, 703}, {20, 10, false, -9, -9}};
    for (const auto& Case : Cases)
    {
        // The value -9 appears in no record, so it shows that a failed lookup leaves the out
        // parameters as they were.
        INT Results[4] = {-9, -9, -9, -9};
        const UBOOL bFound = NewEnchantNatives::Call<UBOOL>(TEXT("GetResultItemForEnchant"), [&](FScriptCall& Call) {
            Call.Int(Case.First).Int(Case.Second);
            // The loop variable must be a reference: the native writes through it into the Results
            // array, one out parameter for each place.
            for (INT& Out : Results)
                Call.Variable(Out);
        });
        EXPECT_EQ(bFound != 0, Case.bFound) << Case.First << "+" << Case.Second;
        EXPECT_EQ(Results[0], Case.Result1);
        EXPECT_EQ(Results[3], Case.Result4);
    }
}

TEST_F(FeatureDataNativesTest, MaterialPlacesListUnlockedCandidatesOnce)
{
    // The items are in place before the first call, so the empty list that follows comes from the
    // missing combinations and not from an empty inventory.
    FillItems();
    const TCHAR* const FromInven = TEXT("GetMaterialItemForEnchantFromInven");
    const TCHAR* const FromEquip = TEXT("GetMaterialItemForEnchantFromEquip");
    // Without a combination table only the chosen pair's classes are listed.
    EXPECT_EQ(Materials(FromInven, -1, -1), TArray<INT>{});
    GQvGameData->AddEnchantCombination(Combination(10, 20, 500, 0));
    GQvGameData->AddEnchantCombination(Combination(10, 30, 600, 0));
    GQvGameData->AddEnchantCombination(Combination(20, 30, 700, 0));
    // -1 stands for a place not chosen yet. With both open, the classes that come first in a
    // combination count, 10 and 20, giving 1, 2 and 4; class 10 heads two combinations but its
    // items appear once. With 10 chosen, its partners 20 and 30 give 4 and 5. Class 30 heads no
    // combination, so nothing is listed. With 10 and 30 both chosen, the items of these two
    // classes are listed.
    const struct
    {
        const TCHAR* Native;
        INT First;
        INT Second;
        TArray<INT> ServerIDs;
    } Cases[] = {
        {FromInven, -1, -1, {1, 2, 4}},
        {FromInven, 10, -1, {4, 5}},
        {FromInven, 30, -1, {}},
        {FromInven, 10, 30, {1, 2, 5}},
        {FromEquip, -1, -1, {6}},
        {FromEquip, 10, -1, {6}},
    };
    // Item 3 would show up in the first and fourth cases if the lock were ignored. The equipped
    // cases answer 6 alone, as inventory items are not mixed in.
    for (const auto& Case : Cases)
        EXPECT_EQ(Materials(Case.Native, Case.First, Case.Second), Case.ServerIDs)
            << Utf8(Case.Native) << " " << Case.First << "/" << Case.Second;
}

TEST_F(FeatureDataNativesTest, EnsoulFeesAreChosenBySelectors)
{
    // Each entry's item id encodes where it sits: (list + 1) * 100 + entry, with entry + 1 as its
    // count. Entry 1 of list 3 is therefore item 401 with count 2, and a wrong choice of list or
    // entry shows in the id.
    FQvEnsoulFeeData Fee;
    // (other, 1), (other, other), (1, 1), (1, other), extraction for 1, for any other value.
    for (INT List = 0; List < FQvEnsoulFeeData::ListCount; ++List)
        for (INT Entry = 0; Entry < 2; ++Entry)
            Fee.Lists[List].AddItem(FQvEnsoulFeeEntry{(List + 1) * 100 + Entry, Entry + 1});
    // The last list, extraction for any other value, is left without entries so that the
    // extraction query with selector 0 has something to fail on.
    Fee.Lists[5].Empty();
    GQvGameData->SetEnsoulFeeData(9, Fee);
    const struct
    {
        INT FeeKey;
        INT First;
        INT Second;
        INT Number;
        // A null item id marks a case that must not be found.
        const TCHAR* ItemID;
    } Cases[] = {
        {9, 2, 1, 1, TEXT("100")}, {9, 0, 5, 2, TEXT("201")}, {9, 1, 1, 1, TEXT("300")},
        {9, 1, 7, 2, TEXT("401")}, {9, 1, 1, 0, nullptr},      {9, 1, 1, 3, nullptr},
        {8, 1, 1, 1, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // The text is reset for each case, so a failed call can be seen to leave it alone.
        FString Text = TEXT("kept");
        const UBOOL bFound = EnsoulNatives::Call<UBOOL>(TEXT("GetEnsoulFeeInfo"), [&](FScriptCall& Call) {
            Call.Int(Case.FeeKey).Int(Case.First).Int(Case.Second).Int(Case.Number).Variable(Text);
        });
        EXPECT_EQ(bFound != 0, Case.ItemID != nullptr) << Case.First << "/" << Case.Second << "#" << Case.Number;
        if (Case.ItemID)
            EXPECT_TEXT_EQ(ParamOf(Text, TEXT("ItemId")), FString(Case.ItemID));
        else
            EXPECT_TEXT_EQ(Text, FString(TEXT("kept")));
    }
    FString Text = TEXT("kept");
    // The lambda captures Text by reference, so successive calls see what the one before left. The
    // failing selector is tried first, while the text still reads "kept".
    const auto Extraction = [&](INT Selector) {
        return EnsoulNatives::Call<UBOOL>(TEXT("GetEnsoulExtractionFeeInfo"),
                                          [&](FScriptCall& Call) { Call.Int(9).Int(Selector).Variable(Text); });
    };
    EXPECT_FALSE(Extraction(0));
    EXPECT_TEXT_EQ(Text, FString(TEXT("kept")));
    EXPECT_TRUE(Extraction(1));
    // Selector 1 takes list 4. It describes the whole list in one text: the number of entries,
    // then numbered keys that count from 1, so ItemId_1 is 500 and ItemCount_2 is 2.
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("FeeItemCount")), FString(TEXT("2")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("ItemId_1")), FString(TEXT("500")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("ItemCount_2")), FString(TEXT("2")));
}

TEST_F(FeatureDataNativesTest, SoulStonesOptionsAndSlots)
{
    FQvEnsoulStoneData Stone;
    // The slot type and the option ids are the values that must come back in the text; options are
    // numbered from 0 there, unlike the fee entries.
    Stone.SlotType = 2;
    Stone.OptionIDs = {31, 32};
    // A stated count beyond the options held is bounded by them.
    Stone.OptionCount = 40;
    GQvGameData->SetEnsoulStoneData(77, Stone);
    FString Text;
    EXPECT_TRUE(EnsoulNatives::Call<UBOOL>(TEXT("GetEnsoulStoneInfo"), [&](FScriptCall& Call) {
        Call.Struct(ScriptID(77)).Variable(Text);
    }));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("SlotType")), FString(TEXT("2")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("NumOfOption")), FString(TEXT("2")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("OptionId_0")), FString(TEXT("31")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("OptionId_1")), FString(TEXT("32")));
    // The key is missing from the text, which reads as an empty string. It shows that the 40
    // stated above did not lead to a third option.
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("OptionId_2")), FString());

    FQvEnsoulOptionData Option(TEXT("Might"));
    Option.OptionStep = 3;
    Option.IconPanelTexture = TEXT("Icon.Panel");
    Option.ExtractionItemID = 900;
    // Only option 31 gets a record. Option 32 is listed by the stone but unknown here, so asking
    // for it fails below.
    GQvGameData->SetEnsoulOptionData(31, Option);
    EXPECT_TRUE(EnsoulNatives::Call<UBOOL>(TEXT("GetEnsoulOptionInfo"), [&](FScriptCall& Call) {
        Call.Int(31).Variable(Text);
    }));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("OptionName")), FString(TEXT("Might")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("OptionStep")), FString(TEXT("3")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("IconPanelTex")), FString(TEXT("Icon.Panel")));
    EXPECT_TEXT_EQ(ParamOf(Text, TEXT("ExtractionItemID")), FString(TEXT("900")));
    EXPECT_FALSE(EnsoulNatives::Call<UBOOL>(TEXT("GetEnsoulOptionInfo"), [&](FScriptCall& Call) {
        Call.Int(32).Variable(Text);
    }));

    FQvItemDataBase Row = ItemRow(TEXT("Blade"));
    // Slot types count from 1 and the array from 0: type 1 reads the 2 stored here and type 2 the
    // 1 on the next line.
    Row.EnsoulSlotCounts[0] = 2;
    Row.EnsoulSlotCounts[1] = 1;
    GQvItemData->SetItemData(15, Row);
    const struct
    {
        INT ClassID;
        INT SlotType;
        INT Count;
    } Slots[] = {{15, 1, 2}, {15, 2, 1}, {15, 3, 0}, {15, 0, 0}, {16, 1, 0}};
    for (const auto& Case : Slots)
        EXPECT_EQ(EnsoulNatives::Call<INT>(TEXT("GetEnsoulSlotCount"), IDAndInts(Case.ClassID, {Case.SlotType})),
                  Case.Count)
            << Case.ClassID << "/" << Case.SlotType;
}

TEST_F(FeatureDataNativesTest, DecorationsAreSelectedByTheFilterValueAndList)
{
    GQvGameData->SetSystemString(4000, TEXT("Statue"));
    // Builds a decoration whose fifth and sixth values identify it in the results. The two lists
    // decide which filters select it.
    const auto Deco = [](INT Fifth, INT Sixth, INT NameIndex, TArray<INT> First, TArray<INT> Second) {
        FQvAgitDecoNpcData Record;
        Record.Values[0] = Fifth * 10;
        Record.Values[4] = Fifth;
        Record.Values[5] = Sixth;
        // Packs 3 into the high and 9 into the low 32 bits, which the script record gives back as
        // DecoValueA and DecoValueB. The cast comes before the shift because a 32-bit integer
        // can't be shifted by 32.
        Record.Value64 = (SQWORD(3) << 32) + 9;
        Record.Pairs.AddItem(FQvAgitDecoNpcPair{57, 100});
        Record.NameIndex = NameIndex;
        Record.FirstList = First;
        Record.SecondList = Second;
        return Record;
    };
    // Both single lookups write to this one record, so the second must clear the name that the
    // first one left.
    FAgitDecoNPCData Data;
    const auto GetDeco = [&](INT ID) {
        return AgitNatives::Call<UBOOL>(TEXT("GetDecoNPCInfo"),
                                        [&](FScriptCall& Call) { Call.Int(ID).Variable(Data); });
    };
    EXPECT_FALSE(GetDeco(1));
    GQvGameData->SetAgitDecoNpcData(1, Deco(1, 11, 4000, {7}, {1, 2}));
    // Name index 10000 is one past the last system string, as the count is 10000. The decoration
    // is still found, but with an empty name.
    GQvGameData->SetAgitDecoNpcData(2, Deco(1, 12, 10000, {7, 8}, {2}));
    GQvGameData->SetAgitDecoNpcData(3, Deco(2, 21, -1, {8}, {3}));
    GQvGameData->SetAgitDecoNpcData(4, Deco(3, 31, 4000, {7}, {4}));
    EXPECT_TRUE(GetDeco(1));
    EXPECT_EQ(Data.DecoValues[4], 1);
    EXPECT_EQ(Data.DecoValueA, 3);
    EXPECT_EQ(Data.DecoValueB, 9);
    ASSERT_EQ(Data.PriceTokens.Num(), 1);
    EXPECT_EQ(Data.PriceTokens[0].TokenValue1, 57);
    EXPECT_TEXT_EQ(Data.DecoName, FString(TEXT("Statue")));
    EXPECT_TRUE(GetDeco(2));
    EXPECT_TEXT_EQ(Data.DecoName, FString());

    // A decoration is chosen when its first list holds the filter value and its second list shares
    // a value with the filter list. Value 7 with {2, 4} picks decorations 1, 2 and 4, whose fifth
    // values are 1, 1 and 3. The pairs keep one entry for each fifth value, taken from the first
    // decoration that has it, so the sixth values are 11 and 31 and the 12 is dropped.
    const struct
    {
        INT FilterValue;
        TArray<INT> FilterList;
        TArray<INT> Fifths;
        TArray<INT> PairSixths;
    } Cases[] = {
        {7, {2, 4}, {1, 1, 3}, {11, 31}},
        {8, {3, 2}, {1, 2}, {12, 21}},
        {7, {}, {}, {}},
        {9, {1, 2, 3, 4}, {}, {}},
    };
    for (const auto& Case : Cases)
    {
        TArray<FAgitDecoNPCData> Decorations;
        // Both arrays start with a default entry, so the expected lists also prove that the native
        // empties them, even when nothing is selected.
        Decorations.AddItem(FAgitDecoNPCData());
        TArray<FAgitDecoPriceToken> Pairs;
        Pairs.AddItem(FAgitDecoPriceToken());
        // The native takes the filter list as a variable, so it gets a copy and the const case
        // stays as it is.
        TArray<INT> FilterList = Case.FilterList;
        AgitNatives::Run(TEXT("GetAllDecoNPCInfo"), [&](FScriptCall& Call) {
            Call.Variable(Decorations).Variable(Pairs).Int(Case.FilterValue).Variable(FilterList);
        });
        TArray<INT> Fifths;
        for (const FAgitDecoNPCData& Found : Decorations)
            Fifths.AddItem(Found.DecoValues[4]);
        TArray<INT> PairSixths;
        for (const FAgitDecoPriceToken& Pair : Pairs)
            PairSixths.AddItem(Pair.TokenValue2);
        EXPECT_EQ(Fifths, Case.Fifths) << Case.FilterValue;
        EXPECT_EQ(PairSixths, Case.PairSixths) << Case.FilterValue;
    }
}

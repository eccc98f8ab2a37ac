// UUIDATA_ITEM through the call builder: the item row's values and their neutral answers, the
// shared walk and its filtered search, the restriction and kind texts, script records and set items.
#include "DataNativesTest.h"

#include "Globals.h"
#include "Window/NCParam.h"

namespace
{
// The ids follow one another so that the order of the walk is easy to read. ItemAbsent gets no row
// in the set-up, but two tests store one there for their own use.
constexpr INT ItemSword = 100;
constexpr INT ItemShirt = 101;
constexpr INT ItemCrystal = 102;
constexpr INT ItemSteelSword = 103;
constexpr INT ItemAbsent = 999;

class ItemNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        FDataNativesTest::SetUp();
        // The sword is the one row with all its values filled in. The other three need only a
        // name, a type and a crystal type for the walk and the search.
        FQvItemDataBase Sword = ItemRow(TEXT("Iron Sword"), QVITEM_Weapon, 1);
        Sword.AdditionalName = TEXT("Sharp");
        Sword.Description = TEXT("A plain blade.");
        Sword.IconName = TEXT("Icon.sword");
        // The texture names are a list of lists, so the inner list must exist before a name can be
        // added to it. The texture native answers with the first name of the first list.
        Sword.TexNames.AddItem(TArray<FString>());
        Sword.TexNames[0].AddItem(TEXT("Tex.sword_blade"));
        Sword.Weight = 1500;
        Sword.bCrystallizable = 1;
        Sword.bMagicWeapon = 1;
        Sword.NameClass = 7;
        Sword.InventoryType = -3;
        GQvItemData->SetItemData(ItemSword, Sword);
        GQvItemData->SetItemData(ItemShirt, ItemRow(TEXT("Leather Shirt"), QVITEM_Armor, 0));
        GQvItemData->SetItemData(ItemCrystal, ItemRow(TEXT("Blue Crystal"), QVITEM_Etc, 2));
        GQvItemData->SetItemData(ItemSteelSword, ItemRow(TEXT("Steel SWORD"), QVITEM_Weapon, 2));
    }

    // Puts the walk back on the first item. Its place carries over from one native call to the
    // next, so tests call this before each independent search.
    static INT FirstID()
    {
        return ItemNatives::Call<FItemID>(TEXT("GetFirstID")).ClassID;
    }
    // A type or crystal type of -1 does not filter. The search also moves the walk on, so calling
    // it again continues behind the item found.
    static INT FindNext(const TCHAR* Filter, INT ItemType, INT CrystalType)
    {
        return ItemNatives::Call<FItemID>(TEXT("FindNextID"), [=](FScriptCall& Call) {
                   Call.String(Filter).Int(ItemType).Int(CrystalType);
               }).ClassID;
    }
};

TEST_F(ItemNativesTest, RowValuesOrTheirNeutralAnswer)
{
    struct FTextCase
    {
        const TCHAR* Native;
        const TCHAR* Found;
    };
    for (const FTextCase& Case : {FTextCase{TEXT("GetItemName"), TEXT("Iron Sword")},
                                  FTextCase{TEXT("GetItemAdditionalName"), TEXT("Sharp")},
                                  FTextCase{TEXT("GetItemDescription"), TEXT("A plain blade.")},
                                  FTextCase{TEXT("GetItemTextureName"), TEXT("Icon.sword")},
                                  FTextCase{TEXT("GetEtcItemTextureName"), TEXT("Tex.sword_blade")}})
    {
        EXPECT_TEXT_EQ(ItemNatives::Call<FString>(Case.Native, IDAndInts(ItemSword), FString(TEXT("x"))), Case.Found)
            << FString(Case.Native).ToUtf8();
        // An item without a row must answer with an empty text. The "x" shows that the result is
        // really written and not just left alone.
        EXPECT_TEXT_EQ(ItemNatives::Call<FString>(Case.Native, IDAndInts(ItemAbsent), FString(TEXT("x"))), TEXT(""))
            << FString(Case.Native).ToUtf8();
    }
    struct FNumberCase
    {
        const TCHAR* Native;
        INT Found;
    };
    for (const FNumberCase& Case : {FNumberCase{TEXT("GetItemDataType"), QVITEM_Weapon},
                                    FNumberCase{TEXT("GetItemCrystalType"), 1}, FNumberCase{TEXT("GetItemWeight"), 1500},
                                    FNumberCase{TEXT("IsCrystallizable"), 1}, FNumberCase{TEXT("IsMagicWeapon"), 1},
                                    FNumberCase{TEXT("GetItemNameClass"), 7}})
    {
        EXPECT_EQ(ItemNatives::Call<INT>(Case.Native, IDAndInts(ItemSword), 77), Case.Found) << FString(Case.Native).ToUtf8();
        // For numbers, the neutral answer is 0, and 77 is none of the values expected.
        EXPECT_EQ(ItemNatives::Call<INT>(Case.Native, IDAndInts(ItemAbsent), 77), 0) << FString(Case.Native).ToUtf8();
    }
    // The inventory type takes a plain class id and is a signed byte.
    EXPECT_EQ(ItemNatives::Call<INT>(TEXT("GetInventoryType"), Ints({ItemSword}), 77), -3);
    EXPECT_EQ(ItemNatives::Call<INT>(TEXT("GetInventoryType"), Ints({ItemAbsent}), 77), 0);
    // Only a weapon row is a magic weapon.
    FQvItemDataBase Staff = ItemRow(TEXT("Staff"), QVITEM_Armor);
    // The flag is set on an armor row, yet the native answers 0. This row takes the place of the
    // absent item, so it may only be stored after the checks that need that id to be empty.
    Staff.bMagicWeapon = 1;
    GQvItemData->SetItemData(ItemAbsent, Staff);
    EXPECT_EQ(ItemNatives::Call<INT>(TEXT("IsMagicWeapon"), IDAndInts(ItemAbsent), 77), 0);
}

TEST_F(ItemNativesTest, TheWalkAndItsSearchStartOnlyAfterTheFirstID)
{
    EXPECT_EQ(ItemNatives::Call<INT>(TEXT("GetDataCount")), 4);
    // Before GetFirstID has run, the walk has no place to go on from, so both the next item and
    // the search answer -1 although four rows exist.
    EXPECT_EQ(ItemNatives::Call<FItemID>(TEXT("GetNextID")).ClassID, -1);
    EXPECT_EQ(FindNext(TEXT(""), -1, -1), -1);

    // The result starts as 5 and 5, so the server id of 0 must have been written by the native.
    const FItemID First = ItemNatives::Call<FItemID>(TEXT("GetFirstID"), {}, ScriptID(5, 5));
    EXPECT_EQ(First.ClassID, ItemSword);
    EXPECT_EQ(First.ServerID, 0);
    // After the last item, the walk answers -1 and stays there; it does not start again from the
    // beginning.
    for (INT Expected : {ItemShirt, ItemCrystal, ItemSteelSword, -1, -1})
        EXPECT_EQ(ItemNatives::Call<FItemID>(TEXT("GetNextID")).ClassID, Expected);
}

TEST_F(ItemNativesTest, FindNextIDFiltersFromTheItemAfterTheCurrentOne)
{
    struct FCase
    {
        const TCHAR* Filter;
        INT ItemType;
        INT CrystalType;
        INT Expected;
    };
    // The search begins behind item 100, so "sword" skips Iron Sword and finds Steel SWORD, 103.
    // Case is ignored and spaces around the word are dropped, so a filter of blanks alone matches
    // the next item, 101. Crystal type 2 first fits 102, and so does item type 5.
    for (const FCase& Case : {FCase{TEXT(""), -1, -1, ItemShirt}, FCase{TEXT(" "), -1, -1, ItemShirt},
                              FCase{TEXT("  "), -1, -1, ItemShirt}, FCase{TEXT("sword"), -1, -1, ItemSteelSword},
                              FCase{TEXT(" sWoRd "), -1, -1, ItemSteelSword}, FCase{TEXT("Cry"), -1, -1, ItemCrystal},
                              FCase{TEXT(""), -1, 2, ItemCrystal}, FCase{TEXT(""), 5, -1, ItemCrystal},
                              FCase{TEXT("axe"), -1, -1, -1}})
    {
        // Each case starts again from the first item; otherwise it would go on from where the case
        // before it stopped.
        ASSERT_EQ(FirstID(), ItemSword);
        EXPECT_EQ(FindNext(Case.Filter, Case.ItemType, Case.CrystalType), Case.Expected) << FString(Case.Filter).ToUtf8();
    }
    // The search goes on from where it stopped.
    ASSERT_EQ(FirstID(), ItemSword);
    // Items 102 and 103 both have crystal type 2. The repeated search returns one after the other,
    // then -1.
    EXPECT_EQ(FindNext(TEXT(""), -1, 2), ItemCrystal);
    EXPECT_EQ(FindNext(TEXT(""), -1, 2), ItemSteelSword);
    EXPECT_EQ(FindNext(TEXT(""), -1, 2), -1);
}

TEST_F(ItemNativesTest, RestrictionAndKindTextsFollowTheLanguage)
{
    const TCHAR* Words[] = {TEXT("Trade"), TEXT("Drop"), TEXT("Destroy"), TEXT("Store"), TEXT("Sell"), TEXT("Enchant")};
    // The word list must have an entry for each ability flag. A flag's index picks its word, so
    // flag 1 is "Drop" and flag 3 is "Store".
    for (INT Index = 0; Index < FQvItemDataBase::AbilityFlagCount; ++Index)
        GQvGameData->ItemAbilityWords[Index] = Words[Index];
    // A second word for flag 0, which some languages use: language 8 below shows "Exchange" where
    // language 2 shows "Trade".
    GQvGameData->ItemFirstAbilitySecondWord = TEXT("Exchange");
    GQvGameData->ItemRestrictionWord = TEXT("Forbidden");
    // Each code gets a text, so an empty kind below comes from the native's own choice of codes
    // and not from a missing text. Codes 0, 7 and 16 answer empty, and 15 still has its text.
    for (INT Code = 0; Code < FQvGameData::ItemKindCodeCount; ++Code)
        GQvGameData->ItemKindTexts[Code] = FString::Printf(TEXT("Kind %d"), Code);

    struct FCase
    {
        INT Language;
        TArray<INT> ClearedFlags;
        BYTE KindCode;
        const TCHAR* Restriction;
        const TCHAR* Kind;
    };
    // A cleared flag names a restriction. Languages 1 and 8 put the restriction word in front and
    // end with a full stop; 0 and 2 put it behind. Words are joined by a slash, not strictly in
    // flag order: flags 3 and 4 give "Sell/Store". With no flag cleared, the text is empty,
    // without the restriction word.
    for (const FCase& Case : {
             FCase{0, {}, 0, TEXT(""), TEXT("")},
             FCase{0, {}, 7, TEXT(""), TEXT("")},
             FCase{0, {}, 16, TEXT(""), TEXT("")},
             FCase{0, {}, 15, TEXT(""), TEXT("Kind 15")},
             FCase{1, {1, 3}, 3, TEXT("Forbidden Drop/Store."), TEXT("Kind 3")},
             FCase{0, {1, 3}, 3, TEXT("Drop/Store Forbidden"), TEXT("Kind 3")},
             FCase{0, {3, 4}, 0, TEXT("Sell/Store Forbidden"), TEXT("")},
             FCase{8, {0, 5}, 0, TEXT("Forbidden Exchange/Enchant."), TEXT("")},
             FCase{2, {0}, 0, TEXT("Trade Forbidden"), TEXT("")},
         })
    {
        // The language is a global that the native reads, so it must be set before the call.
        GLanguageType = Case.Language;
        FQvItemDataBase Row = ItemRow(TEXT("Ring"));
        for (INT Flag : Case.ClearedFlags)
            Row.AbilityFlags[Flag] = 0;
        Row.KindCode = Case.KindCode;
        // The same id is stored again for each case, and the new row replaces the last one.
        GQvItemData->SetItemData(ItemAbsent, Row);
        // Both texts start as "old", so the cases that expect an empty text also prove that the
        // native clears it.
        FString Restriction = TEXT("old");
        FString Kind = TEXT("old");
        Run<UUIDATA_ITEM>(TEXT("GetItemDescriptionAdditionData"), [&](FScriptCall& Call) {
            Call.Struct(ScriptID(ItemAbsent)).Variable(Restriction).Variable(Kind);
        });
        EXPECT_TEXT_EQ(Restriction, Case.Restriction) << Case.Language;
        EXPECT_TEXT_EQ(Kind, Case.Kind) << Case.Language;
    }
    // An id without a row empties both.
    FString Restriction = TEXT("old");
    FString Kind = TEXT("old");
    Run<UUIDATA_ITEM>(TEXT("GetItemDescriptionAdditionData"), [&](FScriptCall& Call) {
        Call.Struct(ScriptID(12345)).Variable(Restriction).Variable(Kind);
    });
    EXPECT_TEXT_EQ(Restriction, TEXT(""));
    EXPECT_TEXT_EQ(Kind, TEXT(""));
}

TEST_F(ItemNativesTest, ScriptRecordsOfAnItemOrNothingWritten)
{
    FItemInfo Info;
    // The absent item is asked for first, while the record still holds this name, to show that a
    // failed call writes nothing.
    Info.Name = TEXT("before");
    EXPECT_EQ(ItemNatives::Call<UBOOL>(TEXT("GetItemInfo"),
                                        [&](FScriptCall& Call) { Call.Struct(ScriptID(ItemAbsent)).Variable(Info); }, 7),
              0);
    EXPECT_TEXT_EQ(Info.Name, TEXT("before"));
    EXPECT_EQ(ItemNatives::Call<UBOOL>(TEXT("GetItemInfo"),
                                        [&](FScriptCall& Call) { Call.Struct(ScriptID(ItemSword)).Variable(Info); }, 7),
              1);
    EXPECT_EQ(Info.ClassID, ItemSword);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Iron Sword"));

    FString Text = TEXT("before");
    EXPECT_EQ(ItemNatives::Call<UBOOL>(TEXT("GetItemInfoString"),
                                        [&](FScriptCall& Call) { Call.Int(ItemAbsent).Variable(Text); }, 7),
              0);
    EXPECT_TEXT_EQ(Text, TEXT("before"));
    EXPECT_EQ(ItemNatives::Call<UBOOL>(TEXT("GetItemInfoString"),
                                        [&](FScriptCall& Call) { Call.Int(ItemSword).Variable(Text); }, 7),
              1);
    // The text is a parameter string, so its values are read by key, and the number comes back as
    // text.
    EXPECT_TEXT_EQ(ParamValue(Text, TEXT("classID")), TEXT("100"));
    EXPECT_TEXT_EQ(ParamValue(Text, TEXT("name")), TEXT("Iron Sword"));
}

TEST_F(ItemNativesTest, RefinedNamesKeepAPlainName)
{
    const auto Refined = [](INT First, INT Second) {
        return ItemNatives::Call<FString>(TEXT("GetRefineryItemName"), [=](FScriptCall& Call) {
            Call.String(TEXT("Iron Sword")).Int(First).Int(Second);
        });
    };
    // With no refinery option, given as 0 or -1, the name must come back without any addition.
    EXPECT_TEXT_EQ(Refined(0, 0), TEXT("Iron Sword"));
    EXPECT_TEXT_EQ(Refined(-1, 0), TEXT("Iron Sword"));
}

TEST_F(ItemNativesTest, SetItemsAnswerFromTheGameDatasSets)
{
    FQvSetItemData Set;
    FQvSetItemEffect Effect;
    // The set has one effect with two slots. Either sword fills slot 0, and only the shirt fills
    // slot 1.
    Effect.SlotCandidates = {{ItemSword, ItemSteelSword}, {ItemShirt}};
    // The piece counts run parallel to the step descriptions below: one piece gives the first
    // step, two pieces the second.
    Effect.RequiredPieceCounts = {1, 2};
    Effect.StepDescriptions = {TEXT("P. Atk. +5"), TEXT("Speed +1")};
    Set.Effects = {Effect};
    Set.EnchantConditionalCounts = {6};
    Set.EnchantEffectDescriptions = {TEXT("All +1")};
    // The set is stored under the sword's id, and the natives are asked with that id.
    GQvGameData->SetSetItemData(ItemSword, Set);

    struct FCase
    {
        const TCHAR* Native;
        TArray<INT> Ints;
        INT Found;
        INT Absent;
    };
    // The arguments after the item id are the effect and, where needed, the slot, both counted
    // from 0. Effect 0, slot 1 starts with the shirt; effect 0 has two slots and two steps. For an
    // item without a set, the enchant condition answers -1, while the others answer 0.
    for (const FCase& Case : {FCase{TEXT("GetItemSetEnchantEffectNum"), {}, 1, 0},
                              FCase{TEXT("GetSetItemEnchantConditionalValue"), {0}, 6, -1},
                              FCase{TEXT("GetSetItemFirstID"), {0, 1}, ItemShirt, 0},
                              FCase{TEXT("GetSetItemNum"), {0}, 2, 0},
                              FCase{TEXT("GetSetItemPeaceEffectNum"), {0}, 2, 0},
                              FCase{TEXT("IsExistSetItem"), {0, 1}, 1, 0}})
    {
        EXPECT_EQ(ItemNatives::Call<INT>(Case.Native, IDAndInts(ItemSword, Case.Ints), 77), Case.Found)
            << FString(Case.Native).ToUtf8();
        EXPECT_EQ(ItemNatives::Call<INT>(Case.Native, IDAndInts(ItemAbsent, Case.Ints), 77), Case.Absent)
            << FString(Case.Native).ToUtf8();
    }
    // Effect 0, step 1 is the second description, as steps count from 0.
    EXPECT_TEXT_EQ(ItemNatives::Call<FString>(TEXT("GetSetItemPeaceEffectDescription"), IDAndInts(ItemSword, {0, 1})),
                   TEXT("Speed +1"));
    EXPECT_TEXT_EQ(ItemNatives::Call<FString>(TEXT("GetSetItemEnchantEffectDescription"), IDAndInts(ItemSword, {0})),
                   TEXT("All +1"));

    // The pieces of a slot replace what the array held, also when the set has no such slot.
    TArray<FItemID> Pieces = {ScriptID(1, 1)};
    // The effect is fixed at 0 and only the slot changes. All calls share the Pieces array, so
    // each one sees what the one before left.
    const auto SetItemID = [&](INT Slot) {
        return ItemNatives::Call<UBOOL>(TEXT("GetSetItemID"), [&](FScriptCall& Call) {
            Call.Struct(ScriptID(ItemSword)).Int(0).Int(Slot).Variable(Pieces);
        }, 7);
    };
    EXPECT_EQ(SetItemID(0), 1);
    ASSERT_EQ(Pieces.Num(), 2);
    EXPECT_EQ(Pieces[0].ClassID, ItemSword);
    EXPECT_EQ(Pieces[1].ClassID, ItemSteelSword);
    EXPECT_EQ(Pieces[1].ServerID, 0);
    // Slot 5 does not exist in the effect. The call answers 0 and empties the two swords that the
    // call before had listed.
    EXPECT_EQ(SetItemID(5), 0);
    EXPECT_EQ(Pieces.Num(), 0);
}
}

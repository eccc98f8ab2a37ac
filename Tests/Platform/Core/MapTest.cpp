/*
 * Checks that TMap and TMultiMap keep their pairs in a steady order while the bucket table behind
 * them grows and shrinks. The tests fill a map past its bucket limit, then look up, walk or remove
 * pairs, so a rehash that lost or reordered one would show. String keys are found whatever their
 * case, which needs the string hash to fold the same letters as FString's ==.
 */
#include "Core.h"
#include "Printers.h"

#include <gtest/gtest.h>

TEST(TMapTest, IterationKeepsInsertionOrderAndSetReplacesInPlace)
{
    TMap<FString, INT> Map;
    Map.Set(TEXT("Zeta"), 1);
    Map.Set(TEXT("Alpha"), 2);
    Map.Set(TEXT("Mid"), 3);
    Map.Set(TEXT("ALPHA"), 20); // same key regardless of case

    TArray<INT> Values;
    for (const auto& Pair : Map)
        Values.AddItem(Pair.Value);
    // Setting ALPHA overwrites the 2 in Alpha's place, so 20 comes second and not last.
    EXPECT_EQ(Values, (TArray<INT>{1, 20, 3}));
    EXPECT_EQ(Map.Num(), 3);
    EXPECT_EQ(Map.FindRef(TEXT("alpha")), 20);
    EXPECT_EQ(Map.Find(TEXT("missing")), nullptr);
}

TEST(TMapTest, FindOrAddGivesTheExistingValueOrAddsADefaultOneAtTheEnd)
{
    TMap<FString, INT> Map;
    Map.Set(TEXT("Chat"), 5);
    // CHAT finds the pair added as Chat and turns its 5 into 6; a second pair would start from 0
    // and give 1.
    Map.FindOrAdd(TEXT("CHAT")) += 1;
    EXPECT_EQ(Map.FindOrAdd(TEXT("Party")), 0);
    Map.FindOrAdd(TEXT("party")) = 7;
    for (INT i = 0; i < 30; ++i) // grows the buckets past the added keys
        Map.FindOrAdd(FString::Printf(TEXT("k%d"), i));

    EXPECT_EQ(Map.Num(), 32);
    EXPECT_EQ(Map.FindRef(TEXT("Chat")), 6);
    EXPECT_EQ(Map.FindRef(TEXT("Party")), 7);
    TArray<FString> Keys;
    for (const auto& Pair : Map)
        Keys.AddItem(Pair.Key);
    EXPECT_TRUE(Keys[1].Equals(TEXT("Party")));
    EXPECT_TRUE(Keys.Last().Equals(TEXT("k29")));
}

TEST(TMapTest, BucketsStartAtEightDoubleAndHalveAfterRemovals)
{
    TMap<INT, INT> Map;
    EXPECT_EQ(Map.NumBuckets(), 8);
    for (INT i = 0; i < 24; ++i)
        Map.Set(i, i);
    EXPECT_EQ(Map.NumBuckets(), 8); // 24 pairs do not outnumber 2 * 8 + 8
    // The 25th pair is the first above the limit of 24, so the table doubles from 8 to 16.
    Map.Set(24, 24);
    EXPECT_EQ(Map.NumBuckets(), 16);
    for (INT i = 0; i < 500; ++i)
        Map.Set(i, i * 2);
    const INT Grown = Map.NumBuckets();
    EXPECT_GE(Grown, 128);
    for (INT i = 0; i < 500; ++i)
        EXPECT_EQ(Map.FindRef(i), i * 2);

    for (INT i = 0; i < 498; ++i)
        EXPECT_EQ(Map.Remove(i), 1);
    // Two pairs are left, and the table is back at its starting size of 8. Both must still be
    // found after the shrinking.
    EXPECT_EQ(Map.NumBuckets(), 8);
    EXPECT_EQ(Map.FindRef(498), 996);
    EXPECT_EQ(Map.FindRef(499), 998);
}

TEST(TMapTest, RemovalKeepsTheOrderOfTheRest)
{
    TMap<FString, INT> Map;
    for (INT i = 0; i < 6; ++i)
        Map.Set(FString::Printf(TEXT("k%d"), i), i);
    EXPECT_EQ(Map.Remove(TEXT("K2")), 1);
    EXPECT_EQ(Map.Remove(TEXT("k9")), 0);
    TArray<INT> Values;
    for (const auto& Pair : Map)
        Values.AddItem(Pair.Value);
    EXPECT_EQ(Values, (TArray<INT>{0, 1, 3, 4, 5}));
}

TEST(TMultiMapTest, LookupReturnsNewestFirstAcrossRehashes)
{
    TMultiMap<INT, INT> Registry;
    // The 20 even numbers share key 100 and the 20 odd ones get keys of their own, which makes 40
    // pairs, more than eight buckets take.
    for (INT Script = 0; Script < 40; ++Script)
        Registry.Add(Script % 2 == 0 ? 100 : Script, Script); // forces growth between the adds of key 100

    TArray<INT> Found;
    Registry.MultiFind(100, Found);
    TArray<INT> Expected;
    for (INT Script = 38; Script >= 0; Script -= 2)
        Expected.AddItem(Script);
    EXPECT_EQ(Found, Expected);
    // Find gives the newest of the pairs under a key, the same one MultiFind lists first.
    EXPECT_EQ(*Registry.Find(100), 38);
}

TEST(TMultiMapTest, PairsAreFoundAndRemovedOneByOne)
{
    TMultiMap<FString, INT> Clones;
    Clones.Add(TEXT("Inventory"), 1);
    Clones.Add(TEXT("inventory"), 2);
    Clones.Add(TEXT("Other"), 3);
    EXPECT_TRUE(Clones.FindPair(TEXT("INVENTORY"), 1));
    // Key and value must both match, so the pair holding 2 under the same key stays.
    EXPECT_EQ(Clones.RemovePair(TEXT("Inventory"), 1), 1);
    EXPECT_FALSE(Clones.FindPair(TEXT("Inventory"), 1));
    TArray<INT> Found;
    Clones.MultiFind(TEXT("Inventory"), Found);
    EXPECT_EQ(Found, (TArray<INT>{2}));
    EXPECT_EQ(Clones.Remove(TEXT("inventory")), 1);
    EXPECT_EQ(Clones.Num(), 1);
}

TEST(TMapTest, StringHashFoldsCyrillicOnlyUnderLanguagesEightAndNine)
{
    const FString Lower(u"\u0430\u0431\u0432");
    const FString Upper(u"\u0410\u0411\u0412");
    // GLanguageType must not be 8 on entry, or these two texts would already be equal.
    EXPECT_NE(appStrihash(*Lower), appStrihash(*Upper));
    EXPECT_FALSE(Lower == Upper);
    GLanguageType = 8;
    EXPECT_EQ(appStrihash(*Lower), appStrihash(*Upper));
    EXPECT_TRUE(Lower == Upper);
    // The language is global state, so it is put back before the next test. Latin letters fold
    // without it.
    appResetHostGlobals();
    EXPECT_EQ(appStrihash(TEXT("window")), appStrihash(TEXT("WINDOW")));
}

// A value taken from the map itself stays valid while the pairs grow to hold the new one.
TEST(TMapTest, AValueFromTheMapItselfIsAddedWhileThePairsGrow)
{
    TMap<FString, FString> Map;
    Map.Set(TEXT("Key0"), FString(TEXT("a value long enough to live on the heap")));
    // Find points into the map's own pairs, so the value passed to Set may lie in storage that Set
    // has to move. Each value is copied from the one before, so damage at any growth carries on to
    // Key99.
    for (INT Index = 1; Index < 100; ++Index)
        Map.Set(FString::Printf(TEXT("Key%d"), Index), *Map.Find(FString::Printf(TEXT("Key%d"), Index - 1)));
    EXPECT_EQ(Map.Num(), 100);
    EXPECT_TRUE(Map.FindRef(TEXT("Key99")).Equals(TEXT("a value long enough to live on the heap")));
}

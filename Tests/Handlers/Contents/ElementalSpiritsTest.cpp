// The elemental spirit receivers: Flash objects with their members in order, one element per
// list entry (none for a count of 0), experience as whole numbers beyond 32 bits, the absorb
// result's "CriPow", and short messages that raise nothing.
#include "ContentsTest.h"

using ElementalSpiritsTest = ContentsTest;

TEST_F(ElementalSpiritsTest, ReceiversRaiseTheirFlashObjects)
{
    // Above 4294967295, the largest unsigned 32-bit number, so a value cut to 32 bits would change
    // the expected text. The literals next to it are cast to SQWORD so that they are passed as
    // 64-bit values too.
    const SQWORD Large = 5000000000LL;
    // A count is followed by its entries, and the number of values per entry depends on the
    // message: two for an extract cost or evolution material, three for an absorb item. The
    // extract case has count 2 with 57, 100 and 58, 3, which gives two nested elements in that
    // order.
    PlayFlashCases({
        {TEXT("OnReceiveExElementalSpiritInfo"),
         {2, 1, 3, 4, Large, SQWORD(6000000000LL), SQWORD(7000000000LL), 10, 5, 1, 2, 3, 4, 100, 90, 12, 150},
         {"10860 {CurrSpiritType=2 SpiritCount=1 {Type=3 EvolLevel=4 Exp=5000000000 NextExp=6000000000 "
          "MaxExp=7000000000 MaxLevel=10 RemainPoint=5 AtkPoint=1 DefPoint=2 CriRatePoint=3 CriPowPoint=4 Atk=100 "
          "Def=90 CriRate=12 CriPower=150}}"}},
        {TEXT("OnReceiveExElementalSpiritInfo"), {2, 0}, {"10860 {CurrSpiritType=2 SpiritCount=0}"}},
        {TEXT("OnReceiveExElementalSpiritExtractInfo"), {1, 1, 2, 57, 100, 58, 3},
         {"10870 {Type=1 IsExtract=1 CostCount=2 {ItemID=57 ItemCount=100} {ItemID=58 ItemCount=3}}"}},
        {TEXT("OnReceiveExElementalSpiritEvolutionInfo"), {1, 70, 1, 57, 100},
         {"10880 {Type=1 EvolProbability=70 MaterialItemCount=1 {ItemID=57 ItemCount=100}}"}},
        {TEXT("OnReceiveExElementalSpiritEvolutionInfo"), {1, 70, 0},
         {"10880 {Type=1 EvolProbability=70 MaterialItemCount=0}"}},
        {TEXT("OnReceiveExElementalSpiritEvolution"), {1, 0}, {"10890 {Type=1 IsSuccess=0}"}},
        {TEXT("OnReceiveExElementalSpiritSetTalent"), {1, 5, 1, 2, 3, 4, 100, 90, 12, 150},
         {"10900 {Type=1 RemainPoint=5 AtkPoint=1 DefPoint=2 CriRatePoint=3 CriPowPoint=4 Atk=100 Def=90 CriRate=12 "
          "CriPower=150}"}},
        {TEXT("OnReceiveExElementalSpiritAbsorbInfo"),
         {1, Large, SQWORD(6000000000LL), SQWORD(7000000000LL), 1, 57, 2, 300},
         {"10910 {Type=1 CurrExp=5000000000 NextExp=6000000000 MaxExp=7000000000 AbsorbCount=1 {ItemID=57 "
          "ItemCount=2 ItemExp=300}}"}},
        {TEXT("OnReceiveExElementalSpiritAbsorb"), {1, 4, Large, SQWORD(6000000000LL), 5, 1, 2, 3, 4, 100, 90, 12, 150},
         {"10920 {Type=1 EvolLevel=4 CurrExp=5000000000 NextExp=6000000000 RemainPoint=5 AtkPoint=1 DefPoint=2 "
          "CriRatePoint=3 CriPowPoint=4 Atk=100 Def=90 CriRate=12 CriPow=150}"}},
    });
}

TEST_F(ElementalSpiritsTest, MessagesShorterThanTheirCountsRaiseNothing)
{
    // The first case announces one spirit but stops after its type and level; the second announces
    // two items and holds one pair. The absorb case has a count of -1, and the talent case has
    // three of its ten values. In none of them may a partly filled object be raised.
    PlayFlashCases({
        {TEXT("OnReceiveExElementalSpiritInfo"), {2, 1, 3, 4}, {}},
        {TEXT("OnReceiveExElementalSpiritExtractInfo"), {1, 1, 2, 57, 100}, {}},
        {TEXT("OnReceiveExElementalSpiritAbsorbInfo"), {1, SQWORD(5), SQWORD(6), SQWORD(7), -1}, {}},
        {TEXT("OnReceiveExElementalSpiritSetTalent"), {1, 5, 1}, {}},
    });
}

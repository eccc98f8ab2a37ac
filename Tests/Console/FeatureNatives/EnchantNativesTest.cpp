// The enchanting and ensoul request natives: which items reach the console's requests, the
// retry packet's bytes and the ensoul parameter texts flattened into their stacks.
#include "FeatureNativesTest.h"

#include "Binding/EnchantAPI.h"

// Runs the natives of three enchanting classes and compares the requests they send. Items are
// built from a class id and a server id, and a normal request carries the server id alone. The
// enchanting window's natives mostly drop a request whose item has server id 0, while the
// combining window's pass on whatever they get. The ensoul natives take one parameter text and
// turn it into a flat row of numbers, whose length depends on the slot count in the text.
class EnchantNativesTest : public FeatureNativesTest
{
};

TEST_F(EnchantNativesTest, EnchantWindowRequestsSendRealItemsAndCancelWithTheEmptyItem)
{
    // Class -1 with server id 0 is the empty item: it goes out as -1 and forces the second id to
    // 0, although 33 was given. Class 5 with server id 0 is merely an item without a server id and
    // sends nothing. The scroll request has no such check, so 0 and -3 pass. The amount 5000000000
    // does not fit in 32 bits, so it shows that the whole 64-bit value is kept.
    ExpectSendsOn<UEnchantAPI>({
        {TEXT("RequestEnchantItem"), IDs({ItemID(5, 12), ItemID(9, 33)}), {TEXT("RequestEnchantItem 12|33")}},
        {TEXT("RequestEnchantItem"), IDs({ItemID(-1, 0), ItemID(9, 33)}), {TEXT("RequestEnchantItem -1|0")}},
        {TEXT("RequestEnchantItem"), IDs({ItemID(5, 0), ItemID(9, 33)}), {}},
        {TEXT("RequestEnchantItemAttribute"),
         [](FScriptCall& Call) { Call.Struct(ItemID(5, 12)).Struct(FINT64(5000000000LL)); },
         {TEXT("RequestEnchantItemAttribute 12|5000000000")}},
        // An amount below 1 goes as the script gives it.
        {TEXT("RequestEnchantItemAttribute"), [](FScriptCall& Call) { Call.Struct(ItemID(5, 12)).Struct(FINT64(0)); },
         {TEXT("RequestEnchantItemAttribute 12|0")}},
        {TEXT("RequestEnchantItemAttribute"), [](FScriptCall& Call) { Call.Struct(ItemID(5, 0)).Struct(FINT64(3)); },
         {}},
        {TEXT("RequestExTryToPutEnchantTargetItem"), IDs({ItemID(5, 12)}),
         {TEXT("RequestExTryToPutEnchantTargetItem 12")}},
        {TEXT("RequestExTryToPutEnchantTargetItem"), IDs({ItemID(5, 0)}), {}},
        {TEXT("RequestExTryToPutEnchantSupportItem"), IDs({ItemID(5, 12), ItemID(9, 33)}),
         {TEXT("RequestExTryToPutEnchantSupportItem 12|33")}},
        {TEXT("RequestExTryToPutEnchantSupportItem"), IDs({ItemID(5, 0), ItemID(9, 33)}), {}},
        {TEXT("RequestExTryToPutEnchantSupportItem"), IDs({ItemID(5, 12), ItemID(9, 0)}), {}},
        {TEXT("RequestExAddEnchantScrollItem"), IDs({ItemID(5, 0), ItemID(9, -3)}),
         {TEXT("RequestExAddEnchantScrollItem 0|-3")}},
        {TEXT("RequestRemoveAttribute"), IDs({ItemID(5, 12)}, {2}), {TEXT("RequestRemoveItemAttribute 12|2")}},
        {TEXT("RequestRemoveAttribute"), IDs({ItemID(5, 0)}, {2}), {}},
        {TEXT("RequestExCancelEnchantItem"), {}, {TEXT("RequestExCancelEnchantItem")}},
        {TEXT("RequestExRemoveEnchantSupportItem"), {}, {TEXT("RequestExRemoveEnchantSupportItem")}},
        {TEXT("RequestLockedItem"), Ints({12}), {TEXT("RequestLockedItem 12")}},
        {TEXT("RequestLockedItemCancel"), {}, {TEXT("RequestLockedItemCancel")}},
        {TEXT("RequestUnlockedItem"), Ints({12}), {TEXT("RequestUnlockedItem 12")}},
        {TEXT("RequestUnlockedItemCancel"), {}, {TEXT("RequestUnlockedItemCancel")}},
    });
}

TEST_F(EnchantNativesTest, CombiningWindowRequestsPassTheServerIDUnchecked)
{
    // Server ids 0 and -1 are sent here, unlike in most enchanting window requests, so a check
    // shared by both windows would break these cases.
    ExpectSendsOn<UNewEnchantAPI>({
        {TEXT("RequestPushOne"), IDs({ItemID(5, 12)}), {TEXT("RequestNewEnchantPushOne 12")}},
        {TEXT("RequestPushTwo"), IDs({ItemID(5, 0)}), {TEXT("RequestNewEnchantPushTwo 0")}},
        {TEXT("RequestRemoveOne"), IDs({ItemID(5, -1)}), {TEXT("RequestNewEnchantRemoveOne -1")}},
        {TEXT("RequestRemoveTwo"), IDs({ItemID(5, 7)}), {TEXT("RequestNewEnchantRemoveTwo 7")}},
        {TEXT("RequestTryEnchant"), {}, {TEXT("RequestNewEnchantTry")}},
        {TEXT("RequestClose"), {}, {TEXT("RequestNewEnchantClose")}},
    });
    RunOn<UNewEnchantAPI>(TEXT("RequestEnchantRetryPutItems"), Ints({5, 300}));
    // Each int takes four bytes, lowest first: 300 is 0x12C and becomes 2C 01 00 00. SentPacket
    // expects exactly one waiting request, so the cases above must leave none behind.
    EXPECT_EQ(SentPacket(TEXT("RequestNewEnchantRetryToPutItems")), (TArray<BYTE>{5, 0, 0, 0, 0x2C, 1, 0, 0}));
}

TEST_F(EnchantNativesTest, EnsoulTextsAreFlattenedInSlotOrder)
{
    NCParam Two;
    Two.AddParam(TEXT("TargetItemID"), 70);
    Two.AddParam(TEXT("NumOfChangedSlot"), 2);
    // Each field has its own number range, so a swapped field or slot shows in the result. Slot 0
    // gives 1, 10, 20, -30 and slot 1 gives 2, 11, 21, -31, sent as type, index, item, option.
    for (INT Slot = 0; Slot < 2; ++Slot)
    {
        Two.AddParam(FString::Printf(TEXT("SlotType_%d"), Slot), Slot + 1);
        Two.AddParam(FString::Printf(TEXT("SlotIndex_%d"), Slot), 10 + Slot);
        Two.AddParam(FString::Printf(TEXT("InputItemID_%d"), Slot), 20 + Slot);
        Two.AddParam(FString::Printf(TEXT("OptionID_%d"), Slot), -30 - Slot);
    }
    NCParam None;
    None.AddParam(TEXT("TargetItemID"), 70);
    // With no changed slots the request ends after the target and the count, as 70|0.
    None.AddParam(TEXT("NumOfChangedSlot"), 0);
    // Slots the count names but the text lacks are sent as zeros.
    NCParam Beyond;
    Beyond.AddParam(TEXT("TargetItemID"), 70);
    // The count alone sets the length: two slots of four fields give eight zeros after 70|2.
    Beyond.AddParam(TEXT("NumOfChangedSlot"), 2);
    NCParam Extraction;
    Extraction.AddParam(TEXT("TargetItemID"), 70);
    // Extraction handles a single slot, so its keys have no _0 or _1 suffix.
    Extraction.AddParam(TEXT("SlotType"), 2);
    Extraction.AddParam(TEXT("SlotIndex"), 1);
    // The cases receive bare character pointers into these strings, so the strings are named
    // locals that live until the cases have run.
    const FString TwoText = Two.GetText();
    const FString NoneText = None.GetText();
    const FString BeyondText = Beyond.GetText();
    const FString ExtractionText = Extraction.GetText();
    ExpectSendsOn<UEnsoulAPI>({
        {TEXT("RequestItemEnsoul"), Text(*TwoText), {TEXT("RequestItemEnsoul 70|2|1|10|20|-30|2|11|21|-31")}},
        {TEXT("RequestItemEnsoul"), Text(*NoneText), {TEXT("RequestItemEnsoul 70|0")}},
        {TEXT("RequestItemEnsoul"), Text(*BeyondText), {TEXT("RequestItemEnsoul 70|2|0|0|0|0|0|0|0|0")}},
        {TEXT("RequestItemExtraction"), Text(*ExtractionText), {TEXT("RequestTryEnSoulExtraction 70|2|1")}},
        {TEXT("RequestItemExtraction"), Text(TEXT("")), {TEXT("RequestTryEnSoulExtraction 0|0|0")}},
    });
}

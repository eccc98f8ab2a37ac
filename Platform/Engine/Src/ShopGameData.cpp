/*
 * Answers lookups in tables keyed by plain integers and reports a miss as a null pointer, an empty
 * string or 0. The colour records of one hair sit together in an array under the hair's ID. Clear
 * empties the tables together.
 */
#include "ShopGameData.h"

// The result points into the stored array, so it must not be kept across Clear or a later
// AddColorExData for the same hair, which may move the records. If a ColorIdx was added twice, the
// earlier record is returned.
const FQvColorExData* FQvShopTables::GetColorExDataByHairidAndColorId(INT HairID, INT ColorID) const
{
    const TArray<FQvColorExData>* Colors = HairColors.Find(HairID);
    if (!Colors)
        return nullptr;
    for (const FQvColorExData& Color : *Colors)
        if (Color.ColorIdx == ColorID)
            return &Color;
    return nullptr;
}

void FQvShopTables::AddColorExData(INT HairID, const FQvColorExData& Record)
{
    if (TArray<FQvColorExData>* Colors = HairColors.Find(HairID))
        Colors->AddItem(Record);
    else
        HairColors.Set(HairID, TArray<FQvColorExData>{Record});
}

FString FQvShopTables::GetAgitDecoDesc(INT Index) const
{
    if (Index < 0 || Index >= MaxDecoDescTexts)
        return FString();
    const FString* Text = DecoDescs.Find(Index);
    return Text ? *Text : FString();
}

INT FQvShopTables::FindIdToOnedayRewardId(INT First, INT Second) const
{
    const INT* RewardID = OnedayRewardIds.Find(PairKey(First, Second));
    // A stored 0 and a missing pair look the same to the caller.
    return RewardID ? *RewardID : 0;
}

void FQvShopTables::Clear()
{
    Products.Empty();
    GoodsIcons.Empty();
    Styles.Empty();
    HairColors.Empty();
    Decorations.Empty();
    DecoDescs.Empty();
    OnedayRewardIds.Empty();
}

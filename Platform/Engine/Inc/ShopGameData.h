// FQvShopTables: the game data's tables of the premium shops and account rewards, read by id:
// cash-shop products, goods icons, the beauty shop's styles and hair colours, clan hall
// decoration NPCs with their description texts, the one-day reward ids, and the template of a
// present's sender line. FQvGameData keeps one (GetShopTables).
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Map.h"
#include "String.h"

// A cash-shop product: a package of game items sold to the account.
struct FQvProductData
{
    FString Name;
    FString Description;
    FString MainSubject;
    FString IconName;
    FString IconPanelName;
};

// A beauty-shop style (a hair style or a face) of a mesh type.
struct FQvExDatabase
{
    INT StyleID = 0;
    INT ZovuzPrice = 0;
    INT CoinPrice = 0;
    // The price the current-style event reports.
    INT CurrentStylePrice = 0;
    INT IsEvent = 0;
    INT MaxNum = 0;
    // 0: not on sale.
    INT IsEnable = 0;
    FString Name;
    FString Description;
    FString IconName;
    INT IsNew = 0;
    INT SortingOrder = 0;
    INT UseColor = 0;
};

// A colour of a hair style.
struct FQvColorExData
{
    static constexpr INT DefaultColorIdx = 101;

    INT ColorIdx = 0;
    INT ZovuzPrice = 0;
    INT CoinPrice = 0;
    INT CurrentStylePrice = 0;
    INT Enabled = 0;
    FString Name;
    FString Description;
    INT IsNew = 0;
    INT SortingOrder = 0;
    DWORD ColorValue = 0;
};

// A clan hall decoration NPC.
struct FQvAgitDecoData
{
    INT Level = 0;
    INT NpcType = 0;
    INT FactionType = 0;
    INT SubType = 0;
    // The number of its description text.
    INT DescIndex = 0;
};

class CORE_API FQvShopTables
{
public:
    static constexpr INT MaxDecoDescTexts = 10000;

    // The product of an id, or null for an unknown product.
    const FQvProductData* GetProductData(INT ProductID) const { return Products.Find(ProductID); }
    void SetProductData(INT ProductID, const FQvProductData& Record) { Products.Set(ProductID, Record); }

    // The icon name of a goods id; null when the table has none.
    const FString* GetGoodsIconName(INT GoodsID) const { return GoodsIcons.Find(GoodsID); }
    void SetGoodsIconName(INT GoodsID, const FString& IconName) { GoodsIcons.Set(GoodsID, IconName); }

    // A style of a mesh type by its id and kind (0 hair, 1 face); null when missing.
    const FQvExDatabase* GetExDataByMeshTypeAndId(INT MeshType, INT StyleID, INT Kind) const
    {
        return Styles.Find(StyleKey(MeshType, StyleID, Kind));
    }
    void SetExData(INT MeshType, INT Kind, const FQvExDatabase& Record)
    {
        Styles.Set(StyleKey(MeshType, Record.StyleID, Kind), Record);
    }
    // The colours of a hair style in table order (null when it has none), and one of them.
    const TArray<FQvColorExData>* GetColorExDataList(INT HairID) const { return HairColors.Find(HairID); }
    const FQvColorExData* GetColorExDataByHairidAndColorId(INT HairID, INT ColorID) const;
    void AddColorExData(INT HairID, const FQvColorExData& Record);

    const FQvAgitDecoData* GetAgitDecoData(INT DecoNpcID) const { return Decorations.Find(DecoNpcID); }
    void SetAgitDecoData(INT DecoNpcID, const FQvAgitDecoData& Record) { Decorations.Set(DecoNpcID, Record); }
    // Description text Index (0 to 9,999); empty outside the table or when it has none.
    FString GetAgitDecoDesc(INT Index) const;
    void SetAgitDecoDesc(INT Index, const FString& Text) { DecoDescs.Set(Index, Text); }

    // The one-day reward id that a pair of the server's ids names; 0 for none.
    INT FindIdToOnedayRewardId(INT First, INT Second) const;
    void SetOnedayRewardId(INT First, INT Second, INT RewardID) { OnedayRewardIds.Set(PairKey(First, Second), RewardID); }

    void Clear();

private:
    static QWORD PairKey(INT First, INT Second)
    {
        return (static_cast<QWORD>(static_cast<DWORD>(First)) << 32) | static_cast<DWORD>(Second);
    }
    static FString StyleKey(INT MeshType, INT StyleID, INT Kind)
    {
        return FString::Printf(TEXT("%d/%d/%d"), MeshType, StyleID, Kind);
    }

    TMap<INT, FQvProductData> Products;
    TMap<INT, FString> GoodsIcons;
    TMap<FString, FQvExDatabase> Styles;
    TMap<INT, TArray<FQvColorExData>> HairColors;
    TMap<INT, FQvAgitDecoData> Decorations;
    TMap<INT, FString> DecoDescs;
    TMap<QWORD, INT> OnedayRewardIds;
};

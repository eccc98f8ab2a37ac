// The engine's records of the premium shop and event receivers: a cash-shop product row, a VIP
// product, a lucky-game reward, the companion player's state, the beauty shop's sale and
// purchase entries, and the clan hall's decoration lists and availability answer.
#pragma once

#include "Core.h"

// A product row of the cash shop's lists. The byte-wide fields hold the value as the engine
// passes it; the receiver takes their sign-extended low byte.
struct FCashShopProduct
{
    INT Kind = 0;
    INT ProductID = 0;
    INT Category = 0;
    INT PaymentType = 0;
    INT Price = 0;
    INT ItemPanelType = 0;
    INT ShowTab = 0;
    INT StartSale = 0;
    INT EndSale = 0;
    INT DayWeek = 0;
    INT StartHour = 0;
    INT StartMin = 0;
    INT EndHour = 0;
    INT EndMin = 0;
    INT Stock = 0;
    INT MaxStock = 0;
    INT SalePercent = 0;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    INT MinBirthday = 0;
    INT MaxBirthday = 0;
    INT RestrictionDay = 0;
    INT AvailableCount = 0;
};

// A product of the VIP shop with the items it holds.
struct FVipProductRecord
{
    struct FItem
    {
        INT ItemID = 0;
        INT Amount = 0;
    };
    INT ProductID = 0;
    INT Price = 0;
    INT SecondPrice = 0;
    // Byte-wide values, as the engine passes them.
    INT Category = 0;
    INT PaymentType = 0;
    INT ItemPanelType = 0;
    INT MinVipLevel = 0;
    INT MaxVipLevel = 0;
    TArray<FItem> Items;
};

// A normal reward of the lucky game.
struct FLuckyGameReward
{
    INT ItemID = 0;
    DOUBLE Probability = 0.0;
    INT RewardType = 0;
    INT Rate = 0;
};

// The music companion's player state.
struct QvSonvaleData
{
    BYTE IsRadioMode = 0;
    FString CurrentPlayListName;
    BYTE IsEnablePlayListPrevButton = 0;
    BYTE IsEnablePlayListNextButton = 0;
    FString CurrentPlaySongName;
    BYTE IsEnableSongPrevButton = 0;
    BYTE IsEnableSongNextButton = 0;
    BYTE IsPlayingNow = 0;
    INT Volume = 0;
};

// The beauty shop: a style on sale with how many more may be bought, a bought style and colour,
// and a row of the purchase list.
struct FBeautySaleEntry
{
    INT StyleID = 0;
    INT Remaining = 0;
};
struct FBeautyPurchaseEntry
{
    INT StyleID = 0;
    INT ColorIdx = 0;
};
struct FBeautyPurchaseItem
{
    INT ItemID = 0;
    INT ItemSort = 0;
};

// The clan hall's decorations and domains as the engine hands them over: two singly linked
// lists of entries made with the host allocator, each with its count. The receiver that reads
// them takes every entry out and frees it. The list knows its last entry, so that a message of
// any length is built in time linear in its entries.
template <typename T>
struct TAgitList
{
    T* Head = nullptr;
    INT Count = 0;

    TAgitList() = default;
    TAgitList(const TAgitList&) = delete;
    TAgitList& operator=(const TAgitList&) = delete;

    // Appends a copy of Value at the end.
    void Add(const T& Value)
    {
        T* Added = new T(Value);
        Added->Next = nullptr;
        (Head ? Last->Next : Head) = Added;
        Last = Added;
        ++Count;
    }
    // Unlinks the first entry and gives it to the caller; null when the list is empty.
    T* TakeFirst()
    {
        T* First = Head;
        if (First)
        {
            Head = First->Next;
            if (!Head)
                Last = nullptr;
            --Count;
        }
        return First;
    }
    void Empty()
    {
        while (T* First = TakeFirst())
            delete First;
        Count = 0;
    }
    ~TAgitList() { Empty(); }

private:
    // The entry Add links the next one to; meaningful while Head is not null.
    T* Last = nullptr;
};

struct FAgitDecoEntry
{
    DECLARE_GMALLOC_NEW
    INT SlotNum = 0;
    INT DecoNPCId = 0;
    INT RemainingPeriod = 0;
    FAgitDecoEntry* Next = nullptr;
};

struct FAgitDomainEntry
{
    DECLARE_GMALLOC_NEW
    INT Domain = 0;
    FAgitDomainEntry* Next = nullptr;
};

struct FAgitFunctionInfo
{
    INT AgitID = 0;
    TAgitList<FAgitDecoEntry> Decorations;
    INT Grade = 0;
    TAgitList<FAgitDomainEntry> Domains;
};

// The answer to whether a decoration may be placed in a slot.
struct FAgitAvailability
{
    INT Result = 0;
    INT SlotNum = 0;
    INT DecoNPCId = 0;
    INT ExpireTime = 0;
};

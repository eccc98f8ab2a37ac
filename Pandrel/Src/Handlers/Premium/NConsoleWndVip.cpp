// VIP and the lucky game: the server's VIP status, the VIP shop's product list (texts from the
// game data's product table) and the lucky game's prices, rewards and results become UI events;
// the VIP and lucky-game windows' requests. Numbered keys count from 1.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/PremiumRecords.h"

#include <cstdio>
#include <string>

namespace
{
// The product list is a sequence of a start event, one event per known product and an end event.
constexpr INT VipProductListStartEvent = 20140;
constexpr INT VipProductEvent = 20141;
constexpr INT VipProductListEndEvent = 20142;
constexpr INT LuckyGameInfoEvent = 20143;
// This number goes out through ExecuteGFxEvent with an object of members, while the others here
// carry key and value text.
constexpr INT LuckyGameItemListFlashEvent = 20144;
constexpr INT LuckyGameResultEvent = 20145;
constexpr INT VipInfoEvent = 20150;
constexpr INT VipRemainTimeEvent = 20151;
// Values per bonus entry. It sizes the reads in both PlayLuckyGameItemList and
// ReciveVipLuckyGameItemList, and must equal the number of formats in the latter's inner loop.
constexpr INT LuckyGameBonusValues = 6;

// A member name of a numbered entry as 8-bit text.
std::string NumberedMember(const char* Format, INT Number)
{
    // The longest name used, NormalProbability_ with an INT behind it, needs at most 30 characters
    // with its terminator, so 64 leaves room. Returning a std::string copies the text out of this
    // local buffer; at the callers the temporary lives until the AddMember call has finished.
    char Name[64];
    std::snprintf(Name, sizeof(Name), Format, Number);
    return Name;
}
}

void NConsoleWnd::ReciveVipInfoRemainTime(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReciveVipInfoRemainTime);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReciveVipInfoRemainTime"));
    const INT RemainTime = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntKeys(VipRemainTimeEvent, {{TEXT("RemainTimeUpdate"), RemainTime}});
    unguard;
}

// Each value is read in a statement of its own, which fixes the order to that of the signature
// "ililill". Merging several reads into one argument list would leave their order to the compiler.
// The points are 64 bits wide, the levels and the time 32.
void NConsoleWnd::ReciveVipInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReciveVipInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReciveVipInfo"));
    NCParam Param;
    Param.AddParam(TEXT("CurrVipLevel"), Values.ReadInt());
    Param.AddParam(TEXT("CurrVipPoint"), Values.ReadInt64());
    Param.AddParam(TEXT("RemainTime"), Values.ReadInt());
    Param.AddParam(TEXT("NextVipPoint"), Values.ReadInt64());
    Param.AddParam(TEXT("PrevVipLevel"), Values.ReadInt());
    Param.AddParam(TEXT("DisappearNextPoint"), Values.ReadInt64());
    Param.AddParam(TEXT("DisappearPoint"), Values.ReadInt64());
    // The parameters are already built by now, but they are thrown away if any read failed.
    if (Values.IsValid())
        ExecuteUIEvent(VipInfoEvent, Param.GetText());
    unguard;
}

// ProductCount is the number the server announces. ReciveVipProductList skips products it cannot
// look up, so fewer product events than this may follow.
void NConsoleWnd::ReciveVipProductListStart(SQWORD Zovuz, SQWORD GoldCoin, SQWORD SilverCoin, INT UseVipCoinTab,
                                            INT ProductCount)
{
    guard(NConsoleWnd::ReciveVipProductListStart);
    NCParam Param;
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    Param.AddParam(TEXT("GoldCoin"), GoldCoin);
    Param.AddParam(TEXT("SilverCoin"), SilverCoin);
    Param.AddParam(TEXT("UseVipCoinTab"), UseVipCoinTab);
    Param.AddParam(TEXT("ProductCount"), ProductCount);
    ExecuteUIEvent(VipProductListStartEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReciveVipProductList(const FVipProductRecord& Product)
{
    guard(NConsoleWnd::ReciveVipProductList);
    const FQvProductData* Data = GQvGameData->GetShopTables().GetProductData(Product.ProductID);
    // Without table data there is no name, description or icon to show, so the product is logged
    // and left out.
    if (!Data)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::ReciveVipProductList: unknown product %d"), Product.ProductID);
        return;
    }
    NCParam Param;
    Param.AddParam(TEXT("ProductID"), Product.ProductID);
    // The byte-sized fields are widened with their sign, so 255 is raised as -1; the product id
    // and both prices keep their full width.
    Param.AddParam(TEXT("Category"), SignExtendByte(Product.Category));
    Param.AddParam(TEXT("PaymentType"), SignExtendByte(Product.PaymentType));
    Param.AddParam(TEXT("Price"), Product.Price);
    Param.AddParam(TEXT("SecondPrice"), Product.SecondPrice);
    Param.AddParam(TEXT("ItemPanelType"), SignExtendByte(Product.ItemPanelType));
    Param.AddParam(TEXT("MinVipLevel"), SignExtendByte(Product.MinVipLevel));
    Param.AddParam(TEXT("MaxVipLevel"), SignExtendByte(Product.MaxVipLevel));
    Param.AddParam(TEXT("ItemCount"), Product.Items.Num());
    Param.AddParam(TEXT("ProductName"), Data->Name);
    Param.AddParam(TEXT("Desc"), Data->Description);
    Param.AddParam(TEXT("Icon"), Data->IconName);
    Param.AddParam(TEXT("IconPanel"), Data->IconPanelName);
    // Index starts at 0 but the keys at 1: two items give ItemID_1, ItemAmount_1, ItemID_2 and
    // ItemAmount_2, with ItemCount 2 written earlier. A product without items has a count of 0 and
    // no numbered keys.
    for (INT Index = 0; Index < Product.Items.Num(); ++Index)
    {
        Param.AddParam(*FString::Printf(TEXT("ItemID_%d"), Index + 1), Product.Items[Index].ItemID);
        Param.AddParam(*FString::Printf(TEXT("ItemAmount_%d"), Index + 1), Product.Items[Index].Amount);
    }
    ExecuteUIEvent(VipProductEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReciveVipProductListEnd()
{
    guard(NConsoleWnd::ReciveVipProductListEnd);
    ExecuteUIEvent(VipProductListEndEvent, FString());
    unguard;
}

// The three values are read into locals first, because validity is known after the last read and
// the event must not go out before that.
void NConsoleWnd::ReciveVipLuckyGameInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReciveVipLuckyGameInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReciveVipLuckyGameInfo"));
    const INT IsEventEnable = Values.ReadInt();
    const INT NormalPrice = Values.ReadInt();
    const INT PremiumPrice = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntKeys(LuckyGameInfoEvent, {{TEXT("IsEventEnable"), IsEventEnable},
                                          {TEXT("NormalPrice"), NormalPrice},
                                          {TEXT("PremiumPrice"), PremiumPrice}});
    unguard;
}

// The input comes in two parts: the stack holds the four heads, then the bonus count and the
// bonuses, while the normal rewards come in the array. The loop over rewards runs by the array's
// size, and NormalRewardCount is the stack's own figure, so whoever calls this has to keep the two
// equal.
void NConsoleWnd::ReciveVipLuckyGameItemList(QvParamStack& Stack, const TArray<FLuckyGameReward>& NormalRewards)
{
    guard(NConsoleWnd::ReciveVipLuckyGameItemList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReciveVipLuckyGameItemList"));
    GFxParamObject Params;
    Params.AddMember("BettingType", Values.ReadInt());
    Params.AddMember("CurrPlayCount", Values.ReadInt());
    Params.AddMember("MaxPlayCount", Values.ReadInt());
    Params.AddMember("NormalRewardCount", Values.ReadInt());
    for (INT Index = 0; Index < NormalRewards.Num(); ++Index)
    {
        const FLuckyGameReward& Reward = NormalRewards[Index];
        Params.AddMember(NumberedMember("NormalItemID_%d", Index + 1).c_str(), Reward.ItemID);
        Params.AddMember(NumberedMember("NormalRate_%d", Index + 1).c_str(), SignExtendByte(Reward.Rate));
        // The probability is a fraction here, PlayLuckyGameItemList having already divided it by a
        // million; it is narrowed to FLOAT for the Flash member.
        Params.AddMember(NumberedMember("NormalProbability_%d", Index + 1).c_str(),
                         static_cast<FLOAT>(Reward.Probability));
        Params.AddMember(NumberedMember("NormalRewardType_%d", Index + 1).c_str(), SignExtendByte(Reward.RewardType));
    }
    // This read has to stay behind the four heads and ahead of the bonus values, as the count lies
    // between them on the stack.
    const INT BonusCount = Values.ReadCount(LuckyGameBonusValues);
    Params.AddMember("BonusRewardCount", BonusCount);
    for (INT Number = 1; Number <= BonusCount; ++Number)
    {
        // The formats are in the order in which a bonus's values travel. The first bonus fills
        // BonusID_1 to GoalCount_1, the next six values go to the members ending in 2, and so on;
        // reordering the list would mislabel the values.
        for (const char* Format : {"BonusID_%d", "Receiptable_%d", "BonusItemID_%d", "BonusItemAmount_%d",
                                   "PlayCount_%d", "GoalCount_%d"})
            Params.AddMember(NumberedMember(Format, Number).c_str(), Values.ReadInt());
    }
    // Params is a local passed by address, so it is valid for the length of this call.
    if (Values.IsValid())
        ExecuteGFxEvent(LuckyGameItemListFlashEvent, &Params);
    unguard;
}

// Raised as text keys, not as a Flash object like the reward list; a message that fails to read is
// dropped.
void NConsoleWnd::ReciveVipLuckyGameResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReciveVipLuckyGameResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReciveVipLuckyGameResult"));
    const INT BettingType = Values.ReadInt();
    const INT BonusID = Values.ReadInt();
    const INT Result = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntKeys(LuckyGameResultEvent,
                     {{TEXT("BettingType"), BettingType}, {TEXT("BonusID"), BonusID}, {TEXT("Result"), Result}});
    unguard;
}

// Yields 0 when there is no engine, so a caller cannot tell that case from a handler that answers
// 0.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestVipInfo()
{
    guard(NConsoleWnd::RequestVipInfo);
    return NETWORK_OR_ZERO(Request(TEXT("RequestVipInfo")));
    unguard;
}

// Also asks for the lucky game's information, and does so first. The result of that request is
// dropped; the caller sees the product list's alone.
INT NConsoleWnd::RequestVipProductList()
{
    guard(NConsoleWnd::RequestVipProductList);
    RequestVipLuckyGameInfo();
    return NETWORK_OR_ZERO(Request(TEXT("RequestVipProductList")));
    unguard;
}

INT NConsoleWnd::RequestVipLuckyGameInfo()
{
    guard(NConsoleWnd::RequestVipLuckyGameInfo);
    return NETWORK_OR_ZERO(Request(TEXT("RequestVipLuckyGameInfo")));
    unguard;
}

INT NConsoleWnd::RequestVipLuckyGameItemList(INT BettingType)
{
    guard(NConsoleWnd::RequestVipLuckyGameItemList);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestVipLuckyGameItemList"), {BettingType}));
    unguard;
}

// BettingType goes before BonusID, and the list is positional, so the numbers carry no names that
// would reveal a swap.
INT NConsoleWnd::RequestVipLuckyGameBonus(INT BettingType, INT BonusID)
{
    guard(NConsoleWnd::RequestVipLuckyGameBonus);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestVipLuckyGameBonus"), {BettingType, BonusID}));
    unguard;
}

INT NConsoleWnd::RequestLuckyGameStartInfo(INT GameType)
{
    guard(NConsoleWnd::RequestLuckyGameStartInfo);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestLuckyGameStartInfo"), {GameType}));
    unguard;
}

namespace
{
// The product record as a message: its eight values, then the counted items (id, amount).
void PlayVipProduct(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FVipProductRecord Product;
    // The pointers list the fields in message order, in which both prices come before the
    // category; the event's keys are written in another order. Moving a field here changes which
    // value it receives, whatever the record's own layout.
    for (INT* Field : {&Product.ProductID, &Product.Price, &Product.SecondPrice, &Product.Category,
                       &Product.PaymentType, &Product.ItemPanelType, &Product.MinVipLevel, &Product.MaxVipLevel})
        *Field = Values.ReadInt();
    // An item takes two values, its id and its amount, and that is the size passed to ReadCount.
    const INT ItemCount = Values.ReadCount(2);
    for (INT Index = 0; Index < ItemCount; ++Index)
    {
        // The id is read into a local first, which makes it plain that it precedes the amount.
        const INT ItemID = Values.ReadInt();
        Product.Items.AddItem(FVipProductRecord::FItem{ItemID, Values.ReadInt()});
    }
    // A record with a failed read is dropped whole, before the product lookup.
    if (Values.IsValid())
        Console.ReciveVipProductList(Product);
}

// The engine's array travels after the stack's values: the four heads, the counted bonuses (six
// values each), then the counted normal rewards (id, probability in millionths, type, rate).
void PlayLuckyGameItemList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Heads is a second stack, refilled in the layout that ReciveVipLuckyGameItemList reads, since
    // that method expects the rewards apart from the stack's values.
    QvParamStack Heads;
    for (INT Index = 0; Index < 4; ++Index)
        Heads.PushBack(static_cast<SQWORD>(Values.ReadInt()));
    const INT BonusCount = Values.ReadCount(LuckyGameBonusValues);
    // The count is pushed before the bonuses because the method reads it there to know how many
    // follow.
    Heads.PushBack(static_cast<SQWORD>(BonusCount));
    // Copies the bonuses flat, without regard to their fields. With two of them this pushes 12
    // values, and Heads then holds 4 + 1 + 12 = 17.
    for (INT Index = 0; Index < BonusCount * LuckyGameBonusValues; ++Index)
        Heads.PushBack(static_cast<SQWORD>(Values.ReadInt()));
    TArray<FLuckyGameReward> Rewards;
    // The rewards can be read only now, after every bonus value has been taken from Values; the 4
    // is the number of reads in the loop body.
    const INT RewardCount = Values.ReadCount(4);
    for (INT Index = 0; Index < RewardCount; ++Index)
    {
        FLuckyGameReward Reward;
        Reward.ItemID = Values.ReadInt();
        // The divisor is a floating-point number, so the fraction survives: 250000 becomes 0.25,
        // where an integer division would give 0.
        Reward.Probability = Values.ReadInt() / 1000000.0;
        // The type travels before the rate, although the Flash members are written with the rate
        // first.
        Reward.RewardType = Values.ReadInt();
        Reward.Rate = Values.ReadInt();
        Rewards.AddItem(Reward);
    }
    // This check covers the incoming message; the method called makes its own check on Heads.
    if (Values.IsValid())
        Console.ReciveVipLuckyGameItemList(Heads, Rewards);
}

// Two entries name a function of their own in place of a template, because a record or an array
// has to be built before the method can be called. Their signatures spell out the leading integers
// and end in a plus sign, after which the counted parts follow: eight integers for a product, four
// for the lucky game. The remaining stack entries must match their method's reads letter by
// letter.
const UBOOL VipReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::ReciveVipInfoRemainTime>(TEXT("ReciveVipInfoRemainTime"), TEXT("i")),
             StackReceiver<&NConsoleWnd::ReciveVipInfo>(TEXT("ReciveVipInfo"), TEXT("ililill")),
             ArgsReceiver<&NConsoleWnd::ReciveVipProductListStart>(TEXT("ReciveVipProductListStart")),
             FReceiverEntry{TEXT("ReciveVipProductList"), TEXT("iiiiiiii+"), PlayVipProduct},
             ArgsReceiver<&NConsoleWnd::ReciveVipProductListEnd>(TEXT("ReciveVipProductListEnd")),
             StackReceiver<&NConsoleWnd::ReciveVipLuckyGameInfo>(TEXT("ReciveVipLuckyGameInfo"), TEXT("iii")),
             FReceiverEntry{TEXT("ReciveVipLuckyGameItemList"), TEXT("iiii+"), PlayLuckyGameItemList},
             StackReceiver<&NConsoleWnd::ReciveVipLuckyGameResult>(TEXT("ReciveVipLuckyGameResult"), TEXT("iii")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

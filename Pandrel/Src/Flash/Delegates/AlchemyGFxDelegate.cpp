// The alchemy windows' callback set: the alchemy and mix-cube tables as Flash events, the mix
// cube's reward rules, and the alchemy requests.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "Log.h"
#include "ParamStack.h"
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "Flash/AlchemyGFxDelegate.h"
#include "Flash/GFxParamObject.h"
#include "Loader/XMLUIManager.h"
#include "Window/UIEvent.h"

#include <algorithm>

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// Serves the alchemy windows' Flash calls in three ways. Table queries read the game data and
// raise events that carry the rows; the two push callbacks work out mix-cube rewards with the
// CalcRewardItemCountByPushItem overloads; the remaining requests fill packets or a stack and pass
// them to GConsoleWnd. Where a callback has both a reply and an event, the reply comes first and
// says whether the event will follow. AlchemyReadItems turns paired arrays into packet items for
// both item requests.
constexpr INT AlchemySkillInfoEvent = 9900;
constexpr INT MixCubeInfoEvent = 9875;
constexpr INT MixCubePushEvent = 9910;
constexpr INT MixCubeAdditionEvent = 9920;
// An integer on purpose of the division that uses it: the total is cut to whole multiples before
// it becomes a DOUBLE.
constexpr SQWORD AlchemyMultipleUnit = 10000000;
constexpr DOUBLE AlchemyMaxMultiple = 2.0;
constexpr DOUBLE AlchemyGainRateUnit = 1000.0;
constexpr DOUBLE AlchemyMaxGainRate = 0.49;
// The log kind of a refused conversion request.
constexpr INT AlchemyConversionLogKind = 767;
const TCHAR* const AlchemyRuleFailed = TEXT("Failed CalcRewardItemCountByPushItem()!!");

#define ALCHEMY_DELEGATE_NAME(Callback) TEXT("Alchemy_GFxDelegate::" #Callback)

// Null stands both for game data that isn't loaded and for a row that isn't found.
const FQvMixCubeData* AlchemyFindMixCube(INT ItemClassID, INT RowID)
{
    return GQvGameData ? GQvGameData->GetAlchemyTables().FindMixCubeData(ItemClassID, RowID) : nullptr;
}

// Passed to Flash as text because its numbers are doubles, which hold whole numbers exactly only
// up to 2^53.
FString AlchemyDecimal(SQWORD Value)
{
    return FString::Printf(TEXT("%lld"), static_cast<long long>(Value));
}

// The items of two arrays of one length: a class id (int) and an amount each; false when an
// argument is no array, the lengths differ or an element does not convert.
template <typename AmountT>
bool AlchemyReadItems(const Value& ClassIDs, const Value& Amounts, TArray<qv::FAlchemyItem>& Items)
{
    // The equal lengths let one index serve both arrays. Two empty arrays pass and add no items.
    if (!ClassIDs.IsArray() || !Amounts.IsArray() || ClassIDs.GetArraySize() != Amounts.GetArraySize())
        return false;
    for (INT Index = 0; Index < ClassIDs.GetArraySize(); ++Index)
    {
        Value ClassID;
        Value Amount;
        qv::FAlchemyItem Item;
        AmountT Converted = 0;
        // AmountT sets how wide an amount may be: SQWORD for the mix cube, INT for a conversion.
        // On failure the items before this one stay in Items, so a caller must not use the list
        // after false.
        if (!ClassIDs.GetElement(Index, &ClassID) || !Amounts.GetElement(Index, &Amount) ||
            !GFxValueToInt(ClassID, Item.nItemClassID) || !Read(Amount, Converted))
            return false;
        Item.nAmount = Converted;
        Items.AddItem(Item);
    }
    return true;
}

void AlchemyShowRuleFailed()
{
    XMLUIManager::GetObj()->PrintScriptDebugMsg(AlchemyRuleFailed);
}

GFxParamObject AlchemySkillElement(const FQvAlchemySkillData& Row)
{
    GFxParamObject Element;
    Element.AddMember("SkillID", Row.SkillID);
    Element.AddMember("SkillLevel", Row.SkillLevel);
    Element.AddMember("SkillMaxLevel", Row.SkillMaxLevel);
    Element.AddMember("GradeType", Row.GradeType);
    Element.AddMember("CategoryType", Row.CategoryType);
    Element.AddMember("StringID", Row.StringID);
    // Each recipe item becomes an unnamed element of the skill's object, while the single result
    // and fail result are named members.
    for (const FQvAlchemyItem& Recipe : Row.RecipeItems)
    {
        GFxParamObject Item;
        Item.AddMember("RecipeItemClassID", Recipe.ItemClassID);
        Item.AddMember("RecipeItemNum", Recipe.Count);
        Element.AddElement(Item);
    }
    Element.AddMember("ResultItemClassID", Row.ResultItem.ItemClassID);
    Element.AddMember("ResultItemNum", Row.ResultItem.Count);
    Element.AddMember("FailResultItemClassID", Row.FailResultItem.ItemClassID);
    Element.AddMember("FailResultItemNum", Row.FailResultItem.Count);
    return Element;
}
}

// Counts the reward for a pushed amount: 30 percent of the whole quotient for kinds 1 and 2, 50
// percent for 3 and 4. On false, Count is left as it was.
bool Alchemy_GFxDelegate::CalcRewardItemCountByPushItem(INT Kind, SQWORD Divisor, SQWORD Amount, SQWORD& Count)
{
    if (Amount <= 0 || Kind < 1 || Kind > 4 || Divisor == 0)
        return false;
    // Rounded down twice, here and after the share: Amount 1000 and Divisor 30 give 33, then 33 *
    // 0.3 = 9.9, so 9; kind 3 gives 16.
    const SQWORD Quotient = Amount / Divisor;
    const DOUBLE Share = Kind <= 2 ? 0.3 : 0.5;
    // A negative Divisor makes the quotient zero or negative; the result is then 0 and still
    // counts as success.
    Count = std::max<SQWORD>(static_cast<SQWORD>(static_cast<DOUBLE>(Quotient) * Share), 0);
    return true;
}

// Works out the multiple from the total value and the gain rate from the count alone. Price
// 5000000 and Count 3 make 15000000, so Multiple is 1, not 1.5, and GainRate is 0.003. The caps
// are reached at a total of 20000000 and a count of 490.
bool Alchemy_GFxDelegate::CalcRewardItemCountByPushItem(SQWORD Price, SQWORD Count, DOUBLE& Multiple, DOUBLE& GainRate)
{
    SQWORD Total = 0;
    // The product is checked as it is formed: one too large for 64 bits is refused instead of
    // wrapping into a wrong multiple.
    if (Price <= 0 || Count <= 0 || __builtin_mul_overflow(Price, Count, &Total))
        return false;
    Multiple = std::min(static_cast<DOUBLE>(Total / AlchemyMultipleUnit), AlchemyMaxMultiple);
    GainRate = std::min(static_cast<DOUBLE>(Count) / AlchemyGainRateUnit, AlchemyMaxGainRate);
    return true;
}

void Alchemy_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("RequestAlchemySkillInfoFromScript", &RequestAlchemySkillInfoFromScript);
    Processor.Process("RequestAlchemySkillList", &RequestAlchemySkillList);
    Processor.Process("RequestMixCubeInfo", &RequestMixCubeInfo);
    Processor.Process("RequestPushItemOnMixCube", &RequestPushItemOnMixCube);
    Processor.Process("RequestAdditionPushItemOnMixCube", &RequestAdditionPushItemOnMixCube);
    Processor.Process("RequestAlchemyTryMixCube", &RequestAlchemyTryMixCube);
    Processor.Process("RequestAlchemyConversion", &RequestAlchemyConversion);
    Processor.Process("IsAlchemySkill", &IsAlchemySkill);
}

void Alchemy_GFxDelegate::RequestAlchemySkillInfoFromScript(const FxDelegateArgs&)
{
    guard(Alchemy_GFxDelegate::RequestAlchemySkillInfoFromScript);
    const FQvAlchemyTables* Tables = GQvGameData ? &GQvGameData->GetAlchemyTables() : nullptr;
    const TArray<FQvAlchemySkillData>* Skills = Tables ? Tables->GetAlchemySkills() : nullptr;
    // Skills can only be non-null if Tables is, so this one test also covers the use of Tables
    // below. Without the table no event is raised.
    if (!Skills)
        return;
    GFxParamObject Params;
    Params.AddMember("nTotalLevel", Tables->TotalAlchemyLevel);
    for (const FQvAlchemySkillData& Row : *Skills)
        Params.AddElement(AlchemySkillElement(Row));
    ExecuteGFxEvent(AlchemySkillInfoEvent, &Params);
    unguard;
}

void Alchemy_GFxDelegate::RequestAlchemySkillList(const FxDelegateArgs&)
{
    guard(Alchemy_GFxDelegate::RequestAlchemySkillList);
    QvParamStack Stack;
    if (GConsoleWnd)
        GConsoleWnd->RequestAlchemySkillList(Stack);
    unguard;
}

// Looks up one mix-cube row. Unreadable arguments and an unknown row both reply false, and no
// event follows.
void Alchemy_GFxDelegate::RequestMixCubeInfo(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::RequestMixCubeInfo);
    if (!Params.GetMovie())
        return;
    INT ItemClassID = 0;
    INT RowID = 0;
    const FQvMixCubeData* Row = ReadArgs(Params, ItemClassID, RowID) ? AlchemyFindMixCube(ItemClassID, RowID) : nullptr;
    Reply(Params, Value(Row != nullptr), ALCHEMY_DELEGATE_NAME(RequestMixCubeInfo));
    if (!Row)
        return;
    GFxParamObject Event;
    Event.AddMember("RewardItemClassID", Row->RewardItemClassID);
    Event.AddMember("n64RewardItemModifyPrice", AlchemyDecimal(Row->RewardItemModifyPrice));
    Event.AddMember("AdditionalItemClassID", Row->AdditionalItemClassID);
    Event.AddMember("AdditionalRewardItemClassID", Row->AdditionalRewardItemClassID);
    Event.AddMember("AdditionalRewardItemNum", Row->AdditionalRewardItemNum);
    Event.AddMember("AdditionalRewardGainRate", Row->AdditionalRewardGainRate);
    ExecuteGFxEvent(MixCubeInfoEvent, &Event);
    unguard;
}

void Alchemy_GFxDelegate::RequestPushItemOnMixCube(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::RequestPushItemOnMixCube);
    if (!Params.GetMovie())
        return;
    INT ItemClassID = 0;
    INT RowID = 0;
    INT Kind = 0;
    SQWORD Divisor = 0;
    SQWORD Amount = 0;
    const FQvMixCubeData* Row =
        ReadArgs(Params, ItemClassID, RowID, Kind, Divisor, Amount) ? AlchemyFindMixCube(ItemClassID, RowID) : nullptr;
    SQWORD Count = 0;
    // Row is tested first, so a true bCounted also guarantees a row for the event below.
    const bool bCounted = Row && CalcRewardItemCountByPushItem(Kind, Divisor, Amount, Count);
    Reply(Params, Value(bCounted), ALCHEMY_DELEGATE_NAME(RequestPushItemOnMixCube));
    // The debug message is kept for input the rule refuses; unreadable arguments or an unknown row
    // only get the false reply.
    if (Row && !bCounted)
        AlchemyShowRuleFailed();
    if (!bCounted)
        return;
    GFxParamObject Event;
    Event.AddMember("nRewardItemClassID", Row->RewardItemClassID);
    Event.AddMember("nRewardItemNum", AlchemyDecimal(Count));
    ExecuteGFxEvent(MixCubePushEvent, &Event);
    unguard;
}

// Needs no table row: the result depends on Price and Count alone, and the event carries both
// figures as numbers.
void Alchemy_GFxDelegate::RequestAdditionPushItemOnMixCube(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::RequestAdditionPushItemOnMixCube);
    if (!Params.GetMovie())
        return;
    INT First = 0;
    INT Second = 0;
    SQWORD Price = 0;
    SQWORD Count = 0;
    const bool bRead = ReadArgs(Params, First, Second, Price, Count);
    DOUBLE Multiple = 0.0;
    DOUBLE GainRate = 0.0;
    // The two DOUBLE references select the overload for multiple and gain rate; the other one also
    // takes four arguments.
    const bool bComputed = bRead && CalcRewardItemCountByPushItem(Price, Count, Multiple, GainRate);
    Reply(Params, Value(bComputed), ALCHEMY_DELEGATE_NAME(RequestAdditionPushItemOnMixCube));
    if (bRead && !bComputed)
        AlchemyShowRuleFailed();
    if (!bComputed)
        return;
    GFxParamObject Event;
    Event.AddMember("Multiple", Multiple);
    Event.AddMember("GainRate", GainRate);
    ExecuteGFxEvent(MixCubeAdditionEvent, &Event);
    unguard;
}

void Alchemy_GFxDelegate::RequestAlchemyTryMixCube(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::RequestAlchemyTryMixCube);
    qv::C_AlchemyTryMixCube Packet;
    // The argument count is tested before Params is indexed, and the packet goes out only if every
    // item was read. The movie gets no reply either way.
    if (Params.GetArgCount() >= 2 && AlchemyReadItems<SQWORD>(Params[0], Params[1], Packet.Items) && GConsoleWnd)
        GConsoleWnd->RequestAlchemyTryMixCube(Packet);
    unguard;
}

// Expects three numbers followed by an array of class ids and an array of amounts. A refusal is
// never reported to the movie; a bad try count or mismatched arrays are logged.
void Alchemy_GFxDelegate::RequestAlchemyConversion(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::RequestAlchemyConversion);
    qv::C_AlchemyConversion Packet;
    if (Params.GetArgCount() < 5 || !ReadArgs(Params, Packet.nFirst, Packet.nSecond, Packet.nTryCount))
        return;
    if (Packet.nTryCount <= 0)
    {
        debugf(AlchemyConversionLogKind, TEXT("RequestAlchemyConversion() :: Packet.nTryCount <= 0"));
        return;
    }
    // AlchemyReadItems makes the same test, but silently; doing it here first gets the mismatch
    // into the log. An element that doesn't convert still fails without a message.
    if (!Params[3].IsArray() || !Params[4].IsArray() || Params[3].GetArraySize() != Params[4].GetArraySize())
    {
        debugf(AlchemyConversionLogKind, TEXT("RequestAlchemyConversion() :: Check ItemClass and Amount Count!!"));
        return;
    }
    if (AlchemyReadItems<INT>(Params[3], Params[4], Packet.Items) && GConsoleWnd)
        GConsoleWnd->RequestAlchemyConversion(Packet);
    unguard;
}

void Alchemy_GFxDelegate::IsAlchemySkill(const FxDelegateArgs& Params)
{
    guard(Alchemy_GFxDelegate::IsAlchemySkill);
    INT SkillID = 0;
    INT Level = 0;
    // Unreadable arguments count as "not an alchemy skill", so the movie gets a plain false for
    // them too.
    const bool bAlchemy = ReadArgs(Params, SkillID, Level) && NConsoleWnd::IsAlchemySkill(SkillID, Level);
    Reply(Params, Value(bAlchemy), ALCHEMY_DELEGATE_NAME(IsAlchemySkill));
    unguard;
}

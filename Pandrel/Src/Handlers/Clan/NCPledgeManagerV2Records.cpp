// NCPledgeManagerV2: the newer clan messages that the engine decodes into records (clan raid,
// contribution, level, mastery, clan skills and items, announcements), each one Flash object
// event or script text event for the clan window.
#include "Handlers/NCPledgeManager.h"

#include "Flash/GFxParamObject.h"
#include "Handlers/NCReceiverValues.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// Copies the fields of one clan message into named members and raises them as one UI event under a
// fixed numeric ID. Payloads with several fields are built as a GFxParamObject and leave through
// RaisePledgeObject, while lone results go through RaisePledgeResult, which chooses between the
// Flash and the text form. ReceiveExPledgeItemInfo works differently: it reads its values from the
// parameter stack itself and may return without raising anything. The receivers touch no manager
// fields here, so none depends on another having run first. Member names and event IDs are what
// the listeners bind to, so both must stay as they are.
void RaisePledgeObject(INT EventID, GFxParamObject& Params)
{
    // The object is passed by address and lives in the calling receiver's frame, so it is valid
    // only until that receiver returns.
    ExecuteGFxEvent(EventID, &Params);
}

// A result in the event's only member "nResult", as a Flash object or a script text.
void RaisePledgeResult(INT EventID, INT Result, UBOOL bObject)
{
    // A nonzero bObject selects the Flash form and 0 the text form: ReceiveExPledgeLevelUp passes
    // 1, ReceiveExPledgeItemActivate passes 0. A listener written for one form depends on that
    // flag.
    NCPledgeEvent(EventID, bObject ? NCPledgeEvent::Object : NCPledgeEvent::Text).Add(TEXT("nResult"), Result).Raise();
}

// Turns a 64-bit value into decimal text so that no digits are lost where a number member would be
// narrower. For example, 5000000000 does not fit a 32-bit INT but arrives whole as "5000000000".
FString PledgeDecimal(SQWORD Value)
{
    // The cast makes the argument exactly the type that %lld expects, which a variadic call does
    // not convert by itself.
    return FString::Printf(TEXT("%lld"), static_cast<long long>(Value));
}
}

// Sends the header members first and then one array element per entry, in the record's order. With
// no entries the event is still raised, just without elements.
void NCPledgeManagerV2::ReceiveExPledgeRaidRank(const FPledgeRaidRankRecord& Record)
{
    // In Unreal code guard and unguard open and close a block around the body, so they must stay
    // paired in every method. Returning from inside the block is allowed.
    guard(NCPledgeManagerV2::ReceiveExPledgeRaidRank);
    GFxParamObject Params;
    // The cast hands AddMember a real bool, so any nonzero flag becomes true.
    Params.AddMember("bIsCurrent", bool(Record.bCurrent));
    // The count is the record's own field and is not derived from the number of elements added
    // below.
    Params.AddMember("nCount", Record.Count);
    for (const FPledgeRaidRankEntry& Entry : Record.Entries)
    {
        // A new Element is made on each pass, so no member of one entry can carry over to the
        // next.
        GFxParamObject Element;
        Element.AddMember("szName", Entry.Name);
        Element.AddMember("nRank", Entry.Rank);
        // The value is text despite the "n" in its key, because PledgeDecimal returns a string.
        Element.AddMember("nPoint", PledgeDecimal(Entry.Points));
        Params.AddElement(Element);
    }
    RaisePledgeObject(10400, Params);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeRaidInfo(const FPledgeRaidInfoRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeRaidInfo);
    GFxParamObject Params;
    Params.AddMember("bIsCurrent", bool(Record.bCurrent));
    Params.AddMember("szName", Record.Name);
    Params.AddMember("nRank", Record.Rank);
    // The same kind of 64-bit points value as in the rank event, but under the key "szPoint"
    // instead of "nPoint".
    Params.AddMember("szPoint", PledgeDecimal(Record.Points));
    Params.AddMember("nRewardReason", Record.RewardReason);
    RaisePledgeObject(10410, Params);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeContributionRank(const FPledgeContributionRankRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeContributionRank);
    GFxParamObject Params;
    // This key has no "b" prefix, unlike "bIsCurrent" in the two raid events, so the key strings
    // cannot be shared.
    Params.AddMember("IsCurrent", bool(Record.bCurrent));
    Params.AddMember("nCount", Record.Count);
    for (const FPledgeContributionRankEntry& Entry : Record.Entries)
    {
        GFxParamObject Element;
        Element.AddMember("nRank", Entry.Rank);
        Element.AddMember("szName", Entry.Name);
        Element.AddMember("nPledgeType", Entry.PledgeType);
        Element.AddMember("nPeriod", Entry.Period);
        Element.AddMember("nTotal", Entry.Total);
        Params.AddElement(Element);
    }
    RaisePledgeObject(10350, Params);
    unguard;
}

// A flat object with six members and no elements; the values go out as the record holds them.
void NCPledgeManagerV2::ReceiveExPledgeContributionInfo(const FPledgeContributionInfoRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeContributionInfo);
    GFxParamObject Params;
    Params.AddMember("nPeriod", Record.Period);
    Params.AddMember("nTotal", Record.Total);
    Params.AddMember("nTotalForNextReward", Record.TotalForNextReward);
    Params.AddMember("nItemClassID", Record.ItemClassID);
    Params.AddMember("nAmount", Record.Amount);
    Params.AddMember("nNameValue", Record.NameValue);
    RaisePledgeObject(10360, Params);
    unguard;
}

// The result is forwarded without being interpreted, so a failure reaches the window by the same
// event as a success.
void NCPledgeManagerV2::ReceiveExPledgeContributionReward(const FPledgeResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeContributionReward);
    RaisePledgeResult(10370, Record.Result, 1);
    unguard;
}

// The record type differs from the contribution reward's, but its Result also converts to the INT
// that RaisePledgeResult takes, so both events look alike to a listener.
void NCPledgeManagerV2::ReceiveExPledgeLevelUp(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeLevelUp);
    RaisePledgeResult(10420, Record.Result, 1);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeShowInfoupdate(const FPledgeShowInfoUpdateRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeShowInfoupdate);
    GFxParamObject Params;
    Params.AddMember("nPledgeSId", Record.PledgeSId);
    Params.AddMember("nNextLevelNameValue", Record.NextLevelNameValue);
    Params.AddMember("nGeneral", Record.General);
    Params.AddMember("nElite", Record.Elite);
    RaisePledgeObject(10430, Params);
    unguard;
}

// Uses the same layout as the rank events: totals as members of the outer object, then one element
// per mastery entry.
void NCPledgeManagerV2::ReceiveExPledgeMasteryInfo(const FPledgeMasteryInfoRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeMasteryInfo);
    GFxParamObject Params;
    Params.AddMember("nTotalPoint", Record.TotalPoint);
    Params.AddMember("nMaxPoint", Record.MaxPoint);
    for (const FPledgeMasteryEntry& Entry : Record.Entries)
    {
        GFxParamObject Element;
        Element.AddMember("nID", Entry.ID);
        // The explicit INT sends the status as a plain integer, whatever type the record stores it
        // in.
        Element.AddMember("nStatus", INT(Entry.Status));
        Element.AddMember("nPoint", Entry.Point);
        Params.AddElement(Element);
    }
    RaisePledgeObject(10670, Params);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeMasterySet(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeMasterySet);
    RaisePledgeResult(10680, Record.Result, 1);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeMasteryReset(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeMasteryReset);
    RaisePledgeResult(10690, Record.Result, 1);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeSkillInfo(const FPledgeSkillInfoRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeSkillInfo);
    GFxParamObject Params;
    Params.AddMember("nSkillID", Record.SkillID);
    Params.AddMember("nSkillLevel", Record.SkillLevel);
    Params.AddMember("nRemainSecond", Record.RemainSecond);
    Params.AddMember("nStatus", INT(Record.Status));
    RaisePledgeObject(10710, Params);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeSkillActivate(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeSkillActivate);
    RaisePledgeResult(10720, Record.Result, 1);
    unguard;
}

// Takes a bare count instead of a record and raises it as text; the event carries no item data.
void NCPledgeManagerV2::ReceiveExPledgeItemList(INT Count)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeItemList);
    NCPledgeEvent(10730, NCPledgeEvent::Text).Add(TEXT("nCount"), Count).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeItemActivate(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeItemActivate);
    // The last argument is 0, so this result goes out as text, unlike the skill and mastery
    // results above.
    RaisePledgeResult(10740, Record.Result, 0);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeAnnounce(const FPledgeAnnounceRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeAnnounce);
    GFxParamObject Params;
    Params.AddMember("Content", Record.Content);
    Params.AddMember("bShow", bool(Record.bShow));
    RaisePledgeObject(10750, Params);
    unguard;
}

// The outcome is a bool under "bSuccess", not an integer under "nResult", which is why
// RaisePledgeResult is not used.
void NCPledgeManagerV2::ReceiveExPledgeAnnounceSet(const FPledgeAnnounceSetRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeAnnounceSet);
    GFxParamObject Params;
    Params.AddMember("bSuccess", bool(Record.bSuccess));
    RaisePledgeObject(10760, Params);
    unguard;
}

void NCPledgeManagerV2::ReceiveExPledgeItemBuy(const FPledgeByteResultRecord& Record)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeItemBuy);
    RaisePledgeResult(10820, Record.Result, 0);
    unguard;
}

// The item's keys first; the clan values follow only for an item that could be described.
void NCPledgeManagerV2::ReceiveExPledgeItemInfo(QvParamStack& Stack, const ItemSlotRecord& Item)
{
    guard(NCPledgeManagerV2::ReceiveExPledgeItemInfo);
    NCParam Param;
    // This runs before any stack value is read, so an item that cannot be described ends the call
    // with no event.
    if (!NWndUtil::ItemInfoToNCParam(Item, Param))
        return;
    NCReceiverValues Values(Stack, TEXT("NCPledgeManager::ReceiveExPledgeItemInfo"));
    // The reads follow the order of the values on the stack: one INT, a 64-bit price, three INTs,
    // another 64-bit price, then five INTs. Swapping two reads would put values under the wrong
    // keys.
    const INT Status = Values.ReadInt();
    const SQWORD SellPrice = Values.ReadInt64();
    const INT SellNameValue = Values.ReadInt();
    const INT ActivateLevel = Values.ReadInt();
    const INT ActivateMastery = Values.ReadInt();
    const SQWORD ActivatePrice = Values.ReadInt64();
    // The five trailing values are matched to their keys by index below, from Rest[0] for
    // "ActivateNameValue" to Rest[4] for "MaxQuantity".
    INT Rest[5];
    for (INT& Value : Rest)
        Value = Values.ReadInt();
    // One check after the last read covers all eleven values, so a stack that does not match never
    // yields a partly filled event.
    if (!Values.IsValid())
        return;
    Param.AddParam(TEXT("Status"), Status);
    Param.AddParam(TEXT("SellPrice"), SellPrice);
    Param.AddParam(TEXT("SellNameValue"), SellNameValue);
    Param.AddParam(TEXT("ActivatePledgeLevel"), ActivateLevel);
    Param.AddParam(TEXT("ActivateMasteryID"), ActivateMastery);
    Param.AddParam(TEXT("ActivatePrice"), ActivatePrice);
    Param.AddParam(TEXT("ActivateNameValue"), Rest[0]);
    Param.AddParam(TEXT("RemainActivateTime"), Rest[1]);
    Param.AddParam(TEXT("RemainResetTime"), Rest[2]);
    Param.AddParam(TEXT("RemainQuantity"), Rest[3]);
    Param.AddParam(TEXT("MaxQuantity"), Rest[4]);
    ExecuteUIEvent(10810, Param.GetText());
    unguard;
}

// The event has no members, so its ID alone tells the listener what happened. The same holds for
// the two methods below.
void NCPledgeManagerV2::ReceiveSetOustPledgeMember()
{
    guard(NCPledgeManagerV2::ReceiveSetOustPledgeMember);
    NCPledgeEvent(10840, NCPledgeEvent::Object).Raise();
    unguard;
}

void NCPledgeManagerV2::ReceiveSetDismissPledge()
{
    guard(NCPledgeManagerV2::ReceiveSetDismissPledge);
    NCPledgeEvent(10830, NCPledgeEvent::Object).Raise();
    unguard;
}

void NCPledgeManagerV2::AddPledgeInfoEnd()
{
    guard(NCPledgeManagerV2::AddPledgeInfoEnd);
    NCPledgeEvent(10451, NCPledgeEvent::Object).Raise();
    unguard;
}

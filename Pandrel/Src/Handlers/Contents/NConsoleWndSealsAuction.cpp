// The console's receivers and requests of the cursed weapons (which exist, who holds them and
// where), the Seal Contest (its status, main event rooms and scores, and seal status, passed on
// as the server sends them) and the item auction (the running and the next auction, bids, and its
// status in the world).
#include "Console/NConsoleWnd.h"
#include "ContentRecords.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "ItemData.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <cmath>

namespace
{
// A start price of all bits set: no next auction.
constexpr SQWORD NoNextAuctionPrice = -1;

// The keys of the item, appended to Param; the event is raised only when they were.
void RaiseWithItemKeys(INT EventID, NCParam& Param, const ItemSlotRecord& Item)
{
    // Param already holds the caller's keys, and the item's are added to the same text, so one
    // event carries both. When the item cannot be turned into keys nothing is raised, and the
    // caller is not told.
    if (NWndUtil::ItemInfoToNCParam(Item, Param))
        ExecuteUIEvent(EventID, Param.GetText());
}

FString CursedWeaponName(INT ItemID)
{
    return GQvItemData->GetItemName(ItemID);
}

// The member names of one side of a main event room.
void AddSSQMemberNames(NCReceiverValues& Values, NCParam& Param, const TCHAR* Side, INT Event, INT Room)
{
    // Each side has its own count followed by that many names, and a count of 0 is an empty side.
    // For Team2 in event 0, room 1, the count is Team2Num_0_1 and the third name
    // Team2MemberName_0_1_2.
    const INT Count = Values.ReadCount(1);
    Param.AddParam(FString::Printf(TEXT("%sNum_%d_%d"), Side, Event, Room), Count);
    for (INT Member = 0; Member < Count; ++Member)
        Param.AddParam(FString::Printf(TEXT("%sMemberName_%d_%d_%d"), Side, Event, Room, Member), Values.ReadText());
}
}

void NConsoleWnd::ReceiveCursedWeaponList(const TArray<INT>& ItemIDs)
{
    guard(NConsoleWnd::ReceiveCursedWeaponList);
    NCParam Param;
    // An empty list still raises the event, with NUM 0, so the window learns that there are none.
    // The keys have no underscore: ID0, NAME0.
    Param.AddParam(TEXT("NUM"), ItemIDs.Num());
    for (INT Index = 0; Index < ItemIDs.Num(); ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("ID%d"), Index), ItemIDs[Index]);
        Param.AddParam(FString::Printf(TEXT("NAME%d"), Index), CursedWeaponName(ItemIDs[Index]));
    }
    ExecuteUIEvent(CursedWeaponListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveCursedWeaponLocation(const TArray<INT>& ItemIDs, const TArray<INT>& HeldFlags,
                                              const TArray<FVector>& Positions)
{
    guard(NConsoleWnd::ReceiveCursedWeaponLocation);
    // Only weapons with a flag and a position are told.
    const INT Count = std::min({ItemIDs.Num(), HeldFlags.Num(), Positions.Num()});
    NCParam Param;
    // NUM is the length of the shortest array, not the number of ids. Three ids with three flags
    // and two positions give NUM 2, and the third weapon is left out.
    Param.AddParam(TEXT("NUM"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("ID%d"), Index), ItemIDs[Index]);
        Param.AddParam(FString::Printf(TEXT("NAME%d"), Index), CursedWeaponName(ItemIDs[Index]));
        Param.AddParam(FString::Printf(TEXT("ISOWNED%d"), Index), HeldFlags[Index]);
        // The fraction is cut towards zero, not rounded down: 10.7 becomes 10 and -10.7 becomes
        // -10.
        Param.AddParam(FString::Printf(TEXT("X%d"), Index), static_cast<INT>(std::trunc(Positions[Index].X)));
        Param.AddParam(FString::Printf(TEXT("Y%d"), Index), static_cast<INT>(std::trunc(Positions[Index].Y)));
        Param.AddParam(FString::Printf(TEXT("Z%d"), Index), static_cast<INT>(std::trunc(Positions[Index].Z)));
    }
    ExecuteUIEvent(CursedWeaponLocationEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SetSSQStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::SetSSQStatus);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SetSSQStatus"));
    NCParam Param;
    // The status has a fixed layout of sixteen values, read in four groups. The keys in each list
    // stand in message order, so moving one puts values under the wrong names.
    for (const TCHAR* Key : {TEXT("SSQStatus"), TEXT("Period"), TEXT("MsgNum1"), TEXT("MsgNum2"), TEXT("SSQTeam"),
                             TEXT("SelectedSeal")})
        Param.AddParam(Key, Values.ReadInt());
    // From here six 64-bit values follow the six plain ones. The split into two loops is by width
    // and matches the letters of the registration, six i and then six l.
    for (const TCHAR* Key : {TEXT("Contribution"), TEXT("SealStoneZovuz"), TEXT("Team1HuntingMark"),
                             TEXT("Team1MainEventMark"), TEXT("Team2HuntingMark"), TEXT("Team2MainEventMark")})
        Param.AddParam(Key, Values.ReadInt64());
    // The two percentages are plain numbers again and stand before the 64-bit totals, so these
    // four cannot be merged into the loops above.
    Param.AddParam(TEXT("Team1Per"), Values.ReadInt());
    Param.AddParam(TEXT("Team2Per"), Values.ReadInt());
    Param.AddParam(TEXT("Team1TotalMark"), Values.ReadInt64());
    Param.AddParam(TEXT("Team2TotalMark"), Values.ReadInt64());
    if (Values.IsValid())
        ExecuteUIEvent(SSQStatusEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SetSSQPreStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::SetSSQPreStatus);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SetSSQPreStatus"));
    // The first value is not passed on, but has to be stepped over, or Winner and the room count
    // would each be taken one place too early.
    Values.Skip();
    NCParam Param;
    Param.AddParam(TEXT("Winner"), Values.ReadInt());
    // Three values per room: the seal, its winner and a message number. Winner without an index is
    // the overall one, Winner_0 and so on are the rooms'.
    const INT Rooms = Values.ReadCount(3);
    Param.AddParam(TEXT("RoomNum"), Rooms);
    for (INT Room = 0; Room < Rooms; ++Room)
    {
        Param.AddParam(FString::Printf(TEXT("SealNum_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Winner_%d"), Room), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Msg_%d"), Room), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(SSQPreStatusEvent, Param.GetText());
    unguard;
}

// The message is nested: events hold rooms, and rooms hold two lists of names. Keys grow an index
// per level, so EventType_0 belongs to an event and EventNo_0_1 to its second room.
void NConsoleWnd::SetSSQMainEvent(QvParamStack& Stack)
{
    guard(NConsoleWnd::SetSSQMainEvent);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SetSSQMainEvent"));
    NCParam Param;
    Param.AddParam(TEXT("SSQStatus"), Values.ReadInt());
    // An event takes at least two values, its type and its room count, even when it has no rooms.
    const INT Events = Values.ReadCount(2);
    Param.AddParam(TEXT("EventNum"), Events);
    // The inner counts are read on the way, so validity is tested on each pass. A bad count deep
    // inside ends the loops early instead of adding keys for the remaining events.
    for (INT Event = 0; Event < Events && Values.IsValid(); ++Event)
    {
        Param.AddParam(FString::Printf(TEXT("EventType_%d"), Event), Values.ReadInt());
        // Six is the least a room can take: its number, the win points, two scores and two member
        // counts. The names come on top of that, and AddSSQMemberNames checks their counts itself.
        const INT Rooms = Values.ReadCount(6);
        Param.AddParam(FString::Printf(TEXT("RoomNum_%d"), Event), Rooms);
        for (INT Room = 0; Room < Rooms && Values.IsValid(); ++Room)
        {
            Param.AddParam(FString::Printf(TEXT("EventNo_%d_%d"), Event, Room), Values.ReadInt());
            Param.AddParam(FString::Printf(TEXT("WinPoint_%d_%d"), Event, Room), Values.ReadInt());
            // The second side's score and members come first.
            Param.AddParam(FString::Printf(TEXT("Team2Score_%d_%d"), Event, Room), Values.ReadInt64());
            AddSSQMemberNames(Values, Param, TEXT("Team2"), Event, Room);
            // Can be read only after all names of the other side, since their number shifts its
            // place in the message.
            Param.AddParam(FString::Printf(TEXT("Team1Score_%d_%d"), Event, Room), Values.ReadInt64());
            AddSSQMemberNames(Values, Param, TEXT("Team1"), Event, Room);
        }
    }
    if (Values.IsValid())
        ExecuteUIEvent(SSQMainEventEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SetSSQSealStatus(QvParamStack& Stack)
{
    guard(NConsoleWnd::SetSSQSealStatus);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::SetSSQSealStatus"));
    NCParam Param;
    Param.AddParam(TEXT("SSQStatus"), Values.ReadInt());
    Param.AddParam(TEXT("NeedPoint1"), Values.ReadInt());
    Param.AddParam(TEXT("NeedPoint2"), Values.ReadInt());
    // Four values per seal, following the three leading numbers and this count, which are the
    // "iiii" of the registration.
    const INT Seals = Values.ReadCount(4);
    Param.AddParam(TEXT("SealNum"), Seals);
    for (INT Seal = 0; Seal < Seals; ++Seal)
    {
        Param.AddParam(FString::Printf(TEXT("SealID_%d"), Seal), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("OwnerTeamID_%d"), Seal), Values.ReadInt());
        // Here too the second team's mark stands before the first team's. The keys name the team,
        // so only the read order matters.
        Param.AddParam(FString::Printf(TEXT("Team2Mark_%d"), Seal), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Team1Mark_%d"), Seal), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(SSQSealStatusEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnItemAuctionInfo(INT bShowUI, INT AuctionID, SQWORD CurrentPrice, INT RemainSeconds,
                                    const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnItemAuctionInfo);
    NCParam Param;
    Param.AddParam(TEXT("ShowUI"), bShowUI);
    Param.AddParam(TEXT("AuctionID"), AuctionID);
    Param.AddParam(TEXT("CurrentPrice"), CurrentPrice);
    Param.AddParam(TEXT("RemainSecond"), RemainSeconds);
    // The auction's own keys reach the window only together with the item's. If those cannot be
    // made, the price and remaining time are not sent either.
    RaiseWithItemKeys(ItemAuctionInfoEvent, Param, Item);
    unguard;
}

void NConsoleWnd::OnItemAuctionNextInfo(SQWORD StartPrice, INT StartTime, const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::OnItemAuctionNextInfo);
    NCParam Param;
    // Started at zero so that a conversion that fills nothing in leaves Day at 0, which the test
    // below relies on. The seconds are needed for the call but are not sent.
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    NWndUtil::ProcessTime(StartTime, Year, Month, Day, Hour, Minute, Second);
    // A converted time has a day of the month; a failed conversion leaves the time keys out.
    if (Day != 0)
    {
        // The year is counted from 1900 and the month from 0, so a converted year of 110 and month
        // 0 go out as 2010 and 1. The day needs no correction.
        Param.AddParam(TEXT("startTimeYear"), Year + 1900);
        Param.AddParam(TEXT("startTimeMonth"), Month + 1);
        Param.AddParam(TEXT("startTimeDay"), Day);
        Param.AddParam(TEXT("startTimeHour"), Hour);
        Param.AddParam(TEXT("startTimeMinute"), Minute);
    }
    // The special price is tested after the time keys were added, so the event for no next auction
    // carries them too when the time could be converted. The item is not looked at in this case.
    if (StartPrice == NoNextAuctionPrice)
    {
        ExecuteUIEvent(ItemAuctionNoNextEvent, Param.GetText());
        return;
    }
    // Added only past the test above, so the special value -1 is never shown as a price.
    Param.AddParam(TEXT("startPrice"), StartPrice);
    RaiseWithItemKeys(ItemAuctionNextInfoEvent, Param, Item);
    unguard;
}

void NConsoleWnd::OnItemAuctionUpdatedBiddingInfo(SQWORD CurrentPrice)
{
    guard(NConsoleWnd::OnItemAuctionUpdatedBiddingInfo);
    NCParam Param;
    // A new bid changes just the price. The event has neither the auction's id nor the item, which
    // were given by OnItemAuctionInfo.
    Param.AddParam(TEXT("CurrentPrice"), CurrentPrice);
    ExecuteUIEvent(ItemAuctionBiddingEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveExItemAuctionStatus(const FItemAuctionStatus& Status)
{
    guard(NConsoleWnd::OnReceiveExItemAuctionStatus);
    // Sends the place and the state only; the record's remaining field, Unused, is not passed on.
    RaiseIntKeysEvent(ItemAuctionStatusEvent, {{TEXT("WorldLocX"), Status.WorldX},
                                               {TEXT("WorldLocY"), Status.WorldY},
                                               {TEXT("WorldLocZ"), Status.WorldZ},
                                               {TEXT("State"), Status.State}});
    unguard;
}

// Gives 0 without an engine, and otherwise whatever the network handler returns for the request. A
// caller cannot tell a missing engine from a handler that returned 0.
#define AUCTION_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestCursedWeaponList()
{
    guard(NConsoleWnd::RequestCursedWeaponList);
    return AUCTION_NETWORK_OR_ZERO(Request(TEXT("RequestCursedWeaponList")));
    unguard;
}

INT NConsoleWnd::RequestCursedWeaponLocation()
{
    guard(NConsoleWnd::RequestCursedWeaponLocation);
    return AUCTION_NETWORK_OR_ZERO(Request(TEXT("RequestCursedWeaponLocation")));
    unguard;
}

INT NConsoleWnd::RequestSSQStatus(INT Value)
{
    // The value is handed on unchanged and unchecked, so its range is up to the caller.
    return AUCTION_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestSSQStatus"), Value));
}

INT NConsoleWnd::RequestInfoItemAuction(INT AuctionID)
{
    guard(NConsoleWnd::RequestInfoItemAuction);
    return AUCTION_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestInfoItemAuction"), AuctionID));
    unguard;
}

INT NConsoleWnd::RequestBidItemAuction(INT AuctionID, SQWORD Bid)
{
    guard(NConsoleWnd::RequestBidItemAuction);
    // The arguments travel as texts. The bid is 64-bit and needs the wide format: 5000000000 does
    // not fit into the 32 bits that appItoa is used for with the auction's id.
    return AUCTION_NETWORK_OR_ZERO(RequestWithArguments(
        TEXT("RequestBidItemAuction"), {appItoa(AuctionID), FString::Printf(TEXT("%I64d"), Bid)}));
    unguard;
}

namespace
{
// The engine's arrays as a message: the counted item ids; for the locations then the counted held
// flags and the counted positions (x, y, z whole units each).
void PlayCursedWeaponList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const TArray<INT> ItemIDs = Values.ReadIntList();
    if (Values.IsValid())
        Console.ReceiveCursedWeaponList(ItemIDs);
}

void PlayCursedWeaponLocation(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Three counted lists follow each other, so they have to be read in this order. Their lengths
    // need not agree here, because ReceiveCursedWeaponLocation cuts all three to the shortest.
    const TArray<INT> ItemIDs = Values.ReadIntList();
    const TArray<INT> HeldFlags = Values.ReadIntList();
    TArray<FVector> Positions;
    // Counts positions, not numbers: 2 means that six values follow.
    const INT Count = Values.ReadCount(3);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Read in three separate statements, which fixes the order x, y, z before the vector is
        // built.
        const FLOAT X = Values.ReadDecimal();
        const FLOAT Y = Values.ReadDecimal();
        const FLOAT Z = Values.ReadDecimal();
        Positions.AddItem(FVector{X, Y, Z});
    }
    if (Values.IsValid())
        Console.ReceiveCursedWeaponLocation(ItemIDs, HeldFlags, Positions);
}

// The record as a message: x, y, z, the value not read, the state (a signed byte).
void PlayExItemAuctionStatus(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FItemAuctionStatus Status;
    Status.WorldX = Values.ReadInt();
    Status.WorldY = Values.ReadInt();
    Status.WorldZ = Values.ReadInt();
    // Read so that the state is taken from the fifth value and not from this one.
    Status.Unused = Values.ReadInt();
    Status.State = Values.ReadSignedByte();
    if (Values.IsValid())
        Console.OnReceiveExItemAuctionStatus(Status);
}

// Registers during static set-up, before a message can ask for a receiver by name. The name text
// is what a sender uses, so it has to stay as it is even if a method is renamed.
const UBOOL SealsAuctionReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The first two entries and the last go through the Play functions above, because
             // their methods take arrays or a record rather than the stack. The letters cover the
             // fixed start of a message; + stands for the lists whose length is known only while
             // reading.
             FReceiverEntry{TEXT("ReceiveCursedWeaponList"), TEXT("i+"), PlayCursedWeaponList},
             FReceiverEntry{TEXT("ReceiveCursedWeaponLocation"), TEXT("i+"), PlayCursedWeaponLocation},
             StackReceiver<&NConsoleWnd::SetSSQStatus>(TEXT("SetSSQStatus"), TEXT("iiiiiilllllliill")),
             StackReceiver<&NConsoleWnd::SetSSQPreStatus>(TEXT("SetSSQPreStatus"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::SetSSQMainEvent>(TEXT("SetSSQMainEvent"), TEXT("ii+")),
             StackReceiver<&NConsoleWnd::SetSSQSealStatus>(TEXT("SetSSQSealStatus"), TEXT("iiii+")),
             ArgsReceiver<&NConsoleWnd::OnItemAuctionInfo>(TEXT("OnItemAuctionInfo")),
             ArgsReceiver<&NConsoleWnd::OnItemAuctionNextInfo>(TEXT("OnItemAuctionNextInfo")),
             ArgsReceiver<&NConsoleWnd::OnItemAuctionUpdatedBiddingInfo>(TEXT("OnItemAuctionUpdatedBiddingInfo")),
             FReceiverEntry{TEXT("OnReceiveExItemAuctionStatus"), TEXT("iiiii"), PlayExItemAuctionStatus},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// The console's statistics receivers and requests: the engine's decoded rankings (world and hot
// link, one layout) and the player's own values flattened into numbered keys. The player's values
// list every statistic type of the game data in its order, with zeros for types the server left
// out. Nothing is cached.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"

namespace
{
// Each row becomes five keys made of the prefix, a column name and the row's zero-based index: the
// first row of the month list gives MonthName_0, MonthValue_0, MonthDiff_0, MonthPledgeID_0 and
// MonthPledgeCrestID_0. The rows keep the order of the array, and an empty array adds no keys.
void AddRankingRows(NCParam& Param, const TCHAR* Prefix, const TArray<FStatisticRankingRow>& Rows)
{
    for (INT Index = 0; Index < Rows.Num(); ++Index)
    {
        const FStatisticRankingRow& Row = Rows[Index];
        Param.AddParam(FString::Printf(TEXT("%sName_%d"), Prefix, Index), Row.Name);
        Param.AddParam(FString::Printf(TEXT("%sValue_%d"), Prefix, Index), Row.Value);
        Param.AddParam(FString::Printf(TEXT("%sDiff_%d"), Prefix, Index), Row.Diff);
        Param.AddParam(FString::Printf(TEXT("%sPledgeID_%d"), Prefix, Index), Row.PledgeID);
        Param.AddParam(FString::Printf(TEXT("%sPledgeCrestID_%d"), Prefix, Index), Row.PledgeCrestID);
    }
}

// Both lists go into one parameter text, and only the prefixes keep their rows apart. Each size
// tells the reader how far the indexes of its prefix run: two month rows and no total rows give
// SizeOfMonth=2 with indexes 0 and 1, then SizeOfTotal=0 with no Total rows after it.
void RaiseRanking(INT EventID, const FStatisticRankingRecord& Record)
{
    NCParam Param;
    Param.AddParam(TEXT("ID"), Record.StatisticID);
    Param.AddParam(TEXT("SizeOfMonth"), Record.MonthRecords.Num());
    AddRankingRows(Param, TEXT("Month"), Record.MonthRecords);
    Param.AddParam(TEXT("SizeOfTotal"), Record.TotalRecords.Num());
    AddRankingRows(Param, TEXT("Total"), Record.TotalRecords);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

void NConsoleWnd::SendUIEventStatisticWndShow()
{
    guard(NConsoleWnd::SendUIEventStatisticWndShow);
    RaiseEmptyEvent(StatisticWndShowEvent);
    unguard;
}

void NConsoleWnd::SendUIEventStatisticWorldRecord(const FStatisticRankingRecord& Record)
{
    guard(NConsoleWnd::SendUIEventStatisticWorldRecord);
    RaiseRanking(StatisticWorldRecordEvent, Record);
    unguard;
}

void NConsoleWnd::SendUIEventStatisticHotLinkWndShow(const FStatisticRankingRecord& Record)
{
    guard(NConsoleWnd::SendUIEventStatisticHotLinkWndShow);
    RaiseRanking(StatisticHotLinkEvent, Record);
    unguard;
}

// The loop follows the type list of the game data and not the record, so the index of a type
// depends only on its place in that list. A type that the record holds but the game data does not
// list is left out of the event.
void NConsoleWnd::SendUIEventStatisticUserRecord(const FUserStatisticRecord& Record)
{
    guard(NConsoleWnd::SendUIEventStatisticUserRecord);
    const TArray<INT>& TypeIDs = GQvGameData->GetStatisticTypeIDList();
    NCParam Param;
    Param.AddParam(TEXT("SizeOfRecord"), TypeIDs.Num());
    for (INT Index = 0; Index < TypeIDs.Num(); ++Index)
    {
        // Find gives a null pointer for a type that is not in the record, and the default value
        // then takes its place. With listed types 3 and 7 and a record holding only 7, ID_0=3
        // carries the default values and ID_1=7 the sent ones.
        const FStatisticValue* Found = Record.Values.Find(TypeIDs[Index]);
        const FStatisticValue Value = Found ? *Found : FStatisticValue();
        Param.AddParam(FString::Printf(TEXT("ID_%d"), Index), TypeIDs[Index]);
        Param.AddParam(FString::Printf(TEXT("MonthValue_%d"), Index), Value.MonthValue);
        Param.AddParam(FString::Printf(TEXT("TotalValue_%d"), Index), Value.TotalValue);
    }
    ExecuteUIEvent(StatisticUserRecordEvent, Param.GetText());
    unguard;
}

// Without an engine nothing is requested and the result is 0; otherwise the network handler's own
// result is passed back. The two requests below work the same way and hand StatisticID on without
// checking it against the game data.
INT NConsoleWnd::RequestUserStatistics()
{
    guard(NConsoleWnd::RequestUserStatistics);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestUserStatistics")) : 0;
    unguard;
}

INT NConsoleWnd::RequestHotLinkStatistics(INT StatisticID)
{
    guard(NConsoleWnd::RequestHotLinkStatistics);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestHotLinkStatistics"), StatisticID)
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestWorldStatistics(INT StatisticID)
{
    guard(NConsoleWnd::RequestWorldStatistics);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestWorldStatistics"), StatisticID)
                     : 0;
    unguard;
}

namespace
{
// Counted rows of a name, a 64-bit value, the diff, the pledge and its crest.
TArray<FStatisticRankingRow> ReadRankingRows(NCReceiverValues& Values)
{
    TArray<FStatisticRankingRow> Rows;
    // The 5 is the number of values the loop reads for each row, so it has to change together with
    // the reads below.
    const INT Count = Values.ReadCount(5);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FStatisticRankingRow Row;
        Row.Name = Values.ReadText();
        Row.Value = Values.ReadInt64();
        Row.Diff = Values.ReadInt();
        Row.PledgeID = Values.ReadInt();
        Row.PledgeCrestID = Values.ReadInt();
        Rows.AddItem(Row);
    }
    return Rows;
}

// The statistic id, then the counted month rows and the counted total rows.
template <void (NConsoleWnd::*Receiver)(const FStatisticRankingRecord&)>
void PlayRanking(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FStatisticRankingRecord Record;
    // The reads consume the stack in sequence, so the id, the month rows and the total rows must
    // be read in exactly this order.
    Record.StatisticID = Values.ReadInt();
    Record.MonthRecords = ReadRankingRows(Values);
    Record.TotalRecords = ReadRankingRows(Values);
    // Validity is tested once, after the last read. A record that could not be read completely is
    // dropped whole, and the console raises no event for it.
    if (Values.IsValid())
        (Console.*Receiver)(Record);
}

// Counted entries of a type id with its month and total values.
void PlayUserRecord(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FUserStatisticRecord Record;
    // Three values belong to each entry: the type id, the month value and the total value.
    const INT Count = Values.ReadCount(3);
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT TypeID = Values.ReadInt();
        // A type id that comes twice reuses its entry, and since both values are assigned again
        // the later one wins.
        FStatisticValue& Value = Record.Values.FindOrAdd(TypeID);
        Value.MonthValue = Values.ReadInt64();
        Value.TotalValue = Values.ReadInt64();
    }
    if (Values.IsValid())
        Console.SendUIEventStatisticUserRecord(Record);
}

// The lambda runs while the program's static objects are initialised, and its result exists only
// to give the constant a value. The registry therefore has to be usable at that time, whatever the
// order in which the source files are initialised.
const UBOOL StatisticReceiversRegistered = [] {
    // The element type is deduced from the braced list, so every entry must be an FReceiverEntry,
    // which is why the handwritten ones spell out the type. Receivers that take a record need a
    // play function of their own to build it first.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::SendUIEventStatisticWndShow>(TEXT("SendUIEventStatisticWndShow")),
             FReceiverEntry{TEXT("SendUIEventStatisticWorldRecord"), TEXT("ii+"),
                            PlayRanking<&NConsoleWnd::SendUIEventStatisticWorldRecord>},
             FReceiverEntry{TEXT("SendUIEventStatisticHotLinkWndShow"), TEXT("ii+"),
                            PlayRanking<&NConsoleWnd::SendUIEventStatisticHotLinkWndShow>},
             FReceiverEntry{TEXT("SendUIEventStatisticUserRecord"), TEXT("i+"), PlayUserRecord},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// UUIDATA_AGIT: the clan hall decorations of the game data as script records, the decorations a
// filter value and a filter list select, and the decoration window's two requests.
#include "GameData/UIDataClasses.h"

#include "GameData.h"
#include "Binding/ScriptStructsContent.h"
#include "Console/ClientPackets.h"
#include "DataNatives.h"

using namespace DataNatives;

IMPLEMENT_SCRIPT_CLASS(UUIDATA_AGIT)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_AGIT, GetDecoNPCInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_AGIT, GetAllDecoNPCInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_AGIT, RequestCheckAvailability)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_AGIT, RequestOpenDecoNPC)

namespace
{
// The table stays owned by the game data. A null result means there is no game data, and both
// callers test for it before searching or walking the table.
const TMap<INT, FQvAgitDecoNpcData>* DecoTable()
{
    return GQvGameData ? GQvGameData->GetAgitDecoNpcTable() : nullptr;
}

// Reads GQvGameData without a test, so it may be called only with a record that came from
// DecoTable, which yields a table only while the game data exists.
FAgitDecoNPCData MakeDecoNPCData(const FQvAgitDecoNpcData& Record)
{
    FAgitDecoNPCData Data;
    for (INT Index = 0; Index < 8; ++Index)
        Data.DecoValues[Index] = Record.Values[Index];
    // The 64-bit value reaches the script as two halves: 0x100000002 gives 1 in DecoValueA and 2
    // in DecoValueB. Exchanging the two would corrupt the number the script puts together.
    const FINT64 Value64(Record.Value64);
    Data.DecoValueA = Value64.HighValue;
    Data.DecoValueB = Value64.LowValue;
    for (const FQvAgitDecoNpcPair& Pair : Record.Pairs)
    {
        // AddItem returns the new element's index. The reference is taken after the add and used
        // at once, since a later add may move the array's storage.
        FAgitDecoPriceToken& Token = Data.PriceTokens[Data.PriceTokens.AddItem(FAgitDecoPriceToken())];
        Token.TokenValue1 = Pair.First;
        Token.TokenValue2 = Pair.Second;
    }
    Data.DecoValueC = Record.Value;
    // System strings outside their range give the empty string.
    Data.DecoName = GQvGameData->GetSystemString(Record.NameIndex);
    return Data;
}

// Whether the decoration matches the filter value and one of the filter list's values.
UBOOL IsDecoSelected(const FQvAgitDecoNpcData& Record, INT FilterValue, const TArray<INT>& FilterList)
{
    // Both tests must pass. With FilterValue 3 and FilterList {5, 7}, a record whose FirstList is
    // {1, 3} and SecondList is {7} is selected. An empty FilterList selects nothing.
    if (!Record.FirstList.ContainsItem(FilterValue))
        return 0;
    for (const INT Value : FilterList)
        if (Record.SecondList.ContainsItem(Value))
            return 1;
    return 0;
}

// Appends the pair of the record's fifth and sixth values unless one with that fifth value is there.
void AddUniqueKindPair(const FQvAgitDecoNpcData& Record, TArray<FAgitDecoPriceToken>& Pairs)
{
    // Only the fifth value is compared, so the first record wins: after the pair (2, 10), a record
    // giving (2, 15) adds nothing.
    for (const FAgitDecoPriceToken& Pair : Pairs)
        if (Pair.TokenValue1 == Record.Values[4])
            return;
    FAgitDecoPriceToken& Pair = Pairs[Pairs.AddItem(FAgitDecoPriceToken())];
    Pair.TokenValue1 = Record.Values[4];
    Pair.TokenValue2 = Record.Values[5];
}
}

void UUIDATA_AGIT::execGetDecoNPCInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_AGIT::execGetDecoNPCInfo);
    const INT DecoID = ReadParam<INT>(Stack);
    TOutParam<FAgitDecoNPCData> Data(Stack);
    FinishParams(Stack);
    const TMap<INT, FQvAgitDecoNpcData>* Table = DecoTable();
    const FQvAgitDecoNpcData* Record = Table ? Table->Find(DecoID) : nullptr;
    // An unknown id writes nothing to the script's record, so the script has to check the returned
    // flag before using it.
    if (Record)
        *Data = MakeDecoNPCData(*Record);
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIDATA_AGIT::execGetAllDecoNPCInfo(FFrame& Stack, void* const)
{
    guard(UUIDATA_AGIT::execGetAllDecoNPCInfo);
    TOutParam<TArray<FAgitDecoNPCData>> Decorations(Stack);
    TOutParam<TArray<FAgitDecoPriceToken>> KindPairs(Stack);
    // Parameters are taken from the stack in declared order, so this value has to be read between
    // the out parameters. FilterList is bound as an out parameter too, but is only read here.
    const INT FilterValue = ReadParam<INT>(Stack);
    TOutParam<TArray<INT>> FilterList(Stack);
    FinishParams(Stack);
    const TMap<INT, FQvAgitDecoNpcData>* Table = DecoTable();
    // Without a table both output arrays keep whatever the script passed in; they are emptied only
    // after this test.
    if (!Table)
        return;
    Decorations->Empty();
    KindPairs->Empty();
    // The table's size is an upper limit for the selected decorations, so the array need not grow
    // while the loop adds to it.
    Decorations->Reserve(Table->Num());
    for (const auto& Entry : *Table)
    {
        if (!IsDecoSelected(Entry.Value, FilterValue, *FilterList))
            continue;
        Decorations->AddItem(MakeDecoNPCData(Entry.Value));
        // Only selected decorations contribute a pair, so KindPairs describes the filtered result,
        // not the whole table.
        AddUniqueKindPair(Entry.Value, *KindPairs);
    }
    unguard;
}

void UUIDATA_AGIT::execRequestCheckAvailability(FFrame& Stack, void* const)
{
    guard(UUIDATA_AGIT::execRequestCheckAvailability);
    const INT First = ReadParam<INT>(Stack);
    // The middle parameter is read as a BYTE, unlike its neighbours. The type has to match the
    // script's declaration, or this and the following read would go wrong.
    const BYTE Second = ReadParam<BYTE>(Stack);
    const INT Third = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The request is dropped silently without a console, and the script gets no result that would
    // tell it so.
    if (!GConsoleWnd)
        return;
    qv::C_EX_DECO_NPC_SET Packet;
    Packet.nFirst = First;
    Packet.nSecond = Second;
    Packet.nThird = Third;
    GConsoleWnd->OnRequestCheckAvailability(Packet);
    unguard;
}

void UUIDATA_AGIT::execRequestOpenDecoNPC(FFrame& Stack, void* const)
{
    guard(UUIDATA_AGIT::execRequestOpenDecoNPC);
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The value goes to the console as it came; no range or table lookup is applied here.
    if (GConsoleWnd)
        GConsoleWnd->OnRequestOpenDecoNPCUI(Value);
    unguard;
}

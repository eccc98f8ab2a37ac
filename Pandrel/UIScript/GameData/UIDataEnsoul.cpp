// UUIDATA_ENSOUL: the ensoul game data as parameter texts: the fee entries a fee key charges, the
// options a soul stone offers, an option's texts and icons, and the ensoul slots of an item class.
#include "GameData/UIDataClasses.h"

#include "GameData.h"
#include "ItemData.h"
#include "Window/NCParam.h"
#include "DataNatives.h"

#include <algorithm>

using namespace DataNatives;

// Turns the ensoul records of the game data into key and value texts for the scripts. Each text
// native reads its parameters and hands ReturnParamText a lambda, which looks up its record and
// fills the parameter object; the lambda's answer becomes the script's bool and decides whether
// the out string is written. The two fee natives share one fee record and pick different lists
// from it by selector. The slot count is the exception and returns a plain number.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_ENSOUL)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ENSOUL, GetEnsoulFeeInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ENSOUL, GetEnsoulExtractionFeeInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ENSOUL, GetEnsoulStoneInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ENSOUL, GetEnsoulOptionInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_ENSOUL, GetEnsoulSlotCount)

namespace
{
// Only this value is tested for. Any other selector takes the second choice, so 2, 0 and -1 all
// act alike.
constexpr INT EnsoulSelectorOne = 1;

// The ensoul-fee list of the two selectors, as the fee record orders them.
INT EnsoulFeeListIndex(INT First, INT Second)
{
    // The pair (1, 1) gives list 2, (1, 2) gives 3, (2, 1) gives 0 and (2, 2) gives 1. Every input
    // lands within 0 to 3.
    if (First == EnsoulSelectorOne)
        return Second == EnsoulSelectorOne ? 2 : 3;
    return Second == EnsoulSelectorOne ? 0 : 1;
}

INT ExtractionFeeListIndex(INT Selector)
{
    // Selector 1 gives list 4 and any other gives 5. These follow the four lists of the selector
    // pairs, so the two functions never pick the same one.
    return Selector == EnsoulSelectorOne ? 4 : 5;
}

// Writes Text to the out string and answers true when Build filled it; the out string is left as
// it was otherwise.
template <typename TBuild>
void ReturnParamText(void* const Result, TOutParam<FString>& Out, TBuild&& Build)
{
    // Param lives only for this call, so whatever Build added before answering 0 is dropped with
    // it. Build runs once and before the return, which is why the natives' lambdas may capture
    // their locals by reference.
    NCParam Param;
    const UBOOL bFound = Build(Param);
    if (bFound)
        *Out = Param.GetText();
    ReturnBool(Result, bFound);
}
}

void UUIDATA_ENSOUL::execGetEnsoulFeeInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ENSOUL::execGetEnsoulFeeInfo);
    const INT FeeKey = ReadParam<INT>(Stack);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    const INT Entry = ReadParam<INT>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    ReturnParamText(Result, Text, [&](NCParam& Param) -> UBOOL {
        const FQvEnsoulFeeData* Fee = GQvGameData ? GQvGameData->GetEnsoulFeeData(FeeKey) : nullptr;
        if (!Fee)
            return 0;
        const TArray<FQvEnsoulFeeEntry>& List = Fee->Lists[EnsoulFeeListIndex(First, Second)];
        // Entry counts from 1: entry 1 reads List[0], while entry 0 becomes index -1 and fails the
        // range test. That test must come first, as the second one reads the element. An ItemID of
        // 0 marks an entry without a fee.
        if (!List.IsValidIndex(Entry - 1) || List[Entry - 1].ItemID == 0)
            return 0;
        Param.AddParam(TEXT("ItemId"), List[Entry - 1].ItemID);
        Param.AddParam(TEXT("ItemCount"), List[Entry - 1].ItemCount);
        return 1;
    });
    unguard;
}

void UUIDATA_ENSOUL::execGetEnsoulExtractionFeeInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ENSOUL::execGetEnsoulExtractionFeeInfo);
    const INT FeeKey = ReadParam<INT>(Stack);
    const INT Selector = ReadParam<INT>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    ReturnParamText(Result, Text, [&](NCParam& Param) -> UBOOL {
        const FQvEnsoulFeeData* Fee = GQvGameData ? GQvGameData->GetEnsoulFeeData(FeeKey) : nullptr;
        // An empty list answers false, so a text that is written has a FeeItemCount of at least 1.
        if (!Fee || Fee->Lists[ExtractionFeeListIndex(Selector)].Num() <= 0)
            return 0;
        const TArray<FQvEnsoulFeeEntry>& List = Fee->Lists[ExtractionFeeListIndex(Selector)];
        Param.AddParam(TEXT("FeeItemCount"), List.Num());
        for (INT Number = 1; Number <= List.Num(); ++Number)
        {
            // The keys count from 1 and the list from 0. Two entries give ItemId_1, ItemCount_1,
            // ItemId_2 and ItemCount_2, the second pair read from List[1].
            Param.AddParam(FString::Printf(TEXT("ItemId_%d"), Number), List[Number - 1].ItemID);
            Param.AddParam(FString::Printf(TEXT("ItemCount_%d"), Number), List[Number - 1].ItemCount);
        }
        return 1;
    });
    unguard;
}

void UUIDATA_ENSOUL::execGetEnsoulStoneInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ENSOUL::execGetEnsoulStoneInfo);
    const FItemID Stone = ReadParam<FItemID>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    ReturnParamText(Result, Text, [&](NCParam& Param) -> UBOOL {
        // Only the ClassID part of the item id picks the stone's record.
        const FQvEnsoulStoneData* Record = GQvGameData ? GQvGameData->GetEnsoulStoneData(Stone.ClassID) : nullptr;
        if (!Record)
            return 0;
        // The stated number of options is not trusted beyond the options the record holds.
        const INT Count = std::clamp(Record->OptionCount, 0, Record->OptionIDs.Num());
        // With three ids held, a stated count of 5 becomes 3 and a count of -1 becomes 0.
        // NumOfOption carries this limited count, so it agrees with the OptionId keys that follow.
        Param.AddParam(TEXT("SlotType"), Record->SlotType);
        Param.AddParam(TEXT("NumOfOption"), Count);
        // These keys count from 0, unlike the fee keys: two options give OptionId_0 and
        // OptionId_1.
        for (INT Index = 0; Index < Count; ++Index)
            Param.AddParam(FString::Printf(TEXT("OptionId_%d"), Index), Record->OptionIDs[Index]);
        return 1;
    });
    unguard;
}

void UUIDATA_ENSOUL::execGetEnsoulOptionInfo(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ENSOUL::execGetEnsoulOptionInfo);
    const INT OptionID = ReadParam<INT>(Stack);
    TOutParam<FString> Text(Stack);
    FinishParams(Stack);
    ReturnParamText(Result, Text, [&](NCParam& Param) -> UBOOL {
        const FQvEnsoulOptionData* Record = GQvGameData ? GQvGameData->GetEnsoulOptionData(OptionID) : nullptr;
        if (!Record)
            return 0;
        Param.AddParam(TEXT("OptionType"), Record->OptionType);
        Param.AddParam(TEXT("OptionStep"), Record->OptionStep);
        Param.AddParam(TEXT("OptionName"), Record->Name);
        Param.AddParam(TEXT("OptionDesc"), Record->Description);
        Param.AddParam(TEXT("IconTex"), Record->IconTexture);
        Param.AddParam(TEXT("IconPanelTex"), Record->IconPanelTexture);
        Param.AddParam(TEXT("ExtractionItemID"), Record->ExtractionItemID);
        return 1;
    });
    unguard;
}

void UUIDATA_ENSOUL::execGetEnsoulSlotCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_ENSOUL::execGetEnsoulSlotCount);
    const FItemID Item = ReadParam<FItemID>(Stack);
    const INT SlotType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(Item.ClassID) : nullptr;
    // The slot types count from 1 and the array from 0, so type 1 reads element 0 and type 2
    // element 1. The test keeps other types from indexing outside these two.
    const UBOOL bKnownSlotType = SlotType == 1 || SlotType == 2;
    // A result of 0 may mean no item data, an unknown slot type or an item without such slots; the
    // script cannot tell them apart.
    ReturnValue<INT>(Result, Data && bKnownSlotType ? Data->EnsoulSlotCounts[SlotType - 1] : 0);
    unguard;
}

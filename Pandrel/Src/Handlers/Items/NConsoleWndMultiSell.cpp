// The console's multisell receivers: the list comes in pieces (its begin, entries with the items
// they give and take, its end) and the exchange's result with the points it cost. Each raises
// its event; lists of the other variant raise the event's second id.
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/StoreEvents.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The option bits of a list, each its own key.
constexpr const TCHAR* OptionKeys[] = {TEXT("ShowEnsoul"), TEXT("KeepEnsoul"),    TEXT("KeepEnchant"),
                                       TEXT("ShapeShift"), TEXT("VariationItem"), TEXT("ShowAll")};

// The ids come in pairs, the variant's directly after the plain one, so the id after each list
// event must stay reserved for it. Any nonzero flag selects the variant.
INT VariantEvent(INT EventID, INT VariantFlag)
{
    return VariantFlag ? EventID + 1 : EventID;
}

// Shared by the entry and both item receivers. The flag is used twice: it goes into the
// parameters' conversion and also picks the event id.
void RaiseMultiSellItem(INT EventID, INT InfoID, INT BuyType, const ItemSlotRecord& Record, INT VariantFlag)
{
    NCParam Param;
    NWndUtil::MultiSellItemInfoToNCParam(InfoID, Record, Param, BuyType, VariantFlag);
    ExecuteUIEvent(VariantEvent(EventID, VariantFlag), Param.GetText());
}
}

void NConsoleWnd::MultiSellInfoListBegin(INT GroupID, INT ShowType, INT Repeat, INT VariantFlag, INT OptionBits,
                                         INT ShowVariationItem)
{
    guard(NConsoleWnd::MultiSellInfoListBegin);
    NCParam Param;
    Param.AddParam(TEXT("MultiSellGroupID"), GroupID);
    // Only the low byte is passed on: 0x102 arrives as 2, and -1 as 255.
    Param.AddParam(TEXT("ShowType"), ShowType & 0xFF);
    Param.AddParam(TEXT("Repeat"), Repeat);
    Param.AddParam(TEXT("ShowVariationItem"), ShowVariationItem != 0 ? 1 : 0);
    // The position in OptionKeys is the bit number, so the keys must not be reordered. Option bits
    // 5, binary 101, give ShowEnsoul and KeepEnchant 1 and the other four 0; a key is sent even
    // when its bit is clear.
    for (INT Bit = 0; Bit < INT(std::size(OptionKeys)); ++Bit)
        Param.AddParam(OptionKeys[Bit], (OptionBits >> Bit) & 1);
    ExecuteUIEvent(VariantEvent(MultiSellListBeginEvent, VariantFlag), Param.GetText());
    unguard;
}

void NConsoleWnd::MultiSellInfoListEntry(INT InfoID, INT BuyType, const ItemSlotRecord& Record, INT VariantFlag)
{
    guard(NConsoleWnd::MultiSellInfoListEntry);
    RaiseMultiSellItem(MultiSellListEntryEvent, InfoID, BuyType, Record, VariantFlag);
    unguard;
}

void NConsoleWnd::MultiSellInfoListItemA(INT InfoID, const ItemSlotRecord& Record, INT VariantFlag)
{
    guard(NConsoleWnd::MultiSellInfoListItemA);
    // Only an entry has a buy type; the items that go with it pass -1 in its place.
    RaiseMultiSellItem(MultiSellListItemAEvent, InfoID, -1, Record, VariantFlag);
    unguard;
}

void NConsoleWnd::MultiSellInfoListItemB(INT InfoID, const ItemSlotRecord& Record, INT VariantFlag)
{
    guard(NConsoleWnd::MultiSellInfoListItemB);
    RaiseMultiSellItem(MultiSellListItemBEvent, InfoID, -1, Record, VariantFlag);
    unguard;
}

void NConsoleWnd::MultiSellInfoListEnd(INT VariantFlag)
{
    guard(NConsoleWnd::MultiSellInfoListEnd);
    // The end carries no parameters, so the event id alone tells which variant of the list is
    // complete.
    ExecuteUIEvent(VariantEvent(MultiSellListEndEvent, VariantFlag), FString());
    unguard;
}

// The values are taken off the stack in the order they are read here, so the reads must keep the
// message's order: the success value, the count, then the rows.
void NConsoleWnd::MultiSellResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::MultiSellResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::MultiSellResult"));
    NCParam Param;
    Param.AddParam(TEXT("Success"), Values.ReadInt());
    // Each row is two 64-bit values, which is what the 2 stands for. A count of 2 gives the keys
    // Type0, Point0, Type1 and Point1.
    const INT Count = Values.ReadCount(2);
    Param.AddParam(TEXT("NumPoint"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        Param.AddParam(*FString::Printf(TEXT("Type%d"), Index), Values.ReadInt64());
        Param.AddParam(*FString::Printf(TEXT("Point%d"), Index), Values.ReadInt64());
    }
    // Tested after the last read, so a message that fails partway raises no event at all, not one
    // with half its rows.
    if (Values.IsValid())
        ExecuteUIEvent(MultiSellResultEvent, Param.GetText());
    unguard;
}

namespace
{
// The constant exists for the sake of its initializer: the lambda runs during static
// initialization and registers each receiver under its message name. A new receiver needs a line
// here to be reached by name through the registry.
const UBOOL MultiSellReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::MultiSellInfoListBegin>(TEXT("MultiSellInfoListBegin")),
             ArgsReceiver<&NConsoleWnd::MultiSellInfoListEntry>(TEXT("MultiSellInfoListEntry")),
             ArgsReceiver<&NConsoleWnd::MultiSellInfoListItemA>(TEXT("MultiSellInfoListItemA")),
             ArgsReceiver<&NConsoleWnd::MultiSellInfoListItemB>(TEXT("MultiSellInfoListItemB")),
             ArgsReceiver<&NConsoleWnd::MultiSellInfoListEnd>(TEXT("MultiSellInfoListEnd")),
             StackReceiver<&NConsoleWnd::MultiSellResult>(TEXT("MultiSellResult"), TEXT("ii+")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// The ensoul requests (UEnsoulAPI): the script's parameter text flattened into the parameter
// stack of the console's request, each value sign-extended to 64 bits.
#include "Binding/EnchantAPI.h"
#include "Binding/RequestNative.h"

// Names the fields each request takes from the script's text and the order in which they go out.
// SendListText receives one callback that reads the fields and one that makes the console call.
IMPLEMENT_SCRIPT_CLASS(UEnsoulAPI)
IMPLEMENT_SCRIPT_NATIVE(UEnsoulAPI, RequestItemExtraction)
IMPLEMENT_SCRIPT_NATIVE(UEnsoulAPI, RequestItemEnsoul)

void UEnsoulAPI::execRequestItemExtraction(FFrame& Stack, void* const)
{
    guard(UEnsoulAPI::execRequestItemExtraction);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("TargetItemID"));
            List.PushInt(TEXT("SlotType"));
            List.PushInt(TEXT("SlotIndex"));
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestTryEnSoulExtraction(Request); });
    unguard;
}

void UEnsoulAPI::execRequestItemEnsoul(FFrame& Stack, void* const)
{
    guard(UEnsoulAPI::execRequestItemEnsoul);
    SendListText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("TargetItemID"));
            // The count bounds the loop, and the field names are numbered from 0. A count of 2
            // reads SlotType_0 to OptionID_0, then SlotType_1 to OptionID_1; a count of 0 reads no
            // slot fields.
            const INT Count = List.PushCount(TEXT("NumOfChangedSlot"));
            for (INT Slot = 0; Slot < Count; ++Slot)
            {
                List.PushIntAt(TEXT("SlotType_%d"), Slot);
                List.PushIntAt(TEXT("SlotIndex_%d"), Slot);
                List.PushIntAt(TEXT("InputItemID_%d"), Slot);
                List.PushIntAt(TEXT("OptionID_%d"), Slot);
            }
        },
        [](NConsoleWnd& Console, QvParamStack& Request) { Console.RequestItemEnsoul(Request); });
    unguard;
}

// The ensoul requests (UEnsoulAPI): the script's parameter text flattened into the parameter
// stack of the console's request, each value sign-extended to 64 bits.
#include "Binding/EnchantAPI.h"
#include "Binding/RequestNative.h"

IMPLEMENT_SCRIPT_CLASS(UEnsoulAPI)
IMPLEMENT_SCRIPT_NATIVE(UEnsoulAPI, RequestItemExtraction)
IMPLEMENT_SCRIPT_NATIVE(UEnsoulAPI, RequestItemEnsoul)

namespace
{
// Reads the parameter text, fills a stack from it with Fill and hands it to Send; a list whose
// count cannot be right is not sent.
template <typename TFill>
void SendEnsoulText(FFrame& Stack, TFill&& Fill, void (NConsoleWnd::*Send)(QvParamStack&))
{
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    FListTextReader List(Text);
    Fill(List);
    if (GConsoleWnd && List.IsValid())
        (GConsoleWnd->*Send)(List.GetStack());
}
}

void UEnsoulAPI::execRequestItemExtraction(FFrame& Stack, void* const)
{
    guard(UEnsoulAPI::execRequestItemExtraction);
    SendEnsoulText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("TargetItemID"));
            List.PushInt(TEXT("SlotType"));
            List.PushInt(TEXT("SlotIndex"));
        },
        &NConsoleWnd::RequestTryEnSoulExtraction);
    unguard;
}

void UEnsoulAPI::execRequestItemEnsoul(FFrame& Stack, void* const)
{
    guard(UEnsoulAPI::execRequestItemEnsoul);
    SendEnsoulText(
        Stack,
        [](FListTextReader& List) {
            List.PushInt(TEXT("TargetItemID"));
            const INT Count = List.PushCount(TEXT("NumOfChangedSlot"));
            for (INT Slot = 0; Slot < Count; ++Slot)
            {
                List.PushIntAt(TEXT("SlotType_%d"), Slot);
                List.PushIntAt(TEXT("SlotIndex_%d"), Slot);
                List.PushIntAt(TEXT("InputItemID_%d"), Slot);
                List.PushIntAt(TEXT("OptionID_%d"), Slot);
            }
        },
        &NConsoleWnd::RequestItemEnsoul);
    unguard;
}

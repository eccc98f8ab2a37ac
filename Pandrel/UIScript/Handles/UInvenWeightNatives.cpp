// UUIAPI_INVENWEIGHT natives: the pending change of the weight gauge named first; nothing for a
// missing window or one of another class.
#include "Handles/UUIAPI_WINDOW.h"

#include "ItemWindows/NCInvenWeightWnd.h"
#include "WindowNatives.h"

using namespace WindowNatives;

// Lets script add to, reduce or reset the pending change shown by a weight gauge. Each native
// takes the gauge's name off the stack first and then lets a RunOnControl helper read what remains
// and call the gauge.
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_INVENWEIGHT, AddWeight)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_INVENWEIGHT, ReduceWeight)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_INVENWEIGHT, ZeroWeight)

void UUIAPI_INVENWEIGHT::execAddWeight(FFrame& Stack, void* const)
{
    // Built ahead of the weight being read, since the name is the first parameter.
    FNamedWindow Find(Stack);
    guard(UUIAPI_INVENWEIGHT::execAddWeight);
    // The weight crosses from script as an FINT64 wrapper, and Get unwraps it into the number the
    // gauge takes.
    RunOnControlWith<NCInvenWeightWnd, FINT64>(Stack, Find,
                                               [](NCInvenWeightWnd* Gauge, FINT64 Weight) { Gauge->AddWeight(Weight.Get()); });
    unguard;
}

void UUIAPI_INVENWEIGHT::execReduceWeight(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_INVENWEIGHT::execReduceWeight);
    RunOnControlWith<NCInvenWeightWnd, FINT64>(
        Stack, Find, [](NCInvenWeightWnd* Gauge, FINT64 Weight) { Gauge->ReduceWeight(Weight.Get()); });
    unguard;
}

void UUIAPI_INVENWEIGHT::execZeroWeight(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_INVENWEIGHT::execZeroWeight);
    // Nothing follows the name here, so the form without a value type is used.
    RunOnControl<NCInvenWeightWnd>(Stack, Find, [](NCInvenWeightWnd* Gauge) { Gauge->ZeroWeight(); });
    unguard;
}

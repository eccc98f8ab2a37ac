/*
 * Answers the colour dialog without showing one: ChooseColorA returns at once, with the colour set
 * beforehand or as cancelled, and records each well-formed request. The calls share one state,
 * which starts out cancelling and lasts until the reset.
 */
#include "ColorDialog.h"

namespace
{
struct FColorDialogState
{
    BOOL bAccept = 0;
    COLORREF Answer = 0;
    BOOL bSetCustom = 0;
    INT OpenCount = 0;
    CHOOSECOLORA LastRequest;
};

FColorDialogState& ColorDialogState()
{
    static FColorDialogState State;
    return State;
}
}

BOOL ChooseColorA(CHOOSECOLORA* Request)
{
    if (!Request || Request->lStructSize != sizeof(CHOOSECOLORA) || !Request->lpCustColors)
        return 0;
    FColorDialogState& State = ColorDialogState();
    ++State.OpenCount;
    // Taken before the answer is written, so the record keeps the colour the caller passed in; the
    // custom colours are recorded as a pointer only.
    State.LastRequest = *Request;
    if (!State.bAccept)
        return 0;
    Request->rgbResult = State.Answer;
    if (State.bSetCustom)
        Request->lpCustColors[0] = State.Answer;
    return 1;
}

void ColorDialogStub_Accept(COLORREF Color, BOOL bSetCustom)
{
    FColorDialogState& State = ColorDialogState();
    State.bAccept = 1;
    State.Answer = Color;
    State.bSetCustom = bSetCustom;
}

void ColorDialogStub_Cancel()
{
    ColorDialogState().bAccept = 0;
}

INT ColorDialogStub_OpenCount()
{
    return ColorDialogState().OpenCount;
}

CHOOSECOLORA ColorDialogStub_LastRequest()
{
    return ColorDialogState().LastRequest;
}

void ColorDialogStub_Reset()
{
    ColorDialogState() = FColorDialogState();
}

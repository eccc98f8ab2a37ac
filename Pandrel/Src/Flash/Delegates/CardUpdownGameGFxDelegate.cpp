// The card mini-game's callback set.
#include "GlobalDelegateSupport.h"

#include "Console/NConsoleWnd.h"
#include "Flash/CardUpdownGameGFxDelegate.h"

using namespace GlobalDelegate;

namespace
{
// Serves the three callbacks that carry no values: each passes the NConsoleWnd member to run, and
// the global console window runs it. While GConsoleWnd is null the call is dropped, and the INT
// that Request returns is ignored.
void CardUpdownGameSend(INT (NConsoleWnd::*Request)())
{
    if (GConsoleWnd)
        (GConsoleWnd->*Request)();
}
}

void CardUpdownGame_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    // These strings are the names the movie calls by, and the table compares them exactly, case
    // included. Renaming one here without changing the movie leaves its call unanswered.
    Processor.Process("CardUpdownGamePickNumber", &CardUpdownGamePickNumber);
    Processor.Process("CardUpdownGameRewardRequest", &CardUpdownGameRewardRequest);
    Processor.Process("CardUpdownGameRetry", &CardUpdownGameRetry);
    Processor.Process("CardUpdownGameQuit", &CardUpdownGameQuit);
}

void CardUpdownGame_GFxDelegate::CardUpdownGamePickNumber(const FxDelegateArgs& Params)
{
    guard(CardUpdownGame_GFxDelegate::CardUpdownGamePickNumber);
    INT Number = 0;
    // ReadArgs comes first, so Number is sent on just when the movie's argument could be read.
    if (ReadArgs(Params, Number) && GConsoleWnd)
        GConsoleWnd->CardUpdownGamePickNumber(Number);
    unguard;
}

void CardUpdownGame_GFxDelegate::CardUpdownGameRewardRequest(const FxDelegateArgs&)
{
    guard(CardUpdownGame_GFxDelegate::CardUpdownGameRewardRequest);
    CardUpdownGameSend(&NConsoleWnd::CardUpdownGameRewardRequest);
    unguard;
}

void CardUpdownGame_GFxDelegate::CardUpdownGameRetry(const FxDelegateArgs&)
{
    guard(CardUpdownGame_GFxDelegate::CardUpdownGameRetry);
    CardUpdownGameSend(&NConsoleWnd::CardUpdownGameRetry);
    unguard;
}

void CardUpdownGame_GFxDelegate::CardUpdownGameQuit(const FxDelegateArgs&)
{
    guard(CardUpdownGame_GFxDelegate::CardUpdownGameQuit);
    CardUpdownGameSend(&NConsoleWnd::CardUpdownGameQuit);
    unguard;
}

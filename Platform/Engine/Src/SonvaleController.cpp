/*
 * Keeps commands in Sent without transmitting them and counts connection attempts, which succeed
 * when bInstalled is set.
 */
#include "SonvaleController.h"

INT QvSonvaleController::Send(const ANSICHAR* Command)
{
    if (!Command)
        return 0;
    Sent.AddItem(std::string(Command));
    return 1;
}

UBOOL QvSonvaleController::ConnetToSonvale()
{
    ++Connects;
    return bInstalled;
}

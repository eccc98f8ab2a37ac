// QvSonvaleController: the engine's link to the music-player companion that runs beside the
// client. The stand-in talks to no program: it answers the install check a test or the host sets,
// counts connection attempts and keeps every command sent, in order, as its 8-bit text.
#pragma once

#include "Array.h"
#include "Singleton.h"

#include <string>

class CORE_API QvSonvaleController : public TSingleton<QvSonvaleController>
{
public:
    // Sends one zero-terminated command; 1 when it was taken (a null command is not).
    INT Send(const ANSICHAR* Command);
    UBOOL HasSonvaleBeenInstalled() const { return bInstalled; }
    UBOOL ConnetToSonvale();

    void SetInstalled(UBOOL bInInstalled) { bInstalled = bInInstalled; }
    const TArray<std::string>& SentCommands() const { return Sent; }
    INT ConnectCount() const { return Connects; }

private:
    UBOOL bInstalled = 0;
    INT Connects = 0;
    TArray<std::string> Sent;
};

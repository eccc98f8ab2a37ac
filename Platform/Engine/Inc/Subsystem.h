// USubsystem and FExec: the host's base of engine subsystems (an object ticked once per frame)
// and its command-text interface.
#pragma once

#include "Log.h"
#include "Object.h"

// Runs host command text, writing what it has to say to Ar; non-zero when the command was known.
class CORE_API FExec
{
public:
    virtual ~FExec() = default;
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar) = 0;
};

class CORE_API USubsystem : public UObject
{
    DECLARE_CLASS(USubsystem, UObject)

    // Called by the host once per frame with the frame's elapsed seconds.
    virtual void Tick(FLOAT DeltaSeconds);
};

// The host log: output devices, debugf with numeric log kinds, and a capture that tests use
// to read what was logged.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// Log kinds are numbers; the named ones are those the host itself uses.
enum ELogKind : INT
{
    NAME_Log = 0,
    NAME_Warning = 1,
    NAME_Critical = 2,
    NAME_Unwind = 3,
};

class CORE_API FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;
    virtual void Serialize(const TCHAR* Text, INT Kind) = 0;

    void Log(const TCHAR* Text) { Serialize(Text, NAME_Log); }
    void Log(INT Kind, const TCHAR* Text) { Serialize(Text, Kind); }
    void Logf(const TCHAR* Format, ...);
    void Logf(INT Kind, const TCHAR* Format, ...);
};

// Writes every line to standard error (when enabled) and to every live FLogCapture.
class CORE_API FOutputDeviceLog : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, INT Kind) override;
    UBOOL bEchoToStderr = 1;
};

// Discards everything.
class CORE_API FOutputDeviceNull : public FOutputDevice
{
public:
    void Serialize(const TCHAR*, INT) override {}
};

// Logs with the kind given, NAME_Warning when none is.
class CORE_API FOutputDeviceWarn : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, INT Kind) override;
};

// Logs with the kind NAME_Critical and then calls the failure hook of appFailAssert.
class CORE_API FOutputDeviceError : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, INT Kind) override;
};

CORE_API extern FOutputDeviceLog* GLog;
CORE_API extern FOutputDevice* GWarn;
CORE_API extern FOutputDevice* GError;
CORE_API extern FOutputDevice* GNull;

CORE_API void debugf(const TCHAR* Format, ...);
CORE_API void debugf(INT Kind, const TCHAR* Format, ...);

// Records every line logged while it lives (from any thread).
class CORE_API FLogCapture
{
public:
    struct FLine
    {
        INT Kind;
        FString Text;
    };

    FLogCapture();
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    TArray<FLine> Lines() const;
    // Whether some line holds Text (exact case).
    UBOOL Contains(const TCHAR* Text) const;
    INT Count(INT Kind) const;
    void Clear();

private:
    friend class FOutputDeviceLog;
    void Record(INT Kind, const TCHAR* Text);
    TArray<FLine> Recorded;
};

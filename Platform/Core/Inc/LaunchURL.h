// The host's launch of a web address in the system's web browser.
#pragma once

#include "CoreTypes.h"
#include "Array.h"
#include "String.h"

// Opens an "http://" or "https://" address (letter case of the scheme ignored) with the desktop's
// opener, started directly without a shell. Any other address is refused: FALSE, with the reason
// in Error when given.
CORE_API UBOOL appLaunchURL(const TCHAR* URL, FString* Error = nullptr);

// Records, while it lives, the addresses appLaunchURL would open, instead of opening them.
class CORE_API FLaunchURLCapture
{
public:
    FLaunchURLCapture();
    ~FLaunchURLCapture();
    FLaunchURLCapture(const FLaunchURLCapture&) = delete;
    FLaunchURLCapture& operator=(const FLaunchURLCapture&) = delete;

    const TArray<FString>& URLs() const { return Recorded; }

private:
    friend UBOOL appLaunchURL(const TCHAR*, FString*);
    FLaunchURLCapture* Previous;
    TArray<FString> Recorded;
};

// URLDownload::URLDownloader: the engine's downloader of files by address, as far as the module
// meets it: the downloads it has queued, and Reset, which drops them all.
#pragma once

#include "Array.h"
#include "Singleton.h"
#include "String.h"

namespace URLDownload
{
class CORE_API URLDownloader : public TSingleton<URLDownloader>
{
public:
    void Reset() { Pending.Empty(); }
    // The addresses queued for download, in order.
    TArray<FString> Pending;
};
}

// Loads the input as the text of an ini file, reads and edits some keys, and checks that the
// text comes back byte for byte (after one pass that turns malformed UTF-8 into U+FFFD).
#include "Core.h"

#include <cstdlib>
#include <string>

namespace
{
// A name that no file on disk has, so that the cache starts from the fuzzed text alone.
const TCHAR* const FuzzFile = TEXT("pandrel-fuzz-never-on-disk/Fuzz.ini");

std::string TextOf(FConfigCacheIni& Cache)
{
    INT Size = 0;
    ANSICHAR* Buffer = Cache.SaveFileToBuffer(FuzzFile, Size);
    if (!Buffer || Size < 1)
        std::abort();
    std::string Text(Buffer, static_cast<SIZE_T>(Size - 1));
    appFree(Buffer);
    return Text;
}

std::string RoundTrip(const std::string& Input)
{
    FConfigCacheIni Cache;
    Cache.LoadFileFromBuffer(FuzzFile, Input.data(), static_cast<INT>(Input.size()));
    return TextOf(Cache);
}

void ReadAndEditKeys(FConfigCacheIni& Cache)
{
    const TArray<FString> Sections = Cache.GetSectionNames(FuzzFile);
    for (INT i = 0; i < Sections.Num() && i < 8; ++i)
    {
        FString Value;
        INT Int = 0;
        FLOAT Float = 0;
        UBOOL Bool = 0;
        TArray<FString> Values;
        Cache.GetString(*Sections[i], TEXT("Key"), Value, FuzzFile);
        Cache.GetInt(*Sections[i], TEXT("x"), Int, FuzzFile);
        Cache.GetFloat(*Sections[i], TEXT("y"), Float, FuzzFile);
        Cache.GetBool(*Sections[i], TEXT("b"), Bool, FuzzFile);
        Cache.GetValues(*Sections[i], TEXT("Class"), Values, FuzzFile);
    }
    // A name holding a zero character cannot be passed as a TCHAR string; one holding a carriage
    // return could not be written again.
    const UBOOL bUsable = Sections.Num() > 0 && FString(*Sections[0]).Equals(Sections[0]) &&
                          Sections[0].InStr(TEXT("\r")) == INDEX_NONE;
    const TCHAR* Section = bUsable ? *Sections[0] : TEXT("Fuzz");
    FString Read;
    Cache.SetString(Section, TEXT("FuzzSetKey"), TEXT("value"), FuzzFile);
    if (!Cache.GetString(Section, TEXT("FuzzSetKey"), Read, FuzzFile) || !Read.Equals(FString(TEXT("value"))))
        std::abort();
    if (!Cache.RemoveKey(Section, TEXT("FuzzSetKey"), FuzzFile) || Cache.GetString(Section, TEXT("FuzzSetKey"), Read, FuzzFile))
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const std::string Once = RoundTrip(Input);
    const UBOOL bValidUtf8 = FString::FromUtf8(Input).ToUtf8() == Input;
    if ((bValidUtf8 && Once != Input) || RoundTrip(Once) != Once)
        std::abort();

    FConfigCacheIni Cache;
    Cache.LoadFileFromBuffer(FuzzFile, Once.data(), static_cast<INT>(Once.size()));
    ReadAndEditKeys(Cache);
    return 0;
}

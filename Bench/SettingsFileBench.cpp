// The settings files of the configuration cache (GConfig) at sizes a hostile or long-grown file
// can reach. Each run reads a fresh cache's "Option.ini" of N short lines and one value of it, as
// the client's first option read does:
// - BM_ReadManyKeys: N keys in sections of 100 ("Key000123=Value 123").
// - BM_ReadManySections: N lines, every other one a section of one key.
// - BM_ReadCachedValue: one value of a cached file of 164 lines, read again and again.
// The "BigO" line fits the times to N; "heap_per_file_byte" is the peak heap one read takes (an
// untimed read, counted apart) over the file's size, which should stay a small number
// whatever N is (the cache keeps the file's bytes and a few words per line).
// Files a hostile server or user can make, each read whole by a fresh cache:
// - BM_ReadFoldedPairKeys: "Option.ini" of N keys in one section whose names differ only in
//   characters that a hash folding more than letters would merge ("@" and "`"); every key is read.
// - BM_ReadFoldedPairSections: "WindowsInfo.ini" of N such sections with "x", "y", "w" and "h";
//   the sections are listed and each one's four keys read, as a restored layout is applied.
// - BM_ReadSharedHashKeys: "Option.ini" of N keys made to share the name hash outright;
//   every key is read.
// - BM_RenameOldLayoutKeys: "WindowsInfo.ini" of N sections under the old key names ("posX",
//   "posY", "width", "height"), each renamed as the window layout's reader renames it (the new
//   key written, the old one removed, between reads).
#include "HeapCounter.h"
#include "SharedHashNames.h"

#include "Config.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A scratch folder with one settings file, removed at the end.
class FSettingsFile
{
public:
    explicit FSettingsFile(const std::string& Text, const char* InName = "Option.ini")
        : Folder(fs::temp_directory_path() / ("pandrel-settings-bench-" + std::to_string(::getpid()))), Name(InName)
    {
        fs::create_directories(Folder);
        std::ofstream(Folder / Name, std::ios::binary) << Text;
        Size = Text.size();
    }
    ~FSettingsFile() { fs::remove_all(Folder); }
    FSettingsFile(const FSettingsFile&) = delete;
    FSettingsFile& operator=(const FSettingsFile&) = delete;

    FString Path() const { return FString::FromUtf8((Folder / Name).string()); }

    fs::path Folder;
    const char* Name;
    size_t Size = 0;
};

void ReadOneValue(const FSettingsFile& File, const TCHAR* Section, const TCHAR* Key, benchmark::State& State)
{
    FConfigCacheIni Cache;
    FString Value;
    if (!Cache.GetString(Section, Key, Value, *File.Path()))
        State.SkipWithError("the value was not read");
    benchmark::DoNotOptimize(Value);
}

void TimeReads(benchmark::State& State, const std::string& Text, const TCHAR* Section, const TCHAR* Key)
{
    const FSettingsFile File(Text);
    GLog->bEchoToStderr = 0;
    HeapCounter::Start();
    ReadOneValue(File, Section, Key, State);
    const long long Peak = HeapCounter::Stop();
    for (auto _ : State)
        ReadOneValue(File, Section, Key, State);
    State.counters["heap_per_file_byte"] = static_cast<double>(Peak) / static_cast<double>(File.Size);
    State.SetComplexityN(State.range(0));
}

void BM_ReadManyKeys(benchmark::State& State)
{
    const long Count = static_cast<long>(State.range(0));
    std::string Text;
    char Line[64];
    for (long Index = 0; Index < Count; ++Index)
    {
        if (Index % 100 == 0)
            Text += "[Section" + std::to_string(Index / 100) + "]\r\n";
        std::snprintf(Line, sizeof(Line), "Key%06ld=Value %ld\r\n", Index, Index);
        Text += Line;
    }
    TimeReads(State, Text, TEXT("Section0"), TEXT("Key000050"));
}

void BM_ReadManySections(benchmark::State& State)
{
    const long Count = static_cast<long>(State.range(0));
    std::string Text;
    for (long Index = 0; Index < Count / 2; ++Index)
        Text += "[S" + std::to_string(Index) + "]\nk=1\n";
    TimeReads(State, Text, TEXT("S0"), TEXT("k"));
}

// A value read from a cached file of the usual size (the options a client keeps), as option reads
// during the game do.
void BM_ReadCachedValue(benchmark::State& State)
{
    std::string Text;
    for (const char* Section : {"[VIDEO]\r\n", "[AUDIO]\r\n", "[CONTROL]\r\n", "[GAME]\r\n"})
    {
        Text += Section;
        for (int Index = 0; Index < 40; ++Index)
            Text += "Option" + std::to_string(Index) + "=" + std::to_string(Index * 7) + "\r\n";
    }
    const FSettingsFile File(Text);
    FConfigCacheIni Cache;
    const FString Path = File.Path();
    INT Value = 0;
    for (auto _ : State)
    {
        if (!Cache.GetInt(TEXT("game"), TEXT("Option33"), Value, *Path))
            State.SkipWithError("the value was not read");
        benchmark::DoNotOptimize(Value);
    }
}

// First and 18 characters "@" or "`" spelling Index in binary (262,144 names).
std::string FoldedPairName(char First, long Index)
{
    std::string Name(1, First);
    for (int Bit = 0; Bit < 18; ++Bit)
        Name += (Index >> Bit) & 1 ? '`' : '@';
    return Name;
}

// Reads every key of the section in a fresh cache; the run stops with an error when one is missing.
void ReadEveryKey(const FSettingsFile& File, const TCHAR* Section, const std::vector<FString>& Keys, benchmark::State& State)
{
    FConfigCacheIni Cache;
    const FString Path = File.Path();
    FString Value;
    for (const FString& Key : Keys)
    {
        if (!Cache.GetString(Section, *Key, Value, *Path))
        {
            State.SkipWithError("a key was not read");
            return;
        }
    }
    benchmark::DoNotOptimize(Value);
}

void TimeEveryKey(benchmark::State& State, const std::string& Text, const std::vector<FString>& Keys)
{
    const FSettingsFile File(Text);
    GLog->bEchoToStderr = 0;
    for (auto _ : State)
        ReadEveryKey(File, TEXT("Options"), Keys, State);
    State.SetComplexityN(State.range(0));
}

void BM_ReadFoldedPairKeys(benchmark::State& State)
{
    std::string Text = "[Options]\r\n";
    std::vector<FString> Keys;
    for (long Index = 0; Index < State.range(0); ++Index)
    {
        const std::string Key = FoldedPairName('K', Index);
        Text += Key + "=" + std::to_string(Index) + "\r\n";
        Keys.push_back(FString::FromUtf8(Key));
    }
    TimeEveryKey(State, Text, Keys);
}

void BM_ReadFoldedPairSections(benchmark::State& State)
{
    std::string Text;
    // Appended piece by piece: g++ 12 warns falsely of overlapping copies in a chain of "+".
    for (long Index = 0; Index < State.range(0); ++Index)
        Text.append("[").append(FoldedPairName('W', Index)).append("]\r\nx=10\r\ny=20\r\nw=300\r\nh=400\r\n");
    const FSettingsFile File(Text, "WindowsInfo.ini");
    const FString Path = File.Path();
    GLog->bEchoToStderr = 0;
    for (auto _ : State)
    {
        FConfigCacheIni Cache;
        INT Sum = 0;
        for (const FString& Section : Cache.GetSectionNames(*Path))
        {
            for (const TCHAR* Key : {TEXT("x"), TEXT("y"), TEXT("w"), TEXT("h")})
            {
                INT Value = 0;
                if (!Cache.GetInt(*Section, Key, Value, *Path))
                    State.SkipWithError("a key was not read");
                Sum += Value;
            }
        }
        if (Sum != 730 * State.range(0))
            State.SkipWithError("the sections were not all read");
    }
    State.SetComplexityN(State.range(0));
}

void BM_ReadSharedHashKeys(benchmark::State& State)
{
    const std::vector<FString> Keys = SharedHashNames(State.range(0));
    if (Keys.empty())
    {
        State.SkipWithError("the crafted keys do not share the hash");
        return;
    }
    std::string Text = "[Options]\r\n";
    for (const FString& Key : Keys)
        Text += Key.ToUtf8() + "=1\r\n";
    TimeEveryKey(State, Text, Keys);
}

void BM_RenameOldLayoutKeys(benchmark::State& State)
{
    std::string Text;
    for (long Index = 0; Index < State.range(0); ++Index)
        Text.append("[W").append(std::to_string(Index)).append("]\r\nposX=1\r\nposY=2\r\nwidth=3\r\nheight=4\r\n");
    const FSettingsFile File(Text, "WindowsInfo.ini");
    const FString Path = File.Path();
    GLog->bEchoToStderr = 0;
    const TCHAR* const Renames[][2] = {{TEXT("posX"), TEXT("x")}, {TEXT("posY"), TEXT("y")}, {TEXT("width"), TEXT("w")}, {TEXT("height"), TEXT("h")}};
    for (auto _ : State)
    {
        FConfigCacheIni Cache;
        for (const FString& Section : Cache.GetSectionNames(*Path))
        {
            for (const auto& Rename : Renames)
            {
                INT Value = 0;
                if (Cache.GetInt(*Section, Rename[1], Value, *Path) || !Cache.GetInt(*Section, Rename[0], Value, *Path))
                    State.SkipWithError("the old key was not read");
                Cache.SetInt(*Section, Rename[1], Value, *Path);
                Cache.RemoveKey(*Section, Rename[0], *Path);
            }
        }
    }
    State.SetComplexityN(State.range(0));
}
}

BENCHMARK(BM_ReadCachedValue);
BENCHMARK(BM_ReadManyKeys)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManySections)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFoldedPairKeys)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Arg(256000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFoldedPairSections)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Arg(256000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSharedHashKeys)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Arg(256000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameOldLayoutKeys)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(32000)->Arg(128000)->Complexity()->Unit(benchmark::kMillisecond);

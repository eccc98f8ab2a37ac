// The settings files of the configuration cache (GConfig) at sizes a hostile or long-grown file
// can reach. Each run reads a fresh cache's "Option.ini" of N short lines and one value of it, as
// the client's first option read does:
// - BM_ReadManyKeys: N keys in sections of 100 ("Key000123=Value 123").
// - BM_ReadManySections: N lines, every other one a section of one key.
// - BM_ReadCachedValue: one value of a cached file of 164 lines, read again and again.
// The "BigO" line fits the times to N; "heap_per_file_byte" is the peak heap one read takes (an
// untimed read, counted apart) over the file's size, which should stay a small number
// whatever N is (the cache keeps the file's bytes and a few words per line).
#include "HeapCounter.h"

#include "Config.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A scratch folder with one settings file, removed at the end.
class FSettingsFile
{
public:
    explicit FSettingsFile(const std::string& Text)
        : Folder(fs::temp_directory_path() / ("pandrel-settings-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(Folder);
        std::ofstream(Folder / "Option.ini", std::ios::binary) << Text;
        Size = Text.size();
    }
    ~FSettingsFile() { fs::remove_all(Folder); }
    FSettingsFile(const FSettingsFile&) = delete;
    FSettingsFile& operator=(const FSettingsFile&) = delete;

    FString Path() const { return FString::FromUtf8((Folder / "Option.ini").string()); }

    fs::path Folder;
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
}

BENCHMARK(BM_ReadCachedValue);
BENCHMARK(BM_ReadManyKeys)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManySections)->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

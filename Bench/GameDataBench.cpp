// The engine's game data: reading the item and skill tables from their files (aim: 20,000 items
// and 10,000 skills under 100 ms, growing linearly with the rows), and looking items and skills up.
#include "GameData.h"
#include "ItemData.h"
#include "Log.h"

#include "SyntheticGameData.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace
{
// A folder of synthetic tables in the system's temporary folder, removed at the end.
struct FTableFolder
{
    FTableFolder(int Items, int Skills)
        : Path(std::filesystem::temp_directory_path() /
               ("pandrel-gamedata-bench-" + std::to_string(getpid()) + "-" + std::to_string(Items)))
    {
        SyntheticGameData::WriteSyntheticGameData(Path, Items, Skills);
    }
    ~FTableFolder() { std::filesystem::remove_all(Path); }
    FString File(const char* Name) const { return FString::FromUtf8((Path / Name).string().c_str()); }

    std::filesystem::path Path;
};

void ClearTables()
{
    GQvGameData->Clear();
    GQvItemData->Clear();
}

// Items and skills at half their count each step: 2,500 + 1,250 up to 20,000 + 10,000.
void BM_LoadItemAndSkillTables(benchmark::State& State)
{
    GLog->bEchoToStderr = 0;
    const int Items = static_cast<int>(State.range(0));
    const FTableFolder Folder(Items, Items / 2);
    const FString ItemFile = Folder.File("Items.tsv");
    const FString SkillFile = Folder.File("Skills.tsv");
    for (auto _ : State)
    {
        State.PauseTiming();
        ClearTables();
        State.ResumeTiming();
        GQvGameData->LoadTableFile(*ItemFile, &FQvGameData::ImportItemTable);
        GQvGameData->LoadTableFile(*SkillFile, &FQvGameData::ImportSkillTable);
    }
    State.counters["rows"] = static_cast<double>(GQvItemData->GetRows().Num() + GQvGameData->GetMagicSkillTable().Num());
    ClearTables();
}
BENCHMARK(BM_LoadItemAndSkillTables)->RangeMultiplier(2)->Range(2500, 20000)->Unit(benchmark::kMillisecond);

// Item rows by class id, hits spread over the table and a miss in every sixteen.
void BM_LookUpItems(benchmark::State& State)
{
    GLog->bEchoToStderr = 0;
    const FTableFolder Folder(20000, 10000);
    GQvGameData->LoadTableFile(*Folder.File("Items.tsv"), &FQvGameData::ImportItemTable);
    INT Key = 0;
    INT Found = 0;
    for (auto _ : State)
    {
        Key = (Key + 7919) % 21250;
        Found += GQvItemData->GetItemData(Key) != nullptr;
    }
    benchmark::DoNotOptimize(Found);
    ClearTables();
}
BENCHMARK(BM_LookUpItems);

// Skill rows by (id, level, sub-level).
void BM_LookUpSkills(benchmark::State& State)
{
    GLog->bEchoToStderr = 0;
    const FTableFolder Folder(2, 10000);
    GQvGameData->LoadTableFile(*Folder.File("Skills.tsv"), &FQvGameData::ImportSkillTable);
    INT Row = 0;
    INT Found = 0;
    for (auto _ : State)
    {
        Row = (Row + 613) % 10000;
        Found += GQvGameData->GetMSData(1 + Row / 10, 1 + Row % 10, 0) != nullptr;
    }
    benchmark::DoNotOptimize(Found);
    ClearTables();
}
BENCHMARK(BM_LookUpSkills);
}

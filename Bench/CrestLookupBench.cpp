// The crest textures that name plates and crest drawing look up every frame: a clan crest and an
// alliance crest for each of 500 visible characters, spread over 200 clans of 20 alliances among
// 2,000 known clans. Aim: well under 1 ms per frame.
#include "BenchGame.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int KnownClans = 2000;
constexpr int VisibleCharacters = 500;
constexpr int VisibleClans = 200;
constexpr int Alliances = 20;

// Every known clan with its crest texture, the visible ones in alliances with theirs.
void AddClans(NConsoleWnd* Console)
{
    for (int Clan = 1; Clan <= KnownClans; ++Clan)
    {
        const int Alliance = Clan <= VisibleClans ? 1 + Clan % Alliances : 0;
        Console->AddPledgeInfo(Clan, 1000 + Clan, Alliance, Alliance ? 5000 + Alliance : 0, 0, 0, -1);
        Console->SetImportedCrestID(
            0, 1000 + Clan, RegisterEngineTexture(new UTexture(FString::Printf(TEXT("Bench.Crest%d"), Clan), FImage(16, 12))));
    }
    for (int Alliance = 1; Alliance <= Alliances; ++Alliance)
        Console->SetImportedCrestID(
            1, 5000 + Alliance,
            RegisterEngineTexture(new UTexture(FString::Printf(TEXT("Bench.Ally%d"), Alliance), FImage(8, 12))));
}

void BM_CrestTexturesOfVisibleCharacters(benchmark::State& State)
{
    FRunningConsole Running;
    NConsoleWnd* Console = Running.GetConsole();
    AddClans(Console);
    std::vector<int> Characters(VisibleCharacters);
    for (int Index = 0; Index < VisibleCharacters; ++Index)
        Characters[Index] = 1 + (Index * 37) % VisibleClans;
    for (auto _ : State)
    {
        int Found = 0;
        for (const int Clan : Characters)
            Found += (Console->GetPledgeCrestTex(Clan) != nullptr) + (Console->GetAllyCrestTex(Clan) != nullptr);
        benchmark::DoNotOptimize(Found);
    }
    State.counters["characters"] = VisibleCharacters;
    Console->ClearPledgeInfoMap();
    appResetEngineTextures();
}
BENCHMARK(BM_CrestTexturesOfVisibleCharacters)->Unit(benchmark::kMicrosecond);
}

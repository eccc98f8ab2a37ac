// The R-grade enchant bonuses at any enchant level: the armour slot's two bonus members, the
// defence and the physical damage, each summed level by level in single precision. The level
// comes from scripts and the server unchecked, and the item windows ask on every paint: the aim
// is the same few microseconds at every level, up to the largest. BM_EnchantSumEveryLevel does
// every addition (stopping once the sum no longer changes) for comparison.
#include "Console/NConsoleWnd.h"
#include "Binding/ScriptStructsItem.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
void EnchantLevels(benchmark::internal::Benchmark* Bench)
{
    for (const INT Level : {10, 1000, 1000000, MAXINT})
        Bench->Arg(Level);
}

void BM_EnchantArmourBonus(benchmark::State& State)
{
    const INT Level = static_cast<INT>(State.range(0));
    for (auto _ : State)
    {
        FArmorEnchantBonusValue Bonus;
        NConsoleWnd::GetArmorBonusEnchantValue(0x400, 8, Level, 0, Bonus);
        benchmark::DoNotOptimize(Bonus);
    }
}
BENCHMARK(BM_EnchantArmourBonus)->Apply(EnchantLevels);

void BM_EnchantDefenceAndDamage(benchmark::State& State)
{
    const INT Level = static_cast<INT>(State.range(0));
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(NConsoleWnd::GetPhysicalDefense(8, Level, 100, 0));
        benchmark::DoNotOptimize(NConsoleWnd::GetPhysicalDamage(3, 0, 8, Level, 100, 1));
    }
}
BENCHMARK(BM_EnchantDefenceAndDamage)->Apply(EnchantLevels);

// The armour slot's second member (k 1.4) with one addition per level.
void BM_EnchantSumEveryLevel(benchmark::State& State)
{
    const INT Level = static_cast<INT>(State.range(0));
    for (auto _ : State)
    {
        FLOAT Sum = 0.f;
        for (INT Each = 1; Each > 0 && Each <= Level; ++Each)
        {
            const FLOAT Next = Sum + static_cast<FLOAT>((std::min(Each, 9) - 1) / 3) * 1.4f;
            if (Each > 9 && Next == Sum)
                break;
            Sum = Next;
        }
        benchmark::DoNotOptimize(Sum);
    }
}
BENCHMARK(BM_EnchantSumEveryLevel)->Apply(EnchantLevels)->Unit(benchmark::kMicrosecond);
}

// The skill viewer's whole list: BM_SkillViewerAddAllItem sends every skill of a skill table of N
// skill ids (two levels each, the higher level first) to the viewer's list, as showing the viewer
// does. The lowest level of each skill is found in the same walk of the table, so the cost must
// grow linearly with N (the "BigO" line fits the figures).
#include "BenchGame.h"

#include "GameData.h"
#include "Tools/NMSViewerDataManager.h"

#include <benchmark/benchmark.h>

namespace
{
void AddSkills(INT Count)
{
    GQvGameData->Clear();
    for (INT SkillID = 1; SkillID <= Count; ++SkillID)
    {
        for (const BYTE Level : {2, 1})
        {
            FQvMagicSkillData Skill;
            Skill.SkillID = static_cast<WORD>(SkillID);
            Skill.SkillLevel = Level;
            Skill.OperateType = static_cast<BYTE>(SkillID % 4);
            Skill.Name = FString::Printf(TEXT("Skill %d"), SkillID);
            Skill.VisualEffect = TEXT("FX_Bench");
            GQvGameData->SetMagicSkillData(std::move(Skill));
        }
    }
}

void BM_SkillViewerAddAllItem(benchmark::State& State)
{
    FGameFolder Game{1};
    FRunningConsole Running;
    AddSkills(static_cast<INT>(State.range(0)));
    NMSViewerDataManager* Viewer = NMSViewerDataManager::GetObjPtr();
    for (auto _ : State)
    {
        Viewer->SetIsLoaded(0);
        Viewer->AddAllItem();
    }
    GQvGameData->Clear();
    State.SetComplexityN(State.range(0));
}
}

BENCHMARK(BM_SkillViewerAddAllItem)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

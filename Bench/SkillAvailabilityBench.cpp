// The skills' availability: the per-frame pass over a full skill list (aim: 200 skills well under a
// millisecond) after every kind of condition changed, and after only the stats changed (the found
// status effects and item counts stay cached).
#include "BenchGame.h"
#include "PlayerPawn.h"
#include "SyntheticGameData.h"

#include "Controller.h"
#include "GameData.h"
#include "ItemRecords.h"
#include "UserRecord.h"
#include "WorldView.h"
#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NMagicSkillDataManager.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int SkillRows = 200;

// The player with a target, five status effects, twenty stacks of items and the skill list
// watched, in a running console.
class FSkillGame
{
public:
    // The members, the running console among them, are built before this body runs, so the tables,
    // users and pawns below go into a console that has already been initialised.
    FSkillGame()
        : Folder(std::filesystem::temp_directory_path() / ("pandrel-skill-bench-" + std::to_string(::getpid())))
    {
        // The process id in the folder's name keeps benchmark processes running at the same time
        // out of each other's tables.
        SyntheticGameData::WriteSyntheticGameData(Folder, 20, SkillRows);
        GQvGameData->LoadTableFile(*FString::FromUtf8((Folder / "Skills.tsv").string().c_str()), &FQvGameData::ImportSkillTable);
        GQvGameData->LoadTableFile(*FString::FromUtf8((Folder / "SkillConditions.tsv").string().c_str()),
                                   &FQvGameData::ImportSkillConditionTable);
        for (User* Character : {&Player, &Target})
        {
            Character->HP = Character->MaxHP = 1000;
            Character->MP = Character->MaxMP = 800;
            Character->CP = Character->MaxCP = 600;
        }
        // The ids must agree: key 1 in Users, PlayerID and the player pawn's ObjectID name one
        // character, and key 2 matches the target pawn's ObjectID.
        FQvWorldView* World = Running.GetEngine().GetWorldView();
        World->Users.Set(1, &Player);
        World->Users.Set(2, &Target);
        World->PlayerID = 1;
        PlayerPawn.ObjectID = 1;
        SetPlayerPawn(Running.GetEngine(), &PlayerPawn);
        TargetPawn.ObjectID = 2;
        PlayerPawn.Controller = &PlayerController;
        PlayerController.Pawn = &PlayerPawn;
        PlayerController.Target = &TargetPawn;
        NConsoleWnd* Console = Running.GetConsole();
        for (INT ID = 1; ID <= 5; ++ID)
        {
            auto* Buff = new NCStatusIconItem;
            // Gives ClassIDs 3 to 7, all at level 3.
            Buff->ClassID = ID + 2;
            Buff->Level = 3;
            Console->GetDataManager()->BuffAddList(Buff);
        }
        for (INT ClassID = 1; ClassID <= 20; ++ClassID)
        {
            ItemSlotRecord Item;
            Item.ServerID = ClassID;
            Item.ClassID = ClassID;
            // Counts cycle through 1, 2, 3, 0, so the five stacks with ClassID 4, 8, 12, 16 and 20
            // hold no items.
            Item.ItemNum = ClassID % 4;
            Console->GetInventoryManager()->AddItem(Item);
        }
        for (INT Row = 0; Row < SkillRows; ++Row)
            NMagicSkillDataManager::GetObj()->RegisterToCheckCondition(
                {1 + Row / 10, static_cast<WORD>(1 + Row % 10), 0});
    }
    ~FSkillGame()
    {
        // Users and pawns are declared after Running and so are destroyed before it; the world and
        // engine must drop their pointers to them here, while both sides still exist.
        FQvWorldView* World = Running.GetEngine().GetWorldView();
        World->Users.Empty();
        World->PlayerID = 0;
        SetPlayerPawn(Running.GetEngine(), nullptr);
        std::filesystem::remove_all(Folder);
    }

private:
    const std::filesystem::path Folder;
    FGameFolder Game{1};
    FRunningConsole Running;
    User Player;
    APawn PlayerPawn;
    AController PlayerController;
    User Target;
    APawn TargetPawn;
};

void RunFrames(benchmark::State& State, INT Changed)
{
    // The tables are global and outlive any one game, so rows left by an earlier run are dropped
    // before the new ones load.
    GQvGameData->Clear();
    FSkillGame Game;
    // Fetched only once Game exists, because the singletons are destroyed with each running
    // console.
    NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObj();
    for (auto _ : State)
    {
        // The change is reported again in every iteration, so its cost is part of the measured
        // time.
        Skills->OnChangedCondition(Changed);
        Skills->ApplyCondition();
    }
    State.counters["skills"] = Skills->GetConditionManager().GetRegisteredCount();
    State.counters["failing"] = Skills->GetConditionManager().GetSkillAvailability().Num();
    GQvGameData->Clear();
}

void BM_AvailabilityPassAfterEveryChange(benchmark::State& State)
{
    RunFrames(State, MagicSkillCondition::CONDITION_All);
}
BENCHMARK(BM_AvailabilityPassAfterEveryChange)->Unit(benchmark::kMicrosecond);

void BM_AvailabilityPassAfterAStatChange(benchmark::State& State)
{
    RunFrames(State, MagicSkillCondition::CONDITION_Stat);
}
// In microseconds, the aim of well under a millisecond reads as a figure well below 1000.
BENCHMARK(BM_AvailabilityPassAfterAStatChange)->Unit(benchmark::kMicrosecond);
}

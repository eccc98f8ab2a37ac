// The name plates' record pools: trimming of idle spares and the far-to-near walk of a frame.
#include "Overlays/HeadDisplayPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace HeadDisplay;

namespace
{
// One frame's plates as (kind, depth), assigned in order.
void Assign(ActorHeadDisplayPoolManager& Pools, std::initializer_list<std::pair<INT, FLOAT>> Plates)
{
    // Pool indexes count up from 0 within a kind, so the first static object has index 0 even when
    // users were assigned before it.
    for (const auto& [Kind, Depth] : Plates)
        Pools.AssignActor(Kind)->InitializeActor(ScreenLocation{0.f, 0.f, Depth}, 0);
}

// The walk as (kind, pool index) pairs.
std::vector<std::pair<INT, INT>> Walk(const ActorHeadDisplayPoolManager& Pools)
{
    ActorHeadDisplayPoolManager::SortedConstIterator Sorted(Pools);
    std::vector<std::pair<INT, INT>> Order;
    for (Sorted.Begin(); Sorted; ++Sorted)
    {
        // The index is kept rather than the depth, so that plates of equal depth can be told apart
        // in the expected order.
        const ActorHeadDisplayPoolManager::ID& Entry = Sorted.GetList()[Sorted.GetIndex()];
        Order.emplace_back(Entry.Kind, Entry.Index);
    }
    return Order;
}
}

TEST(NamePlatePoolTest, SparesAreFreedOnlyAfterAHundredPassesWithMoreThanFifty)
{
    struct FCase
    {
        INT Records;
        INT IdlePasses;
        INT Left;
    } const Cases[] = {{51, 99, 51}, {51, 100, 0}, {50, 100, 50}, {51, 200, 0}};
    for (const FCase& Case : Cases)
    {
        ActorHeadDisplayPool Pool(AK_User);
        for (INT Index = 0; Index < Case.Records; ++Index)
            Pool.AssignActor();
        // This first pass turns the assigned records into spares and does not count as idle, so
        // trimming takes 101 calls in all. It then frees all the spares, not just those above
        // fifty; a pool of exactly 50 is left alone.
        Pool.Empty();
        for (INT Pass = 0; Pass < Case.IdlePasses; ++Pass)
            Pool.Empty();
        EXPECT_EQ(Pool.GetActorCount(), Case.Left) << Case.Records << " records, " << Case.IdlePasses << " passes";
    }
}

TEST(NamePlatePoolTest, APassWithFiftySparesStartsTheIdleCountAgain)
{
    ActorHeadDisplayPool Pool(AK_User);
    for (INT Index = 0; Index < 51; ++Index)
        Pool.AssignActor();
    for (INT Pass = 0; Pass < 100; ++Pass)
    {
        // Taking one record leaves 50 spares for the last pass, which sets the count back to 0.
        // That would have been the 99th idle pass, too early to free anything, so the hit count
        // below is what shows the restart.
        if (Pass == 99)
            Pool.AssignActor();
        Pool.Empty();
    }
    EXPECT_EQ(Pool.GetActorCount(), 51);
    EXPECT_EQ(Pool.GetEmptyHitCount(), 0);
}

TEST(NamePlatePoolTest, TheWalkGoesFromFarToNear)
{
    struct FCase
    {
        const char* Name;
        std::initializer_list<std::pair<INT, FLOAT>> Plates;
        std::vector<std::pair<INT, INT>> Order;
    } const Cases[] = {
        {"no plates", {}, {}},
        {"the later of equal depths first", {{AK_User, 5.f}, {AK_User, 5.f}}, {{AK_User, 1}, {AK_User, 0}}},
        {"kinds interleave by depth",
         {{AK_User, 0.1f}, {AK_User, 0.9f}, {AK_StaticObject, 0.5f}},
         {{AK_User, 1}, {AK_StaticObject, 0}, {AK_User, 0}}},
        {"five depths", {{AK_User, 3.f}, {AK_User, 1.f}, {AK_User, 4.f}, {AK_User, 2.f}, {AK_User, 5.f}},
         {{AK_User, 4}, {AK_User, 2}, {AK_User, 0}, {AK_User, 3}, {AK_User, 1}}},
    };
    for (const FCase& Case : Cases)
    {
        ActorHeadDisplayPoolManager Pools;
        Pools.Create();
        Assign(Pools, Case.Plates);
        EXPECT_EQ(Walk(Pools), Case.Order) << Case.Name;
    }
}

TEST(NamePlatePoolTest, RecordsOfAnEarlierFrameAreNotWalked)
{
    ActorHeadDisplayPoolManager Pools;
    Pools.Create();
    Assign(Pools, {{AK_User, 1.f}, {AK_User, 2.f}, {AK_StaticObject, 3.f}});
    // Emptying keeps the records for reuse: the user pool still has 2 afterwards, but the one not
    // assigned again, with its old depth of 2, must stay out of the walk.
    Pools.Empty();
    Assign(Pools, {{AK_User, 4.f}});
    EXPECT_EQ(Walk(Pools), (std::vector<std::pair<INT, INT>>{{AK_User, 0}}));
    EXPECT_EQ(Pools.FindActorPool(AK_User)->GetActorCount(), 2);
}

// The walk is the order that inserting each record by the binary search over the list gives, ties
// and all; it is found without the insertions, so it is checked here against them.
TEST(NamePlatePoolTest, TheWalkIsTheOrderOfInsertingEachRecordByBinarySearch)
{
    for (INT Count : {2, 3, 7, 16, 100, 1000})
    {
        ActorHeadDisplayPoolManager Pools;
        Pools.Create();
        std::vector<ActorHeadDisplayPoolManager::ID> Inserted;
        unsigned Seed = static_cast<unsigned>(Count);
        for (INT Index = 0; Index < Count; ++Index)
        {
            // Unsigned arithmetic wraps, so a given count gets the same depths on every run. Just
            // five depths are possible, which forces many ties, the hard part of the order.
            Seed = Seed * 1103515245u + 12345u;
            const INT Kind = Index < Count / 2 ? AK_User : AK_StaticObject;
            const FLOAT Depth = static_cast<FLOAT>((Seed >> 16) % 5);
            Pools.AssignActor(Kind)->InitializeActor(ScreenLocation{0.f, 0.f, Depth}, 0);
        }
        for (INT Kind : {AK_User, AK_StaticObject})
        {
            const ActorHeadDisplayPool* Pool = Pools.FindActorPool(Kind);
            for (INT Index = 0; Index < Pool->GetUsedCount(); ++Index)
            {
                const ActorHeadDisplayPoolManager::ID Added{Index, Kind, Pool->GetActor(Index)->GetDepth()};
                INT Low = 0;
                // High is -1 for an empty list, so the search is skipped and the first record goes
                // in at Low, 0.
                INT High = static_cast<INT>(Inserted.size()) - 1;
                INT Position = -1;
                while (High >= Low && Position < 0)
                {
                    // The choice of the middle has to stay as it is, because it decides where ties
                    // land. Four records that compare equal, 0 to 3, give 0, then 1 0, then 2 1 0;
                    // for record 3 the middle is index 1, so the result is 2 3 1 0 and not the
                    // plain reverse.
                    const INT Middle = (Low + High) / 2;
                    const INT Compared = ActorHeadDisplayPoolManager::SortedConstIterator::IDCompare(Inserted[Middle], Added);
                    if (Compared > 0)
                        High = Middle - 1;
                    else if (Compared < 0)
                        Low = Middle + 1;
                    else
                        Position = Middle;
                }
                Inserted.insert(Inserted.begin() + (Position >= 0 ? Position : Low), Added);
            }
        }
        std::vector<std::pair<INT, INT>> Expected;
        for (const ActorHeadDisplayPoolManager::ID& Entry : Inserted)
            Expected.emplace_back(Entry.Kind, Entry.Index);
        EXPECT_EQ(Walk(Pools), Expected) << Count << " plates";
    }
}

TEST(NamePlatePoolTest, APlateWithoutADepthIsWalkedFirst)
{
    ActorHeadDisplayPoolManager Pools;
    Pools.Create();
    // A NaN is neither less nor greater than any number, so bare depth comparisons would give no
    // consistent order. The walk puts such plates ahead of even the farthest depth, 5, and the
    // later of the two first.
    Assign(Pools, {{AK_User, 2.f}, {AK_User, std::nanf("")}, {AK_User, 5.f}, {AK_User, std::nanf("")}});
    EXPECT_EQ(Walk(Pools), (std::vector<std::pair<INT, INT>>{{AK_User, 3}, {AK_User, 1}, {AK_User, 2}, {AK_User, 0}}));
}

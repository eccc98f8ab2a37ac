/*
 * Lists the tracked singletons with their destroy functions and destroys them from the last entry
 * back. Each Destroy has to lead to Forget, or the loop in appDestroyAllSingletons never ends.
 */
#include "Singleton.h"

#include "Array.h"

namespace
{
struct FTrackedSingleton
{
    FSingletonBase* Instance;
    void (*Destroy)();
    // Only the instance counts, so Forget can search with a null Destroy.
    bool operator==(const FTrackedSingleton& Other) const { return Instance == Other.Instance; }
};

TArray<FTrackedSingleton>& Tracked()
{
    static TArray<FTrackedSingleton> List;
    return List;
}
}

void FSingletonBase::Track(FSingletonBase* Instance, void (*Destroy)())
{
    Tracked().AddItem(FTrackedSingleton{Instance, Destroy});
}

void FSingletonBase::Forget(FSingletonBase* Instance)
{
    Tracked().RemoveItem(FTrackedSingleton{Instance, nullptr});
}

void appDestroyAllSingletons()
{
    while (Tracked().Num() > 0)
        Tracked().Last().Destroy();
}

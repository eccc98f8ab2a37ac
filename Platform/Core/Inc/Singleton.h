// TSingleton: lazily created process-wide singletons with explicit destruction. Every created
// instance is listed, so appDestroyAllSingletons can end them in reverse order of creation
// (at shutdown, and between tests).
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"

class CORE_API FSingletonBase
{
public:
    virtual ~FSingletonBase() = default;
    DECLARE_GMALLOC_NEW

protected:
    FSingletonBase() = default;
    // Lists an instance so that appDestroyAllSingletons can destroy it; Forget removes it again.
    static void Track(FSingletonBase* Instance, void (*Destroy)());
    static void Forget(FSingletonBase* Instance);
};

template <typename T>
class TSingleton : public FSingletonBase
{
public:
    static T* GetObj()
    {
        if (!Instance)
        {
            Instance = new T();
            Track(Instance, &DestroyObj);
        }
        return Instance;
    }
    static T* GetObjPtr() { return GetObj(); }
    static UBOOL Exists() { return Instance != nullptr; }
    static void DestroyObj()
    {
        T* Dying = Instance;
        Instance = nullptr;
        if (Dying)
        {
            Forget(Dying);
            delete Dying;
        }
    }

private:
    static inline T* Instance = nullptr;
};

CORE_API void appDestroyAllSingletons();

// The Flash UI kit's ground: reference-counted objects, the kit's process state, and the kit's
// journal, where the stand-in notes the calls made on it (one line each, such as "HAL Start" or
// "Loader SetTranslator") so that tests read them. KitFaults lets a test make single kit steps
// fail.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

namespace Scaleform
{
// Counted from 1 at creation; the last Release deletes the object.
class CORE_API RefCountBase
{
public:
    RefCountBase() = default;
    RefCountBase(const RefCountBase&) = delete;
    RefCountBase& operator=(const RefCountBase&) = delete;
    virtual ~RefCountBase() = default;

    void AddRef() { ++RefCount; }
    void Release()
    {
        if (--RefCount == 0)
            delete this;
    }
    INT GetRefCount() const { return RefCount; }

private:
    INT RefCount = 1;
};

// A counted reference: takes one reference on assignment and gives it back when it lets go.
template <typename T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(T* InObject)
        : Object(InObject)
    {
        if (Object)
            Object->AddRef();
    }
    Ptr(const Ptr& Other)
        : Ptr(Other.Object)
    {
    }
    Ptr& operator=(const Ptr& Other)
    {
        if (Other.Object)
            Other.Object->AddRef();
        Clear();
        Object = Other.Object;
        return *this;
    }
    ~Ptr() { Clear(); }
    // Takes over the reference a new object is made with.
    static Ptr Adopt(T* New)
    {
        Ptr Adopted;
        Adopted.Object = New;
        return Adopted;
    }
    void Clear()
    {
        if (Object)
            Object->Release();
        Object = nullptr;
    }
    T* Get() const { return Object; }
    T* operator->() const { return Object; }
    explicit operator bool() const { return Object != nullptr; }

private:
    T* Object = nullptr;
};

// The kit's malloc-based system allocator.
class SysAllocMalloc
{
};

// The kit's process state; lives while the program uses the kit.
class CORE_API System
{
public:
    explicit System(SysAllocMalloc* Allocator);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
};

// What the stand-in kit was asked to do, in order.
CORE_API TArray<FString>& KitJournal();
CORE_API void KitNote(const FString& Line);

// Kit steps a test can make fail; appResetKitFaults puts every one back.
struct KitFaultSwitches
{
    bool bHALCreateFails = false;
    bool bRendererCreateFails = false;
    bool bHALStartFails = false;
    bool bXMLSupportFails = false;
    bool bIMEManagerFails = false;
    bool bFontProviderFails = false;
    bool bRestoreAfterResetFails = false;
};
CORE_API KitFaultSwitches& KitFaults();
CORE_API void ResetKitStandIn();
}

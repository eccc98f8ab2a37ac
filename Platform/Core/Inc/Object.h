// The host object system: objects, classes, packages, script functions and properties.
//
// Every object is allocated zero-filled from GMalloc ("new") and registered under its outer
// and name when its constructor runs; objects are built only on such storage (the glue's
// operator new, StaticConstructObject, InternalConstructor). A class object records what the
// native class constructor was given. Script functions are C++ handlers declared on a class;
// natives are exec methods bound to a class by name. Everything here runs on the game thread.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Log.h"
#include "Malloc.h"
#include "Map.h"
#include "Name.h"
#include "String.h"

#include <cstring>
#include <functional>

class FArchive;
class UClass;
class UFunction;
class ULinkerLoad;
class UObject;
class UPackage;
class UPackageMap;
class UProperty;
struct FFrame;

// A native: an exec method, called with the caller's script frame and the address of the
// storage for its result.
using Native = void (UObject::*)(FFrame& Stack, void* const Result);

// A script function's body: the object it runs on and its parameter block.
using FScriptFunctionHandler = std::function<void(UObject* Self, void* Parms)>;

struct FGuid
{
    DWORD A = 0;
    DWORD B = 0;
    DWORD C = 0;
    DWORD D = 0;
    bool operator==(const FGuid&) const = default;
};

// Marks the native class constructor and the placement that constructs in given storage.
enum ENativeConstructor
{
    EC_NativeConstructor
};
enum EInternal
{
    EC_Internal
};

// The class glue: the class object, allocation through the host (outer, name text, flags) and
// release to GMalloc, and the constructor the host calls on storage it allocated. Leaves the
// access public.
#define DECLARE_CLASS(TClass, TSuperClass)                                                                    \
public:                                                                                                       \
    using ThisClass = TClass;                                                                                 \
    using Super = TSuperClass;                                                                                \
    static constexpr const TCHAR* StaticCppName = TEXT(#TClass);                                              \
    static UClass PrivateStaticClass;                                                                         \
    static UClass* StaticClass() { return &PrivateStaticClass; }                                              \
    static void* operator new(SIZE_T, UObject* Outer = UObject::GetTransientPackage(), const TCHAR* Name = TEXT(""), \
                              DWORD Flags = 0)                                                                \
    {                                                                                                         \
        return UObject::StaticAllocateObject(StaticClass(), Outer, FName(Name, FNAME_Add), Flags, nullptr,    \
                                             GError, nullptr, nullptr);                                       \
    }                                                                                                         \
    static void* operator new(SIZE_T, EInternal* Memory) { return Memory; }                                   \
    static void operator delete(void* Object) { GMalloc->Free(Object); }                                      \
    static void operator delete(void* Object, UObject*) { GMalloc->Free(Object); }                            \
    static void operator delete(void* Object, UObject*, const TCHAR*) { GMalloc->Free(Object); }              \
    static void operator delete(void* Object, UObject*, const TCHAR*, DWORD) { GMalloc->Free(Object); }       \
    static void InternalConstructor(void* Memory)                                                             \
    {                                                                                                         \
        if (!Memory)                                                                                          \
            return;                                                                                           \
        try                                                                                                   \
        {                                                                                                     \
            new (static_cast<EInternal*>(Memory)) TClass;                                                     \
        }                                                                                                     \
        catch (...)                                                                                           \
        {                                                                                                     \
            TClass::operator delete(Memory);                                                                  \
            throw;                                                                                            \
        }                                                                                                     \
    }

// Registers a class of the host itself (or of a test) in the named package.
#define IMPLEMENT_CLASS(TClass, ClassFlags, PackageName)                                                      \
    UClass TClass::PrivateStaticClass(EC_NativeConstructor, sizeof(TClass), ClassFlags, TClass::Super::StaticClass(), \
                                      UObject::StaticClass(), FGuid(), &TEXT(#TClass)[1], PackageName,        \
                                      UObject::StaticConfigName(), 0, &TClass::InternalConstructor,           \
                                      &UObject::StaticConstructor);

class CORE_API UObject
{
public:
    using ThisClass = UObject;
    static constexpr const TCHAR* StaticCppName = TEXT("UObject");
    static UClass PrivateStaticClass;
    static UClass* StaticClass() { return &PrivateStaticClass; }
    // The outer has no default here: the transient package's class is declared below.
    static void* operator new(SIZE_T, UObject* Outer, const TCHAR* Name = TEXT(""), DWORD Flags = 0)
    {
        return StaticAllocateObject(StaticClass(), Outer, FName(Name, FNAME_Add), Flags, nullptr, GError, nullptr,
                                    nullptr);
    }
    static void* operator new(SIZE_T, EInternal* Memory) { return Memory; }
    static void operator delete(void* Object) { GMalloc->Free(Object); }
    static void operator delete(void* Object, UObject*) { GMalloc->Free(Object); }
    static void operator delete(void* Object, UObject*, const TCHAR*) { GMalloc->Free(Object); }
    static void operator delete(void* Object, UObject*, const TCHAR*, DWORD) { GMalloc->Free(Object); }
    static void InternalConstructor(void* Memory);

    // Takes the class, outer, name and flags that the allocation gave this storage and registers
    // the object. Everything else keeps what the zero-filled allocation delivered.
    UObject();
    // A copy is another object: it takes the header of its own allocation, like UObject().
    UObject(const UObject&);
    // The header stays: an object keeps its class, outer, name and flags when assigned.
    UObject& operator=(const UObject&) { return *this; }
    // For objects in static storage (class objects): sets the header directly; such objects
    // are in the root set and never freed.
    UObject(ENativeConstructor, UClass* InClass, UObject* InOuter, FName InName, DWORD InFlags);

    // The virtual operations, in the host's slot order.
    virtual DWORD QueryInterface(const FGuid& RefIID, void** InterfacePtr);
    virtual DWORD AddRef();
    virtual DWORD Release();
    virtual ~UObject();
    virtual void ProcessEvent(UFunction* Function, void* Parms, void* Result = nullptr);
    virtual void ProcessDelegate(FName DelegateName, void* Parms, void* Result = nullptr);
    virtual void ProcessState(FLOAT DeltaSeconds);
    virtual UBOOL ProcessRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack);
    virtual void Modify();
    virtual void PostLoad();
    virtual void Destroy();
    virtual void Serialize(FArchive& Ar);
    virtual UBOOL IsPendingKill();
    virtual INT GotoState(FName State);
    virtual INT GotoLabel(FName Label);
    virtual void InitExecution();
    virtual void ShutdownAfterError();
    virtual void PostEditChange();
    virtual void CallFunction(FFrame& Stack, void* const Result, UFunction* Function);
    virtual UBOOL ScriptConsoleExec(const TCHAR* Command, FOutputDevice& Ar, UObject* Executor);
    virtual void Register();
    virtual void LanguageChange();
    virtual void ClearQvGame();
    virtual void OnEvent(FString EventName, FString Message);
    virtual void Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr);
    virtual void NetDirty(UProperty* Property);
    virtual UBOOL IsLoaded();

    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const;
    // The last object of the outer chain (the object itself when it has no outer), as a package;
    // null when that is no package.
    UPackage* GetOutermost() const;
    // Makes a pending "Class_N" name on first use.
    FName GetFName() const
    {
        if (InternalFlags & INTERNAL_NamePending)
            const_cast<UObject*>(this)->MakePendingName();
        return Name;
    }
    const TCHAR* GetName() const;
    // The names of the outers from the outermost (or from below StopOuter) down to this one, joined by points.
    FString GetPathName(const UObject* StopOuter = nullptr) const;
    // The class's name, a blank and the path name.
    FString GetFullName() const;
    INT GetIndex() const;
    DWORD GetFlags() const;
    void SetFlags(DWORD NewFlags);
    void ClearFlags(DWORD OldFlags);
    // Whether the object's class is SomeBase or has it among its super classes.
    UBOOL IsA(const UClass* SomeBase) const;

    // Runs Destroy the first time it is called on an object; later calls do nothing. Returns
    // whether it ran Destroy.
    UBOOL ConditionalDestroy();
    void AddToRoot();
    void RemoveFromRoot();
    UBOOL IsRooted() const;

    // The function of that name on the object's class or a super class; a missing one is
    // logged and gives null. Global is accepted for the host's signature; there are no states.
    UFunction* FindFunctionChecked(FName FunctionName, UBOOL Global = 0);

    void StaticConstructor();
    static const TCHAR* StaticConfigName();

    // Zero-filled storage of the class's size from GMalloc ("new"), not yet constructed. A
    // name of None gives the class's name and a number ("Class_N"), made into a name the first
    // time anything asks for it, so that unnamed objects (every window and script handle) do not
    // fill the name table. Template, Ptr and SubobjectRoot are
    // accepted for the host's signature and not used. A null class is reported on Error.
    static void* StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, DWORD SetFlags, UObject* Template,
                                      FOutputDevice* Error, UObject* Ptr, UObject* SubobjectRoot);
    // Allocates and runs the class's constructor; null when the class is null or has none.
    static UObject* StaticConstructObject(UClass* Class, UObject* InOuter, FName Name, DWORD SetFlags,
                                          UObject* Template, FOutputDevice* Error, UObject* SubobjectRoot);
    static UPackage* GetTransientPackage();
    // Called by the host's loaders now and then during long loads, so that a loading screen can
    // be painted; null when nobody asked for it.
    static void (*LoadingProgress)();
    // The package of that name under InOuter, made when there is none.
    static UPackage* CreatePackage(UObject* InOuter, const TCHAR* Name);
    // Finds an object by its name or its path ("Pandrel.CButton") below InOuter (or from the
    // top when null). With bAnyOuter, a plain name matches under any outer.
    static UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, UBOOL bExactClass = 0,
                                     UBOOL bAnyOuter = 0);
    // The stand-in holds every package in memory: loading finds, and a miss is logged and gives null.
    static UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                     DWORD LoadFlags, UPackageMap* Sandbox);
    static UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                   DWORD LoadFlags, UPackageMap* Sandbox);
    // The package named by the file name (folders and extension dropped); null, and logged, when
    // there is none. ExtraFlags is accepted for the host's signature.
    // A package given as InOuter is found by its own name. Each load is recorded in PackageFileCalls.
    static UPackage* LoadPackage(UObject* InOuter, const TCHAR* Filename, DWORD LoadFlags, DWORD ExtraFlags = 0);
    // Writes the package's objects with one of TopLevelFlags to the file. The stand-in writes no
    // file: it records the save in PackageFileCalls and fails (0) for a file listed in
    // FailingPackageSaves. Base, Error, Conform and bWarnOfLongFilename are accepted for the host's
    // signature.
    static UBOOL SavePackage(UObject* InOuter, UObject* Base, DWORD TopLevelFlags, const TCHAR* Filename,
                             FOutputDevice* Error, ULinkerLoad* Conform, UBOOL bWarnOfLongFilename);
    // "LoadPackage <package or None> <file> <load flags>" and
    // "SavePackage <package> <file> <top-level flags as hex> <1 saved, 0 failed>", oldest first;
    // both lists are emptied by appResetHostGlobals.
    static TArray<FString> PackageFileCalls;
    static TArray<FString> FailingPackageSaves;
    // Destroys every object allocated by the host that is neither in the root set nor carries
    // one of KeepFlags. The stand-in does not trace references.
    static void CollectGarbage(DWORD KeepFlags);
    // Every live object whose class is Class or derives from it.
    static TArray<UObject*> GetObjectsOfClass(const UClass* Class);

    // The stand-in interpreter's entries of GNatives (see Script.h).
    void execUndefinedToken(FFrame& Stack, void* const Result);
    void execLocalVariable(FFrame& Stack, void* const Result);
    void execObjectVariable(FFrame& Stack, void* const Result);
    void execIntLiteral(FFrame& Stack, void* const Result);
    void execBoolLiteral(FFrame& Stack, void* const Result);
    void execFloatLiteral(FFrame& Stack, void* const Result);
    void execByteLiteral(FFrame& Stack, void* const Result);
    void execInt64Literal(FFrame& Stack, void* const Result);
    void execStringLiteral(FFrame& Stack, void* const Result);
    void execObjectLiteral(FFrame& Stack, void* const Result);
    void execStructLiteral(FFrame& Stack, void* const Result);
    void execEmptyArgument(FFrame& Stack, void* const Result);
    void execAfterCall(FFrame& Stack, void* const Result);

private:
    friend class FObjectRegistry;

    enum EInternalFlags : DWORD
    {
        INTERNAL_Rooted = 0x1,
        INTERNAL_Destroyed = 0x2,
        INTERNAL_Allocated = 0x4, // storage from StaticAllocateObject, freed by delete
        INTERNAL_NamePending = 0x8, // "Class_N" not made into a name yet
    };

    void TakeAllocatedHeader();
    UBOOL DestroyOnce();
    void MakePendingName();

    INT Index;
    UObject* Outer;
    DWORD ObjectFlags;
    FName Name;
    UClass* Class;
    DWORD InternalFlags;
    // N of the name "Class_N" while it is pending.
    DWORD UniqueNumber;
};

class CORE_API UPackage : public UObject
{
    DECLARE_CLASS(UPackage, UObject)
};

// A script property: what GProperty names when an argument is a variable of an object.
class CORE_API UProperty : public UObject
{
    DECLARE_CLASS(UProperty, UObject)
};

// A function of a class: a script function (a C++ handler run by ProcessEvent, with the size of
// its parameter block) or a native bound by name (run by CallFunction).
class CORE_API UFunction : public UObject
{
    DECLARE_CLASS(UFunction, UObject)

    UBOOL IsNative() const { return NativeFunc != nullptr; }

    INT ParmsSize = 0;
    FScriptFunctionHandler Handler;
    Native NativeFunc = nullptr;
};

class CORE_API UClass : public UObject
{
    DECLARE_CLASS(UClass, UObject)

    UClass() = default;
    // The native class constructor: fills a class object in static storage.
    UClass(ENativeConstructor, DWORD InSize, DWORD InClassFlags, UClass* InSuperClass, UClass* InWithinClass,
           FGuid InGuid, const TCHAR* InNameString, const TCHAR* InPackageName, const TCHAR* InConfigName,
           DWORD InFlags, void (*InClassConstructor)(void*), void (UObject::*InClassStaticConstructor)());
    UClass(const UClass&) = delete;
    UClass& operator=(const UClass&) = delete;
    ~UClass() override;

    // A class of a script package ("Interface.ChatWnd"); its objects are built as objects of
    // SuperClass. The package is made when needed.
    static UClass* DeclareScriptClass(const TCHAR* PackageName, const TCHAR* Name, UClass* SuperClass);
    UFunction* DeclareScriptFunction(const TCHAR* FunctionName, INT ParmsSize, FScriptFunctionHandler Handler = {});
    // Binds a native to this class under its script name.
    void BindNative(FName NativeName, Native Func);
    UProperty* FindOrAddProperty(const TCHAR* PropertyName);
    // This class's function of that name, else its super classes'.
    UFunction* FindFunction(FName FunctionName);
    UBOOL IsChildOf(const UClass* SomeBase) const;

    DWORD ClassSize = 0;
    DWORD ClassFlags = 0;
    UClass* SuperClass = nullptr;
    UClass* WithinClass = nullptr;
    FGuid ClassGuid;
    FString ConfigName;
    void (*ClassConstructor)(void*) = nullptr;
    void (UObject::*ClassStaticConstructor)() = nullptr;

private:
    friend class UObject;
    friend void BindPendingNatives(UClass& Class);

    UFunction* AddFunction(FName FunctionName);

    TMap<FName, UFunction*> Functions;
    TArray<UProperty*> Properties;
    INT NextUniqueNumber = 0;
    // The binding's generation in which this class last bound its natives.
    INT NativesBoundIn = 0;
};

// The object as a T when it is one (by its class), else null.
template <typename T>
T* Cast(UObject* Object)
{
    return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}

// Records, while it lives, what the object system is asked to do: script events run through
// ProcessEvent (with a copy of the parameter block), NetDirty calls, the after-call token, and
// the steps of destruction. Captures nest; each records everything.
class CORE_API FObjectCapture
{
public:
    enum class ECall
    {
        Event,              // Name: the function; Parms: the block
        NetDirty,           // Name: the property
        AfterCallToken,     // the GNatives entry 0x42, on the frame object
        ConditionalDestroy, // every call
        Destroy,            // once per object, from ConditionalDestroy or the host's destructor
        Destructed,         // the host's destructor of UObject ran
    };

    struct FCall
    {
        ECall Kind;
        UObject* Object;
        FName Name;
        TArray<BYTE> Parms;

        // A plain value at Offset of the recorded parameter block.
        template <typename T>
        T Param(INT Offset) const
        {
            T Value;
            std::memcpy(&Value, Parms.GetData() + Offset, sizeof(T));
            return Value;
        }
    };

    FObjectCapture();
    ~FObjectCapture();
    FObjectCapture(const FObjectCapture&) = delete;
    FObjectCapture& operator=(const FObjectCapture&) = delete;

    const TArray<FCall>& Calls() const { return Recorded; }
    INT Count(ECall Kind, const UObject* Object = nullptr) const;
    void Clear() { Recorded.Empty(); }

    // Called by the object system and the interpreter.
    static void Record(ECall Kind, UObject* Object, FName Name = FName(), const void* Parms = nullptr, INT ParmsSize = 0);

private:
    FObjectCapture* Previous;
    TArray<FCall> Recorded;
};

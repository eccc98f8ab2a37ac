/*
 * Creates, names, finds, renames and destroys the objects of the class system, and records calls
 * on them. Construction takes two steps: storage is allocated and its header pushed to the
 * registry, then the constructor running at that address claims the header and registers the
 * object. An unnamed object carries only a number until its name is made, so lookups must consider
 * both made and pending names. Destruction passes through one flag, so that Destroy runs once per
 * object. Live FObjectCapture instances form a chain, and each receives its own record of a call.
 */
#include "Object.h"

#include "Guard.h"
#include "ObjectRegistry.h"
#include "ScriptProperties.h"

#include <cstring>

namespace
{
// Head of the chain of live captures, linked through Previous. While it is null, Record does
// nothing.
FObjectCapture* GTopCapture = nullptr;

// Zero-filled storage from GMalloc, remembered for the constructor that takes it over.
void* AllocateStorage(SIZE_T Size, UClass* Class, UObject* Outer, FName Name, DWORD Flags, DWORD UniqueNumber = 0)
{
    check(Size >= sizeof(UObject));
    void* Memory = GMalloc->Malloc(Size, EMallocTag::New);
    std::memset(Memory, 0, Size);
    // The header must be pushed before the constructor runs, because TakeAllocatedHeader looks it
    // up by the object's address.
    FObjectRegistry::Get().PushAllocated({Memory, Class, Outer, Name, Flags, UniqueNumber});
    return Memory;
}

// "<Class>_<Number>", written out directly rather than formatted through Printf.
FString UniqueObjectName(const TCHAR* ClassName, DWORD Number)
{
    // Ten digits hold the largest 32-bit number, 4294967295. Digits are filled from the end: 42
    // writes '2', then '4' before it. The do loop runs at least once, so 0 gives "0" and not an
    // empty text.
    TCHAR Digits[10];
    TCHAR* const End = Digits + sizeof(Digits) / sizeof(TCHAR);
    TCHAR* First = End;
    do
    {
        *--First = static_cast<TCHAR>(u'0' + Number % 10);
        Number /= 10;
    } while (Number > 0);
    FString Name(ClassName);
    Name += u'_';
    return Name.AppendChars(First, static_cast<INT>(End - First));
}

// The object of that name directly under Outer (any outer with bAnyOuter), lowest index first,
// whether its name is made yet or still pending.
UObject* FindNamedObject(const UObject* Outer, const TCHAR* Text, UClass* Class, UBOOL bExactClass, UBOOL bAnyOuter)
{
    const FObjectRegistry& Registry = FObjectRegistry::Get();
    // FNAME_Find adds nothing to the name table and gives None for an unknown text. A pending name
    // may not be in that table yet, so pending objects are searched by text even when this finds
    // nothing.
    const FName ObjectName(Text, FNAME_Find);
    UObject* Named = ObjectName.IsNone() ? nullptr : Registry.FindNamed(Outer, ObjectName, Class, bExactClass, bAnyOuter);
    UObject* Pending = Registry.FindPendingNamed(Outer, Text, Class, bExactClass, bAnyOuter);
    if (!Named || !Pending)
        return Named ? Named : Pending;
    return Named->GetIndex() < Pending->GetIndex() ? Named : Pending;
}

// The file name without folders and extension.
FString PackageNameOfFile(const TCHAR* Filename)
{
    // With one kind of slash left, a single search finds the folder part: "Maps\Entry.dat" becomes
    // "Maps/Entry.dat", then "Entry.dat", then "Entry".
    FString Name = FString(Filename).Substitute(TEXT("\\"), TEXT("/"));
    const INT Slash = Name.InStr(TEXT("/"), 1);
    if (Slash != INDEX_NONE)
        Name = Name.Mid(Slash + 1);
    const INT Dot = Name.InStr(TEXT("."), 1);
    return Dot == INDEX_NONE ? Name : Name.Left(Dot);
}
}

void UObject::InternalConstructor(void* Memory)
{
    // StaticAllocateObject returns null when it has no class, so null storage is passed over
    // quietly.
    if (!Memory)
        return;
    try
    {
        new (static_cast<EInternal*>(Memory)) UObject;
    }
    catch (...)
    {
        // The storage is released here, so a caller that catches the exception must not free it
        // again; StaticConstructObject only drops a header left behind.
        operator delete(Memory);
        throw;
    }
}

UObject::UObject()
{
    TakeAllocatedHeader();
}

// A copy takes nothing from its source here: it claims the header of its own storage, so it keeps
// its own name, outer and registry entry.
UObject::UObject(const UObject&)
{
    TakeAllocatedHeader();
}

// Takes its header from the arguments instead of from pushed storage. Without INTERNAL_Allocated
// the object is never deleted by CollectGarbage, even after RemoveFromRoot.
UObject::UObject(ENativeConstructor, UClass* InClass, UObject* InOuter, FName InName, DWORD InFlags)
    : Index(INDEX_NONE), Outer(InOuter), ObjectFlags(InFlags), Name(InName), Class(InClass),
      InternalFlags(INTERNAL_Rooted), UniqueNumber(0)
{
    FObjectRegistry::Get().Add(this);
}

void UObject::TakeAllocatedHeader()
{
    FAllocatedHeader Header;
    // The match is by address, so the UObject part must lie at the very start of the allocated
    // storage.
    if (FObjectRegistry::Get().TakeAllocated(this, Header))
    {
        Outer = Header.Outer;
        ObjectFlags = Header.Flags;
        Name = Header.Name;
        Class = Header.Class;
        // An object allocated without a name is marked pending; MakePendingName later builds the
        // name from Class and UniqueNumber.
        InternalFlags = Name.IsNone() ? INTERNAL_Allocated | INTERNAL_NamePending : INTERNAL_Allocated;
        UniqueNumber = Header.UniqueNumber;
        FObjectRegistry::Get().Add(this);
        return;
    }
    // Not built on the host's storage: an unregistered object without class.
    Index = INDEX_NONE;
    Outer = nullptr;
    ObjectFlags = 0;
    Name = FName();
    Class = nullptr;
    InternalFlags = 0;
    UniqueNumber = 0;
}

// Requires a class. For a class named Button and number 3 the name becomes Button_3. The name is
// set before AddName, which hands the registry the object itself; an unregistered object is not
// added.
void UObject::MakePendingName()
{
    Name = FName(*UniqueObjectName(Class->GetName(), UniqueNumber), FNAME_Add);
    InternalFlags &= ~INTERNAL_NamePending;
    if (Index != INDEX_NONE)
        FObjectRegistry::Get().AddName(this);
}

UObject::~UObject()
{
    // The derived parts are already gone, so if Destroy has not run before, only UObject's own
    // version runs here. A derived class that needs its Destroy must have it called earlier,
    // through ConditionalDestroy.
    DestroyOnce();
    ForgetScriptProperties(this);
    FObjectCapture::Record(FObjectCapture::ECall::Destructed, this);
    FObjectRegistry::Get().Remove(this);
}

UBOOL UObject::DestroyOnce()
{
    if (InternalFlags & INTERNAL_Destroyed)
        return 0;
    // The flag is set before Destroy is called, so a nested call from within Destroy returns 0
    // instead of recursing.
    InternalFlags |= INTERNAL_Destroyed;
    FObjectCapture::Record(FObjectCapture::ECall::Destroy, this);
    Destroy();
    return 1;
}

UBOOL UObject::ConditionalDestroy()
{
    // Recorded on each call, even when the object is already destroyed; the Destroy record appears
    // only for the call that does the work.
    FObjectCapture::Record(FObjectCapture::ECall::ConditionalDestroy, this);
    return DestroyOnce();
}

// Host objects answer no interface and keep no reference count.
DWORD UObject::QueryInterface(const FGuid&, void** InterfacePtr)
{
    // The result is cleared so that a caller that ignores the return value does not go on with an
    // old pointer.
    if (InterfacePtr)
        *InterfacePtr = nullptr;
    return 0x80004002;
}

DWORD UObject::AddRef()
{
    return 0;
}

DWORD UObject::Release()
{
    return 0;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms, void*)
{
    if (!Function)
        return;
    // Recorded before the handler runs, so the captured bytes show the parameters as passed in,
    // not as the handler leaves them.
    FObjectCapture::Record(FObjectCapture::ECall::Event, this, Function->GetFName(), Parms, Parms ? Function->ParmsSize : 0);
    if (Function->Handler)
        Function->Handler(this, Parms);
}

// The stand-in has no delegates, states, network replication, persistence or editor: these
// operations exist for their slots and do nothing.
void UObject::ProcessDelegate(FName, void*, void*) {}
void UObject::ProcessState(FLOAT) {}
UBOOL UObject::ProcessRemoteFunction(UFunction*, void*, FFrame*)
{
    return 0;
}
void UObject::Modify() {}
void UObject::PostLoad() {}
void UObject::Destroy() {}
void UObject::Serialize(FArchive&) {}
UBOOL UObject::IsPendingKill()
{
    // Already true while Destroy is running, since DestroyOnce sets the flag first.
    return (InternalFlags & INTERNAL_Destroyed) != 0;
}
INT UObject::GotoState(FName)
{
    return 0;
}
INT UObject::GotoLabel(FName)
{
    return 0;
}
// Script functions are C++ handlers, so a new script object has nothing to prepare.
void UObject::InitExecution() {}
void UObject::ShutdownAfterError() {}
void UObject::PostEditChange() {}

// Runs native functions only, through the member pointer stored in the function. For any other
// function, or null, it logs a warning and leaves Result and the stack untouched.
void UObject::CallFunction(FFrame& Stack, void* const Result, UFunction* Function)
{
    if (Function && Function->IsNative())
    {
        const Native Func = Function->NativeFunc;
        (this->*Func)(Stack, Result);
        return;
    }
    const FString FunctionPath = Function ? Function->GetPathName() : FString(TEXT("None"));
    debugf(NAME_Warning, TEXT("CallFunction: %s is not a native"), *FunctionPath);
}

UBOOL UObject::ScriptConsoleExec(const TCHAR*, FOutputDevice&, UObject*)
{
    return 0;
}
void UObject::Register() {}
void UObject::LanguageChange() {}
void UObject::ClearQvGame() {}
void UObject::OnEvent(FString, FString) {}

void UObject::Rename(const TCHAR* NewName, UObject* NewOuter)
{
    if (Index == INDEX_NONE)
        return;
    // An object still waiting for its made-up name takes the new one instead.
    if (NewName && (InternalFlags & INTERNAL_NamePending))
        MakePendingName();
    // A null argument means keep: without NewName the object keeps its name, without NewOuter its
    // outer. An object therefore cannot be moved to the top level by passing a null outer.
    FObjectRegistry::Get().Move(this, NewName ? FName(NewName, FNAME_Add) : GetFName(), NewOuter ? NewOuter : Outer);
}

void UObject::NetDirty(UProperty* Property)
{
    FObjectCapture::Record(FObjectCapture::ECall::NetDirty, this, Property ? Property->GetFName() : FName());
}

UBOOL UObject::IsLoaded()
{
    return 1;
}

UObject* UObject::GetOuter() const
{
    return Outer;
}

const TCHAR* UObject::GetName() const
{
    return *GetFName();
}

// Builds the path from the outermost object inwards by recursion. An Item in Group in Pkg gives
// "Pkg.Group.Item", or "Item" when StopOuter is Group; StopOuter itself is left out.
FString UObject::GetPathName(const UObject* StopOuter) const
{
    FString Path;
    if (Outer && Outer != StopOuter)
    {
        Path = Outer->GetPathName(StopOuter);
        Path += TEXT(".");
    }
    Path += GetName();
    return Path;
}

FString UObject::GetFullName() const
{
    FString Full = Class ? Class->GetName() : TEXT("None");
    Full += TEXT(" ");
    Full += GetPathName();
    return Full;
}

INT UObject::GetIndex() const
{
    return Index;
}

DWORD UObject::GetFlags() const
{
    return ObjectFlags;
}

void UObject::SetFlags(DWORD NewFlags)
{
    ObjectFlags |= NewFlags;
}

void UObject::ClearFlags(DWORD OldFlags)
{
    ObjectFlags &= ~OldFlags;
}

// Walks from the object's own class up through its superclasses. A null SomeBase, or an object
// without class, gives 0.
UBOOL UObject::IsA(const UClass* SomeBase) const
{
    for (const UClass* Each = Class; Each; Each = Each->SuperClass)
    {
        if (Each == SomeBase)
            return 1;
    }
    return 0;
}

// Rooting is a flag and not a count: one RemoveFromRoot undoes any number of AddToRoot calls.
void UObject::AddToRoot()
{
    InternalFlags |= INTERNAL_Rooted;
}

void UObject::RemoveFromRoot()
{
    InternalFlags &= ~INTERNAL_Rooted;
}

UBOOL UObject::IsRooted() const
{
    return (InternalFlags & INTERNAL_Rooted) != 0;
}

// An unknown function is only warned about and null is returned; ProcessEvent accepts that null
// and does nothing.
UFunction* UObject::FindFunctionChecked(FName FunctionName, UBOOL)
{
    UFunction* Function = Class ? Class->FindFunction(FunctionName) : nullptr;
    if (!Function)
        debugf(NAME_Warning, TEXT("Failed to find function %s in %s"), *FunctionName, *GetPathName());
    return Function;
}

void UObject::StaticConstructor() {}

const TCHAR* UObject::StaticConfigName()
{
    return TEXT("System");
}

void* UObject::StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, DWORD SetFlags, UObject*,
                                    FOutputDevice* Error, UObject*, UObject*)
{
    if (!Class)
    {
        (Error ? Error : GWarn)->Logf(TEXT("StaticAllocateObject: no class for '%s'"), *Name);
        return nullptr;
    }
    // Numbers count up from 0; the name itself is made when first asked for.
    const DWORD Number = Name.IsNone() ? static_cast<DWORD>(Class->NextUniqueNumber++) : 0;
    return AllocateStorage(Class->ClassSize, Class, InOuter, Name, SetFlags, Number);
}

UObject* UObject::StaticConstructObject(UClass* Class, UObject* InOuter, FName Name, DWORD SetFlags,
                                        UObject* Template, FOutputDevice* Error, UObject* SubobjectRoot)
{
    // Checked before allocating, so that no storage and header are left without a constructor to
    // claim them.
    if (!Class || !Class->ClassConstructor)
    {
        const FString ClassPath = Class ? Class->GetPathName() : FString(TEXT("None"));
        (Error ? Error : GWarn)->Logf(TEXT("StaticConstructObject: '%s' cannot be constructed"), *ClassPath);
        return nullptr;
    }
    void* Memory = StaticAllocateObject(Class, InOuter, Name, SetFlags, Template, Error, nullptr, SubobjectRoot);
    try
    {
        Class->ClassConstructor(Memory);
    }
    catch (...)
    {
        // The constructor released the storage; forget the allocation it did not take over.
        FAllocatedHeader Unused;
        FObjectRegistry::Get().TakeAllocated(Memory, Unused);
        throw;
    }
    return static_cast<UObject*>(Memory);
}

void (*UObject::LoadingProgress)() = nullptr;

UPackage* UObject::GetTransientPackage()
{
    // Created once, on the first call. CreatePackage roots it, so the kept pointer survives
    // CollectGarbage.
    static UPackage* const Transient = CreatePackage(nullptr, TEXT("Transient"));
    return Transient;
}

UPackage* UObject::CreatePackage(UObject* InOuter, const TCHAR* Name)
{
    const FName PackageName(Name, FNAME_Add);
    // Exact class: during static initialisation the package class object may not be built yet.
    if (UObject* Found = FObjectRegistry::Get().FindNamed(InOuter, PackageName, UPackage::StaticClass(), 1, 0))
        return static_cast<UPackage*>(Found);
    // The size comes from sizeof and not from ClassSize, because the class object may not be
    // filled in yet at this point.
    void* Memory = AllocateStorage(sizeof(UPackage), UPackage::StaticClass(), InOuter, PackageName, 0);
    UPackage* Package = new (static_cast<EInternal*>(Memory)) UPackage;
    Package->AddToRoot();
    return Package;
}

// Resolves a dotted path from the outside in: for "Pkg.Item", "Pkg" is looked up under InOuter
// with any class, then "Item" directly under it with the requested class. bAnyOuter matters only
// for a name without a dot and with no InOuter.
UObject* UObject::StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, UBOOL bExactClass,
                                   UBOOL bAnyOuter)
{
    if (!Name || !*Name)
        return nullptr;
    const FString Path(Name);
    const INT Dot = Path.InStr(TEXT("."), 1);
    if (Dot == INDEX_NONE)
        return FindNamedObject(InOuter, Name, Class, bExactClass, bAnyOuter && !InOuter);
    UObject* Outer = StaticFindObject(nullptr, InOuter, *Path.Left(Dot), 0, 0);
    return Outer ? FindNamedObject(Outer, *Path.Mid(Dot + 1), Class, bExactClass, 0) : nullptr;
}

// Reads no file: it succeeds only for objects that already exist, and the file name and flags are
// ignored.
UObject* UObject::StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR*, DWORD,
                                   UPackageMap*)
{
    UObject* Object = StaticFindObject(Class, InOuter, Name);
    if (!Object)
        debugf(NAME_Warning, TEXT("Failed to load %s '%s'"), Class ? Class->GetName() : TEXT("Object"),
               Name ? Name : TEXT(""));
    return Object;
}

UClass* UObject::StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                 DWORD LoadFlags, UPackageMap* Sandbox)
{
    UClass* Class = Cast<UClass>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
    if (Class && BaseClass && !Class->IsChildOf(BaseClass))
    {
        debugf(NAME_Warning, TEXT("Failed to load class '%s': not a %s"), Name, BaseClass->GetName());
        return nullptr;
    }
    return Class;
}

// LoadPackage and SavePackage append one line per call, whether the call succeeds or fails.
TArray<FString> UObject::PackageFileCalls;
// File names for which SavePackage reports failure, compared with the name as the caller passed
// it.
TArray<FString> UObject::FailingPackageSaves;

// Climbs to the object without an outer, which may be this object itself. The result is null when
// that object is not a package.
UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter())
        Top = Top->GetOuter();
    return Cast<UPackage>(const_cast<UObject*>(Top));
}

// Finds a package already in memory by the name in the file path and reads nothing from disk.
// InOuter itself is returned when it is a package of that name; otherwise the package is sought
// directly under InOuter.
UPackage* UObject::LoadPackage(UObject* InOuter, const TCHAR* Filename, DWORD LoadFlags, DWORD)
{
    const TCHAR* File = Filename ? Filename : TEXT("");
    const FName PackageName(*PackageNameOfFile(File), FNAME_Find);
    UObject* Package = nullptr;
    if (!PackageName.IsNone())
    {
        Package = Cast<UPackage>(InOuter) && InOuter->GetFName() == PackageName
                      ? InOuter
                      : FObjectRegistry::Get().FindNamed(InOuter, PackageName, UPackage::StaticClass(), 1, 0);
    }
    PackageFileCalls.AddItem(FString::Printf(TEXT("LoadPackage %s %s %u"), Package ? Package->GetName() : TEXT("None"),
                                             File, static_cast<unsigned>(LoadFlags)));
    if (!Package)
        debugf(NAME_Warning, TEXT("Failed to load package '%s'"), File);
    return static_cast<UPackage*>(Package);
}

// Writes no file. The result is true when InOuter is given, the file name is not empty and it is
// not listed in FailingPackageSaves.
UBOOL UObject::SavePackage(UObject* InOuter, UObject*, DWORD TopLevelFlags, const TCHAR* Filename, FOutputDevice*,
                           ULinkerLoad*, UBOOL)
{
    const TCHAR* File = Filename ? Filename : TEXT("");
    const UBOOL bSaved = InOuter && *File && !FailingPackageSaves.ContainsItem(FString(File));
    PackageFileCalls.AddItem(FString::Printf(TEXT("SavePackage %s %s 0x%X %d"), InOuter ? InOuter->GetName() : TEXT("None"),
                                             File, static_cast<unsigned>(TopLevelFlags), bSaved ? 1 : 0));
    return bSaved;
}

// Follows no references: it deletes each allocated object that is not rooted and has none of
// KeepFlags, even if others still point to it. Whoever needs an object to survive must root it or
// pass one of its flags.
void UObject::CollectGarbage(DWORD KeepFlags)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    // By index, re-read each time: destroying one object may destroy others.
    for (INT i = 0; i < Registry.Num(); ++i)
    {
        UObject* Object = Registry.At(i);
        // Masking both bits and comparing with INTERNAL_Allocated demands that the object is
        // allocated and not rooted in one test. Entries may be null, so the pointer is checked
        // first.
        if (Object && (Object->InternalFlags & (INTERNAL_Allocated | INTERNAL_Rooted)) == INTERNAL_Allocated &&
            !(Object->ObjectFlags & KeepFlags))
            delete Object;
    }
}

TArray<UObject*> UObject::GetObjectsOfClass(const UClass* Class)
{
    TArray<UObject*> Found;
    for (UObject* Object : FObjectRegistry::Get().Snapshot())
    {
        if (Object->IsA(Class))
            Found.AddItem(Object);
    }
    return Found;
}

FObjectCapture::FObjectCapture() : Previous(GTopCapture)
{
    GTopCapture = this;
}

// Captures must end in the reverse order of their creation, since this makes Previous the top
// again whatever the top is now.
FObjectCapture::~FObjectCapture()
{
    GTopCapture = Previous;
}

// A null Object counts the calls on all objects. Objects are compared by address only, so calls on
// deleted ones can be counted too.
INT FObjectCapture::Count(ECall Kind, const UObject* Object) const
{
    INT Matches = 0;
    for (const FCall& Call : Recorded)
    {
        if (Call.Kind == Kind && (!Object || Call.Object == Object))
            ++Matches;
    }
    return Matches;
}

void FObjectCapture::Record(ECall Kind, UObject* Object, FName Name, const void* Parms, INT ParmsSize)
{
    // Walks from the innermost capture outwards, so an outer capture also sees what happens while
    // an inner one is alive.
    for (FObjectCapture* Capture = GTopCapture; Capture; Capture = Capture->Previous)
    {
        FCall Call{Kind, Object, Name, {}};
        if (Parms && ParmsSize > 0)
        {
            // The array is sized first to give memcpy room. The copy is of raw bytes: pointers
            // inside the parameters still refer to the caller's data and may not outlive the call.
            Call.Parms.Add(ParmsSize);
            std::memcpy(Call.Parms.GetData(), Parms, static_cast<SIZE_T>(ParmsSize));
        }
        Capture->Recorded.AddItem(std::move(Call));
    }
}

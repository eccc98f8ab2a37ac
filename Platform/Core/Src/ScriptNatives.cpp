#include "Script.h"

#include "Guard.h"
#include "ObjectRegistry.h"

#include <dlfcn.h>

#include <string_view>

namespace
{
struct FNativeEntry
{
    FNativeRegistration Registration;
    // The export has no readable name, so binding will never succeed; reported once.
    UBOOL bNameless = 0;
};

TArray<FNativeEntry>& NativeEntries()
{
    static TArray<FNativeEntry>* const Entries = new TArray<FNativeEntry>;
    return *Entries;
}

// Constant-initialised: classes mark it from static initialisers of any library.
constinit UBOOL GBindingDirty = 0;

void ReportNameless(FNativeEntry& Entry)
{
    Entry.bNameless = 1;
    debugf(NAME_Warning, TEXT("A registered native has no export named int<Class>exec<Native>; it stays unbound"));
}

// Reads "int" + class + "exec" + native from the export's symbol and binds the native to the
// registered class of that name (the class name less its first letter). The first "exec" that
// ends a registered class name splits the two.
void BindByExportName(FNativeEntry& Entry)
{
    Dl_info Info;
    if (!dladdr(Entry.Registration.Export, &Info) || !Info.dli_sname || Info.dli_saddr != Entry.Registration.Export)
        return ReportNameless(Entry);
    const std::string_view Symbol(Info.dli_sname);
    if (!Symbol.starts_with("int"))
        return ReportNameless(Entry);
    for (SIZE_T At = Symbol.find("exec", 5); At != std::string_view::npos; At = Symbol.find("exec", At + 1))
    {
        const FString ClassName = FString::FromUtf8(Symbol.substr(4, At - 4));
        UClass* Class = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, *ClassName, 1, 1));
        if (!Class)
            continue;
        Entry.Registration.Class = Class;
        Entry.Registration.Name = FName(*FString::FromUtf8(Symbol.substr(At + 4)), FNAME_Add);
        Class->BindNative(Entry.Registration.Name, *Entry.Registration.Export);
        return;
    }
}
}

void MarkNativeBindingDirty()
{
    GBindingDirty = 1;
}

void BindPendingNatives()
{
    if (!GBindingDirty)
        return;
    GBindingDirty = 0;
    for (FNativeEntry& Entry : NativeEntries())
    {
        if (!Entry.Registration.Class && !Entry.bNameless)
            BindByExportName(Entry);
    }
}

BYTE GRegisterNative(INT NativeIndex, const Native& Func)
{
    if (NativeIndex != INDEX_NONE)
    {
        check(NativeIndex >= 0 && NativeIndex < static_cast<INT>(GNatives.size()));
        GNatives[static_cast<SIZE_T>(NativeIndex)] = Func;
        return 0;
    }
    NativeEntries().AddItem({{&Func, nullptr, FName()}});
    GBindingDirty = 1;
    return 0;
}

TArray<FNativeRegistration> GetNativeRegistrations()
{
    BindPendingNatives();
    TArray<FNativeRegistration> Registrations;
    for (const FNativeEntry& Entry : NativeEntries())
        Registrations.AddItem(Entry.Registration);
    return Registrations;
}

#include "Script.h"

#include "Guard.h"
#include "ObjectRegistry.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace
{
struct FNativeEntry
{
    FNativeRegistration Registration;
    // The export's symbol ("int" + class + "exec" + native): kept at registration, or read once
    // from its object's symbol tables.
    std::string_view Symbol;
    // The export has no readable name, so binding will never succeed; reported once.
    UBOOL bNameless = 0;
};

TArray<FNativeEntry>& NativeEntries()
{
    static TArray<FNativeEntry>* const Entries = new TArray<FNativeEntry>;
    return *Entries;
}

// Export names kept ahead of their natives' registration, by export.
std::unordered_map<const Native*, const ANSICHAR*>& KeptExportNames()
{
    static auto* const Names = new std::unordered_map<const Native*, const ANSICHAR*>;
    return *Names;
}

// Constant-initialised: classes mark it from static initialisers of any library.
constinit UBOOL GBindingDirty = 0;

void ReportNameless(FNativeEntry& Entry)
{
    Entry.bNameless = 1;
    debugf(NAME_Warning, TEXT("A registered native has no export named int<Class>exec<Native>; it stays unbound"));
}

using FEntriesByExport = std::unordered_map<const void*, FNativeEntry*>;

// Whether one of the exports lies in the object's loaded segments.
bool HoldsAnyOf(const dl_phdr_info& Object, const FEntriesByExport& Pending)
{
    for (ElfW(Half) Index = 0; Index < Object.dlpi_phnum; ++Index)
    {
        const ElfW(Phdr)& Segment = Object.dlpi_phdr[Index];
        if (Segment.p_type != PT_LOAD)
            continue;
        const ElfW(Addr) Begin = Object.dlpi_addr + Segment.p_vaddr;
        for (const auto& [Export, Entry] : Pending)
        {
            const auto Address = reinterpret_cast<ElfW(Addr)>(Export);
            if (Address >= Begin && Address < Begin + Segment.p_memsz)
                return true;
        }
    }
    return false;
}

// The dynamic section's tables: the loader has relocated their addresses in most objects, not
// in all (the kernel's own object keeps them relative).
template <typename T>
const T* DynamicTable(const dl_phdr_info& Object, ElfW(Addr) Address)
{
    return reinterpret_cast<const T*>(Address < Object.dlpi_addr ? Address + Object.dlpi_addr : Address);
}

// The number of symbols in an object's table, from its GNU hash table: one past the highest
// index that a hash chain reaches.
SIZE_T CountGnuHashedSymbols(const Elf32_Word* Table)
{
    const Elf32_Word BucketCount = Table[0];
    const Elf32_Word FirstHashed = Table[1];
    const Elf32_Word BloomWords = Table[2];
    const Elf32_Word* Buckets = Table + 4 + BloomWords * (sizeof(ElfW(Addr)) / 4);
    const Elf32_Word* Chains = Buckets + BucketCount;
    Elf32_Word Last = 0;
    for (Elf32_Word Bucket = 0; Bucket < BucketCount; ++Bucket)
        Last = Buckets[Bucket] > Last ? Buckets[Bucket] : Last;
    if (Last < FirstHashed)
        return FirstHashed;
    while (!(Chains[Last - FirstHashed] & 1))
        ++Last;
    return Last + 1;
}

// Gives each pending export in the object its symbol's name: one pass over the object's dynamic
// symbols for all of them, where looking each address up on its own walks the table each time.
int ReadExportNames(dl_phdr_info* Object, size_t, void* Data)
{
    auto& Pending = *static_cast<FEntriesByExport*>(Data);
    if (!HoldsAnyOf(*Object, Pending))
        return 0;
    const ElfW(Dyn)* Dynamic = nullptr;
    for (ElfW(Half) Index = 0; Index < Object->dlpi_phnum; ++Index)
    {
        if (Object->dlpi_phdr[Index].p_type == PT_DYNAMIC)
            Dynamic = reinterpret_cast<const ElfW(Dyn)*>(Object->dlpi_addr + Object->dlpi_phdr[Index].p_vaddr);
    }
    const ElfW(Sym)* Symbols = nullptr;
    const char* Names = nullptr;
    SIZE_T SymbolCount = 0;
    for (; Dynamic && Dynamic->d_tag != DT_NULL; ++Dynamic)
    {
        if (Dynamic->d_tag == DT_SYMTAB)
            Symbols = DynamicTable<ElfW(Sym)>(*Object, Dynamic->d_un.d_ptr);
        else if (Dynamic->d_tag == DT_STRTAB)
            Names = DynamicTable<char>(*Object, Dynamic->d_un.d_ptr);
        else if (Dynamic->d_tag == DT_GNU_HASH)
            SymbolCount = CountGnuHashedSymbols(DynamicTable<Elf32_Word>(*Object, Dynamic->d_un.d_ptr));
        else if (Dynamic->d_tag == DT_HASH && SymbolCount == 0)
            SymbolCount = DynamicTable<Elf32_Word>(*Object, Dynamic->d_un.d_ptr)[1];
    }
    if (!Symbols || !Names)
        return 0;
    for (SIZE_T Index = 0; Index < SymbolCount; ++Index)
    {
        const ElfW(Sym)& Symbol = Symbols[Index];
        if (ELF64_ST_TYPE(Symbol.st_info) != STT_OBJECT || Symbol.st_shndx == SHN_UNDEF)
            continue;
        const auto Found = Pending.find(reinterpret_cast<const void*>(Object->dlpi_addr + Symbol.st_value));
        if (Found == Pending.end())
            continue;
        // Of two names for one address, the export's own.
        const std::string_view Name = Names + Symbol.st_name;
        if (Found->second->Symbol.empty() || Name.starts_with("int"))
            Found->second->Symbol = Name;
    }
    return 0;
}

// Reads the names of the exports registered since the last reading without a kept name.
void ReadPendingExportNames()
{
    FEntriesByExport Pending;
    for (FNativeEntry& Entry : NativeEntries())
    {
        if (Entry.Symbol.empty() && !Entry.bNameless)
            Pending.emplace(Entry.Registration.Export, &Entry);
    }
    if (Pending.empty())
        return;
    dl_iterate_phdr(&ReadExportNames, &Pending);
    for (auto& [Export, Entry] : Pending)
    {
        if (Entry->Symbol.empty())
            ReportNameless(*Entry);
    }
}

// Part of a symbol as a terminated text of the host: on the stack where it is short, as class
// and native names are, so that binding makes no string for each.
class FSymbolText
{
public:
    explicit FSymbolText(std::string_view Ascii)
    {
        if (Ascii.size() >= std::size(Short))
        {
            Long = FString::FromUtf8(Ascii);
            Text = *Long;
            return;
        }
        std::copy(Ascii.begin(), Ascii.end(), Short);
        Short[Ascii.size()] = 0;
    }
    FSymbolText(const FSymbolText&) = delete;
    FSymbolText& operator=(const FSymbolText&) = delete;

    const TCHAR* operator*() const { return Text; }

private:
    TCHAR Short[128];
    FString Long;
    const TCHAR* Text = Short;
};

// The registered class of a name, each name looked up once per binding.
class FClassesByName
{
public:
    UClass* Find(std::string_view Name)
    {
        const auto [Found, bAdded] = Classes.try_emplace(Name, nullptr);
        if (bAdded)
            Found->second =
                Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, *FSymbolText(Name), 1, 1));
        return Found->second;
    }

private:
    std::unordered_map<std::string_view, UClass*> Classes;
};

// Binds the native to the registered class named in its symbol ("int" + class + "exec" + native;
// the class name less its first letter). The first "exec" that ends a registered class name
// splits the two.
void BindByExportName(FNativeEntry& Entry, FClassesByName& Classes)
{
    const std::string_view Symbol = Entry.Symbol;
    for (SIZE_T At = Symbol.find("exec", 5); At != std::string_view::npos; At = Symbol.find("exec", At + 1))
    {
        UClass* Class = Classes.Find(Symbol.substr(4, At - 4));
        if (!Class)
            continue;
        Entry.Registration.Class = Class;
        Entry.Registration.Name = FName(*FSymbolText(Symbol.substr(At + 4)), FNAME_Add);
        Class->BindNative(Entry.Registration.Name, *Entry.Registration.Export);
        return;
    }
}

// Whether the symbol ("int" + a letter + class + "exec" + native) can name the class: its class
// part compared as the name table compares names, a to z folded.
bool MayNameClass(std::string_view Symbol, std::string_view ClassName)
{
    const auto Fold = [](char Ch) { return Ch >= 'a' && Ch <= 'z' ? static_cast<char>(Ch - 'a' + 'A') : Ch; };
    if (ClassName.empty() || Symbol.size() < 4 + ClassName.size() + 4 || Fold(Symbol[4]) != Fold(ClassName[0]) ||
        Symbol.compare(4 + ClassName.size(), 4, "exec") != 0)
        return false;
    return std::equal(ClassName.begin(), ClassName.end(), Symbol.begin() + 4,
                      [&Fold](char A, char B) { return Fold(A) == Fold(B); });
}

// Raised whenever the binding was marked dirty: every class then binds its natives again when its
// functions are next looked up.
constinit INT GBindingGeneration = 1;
// The generation in which every native was last bound that could be.
constinit INT GAllBoundIn = 0;

// After new registrations or classes: reads the names still missing, reports those that cannot
// name a class, and starts a new generation.
void RefreshBinding()
{
    if (!GBindingDirty)
        return;
    GBindingDirty = 0;
    ReadPendingExportNames();
    for (FNativeEntry& Entry : NativeEntries())
    {
        if (!Entry.Registration.Class && !Entry.bNameless && !Entry.Symbol.starts_with("int"))
            ReportNameless(Entry);
    }
    ++GBindingGeneration;
}
}

void MarkNativeBindingDirty()
{
    GBindingDirty = 1;
}

void BindPendingNatives()
{
    RefreshBinding();
    if (GAllBoundIn == GBindingGeneration)
        return;
    GAllBoundIn = GBindingGeneration;
    FClassesByName Classes;
    for (FNativeEntry& Entry : NativeEntries())
    {
        if (!Entry.Registration.Class && !Entry.bNameless)
            BindByExportName(Entry, Classes);
    }
}

// A class binds its own natives when its functions are first looked up, so that a process binds
// only the natives of the classes whose functions it calls: one pass over the registrations, most
// of which differ from the class's name at its first letter.
void BindPendingNatives(UClass& Class)
{
    RefreshBinding();
    if (Class.NativesBoundIn == GBindingGeneration || GAllBoundIn == GBindingGeneration)
        return;
    Class.NativesBoundIn = GBindingGeneration;
    const std::string Name = FString(Class.GetName()).ToUtf8();
    FClassesByName Classes;
    for (FNativeEntry& Entry : NativeEntries())
    {
        if (!Entry.Registration.Class && !Entry.bNameless && MayNameClass(Entry.Symbol, Name))
            BindByExportName(Entry, Classes);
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
    std::string_view Symbol;
    if (const auto Kept = KeptExportNames().find(&Func); Kept != KeptExportNames().end())
    {
        Symbol = Kept->second;
        KeptExportNames().erase(Kept);
    }
    NativeEntries().AddItem({{&Func, nullptr, FName()}, Symbol, 0});
    GBindingDirty = 1;
    return 0;
}

void GKeepNativeExportName(const Native& Func, const ANSICHAR* ExportName)
{
    KeptExportNames()[&Func] = ExportName;
}

TArray<FNativeRegistration> GetNativeRegistrations()
{
    BindPendingNatives();
    TArray<FNativeRegistration> Registrations;
    for (const FNativeEntry& Entry : NativeEntries())
        Registrations.AddItem(Entry.Registration);
    return Registrations;
}

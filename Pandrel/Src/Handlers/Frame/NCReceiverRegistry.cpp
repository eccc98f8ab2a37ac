#include "Handlers/NCReceiverRegistry.h"

#include <algorithm>
#include <string_view>

namespace
{
// The receivers in their order of registration, and their indices in the order of their names,
// sorted at the first look-up after a registration: checking each new name against every one
// before it made loading the module quadratic in its receivers, some 28 million instructions at
// every start of a process.
struct FRegistered
{
    TArray<FReceiverEntry> Entries;
    TArray<INT> ByName;
    bool bSorted = true;
};

FRegistered& Registered()
{
    static FRegistered Receivers;
    return Receivers;
}

std::u16string_view NameOf(const FReceiverEntry& Entry)
{
    return Entry.Name;
}

void SortByName(FRegistered& Receivers)
{
    TArray<INT>& ByName = Receivers.ByName;
    ByName.Empty();
    ByName.Reserve(Receivers.Entries.Num());
    for (INT Index = 0; Index < Receivers.Entries.Num(); ++Index)
        ByName.AddItem(Index);
    const TArray<FReceiverEntry>& Entries = Receivers.Entries;
    std::sort(ByName.GetData(), ByName.GetData() + ByName.Num(),
              [&Entries](INT A, INT B) { return NameOf(Entries[A]) < NameOf(Entries[B]); });
    // Two receivers of one name would leave one of them unreachable.
    for (INT Index = 1; Index < ByName.Num(); ++Index)
        check(NameOf(Entries[ByName[Index - 1]]) != NameOf(Entries[ByName[Index]]));
    Receivers.bSorted = true;
}
}

UBOOL NCReceiverRegistry::Register(const FReceiverEntry& Entry)
{
    FRegistered& Receivers = Registered();
    Receivers.Entries.AddItem(Entry);
    Receivers.bSorted = false;
    return 1;
}

const FReceiverEntry* NCReceiverRegistry::Find(const FString& Name)
{
    FRegistered& Receivers = Registered();
    if (!Receivers.bSorted)
        SortByName(Receivers);
    const std::u16string_view Wanted = Name.View();
    const TArray<FReceiverEntry>& Entries = Receivers.Entries;
    const INT* const First = Receivers.ByName.GetData();
    const INT* const Last = First + Receivers.ByName.Num();
    const INT* const Found =
        std::lower_bound(First, Last, Wanted, [&Entries](INT Index, std::u16string_view Key) { return NameOf(Entries[Index]) < Key; });
    return Found != Last && NameOf(Entries[*Found]) == Wanted ? &Entries[*Found] : nullptr;
}

const TArray<FReceiverEntry>& NCReceiverRegistry::GetEntries()
{
    return Registered().Entries;
}

UBOOL NCReceiverRegistry::Invoke(NConsoleWnd& Console, const FString& Name, QvParamStack& Stack)
{
    const FReceiverEntry* Entry = Find(Name);
    if (!Entry)
        return 0;
    Stack.Restart();
    Entry->Invoke(Console, Stack, *(FString(TEXT("NConsoleWnd::")) + Entry->Name));
    return 1;
}

UBOOL NCReceiverRegistry::Fits(const FReceiverEntry& Entry, const FString& ValueKinds)
{
    const FString Kinds(Entry.Kinds);
    INT Index = 0;
    for (; Index < Kinds.Len() && Kinds[Index] != TEXT('+'); ++Index)
    {
        if (Index >= ValueKinds.Len())
            return 0;
        const TCHAR Kind = Kinds[Index];
        const TCHAR Wanted = Kind == TEXT('t') || Kind == TEXT('r') || Kind == TEXT('d') ? TEXT('t') : TEXT('i');
        if (ValueKinds[Index] != Wanted)
            return 0;
    }
    return Index < Kinds.Len() || Index == ValueKinds.Len();
}

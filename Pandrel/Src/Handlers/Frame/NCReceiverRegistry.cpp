#include "Handlers/NCReceiverRegistry.h"

namespace
{
TArray<FReceiverEntry>& Entries()
{
    static TArray<FReceiverEntry> Registered;
    return Registered;
}
}

UBOOL NCReceiverRegistry::Register(const FReceiverEntry& Entry)
{
    check(!Find(Entry.Name));
    Entries().AddItem(Entry);
    return 1;
}

const FReceiverEntry* NCReceiverRegistry::Find(const FString& Name)
{
    for (const FReceiverEntry& Entry : Entries())
    {
        if (Name.Equals(Entry.Name))
            return &Entry;
    }
    return nullptr;
}

const TArray<FReceiverEntry>& NCReceiverRegistry::GetEntries()
{
    return Entries();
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
        const TCHAR Wanted = Kinds[Index] == TEXT('t') || Kinds[Index] == TEXT('r') ? TEXT('t') : TEXT('i');
        if (ValueKinds[Index] != Wanted)
            return 0;
    }
    return Index < Kinds.Len() || Index == ValueKinds.Len();
}

// TMap and TMultiMap: the host's hash maps. Pairs live in an array in the order they were
// added (the order iteration, and so the scripts, see); a bucket table of chained pair indices
// starts with 8 buckets, doubles when the pairs outnumber twice the buckets plus 8, and halves
// after removals while it exceeds twice the pairs plus 8. Each chain lists its newest pair first,
// so a multimap lookup returns the values of a key newest first.
// Keys hash with GetTypeHash: integers by value, strings case-insensitively, pointers by address.
// Each pair keeps its key's hash, so that a key is hashed once however often the table grows.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"


inline DWORD GetTypeHash(INT Value) { return static_cast<DWORD>(Value); }
inline DWORD GetTypeHash(DWORD Value) { return Value; }
inline DWORD GetTypeHash(SQWORD Value) { return static_cast<DWORD>(Value) ^ static_cast<DWORD>(Value >> 32); }
inline DWORD GetTypeHash(QWORD Value) { return static_cast<DWORD>(Value) ^ static_cast<DWORD>(Value >> 32); }
inline DWORD GetTypeHash(const void* Pointer)
{
    const auto Address = reinterpret_cast<uintptr_t>(Pointer);
    return static_cast<DWORD>(Address >> 4) ^ static_cast<DWORD>(static_cast<QWORD>(Address) >> 36);
}

template <typename K, typename V>
class TMapBase
{
public:
    struct FPair
    {
        FPair(const K& InKey, const V& InValue, DWORD InKeyHash) : Key(InKey), Value(InValue), KeyHash(InKeyHash) {}

        K Key;
        V Value;
        INT HashNext = INDEX_NONE;
        DWORD KeyHash = 0;
    };

    TMapBase() { Rehash(InitialBuckets); }

    INT Num() const { return Pairs.Num(); }
    INT NumBuckets() const { return Hash.Num(); }

    void Empty()
    {
        Pairs.Empty();
        Rehash(InitialBuckets);
    }

    // The value of the newest pair with Key, or null.
    V* Find(const K& Key)
    {
        const INT Index = FindIndex(Key);
        return Index == INDEX_NONE ? nullptr : &Pairs[Index].Value;
    }
    const V* Find(const K& Key) const { return const_cast<TMapBase*>(this)->Find(Key); }

    // The value of the newest pair with Key, or a default value.
    V FindRef(const K& Key) const
    {
        const V* Value = Find(Key);
        return Value ? *Value : V();
    }

    // Removes every pair with Key; returns how many were removed.
    INT Remove(const K& Key)
    {
        return RemoveWhere([&](const FPair& Pair) { return Pair.Key == Key; });
    }

    // Pairs in the order they were added.
    auto begin() { return Pairs.begin(); }
    auto end() { return Pairs.end(); }
    auto begin() const { return Pairs.begin(); }
    auto end() const { return Pairs.end(); }

protected:
    static constexpr INT InitialBuckets = 8;

    INT BucketOf(DWORD KeyHash) const { return static_cast<INT>(KeyHash & static_cast<DWORD>(Hash.Num() - 1)); }

    INT FindIndex(const K& Key) const { return FindIndex(Key, GetTypeHash(Key)); }
    INT FindIndex(const K& Key, DWORD KeyHash) const
    {
        for (INT Index = Hash[BucketOf(KeyHash)]; Index != INDEX_NONE; Index = Pairs[Index].HashNext)
        {
            if (Pairs[Index].KeyHash == KeyHash && Pairs[Index].Key == Key)
                return Index;
        }
        return INDEX_NONE;
    }

    V& AddPair(const K& Key, const V& Value) { return AddPair(Key, Value, GetTypeHash(Key)); }
    V& AddPair(const K& Key, const V& Value, DWORD KeyHash)
    {
        // Made in place. Key or Value may lie in the pairs that adding moves: the new pair is made
        // before they move.
        const INT Index = Pairs.Emplace(Key, Value, KeyHash);
        if (Pairs.Num() > Hash.Num() * 2 + 8)
        {
            Rehash(Hash.Num() * 2);
        }
        else
        {
            const INT Bucket = BucketOf(KeyHash);
            Pairs[Index].HashNext = Hash[Bucket];
            Hash[Bucket] = Index;
        }
        return Pairs[Index].Value;
    }

    // Removes the matching pairs, searching from the end, keeps the others in order, then relaxes the buckets.
    template <typename Predicate>
    INT RemoveWhere(Predicate Matches)
    {
        INT Removed = 0;
        for (INT Index = Pairs.Num() - 1; Index >= 0; --Index)
        {
            if (Matches(Pairs[Index]))
            {
                Pairs.Remove(Index);
                ++Removed;
            }
        }
        if (Removed > 0)
        {
            INT Buckets = Hash.Num();
            while (Buckets > InitialBuckets && Buckets > Pairs.Num() * 2 + 8)
                Buckets /= 2;
            Rehash(Buckets);
        }
        return Removed;
    }

    void Rehash(INT Buckets)
    {
        Hash.Empty(Buckets);
        Hash.Add(Buckets);
        for (INT& Head : Hash)
            Head = INDEX_NONE;
        for (INT Index = 0; Index < Pairs.Num(); ++Index)
        {
            const INT Bucket = BucketOf(Pairs[Index].KeyHash);
            Pairs[Index].HashNext = Hash[Bucket];
            Hash[Bucket] = Index;
        }
    }

    TArray<FPair> Pairs;
    TArray<INT> Hash;
};

// One value per key: Set replaces the value of an existing key.
template <typename K, typename V>
class TMap : public TMapBase<K, V>
{
public:
    V& Set(const K& Key, const V& Value)
    {
        const DWORD KeyHash = GetTypeHash(Key);
        const INT Existing = this->FindIndex(Key, KeyHash);
        if (Existing != INDEX_NONE)
        {
            this->Pairs[Existing].Value = Value;
            return this->Pairs[Existing].Value;
        }
        return this->AddPair(Key, Value, KeyHash);
    }

    // The value of Key, added as a default value when the key is new; the key is hashed once.
    V& FindOrAdd(const K& Key)
    {
        const DWORD KeyHash = GetTypeHash(Key);
        const INT Existing = this->FindIndex(Key, KeyHash);
        if (Existing != INDEX_NONE)
            return this->Pairs[Existing].Value;
        return this->AddPair(Key, V(), KeyHash);
    }
};

// Any number of values per key: Add always adds a pair.
template <typename K, typename V>
class TMultiMap : public TMapBase<K, V>
{
public:
    V& Add(const K& Key, const V& Value) { return this->AddPair(Key, Value); }

    // Appends the values of Key to Out, newest first.
    void MultiFind(const K& Key, TArray<V>& Out) const
    {
        for (INT Index = this->Hash[this->BucketOf(GetTypeHash(Key))]; Index != INDEX_NONE; Index = this->Pairs[Index].HashNext)
        {
            if (this->Pairs[Index].Key == Key)
                Out.AddItem(this->Pairs[Index].Value);
        }
    }

    UBOOL FindPair(const K& Key, const V& Value) const
    {
        for (INT Index = this->Hash[this->BucketOf(GetTypeHash(Key))]; Index != INDEX_NONE; Index = this->Pairs[Index].HashNext)
        {
            if (this->Pairs[Index].Key == Key && this->Pairs[Index].Value == Value)
                return 1;
        }
        return 0;
    }

    // Removes every pair equal to (Key, Value); returns how many were removed.
    INT RemovePair(const K& Key, const V& Value)
    {
        return this->RemoveWhere([&](const typename TMapBase<K, V>::FPair& Pair)
                                 { return Pair.Key == Key && Pair.Value == Value; });
    }
};

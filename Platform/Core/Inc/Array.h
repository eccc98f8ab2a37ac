// TArray: the host's dynamic array, a contiguous vector whose storage comes from GMalloc ("std").
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T>
class TArray
{
public:
    using ElementType = T;
    // An array made with new (a definition's child list, a tooltip's draw list ...) comes from
    // GMalloc's pool, as its elements do.
    DECLARE_GMALLOC_NEW

    TArray() = default;
    TArray(std::initializer_list<T> Items) : Data(Items) {}
    TArray(const TArray& Other) { CopyFrom(Other); }
    TArray(TArray&&) noexcept = default;
    TArray& operator=(const TArray& Other)
    {
        if (this != &Other)
            CopyFrom(Other);
        return *this;
    }
    TArray& operator=(TArray&&) noexcept = default;

    INT Num() const { return static_cast<INT>(Data.size()); }
    UBOOL IsValidIndex(INT Index) const { return Index >= 0 && Index < Num(); }
    T* GetData() { return Data.data(); }
    const T* GetData() const { return Data.data(); }

    T& operator()(INT Index) { return Data[static_cast<SIZE_T>(Index)]; }
    const T& operator()(INT Index) const { return Data[static_cast<SIZE_T>(Index)]; }
    T& operator[](INT Index) { return Data[static_cast<SIZE_T>(Index)]; }
    const T& operator[](INT Index) const { return Data[static_cast<SIZE_T>(Index)]; }
    T& Last(INT FromEnd = 0) { return Data[Data.size() - 1 - static_cast<SIZE_T>(FromEnd)]; }
    const T& Last(INT FromEnd = 0) const { return Data[Data.size() - 1 - static_cast<SIZE_T>(FromEnd)]; }

    // Appends Count value-initialised (zeroed for plain types) elements; returns the first new index.
    INT Add(INT Count = 1)
    {
        const INT Index = Num();
        Data.resize(Data.size() + static_cast<SIZE_T>(Count));
        return Index;
    }
    INT AddZeroed(INT Count = 1) { return Add(Count); }
    // Appends copies of the Count elements at Items; returns the first new index.
    INT Append(const T* Items, INT Count)
    {
        const INT Index = Num();
        Data.insert(Data.end(), Items, Items + Count);
        return Index;
    }
    INT AddItem(const T& Item)
    {
        Data.push_back(Item);
        return Num() - 1;
    }
    INT AddItem(T&& Item)
    {
        Data.push_back(std::move(Item));
        return Num() - 1;
    }
    // Appends an element made in place from Args, which may refer to elements of this array.
    template <typename... TArgs>
    INT Emplace(TArgs&&... Args)
    {
        Data.emplace_back(std::forward<TArgs>(Args)...);
        return Num() - 1;
    }
    INT AddUniqueItem(const T& Item)
    {
        const INT Index = FindItemIndex(Item);
        return Index != INDEX_NONE ? Index : AddItem(Item);
    }
    void Insert(INT Index, INT Count = 1) { Data.insert(Data.begin() + Index, static_cast<SIZE_T>(Count), T()); }
    INT InsertItem(const T& Item, INT Index)
    {
        Data.insert(Data.begin() + Index, Item);
        return Index;
    }
    void Remove(INT Index, INT Count = 1) { Data.erase(Data.begin() + Index, Data.begin() + Index + Count); }
    // Removes every element equal to Item; returns how many were removed.
    INT RemoveItem(const T& Item)
    {
        const auto OldSize = Data.size();
        Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
        return static_cast<INT>(OldSize - Data.size());
    }
    void Empty(INT Slack = 0)
    {
        Data.clear();
        if (Slack == 0)
            Data.shrink_to_fit();
        else
            Data.reserve(static_cast<SIZE_T>(Slack));
    }
    // Empties the array, keeping its storage.
    void Reset() { Data.clear(); }
    void Reserve(INT Count) { Data.reserve(static_cast<SIZE_T>(Count)); }
    void Shrink() { Data.shrink_to_fit(); }

    UBOOL FindItem(const T& Item, INT& Index) const
    {
        Index = FindItemIndex(Item);
        return Index != INDEX_NONE;
    }
    INT FindItemIndex(const T& Item) const
    {
        const auto It = std::find(Data.begin(), Data.end(), Item);
        return It == Data.end() ? INDEX_NONE : static_cast<INT>(It - Data.begin());
    }
    UBOOL ContainsItem(const T& Item) const { return FindItemIndex(Item) != INDEX_NONE; }

    bool operator==(const TArray& Other) const { return Data == Other.Data; }

    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    // The standard vector copies element by element through a custom allocator; plain
    // elements (pixels, bytes) are copied as one block instead.
    void CopyFrom(const TArray& Other)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            Data.clear();
            Data.resize(Other.Data.size());
            if (!Data.empty())
                std::memcpy(static_cast<void*>(Data.data()), Other.Data.data(), Data.size() * sizeof(T));
        }
        else
        {
            Data = Other.Data;
        }
    }

    std::vector<T, TStdAllocator<T>> Data;
};

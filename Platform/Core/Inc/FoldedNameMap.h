// TFoldedNameMap: a standard hash map keyed by FString whose keys compare the way FString's ==
// does (letter case folded by appToUpper), and that a bare text can look up without building an
// FString. For hot lookups by name; iteration order is unspecified, unlike TMap's.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

inline std::u16string_view appNameView(const TCHAR* Name)
{
    return Name ? std::u16string_view(Name) : std::u16string_view();
}

struct FFoldedNameHash
{
    using is_transparent = void;

    SIZE_T operator()(std::u16string_view Name) const { return appFoldedHash(Name); }
    SIZE_T operator()(const FString& Name) const { return (*this)(Name.View()); }
};

struct FFoldedNameEqual
{
    using is_transparent = void;

    bool operator()(std::u16string_view A, std::u16string_view B) const
    {
        if (A.size() != B.size())
            return false;
        // Names are nearly always spelled the same way: one block comparison settles those.
        if (std::memcmp(A.data(), B.data(), A.size() * sizeof(TCHAR)) == 0)
            return true;
        for (SIZE_T i = 0; i < A.size(); ++i)
        {
            if (A[i] != B[i] && appToUpper(A[i]) != appToUpper(B[i]))
                return false;
        }
        return true;
    }
    bool operator()(const FString& A, std::u16string_view B) const { return (*this)(A.View(), B); }
    bool operator()(std::u16string_view A, const FString& B) const { return (*this)(A, B.View()); }
    bool operator()(const FString& A, const FString& B) const { return (*this)(A.View(), B.View()); }
};

template <typename V>
using TFoldedNameMap =
    std::unordered_map<FString, V, FFoldedNameHash, FFoldedNameEqual, TStdAllocator<std::pair<const FString, V>>>;

// The value of the name in the map, or a default value.
template <typename V>
V FindFoldedName(const TFoldedNameMap<V>& Map, std::u16string_view Name)
{
    const auto Found = Map.find(Name);
    return Found == Map.end() ? V() : Found->second;
}

#include "Name.h"

#include "LockWhenThreaded.h"

#include <deque>
#include <string_view>
#include <unordered_map>

namespace
{
// Names are identifiers: only a to z fold, so the table does not depend on the language setting.
TCHAR FoldNameChar(TCHAR Ch)
{
    return Ch >= u'a' && Ch <= u'z' ? static_cast<TCHAR>(Ch - u'a' + u'A') : Ch;
}

// Hash and equality fold as they read, so that a lookup copies nothing; a constant text brings
// its hash along.
struct FNameTextHash
{
    using is_transparent = void;

    SIZE_T operator()(std::u16string_view Text) const { return appNameHash(Text); }
    SIZE_T operator()(const FNameText& Text) const { return Text.Hash; }
};

struct FNameTextEqual
{
    using is_transparent = void;

    bool operator()(std::u16string_view A, std::u16string_view B) const
    {
        if (A.size() != B.size())
            return false;
        for (SIZE_T i = 0; i < A.size(); ++i)
        {
            if (A[i] != B[i] && FoldNameChar(A[i]) != FoldNameChar(B[i]))
                return false;
        }
        return true;
    }
    bool operator()(const FNameText& A, std::u16string_view B) const { return (*this)(A.Text, B); }
    bool operator()(std::u16string_view A, const FNameText& B) const { return (*this)(A, B.Text); }
};

class FNameTable
{
public:
    FNameTable() { Add(TEXT("None")); }

    template <typename TKey>
    INT Find(const TKey& Key, std::u16string_view Text, EFindName FindType)
    {
        FLockWhenThreaded Lock(Mutex);
        const auto It = Indices.find(Key);
        if (It != Indices.end())
            return It->second;
        return FindType == FNAME_Add ? Add(Text) : 0;
    }

    const TCHAR* Text(INT Index)
    {
        FLockWhenThreaded Lock(Mutex);
        return *Texts[static_cast<SIZE_T>(Index)];
    }

private:
    // The key is a view of the stored text, which never moves.
    INT Add(std::u16string_view Text)
    {
        const INT Index = static_cast<INT>(Texts.size());
        Indices.emplace(Texts.emplace_back(Text.data(), static_cast<INT>(Text.size())).View(), Index);
        return Index;
    }

    std::mutex Mutex;
    // A deque never moves its elements, so the texts handed out stay valid.
    std::deque<FString, TStdAllocator<FString>> Texts;
    std::unordered_map<std::u16string_view, INT, FNameTextHash, FNameTextEqual,
                       TStdAllocator<std::pair<const std::u16string_view, INT>>>
        Indices;
};

// Made on first use, so that names can be made from any library's static initialisers, and
// never destroyed, so that names stay readable while other libraries shut down.
FNameTable& NameTable()
{
    static FNameTable* const Table = new FNameTable;
    return *Table;
}
}

FName::FName(const TCHAR* Text, EFindName FindType)
{
    if (Text && *Text)
    {
        const std::u16string_view View(Text);
        Index = NameTable().Find(View, View, FindType);
    }
}

FName::FName(const FNameText& Text, EFindName FindType)
{
    if (!Text.Text.empty())
        Index = NameTable().Find(Text, Text.Text, FindType);
}

const TCHAR* FName::operator*() const
{
    return NameTable().Text(Index);
}

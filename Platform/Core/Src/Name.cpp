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

// Hash and equality fold as they read, so that a lookup copies nothing.
struct FNameTextHash
{
    SIZE_T operator()(std::u16string_view Text) const
    {
        SIZE_T Hash = 14695981039346656037ull;
        for (const TCHAR Ch : Text)
            Hash = (Hash ^ FoldNameChar(Ch)) * 1099511628211ull;
        return Hash;
    }
};

struct FNameTextEqual
{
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
};

class FNameTable
{
public:
    FNameTable() { Add(TEXT("None")); }

    INT Find(const TCHAR* Text, EFindName FindType)
    {
        const std::u16string_view Key(Text);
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
    INT Add(const TCHAR* Text)
    {
        const INT Index = static_cast<INT>(Texts.size());
        Indices.emplace(Texts.emplace_back(Text).View(), Index);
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
        Index = NameTable().Find(Text, FindType);
}

const TCHAR* FName::operator*() const
{
    return NameTable().Text(Index);
}

#include "Name.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
using FNameKey = std::basic_string<TCHAR, std::char_traits<TCHAR>, TStdAllocator<TCHAR>>;

struct FNameKeyHash
{
    SIZE_T operator()(const FNameKey& Key) const { return std::hash<std::u16string_view>()({Key.data(), Key.size()}); }
};

// Names are identifiers: only a to z fold, so the table does not depend on the language setting.
FNameKey FoldName(const TCHAR* Text)
{
    FNameKey Key(Text);
    for (TCHAR& Ch : Key)
    {
        if (Ch >= u'a' && Ch <= u'z')
            Ch = static_cast<TCHAR>(Ch - u'a' + u'A');
    }
    return Key;
}

class FNameTable
{
public:
    FNameTable() { Add(TEXT("None")); }

    INT Find(const TCHAR* Text, EFindName FindType)
    {
        FNameKey Key = FoldName(Text);
        std::lock_guard<std::mutex> Lock(Mutex);
        const auto It = Indices.find(Key);
        if (It != Indices.end())
            return It->second;
        return FindType == FNAME_Add ? Add(Text, std::move(Key)) : 0;
    }

    const TCHAR* Text(INT Index)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        return *Texts[static_cast<SIZE_T>(Index)];
    }

private:
    INT Add(const TCHAR* Text) { return Add(Text, FoldName(Text)); }
    INT Add(const TCHAR* Text, FNameKey&& Key)
    {
        const INT Index = static_cast<INT>(Texts.size());
        Texts.emplace_back(Text);
        Indices.emplace(std::move(Key), Index);
        return Index;
    }

    std::mutex Mutex;
    // A deque never moves its elements, so the texts handed out stay valid.
    std::deque<FString, TStdAllocator<FString>> Texts;
    std::unordered_map<FNameKey, INT, FNameKeyHash, std::equal_to<FNameKey>, TStdAllocator<std::pair<const FNameKey, INT>>> Indices;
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

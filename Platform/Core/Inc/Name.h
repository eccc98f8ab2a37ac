// FName: the host's interned names. A name is one 32-bit handle into a process-wide table;
// two names are equal when their texts are equal ignoring the case of a to z. The first
// spelling added is the one the table keeps. Handle 0 is "None".
#pragma once

#include "CoreTypes.h"
#include "String.h"

#include <string_view>

// How the name constructor treats a text that is not in the table yet.
enum EFindName : INT
{
    FNAME_Add = 1,  // add it
    FNAME_Find = 2, // give None
};

// The table's hash of a name's text: a to z fold, so that it does not depend on the language
// setting.
constexpr SIZE_T appNameHash(std::u16string_view Text)
{
    SIZE_T Hash = 14695981039346656037ull;
    for (const TCHAR Ch : Text)
        Hash = (Hash ^ (Ch >= u'a' && Ch <= u'z' ? Ch - u'a' + u'A' : Ch)) * 1099511628211ull;
    return Hash;
}

// A constant name text with its length and hash worked out when the program is compiled, for the
// names looked up at every start (MakeNameText).
struct FNameText
{
    std::u16string_view Text;
    SIZE_T Hash;
};

consteval FNameText MakeNameText(const TCHAR* Text)
{
    const std::u16string_view View(Text);
    return FNameText{View, appNameHash(View)};
}

class CORE_API FName
{
public:
    constexpr FName() = default;
    // A null or empty text, and "None", give None.
    FName(const TCHAR* Text, EFindName FindType = FNAME_Add);
    FName(const FNameText& Text, EFindName FindType);

    // The name's text; stays valid for the life of the process.
    const TCHAR* operator*() const;
    INT GetIndex() const { return Index; }
    UBOOL IsNone() const { return Index == 0; }

    bool operator==(const FName& Other) const { return Index == Other.Index; }
    bool operator!=(const FName& Other) const { return Index != Other.Index; }

private:
    INT Index = 0;
};

static_assert(sizeof(FName) == 4, "a name is one 32-bit handle");

inline DWORD GetTypeHash(const FName& Name) { return static_cast<DWORD>(Name.GetIndex()); }

// FString: the host's UTF-16 string. Equality and ordering ignore letter case the way the host
// does (appToUpper); Equals compares exactly.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"

#include <cstdarg>
#include <string>
#include <string_view>

// The host's letter folding: a to z always; U+0430 to U+044F too under language types 8 and 9.
// ASCII is folded inline: every case-insensitive compare and hash folds each character.
CORE_API TCHAR appToUpperBeyondAscii(TCHAR Ch);
inline TCHAR appToUpper(TCHAR Ch)
{
    if (Ch < 0x80)
        return Ch >= u'a' && Ch <= u'z' ? static_cast<TCHAR>(Ch - (u'a' - u'A')) : Ch;
    return appToUpperBeyondAscii(Ch);
}
CORE_API TCHAR appToLower(TCHAR Ch);
CORE_API INT appStrlen(const TCHAR* Str);
CORE_API UBOOL appIsDigit(TCHAR Ch);
CORE_API UBOOL appIsAlnum(TCHAR Ch);
CORE_API UBOOL appIsSpace(TCHAR Ch);

class CORE_API FString
{
public:
    // A standard-library string over GMalloc, for text built with the standard algorithms.
    using FStorage = std::basic_string<TCHAR, std::char_traits<TCHAR>, TStdAllocator<TCHAR>>;
    // Texts up to this length live inside the string itself: the definitions' "undefined"
    // placeholder and most names and short values cost no allocation.
    static constexpr INT InlineLength = 9;

    FString() noexcept {}
    FString(const TCHAR* Str);
    FString(const TCHAR* Str, INT Count) { Assign(Str, static_cast<SIZE_T>(Count > 0 ? Count : 0)); }
    explicit FString(std::u16string_view Str) { Assign(Str.data(), Str.size()); }
    FString(const FString& Other) { CopyFrom(Other); }
    FString(FString&& Other) noexcept { TakeFrom(Other); }
    FString& operator=(const FString& Other)
    {
        if (this != &Other)
            CopyFrom(Other);
        return *this;
    }
    FString& operator=(FString&& Other) noexcept;
    // Copies a bare text in, without a string in between; null gives the empty text.
    FString& operator=(const TCHAR* Str);
    ~FString() { ReleaseHeap(); }

    static FString FromUtf8(std::string_view Utf8);
    std::string ToUtf8() const;

    // The host's printf conventions: %s takes a TCHAR string, %I64d a 64-bit integer.
    static FString Printf(const TCHAR* Format, ...);
    static FString PrintfV(const TCHAR* Format, va_list Args);

    const TCHAR* operator*() const { return Ptr; }
    INT Len() const { return static_cast<INT>(Length); }
    UBOOL IsEmpty() const { return Length == 0; }
    // Empty, or nothing but blanks (appIsSpace).
    UBOOL IsWhiteSpace() const;
    void Empty()
    {
        ForgetStamp();
        Length = 0;
        Ptr[0] = 0;
    }
    std::u16string_view View() const { return {Ptr, Length}; }

    TCHAR& operator[](INT Index)
    {
        ForgetStamp();
        return Ptr[Index];
    }
    TCHAR operator[](INT Index) const { return Ptr[Index]; }

    FString& operator+=(const TCHAR* Str);
    FString& operator+=(const FString& Str) { return Append(Str.Ptr, Str.Length); }
    FString& operator+=(TCHAR Ch) { return Append(&Ch, 1); }
    FString& AppendChars(const TCHAR* Str, INT Count);
    // Replaces the text with Count characters from Str (none when Count is not above 0).
    FString& AssignChars(const TCHAR* Str, INT Count)
    {
        const SIZE_T Units = Str && Count > 0 ? static_cast<SIZE_T>(Count) : 0;
        if (!AssignInPlace(Str, Units))
            Assign(Str, Units);
        return *this;
    }

    // Letter case ignored.
    bool operator==(const FString& Other) const;
    bool operator==(const TCHAR* Other) const;
    bool operator<(const FString& Other) const;
    // Letter case compared.
    UBOOL Equals(const FString& Other) const { return View() == Other.View(); }
    UBOOL Equals(const TCHAR* Other) const { return View() == (Other ? std::u16string_view(Other) : std::u16string_view()); }

    FString Left(INT Count) const;
    FString LeftChop(INT Count) const;
    FString Right(INT Count) const;
    FString Mid(INT Start, INT Count = MAXINT) const;
    // Index of the first (or, with bFromEnd, the last) exact occurrence, INDEX_NONE when absent.
    INT InStr(const TCHAR* Sub, UBOOL bFromEnd = 0) const;
    INT InStr(const FString& Sub, UBOOL bFromEnd = 0) const { return InStr(*Sub, bFromEnd); }
    FString Caps() const;
    FString Locs() const;
    // Every occurrence of From replaced with To; with bIgnoreCase, occurrences match regardless of case.
    FString Substitute(const TCHAR* From, const TCHAR* To, UBOOL bIgnoreCase = 0) const;
    // Splits at every Delim into Out (emptied first), empty parts included; an empty text gives none.
    INT ParseIntoArray(const TCHAR* Delim, TArray<FString>* Out) const;

    // A number naming this string's present text: the same for as long as the text is unchanged,
    // and never given to another text or string, so that work done on a long text can be kept for
    // as long as the text stays. 0 for a text held inline, too short to need one. The first call
    // after a change writes the number into the string: call it on the thread that owns it.
    QWORD ContentStamp() const;

private:
    UBOOL IsInline() const { return Ptr == Inline; }
    SIZE_T Capacity() const { return IsInline() ? InlineLength : Heap.Capacity; }
    // Every change of the text calls this: a stamp given before no longer names it.
    void ForgetStamp()
    {
        if (!IsInline())
            Heap.StampLow = Heap.StampHigh = 0;
    }
    void Assign(const TCHAR* Str, SIZE_T Count);
    // Copies Count characters in when they fit the present buffer, without a call; 0 (nothing
    // done) when they do not.
    UBOOL AssignInPlace(const TCHAR* Str, SIZE_T Count)
    {
        if (Count > Capacity())
            return 0;
        ForgetStamp();
        if (Count)
            std::char_traits<TCHAR>::move(Ptr, Str, Count);
        Length = static_cast<UINT>(Count);
        Ptr[Length] = 0;
        return 1;
    }
    // A text held inline is copied whole, terminator included, without a call: every buffer
    // has room for the inline characters.
    void CopyFrom(const FString& Other)
    {
        if (!Other.IsInline())
        {
            Assign(Other.Ptr, Other.Length);
            return;
        }
        ForgetStamp();
        std::char_traits<TCHAR>::copy(Ptr, Other.Inline, InlineLength + 1);
        Length = Other.Length;
    }
    FString& Append(const TCHAR* Str, SIZE_T Count);
    // Room for at least Count characters, the text kept.
    void Reserve(SIZE_T Count);
    // A new heap buffer with room for at least Count characters (Room of them) and a terminator.
    TCHAR* AllocateRoom(SIZE_T Count, SIZE_T& Room) const;
    // Frees the heap buffer held, if any, and holds Buffer instead; the length is the caller's.
    void AdoptBuffer(TCHAR* Buffer, SIZE_T Room) noexcept;
    // Takes Other's heap buffer, or copies its inline text whole; Other is left empty. Any heap
    // buffer this string held is already freed.
    void TakeFrom(FString& Other) noexcept;
    // Out of line, as TakeFrom: inlined at every destruction and move of a string, they grew the
    // module's code by 4 % and a start's instruction-cache misses by more than the calls
    // they saved.
    void ReleaseHeap() noexcept;

    // What a text in a heap buffer keeps in place of the inline characters.
    struct FHeapFields
    {
        // The buffer's room in characters, less its terminator.
        UINT Capacity;
        // ContentStamp's number in two halves (the string stays 32 bytes); 0 while none is given.
        mutable UINT StampLow;
        mutable UINT StampHigh;
    };

    TCHAR* Ptr = Inline;
    UINT Length = 0;
    union
    {
        TCHAR Inline[InlineLength + 1] = {};
        FHeapFields Heap;
    };
};

static_assert(sizeof(FString) == 32, "an FString is a pointer, a length and nine inline characters");

CORE_API FString operator+(const FString& A, const FString& B);
CORE_API FString operator+(const FString& A, const TCHAR* B);
CORE_API FString operator+(const TCHAR* A, const FString& B);
inline bool operator==(const TCHAR* A, const FString& B) { return B == A; }

// Path join: A, one separator, B.
CORE_API FString operator*(const FString& A, const FString& B);
CORE_API FString operator*(const FString& A, const TCHAR* B);

constexpr const TCHAR* PATH_SEPARATOR = TEXT("/");

// The host's case-insensitive string hash (letters folded by appToUpper, each 16-bit character
// fed low byte first through the CRC-32 table).
CORE_API DWORD appStrihash(const TCHAR* Str);
// A faster hash for tables keyed by text that also ignores letter case as FString's == does, and
// folds nothing else: texts that compare equal hash alike, and "@" and "`" (for example) do not.
// ASCII characters are folded four at a time and mixed in four at a time; others are folded by
// appToUpper one by one.
CORE_API SIZE_T appFoldedHash(std::u16string_view Text);
inline DWORD GetTypeHash(const FString& Str)
{
    const SIZE_T Hash = appFoldedHash(Str.View());
    return static_cast<DWORD>(Hash ^ (Hash >> 32));
}

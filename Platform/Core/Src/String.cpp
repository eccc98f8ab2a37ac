/*
 * Implements FString, a UTF-16 string that holds short texts inline and longer ones in a buffer
 * from GMalloc, together with the character folding, UTF-8 conversion and hashes around it. Ptr
 * points at the text in either place, and Length leaves out the terminator kept behind it. Growth
 * runs through AllocateRoom, which makes the new buffer, and AdoptBuffer, which frees the old one,
 * so text has to be copied between the two. Comparisons ignore case, while InStr and
 * ParseIntoArray do not.
 */
#include "String.h"

#include "Globals.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace
{
// Read at every call, so folding of Cyrillic follows GLanguageType, and with it the results of
// comparisons and hashes that fold such text.
UBOOL FoldsCyrillic() { return GLanguageType == 8 || GLanguageType == 9; }

// Limit must not be negative. With a limit of 5, -2 gives 0 and 7 gives 5.
INT ClampCount(INT Count, INT Limit) { return Count < 0 ? 0 : (Count > Limit ? Limit : Count); }
}

// The small letters 0x0430 to 0x044F lie 0x20 above their capitals. ASCII letters come back
// unchanged, so they have to be folded elsewhere.
TCHAR appToUpperBeyondAscii(TCHAR Ch)
{
    if (Ch >= 0x0430 && Ch <= 0x044F && FoldsCyrillic())
        return static_cast<TCHAR>(Ch - 0x20);
    return Ch;
}

TCHAR appToLower(TCHAR Ch)
{
    if (Ch >= u'A' && Ch <= u'Z')
        return static_cast<TCHAR>(Ch + (u'a' - u'A'));
    if (Ch >= 0x0410 && Ch <= 0x042F && FoldsCyrillic())
        return static_cast<TCHAR>(Ch + 0x20);
    return Ch;
}

INT appStrlen(const TCHAR* Str)
{
    return Str ? static_cast<INT>(std::char_traits<TCHAR>::length(Str)) : 0;
}

UBOOL appIsDigit(TCHAR Ch)
{
    return Ch >= u'0' && Ch <= u'9';
}

UBOOL appIsAlnum(TCHAR Ch)
{
    return (Ch >= u'0' && Ch <= u'9') || (Ch >= u'a' && Ch <= u'z') || (Ch >= u'A' && Ch <= u'Z');
}

UBOOL appIsSpace(TCHAR Ch)
{
    return Ch == u' ' || Ch == u'\t' || Ch == u'\r' || Ch == u'\n' || Ch == u'\v' || Ch == u'\f';
}

// Changes nothing in the string, so a throw leaves the old text whole. Room leaves out the
// terminator: with a capacity of 100 and a Count of 101 it becomes 150, and 151 characters are
// allocated.
TCHAR* FString::AllocateRoom(SIZE_T Count, SIZE_T& Room) const
{
    // Len() gives the length as an INT, so a longer text could not be reported.
    if (Count > static_cast<SIZE_T>(MAXINT))
        throw std::length_error("FString too long");
    // Growth by half again at least, so that appending one character at a time stays linear.
    Room = Capacity() + Capacity() / 2;
    Room = Room < Count ? Count : Room;
    return static_cast<TCHAR*>(GMalloc->Malloc((Room + 1) * sizeof(TCHAR), EMallocTag::Std));
}

// The old buffer is freed through Ptr, so this comes before Ptr changes. The new one starts with a
// zero stamp, meaning none given yet; Length is left to the caller.
void FString::AdoptBuffer(TCHAR* Buffer, SIZE_T Room) noexcept
{
    ReleaseHeap();
    Ptr = Buffer;
    Heap = {static_cast<UINT>(Room), 0, 0};
}

// Only ever grows the buffer. Count leaves out the terminator, which is copied along with the
// text.
void FString::Reserve(SIZE_T Count)
{
    if (Count <= Capacity())
        return;
    SIZE_T Room = 0;
    TCHAR* Buffer = AllocateRoom(Count, Room);
    std::char_traits<TCHAR>::copy(Buffer, Ptr, Length + 1);
    AdoptBuffer(Buffer, Room);
}

void FString::Assign(const TCHAR* Str, SIZE_T Count)
{
    if (AssignInPlace(Str, Count))
        return;
    // Nothing of the old text is kept: the new text goes straight into a new buffer.
    SIZE_T Room = 0;
    TCHAR* Buffer = AllocateRoom(Count, Room);
    // Str may point into this string's own text, so it is copied before AdoptBuffer frees the old
    // buffer.
    std::char_traits<TCHAR>::copy(Buffer, Str, Count);
    Buffer[Count] = 0;
    AdoptBuffer(Buffer, Room);
    Length = static_cast<UINT>(Count);
}

FString& FString::Append(const TCHAR* Str, SIZE_T Count)
{
    if (!Count)
        return *this;
    if (Length + Count > Capacity())
    {
        // Text from this string's own buffer is copied out before the buffer moves.
        const uintptr_t At = reinterpret_cast<uintptr_t>(Str);
        // Compared as integers, since ordering pointers into unrelated buffers has no defined
        // result.
        const uintptr_t Begin = reinterpret_cast<uintptr_t>(Ptr);
        if (At >= Begin && At <= Begin + Length * sizeof(TCHAR))
        {
            const FString Copy(Str, static_cast<INT>(Count));
            Reserve(Length + Count);
            // The room is there now, so this second call goes straight to the move below.
            return Append(Copy.Ptr, Count);
        }
        Reserve(Length + Count);
    }
    // The text is about to change, so a stamp given to the old one must no longer name it.
    ForgetStamp();
    // A move and not a copy: when the buffer did not have to grow, Str may still overlap this
    // string's text.
    std::char_traits<TCHAR>::move(Ptr + Length, Str, Count);
    Length += static_cast<UINT>(Count);
    Ptr[Length] = 0;
    return *this;
}

// Ptr is left pointing at the freed buffer; the caller has to set it next.
void FString::ReleaseHeap() noexcept
{
    if (!IsInline())
        GMalloc->Free(Ptr);
}

// Overwrites Ptr without freeing, so a buffer held here must be released first. Other ends up
// empty only if its buffer was taken; an inline text stays in it.
void FString::TakeFrom(FString& Other) noexcept
{
    Length = Other.Length;
    if (Other.IsInline())
    {
        std::char_traits<TCHAR>::copy(Inline, Other.Inline, InlineLength + 1);
        Ptr = Inline;
        return;
    }
    // The buffer and so its text move whole: its stamp still names it.
    Ptr = Other.Ptr;
    Heap = Other.Heap;
    Other.Ptr = Other.Inline;
    Other.Length = 0;
    Other.Inline[0] = 0;
}

// A number for the text in a heap buffer, given at the first request and kept in two 32-bit
// halves. An inline text has no place for one and returns 0.
QWORD FString::ContentStamp() const
{
    if (IsInline())
        return 0;
    QWORD Stamp = (static_cast<QWORD>(Heap.StampHigh) << 32) | Heap.StampLow;
    if (Stamp == 0)
    {
        static std::atomic<QWORD> LastStamp{0};
        // Numbers start at 1, as 0 means none. Only their uniqueness matters, not the order
        // against other memory, so relaxed is enough.
        Stamp = LastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
        Heap.StampLow = static_cast<UINT>(Stamp);
        Heap.StampHigh = static_cast<UINT>(Stamp >> 32);
    }
    return Stamp;
}

FString::FString(const TCHAR* Str)
{
    Assign(Str, Str ? std::char_traits<TCHAR>::length(Str) : 0);
}

FString& FString::operator=(const TCHAR* Str)
{
    Assign(Str, Str ? std::char_traits<TCHAR>::length(Str) : 0);
    return *this;
}

// Other may still hold its text afterwards: it is emptied only when its buffer is taken over.
FString& FString::operator=(FString&& Other) noexcept
{
    if (this == &Other)
        return *this;
    // A text held inline, or one that fits this string's buffer, is copied: no allocation either way.
    if (Other.IsInline())
        CopyFrom(Other);
    else if (!AssignInPlace(Other.Ptr, Other.Length))
    {
        ReleaseHeap();
        TakeFrom(Other);
    }
    return *this;
}

FString FString::FromUtf8(std::string_view Utf8)
{
    // Decoded straight into the result's buffer: no sequence gives more UTF-16 units than it has
    // bytes, so the room for the bytes is enough.
    FString Result;
    Result.Reserve(Utf8.size());
    TCHAR* Out = Result.Ptr;
    SIZE_T i = 0;
    while (i < Utf8.size())
    {
        const BYTE Lead = static_cast<BYTE>(Utf8[i]);
        if (Lead < 0x80)
        {
            *Out++ = static_cast<TCHAR>(Lead);
            ++i;
            continue;
        }
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot begin a sequence,
        // such as a stray continuation byte.
        INT Extra = (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
        DWORD Code = Extra == 1 ? (Lead & 0x1F) : Extra == 2 ? (Lead & 0x0F) : (Lead & 0x07);
        // The last byte of the sequence has to lie inside the input before any of them is read.
        UBOOL bValid = Extra >= 0 && i + static_cast<SIZE_T>(Extra) < Utf8.size();
        for (INT k = 1; bValid && k <= Extra; ++k)
        {
            const BYTE Next = static_cast<BYTE>(Utf8[i + static_cast<SIZE_T>(k)]);
            bValid = (Next & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
            Code = (Code << 6) | (Next & 0x3F);
        }
        constexpr DWORD SmallestCode[] = {0, 0x80, 0x800, 0x10000};
        // bValid is tested first because Extra may be -1, which must not index the table. The
        // smallest codes catch overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two
        // bytes have to reach.
        if (!bValid || Code < SmallestCode[Extra] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        {
            // A malformed or overlong sequence becomes one replacement character.
            *Out++ = static_cast<TCHAR>(0xFFFD);
            // Only the lead byte is passed over and decoding resumes at the next one, so E2 82 at
            // the end of the input gives two replacement characters.
            ++i;
            continue;
        }
        if (Code >= 0x10000)
        {
            // Above 0xFFFF a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which
            // splits into D83D and DE00.
            Code -= 0x10000;
            *Out++ = static_cast<TCHAR>(0xD800 + (Code >> 10));
            *Out++ = static_cast<TCHAR>(0xDC00 + (Code & 0x3FF));
        }
        else
        {
            *Out++ = static_cast<TCHAR>(Code);
        }
        i += static_cast<SIZE_T>(Extra) + 1;
    }
    *Out = 0;
    Result.Length = static_cast<UINT>(Out - Result.Ptr);
    return Result;
}

std::string FString::ToUtf8() const
{
    std::string Result;
    // A first guess of one byte per character; other than ASCII text makes the result grow past
    // it.
    Result.reserve(Length);
    for (SIZE_T i = 0; i < Length; ++i)
    {
        // A high surrogate followed by a low one is joined, and the ++i consumes the second: D83D
        // DE00 becomes 0x1F600.
        DWORD Code = Ptr[i];
        if (Code >= 0xD800 && Code <= 0xDBFF && i + 1 < Length && Ptr[i + 1] >= 0xDC00 && Ptr[i + 1] <= 0xDFFF)
            Code = 0x10000 + ((Code - 0xD800) << 10) + (Ptr[++i] - 0xDC00);
        else if (Code >= 0xD800 && Code <= 0xDFFF)
            Code = 0xFFFD; // A lone surrogate has no UTF-8 form.
        if (Code < 0x80)
        {
            Result += static_cast<char>(Code);
        }
        else if (Code < 0x800)
        {
            Result += static_cast<char>(0xC0 | (Code >> 6));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
        else if (Code < 0x10000)
        {
            Result += static_cast<char>(0xE0 | (Code >> 12));
            Result += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
        else
        {
            Result += static_cast<char>(0xF0 | (Code >> 18));
            Result += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
            Result += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
    }
    return Result;
}

FString& FString::operator+=(const TCHAR* Str)
{
    return Str ? Append(Str, std::char_traits<TCHAR>::length(Str)) : *this;
}

FString& FString::AppendChars(const TCHAR* Str, INT Count)
{
    return Str && Count > 0 ? Append(Str, static_cast<SIZE_T>(Count)) : *this;
}

// Orders by the folded characters, so "_" sorts after every ASCII letter. When one text begins the
// other, the shorter comes first.
static INT CompareIgnoringCase(std::u16string_view A, std::u16string_view B)
{
    const SIZE_T Shared = A.size() < B.size() ? A.size() : B.size();
    for (SIZE_T i = 0; i < Shared; ++i)
    {
        const TCHAR Ca = appToUpper(A[i]);
        const TCHAR Cb = appToUpper(B[i]);
        if (Ca != Cb)
            return Ca < Cb ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool FString::operator==(const FString& Other) const
{
    // Folding works character by character and never changes a length, so differing lengths settle
    // it at once.
    return Length == Other.Length && CompareIgnoringCase(View(), Other.View()) == 0;
}

// A null pointer equals an empty string.
bool FString::operator==(const TCHAR* Other) const
{
    return CompareIgnoringCase(View(), Other ? std::u16string_view(Other) : std::u16string_view()) == 0;
}

bool FString::operator<(const FString& Other) const
{
    return CompareIgnoringCase(View(), Other.View()) < 0;
}

FString FString::Left(INT Count) const
{
    return FString(Ptr, ClampCount(Count, Len()));
}

FString FString::LeftChop(INT Count) const
{
    // Nonpositive counts are sorted out first, so the subtraction cannot exceed Len(). Chopping 3
    // from "hello" leaves "he".
    return FString(Ptr, Count <= 0 ? Len() : ClampCount(Len() - Count, Len()));
}

FString FString::Right(INT Count) const
{
    const INT Kept = ClampCount(Count, Len());
    return FString(Ptr + (Len() - Kept), Kept);
}

// A negative Start becomes 0 without shortening Count, and one past the end gives an empty text.
// Mid(3, 9) of "hello" is "lo".
FString FString::Mid(INT Start, INT Count) const
{
    const INT First = ClampCount(Start, Len());
    const INT Available = Len() - First;
    return FString(Ptr + First, ClampCount(Count, Available));
}

// An empty string counts as white space.
UBOOL FString::IsWhiteSpace() const
{
    for (SIZE_T Index = 0; Index < Length; ++Index)
    {
        if (!appIsSpace(Ptr[Index]))
            return 0;
    }
    return 1;
}

// A null or empty Sub is found at 0, or at Len() when searching from the end.
INT FString::InStr(const TCHAR* Sub, UBOOL bFromEnd) const
{
    const std::u16string_view Needle = Sub ? std::u16string_view(Sub) : std::u16string_view();
    const SIZE_T At = bFromEnd ? View().rfind(Needle) : View().find(Needle);
    return At == std::u16string_view::npos ? INDEX_NONE : static_cast<INT>(At);
}

FString FString::Caps() const
{
    FString Result(*this);
    for (UINT i = 0; i < Result.Length; ++i)
        Result.Ptr[i] = appToUpper(Result.Ptr[i]);
    return Result;
}

FString FString::Locs() const
{
    FString Result(*this);
    for (UINT i = 0; i < Result.Length; ++i)
        Result.Ptr[i] = appToLower(Result.Ptr[i]);
    return Result;
}

// Goes from left to right and never searches the text it has put in: replacing "aa" by "b" turns
// "aaa" into "ba". A null To removes the matches.
FString FString::Substitute(const TCHAR* From, const TCHAR* To, UBOOL bIgnoreCase) const
{
    const std::u16string_view Needle = From ? std::u16string_view(From) : std::u16string_view();
    if (Needle.empty())
        return *this;
    FString Result;
    const std::u16string_view Text = View();
    SIZE_T Pos = 0;
    while (Pos < Text.size())
    {
        // Near the end this piece is shorter than the needle, hence the comparison of sizes below.
        const std::u16string_view Here = Text.substr(Pos, Needle.size());
        const bool bMatch = Here.size() == Needle.size() &&
                            (bIgnoreCase ? CompareIgnoringCase(Here, Needle) == 0 : Here == Needle);
        if (bMatch)
        {
            Result += To;
            Pos += Needle.size();
        }
        else
        {
            Result += Text[Pos++];
        }
    }
    return Result;
}

INT FString::ParseIntoArray(const TCHAR* Delim, TArray<FString>* Out) const
{
    // Emptied before this string is read, so this string must not be an element of Out.
    Out->Empty();
    const std::u16string_view Separator = Delim ? std::u16string_view(Delim) : std::u16string_view();
    if (IsEmpty())
        return 0;
    if (Separator.empty())
    {
        Out->AddItem(*this);
        return 1;
    }
    const std::u16string_view Text = View();
    SIZE_T Start = 0;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    for (SIZE_T At = Text.find(Separator); At != std::u16string_view::npos; At = Text.find(Separator, Start))
    {
        Out->AddItem(FString(Text.substr(Start, At - Start)));
        Start = At + Separator.size();
    }
    Out->AddItem(FString(Text.substr(Start)));
    return Out->Num();
}

FString operator+(const FString& A, const FString& B)
{
    FString Result(A);
    Result += B;
    return Result;
}

FString operator+(const FString& A, const TCHAR* B)
{
    FString Result(A);
    Result += B;
    return Result;
}

FString operator+(const TCHAR* A, const FString& B)
{
    FString Result(A);
    Result += B;
    return Result;
}

FString operator*(const FString& A, const FString& B)
{
    return A * *B;
}

// Joins two path parts with one separator, unless A is empty or already ends in a slash of either
// kind. A separator at the start of B is not looked at.
FString operator*(const FString& A, const TCHAR* B)
{
    FString Result(A);
    if (Result.Len() > 0 && Result[Result.Len() - 1] != u'/' && Result[Result.Len() - 1] != u'\\')
        Result += PATH_SEPARATOR;
    Result += B;
    return Result;
}

// The table of the CRC-32 polynomial 0x04C11DB7, most significant bit first.
static constexpr std::array<DWORD, 256> MakeCRCTable()
{
    std::array<DWORD, 256> Table{};
    for (DWORD i = 0; i < 256; ++i)
    {
        DWORD Crc = i << 24;
        for (INT Bit = 0; Bit < 8; ++Bit)
            Crc = (Crc & 0x80000000u) ? (Crc << 1) ^ 0x04C11DB7u : (Crc << 1);
        Table[i] = Crc;
    }
    return Table;
}

// Computed at compile time, so it is ready for static initialisers that hash names.
static constexpr std::array<DWORD, 256> GCRCTable = MakeCRCTable();

DWORD appStrihash(const TCHAR* Str)
{
    // Each character goes in as two bytes, the low one first. The register shifts right although
    // the table is built most significant bit first, so the values are not those of a standard
    // CRC-32. A null and an empty text both give 0.
    DWORD Hash = 0;
    for (; Str && *Str; ++Str)
    {
        const TCHAR Ch = appToUpper(*Str);
        Hash = ((Hash >> 8) & 0x00FFFFFFu) ^ GCRCTable[(Hash ^ (Ch & 0xFF)) & 0xFF];
        Hash = ((Hash >> 8) & 0x00FFFFFFu) ^ GCRCTable[(Hash ^ (Ch >> 8)) & 0xFF];
    }
    return Hash;
}

namespace
{
// Odd, so that multiplying by it modulo 2^64 never maps two different values to one.
constexpr QWORD FoldedHashFactor = 0x9E3779B97F4A7C15ull;
// Selects in each 16-bit lane the bits that no character below 0x80 has.
constexpr QWORD AnyBeyondAscii = 0xFF80FF80FF80FF80ull;
// Multiplying a small number by this repeats it in all four lanes.
constexpr QWORD EachLane = 0x0001000100010001ull;

// A character folded for the hash: the capital ASCII letters to small ones (so that the hash of a
// text of small letters stays what it always was), other characters as appToUpper folds them.
TCHAR FoldForHash(TCHAR Ch)
{
    if (Ch < 0x80)
        return Ch >= u'A' && Ch <= u'Z' ? static_cast<TCHAR>(Ch | 0x20) : Ch;
    return appToUpper(Ch);
}

// Up to four characters gathered in Word, each folded by FoldForHash. ASCII ones are folded all at
// once: adding 0x80 - 'A' to a character below 0x80 sets its bit 0x80 from 'A' on, adding
// 0x80 - '[' from '[' on, and between the two lie the capital letters, which gain bit 0x20. Only
// letters fold: "@" and "`", "[" and "{" stay apart, as they do when names are compared.
QWORD FoldedWord(QWORD Word, const TCHAR* Chars, SIZE_T Count)
{
    if (!(Word & AnyBeyondAscii))
    {
        // No lane carries into the next: the largest sum is 0x7F + 0x3F = 0xBE. For A, 0x41 + 0x3F
        // reaches 0x80 while 0x41 + 0x25 stays at 0x66, so bit 0x80 survives and, shifted by 2,
        // adds the 0x20 that makes it a.
        const QWORD FromCapitalA = Word + (0x80 - u'A') * EachLane;
        const QWORD FromBracket = Word + (0x80 - u'[') * EachLane;
        return Word | ((FromCapitalA & ~FromBracket & (0x80 * EachLane)) >> 2);
    }
    // Lanes fill from the low end, the order in which FourCharacters reads them on a little-endian
    // machine.
    Word = 0;
    for (SIZE_T i = 0; i < Count; ++i)
        Word |= static_cast<QWORD>(FoldForHash(Chars[i])) << (16 * i);
    return Word;
}

QWORD FourCharacters(const TCHAR* Chars)
{
    QWORD Word;
    // Chars need not be aligned for a QWORD, so it is copied and not read through a cast pointer.
    std::memcpy(&Word, Chars, sizeof(Word));
    return Word;
}

// The last Count (1 to 3) characters of a text of Length, as one word. A text of four or more
// has its last four read at once and shifted past those mixed in before; a shorter one is
// gathered one by one (a copy of a count known only at run time would call memcpy).
QWORD LastCharacters(const TCHAR* Text, SIZE_T Length, SIZE_T Count)
{
    // With Length 6 and Count 2 this reads characters 2 to 5 and shifts by 32 bits, leaving 4 and
    // 5 in the low lanes.
    if (Length >= 4)
        return FourCharacters(Text + Length - 4) >> (16 * (4 - Count));
    QWORD Word = 0;
    for (SIZE_T i = 0; i < Count; ++i)
        Word |= static_cast<QWORD>(Text[i]) << (16 * i);
    return Word;
}
}

SIZE_T appFoldedHash(std::u16string_view Text)
{
    const TCHAR* const Chars = Text.data();
    // Starting from the length keeps texts apart that differ only in zero characters at the end,
    // since unused lanes are zero as well.
    QWORD Hash = Text.size() * FoldedHashFactor;
    SIZE_T At = 0;
    for (; At + 4 <= Text.size(); At += 4)
        Hash = (std::rotl(Hash, 5) ^ FoldedWord(FourCharacters(Chars + At), Chars + At, 4)) * FoldedHashFactor;
    if (const SIZE_T Left = Text.size() - At)
        Hash = (std::rotl(Hash, 5) ^ FoldedWord(LastCharacters(Chars, Text.size(), Left), Chars + At, Left)) * FoldedHashFactor;
    // Multiplication carries only upwards, so the high bits are mixed back into the low ones,
    // which would otherwise depend on few characters' bits.
    return Hash ^ (Hash >> 29);
}

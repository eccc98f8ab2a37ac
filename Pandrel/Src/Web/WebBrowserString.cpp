// Conversions between host strings and the web-view library's strings.
#include "Web/WebBrowserString.h"

#include <string_view>

namespace inGameBrowser::awesomium
{
ScopedAweString::ScopedAweString(const FString& InText)
    : Text(InText), Owned(awe_string_create_from_wide(*InText, static_cast<size_t>(InText.Len())))
{
}

// A negative Length counts as 0 for the library's string, since the cast to size_t would otherwise
// turn it into a huge count.
ScopedAweString::ScopedAweString(const TCHAR* Chars, INT Length)
    : Owned(awe_string_create_from_wide(Chars, static_cast<size_t>(Length > 0 ? Length : 0)))
{
    Text.AssignChars(Chars, Length);
}

// Copies the text out without storing Library in Owned, so destroying it stays the caller's duty,
// which TakeAweString carries out itself.
ScopedAweString::ScopedAweString(const awe_string* Library)
{
    const INT Length = awe_string_get_length(Library);
    if (Length <= 0)
        return;
    TArray<TCHAR> Buffer;
    Buffer.Add(Length);
    const INT Written = awe_string_to_wide(Library, Buffer.GetData(), static_cast<size_t>(Length));
    Text.AssignChars(Buffer.GetData(), Written);
}

ScopedAweString::~ScopedAweString()
{
    Text.Empty();
    if (Owned)
        awe_string_destroy(Owned);
}

FString TakeAweString(awe_string* Library)
{
    // Library has to outlive the copy, so it is destroyed only after the temporary has read it.
    FString Result = ScopedAweString(Library).Text;
    awe_string_destroy(Library);
    return Result;
}

// application/x-www-form-urlencoded: every byte of the UTF-8 text but the unreserved characters
// as %XX, so that no name or value can add, end or override a parameter.
FString FormEncode(const FString& Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    FString Result;
    for (const char Ch : Text.ToUtf8())
    {
        // Where char is signed, bytes from 0x80 up are negative, and the shift below would then
        // index before Hex.
        const unsigned char Byte = static_cast<unsigned char>(Ch);
        if ((Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9') || Byte == '-' ||
            Byte == '.' || Byte == '_' || Byte == '~')
        {
            Result += static_cast<TCHAR>(Byte);
        }
        else
        {
            Result += u'%';
            // High half first: é is the bytes C3 A9 and comes out as %C3%A9, a space as %20.
            Result += static_cast<TCHAR>(Hex[Byte >> 4]);
            Result += static_cast<TCHAR>(Hex[Byte & 0xF]);
        }
    }
    return Result;
}

void ConvertToWideChar(FString& Out, const char* Text, INT Size)
{
    Out.Empty();
    if (!Text || Size <= 0)
        return;
    const std::string_view Bytes(Text, static_cast<size_t>(Size));
    // Without a terminator find gives npos, and substr(0, npos) then keeps all Size bytes.
    const size_t End = Bytes.find('\0');
    Out = FString::FromUtf8(Bytes.substr(0, End));
}
} // namespace inGameBrowser::awesomium

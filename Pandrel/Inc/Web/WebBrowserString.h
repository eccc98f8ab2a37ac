// Conversions between host strings and the web-view library's strings.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "WebViewLibrary.h"

namespace inGameBrowser::awesomium
{
// A library string made from a host text (owned, destroyed with the adapter), or the text of a
// library string read into Text (not owned).
class PANDREL_API ScopedAweString
{
public:
    explicit ScopedAweString(const FString& InText);
    ScopedAweString(const TCHAR* Chars, INT Length);
    explicit ScopedAweString(const awe_string* Library);
    ~ScopedAweString();
    ScopedAweString(const ScopedAweString&) = delete;
    ScopedAweString& operator=(const ScopedAweString&) = delete;

    // The library string made (null for one read from the library).
    const awe_string* Get() const { return Owned; }
    operator const awe_string*() const { return Owned; }

    FString Text;

private:
    awe_string* Owned = nullptr;
};

// Reads a library string the caller owns, then destroys it.
PANDREL_API FString TakeAweString(awe_string* Library);

// Text as application/x-www-form-urlencoded wants it: every byte of its UTF-8 but the unreserved
// characters as %XX.
PANDREL_API FString FormEncode(const FString& Text);

// Decodes a zero-terminated UTF-8 text that ends within Size bytes into Out; invalid sequences
// become U+FFFD.
PANDREL_API void ConvertToWideChar(FString& Out, const char* Text, INT Size);
} // namespace inGameBrowser::awesomium

// NumberToStringConvert: writes a string of decimal digits in the reading form of the client's
// language: digit groups with their group words (four-digit groups, or three-digit groups for the
// Western languages), or for Thai words below a million and a decimal form in millions above,
// optionally followed by the currency word. Every word comes from the game data's system strings.
#pragma once

#include "Binding/Package.h"

namespace NumberToStringConvert
{
enum EConvertFlag : INT
{
    // Digits are written as words.
    CONVERT_DigitWords = 1,
    // The currency word follows the text.
    CONVERT_ZovuzWord = 2,
};

struct ConvertConfig
{
    INT Flags = 0;
    INT LanguageType = 0;
};

// The texts of recent conversions, keyed by the digit string (without the currency word). The
// slot of a digit string is chosen from two of its digits, so strings of one slot replace each
// other. The entries hold for one language and one state of the game data's texts only.
struct PANDREL_API ConvertCache
{
    static constexpr INT NumSlots = 10;

    FString Inputs[NumSlots];
    FString Outputs[NumSlots];
    INT LanguageType = 0;
    DWORD TextRevision = 0;

    void Clear();
    // Empties the cache when its entries were made for another language or other texts.
    void Refresh(INT InLanguageType, DWORD InTextRevision);
};

class PANDREL_API Converter
{
public:
    explicit Converter(ConvertCache& InCache) : Cache(&InCache) {}

    void SetConfig(const ConvertConfig& InConfig) { Config = InConfig; }

    // Replaces Out with the text of Digits: empty for a null or empty text, "0", or a text with a
    // character other than 0 to 9; Digits with a comma every three digits for 25 digits or more and
    // for numbers the language's words cannot write.
    void operator()(FString& Out, const TCHAR* Digits);

private:
    enum EVerifyResult
    {
        VERIFY_Empty,
        VERIFY_OverLength,
        VERIFY_Cached,
        VERIFY_Convert,
    };

    EVerifyResult Verify(const TCHAR* Digits, INT Length, INT Slot) const;
    static UBOOL VerifyString(const TCHAR* Digits, INT Length);
    static INT GetCacheStringIndex(const TCHAR* Digits, INT Length);
    UBOOL Convert(FString& Out, const TCHAR* Digits) const;
    void AddZovuzWord(FString& Out) const;

    ConvertConfig Config;
    ConvertCache* Cache;
};
}

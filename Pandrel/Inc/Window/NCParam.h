// The parameter text of a UI event: blank-separated key=value pairs in one string. Integers and
// floats are bare; strings and 64-bit integers are wrapped in the delimiter character (0x7F, or
// 0x1B for text-link strings). Keys match without regard to letter case, as whole keys, pair by
// pair from the left, stepping over wrapped values as units, so text inside a value never
// shadows or forges a key.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCParamParse
{
public:
    static constexpr TCHAR EventDelimiter = 0x7F;
    static constexpr TCHAR TextLinkDelimiter = 0x1B;
    static constexpr INT MaxValueLength = 16384;

    NCParamParse() = default;
    explicit NCParamParse(const FString& InText) : Text(InText) {}
    virtual ~NCParamParse() { Clear(); }
    DECLARE_GMALLOC_NEW

    void Clear() { Text.Empty(); }
    // Switches to the text-link delimiter for the rest of the object's life.
    void SetDelimiter() { Delimiter = TextLinkDelimiter; }
    TCHAR GetDelimiter() const { return Delimiter; }
    const FString& GetText() const { return Text; }

    // Finds the value of Key in InText (delimiter 0x7F); OutValue is untouched when it is absent.
    static UBOOL Parse(const TCHAR* InText, const TCHAR* Key, FString& OutValue);

    UBOOL GetValue(const FString& Key, INT& Out) const;
    UBOOL GetValue(const FString& Key, FLOAT& Out) const;
    UBOOL GetValue(const FString& Key, FString& Out) const;
    UBOOL GetValue(const FString& Key, SQWORD& Out) const;
    UBOOL GetValue(const FString& Key, FINT64& Out) const;

protected:
    UBOOL FindValue(const TCHAR* Key, FString& OutValue) const;

    TCHAR Delimiter = EventDelimiter;
    FString Text;
};

class PANDREL_API NCParam : public NCParamParse
{
public:
    NCParam() = default;
    explicit NCParam(const FString& InText) : NCParamParse(InText) {}

    void AddParam(const TCHAR* Key, INT Value);
    void AddParam(const TCHAR* Key, FLOAT Value);
    void AddParam(const TCHAR* Key, const FString& Value);
    void AddParam(const TCHAR* Key, SQWORD Value);
    void AddParam(const TCHAR* Key, const FINT64& Value);
    template <typename T>
    void AddParam(const FString& Key, const T& Value)
    {
        AddParam(*Key, Value);
    }

    // Appends one pair; a wrapped string value loses the characters equal to this text's delimiter.
    void Add(const TCHAR* Key, const FString& Value, UBOOL bWrap);

    // As the plain reading, but FALSE at once for an empty key or text, and a warning naming the
    // raised event when the key is missing.
    UBOOL GetValue(const FString& Key, INT& Out) const;
    UBOOL GetValue(const FString& Key, FLOAT& Out) const;
    UBOOL GetValue(const FString& Key, FString& Out) const;
    UBOOL GetValue(const FString& Key, SQWORD& Out) const;
    UBOOL GetValue(const FString& Key, FINT64& Out) const;

    // The same reading with its report, on a text held elsewhere (delimiter 0x7F): the script
    // natives read the script's own variable where it is, without a copy. For INT, FLOAT,
    // FString, SQWORD and FINT64.
    template <typename T>
    static UBOOL GetValueOf(const FString& InText, const FString& Key, T& Out);

    void ParseError(const TCHAR* TypeName, const TCHAR* Key) const;
    // Appends every key and its value in text order, cutting each pair at its first "=": a token
    // without "=" joins the next key, and an empty key or nothing after "=" ends the split.
    void ParseMatchesAndValues(TArray<FString>& OutMatches, TArray<FString>& OutValues) const;

private:
    template <typename T>
    static UBOOL GetValueReported(const FString& InText, TCHAR InDelimiter, const FString& Key, T& Out);
    static void ReportMissing(const TCHAR* TypeName, const TCHAR* Key);
};

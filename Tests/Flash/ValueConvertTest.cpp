/*
 * Checks the conversions between host data and Flash values in three directions: values read into
 * host types, host arrays turned into Flash arrays, and XML turned into objects. Results are
 * mostly compared as printed text, so one string covers a whole nested value, with separate checks
 * where the kind of string matters. The XML failure test writes its input files first and then
 * demands one error line and an undefined value for each failure.
 */
#include "FlashTest.h"

#include "Printers.h"
#include "TempFolder.h"
#include "Flash/GFxValueConvert.h"
#include "Flash/GFxValueUtil.h"
#include "Flash/GFxXMLValue.h"

#include <cmath>
#include <limits>

using Scaleform::GFx::Value;

namespace
{
class FValueConvertTest : public FFlashTest
{
protected:
    void TearDown() override
    {
        // Singletons created during a test are destroyed while the base fixture is still up, so
        // none carries over into the next test.
        appDestroyAllSingletons();
        FFlashTest::TearDown();
    }
    static FString Text(const Value& Built) { return GFxValueToString(Built, false, true); }
    // A UTF-16 file with its byte-order mark.
    static void WriteUnicode(const char* Name, const std::u16string& Content)
    {
        // The mark FF FE announces little-endian units, so the loop writes the low byte first:
        // "c", U+0063, becomes 63 00.
        std::string Bytes = "\xFF\xFE";
        for (const char16_t Unit : Content)
        {
            Bytes += static_cast<char>(Unit & 0xFF);
            Bytes += static_cast<char>(Unit >> 8);
        }
        WriteBytes(Name, Bytes);
    }
};

// Every reader on one value: the result, or "-" when it refuses.
FString ReadAll(const Value& From)
{
    // The start values are never printed for a refused read, because each line below looks at the
    // reader's result first and prints "-" instead.
    INT Int = 0;
    FString Str;
    bool Bool = false;
    DOUBLE Double = 0.0;
    SQWORD Int64 = 0;
    const FString IntText = GFxValueToInt(From, Int) ? FString::Printf(TEXT("%d"), Int) : FString(TEXT("-"));
    const FString StrText = GFxValueToFString(From, Str) ? Str : FString(TEXT("-"));
    const FString BoolText = GFxValueToBool(From, Bool) ? FString(Bool ? TEXT("true") : TEXT("false")) : FString(TEXT("-"));
    const FString DoubleText = GFxValueToDouble(From, Double) ? FString::Printf(TEXT("%g"), Double) : FString(TEXT("-"));
    // The cast gives the argument the exact type that %lld expects.
    const FString Int64Text = GFxValueToInt64(From, Int64) ? FString::Printf(TEXT("%lld"), static_cast<long long>(Int64))
                                                           : FString(TEXT("-"));
    return FString::Printf(TEXT("%s %s %s %s %s"), *IntText, *StrText, *BoolText, *DoubleText, *Int64Text);
}
}

TEST_F(FValueConvertTest, ReadersTakeOnlyTheirTypesAndRefuseNumbersThatAreNoNumbers)
{
    const DOUBLE Infinity = std::numeric_limits<DOUBLE>::infinity();
    const struct
    {
        Value From;
        // Doubles are cut toward zero, so -2.9 gives -2, and are never taken as booleans, though
        // integers are. Out of range, 1e300 is clamped to the largest integer, but the unsigned
        // 4294967295 keeps its 32 bits and reads as -1. Only the 64-bit reader parses text: "abc"
        // is accepted as 0 and too many digits stop at the maximum. NaN and infinity pass through
        // the double reader alone.
        const TCHAR* Expected; // int, text, bool, double, int64
    } Cases[] = {
        {Value(2.9), TEXT("2 - - 2.9 2")},
        {Value(-2.9), TEXT("-2 - - -2.9 -2")},
        {Value(1.0), TEXT("1 - - 1 1")},
        {Value("5"), TEXT("- 5 - - 5")},
        {Value(TEXT("123")), TEXT("- 123 - - 123")},
        {Value(TEXT("abc")), TEXT("- abc - - 0")},
        {Value::UInt(4294967295u), TEXT("-1 - true 4.29497e+09 4294967295")},
        {Value::UInt(0), TEXT("0 - false 0 0")},
        {Value(-7), TEXT("-7 - true -7 -7")},
        {Value(true), TEXT("- - true - -")},
        {Value(), TEXT("- - - - -")},
        {Value::Null(), TEXT("- - - - -")},
        {Value::CreateObject(), TEXT("- - - - -")},
        {Value(std::nan("")), TEXT("- - - nan -")},
        {Value(Infinity), TEXT("- - - inf -")},
        {Value(1e300), TEXT("2147483647 - - 1e+300 9223372036854775807")},
        {Value(-1e300), TEXT("-2147483648 - - -1e+300 -9223372036854775808")},
        {Value(TEXT("99999999999999999999999")), TEXT("- 99999999999999999999999 - - 9223372036854775807")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(ReadAll(Case.From), FString(Case.Expected)) << Utf8(Text(Case.From));

    // A number text of any length is parsed: leading zeros do not count against it.
    for (const std::u16string& Digits : {std::u16string(2000, u'0') + u"42", u"-" + std::u16string(1500, u'0') + u"7"})
    {
        // Starts at 5, which neither text yields, so a reader that returned true without writing
        // would be noticed.
        SQWORD Read = 5;
        EXPECT_TRUE(GFxValueToInt64(Value(Digits.c_str()), Read));
        EXPECT_EQ(Read, Digits[0] == u'-' ? -7 : 42);
        // Set back to 5, or the result of the wide reading would pass for that of the 8-bit one.
        Read = 5;
        EXPECT_TRUE(GFxValueToInt64(Value(Utf8(FString(Digits.c_str())).c_str()), Read)) << "the 8-bit string kind";
        EXPECT_EQ(Read, Digits[0] == u'-' ? -7 : 42);
    }
}

TEST_F(FValueConvertTest, HostArraysBecomeFlashArrays)
{
    Value Out;
    // 1 << 40 is 1099511627776 and needs more than 32 bits; 0xFFFFFFFF must stay 4294967295 and
    // not turn into the -1 beside it.
    TArrayToGFxArray(TArray<FINT64>{FINT64(SQWORD(1) << 40), FINT64(-1), FINT64(0xFFFFFFFFll)}, nullptr, Out);
    EXPECT_TEXT_EQ(Text(Out), FString(TEXT("{[0]=1099511627776[1]=-1[2]=4294967295}")));
    // WORD is unsigned, so 65535 must not come out as -1.
    TArrayToGFxArray(TArray<WORD>{65535, 1}, nullptr, Out);
    EXPECT_TEXT_EQ(Text(Out), FString(TEXT("{[0]=65535[1]=1}")));
    // Out still holds the two elements of the call before; the single element printed shows that
    // they were replaced and not added to.
    TArrayToGFxArray(TArray<INT>{-3}, nullptr, Out);
    EXPECT_TEXT_EQ(Text(Out), FString(TEXT("{[0]=-3}")));
    TArrayToGFxArray(TArray<FString>{FString(TEXT("a")), FString()}, nullptr, Out);
    Value Element;
    ASSERT_TRUE(Out.GetElement(0, &Element));
    EXPECT_EQ(Value::VT_StringW, Element.GetType());
    // The empty text keeps its place as an element.
    EXPECT_EQ(2, Out.GetArraySize());
}

TEST_F(FValueConvertTest, XmlElementsBecomeObjectsOfTextMembersAndChildArrays)
{
    Value Out;
    // Attributes become text members, and child elements are gathered by tag into arrays, even
    // when there is only one. The two items therefore share one array although another element
    // stands between them, and an element without content becomes an empty object. The note and
    // the text inside the first item do not appear in the result.
    XMLStringToGFxValue(nullptr, Out,
                        TEXT("<list a=\"1\" b=\"x\"><!-- note --><item n=\"p\">text</item><other/><item n=\"q\"><sub/></item></list>"),
                        TEXT("list"));
    ASSERT_TRUE(Out.IsObject());
    Value A;
    ASSERT_TRUE(Out.GetMember("a", &A));
    EXPECT_EQ(Value::VT_StringW, A.GetType()) << "numbers stay text";
    EXPECT_TEXT_EQ(Text(Out), FString(TEXT("{a=1,b=x,item={[0]={n=p}[1]={n=q,sub={[0]={}}}},other={[0]={}}}")));
}

TEST_F(FValueConvertTest, XmlFailuresPrintOneErrorAndLeaveUndefined)
{
    WriteUnicode("good.xml", u"<credit who=\"me\"/>");
    // Plain 8-bit bytes without a byte-order mark: well-formed XML, but refused because of its
    // encoding.
    WriteBytes("plain.xml", "<credit/>");
    WriteBytes("empty.xml", "");
    // A file outside the game's folder is read by its absolute path as any other.
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    const FString Outside = Elsewhere.File("credits.xml");
    WriteUnicode(Outside.ToUtf8().c_str(), u"<credit who=\"you\"/>");
    const struct
    {
        // A file name or the XML text itself, as bFile says.
        FString Source;
        bool bFile;
        const TCHAR* Root;
        const TCHAR* Message; // null for success
    } Cases[] = {
        {TEXT("good.xml"), true, TEXT("credit"), nullptr},
        {TEXT("good.xml"), true, TEXT("list"), TEXT(" - Failed to Find XML RootNode : list!!!")},
        {TEXT("plain.xml"), true, TEXT("credit"), TEXT(" - Failed [plain.xml] : Please Save as UNICODE format !!!")},
        {TEXT("empty.xml"), true, TEXT("credit"), TEXT(" - Failed to Decode [empty.xml] !!!")},
        {TEXT("missing.xml"), true, TEXT("credit"), TEXT(" - Failed to Open [missing.xml] !!!")},
        {Outside, true, TEXT("credit"), nullptr},
        {TEXT("<credit/>"), false, TEXT("credit"), nullptr},
        {TEXT("<credit>"), false, TEXT("credit"), TEXT(" - Failed to XML Parse")},
        {TEXT("<!DOCTYPE credit [<!ENTITY e \"x\">]><credit/>"), false, TEXT("credit"), TEXT(" - Failed to XML Parse")},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each case keeps the error count below from including earlier cases.
        FLogCapture Log;
        // Starts as a number, so an undefined value afterwards shows that the failing conversion
        // really reset it.
        Value Out(3);
        if (Case.bFile)
            XMLFileToGFxValue(nullptr, Out, Case.Source, Case.Root);
        else
            XMLStringToGFxValue(nullptr, Out, Case.Source, Case.Root);
        EXPECT_EQ(Case.Message == nullptr, Out.IsObject()) << Utf8(FString(Case.Source));
        if (Case.Message)
        {
            EXPECT_TRUE(Out.IsUndefined());
            EXPECT_TRUE(Log.Contains(Case.Message)) << Utf8(FString(Case.Source));
            INT Errors = 0;
            for (const FLogCapture::FLine& Line : Log.Lines())
                Errors += Line.Text.InStr(TEXT("XMLUI ERROR")) != INDEX_NONE ? 1 : 0;
            // Exactly one line, so a failure is neither silent nor reported again by a caller
            // further up.
            EXPECT_EQ(1, Errors) << Utf8(FString(Case.Source));
        }
    }
}

/*
 * Tests of the Windows language calls: locale code pages, text conversion, the byte-string
 * composition and the reported version. They run against stub state that the fixture resets on
 * both sides of each test, the input method's included, because the composition test sets a
 * keyboard layout as well. The expected byte counts follow from double-byte code pages, where a
 * Chinese character takes two bytes and a Latin letter one.
 */
#include "Core.h"
#include "Imm.h"
#include "WinLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class WinLocaleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win32Stub_ResetLocale();
        ImmStub_Reset();
    }
    void TearDown() override
    {
        Win32Stub_ResetLocale();
        ImmStub_Reset();
    }
};

// The locale call answers in decimal digits, not as a number, so the text is parsed: "936" becomes
// 936. If the call wrote nothing, the zeroed buffer would stay empty and std::stoul would throw,
// failing the test.
UINT AnsiCodePageOfLanguage(WORD Language)
{
    ANSICHAR Digits[10] = {};
    GetLocaleInfoA(MAKELCID(Language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE, Digits, 10);
    return static_cast<UINT>(std::stoul(Digits));
}
}

TEST_F(WinLocaleTest, TheLocaleGivesEachLanguageItsAnsiCodePage)
{
    const struct
    {
        WORD Language;
        UINT CodePage;
    } Cases[] = {{0x0804, 936}, {0x0404, 950}, {0x0411, 932}, {0x0412, 949}, {0x041E, 874}, {0x0419, 1251}, {0x0409, 1252}};
    for (const auto& Case : Cases)
        EXPECT_EQ(AnsiCodePageOfLanguage(Case.Language), Case.CodePage) << Case.Language;
}

// Text goes through a code page and back unchanged; counting needs no buffer; bytes the code page
// does not have, or a buffer too small, convert nothing.
TEST_F(WinLocaleTest, TextConvertsThroughACodePageAndBack)
{
    // Two Chinese characters and two letters: 2 + 2 + 1 + 1 = 6 bytes in code page 936, and 4
    // units on the way back.
    const TCHAR Text[] = TEXT("\u4F60\u597Dab");
    ANSICHAR Bytes[16] = {};
    EXPECT_EQ(WideCharToMultiByte(936, 0, Text, 4, nullptr, 0, nullptr, nullptr), 6);
    ASSERT_EQ(WideCharToMultiByte(936, 0, Text, 4, Bytes, 16, nullptr, nullptr), 6);
    TCHAR Back[8] = {};
    EXPECT_EQ(MultiByteToWideChar(936, 0, Bytes, 6, nullptr, 0), 4);
    ASSERT_EQ(MultiByteToWideChar(936, 0, Bytes, 6, Back, 8), 4);
    EXPECT_EQ(std::u16string(Back, 4), std::u16string(Text, 4));
    // Room for two units where four are needed gives 0, not a partial count of 2.
    EXPECT_EQ(MultiByteToWideChar(936, 0, Bytes, 6, Back, 2), 0) << "too small";
    EXPECT_EQ(WideCharToMultiByte(1252, 0, Text, 1, Bytes, 16, nullptr, nullptr), 0) << "not in the code page";
    // CP_ACP stands for the current ANSI code page, so after this the same character is encoded in
    // 950 and must be read back with 950.
    Win32Stub_SetAnsiCodePage(950);
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, Text, 1, Bytes, 16, nullptr, nullptr), 2);
    EXPECT_EQ(MultiByteToWideChar(950, 0, Bytes, 2, Back, 8), 1);
    EXPECT_EQ(Back[0], Text[0]);
}

// The byte-string call gives the composition in the layout's code page: one attribute byte per
// byte, clause offsets in bytes.
TEST_F(WinLocaleTest, TheByteStringCompositionCountsBytes)
{
    // The low word of the layout, 0x0804, is the language, whose ANSI code page is 936.
    ImmStub_SetKeyboardLayout(0xE0010804, FString());
    // Attributes and clauses are given here per character: two characters, with clause bounds 0, 1
    // and 2.
    ImmStub_SetComposition(FImmComposition{TEXT(""), TEXT("\u4F60a"), {1, 0}, {0, 1, 2}, 1});
    HIMC Context = ImmGetContext(nullptr);
    ANSICHAR Composition[8] = {};
    EXPECT_EQ(ImmGetCompositionStringA(Context, GCS_COMPSTR, Composition, 8), 3);
    BYTE Attributes[8] = {};
    ASSERT_EQ(ImmGetCompositionStringA(Context, GCS_COMPATTR, Attributes, 8), 3);
    // The first character's attribute is repeated for both of its bytes. The length is passed
    // explicitly because the expected text ends in a zero byte that would otherwise be dropped.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(Attributes), 3), std::string("\1\1\0", 3));
    DWORD Clauses[3] = {};
    // Three DWORD offsets make 12 bytes; the bounds 0, 1, 2 become 0, 2, 3 once the first
    // character counts as two bytes.
    ASSERT_EQ(ImmGetCompositionStringA(Context, GCS_COMPCLAUSE, Clauses, sizeof(Clauses)), 12);
    EXPECT_EQ(Clauses[1], 2u);
    EXPECT_EQ(Clauses[2], 3u);
    ImmReleaseContext(nullptr, Context);
}

TEST_F(WinLocaleTest, TheVersionIsTheOneSet)
{
    OSVERSIONINFOW Version = {};
    ASSERT_TRUE(GetVersionExW(&Version));
    EXPECT_EQ(Version.dwPlatformId, VER_PLATFORM_WIN32_NT);
    Win32Stub_SetVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 10);
    GetVersionExW(&Version);
    EXPECT_EQ(Version.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(Version.dwMinorVersion, 10u);
}

/*
 * Checks how the Flash manager sets up fonts from localization settings. Each test puts ini text
 * into the config under the name localization.ini, chooses a country, runs Init and then inspects
 * the loader's font map, translator and font library. The country and the config text must be in
 * place before Init, since that is when they are read.
 */
#include "FlashTest.h"

namespace
{
// One font map line and its outcome. Value is the text after the equals sign; a null Warning means
// that no warning may be logged at all.
struct FFontMapCase
{
    const char* Name;
    const char* Value;
    const char16_t* FontName;
    UINT Flags;
    FLOAT Scale;
    const TCHAR* Warning;
};

// The rows show the flags adding up: bold gives 2 and bold italic 3, while fauxbold gives 8. When
// normal and bold meet, the first one stays and the second is reported. FontFlagsUnset remains
// where no style was accepted, which differs from the 0 of an explicit normal.
const FFontMapCase FontMapCases[] = {
    {"NameStylesAndScale", "\"Arial\" bold italic 1.1", u"Arial", 3, 1.1f, nullptr},
    {"QuotedNameWithBlanks", "\"Malgun Gothic\"  fauxbold", u"Malgun Gothic", 8, 1.0f, nullptr},
    {"NormalThenBold", "\"Arial\" normal bold", u"Arial", 0, 1.0f,
     TEXT("Localization.ini [usa_FontMap] - unexpected map font style 'bold'")},
    {"BoldThenNormal", "\"Arial\" bold normal", u"Arial", 2, 1.0f,
     TEXT("Localization.ini [usa_FontMap] - unexpected map font style 'normal'")},
    {"ZeroIsNoNumber", "\"Arial\" 0.0", u"Arial", GFxUIManager::FontFlagsUnset, 1.0f,
     TEXT("Localization.ini [usa_FontMap] - unknown map font style '0.0'")},
    {"SingleLetter", "\"Arial\" b", u"Arial", GFxUIManager::FontFlagsUnset, 1.0f,
     TEXT("Localization.ini [usa_FontMap] - Unknown token Type")},
    {"UnclosedQuote", "\"Arial bold", u"", GFxUIManager::FontFlagsUnset, 1.0f,
     TEXT("Localization.ini [usa_FontMap] - unknown map font style '\"Arial bold'")},
};
}

class FlashFontMapTest : public FFlashTest, public testing::WithParamInterface<FFontMapCase>
{
};

TEST_P(FlashFontMapTest, MapsTheMovieFont)
{
    GCountryName = TEXT("usa");
    // The country name "usa" selects the section, so both must agree.
    const std::string Ini = std::string("[usa_FontMap]\n$TitleFont=") + GetParam().Value + "\n";
    GConfig->LoadFileFromBuffer(TEXT("localization.ini"), Ini.c_str(), static_cast<INT>(Ini.size()));
    // Opened before Init, as the warnings are logged while it runs.
    FLogCapture Log;
    ASSERT_TRUE(Manager()->Init(&RenderDevice));
    Scaleform::GFx::FontMap::MapEntry Entry;
    ASSERT_TRUE(Manager()->GetLoader().GetFontMap()->GetFontMapping(u"$TitleFont", &Entry));
    EXPECT_EQ(Entry.FontName, GetParam().FontName);
    EXPECT_EQ(Entry.Flags, GetParam().Flags);
    EXPECT_FLOAT_EQ(Entry.Scale, GetParam().Scale);
    if (GetParam().Warning)
        EXPECT_TRUE(Log.Contains(GetParam().Warning)) << FString(GetParam().Warning).ToUtf8();
    else
        EXPECT_EQ(Log.Count(NAME_Warning), 0);
}

// The row's Name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Values, FlashFontMapTest, testing::ValuesIn(FontMapCases),
                         [](const testing::TestParamInfo<FFontMapCase>& Info) { return std::string(Info.param.Name); });

class FlashFontSetUpTest : public FFlashTest
{
};

TEST_F(FlashFontSetUpTest, AnEmptySectionStillInstallsTheMapAndTheTranslator)
{
    GCountryName = TEXT("kor");
    // A zero length buffer yields no sections, so the map is installed with no entries and no font
    // library is made.
    GConfig->LoadFileFromBuffer(TEXT("localization.ini"), "", 0);
    ASSERT_TRUE(Manager()->Init(&RenderDevice));
    EXPECT_EQ(Manager()->GetLoader().GetFontMap()->GetCount(), 0);
    EXPECT_NE(Manager()->GetLoader().GetTranslator(), nullptr);
    EXPECT_EQ(Manager()->GetLoader().GetFontLib(), nullptr);
}

TEST_F(FlashFontSetUpTest, TheFontLibraryTakesTheMoviesThatLoad)
{
    GCountryName = TEXT("usa");
    WriteBytes("fonts_en.gfx", "gfxmovie fonts");
    // The key appears twice to list two movies. Just fonts_en.gfx exists in the folder, so the
    // missing one is left out of Sources without making Init fail.
    const std::string Ini = "[usa]\nusa_FontLib=fonts_en.gfx\nusa_FontLib=missing.gfx\n";
    GConfig->LoadFileFromBuffer(TEXT("localization.ini"), Ini.c_str(), static_cast<INT>(Ini.size()));
    ASSERT_TRUE(Manager()->Init(&RenderDevice));
    ASSERT_NE(Manager()->GetLoader().GetFontLib(), nullptr);
    EXPECT_EQ(Manager()->GetLoader().GetFontLib()->Sources, std::vector<std::string>{"fonts_en.gfx"});
}

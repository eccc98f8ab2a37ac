#include "ExactText.h"
#include "Engine.h"
#include "Log.h"
#include "TempFolder.h"
#include "TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr INT Advance = 7;
constexpr INT LineHeight = 12;

class FixedFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fixed = Fonts().CreateFixedFont(TEXT("Fixed"), Advance, LineHeight);
        ASSERT_TRUE(Fonts().SetDefault(TEXT("fixed"), 0xFFFFFFFF));
    }

    UFontManager& Fonts() { return *Engine.GetFontManager(); }

    UGameEngine Engine;
    FONTID Fixed;
};

INT CountLitPixels(const FImage& Image)
{
    INT Count = 0;
    for (INT Y = 0; Y < Image.GetHeight(); ++Y)
    {
        for (INT X = 0; X < Image.GetWidth(); ++X)
            Count += Image.At(X, Y).A != 0 ? 1 : 0;
    }
    return Count;
}
}

TEST_F(FixedFontTest, MeasuresTextExactly)
{
    const struct
    {
        const TCHAR* Text;
        INT WrapWidth, FirstLineX;
        FLOAT Width, Height;
        INT EndX, LineBreaks;
    } Cases[] = {
        {TEXT("abc"), 0, 0, 21.f, 12.f, 21, 0},
        {TEXT(""), 0, 0, 0.f, 0.f, 0, 0},
        {TEXT("ab\ncd e"), 0, 0, 28.f, 24.f, 28, 1},
        {TEXT("a\tb\r"), 0, 0, 14.f, 12.f, 14, 0},
        {TEXT("abcdef"), 20, 0, 14.f, 36.f, 14, 2},
        {TEXT("abc"), 0, 5, 26.f, 12.f, 26, 0},
        {TEXT("abc"), 20, 10, 17.f, 24.f, 14, 1},
        {TEXT("a"), 3, 0, 7.f, 12.f, 7, 0},
        // A blank that overflows ends its line and does not start the next.
        {TEXT("abc def"), 21, 0, 21.f, 24.f, 21, 1},
    };
    UCanvas Canvas(10, 10, &Fonts());
    for (const auto& Case : Cases)
    {
        const std::string Label = FString(Case.Text).ToUtf8();
        FTextSize Size;
        INT LineBreaks = -1;
        EXPECT_EQ(Canvas.GetTextSizeTTF(Size, Case.Text, nullptr, Case.WrapWidth, Case.FirstLineX, &LineBreaks, 0),
                  Case.EndX)
            << Label;
        EXPECT_EQ(Size.Width, Case.Width) << Label;
        EXPECT_EQ(Size.Height, Case.Height) << Label;
        EXPECT_EQ(LineBreaks, Case.LineBreaks) << Label;
    }
}

// An English client's lines break at their last blank: the words after it start the next line.
TEST_F(FixedFontTest, AnEnglishClientWrapsBetweenWords)
{
    GEnglishCountry = 1;
    const struct
    {
        const TCHAR* Text;
        FLOAT Width;
        INT EndX, LineBreaks;
    } Cases[] = {
        // 7 pixels a character, 56 a line: "h" overflows "ab cdefg", so "cdefghi" moves on.
        {TEXT("ab cdefghi"), 49.f, 49, 1},
        {TEXT("ab cd efgh ij"), 49.f, 49, 1},
        // No blank after the line's start: the break stays inside the word.
        {TEXT(" abcdefghij"), 56.f, 21, 1},
        // A blank that overflows ends its line itself; the next line starts with the word after it.
        {TEXT("abcdefgh ij"), 56.f, 14, 1},
    };
    UCanvas Canvas(10, 10, &Fonts());
    for (const auto& Case : Cases)
    {
        const std::string Label = FString(Case.Text).ToUtf8();
        FTextSize Size;
        INT LineBreaks = -1;
        EXPECT_EQ(Canvas.GetTextSizeTTF(Size, Case.Text, nullptr, 56, 0, &LineBreaks, 0), Case.EndX) << Label;
        EXPECT_EQ(Size.Width, Case.Width) << Label;
        EXPECT_EQ(LineBreaks, Case.LineBreaks) << Label;
    }
    const FTextLayout Layout(Fonts(), TEXT("ab cdefghi"), nullptr, nullptr, 56, 0);
    ASSERT_EQ(Layout.GetGlyphs().Num(), 10);
    EXPECT_EQ(Layout.GetGlyphs()[3].X, 0.f);
    EXPECT_EQ(Layout.GetGlyphs()[3].Line, 1);
    EXPECT_EQ(Layout.GetGlyphs()[2].Line, 0);
    GEnglishCountry = 0;
}

// The other clients break a line between any two characters, but a number moves to the next line
// whole; in the Thai client a line breaks only between words.
TEST_F(FixedFontTest, OtherClientsKeepNumbersAndThaiWordsWhole)
{
    const struct
    {
        INT Language;
        const TCHAR* Text;
        FLOAT Width;
        INT EndX, LineBreaks;
    } Cases[] = {
        // 7 pixels a character, 56 a line: "4" overflows "MP 540/9", and the number moves on.
        {2, TEXT("MP 540/940"), 49.f, 49, 1},
        {0, TEXT("abcde 1,234"), 42.f, 35, 1},
        // A sign stays with its number.
        {2, TEXT("Lv. 40 -12"), 49.f, 21, 1},
        // Letters break anywhere; a number longer than a line breaks where it must.
        {2, TEXT("abcdefghij"), 56.f, 14, 1},
        {2, TEXT("1234567890"), 56.f, 14, 1},
        // A mark stays with the letter it is drawn on.
        {2, u"abcdefgh\x0301", 49.f, 14, 1},
        // Thai: "สวัสดีครับ" breaks between its two words, not after its eighth character.
        {5, u"\x0E2A\x0E27\x0E31\x0E2A\x0E14\x0E35\x0E04\x0E23\x0E31\x0E1A", 42.f, 28, 1},
    };
    UCanvas Canvas(10, 10, &Fonts());
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        const std::string Label = FString(Case.Text).ToUtf8();
        FTextSize Size;
        INT LineBreaks = -1;
        EXPECT_EQ(Canvas.GetTextSizeTTF(Size, Case.Text, nullptr, 56, 0, &LineBreaks, 0), Case.EndX) << Label;
        EXPECT_EQ(Size.Width, Case.Width) << Label;
        EXPECT_EQ(LineBreaks, Case.LineBreaks) << Label;
    }
    // A number that starts a text continuing a line moves to the next line whole.
    GLanguageType = 2;
    FTextSize Size;
    INT LineBreaks = -1;
    EXPECT_EQ(Canvas.GetTextSizeTTF(Size, TEXT("1234"), nullptr, 56, 42, &LineBreaks, 0), 28);
    EXPECT_EQ(LineBreaks, 1);
    GLanguageType = 0;
}

TEST_F(FixedFontTest, CharactersAndLineGapsMeasureAsTheFontSays)
{
    UCanvas Canvas(10, 10, &Fonts());
    FTextSize Size;
    EXPECT_TRUE(Canvas.GetCharSizeTTF(Size, 'W', FONTID()));
    EXPECT_EQ(Size.Width, 7.f);
    EXPECT_EQ(Size.Height, 12.f);

    Fonts().SetLineGap(Fixed, 3);
    EXPECT_EQ(Fonts().GetLineGap(Fixed), 3);
    Canvas.GetTextSizeTTF(Size, TEXT("a\nb\nc"), nullptr, 0, 0, nullptr, 0);
    EXPECT_EQ(Size.Height, 42.f);

    EXPECT_EQ(Canvas.GetTextSizeTTF(Size, nullptr, nullptr, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(Size.Width, 0.f);
}

TEST_F(FixedFontTest, DrawsEachCharacterAsABlockInsideItsCell)
{
    UCanvas Canvas(20, 14, &Fonts());
    const FontDrawInfo Info(Fixed, 0xFFFF0000, 0, FLT_NotGiven, 0.f, 0);
    INT LineBreaks = -1;
    EXPECT_EQ(Canvas.DrawTextTTFToCanvas(2.f, 1.f, TEXT("a b"), &Info, 255, 0, 0, nullptr, &LineBreaks), 21);
    EXPECT_EQ(LineBreaks, 0);
    const FImage& Image = Canvas.GetImage();
    const FColor Red(255, 0, 0);
    EXPECT_EQ(Image.At(3, 2), Red);
    EXPECT_EQ(Image.At(7, 11), Red);
    EXPECT_EQ(Image.At(2, 2).A, 0);
    EXPECT_EQ(Image.At(8, 2).A, 0);
    EXPECT_EQ(Image.At(3, 12).A, 0);
    EXPECT_EQ(Image.At(12, 5).A, 0);
    EXPECT_EQ(Image.At(17, 5), Red);
}

// The box of an image's inked pixels, right and bottom exclusive; right and bottom are 0 and
// left and top the image's size when nothing is inked.
struct FFontTestInk
{
    INT Left, Right, Top, Bottom;
};

FFontTestInk FontTestInkOf(const FImage& Image)
{
    FFontTestInk Ink{Image.GetWidth(), 0, Image.GetHeight(), 0};
    for (INT Y = 0; Y < Image.GetHeight(); ++Y)
        for (INT X = 0; X < Image.GetWidth(); ++X)
            if (Image.At(X, Y).A != 0)
                Ink = {std::min(Ink.Left, X), std::max(Ink.Right, X + 1), std::min(Ink.Top, Y), std::max(Ink.Bottom, Y + 1)};
    return Ink;
}

// The record of a drawn text holds the box its letters ink: the lit pixels' box when the canvas
// paints, its whole box when it only records.
TEST_F(FixedFontTest, TheCanvasRecordsWhereATextInks)
{
    UCanvas Canvas(40, 30, &Fonts());
    Canvas.DrawTextTTFToCanvas(2.f, 1.f, TEXT("a b\ncd"), nullptr, 255, 0, 0, nullptr, nullptr);
    const FFontTestInk Ink = FontTestInkOf(Canvas.GetImage());
    const FCanvasCall Painted = Canvas.GetCalls().Last();
    EXPECT_EQ(Painted.InkX, static_cast<FLOAT>(Ink.Left));
    EXPECT_EQ(Painted.InkY, static_cast<FLOAT>(Ink.Top));
    EXPECT_EQ(Painted.InkWidth, static_cast<FLOAT>(Ink.Right - Ink.Left));
    EXPECT_EQ(Painted.InkHeight, static_cast<FLOAT>(Ink.Bottom - Ink.Top));

    Canvas.SetRasterize(0);
    Canvas.DrawTextTTFToCanvas(2.f, 1.f, TEXT("a b\ncd"), nullptr, 255, 0, 0, nullptr, nullptr);
    const FCanvasCall Recorded = Canvas.GetCalls().Last();
    EXPECT_EQ(Recorded.InkX, 2.f);
    EXPECT_EQ(Recorded.InkY, 1.f);
    EXPECT_EQ(Recorded.InkWidth, Recorded.Width);
    EXPECT_EQ(Recorded.InkHeight, Recorded.Height);
}

TEST_F(FixedFontTest, SectionsChangeFontAndColourAndLinesAreDrawn)
{
    const FONTID Wide = Fonts().CreateFixedFont(TEXT("Wide"), 10, LineHeight);
    TArray<FFontSection> Sections;
    FFontSection First;
    First.LastIndex = 1;
    First.Info = FontDrawInfo(Wide, 0xFF0000FF, 0, FLT_UnderLine, 0.f, 0);
    Sections.AddItem(First);

    UCanvas Canvas(40, 16, &Fonts());
    EXPECT_EQ(Canvas.DrawTextTTFToCanvas(0.f, 0.f, TEXT("abcd"), nullptr, 255, 0, 0, &Sections, nullptr), 34);
    const FImage& Image = Canvas.GetImage();
    EXPECT_EQ(Image.At(5, 5), FColor(0, 0, 255));
    EXPECT_EQ(Image.At(23, 5), FColor(255, 255, 255));
    // The underline of the wide characters: one row at the baseline plus the underline offset.
    EXPECT_EQ(Image.At(0, LineHeight + 1), FColor(0, 0, 255));
    EXPECT_EQ(Image.At(19, LineHeight + 1), FColor(0, 0, 255));
    EXPECT_EQ(Image.At(21, LineHeight + 1).A, 0);
}

TEST(FontManagerTest, FindsFontsByNameAndForgetsThemWhenCleaned)
{
    UFontManager Fonts;
    EXPECT_FALSE(Fonts.GetFont(TEXT("Fixed")).IsValid());
    EXPECT_FALSE(Fonts.SetDefault(TEXT("Fixed"), 0xFFFFFFFF));
    const FONTID Fixed = Fonts.CreateFixedFont(TEXT("Fixed"), 5, 9);
    EXPECT_EQ(Fonts.GetFont(TEXT("FIXED")), Fixed);
    EXPECT_TEXT_EQ(Fonts.GetFontName(Fixed), FString(TEXT("Fixed")));
    EXPECT_EQ(Fonts.GetHeight(Fixed), 9);
    EXPECT_EQ(Fonts.GetMaxHeight(Fixed), 9);
    EXPECT_EQ(Fonts.CreateFixedFont(TEXT("fixed"), 6, 9), Fixed);

    UCanvas Canvas(4, 4, &Fonts);
    FTextSize Size;
    EXPECT_FALSE(Canvas.GetCharSizeTTF(Size, 'a', FONTID()));
    EXPECT_TRUE(Canvas.GetCharSizeTTF(Size, 'a', Fixed));
    EXPECT_EQ(Size.Width, 6.f);

    Fonts.Clean();
    EXPECT_FALSE(Fonts.GetFont(TEXT("Fixed")).IsValid());
    EXPECT_FALSE(Canvas.GetCharSizeTTF(Size, 'a', Fixed));
}

TEST(FontDrawInfoTest, CopyOnlyValidTakesOnlyWhatIsGiven)
{
    FontDrawInfo Info(FONTID(1), 0xFF112233, 0, FLT_None, 0.f, 0);
    Info.CopyOnlyValid(FontDrawInfo(FONTID(), 0x00FFFFFF, 0, FLT_NotGiven, 0.f, 0));
    EXPECT_EQ(Info, FontDrawInfo(FONTID(1), 0xFF112233, 0, FLT_None, 0.f, 0));
    Info.CopyOnlyValid(FontDrawInfo(FONTID(2), 0x80000000, 0, FLT_LineThrough, 0.f, 0));
    EXPECT_EQ(Info, FontDrawInfo(FONTID(2), 0x80000000, 0, FLT_LineThrough, 0.f, 0));
}

TEST(FreeTypeFontTest, TrueTypeTextRendersGlyphs)
{
    UFontManager Fonts;
    // Only the file name counts: the folder of a path written for another system is dropped.
    const FONTID Sans = Fonts.CreateFontFace(TEXT("Sans"), TEXT("C:\\Windows\\Fonts\\DejaVuSans.ttf"), 14, 0, nullptr);
    ASSERT_TRUE(Sans.IsValid());
    EXPECT_EQ(Fonts.GetHeight(Sans), 14);
    EXPECT_GE(Fonts.GetMaxHeight(Sans), 14);

    UCanvas Canvas(120, 30, &Fonts);
    const FontDrawInfo Info(Sans, 0xFFFFFFFF, 0, FLT_NotGiven, 0.f, 0);
    FTextSize Size;
    const INT Measured = Canvas.GetTextSizeTTF(Size, TEXT("Hello, world"), &Info, 0, 0, nullptr, 0);
    EXPECT_GT(Measured, 50);
    EXPECT_EQ(Canvas.DrawTextTTFToCanvas(2.f, 2.f, TEXT("Hello, world"), &Info, 255, 0, 0, nullptr, nullptr), Measured);
    EXPECT_GT(CountLitPixels(Canvas.GetImage()), 100);
}

// The client languages' scripts are drawn from the installed faces that cover them: each of two
// characters of a script draws its own lit glyph, unlike the missing-glyph box that a character no
// installed face has (U+0378, unassigned) gets.
TEST(FreeTypeFontTest, CharactersTheFontLacksAreDrawnFromAnInstalledFace)
{
    UFontManager Fonts;
    const FONTID Sans = Fonts.CreateFontFace(TEXT("Sans"), TEXT("DejaVuSans.ttf"), 13, 0, nullptr);
    ASSERT_TRUE(Sans.IsValid());
    const FontDrawInfo Info(Sans, 0xFFFFFFFF, 0, FLT_NotGiven, 0.f, 0);
    const auto Draw = [&](const TCHAR* Text) {
        UCanvas Canvas(24, 20, &Fonts);
        Canvas.DrawTextTTFToCanvas(2.f, 2.f, Text, &Info, 255, 0, 0, nullptr, nullptr);
        return Canvas.GetImage();
    };
    const FImage Missing = Draw(u"\x0378");
    const struct
    {
        const char* Script;
        const TCHAR* First;
        const TCHAR* Second;
    } Cases[] = {
        {"Hangul", u"\xAC00", u"\xB098"},
        {"Hiragana", u"\x3042", u"\x306B"},
        {"Katakana", u"\x30A2", u"\x30CB"},
        {"Han", u"\x6F22", u"\x5B57"},
        {"Thai", u"\x0E01", u"\x0E2B"},
    };
    for (const auto& Case : Cases)
    {
        const FImage First = Draw(Case.First);
        const FImage Second = Draw(Case.Second);
        EXPECT_GT(CountLitPixels(First), 10) << Case.Script;
        EXPECT_FALSE(First == Second) << Case.Script;
        EXPECT_FALSE(First == Missing) << Case.Script;
        EXPECT_FALSE(Second == Missing) << Case.Script;
    }
}

// Text is measured with the faces it is drawn with: every lit pixel of a text of the font's own
// letters and of characters from installed faces lies inside the box its measured size gives,
// and the measured width reaches the last glyph's ink, in every client language's script.
TEST(FreeTypeFontTest, TextOfInstalledFacesLiesInsideItsMeasuredBox)
{
    UFontManager Fonts;
    const FONTID Sans = Fonts.CreateFontFace(TEXT("Sans"), TEXT("DejaVuSans.ttf"), 13, 0, nullptr);
    ASSERT_TRUE(Sans.IsValid());
    const FontDrawInfo Info(Sans, 0xFFFFFFFF, 0, FLT_NotGiven, 0.f, 0);
    const struct
    {
        const char* Script;
        const TCHAR* Text;
    } Cases[] = {
        {"Latin", u"Aldric  Lv. 52"},
        {"Hangul", u"\xC54C\xB4DC\xB9AD  Lv. 52"},
        {"Katakana", u"\x30A2\x30EB\x30C9\x30EA\x30C3\x30AF  Lv. 52"},
        {"Han", u"\x6F22\x5B57\x6F22\x5B57"},
        {"Thai", u"\x0E2A\x0E27\x0E31\x0E2A\x0E14\x0E35"},
    };
    constexpr INT Left = 4;
    constexpr INT Top = 4;
    for (const auto& Case : Cases)
    {
        UCanvas Canvas(400, 40, &Fonts);
        FTextSize Size;
        Canvas.GetTextSizeTTF(Size, Case.Text, &Info, 0, 0, nullptr, 0);
        Canvas.DrawTextTTFToCanvas(Left, Top, Case.Text, &Info, 255, 0, 0, nullptr, nullptr);
        const FFontTestInk Ink = FontTestInkOf(Canvas.GetImage());
        const INT InkLeft = Ink.Left, InkRight = Ink.Right - 1, InkTop = Ink.Top, InkBottom = Ink.Bottom - 1;
        ASSERT_GE(InkRight, 0) << Case.Script;
        EXPECT_GE(InkLeft, Left) << Case.Script;
        EXPECT_LT(InkRight, Left + static_cast<INT>(std::ceil(Size.Width)) + 1) << Case.Script;
        EXPECT_GT(static_cast<FLOAT>(InkRight + 3), Left + Size.Width) << Case.Script;
        EXPECT_GE(InkTop, Top) << Case.Script;
        EXPECT_LT(InkBottom, Top + static_cast<INT>(Size.Height)) << Case.Script;
    }
}

// Wrapped lines step by the font's height plus its line gap, as the UI lays its lines out (the chat
// list gives its font the gap that makes its line height), and never by less than the face's own
// line height, so that the lines of a face whose gap is not set do not overlap.
TEST(FreeTypeFontTest, LinesStepByTheHeightAndLineGapTheUICounts)
{
    UFontManager Fonts;
    const FONTID Sans = Fonts.CreateFontFace(TEXT("Sans"), TEXT("DejaVuSans.ttf"), 12, 0, nullptr);
    ASSERT_TRUE(Sans.IsValid());
    const INT Height = Fonts.GetHeight(Sans);
    const INT LineHeight = Fonts.GetMaxHeight(Sans);
    ASSERT_LT(Height, LineHeight);
    const FontDrawInfo Info(Sans, 0xFFFFFFFF, 0, FLT_NotGiven, 0.f, 0);
    UCanvas Canvas(10, 10, &Fonts);
    FTextSize Size;
    Canvas.GetTextSizeTTF(Size, TEXT("a\nb\nc"), &Info, 0, 0, nullptr, 0);
    EXPECT_EQ(Size.Height, static_cast<FLOAT>(3 * LineHeight));
    const INT ChatGap = LineHeight - Height + 1;
    Fonts.SetLineGap(Sans, ChatGap);
    Canvas.GetTextSizeTTF(Size, TEXT("a\nb\nc"), &Info, 0, 0, nullptr, 0);
    EXPECT_EQ(Size.Height, static_cast<FLOAT>(2 * (Height + ChatGap) + LineHeight));
}

// A font definition may name any installed font file by its file name.
TEST(FreeTypeFontTest, InstalledFontFilesAreFoundByName)
{
    UFontManager Fonts;
    EXPECT_TRUE(Fonts.CreateFontFace(TEXT("Thai"), TEXT("loma.TTF"), 13, 0, nullptr).IsValid());
    EXPECT_TRUE(Fonts.CreateFontFace(TEXT("Han"), TEXT("D:\\Fonts\\wqy-microhei.ttc"), 13, 0, nullptr).IsValid());
}

TEST(FreeTypeFontTest, FontFilesThatCannotBeUsedAreLogged)
{
    FTempFolder Folder;
    Folder.WriteText("Fonts/Bad.ttf", "not a font");
    appSetDataDir(Folder.Get());
    UFontManager Fonts;
    FLogCapture Log;
    EXPECT_FALSE(Fonts.CreateFontFace(TEXT("Missing"), TEXT("NoSuchFont.ttf"), 12, 0, nullptr).IsValid());
    EXPECT_FALSE(Fonts.CreateFontFace(TEXT("Bad"), TEXT("Bad.ttf"), 12, 0, nullptr).IsValid());
    EXPECT_FALSE(Fonts.CreateFontFace(TEXT("Huge"), TEXT("DejaVuSans.ttf"), 100000, 0, nullptr).IsValid());
    EXPECT_FALSE(Fonts.CreateFontFace(TEXT("Escape"), TEXT(".."), 12, 0, nullptr).IsValid());
    EXPECT_EQ(Log.Count(NAME_Warning), 4);
    appSetDataDir(FString());
}

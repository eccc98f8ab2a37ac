// The sample library's balloon movie ("speechbubbles", the chat balloons' movie of the host's
// game): each balloon it is told of is a box with the text inside, as wide and as high as the text
// measures in the balloon's font, whatever script the text is written in. Korean, Japanese and
// Thai characters come from installed faces that the default font lacks.
#include "SampleLibrary.h"

#include "Canvas.h"
#include "FontManager.h"
#include "GFxMovie.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace
{
using Scaleform::GFx::Movie;
using Scaleform::GFx::Value;

// The box of a balloon and its text, as the canvas recorded them.
struct FBalloonDrawing
{
    FCanvasCall Box;
    FCanvasCall Text;
};

FBalloonDrawing DrawBalloon(UFontManager& Fonts, const TCHAR* Said)
{
    Scaleform::GFx::MovieDef Definition("speechBubbles.gfx", "speechbubbles", false);
    Movie* Balloons = Definition.CreateInstance();
    EXPECT_NE(Balloons, nullptr);
    FBalloonDrawing Drawing;
    if (!Balloons)
        return Drawing;
    Value Entry = Balloons->CreateObject();
    Entry.SetMember("bID", Value(7.0));
    Entry.SetMember("TXT", Value(Said));
    Entry.SetMember("X", Value(300.0));
    Entry.SetMember("Y", Value(60.0));
    Value Created = Balloons->CreateArray();
    Created.PushBack(Entry);
    Value Told = Balloons->CreateObject();
    Told.SetMember("distance", Value(1.0));
    Told.SetMember("createObj", Created);
    Told.SetMember("updateObj", Balloons->CreateArray());
    const Value Args[] = {Value(1.0), Told};
    EXPECT_TRUE(Balloons->Invoke("onEvent", nullptr, Args, 2));
    UCanvas Canvas(600, 80, &Fonts);
    Balloons->Display(&Canvas);
    for (const FCanvasCall& Call : Canvas.GetCalls())
    {
        if (Call.Op == COP_DrawRect)
            Drawing.Box = Call;
        else if (Call.Op == COP_DrawText)
            Drawing.Text = Call;
    }
    Balloons->Release();
    return Drawing;
}
}

TEST(SampleBalloonMovieTest, EveryBalloonHoldsItsTextInEveryScript)
{
    ASSERT_NE(SampleLibrary(), nullptr) << dlerror();
    UFontManager Fonts;
    ASSERT_TRUE(Fonts.CreateFontFace(TEXT("Default"), TEXT("DejaVuSans.ttf"), 13, 0, nullptr).IsValid());
    ASSERT_TRUE(Fonts.SetDefault(TEXT("Default"), 0xFFFFFFFF));
    const struct
    {
        const char* Script;
        const TCHAR* Said;
    } Cases[] = {
        {"Latin", u"You shall not pass the bridge!"},
        {"Hangul", u"\xC774 \xB2E4\xB9AC\xB294 \xBABB \xC9C0\xB098\xAC04\xB2E4!"},
        {"Japanese", u"\x3053\x306E\x6A4B\x306F\x901A\x3055\x306A\x3044\x305E\xFF01"},
        {"Thai", u"\x0E2A\x0E27\x0E31\x0E2A\x0E14\x0E35\x0E04\x0E23\x0E31\x0E1A"},
    };
    for (const auto& Case : Cases)
    {
        const FBalloonDrawing Drawing = DrawBalloon(Fonts, Case.Said);
        ASSERT_GT(Drawing.Text.Width, 0.f) << Case.Script;
        EXPECT_GE(Drawing.Text.X, Drawing.Box.X) << Case.Script;
        EXPECT_LE(Drawing.Text.X + Drawing.Text.Width, Drawing.Box.X + Drawing.Box.Width) << Case.Script;
        EXPECT_GE(Drawing.Text.Y, Drawing.Box.Y) << Case.Script;
        EXPECT_LE(Drawing.Text.Y + Drawing.Text.Height, Drawing.Box.Y + Drawing.Box.Height) << Case.Script;
    }
}

// Inline units: buttons and their textures, form fields with their defaults, colours and edit
// types, and the controls they register with the viewer once laid out.
#include "HtmlTest.h"

namespace
{
// Registered is the one line the recorder must hold after Page is laid out: the control's kind,
// position and size, then its own values.
struct FRegisterCase
{
    const TCHAR* Page;
    const TCHAR* Registered;
};

// Color is the full 32-bit value, alpha in the top byte.
struct FColorCase
{
    const TCHAR* Text;
    DWORD Color;
};
} // namespace

using FHtmlUnitTest = FHtmlTest;

TEST_F(FHtmlUnitTest, UnitsRegisterTheirControls)
{
    // Without a HEIGHT a button is 8 pixels plus 12 for each line of its label: 8 when empty, 20
    // for "Go", 32 for "Go there", which breaks in a width of 50 and also takes the BTN02
    // textures. With both sizes given, the textures are the page's own, F and B, or empty. Edits
    // register 6 pixels more than their height, so 20 becomes 26.
    const FRegisterCase Cases[] = {
        {TEXT("<html><button action=\"bypass a\" width=100>Go</button></html>"),
         TEXT("Button 0,0 100x20 QvUI_CT1.HtmlWnd.HtmlWnd_BTN01 QvUI_CT1.HtmlWnd.HtmlWnd_BTN01_DOWN bypass a [Go]   0")},
        {TEXT("<html><button action=a width=50>Go there</button></html>"),
         TEXT("Button 0,0 50x32 QvUI_CT1.HtmlWnd.HtmlWnd_BTN02 QvUI_CT1.HtmlWnd.HtmlWnd_BTN02_DOWN a [Go there]   0")},
        {TEXT("<html><button action=a style=Red align=Center msg=Sure>Go</button></html>"),
         TEXT("Button 0,0 273x20 QvUI_CT1.HtmlWnd.HtmlWnd_BTN01Red QvUI_CT1.HtmlWnd.HtmlWnd_BTN01Red_DOWN a [Go] Sure  1")},
        {TEXT("<html><button action=a fore=F back=B width=80 height=30>Go</button></html>"),
         TEXT("Button 0,0 80x30 F B a [Go]   0")},
        {TEXT("<html><button action=a value=Ok width=60 height=20></button></html>"),
         TEXT("Button 0,0 60x20   a [Ok]   0")},
        {TEXT("<html><button action=a></button></html>"),
         TEXT("Button 0,0 273x8 QvUI_CT1.HtmlWnd.HtmlWnd_BTN01 QvUI_CT1.HtmlWnd.HtmlWnd_BTN01_DOWN a []   0")},
        {TEXT("<html><edit var=name></html>"), TEXT("Edit 0,0 50x21 name 0  0")},
        {TEXT("<html><edit var=pw type=password length=8 width=100 height=20 action=go></html>"),
         TEXT("Edit 0,0 100x26 pw 2 go 8")},
        {TEXT("<html><multiedit var=m></html>"), TEXT("MultiEdit 0,0 50x46 m")},
        {TEXT("<html><combobox var=c list=a;b sel=1></html>"), TEXT("Combo 0,0 30x21 c a;b 1")},
    };
    for (const FRegisterCase& Case : Cases)
    {
        // The recorder keeps lines from one layout to the next, and the comparison below is with
        // the whole list, so it has to start empty for each page.
        Recorder.Lines.Empty();
        Layout(Case.Page);
        EXPECT_TEXT_EQ(Recorder.Lines, HtmlLines({Case.Registered})) << FString(Case.Page).ToUtf8();
    }
}

// Only a closing BUTTON right after an opening one becomes the button itself.
TEST_F(FHtmlUnitTest, OpeningButtonsInARowMakeNoUnit)
{
    NCHtmlFrame& Page = Layout(TEXT("<html><button action=a><button action=b></html>"));
    EXPECT_EQ(Page.GetChildren().Num(), 0);
    EXPECT_EQ(Recorder.Lines.Num(), 0);
}

TEST_F(FHtmlUnitTest, ButtonIconsNameStandardOrOwnTextures)
{
    Layout(TEXT("<html><button action=a icon=Quest height=20>Go</button><button action=b icon=My.Icon height=20>"
                "Go</button></html>"));
    // "Quest" is a standard icon name and becomes a full texture path with the name in lower case.
    // "My.Icon" is not one and is kept as written.
    EXPECT_TEXT_EQ(Unit(0)->Icon, TEXT("QvUI_CT1.HtmlWnd.BTN_Icon_quest"));
    EXPECT_TEXT_EQ(Unit(1)->Icon, TEXT("My.Icon"));
    EXPECT_EQ(Unit(0)->Kind, BUTTON);
}

TEST_F(FHtmlUnitTest, UnitSizesAreThePagesNumbers)
{
    // Edits, multi-line edits and buttons add 6 to the page's height and images add nothing: 15
    // gives 21, -3 gives 3, and 30 gives 36 for a button but 30 for an image. The limit applies
    // before the 6 is added, so the last case ends at GHtmlMaxCoordinate + 6.
    const struct
    {
        const TCHAR* Page;
        INT Width;
        INT Height;
    } Cases[] = {
        {TEXT("<html><img src=x width=20000 height=30></html>"), 20000, 30},
        {TEXT("<html><edit var=v width=17000 height=15></html>"), 17000, 21},
        {TEXT("<html><multiedit var=v width=50 height=-3></html>"), 50, 3},
        {TEXT("<html><button action=a width=20000 height=30>Go</button></html>"), 20000, 36},
        // A number past the layout's coordinate range stops at its end.
        {TEXT("<html><edit var=v height=2147483647></html>"), 50, GHtmlMaxCoordinate + 6},
    };
    for (const auto& Case : Cases)
    {
        Layout(Case.Page);
        ASSERT_NE(Unit(0), nullptr) << FString(Case.Page).ToUtf8();
        EXPECT_EQ(Unit(0)->Width, Case.Width) << FString(Case.Page).ToUtf8();
        EXPECT_EQ(Unit(0)->Height, Case.Height) << FString(Case.Page).ToUtf8();
    }
}

TEST_F(FHtmlUnitTest, ImagesWithoutSizeShowNothing)
{
    Layout(TEXT("<html><img src=Pic></html>"));
    EXPECT_EQ(Unit(0)->Width, 0);
    EXPECT_EQ(Unit(0)->Height, 0);
    // Calls left from earlier drawing would be counted as this page's, so they are dropped before
    // the draw.
    Canvas()->ClearCalls();
    Root->Draw(Device());
    for (const FCanvasCall& Call : Canvas()->GetCalls())
        EXPECT_NE(Call.Op, COP_DrawTile);
}

TEST_F(FHtmlUnitTest, InlineTextsLongerThanTheRecordAreCut)
{
    // The 600 letters are more than the record holds. The target is cut to exactly MaxText
    // characters rather than dropped.
    const FString Long = FString::Printf(TEXT("<html><a action=\"%s\">x</a></html>"), *FString(std::u16string(600, u'y')));
    Layout(*Long);
    EXPECT_EQ(Unit(0)->Target.Len(), HtmlOverrideAttribute::MaxText);
}

TEST(HtmlColors, MatchedColorsReadHexAfterOpaqueAlpha)
{
    // The text is read as hex after a leading "FF", up to the first character that is not a hex
    // digit. "12" is read as FF12, an empty text as FF, and "#FF0000" stops at "#" and also leaves
    // FF. "123456789" gives more than 32 bits and stops at 0xFFFFFFFF.
    const FColorCase Cases[] = {
        {TEXT("FF0000"), 0xFFFF0000}, {TEXT("ff0000"), 0xFFFF0000}, {TEXT("#FF0000"), 0x000000FF},
        {TEXT("12"), 0x0000FF12},     {TEXT(""), 0x000000FF},       {TEXT("123456789"), 0xFFFFFFFF},
        {TEXT("00FF00zz"), 0xFF00FF00},
    };
    for (const FColorCase& Case : Cases)
        EXPECT_EQ(GetMatchedColor(Case.Text), Case.Color) << FString(Case.Text).ToUtf8();
    // A null text gives 0, unlike the empty one, which gives 0xFF.
    EXPECT_EQ(GetMatchedColor(nullptr), 0u);
    // LEVEL is a word, not hex: its color comes from the style manager.
    EXPECT_EQ(GetMatchedColor(TEXT("LEVEL")), NStyleManager::GetObj()->GetStyleLevelColor());
    // This test has no fixture to clean up after it, so it destroys the singletons itself, the
    // style manager used above among them.
    appDestroyAllSingletons();
}

TEST(HtmlEditTypes, ByExactName)
{
    // Only the exact lower-case names count. "Password" and the empty name fall back to 0, the
    // same type as "normal".
    const std::pair<const TCHAR*, INT> Cases[] = {{TEXT("normal"), 0}, {TEXT("password"), 2}, {TEXT("number"), 3},
                                                  {TEXT("date"), 5},   {TEXT("time"), 6},     {TEXT("Password"), 0},
                                                  {TEXT(""), 0}};
    for (const auto& [Name, Type] : Cases)
        EXPECT_EQ(NCHtmlTagInfo::GetEditBoxType(Name), Type) << FString(Name).ToUtf8();
}

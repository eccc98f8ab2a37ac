// The "TextBox" element: its attributes and colour child, inheritance from an extended text box,
// its cache record and the NCTextBox it builds.
#include "DefinitionsTest.h"
#include "HostConsole.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLTextBoxData.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCConsole.h"

namespace
{
// Each piece starts with a space because TextBox() joins it straight onto "<TextBox". The values
// differ from the defaults expected for "Bare", so a dropped attribute shows up. The exception is
// autosize, where "false" and the default both come out as 0.
const char* const TextBoxAllAttributes = R"( text="Hi" sysstring="12" systemMsg="34" align="Right" valign="Bottom")"
                                  R"( specialFontType="SpecialDigitLarge" backTex="Back" emoticon="true" autosize="false")";

class TextBoxDataTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        // A fatal assertion inside a helper returns from that helper alone. The wrapper carries a
        // failed console start up to SetUp, and googletest then skips the test body instead of
        // running it without a console.
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    // Attributes land on the TextBox tag, PropertyAttributes (such as extends) on DefaultProperty,
    // and Children after DefaultProperty closes. Non-empty attribute strings must begin with a
    // space. The fixed 80 by 20 size is what the layout test computes its positions from.
    static std::string TextBox(const std::string& Name, const std::string& Attributes,
                               const std::string& PropertyAttributes = std::string(),
                               const std::string& Children = std::string())
    {
        return "<TextBox" + Attributes + "><DefaultProperty name=\"" + Name + "\"" + PropertyAttributes +
               "><Size><AbsoluteSize width=\"80\" height=\"20\"/></Size><Position/></DefaultProperty>" + Children +
               "</TextBox>";
    }

    // Returns the parser's verdict without asserting it, so a test can expect a refusal as well as
    // a success. The elements are wrapped in a window named "Main", the prefix Definition() looks
    // them up under.
    UBOOL TryDefine(const std::string& Elements, XMLDataManager& Into = Store())
    {
        return ProcessFile(Into, WriteDocument("UI.xml", Window("Main", Elements)));
    }

    // The cast gives null both for a missing name and for data of another type. EXPECT_NE records
    // the failure but does not stop the test, so a caller that goes on to use the pointer asserts
    // it first.
    static XMLTextBoxData* Definition(const TCHAR* Name, XMLDataManager& In = Store())
    {
        auto* Data = dynamic_cast<XMLTextBoxData*>(In.GetData(FString(TEXT("Main.")) + Name, nullptr));
        EXPECT_NE(Data, nullptr) << FString(Name).ToUtf8();
        return Data;
    }

    static TArray<BYTE> RecordBytes(XMLUIData& Data)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Data.Serialize(Writer);
        return Bytes;
    }

    // The getters' answers, in the order of the cache record.
    static FString Resolved(const XMLTextBoxData& Data)
    {
        // The colour is printed as eight hex digits with alpha first, so R=1 G=2 B=3 reads
        // FF010203.
        return FString::Printf(TEXT("%s|%d|%d|%d|%s|%d|%d|%08X|%d|%d"), *Data.GetText(), Data.GetTextAlign(),
                               Data.GetTextVAlign(), Data.GetSpecialFontType(), *Data.GetBackTex(), Data.GetSysstring(),
                               Data.GetSystemMsg(), Data.GetTextColor(), Data.GetEmoticon(), Data.GetAutosize());
    }
};
}

TEST_F(TextBoxDataTest, AttributesAreReadAndInheritedFromAnExtendedTextBoxOnly)
{
    // "Child" extends a text box and "Stranger" extends a button, which separates inheriting from
    // a matching element from naming one of another kind.
    ASSERT_TRUE(TryDefine(TextBox("Full", TextBoxAllAttributes, "", R"(<TextColor R="1" G="2" B="3"/>)") +
                          TextBox("Bare", "") + TextBox("Child", R"( text="Own" align="Middle" emoticon="maybe")", R"( extends="Full")") +
                          "<Button><DefaultProperty name=\"Other\"><Size><AbsoluteSize width=\"8\" height=\"8\"/></Size>"
                          "<Position/></DefaultProperty></Button>" +
                          TextBox("Stranger", "", R"( extends="Other")")));
    Store().FindWindowData(TEXT("Main"))->PreCreate();
    struct FCase
    {
        const TCHAR* Name;
        const TCHAR* Resolved;
    };
    // In the "Full" row, Right and Bottom print as 3, SpecialDigitLarge as 1, and then come the
    // texture, 12, 34, the colour, emoticon 1 and autosize 0. "Child" sets align to "Middle",
    // which is a valign word and not an align word, so it ends with Full's 3; its emoticon "maybe"
    // likewise gives way to Full's 1. "Stranger" must match "Bare" exactly, as nothing comes over
    // from the button.
    const FCase Cases[] = {
        {TEXT("Full"), TEXT("Hi|3|3|1|Back|12|34|FF010203|1|0")},
        {TEXT("Bare"), TEXT("|1|1|-1||-1|-1|FFDCDCDC|0|0")},
        // A word outside the list reads as absent and is inherited.
        {TEXT("Child"), TEXT("Own|3|3|1|Back|12|34|FF010203|1|0")},
        {TEXT("Stranger"), TEXT("|1|1|-1||-1|-1|FFDCDCDC|0|0")},
    };
    for (const FCase& Case : Cases)
    {
        const XMLTextBoxData* Data = Definition(Case.Name);
        ASSERT_NE(Data, nullptr);
        EXPECT_TEXT_EQ(Resolved(*Data), Case.Resolved);
    }
}

TEST_F(TextBoxDataTest, AColourWithoutAComponentFailsTheElement)
{
    // A separate manager keeps the refused document out of the shared Store().
    XMLDataManager Local;
    // The capture has to exist before the parse, since the message is logged during TryDefine.
    FLogCapture Log;
    EXPECT_FALSE(TryDefine(TextBox("Bad", "", "", R"(<TextColor R="1" G="2"/>)"), Local));
    EXPECT_TRUE(Log.Contains(TEXT("XMLTextBoxData(TextColor):B is not defined for TextColor!!")));
}

TEST_F(TextBoxDataTest, TheCacheRecordReadsBackAndWritesTheSameBytes)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(TextBox("Full", TextBoxAllAttributes, "", R"(<TextColor R="1" G="2" B="3"/>)") +
                              TextBox("Child", R"( text="Own")", R"( extends="Full")"),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());
    // A second, empty manager ensures that what is compared below came from the cache and not from
    // the parsed XML.
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    Imported.FindWindowData(TEXT("Main"))->PreCreate();
    for (const TCHAR* Name : {TEXT("Full"), TEXT("Child")})
    {
        XMLTextBoxData* Read = Definition(Name, Imported);
        ASSERT_NE(Read, nullptr);
        // Here Imported has been through PreCreate, while this test makes no such call on
        // Original. Equal bytes therefore also mean that resolving "Child" against "Full" does not
        // leak inherited values into its record.
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition(Name, Original))) << FString(Name).ToUtf8();
    }
    // The inheritance applies again after the load.
    EXPECT_TEXT_EQ(Resolved(*Definition(TEXT("Child"), Imported)), TEXT("Own|3|3|1|Back|12|34|FF010203|1|0"));
}

TEST_F(TextBoxDataTest, CreationBuildsTheTextBoxFromTheResolvedValues)
{
    // These words differ from the ones in TextBoxAllAttributes, so the middle alignments and the
    // small digit font are covered too.
    ASSERT_TRUE(TryDefine(TextBox("Full", R"( text="Hi" align="Center" valign="Middle" specialFontType="SpecialDigitSmall")",
                                  "", R"(<TextColor R="1" G="2" B="3"/>)") +
                          TextBox("Bare", "")));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    auto* Full = dynamic_cast<NCTextBox*>(Manager()->FindChildControl(Main, TEXT("Full")));
    auto* Bare = dynamic_cast<NCTextBox*>(Manager()->FindChildControl(Main, TEXT("Bare")));
    ASSERT_NE(Full, nullptr);
    ASSERT_NE(Bare, nullptr);
    EXPECT_TEXT_EQ(Full->GetText(0), TEXT("Hi"));
    EXPECT_EQ(Full->GetAlign(), TBA_Center);
    EXPECT_EQ(Full->GetVAlign(), TBV_Middle);
    // SpecialDigitSmall is 0, a real font type. The absence of one is -1, as "Bare" shows below,
    // so code must not treat 0 as "none".
    EXPECT_EQ(Full->GetSpecialFontType(), 0);
    // The TextColor child gives no alpha, and the colour comes out opaque.
    EXPECT_EQ(Full->GetTextColor(), 0xFF010203u);
    EXPECT_TEXT_EQ(Bare->GetText(0), TEXT(""));
    EXPECT_EQ(Bare->GetSysString(), -1);
    EXPECT_EQ(Bare->GetSystemMsg(), -1);
    EXPECT_EQ(Bare->GetAlign(), TBA_Left);
    EXPECT_EQ(Bare->GetVAlign(), TBV_Top);
    EXPECT_EQ(Bare->GetSpecialFontType(), -1);
    EXPECT_EQ(Bare->GetTextColor(), NCTextBox::DefaultTextColor);
    EXPECT_FALSE(Bare->GetAutoSize());
    EXPECT_TEXT_EQ(Bare->GetBackTex(), TEXT(""));
}

// Where a created box places its text and itself: by the alignments, the line escapes, a special
// font type (which keeps the text in one piece) and automatic size (which moves and sizes the box).
TEST_F(TextBoxDataTest, CreationPlacesTheTextByAlignmentFontTypeAndAutomaticSize)
{
    struct FCase
    {
        const char* Name;
        const char* Attributes;
        const TCHAR* Layout;
    };
    // Each box is 80x20. "Hi" is 20 wide, so Right gives x = 80 - 20 = 60 and Bottom gives y = 20
    // - 12 = 8. Two centred lines give x = (80 - 30) / 2 = 25 and y = (20 - 24) / 2 = -2, above
    // the box's top edge. In a raw string \n stays a backslash and an n, so the special font's
    // unsplit text has 8 characters and is 80 wide. "Sized" shrinks the box to 50x12 and moves it
    // to (80 - 50) / 2 = 15 and 8, leaving the text at 0,0.
    const FCase Cases[] = {
        {"Plain", R"( text="Hi" align="Right" valign="Bottom")",
         TEXT("text 60,8 20x12; lines 1 ; box 0.0,0.0 80.0x20.0")},
        {"Lines", R"( text="One\nTwo" align="Center" valign="Middle")",
         TEXT("text 25,-2 30x24; lines 2 One/Two/30/30/; box 0.0,0.0 80.0x20.0")},
        {"Special", R"( text="One\nTwo" valign="Middle" specialFontType="SpecialDigitSmall")",
         TEXT("text 0,4 80x12; lines 1 ; box 0.0,0.0 80.0x20.0")},
        {"Sized", R"( text="Sized" align="Center" valign="Bottom" autosize="true")",
         TEXT("text 0,0 50x12; lines 1 ; box 15.0,8.0 50.0x12.0")},
    };
    // Ten pixels a character, lines twelve high.
    Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 10, 12);
    // The boxes name no font of their own, so the expected numbers depend on this default being
    // set before the window is created.
    Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
    std::string Elements;
    for (const FCase& Case : Cases)
        Elements += TextBox(Case.Name, Case.Attributes);
    ASSERT_TRUE(TryDefine(Elements));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    for (const FCase& Case : Cases)
    {
        auto* Box = dynamic_cast<NCTextBox*>(Manager()->FindChildControl(Main, *FString::FromUtf8(Case.Name)));
        ASSERT_NE(Box, nullptr) << Case.Name;
        FString Lines;
        for (const FString& Line : Box->GetLineTexts())
            Lines += Line + TEXT("/");
        for (INT Width : Box->GetLineWidths())
            Lines += FString::Printf(TEXT("%d/"), Width);
        const NCRect Rect = Box->GetWindowRect();
        const FString Layout = FString::Printf(TEXT("text %d,%d %dx%d; lines %d %s; box %.1f,%.1f %.1fx%.1f"),
                                               Box->GetTextX(), Box->GetTextY(), Box->GetTextWidth(),
                                               Box->GetTextHeight(), Box->GetLineNum(), *Lines, Rect.X, Rect.Y,
                                               Rect.Width, Rect.Height);
        EXPECT_TEXT_EQ(Layout, Case.Layout) << Case.Name;
    }
}

// The text box's natives through its handle and by window name, run as compiled script runs them.
#include "HandlesTest.h"

#include "ExactText.h"

#include "GameData.h"
#include "Controls/NCFrameWnd.h"
#include "Handles/UTextBoxHandle.h"
#include "TextControls/NCTextBox.h"

namespace
{
class TextBoxNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        // Every character is 10 wide and 12 high, which lets the tests work out text sizes by
        // hand.
        Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), 10, 12);
        Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        // Has to be there before a test gives the box the string id 5.
        GQvGameData->SetSystemString(5, TEXT("Five"));
        // A frame window and not a plain one; it also serves as the window of another class in the
        // API test.
        Main = AddWnd<NCFrameWnd>(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Box = AddWnd<NCTextBox>(TEXT("Box"), Main, 10.f, 10.f, 100.f, 20.f);
        Handle = Cast<UTextBoxHandle>(HandleOf(TEXT("Main.Box"), UTextBoxHandle::StaticClass()));
        ASSERT_NE(Handle, nullptr);
        Api = NewObject<UUIAPI_TEXTBOX>();
    }
    void TearDown() override
    {
        delete Api;
        // The game data is global, so the string added in SetUp would otherwise stay for the tests
        // that follow.
        GQvGameData->Clear();
        HandlesTest::TearDown();
    }

    NCFrameWnd* Main = nullptr;
    NCTextBox* Box = nullptr;
    UTextBoxHandle* Handle = nullptr;
    UUIAPI_TEXTBOX* Api = nullptr;
};
}

TEST_F(TextBoxNativesTest, HandleNativesSetAndReadTheText)
{
    // The box is given only an id; GetText has to answer with the string behind it and not with
    // the number.
    Box->SetSysString(5);
    FString Text;
    Run(Handle, TEXT("GetText"), &Text);
    EXPECT_TEXT_EQ(Text, TEXT("Five"));

    // SetInt writes the decimal text and drops the id.
    Run(Handle, TEXT("SetInt"), [](FScriptCall& Script) { Script.Int(-42); });
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("-42"));
    // With no system string set the id reads -1. If 5 remained, the box would have two sources for
    // its text.
    EXPECT_EQ(Box->GetSysString(), -1);
    INT Width = 0;
    INT Height = 0;
    Run(Handle, TEXT("GetSizeX"), &Width);
    Run(Handle, TEXT("GetSizeY"), &Height);
    // Three characters, "-42", at 10 each make 30; the height is that of one line of the font, 12.
    EXPECT_EQ(Width, 30);
    EXPECT_EQ(Height, 12);

    Run(Handle, TEXT("SetText"), [](FScriptCall& Script) { Script.String(TEXT("Hello")); });
    Run(Handle, TEXT("SetAlign"), [](FScriptCall& Script) { Script.Int(TBA_Right); });
    Run(Handle, TEXT("SetTextEllipsisWidth"), [](FScriptCall& Script) { Script.Int(30); });
    // The full text is still returned, although "Hello" takes 5 * 10 = 50 and the ellipsis width
    // is only 30: that width does not cut the stored text.
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Hello"));
    EXPECT_EQ(Box->GetAlign(), TBA_Right);
    EXPECT_EQ(Box->GetTextEllipsisWidth(), 30);
}

TEST_F(TextBoxNativesTest, TheScriptsColourIsAlwaysOpaque)
{
    // An alpha of 0 would make the text invisible if it were kept.
    Run(Handle, TEXT("SetTextColor"), [](FScriptCall& Script) { Script.Struct(FColor(10, 20, 30, 0)); });
    // The packed value holds alpha, red, green and blue from the top byte down: FF, then 0A = 10,
    // 14 = 20 and 1E = 30.
    EXPECT_EQ(Box->GetTextColor(), 0xFF0A141Eu);
    FColor Read;
    Run(Handle, TEXT("GetTextColor"), &Read);
    EXPECT_EQ(Read, FColor(10, 20, 30, 255));

    // An alpha of 7 through the API gives FF as well, so both routes force the alpha, and not only
    // when it is zero.
    Run(Api, TEXT("SetTextColor"), [](FScriptCall& Script) { Script.String(TEXT("Main.Box")).Struct(FColor(1, 2, 3, 7)); });
    EXPECT_EQ(Box->GetTextColor(), 0xFF010203u);
}

TEST_F(TextBoxNativesTest, ApiNativesActOnTheNamedTextBoxOnly)
{
    Run(Api, TEXT("SetText"), [](FScriptCall& Script) { Script.String(TEXT("Main.Box")).String(TEXT("Named")); });
    Run(Api, TEXT("SetAlign"), [](FScriptCall& Script) { Script.String(TEXT("Main.Box")).Int(TBA_Center); });
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Named"));
    EXPECT_EQ(Box->GetAlign(), TBA_Center);
    FString Text = TEXT("unwritten");
    Run(Api, TEXT("GetText"), [](FScriptCall& Script) { Script.String(TEXT("Main.Box")); }, &Text);
    EXPECT_TEXT_EQ(Text, TEXT("Named"));
    Run(Api, TEXT("SetInt"), [](FScriptCall& Script) { Script.String(TEXT("Main.Box")).Int(7); });
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("7"));

    // A missing window and a window of another class: no effect, and GetText answers empty.
    for (const TCHAR* Name : {TEXT("Main.Nowhere"), TEXT("Main")})
    {
        // Set again on each pass; otherwise the empty answer of the first name would hide a
        // missing one for the second.
        Text = TEXT("unwritten");
        Run(Api, TEXT("GetText"), [Name](FScriptCall& Script) { Script.String(Name); }, &Text);
        EXPECT_TEXT_EQ(Text, TEXT("")) << FString(Name).ToUtf8();
        Run(Api, TEXT("SetText"), [Name](FScriptCall& Script) { Script.String(Name).String(TEXT("X")); });
    }
    // Still the "7" written by SetInt above, so neither "X" reached the box.
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("7"));
}

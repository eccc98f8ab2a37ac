// The multi-line edit's natives through its handle and by name, run as compiled script code runs
// them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Handles/UMultiEditBoxHandle.h"
#include "TextControls/NCMultiEdit.h"

namespace
{
// "Main" (a plain window) with the multi-line edit "Multi" and the plain window "Plain".
class MultiEditNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Api = NewObject<UUIAPI_MULTIEDITBOX>();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Edit = AddWnd<NCMultiEdit>(TEXT("Multi"), Main, 10.f, 10.f, 200.f, 100.f);
        AddWnd(TEXT("Plain"), Main);
        Handle = Cast<UMultiEditBoxHandle>(HandleOf(TEXT("Main.Multi"), UMultiEditBoxHandle::StaticClass()));
        // A fatal failure here keeps the test body from running, so the tests use Handle without
        // checking it again. TearDown still runs and frees Api, which must therefore be created
        // before this line.
        ASSERT_NE(Handle, nullptr);
    }
    void TearDown() override
    {
        delete Api;
        HandlesTest::TearDown();
    }

    static FString GetString(UObject* Self, const TCHAR* Name = nullptr) { return GetStringThrough(Self, Name); }

    UUIAPI_MULTIEDITBOX* Api = nullptr;
    NCWnd* Main = nullptr;
    NCMultiEdit* Edit = nullptr;
    UMultiEditBoxHandle* Handle = nullptr;
};
}

TEST_F(MultiEditNativesTest, SetStringReplacesTheTextWithinTheLimitAndGetStringReadsItWhole)
{
    Run(Handle, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("first\r\nsecond")); });
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("first\r\nsecond"));
    // The text is held as two lines, yet GetString joins them back with the same "\r\n" it was
    // given.
    EXPECT_EQ(Edit->GetLines().GetStrNum(), 2);
    INT Size = 0;
    Run(Handle, TEXT("GetTotalSizeOfText"), &Size);
    // The line break counts as two characters: 5 for "first", 2 for "\r\n" and 6 for "second" make
    // 13.
    EXPECT_EQ(Size, 13);

    // The limit is set through the handle and the text by name, so the cut from "abcdef" to "abcd"
    // also shows that both routes reach the same control.
    Run(Handle, TEXT("SetMaxSizeOfText"), [](FScriptCall& Call) { Call.Int(4); });
    EXPECT_EQ(Edit->GetMaxSizeOfText(), 4);
    Run(Api, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("Main.Multi")).String(TEXT("abcdef")); });
    EXPECT_TEXT_EQ(GetString(Api, TEXT("Main.Multi")), TEXT("abcd"));

    Run(Handle, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_TRUE(GetString(Handle).IsEmpty()) << "an empty edit gives the empty string";
}

TEST_F(MultiEditNativesTest, AMissingEditOrAWindowOfAnotherClassGivesTheEmptyString)
{
    EXPECT_TRUE(GetString(Api, TEXT("Main.Plain")).IsEmpty());
    EXPECT_TRUE(GetString(Api, TEXT("Main.Nowhere")).IsEmpty());
    // A path without a window still yields a handle, so the null check is about the handle and not
    // its window.
    UMultiEditBoxHandle* Missing =
        Cast<UMultiEditBoxHandle>(HandleOf(TEXT("Main.Nowhere"), UMultiEditBoxHandle::StaticClass()));
    ASSERT_NE(Missing, nullptr);
    EXPECT_TRUE(GetString(Missing).IsEmpty());
    // An arbitrary start value: the size native must leave the result untouched when it has no
    // edit, so the same value is expected back.
    INT Size = 0x5A5A;
    Run(Missing, TEXT("GetTotalSizeOfText"), &Size);
    EXPECT_EQ(Size, 0x5A5A);
    // The named window exists but is no multi-line edit; the text must not end up in "Multi",
    // which is still empty in this test.
    Run(Api, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("Main.Plain")).String(TEXT("x")); });
    EXPECT_TRUE(GetString(Handle).IsEmpty());
}

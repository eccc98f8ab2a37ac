// The chat window's natives through its handle and the text list box's AddStringToChatWindow,
// run as compiled script code runs them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Chat/NCChatListBox.h"
#include "Handles/UChatWindowHandle.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
// "Main" with the chat list "Chat" and the text list box "Text".
class ChatWindowNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Chat = AddWnd<NCChatListBox>(TEXT("Chat"), Main, 10.f, 10.f, 300.f, 150.f);
        Text = AddWnd<NCTextListBox>(TEXT("Text"), Main, 10.f, 170.f, 200.f, 100.f);
        ChatHandle = Cast<UChatWindowHandle>(HandleOf(TEXT("Main.Chat"), UChatWindowHandle::StaticClass()));
        TextHandle = Cast<UTextListBoxHandle>(HandleOf(TEXT("Main.Text"), UTextListBoxHandle::StaticClass()));
        ASSERT_NE(ChatHandle, nullptr);
        ASSERT_NE(TextHandle, nullptr);
    }

    static void AddLine(UObject* Handle, const TCHAR* Native, const FString& Line)
    {
        Run(Handle, Native, [&Line](FScriptCall& Call) { Call.String(*Line).Struct(FColor(200, 100, 50, 0)); });
    }

    UBOOL Scrollable(UBOOL Untouched)
    {
        UBOOL Value = Untouched;
        Run(ChatHandle, TEXT("ISScrollable"), &Value);
        return Value;
    }

    NCWnd* Main = nullptr;
    NCChatListBox* Chat = nullptr;
    NCTextListBox* Text = nullptr;
    UChatWindowHandle* ChatHandle = nullptr;
    UTextListBoxHandle* TextHandle = nullptr;
};
}

// A chat line keeps its item link whole in its one row; a plain text list box takes no chat line
// through the chat native, while its own AddString works on a chat window too.
TEST_F(ChatWindowNativesTest, ChatLinesReachOnlyAChatWindowWithTheirLinksWhole)
{
    FString Sword;
    TextLinkInfo(2, 57, static_cast<INT>(0xFF00FF00), TEXT("Sword of Dawn, a very long blade name"), TEXTLINK_Link, 0)
        .MakeTextLink(Sword, 1);
    AddLine(ChatHandle, TEXT("AddStringToChatWindow"), TEXT("Ann: ") + Sword);
    AddLine(TextHandle, TEXT("AddStringToChatWindow"), TEXT("not here"));
    AddLine(ChatHandle, TEXT("AddString"), TEXT("via the text list box's native"));
    ASSERT_EQ(Chat->GetRowCount(), 2);
    EXPECT_EQ(Text->GetRowCount(), 0);
    const NCChatLBData* Row = Chat->GetChatLBData(0);
    EXPECT_TEXT_EQ(Row->Text, TEXT("Ann: Sword of Dawn, a very long blade name"));
    EXPECT_EQ(Row->Color, 0x00C86432u);
    EXPECT_EQ(Row->Data, -1);
    ASSERT_EQ(Row->Link.GetItemCount(), 2);
    EXPECT_TEXT_EQ(Row->Link.GetItem(1)->GetText(0), TEXT("Sword of Dawn, a very long blade name"));
    EXPECT_TEXT_EQ(Chat->GetChatLBData(1)->Text, TEXT("via the text list box's native"));
}

TEST_F(ChatWindowNativesTest, TheChatWindowAnswersWhetherLinesAreBelowItsView)
{
    EXPECT_FALSE(Scrollable(1));
    for (INT Line = 0; Line < 12; ++Line)
        AddLine(ChatHandle, TEXT("AddStringToChatWindow"), FString::Printf(TEXT("line %d"), Line));
    EXPECT_FALSE(Scrollable(1));
    Chat->MoveUp(2);
    EXPECT_TRUE(Scrollable(0));
}

TEST_F(ChatWindowNativesTest, TheBackgroundTexturesAreSwitchedByTheScript)
{
    Run(ChatHandle, TEXT("EnableTexture"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Chat->IsTextureEnabled());
    Run(ChatHandle, TEXT("EnableTexture"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_FALSE(Chat->IsTextureEnabled());
}

// Which windows get a script handle: only a window with a full path name, keyed by that name, so
// that windows the code makes on the fly (the chat's link boxes) leave nothing in the registry.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Chat/NCChatListBox.h"
#include "Handles/UChatWindowHandle.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"

using HandleKeyTest = HandlesTest;

namespace
{
INT LiveObjectsOf(UClass* Class)
{
    return UObject::GetObjectsOfClass(Class).Num();
}
}

// Two unrelated windows of one name without a full path get no handle, so neither acts through the
// other's; windows with a full path share the handle of that path, bound to the first.
TEST_F(HandleKeyTest, OnlyAWindowWithAFullPathNameGetsAHandleKeyedByThatPath)
{
    NCWnd* Left = AddWnd(TEXT("Left"));
    NCWnd* Right = AddWnd(TEXT("Right"));
    const INT HandlesBefore = LiveObjectsOf(UWindowHandle::StaticClass());
    NCWnd* Unnamed[2] = {};
    for (INT Index = 0; Index < 2; ++Index)
    {
        Unnamed[Index] = new NCWnd;
        Unnamed[Index]->SetWindowName(TEXT("Slot"), 0);
        Unnamed[Index]->SetPosition(0.f, 0.f, 10.f, 10.f);
        ASSERT_NE((Index == 0 ? Left : Right)->RegisterChildWindow(Unnamed[Index], NCWS_Shown), nullptr);
        EXPECT_EQ(Unnamed[Index]->GetScriptHandle(), nullptr) << Index;
    }
    EXPECT_EQ(LiveObjectsOf(UWindowHandle::StaticClass()), HandlesBefore);

    NCWnd* First = AddWnd(TEXT("Slot"), Left);
    NCWnd* Second = new NCWnd;
    Second->SetWindowName(TEXT("Other"), 0);
    Second->SetFullPathName(TEXT("Left.Slot"));
    ASSERT_NE(Right->RegisterChildWindow(Second, NCWS_Shown), nullptr);
    ASSERT_NE(First->GetScriptHandle(), nullptr);
    EXPECT_EQ(Second->GetScriptHandle(), First->GetScriptHandle());
    EXPECT_EQ(First->GetScriptHandle()->GetTargetWnd(), First);
    EXPECT_EQ(HandleOf(TEXT("Left.Slot")), First->GetScriptHandle());
}

// The chat keeps its 200 rows; every line with a link makes a link box, which leaves no handle
// behind when its row goes.
TEST_F(HandleKeyTest, ChatLinesWithLinksLeaveNoHandlesWhenTheirRowsGo)
{
    NCWnd* Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
    NCChatListBox* Chat = AddWnd<NCChatListBox>(TEXT("Chat"), Main, 10.f, 10.f, 300.f, 150.f);
    UObject* ChatHandle = HandleOf(TEXT("Main.Chat"), UChatWindowHandle::StaticClass());
    ASSERT_NE(ChatHandle, nullptr);
    FString Sword;
    TextLinkInfo(TLT_ItemKind, 57, static_cast<INT>(0xFF00FF00), TEXT("Sword of Dawn"), TEXTLINK_Link, 0)
        .MakeTextLink(Sword, 1);
    const INT HandlesBefore = LiveObjectsOf(UWindowHandle::StaticClass());
    const INT Lines = NCChatListBox::DefaultMaxRow * 2;
    for (INT Line = 0; Line < Lines; ++Line)
    {
        const FString Text = FString::Printf(TEXT("Ann %d: "), Line) + Sword;
        Run(ChatHandle, TEXT("AddStringToChatWindow"),
            [&Text](FScriptCall& Call) { Call.String(*Text).Struct(FColor(200, 100, 50, 0)); });
    }
    ASSERT_EQ(Chat->GetRowCount(), NCChatListBox::DefaultMaxRow);
    EXPECT_EQ(Chat->GetChatLBData(0)->Link.GetItemCount(), 2);
    EXPECT_LE(LiveObjectsOf(NCTextLinkBox::StaticClass()), NCChatListBox::DefaultMaxRow);
    EXPECT_EQ(LiveObjectsOf(UWindowHandle::StaticClass()), HandlesBefore);
}

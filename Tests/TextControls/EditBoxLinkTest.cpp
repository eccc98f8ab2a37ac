// The edit box's text links: a link added to the box shows its title and its clickable link box,
// keeps its markup in the text, is stepped over and deleted as one position, and survives caret
// moves, typing and selection; typed, pasted and composed text never makes one.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "Clipboard.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCWndHandle.h"

#include <string>

namespace
{
// An item link of class 57 titled "Sword" (5 characters), between its markers.
FString SwordLink()
{
    FString Link;
    TextLinkInfo(TLT_ItemKind, 57, 0, TEXT("Sword"), TEXTLINK_Link, 0).MakeTextLink(Link, 1);
    return Link;
}

// Tests compare two views of the same content: Text gives what the user sees, with a link as its
// title, and Buffer gives the stored text with the markup. LinkBoxes gives the child windows that
// make the links clickable, one for each link kept in the text.
class EditBoxLinkTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        Box = AddBox(new NCEditBox);
        // Without this a link's markup gets no link box.
        Box->SetEnableTextLink(1);
        Box->SetEnableCopynPaste(1);
    }

    // The link boxes under the edit box.
    TArray<NCTextLinkBox*> LinkBoxes() const
    {
        TArray<NCTextLinkBox*> Boxes;
        for (const NCChildNode* Node = Box->GetChildHead(); Node; Node = Node->Next)
        {
            // The cast gives null for children of other kinds, which are passed over.
            if (auto* LinkBox = dynamic_cast<NCTextLinkBox*>(Node->Handle->Window))
                Boxes.AddItem(LinkBox);
        }
        return Boxes;
    }

    FString Buffer() { return FString(Box->GetBuffer()); }

    NCEditBox* Box = nullptr;
};
}

TEST_F(EditBoxLinkTest, AnAddedLinkShowsItsTitleAndKeepsItsMarkupInTheText)
{
    Box->AddString(*(TEXT("ab") + SwordLink() + TEXT("c")), 1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("abSwordc|"));
    EXPECT_TEXT_EQ(Buffer(), TEXT("ab") + SwordLink() + TEXT("c"));
    // Must stop the test on failure, since the first element is read below.
    ASSERT_EQ(LinkBoxes().Num(), 1);

    // Visibility and place of the link box are checked after a paint, as they depend on where the
    // title is drawn.
    Paint();
    NCTextLinkBox* Link = LinkBoxes()[0];
    EXPECT_TRUE(Link->IsShowWindow(0));
    EXPECT_EQ(Link->GetType(), TLT_ItemKind);
    EXPECT_EQ(Link->GetID(), 57);
    // The box starts where the title falls: after the inset and "ab".
    EXPECT_EQ(static_cast<INT>(Link->GetWindowRect().X), FrameX + 20 + 4 + 2 * CharWidth);
}

TEST_F(EditBoxLinkTest, TheCaretStepsOverALinkAsOnePositionAndBackspaceDeletesItWhole)
{
    const FString Link = SwordLink();
    // Every row starts with the caret after "c". One Left passes "c" and a second passes all of
    // "Sword", so {Left}{Back} removes the link and leaves "abc". In the last row the two shifted
    // Lefts cover the link and "b", and the deletion leaves "ac".
    const struct
    {
        const char* Label;
        const TCHAR* Keys;
        FString Shown;
        FString Buffer;
    } Cases[] = {
        {"left over a character", TEXT("{Left}"), TEXT("abSword|c"), TEXT("ab") + Link + TEXT("c")},
        {"left over the link", TEXT("{Left}{Left}"), TEXT("ab|Swordc"), TEXT("ab") + Link + TEXT("c")},
        {"and right again", TEXT("{Left}{Left}{Right}"), TEXT("abSword|c"), TEXT("ab") + Link + TEXT("c")},
        {"backspace takes the whole link", TEXT("{Left}{Back}"), TEXT("ab|c"), TEXT("abc")},
        {"delete takes the whole link", TEXT("{Left}{Left}{Delete}"), TEXT("ab|c"), TEXT("abc")},
        {"typed after the link", TEXT("{Left}xy"), TEXT("abSwordxy|c"), TEXT("ab") + Link + TEXT("xyc")},
        {"home and end", TEXT("{Home}{Right}{End}"), TEXT("abSwordc|"), TEXT("ab") + Link + TEXT("c")},
        {"a selection over the link deleted", TEXT("{Left}{+Shift}{Left}{Left}{-Shift}{Back}"), TEXT("a|c"),
         TEXT("ac")},
    };
    for (const auto& Case : Cases)
    {
        // Replaces the whole text, so a link deleted by one row is back for the next.
        Box->SetString(*(TEXT("ab") + Link + TEXT("c")));
        Type(Case.Keys);
        EXPECT_TEXT_EQ(Text(Box), Case.Shown) << Case.Label << ": " << Text(Box).ToUtf8();
        EXPECT_TEXT_EQ(Buffer(), Case.Buffer) << Case.Label;
        // A link box must exist exactly when the expected text still holds a marker, so a deleted
        // link may not leave its box behind.
        EXPECT_EQ(LinkBoxes().Num(), Case.Buffer.InStr(FString(&TextLinkMarker, 1)) == INDEX_NONE ? 0 : 1)
            << Case.Label;
    }
}

TEST_F(EditBoxLinkTest, ASelectionCoversALinkByItsWidthWithTheItemIcon)
{
    Box->SetString(*(SwordLink() + TEXT("c")));
    Type(TEXT("{+Shift}{Left}{Left}{-Shift}"));
    // Two positions, "c" and the link, though six characters are covered; the width counts all six
    // and the icon as well.
    EXPECT_EQ(Box->GetSelectionLength(), -2);
    EXPECT_EQ(Box->GetSelectionWidth(), 6 * CharWidth + NCTextLinkBox::ItemIconExtent);

    Type(TEXT("{+Ctrl}{C}{-Ctrl}"));
    EXPECT_TEXT_EQ(appClipboardPaste(), TEXT("Swordc")) << "a link copies as its title";
}

TEST_F(EditBoxLinkTest, TypedPastedAndPlainTextNeverMakeALink)
{
    const FString Link = SwordLink();
    ClipboardStub_SetText(TEXT("p") + Link);
    Type(TEXT("{+Ctrl}{V}{-Ctrl}"));
    // Sends every character straight to the box, markers and control characters included, as if
    // each had been typed.
    for (const TCHAR Ch : Link.View())
        Box->OnChar(Ch, 0);
    EXPECT_EQ(LinkBoxes().Num(), 0);
    EXPECT_EQ(Buffer().InStr(FString(&TextLinkMarker, 1)), INDEX_NONE) << Buffer().ToUtf8();

    Box->Clear();
    // Takes off the first and last characters, which are the markers. AddString makes links, so
    // this shows that it needs the markers to do so.
    Box->AddString(*Link.Mid(1, Link.Len() - 2), 1);
    EXPECT_EQ(LinkBoxes().Num(), 0) << "link fields without markers stay plain text";
}

TEST_F(EditBoxLinkTest, TurningLinksOffKeepsTheMarkupAsText)
{
    Box->SetString(*(TEXT("a") + SwordLink()));
    Box->SetEnableTextLink(0);
    EXPECT_EQ(LinkBoxes().Num(), 0);
    // Only the link box goes. The markup stays in the buffer, which is why turning links on again
    // can bring the title back.
    EXPECT_TEXT_EQ(Buffer(), TEXT("a") + SwordLink());
    Box->SetEnableTextLink(1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("aSword|"));
}

TEST_F(EditBoxLinkTest, ALinkScrolledOutOfTheBoxHidesItsLinkBox)
{
    // 200 wide: 192 pixels show, 19 characters. The link and 30 characters after it scroll the
    // link out.
    Box->AddString(*(SwordLink() + FString(std::u16string(30, u'x'))), 1);
    Paint();
    ASSERT_EQ(LinkBoxes().Num(), 1);
    EXPECT_GT(Box->GetShowStart(), 6);
    EXPECT_FALSE(LinkBoxes()[0]->IsShowWindow(0));

    Type(TEXT("{Home}"));
    // The link box is shown again only once the paint has found the title back in view.
    Paint();
    EXPECT_EQ(Box->GetShowStart(), 0);
    EXPECT_TRUE(LinkBoxes()[0]->IsShowWindow(0)) << "back in view at the start";
}

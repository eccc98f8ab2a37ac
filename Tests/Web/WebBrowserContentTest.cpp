// The web content's translation of mouse messages, its caret rectangle and its painting into a
// caller's buffer.
#include "WebTest.h"

#include <vector>

// Each test drives the controller or its content directly and reads the effect on the other side:
// the fake view's journal for input, a returned flag for the caret, the bytes of a local buffer
// for painting. Buffers are filled with 0xEE beforehand, so a byte that was not written can be
// told from a copied one. The dirty flag links resizing to painting: a resize sets it and a render
// clears it.
TEST_F(WebTest, OnlyMovesAndTheLeftButtonReachThePage)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    struct FCase
    {
        // The low 16 bits of LParam give x and the next 16 give y, both unsigned, so a word of all
        // ones arrives as 65535 and not as -1.
        UINT Message;
        PTRINT LParam;
        // Null means the message must leave the journal empty.
        const TCHAR* Injected;
    };
    const FCase Cases[] = {
        {512, 32 | (64 << 16), TEXT("mouse_move 32 64")},
        {512, static_cast<PTRINT>(0xFFFFFFFFu), TEXT("mouse_move 65535 65535")},
        {513, 0, TEXT("mouse_down 0")},
        {514, 0, TEXT("mouse_up 0")},
        {516, 0, nullptr},
        {519, 0, nullptr},
        {522, 0, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        View->Journal.Empty();
        Controller.HandleMouseEvent(Case.Message, 0, Case.LParam);
        EXPECT_TEXT_EQ(View->Journal, Case.Injected ? Lines({Case.Injected}) : TArray<FString>()) << Case.Message;
    }
    // The flags are tested in a fixed order: 0x2 wins over 0x10 (0x12 gives 2), 0x10 wins over 0x1
    // (0x11 gives 1), and no flag at all gives 2, the same as 0x2.
    const std::pair<PTRINT, INT> Buttons[] = {{0x2, 2}, {0x12, 2}, {0x10, 1}, {0x11, 1}, {0x1, 0}, {0, 2}};
    for (const auto& [Flags, Button] : Buttons)
        EXPECT_EQ(WebBrowserController::ConvretMouseButton(Flags), Button) << Flags;
}

TEST_F(WebTest, TheCaretRectangleCountsAsChangedWhenAnySideDiffers)
{
    WebBrowserContent Content;
    const awe_rect Stored{5, 6, 7, 8};
    // Before any update the stored rectangle equals an all-zero one, so a zero caret is no change.
    EXPECT_EQ(Content.IsChangedCaretRect(awe_rect{}), 0u);
    Content.UpdateCaretRect(Stored);
    EXPECT_EQ(Content.IsChangedCaretRect(Stored), 0u);
    EXPECT_EQ(Content.IsChangedCaretRect(awe_rect{5, 6, 8, 8}), 1u);
    EXPECT_EQ(Content.IsChangedCaretRect(awe_rect{5, 6, 7, 9}), 1u);
}

// The view's pixels land row by row at the caller's row span; a view larger than the destination
// gives only what fits, and a view with nothing painted leaves the destination as it was.
TEST_F(WebTest, RenderingCopiesTheViewsPixelsIntoTheCallersRows)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    // RowSpan counts bytes and a pixel takes four, so with a span of 16 pixel (2,1) starts at byte
    // 16 + 8 = 24.
    const auto Expect = [](const std::vector<BYTE>& Buffer, INT RowSpan, INT Width, INT Height) {
        for (INT Y = 0; Y < Height; ++Y)
        {
            for (INT X = 0; X < Width; ++X)
            {
                BYTE Pixel[4];
                FFakeWebView::PatternPixel(X, Y, Pixel);
                EXPECT_EQ(std::memcmp(&Buffer[Y * RowSpan + X * 4], Pixel, 4), 0) << X << "," << Y;
            }
        }
    };
    Controller.Resize(3, 2);
    EXPECT_EQ(Controller.IsDirty(), 1u);
    // Three pixels fill 12 of a row's 16 bytes, which leaves bytes 12 to 15 as padding.
    std::vector<BYTE> Texture(16 * 4, 0xEE);
    Controller.RenderToBuffer(Texture.data(), 16);
    EXPECT_EQ(Controller.IsDirty(), 0u);
    Expect(Texture, 16, 3, 2);
    EXPECT_EQ(Texture[12], 0xEE) << "the row's padding stays";

    Controller.Resize(6, 6);
    // The buffer holds exactly two rows of four pixels. A full row of the view needs 24 bytes and
    // would run past the 16-byte span, so both directions must be clipped.
    std::vector<BYTE> Small(4 * 4 * 2, 0xEE);
    Controller.RenderToBuffer(Small.data(), 16, 4, 2);
    Expect(Small, 16, 4, 2);

    View->bNoRender = true;
    // The view is still six by six, so these 16 bytes suffice just because nothing is copied.
    std::vector<BYTE> Untouched(16, 0xEE);
    Controller.RenderToBuffer(Untouched.data(), 16);
    EXPECT_EQ(Untouched, std::vector<BYTE>(16, 0xEE));
}

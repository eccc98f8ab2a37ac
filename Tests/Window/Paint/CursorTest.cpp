/*
 * Checks the mouse cursors from both ends: which cursor the main window shows for an index, and
 * which pixels a cursor built from a texture receives. SetCursorShape picks a loaded cursor by
 * index or, for DragItemCursor, has one built from a texture with an optional overlay. The results
 * are read back through the Win32Stub functions, which give the shown handle, its image and hot
 * spot, and the number of live cursors. The CursorPixelTest cases call the pixel helpers directly,
 * without a console.
 */
#include "PaintTest.h"

#include "Window/NCColorCursor.h"
#include "Texture.h"

#include <memory>

namespace
{
// One 4 x 4 DXT1 block, blue then red: pixel 0 is their midpoint (127, 0, 127), pixel 1
// transparent black, every other pixel blue.
const TArray<BYTE> CursorBlock = {0x1F, 0x00, 0x00, 0xF8, 0x0E, 0x00, 0x00, 0x00};

std::unique_ptr<UTexture> MakeDXTTexture(const TCHAR* Name)
{
    return std::unique_ptr<UTexture>(UTexture::CreateDXT(Name, TEXF_DXT1, 4, 4, CursorBlock));
}

INT ShownResourceId()
{
    // A shown handle with no cursor behind it gives -1, which no expected resource id equals.
    const FWin32Cursor* Cursor = Win32Stub_GetCursor(Win32Stub_GetShownCursor());
    return Cursor ? Cursor->ResourceId : -1;
}
}

using CursorTest = PaintTest;

TEST_F(CursorTest, TheConsoleLoadsTheTenCursorsAndShowsTheArrowFirst)
{
    const INT Expected[NCVirtualWndMain::CursorCount] = {102, 101, 106, 107, 127, 130, 131, 136, 137, 132, IDC_ARROW};
    for (INT Index = 0; Index < NCVirtualWndMain::CursorCount; ++Index)
    {
        const FWin32Cursor* Cursor = Win32Stub_GetCursor(Main()->GetCursorHandle(Index));
        ASSERT_NE(Cursor, nullptr) << Index;
        EXPECT_EQ(Cursor->ResourceId, Expected[Index]) << Index;
        // Loaded cursors have a 32-pixel-wide image, while the system arrow's is 1 pixel wide.
        EXPECT_EQ(Cursor->Image.GetWidth(), Index < NCVirtualWndMain::SystemArrowCursor ? 32 : 1) << Index;
    }
    EXPECT_EQ(ShownResourceId(), 102);
    EXPECT_EQ(Main()->GetCurrentCursor(), 0);
}

TEST_F(CursorTest, LoadedCursorsAreSharedAndOutliveTheConsoleThatDestroysThem)
{
    const HCURSOR Arrow = Main()->GetCursorHandle(0);
    const HINSTANCE Module = GetModuleHandleW(GPackage);

    // Loading the same resource again returns the same handle. Such a shared cursor cannot be
    // destroyed by its user: DestroyCursor reports failure and the handle still works after
    // DestroyCursors.
    EXPECT_EQ(LoadCursorW(Module, 102), Arrow);
    EXPECT_FALSE(DestroyCursor(Arrow));
    Main()->DestroyCursors();

    const FWin32Cursor* Cursor = Win32Stub_GetCursor(Arrow);
    ASSERT_NE(Cursor, nullptr);
    EXPECT_EQ(Cursor->ResourceId, 102);
    EXPECT_EQ(Cursor->HotSpotX, 1);
    EXPECT_EQ(LoadCursorW(Module, 102), Arrow);
    EXPECT_EQ(LoadCursorW(Module, 999), nullptr);
}

// One call of SetCursorShape, with the colour cursor setting it runs under and what must be shown
// and recorded afterwards. A CurrentIndex of -1 goes with the system arrow.
struct FCursorShapeCase
{
    UBOOL bColorCursors;
    INT Index;
    INT ShownResource;
    INT CurrentIndex;
};

class CursorShapeTest : public PaintTest, public ::testing::WithParamInterface<FCursorShapeCase>
{
};

TEST_P(CursorShapeTest, SetCursorShapeShowsTheIndexOrTheSystemArrow)
{
    const FCursorShapeCase& Case = GetParam();
    // Index 2, resource 106, is the starting point. An index the call does not accept, such as 10
    // or -1, leaves exactly this cursor in place, so 106 and 2 are expected again.
    Main()->SetCursorShape(2, nullptr, nullptr);
    // The setting is switched after the starting cursor is in place, so it affects just the call
    // under test. When it is off, even the valid index 5 gives the system arrow.
    GQvUseColorCursor = Case.bColorCursors;

    Main()->SetCursorShape(Case.Index, nullptr, nullptr);

    EXPECT_EQ(ShownResourceId(), Case.ShownResource);
    EXPECT_EQ(Main()->GetCurrentCursor(), Case.CurrentIndex);
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorShapeTest,
                         ::testing::Values(FCursorShapeCase{1, 5, 130, 5}, FCursorShapeCase{1, 4, 127, 4},
                                           FCursorShapeCase{1, 10, 106, 2}, FCursorShapeCase{1, -1, 106, 2},
                                           FCursorShapeCase{0, 5, IDC_ARROW, -1}));

TEST_F(CursorTest, ADragCursorFromATextureIsBuiltOnceAndReplacedByTheNext)
{
    std::unique_ptr<UTexture> Texture = MakeDXTTexture(TEXT("Test.Item"));
    // Counting from here leaves out the cursors the console has already loaded, so + 1 means
    // exactly one drag cursor exists.
    const INT LiveBefore = Win32Stub_GetLiveCursorCount();

    Main()->SetCursorShape(NCVirtualWndMain::DragItemCursor, Texture.get(), nullptr);
    HCURSOR First = Main()->GetColorCursor();
    // Repeating the drag shape with the same texture must keep the handle; building again on each
    // call would replace it.
    Main()->SetCursorShape(NCVirtualWndMain::DragItemCursor, Texture.get(), nullptr);

    ASSERT_NE(First, nullptr);
    EXPECT_EQ(Main()->GetColorCursor(), First);
    EXPECT_EQ(Win32Stub_GetShownCursor(), First);
    EXPECT_EQ(Win32Stub_GetClassCursor(GConsoleHwnd), First);
    EXPECT_EQ(Win32Stub_GetLiveCursorCount(), LiveBefore + 1);
    const FWin32Cursor* Cursor = Win32Stub_GetCursor(First);
    EXPECT_EQ(Cursor->Image.At(0, 0), FColor(127, 0, 127));
    EXPECT_EQ(Cursor->Image.At(1, 0).A, 0);
    EXPECT_EQ(Cursor->Image.At(2, 0), FColor(0, 0, 255));

    // Going to another shape in between makes the next drag request a real change, so the cursor
    // is rebuilt even from the same texture. The old handle is destroyed then, which keeps the
    // live count at + 1.
    Main()->SetCursorShape(1, nullptr, nullptr);
    Main()->SetCursorShape(NCVirtualWndMain::DragItemCursor, Texture.get(), nullptr);

    EXPECT_NE(Main()->GetColorCursor(), First);
    EXPECT_EQ(Win32Stub_GetCursor(First), nullptr);
    EXPECT_EQ(Win32Stub_GetLiveCursorCount(), LiveBefore + 1);
}

TEST_F(CursorTest, AtSixteenBitsTransparentPixelsAreMaskedAndColoursReducedTo565)
{
    std::unique_ptr<UTexture> Texture = MakeDXTTexture(TEXT("Test.Item16"));
    Win32Stub_SetDesktopBits(16);

    Main()->MakeColorCursor(Texture.get(), nullptr);

    const FWin32Cursor* Cursor = Win32Stub_GetCursor(Main()->GetColorCursor());
    ASSERT_NE(Cursor, nullptr);
    // Five bits per channel drop the lowest three: 127 becomes 15 * 8 = 120, and 255 below becomes
    // 31 * 8 = 248.
    EXPECT_EQ(Cursor->Image.At(0, 0), FColor(120, 0, 120));
    EXPECT_EQ(Cursor->Image.At(1, 0).A, 0);
    EXPECT_EQ(Cursor->Image.At(3, 3), FColor(0, 0, 248));
}

TEST_F(CursorTest, OtherDepthsAndOtherFormatsKeepThePreviousCursor)
{
    std::unique_ptr<UTexture> Texture = MakeDXTTexture(TEXT("Test.Item24"));
    UTexture Plain(TEXT("Test.Plain"), FImage(4, 4, FColor(1, 2, 3)));
    Main()->MakeColorCursor(Texture.get(), nullptr);
    HCURSOR Previous = Main()->GetColorCursor();

    // At 24 bits the valid texture is refused because of the depth. Going back to 32 bits before
    // the next call leaves the texture's format as the one reason for refusal.
    Win32Stub_SetDesktopBits(24);
    Main()->MakeColorCursor(Texture.get(), nullptr);
    Win32Stub_SetDesktopBits(32);
    FLogCapture Log;
    Main()->MakeColorCursor(&Plain, nullptr);

    EXPECT_EQ(Main()->GetColorCursor(), Previous);
    EXPECT_EQ(Win32Stub_GetShownCursor(), Previous);
    EXPECT_TRUE(Log.Contains(TEXT("Check this Tecture Format(DXT1 or DXT3)!!")));
}

TEST_F(CursorTest, AnOverlayIsDrawnOverTheTextureWhereItIsNotTransparent)
{
    std::unique_ptr<UTexture> Texture = MakeDXTTexture(TEXT("Test.Base"));
    // Red and blue endpoints, every index 0: an opaque red overlay.
    std::unique_ptr<UTexture> Overlay(
        UTexture::CreateDXT(TEXT("Test.Overlay"), TEXF_DXT1, 4, 4, {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0}));

    Main()->MakeColorCursor(Texture.get(), Overlay.get());

    const FWin32Cursor* Cursor = Win32Stub_GetCursor(Main()->GetColorCursor());
    ASSERT_NE(Cursor, nullptr);
    // Pixel (1, 0) is transparent in the base texture, so red here can only come from the overlay.
    // The hot spot checked below is the middle of the 4 x 4 image.
    EXPECT_EQ(Cursor->Image.At(1, 0), FColor(255, 0, 0));
    EXPECT_EQ(Cursor->HotSpotX, 2);
    EXPECT_EQ(Cursor->HotSpotY, 2);
}

TEST_F(CursorTest, SetCursorMessageReappliesTheCurrentCursorInTheClientArea)
{
    Main()->SetCursorShape(6, nullptr, nullptr);
    // With no cursor shown, a later one can only come from the WM_SETCURSOR handling.
    SetCursor(nullptr);

    // The low word of LPARAM is the hit-test code. Outside the client area the message returns 0
    // and changes nothing, leaving the cursor to the system; inside, index 6 with resource 131 is
    // put back and 1 stops further handling.
    EXPECT_EQ(Main()->DispatchSystemMessage(WM_SETCURSOR, 0, 2), 0);
    EXPECT_EQ(Win32Stub_GetShownCursor(), nullptr);
    EXPECT_EQ(Main()->DispatchSystemMessage(WM_SETCURSOR, 0, HTCLIENT), 1);
    EXPECT_EQ(ShownResourceId(), 131);
}

TEST(CursorPixelTest, SixteenBitWordsAndMaskRowsOfWholeWords)
{
    const TArray<FColor> Pixels = {FColor(255, 255, 255), FColor(0, 0, 0, 0), FColor(8, 4, 255), FColor(0, 0, 0)};
    TArray<BYTE> Mask;
    TArray<BYTE> Bits;

    MakeCursorBits16(Pixels, 4, 1, Mask, Bits);

    // Mask bits run from the highest bit down and a set bit means transparent, so pixel 1 gives
    // 0x40. The four bits are padded to a whole 16-bit word.
    EXPECT_EQ(Mask, (TArray<BYTE>{0x40, 0x00}));
    // Colours are packed as 565, low byte first: (8, 4, 255) gives 1 << 11 | 1 << 5 | 31 = 0x083F,
    // stored as 0x3F, 0x08.
    EXPECT_EQ(Bits, (TArray<BYTE>{0xFF, 0xFF, 0x00, 0x00, 0x3F, 0x08, 0x00, 0x00}));
    EXPECT_EQ(CursorMaskRowBytes(32), 4);
    // Rows round up to whole words: 20 pixels need 32 bits, which is 4 bytes.
    EXPECT_EQ(CursorMaskRowBytes(20), 4);
}

TEST(CursorPixelTest, ThirtyTwoBitCursorsAreOpaqueEverywhereAndKeepTheirBytes)
{
    const TArray<FColor> Pixels = {FColor(1, 2, 3, 4), FColor(5, 6, 7, 0)};
    TArray<BYTE> Mask;
    TArray<BYTE> Bits;

    MakeCursorBits32(Pixels, 2, 1, Mask, Bits);

    // The mask stays zero even for the pixel with alpha 0; its transparency is carried by the
    // alpha byte in Bits, where the order is blue, green, red, alpha.
    EXPECT_EQ(Mask, (TArray<BYTE>{0x00, 0x00}));
    EXPECT_EQ(Bits, (TArray<BYTE>{3, 2, 1, 4, 7, 6, 5, 0}));
}

TEST(CursorPixelTest, AnOverlayCoversOnlyWhereItReachesAndIsNotTransparent)
{
    const FColor Base(10, 10, 10);
    const FColor Over(200, 0, 0);
    const TArray<FColor> Texture = {Base, Base, Base, Base};
    // The overlay is one row high, so the texture's second row is out of its reach, and its
    // transparent second pixel leaves the base visible.
    const TArray<FColor> Overlay = {Over, FColor(0, 0, 0, 0)};

    const TArray<FColor> Composed = ComposeCursorOverlay(Texture, 2, 2, Overlay, 2, 1);

    EXPECT_EQ(Composed, (TArray<FColor>{Over, Base, Base, Base}));
    // An overlay without pixels returns the texture unchanged, even when a size of 2 x 2 is given
    // with it.
    EXPECT_EQ(ComposeCursorOverlay(Texture, 2, 2, TArray<FColor>(), 2, 2), Texture);
}

// The root window manager's cursors: the module's ten cursor resources, the system arrow, and
// the colour cursor built from the texture of an item being dragged.
#include "GameEngine.h"
#include "Window/NCColorCursor.h"
#include "Texture.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"

namespace
{
// The cursor resource of each cursor index.
constexpr INT CursorResourceIds[NCVirtualWndMain::SystemArrowCursor] = {102, 101, 106, 107, 127,
                                                                        130, 131, 136, 137, 132};

// The colour depth a cursor is built for: the game's when full-screen, the desktop's otherwise.
INT CursorColorBits()
{
    if (NCVirtualWndMain::IsFullscreen())
        return GColorBits;
    HWND Desktop = GetDesktopWindow();
    HDC Dc = GetDC(Desktop);
    const INT Bits = GetDeviceCaps(Dc, BITSPIXEL);
    ReleaseDC(Desktop, Dc);
    return Bits;
}

// Builds a 32-bit cursor whatever the display depth is. The caller owns the result and must
// destroy it.
HCURSOR BuildOverlaidCursor(const TArray<FColor>& Pixels, INT Width, INT Height, UTexture* Overlay)
{
    TArray<FColor> OverlayPixels;
    Overlay->ConvertDXT(OverlayPixels);
    const TArray<FColor> Composed =
        ComposeCursorOverlay(Pixels, Width, Height, OverlayPixels, Overlay->GetUSize(), Overlay->GetVSize());
    HBITMAP Color = CreateBitmap(Width, Height, 1, 32, Composed.GetData());
    HBITMAP Mask = CreateBitmap(Width, Height, 1, 1, nullptr);
    // FALSE asks for a cursor and not an icon, which makes the hot spot count. It is the centre:
    // (16, 16) for a 32 by 32 texture.
    const ICONINFO Info{FALSE, static_cast<DWORD>(Width / 2), static_cast<DWORD>(Height / 2), Mask, Color};
    HCURSOR Cursor = CreateIconIndirect(&Info);
    // CreateIconIndirect copies both bitmaps, so they are freed here whether or not it succeeded.
    DeleteObject(Mask);
    DeleteObject(Color);
    return Cursor;
}

// Picks the mask layout by colour depth. Depths other than 32 and 16 give null, and
// MakeColorCursor then keeps the cursor it has.
HCURSOR BuildPlainCursor(const TArray<FColor>& Pixels, INT Width, INT Height)
{
    const INT Bits = CursorColorBits();
    TArray<BYTE> AndMask;
    TArray<BYTE> XorBits;
    if (Bits == 32)
        MakeCursorBits32(Pixels, Width, Height, AndMask, XorBits);
    else if (Bits == 16)
        MakeCursorBits16(Pixels, Width, Height, AndMask, XorBits);
    else
        return nullptr;
    return CreateIcon(GetModuleHandleW(GPackage), Width, Height, 1, static_cast<BYTE>(Bits), AndMask.GetData(),
                      XorBits.GetData());
}
}

void NCVirtualWndMain::LoadCursors()
{
    guard(NCVirtualWndMain::LoadCursors);
    HINSTANCE Module = GetModuleHandleW(GPackage);
    for (INT Index = 0; Index < SystemArrowCursor; ++Index)
    {
        m_Cursors[Index] = LoadCursorW(Module, CursorResourceIds[Index]);
        // The first cursor is shown as soon as it is loaded, without waiting for the others.
        if (Index == 0)
            SetCursor(m_Cursors[0]);
    }
    m_Cursors[SystemArrowCursor] = LoadCursorW(nullptr, IDC_ARROW);
    unguard;
}

void NCVirtualWndMain::DestroyCursors()
{
    guard(NCVirtualWndMain::DestroyCursors);
    // The loop stops before the system arrow, which was loaded from the system and not from the
    // module.
    for (INT Index = 0; Index < SystemArrowCursor; ++Index)
    {
        if (m_Cursors[Index])
            DestroyCursor(m_Cursors[Index]);
        m_Cursors[Index] = nullptr;
    }
    if (m_bColorCursor)
    {
        DestroyCursor(m_hColorCursor);
        m_hColorCursor = nullptr;
        m_bColorCursor = 0;
    }
    unguard;
}

// An index outside the table gives null; that includes the -1 which SetCursorShape records while
// colour cursors are off.
HCURSOR NCVirtualWndMain::GetCursorHandle(INT Index) const
{
    return Index >= 0 && Index < CursorCount ? m_Cursors[Index] : nullptr;
}

void NCVirtualWndMain::SetCursorShape(INT Index, UTexture* Texture, UTexture* Overlay)
{
    guard(NCVirtualWndMain::SetCursorShape);
    if (!GQvUseColorCursor)
    {
        SetCursor(m_Cursors[SystemArrowCursor]);
        // No index matches -1, so the next request is never taken for a repeat once colour cursors
        // are on again.
        m_nCurrentCursor = -1;
        return;
    }
    // A colour cursor stays until another index is asked for.
    if (Index < 0 || Index >= SystemArrowCursor || (Index == DragItemCursor && m_nCurrentCursor == DragItemCursor))
        return;
    // WM_SETCURSOR asks for the current index again with no texture. The early return above keeps
    // such a repeat from replacing the colour cursor with the plain drag cursor; a first request
    // without a texture does get the plain one.
    if (Index == DragItemCursor && Texture)
        MakeColorCursor(Texture, Overlay);
    else
        SetCursor(m_Cursors[Index]);
    m_nCurrentCursor = Index;
    unguard;
}

// The previous colour cursor is destroyed only once its replacement exists and is shown, so a
// texture that gives no cursor leaves the previous one in place.
void NCVirtualWndMain::MakeColorCursor(UTexture* Texture, UTexture* Overlay)
{
    guard(NCVirtualWndMain::MakeColorCursor);
    HCURSOR Cursor = BuildColorCursor(Texture, Overlay);
    if (!Cursor)
        return;
    HCURSOR Previous = m_bColorCursor ? m_hColorCursor : nullptr;
    m_hColorCursor = Cursor;
    m_bColorCursor = 1;
    // The window class gets the cursor too, since Windows sets the class cursor by itself when the
    // pointer moves over the window. Both must name the new cursor before the previous one is
    // destroyed.
    SetClassLongPtrW(GConsoleHwnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(Cursor));
    SetCursor(Cursor);
    if (Previous)
        DestroyCursor(Previous);
    unguard;
}

HCURSOR NCVirtualWndMain::BuildColorCursor(UTexture* Texture, UTexture* Overlay) const
{
    if (!Texture || (Texture->GetFormat() != TEXF_DXT1 && Texture->GetFormat() != TEXF_DXT3))
    {
        debugf(TEXT("Check this Tecture Format(DXT1 or DXT3)!!"));
        return nullptr;
    }
    TArray<FColor> Pixels;
    // A texture that cannot be decoded gives null, like one of the wrong format, so the caller has
    // one failure case to handle.
    if (!Texture->ConvertDXT(Pixels))
        return nullptr;
    const INT Width = Texture->GetUSize();
    const INT Height = Texture->GetVSize();
    // With an overlay the cursor is composed in 32 bits; without one its format follows the
    // display depth.
    return Overlay ? BuildOverlaidCursor(Pixels, Width, Height, Overlay) : BuildPlainCursor(Pixels, Width, Height);
}

// Windows cursors, icons and the few GDI calls that build a colour cursor, as recording
// stand-ins. A cursor handle points at an FWin32Cursor: the picture it shows and its hot spot.
// Module cursor resources are the PNG files <data>/Cursors/<id>.png; the one system cursor is
// the standard arrow (IDC_ARROW). The stand-in records the cursor shown, the game window's
// class cursor and how many cursors are alive, for tests.
#pragma once

#include "CoreTypes.h"
#include "Image.h"
#include "Win32Types.h"

typedef struct HINSTANCE__* HINSTANCE;
typedef struct HICON__* HICON;
typedef HICON HCURSOR;
typedef struct HBITMAP__* HBITMAP;
typedef struct HDC__* HDC;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;

// The standard arrow among the system cursors.
inline constexpr INT IDC_ARROW = 32512;
// SetClassLongPtrW: the class cursor.
inline constexpr INT GCLP_HCURSOR = -12;
// GetDeviceCaps: bits per pixel.
inline constexpr INT BITSPIXEL = 12;

struct ICONINFO
{
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

struct FWin32Cursor
{
    // The resource id it was loaded from; IDC_ARROW for the system arrow; 0 for a built cursor.
    INT ResourceId = 0;
    FImage Image;
    INT HotSpotX = 0;
    INT HotSpotY = 0;
};

// A stable non-null handle per module name.
CORE_API HINSTANCE GetModuleHandleW(const TCHAR* ModuleName);

// With a null Module the system cursor ResourceId (only IDC_ARROW exists); otherwise the
// module's cursor resource ResourceId. Both are shared: every call gives the same cursor (a
// resource's is made on the first call, per data folder). Null, with a warning, when there is no
// such cursor.
CORE_API HCURSOR LoadCursorW(HINSTANCE Module, INT ResourceId);
// Shows Cursor (null hides the pointer); returns the cursor shown before.
CORE_API HCURSOR SetCursor(HCURSOR Cursor);
// Frees a built cursor; FALSE for a shared (loaded) cursor and for a handle that is not alive.
CORE_API BOOL DestroyCursor(HCURSOR Cursor);
// Only GCLP_HCURSOR is kept: the cursor every window of that class shows. Returns the old value.
CORE_API ULONG_PTR SetClassLongPtrW(HWND Window, INT Index, LONG_PTR Value);

// A cursor of Width x Height pixels from an AND mask (one bit a pixel, most significant bit
// first, rows of whole 16-bit words) and an XOR image of BitsPixel 32 (blue, green, red, alpha
// bytes) or 16 (5-6-5 words); a pixel whose mask bit is set is transparent. Null for other depths.
CORE_API HICON CreateIcon(HINSTANCE Module, INT Width, INT Height, BYTE Planes, BYTE BitsPixel, const BYTE* AndBits,
                          const BYTE* XorBits);
// A bitmap of BitCount 1 (rows of whole 16-bit words) or 32 (blue, green, red, unused bytes);
// null Bits gives an all-zero bitmap. Null for other depths.
CORE_API HBITMAP CreateBitmap(INT Width, INT Height, UINT Planes, UINT BitCount, const void* Bits);
CORE_API BOOL DeleteObject(HBITMAP Bitmap);
// A cursor (fIcon FALSE) from a colour bitmap and a one-bit mask of the same size; the bitmaps
// stay the caller's.
CORE_API HICON CreateIconIndirect(const ICONINFO* Info);

CORE_API HWND GetDesktopWindow();
CORE_API HDC GetDC(HWND Window);
CORE_API INT ReleaseDC(HWND Window, HDC Dc);
// Only BITSPIXEL is answered: the desktop's colour depth.
CORE_API INT GetDeviceCaps(HDC Dc, INT Index);

// The stand-in's record and settings.
// The cursor a handle shows, null for a handle that is not alive.
CORE_API const FWin32Cursor* Win32Stub_GetCursor(HCURSOR Cursor);
CORE_API HCURSOR Win32Stub_GetShownCursor();
CORE_API HCURSOR Win32Stub_GetClassCursor(HWND Window);
// Loaded and built cursors alive (the shared system cursor not counted).
CORE_API INT Win32Stub_GetLiveCursorCount();
// The desktop's colour depth (32 after a reset).
CORE_API void Win32Stub_SetDesktopBits(INT Bits);
// Frees every cursor and bitmap still alive and forgets the record.
CORE_API void Win32Stub_ResetCursors();

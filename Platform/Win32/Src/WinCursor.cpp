/*
 * Simulates the Windows calls for cursors, icons, bitmaps and the class cursor with objects in
 * memory; nothing is drawn. A cursor or bitmap handle is the object's own address and is looked up
 * among the live objects before it is read. Created cursors are tracked until the caller destroys
 * them, while the shared ones, from the module's pictures or the system arrow, live until the
 * reset. The Win32Stub functions read back what was created, shown or set.
 */
#include "WinCursor.h"

#include "DataDir.h"
#include "Log.h"
#include "Map.h"
#include "Png.h"

#include <cstring>

namespace
{
struct FWin32Bitmap
{
    INT Width = 0;
    INT Height = 0;
    UINT BitCount = 0;
    // With 32 bits, four bytes a pixel with blue first; with 1 bit, rows of MaskRowBytes bytes.
    TArray<BYTE> Bits;
};

struct FCursorHotSpot
{
    INT ResourceId;
    INT X;
    INT Y;
};

// The hot spots of the module's cursor pictures (Data/Cursors/README.md).
constexpr FCursorHotSpot CursorHotSpots[] = {
    {102, 1, 1},   {101, 1, 1},   {106, 5, 28},  {107, 13, 2},  {127, 1, 1},
    {130, 16, 16}, {131, 16, 16}, {132, 16, 16}, {136, 16, 1},  {137, 16, 1},
};

struct FCursorState
{
    // The created cursors, owned here until DestroyCursor or the reset; shared cursors must stay
    // out of this list, or DestroyCursor would delete them.
    TArray<FWin32Cursor*> Cursors;
    TArray<FWin32Bitmap*> Bitmaps;
    TMap<FString, HINSTANCE> Modules;
    // The cursor resources of the data folder ResourceFolder by resource id, loaded once and shared
    // by every caller as Windows shares a module's resource cursors; those of a folder used before
    // stay valid. Shared cursors, like the system arrow, are never destroyed by DestroyCursor.
    FString ResourceFolder;
    TMap<INT, FWin32Cursor*> ResourceCursors;
    TArray<FWin32Cursor*> EarlierResourceCursors;
    // The picture files of loaded resource cursors not decoded yet: a picture is decoded when the
    // stand-in's record of its cursor is first read, as nothing of the module draws a cursor, so
    // that a start pays no decoding.
    TMap<const FWin32Cursor*, FString> PendingPictures;
    FWin32Cursor* SystemArrow = nullptr;
    HCURSOR Shown = nullptr;
    HWND ClassWindow = nullptr;
    HCURSOR ClassCursor = nullptr;
    INT DesktopBits = 32;
    // Starts at 1 so that no module handle is null. Reset leaves it and Modules alone, so a module
    // handle a caller keeps still belongs to its name afterwards.
    INT NextModule = 1;

    ~FCursorState() { Reset(); }

    void Reset()
    {
        for (FWin32Cursor* Cursor : Cursors)
            delete Cursor;
        for (FWin32Bitmap* Bitmap : Bitmaps)
            delete Bitmap;
        // Moves the current resource cursors to the earlier ones, so that the one loop below
        // deletes both.
        ForgetResourceCursors();
        for (FWin32Cursor* Cursor : EarlierResourceCursors)
            delete Cursor;
        EarlierResourceCursors.Empty();
        PendingPictures.Empty();
        delete SystemArrow;
        SystemArrow = nullptr;
        Cursors.Empty();
        Bitmaps.Empty();
        ResourceFolder.Empty();
        // The shown and the class cursor may be among those just deleted, so their handles go too.
        Shown = nullptr;
        ClassWindow = nullptr;
        ClassCursor = nullptr;
        DesktopBits = 32;
    }

    // Only moves the pointers: ownership passes to EarlierResourceCursors, and a picture still
    // pending stays findable because it is keyed by the cursor's address.
    void ForgetResourceCursors()
    {
        for (const auto& Entry : ResourceCursors)
            EarlierResourceCursors.AddItem(Entry.Value);
        ResourceCursors.Empty();
    }

    // Compares addresses and never reads through Cursor, so a handle whose object is gone may be
    // passed.
    UBOOL IsShared(const FWin32Cursor* Cursor) const
    {
        if (!Cursor)
            return 0;
        if (Cursor == SystemArrow)
            return 1;
        for (const FWin32Cursor* Earlier : EarlierResourceCursors)
        {
            if (Earlier == Cursor)
                return 1;
        }
        for (const auto& Entry : ResourceCursors)
        {
            if (Entry.Value == Cursor)
                return 1;
        }
        return 0;
    }
};

FCursorState& CursorState()
{
    static FCursorState Instance;
    return Instance;
}

// Hands ownership to the state. A created cursor that skipped this would be unknown to
// DestroyCursor and would not be freed by the reset.
HCURSOR Track(FWin32Cursor* Cursor)
{
    CursorState().Cursors.AddItem(Cursor);
    return reinterpret_cast<HCURSOR>(Cursor);
}

// Compares addresses without reading through the handle. Shared cursors are not found here, which
// is what makes DestroyCursor refuse them.
FWin32Cursor* FindCursor(HCURSOR Handle)
{
    for (FWin32Cursor* Cursor : CursorState().Cursors)
    {
        if (reinterpret_cast<HCURSOR>(Cursor) == Handle)
            return Cursor;
    }
    return nullptr;
}

FWin32Bitmap* FindBitmap(HBITMAP Handle)
{
    for (FWin32Bitmap* Bitmap : CursorState().Bitmaps)
    {
        if (reinterpret_cast<HBITMAP>(Bitmap) == Handle)
            return Bitmap;
    }
    return nullptr;
}

// One-bit rows are padded to whole 16-bit words, as Windows lays them out.
INT MaskRowBytes(INT Width)
{
    // Widths 1 to 16 take 2 bytes, 17 to 32 take 4.
    return (Width + 15) / 16 * 2;
}

// The highest bit of a byte is its leftmost pixel: in a mask 32 wide, X 10 and Y 1 test byte 5
// with 0x20. Without a mask no bit counts as set.
UBOOL MaskBitSet(const BYTE* Mask, INT Width, INT X, INT Y)
{
    return Mask && (Mask[Y * MaskRowBytes(Width) + X / 8] & (0x80 >> (X % 8))) != 0;
}

// The fields are shifted up and their low bits stay 0, so white, 0xFFFF, becomes 248, 252, 248.
// The format has no alpha, so the pixel starts opaque.
FColor Decode565(WORD Pixel)
{
    const BYTE R = static_cast<BYTE>((Pixel >> 11) << 3);
    const BYTE G = static_cast<BYTE>(((Pixel >> 5) & 0x3F) << 2);
    const BYTE B = static_cast<BYTE>((Pixel & 0x1F) << 3);
    return FColor(R, G, B, 255);
}

// Index counts pixels, with no padding between rows. 16-bit pixels are read low byte first, and
// anything else as four bytes, blue first and alpha last, so the caller must let only 16 and 32
// through.
FColor DecodeXorPixel(const BYTE* XorBits, BYTE BitsPixel, INT Index)
{
    if (BitsPixel == 16)
        return Decode565(static_cast<WORD>(XorBits[Index * 2] | (XorBits[Index * 2 + 1] << 8)));
    const BYTE* Pixel = XorBits + Index * 4;
    return FColor(Pixel[2], Pixel[1], Pixel[0], Pixel[3]);
}

// The shared cursor of a module's resource, made for <data>/Cursors/<id>.png when first asked for
// and its picture decoded when first read; null when the picture is missing (asked again on the
// next call).
FWin32Cursor* ResourceCursor(INT ResourceId)
{
    FCursorState& Cursors = CursorState();
    const FString Folder = appDataDir();
    // The cursors are kept by id alone, so without this a changed data folder would still answer
    // with the old folder's cursor.
    if (!Cursors.ResourceFolder.Equals(Folder))
    {
        Cursors.ForgetResourceCursors();
        Cursors.ResourceFolder = Folder;
    }
    if (FWin32Cursor** Known = Cursors.ResourceCursors.Find(ResourceId))
        return *Known;
    const FString Path = appFindDataFile(Folder, {FString(TEXT("Cursors")), FString::Printf(TEXT("%d.png"), ResourceId)});
    if (Path.Len() == 0)
        return nullptr;
    FWin32Cursor* Cursor = new FWin32Cursor;
    Cursor->ResourceId = ResourceId;
    Cursors.PendingPictures.Set(Cursor, Path);
    // An id without an entry in the table keeps the hot spot a new FWin32Cursor starts with.
    for (const FCursorHotSpot& HotSpot : CursorHotSpots)
    {
        if (HotSpot.ResourceId == ResourceId)
        {
            Cursor->HotSpotX = HotSpot.X;
            Cursor->HotSpotY = HotSpot.Y;
        }
    }
    Cursors.ResourceCursors.Set(ResourceId, Cursor);
    return Cursor;
}

// Decodes the cursor's picture if it is still pending; one that cannot be decoded leaves the
// picture empty, with the warning of a missing resource.
void DecodePendingPicture(FWin32Cursor& Cursor)
{
    TMap<const FWin32Cursor*, FString>& Pending = CursorState().PendingPictures;
    const FString* Path = Pending.Find(&Cursor);
    if (!Path)
        return;
    if (!appReadPng(*Path, Cursor.Image) || Cursor.Image.IsEmpty())
    {
        Cursor.Image = FImage();
        debugf(NAME_Warning, TEXT("LoadCursorW: no cursor resource %d"), Cursor.ResourceId);
    }
    // Done after a failure too, so that a bad picture is tried and warned about once. Path points
    // into this map and must not be used afterwards.
    Pending.Remove(&Cursor);
}

// Made on first use and again after a reset; its picture is a single white pixel and is never
// pending.
HCURSOR SystemArrow()
{
    FCursorState& Cursors = CursorState();
    if (!Cursors.SystemArrow)
    {
        Cursors.SystemArrow = new FWin32Cursor;
        Cursors.SystemArrow->ResourceId = IDC_ARROW;
        Cursors.SystemArrow->Image = FImage(1, 1, FColor(255, 255, 255));
    }
    return reinterpret_cast<HCURSOR>(Cursors.SystemArrow);
}
}

HINSTANCE GetModuleHandleW(const TCHAR* ModuleName)
{
    FCursorState& Cursors = CursorState();
    const FString Name(ModuleName ? ModuleName : TEXT(""));
    if (HINSTANCE* Found = Cursors.Modules.Find(Name))
        return *Found;
    // A made-up value, 0x10 for the first name, 0x20 for the second. It must not be null, because
    // LoadCursorW takes a null module to mean the system's cursors.
    HINSTANCE Module = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(Cursors.NextModule++) << 4);
    Cursors.Modules.Set(Name, Module);
    return Module;
}

// Module is only tested for null: each module handle reads the same data folder. A picture that
// exists but cannot be decoded still gives a handle here, as decoding waits for
// Win32Stub_GetCursor.
HCURSOR LoadCursorW(HINSTANCE Module, INT ResourceId)
{
    if (!Module)
    {
        if (ResourceId == IDC_ARROW)
            return SystemArrow();
        debugf(NAME_Warning, TEXT("LoadCursorW: no system cursor %d"), ResourceId);
        return nullptr;
    }
    FWin32Cursor* Cursor = ResourceCursor(ResourceId);
    if (!Cursor)
        debugf(NAME_Warning, TEXT("LoadCursorW: no cursor resource %d"), ResourceId);
    return reinterpret_cast<HCURSOR>(Cursor);
}

HCURSOR SetCursor(HCURSOR Cursor)
{
    const HCURSOR Previous = CursorState().Shown;
    CursorState().Shown = Cursor;
    return Previous;
}

// Fails for null, for a shared cursor and for one already destroyed, as none of them is in the
// tracked list.
BOOL DestroyCursor(HCURSOR Handle)
{
    FCursorState& Cursors = CursorState();
    FWin32Cursor* Cursor = FindCursor(Handle);
    if (!Cursor)
        return FALSE;
    // Taken off the list before the delete, or the reset would delete it a second time.
    Cursors.Cursors.RemoveItem(Cursor);
    delete Cursor;
    return TRUE;
}

ULONG_PTR SetClassLongPtrW(HWND Window, INT Index, LONG_PTR Value)
{
    if (Index != GCLP_HCURSOR)
        return 0;
    FCursorState& Cursors = CursorState();
    const ULONG_PTR Previous = reinterpret_cast<ULONG_PTR>(Cursors.ClassCursor);
    // There is one slot, not one for each window: Win32Stub_GetClassCursor answers null for a
    // window other than the last one set.
    Cursors.ClassWindow = Window;
    Cursors.ClassCursor = reinterpret_cast<HCURSOR>(Value);
    return Previous;
}

HICON CreateIcon(HINSTANCE, INT Width, INT Height, BYTE, BYTE BitsPixel, const BYTE* AndBits, const BYTE* XorBits)
{
    if ((BitsPixel != 16 && BitsPixel != 32) || Width <= 0 || Height <= 0 || !XorBits)
        return nullptr;
    FWin32Cursor* Cursor = new FWin32Cursor;
    Cursor->Image = FImage(Width, Height);
    for (INT Y = 0; Y < Height; ++Y)
    {
        for (INT X = 0; X < Width; ++X)
        {
            FColor Pixel = DecodeXorPixel(XorBits, BitsPixel, Y * Width + X);
            // A set mask bit makes the pixel transparent; otherwise a 32-bit pixel keeps its own
            // alpha and a 16-bit one is opaque.
            if (MaskBitSet(AndBits, Width, X, Y))
                Pixel.A = 0;
            Cursor->Image.At(X, Y) = Pixel;
        }
    }
    return Track(Cursor);
}

HBITMAP CreateBitmap(INT Width, INT Height, UINT, UINT BitCount, const void* Bits)
{
    if ((BitCount != 1 && BitCount != 32) || Width <= 0 || Height <= 0)
        return nullptr;
    FWin32Bitmap* Bitmap = new FWin32Bitmap;
    Bitmap->Width = Width;
    Bitmap->Height = Height;
    Bitmap->BitCount = BitCount;
    // A mask of 17 x 2 takes 8 bytes, a 32-bit bitmap of that size 136; Bits must hold at least as
    // many.
    const INT Size = BitCount == 1 ? MaskRowBytes(Width) * Height : Width * Height * 4;
    // Zeroed first, so that without Bits a mask has no bit set and a colour bitmap is black.
    Bitmap->Bits.AddZeroed(Size);
    if (Bits)
        std::memcpy(Bitmap->Bits.GetData(), Bits, static_cast<size_t>(Size));
    CursorState().Bitmaps.AddItem(Bitmap);
    return reinterpret_cast<HBITMAP>(Bitmap);
}

BOOL DeleteObject(HBITMAP Handle)
{
    FWin32Bitmap* Bitmap = FindBitmap(Handle);
    if (!Bitmap)
        return FALSE;
    CursorState().Bitmaps.RemoveItem(Bitmap);
    delete Bitmap;
    return TRUE;
}

// Needs a 32-bit colour bitmap and a 1-bit mask of the same size, both still alive. The pixels are
// copied, so the caller keeps both bitmaps and may delete them afterwards.
HICON CreateIconIndirect(const ICONINFO* Info)
{
    const FWin32Bitmap* Color = Info ? FindBitmap(Info->hbmColor) : nullptr;
    const FWin32Bitmap* Mask = Info ? FindBitmap(Info->hbmMask) : nullptr;
    if (!Color || !Mask || Color->BitCount != 32 || Mask->BitCount != 1 || Color->Width != Mask->Width ||
        Color->Height != Mask->Height)
        return nullptr;
    FWin32Cursor* Cursor = new FWin32Cursor;
    Cursor->Image = FImage(Color->Width, Color->Height);
    Cursor->HotSpotX = static_cast<INT>(Info->xHotspot);
    Cursor->HotSpotY = static_cast<INT>(Info->yHotspot);
    for (INT Y = 0; Y < Color->Height; ++Y)
    {
        for (INT X = 0; X < Color->Width; ++X)
        {
            const BYTE* Pixel = Color->Bits.GetData() + (Y * Color->Width + X) * 4;
            // The mask alone decides, fully transparent or fully opaque; the colour bitmap's
            // fourth byte is not read.
            const BYTE Alpha = MaskBitSet(Mask->Bits.GetData(), Mask->Width, X, Y) ? 0 : 255;
            Cursor->Image.At(X, Y) = FColor(Pixel[2], Pixel[1], Pixel[0], Alpha);
        }
    }
    return Track(Cursor);
}

HWND GetDesktopWindow()
{
    static int Desktop;
    return reinterpret_cast<HWND>(&Desktop);
}

HDC GetDC(HWND)
{
    static int ScreenDc;
    return reinterpret_cast<HDC>(&ScreenDc);
}

INT ReleaseDC(HWND, HDC)
{
    return 1;
}

INT GetDeviceCaps(HDC, INT Index)
{
    return Index == BITSPIXEL ? CursorState().DesktopBits : 0;
}

// Answers null for a handle that is neither shared nor tracked, and reads the object only after
// that check. For a resource cursor the first call decodes the picture, so this is where a bad
// file is warned about.
const FWin32Cursor* Win32Stub_GetCursor(HCURSOR Cursor)
{
    FWin32Cursor* Shared = reinterpret_cast<FWin32Cursor*>(Cursor);
    FWin32Cursor* Found = CursorState().IsShared(Shared) ? Shared : FindCursor(Cursor);
    if (Found)
        DecodePendingPicture(*Found);
    return Found;
}

HCURSOR Win32Stub_GetShownCursor()
{
    return CursorState().Shown;
}

HCURSOR Win32Stub_GetClassCursor(HWND Window)
{
    return Window == CursorState().ClassWindow ? CursorState().ClassCursor : nullptr;
}

// Counts created cursors not yet destroyed; the shared ones are left out, so a caller that
// destroyed what it created sees 0.
INT Win32Stub_GetLiveCursorCount()
{
    return CursorState().Cursors.Num();
}

void Win32Stub_SetDesktopBits(INT Bits)
{
    CursorState().DesktopBits = Bits;
}

void Win32Stub_ResetCursors()
{
    CursorState().Reset();
}

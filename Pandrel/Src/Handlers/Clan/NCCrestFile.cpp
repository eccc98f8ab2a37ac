/*
 * Checks crest and emblem image files and rebuilds an accepted crest as a bitmap of a new height.
 * Headers are read from raw bytes at fixed offsets, after Holds has confirmed that the file is
 * long enough. A crest must be an uncompressed 8-bit bitmap, while an emblem may be a TGA or a
 * bitmap and is only classified. Failures come back as message numbers, with a specific one, where
 * there is one, before the general one.
 */
#include "Handlers/NCCrestFile.h"

#include <algorithm>

namespace
{
constexpr INT TgaHeaderSize = 18;
constexpr INT TgaTrueColor = 2;

// Little-endian fields; callers have checked that the file holds them.
INT ReadU16(const TArray<BYTE>& File, INT At)
{
    return File[At] | (File[At + 1] << 8);
}

INT ReadI32(const TArray<BYTE>& File, INT At)
{
    // The bytes are joined as DWORD to keep a top byte of 0x80 or more out of signed shifts. The
    // result can still be negative, so callers must range-check offsets.
    return static_cast<INT>(static_cast<DWORD>(File[At]) | (static_cast<DWORD>(File[At + 1]) << 8) |
                            (static_cast<DWORD>(File[At + 2]) << 16) | (static_cast<DWORD>(File[At + 3]) << 24));
}

void WriteI32(TArray<BYTE>& File, INT At, INT Value)
{
    for (INT Byte = 0; Byte < 4; ++Byte)
        File[At + Byte] = static_cast<BYTE>(static_cast<DWORD>(Value) >> (8 * Byte));
}

// Whether Count bytes from At lie inside the file (in 64 bits, so that no sum overflows).
UBOOL Holds(const TArray<BYTE>& File, SQWORD At, SQWORD Count)
{
    return At >= 0 && Count >= 0 && At + Count <= File.Num();
}
}

UBOOL NCCrestFile::ReadBitmapHeader(const TArray<BYTE>& File, BitmapInfoHeader& Out)
{
    if (!Holds(File, 0, ColorTableOffset) || File[0] != 'B' || File[1] != 'M')
        return 0;
    Out.FileSize = ReadI32(File, 2);
    Out.DataOffset = ReadI32(File, 10);
    Out.Width = ReadI32(File, 18);
    Out.Height = ReadI32(File, 22);
    Out.BitCount = ReadU16(File, 28);
    Out.Compression = ReadI32(File, 30);
    Out.ImageSize = ReadI32(File, 34);
    return 1;
}

// Returns 0 when the header passes. The test for both dimensions comes first, as the width test
// alone would hide a wrong height. Height is compared with its sign, so a top-down bitmap, stored
// with a negative height, is refused.
INT NCCrestFile::CheckCrestHeader(const BitmapInfoHeader& Header, INT Width)
{
    if (Header.Width != Width && Header.Height != CrestHeight)
        return BothDimensionsMsg;
    if (Header.Width != Width)
        return WidthMsg;
    if (Header.Height != CrestHeight)
        return HeightMsg;
    if (Header.BitCount != 8)
        return BitCountMsg;
    if (Header.Compression != 0)
        return CompressionMsg;
    return 0;
}

NCCrestFile::FCrestResult NCCrestFile::PrepareCrest(const TArray<BYTE>& File, INT Width, INT MaxFileSizeField,
                                                    INT FailureMsg)
{
    FCrestResult Result;
    BitmapInfoHeader Header;
    if (!ReadBitmapHeader(File, Header))
    {
        Result.Messages = {NotBitmapMsg, FailureMsg};
        return Result;
    }
    // The limit applies to the size field in the header, not to the number of bytes present; 0 or
    // less turns it off.
    if (MaxFileSizeField > 0 && Header.FileSize > MaxFileSizeField)
    {
        Result.Messages = {FailureMsg};
        return Result;
    }
    if (const INT Fault = CheckCrestHeader(Header, Width))
    {
        Result.Messages = {Fault, FailureMsg};
        return Result;
    }
    // The colour table fills the bytes before the rows, which must lie inside the file.
    if (Header.DataOffset < PixelOffset || !Holds(File, Header.DataOffset, SQWORD(Width) * CrestHeight))
    {
        Result.Messages = {NotBitmapMsg, FailureMsg};
        return Result;
    }
    // Counts one byte per pixel and no row padding, so Width has to be a multiple of four to match
    // the bitmap layout.
    const INT PreparedSize = PixelOffset + Width * PreparedHeight;
    Result.Bitmap.Add(PreparedSize);
    // Rows beyond the crest keep palette index 255. Bitmap rows run from the bottom up, so the
    // copied crest sits at the bottom with the filler above it.
    std::fill_n(Result.Bitmap.GetData(), PreparedSize, BYTE(0xFF));
    std::copy_n(File.GetData(), PixelOffset, Result.Bitmap.GetData());
    std::copy_n(File.GetData() + Header.DataOffset, Width * CrestHeight, Result.Bitmap.GetData() + PixelOffset);
    // The copied header still describes the input, so file size, pixel offset, height and image
    // size are rewritten for the new layout.
    WriteI32(Result.Bitmap, 2, PreparedSize);
    WriteI32(Result.Bitmap, 10, PixelOffset);
    WriteI32(Result.Bitmap, 22, PreparedHeight);
    WriteI32(Result.Bitmap, 34, Width * PreparedHeight);
    return Result;
}

INT NCCrestFile::CheckEmblemDimensions(INT Width, INT Height)
{
    if (Width != EmblemSize && Height != EmblemSize)
        return BothDimensionsMsg;
    if (Width != EmblemSize)
        return WidthMsg;
    if (Height != EmblemSize)
        return HeightMsg;
    return 0;
}

UBOOL NCCrestFile::IsTgaEmblem(const TArray<BYTE>& File, INT& Pending)
{
    if (!Holds(File, 0, TgaHeaderSize))
    {
        Pending = NotBitmapMsg;
        return 0;
    }
    if ((Pending = CheckEmblemDimensions(ReadU16(File, 12), ReadU16(File, 14))) != 0)
        return 0;
    const INT Depth = File[16];
    // Type 2 is uncompressed, which lets the size test below count on a fixed number of bytes per
    // pixel.
    if (File[2] != TgaTrueColor || (Depth != 24 && Depth != 32))
    {
        Pending = BitCountMsg;
        return 0;
    }
    // The identification text and the colour map come before the pixels.
    const SQWORD ColorMapBytes = SQWORD(ReadU16(File, 5)) * ((File[7] + 7) / 8);
    // Colour map entries are rounded up to whole bytes, so 15 bits take 2. The map counts only if
    // byte 1 is set.
    const SQWORD PixelsAt = TgaHeaderSize + File[0] + (File[1] ? ColorMapBytes : 0);
    if (!Holds(File, PixelsAt, SQWORD(EmblemSize) * EmblemSize * (Depth / 8)))
    {
        Pending = NotBitmapMsg;
        return 0;
    }
    return 1;
}

UBOOL NCCrestFile::IsBitmapEmblem(const TArray<BYTE>& File, INT& Pending)
{
    BitmapInfoHeader Header;
    if (!ReadBitmapHeader(File, Header))
    {
        Pending = NotBitmapMsg;
        return 0;
    }
    if (const INT Fault = CheckEmblemDimensions(Header.Width, Header.Height))
    {
        Pending = Fault;
        return 0;
    }
    if ((Header.BitCount != 24 && Header.BitCount != 32) || Header.Compression != 0)
    {
        Pending = BitCountMsg;
        return 0;
    }
    // Bitmap rows are padded to four bytes: 30 bytes of pixels take (30 + 3) / 4 * 4 = 32.
    const SQWORD RowBytes = (SQWORD(EmblemSize) * Header.BitCount / 8 + 3) / 4 * 4;
    if (Header.DataOffset < ColorTableOffset || !Holds(File, Header.DataOffset, RowBytes * EmblemSize))
    {
        Pending = NotBitmapMsg;
        return 0;
    }
    return 1;
}

NCCrestFile::FEmblemResult NCCrestFile::CheckEmblem(const TArray<BYTE>& File)
{
    FEmblemResult Result;
    INT Pending = 0;
    if (IsTgaEmblem(File, Pending))
        Result.Kind = EMBLEM_Tga;
    // A TGA has no signature at its start, so that test runs on any file. When the file begins
    // with BM, the bitmap test has the later word: it sets the kind on success and replaces the
    // pending message on failure.
    if (Holds(File, 0, 2) && File[0] == 'B' && File[1] == 'M')
    {
        INT BitmapPending = 0;
        if (IsBitmapEmblem(File, BitmapPending))
            Result.Kind = EMBLEM_Bitmap;
        else
            Pending = BitmapPending;
    }
    if (Result.Kind == EMBLEM_Rejected)
        Result.Messages = {Pending, EmblemFailedMsg};
    return Result;
}

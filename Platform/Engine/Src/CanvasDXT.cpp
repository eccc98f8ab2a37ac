// UCanvas's picture converters: a bitmap or TGA file decoded into pixels and written as a DDS
// texture of DXT1 or DXT3 blocks. Each 4 x 4 block takes the darkest and the brightest colour of
// its box as end points; every read is bounded by the file's length.
#include "Canvas.h"

#include "FileManager.h"

#include <algorithm>

namespace
{
// Bounds what a file header can make the decoders allocate. At this limit the DXT3 blocks take
// 1024 x 1024 x 16 bytes, which still fits an INT.
constexpr INT MaxPictureSide = 4096;

// Reads low byte first and tests no bounds; the caller must have shown with Holds that both bytes
// exist.
INT U16(const TArray<BYTE>& File, INT At)
{
    return File[At] | (File[At + 1] << 8);
}

INT I32(const TArray<BYTE>& File, INT At)
{
    // The bytes are joined as unsigned values, because the top byte can reach the sign bit. The
    // result may be negative, which the callers have to expect.
    return static_cast<INT>(static_cast<DWORD>(File[At]) | (static_cast<DWORD>(File[At + 1]) << 8) |
                            (static_cast<DWORD>(File[At + 2]) << 16) | (static_cast<DWORD>(File[At + 3]) << 24));
}

// Works in 64 bits so that an offset and a count taken from a file cannot wrap around in the sum.
// A negative offset is refused.
UBOOL Holds(const TArray<BYTE>& File, SQWORD At, SQWORD Count)
{
    return At >= 0 && Count >= 0 && At + Count <= File.Num();
}

UBOOL IsSide(INT Side)
{
    return Side > 0 && Side <= MaxPictureSide;
}

// An uncompressed bitmap: 8 bits with its colour table, 24 or 32 bits; rows bottom first unless
// the height is negative.
UBOOL DecodeBitmap(const TArray<BYTE>& File, FImage& Out)
{
    if (!Holds(File, 0, 54) || File[0] != 'B' || File[1] != 'M')
        return 0;
    const INT DataOffset = I32(File, 10);
    const INT Width = I32(File, 18);
    const INT RawHeight = I32(File, 22);
    const INT Bits = U16(File, 28);
    // Widened before the sign is changed, because the lowest INT has no positive counterpart in 32
    // bits. A height over the limit becomes 0, which IsSide then refuses.
    const SQWORD AbsoluteHeight = RawHeight < 0 ? -SQWORD(RawHeight) : SQWORD(RawHeight);
    const INT Height = AbsoluteHeight > MaxPictureSide ? 0 : static_cast<INT>(AbsoluteHeight);
    if (!IsSide(Width) || !IsSide(Height) || I32(File, 30) != 0 || (Bits != 8 && Bits != 24 && Bits != 32))
        return 0;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes and take up 16.
    const SQWORD RowBytes = (SQWORD(Width) * Bits / 8 + 3) / 4 * 4;
    // The pixel area and, for 8 bits, the table of 256 four-byte entries are checked once here, so
    // the loops can read without further tests. The table is expected right behind the 54 header
    // bytes.
    if (!Holds(File, DataOffset, RowBytes * Height) || (Bits == 8 && !Holds(File, 54, 1024)))
        return 0;
    Out = FImage(Width, Height);
    for (INT Row = 0; Row < Height; ++Row)
    {
        const INT Y = RawHeight < 0 ? Row : Height - 1 - Row;
        const BYTE* Source = File.GetData() + DataOffset + RowBytes * Row;
        for (INT X = 0; X < Width; ++X)
        {
            const BYTE* Pixel = Bits == 8 ? File.GetData() + 54 + 4 * Source[X] : Source + X * (Bits / 8);
            // Both pixels and table entries store blue first. Only the 32-bit form supplies an
            // alpha; the others become opaque.
            Out.At(X, Y) = FColor(Pixel[2], Pixel[1], Pixel[0], Bits == 32 ? Pixel[3] : 255);
        }
    }
    return 1;
}

// An uncompressed true-colour TGA of 24 or 32 bits; rows bottom first unless the descriptor says
// the origin is at the top.
UBOOL DecodeTga(const TArray<BYTE>& File, FImage& Out)
{
    if (!Holds(File, 0, 18) || File[2] != 2 || (File[16] != 24 && File[16] != 32))
        return 0;
    const INT Width = U16(File, 12);
    const INT Height = U16(File, 14);
    const INT Bytes = File[16] / 8;
    // The pixels follow the 18-byte header, the identification field and, if present, the colour
    // map. Map entries are rounded up to whole bytes: 256 entries of 15 bits take 512 bytes.
    const SQWORD PixelsAt = 18 + File[0] + (File[1] ? SQWORD(U16(File, 5)) * ((File[7] + 7) / 8) : 0);
    if (!IsSide(Width) || !IsSide(Height) || !Holds(File, PixelsAt, SQWORD(Width) * Height * Bytes))
        return 0;
    const UBOOL bTopFirst = (File[17] & 0x20) != 0;
    Out = FImage(Width, Height);
    for (INT Row = 0; Row < Height; ++Row)
    {
        const INT Y = bTopFirst ? Row : Height - 1 - Row;
        const BYTE* Source = File.GetData() + PixelsAt + SQWORD(Row) * Width * Bytes;
        for (INT X = 0; X < Width; ++X)
        {
            const BYTE* Pixel = Source + X * Bytes;
            Out.At(X, Y) = FColor(Pixel[2], Pixel[1], Pixel[0], Bytes == 4 ? Pixel[3] : 255);
        }
    }
    return 1;
}

// Keeps the top 5, 6 and 5 bits of the channels, so white packs to 0xFFFF.
WORD To565(INT R, INT G, INT B)
{
    return static_cast<WORD>(((R >> 3) << 11) | ((G >> 2) << 5) | (B >> 3));
}

// Scales by ratio instead of shifting, so the largest value comes back as a full 255; a red of 16
// becomes 16 * 255 / 31 = 131.
void Expand565(WORD Value, INT Out[3])
{
    Out[0] = ((Value >> 11) & 31) * 255 / 31;
    Out[1] = ((Value >> 5) & 63) * 255 / 63;
    Out[2] = (Value & 31) * 255 / 31;
}

// Writes the low byte first: 0x1234 with 2 bytes is stored as 0x34, 0x12.
void PutWord(TArray<BYTE>& Out, DWORD Value, INT Bytes)
{
    for (INT Byte = 0; Byte < Bytes; ++Byte)
        Out.AddItem(static_cast<BYTE>(Value >> (8 * Byte)));
}

// The colour part of a block: two 5:6:5 end points (the first the larger, for four colours) and
// a 2-bit index per pixel.
void EncodeColorBlock(const FColor (&Block)[16], TArray<BYTE>& Out)
{
    // The extremes are found per channel, so an end point can be a colour that no pixel has: a
    // block of pure red and pure blue gets magenta and black. The inverted start values let the
    // first pixel set both.
    INT Low[3] = {255, 255, 255}, High[3] = {0, 0, 0};
    for (const FColor& Pixel : Block)
    {
        const INT Channels[3] = {Pixel.R, Pixel.G, Pixel.B};
        for (INT C = 0; C < 3; ++C)
        {
            Low[C] = std::min(Low[C], Channels[C]);
            High[C] = std::max(High[C], Channels[C]);
        }
    }
    WORD First = To565(High[0], High[1], High[2]);
    WORD Second = To565(Low[0], Low[1], Low[2]);
    if (First < Second)
        std::swap(First, Second);
    INT Palette[4][3];
    Expand565(First, Palette[0]);
    Expand565(Second, Palette[1]);
    for (INT C = 0; C < 3; ++C)
    {
        // The two middle colours lie one third and two thirds of the way: end points of 255 and 0
        // give 170 and 85. They must match what a decoder derives, since only the end points are
        // stored.
        Palette[2][C] = (2 * Palette[0][C] + Palette[1][C]) / 3;
        Palette[3][C] = (Palette[0][C] + 2 * Palette[1][C]) / 3;
    }
    DWORD Indices = 0;
    for (INT Index = 0; Index < 16; ++Index)
    {
        const INT Channels[3] = {Block[Index].R, Block[Index].G, Block[Index].B};
        INT Best = 0, BestDistance = MAXINT;
        // Equal end points switch a DXT1 block to three colours, with index 3 meaning transparent
        // black, so only entry 0 is tried then.
        for (INT Entry = 0; Entry < (First == Second ? 1 : 4); ++Entry)
        {
            INT Distance = 0;
            for (INT C = 0; C < 3; ++C)
                Distance += (Channels[C] - Palette[Entry][C]) * (Channels[C] - Palette[Entry][C]);
            if (Distance < BestDistance)
            {
                BestDistance = Distance;
                Best = Entry;
            }
        }
        // Pixel 0 takes the lowest two bits; entry 3 for pixel 5 sets bits 10 and 11.
        Indices |= static_cast<DWORD>(Best) << (2 * Index);
    }
    PutWord(Out, First, 2);
    PutWord(Out, Second, 2);
    PutWord(Out, Indices, 4);
}

// The DDS file: "DDS ", the 124-byte header with the four-character code, then the blocks.
TArray<BYTE> EncodeDDS(const FImage& Picture, UBOOL bAlpha)
{
    const INT Width = Picture.GetWidth(), Height = Picture.GetHeight();
    // Rounded up, so a picture 5 pixels wide takes 2 blocks across.
    const INT BlocksWide = (Width + 3) / 4, BlocksHigh = (Height + 3) / 4;
    const INT BlockBytes = bAlpha ? 16 : 8;
    TArray<BYTE> Out;
    PutWord(Out, 0x20534444, 4);
    // The values from here to the first block make 31 words of 4 bytes, which is the 124 given
    // first; adding or dropping one shifts the blocks. Height comes before width, and the fifth
    // value is the size of all blocks together: 2 x 2 x 8 = 32 bytes for 5 x 5 pixels in DXT1.
    const DWORD Header[] = {124, 0x81007, DWORD(Height), DWORD(Width), DWORD(BlocksWide * BlocksHigh * BlockBytes), 0, 0};
    for (const DWORD Value : Header)
        PutWord(Out, Value, 4);
    for (INT Reserved = 0; Reserved < 11; ++Reserved)
        PutWord(Out, 0, 4);
    PutWord(Out, 32, 4);
    PutWord(Out, 4, 4);
    PutWord(Out, bAlpha ? 0x33545844 : 0x31545844, 4);
    for (INT Unused = 0; Unused < 5; ++Unused)
        PutWord(Out, 0, 4);
    PutWord(Out, 0x1000, 4);
    for (INT Unused = 0; Unused < 4; ++Unused)
        PutWord(Out, 0, 4);
    for (INT BlockY = 0; BlockY < BlocksHigh; ++BlockY)
    {
        for (INT BlockX = 0; BlockX < BlocksWide; ++BlockX)
        {
            FColor Block[16];
            for (INT Index = 0; Index < 16; ++Index)
            {
                // Blocks that reach past the picture repeat its last column or row: with a width
                // of 5 the second block reads x = 4 four times. This brings no foreign colour into
                // the end points.
                const INT X = std::min(BlockX * 4 + Index % 4, Width - 1);
                const INT Y = std::min(BlockY * 4 + Index / 4, Height - 1);
                Block[Index] = Picture.At(X, Y);
            }
            if (bAlpha)
            {
                // DXT3 puts 4 bits of alpha per pixel ahead of the colour part, with the even
                // pixel in the low half: alphas of 255 and 128 give the byte 0x8F.
                for (INT Pair = 0; Pair < 8; ++Pair)
                    Out.AddItem(static_cast<BYTE>((Block[2 * Pair].A >> 4) | (Block[2 * Pair + 1].A & 0xF0)));
            }
            EncodeColorBlock(Block, Out);
        }
    }
    return Out;
}

UBOOL WriteDDS(const FImage& Picture, UBOOL bAlpha, const TCHAR* Target, INT& OutSize)
{
    const TArray<BYTE> Bytes = EncodeDDS(Picture, bAlpha);
    if (!appSaveArrayToFile(Bytes, Target))
        return 0;
    // Set only after the file was written, so a failure leaves the 0 that the callers put there.
    OutSize = Bytes.Num();
    return 1;
}
}

UBOOL UCanvas::MakeBMPToDXT1(const TCHAR* Source, const TCHAR* Target, INT& OutSize, INT)
{
    TArray<BYTE> File;
    FImage Picture;
    OutSize = 0;
    // Each step runs only if the one before succeeded. The alpha of a 32-bit bitmap is not
    // written, since the 0 passed to WriteDDS selects DXT1.
    return appLoadFileToArray(File, Source) && DecodeBitmap(File, Picture) && WriteDDS(Picture, 0, Target, OutSize);
}

UBOOL UCanvas::MakeTextureToDXT3(const TCHAR* Source, const TCHAR* Target, INT& OutSize, INT, INT, INT)
{
    TArray<BYTE> File;
    FImage Picture;
    OutSize = 0;
    // Both decoders assign the picture only after the header has passed their tests, so a file
    // refused as a bitmap leaves nothing behind for the TGA attempt.
    return appLoadFileToArray(File, Source) && (DecodeBitmap(File, Picture) || DecodeTga(File, Picture)) &&
           WriteDDS(Picture, 1, Target, OutSize);
}

// NCCrestFile: the checks of a picture file the player chose as clan crest, alliance crest or
// emblem, and the crest bitmap brought into the shape the engine's converter takes. Files are read
// as the published Windows bitmap and Truevision TGA layouts (little-endian); every field is read
// only after the file is known to hold it, and the pixel rows a header promises must lie inside
// the file. Results name the system messages to show, in order.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// The fields of a bitmap's file and information headers that the checks read.
struct BitmapInfoHeader
{
    INT FileSize = 0;
    INT DataOffset = 0;
    INT Width = 0;
    INT Height = 0;
    INT BitCount = 0;
    INT Compression = 0;
    INT ImageSize = 0;
};

class PANDREL_API NCCrestFile
{
public:
    static constexpr INT FileHeaderSize = 14;
    static constexpr INT InfoHeaderSize = 40;
    static constexpr INT ColorTableSize = 1024;
    // Where a crest's colour table and pixel rows lie in a crest bitmap.
    static constexpr INT ColorTableOffset = FileHeaderSize + InfoHeaderSize;
    static constexpr INT PixelOffset = ColorTableOffset + ColorTableSize;
    static constexpr INT CrestHeight = 12;
    // The prepared crest has four more rows (the top of the picture) of colour index 255.
    static constexpr INT PreparedHeight = 16;
    static constexpr INT EmblemSize = 256;
    static constexpr INT AllianceCrestMaxFileSize = 3072;

    // System messages.
    static constexpr INT CannotOpenMsg = 528;
    static constexpr INT NotBitmapMsg = 2299;
    static constexpr INT BothDimensionsMsg = 3122;
    static constexpr INT WidthMsg = 2294;
    static constexpr INT HeightMsg = 2295;
    static constexpr INT BitCountMsg = 2298;
    static constexpr INT CompressionMsg = 2719;
    static constexpr INT AllianceCrestFailedMsg = 529;
    static constexpr INT ClanCrestFailedMsg = 211;
    static constexpr INT EmblemFailedMsg = 1478;

    // The bitmap headers when the file starts with "BM" and holds both headers.
    static UBOOL ReadBitmapHeader(const TArray<BYTE>& File, BitmapInfoHeader& Out);
    // The crest check of a header: 0 when it passes, else the message of the first fault.
    static INT CheckCrestHeader(const BitmapInfoHeader& Header, INT Width);

    struct FCrestResult
    {
        // Messages to show, in order; empty when the crest was accepted.
        TArray<INT> Messages;
        // The prepared bitmap: Width x 16 pixels.
        TArray<BYTE> Bitmap;
    };
    // Checks a crest file of that width and prepares its bitmap. MaxFileSizeField: the largest
    // file size the header may state (0: no limit); FailureMsg: the picture's failure message.
    static FCrestResult PrepareCrest(const TArray<BYTE>& File, INT Width, INT MaxFileSizeField, INT FailureMsg);

    enum EEmblemKind
    {
        EMBLEM_Rejected,
        EMBLEM_Tga,
        EMBLEM_Bitmap,
    };
    struct FEmblemResult
    {
        EEmblemKind Kind = EMBLEM_Rejected;
        TArray<INT> Messages;
    };
    // A 256 x 256 true-colour TGA (uncompressed) or bitmap (no compression) whose pixels the file
    // holds.
    static FEmblemResult CheckEmblem(const TArray<BYTE>& File);

private:
    static INT CheckEmblemDimensions(INT Width, INT Height);
    static UBOOL IsTgaEmblem(const TArray<BYTE>& File, INT& Pending);
    static UBOOL IsBitmapEmblem(const TArray<BYTE>& File, INT& Pending);
};

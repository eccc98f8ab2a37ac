// pandrel-sample-font: makes the sample bitmap font of Data: a pixel font of 5 x 7 glyphs (lower
// case letters reach one row further down), white on clear, in cells of 6 x 9 texels, and its
// glyph file in the "v1.0" format the module's bitmap fonts read.
//
//     pandrel-sample-font DATA_FOLDER           writes the two files below DATA_FOLDER
//     pandrel-sample-font --check DATA_FOLDER   exits 1 when the files there differ from what it makes
//
// Files: Fonts/SamplePixel.fnt, and the texture "QvFont.Sample.Pixel" (Textures/QvFont/Sample/Pixel.png).
// The glyph file holds three character sets: the codes 32 to 64 (blank, punctuation and digits),
// 65 to 90 and 97 to 122; a code of the first set that has no picture below has no glyph.
// Header value A is the line height (9), B the baseline's distance from the top of a line (8).
#include "Core.h"
#include "Engine.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace
{
// Five columns of picture and one clear column on the right, which keeps letters apart when they
// are drawn side by side.
constexpr INT CellWidth = 6;
// One clear row above the picture and up to eight picture rows, so 'g' fills its cell to the
// bottom; a ninth row would land in the cell below.
constexpr INT CellHeight = 9;
// The blank's width in the glyph file, narrower than a cell. Its picture is empty, so only this
// number gives it room.
constexpr INT BlankAdvance = 4;
constexpr INT Columns = 16;
constexpr INT LineHeight = 9;
// The clear row and the seven rows of an ordinary picture make 8; the eighth row of 'g' or 'p'
// lies below the baseline.
constexpr INT Baseline = 8;
constexpr const TCHAR* GlyphFile = TEXT("Fonts/SamplePixel.fnt");
constexpr const TCHAR* TextureFile = TEXT("Textures/QvFont/Sample/Pixel.png");

// A run of consecutive character codes, which also get consecutive cells in the texture and
// consecutive records in the glyph file.
struct FCharSet
{
    INT First;
    INT Count;
};
// Cells are numbered through all the sets in this order: the blank is cell 0, 'A' is 33 and 'a' is
// 59. Reordering or resizing a set therefore moves glyphs in both output files.
constexpr FCharSet Sets[] = {{32, 33}, {65, 26}, {97, 26}};

// Rows of five pixels, "#" set, from the top of the glyph (one row below the top of its cell);
// a glyph has seven rows, or eight when it reaches below the line.
const std::map<char, const char*>& Pictures()
{
    // Built on the first call and kept for the whole run. A '|' parts two rows, with none after
    // the last. The blank is listed although it has nothing to paint, because being in this map is
    // what gives a code a width.
    static const std::map<char, const char*> Glyphs = {
        {' ', ""},
        {'!', "..#..|..#..|..#..|..#..|..#..|.....|..#.."},
        {'%', "##..#|##..#|...#.|..#..|.#...|#..##|#..##"},
        {'\'', "..#..|..#..|.#...|.....|.....|.....|....."},
        {'(', "...#.|..#..|.#...|.#...|.#...|..#..|...#."},
        {')', ".#...|..#..|...#.|...#.|...#.|..#..|.#..."},
        {'+', ".....|..#..|..#..|#####|..#..|..#..|....."},
        {',', ".....|.....|.....|.....|.##..|..#..|.#..."},
        {'-', ".....|.....|.....|#####|.....|.....|....."},
        {'.', ".....|.....|.....|.....|.....|.##..|.##.."},
        {'/', "....#|....#|...#.|..#..|.#...|#....|#...."},
        {'0', ".###.|#...#|#..##|#.#.#|##..#|#...#|.###."},
        {'1', "..#..|.##..|..#..|..#..|..#..|..#..|.###."},
        {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"},
        {'3', "#####|...#.|..#..|...#.|....#|#...#|.###."},
        {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."},
        {'5', "#####|#....|####.|....#|....#|#...#|.###."},
        {'6', "..##.|.#...|#....|####.|#...#|#...#|.###."},
        {'7', "#####|....#|...#.|..#..|.#...|.#...|.#..."},
        {'8', ".###.|#...#|#...#|.###.|#...#|#...#|.###."},
        {'9', ".###.|#...#|#...#|.####|....#|...#.|.##.."},
        {':', ".....|.##..|.##..|.....|.##..|.##..|....."},
        {';', ".....|.##..|.##..|.....|.##..|..#..|.#..."},
        {'=', ".....|.....|#####|.....|#####|.....|....."},
        {'?', ".###.|#...#|....#|...#.|..#..|.....|..#.."},
        {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"},
        {'B', "####.|#...#|#...#|####.|#...#|#...#|####."},
        {'C', ".###.|#...#|#....|#....|#....|#...#|.###."},
        {'D', "###..|#..#.|#...#|#...#|#...#|#..#.|###.."},
        {'E', "#####|#....|#....|####.|#....|#....|#####"},
        {'F', "#####|#....|#....|####.|#....|#....|#...."},
        {'G', ".###.|#...#|#....|#.###|#...#|#...#|.####"},
        {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
        {'I', ".###.|..#..|..#..|..#..|..#..|..#..|.###."},
        {'J', "..###|...#.|...#.|...#.|...#.|#..#.|.##.."},
        {'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#"},
        {'L', "#....|#....|#....|#....|#....|#....|#####"},
        {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
        {'N', "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#"},
        {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."},
        {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
        {'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#"},
        {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
        {'S', ".####|#....|#....|.###.|....#|....#|####."},
        {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
        {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."},
        {'V', "#...#|#...#|#...#|#...#|#...#|.#.#.|..#.."},
        {'W', "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#."},
        {'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
        {'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.."},
        {'Z', "#####|....#|...#.|..#..|.#...|#....|#####"},
        {'a', ".....|.....|.###.|....#|.####|#...#|.####"},
        {'b', "#....|#....|#.##.|##..#|#...#|#...#|####."},
        {'c', ".....|.....|.###.|#....|#....|#...#|.###."},
        {'d', "....#|....#|.##.#|#..##|#...#|#...#|.####"},
        {'e', ".....|.....|.###.|#...#|#####|#....|.###."},
        {'f', "..##.|.#..#|.#...|###..|.#...|.#...|.#..."},
        {'g', ".....|.....|.####|#...#|#...#|.####|....#|.###."},
        {'h', "#....|#....|#.##.|##..#|#...#|#...#|#...#"},
        {'i', "..#..|.....|.##..|..#..|..#..|..#..|.###."},
        {'j', "...#.|.....|..##.|...#.|...#.|...#.|#..#.|.##.."},
        {'k', "#....|#....|#..#.|#.#..|##...|#.#..|#..#."},
        {'l', ".##..|..#..|..#..|..#..|..#..|..#..|.###."},
        {'m', ".....|.....|##.#.|#.#.#|#.#.#|#...#|#...#"},
        {'n', ".....|.....|#.##.|##..#|#...#|#...#|#...#"},
        {'o', ".....|.....|.###.|#...#|#...#|#...#|.###."},
        {'p', ".....|.....|####.|#...#|#...#|####.|#....|#...."},
        {'q', ".....|.....|.##.#|#..##|#...#|.####|....#|....#"},
        {'r', ".....|.....|#.##.|##..#|#....|#....|#...."},
        {'s', ".....|.....|.###.|#....|.###.|....#|####."},
        {'t', ".#...|.#...|###..|.#...|.#...|.#..#|..##."},
        {'u', ".....|.....|#...#|#...#|#...#|#..##|.##.#"},
        {'v', ".....|.....|#...#|#...#|#...#|.#.#.|..#.."},
        {'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
        {'x', ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#"},
        {'y', ".....|.....|#...#|#...#|#...#|.####|....#|.###."},
        {'z', ".....|.....|#####|...#.|..#..|.#...|#####"},
    };
    return Glyphs;
}

// Counts a cell for each code of the sets, drawn or not: 33 + 26 + 26 = 85. MakeFont sizes the
// texture by this number and its loop uses up exactly as many cells.
INT CellCount()
{
    INT Count = 0;
    for (const FCharSet& Set : Sets)
        Count += Set.Count;
    return Count;
}

// Paints the picture into its cell, one row below the top of the cell.
void PaintGlyph(FImage& Texture, INT Cell, const char* Picture)
{
    // Cells run from left to right, then down. 'A' in cell 33 is column 1 of row 2, so Left is 6
    // and Top is 2 * 9 + 1 = 19.
    const INT Left = (Cell % Columns) * CellWidth;
    const INT Top = (Cell / Columns) * CellHeight + 1;
    INT Row = 0, Column = 0;
    for (const char* Pixel = Picture; *Pixel; ++Pixel)
    {
        // The separator stands for no pixel, so it skips the column step below; the next row
        // starts again at the cell's left edge.
        if (*Pixel == '|')
        {
            ++Row;
            Column = 0;
            continue;
        }
        // Other characters leave the texel as it was, so the picture relies on a clear texture. It
        // must also keep to five columns and eight rows, or it would paint outside its own part of
        // the cell.
        if (*Pixel == '#')
            Texture.At(Left + Column, Top + Row) = FColor(255, 255, 255, 255);
        ++Column;
    }
}

// Appends the value as four bytes, the lowest first, whatever the machine's own byte order: 33
// becomes 21 00 00 00 in hexadecimal.
void Write(TArray<BYTE>& Bytes, INT Value)
{
    for (INT Shift = 0; Shift < 32; Shift += 8)
        Bytes.AddItem(static_cast<BYTE>(static_cast<DWORD>(Value) >> Shift));
}

// Replaces Texture but appends to Glyphs, which must therefore come in empty. The glyph data is 16
// bytes of header, 8 for each set and 16 for each code: 16 + 24 + 1360 = 1400 bytes.
void MakeFont(FImage& Texture, TArray<BYTE>& Glyphs)
{
    const INT Cells = CellCount();
    // Rounds the rows up so that a partly filled last row has room: (85 + 15) / 16 gives 6 rows, a
    // texture of 96 x 54 texels. The division has to come before the multiplication by the cell
    // height.
    Texture = FImage(Columns * CellWidth, (Cells + Columns - 1) / Columns * CellHeight);
    for (const char Tag : {'v', '1', '.', '0'})
        Glyphs.AddItem(static_cast<BYTE>(Tag));
    Write(Glyphs, LineHeight);
    Write(Glyphs, Baseline);
    Write(Glyphs, static_cast<INT>(std::size(Sets)));
    // Runs on from set to set; starting again at 0 would paint the letters over the punctuation.
    INT Cell = 0;
    for (const FCharSet& Set : Sets)
    {
        Write(Glyphs, Set.First);
        Write(Glyphs, Set.Count);
        // Cell advances for a code without a picture too, so its cell stays empty and the cells
        // keep matching CellCount.
        for (INT Code = Set.First; Code < Set.First + Set.Count; ++Code, ++Cell)
        {
            const auto Found = Pictures().find(static_cast<char>(Code));
            const UBOOL bDrawn = Found != Pictures().end();
            if (bDrawn)
                PaintGlyph(Texture, Cell, Found->second);
            // Each record is left, width, top, height: 6, 6, 18, 9 for 'A', and 12, 0, 0, 0 for
            // the double quote, which has no picture. The top is the cell's, not the picture's, so
            // the clear row counts as part of the glyph, as Baseline expects.
            Write(Glyphs, (Cell % Columns) * CellWidth);
            Write(Glyphs, bDrawn ? (Code == ' ' ? BlankAdvance : CellWidth) : 0);
            Write(Glyphs, (Cell / Columns) * CellHeight);
            Write(Glyphs, bDrawn ? CellHeight : 0);
        }
    }
}

// Only reads the folder; the result becomes the exit code of the program.
int Check(const FString& Folder, const FImage& Texture, const TArray<BYTE>& Glyphs)
{
    TArray<BYTE> StoredGlyphs;
    FImage StoredTexture;
    if (!appLoadFileToArray(StoredGlyphs, *(Folder * GlyphFile)) || !appReadPng(Folder * TextureFile, StoredTexture))
    {
        std::fprintf(stderr, "pandrel-sample-font: the sample font files cannot be read\n");
        return 1;
    }
    // The glyph file is compared byte for byte, but the texture as a decoded image, so a PNG that
    // is merely compressed differently still matches.
    if (StoredGlyphs != Glyphs || !(StoredTexture == Texture))
    {
        std::fprintf(stderr, "pandrel-sample-font: the sample font files differ from what the generator makes\n");
        return 1;
    }
    return 0;
}
}

int main(int ArgCount, char** Args)
{
    // A third argument is accepted only together with the option; other argument counts end in the
    // usage text and exit code 2.
    const bool bCheck = ArgCount == 3 && std::strcmp(Args[1], "--check") == 0;
    if (ArgCount != 2 && !bCheck)
    {
        std::fprintf(stderr, "usage: pandrel-sample-font [--check] DATA_FOLDER\n");
        return 2;
    }
    // The folder is the last argument in both forms of the command.
    const FString Folder = FString::FromUtf8(Args[ArgCount - 1]);
    FImage Texture;
    TArray<BYTE> Glyphs;
    MakeFont(Texture, Glyphs);
    if (bCheck)
        return Check(Folder, Texture, Glyphs);
    GFileManager->MakeDirectory(*(Folder * TEXT("Textures/QvFont/Sample")), 1);
    // The glyph file goes first; when it cannot be saved, the texture is not written.
    if (!appSaveArrayToFile(Glyphs, *(Folder * GlyphFile)) || !appWritePng(Folder * TextureFile, Texture))
    {
        std::fprintf(stderr, "pandrel-sample-font: cannot write the sample font files\n");
        return 1;
    }
    return 0;
}

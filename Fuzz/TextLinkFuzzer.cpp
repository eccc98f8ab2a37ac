// The link markup of chat and typed text: a line read into pieces and written back must read as
// the same pieces, and pieces made from fuzzed fields must read back exactly as written, whatever
// their titles and addresses hold (markers, delimiters, tabs, text shaped like a link).
//
// Input: UTF-8. The whole input is first read as a line. Then every line of it makes one piece:
// its first character picks the kind (its code modulo 4, plus 1), the second the link type (modulo
// 8), the third the id, class id and colour, the fourth the relation and level; the rest is the
// title, and for a web link also the address.
#include "Core.h"
#include "TextControls/TextLinkInfo.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The id each kind is read back by; a link takes any other value.
INT IDOfKind(INT Kind, TCHAR Seed)
{
    switch (Kind)
    {
    case TEXTLINK_Plain:
        return 0;
    case TEXTLINK_Styled:
        return -1;
    case TEXTLINK_WebLink:
        return -2;
    default:
        return 1 + Seed;
    }
}

TextLinkInfo PieceOf(const FString& Line)
{
    auto At = [&Line](INT Index) { return Index < Line.Len() ? Line[Index] : TCHAR(0); };
    const INT Kind = 1 + At(0) % 4;
    const INT Color = static_cast<INT>(static_cast<DWORD>(At(2)) * 0x10001u);
    TextLinkInfo Piece(At(1) % 8, IDOfKind(Kind, At(2)), Color, Line.Mid(4), Kind, At(3) % 3);
    Piece.ClassID = At(2);
    Piece.Relation = At(3);
    Piece.Level = -At(3);
    Piece.URL = Line.Mid(4);
    return Piece;
}

FString Without(const FString& Text, UBOOL bDelimiterToo)
{
    FString Clean;
    for (const TCHAR Ch : Text.View())
    {
        if (Ch != TextLinkMarker && (!bDelimiterToo || Ch != 0x1B))
            Clean += Ch;
    }
    return Clean;
}

// A piece as its written form holds it: texts without markers (a link's also without delimiters),
// and only the fields its kind writes.
TextLinkInfo AsWritten(const TextLinkInfo& Piece)
{
    if (Piece.Kind == TEXTLINK_Plain)
        return TextLinkInfo(0, 0, 0, Without(Piece.Title, 0), TEXTLINK_Plain, 0);
    TextLinkInfo Written(Piece.Type, Piece.ID, Piece.Color, Without(Piece.Title, 1), Piece.Kind, Piece.Underline);
    if (Piece.Kind == TEXTLINK_WebLink)
    {
        Written.Color = Written.Underline = 0;
        Written.URL = Without(Piece.URL, 1);
        return Written;
    }
    Written.ClassID = Piece.ClassID;
    if (Piece.Type == 3)
    {
        Written.Relation = Piece.Relation;
        Written.Level = Piece.Level;
    }
    return Written;
}

// What the pieces read back as: plain runs side by side as one, an empty one not at all.
TArray<TextLinkInfo> ExpectedOf(const TArray<TextLinkInfo>& Pieces)
{
    TArray<TextLinkInfo> Out;
    for (const TextLinkInfo& Source : Pieces)
    {
        const TextLinkInfo Piece = AsWritten(Source);
        if (Piece.Kind == TEXTLINK_Plain && Piece.Title.IsEmpty())
            continue;
        if (Piece.Kind == TEXTLINK_Plain && Out.Num() > 0 && Out.Last().Kind == TEXTLINK_Plain)
            Out.Last().Title += Piece.Title;
        else
            Out.AddItem(Piece);
    }
    return Out;
}

UBOOL SamePiece(const TextLinkInfo& A, const TextLinkInfo& B)
{
    return A.Kind == B.Kind && A.Type == B.Type && A.ID == B.ID && A.ClassID == B.ClassID && A.Color == B.Color &&
           A.Underline == B.Underline && A.Title == B.Title && A.URL == B.URL && A.Relation == B.Relation &&
           A.Level == B.Level;
}

// Writes the pieces as one line and reads it again.
void ExpectReadBack(const TArray<TextLinkInfo>& Pieces, const char* What)
{
    FString Line;
    for (const TextLinkInfo& Piece : Pieces)
    {
        FString Written;
        Piece.MakeTextLink(Written, 1);
        Line += Written;
    }
    const TArray<TextLinkInfo> Expected = ExpectedOf(Pieces);
    TArray<TextLinkInfo> Read;
    TextLinkInfo::ParseTextLinks(Line, Read);
    UBOOL bSame = Read.Num() == Expected.Num();
    for (INT Index = 0; bSame && Index < Read.Num(); ++Index)
        bSame = SamePiece(Read[Index], Expected[Index]);
    if (bSame)
        return;
    std::fprintf(stderr, "%s: %d pieces written, %d read back\n", What, Expected.Num(), Read.Num());
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Input = FString::FromUtf8(std::string(reinterpret_cast<const char*>(Data), Size));
    TArray<TextLinkInfo> Read;
    TextLinkInfo::ParseTextLinks(Input, Read);
    ExpectReadBack(Read, "a line read and written again");

    TArray<FString> Lines;
    Input.ParseIntoArray(TEXT("\n"), &Lines);
    TArray<TextLinkInfo> Made;
    for (const FString& Line : Lines)
        Made.AddItem(PieceOf(Line));
    ExpectReadBack(Made, "pieces made from the lines");
    return 0;
}

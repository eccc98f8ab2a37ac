// The engine's file digest: SHA-1 (FIPS 180-4) over the bytes of a file.
#include "FileManager.h"
#include "GameEngine.h"

#include <array>
#include <cstdint>

namespace
{
// Bits must be 1 to 31; with 0 the right shift would be by 32, which is undefined.
uint32_t RotateLeft(uint32_t Value, int Bits)
{
    return (Value << Bits) | (Value >> (32 - Bits));
}

// Runs one 64-byte block through the state.
void DigestBlock(std::array<uint32_t, 5>& State, const BYTE* Block)
{
    uint32_t Words[80];
    // Bytes are joined high byte first whatever the host's order: 61 62 63 80 becomes 0x61626380.
    for (int Index = 0; Index < 16; ++Index)
        Words[Index] = (uint32_t(Block[Index * 4]) << 24) | (uint32_t(Block[Index * 4 + 1]) << 16) |
                       (uint32_t(Block[Index * 4 + 2]) << 8) | uint32_t(Block[Index * 4 + 3]);
    for (int Index = 16; Index < 80; ++Index)
        Words[Index] = RotateLeft(Words[Index - 3] ^ Words[Index - 8] ^ Words[Index - 14] ^ Words[Index - 16], 1);
    uint32_t A = State[0], B = State[1], C = State[2], D = State[3], E = State[4];
    for (int Index = 0; Index < 80; ++Index)
    {
        uint32_t Mix = 0;
        uint32_t Constant = 0;
        if (Index < 20)
        {
            // Takes the bit of C where B has a 1, and the bit of D where it has a 0.
            Mix = (B & C) | (~B & D);
            Constant = 0x5A827999;
        }
        else if (Index < 40)
        {
            Mix = B ^ C ^ D;
            Constant = 0x6ED9EBA1;
        }
        else if (Index < 60)
        {
            // Each bit is the majority of the three.
            Mix = (B & C) | (B & D) | (C & D);
            Constant = 0x8F1BBCDC;
        }
        else
        {
            Mix = B ^ C ^ D;
            Constant = 0xCA62C1D6;
        }
        const uint32_t Next = RotateLeft(A, 5) + Mix + E + Constant + Words[Index];
        E = D;
        D = C;
        C = RotateLeft(B, 30);
        B = A;
        A = Next;
    }
    // Adding to the old state chains the blocks, so they must be digested in file order.
    State[0] += A;
    State[1] += B;
    State[2] += C;
    State[3] += D;
    State[4] += E;
}
}

// Returns 40 lowercase hex digits, or an empty string when the file cannot be loaded.
FString UGameEngine::GetFileSHA1(const TCHAR* Filename)
{
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename))
        return FString();
    // The length must be taken before padding makes Bytes longer.
    const QWORD BitLength = static_cast<QWORD>(Bytes.Num()) * 8;
    // The message, a 1 bit, zeros up to 56 bytes of the last block, then the length in bits.
    Bytes.AddItem(0x80);
    // Three bytes grow to 4 with the marker, to 56 with zeros and to 64 with the length. Sixty
    // bytes pass 56 with the marker, so zeros run on to 120 and the message takes two blocks.
    while (Bytes.Num() % 64 != 56)
        Bytes.AddItem(0);
    for (int Shift = 56; Shift >= 0; Shift -= 8)
        Bytes.AddItem(static_cast<BYTE>(BitLength >> Shift));
    std::array<uint32_t, 5> State = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    for (INT Offset = 0; Offset < Bytes.Num(); Offset += 64)
        DigestBlock(State, Bytes.GetData() + Offset);
    FString Text;
    // The fixed width keeps the leading zeros of each word.
    for (uint32_t Word : State)
        Text += FString::Printf(TEXT("%08x"), Word);
    return Text;
}

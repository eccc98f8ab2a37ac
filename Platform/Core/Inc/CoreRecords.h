// Small value records of the host: vectors, rotators, colours, planes and the script record of
// a 64-bit integer.
#pragma once

#include "CoreTypes.h"

struct FVector
{
    FLOAT X = 0, Y = 0, Z = 0;

    constexpr FVector() = default;
    constexpr FVector(FLOAT InX, FLOAT InY, FLOAT InZ) : X(InX), Y(InY), Z(InZ) {}
    bool operator==(const FVector&) const = default;
};

// Angles in the host's 16-bit units (65536 per turn).
struct FRotator
{
    INT Pitch = 0, Yaw = 0, Roll = 0;
    bool operator==(const FRotator&) const = default;
};

// Four 8-bit channels laid out blue, green, red, alpha; as a 32-bit value alpha is the top byte.
struct FColor
{
    BYTE B = 0, G = 0, R = 0, A = 0;

    FColor() = default;
    FColor(BYTE InR, BYTE InG, BYTE InB, BYTE InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    static FColor FromDWORD(DWORD Value)
    {
        return FColor(static_cast<BYTE>(Value >> 16), static_cast<BYTE>(Value >> 8), static_cast<BYTE>(Value),
                      static_cast<BYTE>(Value >> 24));
    }
    DWORD DWColor() const
    {
        return (static_cast<DWORD>(A) << 24) | (static_cast<DWORD>(R) << 16) | (static_cast<DWORD>(G) << 8) | B;
    }
    bool operator==(const FColor&) const = default;
};
static_assert(sizeof(FColor) == 4);

struct FPlane
{
    FLOAT X = 0, Y = 0, Z = 0, W = 0;
    bool operator==(const FPlane&) const = default;
};

// The script record of a 64-bit integer: the high word first, then the low word (taken as unsigned).
struct FINT64
{
    INT HighValue = 0;
    INT LowValue = 0;

    FINT64() = default;
    explicit FINT64(SQWORD Value)
        : HighValue(static_cast<INT>(static_cast<QWORD>(Value) >> 32)),
          LowValue(static_cast<INT>(static_cast<DWORD>(static_cast<QWORD>(Value))))
    {
    }
    SQWORD Get() const
    {
        return static_cast<SQWORD>((static_cast<QWORD>(static_cast<DWORD>(HighValue)) << 32) |
                                   static_cast<DWORD>(LowValue));
    }
    bool operator==(const FINT64&) const = default;
};
static_assert(sizeof(FINT64) == 8);

// Reads values of every type, chosen by the input itself, from a memory reader over the input
// until the reader reports an error; every value read is written and read back unchanged.
#include "Core.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Round trip for one type: the value from the shared reader is written to a fresh array, and a
// second reader over that array must give it back. A failed read just returns, leaving the error
// for the caller's loop to see.
template <typename T>
void ReadAndCheck(FArchive& Reader)
{
    T Value{};
    Reader << Value;
    // Tested before the error check, so even a failed read may not move the position past the end.
    if (Reader.Tell() > Reader.TotalSize())
        std::abort();
    if (Reader.IsError())
        return;
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Writer << Value;
    FBufferReader Again(Bytes);
    T Copy{};
    Again << Copy;
    // Comparing bytes instead of using == lets a NaN float pass, as it never equals itself.
    if (Again.IsError() || Again.Tell() != Again.TotalSize() || std::memcmp(&Copy, &Value, sizeof(T)) != 0)
        std::abort();
}

// Strings need their own version because memcmp would compare the FString objects, not their text.
template <>
void ReadAndCheck<FString>(FArchive& Reader)
{
    FString Value;
    Reader << Value;
    // A failed string read must also leave the value empty.
    if (Reader.Tell() > Reader.TotalSize() || (Reader.IsError() && !Value.IsEmpty()))
        std::abort();
    if (Reader.IsError())
        return;
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Writer << Value;
    FBufferReader Again(Bytes);
    FString Copy;
    Again << Copy;
    if (Again.IsError() || !Copy.Equals(Value))
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FBufferReader Reader(Data, static_cast<INT>(Size));
    // Each pass consumes a kind byte, so the loop relies on reading past the end raising the
    // error.
    while (!Reader.IsError())
    {
        BYTE Kind = 0;
        Reader << Kind;
        // For example, 20 % 11 = 9 picks FString, and a remainder of 10 falls to FCompactIndex.
        switch (Kind % 11)
        {
        case 0: ReadAndCheck<BYTE>(Reader); break;
        case 1: ReadAndCheck<SWORD>(Reader); break;
        case 2: ReadAndCheck<WORD>(Reader); break;
        case 3: ReadAndCheck<INT>(Reader); break;
        case 4: ReadAndCheck<DWORD>(Reader); break;
        case 5: ReadAndCheck<SQWORD>(Reader); break;
        case 6: ReadAndCheck<QWORD>(Reader); break;
        case 7: ReadAndCheck<FLOAT>(Reader); break;
        case 8: ReadAndCheck<DOUBLE>(Reader); break;
        case 9: ReadAndCheck<FString>(Reader); break;
        default: ReadAndCheck<FCompactIndex>(Reader); break;
        }
    }
    return 0;
}

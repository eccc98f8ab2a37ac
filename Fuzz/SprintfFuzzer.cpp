// Formats the input, read as UTF-16 text (pairs of bytes, low byte first), through appFormat with
// typed arguments: whatever a conversion asks for, it gets a value of that type, so no format can
// make the formatter misread an argument.
#include "App.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace
{
// Hands out fixed edge values of each kind in turn.
class FFuzzArgs final : public FPrintfArgs
{
public:
    SQWORD NextSigned(ESize) override { return Pick(Signed, SignedIndex); }
    QWORD NextUnsigned(ESize) override { return Pick(Unsigned, UnsignedIndex); }
    DOUBLE NextDouble() override { return Pick(Doubles, DoubleIndex); }
    const TCHAR* NextString() override { return Pick(Strings, StringIndex); }
    const void* NextPointer() override { return Pick(Pointers, PointerIndex); }

private:
    template <typename T, SIZE_T N>
    static T Pick(const T (&Values)[N], SIZE_T& Index)
    {
        return Values[Index++ % N];
    }

    static constexpr SQWORD Signed[] = {0, -1, 42, std::numeric_limits<INT>::min(), std::numeric_limits<SQWORD>::min(),
                                        std::numeric_limits<SQWORD>::max(), 0x1F600, 0xD800};
    static constexpr QWORD Unsigned[] = {0, 1, 0xFFFFFFFFu, std::numeric_limits<QWORD>::max(), QWORD(1) << 32};
    static constexpr DOUBLE Doubles[] = {0.0, -0.0, 1.5, -1e300, 5e-324, std::numeric_limits<DOUBLE>::max(),
                                         std::numeric_limits<DOUBLE>::infinity(), std::numeric_limits<DOUBLE>::quiet_NaN()};
    static constexpr const TCHAR* Strings[] = {TEXT("text"), nullptr, TEXT(""), TEXT("한국어 \U0001F600"), TEXT("%d%s%n")};
    static constexpr const void* Pointers[] = {nullptr, Signed, Doubles};

    SIZE_T SignedIndex = 0;
    SIZE_T UnsignedIndex = 0;
    SIZE_T DoubleIndex = 0;
    SIZE_T StringIndex = 0;
    SIZE_T PointerIndex = 0;
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    std::vector<TCHAR> Format(Size / 2 + 1, 0);
    for (size_t i = 0; i + 1 < Size; i += 2)
        Format[i / 2] = static_cast<TCHAR>(Data[i] | (Data[i + 1] << 8));

    FFuzzArgs Args;
    const FString Text = appFormat(Format.data(), Args);

    // Text without any '%' comes out as it went in.
    bool bHasPercent = false;
    for (const TCHAR* P = Format.data(); *P; ++P)
        bHasPercent = bHasPercent || *P == u'%';
    if (!bHasPercent && !(Text.View() == std::u16string_view(Format.data())))
        std::abort();
    return 0;
}

// Basic types of the host engine: fixed-width integers, the UTF-16 character type and the
// export macro of the platform library.
#pragma once

#include <cstddef>
#include <cstdint>

#define CORE_API __attribute__((visibility("default")))

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using INT = int32_t;
using UINT = uint32_t;
using SWORD = int16_t;
using SQWORD = int64_t;
using QWORD = uint64_t;
using FLOAT = float;
using DOUBLE = double;
using UBOOL = uint32_t;
using ANSICHAR = char;
using TCHAR = char16_t;
using SIZE_T = size_t;
using PTRINT = intptr_t;

#define TEXT(s) u##s

constexpr INT INDEX_NONE = -1;
constexpr INT MAXINT = 0x7fffffff;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

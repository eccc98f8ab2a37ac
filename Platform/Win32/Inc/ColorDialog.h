// The system's colour dialog as the module opens it (ChooseColorA), over one scripted picker: a
// test decides whether the next dialog is accepted and with which colour, and reads what the
// module asked for. Without an answer set, the dialog is cancelled.
#pragma once

#include "CoreTypes.h"
#include "Win32Types.h"

// A colour as the dialog takes and gives it: red in the low byte, then green, then blue.
typedef uint32_t COLORREF;

enum : DWORD
{
    CC_RGBINIT = 0x1,
    CC_FULLOPEN = 0x2,
};

// The dialog's request and answer: the initial colour in, the chosen one out; CustColors points to
// the caller's 16 custom colours, which the dialog may change.
struct CHOOSECOLORA
{
    DWORD lStructSize = 0;
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;
    DWORD Flags = 0;
};

inline constexpr INT CustomColorCount = 16;

inline COLORREF RGB(BYTE Red, BYTE Green, BYTE Blue)
{
    return static_cast<COLORREF>(Red) | static_cast<COLORREF>(Green) << 8 | static_cast<COLORREF>(Blue) << 16;
}
inline BYTE GetRValue(COLORREF Color) { return static_cast<BYTE>(Color); }
inline BYTE GetGValue(COLORREF Color) { return static_cast<BYTE>(Color >> 8); }
inline BYTE GetBValue(COLORREF Color) { return static_cast<BYTE>(Color >> 16); }

// Shows the dialog: with an accepting answer set, writes its colour (and custom colour 0, when the
// answer has one) and returns 1; else returns 0. A request whose size is not the structure's, or
// without custom colours, is refused (0), as the system does.
CORE_API BOOL ChooseColorA(CHOOSECOLORA* Request);

// The next dialogs are accepted with Color; SetCustom also puts it into custom colour 0.
CORE_API void ColorDialogStub_Accept(COLORREF Color, BOOL bSetCustom = 0);
// The next dialogs are cancelled (the default).
CORE_API void ColorDialogStub_Cancel();
// How many dialogs were shown, and the last request as the module made it (its custom colour
// pointer as given).
CORE_API INT ColorDialogStub_OpenCount();
CORE_API CHOOSECOLORA ColorDialogStub_LastRequest();
// Back to cancelling, no dialogs recorded.
CORE_API void ColorDialogStub_Reset();

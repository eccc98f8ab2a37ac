// Drives a multi-line edit through a random session: typing, Backspace, Enter, Delete, the caret
// keys, clicks, the wheel, pasted text with line ends, resizes and painting. Whatever the order,
// the caret must stay on a line of the text and inside it.
//
// Input: one byte a step; its high four bits pick the step, its low four bits its argument.
#include "FuzzConsole.h"
#include "../Tests/Support/TestWindows.h"

#include "TextControls/NCMultiEdit.h"
#include "Window/NCConsole.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr INT EditX = 20;
constexpr INT EditY = 20;
constexpr INT LineHeight = 14;
const TCHAR Typed[] = TEXT("abcdefghij W.,-M");
const TCHAR* const Pasted[] = {TEXT("xy\r\nz"), TEXT("\r\n"), TEXT("\n\n"), TEXT("long line of text here"),
                               TEXT("a\rb"), TEXT("one\ntwo\nthree"), TEXT(""), TEXT("\r\n\r\nq")};

void Fail(const char* What)
{
    std::fprintf(stderr, "MultiEditFuzzer: %s\n", What);
    std::abort();
}

void Key(NCMultiEdit* Edit, INT Code)
{
    Edit->DispatchWndMsg(WM_KEYDOWN, static_cast<WPARAM>(Code), 1);
}

void Step(NCMultiEdit* Edit, BYTE Kind, BYTE Argument)
{
    static constexpr INT Keys[] = {0x08, 0x0D, 0x2E, 0x25, 0x27, 0x26, 0x28, 0x24, 0x23};
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
    case 3:
        Edit->DispatchWndMsg(WM_CHAR, Typed[Argument], 1);
        break;
    case 13:
        Edit->SetWindowSize(static_cast<FLOAT>(8 + Argument * 16), static_cast<FLOAT>(2 + (1 + Argument % 5) * LineHeight));
        break;
    case 14:
        Edit->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON,
                             MakePointLParam(EditX + (Argument & 3) * 40, EditY + (Argument >> 2) * LineHeight));
        break;
    case 15:
        if (Argument < 8)
            Edit->InsertString(Pasted[Argument]);
        else
            Edit->DispatchWndMsg(WM_MOUSEWHEEL, static_cast<WPARAM>((Argument & 1 ? 120u : 0xFF88u) << 16), 0);
        break;
    default:
        Key(Edit, Keys[Kind - 4]);
        break;
    }
}

void CheckCaret(NCMultiEdit* Edit)
{
    const INT Line = Edit->GetCaretLine();
    if (Line < 0 || Line >= Edit->GetLines().GetStrNum())
        Fail("the caret is on no line of the text");
    if (Edit->GetCaretIndex() < 0 || Edit->GetCaretIndex() > Edit->GetLineText(Line).Len())
        Fail("the caret is outside its line");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NCGDevice* Device = StartFuzzConsole(TEXT("__SystemEditBoxFont"));
    auto* Edit = new NCMultiEdit(100, 4);
    Edit->SetPosition(static_cast<FLOAT>(EditX), static_cast<FLOAT>(EditY), 136.f, 58.f);
    if (!GConsoleWnd->GetConsole()->RegisterChildWindow(Edit, NCWS_Shown))
        Fail("the edit could not be registered");
    Edit->SetFocus();
    for (size_t Index = 0; Index < Size; ++Index)
    {
        Step(Edit, Data[Index] >> 4, Data[Index] & 15);
        CheckCaret(Edit);
        if (Index % 16 == 15 || Index + 1 == Size)
        {
            Edit->OnPaint(Device);
            Device->GetCanvas()->ClearCalls();
        }
    }
    RemoveWnd(Edit);
    return 0;
}

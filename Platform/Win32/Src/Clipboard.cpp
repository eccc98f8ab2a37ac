/*
 * Keeps the clipboard as one string inside the process, which the copy and paste calls share with
 * the functions that preset, read and clear it.
 */
#include "Clipboard.h"

namespace
{
FString& ClipboardText()
{
    static FString Text;
    return Text;
}
}

void appClipboardCopy(const TCHAR* Text)
{
    ClipboardText() = Text ? Text : TEXT("");
}

FString appClipboardPaste()
{
    return ClipboardText();
}

void ClipboardStub_SetText(const FString& Text)
{
    ClipboardText() = Text;
}

FString ClipboardStub_GetText()
{
    return ClipboardText();
}

void ClipboardStub_Reset()
{
    ClipboardText().Empty();
}

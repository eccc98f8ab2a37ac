// The system clipboard as the host's appClipboardCopy and appClipboardPaste reach it: one text in
// memory that a test fills and reads.
#pragma once

#include "CoreTypes.h"
#include "String.h"

// Puts the text on the clipboard (null empties it).
CORE_API void appClipboardCopy(const TCHAR* Text);
// The clipboard's text; empty when it holds none.
CORE_API FString appClipboardPaste();

CORE_API void ClipboardStub_SetText(const FString& Text);
CORE_API FString ClipboardStub_GetText();
// Empties the clipboard.
CORE_API void ClipboardStub_Reset();

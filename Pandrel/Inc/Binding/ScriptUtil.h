// The module's entry point and small script utilities: DllMain with the module instance handle,
// and the chat keyword highlighter Search with its keyword-length comparison.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "TextControls/TextLinkInfo.h"

typedef struct HINSTANCE__* HINSTANCE;

// The reasons DllMain is called with.
enum : DWORD
{
    DLL_PROCESS_DETACH = 0,
    DLL_PROCESS_ATTACH = 1,
};

// This library's instance handle (its load address), written by DllMain; null before.
PANDREL_API extern HINSTANCE GModuleInstance;

// Keeps the instance handle, whatever the reason; always TRUE. The library calls it itself when
// it is loaded and unloaded.
extern "C" PANDREL_API INT DllMain(HINSTANCE hInstance, DWORD Reason, void* Reserved);

// Marks every occurrence of Keyword (blanks skipped on both sides, letter case counted) in the
// titles of Links: a link record is underlined (2) once, however often it holds the keyword;
// any other record is split so that each occurrence becomes a highlight record of its own (kind
// 3, ID -1, underline 2). Returns the number of hits; 0 for an empty keyword.
PANDREL_API INT Search(TArray<TextLinkInfo>& Links, const FString& Keyword);

// A's length minus B's: orders keywords by length.
PANDREL_API INT CompareKeywordLength(const FString& A, const FString& B);

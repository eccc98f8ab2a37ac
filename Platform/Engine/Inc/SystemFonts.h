// The system's installed fonts, found through fontconfig: a font file by its file name, and the
// face that best covers a character the font in use lacks.
#pragma once

#include "CoreTypes.h"
#include "String.h"

// A face of an installed font file: the file's path and the face's index in it.
struct FSystemFontFace
{
    FString Path;
    INT FaceIndex = 0;
};

// The path of an installed font file whose file name is FileName (letter case ignored), or the
// empty text when the system has none.
CORE_API FString appFindSystemFontFile(const FString& FileName);

// The installed face that fontconfig ranks best among those that hold a glyph of Ch (a sans-serif
// face when one has it); false when no installed face covers Ch. Answers are kept per character.
CORE_API UBOOL appFindSystemFontForChar(TCHAR Ch, FSystemFontFace& Out);

// UUIAPI_TEXTURECTRL: the texture control's API; each native's first parameter names the window,
// looked up on every call, and the rest are those of the handle native of the same name.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"

class PANDREL_API UUIAPI_TEXTURECTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_TEXTURECTRL, UUIAPI_WINDOW)

    // string (): empty for a missing window.
    void execGetTextureName(FFrame& Stack, void* const Result);
    void execSetTexture(FFrame& Stack, void* const Result);
    void execSetTextureCtrlType(FFrame& Stack, void* const Result);
    void execSetTextureWithClanCrest(FFrame& Stack, void* const Result);
    void execSetTextureWithObject(FFrame& Stack, void* const Result);
    void execSetUV(FFrame& Stack, void* const Result);
};

// UTextureHandle: the script handle of a texture control (and of an animated one). Its natives
// reach the control through the handle frame and do nothing while there is none.
#pragma once

#include "Handles/UWindowHandle.h"

class NCTextureCtrl;

class PANDREL_API UTextureHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTextureHandle, UWindowHandle)

    // The handle's window when it is a texture control, else null.
    NCTextureCtrl* GetTextureCtrl();

    // colour (int X, int Y): the texel; 0 without a texture or outside it.
    void execGetColor(FFrame& Stack, void* const Result);
    // string (): the texture's name without its package and group; empty for none or without
    // the control.
    void execGetTextureName(FFrame& Stack, void* const Result);
    // (int Type): 0 none, 1 the camera, 2 the pawn.
    void execSetAutoRotateType(FFrame& Stack, void* const Result);
    // (colour): the colour channels; the alpha is not used.
    void execSetColorModify(FFrame& Stack, void* const Result);
    // (int Direction): 1 or -1; other values change nothing.
    void execSetRotatingDirection(FFrame& Stack, void* const Result);
    // (string Name): the texture by its full name; an empty name removes it.
    void execSetTexture(FFrame& Stack, void* const Result);
    // (int Type): the drawing mode; the window's styles stay as they are.
    void execSetTextureCtrlType(FFrame& Stack, void* const Result);
    // (int USize, int VSize)
    void execSetTextureSize(FFrame& Stack, void* const Result);
    // (int PledgeID)
    void execSetTextureWithClanCrest(FFrame& Stack, void* const Result);
    // (texture object, none too)
    void execSetTextureWithObject(FFrame& Stack, void* const Result);
    // (int U, int V)
    void execSetUV(FFrame& Stack, void* const Result);
};

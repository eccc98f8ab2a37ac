// The record of the canvas's game drawing (UCanvas, CanvasSpecial.cpp): digit strings, map units,
// the radar and minimap marks, texts at world positions, character views, viewports, captures
// and the text animation.
// These calls are kept apart from the plain draw calls; each notes how many plain calls were
// recorded before it, so that a test can tell the order of both.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"
#include "String.h"

class APawn;
class UMaterial;
class UTexture;
class UViewport;

enum ECanvasSpecialOp : BYTE
{
    CSOP_DrawDigitString,
    CSOP_DrawUnit,
    CSOP_DrawRadarBack,
    CSOP_DrawRadarEtc,
    CSOP_DrawRadarTarget,
    CSOP_DrawMinimapLoc,
    CSOP_Draw3DCoordText,
    CSOP_DrawCharacterViewport,
    CSOP_DrawViewport,
    CSOP_StartCapture,
    CSOP_EndCapture,
    CSOP_SetTextAnim,
    CSOP_StartTextAnim,
    CSOP_EndTextAnim,
};

// One recorded call. Fields an operation does not take stay at their defaults.
struct FCanvasSpecialCall
{
    ECanvasSpecialOp Op = CSOP_DrawRadarEtc;
    // The number of plain calls (UCanvas::GetCalls) recorded before this one.
    INT PlainCallsBefore = 0;
    // Position and size as given: a digit string's position and cell size, a viewport's or a
    // capture's rectangle; for a 3D text, where it stands on the screen (empty when not seen).
    FLOAT X = 0.f, Y = 0.f, Width = 0.f, Height = 0.f;
    // A world position or a character view's location, and its rotation.
    FVector Location;
    FRotator Rotation;
    FColor Color;
    BYTE Alpha = 255;
    FString Text;
    // A digit texture, a minimap mark, a 3D text's texture, a capture's target; a character
    // view's second texture.
    UMaterial* Material = nullptr;
    UMaterial* Material2 = nullptr;
    APawn* Pawn = nullptr;
    UViewport* Viewport = nullptr;
    // Integer options as given (a character view's five, a 3D text's two, a unit's and a
    // capture's flag).
    INT Options[5] = {};
};

// FQvUsmMovieData: one movie of the game data that the UI plays through its Flash movie window.
#pragma once

#include "CoreTypes.h"
#include "String.h"

struct FQvUsmMovieData
{
    INT ID = 0;
    FString FileName;
    FString TargetAnchorPointType;
    FString ClipAnchorPointType;
    INT PosX = 0;
    INT PosY = 0;
    // Both 0: the movie fills the screen.
    INT Height = 0;
    INT Width = 0;
    INT SkinType = 0;
    INT SkipButtonType = 0;
};

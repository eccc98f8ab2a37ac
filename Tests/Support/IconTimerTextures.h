// The textures of the item icons' timer overlays, made in memory: the 360 cool-time sweep frames,
// the 9 end-flash frames, the cool-time digits and the alter-time start and on frames (the start
// frame animated at the given rate and frame count). ResetIconTimerTextures forgets them again,
// with the overlays' class-wide frame lists (and the macro transition's, which shares the end
// frames).
#pragma once

#include "Handlers/NCMacroItemTransition.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "TextureRegistry.h"

inline UTexture* RegisterTestTexture(const FString& Name, INT Width = 32, INT Height = 32)
{
    return RegisterEngineTexture(new UTexture(Name, FImage(Width, Height, FColor(200, 200, 200))));
}

inline UTexture* RegisterIconTimerTextures(FLOAT StartRate = 10.f, INT StartFrames = 5)
{
    for (INT Index = 0; Index < NCCoolTimeIcon::SweepFrameCount; ++Index)
        RegisterTestTexture(FString::Printf(TEXT("Qv_SkillTime.Rotation_Type.cooltime%d"), Index));
    for (INT Index = 1; Index <= NCCoolTimeIcon::EndFrameCount; ++Index)
        RegisterTestTexture(FString::Printf(TEXT("Qv_SkillTime.CooltimeEnd.CooltimeEnd00%d"), Index));
    RegisterTestTexture(TEXT("BranchSys2.UI.ShortCutNumber"), 154, 16);
    RegisterTestTexture(TEXT("Qv_SKILLTIME.AlterSkillOn_00"), 40, 40);
    UTexture* Start = RegisterTestTexture(TEXT("Qv_SKILLTIME.AlterSkillStart_00"), 40, 40);
    Start->FrameRate = StartRate;
    Start->FrameCount = StartFrames;
    return Start;
}

inline void ResetIconTimerTextures()
{
    NCCoolTimeIcon::StaticExit();
    NCMacroItemTransition::StaticExit();
    appResetEngineTextures();
}

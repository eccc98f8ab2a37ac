// NCMacroItemTransition: the short flip-book drawn over a running macro's icon when its current
// entry changes. Every transition shares one list of frames, loaded by the first one made; the
// frame shown follows the host clock (appSecondsQPC).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

class PANDREL_API NCMacroItemTransition
{
public:
    static constexpr INT MaxFrameCount = 9;
    static constexpr DOUBLE EffectDuration = 0.3;

    // Loads the shared frames while their list is still empty.
    NCMacroItemTransition();

    // Plays the effect from now.
    void StartTransitionEffect();
    // Starts the effect when the value differs from the last one seen and is not 0.
    void Update(INT Value);
    // Chooses the frame shown Elapsed seconds into the effect.
    void PreSetMaterial(DOUBLE Elapsed);
    // The frame for now; null, and the effect over, once it has run its length.
    UTexture* GetTransitionMaterial();

    INT IsRunning() const { return m_bRunning; }

    static INT GetLoadedFrameCount() { return Frames.Num(); }
    // Forgets the shared frames (the textures stay with the host).
    static void StaticExit() { Frames.Empty(); }

private:
    static void LoadFrames();

    static TArray<UTexture*> Frames;

    UTexture* m_CurrentMaterial = nullptr;
    DOUBLE m_ActiveDuration = 0.0;
    DOUBLE m_StartTime = 0.0;
    DOUBLE m_Duration = EffectDuration;
    DOUBLE m_FrameTime = 0.0;
    INT m_LastValue = 0;
    INT m_bRunning = 0;
};

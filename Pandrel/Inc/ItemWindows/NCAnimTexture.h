// NCAnimTexture: a flip-book texture that steps through a chain of engine textures in which each
// frame names the next one (AnimNext). It draws as its current frame, plays, pauses and stops,
// and counts the passes through the chain.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Texture.h"

class PANDREL_API NCAnimTexture : public UTexture
{
public:
    DECLARE_GMALLOC_NEW

    // The class glue of a texture class: its host class object under the host's textures, and
    // the internal constructor its registration names, which builds a texture without frames.
    using Super = UTexture;
    static constexpr const TCHAR* StaticCppName = TEXT("NCAnimTexture");
    static UClass PrivateStaticClass;
    static UClass* StaticClass() { return &PrivateStaticClass; }
    static void InternalConstructor(void* Memory);

    enum EAnimState
    {
        ANIM_Stopped = 0,
        ANIM_Playing = 1,
        ANIM_Paused = 2,
    };

    static constexpr FLOAT MinFrameRate = 0.1f;
    static constexpr FLOAT MaxFrameRate = 100.f;

    // A texture of the start frame's size and frame rate.
    explicit NCAnimTexture(UTexture* Frame);

    // The first frame; finds the chain's last frame and shows the first.
    void SetStartTex(UTexture* Frame);
    void SetCurrentTex(UTexture* Frame);
    UTexture* GetCurrentTex() const { return m_pCurrent; }
    UTexture* GetStartTex() const { return m_pStart; }
    UTexture* GetLastTex() const { return m_pLast; }
    void Play();
    void Pause() { m_State = ANIM_Paused; }
    void Stop();
    // -1 plays for ever; values below -1 become 0.
    void SetLoopCount(INT Count) { m_LoopCount = Count < -1 ? 0 : Count; }
    INT GetLoopCount() const { return m_LoopCount; }
    // The factor on the time passed, as given; a frame whose scaled time is no finite number
    // advances nothing.
    void SetTimes(FLOAT Speed);
    FLOAT GetTimes() const { return m_Speed; }
    void SetAnimTextureState(INT State) { m_State = State; }
    INT GetAnimTextureState() const { return m_State; }
    // One pass through the chain ended: a count of -1 stays, below 2 stops, else one less.
    void IncreaseLoopCount();

    // Advances by the console's elapsed time of the frame times the speed, one frame per period
    // of the clamped frame rate; the rest of a period is carried to the next tick.
    void Tick(FLOAT DeltaTime);
    void ConstantTimeTick();

    FColor Sample(FLOAT U, FLOAT V) const override;

private:
    // Steps of ConstantTimeTick, as many as a huge count.
    void Advance(DOUBLE Steps);

    UTexture* m_pStart = nullptr;
    UTexture* m_pCurrent = nullptr;
    UTexture* m_pLast = nullptr;
    INT m_State = ANIM_Stopped;
    INT m_LoopCount = 0;
    FLOAT m_Speed = 1.f;
    // The steps of one pass from the start frame through the last.
    INT m_PassLength = 1;
};

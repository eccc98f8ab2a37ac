// NCAnimTextureCtrl: a texture control that shows a flip-book animation (NCAnimTexture) made from
// its texture, plays, pauses, stops and loops it, and tells the window's script when a counted
// pass or the whole animation ends (OnTextureAnimEnd).
#pragma once

#include "Controls/NCTextureCtrl.h"

class NCAnimTexture;

class PANDREL_API NCAnimTextureCtrl : public NCTextureCtrl
{
    DECLARE_SCRIPT_CLASS(NCAnimTextureCtrl, NCTextureCtrl)

public:
    NCAnimTextureCtrl() = default;

    INT OnDestroy() override;
    // The control's UAnimTextureHandle.
    void CreateScriptHandle() override;
    // Advances the animation and raises the end event; nothing while not playing. The automatic
    // rotation and the window's transitions do not run for an animated texture.
    void Tick(FLOAT Delta) override;
    // The animated texture, so that painting draws its current frame.
    UTexture* GetTexture() override;
    // Loads the first frame and makes a new animated texture of it.
    void CreateTexture(const FString& Name) override;

    void Play();
    void Pause();
    void Stop();
    void SetLoopCount(INT Count);
    void SetTimes(FLOAT Speed);
    void SendAnimEndEvent();

    NCAnimTexture* GetAnimTexture() const { return m_pAnimTexture; }
    INT IsPlaying() const { return m_bPlaying; }

private:
    void DeleteAnimTexture();

    NCAnimTexture* m_pAnimTexture = nullptr;
    INT m_bPlaying = 0;
    INT m_LastState = 0;
    INT m_LastLoopCount = 0;
};

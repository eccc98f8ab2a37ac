// NCCreditSoundMgrWnd: the invisible, screen-sized window shown with the credits that plays the
// credit music: five configured tracks ("ALAudio.int", section "Credit", keys "CreditSound1" to
// "CreditSound5", "intro" when missing), one after the other, endlessly, starting the next track
// whenever no music plays. The track order is kept across showings and windows.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCCreditSoundMgrWnd : public NControl
{
    DECLARE_SCRIPT_CLASS(NCCreditSoundMgrWnd, NControl)

public:
    static constexpr INT TrackCount = 5;
    // Characters a track name keeps (the slot holds a terminator besides).
    static constexpr INT TrackNameCapacity = 255;

    const FString& GetTrackName(INT Slot) const { return m_TrackNames[Slot]; }
    INT GetMusicHandle() const { return m_nMusicHandle; }

    INT OnCreate() override;
    void ShowWindow() override;
    // Stops the playing track.
    void HideWindow() override;
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;

private:
    FString m_TrackNames[TrackCount];
    INT m_nMusicHandle = 0;
    static INT s_nTrackIndex;
};

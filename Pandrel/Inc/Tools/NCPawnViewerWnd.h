// NCPawnViewerWnd: the pawn viewer, a developer tool window that turns the player's own character
// into any character kind, dresses it and plays its animations. It holds the roster of character
// records that its child windows work on.
#pragma once

#include "Window/NCWnd.h"

class NCPawnView_CharacterSelectWnd;
class User;

class PANDREL_API NCPawnViewerWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewerWnd, NCWnd)

public:
    static constexpr INT RosterSize = 82;

    // Prepares the viewer's character (once the console has started).
    void InitCharacter() { m_bCharacterReady = 1; }
    UBOOL IsCharacterReady() const { return m_bCharacterReady; }

    // The roster's record at the index; null outside 0 to RosterSize - 1.
    User* GetRosterRecord(INT RosterIndex);
    // The character selection window, which keeps the selected roster index.
    NCPawnView_CharacterSelectWnd* GetCharacterSelectWnd() const;

private:
    UBOOL m_bCharacterReady = 0;
};

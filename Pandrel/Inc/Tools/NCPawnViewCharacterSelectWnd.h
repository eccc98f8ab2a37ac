// The pawn viewer's character selection window (which character the player's pawn becomes, and
// its animations) and its animation mixing page.
#pragma once

#include "Window/NCWnd.h"

class NCComboBox;

class PANDREL_API NCPawnView_CharacterSelectWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_CharacterSelectWnd, NCWnd)

public:
    // Spawns the roster's character in place of the player's pawn; 1 when it was spawned.
    INT SpawnPawnviewerCharacter(INT RosterIndex);
    // Fills the animation list from the player pawn's mesh.
    void AddAnimations();

    // -1 until a character has been spawned.
    INT GetSelectedRosterIndex() const { return m_SelectedRosterIndex; }
    NCComboBox* GetNameComboBox() const { return m_pNameComboBox; }

private:
    NCComboBox* m_pNameComboBox = nullptr;
    INT m_SelectedRosterIndex = -1;
};

class PANDREL_API NCPawnViewer_MixAnimWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_MixAnimWnd, NCWnd)
};

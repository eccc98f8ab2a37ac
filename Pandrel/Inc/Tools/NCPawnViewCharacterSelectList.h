// NCPawnView_CharacterSelect_List: the pawn viewer's animation list; a row's data is the name of the
// animation it plays. A right click plays the animation of the last left-clicked row once on the
// player's own pawn, a double click plays it looped; the same action on the row that is playing
// returns the pawn to its wait animation.
#pragma once

#include "Tools/NCDebugWnd.h"

class PANDREL_API NCPawnView_CharacterSelect_List : public NCDebugWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_CharacterSelect_List, NCDebugWnd)

public:
    static constexpr INT MaxAnimationRows = 500;

    NCPawnView_CharacterSelect_List();

    // A row showing Text in Color whose data is the animation AnimName.
    void AddAnimation(const FString& Text, DWORD Color, const FString& AnimName);
    // The animation of a row; empty for a row without one (or no such row).
    FString GetAnimationName(INT Row) const;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // PlayAnim(0).
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;
    // PlayAnim(1).
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT Position) override;

    // Plays the last left-clicked row's animation on the player's pawn (looped when bLoop is 1),
    // or, when that row plays already as a chosen animation, the pawn's wait animation. Nothing
    // without a pawn, a clicked row or the row's animation. 1.
    INT PlayAnim(INT bLoop);

    // The row played last; -1 for none.
    INT GetPlayedRow() const { return m_nPlayedRow; }
    void SetPlayedRow(INT Row) { m_nPlayedRow = Row; }
    // The selected (last left-clicked) row; -1 for none.
    void SetSelectedRow(INT Row) { m_iPointedNum = Row; }

private:
    INT m_nPlayedRow = -1;
};

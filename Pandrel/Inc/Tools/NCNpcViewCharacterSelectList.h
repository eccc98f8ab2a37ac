// NCNpcView_CharacterSelect_List: the NPC list of the NPC viewer's character panel. Each row shows
// an NPC of the game data (its mesh name, class name or "[id] name" label) and keeps the NPC's id
// as its datum. A click shows the NPC's names in the panel, a double click turns the player into
// it; the scroll operations are the list box's and always count as handled.
#pragma once

#include "Tools/NCDebugWnd.h"

class NCNpcView_CharacterSelectWnd;

class PANDREL_API NCNpcView_CharacterSelect_List : public NCDebugWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcView_CharacterSelect_List, NCDebugWnd)

public:
    static constexpr INT MaxRows = 3010;
    static constexpr INT ShownRows = 20;
    static constexpr DWORD RowColor = 0xFFDCDCDC;

    // A debug list of 3,010 rows at most, 20 shown.
    NCNpcView_CharacterSelect_List();

    // The list box's own dispatch.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM Point) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT Position) override;

    // Rewrites every row's text from its NPC: the mesh name with bMesh, else the class name with
    // bClass, else the label.
    void ToggleNames(INT bMesh, INT bClass);
    // The scroll range follows the rows (a page of 20) and the list shows its first row.
    void ShowFromFirstRow();

private:
    NCNpcView_CharacterSelectWnd* GetPanel() const;
};

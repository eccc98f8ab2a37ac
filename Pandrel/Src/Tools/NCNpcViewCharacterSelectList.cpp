// The NPC list of the NPC viewer's character panel.
#include "Tools/NCNpcViewCharacterSelectList.h"

#include "GameData.h"
#include "Controls/NCSliderBar.h"
#include "Tools/NCNpcViewCharacterSelectWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCNpcView_CharacterSelect_List)

NCNpcView_CharacterSelect_List::NCNpcView_CharacterSelect_List()
{
    SetMaxRow(MaxRows);
    SetShowRow(ShownRows);
}

// Null when the parent is not the character panel, so callers test it before use.
NCNpcView_CharacterSelectWnd* NCNpcView_CharacterSelect_List::GetPanel() const
{
    return Cast<NCNpcView_CharacterSelectWnd>(GetParentWnd());
}

INT NCNpcView_CharacterSelect_List::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCListBox::DispatchWndMsg(Msg, wParam, lParam);
}

INT NCNpcView_CharacterSelect_List::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCNpcView_CharacterSelect_List::OnLButtonDown);
    // The base class handles the click first, so that the panel then reads the row just selected.
    NCListBox::OnLButtonDown(wParam, Point);
    if (NCNpcView_CharacterSelectWnd* Panel = GetPanel())
        Panel->ShowSelectedRowInfo();
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelect_List::OnLButtonDblClick(WPARAM wParam, LPARAM Point)
{
    guard(NCNpcView_CharacterSelect_List::OnLButtonDblClick);
    // Same order as for a single click: the selection is settled before the panel turns the player
    // into that NPC.
    NCListBox::OnLButtonDblClick(wParam, Point);
    if (NCNpcView_CharacterSelectWnd* Panel = GetPanel())
        Panel->BecomeSelectedNpc();
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelect_List::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    NCListBox::OnMouseWheel(wParam, lParam);
    // Reported as handled whatever the base class returned; the handlers below do the same.
    return 1;
}

INT NCNpcView_CharacterSelect_List::OnUpBtnClick()
{
    NCListBox::OnUpBtnClick();
    return 1;
}

INT NCNpcView_CharacterSelect_List::OnDownBtnClick()
{
    NCListBox::OnDownBtnClick();
    return 1;
}

INT NCNpcView_CharacterSelect_List::OnScrollMove(INT Position)
{
    NCListBox::OnScrollMove(Position);
    return 1;
}

// Rewrites the text in place. Each row keeps its NPC id in Data, so order and selection are
// untouched, and a row whose id has no game data keeps its old text.
void NCNpcView_CharacterSelect_List::ToggleNames(INT bMesh, INT bClass)
{
    guard(NCNpcView_CharacterSelect_List::ToggleNames);
    for (INT Row = 0; Row < GetRowCount(); ++Row)
    {
        NCLBData* Data = RowAt(Row);
        if (const FQvNpcData* Npc = GQvGameData->GetNpcData(Data->Data))
            Data->Text = NCNpcView_CharacterSelectWnd::GetRowText(Data->Data, *Npc, bMesh, bClass);
    }
    unguard;
}

// To be called once the rows are filled: the slider's range comes from the current row count, and
// the view then returns to the top.
void NCNpcView_CharacterSelect_List::ShowFromFirstRow()
{
    if (NCSliderBar* Slider = GetSliderBar())
        Slider->SetMaxRange(GetRowCount(), ShownRows);
    ResizeScrollBar();
    ScrollTo(0);
}

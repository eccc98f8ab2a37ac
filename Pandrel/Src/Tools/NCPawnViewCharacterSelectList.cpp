// The pawn viewer's animation list: rows that carry animation names, and playing them on the
// player's own pawn.
#include "Tools/NCPawnViewCharacterSelectList.h"

#include "Console/NConsoleWnd.h"
#include "UserRecord.h"

// Holds list rows that pair a shown text with an animation name and plays the selected one on the
// player's pawn, once on a right press and looped on a double click. PlayAnim works as a toggle:
// its state is the remembered row together with a flag on the pawn, and playing the same row again
// returns the pawn to its waiting animation. Whoever refills the list has to reset the remembered
// row, since row numbers then mean other animations.
IMPLEMENT_SCRIPT_CLASS(NCPawnView_CharacterSelect_List)

namespace
{
// A row of the animation list: its data is the name of an animation.
struct FPawnViewAnimationRow : NCLBData
{
    FPawnViewAnimationRow(const FString& Text, DWORD Color, const FString& InAnimName)
        : NCLBData(Text, Color, 0, -1), AnimName(InAnimName)
    {
    }
    FString AnimName;
};

constexpr INT PawnViewAnimChannel = 0;
constexpr FLOAT PawnViewWaitAnimRate = 1.f;
constexpr FLOAT PawnViewAnimTween = 0.f;
}

NCPawnView_CharacterSelect_List::NCPawnView_CharacterSelect_List()
{
    SetMaxRow(MaxAnimationRows);
}

void NCPawnView_CharacterSelect_List::AddAnimation(const FString& Text, DWORD Color, const FString& AnimName)
{
    // The row is allocated here and handed to the list, which holds it from then on.
    AppendRow(new FPawnViewAnimationRow(Text, Color, AnimName), 0);
}

FString NCPawnView_CharacterSelect_List::GetAnimationName(INT Row) const
{
    // A null row or one of another type fails the cast and gives an empty name, which PlayAnim
    // treats as nothing to play.
    const auto* Animation = dynamic_cast<const FPawnViewAnimationRow*>(GetRow(Row));
    return Animation ? Animation->AnimName : FString();
}

INT NCPawnView_CharacterSelect_List::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCListBox::DispatchWndMsg(Msg, wParam, lParam);
}

INT NCPawnView_CharacterSelect_List::OnRButtonDown(WPARAM, LPARAM)
{
    return PlayAnim(0);
}

INT NCPawnView_CharacterSelect_List::OnLButtonDblClick(WPARAM, LPARAM)
{
    return PlayAnim(1);
}

INT NCPawnView_CharacterSelect_List::OnMouseWheel(WPARAM wParam, LPARAM lParam)
{
    // The base result is dropped: the wheel, the buttons and the scroll bar report their input as
    // handled whatever the base class returns.
    NCListBox::OnMouseWheel(wParam, lParam);
    return 1;
}

INT NCPawnView_CharacterSelect_List::OnUpBtnClick()
{
    NCListBox::OnUpBtnClick();
    return 1;
}

INT NCPawnView_CharacterSelect_List::OnDownBtnClick()
{
    NCListBox::OnDownBtnClick();
    return 1;
}

INT NCPawnView_CharacterSelect_List::OnScrollMove(INT Position)
{
    NCListBox::OnScrollMove(Position);
    return 1;
}

INT NCPawnView_CharacterSelect_List::PlayAnim(INT bLoop)
{
    guard(NCPawnView_CharacterSelect_List::PlayAnim);
    const INT Row = GetSelectedRow();
    APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    const FString AnimName = Row >= 0 ? GetAnimationName(Row) : FString();
    if (!Pawn || AnimName.IsEmpty())
        return 1;
    // Both tests are needed. The row alone would take a repeat for a stop even after the pawn had
    // left the chosen animation; the flag alone would stop the pawn when another row is picked.
    if (m_nPlayedRow == Row && (Pawn->AnimStateFlags & APawn::ChosenAnimStateFlag))
    {
        Pawn->AnimStateFlags &= ~APawn::ChosenAnimStateFlag;
        Pawn->WaitFlags |= APawn::WaitAnimFlag;
        Pawn->PlayAnimation(PawnViewAnimChannel, Pawn->GetWaitAnimName(), PawnViewWaitAnimRate, PawnViewAnimTween, 1, 0,
                            0);
        return 1;
    }
    // The two flags are kept opposite: choosing an animation clears the wait flag and sets the
    // chosen one, and the branch above does the reverse.
    Pawn->WaitFlags &= ~APawn::WaitAnimFlag;
    Pawn->AnimStateFlags |= APawn::ChosenAnimStateFlag;
    const FName Sequence(*AnimName);
    Pawn->PlayAnimation(PawnViewAnimChannel, FString(*Sequence), Pawn->AnimSpeed, PawnViewAnimTween, bLoop ? 1 : 0, 1,
                        0);
    // The row is stored only when an animation starts. After a return to waiting it keeps its
    // number, but the cleared flag makes the next press play it again.
    m_nPlayedRow = Row;
    return 1;
    unguard;
}

#include "Overlays/NCTargetNameManager.h"

#include "Window/NWndUtil.h"

namespace
{
// The element words in element type order, from 1.
const TCHAR* const TargetNameElementWords[NCTargetNameManager::ElementTypeCount] = {
    TEXT("Name"),       TEXT("PledgeCrest"),  TEXT("AllyCrest"),        TEXT("NickName"),
    TEXT("CastingBar"), TEXT("TargetingMark"), TEXT("BroadcastObserver"), TEXT("TacticalSign"),
    TEXT("NewbieMark"), TEXT("WarMark"),      TEXT("PartyMatchingMsg"), TEXT("StatusBar"),
    TEXT("ChatBox"),    TEXT("QuestMark"),    TEXT("APGradeLeft"),      TEXT("APGradeRight")};
}

INT NCTargetNameManager::ConverStringToElementType(const FString& Word)
{
    for (INT Index = 0; Index < ElementTypeCount; ++Index)
    {
        if (Word == TargetNameElementWords[Index])
            return Index + 1;
    }
    return 0;
}

INT NCTargetNameManager::ConverStringToReservedTypeOfEelment(INT, const FString&) const
{
    return 0;
}

void NCTargetNameManager::SetElement(INT, const HeadDisplay::ElementInfo&)
{
}

void NCTargetNameManager::AddElementTextState(INT ElementType, const HeadDisplay::ElementTextStateInfo& State)
{
    HeadDisplay::ElementState Kept;
    Kept.DrawType = 0;
    Kept.Text = State;
    AddState(ElementType, Kept);
}

void NCTargetNameManager::AddElementImageState(INT ElementType, const HeadDisplay::ElementImageStateInfo& State,
                                               const FString& TextureName)
{
    if (!IsElementType(ElementType))
        return;
    HeadDisplay::ElementState Kept;
    Kept.DrawType = 1;
    Kept.Image = State;
    Kept.Image.Texture = TextureName.IsEmpty() ? nullptr : NWndUtil::LoadTexture(TextureName, 1);
    Kept.TextureName = TextureName;
    AddState(ElementType, Kept);
}

const TArray<HeadDisplay::ElementState>& NCTargetNameManager::GetElementStates(INT ElementType) const
{
    return m_ElementStates[IsElementType(ElementType) ? ElementType : 0];
}

void NCTargetNameManager::AddState(INT ElementType, const HeadDisplay::ElementState& State)
{
    if (!IsElementType(ElementType))
        return;
    TArray<HeadDisplay::ElementState>& States = m_ElementStates[ElementType];
    for (const HeadDisplay::ElementState& Existing : States)
    {
        if (Existing.GetReserved() == State.GetReserved())
            return;
    }
    States.AddItem(State);
}

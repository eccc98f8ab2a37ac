#include "Overlays/NCTargetNameManager.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Viewport.h"
#include "Flash/GFxParamObject.h"
#include "Window/UIEvent.h"
#include "Window/NWndUtil.h"

namespace
{
// The element words in element type order, from 1.
const TCHAR* const TargetNameElementWords[NCTargetNameManager::ElementTypeCount] = {
    TEXT("Name"),       TEXT("PledgeCrest"),  TEXT("AllyCrest"),        TEXT("NickName"),
    TEXT("CastingBar"), TEXT("TargetingMark"), TEXT("BroadcastObserver"), TEXT("TacticalSign"),
    TEXT("NewbieMark"), TEXT("WarMark"),      TEXT("PartyMatchingMsg"), TEXT("StatusBar"),
    TEXT("ChatBox"),    TEXT("QuestMark"),    TEXT("APGradeLeft"),      TEXT("APGradeRight")};
// System strings a text state may show; another number shows the empty text.
constexpr INT TargetNameLastSystemString = 9999;

// The size of a system string in the default font, on the engine's canvas (0 x 0 without one).
FTextSize MeasureTargetNameText(INT SystemString)
{
    const UBOOL bShown = SystemString > 0 && SystemString <= TargetNameLastSystemString && GQvGameData;
    const FString Text = bShown ? GQvGameData->GetSystemString(SystemString) : FString();
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    FTextSize Size;
    if (Viewport)
        Viewport->GetCanvas()->GetTextSizeTTF(Size, *Text, nullptr, 0, 0, nullptr, 0);
    return Size;
}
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
    if (!IsElementType(ElementType))
        return;
    if (State.SystemMsg != 0)
    {
        const FTextSize Size = MeasureTargetNameText(State.SystemMsg);
        m_Layout.SizeCells(ElementType, static_cast<INT>(Size.Width), static_cast<INT>(Size.Height));
    }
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

void NCTargetNameManager::SendShowAllEvent() const
{
    const UBOOL bAnyHidden = !m_bShowMine || !m_bShowParty || !m_bShowMySummonPet || !m_bShowPartySummonPet || !m_bShowNPC;
    GFxParamObject Params;
    Params.AddMember("bShowAll", bAnyHidden ? 1 : 0);
    ExecuteGFxEvent(ShowAllEvent, &Params);
}

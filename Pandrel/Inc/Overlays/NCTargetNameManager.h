// NCTargetNameManager: the name plates over characters, a process-wide singleton that the console
// starts and finishes. It keeps the plates' layout and, per element type (1 to 16: name, crests,
// nickname, bars, marks, chat box ...), the states the element can show, as the head-display
// definition hands them over. Drawing the plates comes with the world overlays.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Overlays/HeadDisplay.h"

class PANDREL_API NCTargetNameManager : public TSingleton<NCTargetNameManager>
{
public:
    static constexpr INT ElementTypeCount = 16;

    static void Initialize() { GetObjPtr(); }
    // Ends the singleton.
    static void Finalize() { DestroyObj(); }
    // The name plates of the broadcast observer mode; they come with the world overlays.
    void StartBroadcastObserverMode() {}
    void FinishBroadcastObserverMode() {}

    // What the plates show: chat balloons (all, players', NPCs', shops', crafters') and the plates
    // of the player, party members, the player's summon or pet, party members' summons or pets,
    // and NPCs. The client options switch them.
    UBOOL m_bShowChatBalloon = 1;
    UBOOL m_bShowPcChatBalloon = 1;
    UBOOL m_bShowNpcChatBalloon = 1;
    UBOOL m_bShowShopChatBalloon = 1;
    UBOOL m_bShowCraftChatBalloon = 1;
    UBOOL m_bShowMine = 1;
    UBOOL m_bShowParty = 1;
    UBOOL m_bShowMySummonPet = 1;
    UBOOL m_bShowPartySummonPet = 1;
    UBOOL m_bShowNPC = 1;

    // Flash event 3452 for the name plates: "bShowAll" is 1 while any of the five plate options
    // (mine, party, own servants, party servants, NPCs) is off, else 0.
    static constexpr INT ShowAllEvent = 3452;
    void SendShowAllEvent() const;

    // The element type of an element word ("Name" 1 ... "APGradeRight" 16); 0 for another word.
    static INT ConverStringToElementType(const FString& Word);
    // The reserved type that the element of the type gives a name; the elements know no reserved
    // names yet, so 0.
    INT ConverStringToReservedTypeOfEelment(INT ElementType, const FString& Name) const;
    // Looks the element up; nothing more.
    void SetElement(INT ElementType, const HeadDisplay::ElementInfo& Info);
    // Keeps a copy of the state under its number; nothing for type 0 or outside the types, and a
    // state whose number the element holds already is dropped. A state that shows a system string
    // sizes the layout's cells of the element type to that text (measured in the default font).
    void AddElementTextState(INT ElementType, const HeadDisplay::ElementTextStateInfo& State);
    // As above; the texture is found or loaded by its name.
    void AddElementImageState(INT ElementType, const HeadDisplay::ElementImageStateInfo& State, const FString& TextureName);
    // Copies the layout into the current one.
    void MakeLayout(const HeadDisplay::Layout& Layout) { m_Layout = Layout; }

    const HeadDisplay::Layout& GetLayout() const { return m_Layout; }
    // The states of an element type in the order they were kept; empty outside the types.
    const TArray<HeadDisplay::ElementState>& GetElementStates(INT ElementType) const;

private:
    UBOOL IsElementType(INT ElementType) const { return ElementType >= 1 && ElementType <= ElementTypeCount; }
    // Keeps the state unless the element holds one under its number.
    void AddState(INT ElementType, const HeadDisplay::ElementState& State);

    HeadDisplay::Layout m_Layout;
    TArray<HeadDisplay::ElementState> m_ElementStates[ElementTypeCount + 1];
};

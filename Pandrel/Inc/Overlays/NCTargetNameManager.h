// NCTargetNameManager: the name plates over characters, a process-wide singleton that the console
// starts and finishes. The plates come with the world overlays.
#pragma once

#include "Core.h"

class NCTargetNameManager : public TSingleton<NCTargetNameManager>
{
public:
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
};

// The player's information and equipment changes as the UI hears of them, the character viewport
// windows the console keeps, and the skill and quest names of the game data.
#include "Console/NConsoleWnd.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT UserInfoUpdatedEvent = 180;
constexpr INT UserEquipSlotUpdatedEvent = 181;
constexpr INT UserInfoUpdateStartEvent = 182;
// The player's skills may have changed: the skill slots' activity follows.
constexpr INT SkillShortcutType = 2;
}

// Both events carry an empty string, so a handler has to fetch the player's values itself. The
// start event goes out first, ahead of the updated event, despite its higher number.
void NConsoleWnd::OnUserInfoUpdate()
{
    guard(NConsoleWnd::OnUserInfoUpdate);
    ExecuteUIEvent(UserInfoUpdateStartEvent, FString());
    ExecuteUIEvent(UserInfoUpdatedEvent, FString());
    UpdateShortcutActivity(SkillShortcutType);
    unguard;
}

void NConsoleWnd::OnUserEquipSlotUpdate()
{
    guard(NConsoleWnd::OnUserEquipSlotUpdate);
    ExecuteUIEvent(UserEquipSlotUpdatedEvent, FString());
    UpdateShortcutActivity(SkillShortcutType);
    unguard;
}

void NConsoleWnd::AddCharacterViewportWnd(NCWnd* Window)
{
    if (Window)
        m_CharacterViewportWnds.AddUniqueItem(Window);
}

void NConsoleWnd::SetCharacterViewportWnd(NCCharacterViewportWnd* Window)
{
    // The first window set keeps the slot. A later one is ignored until
    // NotifyCharacterViewportWndDestroyed empties the slot for it.
    if (!m_pCharacterViewportWnd)
        m_pCharacterViewportWnd = Window;
}

void NConsoleWnd::AddNPCViewportList(NCCharacterViewportWnd* Window)
{
    // Null is kept out because DeleteCharacterViewportUserPawn calls through each entry without a
    // check.
    if (Window)
        m_NPCViewportList.AddUniqueItem(Window);
}

// Has to be called before a window goes away, since the console would otherwise keep calling
// through a dangling pointer. Both places are searched, as one window can be the main viewport and
// in the NPC list.
void NConsoleWnd::NotifyCharacterViewportWndDestroyed(NCCharacterViewportWnd* Window)
{
    if (m_pCharacterViewportWnd == Window)
        m_pCharacterViewportWnd = nullptr;
    m_NPCViewportList.RemoveItem(Window);
}

void NConsoleWnd::UpdateCharacterViewportUser(const User* Player, INT HostValueA, INT HostValueB,
                                              const TArray<INT>& AbnormalEffects)
{
    guard(NConsoleWnd::UpdateCharacterViewportUser);
    // Without a main viewport the update is dropped, not stored for a later window. The windows of
    // the NPC list don't receive it.
    if (m_pCharacterViewportWnd)
        m_pCharacterViewportWnd->UpdateUser(Player, HostValueA, HostValueB, AbnormalEffects);
    unguard;
}

User* NConsoleWnd::GetCharacterViewportUser() const
{
    // Null when no main viewport is set, so callers must check the result.
    return m_pCharacterViewportWnd ? m_pCharacterViewportWnd->GetUserPawn() : nullptr;
}

void NConsoleWnd::DeleteCharacterViewportUserPawn()
{
    guard(NConsoleWnd::DeleteCharacterViewportUserPawn);
    if (m_pCharacterViewportWnd)
        m_pCharacterViewportWnd->DeleteUserPawn();
    for (NCCharacterViewportWnd* Window : m_NPCViewportList)
        Window->DeleteUserPawn();
    unguard;
}


// NConsoleWnd: tooltip services: the plain and XML item tooltips, the Flash tooltips and the
// window that holds the tooltip focus.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "Viewport.h"
#include "ParamStack.h"
#include "GameData/NServerItemManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCVirtualWndMain.h"

namespace
{
// The pointer in the first viewport; the corner without one.
NCRect PointerTooltipRect(UGameEngine* Engine)
{
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    // Width and height are 0, so the rectangle marks a point: a pointer at 300, 200 gives 300,
    // 200, 0, 0.
    return Viewport ? NCRect{Viewport->MouseX, Viewport->MouseY, 0.f, 0.f} : NCRect();
}

// Runs a Flash tooltip request and keeps its result as the shown flag.
template <typename FRequest>
INT ShowGfxTooltip(NCTooltipManager* Manager, FRequest Request)
{
    if (!Manager)
        return 0;
    const UBOOL bShown = Request(*Manager);
    // The flag is written on failure too, so a request that makes no tooltip also clears the flag
    // left by an earlier one.
    Manager->SetGfxTooltipShown(bShown);
    return bShown ? 1 : 0;
}
}

void NConsoleWnd::ShowTooltip(INT ServerItemID)
{
    guard(NConsoleWnd::ShowTooltip);
    // Item data that is not at hand is requested, but the call does not wait for it: the tooltip
    // is recorded below either way.
    if (!NServerItemManager::GetObj()->GetServerItemData(ServerItemID))
    {
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(ServerItemID));
        RequestLinkedItemInfo(Stack);
    }
    m_nPlainTooltipItem = ServerItemID;
    m_TooltipRect = PointerTooltipRect(m_pEngine);
    m_bPlainTooltip = 1;
    unguard;
}

void NConsoleWnd::ShowXMLTooltip(NCItem* ItemWnd)
{
    // The position is taken now and not when drawing, so the tooltip stays where the pointer was
    // at the request.
    m_TooltipRect = PointerTooltipRect(m_pEngine);
    // Only the pointer is kept, and DrawXMLTooltip reads through it later, so the item must still
    // exist then. Null is allowed and skips the drawing of the tooltip.
    m_pXMLTooltipItem = ItemWnd;
    m_bXMLTooltip = 1;
}

void NConsoleWnd::DrawXMLTooltip()
{
    guard(NConsoleWnd::DrawXMLTooltip);
    NCGDevice* Device = m_pVirtualWndMain ? m_pVirtualWndMain->GetGDevice() : nullptr;
    if (!Device)
        return;
    // The manager's own XML tooltip is drawn whether or not one was requested through
    // ShowXMLTooltip; the flag below governs only the latter.
    if (m_pTooltipManager)
        m_pTooltipManager->DrawXMLTooltip(Device);
    if (!m_bXMLTooltip)
        return;
    Device->SetOrg(m_TooltipRect.X, m_TooltipRect.Y);
    Device->SetClip(m_TooltipRect);
    NCTooltip* Drawer = m_pConsole ? m_pConsole->GetTooltip() : nullptr;
    if (Drawer && m_pXMLTooltipItem)
        Drawer->DrawTooltip(Device, &m_pXMLTooltipItem->Tooltip, 0.f, 0.f, m_TooltipRect.X, m_TooltipRect.Y,
                            m_TooltipRect.Width, m_TooltipRect.Height);
    // The flush comes while the tooltip's origin is still set. The origin then returns to 0, 0, so
    // later drawing is not shifted by the tooltip's position.
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    unguard;
}

INT NConsoleWnd::ShowGFxTextTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const FString& Text,
                                    const FString& TooltipType)
{
    // The request runs before ShowGfxTooltip returns, so capturing the arguments by reference is
    // enough.
    return ShowGfxTooltip(m_pTooltipManager, [&](NCTooltipManager& Manager) {
        return Manager.MakeGfxTextTooltipInfo(X, Y, Width, Height, Text, TooltipType);
    });
}

INT NConsoleWnd::ShowGFxSkillTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT ClassID, INT Level,
                                     INT SubLevel, const FString& TooltipType)
{
    return ShowGfxTooltip(m_pTooltipManager, [&](NCTooltipManager& Manager) {
        return Manager.MakeGfxSkillTooltipInfo(X, Y, Width, Height, ClassID, Level, SubLevel, TooltipType);
    });
}

INT NConsoleWnd::ShowGFxItemTooltip(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, NCItem* ItemWnd,
                                    const FString& TooltipType)
{
    return ShowGfxTooltip(m_pTooltipManager, [&](NCTooltipManager& Manager) {
        return Manager.MakeGfxItemTooltipInfo(X, Y, Width, Height, ItemWnd, TooltipType);
    });
}

void NConsoleWnd::HideGFxTooltip()
{
    // Only the shown flag is cleared here; the tooltip information made earlier is not touched by
    // this call.
    if (m_pTooltipManager)
        m_pTooltipManager->SetGfxTooltipShown(0);
}

void NConsoleWnd::SetToolTipFocusedWnd(NCWnd* Window)
{
    // A null window is ignored, so this call cannot be used to take the tooltip focus away.
    if (!Window || !m_pConsole)
        return;
    m_pConsole->SetToolTipFocusedWnd(Window);
    // The alpha is set only for a window other than the saved one, and only if it has an
    // appearance time. Focusing the saved window again therefore leaves its alpha alone.
    if (Window != m_pConsole->GetSavedToolTipFocusedWnd() && Window->GetTooltipAppearanceTime() != 0)
        Window->setToolTipAlpha();
}

void NConsoleWnd::SaveToolTipFocusedWnd()
{
    // Updates the saved window that SetToolTipFocusedWnd compares against.
    if (m_pConsole)
        m_pConsole->SaveToolTipFocusedWnd();
}

/*
 * Places a clickable region icon with an optional caption on the minimap. The constructor turns
 * the world position into a map position, which Reposition refreshes when the map index changes
 * and shifts by the scroll on each call. UpdateImageBtn and UpdateDescriptionText create their
 * child control on first use and update it afterwards. A click on the button travels through
 * DispatchWndMsg and leaves as a UI event carrying the region's index.
 */
#include "Overlays/NCRegionInfoCtrl.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "GameData.h"
#include "Overlays/NCMinimapWnd.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCRegionInfoCtrl)

namespace
{
constexpr DWORD RegionButtonStyle = 0x100002;
constexpr DWORD RegionTextStyle = 0x50000A;
constexpr INT RegionAnchorPoint = 1;
}

NCRegionInfoCtrl::NCRegionInfoCtrl(INT RegionType, INT Index, INT WorldX, INT WorldY, INT WorldZ, INT Continent,
                                   FLOAT IconOffsetX, FLOAT IconOffsetY)
    : m_nRegionType(RegionType), m_nIndex(Index), m_IconOffset{IconOffsetX, IconOffsetY}, m_nWorldX(WorldX),
      m_nWorldY(WorldY), m_nWorldZ(WorldZ), m_nContinent(Continent)
{
    RearrangeMinimapPos(m_MapPos, 0);
}

void NCRegionInfoCtrl::RearrangeMinimapPos(NCPoint& Out, INT MapIndex)
{
    const FQvZoneMapTable* Table = GQvGameData ? &GQvGameData->GetZoneMapTable() : nullptr;
    // Only map index 0 looks for an exception entry; when one is found, its fixed minimap position
    // replaces the computed one. Without game data or an entry the conversion below is used.
    if (MapIndex == 0 && Table)
    {
        const INT Exception = Table->GetExceptLocID(m_nWorldX, m_nWorldY, m_nWorldZ, m_nContinent, 1);
        if (const FQvExceptLocData* Loc = Table->GetExceptLoc(Exception))
        {
            Out = NCPoint{static_cast<FLOAT>(Loc->MinimapX), static_cast<FLOAT>(Loc->MinimapY)};
            return;
        }
    }
    // The conversion overwrites its X and Y arguments, so it works on copies and the world
    // position stays intact for the next map index.
    INT X = m_nWorldX, Y = m_nWorldY;
    NCMinimapWnd::WorldPos2MinimapPos(X, Y, m_nWorldZ, MapIndex, m_nContinent);
    Out = NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}

void NCRegionInfoCtrl::Reposition(INT ScrollX, INT ScrollY, INT MapIndex)
{
    guard(NCRegionInfoCtrl::Reposition);
    // The map position depends on the index but not on the scroll, so plain scrolling reuses the
    // stored value.
    if (MapIndex != m_nMapIndex)
    {
        m_nMapIndex = MapIndex;
        RearrangeMinimapPos(m_MapPos, MapIndex);
    }
    // The control takes the button's size; until UpdateImageBtn has made a button, an empty
    // rectangle stands in.
    const NCRect Button = m_pButton ? m_pButton->GetWindowRect() : NCRect{};
    SetWindowSize(Button.Width, std::max(Button.Height, 0.f));
    // Truncated to whole pixels: map X 500, scroll 120 and icon offset -16.5 give 363.5, so the
    // control moves to 363.
    MoveWindowClient(static_cast<FLOAT>(static_cast<INT>(m_MapPos.X - static_cast<FLOAT>(ScrollX) + m_IconOffset.X)),
                     static_cast<FLOAT>(static_cast<INT>(m_MapPos.Y - static_cast<FLOAT>(ScrollY) + m_IconOffset.Y)));
    unguard;
}

void NCRegionInfoCtrl::UpdateImageBtn(const FString& Normal, const FString& Pushed, const FString& Over, INT Width,
                                      INT Height)
{
    guard(NCRegionInfoCtrl::UpdateImageBtn);
    if (!m_pButton)
    {
        m_pButton = new NCButton(Normal, Pushed, Over, 0);
        m_pButton->SetControlID(ButtonControlID);
        RegisterChildWindow(m_pButton, RegionButtonStyle);
        m_pButton->SetAnchor(RegionAnchorPoint, RegionAnchorPoint, this, NCPoint{0.f, 0.f});
    }
    else
    {
        m_pButton->SetTexture(Normal, Pushed, Over);
    }
    m_pButton->SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    unguard;
}

void NCRegionInfoCtrl::UpdateDescriptionText(const FString& Text, FLOAT OffsetX, FLOAT OffsetY,
                                             const FString& FontName, DWORD FontColor)
{
    guard(NCRegionInfoCtrl::UpdateDescriptionText);
    if (!m_pTextBox)
    {
        m_pTextBox = new NCTextBox;
        m_pTextBox->SetControlID(TextControlID);
        RegisterChildWindow(m_pTextBox, RegionTextStyle);
        m_pTextBox->SetAutoSize(1);
        m_pTextBox->SetUseLineBreak();
    }
    // An empty font name or a zero colour means "leave as is", so the text box keeps what an
    // earlier call set.
    if (FontName.Len())
        m_pTextBox->SetFontIDByName(FontName, 0);
    if (FontColor)
        m_pTextBox->SetFontColor(FColor::FromDWORD(FontColor));
    m_pTextBox->SetText(Text);
    m_DescOffset = NCPoint{OffsetX, OffsetY};
    // Anchored again on every call, because the offset may differ from the one used before.
    m_pTextBox->SetAnchor(RegionAnchorPoint, RegionAnchorPoint, this, m_DescOffset);
    unguard;
}

INT NCRegionInfoCtrl::OnImageBtnClick()
{
    const NCRect Rect = GetWindowRect();
    debugf(TEXT("윈도우- x:%d, y:%d, w:%d, h:%d"), static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y),
           static_cast<INT>(Rect.Width), static_cast<INT>(Rect.Height));
    NCParam Param;
    Param.AddParam(TEXT("Index"), m_nIndex);
    ExecuteUIEvent(MinimapRegionClickEvent, Param.GetText());
    return 1;
}

INT NCRegionInfoCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const INT Result = NControl::DispatchWndMsg(Msg, wParam, lParam);
    // The base class sees the message first; only a notification it left unhandled, with the
    // button's control ID in wParam, counts as a click.
    if (!Result && Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == ButtonControlID)
        return OnImageBtnClick();
    return Result;
}

INT NCRegionInfoCtrl::OnDestroy()
{
    // The pointers are dropped without deleting the controls here; a null pointer is also what
    // makes the update methods build new ones.
    m_pButton = nullptr;
    m_pTextBox = nullptr;
    return NControl::OnDestroy();
}

INT NCRegionInfoCtrl::OnPostPaint(NCGDevice* Device)
{
    guard(NCRegionInfoCtrl::OnPostPaint);
    if (!GConsoleWnd)
        return 0;
    if (NCConsole* Root = GConsoleWnd->GetConsole())
        Root->SetToolTipFocusedWnd(this);
    const FString Text = GetTooltipText();
    NCTooltip* Tooltip = GetTooltip();
    NCTooltipManager* Manager = GConsoleWnd->GetTooltipManager();
    // New tooltip info needs a text, a tooltip and the manager, while the drawing below needs only
    // the tooltip.
    if (Text.Len() && Tooltip && Manager)
        Manager->MakeTooltipInfo(Text, TEXT("RegionInfo"), Tooltip->GetTooltipInfo());
    if (Tooltip)
    {
        const NCRect Rect = GetWindowRect();
        Tooltip->DrawTooltip(Device, Tooltip->GetTooltipInfo(), Rect.X, Rect.Y, 0.f, 0.f, Rect.Width, Rect.Height);
    }
    return 0;
    unguard;
}

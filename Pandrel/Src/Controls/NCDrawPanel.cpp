// NCDrawPanel: its pieces, their layout through the draw-item routines, and painting.
#include "Controls/NCDrawPanel.h"

#include "Binding/ScriptStructsControl.h"
#include "Handles/UDrawPanelHandle.h"
#include "Window/NCDrawItem.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCDrawPanel)

namespace
{
constexpr BYTE PanelAlpha = 255;
}

void NCDrawPanel::InsertDrawItem(const FDrawItemInfo& Info)
{
    guard(NCDrawPanel::InsertDrawItem);
    // The panel owns each item from here on, and Clear deletes it. The item is filled in before
    // its links are made, because they are built from its text.
    NCDrawItem* Item = new NCDrawItem;
    NWndUtil::DrawInfoToNCDrawItem(Info, *Item);
    // Link markup in the text (an item name's link among it) becomes clickable links of the panel.
    Item->Link.Make(this, Item->Text, 0);
    m_DrawItems.AddItem(Item);
    unguard;
}

void NCDrawPanel::Clear()
{
    guard(NCDrawPanel::Clear);
    for (NCDrawItem* Item : m_DrawItems)
        delete Item;
    // Emptied right after the deletes so no dead pointers remain. This also makes a second Clear
    // harmless, as when both OnDestroy and Destroy run.
    m_DrawItems.Empty();
    unguard;
}

void NCDrawPanel::PreCheckPanelSize(NCRect& Rect, INT Width)
{
    guard(NCDrawPanel::PreCheckPanelSize);
    NCRect FirstLine;
    if (m_DrawItems.Num() > 0)
        NWndUtil::CalculateDrawItemListRect(m_DrawItems, Rect, FirstLine, Width, 1);
    // A panel without items, or one measuring less than a pixel, reports 0, whatever the caller's
    // Rect held before.
    if (m_DrawItems.Num() == 0 || Rect.Width < 1.f)
        Rect.Width = 0.f;
    if (m_DrawItems.Num() == 0 || Rect.Height < 1.f)
        Rect.Height = 0.f;
    unguard;
}

void NCDrawPanel::SetMiddleAlign(UBOOL bEnable, INT WrapWidth)
{
    guard(NCDrawPanel::SetMiddleAlign);
    // Moves the items themselves, using the panel's current size, so size and items must be set
    // first. Passing 0 does not undo an earlier alignment.
    if (bEnable)
        NWndUtil::CenterDrawItemListVertically(m_DrawItems, static_cast<INT>(m_fHeight), static_cast<INT>(m_fWidth),
                                               WrapWidth);
    unguard;
}

INT NCDrawPanel::OnDestroy()
{
    guard(NCDrawPanel::OnDestroy);
    Clear();
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCDrawPanel::Destroy()
{
    Clear();
    NControl::Destroy();
}

void NCDrawPanel::CreateScriptHandle()
{
    guard(NCDrawPanel::CreateScriptHandle);
    CreateScriptHandleT<UDrawPanelHandle>();
    unguard;
}

INT NCDrawPanel::OnPaint(NCGDevice* Device)
{
    guard(NCDrawPanel::OnPaint);
    // Items are placed relative to the panel's corner, so the origin moves there for drawing and
    // back to 0, 0 afterwards.
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    NWndUtil::DrawItemList(Device, m_DrawItems, 0, 0, 0, 0, PanelAlpha);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

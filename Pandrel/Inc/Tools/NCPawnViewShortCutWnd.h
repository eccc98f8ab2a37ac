// NCPawnView_ShortCutWnd: the pawn viewer's shortcut bar of ten command slots. Each slot is bound
// in ".\Qv.ini", section "QvPawnViewer", to a console command ("ShortcutCommand%d"), a short name
// ("ShortcutName%d") and an icon texture ("ShortcutIcon%d"), read once at creation. The bar shows
// the slots in keyboard order 1, 2, ..., 9, 0; a click on a slot runs its command through the
// engine and then the first viewport, and the console command "PawnViewerShortcut <slot>"
// (Shortcut) also offers it to the builder commands.
#pragma once

#include "Window/NCWnd.h"

class UTexture;

class PANDREL_API NCPawnView_ShortCutWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_ShortCutWnd, NCWnd)

public:
    static constexpr INT SlotCount = 10;
    static constexpr INT CommandLength = 128;
    static constexpr INT NameLength = 16;
    static constexpr INT IconNameLength = 128;
    // Display position p covers x from SlotLeft + SlotPitch * p over SlotExtent + 1 pixels, and y
    // from SlotTop over SlotExtent + 1 pixels, relative to the bar.
    static constexpr INT SlotLeft = 31;
    static constexpr INT SlotPitch = 37;
    static constexpr INT SlotTop = 6;
    static constexpr INT SlotExtent = 32;

    // Reads the slots' settings and loads the background and the icons. 1.
    INT OnCreate() override;
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    // Runs the command of the slot shown at the point. 1.
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;

    // The display position (0 to 9) under a screen point; -1 for none.
    INT GetPointedNum(INT X, INT Y);
    // Runs the command of slot Index (0 to 9; larger does nothing) through the engine, the first
    // viewport and the builder commands, each only when the one before did not handle it.
    void Shortcut(UINT Index);

    // The slot shown at a display position: the keyboard order puts slot 0 last.
    static INT SlotAtPosition(INT Position) { return (Position + 1) % SlotCount; }

    const TCHAR* GetCommand(INT Slot) const { return m_Commands[Slot]; }
    const TCHAR* GetSlotName(INT Slot) const { return m_Names[Slot]; }
    UTexture* GetIcon(INT Slot) const { return m_pIcons[Slot]; }

private:
    // Offers the command to the engine and then the first viewport; 1 when one of them handled it.
    static UBOOL RunCommand(const TCHAR* Command);

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pIcons[SlotCount] = {};
    TCHAR m_Commands[SlotCount][CommandLength] = {};
    TCHAR m_Names[SlotCount][NameLength] = {};
};

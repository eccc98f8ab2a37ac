// The pawn viewer's shortcut bar: its settings, its slots' hit test and drawing, and running a
// slot's command.
#include "Tools/NCPawnViewShortCutWnd.h"

#include "Config.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Window/NCGDevice.h"

// Draws a bar of command slots and runs the command of a slot that is clicked or asked for by
// index. OnCreate reads the commands, names and icons from the ini file, and painting and clicking
// then work from those arrays. Places on the bar and array indices are numbered separately: the
// hit test returns a position, which SlotAtPosition turns into an index, while Shortcut takes the
// index itself.
IMPLEMENT_SCRIPT_CLASS(NCPawnView_ShortCutWnd)

namespace
{
const TCHAR* const ShortCutIniFile = TEXT(".\\Qv.ini");
const TCHAR* const ShortCutSection = TEXT("QvPawnViewer");
const TCHAR* const ShortCutBackTexture = TEXT("QvUI.ShortcutWnd.Back1");
constexpr INT ShortCutBackWidth = 417;
constexpr INT ShortCutBackHeight = 44;
// The option DrawTextW passes for a slot's name.
constexpr INT ShortCutNameOption = 32;

}

INT NCPawnView_ShortCutWnd::OnCreate()
{
    guard(NCPawnView_ShortCutWnd::OnCreate);
    NCWnd::OnCreate();
    m_pBackTexture = LoadTexture(ShortCutBackTexture, 1);
    AddFrame(1, 1, 1);
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
    {
        GConfig->GetString(ShortCutSection, *FString::Printf(TEXT("ShortcutCommand%d"), Slot), m_Commands[Slot],
                           CommandLength, ShortCutIniFile);
        GConfig->GetString(ShortCutSection, *FString::Printf(TEXT("ShortcutName%d"), Slot), m_Names[Slot], NameLength,
                           ShortCutIniFile);
        // Declared inside the loop so that it starts empty for each slot and no icon name carries
        // over from the slot before.
        TCHAR Icon[IconNameLength] = {};
        GConfig->GetString(ShortCutSection, *FString::Printf(TEXT("ShortcutIcon%d"), Slot), Icon, IconNameLength,
                           ShortCutIniFile);
        // A texture that cannot be loaded leaves the slot without an icon, as the bar's own rule
        // says: the loader's black fallback would paint a black square in its place.
        if (Icon[0])
            m_pIcons[Slot] = LoadTexture(Icon, 0);
    }
    return 1;
    unguard;
}

INT NCPawnView_ShortCutWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam) ? 1 : 0;
}

INT NCPawnView_ShortCutWnd::OnPaint(NCGDevice* Device)
{
    guard(NCPawnView_ShortCutWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    // From here on coordinates are relative to the bar; the origin is set back to 0 at the end so
    // that later drawing is not shifted.
    Device->SetOrg(Rect.X, Rect.Y);
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, ShortCutBackWidth, ShortCutBackHeight, 0, 0, ShortCutBackWidth, ShortCutBackHeight,
                            m_pBackTexture, static_cast<BYTE>(255), 0);
    for (INT Position = 0; Position < SlotCount; ++Position)
    {
        // Position sets only where the slot is drawn; the icon and name come from the array index.
        const INT Slot = SlotAtPosition(Position);
        const INT X = SlotLeft + SlotPitch * Position;
        Device->DrawTexture(X, SlotTop, SlotExtent, SlotExtent, 0, 0, SlotExtent, SlotExtent, m_pIcons[Slot],
                            static_cast<BYTE>(255), 0);
        if (m_Names[Slot][0])
            Device->DrawTextW(X, SlotTop, m_Names[Slot], nullptr, ShortCutNameOption);
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCPawnView_ShortCutWnd::GetPointedNum(INT X, INT Y)
{
    const NCRect Rect = GetWindowRect();
    const INT RelativeY = Y - static_cast<INT>(Rect.Y);
    // One unsigned comparison tests both ends. A point just above the slots gives -1, which
    // becomes 4294967295 and fails; 0 to SlotExtent pass, both ends included.
    if (static_cast<UINT>(RelativeY - SlotTop) > static_cast<UINT>(SlotExtent))
        return -1;
    const INT RelativeX = X - static_cast<INT>(Rect.X);
    for (INT Position = 0; Position < SlotCount; ++Position)
    {
        const INT Left = SlotLeft + SlotPitch * Position;
        // Both edges count as a hit, as in the vertical test. A point between two slots matches
        // none and ends in -1.
        if (RelativeX >= Left && RelativeX <= Left + SlotExtent)
            return Position;
    }
    return -1;
}

INT NCPawnView_ShortCutWnd::OnLButtonDown(WPARAM, LPARAM Point)
{
    guard(NCPawnView_ShortCutWnd::OnLButtonDown);
    const INT Position = GetPointedNum(PointLParamX(Point), PointLParamY(Point));
    if (Position < 0 || Position >= SlotCount)
        return 1;
    const TCHAR* Command = m_Commands[SlotAtPosition(Position)];
    // The result is ignored: a click has no further fallback, unlike Shortcut.
    if (Command[0])
        RunCommand(Command);
    return 1;
    unguard;
}

void NCPawnView_ShortCutWnd::Shortcut(UINT Index)
{
    guard(NCPawnView_ShortCutWnd::Shortcut);
    // The index is tested first, so the command array is never read out of range. An empty command
    // does nothing.
    if (Index >= static_cast<UINT>(SlotCount) || !m_Commands[Index][0])
        return;
    const TCHAR* Command = m_Commands[Index];
    // The client builder gets the command only when neither the engine nor its viewport took it.
    if (!RunCommand(Command) && GConsoleWnd)
        GConsoleWnd->ExecuteClientBuilderCommand(FString(Command));
    unguard;
}

// Tries the engine, then its first viewport, and stops at the first that accepts, so a command is
// not carried out twice. Returns 0 without an engine or when both refuse.
UBOOL NCPawnView_ShortCutWnd::RunCommand(const TCHAR* Command)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return 0;
    if (Engine->Exec(Command, *GLog))
        return 1;
    UViewport* Viewport = Engine->GetFirstViewport();
    return Viewport && Viewport->Exec(Command, *GLog);
}

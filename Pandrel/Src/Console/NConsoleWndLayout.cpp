// The console's window layout: the windows whose positions and sizes are saved in
// "WindowsInfo.ini", saving them and putting them back, rescaling the saved positions to another
// screen size, and the host's operations after the screen size changed.
#include "Config.h"
#include "UserHardWareInformation.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const TCHAR* WindowsInfoIni = TEXT("WindowsInfo.ini");
constexpr const TCHAR* ScreenSizeSection = TEXT("ScreenSize");
// The size of a saved window that nothing else gives a size to.
constexpr FLOAT UnknownWindowSize = 500.f;

// A float truncated toward zero into the integer range; not a number gives 0. Converting a float
// outside the range directly is undefined.
INT TruncatedToInt(DOUBLE Value)
{
    if (std::isnan(Value))
        return 0;
    return static_cast<INT>(std::clamp(Value, -static_cast<DOUBLE>(MAXINT) - 1.0, static_cast<DOUBLE>(MAXINT)));
}

// A margin of the screen in whole pixels, within 0 to Limit. Clamping before truncating gives
// the same whole number and keeps any value inside the integer range.
INT ClampedMargin(FLOAT Margin, INT Limit)
{
    return TruncatedToInt(std::clamp<DOUBLE>(Margin, 0.0, Limit > 0 ? Limit : 0));
}

// One axis: the start that keeps the share of free room before the span. Multiplying before
// dividing keeps a whole-pixel start on an unchanged screen exactly where it was.
FLOAT KeepShareOfFreeRoom(FLOAT Start, FLOAT Length, INT OldLimit, INT NewLimit)
{
    const INT Before = ClampedMargin(Start, OldLimit);
    const INT After = ClampedMargin(static_cast<FLOAT>(OldLimit) - Start - Length, OldLimit);
    const FLOAT Margins = static_cast<FLOAT>(Before) + static_cast<FLOAT>(After);
    if (Margins == 0.f)
        return Start;
    return static_cast<FLOAT>(Before) * (static_cast<FLOAT>(NewLimit) - Length) / Margins;
}

// A definition's size. A relative size whose window is not made has no parent to measure
// against: a top-level window is made in the root window, so it is measured against that.
void MeasureDefinitionSize(XMLUISize& Size, NCWnd* Root, FLOAT& Width, FLOAT& Height)
{
    const auto* Relative = Size.GetKind() == XMLUISize::KIND_Relative ? static_cast<XMLUIRelativeSize*>(&Size) : nullptr;
    if (Relative && Root && Relative->m_strRelativeTo.IsEmpty() && !Relative->GetParentWnd())
    {
        const NCRect Rect = Root->GetWindowRect();
        Width = static_cast<FLOAT>(XMLUIRelativeSize::Resolve(Relative->m_fWidthRate, Rect.Width, Relative->m_iOffsetWidth));
        Height = static_cast<FLOAT>(XMLUIRelativeSize::Resolve(Relative->m_fHeightRate, Rect.Height, Relative->m_iOffsetHeight));
        return;
    }
    Width = static_cast<FLOAT>(Size.GetWidth());
    Height = static_cast<FLOAT>(Size.GetHeight());
}

// The live window of that name, else its first definition, else its Flash window.
UBOOL FindSavedWindowSize(const FString& Name, NCWnd* Root, FLOAT& Width, FLOAT& Height)
{
    XMLUIManager* UIManager = XMLUIManager::GetObj();
    if (NCWnd* Live = UIManager->GetWindow(Name, 0))
    {
        Width = Live->GetWindowRect().Width;
        Height = Live->GetWindowRect().Height;
        return 1;
    }
    const XMLWindowData* Definition = UIManager->GetDataManager().FindWindowToCreate(Name);
    if (XMLUISize* Size = Definition ? Definition->GetSize() : nullptr)
    {
        MeasureDefinitionSize(*Size, Root, Width, Height);
        return 1;
    }
    if (NCWindowBase* Flash = GFxUIManager::GetObj()->GetFlashWndFromName(Name))
    {
        Width = Flash->GetWindowRect().Width;
        Height = Flash->GetWindowRect().Height;
        return 1;
    }
    return 0;
}

// The position ("x", "y") or the size ("w", "h"), truncated, of each listed window whose switch
// for it is on, written and reported to the host.
void SaveListedWindows(const TArray<NCWnd*>& Windows, UBOOL bSize)
{
    QvUserHardWareInformation* HardWare = QvUserHardWareInformation::GetObj();
    for (NCWnd* Window : Windows)
    {
        if (!(bSize ? Window->GetSaveSize() : Window->GetSavePosition()))
            continue;
        const FString Section = Window->GetSaveSectionName();
        const NCRect Rect = Window->GetWindowRect();
        const INT First = TruncatedToInt(bSize ? Rect.Width : Rect.X);
        const INT Second = TruncatedToInt(bSize ? Rect.Height : Rect.Y);
        NWndUtil::SetWindowsInfoInt(Section, bSize ? TEXT("w") : TEXT("x"), First);
        NWndUtil::SetWindowsInfoInt(Section, bSize ? TEXT("h") : TEXT("y"), Second);
        if (bSize)
            HardWare->SetWndSize(Section, First, Second);
        else
            HardWare->SetWndPos(Section, First, Second);
    }
}

UBOOL IsChildHandle(NCWindowBase* Parent, NCWndHandle* Handle)
{
    for (NCChildNode* Node = Parent->GetChildHead(); Node; Node = Node->Next)
    {
        if (Node->Handle == Handle)
            return 1;
    }
    return 0;
}

// Each top-level window in the child order at the start: the windows' own steps bring windows to
// the front, and scripts they call may destroy windows, which are then skipped.
template <typename FAction>
void ForEachTopLevelWindow(NCConsole* Root, FAction Action)
{
    TArray<NCWndHandle*> Handles;
    for (NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
        Handles.AddItem(Node->Handle);
    for (NCWndHandle* Handle : Handles)
    {
        if (IsChildHandle(Root, Handle))
            Action(Handle->Window);
    }
}
}

// The two lists.

void NConsoleWnd::AddSavePositionWnd(NCWnd* Window)
{
    if (Window)
        m_SavePositionWnds.AddUniqueItem(Window);
}

void NConsoleWnd::RemoveSavePositionWnd(NCWnd* Window)
{
    m_SavePositionWnds.RemoveItem(Window);
}

void NConsoleWnd::AddSaveSizeWnd(NCWnd* Window)
{
    if (Window)
        m_SaveSizeWnds.AddUniqueItem(Window);
}

void NConsoleWnd::RemoveSaveSizeWnd(NCWnd* Window)
{
    m_SaveSizeWnds.RemoveItem(Window);
}

// Saving and restoring.

void NConsoleWnd::SaveWndInfo()
{
    guard(NConsoleWnd::SaveWndInfo);
    if (!m_pConsole)
        return;
    SaveListedWindows(m_SavePositionWnds, 0);
    SaveListedWindows(m_SaveSizeWnds, 1);
    QvUserHardWareInformation::GetObj()->SetUseJoystick(GQvCanUseJoystick);
    GConfig->Flush(0, WindowsInfoIni);
    unguard;
}

// A window's restore may run script code that destroys windows, which leave the lists at once:
// the lists are walked by index, each index checked again.
void NConsoleWnd::ReArrangeSavedWnd()
{
    guard(NConsoleWnd::ReArrangeSavedWnd);
    if (!m_pConsole)
        return;
    for (INT Index = 0; Index < m_SavePositionWnds.Num(); ++Index)
        m_SavePositionWnds[Index]->ArrangePosition();
    for (INT Index = 0; Index < m_SaveSizeWnds.Num(); ++Index)
        m_SaveSizeWnds[Index]->ArrangeSize();
    unguard;
}

// Rescaling to another screen size.

// A section without a saved position has nothing to rescale ("ScreenSize" among them); one without
// a saved size takes the size from its window.
void NConsoleWnd::AdjustWindowsInfoPosition()
{
    guard(NConsoleWnd::AdjustWindowsInfoPosition);
    INT SavedWidth = GSEKScreenX;
    INT SavedHeight = GSEKScreenY;
    NWndUtil::GetWindowsInfoInt(ScreenSizeSection, TEXT("w"), SavedWidth);
    NWndUtil::GetWindowsInfoInt(ScreenSizeSection, TEXT("h"), SavedHeight);
    for (const FString& Section : GConfig->GetSectionNames(WindowsInfoIni))
    {
        INT X = 0, Y = 0, Width = -1, Height = -1;
        if (!NWndUtil::GetWindowsInfoInt(Section, TEXT("x"), X) || !NWndUtil::GetWindowsInfoInt(Section, TEXT("y"), Y))
            continue;
        if (!NWndUtil::GetWindowsInfoInt(Section, TEXT("w"), Width) ||
            !NWndUtil::GetWindowsInfoInt(Section, TEXT("h"), Height))
            Width = Height = -1;
        AdjustWindowsInfoCallback(Section, X, Y, Width, Height, SavedWidth, SavedHeight);
    }
    unguard;
}

void NConsoleWnd::AdjustWindowsInfoCallback(const FString& Section, INT X, INT Y, INT Width, INT Height,
                                            INT SavedScreenWidth, INT SavedScreenHeight)
{
    guard(NConsoleWnd::AdjustWindowsInfoCallback);
    NCRect Rect{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width), static_cast<FLOAT>(Height)};
    if ((Width < 0 || Height < 0) && !FindSavedWindowSize(Section, GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr, Rect.Width, Rect.Height))
        Rect.Width = Rect.Height = UnknownWindowSize;
    CalculateWindowPosition(SavedScreenWidth, SavedScreenHeight, GSEKScreenX, GSEKScreenY, Rect);
    NWndUtil::SetWindowsInfoInt(Section, TEXT("x"), TruncatedToInt(Rect.X));
    NWndUtil::SetWindowsInfoInt(Section, TEXT("y"), TruncatedToInt(Rect.Y));
    unguard;
}

void NConsoleWnd::CalculateWindowPosition(INT OldWidth, INT OldHeight, INT NewWidth, INT NewHeight, NCRect& Rect)
{
    Rect.X = KeepShareOfFreeRoom(Rect.X, Rect.Width, OldWidth, NewWidth);
    Rect.Y = KeepShareOfFreeRoom(Rect.Y, Rect.Height, OldHeight, NewHeight);
}

// The host's operations on a change of the screen size.

void NConsoleWnd::DefaultPosition()
{
    guard(NConsoleWnd::DefaultPosition);
    if (!m_pConsole)
        return;
    m_pConsole->SetWindowSize(static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    ForEachTopLevelWindow(m_pConsole, [](NCWindowBase* Window) { Window->SetDefaultPosition(); });
    unguard;
}

// Before the root takes the new screen size, minimized windows are restored and Flash windows
// placed at rates of the screen are centred again at their rates.
void NConsoleWnd::RearrangePosition()
{
    guard(NConsoleWnd::RearrangePosition);
    if (!m_pConsole || (GSEKScreenX == 0 && GSEKScreenY == 0))
        return;
    if (!GIsOnlyXMLUI)
    {
        ForEachTopLevelWindow(m_pConsole, [](NCWindowBase* Window) {
            NCWnd* Drawable = Cast<NCWnd>(Window);
            if (Drawable && Drawable->IsMinimizedWindow())
                Drawable->MaximizeWindow();
            if (GFxFlashWnd* Flash = Cast<GFxFlashWnd>(Window))
                Flash->ApplyFixedPositionRate();
        });
    }
    m_pConsole->SetWindowSize(static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    unguard;
}

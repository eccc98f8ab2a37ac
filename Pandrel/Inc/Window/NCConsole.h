// NCConsole: the root window of the user interface, named "Console": the screen-sized first
// top-level window of the root window manager and the parent of every other window.
#pragma once

#include "Window/NCWnd.h"

class NCFrameCtrl;
class NCVirtualWndMain;

class PANDREL_API NCConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCConsole, NCWnd)

    // Style of the root window: shown, and virtual so that clicks on it pass through to the game.
    static constexpr DWORD RootWindowStyle = NCWS_Shown | NCWS_Virtual;

    // Builds the root window as the console does at start-up: a host object named "Console" at
    // (0, 0) with the screen size (GSEKScreenX, GSEKScreenY), registered with Main as a
    // top-level window. Null, with nothing left behind, when Main refuses the registration.
    // The console owns the result: it unregisters it from Main (which destroys the whole
    // tree) and then deletes it.
    static NCConsole* CreateRootWindow(NCVirtualWndMain* Main);

    // The joypad radar's place on the screen; zero until set.
    struct FJoypadRadarRect
    {
        INT X = 0;
        INT Y = 0;
        INT Width = 0;
        INT Height = 0;
    };
    void SetJoypadRadar(INT Left, INT Top, INT Right, INT Bottom)
    {
        m_JoypadRadar = FJoypadRadarRect{Left, Top, Right - Left, Bottom - Top};
    }
    const FJoypadRadarRect& GetJoypadRadar() const { return m_JoypadRadar; }

    // The frame decoration last pressed and the press point relative to it; window sticking reads
    // where the pointer holds the window it drags.
    void SetFrameClickPoint(NCFrameCtrl* Frame, FLOAT X, FLOAT Y);
    // The press point relative to Window (the stored point itself when Window is the decoration
    // or none is stored).
    NCPoint GetFrameClickPoint(NCWindowBase* Window) const;
    // A decoration being destroyed is forgotten.
    void ForgetFrameClickPoint(NCFrameCtrl* Frame);

    // The window that shows its tooltip this frame, and the one of the frame before.
    NCWnd* GetToolTipFocusedWnd() const { return m_pToolTipFocusedWnd; }
    void SetToolTipFocusedWnd(NCWnd* Window) { m_pToolTipFocusedWnd = Window; }
    NCWnd* GetSavedToolTipFocusedWnd() const { return m_pSavedToolTipFocusedWnd; }
    void SaveToolTipFocusedWnd()
    {
        m_pSavedToolTipFocusedWnd = m_pToolTipFocusedWnd;
        m_pToolTipFocusedWnd = nullptr;
    }
    // A window being destroyed is forgotten.
    void ForgetToolTipWnd(const NCWindowBase* Window)
    {
        if (m_pToolTipFocusedWnd == Window)
            m_pToolTipFocusedWnd = nullptr;
        if (m_pSavedToolTipFocusedWnd == Window)
            m_pSavedToolTipFocusedWnd = nullptr;
    }

private:
    FJoypadRadarRect m_JoypadRadar;
    NCPoint m_FrameClickPoint;
    NCFrameCtrl* m_pClickedFrame = nullptr;
    NCWnd* m_pToolTipFocusedWnd = nullptr;
    NCWnd* m_pSavedToolTipFocusedWnd = nullptr;
};

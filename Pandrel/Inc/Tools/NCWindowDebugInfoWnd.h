// The window information overlay: while the host setting GQvShowWindowInfo is not 0, the paint
// pass hands every shown window to the manager, which puts a small info window over it. The info
// window follows its window every frame, labels it, and on right clicks turns into a panel of the
// window's identity and then of its geometry and anchor.
#pragma once

#include "Map.h"
#include "Window/NCWnd.h"

class NCGDevice;

class PANDREL_API NCWindowDebugInfoWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCWindowDebugInfoWnd, NCWnd)

public:
    enum EMode : INT
    {
        Mode_Label = 0,
        Mode_Identity = 1,
        Mode_Geometry = 2,
    };

    void SetObservedWindow(NCWindowBase* Window) { m_pObservedWnd = Window; }
    NCWindowBase* GetObservedWindow() const { return m_pObservedWnd; }
    INT GetMode() const { return m_nMode; }

    // Takes the observed window's place (label) or the panel's size.
    void ProcessTick();
    // The observed window's box and name, as GQvShowWindowInfo asks.
    void Draw(NCGDevice* Device);

    INT OnCreate() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseOver(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseOut(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    // Label → identity panel → geometry panel → label.
    INT OnRButtonDown(WPARAM wParam, LPARAM Point) override;

    // The name of an anchor point code ("TopLeft" .. "BottomRight", "None", else "???").
    static FString GetAnchorTypeString(INT Point);

private:
    void PaintPanel(NCGDevice* Device, const NCRect& Observed);
    void PaintIdentity(NCGDevice* Device);
    void PaintGeometry(NCGDevice* Device, const NCRect& Observed);

    NCWindowBase* m_pObservedWnd = nullptr;
    INT m_nMode = Mode_Label;
};

class PANDREL_API NCWindowDebugInfoManagerWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCWindowDebugInfoManagerWnd, NCWnd)

public:
    // Draws the info window of Window, making it the first time; none for the overlay's own
    // windows.
    void Draw(NCGDevice* Device, NCWindowBase* Window);
    // The info window of Window, or null.
    NCWindowDebugInfoWnd* FindInfoWnd(NCWindowBase* Window) const { return m_InfoWnds.FindRef(Window); }
    // A destroyed window loses its info window at once; a destroyed info window leaves the map.
    void ForgetWindow(NCWindowBase* Window);

    INT OnCreate() override;
    INT OnDestroy() override;
    void Tick(FLOAT Delta) override;
    // Every info window goes.
    void Clear() override;

private:
    TMap<NCWindowBase*, NCWindowDebugInfoWnd*> m_InfoWnds;
};

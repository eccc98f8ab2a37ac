// Where the synthetic UI of Bench/Support/SyntheticInterface.h puts its windows, in screen
// pixels, so that the CEGUI layout and the mouse path match the definition documents: frame
// window N of 300 x 280 at (N % 50, N % 30), its ten controls of 120 x 20 stacked from (10, 30)
// every 24 pixels, buttons first, then text boxes, then check boxes.
#pragma once

#include "SyntheticInterface.h"

struct FSyntheticRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

enum class ESyntheticControl
{
    Button,
    Text,
    CheckBox
};

// The small UI each side runs once, untimed, before a warm timed load: one frame window.
constexpr int WarmUpFrameCount = 1;
constexpr int SyntheticFrameWidth = 300;
constexpr int SyntheticControlStep = 24;

inline FSyntheticRect SyntheticFrameRect(int Frame)
{
    const int Height = 40 + SyntheticInterface::ControlsPerWindow * SyntheticControlStep;
    return {Frame % 50, Frame % 30, SyntheticFrameWidth, Height};
}

// Relative to the frame window.
inline FSyntheticRect SyntheticControlRect(int Slot)
{
    return {10, 30 + Slot * SyntheticControlStep, 120, 20};
}

inline ESyntheticControl SyntheticControlKind(int Slot)
{
    if (Slot < SyntheticInterface::ButtonsPerWindow)
        return ESyntheticControl::Button;
    if (Slot < SyntheticInterface::ButtonsPerWindow + SyntheticInterface::TextBoxesPerWindow)
        return ESyntheticControl::Text;
    return ESyntheticControl::CheckBox;
}

// The smallest rectangle holding the first Count frame windows.
inline FSyntheticRect SyntheticExtent(int Count)
{
    FSyntheticRect Extent = SyntheticFrameRect(0);
    for (int Frame = 1; Frame < Count && Frame < 50 * 30; ++Frame)
    {
        const FSyntheticRect Rect = SyntheticFrameRect(Frame);
        Extent.Width = Rect.X + Rect.Width > Extent.Width ? Rect.X + Rect.Width : Extent.Width;
        Extent.Height = Rect.Y + Rect.Height > Extent.Height ? Rect.Y + Rect.Height : Extent.Height;
    }
    return Extent;
}

// The host's scripted input: a text file of mouse moves, clicks, keys and waits, applied frame by
// frame as the engine would deliver them (window messages and the engine's own input events).
// The format is in Host/README.md.
#pragma once

#include "ConsoleInterface.h"
#include "Viewport.h"

#include <string>
#include <vector>

// The most frames the host runs; a script's waits cannot reach past it.
constexpr int MaxHostFrames = 10000000;

class FInputScript
{
public:
    // Reads and checks the whole file; false, with "file:line: reason" in Error, at the first
    // line that is not understood.
    bool Load(const std::string& Path, std::string& Error);
    // Delivers the steps due in Frame (counted from 0), in file order.
    void Apply(int Frame, UQvConsoleWnd* Console, UViewport* Viewport);
    // The frame of the last step; -1 for an empty script.
    int LastFrame() const { return Steps.empty() ? -1 : Steps.back().Frame; }

private:
    enum class EKind
    {
        Move,
        ButtonDown,
        ButtonUp,
        DoubleClick,
        Wheel,
        KeyDown,
        KeyUp,
        Char,
        Compose,
        Candidates,
    };

    struct FStep
    {
        int Frame;
        EKind Kind;
        int A;
        int B;
        // The composition, or the candidates separated by blanks.
        std::string Text;
    };

    bool ParseLine(const std::string& Line, int& Frame, std::string& Error);
    void Deliver(const FStep& Step, UQvConsoleWnd* Console, UViewport* Viewport);
    void Press(int Button, bool bDown, UQvConsoleWnd* Console, UViewport* Viewport);
    WPARAM ButtonState() const;
    void Compose(const std::string& Text, UQvConsoleWnd* Console, HWND Window);
    void ShowCandidates(const std::string& Words, UQvConsoleWnd* Console, HWND Window);
    void SwitchHangulMode(UQvConsoleWnd* Console, HWND Window);

    std::vector<FStep> Steps;
    size_t Next = 0;
    int MouseX = 0;
    int MouseY = 0;
    bool ButtonsHeld[3] = {};
    bool bComposing = false;
};

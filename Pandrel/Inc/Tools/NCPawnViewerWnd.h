// The pawn viewer tool's windows that the root window makes outside the tool consoles: the viewer
// itself, the NPC viewer and the shortcut bar, shown in "PawnViewerState" (the shortcut bar also at the start of a
// run without login). The viewer's scene comes with the engine's character previews; the windows
// keep what the console asks of them.
#pragma once

#include "Controls/NCFrameWnd.h"
#include "Window/NCWnd.h"

class PANDREL_API NCPawnViewerWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewerWnd, NCWnd)

    // Prepares the viewer's character (once the console has started).
    void InitCharacter() { m_bCharacterReady = 1; }
    UBOOL IsCharacterReady() const { return m_bCharacterReady; }

private:
    UBOOL m_bCharacterReady = 0;
};

class PANDREL_API NCNpcViewerWnd : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcViewerWnd, NCFrameWnd)
};

class PANDREL_API NCPawnView_ShortCutWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_ShortCutWnd, NCWnd)
};

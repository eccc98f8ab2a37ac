// UDrawPanelHandle: the script handle of a draw panel. Its natives reach the panel through the
// handle frame and do nothing while there is none.
#pragma once

#include "Handles/UWindowHandle.h"

class NCDrawPanel;

class PANDREL_API UDrawPanelHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UDrawPanelHandle, UWindowHandle)

    // The handle's window when it is a draw panel, else null.
    NCDrawPanel* GetDrawPanel();

    // Drops every piece.
    void execClear(FFrame& Stack, void* const Result);
    // (FDrawItemInfo Item): appends the piece.
    void execInsertDrawItem(FFrame& Stack, void* const Result);
    // (out int Width, out int Height): the size the pieces need at the panel's client width;
    // 0 and 0 without a panel.
    void execPreCheckPanelSize(FFrame& Stack, void* const Result);
    // (int Enable, int Width)
    void execSetMiddleAlign(FFrame& Stack, void* const Result);
};

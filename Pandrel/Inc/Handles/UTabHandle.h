// UTabHandle: the script handle of a tab control. Tabs are addressed by index; an index outside
// the tabs does nothing.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UTabHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTabHandle, UWindowHandle)

    // int (): the tab last selected.
    void execGetTopIndex(FFrame& Stack, void* const Result);
    // Selects the first tab and tells the parent.
    void execInitTabCtrl(FFrame& Stack, void* const Result);
    // (int Index): a split tab back into the row.
    void execMergeTab(FFrame& Stack, void* const Result);
    // (int Index): the tab goes; its window stays.
    void execRemoveTabControl(FFrame& Stack, void* const Result);
    // (int Index, bool bBlink)
    void execSetButtonBlink(FFrame& Stack, void* const Result);
    // (int Index, string Texture)
    void execSetButtonDisableTexture(FFrame& Stack, void* const Result);
    // (int Index, string Text): the tab's caption text.
    void execSetButtonName(FFrame& Stack, void* const Result);
    // (int Index, bool bDisabled): the first tab is never disabled.
    void execSetDisable(FFrame& Stack, void* const Result);
    // (int Index, string Normal, string Pushed, string Highlight): an empty pushed or highlight
    // name takes the normal texture.
    void execSetTabControlTexture(FFrame& Stack, void* const Result);
    // (int Index, bool bNotify): shows the tab's window and hides those of the others.
    void execSetTopOrder(FFrame& Stack, void* const Result);
};

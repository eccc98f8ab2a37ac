// UChatWindowHandle: the script handle of a chat window's list (NCChatListBox). It answers the
// text list box's natives too; a missing window or one of another class gives no effect.
#pragma once

#include "Handles/UTextListBoxHandle.h"

class PANDREL_API UChatWindowHandle : public UTextListBoxHandle
{
    DECLARE_SCRIPT_CLASS(UChatWindowHandle, UTextListBoxHandle)

    // (bool bEnable): the chat window's background textures on or off.
    void execEnableTexture(FFrame& Stack, void* const Result);
    // () bool: whether lines exist below the view.
    void execISScrollable(FFrame& Stack, void* const Result);
};

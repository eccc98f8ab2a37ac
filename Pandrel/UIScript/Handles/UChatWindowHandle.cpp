// UChatWindowHandle natives and the text list box's AddStringToChatWindow.
#include "Handles/UChatWindowHandle.h"

#include "Chat/NCChatListBox.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UChatWindowHandle)

IMPLEMENT_SCRIPT_NATIVE(UChatWindowHandle, EnableTexture)
IMPLEMENT_SCRIPT_NATIVE(UChatWindowHandle, ISScrollable)
IMPLEMENT_SCRIPT_NATIVE(UTextListBoxHandle, AddStringToChatWindow)

using namespace WindowNatives;

void UChatWindowHandle::execEnableTexture(FFrame& Stack, void* const)
{
    guard(UChatWindowHandle::execEnableTexture);
    RunOnControlWith<NCChatListBox, UBOOL>(Stack, HandleWindow(this),
                                           [](NCChatListBox* List, UBOOL bEnable) { List->EnableTexture(bEnable); });
    unguard;
}

// The UBOOL template argument is the type written to Result, so it must match what the script
// function returns.
void UChatWindowHandle::execISScrollable(FFrame& Stack, void* const Result)
{
    guard(UChatWindowHandle::execISScrollable);
    QueryControl<NCChatListBox, UBOOL>(Stack, HandleWindow(this), Result,
                                        [](NCChatListBox* List) { return List->ISScrollable(); });
    unguard;
}

// Belongs to the text list box handle, but adds the line only when the target window is an
// NCChatListBox; for another window the cast gives null and the text is dropped. The parameters
// are taken before that test, so the script stack is consumed either way.
void UTextListBoxHandle::execAddStringToChatWindow(FFrame& Stack, void* const)
{
    const FString Text = ReadParam<FString>(Stack);
    const FColor Color = ReadParam<FColor>(Stack);
    FinishParams(Stack);
    guard(UTextListBoxHandle::execAddStringToChatWindow);
    if (NCChatListBox* List = Cast<NCChatListBox>(ResolveTargetWnd()))
        List->AddString(*Text, Color.DWColor(), -1, 0);
    unguard;
}

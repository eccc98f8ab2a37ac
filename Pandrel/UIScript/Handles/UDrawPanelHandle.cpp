/*
 * Lets UI scripts clear, fill, measure and align a draw panel through a handle. Each native takes
 * its parameters from the script stack, calls FinishParams, and only then asks GetDrawPanel for
 * the window to work on. If there is none, nothing is forwarded and the script call simply ends.
 */
#include "Handles/UDrawPanelHandle.h"

#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsControl.h"
#include "Controls/NCDrawPanel.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UDrawPanelHandle)
IMPLEMENT_SCRIPT_NATIVE(UDrawPanelHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UDrawPanelHandle, InsertDrawItem)
IMPLEMENT_SCRIPT_NATIVE(UDrawPanelHandle, PreCheckPanelSize)
IMPLEMENT_SCRIPT_NATIVE(UDrawPanelHandle, SetMiddleAlign)

NCDrawPanel* UDrawPanelHandle::GetDrawPanel()
{
    return ResolveTarget<NCDrawPanel>();
}

void UDrawPanelHandle::execClear(FFrame& Stack, void* const)
{
    FinishParams(Stack);
    guard(UDrawPanelHandle::execClear);
    if (NCDrawPanel* Panel = GetDrawPanel())
        Panel->Clear();
    unguard;
}

void UDrawPanelHandle::execInsertDrawItem(FFrame& Stack, void* const)
{
    const FDrawItemInfo Info = ReadParam<FDrawItemInfo>(Stack);
    FinishParams(Stack);
    guard(UDrawPanelHandle::execInsertDrawItem);
    if (NCDrawPanel* Panel = GetDrawPanel())
        Panel->InsertDrawItem(Info);
    unguard;
}

void UDrawPanelHandle::execPreCheckPanelSize(FFrame& Stack, void* const)
{
    TOutParam<INT> Width(Stack);
    TOutParam<INT> Height(Stack);
    FinishParams(Stack);
    guard(UDrawPanelHandle::execPreCheckPanelSize);
    NCRect Rect;
    if (NCDrawPanel* Panel = GetDrawPanel())
    {
        Rect = Panel->GetClientRect();
        // The client width doubles as the width argument. Both out parameters are filled from Rect
        // after this call, so a change the panel makes to Rect would reach the script.
        Panel->PreCheckPanelSize(Rect, static_cast<INT>(Rect.Width));
    }
    *Width = static_cast<INT>(Rect.Width);
    *Height = static_cast<INT>(Rect.Height);
    unguard;
}

void UDrawPanelHandle::execSetMiddleAlign(FFrame& Stack, void* const)
{
    // Separate statements keep the two reads in the script's parameter order.
    const INT bEnable = ReadParam<INT>(Stack);
    const INT WrapWidth = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UDrawPanelHandle::execSetMiddleAlign);
    if (NCDrawPanel* Panel = GetDrawPanel())
        Panel->SetMiddleAlign(bEnable, WrapWidth);
    unguard;
}

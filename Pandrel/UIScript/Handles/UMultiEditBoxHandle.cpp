// UMultiEditBoxHandle and UUIAPI_MULTIEDITBOX natives. The natives both classes have share one
// body each, given the way to find the multi-line edit.
#include "Handles/UMultiEditBoxHandle.h"

#include "TextControls/NCMultiEdit.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_CLASS(UMultiEditBoxHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_MULTIEDITBOX)

IMPLEMENT_SCRIPT_NATIVE(UMultiEditBoxHandle, GetString)
IMPLEMENT_SCRIPT_NATIVE(UMultiEditBoxHandle, GetTotalSizeOfText)
IMPLEMENT_SCRIPT_NATIVE(UMultiEditBoxHandle, SetMaxSizeOfText)
IMPLEMENT_SCRIPT_NATIVE(UMultiEditBoxHandle, SetString)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTIEDITBOX, GetString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTIEDITBOX, SetString)

using namespace WindowNatives;

namespace
{
// Ends the parameter list before looking for the window, so the script's call is fully consumed
// whatever Find gives. The cast yields null for a window of another class.
template <typename TFind>
void GetMultiEditString(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    NCMultiEdit* Edit = Cast<NCMultiEdit>(Find());
    const TCHAR* Text = Edit ? Edit->GetBuffer() : nullptr;
    // Runs on both paths, so the script's result is written even when no edit was found and Text
    // is null.
    ReturnValue<FString>(Result, FString(Text));
}

template <typename TFind>
void SetMultiEditString(FFrame& Stack, const TFind& Find)
{
    RunOnControlWith<NCMultiEdit, FString>(Stack, Find, [](NCMultiEdit* Edit, const FString& Text) {
        // Clearing first makes this a replacement: with "ab" in the edit, setting "cd" leaves just
        // "cd". Without it the old text would stay beside the new.
        Edit->Clear();
        Edit->InsertString(*Text);
    });
}
}

void UMultiEditBoxHandle::execGetString(FFrame& Stack, void* const Result)
{
    guard(UMultiEditBoxHandle::execGetString);
    GetMultiEditString(Stack, HandleWindow(this), Result);
    unguard;
}

void UMultiEditBoxHandle::execGetTotalSizeOfText(FFrame& Stack, void* const Result)
{
    guard(UMultiEditBoxHandle::execGetTotalSizeOfText);
    QueryControl<NCMultiEdit, INT>(Stack, HandleWindow(this), Result,
                                   [](NCMultiEdit* Edit) { return Edit->GetTotalSizeOfText(); });
    unguard;
}

// Size goes to the control as the script gave it; no range is applied here.
void UMultiEditBoxHandle::execSetMaxSizeOfText(FFrame& Stack, void* const)
{
    guard(UMultiEditBoxHandle::execSetMaxSizeOfText);
    RunOnControlWith<NCMultiEdit, INT>(Stack, HandleWindow(this),
                                       [](NCMultiEdit* Edit, INT Size) { Edit->SetMaxSizeOfText(Size); });
    unguard;
}

void UMultiEditBoxHandle::execSetString(FFrame& Stack, void* const)
{
    guard(UMultiEditBoxHandle::execSetString);
    SetMultiEditString(Stack, HandleWindow(this));
    unguard;
}

void UUIAPI_MULTIEDITBOX::execGetString(FFrame& Stack, void* const Result)
{
    // Built before the shared body runs, because that body ends the parameter list and the
    // window's name has to be taken from the stack ahead of that.
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTIEDITBOX::execGetString);
    GetMultiEditString(Stack, Find, Result);
    unguard;
}

void UUIAPI_MULTIEDITBOX::execSetString(FFrame& Stack, void* const)
{
    // The name comes first and the new text second, so the finder must be built before
    // RunOnControlWith reads the string.
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTIEDITBOX::execSetString);
    SetMultiEditString(Stack, Find);
    unguard;
}

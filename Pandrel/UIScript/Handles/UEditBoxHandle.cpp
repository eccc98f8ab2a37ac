// UEditBoxHandle and UUIAPI_EDITBOX natives. The natives both classes have share one body each,
// given the way to find the box: the handle's window, or the window the first parameter names.
#include "Handles/UEditBoxHandle.h"

#include "Loader/XMLUIManager.h"
#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCEditBox.h"
#include "WindowNatives.h"

// A native needs its line here as well as its exec body. All eight UUIAPI_EDITBOX natives have a
// namesake in UEditBoxHandle; those for auto-complete, the clipboard, the length limit, text links
// and the candidate box exist on the handle only.
IMPLEMENT_SCRIPT_CLASS(UEditBoxHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_EDITBOX)

IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, AddItemToAutoCompleteHistory)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, AddNameToAdditionalSearchList)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, AddString)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, AllSelect)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, ClearAdditionalSearchList)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, ClearHistory)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, DeleteClipBoard)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, DeleteNameFromAdditionalSearchList)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, FillAdditionalSearchList)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, GetMaxLength)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, GetString)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, IsShowCandidateBox)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetDownList)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetEditType)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetEnableTextLink)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetHighLight)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetMaxLength)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SetString)
IMPLEMENT_SCRIPT_NATIVE(UEditBoxHandle, SimulateBackspace)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, AddString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, AllSelect)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, GetString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, SetEditType)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, SetHighLight)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, SetString)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_EDITBOX, SimulateBackspace)

using namespace WindowNatives;

namespace
{
// The Windows virtual key code VK_BACK, used by both SimulateBackspace natives.
constexpr WPARAM BackspaceKey = 8;

// Find is any callable that yields a window, which is what lets one body serve both classes. A
// window that is missing or is no edit box comes out as null, so callers must test the result.
template <typename TFind>
NCEditBox* FindEditBox(const TFind& Find)
{
    return Cast<NCEditBox>(Find());
}

// A native without further parameters that runs Action on the edit box.
template <typename TFind, typename TAction>
void RunOnEditBox(FFrame& Stack, const TFind& Find, TAction Action)
{
    // The parameter list is closed before the box is looked up, so the script stack is left in the
    // same state whether or not a box is found. Returning early above this line would leave the
    // call's parameters unfinished.
    FinishParams(Stack);
    if (NCEditBox* Box = FindEditBox(Find))
        Action(Box);
}

// A native with one parameter of type T that it gives to Action with the edit box.
template <typename T, typename TFind, typename TAction>
void RunOnEditBoxWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    // T has to match the type the script declares, because it decides how the parameter is read
    // from the stack. The read happens even when no box turns up and the value goes unused.
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (NCEditBox* Box = FindEditBox(Find))
        Action(Box, Value);
}

// Shared body of both GetString natives. It writes a result in either case: with a box, a copy of
// its buffer; without one, an FString made from a null pointer. The script therefore can't tell a
// missing box from one without text.
template <typename TFind>
void GetString(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    NCEditBox* Box = FindEditBox(Find);
    const TCHAR* Text = Box ? Box->GetBuffer() : nullptr;
    ReturnValue<FString>(Result, FString(Text));
}

void SetString(NCEditBox* Box, const FString& Text)
{
    // Clearing first makes this a replacement: with "abc" in the box and "de" as Text, AddString
    // starts from an empty box and "abc" is gone. Without this step the new text would be added to
    // the old.
    Box->Clear();
    Box->AddString(*Text, 1);
}

// The scripts' words for the edit types.
void SetEditType(NCEditBox* Box, const FString& Word)
{
    // To support another word, add a row here; the loop below needs no change. Each row pairs the
    // script's word with the NCEditBox constant handed to SetType.
    const struct
    {
        const TCHAR* Word;
        INT Type;
    } Types[] = {{TEXT("normal"), NCEditBox::EDIT_Default},
                 {TEXT("number"), NCEditBox::EDIT_Number},
                 {TEXT("password"), NCEditBox::EDIT_Password}};
    // The first matching row wins and ends the function. For example, "number" fails on the first
    // row, matches the second, sets EDIT_Number and returns before the error message is reached.
    for (const auto& Type : Types)
    {
        if (Word == Type.Word)
        {
            Box->SetType(Type.Type);
            return;
        }
    }
    // Reached only when no row matched, for example with "digits". The box keeps the type it had,
    // and the message names both the box and the rejected word so that the faulty script call can
    // be found.
    XMLUIManager::GetObj()->PrintErrorMsg(TEXT("SetEditType(%s): unknown edit type \"%s\""),
                                            *Box->GetWindowName(), *Word);
}

// A bool native that asks the box's auto-complete list: false without one or without the box.
template <typename TAction>
void AskAutoCompleteList(UEditBoxHandle* Handle, void* const Result, TAction Action)
{
    // The list hangs off the box, so there are two lookups and either may yield null. This helper
    // reads no parameters: its callers must have read theirs and called FinishParams before they
    // come here.
    NCEditBox* Box = Handle->ResolveTarget<NCEditBox>();
    NCAutoCompleteWnd* List = Box ? Box->GetAutoCompleteWnd() : nullptr;
    // Action runs only if there is a list, so the lambdas passed in can use their pointer without
    // a test. False can thus mean no box, no list, or a refusal by the list itself.
    ReturnBool(Result, List && Action(List));
}
}

// UEditBoxHandle.

void UEditBoxHandle::execAddItemToAutoCompleteHistory(FFrame& Stack, void* const Result)
{
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    guard(UEditBoxHandle::execAddItemToAutoCompleteHistory);
    // Capturing by reference is fine here because the lambda runs before AskAutoCompleteList
    // returns, while Text is still alive.
    AskAutoCompleteList(this, Result, [&Text](NCAutoCompleteWnd* List) { return List->AddItemToHistory(Text); });
    unguard;
}

void UEditBoxHandle::execAddNameToAdditionalSearchList(FFrame& Stack, void* const Result)
{
    // The name comes before the key in the script's parameter order, and the reads must follow it.
    // ListKey selects which additional search list gets the name, so the same key is needed later
    // to delete the name or clear that list.
    const FString Name = ReadParam<FString>(Stack);
    const INT ListKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UEditBoxHandle::execAddNameToAdditionalSearchList);
    AskAutoCompleteList(this, Result, [&](NCAutoCompleteWnd* List) {
        return List->AddItemToAdditionalSearchList(Name, ListKey);
    });
    unguard;
}

void UEditBoxHandle::execAddString(FFrame& Stack, void* const)
{
    // The guard opens before any parameter is read, because the reading is done inside the shared
    // helper. The natives that read their own parameters open it after FinishParams instead.
    guard(UEditBoxHandle::execAddString);
    RunOnEditBoxWith<FString>(Stack, HandleWindow(this), [](NCEditBox* Box, const FString& Text) {
        Box->AddString(*Text, 1);
    });
    unguard;
}

void UEditBoxHandle::execAllSelect(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execAllSelect);
    RunOnEditBox(Stack, HandleWindow(this), [](NCEditBox* Box) { Box->AllSelect(); });
    unguard;
}

void UEditBoxHandle::execClear(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execClear);
    RunOnEditBox(Stack, HandleWindow(this), [](NCEditBox* Box) { Box->Clear(); });
    unguard;
}

void UEditBoxHandle::execClearAdditionalSearchList(FFrame& Stack, void* const Result)
{
    const INT ListKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UEditBoxHandle::execClearAdditionalSearchList);
    AskAutoCompleteList(this, Result, [ListKey](NCAutoCompleteWnd* List) {
        List->RemoveAdditionalSearchList(ListKey);
        // True says only that the box has an auto-complete list and the removal was requested. It
        // does not tell whether a list with this key existed.
        return true;
    });
    unguard;
}

void UEditBoxHandle::execClearHistory(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execClearHistory);
    RunOnEditBox(Stack, HandleWindow(this), [](NCEditBox* Box) {
        // The box alone is not enough, as it may have no auto-complete list. The native returns
        // nothing, so the script gets no sign that there was no history to clear.
        if (NCAutoCompleteWnd* List = Box->GetAutoCompleteWnd())
            List->ClearHistory();
    });
    unguard;
}

void UEditBoxHandle::execDeleteClipBoard(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execDeleteClipBoard);
    RunOnEditBox(Stack, HandleWindow(this), [](NCEditBox* Box) { Box->DeleteClipBoard(); });
    unguard;
}

void UEditBoxHandle::execDeleteNameFromAdditionalSearchList(FFrame& Stack, void* const Result)
{
    const FString Name = ReadParam<FString>(Stack);
    const INT ListKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UEditBoxHandle::execDeleteNameFromAdditionalSearchList);
    // Both the name and the key go to the list, so the deletion is asked for in one search list.
    // The answer comes from DeleteItemFromSearchList, or is false if there is no list to ask.
    AskAutoCompleteList(this, Result,
                        [&](NCAutoCompleteWnd* List) { return List->DeleteItemFromSearchList(Name, ListKey); });
    unguard;
}

void UEditBoxHandle::execFillAdditionalSearchList(FFrame& Stack, void* const Result)
{
    // Bound to the script's own array rather than read as a copy, so the list works directly on
    // that array. It is the first parameter and has to be taken before ListKey.
    TOutParam<TArray<FString>> Names(Stack);
    const INT ListKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UEditBoxHandle::execFillAdditionalSearchList);
    AskAutoCompleteList(this, Result, [&](NCAutoCompleteWnd* List) { return List->FillSearchList(*Names, ListKey); });
    unguard;
}

void UEditBoxHandle::execGetMaxLength(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UEditBoxHandle::execGetMaxLength);
    NCEditBox* Box = ResolveTarget<NCEditBox>();
    // A missing box gives 0, so a script that gets 0 can't conclude that a box was found.
    ReturnValue<INT>(Result, Box ? Box->GetLimitedCharNum() : 0);
    unguard;
}

void UEditBoxHandle::execGetString(FFrame& Stack, void* const Result)
{
    guard(UEditBoxHandle::execGetString);
    GetString(Stack, HandleWindow(this), Result);
    unguard;
}

void UEditBoxHandle::execIsShowCandidateBox(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UEditBoxHandle::execIsShowCandidateBox);
    NCEditBox* Box = ResolveTarget<NCEditBox>();
    // The test of Box comes first and stops the evaluation, so a missing box is reported as not
    // showing a candidate box.
    ReturnBool(Result, Box && Box->IsShowCandidateBox());
    unguard;
}

void UEditBoxHandle::execSetDownList(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetDownList);
    RunOnEditBoxWith<UBOOL>(Stack, HandleWindow(this), [](NCEditBox* Box, UBOOL bDown) {
        // Like ClearHistory, this acts on the auto-complete list and not on the box, so it has no
        // effect on a box without one.
        if (NCAutoCompleteWnd* List = Box->GetAutoCompleteWnd())
            List->SetDownList(bDown);
    });
    unguard;
}

void UEditBoxHandle::execSetEditType(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetEditType);
    // Only the parameter type is spelled out; the compiler deduces the rest. The function passed
    // is the file's own SetEditType, so both classes accept the same words and report unknown ones
    // in the same way.
    RunOnEditBoxWith<FString>(Stack, HandleWindow(this), &SetEditType);
    unguard;
}

void UEditBoxHandle::execSetEnableTextLink(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetEnableTextLink);
    RunOnEditBoxWith<UBOOL>(Stack, HandleWindow(this), [](NCEditBox* Box, UBOOL bOn) { Box->SetEnableTextLink(bOn); });
    unguard;
}

void UEditBoxHandle::execSetHighLight(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetHighLight);
    RunOnEditBoxWith<UBOOL>(Stack, HandleWindow(this), [](NCEditBox* Box, UBOOL bOn) { Box->SetHighLight(bOn); });
    unguard;
}

void UEditBoxHandle::execSetMaxLength(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetMaxLength);
    // Sets the limit that execGetMaxLength reads back through GetLimitedCharNum. Count is passed
    // on as it is, with no range check here, so zero and negative numbers reach the box too.
    RunOnEditBoxWith<INT>(Stack, HandleWindow(this), [](NCEditBox* Box, INT Count) { Box->SetLimitedCharNum(Count); });
    unguard;
}

void UEditBoxHandle::execSetString(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSetString);
    RunOnEditBoxWith<FString>(Stack, HandleWindow(this), &SetString);
    unguard;
}

void UEditBoxHandle::execSimulateBackspace(FFrame& Stack, void* const)
{
    guard(UEditBoxHandle::execSimulateBackspace);
    // Calls the box's key handler directly with the key code. The UUIAPI_EDITBOX version sends a
    // window message instead, so a change to message dispatch affects that one and not this one.
    RunOnEditBox(Stack, HandleWindow(this), [](NCEditBox* Box) { Box->HandleKeyDown(BackspaceKey, 0); });
    unguard;
}

// UUIAPI_EDITBOX.

void UUIAPI_EDITBOX::execAddString(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execAddString);
    // Must be built before the shared helper runs: its constructor takes the window name, the
    // first script parameter, from the stack. The helper then reads the text as the second. In the
    // other order the text would be read where the name is.
    FNamedWindow Find(Stack);
    RunOnEditBoxWith<FString>(Stack, Find, [](NCEditBox* Box, const FString& Text) { Box->AddString(*Text, 1); });
    unguard;
}

void UUIAPI_EDITBOX::execAllSelect(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execAllSelect);
    FNamedWindow Find(Stack);
    RunOnEditBox(Stack, Find, [](NCEditBox* Box) { Box->AllSelect(); });
    unguard;
}

void UUIAPI_EDITBOX::execClear(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execClear);
    FNamedWindow Find(Stack);
    RunOnEditBox(Stack, Find, [](NCEditBox* Box) { Box->Clear(); });
    unguard;
}

void UUIAPI_EDITBOX::execGetString(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_EDITBOX::execGetString);
    // The name is the only parameter, so GetString can close the list straight away and then use
    // Find to look up the box.
    FNamedWindow Find(Stack);
    GetString(Stack, Find, Result);
    unguard;
}

void UUIAPI_EDITBOX::execSetEditType(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execSetEditType);
    // Takes the window name first, which leaves the edit type word as the next parameter for
    // RunOnEditBoxWith.
    FNamedWindow Find(Stack);
    RunOnEditBoxWith<FString>(Stack, Find, &SetEditType);
    unguard;
}

void UUIAPI_EDITBOX::execSetHighLight(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execSetHighLight);
    FNamedWindow Find(Stack);
    RunOnEditBoxWith<UBOOL>(Stack, Find, [](NCEditBox* Box, UBOOL bOn) { Box->SetHighLight(bOn); });
    unguard;
}

void UUIAPI_EDITBOX::execSetString(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execSetString);
    FNamedWindow Find(Stack);
    // Uses the same SetString function as the handle, so here too the old text is cleared before
    // the new text goes in.
    RunOnEditBoxWith<FString>(Stack, Find, &SetString);
    unguard;
}

void UUIAPI_EDITBOX::execSimulateBackspace(FFrame& Stack, void* const)
{
    guard(UUIAPI_EDITBOX::execSimulateBackspace);
    FNamedWindow Find(Stack);
    // Goes through the box's message dispatch as a WM_KEYDOWN, with the key code as WPARAM and 0
    // as LPARAM, whereas the handle version calls HandleKeyDown itself.
    RunOnEditBox(Stack, Find, [](NCEditBox* Box) { Box->DispatchWndMsg(WM_KEYDOWN, BackspaceKey, 0); });
    unguard;
}

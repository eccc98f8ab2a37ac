/*
 * Gives scripts two ways to reach a text box: through a handle object, or by a window name passed
 * ahead of the other parameters. The setters of both classes meet in RunOnTextBoxWith, which reads
 * the one value, closes the parameter list and only then looks for the box. The getters close
 * their list before the lookup as well, so the script's parameters are used up whether or not a
 * box is found. Text, color and alignment are kept by the control, and no state is held here
 * between calls.
 */
#include "Handles/UTextBoxHandle.h"

#include "TextControls/NCTextBox.h"
#include "WindowNatives.h"

// The name in each IMPLEMENT_SCRIPT_NATIVE line pairs with the method that has exec in front of
// it, so GetSizeX stands for execGetSizeX. A new native needs both the line and the method.
IMPLEMENT_SCRIPT_CLASS(UTextBoxHandle)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, GetSizeX)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, GetSizeY)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, GetText)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, GetTextColor)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetAlign)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetFontIDByName)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetInt)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetText)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetTextColor)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetTextEllipsisWidth)
IMPLEMENT_SCRIPT_NATIVE(UTextBoxHandle, SetTooltipString)

IMPLEMENT_SCRIPT_CLASS(UUIAPI_TEXTBOX)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, GetText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, SetAlign)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, SetInt)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, SetText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, SetTextColor)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTBOX, SetTooltipString)

using namespace WindowNatives;

namespace
{
// The text box a handle or a name finds, or null.
template <typename TFind>
NCTextBox* FindTextBox(const TFind& Find)
{
    // A window of another type casts to null, so callers need one test for both a missing window
    // and a wrong one.
    return Cast<NCTextBox>(Find());
}

// A native with one parameter of type T that it gives to Action with the text box.
template <typename T, typename TFind, typename TAction>
void RunOnTextBoxWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    // T is named by the caller, since no argument reveals it, while TFind and TAction are deduced.
    // The value is read before the box is sought, so it comes off Stack even when there is no box
    // to give it to.
    const T Value = ReadParam<T>(Stack);
    FinishParams(Stack);
    if (NCTextBox* Box = FindTextBox(Find))
        Action(Box, Value);
}

void SetInt(NCTextBox* Box, INT Value)
{
    // The number becomes plain decimal text: -15 is shown as "-15".
    Box->SetText(appItoa(Value));
}

void SetOpaqueColor(NCTextBox* Box, FColor Color)
{
    // The script's alpha is overwritten: a color sent with A = 0 reaches the control with A = 255.
    // Color is a copy, so the caller's value stays as it was.
    Color.A = 255;
    Box->SetTextColor(Color.DWColor());
}

// The natives pass this as &SetAlign to a deduced template parameter, so the name must keep a
// single overload here; with a second one the deduction would fail. The same goes for the other
// setters of this kind.
void SetAlign(NCTextBox* Box, INT Align)
{
    Box->SetAlign(Align);
}

void SetText(NCTextBox* Box, const FString& Text)
{
    Box->SetText(Text);
}

void SetTooltip(NCTextBox* Box, const FString& Text)
{
    WindowNatives::SetTooltipText(Box, Text);
}

// string (): the shown text; empty for a missing box.
template <typename TFind>
void GetShownText(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    NCTextBox* Box = FindTextBox(Find);
    ReturnValue<FString>(Result, Box ? Box->GetText(0) : FString());
}
}

NCTextBox* UTextBoxHandle::GetTextBox()
{
    return ResolveTarget<NCTextBox>();
}

void UTextBoxHandle::execGetSizeX(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UTextBoxHandle::execGetSizeX);
    // Result is written only when the handle leads to a text box; the other getters of this class
    // follow the same rule.
    if (NCTextBox* Box = GetTextBox())
        ReturnValue<INT>(Result, Box->GetTextWidth());
    unguard;
}

void UTextBoxHandle::execGetSizeY(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UTextBoxHandle::execGetSizeY);
    if (NCTextBox* Box = GetTextBox())
        ReturnValue<INT>(Result, Box->GetTextHeight());
    unguard;
}

void UTextBoxHandle::execGetText(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UTextBoxHandle::execGetText);
    if (NCTextBox* Box = GetTextBox())
        ReturnValue<FString>(Result, Box->GetText(0));
    unguard;
}

void UTextBoxHandle::execGetTextColor(FFrame& Stack, void* const Result)
{
    FinishParams(Stack);
    guard(UTextBoxHandle::execGetTextColor);
    // The control gives its color as a packed DWORD, which has to be turned into the FColor that
    // the script receives.
    if (NCTextBox* Box = GetTextBox())
        ReturnValue<FColor>(Result, FColor::FromDWORD(Box->GetTextColor()));
    unguard;
}

void UTextBoxHandle::execSetAlign(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetAlign);
    RunOnTextBoxWith<INT>(Stack, HandleWindow(this), &SetAlign);
    unguard;
}

void UTextBoxHandle::execSetFontIDByName(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetFontIDByName);
    // A lambda is used because the control's method takes a second argument, fixed here at 0.
    RunOnTextBoxWith<FString>(Stack, HandleWindow(this),
                              [](NCTextBox* Box, const FString& Name) { Box->SetFontIDByName(Name, 0); });
    unguard;
}

void UTextBoxHandle::execSetInt(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetInt);
    RunOnTextBoxWith<INT>(Stack, HandleWindow(this), &SetInt);
    unguard;
}

void UTextBoxHandle::execSetText(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetText);
    RunOnTextBoxWith<FString>(Stack, HandleWindow(this), &SetText);
    unguard;
}

void UTextBoxHandle::execSetTextColor(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetTextColor);
    RunOnTextBoxWith<FColor>(Stack, HandleWindow(this), &SetOpaqueColor);
    unguard;
}

void UTextBoxHandle::execSetTextEllipsisWidth(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetTextEllipsisWidth);
    RunOnTextBoxWith<INT>(Stack, HandleWindow(this), [](NCTextBox* Box, INT Width) { Box->SetTextEllipsisWidth(Width); });
    unguard;
}

void UTextBoxHandle::execSetTooltipString(FFrame& Stack, void* const)
{
    guard(UTextBoxHandle::execSetTooltipString);
    RunOnTextBoxWith<FString>(Stack, HandleWindow(this), &SetTooltip);
    unguard;
}

void UUIAPI_TEXTBOX::execGetText(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_TEXTBOX::execGetText);
    // Find takes the box's name off Stack, so it must be built before GetShownText closes the
    // parameter list.
    const FNamedWindow Find(Stack);
    GetShownText(Stack, Find, Result);
    unguard;
}

void UUIAPI_TEXTBOX::execSetAlign(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTBOX::execSetAlign);
    // The name is the script's first parameter and the alignment its second, so Find has to be
    // built before RunOnTextBoxWith reads its INT.
    const FNamedWindow Find(Stack);
    RunOnTextBoxWith<INT>(Stack, Find, &SetAlign);
    unguard;
}

void UUIAPI_TEXTBOX::execSetInt(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTBOX::execSetInt);
    const FNamedWindow Find(Stack);
    RunOnTextBoxWith<INT>(Stack, Find, &SetInt);
    unguard;
}

void UUIAPI_TEXTBOX::execSetText(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTBOX::execSetText);
    const FNamedWindow Find(Stack);
    RunOnTextBoxWith<FString>(Stack, Find, &SetText);
    unguard;
}

void UUIAPI_TEXTBOX::execSetTextColor(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTBOX::execSetTextColor);
    const FNamedWindow Find(Stack);
    RunOnTextBoxWith<FColor>(Stack, Find, &SetOpaqueColor);
    unguard;
}

void UUIAPI_TEXTBOX::execSetTooltipString(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTBOX::execSetTooltipString);
    const FNamedWindow Find(Stack);
    RunOnTextBoxWith<FString>(Stack, Find, &SetTooltip);
    unguard;
}

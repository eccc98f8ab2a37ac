// The check box natives that the check box handle and the check box API share: each acts on the
// window Find gives when it is a check box (or radio button), and reads and writes the check box's
// fields directly, telling nobody.
#pragma once

#include "Controls/NCCheckBox.h"
#include "WindowNatives.h"

namespace CheckBoxNatives
{
// bool (): the check state as stored.
template <typename TFind>
void IsChecked(FFrame& Stack, const TFind& Find, void* const Result)
{
    WindowNatives::QueryControl<NCCheckBox, UBOOL>(Stack, Find, Result,
                                                   [](NCCheckBox* Box) { return Box->IsChecked(); });
}

// bool (): the disabled switch as stored.
template <typename TFind>
void IsDisable(FFrame& Stack, const TFind& Find, void* const Result)
{
    WindowNatives::QueryControl<NCCheckBox, UBOOL>(Stack, Find, Result,
                                                   [](NCCheckBox* Box) { return Box->IsDisabled(); });
}

// (bool bChecked)
template <typename TFind>
void SetCheck(FFrame& Stack, const TFind& Find)
{
    WindowNatives::RunOnControlWith<NCCheckBox, UBOOL>(Stack, Find,
                                                       [](NCCheckBox* Box, UBOOL bChecked) { Box->SetChecked(bChecked); });
}

// (bool bDisabled)
template <typename TFind>
void SetDisable(FFrame& Stack, const TFind& Find)
{
    WindowNatives::RunOnControlWith<NCCheckBox, UBOOL>(
        Stack, Find, [](NCCheckBox* Box, UBOOL bDisabled) { Box->SetDisabled(bDisabled); });
}

// (string Text): the caption text.
template <typename TFind>
void SetTitle(FFrame& Stack, const TFind& Find)
{
    WindowNatives::RunOnControlWith<NCCheckBox, FString>(
        Stack, Find, [](NCCheckBox* Box, const FString& Text) { Box->SetTitleText(Text); });
}

template <typename TFind>
void ToggleDisable(FFrame& Stack, const TFind& Find)
{
    WindowNatives::RunOnControl<NCCheckBox>(Stack, Find,
                                            [](NCCheckBox* Box) { Box->SetDisabled(Box->IsDisabled() ? 0 : 1); });
}
}

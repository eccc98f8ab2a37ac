// What the pawn viewer's tool pages share: making their small buttons, boxes and lists (each given
// its control id, placed inside the page and registered shown; null when the page refused it),
// reading numbers from their edit boxes, and their labels.
#pragma once

#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCGDevice.h"
#include "Window/NCWnd.h"

namespace PawnViewerPageControls
{
// The page buttons' textures.
inline const TCHAR* const ButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
inline const TCHAR* const ButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
constexpr INT RowHeight = 16;

template <typename TControl>
TControl* PlaceControl(NCWnd* Page, TControl* Control, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    Control->SetControlID(ControlID);
    Control->SetPosition(X, Y, Width, Height);
    if (Page->RegisterChildWindow(Control, NCWS_Shown))
        return Control;
    delete Control;
    return nullptr;
}

inline NCButton* AddButton(NCWnd* Page, INT ControlID, const FString& Caption, FLOAT X, FLOAT Y, FLOAT Width,
                           FLOAT Height)
{
    NCButton* Button =
        PlaceControl(Page, new NCButton(ButtonTexture, ButtonDownTexture, 0), ControlID, X, Y, Width, Height);
    if (Button)
        Button->SetButtonName(Caption);
    return Button;
}

inline NCEditBox* AddEditBox(NCWnd* Page, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    return PlaceControl(Page, new NCEditBox, ControlID, X, Y, Width, Height);
}

inline NCComboBox* AddComboBox(NCWnd* Page, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    return PlaceControl(Page, new NCComboBox, ControlID, X, Y, Width, Height);
}

inline NCCheckBox* AddCheckBox(NCWnd* Page, INT ControlID, const TCHAR* Caption, UBOOL bChecked, FLOAT X, FLOAT Y,
                               FLOAT Width, FLOAT Height)
{
    return PlaceControl(Page, new NCCheckBox(Caption, bChecked, 0, 0), ControlID, X, Y, Width, Height);
}

// A box's text; empty for no box.
inline FString BoxText(NCEditBox* Box)
{
    const TCHAR* Text = Box ? Box->GetBuffer() : nullptr;
    return FString(Text ? Text : TEXT(""));
}

// The box's text read as appAtoi and appAtof do (empty and non-numeric text give 0).
inline INT BoxInt(NCEditBox* Box)
{
    return appAtoi(*BoxText(Box));
}

inline FLOAT BoxFloat(NCEditBox* Box)
{
    return appAtof(*BoxText(Box));
}

inline void ClearBox(NCEditBox* Box)
{
    if (Box)
        Box->Clear();
}

// The text put into the cleared box.
inline void SetBoxText(NCEditBox* Box, const FString& Text)
{
    if (!Box)
        return;
    Box->Clear();
    Box->AddString(*Text, 1);
}

inline UBOOL IsChecked(NCCheckBox* Box)
{
    return Box && Box->IsChecked();
}

inline void SetChecked(NCCheckBox* Box, UBOOL bChecked)
{
    if (Box)
        Box->SetChecked(bChecked);
}

// The "%d" texts of 0 to Count - 1 in place of the list's entries.
inline void FillIndexList(NCComboBox* List, INT Count)
{
    if (!List)
        return;
    List->Clear();
    for (INT Index = 0; Index < Count; ++Index)
        List->AddString(*FString::Printf(TEXT("%d"), Index));
}

// Texts at page positions (the device's origin at the page's corner) in the default font: at a
// point, centred in a box, or centred vertically in a row of RowHeight.
inline void DrawLabel(NCGDevice* Device, INT X, INT Y, const FString& Text)
{
    Device->DrawTextW(X, Y, *Text, nullptr, 0);
}

inline void DrawCentredLabel(NCGDevice* Device, INT X, INT Y, INT Width, INT Height, const FString& Text)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, nullptr, 0, 0, nullptr, 0);
    Device->DrawTextW(X + (Width - static_cast<INT>(Size.Width)) / 2, Y + (Height - static_cast<INT>(Size.Height)) / 2,
                      *Text, nullptr, 0);
}

inline void DrawRowLabel(NCGDevice* Device, INT X, INT Y, const FString& Text)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, nullptr, 0, 0, nullptr, 0);
    Device->DrawTextW(X, Y + (RowHeight - static_cast<INT>(Size.Height)) / 2, *Text, nullptr, 0);
}
}

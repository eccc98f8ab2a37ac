/*
 * Lets the user choose a colour by typing red, green and blue values or through the Windows colour
 * dialog, and shows the result in a swatch. OnCreate builds the parts as a row of child windows,
 * each anchored to the one before. Their notifications reach DispatchWndMsg, which picks a handler
 * by the part's control ID. All paths meet in m_Color: a typed value changes one component and the
 * swatch, while a colour picked in the dialog goes through SetSelectedColor, which also rewrites
 * the fields and informs the parent. Any part may be null, so code that uses one tests it first.
 */
#include "Controls/NCColorSelectionCtrl.h"

#include "ColorDialog.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCTextureCtrl.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextBox.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCColorSelectionCtrl)

namespace
{
constexpr const TCHAR* ColorSwatchTexture = TEXT("Default.WhiteTexture");
constexpr const TCHAR* ColorPickerNormal = TEXT("QvUI_ch3.button.SmallButton2");
constexpr const TCHAR* ColorPickerPushed = TEXT("QvUI_ch3.button.SmallButton2_Down");
constexpr FLOAT ColorSwatchSide = 16.f;
constexpr FLOAT ColorLabelWidth = 17.f;
constexpr FLOAT ColorLabelHeight = 12.f;
constexpr FLOAT ColorFieldWidth = 30.f;
constexpr FLOAT ColorFieldHeight = 16.f;
constexpr FLOAT ColorPickerWidth = 20.f;
constexpr FLOAT ColorPickerHeight = 16.f;
constexpr FLOAT ColorLabelGap = 5.f;
constexpr FLOAT ColorFieldGap = 2.f;
constexpr FLOAT ColorPickerGap = 5.f;

// The user's custom colours of the dialog, kept between dialogs for the whole process.
COLORREF* ColorDialogCustomColors()
{
    // Static because the dialog writes the user's changes back through this pointer; the array has
    // to outlive each call. It starts out all black.
    static COLORREF Colors[CustomColorCount] = {};
    return Colors;
}
}

NCEditBox* NCColorSelectionCtrl::GetField(INT PartID) const
{
    switch (PartID)
    {
    case PART_RedField:
        return m_pRedField;
    case PART_GreenField:
        return m_pGreenField;
    case PART_BlueField:
        return m_pBlueField;
    default:
        return nullptr;
    }
}

// Besides storing the colour it sends the packed value to the parent. Typing in a field takes the
// shorter way through ReadComponent and UpdateSelectedColor, which sends no such message.
void NCColorSelectionCtrl::SetSelectedColor(FColor Color)
{
    guard(NCColorSelectionCtrl::SetSelectedColor);
    m_Color = Color;
    for (const auto& [Field, Value] : {std::pair{m_pRedField, Color.R}, std::pair{m_pGreenField, Color.G},
                                       std::pair{m_pBlueField, Color.B}})
    {
        if (Field)
            Field->SetString(*appItoa(Value));
    }
    UpdateSelectedColor();
    SendEventMessage(static_cast<LPARAM>(Color.DWColor()));
    unguard;
}

void NCColorSelectionCtrl::UpdateSelectedColor()
{
    // Only the three components are passed on, so the alpha held in m_Color does not reach the
    // swatch.
    if (m_pSwatch)
        m_pSwatch->SetColorModify(FColor(m_Color.R, m_Color.G, m_Color.B));
}

BYTE NCColorSelectionCtrl::ReadComponent(NCEditBox* Field)
{
    // A missing field reads as 0. The cast keeps the low eight bits, so 255 stays 255 and 300
    // becomes 44.
    return Field ? static_cast<BYTE>(appAtoi(Field->GetBuffer())) : 0;
}

INT NCColorSelectionCtrl::OnREditBox()
{
    m_Color.R = ReadComponent(m_pRedField);
    UpdateSelectedColor();
    return 1;
}

INT NCColorSelectionCtrl::OnGEditBox()
{
    m_Color.G = ReadComponent(m_pGreenField);
    UpdateSelectedColor();
    return 1;
}

INT NCColorSelectionCtrl::OnBEditBox()
{
    m_Color.B = ReadComponent(m_pBlueField);
    UpdateSelectedColor();
    return 1;
}

INT NCColorSelectionCtrl::OnColorSelectionBtnClick()
{
    guard(NCColorSelectionCtrl::OnColorSelectionBtnClick);
    CHOOSECOLORA Request;
    Request.lStructSize = sizeof(CHOOSECOLORA);
    Request.hwndOwner = GConsoleHwnd;
    Request.rgbResult = RGB(m_Color.R, m_Color.G, m_Color.B);
    Request.lpCustColors = ColorDialogCustomColors();
    // CC_RGBINIT makes the dialog start from rgbResult, the current colour; CC_FULLOPEN shows the
    // custom colour controls at once.
    Request.Flags = CC_FULLOPEN | CC_RGBINIT;
    // The call returns when the dialog closes. Cancelling or a failure gives zero, and then the
    // colour stays and no message is sent.
    if (ChooseColorA(&Request))
    {
        // A COLORREF carries no alpha, so PickedAlpha supplies it.
        SetSelectedColor(FColor(GetRValue(Request.rgbResult), GetGValue(Request.rgbResult), GetBValue(Request.rgbResult),
                                PickedAlpha));
    }
    return 1;
    unguard;
}

INT NCColorSelectionCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCColorSelectionCtrl::DispatchWndMsg);
    // The base class goes first, and a message it handles is not looked at here. Of the rest only
    // WM_NC_NOTIFY matters, with the sender's control ID in wParam.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case PART_PickerButton:
        return OnColorSelectionBtnClick();
    case PART_RedField:
        return OnREditBox();
    case PART_GreenField:
        return OnGEditBox();
    case PART_BlueField:
        return OnBEditBox();
    default:
        return 0;
    }
    unguard;
}

// Sizes, registers and anchors one part, and takes over ownership of it: if registration fails the
// part is deleted and null comes back, so callers must use the returned pointer and not the one
// they passed in.
template <typename T>
T* NCColorSelectionCtrl::AddPart(T* Part, NCWindowBase* After, FLOAT Gap, FLOAT PartWidth, FLOAT PartHeight)
{
    Part->SetPosition(0.f, 0.f, PartWidth, PartHeight);
    if (!RegisterChildWindow(Part, NCWS_Shown))
    {
        delete Part;
        return nullptr;
    }
    // The part's left centre is tied to the right centre of After, Gap further on. Without a
    // predecessor it is tied to the left centre of this control.
    if (After)
        Part->SetAnchor(ANCHOR_CenterLeft, ANCHOR_CenterRight, After, NCPoint{Gap, 0.f});
    else
        Part->SetAnchor(ANCHOR_CenterLeft, NCPoint{Gap, 0.f});
    return Part;
}

NCTextBox* NCColorSelectionCtrl::AddLabel(const TCHAR* Text, NCWindowBase* After)
{
    auto* Label = new NCTextBox;
    Label->SetText(Text);
    Label->SetTextColor(LabelColor);
    return AddPart(Label, After, ColorLabelGap, ColorLabelWidth, ColorLabelHeight);
}

NCEditBox* NCColorSelectionCtrl::AddField(INT PartID, NCWindowBase* After)
{
    auto* Field = new NCEditBox(NCEditBox::EDIT_Number, 0, 1, 0, 0, 0);
    // The ID must match the cases in DispatchWndMsg, or edits in the field go unnoticed.
    Field->SetControlID(PartID);
    return AddPart(Field, After, ColorFieldGap, ColorFieldWidth, ColorFieldHeight);
}

// A part that could not be registered is left out; the next one follows the one before it.
INT NCColorSelectionCtrl::OnCreate()
{
    guard(NCColorSelectionCtrl::OnCreate);
    SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    auto* Swatch = new NCTextureCtrl;
    Swatch->SetTexture(FString(ColorSwatchTexture));
    m_pSwatch = AddPart(Swatch, nullptr, 0.f, ColorSwatchSide, ColorSwatchSide);
    NCWindowBase* Last = m_pSwatch;
    // Moves Last on only for a part that exists, so a failed one leaves no hole in the row.
    const auto Follow = [&Last](NCWindowBase* Part) {
        if (Part)
            Last = Part;
    };
    // Each call reads Last before Follow updates it, so the order of these lines is the order on
    // screen. With all parts present the red label spans 21 to 38, its field 40 to 70, and the
    // picker button 183 to 203.
    Follow(m_pRedLabel = AddLabel(TEXT("R:"), Last));
    Follow(m_pRedField = AddField(PART_RedField, Last));
    Follow(m_pGreenLabel = AddLabel(TEXT("G:"), Last));
    Follow(m_pGreenField = AddField(PART_GreenField, Last));
    Follow(m_pBlueLabel = AddLabel(TEXT("B:"), Last));
    Follow(m_pBlueField = AddField(PART_BlueField, Last));
    auto* Picker = new NCButton(FString(ColorPickerNormal), FString(ColorPickerPushed), 0);
    Picker->SetControlID(PART_PickerButton);
    // The caption is set through the returned pointer because a rejected button has already been
    // deleted.
    if ((m_pPickerButton = AddPart(Picker, Last, ColorPickerGap, ColorPickerWidth, ColorPickerHeight)))
        m_pPickerButton->SetButtonName(FString(TEXT("...")));
    return NCWnd::OnCreate();
    unguard;
}

INT NCColorSelectionCtrl::OnDestroy()
{
    // Only the pointers are dropped here, nothing is deleted. Clearing them first means that a
    // handler running during the base teardown finds null and skips the part.
    m_pRedLabel = m_pGreenLabel = m_pBlueLabel = nullptr;
    m_pRedField = m_pGreenField = m_pBlueField = nullptr;
    m_pPickerButton = nullptr;
    m_pSwatch = nullptr;
    return NControl::OnDestroy();
}

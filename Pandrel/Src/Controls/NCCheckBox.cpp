// NCCheckBox and NCRadioButton: construction, textures, caption, script handles and the click.
#include "Controls/NCCheckBox.h"

#include "GameData.h"
#include "Window/NCVirtualWndMain.h"
#include "Texture.h"
#include "Window/KeptTexture.h"
#include "Window/NWndUtil.h"
#include "Handles/UCheckBoxHandle.h"
#include "Binding/UIScript.h"
#include "Handles/URadioButtonHandle.h"
#include "Loader/WindowHandleManager.h"

IMPLEMENT_SCRIPT_CLASS(NCCheckBox)
IMPLEMENT_SCRIPT_CLASS(NCRadioButton)

namespace
{
constexpr const TCHAR* DefaultCaption = TEXT("default");
// The built-in skin, found once for all boxes.
FKeptTexture CheckBoxChecked(TEXT("QvUI.Control.CheckBox_Checked"));
FKeptTexture CheckBoxUnchecked(TEXT("QvUI.Control.CheckBox"));
FKeptTexture CheckBoxDisabled(TEXT("QvUI.Control.CheckBox_Unable"));
FKeptTexture CheckBoxDisabledChecked(TEXT("QvUI.Control.CheckBox_Checked_unable"));
constexpr const TCHAR* RadioChecked = TEXT("QvUI_CH3.RadioCtrl.RadioButton2");
constexpr const TCHAR* RadioUnchecked = TEXT("QvUI_CH3.RadioCtrl.RadioButton1");

// A null or empty name leaves the slot as it is, which lets SetTex replace some textures and keep
// the others.
void ReplaceTexture(UTexture*& Slot, const TCHAR* Name)
{
    if (Name && Name[0])
        Slot = NCObject::LoadTexture(Name, 1);
}

// Fills only an empty slot, so a texture set before OnCreate is not overwritten by the built-in
// skin.
void LoadIfEmpty(UTexture*& Slot, FKeptTexture& Skin)
{
    if (!Slot)
        Slot = Skin.Load(1);
}

}

// NCCheckBox.

NCCheckBox::NCCheckBox() : NCCheckBox(DefaultCaption, 0, 0, 0)
{
}

NCCheckBox::NCCheckBox(INT CaptionIndex, UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth)
{
    InitMembers(bChecked, bLeftAligned, MaxWidth);
    // Only the index is stored; GetCaption looks the string up each time it is asked.
    m_nCaptionIndex = CaptionIndex;
}

NCCheckBox::NCCheckBox(const TCHAR* CaptionText, UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth)
{
    InitMembers(bChecked, bLeftAligned, MaxWidth);
    if (CaptionText && CaptionText[0])
        m_strCaption = CaptionText;
}

void NCCheckBox::InitMembers(UBOOL bChecked, UBOOL bLeftAligned, INT MaxWidth)
{
    m_bChecked = bChecked;
    m_bLeftAligned = bLeftAligned;
    m_nMaxWidth = MaxWidth;
}

// Each name is handled on its own: pass null for a texture that should stay. NCRadioButton uses
// this to change just the two enabled ones.
void NCCheckBox::SetTex(const TCHAR* Checked, const TCHAR* Unchecked, const TCHAR* Disabled,
                        const TCHAR* DisabledChecked)
{
    guard(NCCheckBox::SetTex);
    ReplaceTexture(m_pCheckedTexture, Checked);
    ReplaceTexture(m_pUncheckedTexture, Unchecked);
    ReplaceTexture(m_pDisabledTexture, Disabled);
    ReplaceTexture(m_pDisabledCheckedTexture, DisabledChecked);
    unguard;
}

void NCCheckBox::GetTex(FString& Checked, FString& Unchecked, FString& Disabled, FString& DisabledChecked) const
{
    Checked = NWndUtil::GetTextureName(m_pCheckedTexture);
    Unchecked = NWndUtil::GetTextureName(m_pUncheckedTexture);
    Disabled = NWndUtil::GetTextureName(m_pDisabledTexture);
    DisabledChecked = NWndUtil::GetTextureName(m_pDisabledCheckedTexture);
}

void NCCheckBox::SetTitleText(const FString& Text)
{
    // A positive index takes precedence over the text in GetCaption, so it has to be reset for the
    // new text to show.
    m_nCaptionIndex = 0;
    m_strCaption = Text;
}

void NCCheckBox::SetTitleIndex(INT Index)
{
    m_strCaption.Empty();
    m_nCaptionIndex = Index;
}

// An index of 0 or less means the stored text. A positive index that lies outside the table, or
// comes before the game data exists, gives an empty string and does not fall back to the stored
// text.
FString NCCheckBox::GetCaption() const
{
    if (m_nCaptionIndex <= 0)
        return m_strCaption;
    const UBOOL bInTable = m_nCaptionIndex < FQvGameData::MaxSystemStrings && GQvGameData;
    return bInTable ? GQvGameData->GetSystemString(m_nCaptionIndex) : FString();
}

void NCCheckBox::SetEnable(UBOOL bEnable)
{
    guard(NCCheckBox::SetEnable);
    NControl::SetEnable(bEnable);
    // Painting picks the box texture and caption colour from m_bDisabled, so it must be kept the
    // opposite of the enabled state.
    m_bDisabled = !bEnable;
    unguard;
}

void NCCheckBox::LoadDefaultTextures()
{
    LoadIfEmpty(m_pCheckedTexture, CheckBoxChecked);
    LoadIfEmpty(m_pUncheckedTexture, CheckBoxUnchecked);
    LoadIfEmpty(m_pDisabledTexture, CheckBoxDisabled);
    LoadIfEmpty(m_pDisabledCheckedTexture, CheckBoxDisabledChecked);
}

INT NCCheckBox::OnCreate()
{
    guard(NCCheckBox::OnCreate);
    NControl::OnCreate();
    // Painting reads this flag to decide how a disabled box looks. NCRadioButton::OnCreate turns
    // it off again after calling this method.
    SetIsCheckBox(1);
    LoadDefaultTextures();
    return 1;
    unguard;
}

INT NCCheckBox::OnDestroy()
{
    guard(NCCheckBox::OnDestroy);
    // The script handle is released only while it still targets this window, and before the base
    // class tears the control down.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCCheckBox::CreateScriptHandle()
{
    guard(NCCheckBox::CreateScriptHandle);
    CreateScriptHandleT<UCheckBoxHandle>();
    unguard;
}

INT NCCheckBox::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCCheckBox::OnLButtonDown);
    if (!IsClickable())
        return 1;
    // The state flips before anyone is told, so the parent and the script already see the new
    // value. An unchecked box becomes checked and sends 1; the next click sends 0.
    m_bChecked = !m_bChecked;
    SendEventMessage(m_bChecked ? 1 : 0);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnClickCheckBox(m_strName);
    return 1;
    unguard;
}

// NCRadioButton.

NCRadioButton::NCRadioButton() : NCCheckBox(DefaultCaption, 0, 0, 0)
{
}

NCRadioButton::NCRadioButton(INT CaptionIndex, UBOOL bChecked, INT GroupID)
    : NCCheckBox(CaptionIndex, bChecked, 0, 0), m_nRadioGroupID(GroupID)
{
}

// Only checking is reported to the parent; unchecking is silent. A call from code sends the same
// message as a click.
void NCRadioButton::SetCheck(UBOOL bChecked)
{
    guard(NCRadioButton::SetCheck);
    SetChecked(bChecked);
    if (bChecked)
        SendEventMessage(bChecked);
    unguard;
}

INT NCRadioButton::OnCreate()
{
    guard(NCRadioButton::OnCreate);
    // The base version must run first: it marks the control as a check box and fills the empty
    // textures with the check box skin, and the two lines after it undo that for a radio button.
    // The disabled pair keeps what the base loaded.
    NCCheckBox::OnCreate();
    SetIsCheckBox(0);
    SetTex(RadioChecked, RadioUnchecked, nullptr, nullptr);
    return 1;
    unguard;
}

void NCRadioButton::CreateScriptHandle()
{
    guard(NCRadioButton::CreateScriptHandle);
    CreateScriptHandleT<URadioButtonHandle>();
    unguard;
}

INT NCRadioButton::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCRadioButton::OnLButtonDown);
    if (!IsClickable())
        return 1;
    // A click always checks and never toggles, so clicking a checked button sends its message
    // again. The message goes out before the siblings are unchecked, so during it the formerly
    // checked sibling can still be checked.
    SetCheck(1);
    UncheckGroupSiblings();
    return 1;
    unguard;
}

// Grouping is among the parent's direct children only; a radio button without a parent has no
// siblings to uncheck.
void NCRadioButton::UncheckGroupSiblings()
{
    NCWindowBase* Parent = GetParentWnd();
    if (!Parent)
        return;
    for (NCChildNode* Node = Parent->GetChildHead(); Node; Node = Node->Next)
    {
        // Children without a handle, or of another type, give null and are skipped.
        NCRadioButton* Sibling = Node->Handle ? Cast<NCRadioButton>(Node->Handle->Window) : nullptr;
        // SetCheck(0) sends nothing, so a click in a group of three yields one message, that of
        // the clicked button.
        if (Sibling && Sibling != this && Sibling->GetRadioGroupID() == m_nRadioGroupID)
            Sibling->SetCheck(0);
    }
}

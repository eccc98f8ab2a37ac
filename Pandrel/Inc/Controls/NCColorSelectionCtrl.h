// NCColorSelectionCtrl: a one-row compound control for choosing a colour: a swatch tinted with the
// colour, three labelled number fields for red, green and blue, and a "..." button that opens the
// system's colour dialog. It builds its parts itself when created and reacts to their
// notifications; a colour set or picked reaches the parent as the control's notification.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCEditBox;
class NCTextBox;
class NCTextureCtrl;

class PANDREL_API NCColorSelectionCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCColorSelectionCtrl, NControl)

public:
    // The control ids of the parts that notify it.
    enum EPartID : INT
    {
        PART_PickerButton = 1,
        PART_RedField = 2,
        PART_GreenField = 3,
        PART_BlueField = 4,
    };
    static constexpr INT Width = 210;
    static constexpr INT Height = 18;
    static constexpr DWORD LabelColor = 0xFFDCDCDC;
    // A picked colour is opaque: the dialog gives red, green and blue only.
    static constexpr BYTE PickedAlpha = 255;

    // Own virtual operations, in slot order: the parts' notifications. Each answers 1.
    virtual INT OnColorSelectionBtnClick();
    virtual INT OnREditBox();
    virtual INT OnGEditBox();
    virtual INT OnBEditBox();

    // Stores the colour, writes its red, green and blue into the fields, tints the swatch and
    // notifies the parent with the colour's 32 bits.
    void SetSelectedColor(FColor Color);
    FColor GetSelectedColor() const { return m_Color; }
    // Tints the swatch with the colour's red, green and blue.
    void UpdateSelectedColor();

    NCEditBox* GetField(INT PartID) const;
    NCTextureCtrl* GetSwatch() const { return m_pSwatch; }
    NCButton* GetPickerButton() const { return m_pPickerButton; }

    // The framework's first; then the parts' notifications.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Sizes the control and builds its parts, left to right.
    INT OnCreate() override;
    INT OnDestroy() override;

private:
    NCTextBox* AddLabel(const TCHAR* Text, NCWindowBase* After);
    NCEditBox* AddField(INT PartID, NCWindowBase* After);
    // Places Part after After (centre right to its centre left), registers it shown; null when
    // the registration fails (the part is then deleted).
    template <typename T>
    T* AddPart(T* Part, NCWindowBase* After, FLOAT Gap, FLOAT PartWidth, FLOAT PartHeight);
    // The field's number, its low 8 bits.
    static BYTE ReadComponent(NCEditBox* Field);

    NCTextBox* m_pRedLabel = nullptr;
    NCTextBox* m_pGreenLabel = nullptr;
    NCTextBox* m_pBlueLabel = nullptr;
    NCEditBox* m_pRedField = nullptr;
    NCEditBox* m_pGreenField = nullptr;
    NCEditBox* m_pBlueField = nullptr;
    NCButton* m_pPickerButton = nullptr;
    NCTextureCtrl* m_pSwatch = nullptr;
    FColor m_Color;
};

// NCNameCtrl: one line of text that must fit its window: a plain name (left-aligned or centred,
// in a colour of its own) or an item's name in coloured parts (enchant level, name, additional
// name, soul-crystal options, grade icon, stack count). What does not fit is cut and ended with
// "..". The text may run outside the control but not outside its parent.
#pragma once

#include "ItemWindows/NCItem.h"
#include "Window/NCWnd.h"

class QvParamStack;
class UTexture;

class PANDREL_API NCNameCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCNameCtrl, NControl)

public:
    enum ENameType
    {
        NCT_Plain = 0,
        NCT_Item = 1,
    };
    enum EAlign
    {
        NCA_Left = 1,
        NCA_Center = 2,
    };
    static constexpr DWORD EnchantColor = 0xFFAA6EE6;
    static constexpr DWORD AdditionalNameColor = 0xFFFFD969;
    static constexpr DWORD StackColor = 0xFFDCDCDC;
    // Crystal types with a grade icon.
    static constexpr INT FirstGradedCrystalType = 0;
    static constexpr INT LastGradedCrystalType = 10;

    // The plain form; the name is also the tooltip's text.
    void SetNameData(const FString& Text, INT NameType, INT Align, DWORD Color);
    // The item form, read from the front of the stack: the name, then for an item name its class
    // id, item type, enchant level, crystal type, stack count and two counted lists of soul-crystal
    // option ids. Reading stops at the stack's end: what is missing counts as 0. A plain name's
    // tooltip is its text, an item name's the item tooltip the scripts build. The options the game
    // data names make the soul-crystal part, and the crystal type the grade icon.
    void SetNameData(QvParamStack& Values, INT NameType, INT Align);
    // Hides an item name's stack count, whatever the argument.
    void SetShowStackNumber(INT) { m_bShowStackNumber = 0; }

    const FString& GetNameText() const { return m_strNameText; }
    INT GetNameType() const { return m_nNameType; }
    INT GetAlign() const { return m_nAlign; }
    DWORD GetTextColor() const { return m_dwTextColor; }
    INT GetEnchantLevel() const { return m_nEnchantLevel; }
    SQWORD GetStackCount() const { return m_nStackCount; }
    UTexture* GetGradeTexture() const { return m_pGradeTexture; }
    const FString& GetSoulCrystalText() const { return m_strSoulCrystalText; }
    // The width of the grade icon of a crystal type: 28 for the types 6, 7, 9 and 10, else 12.
    static INT GetGradeIconWidth(INT CrystalType);

    // The plain name cut to Width in the font: characters go from the end until the rest and
    // ".." fit.
    static FString FitPlainName(const FString& Name, INT Width, const FontDrawInfo* Font);
    // Cuts Text (Width wide in the font) until it saves more than Excess, ending it with "..";
    // returns the width saved.
    static INT ShrinkText(FString& Text, INT Width, INT Excess, const FontDrawInfo* Font);

    // The control's UNameCtrlHandle, by its full name; none for an unnamed control.
    void CreateScriptHandle() override;
    INT OnPaint(NCGDevice* Device) override;
    // Draws the tooltip over the control.
    INT OnPostPaint(NCGDevice* Device) override;

private:
    void MakeTextTooltip();
    void MakeItemTooltip(const TArray<INT> (&Options)[NCItem::EnsoulSlotCount]);
    void DrawPlainName(NCGDevice* Device, INT Width);
    void DrawItemName(NCGDevice* Device, INT Width);

    INT m_nNameType = NCT_Plain;
    INT m_nAlign = 0;
    FString m_strNameText;
    INT m_nItemClassID = 0;
    INT m_nItemType = 0;
    INT m_nEnchantLevel = 0;
    INT m_nCrystalType = 0;
    SQWORD m_nStackCount = 0;
    DWORD m_dwTextColor = 0;
    UBOOL m_bShowStackNumber = 1;
    UTexture* m_pGradeTexture = nullptr;
    FString m_strSoulCrystalText;
};

/*
 * Shows a name on one line, either as plain text or as an item name put together from several
 * parts, and cuts it with an ellipsis when the control is too narrow. The SetNameData overloads
 * store the values and build the tooltip; painting later works from those stored values alone.
 * OnPaint chooses the drawing method by name type and sets the origin on which the drawing
 * helpers' coordinates depend. Fitting is done anew at each paint on copies of the texts, so the
 * stored name stays whole and a wider control shows more of it again.
 */
#include "Controls/NCNameCtrl.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Handles/UNameCtrlHandle.h"
#include "ItemWindows/NCItem.h"
#include "ParamStack.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SCRIPT_CLASS(NCNameCtrl)

namespace
{
constexpr const TCHAR* Ellipsis = TEXT("..");
constexpr INT PartGap = 2;
constexpr BYTE NameAlpha = 255;
constexpr INT GradeIconHeight = 12;
constexpr INT NarrowGradeIconWidth = 12;
constexpr INT WideGradeIconWidth = 28;

INT MeasureText(const FString& Text, const FontDrawInfo* Font)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, Font, 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Width);
}

// The next number of the stack; 0 once the stack is used up or when a text stands there.
SQWORD NextNumber(QvParamStack& Values)
{
    // A text is not taken off the stack, so once one is in the way the later number reads give 0
    // as well.
    return Values.Remaining() > 0 && !Values.IsNextText() ? Values.Top() : 0;
}

// A counted list of option ids; a count beyond what the stack holds stops at its end.
TArray<INT> ReadOptionList(QvParamStack& Values)
{
    TArray<INT> Options;
    const SQWORD Count = NextNumber(Values);
    for (SQWORD Index = 0; Index < Count && Values.Remaining() > 0; ++Index)
        Options.AddItem(static_cast<INT>(NextNumber(Values)));
    return Options;
}

// The names the game data gives the options, joined by "/"; options without a name add nothing.
FString SoulCrystalText(const TArray<INT> (&Options)[NCItem::EnsoulSlotCount])
{
    FString Text;
    for (const TArray<INT>& List : Options)
    {
        for (INT OptionID : List)
        {
            const FQvEnsoulOptionData* Option = GQvGameData ? GQvGameData->GetEnsoulOptionData(OptionID) : nullptr;
            if (!Option || Option->Name.IsEmpty())
                continue;
            // The separator is added only between names that exist: options named A, nothing and B
            // give "A/B", with no doubled or trailing slash, even across slots.
            if (!Text.IsEmpty())
                Text += TEXT("/");
            Text += Option->Name;
        }
    }
    return Text;
}

NCTooltipManager* NameTooltipManager()
{
    return GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
}

void DrawPart(NCGDevice* Device, INT X, const FString& Text, const FontDrawInfo& Font, DWORD Color)
{
    FontDrawInfo Coloured = Font;
    Coloured.Color = Color;
    Device->DrawTextTTF(X, 0, *Text, &Coloured, 0, 0, nullptr, NameAlpha, nullptr);
}
}

// Sets the name without touching the item fields, which a plain name does not draw. The text has
// to be stored before MakeTextTooltip, which reads the member.
void NCNameCtrl::SetNameData(const FString& Text, INT NameType, INT Align, DWORD Color)
{
    m_nNameType = NameType;
    m_nAlign = Align;
    m_strNameText = Text;
    MakeTextTooltip();
    m_dwTextColor = Color;
}

void NCNameCtrl::MakeTextTooltip()
{
    TooltipInfo* Info = GetTooltipInfo();
    if (!Info)
        return;
    // Cleared even when there is no tooltip manager, so the tooltip of an earlier name does not
    // remain.
    Info->Clear();
    if (NCTooltipManager* Manager = NameTooltipManager())
        Manager->MakeTooltipInfo(m_strNameText, Info, 0);
}

// The scripts build an item name's tooltip from a passing item that holds what the name shows.
void NCNameCtrl::MakeItemTooltip(const TArray<INT> (&Options)[NCItem::EnsoulSlotCount])
{
    TooltipInfo* Info = GetTooltipInfo();
    NCTooltipManager* Manager = NameTooltipManager();
    if (!Info || !Manager)
        return;
    Info->Clear();
    // The item exists only for this call and is freed on return. Apart from the options its values
    // come from the members, so SetNameData must have read them all from the stack first.
    const std::unique_ptr<NCItem> Item(new NCItem);
    Item->Name = m_strNameText;
    Item->ClassID = m_nItemClassID;
    Item->ItemType = m_nItemType;
    Item->Enchanted = m_nEnchantLevel;
    Item->CrystalType = m_nCrystalType;
    Item->ItemNum = m_nStackCount;
    for (INT Slot = 0; Slot < NCItem::EnsoulSlotCount; ++Slot)
        Item->EnsoulOptionIDs[Slot] = Options[Slot];
    Manager->MakeTooltipInfo(Item.get(), TEXT("Inventory"), Info, 0);
}

// Reads the stack in a fixed order: name, class id, item type, enchant level, crystal type, count,
// then one option list per slot. Missing values become 0 or an empty name. The text colour is not
// part of the stack and stays as it was last set.
void NCNameCtrl::SetNameData(QvParamStack& Values, INT NameType, INT Align)
{
    guard(NCNameCtrl::SetNameData);
    // Dropped first, so a control reused for a plain name or an ungraded item does not keep the
    // previous item's icon.
    m_pGradeTexture = nullptr;
    m_nNameType = NameType;
    m_nAlign = Align;
    m_strNameText = Values.Remaining() > 0 && Values.IsNextText() ? Values.TopText() : FString();
    if (NameType == NCT_Plain)
        MakeTextTooltip();
    if (NameType != NCT_Item)
        return;
    m_nItemClassID = static_cast<INT>(NextNumber(Values));
    m_nItemType = static_cast<INT>(NextNumber(Values));
    m_nEnchantLevel = static_cast<INT>(NextNumber(Values));
    m_nCrystalType = static_cast<INT>(NextNumber(Values));
    m_nStackCount = NextNumber(Values);
    TArray<INT> Options[NCItem::EnsoulSlotCount];
    // Each list is a count followed by that many ids: 2, 101, 102, 0 gives a list of 101 and 102
    // and then an empty one.
    for (TArray<INT>& List : Options)
        List = ReadOptionList(Values);
    m_strSoulCrystalText = SoulCrystalText(Options);
    MakeItemTooltip(Options);
    if (m_nCrystalType >= FirstGradedCrystalType && m_nCrystalType <= LastGradedCrystalType)
        m_pGradeTexture = NConsoleWnd::GetItemGradeTexPtrFromCrystalType(m_nCrystalType);
    unguard;
}

INT NCNameCtrl::GetGradeIconWidth(INT CrystalType)
{
    // Crystal types up to 5, and 8, have the narrow icon of 12; 6, 7 and those from 9 on have the
    // wide one of 28.
    return CrystalType < 6 || CrystalType == 8 ? NarrowGradeIconWidth : WideGradeIconWidth;
}

FString NCNameCtrl::FitPlainName(const FString& Name, INT Width, const FontDrawInfo* Font)
{
    const INT Full = MeasureText(Name, Font);
    const INT Excess = Full - Width;
    if (Excess <= 0)
        return Name;
    const INT EllipsisWidth = MeasureText(Ellipsis, Font);
    INT Keep = Name.Len() - 1;
    for (; Keep > 0; --Keep)
    {
        // True once the kept characters plus the ellipsis are narrower than Width. With letters 10
        // wide, an ellipsis of 10, a name of 100 and a Width of 65, the excess is 35; keeping 6
        // saves 30, keeping 5 saves 40, so 5 stay. If nothing fits, the ellipsis stands alone.
        if (Full - EllipsisWidth - MeasureText(Name.Left(Keep), Font) > Excess)
            break;
    }
    return Name.Left(std::max(Keep, 0)) + Ellipsis;
}

// Width is the text's own measured width, not the control's. The result may be less than Excess
// when the part is too short: three letters of 10 with an ellipsis of 10 save at most 20, so of an
// excess of 35 the caller still has 15 to take from the next part.
INT NCNameCtrl::ShrinkText(FString& Text, INT Width, INT Excess, const FontDrawInfo* Font)
{
    const INT EllipsisWidth = MeasureText(Ellipsis, Font);
    INT Saved = 0;
    INT Index = Text.Len() - 1;
    for (; Index >= 0 && Saved <= Excess; --Index)
        Saved = Width - MeasureText(Text.Left(Index), Font) - EllipsisWidth;
    Text = Text.Left(std::max(Index, 0)) + Ellipsis;
    return Saved;
}

void NCNameCtrl::CreateScriptHandle()
{
    guard(NCNameCtrl::CreateScriptHandle);
    CreateScriptHandleT<UNameCtrlHandle>();
    unguard;
}

INT NCNameCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCNameCtrl::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (NCWindowBase* Parent = GetParentWnd())
        Device->SetClip(Parent->GetWindowRect());
    const INT Width = static_cast<INT>(m_fWidth);
    // A name type other than these two draws nothing.
    if (m_nNameType == NCT_Plain)
        DrawPlainName(Device, Width);
    else if (m_nNameType == NCT_Item)
        DrawItemName(Device, Width);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCNameCtrl::OnPostPaint(NCGDevice* Device)
{
    guard(NCNameCtrl::OnPostPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    if (m_pTooltip)
        m_pTooltip->DrawSimpleTooltip(Device, m_pTooltip->GetTooltipInfo(), 0, 0, Rect.X, Rect.Y);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCNameCtrl::DrawPlainName(NCGDevice* Device, INT Width)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    // Fitted before it is placed, so centring uses the shortened text: 60 wide in a control of 100
    // starts at 50 - 30 = 20. Alignments other than left and centre draw nothing.
    const FString Text = FitPlainName(m_strNameText, Width, Font);
    if (m_nAlign == NCA_Left)
        DrawPart(Device, 0, Text, *Font, m_dwTextColor);
    else if (m_nAlign == NCA_Center)
        DrawPart(Device, static_cast<INT>(Width * 0.5f - MeasureText(Text, Font) / 2), Text, *Font, m_dwTextColor);
}

// The parts side by side, the grade icon before the count; the name, the additional name and the
// soul-crystal part give up characters, in that order, until the whole fits.
void NCNameCtrl::DrawItemName(NCGDevice* Device, INT Width)
{
    const FontDrawInfo* Font = GetFontDrawInfo();
    // Only item types 0 to 3 show an enchant level. The prefix ends in a space of its own, so no
    // PartGap is added between it and the name.
    const UBOOL bEnchant = m_nEnchantLevel > 0 && m_nItemType >= 0 && m_nItemType <= 3;
    const FString Enchant = bEnchant ? FString::Printf(TEXT("+%d "), m_nEnchantLevel) : FString();
    FString Name = m_strNameText;
    const UBOOL bAdditional = GConsoleWnd && GConsoleWnd->HasAdditionalName(m_nItemClassID);
    // Safe without a second console test, since bAdditional is true only when the console exists.
    FString Additional = bAdditional ? GConsoleWnd->GetAdditionalItemName(m_nItemClassID) : FString();
    FString SoulCrystal = m_strSoulCrystalText;
    const INT GradeWidth = m_pGradeTexture ? GetGradeIconWidth(m_nCrystalType) : 0;
    const UBOOL bStack = m_bShowStackNumber && m_nStackCount > 0;
    const FString Stack = bStack ? FString::Printf(TEXT("x%I64d"), m_nStackCount) : FString();

    const INT EnchantWidth = bEnchant ? MeasureText(Enchant, Font) : 0;
    const INT NameWidth = MeasureText(Name, Font);
    const INT AdditionalWidth = bAdditional ? MeasureText(Additional, Font) : 0;
    const INT SoulCrystalWidth = SoulCrystal.Len() > 0 ? MeasureText(SoulCrystal, Font) : 0;
    const INT StackWidth = bStack ? MeasureText(Stack, Font) : 0;
    INT Total = EnchantWidth + NameWidth;
    if (bAdditional)
        Total += PartGap + AdditionalWidth;
    if (SoulCrystal.Len() > 0)
        Total += PartGap + SoulCrystalWidth;
    const INT GradeEnd = Total + (m_pGradeTexture ? PartGap + GradeWidth : 0);
    // An enchant of 20, a name of 100 and a soul-crystal part of 30 give a Total of 152; a narrow
    // icon ends at 166 and a count of 25 at 193. In a Width of 150 the excess is 43.
    INT Excess = GradeEnd + (bStack ? PartGap + StackWidth : 0) - Width;

    INT Saved[3] = {0, 0, 0};
    // Each step takes what it saved off the excess, so the next part is cut only if something is
    // left over. The enchant prefix, icon and count are not shortened.
    if (Excess > 0)
        Excess -= Saved[0] = ShrinkText(Name, NameWidth, Excess, Font);
    if (Excess > 0 && bAdditional)
        Excess -= Saved[1] = ShrinkText(Additional, AdditionalWidth, Excess, Font);
    if (Excess > 0 && SoulCrystal.Len() > 0)
        Excess -= Saved[2] = ShrinkText(SoulCrystal, SoulCrystalWidth, Excess, Font);
    const INT AllSaved = Saved[0] + Saved[1] + Saved[2];

    if (bEnchant)
        DrawPart(Device, 0, Enchant, *Font, EnchantColor);
    Device->DrawTextTTF(EnchantWidth, 0, *Name, Font, 0, 0, nullptr, NameAlpha, nullptr);
    if (bAdditional)
        DrawPart(Device, EnchantWidth + PartGap + NameWidth - Saved[0], Additional, *Font, AdditionalNameColor);
    if (SoulCrystal.Len() > 0)
        DrawPart(Device, Total - SoulCrystalWidth - AllSaved, SoulCrystal, *Font, AdditionalNameColor);
    // The icon and the count keep the places worked out from the full widths, moved left by
    // everything the cuts saved.
    if (m_pGradeTexture)
        Device->DrawTexture(Total - AllSaved + PartGap, 1, GradeWidth, GradeIconHeight, 0, 0, GradeWidth,
                            GradeIconHeight, m_pGradeTexture, NameAlpha, 0);
    if (bStack)
        DrawPart(Device, GradeEnd - AllSaved + PartGap, Stack, *Font, StackColor);
}

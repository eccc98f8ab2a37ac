/*
 * Draws an item's icon and the marks that lie over it, such as cool time, lock, toggle, disabled
 * cover and stack count, within one rectangle fixed at construction. Each mark has its own call,
 * and no method here draws the whole set, so the caller decides what is drawn and in which order.
 * Timing comes from the time source, which may be null; the cool time and alter time calls then
 * find nothing and return 0. Normal, altered and macro cool times differ only in which ID they
 * look up, and all end in DrawCoolTimeEffect. The textures at file scope are shared by all
 * drawers.
 */
#include "ItemWindows/ItemIconDrawer.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCMacro.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "ItemWindows/NCItem.h"
#include "Window/KeptTexture.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr BYTE FullAlpha = 255;
constexpr DWORD EndFlashBrightness = 0xFF008080;
constexpr INT CoolTimeEndSound = 9;
constexpr INT CoolTimeDigitWidth = 11;
constexpr INT CoolTimeDigitHeight = 16;
constexpr INT CountDigitWidth = 8;
constexpr INT CountDigitHeight = 10;
constexpr SQWORD MaxShownCount = 99;
constexpr DWORD MacroTextColor = 0xFFDCDCDC;
constexpr INT SubTypeMacro = 4;
constexpr INT SubTypeRecipe = 5;
constexpr INT SubTypeBookmark = 6;
constexpr INT ActiveUltimateGrow = 4;

// Found by the first drawer of the process and kept while the engine's textures stay the same.
FKeptTexture LockPanel(TEXT("Icon.Icon_Panel.ItemLock_Panel"));
FKeptTexture StackCountDigits(TEXT("BranchSys2.UI.ShortCutNumber_small"));
FKeptTexture UltimateInactive(TEXT("QvUI_CT1.ItemWindow.Itemwindow_IconDisable"));
}

ItemIconDrawer::ItemIconDrawer(INT InX, INT InY, INT InWidth, INT InHeight, ItemIconTimeSource* InTimes)
    : X(InX), Y(InY), Width(InWidth), Height(InHeight), Times(InTimes)
{
    LockPanel.Load(1);
}

// Passes the same size for target and source, so the texture is laid over unscaled, whereas
// DrawStretch fits one to the icon's rectangle.
void ItemIconDrawer::DrawCover(NCGDevice* Device, UTexture* Texture, INT Grow)
{
    Device->DrawTexture(GetBorderX(Grow), GetBorderY(Grow), GetTextureBorderWidth(Grow), GetTextureBorderHeight(Grow), 0,
                        0, GetTextureBorderWidth(Grow), GetTextureBorderHeight(Grow), Texture, FullAlpha, 1);
}

void ItemIconDrawer::DrawStretch(NCGDevice* Device, UTexture* Texture)
{
    Device->DrawStretchedTexture(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width),
                                 static_cast<FLOAT>(Height), Texture, 1, FullAlpha);
}

NAlterTimeIcon* ItemIconDrawer::FindAlterTime(const NCItem* Item) const
{
    // Without a time source nothing counts as altered. A result that is not null therefore also
    // shows that Times is set, which DrawCoolTimeOfAlterSkill relies on.
    return Times ? Times->AlterTimeFindItemUsingOriginalClassID(Item->ClassID) : nullptr;
}

INT ItemIconDrawer::IsNeedToShowCoolTime(const NCItem* Item) const
{
    // Looks under the item's own ClassID, while DrawCoolTimeOfAlterSkill looks under the altered
    // one.
    return Times && Times->CoolTimeFindItem(Item->ClassID, Item->ItemSubType) ? 1 : 0;
}

INT ItemIconDrawer::IsNeedToShowAlterTime(const NCItem* Item) const
{
    return FindAlterTime(Item) ? 1 : 0;
}

// A toggle skill shows the mark while the console has it on; any item shows it with its own mark.
INT ItemIconDrawer::IsToggle(const NCItem* Item) const
{
    // A toggle skill that is off in the console does not end the test: the item's own mark can
    // still make the answer 1.
    if (Item->IsToggleSkill && GConsoleWnd && GConsoleWnd->IsToggleOn(Item->ClassID))
        return 1;
    return Item->IsToggle ? 1 : 0;
}

INT ItemIconDrawer::IsRecipe(const NCItem* Item) const
{
    return Item->ItemSubType == SubTypeRecipe;
}

INT ItemIconDrawer::IsMacro(const NCItem* Item) const
{
    return Item->ItemSubType == SubTypeMacro;
}

INT ItemIconDrawer::IsBookmark(const NCItem* Item) const
{
    return Item->ItemSubType == SubTypeBookmark;
}

INT ItemIconDrawer::IsDisableSkillIcon(const NCItem* Item) const
{
    return Item->iSkillDisabled != 0;
}

INT ItemIconDrawer::IsNeedToShowChangedEffect(const NCItem* Item) const
{
    return Item->bMagicSkillToChange != 0;
}

INT ItemIconDrawer::IsNeedToShowUltimateEffect(const NCItem* Item) const
{
    return Item->IsUltimateSkill();
}

void ItemIconDrawer::DrawIcon(NCGDevice* Device, const NCItem* Item)
{
    // An altered item takes the replacement icon even when it is a macro.
    if (IsNeedToShowAlterTime(Item))
        DrawIconOfAlterSkill(Device, Item);
    else
        DrawStretch(Device, IsMacro(Item) ? Item->GetMacroSkillIconTex() : Item->GetCurrentIconTex());
}

INT ItemIconDrawer::DrawIconOfAlterSkill(NCGDevice* Device, const NCItem* Item)
{
    NAlterTimeIcon* Alter = FindAlterTime(Item);
    if (!Alter)
        return 0;
    DrawStretch(Device, Alter->GetAlterSkillIconTexture());
    return 1;
}

INT ItemIconDrawer::DrawCoolTime(NCGDevice* Device, const NCItem* Item)
{
    if (IsNeedToShowAlterTime(Item))
        return DrawCoolTimeOfAlterSkill(Device, Item);
    return DrawCoolTimeEffect(Device, Item->ClassID, Item->ItemSubType, 1);
}

INT ItemIconDrawer::DrawCoolTimeOfAlterSkill(NCGDevice* Device, const NCItem* Item)
{
    NAlterTimeIcon* Alter = FindAlterTime(Item);
    if (!Alter)
        return 0;
    const INT Altered = Alter->GetAlteredClassID();
    // The digits are left out while the time source reports the altered ID's cool time as
    // progressing.
    const INT bDigits = Times->IsCoolTimeProgressing(Altered, 2) == 0;
    return DrawCoolTimeEffect(Device, Altered, Item->ItemSubType, bDigits);
}

// Among the commands the macro shows its cool time from, a running cool time beats a finishing
// one, and a longer one a shorter one.
INT ItemIconDrawer::DrawCoolTimeOfMacro(NCGDevice* Device, const NCItem* Item)
{
    NCMacro* Macro = Times ? Times->MacroGetByMacroID(Item->ClassID) : nullptr;
    if (!Macro)
        return 0;
    // A running macro whose current command has a delay shows no cool time at all.
    if (Macro->IsRunning() && Macro->GetCommandDelay(Macro->GetProgressIndex()) > 0.f)
        return 0;
    // Starts below zero to mean that no running cool time has been chosen yet. With a finishing
    // one, running ones of 3 and 5 and then another finishing one, the choice moves to the first,
    // second and third and stays there, as Best is 5. Among finishing ones alone the last wins.
    FLOAT Best = -1.f;
    INT ChosenID = 0;
    INT ChosenSubType = 0;
    for (INT Index = 0; Index < Macro->GetCommandCount(); ++Index)
    {
        if (!Macro->IsCurrentCommand(Index))
            continue;
        INT ID = 0;
        INT SubType = 0;
        Macro->GetMacroItem(Index, ID, SubType);
        NCCoolTimeIcon* CoolTime = ID ? Times->CoolTimeFindItem(ID, SubType) : nullptr;
        if (!CoolTime)
            continue;
        const FLOAT Remaining = CoolTime->GetRemainingTimef();
        const UBOOL bRunning = CoolTime->IsStarted() && !CoolTime->IsEnded() && Remaining > Best;
        if ((CoolTime->IsEndEffect() && Best < 0.f) || bRunning)
        {
            ChosenID = ID;
            ChosenSubType = SubType;
        }
        if (bRunning)
            Best = Remaining;
    }
    return ChosenID ? DrawCoolTimeEffect(Device, ChosenID, ChosenSubType, 1) : 0;
}

// Returns 1 whenever a cool time entry exists, even if it had nothing to draw, and 0 when there is
// none.
INT ItemIconDrawer::DrawCoolTimeEffect(NCGDevice* Device, INT ClassID, INT SubType, INT bDigits)
{
    NCCoolTimeIcon* CoolTime = Times ? Times->CoolTimeFindItem(ClassID, SubType) : nullptr;
    if (!CoolTime)
        return 0;
    CoolTime->UpdateCoolTime();
    if (CoolTime->IsEndEffect())
    {
        Device->DrawBrightenTexture(X, Y, Width, Height, 0, 0, Width, Height, CoolTime->GetEndTimeMaterial(),
                                    static_cast<INT>(EndFlashBrightness));
        if (CoolTime->IsEndSoundPending())
        {
            if (GConsoleWnd)
                GConsoleWnd->PlayConsoleSound(CoolTimeEndSound);
            // Cleared even without a console, so a pending sound is asked for once and not again
            // on the next draw.
            CoolTime->ClearEndSoundPending();
        }
    }
    if (CoolTime->IsStarted() && !CoolTime->IsEnded())
    {
        if (UTexture* Frame = CoolTime->GetCurrentMaterial())
            DrawCover(Device, Frame);
        if (bDigits && CoolTime->IsEnableDrawCoolTimeText())
        {
            // The number is centred by its length: in a 32 by 32 icon, 12 is 22 wide and 16 high,
            // so it starts at X + 5 and Y + 8.
            const FString Text = FString::Printf(TEXT("%d"), CoolTime->GetRemainingTime());
            Device->DrawSpecialDigit(NCCoolTimeIcon::GetCooltimeDigitMaterial(), CoolTimeDigitWidth,
                                     CoolTimeDigitHeight, X + (Width - CoolTimeDigitWidth * Text.Len()) / 2,
                                     Y + (Height - CoolTimeDigitHeight) / 2, 0, *Text, 0);
        }
    }
    return 1;
}

INT ItemIconDrawer::DrawAlterTime(NCGDevice* Device, const NCItem* Item)
{
    NAlterTimeIcon* Alter = FindAlterTime(Item);
    if (!Alter)
        return 0;
    Alter->Update();
    Alter->DrawAlterTimeIcon(Device, X, Y);
    return 1;
}

void ItemIconDrawer::DrawToggleEffect(NCGDevice* Device, UTexture* Texture, INT OffsetX, INT OffsetY,
                                      INT ToggleWidth, INT ToggleHeight)
{
    // If either size is 0, both fall back to the icon's, so a width given alone has no effect.
    const bool bIconSize = ToggleWidth == 0 || ToggleHeight == 0;
    const INT DrawWidth = bIconSize ? Width : ToggleWidth;
    const INT DrawHeight = bIconSize ? Height : ToggleHeight;
    Device->DrawTexture(X + OffsetX, Y + OffsetY, DrawWidth, DrawHeight, 0, 0, DrawWidth, DrawHeight, Texture,
                        FullAlpha, 1);
}

void ItemIconDrawer::DrawRecipeEffect(NCGDevice* Device, UTexture* Texture)
{
    DrawCover(Device, Texture);
}

void ItemIconDrawer::DrawMacroText(NCGDevice* Device, const FString& Text)
{
    if (!Text.IsEmpty())
        NWndUtil::DrawMacroText(Device, X, Y, FColor::FromDWORD(MacroTextColor), Text);
}

void ItemIconDrawer::DrawLockedEffect(NCGDevice* Device, const NCItem* Item)
{
    if (Item->SecurityLock)
        DrawCover(Device, LockPanel.Load(1));
}

INT ItemIconDrawer::DrawDisableSkillEffect(NCGDevice* Device, UTexture* Texture)
{
    if (!Texture)
        return 0;
    DrawCover(Device, Texture);
    return 1;
}

// Returns 0 when the console, its data manager or the icon is missing. The icon goes down first,
// and the start texture is laid over it only while the attribute state is AllAttributes.
INT ItemIconDrawer::DrawChangedEffect(NCGDevice* Device)
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    UTexture* Icon = Data ? Data->GetMixMagicToggleIcon() : nullptr;
    if (!Icon)
        return 0;
    DrawCover(Device, Icon);
    if (Data->GetMagicAttributeState() == NCSkillStateCache::AllAttributes)
    {
        if (UTexture* Effect = Data->GetAttachToggleStartTexture())
            DrawCover(Device, Effect);
    }
    return 1;
}

// An ultimate skill whose level the player's points reach shows the active effect; one above
// them is covered as disabled.
void ItemIconDrawer::DrawUltimateEffect(NCGDevice* Device, const NCItem* Item)
{
    // Without a console the skill falls through to the disabled cover.
    if (GConsoleWnd && GConsoleWnd->IsActivityUltimateSkillLevel(Item->GetUltimateSkillLevel()))
    {
        NCDataManager* Data = GConsoleWnd->GetDataManager();
        if (UTexture* Active = Data ? Data->GetActiveUltimateSkillIconEffectTexture() : nullptr)
            DrawCover(Device, Active, ActiveUltimateGrow);
        // Returns even when the active texture is missing, so a skill within reach is not covered
        // as disabled.
        return;
    }
    DrawCover(Device, UltimateInactive.Load(1));
}

// A count of 99 is shown as it is, while 100 and above become 99H.
FString ItemIconDrawer::MakeStackCountText(SQWORD Count)
{
    return Count <= MaxShownCount ? FString::Printf(TEXT("%I64d"), Count) : FString(TEXT("99H"));
}

void ItemIconDrawer::DrawStackCount(NCGDevice* Device, SQWORD Count)
{
    // The text is set against the bottom right corner with one pixel left free on both sides. In a
    // 32 by 32 icon, 99 is 16 wide and starts at X + 15 and Y + 21, while 99H is 24 wide and
    // starts at X + 7.
    const FString Text = MakeStackCountText(Count);
    Device->DrawSpecialDigit(StackCountDigits.Load(1), CountDigitWidth, CountDigitHeight,
                             X + Width - 1 - CountDigitWidth * Text.Len(), Y + Height - 11, 0, *Text, 0);
}

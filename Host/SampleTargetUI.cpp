// The scripts of the scripted game's target and buff windows. "SampleTargetWnd" shows the
// player's target (name, level with the level difference the server last sent (UI event 300),
// and a hit-point gauge) when it hears that the target changed (980) and follows the target's
// hit-point gauge events (190 and 191); without a target it hides. "SampleBuffWnd" shows the
// player's buffs and debuffs as status icons from each abnormal-status list (950) and answers the
// icons' tooltip requests with the buff's name, description and time left.
#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr INT TargetChangedEvent = 980;
constexpr INT TargetHPEvent = 190;
constexpr INT OtherHPEvent = 191;
constexpr INT TargetLevelDiffEvent = 300;
constexpr INT BuffListEvent = 950;
// The skills' availability follows the buffs; the sample shows no skills, so it only listens.
constexpr INT SkillAvailabilityEvent = 5360;
// The tooltip type the buff icons' definition gives them.
constexpr const TCHAR* BuffTooltipType = TEXT("Buff");
// The width the buff's description wraps at.
constexpr INT BuffTooltipWidth = 220;
// The level difference of the target last heard.
INT GTargetLevelDiff = 0;

struct FTargetEventParms
{
    INT EventID;
    FString Param;
};

template <typename T>
T* TargetWindowControl(NCWnd* Window, const TCHAR* Name)
{
    return Cast<T>(XMLUIManager::GetObj()->FindChildControl(Window, Name));
}

void OnTargetWndRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {TargetChangedEvent, TargetHPEvent, OtherHPEvent, TargetLevelDiffEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

void OnTargetWndEvent(UObject*, void* Parms)
{
    const auto* Block = static_cast<const FTargetEventParms*>(Parms);
    if (Block->EventID == TargetLevelDiffEvent)
    {
        NCParamParse(Block->Param).GetValue(TEXT("LevelDiff"), GTargetLevelDiff);
        return;
    }
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleTargetWnd"));
    const User* Target = GConsoleWnd ? GConsoleWnd->GetSelectedUser() : nullptr;
    if (!Window)
        return;
    if (!Target)
    {
        Window->HideWindow();
        return;
    }
    INT HP = Target->HP;
    if (Block->EventID != TargetChangedEvent)
    {
        const NCParamParse Param(Block->Param);
        INT ServerID = 0;
        if (!Param.GetValue(TEXT("ServerID"), ServerID) || ServerID != Target->ID ||
            !Param.GetValue(TEXT("CurrentHP"), HP))
            return;
    }
    if (auto* Name = TargetWindowControl<NCTextBox>(Window, TEXT("TargetName")))
        Name->SetText(FString::Printf(TEXT("%s  Lv. %d (%+d)"), *Target->Name, Target->Level, GTargetLevelDiff));
    if (auto* Gauge = TargetWindowControl<NCStatusBarCtrl>(Window, TEXT("TargetHP")))
        Gauge->SetPoint(HP, Target->MaxHP);
    Window->ShowWindow();
}

void OnBuffWndRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {BuffListEvent, SkillAvailabilityEvent, TooltipRequestEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

// A buff's tooltip: its name, what it does and, while it lasts, the time left, which the icons
// count down in the tooltip itself.
void AnswerBuffTooltip(UObject* Self, const FSampleEventParms& Event)
{
    const NCParamParse Param(Event.Param);
    FString Name, Description;
    INT Remaining = 0;
    Param.GetValue(FString(TEXT("Name")), Name);
    Param.GetValue(FString(TEXT("Description")), Description);
    Param.GetValue(FString(TEXT("CurrentPeriod")), Remaining);
    FCustomTooltip Tooltip;
    Tooltip.MinimumWidth = BuffTooltipWidth;
    Tooltip.DrawItems.AddItem(SampleTextPiece(Name, SampleTooltipNameColor, 0));
    if (!Description.IsEmpty())
        Tooltip.DrawItems.AddItem(SampleTextPiece(Description, SampleTooltipDetailColor, 1));
    if (Remaining > 0)
    {
        FDrawItemInfo Time =
            SampleTextPiece(NWndUtil::MakeTimeStr(Remaining, TIMETEXT_LargestUnit), SampleTooltipDetailColor, 1);
        NCParam Condition;
        Condition.AddParam(TEXT("Type"), FString(TEXT("RemainTime")));
        Condition.AddParam(TEXT("Value"), Remaining);
        Time.Tag = Condition.GetText();
        Tooltip.DrawItems.AddItem(Time);
    }
    ReturnSampleTooltip(Self, Tooltip);
}

void OnBuffWndEvent(UObject* Self, void* Parms)
{
    const auto* Block = static_cast<const FSampleEventParms*>(Parms);
    if (IsSampleItemTooltipRequest(*Block, BuffTooltipType))
    {
        AnswerBuffTooltip(Self, *Block);
        return;
    }
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleBuffWnd"));
    auto* Icons = Window ? TargetWindowControl<NCStatusIconCtrl>(Window, TEXT("BuffIcons")) : nullptr;
    if (!Icons || Block->EventID != BuffListEvent)
        return;
    const NCParamParse Param(Block->Param);
    INT Count = 0;
    Param.GetValue(TEXT("Max"), Count);
    Icons->Clear();
    Icons->AddRow(-1);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FStatusIconInfo Info;
        Param.GetValue(FString::Printf(TEXT("IconName_%d"), Index), Info.IconName);
        Param.GetValue(FString::Printf(TEXT("RemainTime_%d"), Index), Info.RemainValue);
        Param.GetValue(FString::Printf(TEXT("ClassID_%d"), Index), Info.ClassID);
        Param.GetValue(FString::Printf(TEXT("SkillLevel_%d"), Index), Info.Level);
        Param.GetValue(FString::Printf(TEXT("Name_%d"), Index), Info.Name);
        Param.GetValue(FString::Printf(TEXT("Description_%d"), Index), Info.Description);
        Info.IconValue = 24;
        Info.bIconFlag2 = 1;
        Info.BackTexName = TEXT("SampleUI.Icon.Back");
        Icons->AddCol(0, Info);
    }
    Window->ShowWindow();
}

const int TargetWndScriptsDeclared = [] {
    UClass* Target =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleTargetWnd"), UUIScript::StaticClass());
    Target->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnTargetWndRegisterEvent);
    DeclareQuietSampleEvents(Target);
    Target->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FTargetEventParms), &OnTargetWndEvent);
    UClass* Buffs = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleBuffWnd"), UUIScript::StaticClass());
    Buffs->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnBuffWndRegisterEvent);
    DeclareQuietSampleEvents(Buffs);
    Buffs->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), &OnBuffWndEvent);
    return 1;
}();
}

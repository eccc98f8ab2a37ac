// "Interface.SampleItemScript", the script of "SampleItemWnd": it has the window created at the end
// of the loader's start-up and, when the window loads, puts an item board into it
// (NCSampleItemBoard): five item icons painted by the item grid's icon drawer, the first with a
// cool time running. The overlays' sweep frames, cool-time digits and lock panel are drawn here in
// memory, as the sample has no such pictures (the end flash's frames and the stack-count digits
// are files of the sample data).
#include "Binding/UIScript.h"
#include "ItemWindows/ItemWndIconDrawer.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "ItemWindows/NCItem.h"
#include "Loader/XMLUIManager.h"
#include "TextureRegistry.h"
#include "Window/NCGDevice.h"
#include "Window/NCWnd.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

#include <cmath>
#include <memory>
#include <numbers>

// The board's cool time, the only timer of the sample.
class FSampleIconTimes : public ItemIconTimeSource
{
public:
    NCCoolTimeIcon* CoolTimeFindItem(INT ClassID, INT) override { return ClassID == CoolingClassID ? &CoolTime : nullptr; }
    INT IsCoolTimeProgressing(INT ClassID, INT SubType) override
    {
        NCCoolTimeIcon* Found = CoolTimeFindItem(ClassID, SubType);
        return Found && Found->IsStarted();
    }
    NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT) override { return nullptr; }
    NCMacro* MacroGetByMacroID(INT) override { return nullptr; }

    static constexpr INT CoolingClassID = 1001;
    NCCoolTimeIcon CoolTime;
};

class NCSampleItemBoard : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCSampleItemBoard, NCWnd)

    INT OnCreate() override;
    void Destroy() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    NCItem* AddItem(INT ClassID, const TCHAR* Icon);

    TArray<NCItem*> m_Items;
    std::unique_ptr<FSampleIconTimes> m_Times;
    ItemWndIconStyle m_Style;
};

IMPLEMENT_CLASS(NCSampleItemBoard, 0, TEXT("Interface"))

namespace
{
constexpr const TCHAR* ItemWindowName = TEXT("SampleItemWnd");
constexpr const TCHAR* ItemBoardName = TEXT("SampleItemBoard");
constexpr INT IconSize = 32;
constexpr INT IconGap = 8;
constexpr FLOAT BoardX = 14.f, BoardY = 12.f, BoardWidth = 192.f, BoardHeight = 36.f;

UTexture* Register(const TCHAR* Name, FImage Pixels)
{
    return RegisterEngineTexture(new UTexture(Name, std::move(Pixels)));
}

// Sweep frame Index of 360: the part of the icon still waiting, shaded clockwise from the top.
FImage SweepFrame(INT Index)
{
    FImage Frame(IconSize, IconSize);
    const DOUBLE Done = Index / 360.0;
    for (INT Y = 0; Y < IconSize; ++Y)
    {
        for (INT X = 0; X < IconSize; ++X)
        {
            DOUBLE Angle = std::atan2(X + 0.5 - IconSize / 2.0, IconSize / 2.0 - Y - 0.5) / (2 * std::numbers::pi);
            if (Angle < 0)
                Angle += 1.0;
            if (Angle >= Done)
                Frame.At(X, Y) = FColor(0, 0, 0, 150);
        }
    }
    return Frame;
}

// A digit texture with taller cells: the engine digits copied into the top rows.
FImage TallerDigits(const TCHAR* Source, INT Height)
{
    const UTexture* Digits = LoadEngineTexture(Source);
    if (!Digits)
        return FImage();
    const FImage& From = Digits->GetPixels();
    FImage To(From.GetWidth(), Height);
    for (INT Y = 0; Y < From.GetHeight() && Y < Height; ++Y)
    {
        for (INT X = 0; X < From.GetWidth(); ++X)
            To.At(X, Y) = From.At(X, Y);
    }
    return To;
}

// A small padlock in the lower right corner of the icon.
FImage LockPanel()
{
    FImage Panel(IconSize, IconSize);
    const FColor Metal(230, 200, 90, 255);
    for (INT Y = 22; Y < 31; ++Y)
    {
        for (INT X = 20; X < 31; ++X)
            Panel.At(X, Y) = Metal;
    }
    for (INT Y = 16; Y < 22; ++Y)
    {
        Panel.At(22, Y) = Metal;
        Panel.At(28, Y) = Metal;
    }
    for (INT X = 22; X <= 28; ++X)
        Panel.At(X, 16) = Metal;
    return Panel;
}

void RegisterOverlayTextures()
{
    if (FindEngineTexture(TEXT("Qv_SkillTime.Rotation_Type.cooltime0")))
        return;
    for (INT Index = 0; Index < 360; ++Index)
        Register(*FString::Printf(TEXT("Qv_SkillTime.Rotation_Type.cooltime%d"), Index), SweepFrame(Index));
    Register(TEXT("BranchSys2.UI.ShortCutNumber"), TallerDigits(TEXT("QvUI_CH3.Etc.XLargeNumber"), 16));
    Register(TEXT("Icon.Icon_Panel.ItemLock_Panel"), LockPanel());
    Register(TEXT("SampleUI.Icon.Disabled"), FImage(IconSize, IconSize, FColor(0, 0, 0, 140)));
}

void OnItemRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnItemLoad(UObject*, void*)
{
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(ItemWindowName);
    if (!Window || Window->FindChildWnd(ItemBoardName, 0))
        return;
    NCSampleItemBoard* Board = new NCSampleItemBoard;
    Board->SetWindowName(ItemBoardName, 0);
    Board->SetPosition(BoardX, BoardY, BoardWidth, BoardHeight);
    if (!Window->RegisterChildWindow(Board, NCWS_Shown))
        delete Board;
}

const int ItemScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleItemScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnItemRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnItemLoad);
    return 1;
}();
}

NCItem* NCSampleItemBoard::AddItem(INT ClassID, const TCHAR* Icon)
{
    NCItemInfo Info;
    Info.ClassID = ClassID;
    Info.ItemSubType = 2;
    Info.IconName = Icon;
    Info.LoadIconTex(1);
    NCItem* Item = new NCItem(Info);
    m_Items.AddItem(Item);
    return Item;
}

INT NCSampleItemBoard::OnCreate()
{
    const INT Result = Super::OnCreate();
    RegisterOverlayTextures();
    m_Times = std::make_unique<FSampleIconTimes>();
    m_Times->CoolTime.StartCoolTime(30.0, 12.5);
    m_Style.DisabledTexture = FindEngineTexture(TEXT("SampleUI.Icon.Disabled"));
    m_Style.Times = m_Times.get();
    AddItem(FSampleIconTimes::CoolingClassID, TEXT("SampleUI.Icon.Buff1"));
    NCItem* Potions = AddItem(1002, TEXT("SampleUI.Icon.Buff2"));
    Potions->bShowCount = 1;
    Potions->ItemNum = 7;
    NCItem* Arrows = AddItem(1003, TEXT("SampleUI.Icon.Buff3"));
    Arrows->bShowCount = 1;
    Arrows->ItemNum = 250;
    AddItem(1004, TEXT("SampleUI.Icon.Buff4"))->SecurityLock = 1;
    AddItem(1005, TEXT("SampleUI.Icon.Buff2"))->bDisabled = 1;
    return Result;
}

void NCSampleItemBoard::Destroy()
{
    for (NCItem* Item : m_Items)
        delete Item;
    m_Items.Empty();
    m_Times.reset();
    Super::Destroy();
}

INT NCSampleItemBoard::OnPaint(NCGDevice* Device)
{
    const NCRect Rect = GetWindowRect();
    ItemWndIconDrawProperty Property;
    Property.StartY = static_cast<INT>(Rect.Y) + 2;
    for (INT Index = 0; Index < m_Items.Num(); ++Index)
    {
        Property.StartX = static_cast<INT>(Rect.X) + Index * (IconSize + IconGap);
        ItemWndIconDrawer Drawer(Device, m_Items[Index], m_Style, Property);
        Drawer.Draw();
    }
    return 1;
}

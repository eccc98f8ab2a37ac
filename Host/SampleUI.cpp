// libPandrelSampleUI.so: a few sample windows under the root window, drawn with the textures of
// Data/Textures/SampleUI, so that the host's frames show the paint pass until the UI definition
// creates windows of its own. The host loads it after the module and calls PandrelSampleUI_Create.
//
// One of them is a real frame window with three buttons and a built-in script object
// ("Interface.SampleFrameScript", written in C++): its "Show" and "Hide" buttons show and hide a
// second frame window, its "Wait" button disables itself for two seconds after a click.
#include "NCButton.h"
#include "NCConsole.h"
#include "NCFrameWnd.h"
#include "NCGDevice.h"
#include "NConsoleWnd.h"
#include "TextureRegistry.h"
#include "UIScript.h"
#include "XMLUIManager.h"

namespace
{
constexpr const TCHAR* SamplePackage = TEXT("PandrelSampleUI");
constexpr DWORD TitleColor = 0xFFFFE8B0;
constexpr DWORD TextColor = 0xFFE0E0E0;
constexpr DWORD BorderColor = 0xFF8CA0C0;
constexpr INT TitleHeight = 20;
}

// A window painted with a stretched texture, a border and an optional caption: a title bar at
// its top when it has one, else a caption centred like a button's.
class NCSampleWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCSampleWnd, NCWnd)

    INT OnPaint(NCGDevice* Device) override
    {
        const NCRect Rect = GetWindowRect();
        const INT X = static_cast<INT>(Rect.X);
        const INT Y = static_cast<INT>(Rect.Y);
        const INT Width = static_cast<INT>(Rect.Width);
        const INT Height = static_cast<INT>(Rect.Height);
        Device->SetClip(Rect);
        DrawStretched(Device, Background, X, Y, Width, Height);
        Device->DrawBox(X, Y, Width - 1, Height - 1, FColor::FromDWORD(BorderColor));
        if (bTitleBar)
            DrawStretched(Device, TEXT("SampleUI.Window.TitleBar"), X, Y, Width, TitleHeight);
        if (Caption.Len() > 0)
        {
            FontDrawInfo Info;
            Info.Color = bTitleBar ? TitleColor : TextColor;
            Device->DrawTextW(X + (bTitleBar ? 8 : Width / 2 - Caption.Len() * 4), Y + (bTitleBar ? 3 : Height / 2 - 8),
                              *Caption, &Info, 0);
        }
        return 1;
    }

    FString Background;
    FString Caption;
    UBOOL bTitleBar = 0;

private:
    static void DrawStretched(NCGDevice* Device, const FString& Name, INT X, INT Y, INT Width, INT Height)
    {
        UTexture* Texture = LoadEngineTextureOrPlaceholder(*Name);
        Device->DrawStretchedTexture(X, Y, Width, Height, 0, 0, Texture->GetUSize(), Texture->GetVSize(), Texture,
                                     static_cast<BYTE>(255));
    }
};

IMPLEMENT_CLASS(NCSampleWnd, 0, SamplePackage)

// A line of text in the window's font, drawn at the label's top-left corner.
class NCSampleLabel : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCSampleLabel, NCWnd)

    INT OnPaint(NCGDevice* Device) override
    {
        FontDrawInfo Info;
        Info.Color = Color;
        Device->SetClip(GetWindowRect());
        Device->DrawTextW(static_cast<INT>(m_fX), static_cast<INT>(m_fY), *Text, &Info, 0);
        return 1;
    }

    FString Text;
    DWORD Color = TextColor;
};

IMPLEMENT_CLASS(NCSampleLabel, 0, SamplePackage)

namespace
{
NCSampleWnd* AddSampleWnd(NCWindowBase* Parent, const TCHAR* Name, const TCHAR* Texture, const TCHAR* Caption,
                          NCRect Rect, DWORD Style)
{
    NCSampleWnd* Window = new NCSampleWnd;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Window->Background = Texture;
    Window->Caption = Caption;
    if (!Parent->RegisterChildWindow(Window, Style))
    {
        delete Window;
        return nullptr;
    }
    return Window;
}

void AddButtons(NCWindowBase* Parent, FLOAT Y, std::initializer_list<const TCHAR*> Captions)
{
    FLOAT X = 20.f;
    for (const TCHAR* Caption : Captions)
    {
        AddSampleWnd(Parent, Caption, TEXT("SampleUI.Window.Button"), Caption, NCRect{X, Y, 90.f, 26.f}, NCWS_Shown);
        X += 100.f;
    }
}
}

namespace
{
constexpr const TCHAR* ScriptClassName = TEXT("SampleFrameScript");
constexpr const TCHAR* FrameName = TEXT("SampleFrameWnd");
constexpr const TCHAR* ResultName = TEXT("SampleResultWnd");
constexpr INT WaitMilliseconds = 2000;

struct FClickButtonParms
{
    FString Name;
};

// What the script does with a click: the window's name decides.
void OnSampleClickButton(UObject*, void* Parms)
{
    const FString& Name = static_cast<FClickButtonParms*>(Parms)->Name;
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    NCWindowBase* Result = Root ? Root->GetChildWindow(ResultName) : nullptr;
    if (!Result)
        return;
    if (Name == TEXT("ShowButton"))
        Result->ShowWindow();
    else if (Name == TEXT("HideButton"))
        Result->HideWindow();
}

void DeclareSampleScript()
{
    if (UObject::StaticFindObject(UClass::StaticClass(), nullptr, TEXT("Interface.SampleFrameScript")))
        return;
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), ScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms), &OnSampleClickButton);
    // The other events the sample raises, with nothing to do, and the sizes of their parameters.
    const struct
    {
        const TCHAR* Name;
        INT ParmsSize;
    } Quiet[] = {{TEXT("OnLoad"), 0},
                 {TEXT("OnShow"), 0},
                 {TEXT("OnHide"), 0},
                 {TEXT("OnClickButtonWithHandle"), sizeof(void*)},
                 {TEXT("OnMouseOver"), sizeof(void*)},
                 {TEXT("OnMouseOut"), sizeof(void*)},
                 {TEXT("OnButtonTimer"), sizeof(DWORD)},
                 {TEXT("OnTimer"), sizeof(INT)},
                 {TEXT("OnLButtonDown"), 16},
                 {TEXT("OnLButtonUp"), 16},
                 {TEXT("OnMouseMove"), 16},
                 {TEXT("OnSetFocus"), 16}};
    for (const auto& Event : Quiet)
        Script->DeclareScriptFunction(Event.Name, Event.ParmsSize);
}

NCSampleLabel* AddLabel(NCWindowBase* Parent, const TCHAR* Text, FLOAT X, FLOAT Y, DWORD Color)
{
    NCSampleLabel* Label = new NCSampleLabel;
    Label->Text = Text;
    Label->Color = Color;
    Label->SetPosition(X, Y, 300.f, 16.f);
    if (!Parent->RegisterChildWindow(Label, NCWS_Shown))
    {
        delete Label;
        return nullptr;
    }
    return Label;
}

NCFrameWnd* AddFrameWnd(NCWindowBase* Parent, const TCHAR* Name, const TCHAR* Texture, const TCHAR* Script,
                        NCRect Rect, DWORD Style)
{
    NCFrameWnd* Frame = new NCFrameWnd(Texture, Script, 0);
    Frame->SetWindowName(Name, 0);
    Frame->SetPosition(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    if (!Parent->RegisterChildWindow(Frame, Style))
    {
        delete Frame;
        return nullptr;
    }
    return Frame;
}

NCButton* AddButton(NCWindowBase* Parent, const TCHAR* Name, const TCHAR* Caption, INT Id, FLOAT X, FLOAT Y)
{
    NCButton* Button = new NCButton(TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed"), FString(),
                                    FString(), TEXT("SampleUI.Button.Disabled"), 0);
    Button->SetWindowName(Name, 0);
    Button->SetButtonName(FString(Caption));
    Button->SetControlID(Id);
    Button->SetPosition(X, Y, 90.f, 26.f);
    if (!Parent->RegisterChildWindow(Button, NCWS_Shown))
    {
        delete Button;
        return nullptr;
    }
    return Button;
}

// The frame window with its title, text and three buttons, and the hidden window its script shows.
void AddSampleFrames(NCWindowBase* Root)
{
    DeclareSampleScript();
    XMLUIManager::GetObj()->InitializeAllUIScript();
    NCFrameWnd* Frame = AddFrameWnd(Root, FrameName, TEXT("SampleUI.Frame.Background"), ScriptClassName,
                                    NCRect{60.f, 320.f, 400.f, 240.f}, NCWS_Shown | NCWS_Draggable);
    if (!Frame)
        return;
    AddLabel(Frame, TEXT("Sample frame window"), 10.f, 4.f, TitleColor);
    AddLabel(Frame, TEXT("Click Show to open the result window."), 20.f, 60.f, TextColor);
    AddButton(Frame, TEXT("ShowButton"), TEXT("Show"), 1, 20.f, 190.f);
    AddButton(Frame, TEXT("HideButton"), TEXT("Hide"), 2, 155.f, 190.f);
    if (NCButton* Wait = AddButton(Frame, TEXT("WaitButton"), TEXT("Wait"), 3, 290.f, 190.f))
        Wait->SetDisableTimer(WaitMilliseconds);
    NCFrameWnd* Result = AddFrameWnd(Root, ResultName, TEXT("SampleUI.Frame.Result"), TEXT(""),
                                     NCRect{520.f, 440.f, 300.f, 110.f}, 0);
    if (Result)
    {
        AddLabel(Result, TEXT("Result window"), 10.f, 4.f, TitleColor);
        AddLabel(Result, TEXT("Shown by the sample script."), 20.f, 50.f, TextColor);
    }
    Frame->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
}
}

// Adds the sample windows under the console's root window; 0 when there is none.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_Create(UQvConsoleWnd* HostConsole)
{
    NConsoleWnd* Console = Cast<NConsoleWnd>(HostConsole);
    NCConsole* Root = Console ? Console->GetConsole() : nullptr;
    if (!Root)
        return 0;
    const DWORD PanelStyle = NCWS_Shown | NCWS_Draggable;
    if (NCSampleWnd* Sample = AddSampleWnd(Root, TEXT("SampleWnd"), TEXT("SampleUI.Window.Background"),
                                           TEXT("Sample window"), NCRect{60.f, 60.f, 360.f, 220.f}, PanelStyle))
    {
        Sample->bTitleBar = 1;
        AddSampleWnd(Sample, TEXT("GreetingText"), TEXT("SampleUI.Window.Background"), TEXT("Welcome to Pandrel"),
                     NCRect{20.f, 50.f, 320.f, 90.f}, NCWS_Shown);
        AddButtons(Sample, 170.f, {TEXT("OK"), TEXT("Cancel")});
    }
    if (NCSampleWnd* Options = AddSampleWnd(Root, TEXT("SampleOptionWnd"), TEXT("SampleUI.Window.Background"),
                                            TEXT("Options"), NCRect{480.f, 140.f, 320.f, 260.f}, PanelStyle))
    {
        Options->bTitleBar = 1;
        AddButtons(Options, 50.f, {TEXT("Video"), TEXT("Audio"), TEXT("Game")});
        AddButtons(Options, 210.f, {TEXT("Apply")});
    }
    AddSampleFrames(Root);
    return 1;
}

// libPandrelSampleUI.so: a few sample windows under the root window, drawn with the textures of
// Data/Textures/SampleUI, so that the host's frames show the paint pass until the UI definition
// creates windows of its own. The host loads it after the module and calls PandrelSampleUI_Create.
#include "NCConsole.h"
#include "NCGDevice.h"
#include "NConsoleWnd.h"
#include "TextureRegistry.h"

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
    return 1;
}

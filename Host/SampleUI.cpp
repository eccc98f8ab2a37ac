// libPandrelSampleUI.so: the script classes of the sample UI, written in C++, and the host's check
// of the definition cache. The windows themselves come from the definition documents of
// Data/Interface; the host loads this library after the module and before the console starts, so
// that the classes are registered when the loader makes the windows' script objects.
//
// "Interface.SampleFrameScript", the script of "SampleFrameWnd": it subscribes to the UI event
// that ends the loader's start-up, so its window is created then; its "Show" and "Hide" buttons
// show and hide "SampleResultWnd", which is created by name the first time it is asked for.
// When its window loads, the script puts a text board into it (NCSampleTextBoard): a draw-item
// list in the sample bitmap font and the default font, with a texture, and digits drawn with the
// drawing device's digit textures. Its buttons' tooltips name system strings: the script answers
// each tooltip request with the string.
// "Interface.SampleTabScript", the script of "SampleTabWnd": it has its window created at the end of
// the start-up in the same way and leaves the tabs, the scroll area and the slider to themselves.
// "Interface.SampleWnd" and "Interface.SampleOptionWnd", the scripts of the "GamingState" sample
// documents, do nothing.
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCDrawItem.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Binding/ScriptStructsControl.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"
#include "FileManager.h"
#include "Window/UIEvent.h"
#include <dlfcn.h>
#include <sys/stat.h>

// The sample frame window's text board. Its pieces are made from script draw records, as a script
// fills a draw panel.
class NCSampleTextBoard : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCSampleTextBoard, NCWnd)

    INT OnCreate() override;
    void Destroy() override;
    INT OnPaint(NCGDevice* Device) override;

private:
    void AddPiece(const FDrawItemInfo& Info);

    TArray<NCDrawItem*> m_Pieces;
};

IMPLEMENT_CLASS(NCSampleTextBoard, 0, TEXT("Interface"))

namespace
{
constexpr const TCHAR* ScriptPackage = TEXT("Interface");
constexpr const TCHAR* ScriptClassName = TEXT("SampleFrameScript");
constexpr const TCHAR* TabScriptClassName = TEXT("SampleTabScript");
constexpr const TCHAR* ResultScriptClassName = TEXT("SampleResultScript");
constexpr const TCHAR* ResultName = TEXT("SampleResultWnd");
constexpr const TCHAR* FrameName = TEXT("SampleFrameWnd");
constexpr const TCHAR* BoardName = TEXT("SampleTextBoard");
constexpr const TCHAR* BitmapFontName = TEXT("SamplePixel");
// The board's place in the frame window: between the title bar and the buttons.
constexpr FLOAT BoardX = 20.f, BoardY = 44.f, BoardWidth = 360.f, BoardHeight = 136.f;
// Digit kinds of the drawing device: 8 x 8 and 11 x 14 cells.
constexpr INT SmallDigits = 1;
constexpr INT LargeDigits = 2;
// The tooltip requests of a text or a system string, and of an item, a skill or a status icon.
constexpr INT TextTooltipSource = 0;
constexpr INT ItemTooltipSource = 1;

struct FClickButtonParms
{
    FString Name;
};

struct FEventParms
{
    INT EventID;
    FString Param;
};

struct FTickParms
{
    FString WindowName;
    INT Tick;
};

void OnSampleRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

// The frame window's script also answers the tooltip requests, and it takes the events that the
// start on the login screen raises (the state change, the login screen, the joypad and input
// method states), as a client's login screen script does, so that none goes unheard.
void OnFrameRegisterEvent(UObject* Self, void* Parms)
{
    OnSampleRegisterEvent(Self, Parms);
    for (const INT EventID : {TooltipRequestEvent, StateChangedEvent, GameStateChangedEvent, LoginScreenEvent,
                              JoypadStatusEvent, InputMethodEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

// The tooltip of a system string ("ID") or of a window's own text ("Text", the plain text
// tooltips, such as a page link's), answered through the native ReturnTooltipInfo as a compiled
// script answers: one line of the string or the text in the default font.
void OnSampleEvent(UObject* Self, void* Parms)
{
    const auto* Event = static_cast<FEventParms*>(Parms);
    const NCParamParse Param(Event->Param);
    INT StringID = 0;
    INT Source = -1;
    FString Text;
    if (Event->EventID != TooltipRequestEvent || !Param.GetValue(FString(TEXT("SourceType")), Source) ||
        Source != TextTooltipSource)
        return;
    FDrawItemInfo Line = SampleTextPiece(FString(), SampleTooltipNameColor, 0);
    if (Param.GetValue(FString(TEXT("ID")), StringID))
        Line.ID = StringID;
    else if (Param.GetValue(FString(TEXT("Text")), Text))
        Line.Text = Text;
    else
        return;
    FCustomTooltip Tooltip;
    Tooltip.DrawItems.AddItem(Line);
    ReturnSampleTooltip(Self, Tooltip);
}

FDrawItemInfo TextPiece(const TCHAR* Text, const TCHAR* FontName, DWORD Color, UBOOL bLineBreak)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_Text;
    Info.Text = Text;
    Info.FontName = FontName;
    Info.Color = static_cast<INT>(Color);
    Info.bLineBreak = bLineBreak;
    return Info;
}

// The frame window's board, made once when the window loads.
void OnSampleLoad(UObject*, void*)
{
    NCWnd* Frame = XMLUIManager::GetObj()->GetWindowPtr(FrameName);
    if (!Frame || Frame->FindChildWnd(BoardName, 0))
        return;
    NCSampleTextBoard* Board = new NCSampleTextBoard;
    Board->SetWindowName(BoardName, 0);
    Board->SetPosition(BoardX, BoardY, BoardWidth, BoardHeight);
    if (!Frame->RegisterChildWindow(Board, NCWS_Shown))
        delete Board;
}

// What the script does with a click: the button's name decides.
void OnSampleClickButton(UObject*, void* Parms)
{
    const FString& Name = static_cast<FClickButtonParms*>(Parms)->Name;
    const UBOOL bShow = Name == TEXT("ShowButton");
    if (!bShow && Name != TEXT("HideButton"))
        return;
    NCWnd* Result = XMLUIManager::GetObj()->GetWindowPtr(ResultName);
    if (!Result)
        return;
    if (bShow)
    {
        // A window that is shown keeps its place in the order; the result window comes to the
        // front so that it is not hidden under the picture window.
        Result->ShowWindow();
        Result->BringToFront();
    }
    else
        Result->HideWindow();
}

// The result window's "Ask" button asks a question in the root window's dialog box, as a script
// does through its message-box native.
void OnResultClickButton(UObject*, void* Parms)
{
    if (static_cast<FClickButtonParms*>(Parms)->Name == TEXT("AskButton"))
        NConsoleWnd::ShowMessageBox(TEXT("A question from the sample. Answer it with OK."));
}

void DeclareSampleScript()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, ScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnFrameRegisterEvent);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms), &OnSampleClickButton);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnSampleLoad);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FEventParms), &OnSampleEvent);
}

void DeclareTabScript()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, TabScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnSampleRegisterEvent);
    for (const TCHAR* Name : {TEXT("OnClickButton"), TEXT("OnRClickButton"), TEXT("OnTabSplit"), TEXT("OnTabMerge")})
        Script->DeclareScriptFunction(Name, sizeof(FClickButtonParms));
    Script->DeclareScriptFunction(TEXT("OnModifyCurrentTickSliderCtrl"), sizeof(FTickParms));
    DeclareQuietSampleEvents(Script);
}

void DeclareResultScript()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, ResultScriptClassName, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms), &OnResultClickButton);
    DeclareQuietSampleEvents(Script);
}

// The script of the other "GamingState" document: it does nothing. (That of "SampleWnd" shows
// the player's status in a scripted game, SampleGameUI.cpp.)
void DeclareGamingStateScripts()
{
    UClass* Script = UClass::DeclareScriptClass(ScriptPackage, TEXT("SampleOptionWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FClickButtonParms));
    DeclareQuietSampleEvents(Script);
}

// Registered when the library loads, as the module registers its own classes.
const int SampleScriptsDeclared = (DeclareSampleScript(), DeclareTabScript(), DeclareResultScript(),
                                   DeclareGamingStateScripts(), 1);
}

namespace
{
struct FListItemParms
{
    FString WindowName;
    INT Index;
};
}

UClass* DeclareListeningScript(const TCHAR* Name, const TArray<INT>& Events, void (*OnEvent)(const FSampleEventParms&))
{
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), Name, UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, [Events](UObject* Self, void*) {
        for (const INT EventID : Events)
            XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
    });
    DeclareQuietSampleEvents(Script);
    for (const TCHAR* ListEvent :
         {TEXT("OnLButtonClickListBoxItem"), TEXT("OnRButtonClickListBoxItem"), TEXT("OnDBClickListBoxItem")})
        Script->DeclareScriptFunction(ListEvent, sizeof(FListItemParms));
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FSampleEventParms), [OnEvent](UObject*, void* Parms) {
        OnEvent(*static_cast<FSampleEventParms*>(Parms));
    });
    return Script;
}

void AnswerNewRequests(INT& Answered, const std::function<void(const FNetworkRequest&)>& Answer)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    const TArray<FNetworkRequest>& Requests = Engine->GetNetworkHandler()->GetRequests();
    // An answer may add requests, which moves the list: each is copied before it is answered.
    for (const INT Count = Requests.Num(); Answered < Count; ++Answered)
        Answer(FNetworkRequest(Requests[Answered]));
}

void DeclareQuietItemGridEvents(UClass* Script)
{
    struct FItemIndexParms
    {
        FString WindowName;
        INT Index;
    };
    struct FHandleIndexParms
    {
        UObject* Handle;
        INT Index;
    };
    struct FDropParms
    {
        FString WindowName;
        FItemInfo Item;
        INT X;
        INT Y;
    };
    struct FHandleDropParms
    {
        UObject* Handle;
        FItemInfo Item;
        INT X;
        INT Y;
    };
    struct FItemParms
    {
        FString WindowName;
        FItemInfo Item;
    };
    for (const TCHAR* Name : {TEXT("OnClickItem"), TEXT("OnRClickItem"), TEXT("OnDBClickItem"), TEXT("OnRDBClickItem")})
        Script->DeclareScriptFunction(Name, sizeof(FItemIndexParms));
    for (const TCHAR* Name :
         {TEXT("OnSelectItemWithHandle"), TEXT("OnRClickItemWithHandle"), TEXT("OnDBClickItemWithHandle")})
        Script->DeclareScriptFunction(Name, sizeof(FHandleIndexParms));
    Script->DeclareScriptFunction(TEXT("OnDropItem"), sizeof(FDropParms));
    Script->DeclareScriptFunction(TEXT("OnDropItemWithHandle"), sizeof(FHandleDropParms));
    for (const TCHAR* Name : {TEXT("OnDropItemSource"), TEXT("OnDragItemStart")})
        Script->DeclareScriptFunction(Name, sizeof(FItemParms));
    Script->DeclareScriptFunction(TEXT("OnDragItemEnd"), sizeof(FString));
}

void DeclareClosingOnEscape(UClass* Script, const TCHAR* WindowName)
{
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, [](UObject* Self, void*) {
        FScriptCall Call;
        Call.Run(Self, TEXT("SetClosingOnESC"));
    });
    const FString Name(WindowName);
    Script->DeclareScriptFunction(TEXT("OnReceivedCloseUI"), 0, [Name](UObject*, void*) {
        if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(*Name))
            Window->HideWindow();
    });
}

FDrawItemInfo SampleTextPiece(const FString& Text, DWORD Color, UBOOL bLineBreak)
{
    FDrawItemInfo Piece;
    Piece.Type = DRAWITEM_Text;
    Piece.Text = Text;
    Piece.Color = static_cast<INT>(Color);
    Piece.bLineBreak = bLineBreak;
    return Piece;
}

void AddSampleItemTooltipLines(FCustomTooltip& Tooltip, const FString& Name, SQWORD Count)
{
    Tooltip.DrawItems.AddItem(SampleTextPiece(Name, SampleTooltipNameColor, 0));
    if (Count > 1)
        Tooltip.DrawItems.AddItem(
            SampleTextPiece(TEXT("Count ") + NWndUtil::MakeStackableNumStr(Count), SampleTooltipDetailColor, 1));
}

void ReturnSampleTooltip(UObject* Script, const FCustomTooltip& Tooltip)
{
    FScriptCall Call;
    Call.Struct(Tooltip);
    Call.Run(Script, TEXT("ReturnTooltipInfo"));
}

UBOOL IsSampleItemTooltipRequest(const FSampleEventParms& Event, const TCHAR* TooltipType)
{
    const NCParamParse Param(Event.Param);
    INT Source = 0;
    FString Type;
    return Event.EventID == TooltipRequestEvent && Param.GetValue(FString(TEXT("SourceType")), Source) &&
           Source == ItemTooltipSource && Param.GetValue(FString(TEXT("TooltipType")), Type) &&
           Type == FString(TooltipType);
}

FString SampleParamValue(const FString& Param, const TCHAR* Key)
{
    FString Found;
    NCParamParse::Parse(*Param, Key, Found);
    return Found;
}

FString SampleGrouped(const FString& Digits)
{
    FString Out;
    for (INT Index = 0; Index < Digits.Len(); ++Index)
    {
        if (Index > 0 && (Digits.Len() - Index) % 3 == 0 && Digits[Index - 1] != TEXT('-'))
            Out += TEXT(",");
        Out += Digits.Mid(Index, 1);
    }
    return Out;
}

FString SampleCharacterName(const FString& ID)
{
    const User* Found = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(appAtoi(*ID)) : nullptr;
    return Found ? Found->Name : ID;
}

void DeclareQuietSampleEvents(UClass* Script)
{
    const struct
    {
        const TCHAR* Name;
        INT ParmsSize;
    } Quiet[] = {{TEXT("OnEvent"), sizeof(FEventParms)},
                 {TEXT("OnLoad"), 0},
                 {TEXT("OnShow"), 0},
                 {TEXT("OnHide"), 0},
                 {TEXT("OnEnterState"), sizeof(FName)},
                 {TEXT("OnSendPacketWhenHiding"), 0},
                 {TEXT("OnTick"), 0},
                 {TEXT("OnClickButtonWithHandle"), sizeof(void*)},
                 {TEXT("OnMouseOver"), sizeof(void*)},
                 {TEXT("OnMouseOut"), sizeof(void*)},
                 {TEXT("OnButtonTimer"), sizeof(DWORD)},
                 {TEXT("OnTimer"), sizeof(INT)},
                 {TEXT("OnLButtonDown"), 16},
                 {TEXT("OnLButtonUp"), 16},
                 {TEXT("OnMouseMove"), 16},
                 {TEXT("OnSetFocus"), 16},
                 {TEXT("OnKeyDown"), 16},
                 {TEXT("OnKeyUp"), 16},
                 {TEXT("OnLButtonDblClick"), 16},
                 {TEXT("OnRButtonDown"), 16},
                 {TEXT("OnRButtonUp"), 16},
                 {TEXT("OnRButtonDblClick"), 16},
                 {TEXT("OnMButtonDown"), 16},
                 {TEXT("OnMButtonUp"), 16},
                 {TEXT("OnChangeEditBox"), sizeof(FString)},
                 {TEXT("OnCompleteEditBox"), sizeof(FString)},
                 {TEXT("OnClickButton"), sizeof(FString)},
                 {TEXT("OnDefaultPosition"), 0},
                 {TEXT("OnEnterState"), sizeof(FName)},
                 {TEXT("OnExitState"), sizeof(FName)},
                 {TEXT("OnPropertyControllerResize"), 16}};
    // An event the script already handles keeps its handler.
    for (const auto& Event : Quiet)
    {
        if (!Script->FindFunction(FName(Event.Name, FNAME_Add)))
            Script->DeclareScriptFunction(Event.Name, Event.ParmsSize);
    }
}

namespace
{
// Whether the definition cache is older than the module's file: an earlier build of the module wrote
// it, whose layout may differ, as an engine that ships the cache with its build would know.
bool IsCacheOlderThanModule()
{
    UBOOL (*const ModuleFunction)(INT, const FString&) = &ExecuteUIEvent;
    Dl_info Module = {};
    struct stat ModuleStatus;
    const SQWORD CacheTime = GFileManager->GetFileTime(TEXT("Interface.xdat"));
    return CacheTime != 0 && ::dladdr(reinterpret_cast<const void*>(ModuleFunction), &Module) && Module.dli_fname &&
           ::stat(Module.dli_fname, &ModuleStatus) == 0 && CacheTime < static_cast<SQWORD>(ModuleStatus.st_mtime);
}
}

// Before the console starts: when the definition cache is missing, older than the documents of the
// interface folder or older than the module, the console's start-up converts the documents again.
// 1 when it will.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_CheckDefinitionCache()
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    if (Manager->ForceNewDataWhenXdatIsStale())
        return 1;
    if (!IsCacheOlderThanModule())
        return 0;
    Manager->SetForceCreateNewData(1);
    return 1;
}

INT NCSampleTextBoard::OnCreate()
{
    const INT Result = Super::OnCreate();
    AddPiece(TextPiece(TEXT("Bitmap font: The quick brown fox, 0123456789!"), BitmapFontName, 0xFFFFE080, 0));
    FDrawItemInfo Gap;
    Gap.BlankHeight = 6;
    AddPiece(Gap);
    FDrawItemInfo Texture;
    Texture.Type = DRAWITEM_Texture;
    Texture.bLineBreak = 1;
    Texture.Width = 45;
    Texture.Height = 13;
    Texture.UL = 90;
    Texture.VL = 26;
    Texture.TextureName = TEXT("SampleUI.Button.Normal");
    AddPiece(Texture);
    FDrawItemInfo Beside = TextPiece(TEXT("A texture and default-font text"), TEXT(""), 0xFFDCDCDC, 0);
    Beside.OffsetX = 8;
    AddPiece(Beside);
    AddPiece(TextPiece(TEXT("Digits of the drawing device:"), BitmapFontName, 0xFFA0E0FF, 1));
    return Result;
}

void NCSampleTextBoard::AddPiece(const FDrawItemInfo& Info)
{
    NCDrawItem* Piece = new NCDrawItem;
    NWndUtil::DrawInfoToNCDrawItem(Info, *Piece);
    m_Pieces.AddItem(Piece);
}

void NCSampleTextBoard::Destroy()
{
    for (NCDrawItem* Piece : m_Pieces)
        delete Piece;
    m_Pieces.Empty();
    Super::Destroy();
}

// The list, then two rows of digits below it.
INT NCSampleTextBoard::OnPaint(NCGDevice* Device)
{
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    const INT Width = static_cast<INT>(Rect.Width);
    NWndUtil::DrawItemList(Device, m_Pieces, 0, 0, Width, 0, 255);
    NCRect Total, FirstLine;
    NWndUtil::CalculateDrawItemListRect(m_Pieces, Total, FirstLine, Width, 1);
    const INT DigitsY = static_cast<INT>(Total.Height) + 6;
    Device->DrawSpecialDigit(SmallDigits, 0, DigitsY + 3, FColor(255, 224, 128), TEXT("0123456789"), 0);
    Device->DrawSpecialDigit(LargeDigits, 100, DigitsY, FColor(160, 224, 255), TEXT("1234567890"), 0);
    Device->SetOrg(0.f, 0.f);
    return 1;
}

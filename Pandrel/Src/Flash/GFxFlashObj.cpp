#include "Flash/GFxFlashObj.h"

#include "FileManager.h"
#include "GameEngine.h"
#include "Imm.h"
#include "Stats.h"
#include "Time.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxParamObject.h"
#include "Flash/GFxUIManager.h"

using Scaleform::GFx::Event;
using Scaleform::GFx::Value;

namespace
{
constexpr INT InvokeErrorEvent = 9994;
constexpr INT HitTestShapes = 3;
constexpr UINT KeyDownMessage = 256;
constexpr UINT KeyUpMessage = 257;
// The kit's action-control flags: its default with the suppression of ActionScript errors.
constexpr DWORD ActionControlFlags = 8 | 2;
// The kit's view scale mode "no scaling" and view alignment "top left".
constexpr INT NoScaleMode = 0;
constexpr INT TopLeftAlignment = 5;

// The failure line of a movie whose package is known: when the package file was written and its
// digest, so that a damaged or outdated file can be told apart.
FString DescribeFailedMovie(FName Name, const FString& Package)
{
    const FString File = GFxUIManager::GetPackageFileName(Package);
    const SQWORD Stamp = GFileManager->GetFileTime(*File);
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    appConvertIntToTime(Stamp, Year, Month, Day, Hour, Minute);
    const INT Second = static_cast<INT>((Stamp % 60 + 60) % 60);
    const FString Digest = UGameEngine::GetFileSHA1(*File);
    return FString::Printf(TEXT("Create Movie %s Failed! Package:%s Time: %d.%d.%d %02d:%02d:%02d SHA1:%s"), *Name,
                           *Package, Year, Month, Day, Hour, Minute, Second, *Digest);
}
}

GFxFlashObj::GFxFlashObj(FName Name, const FString& Folder, NCWindowBase* Window, const FString& Extension)
    : m_MovieName(Name), m_pDelegate(Scaleform::Ptr<FxDelegate>::Adopt(new FxDelegate())), m_pWindow(Window)
{
    guard(GFxFlashObj::GFxFlashObj);
    const FString Path = Extension.Len() ? FString::Printf(TEXT("%s%s.%s"), *Folder, *Name, *Extension)
                                         : Folder + FString(*Name);
    GFxUIManager* Manager = GFxUIManager::GetObj();
    m_pMovieDef = Manager->GetLoader().CreateMovie(Path.ToUtf8().c_str(), Scaleform::GFx::Loader::LoadWaitCompletion);
    if (!m_pMovieDef)
    {
        // Without the movie its feature stays off; a movie that loads but cannot be made is a
        // fault of the file, below.
        const FString* Package = Manager->GetPackageName(FString(*Name));
        if (Package)
            debugf(NAME_Log, TEXT("%s"), *DescribeFailedMovie(Name, *Package));
        else
            debugf(NAME_Log, TEXT("Create Movie %s Failed! No Package!!"), *Name);
        return;
    }
    m_pMovie = m_pMovieDef->CreateInstance();
    if (!m_pMovie)
    {
        debugf(NAME_Warning, TEXT("Create Movie Instance %s Failed!"), *Name);
        return;
    }
    Init();
    unguard;
}

GFxFlashObj::GFxFlashObj(const Value& Clip, const Value& Frame, GFxFlashWnd* Window, FName Name)
    : m_MovieName(Name), m_pDelegate(Scaleform::Ptr<FxDelegate>::Adopt(new FxDelegate())), m_Clip(Clip),
      m_Frame(Frame), m_pWindow(Window), m_bAS3(1)
{
    check(Window && Window->GetContainerWnd());
    m_pMovie = Window->GetContainerWnd()->GetMovie();
    if (m_pMovie)
        m_pMovie->AddRef();
}

GFxFlashObj::~GFxFlashObj()
{
    if (m_pMovieDef)
        m_pMovieDef->Release();
    if (m_pMovie)
        m_pMovie->Release();
}

void GFxFlashObj::Init()
{
    m_pMovie->SetActionControl(ActionControlFlags);
    m_pDelegate->RegisterHandler(GFxUIManager::GetObj()->GetDelegateHandler(GFxUIManager::EDHandler_Default));
    m_pMovie->SetExternalInterface(m_pDelegate.Get());
    m_pMovie->HandleEvent(Event{Event::SetFocus});
    m_pMovie->Advance(0.f);
    m_LoadTime = static_cast<DWORD>(appSeconds() * 1000.0);
    m_bAS3 = m_pMovie->IsAS3();
    m_pMovie->SetBackgroundAlpha(0.f);
    m_pMovie->SetViewScaleMode(NoScaleMode);
    m_pMovie->SetViewAlignment(TopLeftAlignment);
    SetViewport(GSEKScreenX, GSEKScreenY);
    DefineFlashObj("_root", m_Root);
    DefineFlashObj("_root.frameMC", m_FrameClip);
}

void GFxFlashObj::SetDelegate(FxDelegate* Delegate)
{
    if (IsClip())
        return;
    m_pDelegate = Delegate;
    if (m_pMovie)
        m_pMovie->SetExternalInterface(Delegate);
}

void GFxFlashObj::SetDelegateByName(FName Name)
{
    if (IsClip())
        return;
    if (!m_pDelegate)
        SetDelegate(Scaleform::Ptr<FxDelegate>::Adopt(new FxDelegate()).Get());
    if (Name == FName(TEXT("DamageText")))
        m_pDelegate->RegisterHandler(GFxUIManager::GetObj()->GetDelegateHandler(GFxUIManager::EDHandler_DamageText));
}

UBOOL GFxFlashObj::DefineFlashObj(const char* Path, Value& Out)
{
    if (!Out.IsUndefined() || !m_pMovie)
        return 0;
    return m_pMovie->GetVariable(&Out, Path);
}

void GFxFlashObj::SetViewport(INT Width, INT Height)
{
    if (!m_pMovie || IsClip())
        return;
    Scaleform::GFx::Viewport View;
    View.BufferWidth = View.Width = Width;
    View.BufferHeight = View.Height = Height;
    m_pMovie->SetViewport(View);
}

UBOOL GFxFlashObj::Invoke(const char* Name, Value* Result, const Value* Args, UINT Count)
{
    guard(GFxFlashObj::Invoke);
    // A movie never loaded has nothing to call: there is no failure to report.
    if (!m_pMovie)
        return 1;
    UBOOL bDone = 0;
    if (IsClip())
        bDone = m_Clip.Invoke(Name, Result, Args, Count);
    else
    {
        const std::string Method = m_bAS3 ? std::string(Name) : std::string("_root.") + Name;
        bDone = m_pMovie->Invoke(Method.c_str(), Result, Args, Count);
    }
    if (!bDone)
        GFxUIManager::GetObj()->GFxDebugEvent(InvokeErrorEvent, FString::FromUtf8(Name), FString());
    return bDone;
    unguard;
}

UBOOL GFxFlashObj::GetVariable(const char* Path, Value* Out) const
{
    if (IsClip())
        return m_Clip.GetMember(Path, Out);
    return m_pMovie && m_pMovie->GetVariable(Out, Path);
}

void GFxFlashObj::SetVisible(UBOOL bVisible)
{
    if (IsClip())
    {
        m_Clip.Invoke(bVisible ? "showWindow" : "hideWindow", nullptr, nullptr, 0);
        return;
    }
    if (!m_pMovie)
        return;
    m_pMovie->SetPause(!bVisible);
    m_pMovie->SetVisible(bVisible != 0);
}

void GFxFlashObj::OnGFxEvent(INT EventID, const GFxParamObject& Params)
{
    if (!m_pMovie)
        return;
    Value Args[2];
    Args[0] = Value(EventID);
    Params.SetData(&Args[1], m_pMovie);
    Invoke("onEvent", nullptr, Args, 2);
}

void GFxFlashObj::OnMove(FLOAT X, FLOAT Y)
{
    const Value Args[2] = {Value(static_cast<DOUBLE>(X)), Value(static_cast<DOUBLE>(Y))};
    Invoke("onMove", nullptr, Args, 2);
}

void GFxFlashObj::ReadRect(const Value& From, UBOOL bAS3Names, FLOAT Out[4], UBOOL bSize) const
{
    static const char* const AS3Names[4] = {"x", "y", "width", "height"};
    static const char* const AS2Names[4] = {"_x", "_y", "_width", "_height"};
    const INT First = bSize ? 2 : 0;
    for (INT Index = First; Index < First + 2; ++Index)
    {
        Value Member;
        if (From.GetMember(bAS3Names ? AS3Names[Index] : AS2Names[Index], &Member) && Member.IsNumber())
            Out[Index] = static_cast<FLOAT>(Member.GetNumber());
    }
}

UBOOL GFxFlashObj::GetFlashRect(FLOAT Out[4]) const
{
    GFxUIManager* Manager = GFxUIManager::GetObj();
    if (!IsClip() && !m_FrameClip.IsUndefined())
    {
        Out[0] = Out[1] = 0.f;
        Out[2] = static_cast<FLOAT>(Manager->GetLastScreenWidth());
        Out[3] = static_cast<FLOAT>(Manager->GetLastScreenHeight());
        ReadRect(m_FrameClip, m_bAS3, Out, 0);
        ReadRect(m_FrameClip, m_bAS3, Out, 1);
        return 1;
    }
    Out[0] = Out[1] = 0.f;
    if (IsClip())
    {
        ReadRect(m_Frame, 1, Out, 0);
        ReadRect(m_Frame, 1, Out, 1);
        return 1;
    }
    ReadRect(m_Root, m_bAS3, Out, 0);
    if (!m_pMovie)
        return 0;
    Out[2] = m_pMovie->GetFrameWidth();
    Out[3] = m_pMovie->GetFrameHeight();
    return 1;
}

UBOOL GFxFlashObj::HitTest(FLOAT X, FLOAT Y) const
{
    const DWORD Start = appCycles();
    const UBOOL bHit = m_pMovie && !IsClip() && GFxUIManager::GetObj()->IsHitTestEnabled() &&
                       m_pMovie->HitTest(X, Y, HitTestShapes, 0);
    GStats.GFxHitTestCycles += appCycles() - Start;
    return bHit;
}

INT GFxFlashObj::HandleEventInGFx(const Event& InEvent)
{
    if (!m_pMovie || IsClip())
        return 0;
    return static_cast<INT>(m_pMovie->HandleEvent(InEvent));
}

UINT GFxFlashObj::PreProcessKeyEvent(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_pMovie || IsClip())
        return 0;
    if (Msg != KeyDownMessage && Msg != KeyUpMessage && !ImmIsUIMessageW(nullptr, Msg, wParam, lParam))
        return 0;
    Event IMEEvent{Event::IME};
    IMEEvent.Message = Msg;
    IMEEvent.WParam = static_cast<PTRINT>(wParam);
    IMEEvent.LParam = static_cast<PTRINT>(lParam);
    IMEEvent.bPreProcess = true;
    return m_pMovie->HandleEvent(IMEEvent);
}

UBOOL GFxFlashObj::ProcessIMEMessageByGFx(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!m_pMovie || IsClip())
        return 0;
    Event IMEEvent{Event::IME};
    IMEEvent.Message = Msg;
    IMEEvent.WParam = static_cast<PTRINT>(wParam);
    IMEEvent.LParam = static_cast<PTRINT>(lParam);
    return (m_pMovie->HandleEvent(IMEEvent) & Event::NoDefaultAction) != 0;
}

void GFxFlashObj::Capture()
{
    if (m_pMovie)
        m_pMovie->Capture(false);
}

void GFxFlashObj::Advance(FLOAT Seconds)
{
    if (!m_pMovie || IsClip())
        return;
    ++m_AdvanceCount;
    m_pMovie->Advance(Seconds);
    GFxUIManager* Manager = GFxUIManager::GetObj();
    if (!Manager->GetRenderer() || !Manager->IsReadyToDisplay())
        return;
    try
    {
        Manager->GetRenderer()->Display(m_pMovie);
    }
    catch (...)
    {
        // A display that throws comes from the device: its status says what became of it, and the
        // frame goes on, so that the caller applies the saved device state back.
        Manager->UpdateDeviceStatus();
        return;
    }
    Manager->SucceedDisplay();
}

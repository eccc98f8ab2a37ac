#include "Flash/GFxUIManager.h"
#include "Parse.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxAdapters.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxValueUtil.h"

namespace
{
// The hit-test notice: a plain label, then the state in its colour.
constexpr INT HitTestLabelStyle = 1;
constexpr INT HitTestStateStyle = 3;
constexpr DWORD HitTestLabelColor = 0xFFB09B79;
}

FString GFxUIManager::ExtractFlashNameFromFilePath(FString& Path, FString& Extension)
{
    const INT Dot = Path.InStr(TEXT("."), 1);
    if (Path.Len() == 0 || Dot == INDEX_NONE)
        return FString();
    Extension = Path.Mid(Dot + 1);
    if (Extension != TEXT("swf") && Extension != TEXT("gfx"))
        return FString();
    const INT Slash = Path.InStr(TEXT("\\"), 1);
    const FString Name = Path.Mid(Slash + 1, Dot - Slash - 1);
    Path = Slash == INDEX_NONE ? FString() : Path.Left(Slash + 1);
    return Name;
}

FString GFxUIManager::GetMemReport(INT Level) const
{
    for (const auto& Entry : m_ScriptByMovie)
    {
        if (Entry.Key)
            return Entry.Key->GetHeapReport(Level > 0 ? Level - 1 : 0);
        break;
    }
    return TEXT("None");
}

void GFxUIManager::PrintObjectsReport(INT Flags, FName Movie)
{
    Scaleform::GFx::Movie* View = GetFlashMovieFromName(FString(*Movie));
    if (!View)
        return;
    Scaleform::Ptr<QvGFxDebugLog> Log = Scaleform::Ptr<QvGFxDebugLog>::Adopt(new QvGFxDebugLog());
    View->GetObjectsReport(Log.Get(), static_cast<UINT>(Flags), FString(*Movie).ToUtf8().c_str());
}

void GFxUIManager::ToggleHitTest()
{
    m_bHitTest = !m_bHitTest;
    NCChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    if (!Chat)
        return;
    FString State;
    DWORD Color = 0;
    NCChatManager::GetOnOffStrAndColor(m_bHitTest, State, Color);
    Chat->AddStyledMessage(TEXT("GFx HitTest is now "), HitTestLabelStyle, HitTestLabelColor, 1);
    Chat->AddStyledMessage(State, HitTestStateStyle, Color, 1);
    Chat->PrintStyledMessage();
}

UBOOL GFxUIManager::ExecuteASFunction(FName Movie, const FString& Function, const FString& Arguments)
{
    const FFlashRef* Found = GetFlashFromName(Movie);
    if (!Found || !(*Found)->GetMovie())
        return 0;
    Scaleform::GFx::Value Array = (*Found)->GetMovie()->CreateArray();
    const TCHAR* Cursor = *Arguments;
    FString Token;
    while (ParseToken(Cursor, Token, 0))
    {
        if (appAtoi(*Token) != 0 || Token.Equals(TEXT("0")))
            Array.PushBack(Scaleform::GFx::Value(static_cast<DOUBLE>(appAtoi(*Token))));
        else
            Array.PushBack(Scaleform::GFx::Value(*Token));
    }
    return (*Found)->Invoke(Function.ToUtf8().c_str(), nullptr, &Array, 1);
}

namespace
{
FString PrintVarLine(const TCHAR* Path, const Scaleform::GFx::Value* Found)
{
    const FString Line = Found ? FString::Printf(TEXT("Var - %s=%s"), Path, *GFxValueToString(*Found, false, true))
                               : FString::Printf(TEXT("Var - %s is not avaliable"), Path);
    GFxUIManager::GetObj()->PrintDebugMsg(Line, 0);
    return Line;
}
}

FString GFxUIManager::GetVar(FName Movie, const TCHAR* Path)
{
    Scaleform::GFx::Movie* View = GetFlashMovieFromName(FString(*Movie));
    if (!View || !Path)
        return FString();
    Scaleform::GFx::Value Root;
    if (!View->GetVariable(&Root, "_root"))
        return PrintVarLine(Path, nullptr);
    if (FString(Path) == TEXT("_root"))
        return PrintVarLine(Path, &Root);
    Scaleform::GFx::Value Member;
    return PrintVarLine(Path, GFxValueChildByName(&Member, Root, Path) ? &Member : nullptr);
}

FString GFxUIManager::VarDump(FName Movie, const TCHAR* Path)
{
    Scaleform::GFx::Movie* View = GetFlashMovieFromName(FString(*Movie));
    if (!View || !Path)
        return FString();
    Scaleform::GFx::Value Found;
    return PrintVarLine(Path, View->GetVariable(&Found, FString(Path).ToUtf8().c_str()) ? &Found : nullptr);
}

void GFxUIManager::Activate(UBOOL bActive)
{
    const FFlashRef Movie = GetFlashObjectFromUniqueID(GFxFlashWnd::GetLastFocusedMovieID());
    if (Movie)
        Movie->HandleEventInGFx(Scaleform::GFx::Event{bActive ? Scaleform::GFx::Event::SetFocus
                                                               : Scaleform::GFx::Event::KillFocus});
}

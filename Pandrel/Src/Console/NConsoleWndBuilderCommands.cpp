// The console's client builder line (the text after "///") and its recall list, the host's own
// console words, the item amount limits and the start-up variants of the tools.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Console/ConsoleBuilderWords.h"
#include "Flash/GFxUIManager.h"

namespace
{
// The authority that may only show the frame rate.
constexpr INT BuilderFrameRateOnlyAuthority = 9;
constexpr INT BuilderLineNoticeKind = 2;

constexpr INT ItemLimitCountType = 2;
constexpr SQWORD ItemLimitMaxCount = 1000000;
constexpr INT ItemLimitCountMessage = 1338;
constexpr INT ItemLimitAmountType = 3;
constexpr SQWORD ItemLimitMaxAmount = 2000000000;
constexpr INT ItemLimitAmountMessage = 1369;
}

// Offers the line to its takers in order: the builder commands, their aliases, the console's own
// words and at last the engine. The first to accept it ends the search, so a builder command hides
// a console word of the same name. No authority or an empty line gives 0.
INT NConsoleWnd::ExecuteClientBuilderCommand(const FString& Line)
{
    guard(NConsoleWnd::ExecuteClientBuilderCommand);
    const INT Authority = GetBuilderAuthority();
    if (Authority == 0 || Line.IsEmpty())
        return 0;
    if (Authority == BuilderFrameRateOnlyAuthority && Line != TEXT("stat fps"))
        return 0;
    if (m_BuilderCommandManager.ProcessBuilderCommand(Line) || m_BuilderCommandAliasManager.ProcessBuilderCommand(Line))
        return 1;
    if (RunConsoleBuilderWords(*this, *Line))
        return 1;
    return PassCommandToUnreal(Line);
    unguard;
}

INT NConsoleWnd::ExecutionConsole(const TCHAR* Line)
{
    guard(NConsoleWnd::ExecutionConsole);
    const TCHAR* Stream = Line;
    if (ParseCommand(&Stream, TEXT("SetState")))
    {
        m_StateManager.SetState(ParseToken(Stream, 0), 0);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("GameActivate")))
    {
        // "GameActivate Off" passes 0; the word alone, or with any other text, passes 1.
        GFxUIManager::GetObj()->Activate(!ParseCommand(&Stream, TEXT("Off")));
        return 1;
    }
    return 0;
    unguard;
}

void NConsoleWnd::ExecuteReCommand(INT Number)
{
    // Numbers count from 1, as PrintReCommandList shows them. The line is copied, so running it
    // does not depend on the list entry staying in place.
    if (Number >= 1 && Number <= m_ReCommandList.Num())
        ExecuteClientBuilderCommand(FString(m_ReCommandList[Number - 1]));
}

void NConsoleWnd::PrintReCommandList()
{
    AddSystemMessage(TEXT("SYS: Client Builder Command History."), -1, BuilderLineNoticeKind);
    for (INT Index = 0; Index < m_ReCommandList.Num(); ++Index)
        AddSystemMessage(FString::Printf(TEXT("SYS: %d : %s"), Index + 1, *m_ReCommandList[Index]), -1,
                         BuilderLineNoticeKind);
    AddSystemMessage(TEXT("SYS: ///re commandNo"), -1, BuilderLineNoticeKind);
}

INT NConsoleWnd::CheckItemLimit(INT ClassID, SQWORD Amount)
{
    const INT ConsumeType = GetEtcItemConsumeType(ClassID);
    // The maximum itself is allowed: 1000000 passes and 1000001 brings up the message. Consume
    // types other than these two have no limit here.
    if (ConsumeType == ItemLimitCountType && Amount > ItemLimitMaxCount)
    {
        ShowMessageDialogBox(ItemLimitCountMessage);
        return 0;
    }
    if (ConsumeType == ItemLimitAmountType && Amount > ItemLimitMaxAmount)
    {
        ShowMessageDialogBox(ItemLimitAmountMessage);
        return 0;
    }
    return 1;
}

INT NConsoleWnd::InitForXMLConvert()
{
    // Only the global pointer is set, and the object is rooted so that garbage collection keeps
    // it; Init is not run, as there is no engine.
    GConsoleWnd = this;
    AddToRoot();
    return 1;
}

INT NConsoleWnd::InitReplayMode(UGameEngine* Engine)
{
    return Init(Engine) ? 1 : 0;
}

INT NConsoleWnd::InitForPawnViewer(UGameEngine* Engine)
{
    // Init has to succeed first: it refuses a null engine, so Engine can be used below without
    // another test.
    if (!Init(Engine))
        return 0;
    SetState(QCS_PawnViewer);
    Engine->OnChangeServerType(0);
    return 1;
}

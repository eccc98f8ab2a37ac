// NConsoleWnd: services many windows share: music and sounds through the engine's audio, the
// chat line sent to the server, the recall list of typed command lines, the music companion's
// switch event and the servant records by position.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/UIEvent.h"

namespace
{
// Once this many lines are kept, AddToReCommandList drops the oldest one for each new line.
constexpr INT MaxReCommandLines = 8;
constexpr INT SonvaleOnOffEvent = 5465;
// A chat line shown locally, as the chat's system-message kind 2 without a message id.
constexpr INT LocalChatLineID = -1;
constexpr INT LocalChatLineKind = 2;

// The first word of the line, up to a blank.
FString FirstWord(const FString& Line)
{
    // A line that starts with a blank gives an empty word, since the cut is then at position 0.
    const INT Blank = Line.InStr(TEXT(" "));
    return Blank == INDEX_NONE ? Line : Line.Left(Blank);
}
}

void NConsoleWnd::PlayConsoleMusic(const FString& Name, INT bVoice, FLOAT FadeOutSeconds, FLOAT FadeInSeconds)
{
    UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr;
    if (!Audio)
        return;
    // The old music has to stop before the new track starts: the other way round, this call would
    // stop the new track as well.
    Audio->StopAllMusic(FadeOutSeconds, 0);
    m_nCurrentMusicHandle = Audio->PlayMusic(Name, FadeInSeconds, 0, bVoice, 1.f, 0, 0);
}

void NConsoleWnd::StopConsoleMusicByName(const FString& Name, FLOAT FadeOutSeconds)
{
    if (UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr)
        Audio->StopMusicByName(Name, FadeOutSeconds);
}

void NConsoleWnd::StopConsoleSound(const FString& Name)
{
    if (UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr)
        Audio->StopSound(Name);
}

// Every path returns 0, so the result does not tell a sent line from one dropped for want of an
// engine.
INT NConsoleWnd::SendChatMsgToServer(INT ChatType, const FString& Text, const FString& TargetName)
{
    // In this mode nothing goes to the server: the line is only shown, and the chat type and
    // target name are left out.
    if (GIsOnlyQvConsole)
    {
        AddSystemMessage(Text, LocalChatLineID, LocalChatLineKind);
        return 0;
    }
    if (!m_pEngine)
        return 0;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ChatType));
    Stack.PushBack(Text);
    // The request takes its values by position: type, text, target. Without game data the target
    // name goes out as it was given.
    Stack.PushBack(GQvGameData ? GQvGameData->ConvertWorldStrToWorldID(TargetName) : TargetName);
    m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSay"), Stack);
    return 0;
}

void NConsoleWnd::ApplyMatchedStore(const FString& Keyword)
{
    guard(NConsoleWnd::ApplyMatchedStore);
    if (m_pEngine)
    {
        QvParamStack Stack;
        Stack.PushBack(Keyword);
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("ApplyMatchedStore"), Stack);
    }
    NCTargetNameManager* NamePlates = NCTargetNameManager::GetObj();
    // An empty keyword switches the marking off. The name plates follow the keyword even when
    // there is no engine to send the request through.
    if (Keyword.IsEmpty())
        NamePlates->DisableMatchedStore();
    else
        NamePlates->EnableMatchedStore(Keyword);
    unguard;
}

void NConsoleWnd::AddToReCommandList(const FString& Line)
{
    // The recall command itself is not recorded: "re 2" is skipped, while "reply" is a different
    // first word and is kept.
    if (FirstWord(Line) == TEXT("re"))
        return;
    if (m_ReCommandList.Num() >= MaxReCommandLines)
        m_ReCommandList.Remove(0);
    m_ReCommandList.AddItem(Line);
}

void NConsoleWnd::OnSonvaleOnOff()
{
    guard(NConsoleWnd::OnSonvaleOnOff);
    ExecuteUIEvent(SonvaleOnOffEvent, FString());
    unguard;
}

SummonInfo* NConsoleWnd::GetSummonInfoByIndex(INT Index) const
{
    if (!m_pInfoCache || Index < 0)
        return nullptr;
    INT Position = 0;
    // The index counts pairs in the map's own iteration order, so index 2 gives the third pair. It
    // is only good until the map changes, and an index past the end gives null.
    for (const auto& Pair : m_pInfoCache->Summons)
    {
        if (Position++ == Index)
            return Pair.Value;
    }
    return nullptr;
}

PetInfo* NConsoleWnd::GetPetInfoPtr() const
{
    // The record is part of the cache, so the pointer is non-null whenever a cache exists and says
    // nothing about whether the record is filled.
    return m_pInfoCache ? &m_pInfoCache->Pet : nullptr;
}

namespace
{
const UBOOL SoundReceiversRegistered =
    NCReceiverRegistry::Register(ArgsReceiver<&NConsoleWnd::OnSonvaleOnOff>(TEXT("OnSonvaleOnOff")));
}

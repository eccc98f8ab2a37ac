// The client's settings kept on the server: the ini files go up whole at logout and come back
// from the server, and the counts of the listed UI events are reported.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "OptionGlobals.h"
#include "Console/ClientPackets.h"
#include "GameData/NCDataManager.h"
#include "GameData/NQuestDataManager.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCParam.h"
#include "Window/NUIStatsManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <iterator>

namespace
{
// Carries UI settings between the local ini files and the server, using a kind number that picks
// the file. Going up, SendDataWhileLogout saves the window state, then SendClientINI turns each
// file into a buffer and sends it in one packet. Coming down, OnReceiveClientINI loads the content
// into GConfig and raises a UI event. The event counts leave at logout too, and a few small
// services for resetting UI data, memory reports and fog sit beside them.
constexpr INT SettingsSyncWindowsInfoEvent = 6200;
constexpr INT SettingsSyncChatFilterEvent = 6210;
constexpr INT SettingsSyncExtraWorldChatEvent = 6110;
constexpr INT SettingsSyncResetUIDataEvent = 8000;

// The ini file of a kind; null for any other kind.
const TCHAR* SettingsSyncFileOfKind(INT Kind)
{
    // The order is part of the exchange with the server: the index travels as nKind, so moving an
    // entry would pair a stored copy with the wrong file.
    static const TCHAR* const Files[] = {TEXT("WindowsInfo.ini"), TEXT("ChatFilter.ini"), TEXT("Option.ini")};
    return Kind >= 0 && Kind < static_cast<INT>(std::size(Files)) ? Files[Kind] : nullptr;
}
}

NConsoleWnd::EClientINISend NConsoleWnd::SendClientINI(INT Kind)
{
    guard(NConsoleWnd::SendClientINI);
    // The screen size is written before the file is turned into a buffer, so a WindowsInfo.ini
    // sent by this call carries the current size.
    NWndUtil::SetWindowsInfoInt(TEXT("ScreenSize"), TEXT("w"), GSEKScreenX);
    NWndUtil::SetWindowsInfoInt(TEXT("ScreenSize"), TEXT("h"), GSEKScreenY);
    const TCHAR* File = SettingsSyncFileOfKind(Kind);
    if (!File)
        return CIS_NothingToSend;
    INT Size = 0;
    // The buffer belongs to this method from here on and has to be released with appFree,
    // whichever branch follows.
    ANSICHAR* Buffer = GConfig->SaveFileToBuffer(File, Size);
    EClientINISend Result = CIS_NothingToSend;
    // Size counts one byte more than the content that is sent, so Size - 1 is what has to fit.
    // With a limit of 8000, a Size of 8001 would pass and 8002 would not.
    if (Size - 1 > PacketStream::MaxTextLength)
    {
        // The server's copy would silently stay stale: say so instead of sending a packet that
        // cannot be written.
        debugf(TEXT("NConsoleWnd::SendClientINI: %s is %d bytes, more than the %d a packet carries; the server keeps its older copy"),
               File, Size - 1, PacketStream::MaxTextLength);
        Result = CIS_TooLarge;
    }
    else if (Size > 0)
    {
        qv::CS_ClientINI Packet;
        Packet.nKind = Kind;
        Packet.Content.Add(Size - 1);
        std::copy_n(Buffer, Size - 1, Packet.Content.GetData());
        if (m_pEngine)
            m_pEngine->GetNetworkHandler()->SendPacket(TEXT("CS_ClientINI"), Packet);
        Result = CIS_Sent;
    }
    if (Buffer)
        appFree(Buffer);
    return Result;
    unguard;
}

void NConsoleWnd::OnReceiveClientINI(INT Kind, const TArray<ANSICHAR>& Content)
{
    guard(NConsoleWnd::OnReceiveClientINI);
    // Kind 2, Option.ini, has a file name but is not taken back from the server. The test also
    // keeps the null name of an unknown kind away from the load below.
    if (Kind != 0 && Kind != 1)
        return;
    GConfig->LoadFileFromBuffer(SettingsSyncFileOfKind(Kind), Content.GetData(), Content.Num());
    if (Kind == 0)
    {
        // Positions are adjusted in the loaded settings first, then the windows are arranged. The
        // event follows last, so its handlers find the new layout in place.
        AdjustWindowsInfoPosition();
        ReArrangeSavedWnd();
    }
    ExecuteUIEvent(Kind == 0 ? SettingsSyncWindowsInfoEvent : SettingsSyncChatFilterEvent, FString());
    unguard;
}

UBOOL NConsoleWnd::SendDataWhileLogout()
{
    guard(NConsoleWnd::SendDataWhileLogout);
    // Has to come before the first send, or the server would get the window state of an earlier
    // save.
    SaveWndInfo();
    // Each result is kept in its own variable so that a first file that is too large does not stop
    // the second from being sent. Having nothing to send counts as success; only CIS_TooLarge
    // makes the method return false.
    const UBOOL bWindowsInfo = SendClientINI(0) != CIS_TooLarge;
    const UBOOL bChatFilter = SendClientINI(1) != CIS_TooLarge;
    SendExecutedUIEventsCount();
    return bWindowsInfo && bChatFilter;
    unguard;
}

void NConsoleWnd::SendExecutedUIEventsCount()
{
    guard(NConsoleWnd::SendExecutedUIEventsCount);
    // Counts go once; counting stays off until the next game start, which starts again from 0.
    NUIStatsManager* Stats = NUIStatsManager::GetObj();
    if (!Stats->bCounting)
        return;
    qv::C_ExecutedUIEventsCount Packet;
    Stats->GetExecutedUIEventData(Packet);
    // Returns before counting is switched off, so an empty report leaves the counter running and a
    // later call can still send.
    if (Packet.Events.Num() == 0)
        return;
    // Without an engine to send them through, the counts are dropped all the same.
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("C_ExecutedUIEventsCount"), Packet);
    Stats->bCounting = 0;
    unguard;
}

void NConsoleWnd::RequestResetUIData()
{
    guard(NConsoleWnd::RequestResetUIData);
    ExecuteUIEvent(SettingsSyncResetUIDataEvent, FString());
    // Quest data is cleared even without a data manager, which is needed only for the iterators
    // below.
    NQuestDataManager::GetObjPtr()->Clear();
    if (!m_pDataManager)
        return;
    m_pDataManager->NPCDataIteratorClear();
    m_pDataManager->SkillIDDataIteratorClear();
    m_pDataManager->ItemDataIteratorClear();
    m_pDataManager->ToppingSkillDataIteratorClear();
    unguard;
}

void NConsoleWnd::ReceiveExtraWorldChattingCnt(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveExtraWorldChattingCnt);
    NCParam Param;
    Param.AddParam(TEXT("ExtraWorldChattingCnt"), static_cast<INT>(Stack.Top()));
    ExecuteUIEvent(SettingsSyncExtraWorldChatEvent, Param.GetText());
    unguard;
}

FString NConsoleWnd::GFxMemReport(FString& Out, INT Level)
{
    guard(NConsoleWnd::GFxMemReport);
    // The report is delivered twice, in Out and as the return value.
    Out = GFxUIManager::GetObjPtr()->GetMemReport(Level);
    return Out;
    unguard;
}

INT NConsoleWnd::GetReleaseMode()
{
    return GQvTestServer ? 2 : 3;
}

void NConsoleWnd::UpdateFog()
{
    guard(NConsoleWnd::UpdateFog);
    // This range stays in force when there is no engine to ask.
    FLOAT Start = 1.5f, End = 5.5f;
    if (m_pEngine)
        m_pEngine->GetFogRangeInfo(GQvOriginTerrainCR, Start, End);
    // The current and the original values are set together, so an earlier range does not survive
    // in either pair.
    GQvFogStart = GQvFogStartOriginal = Start;
    GQvFogEnd = GQvFogEndOriginal = End;
    unguard;
}

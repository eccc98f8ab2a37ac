// The builder commands of logs and measurement: the saved and network logs, the log's time
// precision, the packet delay check, memory use, the warning thread test and window lookup timing.
#include "Chat/NCBldToolCommands.h"

#include "NCBldCmdShared.h"
#include "Chat/NetLogOutputDevices.h"
#include "Loader/XMLUIManager.h"
#include "NetLog.h"
#include "PacketTables.h"
#include "Stats.h"
#include "Threads.h"
#include "Tools/NCTimeMeasureManager.h"

#include <fstream>
#include <string>

namespace
{
// The network log device that was in place when network logging was switched on.
FOutputDevice* GNetLogKeptDevice = nullptr;

// One packet table of the delay check: a packet number switches that packet's check and the
// table on; no number switches the whole table.
void ToggleTablePacket(NCTimeMeasureManager& Manager, INT Table, const TCHAR* Stream, INT TableSize,
                       const TCHAR* const* Names, const TCHAR* Invalid)
{
    // With no token left the whole table is toggled and no single packet is touched.
    FString Token;
    if (!ParseToken(Stream, Token, 0))
    {
        Manager.TogglePDTEnable(Table);
        return;
    }
    const INT Packet = appAtoi(*Token);
    // The range and the name table are checked before Names is indexed. With a table of 200
    // packets, 199 passes and 200 is refused. Text that is not a number reads as 0 and so means
    // packet 0.
    if (Packet < 0 || Packet >= TableSize || !Names)
    {
        BldCmd::Notice(Invalid);
        return;
    }
    Manager.TogglePDTCheck(Table, Packet, Names[Packet]);
    // The table is set on, not toggled, so naming a packet in a table that is already on leaves it
    // on.
    Manager.SetPDTEnable(Table, 1);
}

// A size field of the process status ("VmRSS:  1234 kB") in bytes; 0 when it is missing.
SQWORD MemoryStatusBytes(const std::string& Field)
{
    // Opened anew for each request, so the figures are current. If the file cannot be opened the
    // loop does not run and the result is 0.
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
    {
        // The length test must precede the index, and the colon makes the field name match whole.
        // For "VmRSS:  1234 kB" the number is read from behind the colon, leading spaces are
        // skipped and reading stops at " kB", which gives 1234 * 1024 = 1263616.
        if (Line.compare(0, Field.size(), Field) == 0 && Line.size() > Field.size() && Line[Field.size()] == ':')
            return std::stoll(Line.substr(Field.size() + 1)) * 1024;
    }
    return 0;
}

void ShowMemoryLine(const TCHAR* Label, SQWORD Bytes)
{
    // Megabytes are counted in millions and rounded down: 1263616 bytes shows as "1 MB, 1263616
    // Bytes".
    const FString Line = FString::Printf(TEXT("%s : %lld MB, %lld Bytes"), Label, Bytes / 1000000, Bytes);
    BldCmd::Debugout(Line);
    XMLUIManager::GetObj()->PrintMsg(TEXT("%s"), *Line);
}
}

INT NCBldCmdToggleSaveLog::RunCmd(const TCHAR*)
{
    GQvSaveLog = !GQvSaveLog;
    return 1;
}

void NCBldCmdToggleSaveLog::OutputSystemMsg()
{
    BldCmd::OnOff(TEXT("DBG : Save log "), GQvSaveLog);
}

// Works as a switch: while network logging is on, a further call turns it off whatever is typed.
// Going from "chat" to "stat" thus takes two calls, since the arguments are read only when
// switching on.
INT NCBldCmdToggleNetLog::RunCmd(const TCHAR* Args)
{
    if (!GIsDaDerIzive)
        return 1;
    if (GIsQvNetLog)
    {
        GIsQvNetLog = 0;
        if (GNetLogKeptDevice)
            GNetworkLog = GNetLogKeptDevice;
        GStats.NetlogClear();
        return 1;
    }
    GIsQvNetLog = 1;
    // Has to be saved before the branches below replace GNetworkLog, or switching off could not
    // put the earlier device back.
    GNetLogKeptDevice = GNetworkLog;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("chat")))
    {
        GNetworkLog = &FLogOutChatMsg::Get();
        FString Level;
        // Without a level the chat device keeps the filter level it already has.
        if (ParseToken(Stream, Level, 0))
            FLogOutChatMsg::Get().SetFilterLevel(appAtoi(*Level));
    }
    else if (ParseCommand(&Stream, TEXT("stat")))
        GNetworkLog = &FNetLogOutStat::Get();
    else
        GNetworkLog = GLog;
    return 1;
}

// The mode is worked out from the device now in use, not from a stored word, so "On" stands for a
// device that is neither the chat nor the stat one.
void NCBldCmdToggleNetLog::OutputSystemMsg()
{
    BldCmd::Styled(TEXT("DBG : Network log "), BldCmd::StylePlain, BldCmd::LabelColor);
    if (!GIsQvNetLog)
        BldCmd::Styled(TEXT("Off"), BldCmd::StyleColored, 0xFFFF0000);
    else if (GNetworkLog == &FLogOutChatMsg::Get())
        BldCmd::Styled(TEXT("Chat"), BldCmd::StyleColored, 0xFF00FFFF);
    else if (GNetworkLog == &FNetLogOutStat::Get())
        BldCmd::Styled(TEXT("Stat"), BldCmd::StyleColored, 0xFFFFFF00);
    else
        BldCmd::Styled(TEXT("On"), BldCmd::StyleColored, 0xFF00FF00);
    BldCmd::PrintStyled();
}

INT NCBldCmdLogTimePrecision::RunCmd(const TCHAR*)
{
    GQvLogTimePrecision = !GQvLogTimePrecision;
    BldCmd::OnOff(TEXT("LogTimePrecision "), GQvLogTimePrecision);
    return 1;
}

// "packet s 12" addresses packet 12 of the first table and "packet s" that whole table, with "ex"
// doing the same for the second. Other text after "packet" is treated as a name.
INT NCBldCmdTimeMeasure::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    NCTimeMeasureManager* Manager = GConsoleWnd ? GConsoleWnd->GetTimeMeasureManager() : nullptr;
    if (!Manager || !ParseCommand(&Stream, TEXT("packet")))
        return 1;
    if (ParseCommand(&Stream, TEXT("s")))
        ToggleTablePacket(*Manager, NCTimeMeasureManager::PDT_Packet, Stream, GQvUserPacketTableSize,
                          GQvUserPacketTableName, TEXT("Invalid Packet Number(S)"));
    else if (ParseCommand(&Stream, TEXT("ex")))
        ToggleTablePacket(*Manager, NCTimeMeasureManager::PDT_ExPacket, Stream, GQvUserExPacketTableSize,
                          GQvUserExPacketTableName, TEXT("Invalid Packet Number(S_EX)"));
    else
        Manager->TogglePacketPDTByName(Stream);
    return 1;
}

// VmRSS is the memory resident now and VmHWM the highest it has been, matching the order of the
// two labels.
INT NCBldCmdMemoryUsage::RunCmd(const TCHAR*)
{
    ShowMemoryLine(TEXT("\uD604\uC7AC RAM \uC0AC\uC6A9\uB7C9"), MemoryStatusBytes("VmRSS"));
    ShowMemoryLine(TEXT("\uCD5C\uB300 RAM \uC0AC\uC6A9\uB7C9"), MemoryStatusBytes("VmHWM"));
    return 1;
}

// The flag is set before joining so that workers leave their loop early. They use this object, and
// a thread still joinable when destroyed would end the program, so each is joined. A sleep in
// progress is not cut short, so this can block for nearly five seconds.
NCBldCmdTestShowWarningMessageOtherThread::~NCBldCmdTestShowWarningMessageOtherThread()
{
    m_bStopping = true;
    for (std::thread& Worker : m_Workers)
        Worker.join();
}

INT NCBldCmdTestShowWarningMessageOtherThread::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("old")))
        m_bOldMode = 1;
    // The waits are drawn here: the host's random numbers belong to the game thread.
    std::vector<DOUBLE> Waits;
    for (INT Round = 0; Round < WarningRounds; ++Round)
    {
        // The draw is 0 to 4999 and anything up to 1000 is raised to 1000, so waits run from 1.0
        // to 4.999 seconds: 300 becomes 1.0 and 2500 becomes 2.5.
        const INT Milliseconds = appRand() % 5000;
        Waits.push_back((Milliseconds <= 1000 ? 1000 : Milliseconds) / 1000.0);
    }
    // The worker gets its own list of waits by move, and RunCmd returns without waiting for it.
    // Each run adds another worker.
    m_Workers.emplace_back(&NCBldCmdTestShowWarningMessageOtherThread::PostWarnings, this, std::move(Waits));
    return 1;
}

// Runs on a worker thread. It indexes Waits by round, so the list must hold WarningRounds entries,
// as RunCmd fills it. The stop flag is looked at once per round, before the sleep.
void NCBldCmdTestShowWarningMessageOtherThread::PostWarnings(std::vector<DOUBLE> Waits)
{
    for (INT Code = 0; Code < WarningRounds && !m_bStopping; ++Code)
    {
        const INT ThreadIndex = QvThreadUtil::Get().GetCurrentThreadIndex();
        appSleep(Waits[Code]);
        appQueueWarningMessage(FString::Printf(TEXT("(Type:%s, Code=%d, threadid:%d)"),
                                               m_bOldMode ? TEXT("old") : TEXT("new"), Code, ThreadIndex));
    }
}

INT NCBldCmdTestFindControl::RunCmd(const TCHAR*)
{
    static const TCHAR* const Names[] = {
        TEXT("OlympiadBuff2Wnd"),
        TEXT("ShortcutWnd.ShortcutWndVertical.ShortcutWndVertical_3.Shortcut4"),
        TEXT("ShortcutWnd.ShortcutWndVertical.ShortcutWndVertical_4.Shortcut4444"),
        TEXT("1#.2#.3#"),
        TEXT("1#.2#.3#.4#.5#"),
    };
    // One counter over all lookups, so each line shows the total so far.
    SQWORD Cycles = 0;
    for (const TCHAR* Name : Names)
    {
        const DWORD Start = appCycles();
        // The window found is not used; only the time the lookup takes matters.
        XMLUIManager::GetObj()->GetWindowPtr(Name);
        // Subtracting as unsigned 32-bit values stays right when the counter wraps once: from
        // 0xFFFFFFF0 to 0x10 gives 32 cycles.
        Cycles += static_cast<DWORD>(appCycles() - Start);
        // Taken off once per lookup. The total is signed, so a very quick lookup can bring it
        // below zero without wrapping round.
        Cycles -= 12;
        if (GConsoleWnd)
            GConsoleWnd->PrintMsgUIDebugWnd(
                *FString::Printf(TEXT("GetWindowPtr : %s (%f ms)"), Name, Cycles * GSecondsPerCycle * 1000.0), 0, 0);
    }
    return 1;
}

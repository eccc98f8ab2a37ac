// NCXMLChatManager: the text capture of the chat window's lines into a file of the client's log
// folder.
#include "Chat/NCChatManager.h"

#include "Chat/NCChatConsole.h"
#include "FileManager.h"
#include "Time.h"
#include "WinLocale.h"

#include <string>

const TCHAR* const NCXMLChatManager::CaptureFolder = TEXT("Logs");

namespace
{
// The host file manager's write flags of the capture file.
constexpr DWORD CaptureWriteFlags = 8;

// The name with every character but letters, digits, "_" and "-" replaced, so that it names one
// file inside the capture folder whatever the server or the builder gave (an unsafe ask: the
// player's name comes from the server, the builder's from a typed line).
FString CaptureSafeName(const FString& Name)
{
    FString Safe;
    for (INT Index = 0; Index < Name.Len(); ++Index)
    {
        const TCHAR Ch = Name[Index];
        const UBOOL bPlain = (Ch < 0x80 && appIsAlnum(Ch)) || Ch == TEXT('_') || Ch == TEXT('-');
        Safe += bPlain ? Ch : TEXT('_');
    }
    return Safe;
}

// The line in the system's ANSI code page, character by character: one the code page lacks is
// written as "?", the code page's default character.
std::string ToAnsiCodePage(const FString& Line)
{
    std::string Bytes;
    for (INT Index = 0; Index < Line.Len();)
    {
        const TCHAR Ch = Line[Index];
        const INT Units = Ch >= 0xD800 && Ch < 0xDC00 && Index + 1 < Line.Len() ? 2 : 1;
        ANSICHAR Converted[8] = {};
        const INT Count = WideCharToMultiByte(CP_ACP, 0, *Line + Index, Units, Converted, sizeof(Converted), nullptr,
                                              nullptr);
        Bytes.append(Count > 0 ? std::string(Converted, Count) : std::string("?"));
        Index += Units;
    }
    return Bytes;
}

void WriteCaptureLine(FArchive& File, const FString& Line)
{
    std::string Bytes = ToAnsiCodePage(Line);
    Bytes += "\r\n";
    File.Serialize(Bytes.data(), static_cast<INT>(Bytes.size()));
}
}

UBOOL NCXMLChatManager::OpenTextCapture(const FString& Name)
{
    guard(NCXMLChatManager::OpenTextCapture);
    if (m_bCapturing)
        return 0;
    INT Year = 0, Month = 0, DayOfWeek = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
    appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    FString FileName = Name;
    if (FileName.IsEmpty())
    {
        FileName = FString::Printf(TEXT("Qv_%02d_%02d_%02d_%02d"), Month, Day, Hour, Min);
        FChatCreature Player;
        if (Console().GetPlayer(Player) && !Player.RealName.IsEmpty())
            FileName = Player.RealName + TEXT("_") + FileName;
    }
    GFileManager->MakeDirectory(CaptureFolder, 1);
    const FString Path = FString(CaptureFolder) + TEXT("/") + CaptureSafeName(FileName) + TEXT(".log");
    // The file grows while capture is on: it is written as the lines come, not when it closes.
    m_pCaptureFile = GFileManager->CreateFileWriter(*Path, CaptureWriteFlags | FILEWRITE_InPlace);
    // A file that cannot be opened is reported and leaves capture off, rather than showing
    // "TextCapture On" and answering success for lines that go nowhere (a failure reported as
    // success).
    if (!m_pCaptureFile)
    {
        debugf(NAME_Warning, TEXT("Chat: the text capture file \"%s\" cannot be written"), *Path);
        return 0;
    }
    m_CaptureFileName = Path;
    AddSystemMessage(TEXT("TextCapture On"), ChatNoSystemMessage, ChatNoticeKind);
    WriteCaptureLine(*m_pCaptureFile, FString::Printf(TEXT("[ Qv Text Capture] [ %02d/%02d %02d:%02d:%02d ]"), Month,
                                                      Day, Hour, Min, Sec));
    m_bCapturing = 1;
    return 1;
    unguard;
}

UBOOL NCXMLChatManager::CaptureString(const FString& Text)
{
    if (!m_bCapturing || !m_pCaptureFile)
        return 0;
    WriteCaptureLine(*m_pCaptureFile, Text);
    return 1;
}

UBOOL NCXMLChatManager::CloseTextCapture()
{
    guard(NCXMLChatManager::CloseTextCapture);
    if (!m_bCapturing)
        return 0;
    m_bCapturing = 0;
    if (m_pCaptureFile)
    {
        m_pCaptureFile->Close();
        delete m_pCaptureFile;
        m_pCaptureFile = nullptr;
        AddSystemMessage(TEXT("TextCapture Off"), ChatNoSystemMessage, ChatNoticeKind);
    }
    return 1;
    unguard;
}

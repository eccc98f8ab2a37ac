// The Thai word-wrap tool: the word-break server's protocol, the markers in the page source, the
// span repair and the conversion of a folder of pages.
#include "Html/QvWordWrapperWnd.h"

#include "Console/NCServerSelectWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCComboBox.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlViewer.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

IMPLEMENT_SCRIPT_CLASS(QvWordWrapperWnd)

namespace
{
constexpr UINT WrapNotifyMsg = 0x501;
constexpr DWORD WrapChildStyle = 2;
const TCHAR* const BreakMarker = TEXT("<br1>");
// Must equal the number of characters in BreakMarker, since the cursor and the searches step over
// a marker by this count.
constexpr INT BreakMarkerLength = 5;
// The chooser's selected index is passed on as the page kind, so the order here has to match the
// PAGE_ values.
const TCHAR* const WrapPageKindNames[] = {TEXT("Npc HTML"), TEXT("Petition HTML"), TEXT("Help HTML"),
                                      TEXT("ServerInfo HTML")};
constexpr INT WrapNpcPageEvent = 3290;
constexpr INT WrapPetitionPageEvent = 1221;
constexpr INT WrapHelpPageEvent = 1220;
// The tags a line of text may run through in the page source.
const TCHAR* const WrapSkippedTags[] = {TEXT("<a "), TEXT("<font"), TEXT("</a"), TEXT("</f")};
const TCHAR* const WrapInputFolder = TEXT("..\\INPUT_THAI_HTML");
const TCHAR* const WrapOutputFolder = TEXT("..\\OUTPUT_THAI_HTML");
constexpr DWORD WrapOutputWriteFlags = 12;

// Appends the value lowest byte first, whatever the host's byte order: 300, or 0x12C, becomes 2C
// 01 00 00.
void WrapPutInt(std::vector<unsigned char>& Bytes, INT Value)
{
    for (INT Shift = 0; Shift < 32; Shift += 8)
        Bytes.push_back(static_cast<unsigned char>((static_cast<DWORD>(Value) >> Shift) & 0xFF));
}

UBOOL WrapSendAll(INT Socket, const std::vector<unsigned char>& Bytes)
{
    size_t Sent = 0;
    while (Sent < Bytes.size())
    {
        // send may take only part of the data, so the loop goes on from Sent. MSG_NOSIGNAL turns a
        // connection closed by the server into an error result instead of a SIGPIPE, which by
        // default ends the process.
        const ssize_t Count = send(Socket, Bytes.data() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
        if (Count <= 0)
            return 0;
        Sent += static_cast<size_t>(Count);
    }
    return 1;
}

UBOOL WrapReceiveAll(INT Socket, unsigned char* Buffer, size_t Size)
{
    size_t Received = 0;
    while (Received < Size)
    {
        const ssize_t Count = recv(Socket, Buffer + Received, Size - Received, 0);
        // Zero means that the server closed its end, so a reply cut short fails just as an error
        // does.
        if (Count <= 0)
            return 0;
        Received += static_cast<size_t>(Count);
    }
    return 1;
}

// The length of the tag to skip at Position in the document, through its ">"; 0 for none.
INT WrapSkippedTagLength(const FString& Document, INT Position)
{
    const std::u16string_view Text = Document.View();
    for (const TCHAR* Tag : WrapSkippedTags)
    {
        if (Text.substr(Position).starts_with(Tag))
        {
            // Counts through the closing bracket: a tag at position 10 with its bracket at 16
            // gives 7. A tag without one takes the rest of the document.
            const SIZE_T End = Text.find(u'>', Position);
            return End == std::u16string_view::npos ? Document.Len() - Position : static_cast<INT>(End) - Position + 1;
        }
    }
    return 0;
}
}

INT QvWordWrapperWnd::OnCreate()
{
    guard(QvWordWrapperWnd::OnCreate);
    NCWnd::OnCreate();
    NCComboBox* Chooser = new NCComboBox;
    Chooser->SetControlID(TypeChooserID);
    Chooser->SetPosition(0.f, 24.f, 125.f, 17.f);
    // A control that fails to register is deleted and its member is not set; DispatchWndMsg allows
    // for a missing chooser.
    if (RegisterChildWindow(Chooser, WrapChildStyle))
    {
        for (const TCHAR* Name : WrapPageKindNames)
            Chooser->AddString(Name);
        Chooser->SetSelectedNum(PAGE_Npc);
        m_pTypeChooser = Chooser;
    }
    else
    {
        delete Chooser;
    }
    NCButton* Button = new NCButton(TEXT("QvUI.control.DefaultButton"), TEXT("QvUI.control.DefaultButton_click"), 0);
    Button->SetControlID(GenerateButtonID);
    Button->SetPosition(0.f, 0.f, 67.f, 19.f);
    if (RegisterChildWindow(Button, WrapChildStyle))
    {
        Button->SetButtonName(FString(TEXT("Generate!")));
        m_pGenerateButton = Button;
    }
    else
    {
        delete Button;
    }
    // The result is not checked: without a server the window still opens, and SendAndReceive
    // returns empty text.
    Connect();
    return 1;
    unguard;
}

INT QvWordWrapperWnd::OnDestroy()
{
    const INT Result = NCWnd::OnDestroy();
    m_pGenerateButton = nullptr;
    m_pTypeChooser = nullptr;
    return Result;
}

void QvWordWrapperWnd::Destroy()
{
    Disconnect();
    NCWnd::Destroy();
}

INT QvWordWrapperWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(QvWordWrapperWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WrapNotifyMsg || static_cast<INT>(wParam) != GenerateButtonID)
        return 0;
    const INT Kind = m_pTypeChooser ? m_pTypeChooser->GetSelectedNum() : PAGE_Npc;
    Convert(WrapInputFolder, WrapOutputFolder, Kind);
    return 1;
    unguard;
}

UBOOL QvWordWrapperWnd::Connect(INT Port)
{
    // An earlier connection is closed first, so a failed attempt leaves the window unconnected
    // rather than on the old socket.
    Disconnect();
    const INT Socket = socket(AF_INET, SOCK_STREAM, 0);
    if (Socket < 0)
        return 0;
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(static_cast<uint16_t>(Port));
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0)
    {
        close(Socket);
        debugf(NAME_Warning, TEXT("QvWordWrapperWnd: no word-break server on port %d; pages get no line breaks"), Port);
        return 0;
    }
    m_nSocket = Socket;
    return 1;
}

void QvWordWrapperWnd::Disconnect()
{
    if (m_nSocket >= 0)
        close(m_nSocket);
    m_nSocket = -1;
}

// Sends the width, the character count and the characters at two bytes each, low byte first, then
// waits for a count and that many characters. Width 300 with a text of two letters makes 4 + 4 + 4
// = 12 bytes. Text past MaxRequestChars is not sent. A failure returns empty text, which
// InsertLineBreaks takes as no breaks.
FString QvWordWrapperWnd::SendAndReceive(const FString& Text, INT Width)
{
    if (!IsConnected())
        return FString();
    const FString Request = Text.Left(MaxRequestChars);
    std::vector<unsigned char> Bytes;
    WrapPutInt(Bytes, Width);
    WrapPutInt(Bytes, Request.Len());
    for (INT Index = 0; Index < Request.Len(); ++Index)
    {
        Bytes.push_back(static_cast<unsigned char>(Request[Index] & 0xFF));
        Bytes.push_back(static_cast<unsigned char>(Request[Index] >> 8));
    }
    unsigned char Reply[ReplyBufferBytes];
    if (!WrapSendAll(m_nSocket, Bytes) || !WrapReceiveAll(m_nSocket, Reply, 4))
    {
        debugf(NAME_Warning, TEXT("QvWordWrapperWnd: the word-break server did not answer; the connection is closed"));
        // A failed exchange can leave the stream in the middle of a message, where the next reply
        // could not be told from the rest of this one. Later calls return empty text until Connect
        // succeeds again.
        Disconnect();
        return FString();
    }
    INT Count = 0;
    std::memcpy(&Count, Reply, 4);
    // The count comes from the server and sets how many bytes go into the fixed Reply buffer, so
    // its range is tested before the read.
    if (Count < 0 || Count > MaxReplyChars || !WrapReceiveAll(m_nSocket, Reply + 4, static_cast<size_t>(Count) * 2))
    {
        debugf(NAME_Warning, TEXT("QvWordWrapperWnd: a word-break reply was malformed; the connection is closed"));
        Disconnect();
        return FString();
    }
    FString Result;
    for (INT Index = 0; Index < Count; ++Index)
        Result += static_cast<TCHAR>(Reply[4 + 2 * Index] | (Reply[5 + 2 * Index] << 8));
    return Result;
}

// Looks for a line of plain text in the page source from m_nCursor on and returns the position
// just after its last character, or -1. Tags from WrapSkippedTags may stand between the
// characters. If the source has two letters, a font tag of 14 characters and two more letters, the
// line of four letters matches at 0, jumps from 2 to 16 and returns 18.
INT QvWordWrapperWnd::FindLineEnd(const FString& Line) const
{
    if (Line.Len() < 2)
        return -1;
    for (INT Start = m_nCursor; Start < m_Document.Len(); ++Start)
    {
        INT Position = Start;
        INT Matched = 0;
        while (Matched < Line.Len() && Position < m_Document.Len())
        {
            // Tags are skipped only after the first character has matched, so a match begins at
            // the text itself. The loop ends with the last character, so a tag right behind the
            // line stays behind the returned position.
            const INT Skip = Matched > 0 ? WrapSkippedTagLength(m_Document, Position) : 0;
            if (Skip > 0)
            {
                Position += Skip;
                continue;
            }
            if (m_Document[Position] != Line[Matched])
                break;
            ++Position;
            ++Matched;
        }
        if (Matched == Line.Len())
            return Position;
    }
    return -1;
}

void QvWordWrapperWnd::RequestWordBreak(const FString& Text, INT Width)
{
    guard(QvWordWrapperWnd::RequestWordBreak);
    InsertLineBreaks(SendAndReceive(Text, Width));
    unguard;
}

// Copies the reply's markers into the document, matching the lines in order, each from where the
// last one ended. For the document abcd and a reply with a marker between ab and cd, End is 2, the
// marker goes in there and the cursor moves to 7. Text after the reply's last marker gets none.
void QvWordWrapperWnd::InsertLineBreaks(const FString& Reply)
{
    const std::u16string_view Lines = Reply.View();
    for (SIZE_T Start = 0;;)
    {
        const SIZE_T Break = Lines.find(BreakMarker, Start);
        if (Break == std::u16string_view::npos)
            break;
        const INT End = m_nCursor < m_Document.Len() ? FindLineEnd(FString(Lines.substr(Start, Break - Start))) : -1;
        if (End < 0)
        {
            // A line that is not found moves the cursor to the end, so the lines after it are not
            // searched for either, until the cursor is set back.
            m_nCursor = m_Document.Len();
        }
        else
        {
            m_Document = m_Document.Left(End) + BreakMarker + m_Document.Mid(End);
            m_nCursor = End + BreakMarkerLength;
        }
        Start = Break + BreakMarkerLength;
    }
}

// One walk over the document: each span from an opening tag to the next closing one is copied
// with its first RepairPasses markers after the opening tag each turned into the close, the
// marker and the opening tag again (as that many passes of one marker per span would). A marker
// inside the opening tag itself is left, so that the copies of the tag bring no new work.
void QvWordWrapperWnd::RepairSpansOf(const TCHAR* Open, const TCHAR* Close)
{
    const std::u16string_view Text = m_Document.View();
    const std::u16string_view CloseTag(Close);
    std::u16string Out;
    SIZE_T Copied = 0;
    for (SIZE_T From = 0;;)
    {
        const SIZE_T Start = Text.find(Open, From);
        const SIZE_T TagEnd = Start == std::u16string_view::npos ? Start : Text.find(u'>', Start);
        const SIZE_T SpanEnd = Start == std::u16string_view::npos ? Start : Text.find(CloseTag, Start);
        if (TagEnd == std::u16string_view::npos || SpanEnd == std::u16string_view::npos)
            break;
        const std::u16string_view OpenTag = Text.substr(Start, TagEnd + 1 - Start);
        SIZE_T Search = TagEnd + 1;
        for (INT Pass = 0; Pass < RepairPasses && Search < SpanEnd; ++Pass)
        {
            // The view is cut at SpanEnd so that a marker outside the span is not found. With the
            // opening tag in 0 to 7, a marker at 10 and the closing tag at 17, the text through 9
            // is copied, the close, marker and opening tag follow, and Copied becomes 15.
            const SIZE_T Marker = Text.substr(0, SpanEnd).find(BreakMarker, Search);
            if (Marker == std::u16string_view::npos)
                break;
            Out.append(Text.substr(Copied, Marker - Copied));
            Out.append(CloseTag);
            Out.append(BreakMarker);
            Out.append(OpenTag);
            Copied = Marker + BreakMarkerLength;
            Search = Copied;
        }
        From = SpanEnd + CloseTag.size();
    }
    if (Copied == 0)
        return;
    Out.append(Text.substr(Copied));
    // Text and OpenTag look into m_Document, so it may be replaced only after the last append.
    m_Document = FString(std::u16string_view(Out));
}

void QvWordWrapperWnd::RepairSpans()
{
    // Font spans go first: for a font span inside a link, the link pass then puts its close and
    // reopening around the tags added here, and the nesting holds.
    RepairSpansOf(TEXT("<font "), TEXT("</font>"));
    RepairSpansOf(TEXT("<a "), TEXT("</a>"));
}

UBOOL QvWordWrapperWnd::ReadHtmlFile(const FString& Path)
{
    ListParser Reader;
    const TCHAR* Text = Reader.ReadHtmlFile(*Path);
    if (!Text)
        return 0;
    FString Document(Text);
    // One pass can leave new pairs: three spaces become two, then one. So it repeats until none is
    // found.
    while (Document.InStr(TEXT("  ")) >= 0)
        Document = Document.Substitute(TEXT("  "), TEXT(" "));
    SetDocument(Document);
    return 1;
}

UBOOL QvWordWrapperWnd::WriteHtmlFile(const FString& Path) const
{
    TArray<BYTE> Bytes;
    for (INT Index = 0; Index < m_Document.Len(); ++Index)
    {
        Bytes.AddItem(static_cast<BYTE>(m_Document[Index] & 0xFF));
        Bytes.AddItem(static_cast<BYTE>(m_Document[Index] >> 8));
    }
    return appSaveArrayToFile(Bytes, *Path, GFileManager, WrapOutputWriteFlags);
}

// The page viewer of the root window's server information window; null without one.
NCHtmlViewer* QvWordWrapperWnd::ServerInfoViewer()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    auto* Info = Root ? Cast<NCServerInfoWnd>(Root->GetNativeWindows().ServerInfoWnd) : nullptr;
    return Info ? Info->GetViewer() : nullptr;
}

void QvWordWrapperWnd::ShowDocument(INT PageKind)
{
    NCParam Param;
    switch (PageKind)
    {
    case PAGE_Npc:
        Param.AddParam(TEXT("HTMLString"), m_Document);
        ExecuteUIEvent(WrapNpcPageEvent, Param.GetText());
        break;
    case PAGE_Petition:
        Param.AddParam(TEXT("HtmlString"), m_Document);
        ExecuteUIEvent(WrapPetitionPageEvent, Param.GetText());
        ExecuteUIEvent(WrapHelpPageEvent, Param.GetText());
        break;
    case PAGE_Help:
        Param.AddParam(TEXT("HtmlString"), m_Document);
        ExecuteUIEvent(WrapHelpPageEvent, Param.GetText());
        break;
    case PAGE_ServerInfo:
        // This kind loads the viewer directly instead of through an event, and shows nothing when
        // there is no such viewer.
        if (NCHtmlViewer* Viewer = ServerInfoViewer())
            Viewer->LoadHtmlFromString(m_Document);
        break;
    default:
        break;
    }
}

// Every entry of the input folder, as the host's file manager lists it (names in any letter case
// found). An entry that cannot be read (a folder too), or whose result cannot be written, is
// logged as such and not counted, rather than logged as a success and counted as converted: a
// failure is never reported as a success.
INT QvWordWrapperWnd::Convert(const FString& InputFolderPath, const FString& OutputFolderPath, INT PageKind)
{
    guard(QvWordWrapperWnd::Convert);
    UBOOL bStarted = 0;
    const TArray<FFoundFile> Entries = GFileManager->FindEntries(*(InputFolderPath + TEXT("\\*.*")), 1, 1, &bStarted);
    if (!bStarted)
        debugf(NAME_Warning, TEXT("QvWordWrapperWnd: the folder %s cannot be read"), *InputFolderPath);
    INT Written = 0;
    for (const FFoundFile& Entry : Entries)
    {
        debugf(TEXT("%s parsing begin....."), *Entry.Name);
        if (!ReadHtmlFile(InputFolderPath + TEXT("\\") + Entry.Name))
        {
            debugf(NAME_Warning, TEXT("%s could not be read; skipped"), *Entry.Name);
            continue;
        }
        ShowDocument(PageKind);
        // Works only on markers already in the document, so they have to be inserted before this
        // call, and the file has to be written after it.
        RepairSpans();
        const UBOOL bWritten = WriteHtmlFile(OutputFolderPath + TEXT("\\") + Entry.Name);
        // Sets the search back to the start for the next page. It stands before the test of the
        // write result so that a failed write does not skip it.
        m_nCursor = 0;
        if (!bWritten)
        {
            debugf(NAME_Warning, TEXT("%s could not be written"), *Entry.Name);
            continue;
        }
        ++m_nConverted;
        ++Written;
        debugf(TEXT("%s parsing SUCCESS!!"), *Entry.Name);
    }
    return Written;
    unguard;
}

// The console's receivers of HTML pages: NPC, item and quest dialogs (or, in an NPC zoom zone,
// the page's lines shown one by one as screen messages), tutorial pages and the board window;
// and the routing of the link texts that the player clicks in pages.
#include "Console/NConsoleWnd.h"

#include "GameEngine.h"
#include "Handlers/HtmlEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlFrame.h"
#include "Html/NCHtmlViewer.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "ParamStack.h"
#include "Parse.h"

#include <iterator>

namespace
{
// The most characters kept of one token as written in the link. The cut comes before a form value
// is looked up, so it does not shorten that value.
constexpr INT BypassTokenLength = 256;
// The joined bypass text's buffer, terminator included.
constexpr INT BypassBuffer = 1024;
// Eight commands and one address, in that order.
constexpr INT BoardValues = 9;
// The order is the order of the ten numbers in the message: OnExShowScreenMessage pairs keys and
// numbers by index. A change here must be matched in DisplayNextNpcHtmlScreenMsg and in the
// receivers' type patterns.
const TCHAR* const ScreenMessageKeys[] = {TEXT("MsgType"), TEXT("MsgNo"), TEXT("WindowType"), TEXT("FontSize"),
                                          TEXT("FontType"), TEXT("MsgColor"), TEXT("ShadowType"),
                                          TEXT("BackgroundType"), TEXT("LifeTime"), TEXT("AnimationType")};

void RaiseWithText(INT EventID, const TCHAR* Key, const FString& Text)
{
    NCParam Param;
    Param.AddParam(Key, Text);
    ExecuteUIEvent(EventID, Param.GetText());
}
}

// Mode and zone together choose the way. Mode 0 opens a dialog and never starts the zoom. In the
// zoom zone modes 2 and 3 start the zoom and still open a dialog, while mode 1 starts it and shows
// the page line by line. Outside the zone each mode opens a dialog.
void NConsoleWnd::ReceiveHtmlMessage(INT Mode, const FString& Html, INT ItemID)
{
    guard(NConsoleWnd::ReceiveHtmlMessage);
    const UBOOL bZoomZone = IsCompassZone12();
    if (Mode != 0 && bZoomZone)
        StartNpcZoomMode();
    const UBOOL bDialog = Mode == 0 || Mode == 2 || Mode == 3 || !bZoomZone;
    if (bDialog)
    {
        PlayConsoleSound(HtmlDialogOpenSound);
        // Item id 0 means an NPC page, a positive id an item page. A negative id raises neither
        // pair of events.
        if (ItemID == 0)
        {
            // The page text is sent before the show event, so it has been delivered by the time
            // the window is told to show.
            RaiseWithText(NpcHtmlStringEvent, TEXT("HTMLString"), Html);
            ExecuteUIEvent(NpcHtmlShowEvent, FString());
        }
        else if (ItemID > 0)
        {
            const TCHAR* Name = GetItemName(ItemID);
            // An item without a name gets an empty title, as a null name must not reach FString.
            RaiseWithText(ItemHtmlTitleEvent, TEXT("Title"), Name ? FString(Name) : FString());
            RaiseWithText(ItemHtmlStringEvent, TEXT("HTMLString"), Html);
            ExecuteUIEvent(ItemHtmlShowEvent, FString());
        }
        return;
    }
    if (Mode == 1)
    {
        LoadStringsFromHTML(Html);
        DisplayNextNpcHtmlScreenMsg();
    }
    unguard;
}

void NConsoleWnd::ReceiveQuestHtmlMessage(INT Mode, const FString& Html, INT QuestID)
{
    guard(NConsoleWnd::ReceiveQuestHtmlMessage);
    const UBOOL bZoomZone = IsCompassZone12();
    if (Mode != 0 && bZoomZone)
        StartNpcZoomMode();
    // The same choice as in ReceiveHtmlMessage. The quest id goes out only with the dialog, as a
    // third event after the show event.
    if (Mode == 0 || Mode == 2 || Mode == 3 || !bZoomZone)
    {
        PlayConsoleSound(HtmlDialogOpenSound);
        RaiseWithText(QuestHtmlStringEvent, TEXT("HTMLString"), Html);
        ExecuteUIEvent(QuestHtmlShowEvent, FString());
        NCParam Param;
        Param.AddParam(TEXT("QuestID"), QuestID);
        ExecuteUIEvent(QuestHtmlIDEvent, Param.GetText());
        return;
    }
    if (Mode == 1)
    {
        LoadStringsFromHTML(Html);
        DisplayNextNpcHtmlScreenMsg();
    }
    unguard;
}

// Parses the page and loads its first HTML element into a new frame, which then collects the lines
// that DisplayNextNpcHtmlScreenMsg shows. A page without such an element leaves the earlier frame
// and cursor as they were.
void NConsoleWnd::LoadStringsFromHTML(const FString& Html)
{
    guard(NConsoleWnd::LoadStringsFromHTML);
    ListParser Reader;
    HtmlElementList* List = Reader.CreateElementList(*Html);
    for (INT Index = 0; Index < List->Num(); ++Index)
    {
        if ((*List)[Index]->Kind != HTML)
            continue;
        // Rewinds the cursor and releases the old frame's content; this must come before the
        // delete, because it still uses the frame.
        ResetNpcHtmlParser();
        delete m_pNpcHtmlFrame;
        m_pNpcHtmlFrame = new NCHtmlFrame(nullptr, nullptr);
        m_pNpcHtmlFrame->LoadHtml(*List, Index, 0);
        m_pNpcHtmlFrame->LoadStringsFromHTML();
        // Only the first HTML element counts; a second one would replace the frame just loaded.
        break;
    }
    // The parser hands out the list as a pointer, and it is freed here whether or not an HTML
    // element was found.
    DeleteHtmlElementList(List);
    ClearHtmlPageState();
    unguard;
}

// Leaves m_pNpcHtmlFrame set: LoadStringsFromHTML deletes and replaces the frame after this call.
void NConsoleWnd::ResetNpcHtmlParser()
{
    m_nNpcScreenMsgCursor = 0;
    if (m_pNpcHtmlFrame)
        m_pNpcHtmlFrame->Release();
}

// Null before a page has been loaded. The pointer leads into the current frame, so it must not be
// kept across a call to LoadStringsFromHTML, which deletes that frame.
const TArray<FHtmlPageString>* NConsoleWnd::GetNpcScreenLines() const
{
    return m_pNpcHtmlFrame ? &m_pNpcHtmlFrame->GetPageStrings() : nullptr;
}

// No frame counts as ended. With three lines the cursor values 0 to 2 still have a line to show,
// and 3 means the end.
INT NConsoleWnd::IsNpcZoomModeEnded() const
{
    return !m_pNpcHtmlFrame || m_nNpcScreenMsgCursor >= m_pNpcHtmlFrame->GetPageStrings().Num();
}

// Shows the line under the cursor and moves on by one; returns 0 when no line is left. It packs
// the line into a stack laid out like a screen message, so both share OnExShowScreenMessage.
INT NConsoleWnd::DisplayNextNpcHtmlScreenMsg()
{
    guard(NConsoleWnd::DisplayNextNpcHtmlScreenMsg);
    if (IsNpcZoomModeEnded())
        return 0;
    const TArray<FHtmlPageString>& Lines = m_pNpcHtmlFrame->GetPageStrings();
    const FHtmlPageString& Line = Lines[m_nNpcScreenMsgCursor];
    // The type is 2 while another line follows and 1 for the last: a page of three lines gives 2,
    // 2, 1.
    const INT MsgType = m_nNpcScreenMsgCursor + 1 < Lines.Num() ? 2 : 1;
    // In the order of ScreenMessageKeys: WindowType is 9, MsgColor is the line's own color and
    // AnimationType is 11.
    const INT Values[] = {MsgType, 0, 9, 0, 0, static_cast<INT>(Line.Color), 0, 0, 0, 11};
    QvParamStack Stack;
    for (INT Value : Values)
        Stack.PushBack(static_cast<SQWORD>(Value));
    Stack.PushBack(Line.Text);
    // The line is shown before the cursor moves on: a handler of the event that asks sees this
    // line as the current one.
    OnExShowScreenMessage(Stack, 1);
    ++m_nNpcScreenMsgCursor;
    return 1;
    unguard;
}

void NConsoleWnd::OnExShowScreenMessage(QvParamStack& Stack, INT bNpcString)
{
    guard(NConsoleWnd::OnExShowScreenMessage);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExShowScreenMessage"));
    INT Numbers[std::size(ScreenMessageKeys)] = {};
    // All ten numbers and the text are read before validity is tested once, so a short or mistyped
    // message raises no event at all.
    for (INT& Number : Numbers)
        Number = Values.ReadInt();
    const FString Message = Values.ReadText();
    if (!Values.IsValid())
        return;
    NCParam Param;
    for (INT Index = 0; Index < static_cast<INT>(std::size(ScreenMessageKeys)); ++Index)
        Param.AddParam(ScreenMessageKeys[Index], Numbers[Index]);
    Param.AddParam(TEXT("Msg"), Message);
    // bNpcString changes only the event id; the parameters are the same for both events.
    ExecuteUIEvent(bNpcString ? ExShowScreenMessageNpcStringEvent : ExShowScreenMessageEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExShowScreenMessageNPCString(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExShowScreenMessageNPCString);
    OnExShowScreenMessage(Stack, 0);
    unguard;
}

void NConsoleWnd::ReceiveTutorialShowHtml(INT Kind, const FString& Text)
{
    guard(NConsoleWnd::ReceiveTutorialShowHtml);
    // For kind 1 the text is the page itself, for kind 2 it names the file to show. Other kinds do
    // nothing.
    if (Kind == 1)
        SendEventTutorialShowHtmlString(1, Text);
    else if (Kind == 2)
        ShowHtmlViewer(2, Text);
    unguard;
}

void NConsoleWnd::SendEventTutorialShowHtmlString(INT ViewerType, const FString& Html)
{
    NCParam Param;
    Param.AddParam(TEXT("ViewerType"), ViewerType);
    Param.AddParam(TEXT("HtmlString"), Html);
    ExecuteUIEvent(TutorialHtmlStringEvent, Param.GetText());
}

void NConsoleWnd::ShowHtmlViewer(INT ViewerType, const FString& File)
{
    NCParam Param;
    Param.AddParam(TEXT("ViewerType"), ViewerType);
    Param.AddParam(TEXT("HtmlFile"), File);
    ExecuteUIEvent(TutorialHtmlFileEvent, Param.GetText());
}

void NConsoleWnd::ReceiveTutorialCloseHtml()
{
    guard(NConsoleWnd::ReceiveTutorialCloseHtml);
    ExecuteUIEvent(TutorialCloseHtmlEvent, FString());
    unguard;
}

void NConsoleWnd::SendUIEvent_ArriveTutorial(INT Type, INT TutorialID)
{
    // The tutorial's name comes from the game data, so without it the event is dropped with a
    // warning.
    if (!GQvGameData)
    {
        debugf(NAME_Warning, TEXT("NConsoleWnd::SendUIEvent_ArriveTutorial: no game data for tutorial %d"), TutorialID);
        return;
    }
    NCParam Param;
    Param.AddParam(TEXT("ID"), TutorialID);
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("Name"), GQvGameData->GetTutorialName(TutorialID));
    ExecuteUIEvent(ArriveTutorialEvent, Param.GetText());
}

// Reports an event only while one of its bits is set in the mask, then flips its bits there. For a
// single bit this means one report: mask 6 and event 2 leave mask 4, and the next event 2 is
// ignored.
void NConsoleWnd::ReportTutorialEvent(INT EventBits)
{
    if (!(EventBits & m_nTutorialEventMask))
        return;
    if (m_pEngine)
    {
        QvParamStack Stack;
        Stack.PushBack(static_cast<SQWORD>(EventBits));
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTutorialClientEvent"), Stack);
    }
    m_nTutorialEventMask ^= EventBits;
}

// Without bOK the event carries the OK value alone. Otherwise the texts are added under numbered
// keys, and a board with too few texts is still shown, with a warning in the log.
void NConsoleWnd::ShowBoardPacket(INT bOK, QvParamStack& Stack)
{
    guard(NConsoleWnd::ShowBoardPacket);
    NCParam Param;
    Param.AddParam(TEXT("OK"), bOK ? 1 : 0);
    if (bOK)
    {
        // The texts that came, up to the first missing one or value of another kind.
        Stack.Restart();
        INT Count = 0;
        for (; Count < BoardValues && Stack.Remaining() > 0 && Stack.IsNextText(); ++Count)
        {
            // Counts 0 to 7 give the keys Command1 to Command8, and count 8 gives Address.
            const FString Key =
                Count < BoardValues - 1 ? FString::Printf(TEXT("Command%d"), Count + 1) : FString(TEXT("Address"));
            Param.AddParam(Key, Stack.TopText());
        }
        if (Count < BoardValues)
            debugf(NAME_Warning, TEXT("NConsoleWnd::ShowBoardPacket: the board carries %d of its %d texts"), Count,
                   BoardValues);
    }
    ExecuteUIEvent(ShowBoardEvent, Param.GetText());
    unguard;
}

// Takes the view type from the viewer, or 0 when there is none.
INT NConsoleWnd::ControllerExecution(const FString& Text, FHtmlActionViewer* Viewer)
{
    return ControllerExecution(Text, Viewer, Viewer ? Viewer->GetViewType() : 0);
}

// Handles link texts that start with BYPASS and passes others on to m_pConsole. For "BYPASS -h
// menu $qty", with 5 in the form field qty, the text sent is "menu 5". Returns 0 when there is no
// token to send, 1 after a request and 2 after a request whose link held -h.
INT NConsoleWnd::ControllerExecution(const FString& Text, FHtmlActionViewer* Viewer, INT ViewType)
{
    guard(NConsoleWnd::ControllerExecution);
    const TCHAR* Stream = *Text;
    if (!ParseCommand(&Stream, TEXT("BYPASS")))
        return m_pConsole ? m_pConsole->ControllerExecution(Text, Viewer, ViewType) : 0;
    FString Joined;
    UBOOL bAny = 0;
    UBOOL bHide = 0;
    FString Token;
    while (ParseToken(Stream, Token, 0))
    {
        bAny = 1;
        Token = Token.Left(BypassTokenLength);
        // Only the first -h is taken as the flag; a second one is sent like an ordinary token.
        if (!bHide && Token.Equals(TEXT("-h")))
        {
            bHide = 1;
            continue;
        }
        if (Token.Len() > 0 && Token[0] == TEXT('$'))
        {
            // A token with a leading dollar sign names a form field and is replaced by its value.
            // With no viewer or an empty value the token is dropped, and no extra space is left
            // behind.
            Token = Viewer ? Viewer->GetFormValue(Token.Mid(1)) : FString();
            if (Token.IsEmpty())
                continue;
        }
        // The length after adding the token and, unless it is the first, a space. With 1000
        // characters joined, a token of 22 gives 1023 and fits, while one of 23 gives 1024 and
        // stops the loop. The tokens joined so far are still sent.
        const INT Needed = Joined.Len() + (Joined.IsEmpty() ? 0 : 1) + Token.Len();
        if (Needed > BypassBuffer - 1)
            break;
        if (!Joined.IsEmpty())
            Joined += TEXT(" ");
        Joined += Token;
    }
    // A bare BYPASS sends nothing. If there were tokens but none was joined, as with -h alone, the
    // request goes out with an empty text.
    if (!bAny)
        return 0;
    QvParamStack Stack;
    Stack.PushBack(Joined);
    // The view type decides which of the two requests carries the text, so pages in tutorial views
    // answer through the tutorial request.
    if (NCHtmlViewer::CheckTutorialViewType(ViewType))
        RequestTutorialBypassToServer(Stack);
    else
        RequestBypassToServer(Stack);
    return bHide ? 2 : 1;
    unguard;
}

INT NConsoleWnd::RequestBypassToServer(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestBypassToServer);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBypassToServer"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestTutorialBypassToServer(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestTutorialBypassToServer);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTutorialBypassToServer"), Stack)
                     : 0;
    unguard;
}

namespace
{
// Messages received under this name use the plain screen message event, while the lines of a zoom
// mode page pass 1 and use the other one.
void InvokeShowScreenMessage(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*)
{
    Console.OnExShowScreenMessage(Stack, 0);
}

void InvokeShowBoard(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // The board's values follow "ok" on the message; the receiver reads them from their own stack.
    NCReceiverValues Values(Stack, Name);
    const INT bOK = Values.ReadInt();
    QvParamStack Board;
    while (Values.IsValid() && Values.Remaining() > 0)
        Board.PushBack(Values.ReadText());
    // One value that cannot be read drops the whole message, so a partly read board is never
    // shown.
    if (Values.IsValid())
        Console.ShowBoardPacket(bOK, Board);
}

// The constant exists for its initializer, which registers the receivers during static
// initialization. The screen message patterns must stay at ten numbers and a text, as
// OnExShowScreenMessage reads them.
const UBOOL HtmlReceiversRegistered = [] {
    for (const FReceiverEntry& Entry :
         {ArgsReceiver<&NConsoleWnd::ReceiveHtmlMessage>(TEXT("ReceiveHtmlMessage")),
          ArgsReceiver<&NConsoleWnd::ReceiveQuestHtmlMessage>(TEXT("ReceiveQuestHtmlMessage")),
          ArgsReceiver<&NConsoleWnd::ReceiveTutorialShowHtml>(TEXT("ReceiveTutorialShowHtml")),
          ArgsReceiver<&NConsoleWnd::ReceiveTutorialCloseHtml>(TEXT("ReceiveTutorialCloseHtml")),
          ArgsReceiver<&NConsoleWnd::SetTutorialEventMask>(TEXT("SetTutorialEventMask")),
          FReceiverEntry{TEXT("OnExShowScreenMessage"), TEXT("iiiiiiiiiit"), &InvokeShowScreenMessage},
          StackReceiver<&NConsoleWnd::OnExShowScreenMessageNPCString>(TEXT("OnExShowScreenMessageNPCString"),
                                                                      TEXT("iiiiiiiiiit")),
          FReceiverEntry{TEXT("ShowBoardPacket"), TEXT("i+"), &InvokeShowBoard}})
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

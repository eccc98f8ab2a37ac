// QvWordWrapperWnd: the tool window of the Thai HTML word-wrap mode, a top-level window in the
// middle of the screen that the console makes at start-up in that mode only. Its Generate button
// converts every page of the input folder: the page is shown in the UI so that the layout lays
// it out, the word-break server on the local machine (TCP, 127.0.0.1 only) answers each run of
// text with its line ends, "<br1>" markers are inserted at those ends in the page source, FONT
// and A spans are closed and reopened around the markers, and the page is written to the output
// folder.
//
// Protocol (little-endian): request width, count n, n UTF-16 characters (at most
// MaxRequestChars); reply count m (0 to MaxReplyChars), m characters with "<br1>" where lines
// end. A reply that breaks off, or a count out of range, gives no markers.
#pragma once

#include "Window/NCWnd.h"

#include <string>

class NCButton;
class NCComboBox;
class NCHtmlViewer;

class PANDREL_API QvWordWrapperWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(QvWordWrapperWnd, NCWnd)

public:
    static constexpr INT WordBreakPort = 7778;
    static constexpr INT MaxRequestChars = 1023;
    static constexpr INT ReplyBufferBytes = 4096;
    static constexpr INT MaxReplyChars = (ReplyBufferBytes - 4) / 2;
    static constexpr INT RepairPasses = 20;
    static constexpr INT GenerateButtonID = static_cast<INT>(0xFF330001);
    static constexpr INT TypeChooserID = static_cast<INT>(0xFF330002);

    // The kinds of page the chooser offers, in its order.
    enum EPageKind
    {
        PAGE_Npc,
        PAGE_Petition,
        PAGE_Help,
        PAGE_ServerInfo,
    };

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // The chooser and the Generate button, then the connection to the word-break server.
    INT OnCreate() override;
    INT OnDestroy() override;
    // The connection closes with the window.
    void Destroy() override;

    // Connects to the server on the local machine; false (no connection) when it cannot.
    UBOOL Connect(INT Port = WordBreakPort);
    void Disconnect();
    UBOOL IsConnected() const { return m_nSocket >= 0; }

    // Sends one run of text laid out at Width and inserts "<br1>" into the document after each
    // line that the reply ends (not after the last line).
    void RequestWordBreak(const FString& Text, INT Width);
    // The markers of one reply: after each line before a "<br1>" of the reply, found in the
    // document from the cursor on.
    void InsertLineBreaks(const FString& Reply);
    // One exchange; the reply's text, empty for no answer.
    FString SendAndReceive(const FString& Text, INT Width);
    // Closes FONT and A spans before each marker inside them (after the opening tag, at most
    // RepairPasses a span) and opens them again after it.
    void RepairSpans();

    // Converts every entry of the input folder into the output folder as the page kind, through
    // the host's file manager (folder and file names found in any letter case; a link in the
    // output folder is replaced, not written through); returns how many were written.
    INT Convert(const FString& InputFolder, const FString& OutputFolder, INT PageKind);
    // Reads a UTF-16LE page into the document (pairs of spaces reduced to one); false when it
    // cannot be read.
    UBOOL ReadHtmlFile(const FString& Path);
    // Writes the document as UTF-16LE without a byte-order mark through the host's file manager;
    // false when it cannot be written.
    UBOOL WriteHtmlFile(const FString& Path) const;

    void SetDocument(const FString& Text)
    {
        m_Document = Text;
        m_nCursor = 0;
    }
    const FString& GetDocument() const { return m_Document; }
    INT GetConvertedCount() const { return m_nConverted; }

private:
    // Finds the line in the document from the cursor, skipping "<a ", "<font", "</a" and "</f"
    // tags; the position just after its last character, or -1.
    INT FindLineEnd(const FString& Line) const;
    void RepairSpansOf(const TCHAR* Open, const TCHAR* Close);
    // Shows the document in the UI as the page kind, which lays it out.
    void ShowDocument(INT PageKind);
    static NCHtmlViewer* ServerInfoViewer();

    NCComboBox* m_pTypeChooser = nullptr;
    NCButton* m_pGenerateButton = nullptr;
    INT m_nSocket = -1;
    INT m_nConverted = 0;
    FString m_Document;
    INT m_nCursor = 0;
};

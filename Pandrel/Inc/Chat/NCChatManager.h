// NCChatManager and NCXMLChatManager: the chat system of the client, owned by the console and
// ticked once per frame. Every typed or submitted line enters at ProcessChatLine: plain chat
// gets its chat type from the tab it was typed in or a prefix character, whispers name their
// partner, builder commands go to the server or the client, and flood-checked lines count
// towards the chat limit.
#pragma once

#include "Core.h"
#include "Chat/NCChatMark.h"
#include "Chat/NCChatWhisperInfo.h"
#include "Chat/NConsoleCmdParser.h"

class FArchive;
class NCChatConsole;
class NCChatListBox;
class NCWnd;

// The say types of the server protocol that typed chat can choose.
enum EChatType : INT
{
    CHAT_Normal = 0,
    CHAT_Exclamation = 1,
    CHAT_Whisper = 2,
    CHAT_Party = 3,
    CHAT_Clan = 4,
    CHAT_Asterisk = 7,
    CHAT_Trade = 8,
    CHAT_Alliance = 9,
    CHAT_DoubleBackquote = 15,
    CHAT_Backquote = 16,
    CHAT_Percent = 17,
    CHAT_Caret = 20,
    CHAT_Ampersand = 25,
};

// The whisper prefix, as the recall writes it.
inline constexpr TCHAR WhisperPrefix = u'"';

class PANDREL_API NCChatManager
{
public:
    DECLARE_GMALLOC_NEW

    // A completed chat line is cut at this many characters.
    static constexpr INT MaxSentenceLength = 2047;

    // The chat asks Console of the client; null asks the game's console.
    explicit NCChatManager(NCChatConsole* Console = nullptr);
    virtual ~NCChatManager();

    // A typed or submitted line from the chat tab of TabKind.
    void ProcessChatLine(const FString& Line, INT TabKind);
    // Sends a line of plain chat.
    void ProcessNonCommandChatString(const FString& Line, INT TabKind);
    // The line with its predefined variables replaced by names; links stay as typed.
    FString CompleteSentenceWithoutPDV(const FString& Line);
    // A builder command line for the server (0x10000000) or the client (0x10000001).
    void ExecuteBuilderUnrealCommand(INT Type, const FString& Line);
    // A chat command of the command table; the parser stands behind its word.
    void ExecuteCommand(INT Type);
    // The chat command of a UI action's name, run on the action name and the argument text.
    void ExecuteCommandFromAction(const FString& Action, const FString& Arguments);

    // Whisper partner recall (UI event 560 shows the chosen partner in the chat line).
    void AddWhisperName(const FString& Name) { m_WhisperInfo.AddWhisperName(Name); }
    void ClearWhisperName() { m_WhisperInfo.Clear(); }
    void AttachWhisperName();
    void ChangeWhisperName(UBOOL bOlder);
    // The chat edit box's whisper keys: 3 the whisper prefix typed alone, 4 Up, 5 Down.
    void OnChatEditBox(INT Kind);

    // Counts whole seconds and drains the flood marks once for each.
    virtual void Tick(FLOAT DeltaSeconds);
    INT GetElapsedSeconds() const { return m_nElapsedSeconds; }
    NCChatMark& GetChatMark() { return m_ChatMark; }
    const NCChatWhisperInfo& GetWhisperInfo() const { return m_WhisperInfo; }

    // Styled pieces of one pending chat line: style 1 plain text, 3 coloured text (colour ARGB,
    // flag the underline). AddStyledMessage returns the new piece's index.
    INT AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag);
    void ClearStyledMessage() { m_StyledMessages.Empty(); }
    // "On" in green for a set flag, "Off" in red otherwise.
    static void GetOnOffStrAndColor(UBOOL bOn, FString& Text, DWORD& Color);
    // Shows the pending pieces as one line and clears them.
    virtual void PrintStyledMessage() {}

protected:
    NCChatConsole& Console() const;

    struct FStyledMessage
    {
        INT Style;
        DWORD Color;
        INT Flag;
        FString Text;
    };
    TArray<FStyledMessage> m_StyledMessages;

private:
    // Sends a chat line; flood-checked types count first and are held while chat is limited.
    void SendChecked(INT Type, const FString& Body, const FString& Target, UBOOL bFloodChecked);
    void SendWhisper(const FString& Text);
    void ShowWhisperName(const FString& Name);
    FString CompleteRun(const FString& Run, UBOOL bLineStart);

    NCChatConsole* m_pConsole;
    INT m_nElapsedSeconds = 0;
    FLOAT m_fSecondFraction = 0.f;
    NCChatMark m_ChatMark;
    NConsoleCmdParser m_Parser;
    NCChatWhisperInfo m_WhisperInfo;
};

// A creature whose chat balloon shows a line: its id and when (in the manager's elapsed
// seconds) the text was last set.
class NCChatMsgInfo
{
public:
    INT GetCreatureID() const { return m_iCreatureID; }
    void SetCreatureID(INT ID) { m_iCreatureID = ID; }
    INT GetTimeStamp() const { return m_iTimeStamp; }
    void SetTimeStamp(INT Seconds) { m_iTimeStamp = Seconds; }

private:
    INT m_iCreatureID = 0;
    INT m_iTimeStamp = 0;
};

// The chat manager of the XML-defined chat windows. Arriving chat and system lines go to the
// chat window's script as UI events (540 for its tabs, 1920 and 1930 for say lines, 1600 for
// match chat, 4070 for type 21); the script places them into its list boxes. Lines for the
// chat window can be captured into a file of the client's log folder.
class PANDREL_API NCXMLChatManager : public NCChatManager
{
public:
    // The chat window's list boxes, in the order of their names.
    enum EChatListBox : INT
    {
        CLB_Normal,
        CLB_Trade,
        CLB_Party,
        CLB_Clan,
        CLB_Ally,
        CLB_System,
        CLB_Count,
    };
    // The folder the capture files are written into.
    static const TCHAR* const CaptureFolder;
    // A balloon line is shown this long.
    static constexpr INT BalloonSeconds = 5;

    using NCChatManager::NCChatManager;
    ~NCXMLChatManager() override;

    // Finds the chat window, its six list boxes and its edit box by name, gives the list boxes
    // their debug levels and makes the edit box's input method the chat's.
    void InitChatWndInfo();
    // One arriving chat line: the speaker's id and name, the text, the chat type, the relation
    // and level bytes of a whisper, and the speaker's class id.
    void AddChatMessage(INT SpeakerID, const FString& Name, const FString& Text, INT Type, INT Relation, INT Level,
                        INT ClassID);
    // A system line: message type 6 is a say line (UI events 1920 and 1930); any other type with
    // a text goes to the chat window as type 5.
    void AddSystemMessage(const FString& Text, INT SystemMsgIndex, INT MessageType);
    // The pending styled pieces joined into one line, shown as a notice (id -1, type 2).
    void PrintStyledMessage() override;
    // UI event 540 for the chat window (captured when capturing); a null Filtered adds no
    // "FilteredMsg".
    void SendMessageToChatWndScript(const FString& Text, INT Type, INT SystemMsgIndex, INT MessageType,
                                    const FString* Filtered, INT Relation, INT Level);
    // Whether the speaker's name of a chat type becomes a link.
    static UBOOL NeedToMakeTextLink(INT Type);

    // The chat window's resizing: its grip and its list boxes' grips.
    void EnableChatWndResizing(UBOOL bEnable);
    UBOOL IsChatWndResizing() const { return m_bResizing; }
    void ClearAll();
    // "normal", "trade", "party", "clan", "ally" or "system" and a level, or a level for all, or
    // nothing to step all of them.
    void ShowDebug(const FString& Arguments);
    INT GetDebugLevel(INT ListBox) const { return m_DebugLevels[ListBox]; }
    NCChatListBox* GetChatListBox(INT ListBox) const { return m_ChatListBoxes[ListBox]; }

    // A label and its switch's state as one notice.
    void AddSimpleOnOffMessage(const FString& Label, UBOOL bOn);

    // The speaker's chat balloon text; it goes when more than BalloonSeconds have passed.
    void SetChatStringToPawn(INT SpeakerID, const FString& Text);
    const TArray<NCChatMsgInfo>& GetChatMsgInfos() const { return m_ChatMsgInfos; }
    // Counts seconds as the chat manager does and ends the balloons that are due.
    void Tick(FLOAT DeltaSeconds) override;

    // The text capture of the chat window's lines. OpenTextCapture takes a name or builds one from
    // the date and the player's name; false when already capturing or when the file cannot be
    // written.
    UBOOL IsTextCapturing() const { return m_bCapturing; }
    UBOOL OpenTextCapture(const FString& Name);
    UBOOL CloseTextCapture();
    UBOOL CaptureString(const FString& Text);
    const FString& GetCaptureFileName() const { return m_CaptureFileName; }

private:
    // A line for the chat window's say list (UI events 1920, then 1930).
    void SendSayLine(INT SayType, const FString& Message);
    void SendTypedLine(INT EventID, INT Type, const FString& Message);
    // A whisper's relation and level as its line shows them.
    void AdjustWhisperSpeaker(INT SpeakerID, const FString& Name, INT& Relation, INT& Level) const;
    // The speaker's name as a user link in Color.
    FString MakeSpeakerLink(INT SpeakerID, const FString& Name, DWORD Color, INT Relation, INT Level,
                            INT ClassID) const;
    void ApplyDebugLevels();

    NCWnd* m_pChatWnd = nullptr;
    NCChatListBox* m_ChatListBoxes[CLB_Count] = {};
    INT m_DebugLevels[CLB_Count] = {};
    UBOOL m_bResizing = 0;
    TArray<NCChatMsgInfo> m_ChatMsgInfos;
    UBOOL m_bCapturing = 0;
    FArchive* m_pCaptureFile = nullptr;
    FString m_CaptureFileName;
};

// Login refusals and blocked accounts: each reason code becomes its message, error screen and
// sound, and the player goes back to the login screen (or stays in the card key screen).
#include "GameData.h"
#include "Log.h"
#include "ServerManager.h"
#include "Console/LoginEventIDs.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Tools/NConsoleManager.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEvent.h"

#include <initializer_list>

namespace
{
// Maps a refusal code or a set of blocked-account flags to system message ids through constant
// tables, then hands the resulting text to the UI as events. Server messages enter through the
// receivers at the end, which unpack the stack and call the matching NConsoleWnd method. The
// RefuseLogOn methods compose and print the text, choose the next UI state, raise the error event
// and finally step back the GM server change. The blocked-account methods go to the login screen
// first and then show at most one notice.
constexpr INT RefusalNoScreen = -1;
constexpr UINT RefusalCardKeyRetry = 31;
constexpr UINT RefusalStayOnScreen = 15;
constexpr INT RefusalCardKeyPrompt = 5069;
constexpr INT RefusalSound = 21;
// The same text that code 7 gets from the Refusals table.
constexpr INT RefusalAccountSuspended = 455;
// Base of a run of 32 ids, one per bit of the key: bit 0 shows 5300 and bit 31 shows 5331.
constexpr INT BlockedReasonFirstMessage = 5300;
constexpr INT BlockedKoreanKey = 2048;
constexpr INT BlockedKoreanMessage = 6205;
// ShowLoginErrorFlash looks up no id above this one; it sends an empty text instead.
constexpr INT LastSystemMessage = 9999;

// The messages joined into a refusal's text and its error screen.
struct FRefusal
{
    // An initializer_list does not own its elements. The lists stay valid because the rows are
    // initialised in place in a static table; a row assembled elsewhere from temporary lists would
    // dangle.
    std::initializer_list<UINT> Codes;
    std::initializer_list<INT> Messages;
    INT ErrorScreen;
};

// Each row gives either messages or an error screen, and no code stands in two rows. A code
// without a row, such as 34, has no text and no screen, but still sends the player to the login
// screen.
const FRefusal Refusals[] = {
    {{1}, {448}, RefusalNoScreen},
    {{2, 3}, {449, 450}, RefusalNoScreen},
    {{4, 6, 8, 9, 10, 11, 13, 14}, {461, 462, 463}, RefusalNoScreen},
    {{5}, {453, 5017}, RefusalNoScreen},
    {{7}, {455}, RefusalNoScreen},
    {{12}, {5018}, RefusalNoScreen},
    {{15}, {}, 1650},
    {{16}, {457}, RefusalNoScreen},
    {{17}, {396}, RefusalNoScreen},
    {{18}, {458, 459, 460}, RefusalNoScreen},
    {{19}, {398}, RefusalNoScreen},
    {{20}, {399}, RefusalNoScreen},
    {{21}, {461}, RefusalNoScreen},
    {{22}, {621}, RefusalNoScreen},
    {{30}, {756}, RefusalNoScreen},
    {{31}, {1243}, RefusalNoScreen},
    {{32}, {5021}, RefusalNoScreen},
    {{33}, {1340}, RefusalNoScreen},
    {{35}, {1407}, RefusalNoScreen},
    {{36}, {}, 5029},
    {{37}, {}, 5032},
    {{38}, {}, 5033},
    {{39}, {}, 5034},
    {{40}, {}, 5035},
    {{41}, {}, 5038},
    {{42}, {2153}, RefusalNoScreen},
    {{43}, {6010}, RefusalNoScreen},
    {{46}, {}, 5064},
    {{47}, {}, 3096},
    {{48}, {}, 3097},
    {{49}, {}, 3098},
    {{50}, {}, 5065},
    {{51}, {}, 3100},
    {{52}, {}, 3101},
    {{53}, {}, 5066},
    {{54}, {}, 5067},
    {{55}, {}, 3104},
    {{56}, {}, 3105},
    {{59}, {6051}, RefusalNoScreen},
    {{72}, {6058}, RefusalNoScreen},
    {{73}, {3687}, RefusalNoScreen},
    {{74}, {3709}, RefusalNoScreen},
    {{75}, {6097}, RefusalNoScreen},
    {{77}, {}, 5332},
    {{79}, {4503}, RefusalNoScreen},
    {{80}, {6836}, RefusalNoScreen},
    {{210}, {6108}, RefusalNoScreen},
    {{211}, {6109}, RefusalNoScreen},
};

// Indexed by code minus FirstPlatformError, so the order is fixed: 100001 is the first name and
// 100019 the last. The nullptr holds the place of 100018, which has no name; removing it would
// shift the entry after it.
const TCHAR* const PlatformErrorNames[] = {
    TEXT("LEC_ZJFAIL_AUTHPLAYGAME"),
    TEXT("LEC_ZJFAIL_DUPACCOUNT"),
    TEXT("LEC_ZJFAIL_APPTOKEN_REQ"),
    TEXT("LEC_ZJFAIL_APPTOKEN_ACK"),
    TEXT("LEC_ZQFAIL_LOGINSTEPINIT"),
    TEXT("LEC_ZQFAIL_GSLOGIN_REQ"),
    TEXT("LEC_ZQFAIL_GSLOGIN_ACK_INVALIDARG"),
    TEXT("LEC_ZQFAIL_GSLOGIN_ACK_INVALIDRESPONSECODE"),
    TEXT("LEC_ZQFAIL_GSLOGIN_ACK_INVALIDRESPONSEBODY"),
    TEXT("LEC_ZQFAIL_GSLOGIN_ACK_INVALIDUSERSOCKET"),
    TEXT("LEC_ZQFAIL_GSLOGIN_ACK_FAILTOSETLOGINCOMPLETE"),
    TEXT("LEC_ZQFAIL_GCTOKEN_REQ"),
    TEXT("LEC_ZQFAIL_GCTOKEN_ACK_INVALIDARG"),
    TEXT("LEC_ZQFAIL_GCTOKEN_ACK_INVALIDRESPONSECODE"),
    TEXT("LEC_ZQFAIL_GCTOKEN_ACK_INVALIDRESPONSEBODY"),
    TEXT("LEC_ZQFAIL_GCTOKEN_ACK_INVALIDUSERSOCKET"),
    TEXT("LEC_ZQFAIL_LOGINCOMPLETE"),
    nullptr,
    TEXT("LEC_ZQFAIL_NOTIFY_DUPLIECATEDLOGIN"),
};
constexpr INT FirstPlatformError = 100001;

// A flag-word rule of BlockedAccountMerge: any of Bits set shows ScreenWhenFirst when First is
// set, else ScreenOtherwise.
struct FBlockedMergeRule
{
    INT Bits;
    // With 0 here the test on First always fails, so ScreenOtherwise is shown; such rows repeat
    // the same screen in both fields.
    INT First;
    INT ScreenWhenFirst;
    INT ScreenOtherwise;
};

// The first row that matches wins, so the order is the priority. Flags 0x5 hit the first row and
// show 5048, although 0x4 is set too; 0xC alone shows 5046 and 0x8 alone 5045. The rows cover bits
// 0 to 23.
const FBlockedMergeRule BlockedMergeRules[] = {
    {0x3, 0x1, 5048, 5047},
    {0xC, 0x4, 5046, 5045},
    {0x30, 0x10, 5044, 5043},
    {0xC0, 0x40, 5042, 5051},
    {0x300, 0x100, 5049, 5050},
    {0xC00, 0x400, 5041, 5040},
    {0x3000, 0, 5035, 5035},
    {0x4000, 0, 5057, 5057},
    {0x8000, 0, 5035, 5035},
    {0x10000, 0, 5309, 5309},
    {0xE0000, 0, 5314, 5314},
    {0x100000, 0, 5333, 5333},
    {0xE00000, 0, 5334, 5334},
};

// Gives an empty text while the game data is not there, so a refusal can be handled without it.
FString RefusalMessageText(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

// Returns a row of the static table, which the caller does not own, or null for an unlisted code.
const FRefusal* FindRefusal(UINT Code)
{
    for (const FRefusal& Refusal : Refusals)
    {
        for (const UINT Listed : Refusal.Codes)
        {
            if (Listed == Code)
                return &Refusal;
        }
    }
    return nullptr;
}

// The refusal's texts joined with one blank; kept whole, however long the server's texts are.
FString JoinRefusalText(const FRefusal* Refusal)
{
    FString Text;
    // An unlisted code gives an empty text, so the caller need not test the row first.
    if (!Refusal)
        return Text;
    UBOOL bFirst = 1;
    for (const INT Message : Refusal->Messages)
    {
        if (!bFirst)
            Text += TEXT(" ");
        bFirst = 0;
        Text += RefusalMessageText(Message);
    }
    return Text;
}

// The developers' text console gets the refusal in the refusal colour.
constexpr INT LoginRefusalConsoleKind = 802;

void PrintRefusal(const FString& Text)
{
    NConsoleManager::GetObjPtr()->PrintConsole(Text, LoginRefusalConsoleKind);
}

// Codes that have only an error screen arrive here with an empty text and raise no message event.
void RaiseLoginError(const FString& Text)
{
    if (Text.IsEmpty())
        return;
    NCParam Param;
    Param.AddParam(TEXT("ErrorMsg"), Text);
    ExecuteUIEvent(LoginErrorMsgEvent, Param.GetText());
}
}

void NConsoleWnd::ShowLoginErrorFlash(INT Id)
{
    guard(NConsoleWnd::ShowLoginErrorFlash);
    // Negative ids, RefusalNoScreen among them, show nothing.
    if (Id < 0)
        return;
    // The character pointer selects the overload below, so this is no recursion. The temporary
    // string lives until the call returns. An id such as 10000 still raises the event, with an
    // empty text.
    ShowLoginErrorFlash(Id > LastSystemMessage ? TEXT("") : *RefusalMessageText(Id));
    unguard;
}

void NConsoleWnd::ShowLoginErrorFlash(const TCHAR* Text)
{
    guard(NConsoleWnd::ShowLoginErrorFlash);
    // Only null is dropped; an empty text still raises the event.
    if (!Text)
        return;
    NCParam Param;
    Param.AddParam(TEXT("ErrorMsg"), FString(Text));
    ExecuteUIEvent(LoginErrorScreenEvent, Param.GetText());
    unguard;
}

// The next UI state is chosen before the error events go out, and the GM server change is stepped
// back last, on every path, unlisted codes included.
void NConsoleWnd::RefuseLogOn(UINT Code)
{
    guard(NConsoleWnd::RefuseLogOn);
    const FRefusal* Refusal = FindRefusal(Code);
    const FString Text = JoinRefusalText(Refusal);
    PrintRefusal(Text);
    // Every code from 46 to 56 has an error screen in the table, and only these play the sound.
    if (Code >= 46 && Code <= 56)
        PlayConsoleSound(RefusalSound);
    // The card key test comes first, so code 31 stays with the card key even in a command-line
    // login. Otherwise a command-line login gets a warning window, code 15 leaves the state as it
    // is, and any other code goes to the login screen.
    if (Code == RefusalCardKeyRetry)
    {
        FString Prompt;
        // The card key number is put into message 5069, and the prompt is sent before the state
        // changes.
        NSystemMessageManager::GetObjPtr()->GetSystemMsgWithParamNumber(
            RefusalCardKeyPrompt, ServerManager::GetObjPtr()->getcard_key(), Prompt);
        NCParam Param;
        Param.AddParam(TEXT("Msg"), Prompt);
        ExecuteUIEvent(CardKeyLoginEvent, Param.GetText());
        SetUIState(TEXT("CardKeyLoginState"), 0);
    }
    else if (GQvCmdLineLogin)
        ShowWarningMessage(*Text, 1, 0);
    else if (Code != RefusalStayOnScreen)
        GotoLogin();
    // Code 31 raises its message 1243 here as well, on top of the card key prompt.
    RaiseLoginError(Text);
    if (Refusal && Refusal->ErrorScreen != RefusalNoScreen)
        ShowLoginErrorFlash(Refusal->ErrorScreen);
    StepBackGMChangeServer();
    unguard;
}

void NConsoleWnd::RefuseLogOn_ZQ(INT Code, const TCHAR* Text)
{
    guard(NConsoleWnd::RefuseLogOn_ZQ);
    FString Message;
    // Codes from 100000 up get the fixed prefix, and a name where the table has one: 100001 adds
    // the first name, while 100000 (index -1), 100018 (nullptr) and 100020 (past the end) keep the
    // prefix alone.
    if (Code > 99999)
    {
        Message = TEXT("서버인증실패 : ZQ - ");
        const INT Index = Code - FirstPlatformError;
        if (Index >= 0 && Index < static_cast<INT>(sizeof(PlatformErrorNames) / sizeof(PlatformErrorNames[0])) &&
            PlatformErrorNames[Index])
            Message += PlatformErrorNames[Index];
    }
    else if (Code == -1)
        Message = FString(TEXT("로그인실패 : ZQ - ")) + (Text ? Text : TEXT(""));
    else if (Code == 3716)
        Message = RefusalMessageText(RefusalAccountSuspended);
    // A code that matched no branch leaves the message empty: it raises no error event, but still
    // leads to the login screen unless it is 15 or the login came from the command line.
    PrintRefusal(Message);
    if (GQvCmdLineLogin)
        ShowWarningMessage(*Message, 1, 0);
    else if (Code != static_cast<INT>(RefusalStayOnScreen))
        GotoLogin();
    RaiseLoginError(Message);
    StepBackGMChangeServer();
    unguard;
}

void NConsoleWnd::BlockedAccount(INT Key)
{
    guard(NConsoleWnd::BlockedAccount);
    GotoLogin();
    // With language type 1, key 2048 gets its own message instead of an error screen. If that text
    // is empty the loop below takes over: 2048 is bit 11, so it shows 5311.
    if (GLanguageType == 1 && Key == BlockedKoreanKey)
    {
        const FString Text = RefusalMessageText(BlockedKoreanMessage);
        if (!Text.IsEmpty())
        {
            RaiseLoginError(Text);
            return;
        }
    }
    for (INT Bit = 0; Bit < 32; ++Bit)
    {
        // Only a key with exactly one bit set matches; 0 or 3 shows nothing. The unsigned
        // comparison lets bit 31, a negative INT, match too.
        if (static_cast<UINT>(Key) == (1u << Bit))
        {
            ShowLoginErrorFlash(BlockedReasonFirstMessage + Bit);
            return;
        }
    }
    unguard;
}

// Returns 1 when a screen was shown and 0 when no rule matched; the player goes to the login
// screen either way.
INT NConsoleWnd::BlockedAccountMerge(INT Flags)
{
    guard(NConsoleWnd::BlockedAccountMerge);
    GotoLogin();
    for (const FBlockedMergeRule& Rule : BlockedMergeRules)
    {
        if (Flags & Rule.Bits)
        {
            ShowLoginErrorFlash((Flags & Rule.First) ? Rule.ScreenWhenFirst : Rule.ScreenOtherwise);
            return 1;
        }
    }
    return 0;
    unguard;
}

void NConsoleWnd::BlockedAccountWithMsg(const TCHAR* Text)
{
    guard(NConsoleWnd::BlockedAccountWithMsg);
    GotoLogin();
    // Tested after GotoLogin, so a missing text drops only the notice.
    if (!Text || !*Text)
        return;
    // Only the four system messages pass through Printf. The server's text is filled in afterwards
    // as a parameter, so a percent sign in it is not read as a format.
    const FString Template = FString::Printf(TEXT("%s %s %s %s"), *RefusalMessageText(444), *RefusalMessageText(445),
                                             *RefusalMessageText(5016), *RefusalMessageText(447));
    FString Shown;
    MakeFullSystemMsg(Shown, Template, FString(Text), FString(), FString(), FString(), FString());
    ShowLoginErrorFlash(*Shown);
    unguard;
}

namespace
{
// The refusals and blocked-account notices of the login server and platform.
const UBOOL LoginRefusalReceiversRegistered = [] {
    // Runs while the constant is initialised, so the receivers are registered without anyone
    // calling a setup function.
    for (const FReceiverEntry& Entry : {
             // The reason code is unsigned; it travels in an int's 32 bits.
             FReceiverEntry{TEXT("RefuseLogOn"), TEXT("i"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                NCReceiverValues Values(Stack, QualifiedName);
                                // The cast back restores codes whose top bit made the int
                                // negative.
                                const UINT Code = static_cast<UINT>(Values.ReadInt());
                                if (Values.IsValid())
                                    Console.RefuseLogOn(Code);
                            }},
             FReceiverEntry{TEXT("RefuseLogOn_ZQ"), TEXT("it"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                NCReceiverValues Values(Stack, QualifiedName);
                                // The reads are separate statements because they must follow the
                                // order of "it"; as arguments of one call their order would not be
                                // fixed.
                                const INT Code = Values.ReadInt();
                                const FString Text = Values.ReadText();
                                if (Values.IsValid())
                                    Console.RefuseLogOn_ZQ(Code, *Text);
                            }},
             ArgsReceiver<&NConsoleWnd::BlockedAccount>(TEXT("BlockedAccount")),
             ArgsReceiver<&NConsoleWnd::BlockedAccountMerge>(TEXT("BlockedAccountMerge")),
             FReceiverEntry{TEXT("BlockedAccountWithMsg"), TEXT("t"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                NCReceiverValues Values(Stack, QualifiedName);
                                // The local string keeps the characters alive for the call, which
                                // gets only a pointer to them.
                                const FString Text = Values.ReadText();
                                if (Values.IsValid())
                                    Console.BlockedAccountWithMsg(*Text);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// NConsoleWnd: the clan recruit board, the waiting list of applicants and the draft list. The
// Flash clan-recruit window keeps the pages and lists; the console passes each answer of the
// server on as one Flash object event and each of the window's requests on unchanged.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/NCPledgeEvent.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PledgeInfo.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT RecruitWaitingListAlarmEvent = 9630;

// Fixes the Object kind for the events built here, so a receiver supplies only the number. The
// receivers chain Add calls on the returned event and end with Raise, which has to come last,
// after the fields are in. The text keys are the names the window knows the fields by. They do not
// always match the parameter names, so renaming a parameter is harmless while renaming a key is
// not.
NCPledgeEvent RecruitEvent(INT EventID)
{
    return NCPledgeEvent(EventID, NCPledgeEvent::Object);
}
}

// Yields 0 without touching the network handler when there is no engine; the arguments are then
// not evaluated either. An engine is expected to have a network handler, as only m_pEngine is
// tested. The macro is variadic because the braced lists at the call sites hold commas outside
// parentheses: the preprocessor splits {appItoa(A), appItoa(B)} into two arguments, and
// __VA_ARGS__ joins them again.
#define RECRUIT_REQUEST(...) (m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithTexts(__VA_ARGS__) : 0)

// Raises the clan's summary, with Count passed on as received. The entries come separately through
// ReceivePledgeRecruitInfoItem, and nothing here compares their number with Count, so the console
// holds no state between the two calls.
void NConsoleWnd::ReceivePledgeRecruitInfo(const FString& ClanName, const FString& MasterName, INT Level,
                                           INT MemberCount, INT Count)
{
    guard(NConsoleWnd::ReceivePledgeRecruitInfo);
    RecruitEvent(9582)
        .Add(TEXT("Name"), ClanName)
        .Add(TEXT("Master"), MasterName)
        .Add(TEXT("Level"), Level)
        .Add(TEXT("Member"), MemberCount)
        .Add(TEXT("Count"), Count)
        .Raise();
    unguard;
}

void NConsoleWnd::ReceivePledgeRecruitInfoItem(INT ID, const FString& Name)
{
    guard(NConsoleWnd::ReceivePledgeRecruitInfoItem);
    RecruitEvent(9583).Add(TEXT("ID"), ID).Add(TEXT("Name"), Name).Raise();
    unguard;
}

// ClanAccess goes out under the key PledgeAccess; the other two keys equal their parameter names.
void NConsoleWnd::ReceivePledgeRecruitApplyInfo(INT ClanAccess, INT WaitingApply, INT DraftApply)
{
    guard(NConsoleWnd::ReceivePledgeRecruitApplyInfo);
    RecruitEvent(9640)
        .Add(TEXT("PledgeAccess"), ClanAccess)
        .Add(TEXT("WaitingApply"), WaitingApply)
        .Add(TEXT("DraftApply"), DraftApply)
        .Raise();
    unguard;
}

// Page header of the board: the rows follow one by one through ReceivePledgeRecruitBoardItem.
// TotalPages goes out under the singular key TotalPage.
void NConsoleWnd::ReceivePledgeRecruitBoardStart(INT CurrentPage, INT TotalPages, INT Count)
{
    guard(NConsoleWnd::ReceivePledgeRecruitBoardStart);
    RecruitEvent(9580)
        .Add(TEXT("CurrentPage"), CurrentPage)
        .Add(TEXT("TotalPage"), TotalPages)
        .Add(TEXT("Count"), Count)
        .Raise();
    unguard;
}

// Raises one board row, after making sure that a clan whose crest texture is not at hand has been
// handed to AddPledgeInfo. AllianceID serves that call alone and is not a field of the event, so
// the window sees only the alliance's crest ID.
void NConsoleWnd::ReceivePledgeRecruitBoardItem(INT ClanID, INT AllianceID, INT CrestID, INT AllianceCrestID,
                                                const FString& ClanName, const FString& MasterName, INT Level,
                                                INT MemberCount, INT Trend, const FString& Title, INT JoiningMethod,
                                                INT SubType)
{
    guard(NConsoleWnd::ReceivePledgeRecruitBoardItem);
    // A crest ID of 0 means there is no crest to look for, so the texture lookup is skipped. Both
    // lookups go by ClanID, the alliance crest included.
    const UBOOL bCrestMissing = CrestID != 0 && !GetPledgeCrestTex(ClanID);
    const UBOOL bAllyCrestMissing = AllianceCrestID != 0 && !GetAllyCrestTex(ClanID);
    // One missing texture is enough. With CrestID 0, AllianceCrestID 7 and no alliance texture,
    // the first flag is 0 and the second 1, so the call is made with crest ID 0 and alliance crest
    // ID 7. When both textures are present, or both IDs are 0, the row leaves the pledge info
    // alone. NoClanNameValue fills two arguments here; the row's own ClanName goes only into the
    // event.
    if (bCrestMissing || bAllyCrestMissing)
        AddPledgeInfo(ClanID, CrestID, AllianceID, AllianceCrestID, PledgeInfo::NoClanNameValue,
                      PledgeInfo::NoClanNameValue, -1);
    RecruitEvent(9581)
        .Add(TEXT("PledgeID"), ClanID)
        .Add(TEXT("PledgeCrestID"), CrestID)
        .Add(TEXT("AllyCrestID"), AllianceCrestID)
        .Add(TEXT("Name"), ClanName)
        .Add(TEXT("Master"), MasterName)
        .Add(TEXT("Level"), Level)
        .Add(TEXT("Member"), MemberCount)
        .Add(TEXT("Trend"), Trend)
        .Add(TEXT("Title"), Title)
        .Add(TEXT("JoiningMethod"), JoiningMethod)
        .Add(TEXT("PledgeSubType"), SubType)
        .Raise();
    unguard;
}

// The detail carries no clan name, master or level, so PledgeID is what ties it to a board row.
// Description goes out under the key Describe.
void NConsoleWnd::ReceivePledgeRecruitBoardDetail(INT ClanID, INT Trend, const FString& Title,
                                                  const FString& Description, INT JoiningMethod, INT SubType)
{
    guard(NConsoleWnd::ReceivePledgeRecruitBoardDetail);
    RecruitEvent(9590)
        .Add(TEXT("PledgeID"), ClanID)
        .Add(TEXT("Trend"), Trend)
        .Add(TEXT("Title"), Title)
        .Add(TEXT("Describe"), Description)
        .Add(TEXT("JoiningMethod"), JoiningMethod)
        .Add(TEXT("PledgeSubType"), SubType)
        .Raise();
    unguard;
}

// Describes the clan that was applied to, together with the applicant's own text, which goes out
// under the key Resume as in ReceivePledgeWaitingUser.
void NConsoleWnd::ReceivePledgeWaitingApplied(INT ClanID, const FString& ClanName, const FString& MasterName,
                                              INT Level, INT MemberCount, INT Trend, const FString& Title,
                                              const FString& Introduction)
{
    guard(NConsoleWnd::ReceivePledgeWaitingApplied);
    RecruitEvent(9591)
        .Add(TEXT("PledgeID"), ClanID)
        .Add(TEXT("Name"), ClanName)
        .Add(TEXT("Master"), MasterName)
        .Add(TEXT("Level"), Level)
        .Add(TEXT("Member"), MemberCount)
        .Add(TEXT("Trend"), Trend)
        .Add(TEXT("Title"), Title)
        .Add(TEXT("Resume"), Introduction)
        .Raise();
    unguard;
}

// Starts the waiting list. Applicants follow through ReceivePledgeWaitingListItem, each as its own
// event, and Count is not checked against them.
void NConsoleWnd::ReceivePledgeWaitingListStart(INT Count)
{
    guard(NConsoleWnd::ReceivePledgeWaitingListStart);
    RecruitEvent(9600).Add(TEXT("Count"), Count).Raise();
    unguard;
}

void NConsoleWnd::ReceivePledgeWaitingListItem(INT UserID, const FString& Name, INT Class, INT Level)
{
    guard(NConsoleWnd::ReceivePledgeWaitingListItem);
    RecruitEvent(9601)
        .Add(TEXT("UserID"), UserID)
        .Add(TEXT("Name"), Name)
        .Add(TEXT("Class"), Class)
        .Add(TEXT("Level"), Level)
        .Raise();
    unguard;
}

// Supplies the text of a single applicant; UserID is the same key that the waiting list rows
// carry, so the two can be matched.
void NConsoleWnd::ReceivePledgeWaitingUser(INT UserID, const FString& Introduction)
{
    guard(NConsoleWnd::ReceivePledgeWaitingUser);
    RecruitEvent(9610).Add(TEXT("UserID"), UserID).Add(TEXT("Resume"), Introduction).Raise();
    unguard;
}

// Starts the draft list in the same way as the waiting list, but under its own event numbers, 9620
// for the header and 9621 for a row, so the two lists cannot be mixed up.
void NConsoleWnd::ReceivePledgeDraftListStart(INT Count)
{
    guard(NConsoleWnd::ReceivePledgeDraftListStart);
    RecruitEvent(9620).Add(TEXT("Count"), Count).Raise();
    unguard;
}

// A draft row has the fields of a waiting list row plus Trend.
void NConsoleWnd::ReceivePledgeDraftListItem(INT UserID, const FString& Name, INT Trend, INT Class, INT Level)
{
    guard(NConsoleWnd::ReceivePledgeDraftListItem);
    RecruitEvent(9621)
        .Add(TEXT("UserID"), UserID)
        .Add(TEXT("Name"), Name)
        .Add(TEXT("Trend"), Trend)
        .Add(TEXT("Class"), Class)
        .Add(TEXT("Level"), Level)
        .Raise();
    unguard;
}

// Raises the alarm unless the player is known to be in a clan whose pledge info is already held.
void NConsoleWnd::ReceivePledgeWaitingListAlarm()
{
    guard(NConsoleWnd::ReceivePledgeWaitingListAlarm);
    const User* Player = GetPlayerInfo();
    // All three conditions must hold to suppress the alarm. A missing player, a ClanID of 0, or a
    // ClanID such as 12 without pledge info each let it through. The null test has to stand first
    // because the later ones read Player.
    if (Player && Player->ClanID > 0 && GetPledgeInfo(Player->ClanID))
        return;
    // This event bypasses RecruitEvent: it carries no named fields and is not built as an object
    // event.
    ExecuteUIEvent(RecruitWaitingListAlarmEvent, FString());
    unguard;
}

// The name is spelled Signin here and in its registration, while the matching request says SignIn.
// The registered text follows this spelling, so changing one of them alone breaks the pairing by
// name.
void NConsoleWnd::ReceivePledgeSigninForOpenJoiningMethod(INT Result)
{
    guard(NConsoleWnd::ReceivePledgeSigninForOpenJoiningMethod);
    RecruitEvent(9631).Add(TEXT("Result"), Result).Raise();
    unguard;
}

// The requests from here on share one pattern: each number is turned into text by appItoa and the
// values go out in parameter order under the method's own name. The result is whatever the network
// handler returns, or 0 without an engine. The return stands inside the block that guard opens, so
// unguard must stay after it to close that block.
INT NConsoleWnd::RequestPledgeRecruitInfo(INT Value)
{
    guard(NConsoleWnd::RequestPledgeRecruitInfo);
    return RECRUIT_REQUEST(TEXT("RequestPledgeRecruitInfo"), {appItoa(Value)});
    unguard;
}

INT NConsoleWnd::RequestPledgeRecruitApplyInfo()
{
    guard(NConsoleWnd::RequestPledgeRecruitApplyInfo);
    // The empty braces are the list of values, which must still be given although this request has
    // none.
    return RECRUIT_REQUEST(TEXT("RequestPledgeRecruitApplyInfo"), {});
    unguard;
}

// Sends eight texts with Text in fourth place, between the numbers. A call with 1, 2, 3, "abc", 4,
// 5, 6, 7 sends "1", "2", "3", "abc", "4", "5", "6", "7". The position is all that identifies a
// value, so reordering the list changes the meaning of the request.
INT NConsoleWnd::RequestPledgeRecruitBoardSearch(INT A, INT B, INT C, const FString& Text, INT D, INT E, INT F, INT G)
{
    guard(NConsoleWnd::RequestPledgeRecruitBoardSearch);
    return RECRUIT_REQUEST(TEXT("RequestPledgeRecruitBoardSearch"),
                           {appItoa(A), appItoa(B), appItoa(C), Text, appItoa(D), appItoa(E), appItoa(F), appItoa(G)});
    unguard;
}

// The two texts travel third and fourth, with two numbers before and two after them.
INT NConsoleWnd::RequestPledgeRecruitBoardAccess(INT A, INT B, const FString& First, const FString& Second, INT C,
                                                 INT D)
{
    guard(NConsoleWnd::RequestPledgeRecruitBoardAccess);
    return RECRUIT_REQUEST(TEXT("RequestPledgeRecruitBoardAccess"),
                           {appItoa(A), appItoa(B), First, Second, appItoa(C), appItoa(D)});
    unguard;
}

INT NConsoleWnd::RequestPledgeRecruitBoardDetail(INT Value)
{
    guard(NConsoleWnd::RequestPledgeRecruitBoardDetail);
    return RECRUIT_REQUEST(TEXT("RequestPledgeRecruitBoardDetail"), {appItoa(Value)});
    unguard;
}

INT NConsoleWnd::RequestPledgeWaitingApply(INT A, INT B, const FString& Text)
{
    guard(NConsoleWnd::RequestPledgeWaitingApply);
    return RECRUIT_REQUEST(TEXT("RequestPledgeWaitingApply"), {appItoa(A), appItoa(B), Text});
    unguard;
}

INT NConsoleWnd::RequestPledgeWaitingApplied()
{
    guard(NConsoleWnd::RequestPledgeWaitingApplied);
    return RECRUIT_REQUEST(TEXT("RequestPledgeWaitingApplied"), {});
    unguard;
}

INT NConsoleWnd::RequestPledgeWaitingList(INT Value)
{
    guard(NConsoleWnd::RequestPledgeWaitingList);
    return RECRUIT_REQUEST(TEXT("RequestPledgeWaitingList"), {appItoa(Value)});
    unguard;
}

INT NConsoleWnd::RequestPledgeWaitingUser(INT A, INT B)
{
    guard(NConsoleWnd::RequestPledgeWaitingUser);
    return RECRUIT_REQUEST(TEXT("RequestPledgeWaitingUser"), {appItoa(A), appItoa(B)});
    unguard;
}

INT NConsoleWnd::RequestPledgeWaitingUserAccept(INT A, INT B, INT C)
{
    guard(NConsoleWnd::RequestPledgeWaitingUserAccept);
    return RECRUIT_REQUEST(TEXT("RequestPledgeWaitingUserAccept"), {appItoa(A), appItoa(B), appItoa(C)});
    unguard;
}

// Has the layout of the board search, Text in fourth place, but with two numbers after it instead
// of four, six values in all.
INT NConsoleWnd::RequestPledgeDraftListSearch(INT A, INT B, INT C, const FString& Text, INT D, INT E)
{
    guard(NConsoleWnd::RequestPledgeDraftListSearch);
    return RECRUIT_REQUEST(TEXT("RequestPledgeDraftListSearch"),
                           {appItoa(A), appItoa(B), appItoa(C), Text, appItoa(D), appItoa(E)});
    unguard;
}

INT NConsoleWnd::RequestPledgeDraftListApply(INT A, INT B)
{
    guard(NConsoleWnd::RequestPledgeDraftListApply);
    return RECRUIT_REQUEST(TEXT("RequestPledgeDraftListApply"), {appItoa(A), appItoa(B)});
    unguard;
}

INT NConsoleWnd::RequestPledgeSignInForOpenJoiningMethod(INT Value)
{
    guard(NConsoleWnd::RequestPledgeSignInForOpenJoiningMethod);
    return RECRUIT_REQUEST(TEXT("RequestPledgeSignInForOpenJoiningMethod"), {appItoa(Value)});
    unguard;
}

#undef RECRUIT_REQUEST

namespace
{
// The initializer runs the lambda during static initialization, which registers the receivers
// without an explicit call from elsewhere. The constant exists only to make that happen, and the
// returned 1 merely gives it a value.
const UBOOL PledgeRecruitReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Each entry binds a method to the text name it is registered under. The text is
             // written out separately from the method pointer, so renaming a method does not
             // rename its entry, and a new receiver needs a line here to be registered.
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitInfo>(TEXT("ReceivePledgeRecruitInfo")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitInfoItem>(TEXT("ReceivePledgeRecruitInfoItem")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitApplyInfo>(TEXT("ReceivePledgeRecruitApplyInfo")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitBoardStart>(TEXT("ReceivePledgeRecruitBoardStart")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitBoardItem>(TEXT("ReceivePledgeRecruitBoardItem")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeRecruitBoardDetail>(TEXT("ReceivePledgeRecruitBoardDetail")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeWaitingApplied>(TEXT("ReceivePledgeWaitingApplied")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeWaitingListStart>(TEXT("ReceivePledgeWaitingListStart")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeWaitingListItem>(TEXT("ReceivePledgeWaitingListItem")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeWaitingUser>(TEXT("ReceivePledgeWaitingUser")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeDraftListStart>(TEXT("ReceivePledgeDraftListStart")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeDraftListItem>(TEXT("ReceivePledgeDraftListItem")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeWaitingListAlarm>(TEXT("ReceivePledgeWaitingListAlarm")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeSigninForOpenJoiningMethod>(
                 TEXT("ReceivePledgeSigninForOpenJoiningMethod")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// Small event features: the Dazov advent notices, the music companion (its replies read by
// QvSonvaleXMLManager, its player state and notices raised) and the card up-down game, whose
// server messages become Flash object events and whose moves are four requests.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/QvSonvaleXMLManager.h"

namespace
{
// The numbers up to 5464 go out with their values as key and value text, or with an empty string.
constexpr INT DazovPointEvent = 5100;
constexpr INT DazovEffectEvent = 5110;
constexpr INT DazovTimeEvent = 5120;
constexpr INT SonvaleControllerEvent = 5460;
constexpr INT SonvaleDisconnectedEvent = 5461;
constexpr INT SonvaleAlreadyConnectedEvent = 5462;
constexpr INT SonvaleFileCorruptedEvent = 5463;
constexpr INT SonvaleWebCertificationEvent = 5464;
// These five go through RaiseFlashIntMembers, which takes narrow member names instead of TEXT
// keys.
constexpr INT CardUpdownStartFlashEvent = 10240;
constexpr INT CardUpdownPickFlashEvent = 10250;
constexpr INT CardUpdownPrepRewardFlashEvent = 10260;
constexpr INT CardUpdownRewardReplyFlashEvent = 10270;
constexpr INT CardUpdownQuitFlashEvent = 10280;

// Keeps the low 16 bits and reads them as signed: 65535 becomes -1, and 70000 becomes 4464.
INT SignExtend16(INT Value)
{
    return static_cast<SWORD>(Value);
}
}

void NConsoleWnd::OnDazovAdventPointInfo(INT DazovPoint)
{
    guard(NConsoleWnd::OnDazovAdventPointInfo);
    RaiseIntKeys(DazovPointEvent, {{TEXT("DazovPoint"), DazovPoint}});
    unguard;
}

void NConsoleWnd::OnDazovAdventEffect(INT RemainSeconds)
{
    guard(NConsoleWnd::OnDazovAdventEffect);
    RaiseIntKeys(DazovEffectEvent, {{TEXT("RemainSeconds"), RemainSeconds}});
    unguard;
}

// Start is cut to a signed byte before it is raised as bStart, while DazovTime keeps its full
// width.
void NConsoleWnd::OnDazovAdventTimeChange(INT Start, INT DazovTime)
{
    guard(NConsoleWnd::OnDazovAdventTimeChange);
    RaiseIntKeys(DazovTimeEvent, {{TEXT("bStart"), SignExtendByte(Start)}, {TEXT("dazovTime"), DazovTime}});
    unguard;
}

// The parser's own result is handed back unchanged; this method does not look into the reply or
// raise an event itself.
UBOOL NConsoleWnd::ProcessSonvalePacket(const FString& XmlReply)
{
    guard(NConsoleWnd::ProcessSonvalePacket);
    return QvSonvaleXMLManager::GetObj()->ProcessPacket(XmlReply);
    unguard;
}

// The complete player state goes out in one event, so a change to a single field still resends the
// other eight values. The key names are what the UI reads them by, so a renamed key has to be
// renamed there too.
void NConsoleWnd::SendSonvaleControllerEvent(const QvSonvaleData& Data)
{
    guard(NConsoleWnd::SendSonvaleControllerEvent);
    NCParam Param;
    // The flags are cast to INT so that they are written through the integer form of AddParam, as
    // plain numbers.
    Param.AddParam(TEXT("IsRadioMode"), static_cast<INT>(Data.IsRadioMode));
    Param.AddParam(TEXT("CurrentPlayListName"), Data.CurrentPlayListName);
    Param.AddParam(TEXT("IsEnablePlayListPrevButton"), static_cast<INT>(Data.IsEnablePlayListPrevButton));
    Param.AddParam(TEXT("IsEnablePlayListNextButton"), static_cast<INT>(Data.IsEnablePlayListNextButton));
    Param.AddParam(TEXT("CurrentPlaySongName"), Data.CurrentPlaySongName);
    Param.AddParam(TEXT("IsEnableSongPrevButton"), static_cast<INT>(Data.IsEnableSongPrevButton));
    Param.AddParam(TEXT("IsEnableSongNextButton"), static_cast<INT>(Data.IsEnableSongNextButton));
    Param.AddParam(TEXT("IsPlayingNow"), static_cast<INT>(Data.IsPlayingNow));
    Param.AddParam(TEXT("Volume"), Data.Volume);
    ExecuteUIEvent(SonvaleControllerEvent, Param.GetText());
    unguard;
}

// This notice and the three after it carry no values; the event number alone tells the UI which
// condition arose, so the four numbers must stay distinct.
void NConsoleWnd::QvSonvaleDisconnected()
{
    guard(NConsoleWnd::QvSonvaleDisconnected);
    ExecuteUIEvent(SonvaleDisconnectedEvent, FString());
    unguard;
}

void NConsoleWnd::QvSonvaleAlreadyConnected()
{
    guard(NConsoleWnd::QvSonvaleAlreadyConnected);
    ExecuteUIEvent(SonvaleAlreadyConnectedEvent, FString());
    unguard;
}

void NConsoleWnd::QvSonvaleFileCorrupted()
{
    guard(NConsoleWnd::QvSonvaleFileCorrupted);
    ExecuteUIEvent(SonvaleFileCorruptedEvent, FString());
    unguard;
}

void NConsoleWnd::QvSonvaleWebCertificationNotRespond()
{
    guard(NConsoleWnd::QvSonvaleWebCertificationNotRespond);
    ExecuteUIEvent(SonvaleWebCertificationEvent, FString());
    unguard;
}

// Both values are taken as signed 16-bit numbers, so a field sent as 65535 reaches Flash as -1 and
// not as a large count.
void NConsoleWnd::OnReceiveExCardUpdownGameStart(INT RemainTime, INT TryCount)
{
    guard(NConsoleWnd::OnReceiveExCardUpdownGameStart);
    RaiseFlashIntMembers(CardUpdownStartFlashEvent,
                         {{"RemainTime", SignExtend16(RemainTime)}, {"TryCount", SignExtend16(TryCount)}});
    unguard;
}

// The result is narrowed to a signed byte, which lets 255 arrive as -1.
void NConsoleWnd::OnReceiveExCardUpdownGamePickResult(INT Result)
{
    guard(NConsoleWnd::OnReceiveExCardUpdownGamePickResult);
    RaiseFlashIntMembers(CardUpdownPickFlashEvent, {{"Result", SignExtendByte(Result)}});
    unguard;
}

// Item ids and amounts are passed at full width, unlike the byte-sized results of the neighbouring
// messages; narrowing them would damage any id above 127.
void NConsoleWnd::OnReceiveExCardUpdownGamePrepReward(INT PrimaryItemID, INT PrimaryItemAmount, INT SecondaryItemID,
                                                      INT SecondaryItemAmount)
{
    guard(NConsoleWnd::OnReceiveExCardUpdownGamePrepReward);
    RaiseFlashIntMembers(CardUpdownPrepRewardFlashEvent, {{"PrimaryItemID", PrimaryItemID},
                                                          {"PrimaryItemAmount", PrimaryItemAmount},
                                                          {"SecondaryItemID", SecondaryItemID},
                                                          {"SecondaryItemAmount", SecondaryItemAmount}});
    unguard;
}

// Result and Reason are signed bytes, while Info keeps its 32 bits. The three must not be treated
// alike: an Info of 300 stays 300, but a Result of 300 would become 44.
void NConsoleWnd::OnReceiveExCardUpdownGameRewardReply(INT Result, INT Reason, INT Info)
{
    guard(NConsoleWnd::OnReceiveExCardUpdownGameRewardReply);
    RaiseFlashIntMembers(CardUpdownRewardReplyFlashEvent,
                         {{"Result", SignExtendByte(Result)}, {"Reason", SignExtendByte(Reason)}, {"Info", Info}});
    unguard;
}

void NConsoleWnd::OnReceiveExCardUpdownGameQuit(INT Reason)
{
    guard(NConsoleWnd::OnReceiveExCardUpdownGameQuit);
    RaiseFlashIntMembers(CardUpdownQuitFlashEvent, {{"Reason", SignExtendByte(Reason)}});
    unguard;
}

// Call is pasted directly after the arrow, so it must be a call to a member of the network
// handler. Its arguments are not evaluated without an engine, and the result is then 0. A braced
// list with commas is allowed because it stands inside the call's own parentheses; braces alone
// would not keep the preprocessor from splitting it.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// Number is sent as given, without a range check here; the returned value is the network
// handler's, or 0 without an engine.
INT NConsoleWnd::CardUpdownGamePickNumber(INT Number)
{
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("CardUpdownGamePickNumber"), {Number}));
}

// This move and the two below it have no arguments, so they use Request in place of
// RequestWithInts.
INT NConsoleWnd::CardUpdownGameRewardRequest()
{
    return NETWORK_OR_ZERO(Request(TEXT("CardUpdownGameRewardRequest")));
}

INT NConsoleWnd::CardUpdownGameRetry()
{
    return NETWORK_OR_ZERO(Request(TEXT("CardUpdownGameRetry")));
}

INT NConsoleWnd::CardUpdownGameQuit()
{
    return NETWORK_OR_ZERO(Request(TEXT("CardUpdownGameQuit")));
}

namespace
{
// Registration happens as a side effect of initialising this constant. Each entry pairs a message
// name with a method given as a template argument, so changing a method's parameters also changes
// what its message is expected to carry. Renaming a method leaves the string untouched, and the
// string is what the registry receives.
const UBOOL MiniEventReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::OnDazovAdventPointInfo>(TEXT("OnDazovAdventPointInfo")),
             ArgsReceiver<&NConsoleWnd::OnDazovAdventEffect>(TEXT("OnDazovAdventEffect")),
             ArgsReceiver<&NConsoleWnd::OnDazovAdventTimeChange>(TEXT("OnDazovAdventTimeChange")),
             ArgsReceiver<&NConsoleWnd::ConnctToSonvaleApp>(TEXT("ConnctToSonvaleApp")),
             ArgsReceiver<&NConsoleWnd::ProcessSonvalePacket>(TEXT("ProcessSonvalePacket")),
             ArgsReceiver<&NConsoleWnd::QvSonvaleDisconnected>(TEXT("QvSonvaleDisconnected")),
             ArgsReceiver<&NConsoleWnd::QvSonvaleAlreadyConnected>(TEXT("QvSonvaleAlreadyConnected")),
             ArgsReceiver<&NConsoleWnd::QvSonvaleFileCorrupted>(TEXT("QvSonvaleFileCorrupted")),
             ArgsReceiver<&NConsoleWnd::QvSonvaleWebCertificationNotRespond>(
                 TEXT("QvSonvaleWebCertificationNotRespond")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCardUpdownGameStart>(TEXT("OnReceiveExCardUpdownGameStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCardUpdownGamePickResult>(
                 TEXT("OnReceiveExCardUpdownGamePickResult")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCardUpdownGamePrepReward>(
                 TEXT("OnReceiveExCardUpdownGamePrepReward")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCardUpdownGameRewardReply>(
                 TEXT("OnReceiveExCardUpdownGameRewardReply")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCardUpdownGameQuit>(TEXT("OnReceiveExCardUpdownGameQuit")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

// The UI events of the login flow, the server list and the login refusals.
#pragma once

#include "CoreTypes.h"

inline constexpr INT LoginErrorMsgEvent = 5640;
inline constexpr INT LoginErrorScreenEvent = 5641;
inline constexpr INT QueueTicketEvent = 5651;
inline constexpr INT TelephoneAuthEvent = 5661;
inline constexpr INT CardKeyLoginEvent = 5670;
inline constexpr INT OneTimePasswordLoginEvent = 5671;
inline constexpr INT EulaEvent = 5680;
inline constexpr INT TwoEulaTextsEvent = 5681;
inline constexpr INT ServerListStartEvent = 5690;
inline constexpr INT ServerListRowEvent = 5691;
inline constexpr INT ServerListEndEvent = 5692;
inline constexpr INT BotCaptchaInfoEvent = 10090;
inline constexpr INT BotCaptchaResultEvent = 10091;
inline constexpr INT OpenHelpPageEvent = 1210;

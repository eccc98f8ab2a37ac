// The UI events of the friend, block, in-zone party history and post friend handlers, and the
// system messages they show.
#pragma once

#include "Core.h"

inline constexpr INT FriendListStartEvent = 5390;
inline constexpr INT FriendAddedEvent = 5391;
inline constexpr INT FriendRemovedEvent = 5392;
inline constexpr INT FriendUpdatedEvent = 5393;
inline constexpr INT FriendDetailInfoEvent = 5394;
inline constexpr INT BlockListStartEvent = 5400;
inline constexpr INT BlockAddedEvent = 5401;
inline constexpr INT BlockRemovedEvent = 5402;
inline constexpr INT BlockDetailInfoEvent = 5404;
inline constexpr INT InzonePartyHistoryEvent = 5410;
inline constexpr INT PostBoxFriendListEvent = 4970;
inline constexpr INT PostFriendConfirmEvent = 4980;
inline constexpr INT PostFriendListEvent = 4990;

// The answers to a friend invitation the player sent: stored, or refused.
inline constexpr INT FriendAddedMsg = 525;
inline constexpr INT FriendNotAddedMsg = 526;
// A friend invitation: its dialogs and messages by request kind (4, any other).
inline constexpr INT FriendInviteKindFour = 4;
inline constexpr INT FriendInviteKindFourDialog = 72;
inline constexpr INT FriendInviteKindFourMsg = 3118;
inline constexpr INT FriendInviteDialog = 43;
inline constexpr INT FriendInviteMsg = 516;

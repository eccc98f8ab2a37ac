// The UI events, messages and dialogs of the party, party matching, command channel, substitute,
// mentoring, zovuz division, post, petition and small social receivers.
#pragma once

#include "Core.h"
#include "Handlers/NCReceiverValues.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

// Raises the event with the parameters when the whole message was read.
inline void RaiseIfValid(const NCReceiverValues& Values, INT EventID, const NCParam& Param)
{
    if (Values.IsValid())
        ExecuteUIEvent(EventID, Param.GetText());
}

// Party membership and members.
inline constexpr INT PartyMemberCountEvent = 520;
inline constexpr INT PartyAddMemberEvent = 1140;
inline constexpr INT PartyUpdateMemberEvent = 1150;
inline constexpr INT PartyDeleteMemberEvent = 1160;
inline constexpr INT PartyDeleteAllEvent = 1170;
inline constexpr INT PartyMemberRenamedEvent = 1181;
inline constexpr INT PartyMemberPositionEvent = 2971;
inline constexpr INT PartyPetAddEvent = 3110;
inline constexpr INT PartyPetUpdateEvent = 3120;
inline constexpr INT PartyPetDeleteEvent = 3130;
inline constexpr INT PartySummonAddEvent = 3131;
inline constexpr INT PartySummonUpdateEvent = 3132;
inline constexpr INT PartySummonDeleteEvent = 3133;
inline constexpr INT PartyLootingModifyEvent = 4910;
inline constexpr INT PartyLootingModifiedEvent = 4911;
inline constexpr INT PartyMembershipEvent = 4912;
inline constexpr INT PartyDismissedFlashEvent = 4913;
inline constexpr INT PartyJoinedAsMemberFlashEvent = 4914;
inline constexpr INT PartyJoinedAsMasterFlashEvent = 4915;
inline constexpr INT PartyOustedFlashEvent = 4916;
inline constexpr INT PartyWithdrawnFlashEvent = 4917;
inline constexpr INT PartyHandOverRefusedFlashEvent = 4918;
inline constexpr INT PartyHandOverFlashEvent = 4919;
// The buff lists of party members and servants: per target kind 0, 1 and 2, the add, delete and
// insert events.
inline constexpr INT PartySpelledAddEvents[3] = {1180, 1050, 1110};
inline constexpr INT PartySpelledDeleteEvents[3] = {1182, 1052, 1112};
inline constexpr INT PartySpelledInsertEvents[3] = {1183, 1053, 1113};

inline constexpr INT PartyJoinFailedMsg = 305;
inline constexpr INT PartyWithdrawnMsg = 200;
inline constexpr INT PartyWithdrawFailedMsg = 316;
inline constexpr INT PartyOustFailedMsg = 317;
inline constexpr INT PartyOustedMsg = 202;
inline constexpr INT PartyDismissedMsg = 203;
// A party is full at this many members: a failed join then shows no message.
inline constexpr INT PartyFullMemberCount = 7;

inline constexpr INT JoinPartyDialogID = 10;
inline constexpr INT JoinPartyRoomDialogID = 69;
inline constexpr INT JoinCommandChannelDialogID = 64;
inline constexpr INT ChangeNameDialogID = 71;

// The texts of the game data these receivers show: the five looting types, the line of an
// invitation declined while invitations are ignored ("$s1" the inviter), the default party room
// name, the default ban comment and the rename prompt ("$s1" the current name).
inline constexpr INT LootingTypeStrings[5] = {3150, 3151, 3152, 3153, 3154};
inline constexpr INT PartyInviteIgnoredMsg = 3155;
inline constexpr INT DefaultPartyRoomNameString = 3156;
inline constexpr INT DefaultBanCommentString = 3157;
inline constexpr INT RenamePromptMsg = 3158;

// Party matching rooms.
inline constexpr INT PartyMatchStartEvent = 1540;
inline constexpr INT PartyRoomInfoEvent = 1550;
inline constexpr INT PartyRoomHistoryEvent = 1551;
inline constexpr INT PartyRoomClosedEvent = 1560;
inline constexpr INT PartyRoomListEvent = 1570;
inline constexpr INT PartyRoomMembersEvent = 1580;
inline constexpr INT PartyRoomMemberChangedEvent = 1590;
inline constexpr INT PartyWaitingListStartEvent = 1610;
inline constexpr INT PartyWaitingPlayerEvent = 1620;
inline constexpr INT JoinPartyRoomMsg = 1727;

// Command channel and its matching rooms.
inline constexpr INT CommandChannelOpenEvent = 1360;
inline constexpr INT CommandChannelCloseEvent = 1370;
inline constexpr INT CommandChannelInfoEvent = 1380;
inline constexpr INT CommandChannelPartyEvent = 1390;
inline constexpr INT CommandChannelPartyUpdateEvent = 1395;
inline constexpr INT CommandChannelRoutingEvent = 1400;
inline constexpr INT CommandChannelPartyMembersEvent = 1420;
inline constexpr INT MpccRoomInfoEvent = 4000;
inline constexpr INT MpccWaitingStartEvent = 4010;
inline constexpr INT MpccWaitingRoomEvent = 4020;
inline constexpr INT MpccWaitingCountEvent = 4021;
inline constexpr INT MpccRoomDismissedEvent = 4030;
inline constexpr INT MpccRoomMemberChangedEvent = 4040;
inline constexpr INT MpccRoomMemberStartEvent = 4050;
inline constexpr INT MpccRoomMemberEvent = 4060;
inline constexpr INT MpccPartyMasterListEvent = 4080;
inline constexpr INT JoinCommandChannelMsg = 1529;

// Party substitute, mentoring and zovuz division.
inline constexpr INT SubstituteWaitEvent = 9170;
inline constexpr INT SubstituteWaitCancelEvent = 9175;
inline constexpr INT SubstituteRegisteredEvent = 9180;
inline constexpr INT PartySubstituteRegisteredEvent = 9190;
inline constexpr INT PartySubstituteDeletedEvent = 9200;
inline constexpr INT PartySubstituteTimeOverEvent = 9210;
inline constexpr INT SubstituteExchangeEvent = 9211;
inline constexpr INT MenteeConfirmEvent = 5800;
inline constexpr INT MentorListStartEvent = 5810;
inline constexpr INT MentorMenteeInfoEvent = 5820;
inline constexpr INT MenteeWaitingStartEvent = 5830;
inline constexpr INT MenteeWaitingEvent = 5840;
inline constexpr INT MenteeWaitingEndEvent = 5850;
inline constexpr INT DivideZovuzStartEvent = 9690;
inline constexpr INT DivideZovuzCancelEvent = 9700;
inline constexpr INT DivideZovuzDoneEvent = 9710;

// Post and petitions.
inline constexpr INT MailArrivedEvent = 1530;
inline constexpr INT PetitionWndEvent = 1921;
inline constexpr INT PetitionFeedBackEnableEvent = 1940;
inline constexpr INT PostArrivedEvent = 4700;
inline constexpr INT ReceivedPostListStartEvent = 4710;
inline constexpr INT ReceivedPostListEntryEvent = 4720;
inline constexpr INT ReceivedPostListEndEvent = 4730;
inline constexpr INT PostCommissionEvent = 4731;
inline constexpr INT ReceivedPostStartEvent = 4740;
inline constexpr INT ReceivedPostItemEvent = 4741;
inline constexpr INT ReceivedPostEndEvent = 4742;
inline constexpr INT SentPostListStartEvent = 4750;
inline constexpr INT SentPostListEntryEvent = 4760;
inline constexpr INT SentPostListEndEvent = 4770;
inline constexpr INT SentPostStartEvent = 4780;
inline constexpr INT SentPostItemEvent = 4781;
inline constexpr INT SentPostEndEvent = 4782;
inline constexpr INT PostWriteOpenEvent = 4790;
inline constexpr INT PostWriteItemEvent = 4791;
inline constexpr INT PostWriteEndEvent = 4792;
inline constexpr INT ReceivedPostDeletedEvent = 4793;
inline constexpr INT ReceivedPostOpenedEvent = 4794;
inline constexpr INT ReceivedPostTakenEvent = 4795;
inline constexpr INT SentPostDeletedEvent = 4796;
inline constexpr INT SentPostOpenedEvent = 4797;
inline constexpr INT SentPostTakenEvent = 4798;
inline constexpr INT WritePostReplyEvent = 4799;
inline constexpr INT NewUserPetitionEvent = 4800;
inline constexpr INT PetitionCategoryStepOneEvent = 4810;
inline constexpr INT PetitionDescriptionEvent = 4820;
inline constexpr INT PetitionCategoryStepTwoEvent = 4830;
inline constexpr INT PetitionContentsEvent = 4840;
inline constexpr INT PetitionHtmlEvent = 4850;
inline constexpr INT ThirdPetitionWndEvent = 9450;
inline constexpr INT ThirdPetitionReplyEvent = 9452;

// Couple actions, bans, PC cafe coupons and the chat-selection prompt.
inline constexpr INT PCCafeCouponEvent = 530;
inline constexpr INT CoupleActionAskEvent = 4900;
inline constexpr INT TypeAndValueEvent = 10040;
inline constexpr INT ChatSelectionPromptEvent = 10041;
inline constexpr INT UserBanInfoEvent = 20240;
inline constexpr INT ChangeNameKindMsg = 2125;

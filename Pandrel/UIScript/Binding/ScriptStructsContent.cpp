/*
 * Defines the special members of the content structures, such as factions, regions, events,
 * missions and agit decorations. The copies go member by member: a member that is a class uses its
 * own copy operation, while a raw pointer would have only its address copied. The order of the
 * definitions has no effect, since the header has already declared the types. A structure that
 * comes to need more than a memberwise copy must have its copy constructor, assignment and
 * destructor changed together.
 */
#include "Binding/ScriptStructsContent.h"

// The default constructor applies the member initialisers written in the class; the copy
// constructor ignores them and takes the source's values instead.
FQvFactionLevelUIData::FQvFactionLevelUIData() = default;
FQvFactionLevelUIData::FQvFactionLevelUIData(const FQvFactionLevelUIData&) = default;
// Assignment runs through the members in declaration order. If copying one of them throws, those
// before it already hold the new values and those after it still hold the old ones.
FQvFactionLevelUIData& FQvFactionLevelUIData::operator=(const FQvFactionLevelUIData&) = default;
FQvFactionLevelUIData::~FQvFactionLevelUIData() = default;

FQvFactionUIData::FQvFactionUIData() = default;
FQvFactionUIData::FQvFactionUIData(const FQvFactionUIData&) = default;
FQvFactionUIData& FQvFactionUIData::operator=(const FQvFactionUIData&) = default;
FQvFactionUIData::~FQvFactionUIData() = default;

FQvUserFactionUIInfo::FQvUserFactionUIInfo() = default;
// Only the default constructor and the assignment are defined here. Declaring the assignment does
// not suppress the implicit copy constructor, so the structure can still be copied when it is
// created from another.
FQvUserFactionUIInfo& FQvUserFactionUIInfo::operator=(const FQvUserFactionUIInfo&) = default;

FQvMonsterBookUIData::FQvMonsterBookUIData() = default;
FQvMonsterBookUIData::FQvMonsterBookUIData(const FQvMonsterBookUIData&) = default;
FQvMonsterBookUIData& FQvMonsterBookUIData::operator=(const FQvMonsterBookUIData&) = default;
FQvMonsterBookUIData::~FQvMonsterBookUIData() = default;

FMinimapRegionIconData::FMinimapRegionIconData() = default;
FMinimapRegionIconData::FMinimapRegionIconData(const FMinimapRegionIconData&) = default;
FMinimapRegionIconData& FMinimapRegionIconData::operator=(const FMinimapRegionIconData&) = default;
FMinimapRegionIconData::~FMinimapRegionIconData() = default;

FMinimapRegionInfo::FMinimapRegionInfo() = default;
FMinimapRegionInfo::FMinimapRegionInfo(const FMinimapRegionInfo&) = default;
FMinimapRegionInfo& FMinimapRegionInfo::operator=(const FMinimapRegionInfo&) = default;
FMinimapRegionInfo::~FMinimapRegionInfo() = default;

FHuntingZoneUIData::FHuntingZoneUIData() = default;
FHuntingZoneUIData::FHuntingZoneUIData(const FHuntingZoneUIData&) = default;
FHuntingZoneUIData& FHuntingZoneUIData::operator=(const FHuntingZoneUIData&) = default;
FHuntingZoneUIData::~FHuntingZoneUIData() = default;

FEventAlarmUIData::FEventAlarmUIData() = default;
FEventAlarmUIData::FEventAlarmUIData(const FEventAlarmUIData&) = default;
FEventAlarmUIData& FEventAlarmUIData::operator=(const FEventAlarmUIData&) = default;
// Destroys the members in the reverse of their declaration order, so a member may rely on those
// declared before it until its own destructor has run.
FEventAlarmUIData::~FEventAlarmUIData() = default;

FEventContentInfo::FEventContentInfo() = default;
FEventContentInfo::FEventContentInfo(const FEventContentInfo&) = default;
FEventContentInfo& FEventContentInfo::operator=(const FEventContentInfo&) = default;
FEventContentInfo::~FEventContentInfo() = default;

FDynamicContentInfo::FDynamicContentInfo() = default;
FDynamicContentInfo::FDynamicContentInfo(const FDynamicContentInfo&) = default;
FDynamicContentInfo& FDynamicContentInfo::operator=(const FDynamicContentInfo&) = default;
FDynamicContentInfo::~FDynamicContentInfo() = default;

FEventMatchUserData::FEventMatchUserData() = default;
// A declared copy constructor suppresses the implicit move operations. Unless the class declares
// moves itself, returning or inserting a temporary copies its members, which matters for
// structures that hold strings or arrays.
FEventMatchUserData::FEventMatchUserData(const FEventMatchUserData&) = default;
FEventMatchUserData& FEventMatchUserData::operator=(const FEventMatchUserData&) = default;
FEventMatchUserData::~FEventMatchUserData() = default;

FEventMatchTeamData::FEventMatchTeamData() = default;
FEventMatchTeamData::FEventMatchTeamData(const FEventMatchTeamData&) = default;
FEventMatchTeamData& FEventMatchTeamData::operator=(const FEventMatchTeamData&) = default;
FEventMatchTeamData::~FEventMatchTeamData() = default;

FEventMatchData::FEventMatchData() = default;
FEventMatchData::FEventMatchData(const FEventMatchData&) = default;
FEventMatchData& FEventMatchData::operator=(const FEventMatchData&) = default;
FEventMatchData::~FEventMatchData() = default;

FPledgeMissionCondition::FPledgeMissionCondition() = default;
FPledgeMissionCondition::FPledgeMissionCondition(const FPledgeMissionCondition&) = default;
FPledgeMissionCondition& FPledgeMissionCondition::operator=(const FPledgeMissionCondition&) = default;
FPledgeMissionCondition::~FPledgeMissionCondition() = default;

FPledgeMissionRewardItem::FPledgeMissionRewardItem() = default;
// A user-provided assignment means the type is not trivially copyable, even if its members are
// plain numbers. Copy it with = rather than with memcpy.
FPledgeMissionRewardItem& FPledgeMissionRewardItem::operator=(const FPledgeMissionRewardItem&) = default;

FPledgeMissionUIData::FPledgeMissionUIData() = default;
FPledgeMissionUIData::FPledgeMissionUIData(const FPledgeMissionUIData&) = default;
FPledgeMissionUIData& FPledgeMissionUIData::operator=(const FPledgeMissionUIData&) = default;
FPledgeMissionUIData::~FPledgeMissionUIData() = default;

// Being user-provided, this constructor also runs for FAgitDecoPriceToken{}, with no zeroing
// beforehand; a number starts at 0 only if the class gives it an initialiser.
FAgitDecoPriceToken::FAgitDecoPriceToken() = default;
FAgitDecoPriceToken& FAgitDecoPriceToken::operator=(const FAgitDecoPriceToken&) = default;

FAgitDecoNPCTypeList::FAgitDecoNPCTypeList() = default;
FAgitDecoNPCTypeList& FAgitDecoNPCTypeList::operator=(const FAgitDecoNPCTypeList&) = default;

FAgitDecoNPCData::FAgitDecoNPCData() = default;
FAgitDecoNPCData::FAgitDecoNPCData(const FAgitDecoNPCData&) = default;
FAgitDecoNPCData& FAgitDecoNPCData::operator=(const FAgitDecoNPCData&) = default;
FAgitDecoNPCData::~FAgitDecoNPCData() = default;

FAlchemyDataInfo::FAlchemyDataInfo() = default;
FAlchemyDataInfo::FAlchemyDataInfo(const FAlchemyDataInfo&) = default;
FAlchemyDataInfo& FAlchemyDataInfo::operator=(const FAlchemyDataInfo&) = default;
FAlchemyDataInfo::~FAlchemyDataInfo() = default;

// The scripts' game-data classes: each subclass of UUIDataManager answers one kind of question
// about the game data through its natives and keeps no state. A missing record gives a neutral
// answer (0, -1, false, an empty text) or leaves the out parameters as they were; lists are
// appended to the script's array unless a native says it empties it first. Their sources are in
// UIScript/GameData.
#pragma once

#include "GameData/UIDataManager.h"

// UUIDATA_ITEM: static item data: names, icons, descriptions, grades, weights and set items, and the shared walk over the item table with a filtered search.
class PANDREL_API UUIDATA_ITEM : public UUIDataManager
{
    // The two arguments are the class itself and its direct base, and the second must be the same
    // base as in the line above. The natives below follow no access label of their own, so they
    // get whichever access the macro leaves in force. They stand beside the natives inherited from
    // UUIDataManager and are not virtual, so a native that reused an inherited name would hide the
    // base one and not override it.
    DECLARE_SCRIPT_CLASS(UUIDATA_ITEM, UUIDataManager)

    void execGetDataCount(FFrame& Stack, void* const Result);
    // The walk's position cannot lie in this object, which has no fields, so it is shared by the
    // scripts that walk the item table. A walk begun inside another one moves the outer one too. A
    // script that needs both should first collect the ids of one walk in an array.
    void execGetFirstID(FFrame& Stack, void* const Result);
    void execGetNextID(FFrame& Stack, void* const Result);
    // The filtered step of the walk. It takes its filter from the script's arguments, because this
    // object can remember none between two calls.
    void execFindNextID(FFrame& Stack, void* const Result);
    // As with the other natives, the C++ signature says nothing of the arguments. By the engine's
    // convention a native reads them from Stack in the order the script function declares them and
    // writes its return value through Result. A changed script declaration therefore needs the
    // same change in the native's body, or the arguments after it are misread.
    void execGetItemName(FFrame& Stack, void* const Result);
    void execGetItemAdditionalName(FFrame& Stack, void* const Result);
    void execGetItemDescription(FFrame& Stack, void* const Result);
    void execGetItemTextureName(FFrame& Stack, void* const Result);
    void execGetEtcItemTextureName(FFrame& Stack, void* const Result);
    void execGetItemDataType(FFrame& Stack, void* const Result);
    void execGetItemCrystalType(FFrame& Stack, void* const Result);
    // A missing record is answered with a neutral value, so a weight of 0 does not by itself prove
    // that the item exists and weighs nothing.
    void execGetItemWeight(FFrame& Stack, void* const Result);
    void execIsCrystallizable(FFrame& Stack, void* const Result);
    void execIsMagicWeapon(FFrame& Stack, void* const Result);
    void execGetInventoryType(FFrame& Stack, void* const Result);
    void execGetItemNameClass(FFrame& Stack, void* const Result);
    // Fills the script's variable, which keeps its old content when the record is missing. A
    // script that uses one variable for several ids in a loop must reset it before each call:
    // after a good id 10 and a missing id 11, it would still hold the data of 10.
    void execGetItemInfo(FFrame& Stack, void* const Result);
    void execGetItemInfoString(FFrame& Stack, void* const Result);
    void execGetItemDescriptionAdditionData(FFrame& Stack, void* const Result);
    void execGetRefineryItemName(FFrame& Stack, void* const Result);
    // From here on most natives concern set items, where one item can have several pieces and
    // several effects. The natives ending in Num give the counts that bound a script's loop over
    // them.
    void execGetItemSetEnchantEffectNum(FFrame& Stack, void* const Result);
    void execGetSetItemEnchantConditionalValue(FFrame& Stack, void* const Result);
    void execGetSetItemEnchantEffectDescription(FFrame& Stack, void* const Result);
    void execGetSetItemFirstID(FFrame& Stack, void* const Result);
    void execGetSetItemID(FFrame& Stack, void* const Result);
    void execGetSetItemNum(FFrame& Stack, void* const Result);
    void execGetSetItemPeaceEffectDescription(FFrame& Stack, void* const Result);
    void execGetSetItemPeaceEffectNum(FFrame& Stack, void* const Result);
    void execIsExistSetItem(FFrame& Stack, void* const Result);
};

// UUIDATA_INVENTORY: the player's items as the inventory cache holds them (lists 0 inventory, 1 quest, 2 equipped).
class PANDREL_API UUIDATA_INVENTORY : public UUIDataManager
{
    // No item is kept here: the answers come from the inventory cache at the time of the call.
    // What a script copied out of an earlier answer does not follow later changes, so it has to
    // ask again after the inventory changes.
    DECLARE_SCRIPT_CLASS(UUIDATA_INVENTORY, UUIDataManager)

    void execFindItem(FFrame& Stack, void* const Result);
    // The natives come in pairs, one by the item's own id and one ending in ByClassID. A class id
    // names a kind of item and the player can hold several of one kind, so use the plain form when
    // one particular item is meant.
    void execFindItemByClassID(FFrame& Stack, void* const Result);
    // The list natives append. A script that refreshes a window must empty its array first: with 5
    // items in the array and 6 in the list, a second call without that leaves 11 entries, the
    // first 5 of them stale.
    void execGetAllEquipItem(FFrame& Stack, void* const Result);
    void execGetAllInvenItem(FFrame& Stack, void* const Result);
    void execGetAllQuestItem(FFrame& Stack, void* const Result);
    void execGetAllItem(FFrame& Stack, void* const Result);
    void execHasItem(FFrame& Stack, void* const Result);
    void execHasItemByClassID(FFrame& Stack, void* const Result);
    // A false answer has two meanings, that the item is not equipped or that it was not found. Ask
    // HasItem as well where the difference matters.
    void execIsEquipItem(FFrame& Stack, void* const Result);
    void execIsEquipItemByClassID(FFrame& Stack, void* const Result);
    void execIsQuestItem(FFrame& Stack, void* const Result);
    void execIsQuestItemByClassID(FFrame& Stack, void* const Result);
};

// UUIDATA_SKILL: skills: names, icons, costs and enchant data, the walk over the skill table, the learned skills and the topping skills.
class PANDREL_API UUIDATA_SKILL : public UUIDataManager
{
    // Most natives here read the static skill table, whatever the player has learned.
    // GetCurrentSkillList is about the learned skills, so a good answer from the others does not
    // show that the player has the skill.
    DECLARE_SCRIPT_CLASS(UUIDATA_SKILL, UUIDataManager)

    void execGetName(FFrame& Stack, void* const Result);
    void execGetIconName(FFrame& Stack, void* const Result);
    void execGetDescription(FFrame& Stack, void* const Result);
    void execGetOperateType(FFrame& Stack, void* const Result);
    void execGetHpConsume(FFrame& Stack, void* const Result);
    void execGetMpConsume(FFrame& Stack, void* const Result);
    void execGetCastRange(FFrame& Stack, void* const Result);
    void execGetUltimateSkillLevel(FFrame& Stack, void* const Result);
    void execGetEnchantName(FFrame& Stack, void* const Result);
    void execGetEnchantIcon(FFrame& Stack, void* const Result);
    void execGetEnchantSkillLevel(FFrame& Stack, void* const Result);
    void execIsToppingSkill(FFrame& Stack, void* const Result);
    void execIsAlchemySkill(FFrame& Stack, void* const Result);
    void execSkillIsNewOrUp(FFrame& Stack, void* const Result);
    // Appends the learned skills to the script's array, so an array kept between two calls must be
    // emptied first or it holds each skill twice.
    void execGetCurrentSkillList(FFrame& Stack, void* const Result);
    void execGetDataCount(FFrame& Stack, void* const Result);
    // GetFirstID has to come before GetNextID, since it sets the place from which the next step
    // goes on. The place is kept outside this object, so making a second object does not give a
    // second, independent walk.
    void execGetFirstID(FFrame& Stack, void* const Result);
    void execGetNextID(FFrame& Stack, void* const Result);
    void execGetToppingSkillExtraInfo(FFrame& Stack, void* const Result);
    // A First and Next pair of its own, over the default topping skills and not over the skill
    // table. Start it with this native and do not mix its steps with GetFirstID and GetNextID. The
    // results come through out parameters, which stay as they were when there is no record.
    void execGetFirstDefaultToppingSkillExtraInfo(FFrame& Stack, void* const Result);
    void execGetNextDefaultToppingSkillExtraInfo(FFrame& Stack, void* const Result);
};

// UUIDATA_TARGET: the selected target.
class PANDREL_API UUIDATA_TARGET : public UUIDataManager
{
    // The natives name no target of their own: they speak of whatever is selected at the moment of
    // the call. The selection can change between two script events, so values read at different
    // times may belong to different targets. Compare GetTargetID when they are to be combined.
    DECLARE_SCRIPT_CLASS(UUIDATA_TARGET, UUIDataManager)

    void execGetTargetActor(FFrame& Stack, void* const Result);
    void execGetTargetID(FFrame& Stack, void* const Result);
    void execGetTargetClassID(FFrame& Stack, void* const Result);
    // With nothing selected the numbers are neutral (0 or -1), the maximum included. A script that
    // draws a bar should divide only when the maximum is positive: 250 of 1000 gives 0.25, while 0
    // of 0 has no ratio.
    void execGetTargetHP(FFrame& Stack, void* const Result);
    void execGetTargetMaxHP(FFrame& Stack, void* const Result);
    void execGetTargetMP(FFrame& Stack, void* const Result);
    void execGetTargetMaxMP(FFrame& Stack, void* const Result);
    void execGetTargetName(FFrame& Stack, void* const Result);
    void execGetTargetPledgeID(FFrame& Stack, void* const Result);
    void execGetTargetUserRank(FFrame& Stack, void* const Result);
    void execIsCanBeAttacked(FFrame& Stack, void* const Result);
    void execIsNpc(FFrame& Stack, void* const Result);
    void execIsPet(FFrame& Stack, void* const Result);
    void execIsHPShowableNPC(FFrame& Stack, void* const Result);
    void execIsServerObject(FFrame& Stack, void* const Result);
    void execIsVehicle(FFrame& Stack, void* const Result);
    void execGetTargetNameColor(FFrame& Stack, void* const Result);
};

// UUIDATA_PLAYER: the player's own character.
class PANDREL_API UUIDATA_PLAYER : public UUIDataManager
{
    // Unlike UUIDATA_USER, which needs a server id, these natives are about one fixed character,
    // the player's own. GetPlayerID gives the id with which the same character can be asked about
    // there.
    DECLARE_SCRIPT_CLASS(UUIDATA_PLAYER, UUIDataManager)

    void execGetPlayerID(FFrame& Stack, void* const Result);
    void execGetPlayerEXPRate(FFrame& Stack, void* const Result);
    void execGetPlayerEnvironment(FFrame& Stack, void* const Result);
    void execGetPlayerMoveType(FFrame& Stack, void* const Result);
    void execGetRecipeShopMsg(FFrame& Stack, void* const Result);
    void execHasCrystallizeAbility(FFrame& Stack, void* const Result);
    void execIsHero(FFrame& Stack, void* const Result);
    // The limit and the count are two separate calls, so free room is the limit minus the count:
    // 80 and 73 leave 7. Read both together, as either can change later.
    void execGetInventoryLimit(FFrame& Stack, void* const Result);
    void execGetInventoryCount(FFrame& Stack, void* const Result);
};

// UUIDATA_USER: any character known by its server id.
class PANDREL_API UUIDATA_USER : public UUIDataManager
{
    // The server id is the key, and a character the client does not know gives the neutral answer.
    // An empty name therefore means an unknown character and should not be shown as a name.
    DECLARE_SCRIPT_CLASS(UUIDATA_USER, UUIDataManager)

    void execGetUserName(FFrame& Stack, void* const Result);
    void execGetClanType(FFrame& Stack, void* const Result);
    void execGetPrologueGrowType(FFrame& Stack, void* const Result);
    void execIsPrologueGrowType(FFrame& Stack, void* const Result);
};

// UUIDATA_PET: the player's pet and summons.
class PANDREL_API UUIDATA_PET : public UUIDataManager
{
    // The console keeps a single pet record but a map of summon records by server id. That is why
    // the pet is a yes or no question here, while the summons are counted.
    DECLARE_SCRIPT_CLASS(UUIDATA_PET, UUIDataManager)

    void execIsHavePet(FFrame& Stack, void* const Result);
    void execGetSummonNum(FFrame& Stack, void* const Result);
    void execGetPetEXPRate(FFrame& Stack, void* const Result);
};

// UUIDATA_CLAN: the clans the console knows (names, name value, crests, emblem), the clan skill levels of the engine's clan interface and its requests.
class PANDREL_API UUIDATA_CLAN : public UUIDataManager
{
    // The Get natives read what the client already holds. The Request natives ask for something to
    // be done or sent, so a script must not expect the new data to be there on the line after the
    // request.
    DECLARE_SCRIPT_CLASS(UUIDATA_CLAN, UUIDataManager)

    void execGetName(FFrame& Stack, void* const Result);
    void execGetAllianceName(FFrame& Stack, void* const Result);
    void execGetNameValue(FFrame& Stack, void* const Result);
    // A crest picture can arrive later than the clan's record. Event 9220 carries PledgeID and
    // CrestID when it does, which is the moment for a window that found no texture to ask again.
    void execGetCrestTexture(FFrame& Stack, void* const Result);
    void execGetAllianceCrestTexture(FFrame& Stack, void* const Result);
    void execGetEmblemTexture(FFrame& Stack, void* const Result);
    void execGetSkillLevel(FFrame& Stack, void* const Result);
    void execGetSubClanSkillLevel(FFrame& Stack, void* const Result);
    // The requests give their answer later, if at all, and not through this call. A window has to
    // be able to show itself before the data is there.
    void execRequestClanInfo(FFrame& Stack, void* const Result);
    void execRequestClanSkillList(FFrame& Stack, void* const Result);
    void execRequestSubClanSkillList(FFrame& Stack, void* const Result);
    void execRequestOpenUnionWnd(FFrame& Stack, void* const Result);
    void execRequestUnionInfo(FFrame& Stack, void* const Result);
};

// UUIDATA_PARTY: the party members' names and tactical signs, and the party list's order.
class PANDREL_API UUIDATA_PARTY : public UUIDataManager
{
    // The first three natives read and the last one changes something, the order of the party
    // list. As this class keeps no state, the new order lies outside it and is seen by the other
    // users of that list as well.
    DECLARE_SCRIPT_CLASS(UUIDATA_PARTY, UUIDataManager)

    void execGetMemberName(FFrame& Stack, void* const Result);
    void execGetMemberVirtualName(FFrame& Stack, void* const Result);
    void execGetMemberTacticalSign(FFrame& Stack, void* const Result);
    void execMovePartyMember(FFrame& Stack, void* const Result);
};

// UUIDATA_QUEST: quest records (texts, levels, kinds, places, goals and rewards), the walk over the quest table and the journal name's shortened forms.
class PANDREL_API UUIDATA_QUEST : public UUIDataManager
{
    // Records are found by quest id and level together, through NQuestDataManager, whose cache
    // holds one record. Reading several fields of one quest and level in a row costs one look-up,
    // while switching between two quests or two levels looks the record up anew each time.
    DECLARE_SCRIPT_CLASS(UUIDATA_QUEST, UUIDataManager)

    void execGetFirstID(FFrame& Stack, void* const Result);
    // NQuestDataManager holds the one walk. GetFirstID must come first, as GetNextID gives -1
    // without it. The table has several records for a quest, and the walk gives the id once for a
    // run of them: records with ids 1, 1, 1, 2, 5 give 1, 2, 5 and then -1.
    void execGetNextID(FFrame& Stack, void* const Result);
    // The way to tell a missing record from one whose value happens to equal the neutral answer,
    // such as a minimum level of 0.
    void execIsValidData(FFrame& Stack, void* const Result);
    void execGetQuestName(FFrame& Stack, void* const Result);
    void execGetQuestJournalName(FFrame& Stack, void* const Result);
    void execGetIntro(FFrame& Stack, void* const Result);
    void execGetRequirement(FFrame& Stack, void* const Result);
    void execGetTargetName(FFrame& Stack, void* const Result);
    void execGetQuestZoneName(FFrame& Stack, void* const Result);
    void execGetQuestDescription(FFrame& Stack, void* const Result);
    void execGetMinLevel(FFrame& Stack, void* const Result);
    void execGetMaxLevel(FFrame& Stack, void* const Result);
    void execGetQuestType(FFrame& Stack, void* const Result);
    void execGetMarkType(FFrame& Stack, void* const Result);
    void execGetClearedQuest(FFrame& Stack, void* const Result);
    void execGetQuestZone(FFrame& Stack, void* const Result);
    void execGetQuestIscategory(FFrame& Stack, void* const Result);
    void execIsMinimapOnly(FFrame& Stack, void* const Result);
    // Gives the place through an out parameter, which stays as it was for a missing record. A
    // variable used for the quest before would still point to that quest's target.
    void execGetTargetLoc(FFrame& Stack, void* const Result);
    void execGetStartNPCID(FFrame& Stack, void* const Result);
    void execGetStartNPCLoc(FFrame& Stack, void* const Result);
    // The goals and rewards come as lists appended to the script's arrays. Without emptying them
    // between two quests, 2 rewards of the first and 3 of the second show as 5.
    void execGetQuestItem(FFrame& Stack, void* const Result);
    void execGetQuestReward(FFrame& Stack, void* const Result);
    void execIsShowableItemNumQuest(FFrame& Stack, void* const Result);
    void execIsShowableJournalQuest(FFrame& Stack, void* const Result);
    // This native and the next give the shortened forms of the journal name. GetQuestJournalName
    // gives the name itself, so use that one for comparing or storing.
    void execGetQuestJournalNameLine(FFrame& Stack, void* const Result);
    void execGetQuestJournalNameSplit(FFrame& Stack, void* const Result);
};

// UUIDATA_NPC: NPC records (names, icon, mesh, textures, properties, summon data) and the walk over the NPC table.
class PANDREL_API UUIDATA_NPC : public UUIDataManager
{
    // The ids here are NPC class ids from the game data, not the server ids of creatures in the
    // world. Other classes hand out such ids: UUIDATA_RAID for a raid monster and
    // UUIDATA_TRANSFORM for a transformation.
    DECLARE_SCRIPT_CLASS(UUIDATA_NPC, UUIDataManager)

    void execGetFirstID(FFrame& Stack, void* const Result);
    // Continues the walk that GetFirstID began. The position is not in this object, so two scripts
    // walking at the same time take steps from each other.
    void execGetNextID(FFrame& Stack, void* const Result);
    void execIsValidData(FFrame& Stack, void* const Result);
    void execGetNPCName(FFrame& Stack, void* const Result);
    void execGetNPCIconName(FFrame& Stack, void* const Result);
    void execGetNPCMesh(FFrame& Stack, void* const Result);
    void execGetNPCTexture(FFrame& Stack, void* const Result);
    void execGetNpcProperty(FFrame& Stack, void* const Result);
    void execGetSummonGrade(FFrame& Stack, void* const Result);
    void execGetSummonMaxCount(FFrame& Stack, void* const Result);
    void execGetSummonSort(FFrame& Stack, void* const Result);
    void execGetMentoringNPCId(FFrame& Stack, void* const Result);
};

// UUIDATA_PAWNVIEWER: the pawn viewer's natives: the viewed pawn's animations, the tool's test
// users, hair and face lists and weapon attachments, test pawns, the skill viewer's skills and
// emitter profiling, and a few engine switches.
class PANDREL_API UUIDATA_PAWNVIEWER : public UUIDataManager
{
    // Most natives here act on the viewed pawn or the engine instead of answering a question. The
    // class has no fields, so the viewed pawn, the test pawns and the running profile live outside
    // it, and a new object of it finds them as the last one left them.
    DECLARE_SCRIPT_CLASS(UUIDATA_PAWNVIEWER, UUIDataManager)

    void execAddAnimationList(FFrame& Stack, void* const Result);
    void execPlayAnimation(FFrame& Stack, void* const Result);
    void execPauseAnimation(FFrame& Stack, void* const Result);
    void execResumeAnimation(FFrame& Stack, void* const Result);
    void execStopAnimation(FFrame& Stack, void* const Result);
    void execGetSelectedAnimationState(FFrame& Stack, void* const Result);
    void execIsPlayingAnimation(FFrame& Stack, void* const Result);
    void execGetPawnCurrentFrame(FFrame& Stack, void* const Result);
    void execGetPawnFrameCount(FFrame& Stack, void* const Result);
    void execPlayBlendingAnim(FFrame& Stack, void* const Result);
    void execBeginMixedAnimation(FFrame& Stack, void* const Result);
    void execRotateFace(FFrame& Stack, void* const Result);
    void execAttackTarget(FFrame& Stack, void* const Result);
    void execGetSelectedCharacterFaceStyle(FFrame& Stack, void* const Result);
    void execGetSelectedCharacterHairStyle(FFrame& Stack, void* const Result);
    void execGetSelectedCharacterHairColor(FFrame& Stack, void* const Result);
    void execSetSelectedCharacterFaceStyle(FFrame& Stack, void* const Result);
    void execSetPawnResourceSelectedCharacter(FFrame& Stack, void* const Result);
    void execLoadSelectedCharacter(FFrame& Stack, void* const Result);
    void execSummonNewCharacter(FFrame& Stack, void* const Result);
    void execChangeCharacter(FFrame& Stack, void* const Result);
    void execIsNPCPawn(FFrame& Stack, void* const Result);
    void execAddHairMeshToComboBox(FFrame& Stack, void* const Result);
    void execAddFaceTextureToComboBox(FFrame& Stack, void* const Result);
    void execGetMaxHairMesh(FFrame& Stack, void* const Result);
    void execGetFrontHairUserData(FFrame& Stack, void* const Result);
    void execGetRearHairUserData(FFrame& Stack, void* const Result);
    void execGetIndexFrontHairMeshUserData(FFrame& Stack, void* const Result);
    void execGetIndexRearHairMeshUserData(FFrame& Stack, void* const Result);
    void execGetFrontHairTextureString(FFrame& Stack, void* const Result);
    void execGetRearHairTextureString(FFrame& Stack, void* const Result);
    void execUpdateHairMeshAndTextureInfo(FFrame& Stack, void* const Result);
    void execGetItemMeshName(FFrame& Stack, void* const Result);
    // UUIDATA_ITEM has a native of the same name. The two classes are siblings, so neither hides
    // the other, and the object a script calls decides which one runs.
    void execGetItemTextureName(FFrame& Stack, void* const Result);
    void execRequestLoadAllItem(FFrame& Stack, void* const Result);
    void execEquipItem(FFrame& Stack, void* const Result);
    // The attachment natives come in left and right pairs for bone, offset, rotation and hiding
    // when sheathed. Each side is set by itself, so a change meant for both hands needs both
    // calls.
    void execApplyLeftAttachBoneName(FFrame& Stack, void* const Result);
    void execApplyRightAttachBoneName(FFrame& Stack, void* const Result);
    void execApplyLeftOffset(FFrame& Stack, void* const Result);
    void execApplyRightOffset(FFrame& Stack, void* const Result);
    void execApplyLeftRotation(FFrame& Stack, void* const Result);
    void execApplyRightRotation(FFrame& Stack, void* const Result);
    void execApplyLeftSheathingHide(FFrame& Stack, void* const Result);
    void execApplyRightSheathingHide(FFrame& Stack, void* const Result);
    void execReserveTestPawn(FFrame& Stack, void* const Result);
    void execCreateTestPawn(FFrame& Stack, void* const Result);
    void execReCreateTestPawn(FFrame& Stack, void* const Result);
    void execDestroyTestPawn(FFrame& Stack, void* const Result);
    void execUseSkill(FFrame& Stack, void* const Result);
    void execStopSkill(FFrame& Stack, void* const Result);
    void execDeletePC(FFrame& Stack, void* const Result);
    void execSpawnDummyPawn(FFrame& Stack, void* const Result);
    void execClearDummyPawn(FFrame& Stack, void* const Result);
    void execAddSkillByID(FFrame& Stack, void* const Result);
    void execAddSkillByName(FFrame& Stack, void* const Result);
    void execAddSkillByType(FFrame& Stack, void* const Result);
    void execAddSkillByVisualEffect(FFrame& Stack, void* const Result);
    void execExecuteSkill(FFrame& Stack, void* const Result);
    void execGetSkillLevelListByID(FFrame& Stack, void* const Result);
    void execSetGroundSkillCursor(FFrame& Stack, void* const Result);
    // Profiling goes on over several calls, and its state cannot be in this object.
    // IsProfilingEmitter is there so that a script can ask whether a run is under way.
    void execExecuteEmitterProfiling(FFrame& Stack, void* const Result);
    void execStopEmitterProfiling(FFrame& Stack, void* const Result);
    void execUpdateEmitterProfiling(FFrame& Stack, void* const Result);
    void execIsProfilingEmitter(FFrame& Stack, void* const Result);
    void execSetSimpleEmitter(FFrame& Stack, void* const Result);
    void execQvTeleport(FFrame& Stack, void* const Result);
    // From here to ExecuteCommand the natives act on the engine and not on one pawn, so their
    // effect outlasts the window that called them.
    void execStopTime(FFrame& Stack, void* const Result);
    void execUnlimitZoom(FFrame& Stack, void* const Result);
    void execToggleAttackMode(FFrame& Stack, void* const Result);
    void execExecuteCommand(FFrame& Stack, void* const Result);
    void execIsQvSeamless(FFrame& Stack, void* const Result);
};

// UUIDATA_HUNTINGZONE: hunting-zone records: levels, place, names, related NPC and quests.
class PANDREL_API UUIDATA_HUNTINGZONE : public UUIDataManager
{
    // One zone id is the key to all the natives, and the level range comes as two separate calls.
    // Ask IsValidData first: a missing zone's two neutral levels would otherwise look like a real
    // range.
    DECLARE_SCRIPT_CLASS(UUIDATA_HUNTINGZONE, UUIDataManager)

    void execIsValidData(FFrame& Stack, void* const Result);
    void execGetHuntingZoneName(FFrame& Stack, void* const Result);
    void execGetHuntingDescription(FFrame& Stack, void* const Result);
    void execGetHuntingZoneType(FFrame& Stack, void* const Result);
    void execGetMinLevel(FFrame& Stack, void* const Result);
    void execGetMaxLevel(FFrame& Stack, void* const Result);
    void execGetHuntingZoneLoc(FFrame& Stack, void* const Result);
    void execGetHuntingZone(FFrame& Stack, void* const Result);
    void execGetHuntingZoneData(FFrame& Stack, void* const Result);
};

// UUIDATA_GAMETIP: the game tips by index.
class PANDREL_API UUIDATA_GAMETIP : public UUIDataManager
{
    // The tips have no ids that a script could look up, just a position in the list. Take
    // GetDataCount as the bound before choosing an index, for instance at random, and choose none
    // when it is 0.
    DECLARE_SCRIPT_CLASS(UUIDATA_GAMETIP, UUIDataManager)

    void execGetDataCount(FFrame& Stack, void* const Result);
    void execGetDataByIndex(FFrame& Stack, void* const Result);
};

// UUIDATA_HENNA: the dye patterns' names, descriptions and icons.
class PANDREL_API UUIDATA_HENNA : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UUIDATA_HENNA, UUIDataManager)

    void execGetItemCheck(FFrame& Stack, void* const Result);
    void execGetItemName(FFrame& Stack, void* const Result);
    void execGetItemNameS(FFrame& Stack, void* const Result);
    void execGetDescription(FFrame& Stack, void* const Result);
    void execGetDescriptionS(FFrame& Stack, void* const Result);
    void execGetIconTex(FFrame& Stack, void* const Result);
    void execGetIconTexS(FFrame& Stack, void* const Result);
    // The spelling is part of the binding: script functions and natives are matched by name, so
    // the name has to be changed on both sides or on neither.
    void execGetAddtionNameS(FFrame& Stack, void* const Result);
};

// UUIDATA_MACRO: the player's macros as the central cache holds them, the skill a command line uses, and the game database's macro presets.
class PANDREL_API UUIDATA_MACRO : public UUIDataManager
{
    // The natives draw on different sources. The player's macros come from the central cache and
    // can change during play, while the presets come from the game database and are fixed.
    DECLARE_SCRIPT_CLASS(UUIDATA_MACRO, UUIDataManager)

    void execGetMacroCount(FFrame& Stack, void* const Result);
    void execGetMacroInfo(FFrame& Stack, void* const Result);
    void execGetMacroCommandList(FFrame& Stack, void* const Result);
    void execGetMacroSkillIDList(FFrame& Stack, void* const Result);
    void execGetUseSkillID(FFrame& Stack, void* const Result);
    // The ids listed here belong to the presets and go with GetMacroPresetInfo. They are not ids
    // of the player's macros, so do not pass them to GetMacroInfo.
    void execGetMacroPresetIDs(FFrame& Stack, void* const Result);
    void execGetMacroPresetInfo(FFrame& Stack, void* const Result);
};

// UUIDATA_RAID: raid monsters: which NPC, its level, zone and spot, the levels it suits and its description.
class PANDREL_API UUIDATA_RAID : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UUIDATA_RAID, UUIDataManager)

    void execIsValidData(FFrame& Stack, void* const Result);
    // Turns a raid id into the id of the NPC, with which UUIDATA_NPC can then give the name or the
    // icon. The raid id itself is no NPC id.
    void execGetRaidMonsterID(FFrame& Stack, void* const Result);
    void execGetRaidMonsterLevel(FFrame& Stack, void* const Result);
    void execGetRaidMonsterZone(FFrame& Stack, void* const Result);
    void execGetRaidLoc(FFrame& Stack, void* const Result);
    void execGetRaidDescription(FFrame& Stack, void* const Result);
    // The levels of the players the raid suits, which is a different thing from the monster's own
    // level in GetRaidMonsterLevel.
    void execGetRaidRecommendLevel(FFrame& Stack, void* const Result);
};

// UUIDATA_RECIPE: recipes by index (the recipe item, the product, materials and costs) and whether an item may be offered for the current recipe.
class PANDREL_API UUIDATA_RECIPE : public UUIDataManager
{
    // The key is the recipe's index, not the class id of the recipe item. GetRecipeItemID and
    // GetRecipeProductID lead from the index to item ids, which UUIDATA_ITEM then takes for names
    // and icons.
    DECLARE_SCRIPT_CLASS(UUIDATA_RECIPE, UUIDataManager)

    void execGetRecipeItemID(FFrame& Stack, void* const Result);
    void execGetRecipeProductID(FFrame& Stack, void* const Result);
    void execGetRecipeProductNum(FFrame& Stack, void* const Result);
    void execGetRecipeLevel(FFrame& Stack, void* const Result);
    void execGetRecipeMpConsume(FFrame& Stack, void* const Result);
    void execGetRecipeSuccessRate(FFrame& Stack, void* const Result);
    void execGetRecipeCrystalType(FFrame& Stack, void* const Result);
    void execGetRecipeIsMultipleProduct(FFrame& Stack, void* const Result);
    void execGetRecipeDescription(FFrame& Stack, void* const Result);
    void execGetRecipeIconName(FFrame& Stack, void* const Result);
    void execGetRecipeMaterialItem(FFrame& Stack, void* const Result);
    // The one native here that depends on the current recipe and so on the moment of the call. The
    // others give the same answer for an index each time.
    void execIsOfferingItem(FFrame& Stack, void* const Result);
};

// UUIDATA_REFINERYOPTION: the refinery options' quality and descriptions. The one game-data class
// that stands directly under UObject.
class PANDREL_API UUIDATA_REFINERYOPTION : public UObject
{
    // With UObject as its base this class has neither the class-table natives nor the
    // parameter-stack accessors of UUIDataManager, and a pointer to it does not convert to
    // UUIDataManager. Code that treats the game-data classes alike has to handle it apart.
    DECLARE_SCRIPT_CLASS(UUIDATA_REFINERYOPTION, UObject)

    void execGetQuality(FFrame& Stack, void* const Result);
    void execGetOptionDescription(FFrame& Stack, void* const Result);
};

// UUIDATA_STATICOBJECT: the server objects the console knows (HP, type, names) and static-object names.
class PANDREL_API UUIDATA_STATICOBJECT : public UUIDataManager
{
    // Two kinds of objects meet here. The ServerObject natives need an object the console knows at
    // the moment, so their answers turn neutral once it is gone. GetStaticObjectName reads a name
    // that does not depend on such an object.
    DECLARE_SCRIPT_CLASS(UUIDATA_STATICOBJECT, UUIDataManager)

    void execGetServerObjectHP(FFrame& Stack, void* const Result);
    // Neutral for an unknown object, as the HP is. Check that it is positive before dividing the
    // HP by it.
    void execGetServerObjectMaxHP(FFrame& Stack, void* const Result);
    void execGetServerObjectType(FFrame& Stack, void* const Result);
    void execGetStaticObjectShowHP(FFrame& Stack, void* const Result);
    void execGetServerObjectNameID(FFrame& Stack, void* const Result);
    void execGetServerObjectName(FFrame& Stack, void* const Result);
    void execGetStaticObjectName(FFrame& Stack, void* const Result);
};

// UUIDATA_TRANSFORM: the NPC a transformation turns into.
class PANDREL_API UUIDATA_TRANSFORM : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UUIDATA_TRANSFORM, UUIDataManager)

    void execGetNpcID(FFrame& Stack, void* const Result);
};

// UUIDATA_TUTORIALLIST: whether a tutorial of the central cache's list is marked.
class PANDREL_API UUIDATA_TUTORIALLIST : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UUIDATA_TUTORIALLIST, UUIDataManager)

    void execCheckTutorial(FFrame& Stack, void* const Result);
};

// UUIDATA_ENSOUL: the ensoul game data: fees, soul stones, options and the slot counts of items.
class PANDREL_API UUIDATA_ENSOUL : public UUIDataManager
{
    // The Info natives fill out parameters and leave them alone when there is no record. Clear
    // them before each call, or the fee or stone shown may be that of the item asked about before.
    DECLARE_SCRIPT_CLASS(UUIDATA_ENSOUL, UUIDataManager)

    void execGetEnsoulFeeInfo(FFrame& Stack, void* const Result);
    void execGetEnsoulExtractionFeeInfo(FFrame& Stack, void* const Result);
    void execGetEnsoulStoneInfo(FFrame& Stack, void* const Result);
    void execGetEnsoulOptionInfo(FFrame& Stack, void* const Result);
    void execGetEnsoulSlotCount(FFrame& Stack, void* const Result);
};

// UUIDATA_AGIT: the clan hall decorations of the game data, and the decoration window's requests.
class PANDREL_API UUIDATA_AGIT : public UUIDataManager
{
    // The first two natives read the game data and can be called freely. The two requests act
    // beyond the client's tables, so call them on a user's action and not while drawing or filling
    // a list.
    DECLARE_SCRIPT_CLASS(UUIDATA_AGIT, UUIDataManager)

    void execGetDecoNPCInfo(FFrame& Stack, void* const Result);
    // Appends every decoration to the script's array, so empty the array before filling the window
    // again.
    void execGetAllDecoNPCInfo(FFrame& Stack, void* const Result);
    void execRequestCheckAvailability(FFrame& Stack, void* const Result);
    void execRequestOpenDecoNPC(FFrame& Stack, void* const Result);
};

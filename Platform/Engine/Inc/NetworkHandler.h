// UNetworkHandler: the engine's network object, through which every request of the console
// reaches the server. The stand-in records each request (operation name and argument texts) and
// answers with the result a test set for that operation, 1 otherwise.
#pragma once

#include "App.h"
#include "CharacterCreateRecord.h"
#include "ItemRecords.h"
#include "Array.h"
#include "Malloc.h"
#include "Map.h"
#include "PacketStream.h"
#include "ParamStack.h"
#include "String.h"
#include "CoreRecords.h"

class APawn;
class User;
struct FQvWorldView;

#include <initializer_list>

struct FNetworkRequest
{
    FString Operation;
    TArray<FString> Arguments;
    // A client packet's body as its Write put it into the buffer, and whether Write succeeded.
    TArray<BYTE> PacketBytes;
    UBOOL bPacketWritten = 0;
};

// The engine's record of a vehicle (an airship): the object id of the one who drives it and its own.
struct FQvVehicleData
{
    INT DriverID = 0;
    // The vehicle's own object id in the world.
    INT ObjectID = 0;
};

// The engine's record of a server object (a door, a wall, a siege flag).
struct FQvServerObjectInfo
{
    // Whether the object has a name of its own (Name); else the static-object table names it.
    UBOOL bHasOwnName = 0;
    FString Name;
    INT StaticObjectID = 0;
    INT Type = 0;
    INT HP = 0;
    INT MaxHP = 0;
    UBOOL bShowHP = 0;
};

class CORE_API UNetworkHandler
{
public:
    DECLARE_GMALLOC_NEW

    // The clans whose crests are in use (UsingCrestList, as the host or a test sets it) into Out;
    // the read is kept as "GetUsingCrestList" in BuilderEngineCalls, in one order with the
    // engine's command interpreter that the crest refresh runs after it.
    void GetUsingCrestList(TArray<INT>& Out);
    TArray<INT> UsingCrestList;

    // Requests, one operation each.
    INT RequestGamePoint() { return Record(TEXT("RequestGamePoint")); }
    INT RequestAuthLogin(const FString& Account, const FString& Password, INT OneTimePassword)
    {
        return Record(TEXT("RequestAuthLogin"), {Account, Password, appItoa(OneTimePassword)});
    }
    INT RequestServerList() { return Record(TEXT("RequestServerList")); }
    INT RequestKeyMapping() { return Record(TEXT("RequestKeyMapping")); }
    // Recorded with the data's size.
    // The record's bytes are kept as the request's packet bytes.
    INT RequestSaveKeyMapping(const BYTE* Data, INT Size);
    // A clan grade's privileges: action 1 asks for them, action 2 sets them from the flags
    // (PledgePrivilegeCount bytes, recorded as one digit each); no flags are recorded as "-".
    static constexpr INT PledgePrivilegeCount = 32;
    INT RequestPledgePower(INT Grade, INT Action, const BYTE* Privileges)
    {
        FString Flags = Privileges ? FString() : FString(TEXT("-"));
        for (INT Index = 0; Privileges && Index < PledgePrivilegeCount; ++Index)
            Flags += appItoa(Privileges[Index]);
        return Record(TEXT("RequestPledgePower"), {appItoa(Grade), appItoa(Action), Flags});
    }
    INT RequestTutorialMarkPressed(INT Kind, INT MarkID)
    {
        return Record(TEXT("RequestTutorialMarkPressed"), {appItoa(Kind), appItoa(MarkID)});
    }
    // Rebuilds the shown meshes after the single-mesh display mode changed.
    INT RefreshMesh(INT Value) { return Record(TEXT("RefreshMesh"), {appItoa(Value)}); }
    // Recorded with every value of the stack, from the front; the caller's stack is not read.
    INT RequestMultiSellChoose(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestMultiSellChoose"), Stack); }
    // Any request whose parameters travel in a stack (the dialog answers), recorded like
    // RequestMultiSellChoose under its own name.
    INT RequestWithStack(const TCHAR* Operation, const QvParamStack& Stack);
    // A request of separate values followed by a stack, recorded as the values, then the stack's.
    INT RequestWithValuesAndStack(const TCHAR* Operation, std::initializer_list<SQWORD> Values, const QvParamStack& Stack);
    // A recipe made from the player's book: the recipe id and the offering's stack.
    INT RequestRecipeItemMakeSelf(INT RecipeID, const QvParamStack& Stack)
    {
        return RequestWithValuesAndStack(TEXT("RequestRecipeItemMakeSelf"), {RecipeID}, Stack);
    }
    // An item ordered from a manufacturing shop: the owner, the recipe, the fee and the offering's stack.
    INT RequestRecipeShopMakeDo(INT OwnerID, INT RecipeID, SQWORD Fee, const QvParamStack& Stack)
    {
        return RequestWithValuesAndStack(TEXT("RequestRecipeShopMakeDo"), {OwnerID, RecipeID, Fee}, Stack);
    }
    INT RequestLinkedItemInfo(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestLinkedItemInfo"), Stack); }
    // The player's own world id (a test sets it); not recorded.
    INT GetMyWorldID() const { return MyWorldID; }
    INT MyWorldID = 0;
    // The vehicles and server objects the engine knows, by id (a test or the host sets them);
    // null for an id it does not know. Not recorded.
    const FQvVehicleData* GetVehicleData(INT VehicleID) const { return Vehicles.Find(VehicleID); }
    const FQvServerObjectInfo* GetServerObjectInfo(INT ObjectID) const { return ServerObjects.Find(ObjectID); }
    TMap<INT, FQvVehicleData> Vehicles;
    TMap<INT, FQvServerObjectInfo> ServerObjects;
    // The pet window's requests.
    INT RequestChangePetName(const FString& Name) { return Record(TEXT("RequestChangePetName"), {Name}); }
    INT RequestGetItemFromPet(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestGetItemFromPet"), Stack); }
    INT RequestGiveItemToPet(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestGiveItemToPet"), Stack); }
    INT RequestPetUseItem(INT ItemServerID) { return Record(TEXT("RequestPetUseItem"), {appItoa(ItemServerID)}); }
    // Dyes: the lists and a dye's information, putting a dye on and taking it off.
    INT RequestHennaItemList() { return Record(TEXT("RequestHennaItemList")); }
    INT RequestHennaUnEquipList() { return Record(TEXT("RequestHennaUnEquipList")); }
    INT RequestHennaItemInfo(INT HennaID) { return Record(TEXT("RequestHennaItemInfo"), {appItoa(HennaID)}); }
    INT RequestHennaEquip(INT HennaID) { return Record(TEXT("RequestHennaEquip"), {appItoa(HennaID)}); }
    INT RequestHennaUnEquipInfo(INT HennaID) { return Record(TEXT("RequestHennaUnEquipInfo"), {appItoa(HennaID)}); }
    INT RequestHennaUnEquip(INT HennaID) { return Record(TEXT("RequestHennaUnEquip"), {appItoa(HennaID)}); }
    // Skill learning and enchanting, and automatic shots: the caller's stack as it is.
    INT RequestAcquireSkillInfo(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestAcquireSkillInfo"), Stack); }
    INT RequestAcquireSkill(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestAcquireSkill"), Stack); }
    INT RequestExEnchantSkillInfo(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestExEnchantSkillInfo"), Stack); }
    INT RequestExEnchantSkillInfoDetail(const QvParamStack& Stack)
    {
        return RequestWithStack(TEXT("RequestExEnchantSkillInfoDetail"), Stack);
    }
    INT RequestExEnchantSkill(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestExEnchantSkill"), Stack); }
    INT RequestAutoSoulShot(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestAutoSoulShot"), Stack); }
    // The answers to the awakening and class-change offers.
    INT RequestChangeToAwakenedClass(INT Value) { return Record(TEXT("RequestChangeToAwakenedClass"), {appItoa(Value)}); }
    INT RequestCallToChangeClass(INT Value) { return Record(TEXT("RequestCallToChangeClass"), {appItoa(Value)}); }
    // The shortcut bar: a shortcut registered or deleted, a bookmark teleport used from it.
    INT RequestShortCutReg(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestShortCutReg"), Stack); }
    INT RequestShortCutDel(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestShortCutDel"), Stack); }
    INT RequestTeleportBookMark(INT SlotID) { return Record(TEXT("RequestTeleportBookMark"), {appItoa(SlotID)}); }
    // The quest window: a quest abandoned, a quest alarm added.
    INT RequestDestroyQuest(INT QuestID) { return Record(TEXT("RequestDestroyQuest"), {appItoa(QuestID)}); }
    INT RequestAddExpandQuestAlarm(INT Value) { return Record(TEXT("RequestAddExpandQuestAlarm"), {appItoa(Value)}); }
    // The recipe's information, asked before a recipe is used.
    INT RequestRecipeItemMakeInfo(INT RecipeID) { return Record(TEXT("RequestRecipeItemMakeInfo"), {appItoa(RecipeID)}); }
    // A character shown under another name (from, to), so that the engine renames it in the world.
    INT ChangeUserName(const FString& From, const FString& To) { return Record(TEXT("ChangeUserName"), {From, To}); }

    // A client packet, by the network operation of its type: the packet writes its body into a
    // buffer of PacketCapacity bytes; the body is recorded with the request. Write's result.
    INT SendPacket(const TCHAR* Operation, const network::IPacket& Packet);
    INT PacketCapacity = 65536;
    // The login family.
    INT RequestAuthCardKeyLogin(INT A, INT B) { return Record(TEXT("RequestAuthCardKeyLogin"), {appItoa(A), appItoa(B)}); }
    INT RequestGoogleOTPLogin(INT A, INT B) { return Record(TEXT("RequestGoogleOTPLogin"), {appItoa(A), appItoa(B)}); }
    INT RequestLoginCancel() { return Record(TEXT("RequestLoginCancel")); }
    INT RequestLogout() { return Record(TEXT("RequestLogout")); }
    INT RequestQueueTicket() { return Record(TEXT("RequestQueueTicket")); }
    INT RequestCaptchaAnswer(INT IDLow, INT IDHigh, INT Answer)
    {
        return Record(TEXT("RequestCaptchaAnswer"), {appItoa(IDLow), appItoa(IDHigh), appItoa(Answer)});
    }
    INT RequestRefreshCaptchaImage(INT IDLow, INT IDHigh)
    {
        return Record(TEXT("RequestRefreshCaptchaImage"), {appItoa(IDLow), appItoa(IDHigh)});
    }
    INT RequestPIAgreement() { return Record(TEXT("RequestPIAgreement")); }
    INT RequestPIAgreementCheck() { return Record(TEXT("RequestPIAgreementCheck")); }
    INT RequestSSOAuthnToken() { return Record(TEXT("RequestSSOAuthnToken")); }
    INT RequestServerLogin(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestServerLogin"), Stack); }
    INT RequestDisconnect() { return Record(TEXT("RequestDisconnect")); }
    // The answer to a petition alarm, and an item chosen in the attribute-change window.
    INT ResponsePetitionAlarm() { return Record(TEXT("ResponsePetitionAlarm")); }
    INT RequestSelectChangeAttributeItem(INT Group, INT Item)
    {
        return Record(TEXT("RequestSelectChangeAttributeItem"), {appItoa(Group), appItoa(Item)});
    }
    // The lobby family.
    INT RequestCharacterList() { return Record(TEXT("RequestCharacterList")); }
    INT RequestManorList() { return Record(TEXT("RequestManorList")); }
    INT RequestNewCharacter() { return Record(TEXT("RequestNewCharacter")); }
    INT RequestCharacterDelete(INT Index) { return Record(TEXT("RequestCharacterDelete"), {appItoa(Index)}); }
    INT RequestSecondaryAuthCheck() { return Record(TEXT("RequestSecondaryAuthCheck")); }
    INT RequestGameStart(INT Index, INT bLocation, INT X, INT Y, INT Z)
    {
        return Record(TEXT("RequestGameStart"), {appItoa(Index), appItoa(bLocation), appItoa(X), appItoa(Y), appItoa(Z)});
    }
    // The id of the character of the user with that object id.
    INT GetUserCharacterID(INT ObjectID) { return Record(TEXT("GetUserCharacterID"), {appItoa(ObjectID)}); }
    INT RequestUserBanInfo(INT CharacterID) { return Record(TEXT("RequestUserBanInfo"), {appItoa(CharacterID)}); }
    // Whether the player is in the game world already (a test sets it); not recorded.
    INT IsInGame() const { return bInGame; }
    UBOOL bInGame = 0;
    // The player's Steam id (a test sets it); recorded as a query.
    void GetSteamID(FString& OutID) { Record(TEXT("GetSteamID")); OutID = SteamID; }
    void SetSteamID(const FString& ID) { SteamID = ID; }
    // The web application id and authentication token of a web session (a test sets them); recorded
    // as queries.
    FString GetWebAppID() { Record(TEXT("GetWebAppID")); return WebAppID; }
    FString GetWebAuthnToken() { Record(TEXT("GetWebAuthnToken")); return WebAuthnToken; }
    void SetWebSession(const FString& AppID, const FString& Token) { WebAppID = AppID; WebAuthnToken = Token; }
    // The platform login's progress (3 and 4: complete); not recorded, it is asked every frame.
    INT GetLoginStatus() const { return LoginStatus; }
    void SetLoginStatus(INT Status) { LoginStatus = Status; }
    // Bit 0: the game server closed the connection and the player has not confirmed it yet.
    DWORD ServerCloseFlags = 0;

    // Character creation and deletion, and the secondary password. A creation is recorded with
    // the name (up to its first zero) and the twelve values; a create-or-modify of the secondary
    // password with the mode, the password and the new one ("null" when there is none).
    INT RequestCharacterCreate(FCharacterCreateRecord Character);
    INT RequestCharacterNameCreatable(const FString& Name) { return Record(TEXT("RequestCharacterNameCreatable"), {Name}); }
    INT RequestCharacterRestore(INT Index) { return Record(TEXT("RequestCharacterRestore"), {appItoa(Index)}); }
    INT RequestSecondaryAuthCreateOrModify(INT Mode, const FString& Password, const FString* NewPassword)
    {
        return Record(TEXT("RequestSecondaryAuthCreateOrModify"),
                      {appItoa(Mode), Password, NewPassword ? *NewPassword : FString(TEXT("null"))});
    }
    INT RequestSecondaryAuthVerify(const FString& Password) { return Record(TEXT("RequestSecondaryAuthVerify"), {Password}); }

    // Actions and targeting. A location is recorded as "(x,y,z)".
    INT RequestAction(INT ObjectID, const FVector& Location, INT Standing)
    {
        return Record(TEXT("RequestAction"), {appItoa(ObjectID), LocationText(Location), appItoa(Standing)});
    }
    INT RequestForceAttack(INT ObjectID, const FVector& Location, INT Standing)
    {
        return Record(TEXT("RequestForceAttack"), {appItoa(ObjectID), LocationText(Location), appItoa(Standing)});
    }
    INT RequestSelectTarget(INT ObjectID) { return Record(TEXT("RequestSelectTarget"), {appItoa(ObjectID)}); }
    INT RequestTrade(INT ObjectID) { return Record(TEXT("RequestTrade"), {appItoa(ObjectID)}); }
    INT RequestRecommend(INT ObjectID, UBOOL bNewVote)
    {
        return Record(bNewVote ? TEXT("RequestVoteNew") : TEXT("RequestEvaluate"), {appItoa(ObjectID)});
    }
    INT RequestAddFriend(const FString& Name) { return Record(TEXT("RequestAddFriend"), {Name}); }
    // The requests that take no value or pass one on, recorded under their own names.
    INT Request(const TCHAR* Operation) { return Record(Operation); }
    INT RequestWithValue(const TCHAR* Operation, INT Value) { return Record(Operation, {appItoa(Value)}); }
    INT RequestWithTexts(const TCHAR* Operation, std::initializer_list<FString> Texts)
    {
        TArray<FString> Arguments;
        for (const FString& Text : Texts)
            Arguments.AddItem(Text);
        return Record(Operation, Arguments);
    }
    INT RequestWithValues(const TCHAR* Operation, INT First, INT Second)
    {
        return Record(Operation, {appItoa(First), appItoa(Second)});
    }
    INT RequestWithText(const TCHAR* Operation, const FString& Text) { return Record(Operation, {Text}); }
    // The pawn's move from one place to another, with four further values.
    INT RequestMoveToLocation(APawn* Pawn, const FVector& From, const FVector& To, INT A, INT B, INT C, INT D)
    {
        return Record(TEXT("RequestMoveToLocation"), {FString(Pawn ? TEXT("pawn") : TEXT("none")), LocationText(From),
                                                      LocationText(To), appItoa(A), appItoa(B), appItoa(C), appItoa(D)});
    }
    // The look-ups of the objects around the player, answered from what a test or the host set;
    // not recorded. The next target after the current one within the range: its user record or
    // null; the previous one: its object id, 0 when none.
    User* FindNextTarget(FLOAT Range, INT CurrentID) const;
    INT FindPrevTarget(FLOAT Range, INT CurrentID) const;
    // The nearest object, or item, within the range: its object id, or null.
    const INT* FindNearestObject(FLOAT Range) const;
    const INT* FindNearestItem(FLOAT Range, INT Kind) const;
    // The object of that id (actors without a user record as well); null when none is known.
    APawn* FindObject(INT ObjectID) const;
    User* GetUserByID(INT ObjectID) const;
    User* GetNearestUser(INT Argument) const;
    // The nearest user of that name; null for none.
    User* GetNearestUser(const FString& Name) const;
    // Where the look-ups come from: the world's users, their order for next and previous (object
    // ids), the actors without user records, and the nearest object and item (0 for none).
    FQvWorldView* World = nullptr;
    TArray<INT> TargetOrder;
    TMap<INT, APawn*> Objects;
    INT NearestObjectID = 0;
    INT NearestItemID = 0;
    // The ranges the look-ups were last asked with.
    mutable FLOAT LastLookUpRange = 0.f;
    // Item requests. A record travels as a copy of which the server id and the amount (64-bit)
    // are recorded; requests whose values travel in a stack are recorded like RequestWithStack.
    INT RequestItemList() { return Record(TEXT("RequestItemList")); }
    INT RequestUseItem(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestUseItem"), Stack); }
    INT RequestDropItem(ItemSlotRecord Item, FLOAT X, FLOAT Y, FLOAT Z);
    INT RequestDestroyItem(ItemSlotRecord Item) { return RecordItem(TEXT("RequestDestroyItem"), Item); }
    INT RequestUnequipItem(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestUnequipItem"), Stack); }
    INT RequestCrystallizeItem(INT ServerID, SQWORD Amount)
    {
        return Record(TEXT("RequestCrystallizeItem"), {appItoa(ServerID), FString::Printf(TEXT("%I64d"), Amount)});
    }
    INT RequestCrystallizeItemCancel() { return Record(TEXT("RequestCrystallizeItemCancel")); }
    // The crystals an item would give, asked before it is crystallized.
    INT RequestCrystallizeEstimate(INT ServerID, SQWORD Amount)
    {
        return Record(TEXT("RequestCrystallizeEstimate"), {appItoa(ServerID), FString::Printf(TEXT("%I64d"), Amount)});
    }
    INT RequestAddTradeItem(ItemSlotRecord Item) { return RecordItem(TEXT("RequestAddTradeItem"), Item); }
    INT RequestTradeDone(INT Value) { return Record(TEXT("RequestTradeDone"), {appItoa(Value)}); }
    INT RequestEnchantItemAttribute(INT ServerID, SQWORD Amount)
    {
        return Record(TEXT("RequestEnchantItemAttribute"), {appItoa(ServerID), FString::Printf(TEXT("%I64d"), Amount)});
    }
    // Requests of plain values and texts, recorded as they are given.
    INT RequestWithArguments(const TCHAR* Operation, TArray<FString> Arguments) { return Record(Operation, Arguments); }
    // Item requests of a few plain int values, each by its own operation name.
    INT RequestWithInts(const TCHAR* Operation, std::initializer_list<INT> Values);
    // A picture upload (crests, emblem): recorded with the size; the bytes are kept as the
    // request's packet bytes.
    INT RequestUpload(const TCHAR* Operation, INT Size, const BYTE* Data);
    // Whether the player is on the world raid server (a test sets it); not recorded.
    UBOOL IsWorldRaidServer() const { return bWorldRaidServer; }
    UBOOL bWorldRaidServer = 0;
    // The kind the network object files a creature under (the values are the engine's; a test
    // sets them by object id, 0 for a creature it did not set); not recorded.
    INT GetCreatureKind(INT ObjectID) const
    {
        const INT* Kind = CreatureKinds.Find(ObjectID);
        return Kind ? *Kind : 0;
    }
    TMap<INT, INT> CreatureKinds;

    const TArray<FNetworkRequest>& GetRequests() const { return Requests; }
    void ClearRequests() { Requests.Empty(); }
    // The result that later requests of the operation answer with.
    void SetResult(const TCHAR* Operation, INT Result);

protected:
    static FString LocationText(const FVector& Location)
    {
        return FString::Printf(TEXT("(%g,%g,%g)"), Location.X, Location.Y, Location.Z);
    }
    // Records one request of an operation; its result.
    INT Record(const TCHAR* Operation, TArray<FString> Arguments = {});
    INT RecordItem(const TCHAR* Operation, const ItemSlotRecord& Item);

private:
    TArray<FNetworkRequest> Requests;
    TMap<FString, INT> Results;
    FString SteamID;
    FString WebAppID;
    FString WebAuthnToken;
    INT LoginStatus = 0;
};

// UNetworkHandler: the engine's network object, through which every request of the console
// reaches the server. The stand-in records each request (operation name and argument texts) and
// answers with the result a test set for that operation, 1 otherwise.
#pragma once

#include "App.h"
#include "CharacterCreateRecord.h"
#include "Array.h"
#include "Malloc.h"
#include "Map.h"
#include "PacketStream.h"
#include "ParamStack.h"
#include "String.h"

struct FNetworkRequest
{
    FString Operation;
    TArray<FString> Arguments;
    // A client packet's body as its Write put it into the buffer, and whether Write succeeded.
    TArray<BYTE> PacketBytes;
    UBOOL bPacketWritten = 0;
};

class CORE_API UNetworkHandler
{
public:
    DECLARE_GMALLOC_NEW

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
    INT RequestPledgePower(INT A, INT B, INT C)
    {
        return Record(TEXT("RequestPledgePower"), {appItoa(A), appItoa(B), appItoa(C)});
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
    INT RequestLinkedItemInfo(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestLinkedItemInfo"), Stack); }
    // The player's own world id (a test sets it); not recorded.
    INT GetMyWorldID() const { return MyWorldID; }
    INT MyWorldID = 0;
    // The pet window's requests.
    INT RequestChangePetName(const FString& Name) { return Record(TEXT("RequestChangePetName"), {Name}); }
    INT RequestGetItemFromPet(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestGetItemFromPet"), Stack); }
    INT RequestGiveItemToPet(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestGiveItemToPet"), Stack); }
    INT RequestPetUseItem(INT ItemServerID) { return Record(TEXT("RequestPetUseItem"), {appItoa(ItemServerID)}); }
    // The shortcut bar: a shortcut registered or deleted, a bookmark teleport used from it.
    INT RequestShortCutReg(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestShortCutReg"), Stack); }
    INT RequestShortCutDel(const QvParamStack& Stack) { return RequestWithStack(TEXT("RequestShortCutDel"), Stack); }
    INT RequestTeleportBookMark(INT SlotID) { return Record(TEXT("RequestTeleportBookMark"), {appItoa(SlotID)}); }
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

    const TArray<FNetworkRequest>& GetRequests() const { return Requests; }
    void ClearRequests() { Requests.Empty(); }
    // The result that later requests of the operation answer with.
    void SetResult(const TCHAR* Operation, INT Result);

protected:
    // Records one request of an operation; its result.
    INT Record(const TCHAR* Operation, TArray<FString> Arguments = {});

private:
    TArray<FNetworkRequest> Requests;
    TMap<FString, INT> Results;
    FString SteamID;
    INT LoginStatus = 0;
};

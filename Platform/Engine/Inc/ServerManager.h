// ServerManager: the engine's list of game servers as the login server sent it, and the login
// facts the engine keeps beside it (warning type, forbidden servers, the security card, the
// chosen server). The stand-in is filled by a test or the host: AddServer appends a row in list
// order. ServerTextureNameManager names the mark textures of the server list.
#pragma once

#include "Array.h"
#include "Singleton.h"
#include "String.h"

// Property bits of a server record.
enum EServerProperty : DWORD
{
    SERVER_Relax = 0x001,
    SERVER_Test = 0x002,
    SERVER_Broad = 0x004,
    SERVER_CreateRestrict = 0x008,
    SERVER_Event = 0x010,
    SERVER_Free = 0x020,
    SERVER_New = 0x040,
    SERVER_WorldRaid = 0x080,
    SERVER_Vintrel = 0x100,
    SERVER_Arena = 0x200,
};

class CORE_API ServerInfoData
{
public:
    INT ServerID = 0;
    // The two values that follow the id in a server-login request.
    INT LoginValue1 = 0;
    INT LoginValue2 = 0;
    INT AgeLimit = 0;
    INT CharacterCount = 0;
    FString Name;
    FString StateText;
    // 0x00RRGGBB.
    DWORD StateColor = 0;
    DWORD Properties = 0;

    const FString& GetServerName() const { return Name; }
    void GetServerState(FString& OutText, DWORD& OutColor) const
    {
        OutText = StateText;
        OutColor = StateColor;
    }
    UBOOL IsRelaxServer() const { return Has(SERVER_Relax); }
    UBOOL IsTestServer() const { return Has(SERVER_Test); }
    UBOOL IsBroadServer() const { return Has(SERVER_Broad); }
    UBOOL IsCreateRestrictServer() const { return Has(SERVER_CreateRestrict); }
    UBOOL IsEventServer() const { return Has(SERVER_Event); }
    UBOOL IsFreeServer() const { return Has(SERVER_Free); }
    UBOOL IsNewServer() const { return Has(SERVER_New); }
    UBOOL IsWorldRaidServer() const { return Has(SERVER_WorldRaid); }
    UBOOL IsVintrelServer() const { return Has(SERVER_Vintrel); }
    UBOOL IsArenaServer() const { return Has(SERVER_Arena); }

private:
    UBOOL Has(DWORD Bit) const { return (Properties & Bit) ? 1 : 0; }
};

class CORE_API ServerManager : public TSingleton<ServerManager>
{
public:
    // The list in its order (ids may name servers without a record).
    const TArray<INT>& GetServerIDs() const { return ServerIDs; }
    // Null for an unknown id.
    const ServerInfoData* GetServerInfoData(INT ID) const;
    // Orders the list for recommendation: servers with the account's characters first (most
    // first), then the rest by id. Keeps ids without a record where they are relative to each
    // other, at the end.
    void SortRecommandServer();
    INT GetSortCount() const { return SortCount; }

    // The account that logged in last.
    void SetLastLoginID(const FString& Account) { LastLoginID = Account; }
    const FString& GetLastLoginID() const { return LastLoginID; }

    INT GetCurrentServerID() const { return CurrentServerID; }
    void SetCurrentServerID(INT ID) { CurrentServerID = ID; }

    void SetWarnType(INT Type) { WarnType = Type; }
    INT GetWarnType() const { return WarnType; }
    // The forbidden-server flags as the notice carried them: bit n forbids server id n (0 to 63).
    void SetForbiddenServerFlag(SQWORD Flags) { ForbiddenFlags = Flags; }
    INT IsForbiddenServer(INT ID) const;
    UBOOL IsBadUser() const { return bBadUser; }

    void SetSecurityCardInfo(INT SecurityCard, INT CardKey)
    {
        SecurityCardValue = SecurityCard;
        CardKeyIndex = CardKey;
    }
    INT getcard_key() const { return CardKeyIndex; }
    // The account number of the session (the host or a test sets it).
    INT getuID() const { return AccountNumber; }
    void SetuID(INT Number) { AccountNumber = Number; }
    INT GetSecurityCardValue() const { return SecurityCardValue; }

    // Stand-in control.
    void AddServer(const ServerInfoData& Record);
    // An id in the list with no record behind it.
    void AddUnknownServerID(INT ID) { ServerIDs.AddItem(ID); }
    void ClearServers();
    void SetBadUser(UBOOL bBad) { bBadUser = bBad; }

private:
    FString LastLoginID;
    TArray<INT> ServerIDs;
    TArray<ServerInfoData> Records;
    INT SortCount = 0;
    INT CurrentServerID = -1;
    INT WarnType = 0;
    SQWORD ForbiddenFlags = 0;
    UBOOL bBadUser = 0;
    INT SecurityCardValue = 0;
    INT CardKeyIndex = 0;
    INT AccountNumber = 0;
};

// The texture names of the server list's marks.
class CORE_API ServerTextureNameManager : public TSingleton<ServerTextureNameManager>
{
public:
    FString AgeLimit18 = TEXT("QvUI_CT1.ServerList.Age18");
    FString AgeLimit15 = TEXT("QvUI_CT1.ServerList.Age15");
    FString RelaxServer = TEXT("QvUI_CT1.ServerList.Relax");
    FString CreateRestrictServer = TEXT("QvUI_CT1.ServerList.CreateRestrict");
    FString EventServer = TEXT("QvUI_CT1.ServerList.Event");
    FString FreeServer = TEXT("QvUI_CT1.ServerList.Free");
    FString VintrelServer = TEXT("QvUI_CT1.ServerList.Vintrel");
};

// NCEventMatchData: the event match being watched, kept by the data manager: the match id, each
// team's name, score and members, each member's status values and buffs. Team and buff updates
// arrive as a start, items and an end; the object tracks which team or member an update fills
// and how many items it still expects. Items outside an update, or beyond its count, are ignored.
// In the scripts' records a team's TeamID is its score and TeamValue its member count; a member's
// two lists hold per buff message its second and its fifth value.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"
#include "Binding/ScriptStructsContent.h"

class PANDREL_API NCEventMatchData : public UObject
{
    DECLARE_SCRIPT_CLASS(NCEventMatchData, UObject)

    static constexpr INT StatusValueCount = 10;

    NCEventMatchData();

    void SetMatchID(INT ID) { m_MatchID = ID; }
    INT GetMatchID() const { return m_MatchID; }
    // Team 0 or 1; other teams are ignored, and answered with 0 or an empty name.
    void SetTeamName(INT Team, const FString& Name);
    void SetScore(INT Team, INT Score);
    INT GetScore(INT Team) const { return IsValidTeamID(Team) ? m_Data.Teams[Team].TeamID : 0; }
    FString GetTeamName(INT Team) const { return IsValidTeamID(Team) ? m_Data.Teams[Team].TeamName : FString(); }
    INT GetPartyMemberCount(INT Team) const { return IsValidTeamID(Team) ? m_Data.Teams[Team].TeamValue : 0; }
    const FEventMatchData& GetEventMatchData() const { return m_Data; }
    // Null unless the team is 0 or 1 and the member 0 to 8.
    FEventMatchUserData* GetUserData(INT Team, INT Member);
    // The first member with the user id, team 0 first; the outs (when given) get its team and
    // member, or -1 and -1 with a null answer.
    FEventMatchUserData* GetUserDataWithClassID(INT UserID, INT* OutTeam, INT* OutMember);
    static UBOOL IsValidTeamID(INT Team) { return Team == 0 || Team == 1; }
    static UBOOL IsValidUserID(INT Member) { return Member >= 0 && Member < FEventMatchTeamData::UserCount; }

    // A team update: the start (ignored for another match or an invalid team) marks the team's
    // members empty (user id -1) and expects Count items.
    void UpdateTeamInfoStart(INT MatchID, INT Team, INT Count);
    void UpdateTeamInfo(INT Member, INT UserID, const FString& Name, const INT (&Status)[StatusValueCount]);
    void UpdateTeamInfoEnd() { m_UpdatingTeam = -1; }
    INT GetUpdatingTeamID() const { return m_UpdatingTeam; }
    UBOOL IsUpdatingTeamInfo() const { return m_UpdatingTeam != -1 && m_RemainTeamItems > 0; }
    // Adds a member after the team's last (nothing when the team is full or invalid), with the
    // seventh and eighth status values.
    void UpdateTeamMemberInfo(INT Team, INT UserID, const FString& Name, INT Status7, INT Status8);
    // The member of the user id gets the name and the first eight status values.
    void UpdateUserInfo(INT UserID, const FString& Name, const INT (&Status)[8], INT* OutTeam, INT* OutMember);

    // A buff update of one member: the start (ignored for another match) empties its buff lists
    // and expects Count items; an unknown user leaves the update inactive.
    void UpdateBuffInfoStart(INT MatchID, INT UserID, INT Count);
    void UpdateBuffInfo(INT Value1, INT Value2);
    void UpdateBuffInfoEnd();
    INT GetUpdatingBuffTeamID() const { return m_BuffTeam; }
    INT GetUpdatingBuffUserID() const { return m_BuffUser; }
    UBOOL IsUpdatingBuffInfo() const { return m_BuffTeam != -1 && m_BuffUser != -1 && m_RemainBuffItems > 0; }

    // Empties both teams (members get user id 0) and ends a team update; a buff update stays.
    void Clear();

private:
    INT m_MatchID = 0;
    INT m_UpdatingTeam = -1;
    INT m_RemainTeamItems = -1;
    INT m_BuffTeam = -1;
    INT m_BuffUser = -1;
    INT m_RemainBuffItems = 0;
    FEventMatchData m_Data;
};

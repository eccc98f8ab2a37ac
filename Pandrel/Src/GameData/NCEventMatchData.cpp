/*
 * Holds the state of a two-team event match and applies updates to it piece by piece. A team
 * update opens with UpdateTeamInfoStart, which picks the team and the expected count, and each
 * UpdateTeamInfo then fills one slot and lowers that count. Buff updates follow the same pattern
 * for one user and close with UpdateBuffInfoEnd. Both start calls ignore a MatchID other than the
 * current one.
 */
#include "GameData/NCEventMatchData.h"

#include "Window/NCObject.h"

IMPLEMENT_SCRIPT_CLASS(NCEventMatchData)

namespace
{
// Resets the id, name and values but not the two buff lists; Clear empties those itself.
void ResetEventMatchUser(FEventMatchUserData& User, INT UserID)
{
    User.UserID = UserID;
    User.UserName.Empty();
    for (INT& Value : User.UserValues)
        Value = 0;
}
}

NCEventMatchData::NCEventMatchData()
{
    SetFlags(RF_NativeObject);
}

void NCEventMatchData::SetTeamName(INT Team, const FString& Name)
{
    if (IsValidTeamID(Team))
        m_Data.Teams[Team].TeamName = Name;
}

void NCEventMatchData::SetScore(INT Team, INT Score)
{
    // The score is kept in the field called TeamID, so the zero that Clear writes there resets the
    // score.
    if (IsValidTeamID(Team))
        m_Data.Teams[Team].TeamID = Score;
}

FEventMatchUserData* NCEventMatchData::GetUserData(INT Team, INT Member)
{
    return IsValidTeamID(Team) && IsValidUserID(Member) ? &m_Data.Teams[Team].Users[Member] : nullptr;
}

// Searches by UserID, despite the name, team 0 before team 1. If nothing matches, the requested
// outputs become -1 and the result is null.
FEventMatchUserData* NCEventMatchData::GetUserDataWithClassID(INT UserID, INT* OutTeam, INT* OutMember)
{
    for (INT Team = 0; Team < 2; ++Team)
    {
        for (INT Member = 0; Member < FEventMatchTeamData::UserCount; ++Member)
        {
            if (m_Data.Teams[Team].Users[Member].UserID != UserID)
                continue;
            if (OutTeam)
                *OutTeam = Team;
            if (OutMember)
                *OutMember = Member;
            return &m_Data.Teams[Team].Users[Member];
        }
    }
    if (OutTeam)
        *OutTeam = -1;
    if (OutMember)
        *OutMember = -1;
    return nullptr;
}

void NCEventMatchData::UpdateTeamInfoStart(INT MatchID, INT Team, INT Count)
{
    if (MatchID != m_MatchID || !IsValidTeamID(Team))
        return;
    m_UpdatingTeam = Team;
    m_Data.Teams[Team].TeamValue = Count;
    m_RemainTeamItems = Count;
    // Slots are marked with id -1 before the members arrive, so those that receive no data do not
    // keep last time's users.
    for (FEventMatchUserData& User : m_Data.Teams[Team].Users)
        ResetEventMatchUser(User, -1);
}

void NCEventMatchData::UpdateTeamInfo(INT Member, INT UserID, const FString& Name,
                                      const INT (&Status)[StatusValueCount])
{
    if (!IsUpdatingTeamInfo() || !IsValidUserID(Member))
        return;
    FEventMatchUserData& User = m_Data.Teams[m_UpdatingTeam].Users[Member];
    User.UserID = UserID;
    User.UserName = Name;
    std::copy(std::begin(Status), std::end(Status), User.UserValues);
    --m_RemainTeamItems;
}

// Appends one member, using TeamValue both as the member count and as the next free slot: at 2 it
// fills Users[2] and becomes 3. When the count is no longer a valid slot, the member is dropped.
void NCEventMatchData::UpdateTeamMemberInfo(INT Team, INT UserID, const FString& Name, INT Status7, INT Status8)
{
    if (!IsValidTeamID(Team))
        return;
    FEventMatchTeamData& Data = m_Data.Teams[Team];
    if (!IsValidUserID(Data.TeamValue))
        return;
    FEventMatchUserData& User = Data.Users[Data.TeamValue];
    User.UserID = UserID;
    User.UserName = Name;
    // Status values are numbered from 1 and the array from 0, so the seventh and eighth go to
    // indexes 6 and 7.
    User.UserValues[6] = Status7;
    User.UserValues[7] = Status8;
    ++Data.TeamValue;
}

void NCEventMatchData::UpdateUserInfo(INT UserID, const FString& Name, const INT (&Status)[8], INT* OutTeam,
                                      INT* OutMember)
{
    FEventMatchUserData* User = GetUserDataWithClassID(UserID, OutTeam, OutMember);
    if (!User)
        return;
    User->UserName = Name;
    std::copy(std::begin(Status), std::end(Status), User->UserValues);
}

void NCEventMatchData::UpdateBuffInfoStart(INT MatchID, INT UserID, INT Count)
{
    if (MatchID != m_MatchID)
        return;
    // The search writes the user's position straight into m_BuffTeam and m_BuffUser, which
    // UpdateBuffInfo uses to find the same slot again.
    FEventMatchUserData* User = GetUserDataWithClassID(UserID, &m_BuffTeam, &m_BuffUser);
    if (!User)
        return;
    User->UserList1.Empty();
    User->UserList2.Empty();
    m_RemainBuffItems = Count;
}

void NCEventMatchData::UpdateBuffInfo(INT Value1, INT Value2)
{
    if (!IsUpdatingBuffInfo())
        return;
    FEventMatchUserData& User = m_Data.Teams[m_BuffTeam].Users[m_BuffUser];
    // The two lists are parallel: entries at the same index describe one buff, so they must grow
    // together.
    User.UserList1.AddItem(Value1);
    User.UserList2.AddItem(Value2);
    --m_RemainBuffItems;
}

void NCEventMatchData::UpdateBuffInfoEnd()
{
    m_BuffTeam = -1;
    m_BuffUser = -1;
    m_RemainBuffItems = 0;
}

// Ends a team update in progress and wipes both teams, buff lists included. m_MatchID is left as
// it is.
void NCEventMatchData::Clear()
{
    m_UpdatingTeam = -1;
    m_RemainTeamItems = -1;
    for (FEventMatchTeamData& Team : m_Data.Teams)
    {
        Team.TeamID = 0;
        Team.TeamName.Empty();
        Team.TeamValue = 0;
        for (FEventMatchUserData& User : Team.Users)
        {
            ResetEventMatchUser(User, 0);
            User.UserList1.Empty();
            User.UserList2.Empty();
        }
    }
}

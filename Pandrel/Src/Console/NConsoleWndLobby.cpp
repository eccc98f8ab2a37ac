// The console's lobby characters: its copies of the account's character records, one pawn per
// character standing on its lobby spot, the selection (the selected character walks to the front
// spot) by arrow keys and clicks, and the automatic selection.
#include "Config.h"
#include "Controller.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "LobbySpots.h"
#include "NetworkHandler.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cmath>

namespace
{
// Keeps the lobby's character records and their pawns in step with the account's list and moves
// the selected character to the front spot. OnCharacterSelectionInfo stores a copy of the received
// list; DoCharacterSelectionInfo later uses that copy to rebuild the lobby and, if configured, to
// select automatically. A character's index in m_LobbyCharacters is also the number of its spot,
// so removing one affects all behind it. Arrow keys and clicks only raise an event with the wanted
// index, while SelectLobbyCharacter makes the change. An m_nLobbySelectedIndex of -1 means that
// nobody is selected.
constexpr INT LobbyAddCharacterEvent = 3021;
constexpr INT LobbySelectCharacterEvent = 3022;
constexpr INT LobbyCharactersDoneEvent = 3027;
constexpr INT LobbyDormantCouponEvent = 3029;
constexpr INT LobbyStartKeyEvent = 3024;
constexpr INT LobbyLeftKey = 0x25;
constexpr INT LobbyRightKey = 0x27;
constexpr INT LobbyEnterKey = 0x0D;
constexpr FLOAT LobbySocialTween = 0.3f;
constexpr INT LobbySocialAnim = 3;
constexpr INT LobbyDormantMessage = 4110;
constexpr INT LobbyRoleAuthority = 4;
constexpr BYTE LobbyGreyScale = 200;
constexpr FLOAT LobbyFloorCheckHeight = 60.f;
constexpr DWORD LobbyFloorTraceFlags = 8;
constexpr FLOAT LobbyFloorStep = 12.f;
constexpr FLOAT LobbyFloorLowest = 1.9f;
constexpr FLOAT LobbyFloorRaise = 2.15f;
constexpr INT LobbyWeaponSlot = 39;
constexpr INT LobbyBothHandsSlot = 40;
const TCHAR* const LobbyMainIni = TEXT("qv.ini");
const TCHAR* const LobbyAutoLoginIni = TEXT("AutoLogin.ini");

// Announces an index without changing m_nLobbySelectedIndex. The index may be -1, for no
// character.
void RaiseLobbySelection(INT Index)
{
    NCParam Param;
    Param.AddParam(TEXT("index"), Index);
    ExecuteUIEvent(LobbySelectCharacterEvent, Param.GetText());
}

UBOOL IsDevServerConnection()
{
    FString ConnectTo;
    GConfig->GetString(TEXT("Auth"), TEXT("ConnectTo"), ConnectTo, LobbyMainIni);
    return ConnectTo == TEXT("DevServer");
}

// A spawn that failed its check: the check's line goes to the log, and the caller gets no
// character. Going on past the check would use the null level, controller or pawn (a crash); the
// lobby, the default character and the beauty shop go on without the character instead of
// ending the program.
AController* RefuseSpawn(const ANSICHAR* Check, INT Line)
{
    debugf(NAME_Critical, TEXT("Assertion failed: %s [File:%s] [Line: %d]"), *FString::FromUtf8(Check),
           *FString::FromUtf8(__FILE__), Line);
    return nullptr;
}

// Spot is not checked here; callers pass an index already held within the spot table.
FRotator LobbySpotRotation(INT Spot)
{
    return FRotator{0, static_cast<INT>(GQvLobbySpots[Spot].Yaw), 0};
}
}

// Only stores the data; DoCharacterSelectionInfo acts on it later. The two calls bracket the login
// status wait, which starts here and ends there.
void NConsoleWnd::OnCharacterSelectionInfo(const FCharacterSelectionInfo& Info)
{
    guard(NConsoleWnd::OnCharacterSelectionInfo);
    StartLoginStatusWait();
    m_CharacterSelection = Info;
    // The map behind this pointer belongs to the caller, so the stored copy drops the pointer and
    // the users are copied one by one into m_CharacterSelectionUsers. A null map leaves that list
    // empty.
    m_CharacterSelection.Users = nullptr;
    m_CharacterSelectionUsers.Empty();
    if (Info.Users)
    {
        for (const auto& Pair : *Info.Users)
            m_CharacterSelectionUsers.Set(Pair.Key, Pair.Value);
    }
    unguard;
}

void NConsoleWnd::DoCharacterSelectionInfo()
{
    guard(NConsoleWnd::DoCharacterSelectionInfo);
    EndLoginStatusWait();
    const FCharacterSelectionInfo& Info = m_CharacterSelection;
    // With language type 0 the received premium level counts as it is. Otherwise only account kind
    // 1 keeps its level and the rest get 1: kind 2 with level 3 ends up with 1.
    if (GLanguageType == 0)
        GQvUserPremiumLevel = Info.PremiumLevel;
    else
        GQvUserPremiumLevel = Info.AccountKind == 1 ? Info.PremiumLevel : 1;
    ReceiveCharacterInfo(Info.Count);
    AddAllLobbyCharacter(m_CharacterSelectionUsers);
    // A DormantValue of 0 shows nothing. A value of 1 gives only the message, and 2 or more also
    // raises the coupon event, which ShowDormantUserCouponWindow holds back on a test server.
    // Server type 2 gets no message in either case.
    if ((Info.bDormantNotice || IsDevServerConnection()) && Info.DormantValue != 0)
    {
        if (Info.DormantValue > 1)
            ShowDormantUserCouponWindow();
        if (GQvServerType != 2)
            SendMessageToUIMessageWnd(GQvGameData ? GQvGameData->GetSystemMsgFormat(LobbyDormantMessage) : FString());
    }
    // The lobby holds its own records by now, so the temporary list is emptied before the
    // automatic login can return early.
    m_CharacterSelectionUsers.Empty();
    if (!GQvAutoLogin)
        return;
    // The first automatic login uses the section without a number: 1 reads "QvAutoLogin", 3 reads
    // "QvAutoLogin3".
    const FString Section =
        GQvAutoLogin < 2 ? FString(TEXT("QvAutoLogin")) : FString::Printf(TEXT("QvAutoLogin%d"), GQvAutoLogin);
    INT CharacterNum = 0;
    if (!GConfig->GetInt(*Section, TEXT("CharacterNum"), CharacterNum, LobbyAutoLoginIni))
        return;
    // With 3 characters the valid numbers are 0 to 2. A number outside the range switches
    // automatic login off, while a missing entry returns above and leaves it on.
    if (CharacterNum < 0 || CharacterNum >= Info.Count)
        GQvAutoLogin = 0;
    else
        AutoSelectCharacter(CharacterNum);
    unguard;
}

void NConsoleWnd::ShowDormantUserCouponWindow()
{
    if (!GQvTestServer)
        ExecuteUIEvent(LobbyDormantCouponEvent, FString());
}

void NConsoleWnd::GotoCharacterSelect()
{
    guard(NConsoleWnd::GotoCharacterSelect);
    SetUIState(TEXT("CharacterSelectState"), 0);
    MoveCameraByState(QCS_None, QCS_CharacterSelect);
    SetEnvTypeByState(QCS_CharacterSelect);
    SetState(QCS_CharacterSelect);
    unguard;
}

// The flag holds back repeated requests. It stays set until AddAllLobbyCharacter has rebuilt the
// lobby, so calls made in between send nothing.
void NConsoleWnd::RequestGotoLobby()
{
    guard(NConsoleWnd::RequestGotoLobby);
    if (m_bGotoLobbyRequested || !m_pEngine)
        return;
    m_pEngine->GetNetworkHandler()->RequestCharacterList();
    m_bGotoLobbyRequested = 1;
    unguard;
}

// Does nothing in the game state. Otherwise it removes stale characters, adds or refreshes the
// rest, settles the selection and only then raises the events, so listeners get the final index.
void NConsoleWnd::AddAllLobbyCharacter(const TMap<FString, User>& Users)
{
    guard(NConsoleWnd::AddAllLobbyCharacter);
    if (GetState() == QCS_Game)
        return;
    if (Users.Num() != m_LobbyCharacters.Num())
        ClearDeletedLobbyCharacter(Users);
    INT Index = 0;
    // The map's iteration order decides the index, and with it the record's place in the array and
    // the spot in the lobby.
    for (const auto& Pair : Users)
        AddLobbyCharacterInfo(Index++, Pair.Value);
    PlaceSelectedLobbyCharacter();
    RaiseLobbySelection(m_nLobbySelectedIndex);
    ExecuteUIEvent(LobbyCharactersDoneEvent, FString());
    m_bGotoLobbyRequested = 0;
    unguard;
}

// Index must be valid. The record goes even when it has no pawn or there is no level. Later
// records move down by one, so the callers here remove from the end.
void NConsoleWnd::DestroyLobbyCharacter(INT Index)
{
    User& Character = m_LobbyCharacters[Index];
    ULevel* Level = m_pEngine ? m_pEngine->GetLevel() : nullptr;
    if (Level && Character.Pawn)
    {
        // The controller is read before the pawn is destroyed, because the pawn is the only way to
        // reach it here.
        AController* Controller = Character.Pawn->Controller;
        Level->DestroyActor(Character.Pawn);
        Level->DestroyActor(Controller);
    }
    m_LobbyCharacters.Remove(Index);
}

// Removes the first character whose name is no longer in the list, and everyone after it, since
// their indexes and spots would shift. With five characters and index 2 gone, 4, 3 and 2 are
// destroyed; AddLobbyCharacterInfo then places the remaining two afresh on spots 2 and 3. The
// selection is reset, so a new one is picked afterwards.
void NConsoleWnd::ClearDeletedLobbyCharacter(const TMap<FString, User>& Users)
{
    guard(NConsoleWnd::ClearDeletedLobbyCharacter);
    for (INT First = 0; First < m_LobbyCharacters.Num(); ++First)
    {
        if (Users.Find(m_LobbyCharacters[First].Name))
            continue;
        for (INT Index = m_LobbyCharacters.Num() - 1; Index >= First; --Index)
            DestroyLobbyCharacter(Index);
        m_nLobbySelectedIndex = -1;
        return;
    }
    unguard;
}

void NConsoleWnd::ClearAllLobbyCharacter()
{
    guard(NConsoleWnd::ClearAllLobbyCharacter);
    for (INT Index = m_LobbyCharacters.Num() - 1; Index >= 0; --Index)
        DestroyLobbyCharacter(Index);
    m_nLobbySelectedIndex = -1;
    m_LobbyCharacters.Empty();
    unguard;
}

// Refreshes the record at Index if there is one, otherwise appends a new one and places its pawn.
// Calls must come in rising index order, because a new record lands at the end of the array
// whatever Index says.
void NConsoleWnd::AddLobbyCharacterInfo(INT Index, const User& Source)
{
    guard(NConsoleWnd::AddLobbyCharacterInfo);
    if (Index >= MAX_SELECT_SLOT_NUM || Index < 0 || GetState() == QCS_Game)
        return;
    if (Index < m_LobbyCharacters.Num())
    {
        User& Existing = m_LobbyCharacters[Index];
        // The source record has a Pawn field of its own, so the lobby's pawn is saved across the
        // assignment; otherwise the link to the standing pawn would be lost.
        APawn* Pawn = Existing.Pawn;
        Existing = Source;
        Existing.Pawn = Pawn;
        SetLobbyCharacterState(&Existing);
    }
    else
    {
        User& Added = m_LobbyCharacters[m_LobbyCharacters.AddItem(Source)];
        // Cleared so that a placement that fails leaves the character without a pawn instead of
        // with the pointer copied from the source.
        Added.Pawn = nullptr;
        PlaceLobbyCharacter(Index, &Added);
    }
    NCParam Param;
    Param.AddParam(TEXT("Name"), Source.Name);
    ExecuteUIEvent(LobbyAddCharacterEvent, Param.GetText());
    unguard;
}

// The checks run in order and a later one overrides the state set by an earlier one. With
// DeleteTimeLeft 0, Discipline set and ActivateState 1, the pawn ends in state 2 and grey; with
// ActivateState 0 it ends in state 1 and grey. A negative DeleteTimeLeft changes neither state nor
// colour by itself.
void NConsoleWnd::SetLobbyCharacterState(User* Character)
{
    APawn* Pawn = Character ? Character->Pawn : nullptr;
    if (!Pawn)
        return;
    AController* Controller = Pawn->Controller;
    // A false bGrey leaves the colour alone; removing an earlier grey takes the separate
    // ClearColorScaleFactor call.
    auto SetState = [&](BYTE State, UBOOL bGrey) {
        if (bGrey)
            Pawn->SetColorScaleFactor(LobbyGreyScale, LobbyGreyScale, LobbyGreyScale);
        if (Controller)
            Controller->LobbyState = State;
    };
    if (Character->DeleteTimeLeft > 0)
        SetState(1, 1);
    else if (Character->DeleteTimeLeft == 0)
    {
        Pawn->ClearColorScaleFactor();
        SetState(1, 0);
    }
    if (Character->Discipline)
        SetState(2, 1);
    const INT Activation = Character->ActivateState;
    if (Activation == 0 || Activation == 2 || Activation == 3 || Activation == 4)
        SetState(1, 1);
}

// Spawns a controller and a pawn and links them both ways. A null Level means the engine's current
// level. The result is null on failure, so callers must check it before using the pawn; a
// controller that is returned has one.
AController* NConsoleWnd::SpawnCharacter(const FString& ControllerClass, const FString& PawnClass,
                                         const FVector& Location, const FRotator& Rotation, ULevel* Level)
{
    guard(NConsoleWnd::SpawnCharacter);
    if (!Level && m_pEngine)
        Level = m_pEngine->GetLevel();
    if (!Level)
        return RefuseSpawn("Level", __LINE__);
    AController* Controller = Level->SpawnController(ControllerClass);
    if (!Controller)
        return RefuseSpawn("pController", __LINE__);
    Controller->PawnClassName = PawnClass;
    APawn* Pawn = Level->SpawnPawn(PawnClass, Location, Rotation, Controller);
    if (!Pawn)
    {
        // Nobody would hold the controller without its pawn.
        Level->DestroyActor(Controller);
        return RefuseSpawn("pController->Pawn", __LINE__);
    }
    Controller->Pawn = Pawn;
    Pawn->Controller = Controller;
    Pawn->ObjectFlags |= APawn::SpawnedObjectFlag;
    Pawn->Role = LobbyRoleAuthority;
    Controller->Role = LobbyRoleAuthority;
    return Controller;
    unguard;
}

void NConsoleWnd::PlaceLobbyCharacter(INT Slot, User* Character)
{
    guard(NConsoleWnd::PlaceLobbyCharacter);
    if (!Character || Slot < 0 || Slot >= MAX_SELECT_SLOT_NUM)
        return;
    ULevel* Level = m_pEngine ? m_pEngine->GetLevel() : nullptr;
    const FLobbySpot& Spot = GQvLobbySpots[Slot];
    AController* Controller = SpawnCharacter(TEXT("Engine.PlayerController"), Character->GetClassNameW(),
                                             Spot.Location(), LobbySpotRotation(Slot), Level);
    // Also covers a null Level: SpawnCharacter falls back to the same engine level and refuses
    // when there is none, so Level can be used below.
    if (!Controller)
        return;
    APawn* Pawn = Controller->Pawn;
    FCheckResult Hit;
    const FVector Above{Spot.X, Spot.Y, Spot.Z + LobbyFloorCheckHeight};
    // Sweeps a box of the pawn's collision size between the spot and a point 60 units above it, to
    // find the height at which the pawn fits.
    Level->SingleLineCheck(Hit, Spot.Location(), Above, LobbyFloorTraceFlags,
                           FVector{Pawn->CollisionRadius, Pawn->CollisionRadius, Pawn->CollisionHeight});
    FVector Floor = Hit.Location;
    // Raises the pawn when the hit time is small. A time of 0.1 gives 1.2, which is below 1.9, so
    // Z rises by 2.15 - 1.2 = 0.95; a time of 0.2 gives 2.4 and Z stays as it is.
    if (Hit.Time * LobbyFloorStep < LobbyFloorLowest)
        Floor.Z += LobbyFloorRaise - Hit.Time * LobbyFloorStep;
    Level->FarMoveActor(Pawn, Floor, 1, 1, 0);

    // The link has to be set before SetLobbyCharacterState further down, which does nothing for a
    // character without a pawn.
    Character->Pawn = Pawn;
    Pawn->SetPhysicsState(1, 0, FVector{0.f, 0.f, 1.f});
    Pawn->PawnFlags |= APawn::LobbyPawnFlag;
    Pawn->WeaponClassID = Character->GetItemClassID(LobbyWeaponSlot, 0);
    // An empty weapon slot falls back to the item in the both-hands slot.
    if (Pawn->WeaponClassID == 0)
        Pawn->WeaponClassID = Character->GetItemClassID(LobbyBothHandsSlot, 0);
    Pawn->bAppearanceFlag = Character->bAppearanceFlag;
    Pawn->AppearanceByte = Character->AppearanceByte;
    Pawn->AppearanceValue = Character->AppearanceValue;
    Pawn->BaseRadius = Pawn->CollisionRadius;
    Pawn->BaseHeight = Pawn->CollisionHeight;
    Pawn->AdjustHeroWeapon();

    Character->UpdateAttackItemVariationOption();
    Character->SetPawnResource(0);
    Character->UpdateFullArmorEnchanedEffect();
    SetLobbyCharacterState(Character);
    Controller->LobbyFlag = 0;
    Pawn->PawnFlags2 |= APawn::PlacedPawnFlag;
    unguard;
}

// Gives null for an index outside the list, including -1. The pointer goes into the array itself,
// so it must not be kept across adding or removing characters.
User* NConsoleWnd::GetLobbyUser(INT Index)
{
    return m_LobbyCharacters.IsValidIndex(Index) ? &m_LobbyCharacters[Index] : nullptr;
}

// The iterator points at the live list, not at a copy, and starts before the first record is read.
void NConsoleWnd::GetLobbyCharacterUserIterator(FLobbyCharacterIterator& Out)
{
    Out.Characters = &m_LobbyCharacters;
    Out.Index = 0;
}

// The selected character turns to its own spot and walks back to it.
void NConsoleWnd::SendLobbyCharacterBack()
{
    User* Selected = GetLobbyUser(m_nLobbySelectedIndex);
    APawn* Pawn = Selected ? Selected->Pawn : nullptr;
    // With nobody selected the index is -1 and GetLobbyUser gives null, so the method returns here
    // before the spot table is read.
    if (!Pawn || !Pawn->Controller || m_nLobbySelectedIndex >= MAX_SELECT_SLOT_NUM)
        return;
    Pawn->ActorFlags |= APawn::WalkingActorFlag;
    Pawn->Rotation = LobbySpotRotation(m_nLobbySelectedIndex);
    Pawn->Controller->MoveTo(GQvLobbySpots[m_nLobbySelectedIndex].Location(), 1.f);
}

// Sends the current character back and walks the new one to the front. Selecting the same index
// again does nothing, and an index without a record, such as -1, clears the selection.
void NConsoleWnd::SelectLobbyCharacter(INT Index)
{
    guard(NConsoleWnd::SelectLobbyCharacter);
    // The lobby has eight places; an index past them names no character.
    if (Index >= MAX_SELECT_SLOT_NUM || Index == m_nLobbySelectedIndex)
        return;
    // Must run before m_nLobbySelectedIndex changes, because it reads that index to find who walks
    // back and to which spot.
    SendLobbyCharacterBack();
    User* Character = GetLobbyUser(Index);
    if (!Character)
    {
        m_nLobbySelectedIndex = -1;
        return;
    }
    // A character without a pawn that walks (no level at its placement) is not selected; the
    // server is still asked for its ban information.
    APawn* Pawn = Character->Pawn;
    if (Pawn && Pawn->Controller)
    {
        Pawn->Controller->LobbyState = 1;
        Pawn->ActorFlags |= APawn::WalkingActorFlag;
        Pawn->Rotation = LobbySpotRotation(LobbyFrontSpot);
        const FVector Front = GQvLobbySpots[LobbyFrontSpot].Location();
        FVector Direction{Front.X - Pawn->Location.X, Front.Y - Pawn->Location.Y, Front.Z - Pawn->Location.Z};
        const FLOAT Length =
            std::sqrt(Direction.X * Direction.X + Direction.Y * Direction.Y + Direction.Z * Direction.Z);
        // The target lies past the front spot, in the walking direction, by three quarters of the
        // collision radius. A pawn 100 units away with radius 8 gets a step of 0.06, so it goes 6
        // units further. A length of 0 gives a step of 0 and avoids the division.
        const FLOAT Step = Length > 0.f ? 0.75f * Pawn->CollisionRadius / Length : 0.f;
        Pawn->Controller->MoveTo(
            FVector{Front.X + Direction.X * Step, Front.Y + Direction.Y * Step, Front.Z + Direction.Z * Step}, 1.f);
        m_nLobbySelectedIndex = Index;
    }
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestUserBanInfo(Character->CharacterID);
    unguard;
}

// An existing selection is kept; a choice is made only when nobody is selected.
void NConsoleWnd::PlaceSelectedLobbyCharacter()
{
    if (m_nLobbySelectedIndex < 0)
        SelectLobbyCharacter(FindAutoSelectedLobbyCharacter());
}

// Takes the first marked character and clears its mark, so the mark works once. Without one the
// result is 0, even for an empty list, where SelectLobbyCharacter finds no record and leaves the
// selection at -1.
INT NConsoleWnd::FindAutoSelectedLobbyCharacter()
{
    for (INT Index = 0; Index < m_LobbyCharacters.Num(); ++Index)
    {
        if (m_LobbyCharacters[Index].bAutoSelect)
        {
            m_LobbyCharacters[Index].bAutoSelect = 0;
            return Index;
        }
    }
    return 0;
}

// Keeps a separate copy of the listed fields, which stays valid after the lobby list is cleared;
// the pawn is not among them. A null argument just drops the old copy. Character must not be the
// saved copy itself, since that is deleted first.
void NConsoleWnd::SaveLobbySelectedCharacterInfo(const User* Character)
{
    guard(NConsoleWnd::SaveLobbySelectedCharacterInfo);
    ClearLobbySelectedCharacterInfo();
    if (!Character)
        return;
    m_pLobbySelectedCharacterInfo = new User;
    User& Saved = *m_pLobbySelectedCharacterInfo;
    Saved.Name = Character->Name;
    Saved.PawnClassName = Character->PawnClassName;
    Saved.ID = Character->ID;
    Saved.CharacterID = Character->CharacterID;
    Saved.Race = Character->Race;
    Saved.Sex = Character->Sex;
    Saved.OriginalClassID = Character->OriginalClassID;
    Saved.CurrentClassID = Character->CurrentClassID;
    Saved.Level = Character->Level;
    Saved.ClanID = Character->ClanID;
    Saved.MeshType = Character->MeshType;
    Saved.Alignment = Character->Alignment;
    unguard;
}

void NConsoleWnd::ClearLobbySelectedCharacterInfo()
{
    delete m_pLobbySelectedCharacterInfo;
    m_pLobbySelectedCharacterInfo = nullptr;
}

// The arrows wrap around the list, and only an event is raised; the selection does not change
// here.
void NConsoleWnd::LobbyKeyDown(INT Key)
{
    guard(NConsoleWnd::LobbyKeyDown);
    if (Key == LobbyLeftKey || Key == LobbyRightKey)
    {
        HideLobbyPopup();
        const INT Count = m_LobbyCharacters.Num();
        if (Count == 0)
            return;
        // Left adds Count - 1 instead of subtracting 1, which keeps the remainder from going
        // negative at the first character: with five characters, index 0 gives (0 + 4) % 5 = 4.
        const INT Step = Key == LobbyLeftKey ? Count - 1 : 1;
        RaiseLobbySelection((m_nLobbySelectedIndex + Step) % Count);
    }
    else if (Key == LobbyEnterKey)
        ExecuteUIEvent(LobbyStartKeyEvent, FString());
    unguard;
}

// Ignores actors without the lobby flag. A flagged pawn that is in no record raises the event with
// -1.
void NConsoleWnd::LobbyCharacterClicked(APawn* Actor)
{
    guard(NConsoleWnd::LobbyCharacterClicked);
    if (!Actor || !(Actor->PawnFlags & APawn::LobbyPawnFlag))
        return;
    HideLobbyPopup();
    INT Found = -1;
    for (INT Index = 0; Index < m_LobbyCharacters.Num(); ++Index)
    {
        if (m_LobbyCharacters[Index].Pawn == Actor)
        {
            Found = Index;
            break;
        }
    }
    // The test for Found >= 0 is needed because both values are -1 when the pawn is unknown and
    // nobody is selected. A click on the character already selected plays its social animation.
    if (Found >= 0 && Found == m_nLobbySelectedIndex)
        Actor->PlayAnim(Actor->GetPcSocialAnimName(LobbySocialAnim), LobbySocialTween);
    RaiseLobbySelection(Found);
    unguard;
}

// NCCharacterViewportWnd: a window that shows a live model of a character (the player's own or
// an NPC) drawn by the engine into its rectangle, with a camera it keeps (distance, yaw, pitch, and
// the character's offset and scale). Scripts zoom and turn the camera per tick; the user turns it
// by dragging with the left button. The window also spawns, dresses, animates and removes the
// pawn it shows (NCCharacterViewportActors.cpp).
#pragma once

#include "Window/NCWnd.h"

class AController;
class AEmitter;
class APawn;
class UTexture;
class User;

class PANDREL_API NCCharacterViewportWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCCharacterViewportWnd, NCWnd)

public:
    // The cursor shown while the user turns the model.
    static constexpr INT RotateCursor = 6;
    // The game data's abnormal effects that a player preview shows.
    static constexpr INT FirstShownAbnormalEffect = 71;
    static constexpr INT LastShownAbnormalEffect = 76;

    NCCharacterViewportWnd() = default;
    NCCharacterViewportWnd(FLOAT Scale, INT OffsetX, INT OffsetY, INT DistMin, INT DistMax, INT Pitch, INT Yaw,
                           INT ZoomRate, INT RotationRate, const FString& BackgroundTex, const FString& MaskTex,
                           INT NpcID);

    // Overrides of NCWnd.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnDestroy() override;
    void CreateScriptHandle() override;
    // Whole steps of zoom and rotation, the distance clamped, and the fade follow-up of an NPC.
    // The window's own transitions do not run for a viewport.
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;
    // A move that finds the left button released ends the drag (the press was lost elsewhere).
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnCreate() override;
    void HideWindow() override;
    // The drag message's handler: turns the camera by the drag rotation rate per pixel.
    INT OnLMouseDragMove(LPARAM Point);

    // The camera. Without a pawn the rotation and zoom switches do nothing.
    void StartRotation(UBOOL bDirection);
    void EndRotation();
    void StartZoom(UBOOL bDirection);
    void EndZoom();
    // Moves the whole range so that the current distance becomes D.
    void SetCameraDistance(INT D);
    void SetCurrentCameraDist(INT D) { m_CurrentCameraDist = D; }
    INT GetCurrentCameraDist() const { return m_CurrentCameraDist; }
    void SetCameraDistMin(INT D) { m_CameraDistMin = D; }
    INT GetCameraDistMin() const { return m_CameraDistMin; }
    void SetCameraDistMax(INT D) { m_CameraDistMax = D; }
    INT GetCameraDistMax() const { return m_CameraDistMax; }
    void SetCurrentCameraYaw(INT Yaw) { m_CurrentCameraYaw = Yaw; }
    INT GetCurrentCameraYaw() const { return m_CurrentCameraYaw; }
    void SetDefaultCameraPitch(INT Pitch) { m_DefaultCameraPitch = Pitch; }
    INT GetDefaultCameraPitch() const { return m_DefaultCameraPitch; }
    void SetDefaultCameraYaw(INT Yaw) { m_DefaultCameraYaw = Yaw; }
    INT GetDefaultCameraYaw() const { return m_DefaultCameraYaw; }
    void SetZoomRate(INT Rate) { m_ZoomRate = Rate; }
    INT GetZoomRate() const { return m_ZoomRate; }
    void SetRotationRate(INT Rate) { m_RotationRate = Rate; }
    INT GetRotationRate() const { return m_RotationRate; }
    void SetDragRotationRate(INT Rate) { m_DragRotationRate = Rate; }
    INT GetDragRotationRate() const { return m_DragRotationRate; }
    // The scale reaches the pawn when one is next spawned.
    void SetCharacterScale(FLOAT Scale) { m_CharacterScale = Scale; }
    FLOAT GetCharacterScale() const { return m_CharacterScale; }
    void SetCharacterOffset(const FVector& Offset) { m_CharacterOffset = Offset; }
    const FVector& GetCharacterOffset() const { return m_CharacterOffset; }
    void SetCharacterOffsetX(INT X) { m_CharacterOffset.X = static_cast<FLOAT>(X); }
    void SetCharacterOffsetY(INT Y) { m_CharacterOffset.Y = static_cast<FLOAT>(Y); }
    void SetCharacterOffsetZ(INT Z) { m_CharacterOffset.Z = static_cast<FLOAT>(Z); }
    // An empty name clears the mask.
    void SetMaskTex(const FString& Name);
    // The mask's name; empty without one.
    FString GetMaskTex() const;
    UTexture* GetBackgroundTex() const { return m_pBackgroundTex; }
    void SetSpawnDuration(FLOAT Duration) { m_SpawnDuration = Duration; }
    FLOAT GetSpawnDuration() const { return m_SpawnDuration; }
    void SetUISound(INT bUISound) { m_bUISound = bUISound; }
    INT GetUISound() const { return m_bUISound; }
    INT GetNpcID() const { return m_NpcID; }
    UBOOL IsRotating() const { return m_bRotating; }
    UBOOL IsZooming() const { return m_bZooming; }
    // Whether this window holds the rotate cursor's lock (a drag with a drag rotation rate).
    UBOOL HoldsCursorLock() const { return m_bHoldsCursorLock; }

    // Whether painting may draw the model: never in the editor; without the first viewport's
    // player controller not; in the login and character screens' states always; elsewhere only
    // while the player is in the world.
    UBOOL IsDrawCharacterViewport() const;
    // An NPC window hides itself at the tick where its fading pawn would reach no opacity.
    void TickAlpha();

    // The pawn: the player's (from the console's copy of the player's appearance) or an NPC's.
    // AbnormalEffects are the effect ids on the player.
    void UpdateUser(const User* Player, INT HostValueA, INT HostValueB, const TArray<INT>& AbnormalEffects);
    INT SetUserInfo(const User* Player, INT HostValueA, INT HostValueB);
    void SpawnUserPawn();
    // The preview record; null before the first update.
    User* GetUserPawn() const { return m_pUser; }
    // Destroys the pawn and the controller that drives it; the record stays.
    void DeleteUserPawn();
    INT SetNPCInfo(INT NpcID);
    INT SpawnNPC();
    void ShowNPC(FLOAT Duration);
    void HideNPC(FLOAT Duration);
    INT SpawnEffect(const FString& ClassName);
    void PlayAnimation(INT SocialActionID);
    void PlayAttackAnimation(INT Kind);
    void SetAutoAttacking(UBOOL bOn);
    UBOOL GetAutoAttacking() const { return m_bAutoAttacking; }
    UBOOL IsBaseForm() const { return m_bBaseForm; }

private:
    APawn* GetPawn() const;
    void ReleaseCursorLock();
    void DestroyPreviewRecord();
    // The pawn and the controller that drives it leave the level.
    void DestroyPawnAndController(APawn* Pawn);
    User* MakePreviewRecord();
    void CopyAppearance(User& Record, const User& Player) const;
    void RefreshWeapon(APawn& Pawn) const;
    void ApplyScale(APawn& Pawn) const;

    User* m_pUser = nullptr;
    FLOAT m_CharacterScale = 1.f;
    FVector m_CharacterOffset;
    INT m_CurrentCameraDist = 0;
    INT m_CameraDistMax = 0;
    INT m_CameraDistMin = 0;
    INT m_CurrentCameraYaw = 0;
    INT m_DefaultCameraPitch = 0;
    INT m_DefaultCameraYaw = 0;
    INT m_ZoomRate = 0;
    INT m_RotationRate = 0;
    FString m_SpawnedClassName;
    UBOOL m_bZooming = 0;
    INT m_ZoomDirection = 0;
    UBOOL m_bRotating = 0;
    INT m_RotationDirection = 0;
    UTexture* m_pBackgroundTex = nullptr;
    UTexture* m_pMaskTex = nullptr;
    UBOOL m_bBaseForm = 0;
    INT m_NpcID = 0;
    BYTE m_LastAlpha = 0;
    FString m_NpcPackage;
    UBOOL m_bAutoAttacking = 0;
    INT m_DragRotationRate = 0;
    INT m_LastDragX = 0;
    FLOAT m_SpawnDuration = 0.f;
    INT m_bUISound = 0;
    UBOOL m_bHoldsCursorLock = 0;
};

// UGameEngine: the host engine object as the module reaches it: the font manager, the client with
// its viewports (the first one gives the game window, the canvas and the input object), the
// network object, the Flash movie player and the console it drives.
#pragma once

#include "AudioSubsystem.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "FlashPlayer.h"
#include "FontManager.h"
#include "Malloc.h"
#include "NetworkHandler.h"
#include "URL.h"
#include "Viewport.h"
#include "WorldView.h"

class UQvConsoleWnd;
class UQvSceneInfo;
class UQvSkillEffect;

class CORE_API UGameEngine
{
public:
    DECLARE_GMALLOC_NEW

    UGameEngine() { Network.World = &WorldView; }
    ~UGameEngine() { delete Client; }
    UGameEngine(const UGameEngine&) = delete;
    UGameEngine& operator=(const UGameEngine&) = delete;

    UFontManager* GetFontManager() { return &FontManager; }

    // Gives the engine its client (on first use) and opens a viewport of Width x Height pixels
    // in the game window Window.
    UViewport* OpenViewport(HWND Window, INT Width, INT Height);
    // Null until a viewport is opened.
    UClient* GetClient() const { return Client; }
    UViewport* GetFirstViewport() const { return Client ? Client->GetFirstViewport() : nullptr; }

    // The engine's command interpreter: every command is kept in ExecCommands; it handles (1)
    // the commands listed in KnownExecCommands (letter case counts) and no others.
    UBOOL Exec(const TCHAR* Cmd, FOutputDevice&)
    {
        ExecCommands.AddItem(Cmd);
        return KnownExecCommands.FindItemIndex(FString(Cmd)) != INDEX_NONE;
    }
    TArray<FString> ExecCommands;
    TArray<FString> KnownExecCommands;

    // Closes the connection to the game server for the reason, kept in ConnectionCalls as
    // "CloseServerConnection <reason>".
    void CloseServerConnection(INT Reason)
    {
        ConnectionCalls.AddItem(FString::Printf(TEXT("CloseServerConnection %d"), Reason));
    }
    TArray<FString> ConnectionCalls;

    // The SHA-1 digest of a file's bytes as 40 lower-case hexadecimal digits; empty when the file
    // cannot be read.
    static FString GetFileSHA1(const TCHAR* Filename);

    UNetworkHandler* GetNetworkHandler() { return &Network; }
    // Null while bHasAudioDevice is off (a client running without sound).
    UAudioSubsystem* GetAudioSubsystem() { return bHasAudioDevice ? &Audio : nullptr; }
    UBOOL bHasAudioDevice = 1;

    // Engine settings the client options change; each call is kept in SettingsCalls as
    // "SetEffectDetail <n>", "ModifyGlobalClippingRange <range>", "GetFogRangeInfo <terrain range>".
    void SetEffectDetail(INT Level) { SettingsCalls.AddItem(FString::Printf(TEXT("SetEffectDetail %d"), Level)); }
    void ModifyGlobalClippingRange(FLOAT Range)
    {
        SettingsCalls.AddItem(FString::Printf(TEXT("ModifyGlobalClippingRange %.1f"), Range));
    }
    // The fog range for a terrain clipping range: FogStart and FogEnd as a test set them.
    void GetFogRangeInfo(FLOAT TerrainRange, FLOAT& Start, FLOAT& End)
    {
        SettingsCalls.AddItem(FString::Printf(TEXT("GetFogRangeInfo %.1f"), TerrainRange));
        Start = FogStart;
        End = FogEnd;
    }
    FLOAT FogStart = 1.5f;
    FLOAT FogEnd = 5.5f;
    // The damage texts take the current options again: "ApplyOptionToDamageText".
    void ApplyOptionToDamageText() { SettingsCalls.AddItem(TEXT("ApplyOptionToDamageText")); }
    // Where in the world the player last clicked (the host or a test sets it).
    FVector ClickLocation;
    // The render device's movie capture switched on or off, kept as "ToggleMovieCapture".
    void ToggleMovieCapture() { SettingsCalls.AddItem(TEXT("ToggleMovieCapture")); }
    TArray<FString> SettingsCalls;
    FQvWorldView* GetWorldView() { return &WorldView; }
    // The current level: the world view's (null while there is none).
    ULevel* GetLevel() { return WorldView.Level; }
    // The engine's Flash movie player; null while bHasFlashPlayer is off (the host or a test
    // switches it).
    UFlashPlayer* GetFlashPlayer() { return bHasFlashPlayer ? &FlashPlayer : nullptr; }
    UBOOL bHasFlashPlayer = 1;

    // A garbage collection the UI asks for, each kept with its flags.
    void QvCollectGarbage(DWORD Flags) { GarbageCollections.AddItem(Flags); }
    TArray<DWORD> GarbageCollections;

    // The UI console the engine drives; the console clears it at its teardown.
    UQvConsoleWnd* Console = nullptr;

    // Whether a cut-scene is playing; the host (or a test) sets bPlayingScene.
    // The environment manager's game clock, in hours of the day: the fake time while the candle
    // event runs, else the clock.
    struct FEnvManager
    {
        FLOAT Clock = 0.f;
        FLOAT FakeTime = 0.f;
        UBOOL bCandleEvent = 0;
        FLOAT GetFakeTime() const { return FakeTime; }
        UBOOL GetCandleEventState() const { return bCandleEvent; }
        FLOAT GetClock() const { return Clock; }
        // The time of day the UI sets; TimeStates are the two state members it resets to 0.
        void SetNTime(BYTE& InHour, BYTE& InMinute, FLOAT& InSecond)
        {
            Hour = InHour;
            Minute = InMinute;
            Second = InSecond;
        }
        BYTE Hour = 0;
        BYTE Minute = 0;
        FLOAT Second = 0.f;
        // How fast the game clock runs (0 stops it).
        void SetNTimeRatio(FLOAT Ratio) { TimeRatio = Ratio; }
        FLOAT TimeRatio = 1.f;
        INT TimeStates[2] = {-1, -1};
        // The time of day in hours (the host or a test sets it).
        DOUBLE TimeOfDay = 0.0;

        // The lighting switches and test values of the environment tools, each call kept as a line
        // in Calls: "SetEnableGodRay 1", "SetTestSkyBoxColor (r,g,b,a)", "SetTestGodRayOption 1 2 3".
        void SetEnableActorAmbient(UBOOL bOn) { Switch(TEXT("SetEnableActorAmbient"), bOn); }
        void SetEnableBspAmbient(UBOOL bOn) { Switch(TEXT("SetEnableBspAmbient"), bOn); }
        void SetEnableGodRay(UBOOL bOn) { Switch(TEXT("SetEnableGodRay"), bOn); }
        void SetEnableHsvActorLight(UBOOL bOn) { Switch(TEXT("SetEnableHsvActorLight"), bOn); }
        void SetEnableHsvStaticMeshLight(UBOOL bOn) { Switch(TEXT("SetEnableHsvStaticMeshLight"), bOn); }
        void SetEnableHsvTerrainLight(UBOOL bOn) { Switch(TEXT("SetEnableHsvTerrainLight"), bOn); }
        void SetEnableLightMapIntensity(UBOOL bOn) { Switch(TEXT("SetEnableLightMapIntensity"), bOn); }
        void SetEnableSkyBoxColor(UBOOL bOn) { Switch(TEXT("SetEnableSkyBoxColor"), bOn); }
        void SetEnableSkyBspAmbient(UBOOL bOn) { Switch(TEXT("SetEnableSkyBspAmbient"), bOn); }
        void SetEnableStaticMeshAmbient(UBOOL bOn) { Switch(TEXT("SetEnableStaticMeshAmbient"), bOn); }
        void SetEnableTerrainAmbient(UBOOL bOn) { Switch(TEXT("SetEnableTerrainAmbient"), bOn); }
        void SetTestActorAmbientColor(FColor Color) { Colour(TEXT("SetTestActorAmbientColor"), Color); }
        void SetTestBspAmbientColor(FColor Color) { Colour(TEXT("SetTestBspAmbientColor"), Color); }
        void SetTestHsvActorLightColor(FColor Color) { Colour(TEXT("SetTestHsvActorLightColor"), Color); }
        void SetTestHsvStaticMeshLightColor(FColor Color) { Colour(TEXT("SetTestHsvStaticMeshLightColor"), Color); }
        void SetTestHsvTerrainLightColor(FColor Color) { Colour(TEXT("SetTestHsvTerrainLightColor"), Color); }
        void SetTestSkyBoxColor(FColor Color) { Colour(TEXT("SetTestSkyBoxColor"), Color); }
        void SetTestSkyBspAmbientColor(FColor Color) { Colour(TEXT("SetTestSkyBspAmbientColor"), Color); }
        void SetTestStaticMeshAmbientColor(FColor Color) { Colour(TEXT("SetTestStaticMeshAmbientColor"), Color); }
        void SetTestTerrainAmbientColor(FColor Color) { Colour(TEXT("SetTestTerrainAmbientColor"), Color); }
        void SetTestBeastLightMapIntensity(FLOAT First, FLOAT Second)
        {
            Calls.AddItem(FString::Printf(TEXT("SetTestBeastLightMapIntensity %g %g"), First, Second));
        }
        void SetTestGodRayOption(FLOAT First, FLOAT Second, FLOAT Third)
        {
            Calls.AddItem(FString::Printf(TEXT("SetTestGodRayOption %g %g %g"), First, Second, Third));
        }
        TArray<FString> Calls;

    private:
        void Switch(const TCHAR* Name, UBOOL bOn) { Calls.AddItem(FString::Printf(TEXT("%s %d"), Name, bOn ? 1 : 0)); }
        void Colour(const TCHAR* Name, FColor Color)
        {
            Calls.AddItem(FString::Printf(TEXT("%s (%d,%d,%d,%d)"), Name, Color.R, Color.G, Color.B, Color.A));
        }
    };
    FEnvManager* GetEnvManager() { return &EnvManager; }
    FEnvManager EnvManager;
    // The master level's walk over its levels with a level operation, after the time of day
    // changed; counted.
    void IterateMasterLevel() { ++MasterLevelIterations; }
    INT MasterLevelIterations = 0;
    // Whether the renderer draws in high dynamic range, and the god-ray effect's switch.
    INT UseHDR() const { return bUseHDR; }
    void SetGodRay(UBOOL bOn) { bGodRay = bOn; }
    UBOOL bUseHDR = 0;
    UBOOL bGodRay = 0;
    // The high-dynamic-range render effect's switch, and the engine's shader switch, which keeps
    // its flag in the host global GQvShader.
    void SetUseHDRRenderEffect(UBOOL bOn) { bUseHDRRenderEffect = bOn; }
    void SetQvShader(INT bOn);
    UBOOL bUseHDRRenderEffect = 0;

    // The full-screen post-effect switches; each call is kept in PostEffectCalls
    // ("SetPostEffect 3 1", "SetColorGradingEffect 1", ...) and answers 1.
    INT SetPostEffect(INT Effect, INT Value)
    {
        return PostEffect(FString::Printf(TEXT("SetPostEffect %d %d"), Effect, Value));
    }
    INT SetColorGradingEffect(INT Value)
    {
        return PostEffect(FString::Printf(TEXT("SetColorGradingEffect %d"), Value));
    }
    INT SetHSVConversionEffect(INT Value)
    {
        return PostEffect(FString::Printf(TEXT("SetHSVConversionEffect %d"), Value));
    }
    INT SetRGBConversionEffect(INT Value)
    {
        return PostEffect(FString::Printf(TEXT("SetRGBConversionEffect %d"), Value));
    }
    INT SetYCbCrConversionEffect(INT Value)
    {
        return PostEffect(FString::Printf(TEXT("SetYCbCrConversionEffect %d"), Value));
    }
    TArray<FString> PostEffectCalls;

    // Moves the pawn at once; the stand-in notes "X Y Z A B C" and places the pawn.
    void Qv_Teleport(APawn* Pawn, const FVector& Location, INT A, INT B, INT C);
    TArray<FString> TeleportCalls;

    // What the pawn viewer asks of the engine (its commands, "open 05_07.unr", go through Exec
    // above). The colour-variation colour and its switch word (bit 0: use the
    // colour). Mounting a character ("Mount <user id> a b c (x,y,z) d e") and placing an item at
    // the world pointer's location ("PlaceItem <user id> <class id> <count> (x,y,z) (x,y,z)") are
    // kept in ViewerCalls.
    void SetColorVariationColor(DWORD Color) { ColorVariationColor = Color; }
    DWORD ColorVariationColor = 0;
    DWORD ColorVariationFlags = 0;
    void MountPawn(User* Rider, INT A, INT B, INT C, const FVector& Location, INT D, INT E);
    struct FPlacedItem
    {
        INT ClassID = 0;
        INT Count = 0;
    };
    FVector PointerLocation;
    void PlaceItem(User* Owner, const FPlacedItem& Item, const FVector& Location, const FVector& Rotation);
    TArray<FString> ViewerCalls;

    // One object of the host's query of the objects around the player.
    struct FAroundObject
    {
        INT ID = 0;
        FString Name;
        FVector Location;
        // A character's title (empty for others), the NPC type value, the kind the network object
        // files the creature under, and whether it is the player.
        FString NickName;
        INT NpcType = 0;
        INT CreatureKind = 0;
        UBOOL bIsMe = 0;
    };
    // The host's objects of a type around the player (the meaning of the two values is the
    // host's): the stand-in answers ObjectsAround and notes each query "Type A B".
    void GetObjectsAround(INT Type, FLOAT A, FLOAT B, TArray<FAroundObject>& Out)
    {
        AroundQueries.AddItem(FString::Printf(TEXT("%d %.1f %.1f"), Type, A, B));
        Out = ObjectsAround;
    }
    TArray<FAroundObject> ObjectsAround;
    TArray<FString> AroundQueries;

    // The world effects and scene operations of the developer tools, each kept in SceneCalls:
    // "EarthQuake (x,y,z) <density> <time> <flag>", "CircularEnclosedSpaceTest (x,y,z) <radius>
    // <remove>", "PlaySceneManager <scene> <voice>", "EventEffect <kind>", "DetachLevel".
    void EarthQuake(const FVector& Location, INT Density, INT Time, INT Flag)
    {
        SceneCalls.AddItem(FString::Printf(TEXT("EarthQuake (%g,%g,%g) %d %d %d"), Location.X, Location.Y, Location.Z,
                                           Density, Time, Flag));
    }
    void OnCircularEnclosedSpaceTest(const FVector& Location, FLOAT Radius, INT bRemove)
    {
        SceneCalls.AddItem(FString::Printf(TEXT("CircularEnclosedSpaceTest (%g,%g,%g) %g %d"), Location.X, Location.Y,
                                           Location.Z, Radius, bRemove));
    }
    void PlaySceneManager(INT SceneID, INT VoiceOption)
    {
        SceneCalls.AddItem(FString::Printf(TEXT("PlaySceneManager %d %d"), SceneID, VoiceOption));
    }
    void SetEventEffect(INT Kind) { SceneCalls.AddItem(FString::Printf(TEXT("EventEffect %d"), Kind)); }
    TArray<FString> SceneCalls;
    // A pawn whose damage numbers left the screen; the stand-in keeps the ids in order.
    void RemoveDamageTextPawnID(INT PawnID) { RemovedDamageTextPawnIDs.AddItem(PawnID); }
    TArray<INT> RemovedDamageTextPawnIDs;

    UBOOL IsPlayingScene() const { return bPlayingScene; }
    UBOOL bPlayingScene = 0;

    // A replay shown in public mode (without the player's private data), and one that carries
    // its chat; the host (or a test) sets them.
    UBOOL IsPublicModeOnReplay() const { return bPublicModeOnReplay; }
    UBOOL UseChatDataOnReplay() const { return bChatDataOnReplay; }
    UBOOL bPublicModeOnReplay = 0;
    UBOOL bChatDataOnReplay = 0;
    // A replay that shows the characters' names over them.
    UBOOL IsDrawNameOnReplay() const { return bDrawNameOnReplay; }
    UBOOL bDrawNameOnReplay = 0;

    // The cut-scene manager: whether it is set up, whether its scene runs, whether the server
    // plays the scene; the host (or a test) sets them. StopSceneManager is counted.
    UBOOL HasSceneManager() const { return bHasSceneManager; }
    UBOOL IsSceneRunning() const { return bSceneRunning; }
    UBOOL IsServerScene() const { return bServerScene; }
    void StopSceneManager() { ++SceneStops; }
    UBOOL bHasSceneManager = 0;
    UBOOL bSceneRunning = 0;
    UBOOL bServerScene = 0;
    INT SceneStops = 0;
    // The scene-playing state's force-to-play member, which the scene editor sets while the
    // scene manager is set up.
    UBOOL bSceneForceToPlay = 0;
    // A scene the player starts (the scene editor's preview), kept in ScenePlays with the three
    // values the caller passes on.
    struct FScenePlay
    {
        UQvSceneInfo* Scene;
        INT Values[3];
    };
    void PlaySceneManagerByPlayer(UQvSceneInfo* Scene, INT A, INT B, INT C) { ScenePlays.AddItem({Scene, {A, B, C}}); }
    TArray<FScenePlay> ScenePlays;

    // The beauty shop's preview, which takes the mouse while the console is in its state; null
    // while bHasBeautyShop is off.
    struct FBeautyShop
    {
        // Each call as "<event> <x> <y>" or "MouseWheel <delta>".
        TArray<FString> Calls;
        void LButtonDown(INT X, INT Y) { Record(TEXT("LButtonDown"), X, Y); }
        void LButtonUp(INT X, INT Y) { Record(TEXT("LButtonUp"), X, Y); }
        void RButtonDown(INT X, INT Y) { Record(TEXT("RButtonDown"), X, Y); }
        void RButtonUp(INT X, INT Y) { Record(TEXT("RButtonUp"), X, Y); }
        void MouseMove(INT X, INT Y) { Record(TEXT("MouseMove"), X, Y); }
        void MouseWheel(INT Delta) { Calls.AddItem(FString::Printf(TEXT("MouseWheel %d"), Delta)); }

    private:
        void Record(const TCHAR* Event, INT X, INT Y) { Calls.AddItem(FString::Printf(TEXT("%s %d %d"), Event, X, Y)); }
    };
    FBeautyShop* GetBeautyShop() { return bHasBeautyShop ? &BeautyShop : nullptr; }
    // The beauty shop's own level, shown while the shop is open; null while there is none (the
    // host or a test sets it; not owned). Detaching a level from the world is kept in SceneCalls
    // as "DetachLevel"; the detached level is no longer the shop's.
    ULevel* GetBeautyShopLevel() const { return BeautyShopLevel; }
    ULevel* BeautyShopLevel = nullptr;
    void DetachLevel(ULevel* Level)
    {
        SceneCalls.AddItem(TEXT("DetachLevel"));
        if (Level == BeautyShopLevel)
            BeautyShopLevel = nullptr;
    }
    UBOOL bHasBeautyShop = 0;
    FBeautyShop BeautyShop;

    // Whether a completed platform login needs the game data of another server type; the host
    // (or a test) sets bNeedReloadGameData. The engine's answers to it are kept in
    // GameDataReloadCalls: "UpdateLastServerType", "ReloadLoginMap".
    UBOOL NeedReloadGameData() const { return bNeedReloadGameData; }
    UBOOL bNeedReloadGameData = 0;
    void UpdateLastServerType() { GameDataReloadCalls.AddItem(TEXT("UpdateLastServerType")); }
    void ReloadLoginMap() { GameDataReloadCalls.AddItem(TEXT("ReloadLoginMap")); }
    TArray<FString> GameDataReloadCalls;

    // The engine object that follows a long load; the loading screen updates it on every call.
    // Null while bHasLoadingObject is off.
    struct FLoadingObject
    {
        INT Updates = 0;
        void Update() { ++Updates; }
    };
    FLoadingObject* GetLoadingObject() { return bHasLoadingObject ? &LoadingObject : nullptr; }
    UBOOL bHasLoadingObject = 1;

    // Travel and replays. The current level's information object keeps the map name; the lobby map
    // loads by a browse to an address (answering BrowseResult, with BrowseError when it fails) or
    // by a map change. Each call is kept in TravelCalls: "Browse <address> <travel type>",
    // "MapChange <map>", "SaveStopOnReplay", "SaveStartOnReplay", "SaveStartStopOnReplay".
    FString LevelInfoMapName;
    // The map the server put the client on (the host or a test sets it).
    const FString& GetServerMapName() const { return ServerMapName; }
    FString ServerMapName;
    UBOOL Browse(const FURL& URL, FString& Error);
    void MapChange(const TCHAR* MapName) { TravelCalls.AddItem(FString(TEXT("MapChange ")) + MapName); }
    void SaveStopOnReplay() { TravelCalls.AddItem(TEXT("SaveStopOnReplay")); }
    void SaveStartOnReplay() { TravelCalls.AddItem(TEXT("SaveStartOnReplay")); }
    // The benchmark and replay modes, kept in TravelCalls: "BeginBenchMark",
    // "BeginPlayOnBenchMarkState", "BeginReplay <file> <first> <second>".
    void BeginBenchMark() { TravelCalls.AddItem(TEXT("BeginBenchMark")); }
    void BeginPlayOnBenchMarkState() { TravelCalls.AddItem(TEXT("BeginPlayOnBenchMarkState")); }
    void BeginReplay(const FString& File, INT First, INT Second)
    {
        TravelCalls.AddItem(FString::Printf(TEXT("BeginReplay %s %d %d"), *File, First, Second));
    }
    // The server type the engine was last switched to (-1 before any switch).
    void OnChangeServerType(INT Type) { ChangedServerType = Type; }
    INT ChangedServerType = -1;
    void SaveStartStopOnReplay() { TravelCalls.AddItem(TEXT("SaveStartStopOnReplay")); }
    UBOOL BrowseResult = 1;
    FString BrowseError;
    TArray<FString> TravelCalls;
    // Which screen a replay shows; the host (or a test) sets them.
    UBOOL IsReplayMenuStateOnReplay() const { return bReplayMenuState; }
    UBOOL IsReplayResultStateOnReplay() const { return bReplayResultState; }
    UBOOL bReplayMenuState = 0;
    UBOOL bReplayResultState = 0;
    // The score text of a benchmark replay (the host or a test sets it); its data reset (counted)
    // and the return to the replay menu screen.
    FString GetBenchMarkScoreOnReplay() const { return BenchMarkScore; }
    void ResetBenchMarkDataOnReplay() { ++BenchMarkResets; }
    void SetReplayMenuStateOnReplay()
    {
        bReplayMenuState = 1;
        bReplayResultState = 0;
    }
    FString BenchMarkScore;
    INT BenchMarkResets = 0;
    // The engine's flag word; bit value 4 hides the damage texts in the training room, 2 marks
    // the beauty shop's mode.
    DWORD EngineFlags = 0;
    // Screen fades, each as "<seconds> <type>".
    void ScreenFadeIn(FLOAT Seconds, INT Type) { ScreenFades.AddItem(FString::Printf(TEXT("%g %d"), Seconds, Type)); }
    TArray<FString> ScreenFades;
    // Set by the next- and previous-target requests of the UI; the engine clears it when the
    // server answered.
    INT bTargetRequestPending = 0;
    // Set when the UI aimed the player's controller at a target it chose itself (the training
    // room); the engine clears it once the target is taken.
    INT bAutoTargetChosen = 0;
    // Turns the player's character towards the selected user; each call kept in FacingCalls as
    // "FaceUser <player id> <user id>".
    void FaceUser(const User* Player, const User* Target);
    TArray<FString> FacingCalls;
    // The engine's name for a crest texture of a kind (0 clan crest, 1 alliance crest, 2 emblem):
    // form 0 the name of the texture the engine made from the server's answer
    // ("Transient.Crest_K_W_C"), form 1 its full name in the crest package ("Crest.Crest_K_W_C").
    // Each ask is kept in CrestNameCalls as "GetCrestTextureName <kind> <world> <crest> <form>".
    FString GetCrestTextureName(INT Kind, INT WorldID, INT CrestID, INT Form);
    TArray<FString> CrestNameCalls;
    // The same naming without an ask, for a fixture that makes such a texture.
    static FString CrestTextureName(INT Kind, INT WorldID, INT CrestID, INT Form);
    // The mark on the ground where the player clicked to walk; deleting it is counted.
    UBOOL bHasLandMark = 0;
    INT LandMarkDeletes = 0;
    void DeleteLandMark(INT) { bHasLandMark = 0; ++LandMarkDeletes; }
    // The spot last chosen for a skill aimed at the ground; (0,0,0) for none.
    FVector GroundTargetSpot;
    // The projected region of a skill being aimed at the ground, each call kept as a line:
    // "Create <decal> (x,y,z)", "Size <size>", "CastRange <range>". The region itself exists
    // from its creation: where it lies, its cast range and its opacity.
    struct FProjectedRegion
    {
        FVector Location;
        INT CastRange = 0;
        FLOAT Alpha = 1.f;
    };
    void CreateProjectedRegionEffect(const FString& Decal, const FVector& Location)
    {
        ProjectedRegionCalls.AddItem(
            FString::Printf(TEXT("Create %s (%g,%g,%g)"), *Decal, Location.X, Location.Y, Location.Z));
        bHasProjectedRegion = 1;
        ProjectedRegion = FProjectedRegion{Location};
    }
    void SetProjRegionEffectSize(FLOAT Size) { ProjectedRegionCalls.AddItem(FString::Printf(TEXT("Size %g"), Size)); }
    void SetProjRegionCastRange(INT Range)
    {
        ProjectedRegionCalls.AddItem(FString::Printf(TEXT("CastRange %d"), Range));
        ProjectedRegion.CastRange = Range;
    }
    // Null while no region has been created.
    FProjectedRegion* GetProjectedRegionEffect() { return bHasProjectedRegion ? &ProjectedRegion : nullptr; }
    TArray<FString> ProjectedRegionCalls;
    UBOOL bHasProjectedRegion = 0;
    FProjectedRegion ProjectedRegion;
    // The point of the ground the pointer aims at.
    FVector AimLocation;

    // The skill effect of a visual-effect name, from SkillEffects (not owned); null, and logged,
    // when there is none.
    UQvSkillEffect* GetSkillEffect(const FString& Name);
    TArray<UQvSkillEffect*> SkillEffects;
    // Dummy player characters for developers, spawned and removed; kept in DummyPawnCalls as
    // "OnSpawnPc <count> <a> <b>" and "OnDespawnPCs".
    void OnSpawnPc(INT Count, INT A, INT B)
    {
        DummyPawnCalls.AddItem(FString::Printf(TEXT("OnSpawnPc %d %d %d"), Count, A, B));
    }
    void OnDespawnPCs() { DummyPawnCalls.AddItem(TEXT("OnDespawnPCs")); }
    TArray<FString> DummyPawnCalls;

    // The camera's state object, which names the camera state it is in ("NpcZoomCameraState"
    // while the NPC zoom camera is on); null while bHasCameraState is off. Ending the zoom
    // state, turning the camera mode off and the step after a camera mode's end are kept in
    // CameraCalls: "EndNpcZoomState", "TurnOffCameraMode", "OnCameraModeEnded".
    struct FCameraState
    {
        FString StateName;
        TArray<FString>* Calls = nullptr;
        const FString& GetStateName() const { return StateName; }
        void EndNpcZoomState() { Calls->AddItem(TEXT("EndNpcZoomState")); }
        void OnCameraModeEnded() { Calls->AddItem(TEXT("OnCameraModeEnded")); }
    };
    FCameraState* GetCameraState()
    {
        CameraState.Calls = &CameraCalls;
        return bHasCameraState ? &CameraState : nullptr;
    }
    void TurnOffCameraMode() { CameraCalls.AddItem(TEXT("TurnOffCameraMode")); }
    UBOOL bHasCameraState = 1;
    FCameraState CameraState;
    TArray<FString> CameraCalls;

private:
    INT PostEffect(const FString& Call)
    {
        PostEffectCalls.AddItem(Call);
        return 1;
    }

    FLoadingObject LoadingObject;
    UFontManager FontManager;
    UClient* Client = nullptr;
    UNetworkHandler Network;
    UAudioSubsystem Audio;
    FQvWorldView WorldView;
    UFlashPlayer FlashPlayer;
};

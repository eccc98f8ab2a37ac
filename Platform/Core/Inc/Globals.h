// Host settings globals: plain globals that carry the client's settings. Tests set them
// directly and put them back with appResetHostGlobals.
#pragma once

#include "CoreTypes.h"
#include "String.h"

// Type, name and start-up value of every host settings global.
#define HOST_SETTINGS_GLOBALS(X)   \
    X(INT, GLanguageType, 0)       \
    X(INT, GQvServerType, 0)       \
    X(UBOOL, GQvUseAutoEquipSoulShotLive, 0) \
    X(UBOOL, GQvUseAutoEquipSoulShotVintrel, 0) \
    X(UBOOL, GGFxEnable, 0)        \
    X(UBOOL, GQvSendMsgToGFX, 0)   \
    X(UBOOL, GGFxDebugEnable, 0)   \
    X(UBOOL, GQvSaveLog, 0)        \
    X(UBOOL, GIsOnlyXMLUI, 0)      \
    X(UBOOL, GIsUseXMLUI, 1)       \
    X(UBOOL, GQvIsUIEditor, 0)     \
    X(UBOOL, GIsEditor, 0)         \
    X(INT, GSEKScreenX, 1024)      \
    X(INT, GSEKScreenY, 768)       \
    X(UBOOL, GIsStickyWindow, 0)   \
    X(UBOOL, GQvCanUseJoystick, 0) \
    X(UBOOL, GQvUsingJoystick, 0)  \
    X(UBOOL, GQvUseSteam, 0)       \
    X(UBOOL, GQvShowUIScriptDebugInfo, 0) \
    X(UBOOL, GIsOnlyQvConsole, 0)  \
    X(UBOOL, GIsDaDerIzive, 0)     \
    X(UBOOL, GQvNewVoteSystem, 0)  \
    X(UBOOL, GIsQvConsole, 0)      \
    X(UBOOL, GIsQvSeamless, 0)     \
    X(UBOOL, GQvThaiHtmlMode, 0)   \
    X(UBOOL, GQvCmdLineLogin, 0)   \
    X(UBOOL, GQvFFEffectUse, 0)    \
    X(UBOOL, GIsRequestingExit, 0) \
    X(UBOOL, GIsTransparencyMode, 0) \
    X(INT, GColorBits, 32)         \
    X(INT, GQvDeviceResetFail, 0)  \
    X(UBOOL, GQvUseColorCursor, 1) \
    X(INT, GQvShowWindowBox, 0)    \
    X(INT, GQvShowWindowName, 0)   \
    X(INT, GQvShowWindowInfo, 0)   \
    X(UBOOL, GIsBenchmarking, 0)   \
    X(UBOOL, GQvShowEnableTrackerBox, 0) \
    X(UBOOL, GQvShowVirtualWindowBackground, 0) \
    X(INT, GQvShowExampleAnimation, 0) \
    X(UBOOL, GQvIsMovieRender, 0)  \
    X(UBOOL, GQvReplayMode, 0)     \
    X(UBOOL, GIsEnterChatting, 0)  \
    X(INT, GQvAutoLogin, 0)        \
    X(UBOOL, GQvUseTokenAutoLogin, 0) \
    X(UBOOL, GQvUseSteamUI, 0)     \
    X(UBOOL, GIsQvMark, 0)         \
    X(UBOOL, GEnglishCountry, 0)   \
    X(UBOOL, GUnicodeOS, 1)        \
    X(INT, GQvUseSingleMeshRendering, 0) \
    X(UBOOL, GUseTSF, 0)           \
    X(INT, GRunningOS, 0)          \
    X(UBOOL, GQvIMEShowConsole, 0) \
    X(UBOOL, GIsDynamicRecompile, 0) \
    X(UBOOL, GIsUCC, 0)            \
    X(UBOOL, GQvDisableGCLobby, 0) \
    X(const TCHAR*, GCountryName, TEXT("")) \
    X(const TCHAR*, GMachineOS, TEXT("")) \
    X(const TCHAR*, GMachineCPU, TEXT("")) \
    X(const TCHAR*, GMachineVideo, TEXT("")) \
    X(const TCHAR*, GMachineDirectX, TEXT("")) \
    X(UBOOL, GQvUsePIAgreement, 0) \
    X(UBOOL, GQvUseGlobalOTP, 0)   \
    X(UBOOL, GQvShowDamageText, 0) \
    X(UBOOL, GQvbSpawnSimpleEmitter, 0) \
    X(INT, GQvUpdateSlowlyState, 0) \
    X(UBOOL, GQvbRenderTerrain, 1) \
    X(UBOOL, GQvUseAntiPortalClipping, 1) \
    X(INT, GQvShowShopMsg, 0) \
    X(UBOOL, GQvUseServerYaw, 0) \
    X(INT, GQvPetitionMethod, 0) \
    X(INT, GQvLocalizationEnterChattingSelectMode, 0) \
    X(INT, GIsEnterChattingSelectMode, 0) \
    X(UBOOL, GQvDrawTargetName, 1) \
    X(UBOOL, GQvHidePet, 0)        \
    X(INT, GQvRenderGFxHeadDisplay, 0) \
    X(UBOOL, GQvVideoRecoderCapturing, 0) \
    X(UBOOL, GQvbUserpawnOriginLoc, 0) \
    X(INT, GQvUseZazavarCharacter, 0) \
    X(UBOOL, GEnableEngSelection, 0) \
    X(UBOOL, GQvUseEMailAccount, 0) \
    X(UBOOL, GQvUseGoodsInventory, 0) \
    X(const TCHAR*, GQvHomeURL, TEXT("")) \
    X(const TCHAR*, GQvVintrelHomeURL, TEXT("")) \
    X(INT, GQvUseQuestRewardPenaltyPer, 0) \
    X(INT, GQvF2PQuestRewardPenaltyPer, 0)

// The service edition GQvServerType holds when the client is connected to the Vintrel edition.
namespace ServerType
{
constexpr INT ST_VINTREL = 2;
}

#define DECLARE_HOST_GLOBAL(Type, Name, Value) CORE_API extern Type Name;
HOST_SETTINGS_GLOBALS(DECLARE_HOST_GLOBAL)
#undef DECLARE_HOST_GLOBAL

// The quests whose rewards of item 57 shrink to GQvF2PQuestRewardPenaltyPer per cent while
// GQvUseQuestRewardPenaltyPer is on; emptied by appResetHostGlobals.
CORE_API extern TArray<INT> GQvF2PQuestRewardPenaltyQuests;

// Asks the host to end the process after this frame (recorded in GIsRequestingExit).
CORE_API void appRequestExit(UBOOL Force);

// The program's command line without the program name ("ACCOUNT=name SILENTBUILD ..."); empty
// until the host sets it.
CORE_API const TCHAR* appCmdLine();
CORE_API void appSetCmdLine(const FString& CommandLine);

// Restores every host settings global to its start-up value (the command line is kept).
CORE_API void appResetHostGlobals();

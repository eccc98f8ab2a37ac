// The client's builder command table.
#include "Chat/NCBuilderCommands.h"

namespace
{
// Builds the client's set of builder commands from a static table that pairs each typed name with
// a function creating the matching command object. This template supplies those functions, one
// instance per command class, so that classes with different types fit one table of plain function
// pointers. MakeClientBuilderCommands walks the table once and returns the new objects, which
// NCBuilderCommandManager then searches, runs and deletes. The order of the table is therefore the
// order in which typed lines are matched and listings are printed.
template <typename Command>
NCBuilderCommand* MakeBuilderCommand(const TCHAR* Name)
{
    // The class needs a constructor that takes the name and must convert to NCBuilderCommand*, or
    // its table entry does not compile. The object comes from new because the manager releases it
    // with delete.
    return new Command(Name);
}

// One row of the table. To add a command, add a row with its name and the template instance for
// its class; nothing else in this table has to change. If two names could match the same typed
// text, the earlier row is tried first, and the later one gets its turn only when the earlier
// command returns 0.
struct FBuilderCommandEntry
{
    // The word the user types, which is also what a listing prints after "///". It points at a
    // string literal, so it stays valid for the whole run.
    const TCHAR* Name;
    // Creates the command for this row. It is handed the row's own name, so one class could be
    // registered under two names in two rows and give two separate objects, each with its own
    // state.
    NCBuilderCommand* (*Create)(const TCHAR*);
};

// Names are registered exactly as written, case included.
const FBuilderCommandEntry BuilderCommandTable[] = {
    {TEXT("gt"), &MakeBuilderCommand<NCBldPrintGameTip>},
    {TEXT("sm"), &MakeBuilderCommand<NCBldPrintSystemMsg>},
    {TEXT("ss"), &MakeBuilderCommand<NCBldPrintSystemString>},
    {TEXT("ns"), &MakeBuilderCommand<NCBldPrintNPCString>},
    {TEXT("cc"), &MakeBuilderCommand<NCBldCmdClickActorColorScale>},
    {TEXT("clickactor"), &MakeBuilderCommand<NCBldCmdDramaticSunLightDiffuse>},
    {TEXT("ShadowSkip"), &MakeBuilderCommand<NCBldCmdShadowSkip>},
    {TEXT("ToggleTerrain"), &MakeBuilderCommand<NCBldCmdRenderTerrain>},
    {TEXT("ToggleAntiPortal"), &MakeBuilderCommand<NCBldCmdUseAntiPortal>},
    {TEXT("zoneleaf"), &MakeBuilderCommand<NCBldCmdShowTargetZoneLeaf>},
    {TEXT("portal"), &MakeBuilderCommand<NCBldCmdShowPortal>},
    {TEXT("bspbound"), &MakeBuilderCommand<NCBldCmdShowBspBound>},
    {TEXT("closeserver"), &MakeBuilderCommand<NCBldCmdServerClose>},
    {TEXT("autocom"), &MakeBuilderCommand<NCBldCmdAutoComplete>},
    {TEXT("say"), &MakeBuilderCommand<NCBldCmdSay>},
    {TEXT("aniname"), &MakeBuilderCommand<NCBldCmdAniName>},
    {TEXT("SkillGrp_Reload"), &MakeBuilderCommand<NCBldCmdSkillGrpReload>},
    {TEXT("WeaponGrp_Reload"), &MakeBuilderCommand<NCBldCmdWeaponGrpReload>},
    {TEXT("ArmorGrp_Reload"), &MakeBuilderCommand<NCBldCmdArmorGrpReload>},
    {TEXT("CharGrp_Reload"), &MakeBuilderCommand<NCBldCmdCharGrpReload>},
    {TEXT("NpcGrp_Reload"), &MakeBuilderCommand<NCBldCmdNpcGrpReload>},
    {TEXT("EtcItemGrp_Reload"), &MakeBuilderCommand<NCBldCmdEtcItemGrpReload>},
    {TEXT("AdditionalEffect_Reload"), &MakeBuilderCommand<NCBldAdditionalEffectReload>},
    {TEXT("Sheathe"), &MakeBuilderCommand<NCBldCmdOpenSheatheWnd>},
    {TEXT("PlaySheathingAnim"), &MakeBuilderCommand<NCBldCmdPlaySheathingAnim>},
    {TEXT("savelog"), &MakeBuilderCommand<NCBldCmdToggleSaveLog>},
    {TEXT("netlog"), &MakeBuilderCommand<NCBldCmdToggleNetLog>},
    {TEXT("uilog"), &MakeBuilderCommand<NCBldCmdToggleUIEventLog>},
    {TEXT("sw"), &MakeBuilderCommand<NCBldCmdShowWindow>},
    {TEXT("ChangeBodyColor"), &MakeBuilderCommand<NCBldCmdChangeBodyColor>},
    {TEXT("HDLayout"), &MakeBuilderCommand<NCBldCmdShowHeadDisplayLayout>},
    {TEXT("UcBp"), &MakeBuilderCommand<NCBldCmdUcBP>},
    {TEXT("Memory"), &MakeBuilderCommand<NCBldCmdMemoryUsage>},
    {TEXT("webbrowser"), &MakeBuilderCommand<NCBldCmdWebBrowser>},
    {TEXT("EnchantEffect"), &MakeBuilderCommand<NCBldCmdShowEnchantEffect>},
    {TEXT("ChangeAttribute"), &MakeBuilderCommand<NCBldCmdChangeAttributeItem>},
    {TEXT("lod"), &MakeBuilderCommand<NCBldCmdShowLODLevel>},
    {TEXT("ts"), &MakeBuilderCommand<NCBldCmdToggleSpecularTerm>},
    {TEXT("showquestcircle"), &MakeBuilderCommand<NCBldShowQuestCircleFixedLoc>},
    {TEXT("gdb"), &MakeBuilderCommand<NCBldGlobalDebugBoolean>},
    {TEXT("simpleemitter"), &MakeBuilderCommand<NCBldCmdUseSimpleEmitter>},
    {TEXT("dumpmem"), &MakeBuilderCommand<NCBldCmdDumpMemory>},
    {TEXT("changelevel"), &MakeBuilderCommand<NCBldForcedChangeLevel>},
    {TEXT("beauty"), &MakeBuilderCommand<NCBldSendBeautyPacketCmd>},
    {TEXT("SMR"), &MakeBuilderCommand<NCBldCmdSingleMeshRendering>},
    {TEXT("rs"), &MakeBuilderCommand<NCBldCmdUseRandomSkill>},
    {TEXT("aas"), &MakeBuilderCommand<NCBldCmdAddAbnormalSPC>},
    {TEXT("HairExGrp_Reload"), &MakeBuilderCommand<NCBldCmdHairExGrpReload>},
    {TEXT("FaceExGrp_Reload"), &MakeBuilderCommand<NCBldCmdFaceExGrpReload>},
    {TEXT("ArmorEnchant"), &MakeBuilderCommand<NCBldArmorEnchantConfig>},
    {TEXT("WeaponEnchant"), &MakeBuilderCommand<NCBldWeaponEnchantConfig>},
    {TEXT("tm"), &MakeBuilderCommand<NCBldCmdTimeMeasure>},
    {TEXT("camtilt"), &MakeBuilderCommand<NCBldCmdCameraTiltInBeautyshop>},
    {TEXT("ELC_Reload"), &MakeBuilderCommand<NCBldCmdEventLookChangeReload>},
    {TEXT("chat"), &MakeBuilderCommand<NCBldCmdChatting>},
    {TEXT("PCCafe"), &MakeBuilderCommand<NCBldCmdOpenPCCafeWnd>},
    {TEXT("burn"), &MakeBuilderCommand<NCBldCmdTestBurningDespawn>},
    {TEXT("BCRange"), &MakeBuilderCommand<NCBldCmdBroadcastRange>},
    {TEXT("ModifyVisBound"), &MakeBuilderCommand<NCBldModifyVisBound>},
    {TEXT("luckygame"), &MakeBuilderCommand<NCBldCmdLuckyGame>},
    {TEXT("trainingroom"), &MakeBuilderCommand<NCBldCmdTrainingRoom>},
    {TEXT("Event10th"), &MakeBuilderCommand<NCBldCmdEvent10thAnniversarySet>},
    {TEXT("DidovidEdir"), &MakeBuilderCommand<NCBldCmdDidovidEdirConfig>},
    {TEXT("html"), &MakeBuilderCommand<NCBldCmdHtml>},
    {TEXT("quest"), &MakeBuilderCommand<NCBldCmdQuest>},
    {TEXT("zone"), &MakeBuilderCommand<NCBldCmdZoneInfo>},
    {TEXT("autotel"), &MakeBuilderCommand<NCBldCmdAutomaticTeleport>},
    {TEXT("circular_space"), &MakeBuilderCommand<NCBldCmdCircularSpace>},
    {TEXT("crest"), &MakeBuilderCommand<NCBldCmdPledgeCrest>},
    {TEXT("ini"), &MakeBuilderCommand<NCBldCmdINI>},
    {TEXT("ltp"), &MakeBuilderCommand<NCBldCmdLogTimePrecision>},
    {TEXT("ToggleCollision"), &MakeBuilderCommand<NCBldCmdToggleCollisionCheck>},
    {TEXT("console"), &MakeBuilderCommand<NCBldCmdConsole>},
    {TEXT("zq"), &MakeBuilderCommand<NCBldCmdZQAuth>},
    {TEXT("showfakenpc"), &MakeBuilderCommand<NCBldCmdShowFakeNPC>},
    {TEXT("ChangeScrMode"), &MakeBuilderCommand<NCBldCmdChangeScreenMode>},
    {TEXT("channelchat"), &MakeBuilderCommand<NCBldCmdChannelChatServer>},
    {TEXT("saveprof"), &MakeBuilderCommand<NCBldCmdSaveProfile>},
    {TEXT("spoil"), &MakeBuilderCommand<NCBldCmdToggleSpoilEffect>},
    {TEXT("HideAllWindow"), &MakeBuilderCommand<NCBldCmdHideAllWindow>},
    {TEXT("LogOnCamera"), &MakeBuilderCommand<NCBldCmdLogOnCamera>},
    {TEXT("UseDucking"), &MakeBuilderCommand<NCBldCmdToggleUseDucking>},
    {TEXT("testFindControl"), &MakeBuilderCommand<NCBldCmdTestFindControl>},
    {TEXT("screeneffect"), &MakeBuilderCommand<NCBldCmdScreenEffect>},
    {TEXT("FreeCam"), &MakeBuilderCommand<NCBldCmd_FreeCamera>},
    {TEXT("arena"), &MakeBuilderCommand<NCBldCmdArena>},
    {TEXT("Outline"), &MakeBuilderCommand<NCBldCmd_Outline>},
    {TEXT("openDecoNPCUI"), &MakeBuilderCommand<NCBldCmdAgitDecoNPCUI>},
    {TEXT("ai"), &MakeBuilderCommand<NCBldCmdAI>},
    {TEXT("InGameWeb"), &MakeBuilderCommand<NCBldCmdInGameWebWnd>},
    {TEXT("CserthEvent"), &MakeBuilderCommand<NCBldCmd_CserthEvent>},
    {TEXT("EarthQuake"), &MakeBuilderCommand<NCBldCmd_EarthQuake>},
    {TEXT("Audio"), &MakeBuilderCommand<NCBldCmdAudio>},
    {TEXT("help"), &MakeBuilderCommand<NCBldCmd_List>},
    {TEXT("SaveItemIcons"), &MakeBuilderCommand<NCBldCmdSaveItemIcons>},
    {TEXT("SaveSkillIcons"), &MakeBuilderCommand<NCBldCmdSaveSkillIcons>},
    {TEXT("CLight"), &MakeBuilderCommand<NCBldCmdDamageLight>},
    {TEXT("ime"), &MakeBuilderCommand<NCBldCmdIME>},
    {TEXT("gamespeed"), &MakeBuilderCommand<NCBldCmdGameSpeed>},
    {TEXT("test_showwarning"), &MakeBuilderCommand<NCBldCmdTestShowWarningMessageOtherThread>},
    {TEXT("create_char"), &MakeBuilderCommand<NCBldCmdCreateCharacter>},
    {TEXT("createchar_change"), &MakeBuilderCommand<NCBldCmdCreateCharacterChange>},
    {TEXT("playscene"), &MakeBuilderCommand<NCBldCmdPlayScene>},
};
}

// Every call creates a complete new set of commands, and the caller owns them.
// NCBuilderCommandManager takes the array over in its constructor and deletes the objects in its
// destructor; any other caller has to do the same, because the array holds plain pointers and does
// not free them.
TArray<NCBuilderCommand*> MakeClientBuilderCommands()
{
    TArray<NCBuilderCommand*> Commands;
    for (const FBuilderCommandEntry& Entry : BuilderCommandTable)
        Commands.AddItem(Entry.Create(Entry.Name));
    return Commands;
}

// The client's builder commands, one class each, in the order of the command table. Most commands
// are still waiting for their work and take no line yet (PANDREL_WAITING_BUILDER_COMMAND): such a
// line goes on to the aliases, the console's own commands and the engine, as an unknown one does.
#pragma once

#include "Chat/NCBldToolCommands.h"
#include "Chat/NCBuilderCommand.h"

#define PANDREL_WAITING_BUILDER_COMMAND(Class)                                                             \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR*) override { return 0; }                                                  \
    };

PANDREL_WAITING_BUILDER_COMMAND(NCBldPrintGameTip)
PANDREL_WAITING_BUILDER_COMMAND(NCBldPrintSystemMsg)
PANDREL_WAITING_BUILDER_COMMAND(NCBldPrintSystemString)
PANDREL_WAITING_BUILDER_COMMAND(NCBldPrintNPCString)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdClickActorColorScale)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdDramaticSunLightDiffuse)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShadowSkip)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdRenderTerrain)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdUseAntiPortal)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowTargetZoneLeaf)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowPortal)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowBspBound)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdSay)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAniName)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdSkillGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdWeaponGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdArmorGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdCharGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdNpcGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdEtcItemGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldAdditionalEffectReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdPlaySheathingAnim)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdChangeBodyColor)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdUcBP)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowEnchantEffect)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowLODLevel)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleSpecularTerm)
PANDREL_WAITING_BUILDER_COMMAND(NCBldShowQuestCircleFixedLoc)
PANDREL_WAITING_BUILDER_COMMAND(NCBldGlobalDebugBoolean)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdUseSimpleEmitter)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdDumpMemory)
PANDREL_WAITING_BUILDER_COMMAND(NCBldForcedChangeLevel)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdSingleMeshRendering)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdUseRandomSkill)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAddAbnormalSPC)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdHairExGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdFaceExGrpReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldArmorEnchantConfig)
PANDREL_WAITING_BUILDER_COMMAND(NCBldWeaponEnchantConfig)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdCameraTiltInBeautyshop)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdEventLookChangeReload)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdTestBurningDespawn)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdBroadcastRange)
PANDREL_WAITING_BUILDER_COMMAND(NCBldModifyVisBound)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdQuest)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdZoneInfo)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdCircularSpace)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleCollisionCheck)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowFakeNPC)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdChangeScreenMode)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdChannelChatServer)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleSpoilEffect)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdLogOnCamera)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleUseDucking)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdScreenEffect)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmd_FreeCamera)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmd_Outline)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAI)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmd_CserthEvent)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmd_EarthQuake)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdDamageLight)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdGameSpeed)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdCreateCharacter)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdCreateCharacterChange)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdPlayScene)

#undef PANDREL_WAITING_BUILDER_COMMAND

// "help": opens the page listing the builder commands in the system's web browser; its
// arguments are ignored.
class PANDREL_API NCBldCmd_List : public NCBuilderCommand
{
public:
    // The page that lists the builder commands.
    static const TCHAR* const ListPageURL;

    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;
};

// The client's command table, in the order the commands are tried.
TArray<NCBuilderCommand*> MakeClientBuilderCommands();


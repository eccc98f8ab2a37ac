// The builder commands of the world: the engine's rendering and world-display switches, the
// camera, the player's pawn and the scenes, and the game data's reloads and text lookups. Each
// command is run with the text after its name.
#pragma once

#include "Chat/NCBuilderCommand.h"

// A command that runs on its line and shows nothing afterwards.
#define PANDREL_BUILDER_COMMAND(Class)                                                                   \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR* Args) override;                                                          \
    };

// A command that shows its new state after a run.
#define PANDREL_BUILDER_COMMAND_WITH_STATUS(Class)                                                       \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR* Args) override;                                                          \
        void OutputSystemMsg() override;                                                                 \
    };

// Rendering and world-display switches.
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdClickActorColorScale)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdDramaticSunLightDiffuse)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdShadowSkip)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdRenderTerrain)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdUseAntiPortal)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdShowTargetZoneLeaf)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdShowPortal)
PANDREL_BUILDER_COMMAND(NCBldCmdShowBspBound)
PANDREL_BUILDER_COMMAND(NCBldCmdShowLODLevel)
PANDREL_BUILDER_COMMAND(NCBldCmdToggleSpecularTerm)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdUseSimpleEmitter)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdDumpMemory)
PANDREL_BUILDER_COMMAND(NCBldCmdSingleMeshRendering)
PANDREL_BUILDER_COMMAND(NCBldCmdToggleSpoilEffect)
PANDREL_BUILDER_COMMAND(NCBldCmdTestBurningDespawn)
PANDREL_BUILDER_COMMAND(NCBldCmdToggleUseDucking)
PANDREL_BUILDER_COMMAND(NCBldCmdToggleCollisionCheck)
PANDREL_BUILDER_COMMAND(NCBldCmdDamageLight)
PANDREL_BUILDER_COMMAND(NCBldCmd_Outline)
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldGlobalDebugBoolean)
PANDREL_BUILDER_COMMAND(NCBldCmdShowFakeNPC)
PANDREL_BUILDER_COMMAND(NCBldCmdBroadcastRange)
// Entries of the table that take any line and do nothing.
PANDREL_BUILDER_COMMAND(NCBldCmdAI)
PANDREL_BUILDER_COMMAND(NCBldCmdUcBP)
PANDREL_BUILDER_COMMAND(NCBldCmdChannelChatServer)

// Camera, pawn and scene.
// "FreeCam": the camera leaves the player's pawn and comes back at the next run.
class PANDREL_API NCBldCmd_FreeCamera : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;

private:
    // Whether chat input was active when the free camera was entered.
    INT m_bEnterChatting = 0;
};
PANDREL_BUILDER_COMMAND_WITH_STATUS(NCBldCmdLogOnCamera)
PANDREL_BUILDER_COMMAND(NCBldCmdCameraTiltInBeautyshop)
PANDREL_BUILDER_COMMAND(NCBldCmdChangeScreenMode)
PANDREL_BUILDER_COMMAND(NCBldCmd_EarthQuake)
PANDREL_BUILDER_COMMAND(NCBldModifyVisBound)
PANDREL_BUILDER_COMMAND(NCBldCmdCircularSpace)
PANDREL_BUILDER_COMMAND(NCBldCmdChangeBodyColor)
PANDREL_BUILDER_COMMAND(NCBldCmdGameSpeed)
PANDREL_BUILDER_COMMAND(NCBldCmdAniName)
PANDREL_BUILDER_COMMAND(NCBldCmdPlaySheathingAnim)
PANDREL_BUILDER_COMMAND(NCBldCmdPlayScene)
PANDREL_BUILDER_COMMAND(NCBldCmdCreateCharacter)
PANDREL_BUILDER_COMMAND(NCBldCmdCreateCharacterChange)
PANDREL_BUILDER_COMMAND(NCBldCmdShowEnchantEffect)
PANDREL_BUILDER_COMMAND(NCBldWeaponEnchantConfig)
PANDREL_BUILDER_COMMAND(NCBldArmorEnchantConfig)
PANDREL_BUILDER_COMMAND(NCBldCmdUseRandomSkill)
PANDREL_BUILDER_COMMAND(NCBldCmdAddAbnormalSPC)
PANDREL_BUILDER_COMMAND(NCBldForcedChangeLevel)
PANDREL_BUILDER_COMMAND(NCBldCmd_CserthEvent)

// Game-data text lookups.
// "gt": the game tip of the typed index, shown after the run.
class PANDREL_API NCBldPrintGameTip : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;
    void OutputSystemMsg() override;

private:
    // -1 when no index was typed.
    INT m_TipIndex = -1;
};
PANDREL_BUILDER_COMMAND(NCBldPrintSystemMsg)
PANDREL_BUILDER_COMMAND(NCBldPrintSystemString)
PANDREL_BUILDER_COMMAND(NCBldPrintNPCString)
PANDREL_BUILDER_COMMAND(NCBldCmdSay)
PANDREL_BUILDER_COMMAND(NCBldCmdZoneInfo)
PANDREL_BUILDER_COMMAND(NCBldCmdQuest)

class FQvGameData;

// A reload of game-data tables: the loads of the command, all made, and a notice of the result;
// the line is taken only when every load succeeded.
class PANDREL_API NCBldGameDataReloadCommand : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;

protected:
    virtual UBOOL Reload(FQvGameData& Data) const = 0;
    virtual const TCHAR* GetSuccessText() const = 0;
};

#define PANDREL_RELOAD_BUILDER_COMMAND(Class)                                                            \
    class PANDREL_API Class : public NCBldGameDataReloadCommand                                          \
    {                                                                                                    \
    public:                                                                                              \
        using NCBldGameDataReloadCommand::NCBldGameDataReloadCommand;                                    \
                                                                                                         \
    protected:                                                                                           \
        UBOOL Reload(FQvGameData& Data) const override;                                                  \
        const TCHAR* GetSuccessText() const override;                                                    \
    };

PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdSkillGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdWeaponGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdArmorGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdCharGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdNpcGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdEtcItemGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldAdditionalEffectReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdHairExGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdFaceExGrpReload)
PANDREL_RELOAD_BUILDER_COMMAND(NCBldCmdEventLookChangeReload)

#undef PANDREL_RELOAD_BUILDER_COMMAND
#undef PANDREL_BUILDER_COMMAND_WITH_STATUS
#undef PANDREL_BUILDER_COMMAND

/*
 * Defines the host's global settings and counters, and puts the settings back to their starting
 * values on request. One macro list is expanded twice, to define the variables and to assign them
 * again, so both uses share the same defaults. The command line is kept apart, and a reset leaves
 * it as it was.
 */
#include "App.h"
#include "DisplayGlobals.h"
#include "Globals.h"
#include "NetLog.h"
#include "Object.h"
#include "OptionGlobals.h"
#include "PacketTables.h"
#include "Stats.h"
#include "WorldDebugGlobals.h"

#include <string>

#define DEFINE_HOST_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_SETTINGS_GLOBALS(DEFINE_HOST_GLOBAL)
#undef DEFINE_HOST_GLOBAL

FStats GStats;
FEngineStats GEngineStats;
TArray<INT> GQvF2PQuestRewardPenaltyQuests;
const TCHAR* const* GQvUserPacketTableName = nullptr;
INT GQvUserPacketTableSize = 0;
const TCHAR* const* GQvUserExPacketTableName = nullptr;
INT GQvUserExPacketTableSize = 0;

void appResetHostGlobals()
{
#define RESET_HOST_GLOBAL(Type, Name, Value) Name = Value;
    HOST_SETTINGS_GLOBALS(RESET_HOST_GLOBAL)
#undef RESET_HOST_GLOBAL
    GQvF2PQuestRewardPenaltyQuests.Empty();
    appResetNetLogGlobals();
    appResetOptionGlobals();
    appResetDisplayGlobals();
    appResetWorldDebugGlobals();
    UObject::PackageFileCalls.Empty();
    UObject::FailingPackageSaves.Empty();
    // The fixed seed makes every reset restart the same random sequence.
    appSRand(1);
}

void appRequestExit(UBOOL)
{
    GIsRequestingExit = 1;
}

namespace
{
// Kept outside the host allocator: it lives until the process ends.
std::u16string& CommandLineText()
{
    static std::u16string Text;
    return Text;
}
}

const TCHAR* appCmdLine()
{
    // The pointer leads into the stored string, so a later appSetCmdLine can invalidate it.
    return CommandLineText().c_str();
}

void appSetCmdLine(const FString& CommandLine)
{
    CommandLineText().assign(CommandLine.View());
}

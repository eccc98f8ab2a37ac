/*
 * Defines the world debug globals and puts them back to their starting values. The
 * HOST_WORLD_DEBUG_GLOBALS list is expanded once to define and once to assign, so an entry added
 * there is reset too; a variable defined outside it needs its own line in
 * appResetWorldDebugGlobals.
 */
#include "WorldDebugGlobals.h"

#define DEFINE_WORLD_DEBUG_GLOBAL(Type, Name, Value) Type Name = Value;
HOST_WORLD_DEBUG_GLOBALS(DEFINE_WORLD_DEBUG_GLOBAL)
#undef DEFINE_WORLD_DEBUG_GLOBAL

INT GQvDamagingColor[3] = {255, 0, 0};
FVector GCenterOfPacketBroadcastRange;
FVector GSizeOfPacketBroadcastRange;

QvOutlineColor::QvOutlineColor()
{
    for (FColor& Color : Colors)
        Color = FColor(255, 255, 255, 255);
}

QvOutlineColor& QvOutlineColor::Get()
{
    static QvOutlineColor Instance;
    return Instance;
}

QvGlobalVariables& QvGlobalVariables::Get()
{
    static QvGlobalVariables Instance;
    return Instance;
}

void appResetWorldDebugGlobals()
{
#define RESET_WORLD_DEBUG_GLOBAL(Type, Name, Value) Name = Value;
    HOST_WORLD_DEBUG_GLOBALS(RESET_WORLD_DEBUG_GLOBAL)
#undef RESET_WORLD_DEBUG_GLOBAL
    GQvDamagingColor[0] = 255;
    GQvDamagingColor[1] = 0;
    GQvDamagingColor[2] = 0;
    GCenterOfPacketBroadcastRange = FVector();
    GSizeOfPacketBroadcastRange = FVector();
    // Assigning over the singletons keeps their addresses, so references from Get stay valid.
    QvOutlineColor::Get() = QvOutlineColor();
    QvGlobalVariables::Get() = QvGlobalVariables();
}

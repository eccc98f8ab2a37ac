/*
 * Returns a level's current sublevel whatever the position, or null without a level.
 */
#include "SubLevel.h"

#include "Level.h"

FBspBoundListRender gShowBspBoundListRender;

USWLevel* UMasterLevel::GetCurrentSWLevel(ULevel* Level, const FVector&)
{
    return Level ? Level->CurrentSubLevel : nullptr;
}

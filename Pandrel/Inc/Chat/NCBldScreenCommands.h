// The builder commands that show something on the screen: the quest circles of the minimaps and
// the screen effects spawned on the player's controller. Each is run with the text after its name.
#pragma once

#include "Chat/NCBuilderCommand.h"

// "showquestcircle type=<size> x y z" shows a quest circle at that place on both minimaps (at the
// player without a place); "showquestcircle off" hides them.
class PANDREL_API NCBldShowQuestCircleFixedLoc : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;

private:
    // Set while a circle is being shown.
    INT m_bShowing = 0;
};

// "screeneffect <class>": spawns an actor of the effect class on the player's controller.
class PANDREL_API NCBldCmdScreenEffect : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;
};

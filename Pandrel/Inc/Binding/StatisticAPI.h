// UStatisticAPI: the statistics window's tree of contents, built from the game data's statistic
// tree, one entry's details and title, and the requests for the player's, the world's and the
// hot-link rankings, whose answers come back as UI events of the console. It keeps no state.
#pragma once

#include "GameData/UIDataManager.h"

class PANDREL_API UStatisticAPI : public UUIDataManager
{
    DECLARE_SCRIPT_CLASS(UStatisticAPI, UUIDataManager)

    // (): "Content_Size", then each entry below the root depth first under its label
    // (Content_0, Content_0_0, ...): "_ID", "_Name", "_UnitType", "_Size".
    void execGetTableOfContent(FFrame& Stack, void* const Result);
    // (int StatisticID): "ID", "Name", "Unit", "UnitType", "ZeroInvisible"; empty for the root
    // and for an unknown id.
    void execGetContentInfo(FFrame& Stack, void* const Result);
    // (int StatisticID): the game data's title of the entry.
    void execGetTitleNameOfStatistic(FFrame& Stack, void* const Result);
    // (), (int StatisticID), (int StatisticID).
    void execRequestUserStatistics(FFrame& Stack, void* const Result);
    void execRequestWorldStatistics(FFrame& Stack, void* const Result);
    void execRequestHotLinkStatistics(FFrame& Stack, void* const Result);
};

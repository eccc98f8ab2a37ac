// The UI events of the sample login and game that the client's other windows take (the pet, summon,
// macro, quest, castle, airship, friend, class-change, skill, action and event windows, the lobby's
// and the server list's scripts ...), which the sample does not have: the hidden window "SampleElsewhereWnd" takes
// them and shows nothing, so that the sample's runs log no "UIScript not found" for them. An event
// that none of them names still says so.
#include "SampleScripts.h"

namespace
{
const TArray<INT> ElsewhereEvents = {
    150, 160, 161, 182, 251, 280, 320, 410, 500, 520, 650, 700,
    720, 880, 1010, 1020, 1040, 1090, 1120, 1240, 1291, 1311, 1830, 2010, 2580, 2590,
    2600, 2630, 3021, 3022, 3023, 3027, 3060, 3070, 3140, 3150, 3280, 3450,
    3530, 3542, 3543, 3630, 3830, 3840, 3890, 4100, 4600, 4930, 5390, 5391,
    5470, 5690, 5691, 5692, 9220, 9341, 9530, 9750, 10181};

const int ElsewhereScriptDeclared = [] {
    DeclareListeningScript(TEXT("SampleElsewhereWnd"), ElsewhereEvents, [](const FSampleEventParms&) {});
    return 1;
}();
}

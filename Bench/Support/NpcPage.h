// A 5 KB NPC dialog page in the client's HTML dialect, the same for our renderer and a peer:
// greeting text with coloured words, 24 teleport links, a price table of 16 rows and
// three buttons. Plain ASCII, so its UTF-8 and UTF-16 forms have the same length.
#pragma once

#include <string>

namespace NpcPage
{
inline std::string Utf8()
{
    std::string Page = "<html><body><title>Gatekeeper</title>"
                       "Gatekeeper <font color=\"LEVEL\">Ruby</font>:<br>"
                       "Hello, traveller. The roads between the towns are long and the woods are full of wolves "
                       "and worse; for a few coins I can send you wherever you wish to go. "
                       "Choose a <font color=\"FF8800\">destination</font> below, and mind the "
                       "<font color=\"FF0000\">fees</font> of the distant lands.<br><br>";
    for (int Town = 1; Town <= 24; ++Town)
        Page += "<a action=\"bypass -h npc_30080_teleport " + std::to_string(Town) + "\" msg=\"811;Town " +
                std::to_string(Town) + "\">Town of Glade " + std::to_string(Town) + " - " +
                std::to_string(Town * 1500) + " zovuz</a><br>";
    Page += "<br><table border=0 width=280 cellpadding=2 cellspacing=1>"
            "<tr><td width=120>Destination</td><td width=80 align=right>Price</td><td width=80>Level</td></tr>";
    for (int Row = 1; Row <= 16; ++Row)
        Page += "<tr><td>Hunting ground " + std::to_string(Row) + "</td><td align=right>" + std::to_string(Row * 700) +
                "</td><td><font color=\"LEVEL\">" + std::to_string(20 + Row * 5) + "+</font></td></tr>";
    Page += "</table><br>"
            "<center><button action=\"bypass -h npc_30080_Quest\" value=\"Quest\" width=200 height=25 "
            "fore=\"QvUI_CT1.Button_DF\" back=\"QvUI_CT1.Button_DF_Down\"></button>"
            "<button action=\"bypass -h npc_30080_Chat 1\" width=200>Tell me about the roads</button>"
            "<button action=\"bypass -h npc_30080_Chat 0\" width=200>Back</button></center>"
            "<br>Safe travels, and remember: the gate closes at midnight, and the guards of the "
            "<font color=\"FF0000\">northern road</font> let no one pass after dark.</body></html>";
    return Page;
}

inline std::u16string Utf16()
{
    const std::string Page = Utf8();
    return std::u16string(Page.begin(), Page.end());
}
} // namespace NpcPage

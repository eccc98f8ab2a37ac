/*
 * Builds a CEGUI layout as one XML string: a root window, the frames inside it and the controls
 * inside each frame. Positions, sizes and control kinds come from the shared synthetic geometry
 * functions, and the kind is then mapped to a TaharezLook widget type. With ten controls per
 * frame, 3 frames give 1 + 3 + 30 = 34 Window elements, and a count of 0 leaves the root alone.
 */
#include "CeguiLayout.h"

#include "SyntheticGeometry.h"

#include <cstdio>

namespace
{
const char* CeguiType(ESyntheticControl Kind)
{
    switch (Kind)
    {
    case ESyntheticControl::Button: return "TaharezLook/Button";
    // A label is CEGUI's lightest static text (its StaticText adds two scroll bars of four windows).
    case ESyntheticControl::Text: return "TaharezLook/Label";
    case ESyntheticControl::CheckBox: return "TaharezLook/Checkbox";
    }
    return "DefaultWindow";
}

void AppendRect(std::string& Out, const FSyntheticRect& Rect)
{
    // The fixed text takes 90 characters and four ints at most 11 each, so the longest result is
    // 134 plus the terminator.
    char Buffer[160];
    // Each pair is a share of the parent and a pixel offset; a share of 0 makes the values plain
    // pixels.
    std::snprintf(Buffer, sizeof(Buffer),
                  "<Property name=\"Position\" value=\"{{0,%d},{0,%d}}\"/>"
                  "<Property name=\"Size\" value=\"{{0,%d},{0,%d}}\"/>",
                  Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Out += Buffer;
}
}

std::string MakeCeguiLayout(int FrameCount)
{
    std::string Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GUILayout version=\"4\">"
                      "<Window type=\"DefaultWindow\" name=\"Root\">"
                      "<Property name=\"Size\" value=\"{{1,0},{1,0}}\"/>";
    for (int Frame = 0; Frame < FrameCount; ++Frame)
    {
        Out += "<Window type=\"TaharezLook/FrameWindow\" name=\"Frame" + std::to_string(Frame) + "\">";
        Out += "<Property name=\"Text\" value=\"Frame " + std::to_string(Frame) + "\"/>";
        AppendRect(Out, SyntheticFrameRect(Frame));
        for (int Control = 0; Control < SyntheticInterface::ControlsPerWindow; ++Control)
        {
            const ESyntheticControl Kind = SyntheticControlKind(Control);
            // Control names start again at Control0 in every frame, as CEGUI needs them unique
            // only among siblings.
            Out += std::string("<Window type=\"") + CeguiType(Kind) + "\" name=\"Control" + std::to_string(Control) +
                   "\">";
            AppendRect(Out, SyntheticControlRect(Control));
            Out += "<Property name=\"Text\" value=\"Control " + std::to_string(Control) + "\"/>";
            Out += "</Window>";
        }
        Out += "</Window>";
    }
    Out += "</Window></GUILayout>\n";
    return Out;
}

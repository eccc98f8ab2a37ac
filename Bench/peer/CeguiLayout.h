// The synthetic UI as a CEGUI layout: the same frame windows, with the same controls at the same
// places, as the definition documents the benchmark writes for our module.
#pragma once

#include <string>

// A layout (GUILayout version 4) whose root holds FrameCount TaharezLook frame windows.
std::string MakeCeguiLayout(int FrameCount);

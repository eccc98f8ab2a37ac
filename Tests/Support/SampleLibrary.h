// The host's sample library (libPandrelSampleUI.so), beside the test program: loading it registers
// the sample's script classes ("Interface.SampleFrameScript" ...) and its Flash movie programs
// ("speechbubbles" ...). Loaded once for the process; null, with dlerror() set, when it cannot be.
#pragma once

#include <dlfcn.h>

#include <filesystem>

inline void* SampleLibrary()
{
    static void* Library = dlopen(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libPandrelSampleUI.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return Library;
}

// The leak checker's suppressions for a program that runs the real web engine: its libraries keep
// process-lifetime allocations (type registrations, caches, the display connection) that the
// checker would report at exit; leaks whose stack passes through them are not this project's.
// A program returns them from its own __lsan_default_suppressions (the checker finds that
// function only in the executable).
#pragma once

inline constexpr const char* GWebEngineLeakSuppressions = "leak:libgtk-3.so\n"
                                                          "leak:libgdk-3.so\n"
                                                          "leak:libwebkit2gtk-4.1.so\n"
                                                          "leak:libjavascriptcoregtk-4.1.so\n"
                                                          "leak:libglib-2.0.so\n"
                                                          "leak:libgobject-2.0.so\n"
                                                          "leak:libgio-2.0.so\n"
                                                          "leak:libsoup-3.0.so\n"
                                                          "leak:libfontconfig.so\n"
                                                          "leak:libpango\n"
                                                          "leak:libcairo.so\n"
                                                          "leak:libX11.so\n"
                                                          "leak:libharfbuzz.so\n"
                                                          "leak:libatk\n"
                                                          "leak:libepoxy.so\n"
                                                          "leak:libdbus-1.so\n"
                                                          "leak:libgdk_pixbuf\n"
                                                          "leak:libGL\n"
                                                          "leak:libEGL\n";

// The real engine's libraries keep process-lifetime allocations (type registrations, caches,
// the display connection) that the leak checker would report at exit; leaks whose stack passes
// through them are not this module's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libgtk-3.so\n"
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
}

// A time zone set for the process while the object lives; the zone before is put back after.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class FScopedTimeZone
{
public:
    explicit FScopedTimeZone(const char* Zone)
    {
        if (const char* Current = std::getenv("TZ"))
            Saved = Current;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~FScopedTimeZone()
    {
        if (Saved)
            setenv("TZ", Saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> Saved;
};

// A virtual display for the programs that run the real web engine: Xvfb on a free display
// number, started once per process and ended with it. The display becomes DISPLAY (X11 only),
// and loopback addresses bypass any proxy of the environment.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

class FVirtualDisplay
{
public:
    // False, with the reason in Error, when no display could be started within 15 s.
    static bool Start(std::string& Error)
    {
        static std::string Display;
        if (!Display.empty())
            return true;
        int Pipe[2];
        if (pipe(Pipe) != 0)
        {
            Error = "no pipe for the display number";
            return false;
        }
        // Xvfb tells of every display number it finds taken ("server already running") while it
        // looks for a free one: its messages are kept aside and shown only when it fails.
        FILE* Messages = std::tmpfile();
        const pid_t Child = fork();
        if (Child == 0)
        {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(Pipe[0]);
            if (Messages)
                dup2(fileno(Messages), STDERR_FILENO);
            const std::string Fd = std::to_string(Pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", Fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(Pipe[1]);
        if (Child < 0)
        {
            close(Pipe[0]);
            CloseMessages(Messages);
            Error = "cannot start Xvfb";
            return false;
        }
        std::string Number;
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (Number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < Deadline)
        {
            pollfd Poll{Pipe[0], POLLIN, 0};
            if (poll(&Poll, 1, 200) <= 0)
                continue;
            char Chunk[16];
            const ssize_t Read = read(Pipe[0], Chunk, sizeof(Chunk));
            if (Read <= 0)
                break;
            Number.append(Chunk, static_cast<size_t>(Read));
        }
        close(Pipe[0]);
        if (Number.find('\n') == std::string::npos)
        {
            kill(Child, SIGKILL);
            Error = "Xvfb did not report a display within 15 s (is the xvfb package installed? scripts/bootstrap "
                    "installs it)" +
                    CloseMessages(Messages);
            return false;
        }
        CloseMessages(Messages);
        Display.assign(1, ':');
        Display.append(Number, 0, Number.find('\n'));
        setenv("DISPLAY", Display.c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        return true;
    }

private:
    // Closes the file of Xvfb's messages; their end, after ": ", or nothing when there were none.
    static std::string CloseMessages(FILE* Messages)
    {
        if (!Messages)
            return std::string();
        constexpr long Shown = 400;
        std::string Text(Shown, '\0');
        std::fseek(Messages, 0, SEEK_END);
        std::fseek(Messages, std::max(0L, std::ftell(Messages) - Shown), SEEK_SET);
        Text.resize(std::fread(Text.data(), 1, Text.size(), Messages));
        std::fclose(Messages);
        while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' '))
            Text.pop_back();
        return Text.empty() ? Text : ": " + Text;
    }
};

// The loopback server of the sample's pages.
#include "LocalWebServer.h"

#include <arpa/inet.h>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The suffix match is case-sensitive, so "a.PNG" falls through to the generic binary type.
std::string ContentType(const std::string& FileName)
{
    const auto EndsWith = [&](const char* Suffix) {
        const size_t Length = std::strlen(Suffix);
        return FileName.size() >= Length && FileName.compare(FileName.size() - Length, Length, Suffix) == 0;
    };
    if (EndsWith(".html"))
        return "text/html; charset=utf-8";
    if (EndsWith(".css"))
        return "text/css";
    if (EndsWith(".png"))
        return "image/png";
    if (EndsWith(".svg"))
        return "image/svg+xml";
    return "application/octet-stream";
}

// Loops because send may accept only part of the bytes; on an error it gives up silently, and the
// client sees a cut-off reply.
void SendAll(int Client, const std::string& Bytes)
{
    size_t Sent = 0;
    while (Sent < Bytes.size())
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would by default end the whole process.
        const ssize_t Count = send(Client, Bytes.data() + Sent, Bytes.size() - Sent, MSG_NOSIGNAL);
        if (Count <= 0)
            return;
        Sent += static_cast<size_t>(Count);
    }
}
} // namespace

FLocalWebServer::FLocalWebServer(std::string InFolder) : Folder(std::move(InFolder)) {}

// The order matters: the flag lets Serve leave its loop, the join waits for that, and only then is
// the socket closed that the thread was polling. After a failed Start there is no thread to join.
FLocalWebServer::~FLocalWebServer()
{
    bStop = true;
    if (Thread.joinable())
        Thread.join();
    if (Listener >= 0)
        close(Listener);
}

bool FLocalWebServer::Start(std::string& Error)
{
    Listener = socket(AF_INET, SOCK_STREAM, 0);
    if (Listener < 0)
    {
        Error = "no socket";
        return false;
    }
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
    Address.sin_port = 0;
    socklen_t Length = sizeof(Address);
    if (bind(Listener, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 || listen(Listener, 8) != 0 ||
        getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
    {
        Error = std::string("cannot listen on the loopback address: ") + std::strerror(errno);
        return false;
    }
    Port = ntohs(Address.sin_port);
    // Started last, so the thread finds Listener already set.
    Thread = std::thread([this] { Serve(); });
    return true;
}

// Needs a successful Start first; until then Port is 0.
std::string FLocalWebServer::Url(const std::string& FileName) const
{
    return "http://127.0.0.1:" + std::to_string(Port) + "/" + FileName;
}

// For "GET /a.html HTTP/1.1" the name starts at index 5 and the next blank is at 11, so substr(5,
// 6) gives "a.html". A slash, "%" or "?" in the name makes the result empty.
std::string FLocalWebServer::RequestedFile(const std::string& RequestLine)
{
    if (RequestLine.rfind("GET /", 0) != 0)
        return std::string();
    const size_t End = RequestLine.find(' ', 5);
    if (End == std::string::npos)
        return std::string();
    std::string Name = RequestLine.substr(5, End - 5);
    if (Name.empty() || Name[0] == '.')
        return std::string();
    for (const char Ch : Name)
    {
        const bool bPlain = (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') ||
                            Ch == '.' || Ch == '_' || Ch == '-';
        if (!bPlain)
            return std::string();
    }
    return Name;
}

void FLocalWebServer::Serve()
{
    while (!bStop)
    {
        pollfd Poll{Listener, POLLIN, 0};
        // The 100 ms limit bounds how long an idle server takes to notice bStop.
        if (poll(&Poll, 1, 100) <= 0)
            continue;
        const int Client = accept(Listener, nullptr, nullptr);
        if (Client < 0)
            continue;
        // Clients are answered one at a time on this thread, so a slow one delays the others and
        // the destructor's join.
        Answer(Client);
        close(Client);
    }
}

void FLocalWebServer::Answer(int Client)
{
    std::string Request;
    char Chunk[1024];
    // The headers may arrive in several pieces; the size limit ends the reading when no blank line
    // comes.
    while (Request.find("\r\n\r\n") == std::string::npos && Request.size() < 16384)
    {
        pollfd Poll{Client, POLLIN, 0};
        if (poll(&Poll, 1, 2000) <= 0)
            return;
        const ssize_t Count = recv(Client, Chunk, sizeof(Chunk), 0);
        if (Count <= 0)
            return;
        Request.append(Chunk, static_cast<size_t>(Count));
    }
    const std::string File = RequestedFile(Request.substr(0, Request.find("\r\n")));
    std::ifstream Stream;
    if (!File.empty())
        Stream.open(Folder + "/" + File, std::ios::binary);
    if (!Stream)
    {
        SendAll(Client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    std::ostringstream Body;
    Body << Stream.rdbuf();
    // The whole body is read first because Content-Length must precede it.
    const std::string Content = Body.str();
    SendAll(Client, "HTTP/1.1 200 OK\r\nContent-Type: " + ContentType(File) + "\r\nContent-Length: " +
                        std::to_string(Content.size()) + "\r\nConnection: close\r\n\r\n" + Content);
}

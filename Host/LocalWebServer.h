// FLocalWebServer: the sample's pages served on the loopback address, so that the in-game browser
// shows a local page without the network. It answers GET requests for the files of one folder
// (plain names only: letters, digits, ".", "_" and "-"); anything else gets 404. It runs on a
// thread of its own until it is destroyed.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class FLocalWebServer
{
public:
    explicit FLocalWebServer(std::string InFolder);
    ~FLocalWebServer();
    FLocalWebServer(const FLocalWebServer&) = delete;
    FLocalWebServer& operator=(const FLocalWebServer&) = delete;

    // False, with the reason in Error, when no loopback port could be opened.
    bool Start(std::string& Error);
    // "http://127.0.0.1:<port>/<FileName>".
    std::string Url(const std::string& FileName) const;

    // The file a request line asks for, or empty when it is not a GET of a plain name.
    static std::string RequestedFile(const std::string& RequestLine);

private:
    void Serve();
    void Answer(int Client);

    std::string Folder;
    int Listener = -1;
    int Port = 0;
    std::atomic<bool> bStop{false};
    std::thread Thread;
};

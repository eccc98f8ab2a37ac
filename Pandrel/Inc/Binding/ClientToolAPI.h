// The client tool classes of the scripts: UAudioAPI (the UI's music and sounds), UGraphicAPI (the
// engine's depth of field), UFileListAPI (drives, folders and files for the file selection window,
// and Flash movies opened from a file), UGMAPI (the game-master windows), UOBSAPI (streaming) and
// UPCCafeAPI (the PC cafe window). Only the GM and PC cafe natives reach the server.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UAudioAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UAudioAPI, UObject)

    // (string Name, float FadeInSeconds)
    void execPlayMusic(FFrame& Stack, void* const Result);
    void execPlaySound(FFrame& Stack, void* const Result);
    void execStopMusic(FFrame& Stack, void* const Result);
};

class PANDREL_API UGraphicAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UGraphicAPI, UObject)

    void execDoFPause(FFrame& Stack, void* const Result);
    void execDoFResume(FFrame& Stack, void* const Result);
    void execDoFSetStartDistance(FFrame& Stack, void* const Result);
    void execDoFSetEndDistance(FFrame& Stack, void* const Result);
    void execDoFSetFocusDistance(FFrame& Stack, void* const Result);
    void execDoFSetFocusLocation(FFrame& Stack, void* const Result);
    void execDoFSetFocusActor(FFrame& Stack, void* const Result);
    void execDoFSetFocusPlayer(FFrame& Stack, void* const Result);
};

class PANDREL_API UFileListAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UFileListAPI, UUIEventManager)

    // array<FDriveInfo> (): the fixed drives.
    void execGetDriveInfoList(FFrame& Stack, void* const Result);
    // array<FFileNameInfo> (string Folder, array<string> Extensions): the folders, then the files
    // of a listed extension; only while the file selection window and its script exist.
    void execGetFileInfoList(FFrame& Stack, void* const Result);
    // bool (string Path): the movie file at the path opened in a new Flash window; true.
    void execShowFlash(FFrame& Stack, void* const Result);
};

class PANDREL_API UGMAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UGMAPI, UUIEventManager)

    // bool (out FUserInfo): the user a game master observes; false without GM data.
    void execGetObservingUserInfo(FFrame& Stack, void* const Result);
    // (int Command, optional string Text = "")
    void execRequestGMCommand(FFrame& Stack, void* const Result);
    void execRequestSnoopEnd(FFrame& Stack, void* const Result);
    // (int, string): read and ignored; the client has no server change of its own.
    void execBeginGMChangeServer(FFrame& Stack, void* const Result);
};

class PANDREL_API UOBSAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UOBSAPI, UUIEventManager)

    // bool (): the client does not stream, so always false.
    void execIsStartStream(FFrame& Stack, void* const Result);
};

class PANDREL_API UPCCafeAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UPCCafeAPI, UUIEventManager)

    void execRequestOpenWndWithoutNPC(FFrame& Stack, void* const Result);
};

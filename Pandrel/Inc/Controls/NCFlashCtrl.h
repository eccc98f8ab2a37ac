// NCFlashCtrl: a window that plays one Flash movie file through the engine's own Flash player
// (not the Flash UI host). The player renders the movie into a material that the control draws
// stretched over its rectangle; the control forwards the left button and the pointer, in movie
// pixels, and passes the movie's messages to the window's script as OnFlashCtrlMsg.
#pragma once

#include "ParamMap.h"
#include "Window/NCWnd.h"

class UFlashPlayer;

class PANDREL_API NCFlashCtrl : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCFlashCtrl, NCWnd)

public:
    NCFlashCtrl() = default;
    explicit NCFlashCtrl(const FString& FlashFile) : m_strFlashFile(FlashFile) {}

    // Opens the file (closing the open movie first) and reads its frame count and size; 0 without
    // a file name or player, for a file the player cannot open, or when the information cannot
    // be read (the movie then stays open).
    UBOOL InitFlash();
    // The name, then InitFlash; when that fails the name is emptied again and the result is 0.
    UBOOL SetFlashFile(const FString& FlashFile);
    FString GetFlashFile() const { return m_strFlashFile; }
    // The player's answers for the open movie.
    INT Play();
    INT Stop();
    INT Pause();
    INT GetTotalFrameCnt() const { return m_nTotalFrames; }
    INT GetCurrentFrame();
    INT GotoFrame(INT Frame);
    // Calls the movie's function with the parameters. 1.
    INT Invoke(const FString& Function, const FParamMap& Params);
    WORD GetMovieHandle() const { return m_nMovieHandle; }

    // The movie's message reaches the window's script with the window's handle and Message.
    void OnEvent(FString EventName, FString Message) override;
    // The Flash control's UFlashCtrlHandle, by its full name.
    void CreateScriptHandle() override;
    // The window's creation, then InitFlash's result.
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM Point) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM Point) override;

private:
    static UFlashPlayer* GetPlayer();
    void CloseMovie(UFlashPlayer* Player);
    // The left button to the player, while a movie is open.
    void SendLeftButton(INT bPressed);

    WORD m_nMovieHandle = 0;
    INT m_nTotalFrames = 0;
    INT m_nMovieWidth = 0;
    INT m_nMovieHeight = 0;
    FString m_strFlashFile;
};

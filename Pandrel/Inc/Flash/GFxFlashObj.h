// GFxFlashObj: one Flash movie as the Flash UI manager keeps it. In the movie form it loads the
// movie file itself (folder + name + "." + extension), owns the movie and sets it up (action
// control, focus, one advance, the screen viewport) and reads its root and its window frame
// ("_root.frameMC"). In the clip form it is a clip that a container window's movie loaded into
// itself: it holds the clip and its frame object and shares the container's movie, and does
// everything through the clip. A movie file that is missing or makes no movie is logged and
// leaves an object without a movie, which the manager does not register. Every movie answers
// ActionScript's external calls through its own dispatcher (FxDelegate) with the global callback
// set registered on it. Shared through TRefPtr.
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "Win32Types.h"
#include "Flash/FxDelegate.h"
#include "Binding/Package.h"

#include <memory>

class GFxFlashWnd;
class GFxParamObject;
class NCWindowBase;

class PANDREL_API GFxFlashObj
{
public:
    DECLARE_GMALLOC_NEW

    // The movie form.
    GFxFlashObj(FName Name, const FString& Folder, NCWindowBase* Window, const FString& Extension);
    // The clip form: the clip's display object and frame object in the container window's movie.
    GFxFlashObj(const Scaleform::GFx::Value& Clip, const Scaleform::GFx::Value& Frame, GFxFlashWnd* Window,
                FName Name);
    ~GFxFlashObj();
    GFxFlashObj(const GFxFlashObj&) = delete;
    GFxFlashObj& operator=(const GFxFlashObj&) = delete;

    UBOOL HasMovie() const { return m_pMovie != nullptr; }
    UBOOL IsClip() const { return m_Clip.IsDisplayObject(); }
    FName GetMovieName() const { return m_MovieName; }
    NCWindowBase* GetWindow() const { return m_pWindow; }
    Scaleform::GFx::Movie* GetMovie() const { return m_pMovie; }
    const Scaleform::GFx::Value& GetClip() const { return m_Clip; }
    UBOOL IsAS3() const { return m_bAS3; }
    INT GetAdvanceCount() const { return m_AdvanceCount; }

    // The movie's callback dispatcher. SetDelegate replaces it and installs it on the movie (the
    // movie form only); SetDelegateByName makes one when there is none and adds the set of the
    // window-less movie of that name ("DamageText").
    FxDelegate* GetDelegate() const { return m_pDelegate.Get(); }
    void SetDelegate(FxDelegate* Delegate);
    void SetDelegateByName(FName Name);

    // Calls an ActionScript function ("_root." in front for ActionScript 2 movies; the clip's own
    // method in the clip form); a failed call raises the debug event "Invoke Error" and answers
    // false. Without a movie nothing is called and the answer is true.
    UBOOL Invoke(const char* Name, Scaleform::GFx::Value* Result, const Scaleform::GFx::Value* Args, UINT Count);
    // A variable by path; in the clip form the clip's member.
    UBOOL GetVariable(const char* Path, Scaleform::GFx::Value* Out) const;
    // Pauses and hides, or resumes and shows, the movie; a clip's "showWindow"/"hideWindow".
    void SetVisible(UBOOL bVisible);
    // "onEvent" with the event id and the parameters as an object of the movie.
    void OnGFxEvent(INT EventID, const GFxParamObject& Params);
    // "onMove" with the new position.
    void OnMove(FLOAT X, FLOAT Y);
    // The window rectangle (x, y, width, height) from the frame clip, else from the root's
    // position and the movie file's frame size; a clip's from its frame object.
    UBOOL GetFlashRect(FLOAT Out[4]) const;
    // Whether the point hits the movie; false while the manager's hit testing is off.
    UBOOL HitTest(FLOAT X, FLOAT Y) const;
    INT HandleEventInGFx(const Scaleform::GFx::Event& Event);
    // The focused window's movie sees input first: PreProcessKeyEvent takes key down and up and
    // the input-method windows' messages; ProcessIMEMessageByGFx answers whether the movie kept an
    // input-method message from the window's own handling.
    UINT PreProcessKeyEvent(UINT Msg, WPARAM wParam, LPARAM lParam);
    UBOOL ProcessIMEMessageByGFx(UINT Msg, WPARAM wParam, LPARAM lParam);
    void Capture();
    // Advances the movie and displays it while the device is ready (the movie form only: a clip
    // is advanced with its container's movie).
    void Advance(FLOAT Seconds);
    // Gives the movie the viewport Width x Height at the origin.
    void SetViewport(INT Width, INT Height);

private:
    void Init();
    UBOOL DefineFlashObj(const char* Path, Scaleform::GFx::Value& Out);
    // Position and size of a rectangle from an object's members (ActionScript 3 names, or the "_"
    // forms of ActionScript 2); members that are not numbers keep the given values.
    void ReadRect(const Scaleform::GFx::Value& From, UBOOL bAS3Names, FLOAT Out[4], UBOOL bSize) const;

    DWORD m_LoadTime = 0;
    FName m_MovieName;
    Scaleform::GFx::MovieDef* m_pMovieDef = nullptr;
    Scaleform::Ptr<FxDelegate> m_pDelegate;
    Scaleform::GFx::Movie* m_pMovie = nullptr;
    Scaleform::GFx::Value m_Clip;
    Scaleform::GFx::Value m_Frame;
    NCWindowBase* m_pWindow = nullptr;
    Scaleform::GFx::Value m_Root;
    Scaleform::GFx::Value m_FrameClip;
    UBOOL m_bAS3 = 0;
    INT m_AdvanceCount = 0;
};

template <typename T>
using TRefPtr = std::shared_ptr<T>;

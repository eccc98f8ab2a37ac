// GFxFlashObj: one Flash movie as the Flash UI manager keeps it: the kit's movie file and movie
// instance, loaded by name from a folder and set up (action control, focus, one advance, the
// screen viewport). A movie file that is missing or no movie is logged, one whose movie cannot be
// made is a warning; either leaves an object without a movie, which the manager does not
// register. Shared through TRefPtr.
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "Binding/Package.h"

#include <memory>

class NCWindowBase;

class PANDREL_API GFxFlashObj
{
public:
    DECLARE_GMALLOC_NEW

    GFxFlashObj(FName Name, const FString& Folder, NCWindowBase* Window, const FString& Extension);
    ~GFxFlashObj();
    GFxFlashObj(const GFxFlashObj&) = delete;
    GFxFlashObj& operator=(const GFxFlashObj&) = delete;

    UBOOL HasMovie() const { return m_pMovie != nullptr; }
    FName GetMovieName() const { return m_MovieName; }
    NCWindowBase* GetWindow() const { return m_pWindow; }
    Scaleform::GFx::Movie* GetMovie() const { return m_pMovie; }
    UBOOL IsAS3() const { return m_bAS3; }
    INT GetAdvanceCount() const { return m_AdvanceCount; }

    // Calls an ActionScript function ("_root." in front for ActionScript 2 movies); a failed call
    // raises the debug event "Invoke Error". False without a movie.
    UBOOL Invoke(const char* Name, Scaleform::GFx::Value* Result, const Scaleform::GFx::Value* Args, UINT Count);
    UBOOL GetVariable(const char* Path, Scaleform::GFx::Value* Out) const;
    INT HandleEventInGFx(const Scaleform::GFx::Event& Event);
    // Advances the movie and displays it while the device is ready.
    void Advance(FLOAT Seconds);

private:
    void Init();

    FName m_MovieName;
    Scaleform::GFx::MovieDef* m_pMovieDef = nullptr;
    Scaleform::GFx::Movie* m_pMovie = nullptr;
    NCWindowBase* m_pWindow = nullptr;
    UBOOL m_bAS3 = 0;
    INT m_AdvanceCount = 0;
};

template <typename T>
using TRefPtr = std::shared_ptr<T>;

// UFlashPlayer: the engine's own Flash movie player, as the Flash control uses it. A movie is
// known by its file name (RegisterMovie); opening it gives a 16-bit handle and a texture of the
// movie's size that the player renders into, filled with the movie's colour. Every call the
// module makes is kept as a line ("Open Intro.swf", "Play 1", "MouseMove 400 300" ...), and a
// test sends a movie's messages to the object that opened it (SendMovieMessage).
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "ParamMap.h"
#include "String.h"

class UMaterial;
class UObject;
class UTexture;

// What the player reports about an open movie.
struct FFlashMovieInfo
{
    INT TotalFrames = 0;
    INT Width = 0;
    INT Height = 0;
};

class CORE_API UFlashPlayer
{
public:
    DECLARE_GMALLOC_NEW

    UFlashPlayer() = default;
    ~UFlashPlayer();
    UFlashPlayer(const UFlashPlayer&) = delete;
    UFlashPlayer& operator=(const UFlashPlayer&) = delete;

    // A movie file the player can open; with bInfoFails its information query fails.
    void RegisterMovie(const FString& FileName, const FFlashMovieInfo& Info, FColor Color, UBOOL bInfoFails = 0);

    // The handle of the movie newly opened for Owner; 0 for a file the player does not know.
    WORD Open(const FString& FileName, UObject* Owner);
    void Close(WORD Handle);
    // Non-zero when the handle names an open movie whose information can be read.
    INT GetInfo(WORD Handle, FFlashMovieInfo& Info);
    // 1 for an open movie, else 0.
    INT Play(WORD Handle);
    INT Stop(WORD Handle);
    INT Pause(WORD Handle);
    void Invoke(WORD Handle, const FString& Function, const FParamMap& Params);
    INT GetCurrentFrame(WORD Handle);
    // Moves an open movie to the frame (within its frames); 1 when it moved.
    INT GotoFrame(WORD Handle, INT Frame);
    void MouseMove(INT X, INT Y);
    void MouseButton(INT Button, INT bPressed);
    // The texture the movie renders into; null for a handle that names no open movie.
    UMaterial* GetMaterial(WORD Handle);

    // For tests: the movie's messages reach its owner's OnEvent; 0 when the handle is not open.
    UBOOL SendMovieMessage(WORD Handle, const FString& Name, const FString& Message);
    const TArray<FString>& GetCalls() const { return Calls; }
    void ClearCalls() { Calls.Empty(); }
    UBOOL IsOpen(WORD Handle) const { return FindOpen(Handle) != nullptr; }

private:
    struct FKnownMovie
    {
        FString FileName;
        FFlashMovieInfo Info;
        FColor Color;
        UBOOL bInfoFails = 0;
    };
    struct FOpenMovie
    {
        WORD Handle = 0;
        INT Known = 0;
        UObject* Owner = nullptr;
        INT CurrentFrame = 0;
        UTexture* Texture = nullptr;
    };

    FOpenMovie* FindOpen(WORD Handle) const;
    void Note(const FString& Line) { Calls.AddItem(Line); }

    TArray<FKnownMovie> Known;
    TArray<FOpenMovie> OpenMovies;
    WORD LastHandle = 0;
    TArray<FString> Calls;
};

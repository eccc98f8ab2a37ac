/*
 * Keeps a table of movies registered by file name and a list of open ones, and answers playback
 * calls by handle. A movie must be registered before Open can find it; Open then creates its
 * texture, which Close or the destructor deletes. Play and Pause just report whether the handle is
 * open, while GotoFrame and Stop set the current frame. Playback and mouse calls pass a line of
 * text to Note, even for an unknown handle.
 */
#include "FlashPlayer.h"

#include "Image.h"
#include "Object.h"
#include "Texture.h"

UFlashPlayer::~UFlashPlayer()
{
    for (FOpenMovie& Movie : OpenMovies)
        delete Movie.Texture;
}

// Open takes the first entry with a matching name, so registering a name again does not replace
// the earlier entry. With bInfoFails the movie still opens, but GetInfo returns 0.
void UFlashPlayer::RegisterMovie(const FString& FileName, const FFlashMovieInfo& Info, FColor Color, UBOOL bInfoFails)
{
    FKnownMovie Movie;
    Movie.FileName = FileName;
    Movie.Info = Info;
    Movie.Color = Color;
    Movie.bInfoFails = bInfoFails;
    Known.AddItem(Movie);
}

// Handle 0 matches nothing. The result points into OpenMovies, so it must not be kept across Open
// or Close, which change that array.
UFlashPlayer::FOpenMovie* UFlashPlayer::FindOpen(WORD Handle) const
{
    for (const FOpenMovie& Movie : OpenMovies)
    {
        if (Handle != 0 && Movie.Handle == Handle)
            return const_cast<FOpenMovie*>(&Movie);
    }
    return nullptr;
}

// Opening one file twice gives two handles, each with its own texture and frame. An unregistered
// name returns 0.
WORD UFlashPlayer::Open(const FString& FileName, UObject* Owner)
{
    Note(FString::Printf(TEXT("Open %s"), *FileName));
    for (INT Index = 0; Index < Known.Num(); ++Index)
    {
        if (!Known[Index].FileName.Equals(FileName))
            continue;
        // Handles count up and skip 0, which stands for none.
        if (++LastHandle == 0)
            ++LastHandle;
        const FFlashMovieInfo& Info = Known[Index].Info;
        FOpenMovie Movie;
        Movie.Handle = LastHandle;
        // An index stays good when RegisterMovie later adds to Known, where a pointer might not.
        Movie.Known = Index;
        Movie.Owner = Owner;
        Movie.Texture = new UTexture(FileName, FImage(Info.Width, Info.Height, Known[Index].Color));
        OpenMovies.AddItem(Movie);
        return Movie.Handle;
    }
    return 0;
}

void UFlashPlayer::Close(WORD Handle)
{
    Note(FString::Printf(TEXT("Close %d"), Handle));
    for (INT Index = 0; Index < OpenMovies.Num(); ++Index)
    {
        if (OpenMovies[Index].Handle == Handle)
        {
            delete OpenMovies[Index].Texture;
            OpenMovies.Remove(Index);
            return;
        }
    }
}

INT UFlashPlayer::GetInfo(WORD Handle, FFlashMovieInfo& Info)
{
    Note(FString::Printf(TEXT("GetInfo %d"), Handle));
    const FOpenMovie* Movie = FindOpen(Handle);
    // On failure Info is left as the caller passed it.
    if (!Movie || Known[Movie->Known].bInfoFails)
        return 0;
    Info = Known[Movie->Known].Info;
    return 1;
}

INT UFlashPlayer::Play(WORD Handle)
{
    Note(FString::Printf(TEXT("Play %d"), Handle));
    return FindOpen(Handle) ? 1 : 0;
}

INT UFlashPlayer::Stop(WORD Handle)
{
    Note(FString::Printf(TEXT("Stop %d"), Handle));
    FOpenMovie* Movie = FindOpen(Handle);
    if (Movie)
        Movie->CurrentFrame = 0;
    return Movie ? 1 : 0;
}

INT UFlashPlayer::Pause(WORD Handle)
{
    Note(FString::Printf(TEXT("Pause %d"), Handle));
    return FindOpen(Handle) ? 1 : 0;
}

void UFlashPlayer::Invoke(WORD Handle, const FString& Function, const FParamMap& Params)
{
    FString Line = FString::Printf(TEXT("Invoke %d %s"), Handle, *Function);
    for (const auto& Pair : Params)
        Line += FString::Printf(TEXT(" %s=%s"), *Pair.Key, *Pair.Value);
    Note(Line);
}

INT UFlashPlayer::GetCurrentFrame(WORD Handle)
{
    Note(FString::Printf(TEXT("GetCurrentFrame %d"), Handle));
    const FOpenMovie* Movie = FindOpen(Handle);
    // 0 can mean the first frame or an unknown handle.
    return Movie ? Movie->CurrentFrame : 0;
}

INT UFlashPlayer::GotoFrame(WORD Handle, INT Frame)
{
    Note(FString::Printf(TEXT("GotoFrame %d %d"), Handle, Frame));
    FOpenMovie* Movie = FindOpen(Handle);
    // Frames count from 0: with TotalFrames 10, frames 0 to 9 are accepted. A refused frame leaves
    // the position as it was.
    if (!Movie || Frame < 0 || Frame >= Known[Movie->Known].Info.TotalFrames)
        return 0;
    Movie->CurrentFrame = Frame;
    return 1;
}

void UFlashPlayer::MouseMove(INT X, INT Y)
{
    Note(FString::Printf(TEXT("MouseMove %d %d"), X, Y));
}

void UFlashPlayer::MouseButton(INT Button, INT bPressed)
{
    Note(FString::Printf(TEXT("MouseButton %d %d"), Button, bPressed));
}

// The movie keeps ownership of the texture, so the pointer is good until that movie is closed or
// the player destroyed.
UMaterial* UFlashPlayer::GetMaterial(WORD Handle)
{
    const FOpenMovie* Movie = FindOpen(Handle);
    return Movie ? Movie->Texture : nullptr;
}

// A result of 1 says that an owner was given the event, not that it acted on it.
UBOOL UFlashPlayer::SendMovieMessage(WORD Handle, const FString& Name, const FString& Message)
{
    const FOpenMovie* Movie = FindOpen(Handle);
    if (!Movie || !Movie->Owner)
        return 0;
    Movie->Owner->OnEvent(Name, Message);
    return 1;
}

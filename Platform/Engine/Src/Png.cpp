/*
 * Reads and writes PNG files through libpng's simplified API, with FImage as the in-memory
 * picture. Both directions use 8-bit BGRA pixels, return 1 on success, and log a warning and
 * return 0 on failure.
 */
#include "Png.h"

#include "Log.h"

#include <png.h>

#include <cstring>

namespace
{
void LogPngFailure(const TCHAR* What, const FString& Path, const char* Reason)
{
    debugf(NAME_Warning, TEXT("%s PNG file %s: %s"), What, *Path, *FString::FromUtf8(Reason));
}
}

UBOOL appReadPng(const FString& Path, FImage& Out)
{
    // Out is emptied first and filled only by the final move, so a failed read leaves an empty
    // picture.
    Out = FImage();
    png_image Png;
    // libpng requires the control structure to be zeroed, with its version set, before the first
    // call.
    std::memset(&Png, 0, sizeof(Png));
    Png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Png, Path.ToUtf8().c_str()))
    {
        LogPngFailure(TEXT("Cannot read"), Path, Png.message);
        return 0;
    }
    if (Png.width == 0 || Png.height == 0 || Png.width > PNG_MAX_SIDE || Png.height > PNG_MAX_SIDE)
    {
        // Stopping between begin and finish leaves libpng's read state allocated, so it is
        // released here; png_image_finish_read releases it itself.
        png_image_free(&Png);
        LogPngFailure(TEXT("Cannot read"), Path, "picture size out of range");
        return 0;
    }
    // FColor lies in memory as blue, green, red, alpha.
    Png.format = PNG_FORMAT_BGRA;
    FImage Image(static_cast<INT>(Png.width), static_cast<INT>(Png.height));
    if (!png_image_finish_read(&Png, nullptr, Image.GetData(), 0, nullptr))
    {
        LogPngFailure(TEXT("Cannot read"), Path, Png.message);
        return 0;
    }
    Out = std::move(Image);
    return 1;
}

UBOOL appWritePng(const FString& Path, const FImage& Image)
{
    if (Image.IsEmpty())
    {
        LogPngFailure(TEXT("Cannot write"), Path, "the picture is empty");
        return 0;
    }
    png_image Png;
    std::memset(&Png, 0, sizeof(Png));
    Png.version = PNG_IMAGE_VERSION;
    Png.width = static_cast<png_uint_32>(Image.GetWidth());
    Png.height = static_cast<png_uint_32>(Image.GetHeight());
    Png.format = PNG_FORMAT_BGRA;
    // A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_file(&Png, Path.ToUtf8().c_str(), 0, Image.GetData(), 0, nullptr))
    {
        LogPngFailure(TEXT("Cannot write"), Path, Png.message);
        png_image_free(&Png);
        return 0;
    }
    return 1;
}

// The program's objects that the Flash UI kit calls: the texture manager of the renderer, the
// creator of "img://" images (clan crests and engine textures), the translator of text-field keys
// and the system-string function that movies call, and the file opener of the input method's
// configuration and movie.
#pragma once

#include "Core.h"
#include "GFxLoader.h"
#include "GFxRender.h"
#include "Binding/Package.h"

class UTexture;
class FD3D9Texture;

// The kit's Direct3D 9 texture manager; the 0x100 use is never offered.
class PANDREL_API D3D9TextureManager : public Scaleform::Render::D3D9::TextureManager
{
public:
    using TextureManager::TextureManager;
    DWORD GetTextureUseCaps(INT ImageFormat) override;
};

// "img://p<clan id>" a clan crest (its rows 4 to 15), "img://a<alliance id>" an alliance crest
// (8 x 16, its rows 4 to 15), "img://<texture name>" an engine texture.
class PANDREL_API QvImageCreator : public Scaleform::GFx::ImageCreator
{
public:
    using ImageCreator::ImageCreator;
    static constexpr INT TextureImageFormat = 50;
    Scaleform::Render::TextureImage* LoadProtocolImage(const Scaleform::GFx::ImageCreateArgs& Args,
                                                       const std::string& Url) override;
    // The render device's texture for the engine texture; null without the console, its engine,
    // client or viewport.
    static FD3D9Texture* GetMemTexPtr(UTexture* Texture);
};

// Text keys "$<n>" with n above 0 become system string n (empty beyond the table).
class PANDREL_API QvGFxTranslator : public Scaleform::GFx::Translator
{
public:
    UINT GetCaps() const override { return 2; }
    void Translate(TranslateInfo& Info) override;
};

// The function movies call for a system string: "$<n>" answers system string n (empty outside
// the table); other texts leave the answer alone.
class PANDREL_API QvSysStringTranslator : public Scaleform::GFx::FunctionHandler
{
public:
    void Call(const Scaleform::GFx::FunctionCallParams& Params) override;
};

// Opens the input method's files from disk; each opened file owns its bytes.
class PANDREL_API FGFxIMEFileopener : public Scaleform::GFx::FileOpener
{
public:
    Scaleform::File* OpenFile(const char* Url, INT Flags, INT Mode) override;
};

// Opens movies from the engine's movie packages: "Name_Part.gfx" is the object "Name_Part" of the
// package that "FlashConfig.dat" gives the key "Name" (else "ui1"), in "..\SysTextures". URLs with
// a folder, and movies no package holds, are read from disk.
class PANDREL_API FGFxPackageOpener : public Scaleform::GFx::FileOpener
{
public:
    Scaleform::File* OpenFile_Check(const char* Url, INT Flags, INT Mode) override;
    // The object name and the movie key of a URL without a folder.
    static FString MovieObjectName(const FString& Url);
    static FString MovieKey(const FString& Url);
};

// Kit log lines of a movie's objects report, to the UI debug window (off at first), the Flash
// debug window (on) and, while GQvShowUIScriptDebugInfo is set, the host log (off).
class PANDREL_API QvGFxDebugLog : public Scaleform::Log
{
public:
    void LogMessageVarg(LogMessageId Type, const char* Format, va_list Args) override;
    UBOOL bToUIDebugWnd = 0;
    UBOOL bToGFxDebugWnd = 1;
    UBOOL bToHostLog = 0;
};

// The system-string number of a "$<n>" text; false for any other text.
PANDREL_API UBOOL ParseSystemStringKey(const FString& Text, INT& Number);

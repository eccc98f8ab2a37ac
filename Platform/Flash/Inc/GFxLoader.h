// The kit's loader and the states the program installs in it: file opener, image readers and
// image creator, ActionScript support, XML, fonts (provider, map, library, translator, packing),
// the IME manager, audio and video. Each installed state is noted in the kit journal
// ("Loader SetTranslator"); CreateMovie opens a movie file through the installed file opener.
#pragma once

#include "GFxFile.h"
#include "GFxMovie.h"

#include <cstdarg>

#include <map>
#include <string>
#include <vector>

namespace Scaleform
{
namespace Render
{
class TextureImage;
namespace D3D9
{
class TextureManager;
}
}

// The kit's log: the program derives its own message output.
class CORE_API Log : public RefCountBase
{
public:
    enum LogMessageId : INT
    {
        Log_Message = 0,
    };
    virtual void LogMessageVarg(LogMessageId Type, const char* Format, va_list Args);
    void LogMessage(const char* Format, ...);
};

namespace GFx
{
class Loader;

class CORE_API ImageFileHandlerRegistry : public RefCountBase
{
public:
    void AddHandler(const char* Reader) { Readers.push_back(Reader); }
    std::vector<std::string> Readers;
};

class CORE_API AS2Support : public RefCountBase
{
};
class CORE_API AS3Support : public RefCountBase
{
};

namespace XML
{
class CORE_API ParserExpat : public RefCountBase
{
};
class CORE_API Support : public RefCountBase
{
public:
    // A new XML support over the parser; null while the kit cannot make one (KitFaults).
    static Support* Create(ParserExpat* Parser);
};
}

// Image URLs ("img://...") reach the program through this.
struct ImageCreateArgs
{
    Render::D3D9::TextureManager* pTextureManager = nullptr;
};
class CORE_API ImageCreator : public RefCountBase
{
public:
    explicit ImageCreator(Render::D3D9::TextureManager* InTextureManager)
        : pTextureManager(InTextureManager)
    {
    }
    virtual Render::TextureImage* LoadProtocolImage(const ImageCreateArgs& Args, const std::string& Url);
    Render::D3D9::TextureManager* GetTextureManager() const { return pTextureManager; }

private:
    Render::D3D9::TextureManager* pTextureManager;
};

// Text-field keys in, translated texts out.
class CORE_API Translator : public RefCountBase
{
public:
    struct TranslateInfo
    {
        std::u16string Key;
        std::u16string Result;
        bool bTranslated = false;
        void SetResult(const std::u16string& Text)
        {
            Result = Text;
            bTranslated = true;
        }
    };
    virtual UINT GetCaps() const { return 0; }
    virtual void Translate(TranslateInfo& Info);
};

// The arguments of a call from a movie into the program, with the place for its answer.
struct FunctionCallParams
{
    Movie* pMovie = nullptr;
    const Value* pArgs = nullptr;
    UINT ArgCount = 0;
    Value* pRetVal = nullptr;
};
class CORE_API FunctionHandler : public RefCountBase
{
public:
    virtual void Call(const FunctionCallParams& Params) = 0;
};

class CORE_API FontProvider : public RefCountBase
{
public:
    // A provider over a device context; null while the kit cannot make one (KitFaults).
    static FontProvider* Create(void* DeviceContext);
    void SetHintingAllFonts(INT VectorRange, INT RasterRange, INT MaxVectorSize, INT MaxRasterSize);
};

class CORE_API FontMap : public RefCountBase
{
public:
    struct MapEntry
    {
        std::u16string FontName;
        UINT Flags = 0;
        FLOAT Scale = 1.0f;
    };
    void MapFont(const std::u16string& Key, const std::u16string& FontName, UINT Flags, FLOAT Scale);
    // False when the key is not mapped.
    bool GetFontMapping(const std::u16string& Key, MapEntry* Out) const;
    INT GetCount() const { return static_cast<INT>(Entries.size()); }

private:
    std::map<std::u16string, MapEntry> Entries;
};

class CORE_API FontLib : public RefCountBase
{
public:
    void AddFontsFrom(MovieDef* Def, bool bPin);
    std::vector<std::string> Sources;
};

class CORE_API FontPackParams : public RefCountBase
{
};

class CORE_API AudioState : public RefCountBase
{
public:
    AudioState(void* SoundRenderer, FLOAT MaxTimeDifference, UINT CheckFrameInterval, INT SyncType);
};

namespace Video
{
// The kit's video player for PCs, with the sound system that plays the sound of videos.
class CORE_API VideoPC : public RefCountBase
{
public:
    VideoPC(INT DecodingThreadPriority, INT DecodingThreads, const INT* AffinityMasks);
    void SetSoundSystem(RefCountBase* SoundSystem);
};
}

// The IME manager of a window: configuration, its movie, and whether it is on.
class CORE_API IMEManager : public RefCountBase
{
public:
    static IMEManager* Create(void* Window);
    void Init(FileOpener* Opener, const char* ConfigPath, Log* Into, INT Last);
    void SetIMEMoviePath(const char* Path);
    void EnableIME(bool bOn);
    void SetLoader(Loader* Owner);
};

class CORE_API Loader
{
public:
    Loader(FileOpener* Opener, ZlibSupport* Zlib);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void SetFileOpener(FileOpener* Opener);
    void SetImageFileHandlerRegistry(ImageFileHandlerRegistry* Registry);
    void SetAS2Support(AS2Support* Support);
    void SetAS3Support(AS3Support* Support);
    void SetImageCreator(ImageCreator* Creator);
    void SetXMLSupport(XML::Support* Support);
    void SetIMEManager(IMEManager* Manager);
    void SetFontProvider(FontProvider* Provider);
    void SetFontMap(FontMap* Map);
    void SetFontLib(FontLib* Lib);
    void SetTranslator(Translator* InTranslator);
    void SetFontPackParams(FontPackParams* Params);
    void SetAudio(AudioState* Audio);
    void SetVideo(RefCountBase* Video);

    FileOpener* GetFileOpener() const { return pOpener.Get(); }
    ImageCreator* GetImageCreator() const { return pImageCreator.Get(); }
    FontMap* GetFontMap() const { return pFontMap.Get(); }
    FontLib* GetFontLib() const { return pFontLib.Get(); }
    Translator* GetTranslator() const { return pTranslator.Get(); }
    ImageFileHandlerRegistry* GetImageFileHandlerRegistry() const { return pImageReaders.Get(); }
    XML::Support* GetXMLSupport() const { return pXML.Get(); }
    IMEManager* GetIMEManager() const { return pIME.Get(); }
    bool HasVideo() const { return static_cast<bool>(pVideo); }
    bool HasAudio() const { return static_cast<bool>(pAudio); }

    enum LoadFlags : UINT
    {
        LoadWaitCompletion = 2,
    };
    // The movie file opened through the file opener (one reference for the caller); null when it
    // cannot be opened or is no movie.
    MovieDef* CreateMovie(const char* FileName, UINT Flags);

private:
    Ptr<FileOpener> pOpener;
    Ptr<ZlibSupport> pZlib;
    Ptr<ImageFileHandlerRegistry> pImageReaders;
    Ptr<AS2Support> pAS2;
    Ptr<AS3Support> pAS3;
    Ptr<ImageCreator> pImageCreator;
    Ptr<XML::Support> pXML;
    Ptr<IMEManager> pIME;
    Ptr<FontProvider> pFontProvider;
    Ptr<FontMap> pFontMap;
    Ptr<FontLib> pFontLib;
    Ptr<Translator> pTranslator;
    Ptr<FontPackParams> pFontPack;
    Ptr<AudioState> pAudio;
    Ptr<RefCountBase> pVideo;
};
}
}

/*
 * Loads movies, notes kit calls in a shared journal and lets fault switches make chosen create
 * calls fail. A movie file is a short text: CreateMovie reads it through the file opener and
 * parses it into a MovieDef, and CreateInstance looks the program name up in a registry and runs
 * that program on a new Movie. A program must therefore be registered before an instance is made,
 * though not before the file is loaded. The journal and the switches are file-wide state that
 * ResetKitStandIn clears, together with the FMOD globals defined near the end.
 */
#include "FmodSystem.h"
#include "GFxLoader.h"
#include "GFxRender.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Scaleform
{
namespace
{
KitFaultSwitches Faults;
TArray<FString> Journal;
// Held inside the function so that the map is built on first use; a program registered while other
// static objects are being set up still finds it ready.
std::map<std::string, GFx::MovieProgram>& Programs()
{
    static std::map<std::string, GFx::MovieProgram> Registered;
    return Registered;
}
const char MovieHeader[] = "gfxmovie";
}

System::System(SysAllocMalloc*)
{
    KitNote(TEXT("System Start"));
}

System::~System()
{
    KitNote(TEXT("System Stop"));
}

TArray<FString>& KitJournal()
{
    return Journal;
}

void KitNote(const FString& Line)
{
    Journal.AddItem(Line);
}

KitFaultSwitches& KitFaults()
{
    return Faults;
}

// Registered movie programs stay. The version number repeats the initial value of
// GFmodLibraryVersion below, so a change to one needs the same change in the other.
void ResetKitStandIn()
{
    Faults = KitFaultSwitches();
    Journal.Empty();
    GFmodLibraryVersion = 0x43604;
    GFmodCreateFails = 0;
}

void Log::LogMessageVarg(LogMessageId, const char*, va_list)
{
}

void Log::LogMessage(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    LogMessageVarg(Log_Message, Format, Args);
    va_end(Args);
}

namespace GFx
{
File* FileOpener::OpenFile(const char* Url, INT, INT)
{
    // Paths are written with Windows separators.
    std::string Path(Url ? Url : "");
    std::replace(Path.begin(), Path.end(), '\\', '/');
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        return nullptr;
    std::vector<BYTE> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    return new File(Url, std::move(Bytes));
}

Render::TextureImage* ImageCreator::LoadProtocolImage(const ImageCreateArgs&, const std::string&)
{
    return nullptr;
}

void Translator::Translate(TranslateInfo&)
{
}

XML::Support* XML::Support::Create(ParserExpat*)
{
    return Faults.bXMLSupportFails ? nullptr : new Support();
}

FontProvider* FontProvider::Create(void*)
{
    return Faults.bFontProviderFails ? nullptr : new FontProvider();
}

void FontProvider::SetHintingAllFonts(INT VectorRange, INT RasterRange, INT MaxVectorSize, INT MaxRasterSize)
{
    KitNote(FString::Printf(TEXT("FontProvider Hinting %d %d %d %d"), VectorRange, RasterRange, MaxVectorSize,
                            MaxRasterSize));
}

void FontMap::MapFont(const std::u16string& Key, const std::u16string& FontName, UINT Flags, FLOAT Scale)
{
    Entries[Key] = MapEntry{FontName, Flags, Scale};
}

bool FontMap::GetFontMapping(const std::u16string& Key, MapEntry* Out) const
{
    const auto Found = Entries.find(Key);
    if (Found == Entries.end())
        return false;
    *Out = Found->second;
    return true;
}

void FontLib::AddFontsFrom(MovieDef* Def, bool)
{
    if (Def)
        Sources.push_back(Def->GetFileName());
}

AudioState::AudioState(void*, FLOAT MaxTimeDifference, UINT CheckFrameInterval, INT SyncType)
{
    KitNote(FString::Printf(TEXT("AudioState %.1f %u %d"), MaxTimeDifference, CheckFrameInterval, SyncType));
}

Video::VideoPC::VideoPC(INT DecodingThreadPriority, INT DecodingThreads, const INT* AffinityMasks)
{
    KitNote(FString::Printf(TEXT("VideoPC %d %d %d %d %d"), DecodingThreadPriority, DecodingThreads,
                            AffinityMasks[0], AffinityMasks[1], AffinityMasks[2]));
}

void Video::VideoPC::SetSoundSystem(RefCountBase*)
{
    KitNote(TEXT("VideoPC SetSoundSystem"));
}

IMEManager* IMEManager::Create(void*)
{
    return Faults.bIMEManagerFails ? nullptr : new IMEManager();
}

void IMEManager::Init(FileOpener*, const char* ConfigPath, Log*, INT)
{
    KitNote(FString::Printf(TEXT("IME Init %s"), *FString::FromUtf8(ConfigPath)));
}

void IMEManager::SetIMEMoviePath(const char* Path)
{
    KitNote(FString::Printf(TEXT("IME Movie %s"), *FString::FromUtf8(Path)));
}

void IMEManager::EnableIME(bool bOn)
{
    KitNote(FString::Printf(TEXT("IME Enable %d"), bOn ? 1 : 0));
}

void IMEManager::SetLoader(Loader*)
{
}

Loader::Loader(FileOpener* Opener, ZlibSupport* Zlib)
    : pOpener(Opener), pZlib(Zlib)
{
}

Loader::~Loader() = default;

// #Setter turns the method's name into text, so SetAudio stores its state in pAudio and notes
// "Loader SetAudio". The journal thus shows the order in which a host set the loader up.
#define LOADER_STATE_SETTER(Setter, Type, Member)        \
    void Loader::Setter(Type* State)                     \
    {                                                    \
        Member = State;                                  \
        KitNote(TEXT("Loader " #Setter));                \
    }
LOADER_STATE_SETTER(SetFileOpener, FileOpener, pOpener)
LOADER_STATE_SETTER(SetImageFileHandlerRegistry, ImageFileHandlerRegistry, pImageReaders)
LOADER_STATE_SETTER(SetAS2Support, AS2Support, pAS2)
LOADER_STATE_SETTER(SetAS3Support, AS3Support, pAS3)
LOADER_STATE_SETTER(SetImageCreator, ImageCreator, pImageCreator)
LOADER_STATE_SETTER(SetXMLSupport, XML::Support, pXML)
LOADER_STATE_SETTER(SetIMEManager, IMEManager, pIME)
LOADER_STATE_SETTER(SetFontProvider, FontProvider, pFontProvider)
LOADER_STATE_SETTER(SetFontMap, FontMap, pFontMap)
LOADER_STATE_SETTER(SetFontLib, FontLib, pFontLib)
LOADER_STATE_SETTER(SetTranslator, Translator, pTranslator)
LOADER_STATE_SETTER(SetFontPackParams, FontPackParams, pFontPack)
LOADER_STATE_SETTER(SetAudio, AudioState, pAudio)
LOADER_STATE_SETTER(SetVideo, RefCountBase, pVideo)
#undef LOADER_STATE_SETTER

MovieDef* Loader::CreateMovie(const char* FileName, UINT)
{
    if (!pOpener)
        return nullptr;
    File* Opened = pOpener->OpenFile_Check(FileName, 0, 0);
    if (!Opened)
        return nullptr;
    // The stream takes its own copy of the bytes, so the file can be released before the text is
    // parsed.
    std::istringstream Text(std::string(Opened->GetBytes().begin(), Opened->GetBytes().end()));
    Opened->Release();
    std::string Header, Program, Version;
    // Splits on white space: "gfxmovie Menu as3" gives the header, the program Menu and an
    // ActionScript 3 movie. Without a third word Version stays empty and bAS3 is false; a text
    // that ends too early leaves Program empty, which the next check rejects.
    Text >> Header >> Program >> Version;
    if (Header != MovieHeader || Program.empty())
        return nullptr;
    return new MovieDef(FileName, Program, Version == "as3");
}

// The lookup happens anew for each instance, so registering a name again changes the instances
// made later and leaves existing movies alone. An unknown name gives null before a Movie is made.
Movie* MovieDef::CreateInstance()
{
    const auto Found = Programs().find(Program);
    if (Found == Programs().end())
        return nullptr;
    Movie* New = new Movie(bAS3);
    Found->second(*New);
    return New;
}

void RegisterMovieProgram(const std::string& Name, MovieProgram Program)
{
    Programs()[Name] = std::move(Program);
}

// Writes the text that CreateMovie parses. Program must be one word: with "Main Menu" the reader
// would take Main as the program and Menu as the version.
std::vector<BYTE> MovieFileBytes(const std::string& Program, bool bAS3)
{
    const std::string Text = std::string(MovieHeader) + " " + Program + (bAS3 ? " as3" : "");
    return std::vector<BYTE>(Text.begin(), Text.end());
}
}

namespace Sound
{
bool SoundRendererFMOD::Initialize(FMOD::System*, bool b3D, bool bOwnThread)
{
    KitNote(FString::Printf(TEXT("SoundRendererFMOD %d %d"), b3D ? 1 : 0, bOwnThread ? 1 : 0));
    return true;
}
}
}

UINT GFmodLibraryVersion = 0x43604;
UBOOL GFmodCreateFails = 0;

namespace FMOD
{
RESULT System::getVersion(UINT* Version) const
{
    *Version = GFmodLibraryVersion;
    return OK;
}

RESULT System::init(INT MaxChannels, UINT, void*)
{
    Channels = MaxChannels;
    Scaleform::KitNote(FString::Printf(TEXT("FMOD Init %d"), MaxChannels));
    return OK;
}

// The object frees itself, so it must have come from new, as in System_Create, and the pointer is
// dead after the call.
RESULT System::release()
{
    delete this;
    return OK;
}

RESULT System_Create(System** Out)
{
    *Out = GFmodCreateFails ? nullptr : new System();
    return *Out ? OK : ERR_INITIALIZATION;
}
}

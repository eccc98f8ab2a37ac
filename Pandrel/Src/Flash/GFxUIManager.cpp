/*
 * Brings the movie kit up and takes it down again. InitKit equips the loader, then creates the
 * HAL, the renderer, the texture manager, the state block and the image creator, and lastly sets
 * up sound, video, input method, fonts and XML. Later steps use what earlier ones stored in the
 * manager, so their order matters. m_DeviceStatus records whether the HAL runs and keeps
 * InitGFxHAL and ShutdownGFxHAL from doing their work twice. Init hands a failed set-up to
 * ReleaseKitObjects, which copes with a kit that is only partly built.
 */
#include "Flash/GFxUIManager.h"

#include "Archive.h"
#include "D3D9Device.h"
#include "FileManager.h"
#include "FmodSystem.h"
#include "Viewport.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxAdapters.h"

namespace
{
const TCHAR FlashConfigFile[] = TEXT("FlashConfig.dat");
constexpr UINT MinimumFmodVersion = 0x43604;
constexpr INT VideoChannels = 64;
// The input method is set up once per process, never for language type 1.
UBOOL GIMEInitialized = 0;
constexpr INT LanguageWithoutIME = 1;

// Null means the code has no name here; InitStateBlock then logs no warning and leaves the failure
// to its check.
const TCHAR* StateBlockErrorName(HRESULT Result)
{
    switch (Result)
    {
    case D3DERR_INVALIDCALL:
        return TEXT("INVALID_CALL");
    case D3DERR_OUTOFVIDEOMEMORY:
        return TEXT("OUT_OF_VIDEOMEMORY");
    case E_OUTOFMEMORY:
        return TEXT("OUT_OF_MEMORY");
    default:
        return nullptr;
    }
}

// The unwind lines of a texture manager that was being made: the HAL, the device and the last
// query's result, then the render thread and the HAL's command queue (pointers whole, as this
// build's pointers are 64 bits).
void WriteTextureManagerDetails(void (*Write)(const TCHAR*, ...), const Scaleform::Render::D3D9::HAL* HAL,
                                const FD3D9Device* Device, HRESULT Result, INT RenderThreadId)
{
    const auto Whole = [](const void* Pointer) { return static_cast<QWORD>(reinterpret_cast<uintptr_t>(Pointer)); };
    Write(TEXT("GFx::HAL=0x%I64X, Direct3DDevice=0x%I64X, Result=%x"), Whole(HAL), Whole(Device),
          static_cast<UINT>(Result));
    Write(TEXT("ThreadID=%d, ThreadCommandQueue=0x%I64X"), RenderThreadId,
          Whole(HAL ? HAL->GetThreadCommandQueue() : nullptr));
}

std::string ToAnsi(const FString& Text)
{
    return Text.ToUtf8();
}
}

GFxUIManager::GFxUIManager()
    : m_System(&m_SysAlloc),
      m_Loader(Scaleform::Ptr<Scaleform::GFx::FileOpener>::Adopt(new Scaleform::GFx::FileOpener()).Get(),
               Scaleform::Ptr<Scaleform::GFx::ZlibSupport>::Adopt(new Scaleform::GFx::ZlibSupport()).Get())
{
    ReadFlashConfig();
    CreateDelegateHandlers();
}

void GFxUIManager::ReadFlashConfig()
{
    TArray<BYTE> Payload;
    // A missing or empty file is not an error: the movie table just stays as it was.
    if (!appLoadFileToArray(Payload, FlashConfigFile) || Payload.Num() == 0)
        return;
    FBufferReader Reader(Payload);
    INT Count = 0;
    Reader << Count;
    // Count comes from the file, so the loop also ends on a read error, and an entry is kept only
    // when both strings were read. With a count of 10 and data for 4 distinct keys, the warning
    // says 4 of 10.
    for (INT Entry = 0; Entry < Count && !Reader.IsError(); ++Entry)
    {
        FString Key, Package;
        Reader << Key << Package;
        if (!Reader.IsError())
            m_FlashConfig.Set(Key, Package);
    }
    if (Reader.IsError())
        debugf(NAME_Warning, TEXT("%s is damaged: %d of %d movie entries read"), FlashConfigFile, m_FlashConfig.Num(),
               Count);
}

GFxUIManager::~GFxUIManager()
{
    DeleteGFxScripts();
    ReleaseKitObjects();
    m_FlashByName.Empty();
    m_FlashByID.Empty();
    m_ScriptByMovie.Empty();
    m_PureFlashes.Empty();
    // The table owns one reference to each handler; GetExternalFunctionPtr gives its callers their
    // own, so a handler still in use outlives this release.
    for (const auto& Entry : m_FunctionHandlers)
        Entry.Value->Release();
    m_FunctionHandlers.Empty();
}

void GFxUIManager::ReleaseKitObjects()
{
    OnLostDevice();
    // Needs m_pHAL, so it runs before the HAL is released further down.
    ShutdownGFxHAL();
    // Still set only when the HAL never started, for example after InitHAL failed: ShutdownGFxHAL
    // then returns early and leaves the texture manager to this release.
    if (m_pTextureManager)
        m_pTextureManager->Release();
    m_pTextureManager = nullptr;
    if (m_pSound)
        m_pSound->release();
    m_pSound = nullptr;
    if (m_pImageCreator)
        m_pImageCreator->Release();
    m_pImageCreator = nullptr;
    if (m_pRenderer)
        m_pRenderer->Release();
    m_pRenderer = nullptr;
    if (m_pHAL)
        m_pHAL->Release();
    m_pHAL = nullptr;
    m_pRenDev = nullptr;
}

UBOOL GFxUIManager::Init(URenderDevice* RenderDevice)
{
    guard(GFxUIManager::Init);
    // A set-up that fails leaves no renderer running and no kit objects behind.
    if (InitKit(RenderDevice))
        return 1;
    ReleaseKitObjects();
    return 0;
    unguard;
}

UBOOL GFxUIManager::InitKit(URenderDevice* RenderDevice)
{
    using namespace Scaleform;
    // Replaces the plain file opener given to the loader in the constructor, so movies opened from
    // here on go through the package opener.
    m_Loader.SetFileOpener(Ptr<GFx::FileOpener>::Adopt(new FGFxPackageOpener()).Get());
    Ptr<GFx::ImageFileHandlerRegistry> Readers = Ptr<GFx::ImageFileHandlerRegistry>::Adopt(new GFx::ImageFileHandlerRegistry());
    for (const char* Reader : {"JPEG", "PNG", "TGA", "DDS"})
        Readers->AddHandler(Reader);
    m_Loader.SetImageFileHandlerRegistry(Readers.Get());
    m_Loader.SetAS3Support(Ptr<GFx::AS3Support>::Adopt(new GFx::AS3Support()).Get());
    m_Loader.SetAS2Support(Ptr<GFx::AS2Support>::Adopt(new GFx::AS2Support()).Get());
    // Objects left from an earlier successful call are used again, so a repeated Init does not
    // create a second HAL or renderer.
    if (!m_pHAL && !(m_pHAL = Render::D3D9::HAL::Create()))
        return 0;
    if (!m_pRenderer && !(m_pRenderer = Render::Renderer2D::Create(m_pHAL)))
        return 0;
    m_pRenDev = RenderDevice;
    check(m_pRenDev);
    if (!InitGFxHAL())
        return 0;
    InitStateBlock();
    ResizeGFx();
    // The HAL is asked for its texture manager, which InitGFxHAL hands over, so this cannot move
    // above that call.
    if (!m_pImageCreator)
        m_pImageCreator = new QvImageCreator(m_pHAL->GetTextureManager());
    m_Loader.SetImageCreator(m_pImageCreator);
    // Video and input method are optional: their failure is logged and the set-up goes on, whereas
    // a failure of the HAL, the renderer or XML support ends it.
    if (!InitGFxVideo())
        debugf(NAME_Log, TEXT("Failed to initialize GFx Video."));
    if (!InitGFxIME())
        debugf(NAME_Log, TEXT("Failed to initialize GFx IME."));
    InitFontSetting();
    Ptr<GFx::XML::ParserExpat> Parser = Ptr<GFx::XML::ParserExpat>::Adopt(new GFx::XML::ParserExpat());
    GFx::XML::Support* XMLSupport = GFx::XML::Support::Create(Parser.Get());
    if (!XMLSupport)
        return 0;
    m_Loader.SetXMLSupport(XMLSupport);
    // Drops the reference from Create; the loader holds its own.
    XMLSupport->Release();
    return 1;
}

UBOOL GFxUIManager::InitGFxHAL()
{
    guard(GFxUIManager::InitGFxHAL);
    if (m_DeviceStatus != DS_HALNotStarted)
        return 1;
    FD3D9Device* Device = m_pRenDev ? m_pRenDev->GetD3DDevice() : nullptr;
    if (!Device || !m_pHAL)
        return 0;
    Scaleform::Render::D3D9::HALInitParams Params;
    Params.Device = Device;
    Params.PresentParams = &m_pRenDev->GetPresentParameters();
    // A texture manager can be left from a try whose InitHAL failed, as the status then stayed at
    // not started.
    if (m_pTextureManager)
        m_pTextureManager->Release();
    m_pTextureManager = CreateCustomTextureManager_Direct3D(Device, m_pHAL, Params.RenderThreadId);
    Params.pTextureManager = m_pTextureManager;
    if (!m_pHAL->InitHAL(Params))
        return 0;
    // Set only after InitHAL succeeds, so a failed start can be tried again.
    m_DeviceStatus = DS_Ready;
    return 1;
    unguard;
}

D3D9TextureManager* GFxUIManager::CreateCustomTextureManager_Direct3D(FD3D9Device* Device,
                                                                     Scaleform::Render::D3D9::HAL* HAL,
                                                                     INT RenderThreadId)
{
    // Declared ahead of the guard because the handlers at its end print the last query's result.
    HRESULT Result = D3D_OK;
    guard(GFxUIManager::CreateCustomTextureManager_Direct3D);
    if (!Device)
        return nullptr;
    // Failed queries are reported and the defaults kept: the texture manager still works.
    if ((Result = Device->GetDirect3D()) != D3D_OK)
        GLog->Log(NAME_Critical, TEXT("InitGFxHAL::GetDirect3D() Failed"));
    FD3DCaps Caps;
    if ((Result = Device->GetDeviceCaps(&Caps)) != D3D_OK)
        GLog->Log(NAME_Critical, TEXT("InitGFxHAL::GetDeviceCaps() Failed"));
    FD3DCreationParameters Creation;
    if ((Result = Device->GetCreationParameters(&Creation)) != D3D_OK)
        GLog->Log(NAME_Critical, TEXT("InitGFxHAL::GetCreationParameters() Failed"));
    Scaleform::Render::D3D9::TextureManagerOptions Options{Caps.MaxTextureWidth, Caps.MaxTextureHeight,
                                                          Creation.BehaviorFlags};
    return new D3D9TextureManager(Device, Options, RenderThreadId, HAL ? HAL->GetThreadCommandQueue() : nullptr);
    PANDREL_GUARD_END(WriteTextureManagerDetails(appUnwindf, HAL, Device, Result, RenderThreadId),
                      WriteTextureManagerDetails(appUnwindMsgf, HAL, Device, Result, RenderThreadId));
}

UBOOL GFxUIManager::ShutdownGFxHAL()
{
    if (m_DeviceStatus == DS_HALNotStarted)
        return 1;
    if (m_pTextureManager)
        m_pTextureManager->Release();
    m_pTextureManager = nullptr;
    // The status goes back even if ShutdownHAL reports failure, which lets InitGFxHAL start over.
    m_DeviceStatus = DS_HALNotStarted;
    return m_pHAL && m_pHAL->ShutdownHAL();
}

void GFxUIManager::InitStateBlock()
{
    guard(GFxUIManager::InitStateBlock);
    if (m_pStateBlock)
        return;
    FD3D9Device* Device = m_pRenDev ? m_pRenDev->GetD3DDevice() : nullptr;
    // Having no device is treated like an invalid call, so it gives the same warning before the
    // check is reached.
    const HRESULT Result = Device ? Device->CreateStateBlock(&m_pStateBlock) : D3DERR_INVALIDCALL;
    if (Result != D3D_OK && StateBlockErrorName(Result))
        debugf(NAME_Warning, TEXT("GFx Error - Failed to call CreateStateBlock : %s"), StateBlockErrorName(Result));
    check(m_pStateBlock);
    unguard;
}

UBOOL GFxUIManager::InitGFxVideo()
{
    using namespace Scaleform;
    guard(GFxUIManager::InitGFxVideo);
    FMOD::System* Sound = nullptr;
    UINT Version = 0;
    if (FMOD::System_Create(&Sound) != FMOD::OK)
        return 0;
    // The sound system is not in m_pSound yet, so a version that is too old must be released here;
    // nothing else would do it.
    if (Sound->getVersion(&Version) != FMOD::OK || Version < MinimumFmodVersion)
    {
        Sound->release();
        return 0;
    }
    if (m_pSound)
        m_pSound->release();
    // Stored before init, so that when a later step fails the system stays owned and
    // ReleaseKitObjects or the next InitGFxVideo releases it.
    m_pSound = Sound;
    if (Sound->init(VideoChannels, 0, nullptr) != FMOD::OK)
        return 0;
    Ptr<Sound::SoundRendererFMOD> Renderer = Ptr<Sound::SoundRendererFMOD>::Adopt(new Sound::SoundRendererFMOD());
    if (!Renderer->Initialize(Sound, true, true))
        return 0;
    m_Loader.SetAudio(Ptr<GFx::AudioState>::Adopt(new GFx::AudioState(Renderer.Get(), 0.1f, 15, 2)).Get());
    const INT Affinity[] = {-1, -1, -1};
    Ptr<GFx::Video::VideoPC> Video = Ptr<GFx::Video::VideoPC>::Adopt(new GFx::Video::VideoPC(3, 3, Affinity));
    Video->SetSoundSystem(Ptr<GFx::Video::VideoSoundSystemFMOD>::Adopt(new GFx::Video::VideoSoundSystemFMOD(Sound)).Get());
    m_Loader.SetVideo(Video.Get());
    return 1;
    unguard;
}

FString GFxUIManager::IMEConfigPath() { return GFileManager->GetDefaultDirectory() + TEXT("\\ime.xml"); }

UBOOL GFxUIManager::InitGFxIME()
{
    using namespace Scaleform;
    guard(GFxUIManager::InitGFxIME);
    // Both cases count as success, so InitKit logs nothing for them.
    if (GIMEInitialized || GLanguageType == LanguageWithoutIME)
        return 1;
    GFx::IMEManager* IME = GFx::IMEManager::Create(GConsoleHwnd);
    if (!IME)
        return 0;
    Ptr<FGFxIMEFileopener> Opener = Ptr<FGFxIMEFileopener>::Adopt(new FGFxIMEFileopener());
    IME->Init(Opener.Get(), ToAnsi(IMEConfigPath()).c_str(), nullptr, 0);
    IME->SetIMEMoviePath("IME.gfx");
    m_Loader.SetIMEManager(IME);
    IME->SetLoader(&m_Loader);
    IME->EnableIME(false);
    IME->Release();
    // Set last, so a failed Create leaves the next call free to try again.
    GIMEInitialized = 1;
    return 1;
    unguard;
}

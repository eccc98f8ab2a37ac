// GFxUIManager: the Flash UI manager. It sets up the Flash UI kit on the engine's render device
// (loader states, renderer, video, input method, fonts), keeps the device state through lost
// and reset devices, pools the kit values of script objects and the movie handles, and delivers
// UI events to the scripts of Flash windows registered for them.
#pragma once

#include "Core.h"
#include "GFxLoader.h"
#include "GFxRender.h"
#include "GFxValue.h"
#include "Stack.h"
#include "Binding/Package.h"
#include "Flash/FxDelegate.h"
#include "Flash/GFxFlashObj.h"
#include "Flash/GFxParamObject.h"
#include "Window/UIEventRegistry.h"

class FD3D9Device;
class FD3D9StateBlock;
namespace FMOD
{
class System;
}
class GFxFlashWnd;
class GFxParamObject;
class UGFxUIScript;
class NCWindowBase;
class URenderDevice;
class UUIScript;
class D3D9TextureManager;
class QvImageCreator;

class PANDREL_API GFxUIManager : public TSingleton<GFxUIManager>
{
public:
    // Kit values handed to script objects, in blocks of 20; a value keeps its address while the
    // pool lives and is reused last freed first.
    class PANDREL_API IGFxValueManager
    {
    public:
        static constexpr INT GrowthStep = 20;
        IGFxValueManager() { Expand(); }
        ~IGFxValueManager() { Finalize(); }
        IGFxValueManager(const IGFxValueManager&) = delete;
        IGFxValueManager& operator=(const IGFxValueManager&) = delete;

        Scaleform::GFx::Value* AllocValue();
        // Empties the value (releasing a managed object) and frees its slot; a value the pool did
        // not make is ignored.
        void DeallocValue(Scaleform::GFx::Value* Value);
        void Expand();
        void Finalize();
        INT GetCapacity() const { return m_Values.Num(); }

    private:
        TArray<Scaleform::GFx::Value*> m_Values;
        TStack<INT> m_FreeIndices;
        INT m_NextIndex = 0;
    };

    // 16-bit ids from 1, freed ones reused last freed first. An id is freed once: freeing one
    // that is already free is ignored (and asserted in debug builds).
    class PANDREL_API FShortIDPool
    {
    public:
        SWORD Alloc();
        void Release(SWORD ID);
        void Reset();
        SWORD GetNext() const { return m_Next; }
        INT GetFreeCount() const { return m_Free.Num(); }

    private:
        TStack<SWORD> m_Free;
        SWORD m_Next = 1;
    };

    // The movie handles, the low half of a movie's unique id.
    class PANDREL_API IGFxHandleManager
    {
    public:
        SWORD AllocHandle() { return m_Pool.Alloc(); }
        void ReleaseHandle(SWORD Handle) { m_Pool.Release(Handle); }
        void Reset() { m_Pool.Reset(); }

    private:
        FShortIDPool m_Pool;
    };

    // The duplication ids of one handle, the high half of the unique id of a movie loaded more
    // than once.
    class PANDREL_API IDuplicatedGFxIDManager
    {
    public:
        SWORD AllocID() { return m_Pool.Alloc(); }
        void ReleaseID(SWORD ID) { m_Pool.Release(ID); }
        // Every id it gave is free again.
        UBOOL IsAllFree() const { return m_Pool.GetFreeCount() + 1 >= m_Pool.GetNext(); }

    private:
        FShortIDPool m_Pool;
    };

    // Device states.
    enum EDeviceStatus : INT
    {
        DS_Ready = 0,
        DS_HALNotStarted = 1,
        DS_DeviceLost = 2,
        DS_NeedsReset = 3,
    };
    // HAL restarts without a displayed frame after which the device is given up.
    static constexpr INT MaxReconfigureCount = 10;

    // A font-map token: quoted text, a word, a single character or a number.
    enum EFontTokenType : INT
    {
        FT_Quoted = 1,
        FT_Word = 2,
        FT_Char = 3,
        FT_Number = 4,
    };
    struct FFontToken
    {
        INT Type = 0;
        FString Text;
    };
    // Font-map flags: italic 1, bold 2, faux italic 4, faux bold 8, no style given yet 16, no
    // auto-fit 32.
    static constexpr UINT FontFlagsUnset = 16;

    GFxUIManager();
    ~GFxUIManager() override;

    // One-time set-up of the kit on the render device; false when the kit cannot run.
    UBOOL Init(URenderDevice* RenderDevice);
    UBOOL InitGFxHAL();
    UBOOL ShutdownGFxHAL();
    void InitStateBlock();
    UBOOL InitGFxVideo();
    UBOOL InitGFxIME();
    // The input method's configuration: "ime.xml" in the file manager's default folder.
    static FString IMEConfigPath();
    UBOOL InitFontSetting();
    D3D9TextureManager* CreateCustomTextureManager_Direct3D(FD3D9Device* Device, Scaleform::Render::D3D9::HAL* HAL,
                                                           INT RenderThreadId);
    // The package of a movie key ("FlashConfig.dat"); null when the key has none.
    FString* GetPackageName(const FString& Key) { return m_FlashConfig.Find(Key); }
    // The file of a movie package: "..\SysTextures\<package>.ugx".
    static FString GetPackageFileName(const FString& Package);

    // The font-map value parser.
    static UBOOL NextToken(FFontToken& Token, const FString& Line, INT& Pos);
    static void TokenizeLine(const FString& Line, TArray<FFontToken>& Tokens);
    static UINT UpdateFontFlags(UINT Flags, const FString& Word);

    // The movie registry. A unique id is the 16-bit handle in its low half and the duplication
    // id in its high half (0 for a movie loaded once); 0 means no movie.
    using FFlashRef = TRefPtr<GFxFlashObj>;
    static DWORD MakeUniqueID(SWORD Handle, SWORD DuplicationID)
    {
        return static_cast<WORD>(Handle) | static_cast<DWORD>(static_cast<WORD>(DuplicationID)) << 16;
    }
    static SWORD HandleOf(DWORD UniqueID) { return static_cast<SWORD>(UniqueID & 0xFFFF); }
    static SWORD DuplicationIDOf(DWORD UniqueID) { return static_cast<SWORD>(UniqueID >> 16); }

    // Loads the window-less "DamageText" movie; true whatever came of it.
    UBOOL PreloadFlashes();
    // One script object per Flash window script class of the script package "Interface", each
    // named as its class and asked to subscribe to its events; false without the package.
    UBOOL CreateGFxWndScriptFromUIPackage();
    // The window of every script; false when any could not be made.
    UBOOL CreateAllWindows();
    // The script's window, made on first use under the root window (message 0x510 loads it).
    GFxFlashWnd* CreateWindowByUIScript(UGFxUIScript* Script);
    // A window for a movie by name, without a script.
    GFxFlashWnd* CreateWindowByName(const FString& Name);
    // Loads a movie (folder + name + "." + extension) and registers it; the unique id, or 0 when
    // it cannot be loaded. Without duplication a movie of the same name is answered instead;
    // with it, the new movie shares that movie's handle under a new duplication id. A movie
    // without a window is advanced by RenderPureFlashes.
    DWORD Load(FName Name, UUIScript* Script, NCWindowBase* Window, UBOOL bAllowDuplicate, const FString& Folder,
               const FString& Extension);
    // The clip form: a clip the window's container movie loaded (the same clip gives the same id).
    DWORD Load(FName Name, const Scaleform::GFx::Value& Clip, const Scaleform::GFx::Value& Frame, GFxFlashWnd* Window);
    FFlashRef LoadPureFlash(FName Name);
    SWORD GetDuplicationIDOfFlash(SWORD Handle);
    // Unregisters the movie of the id and frees its duplication id, and its handle once no other
    // movie holds it; an id with no movie changes nothing.
    void Unload(DWORD UniqueID);
    // Drops the movie of a window that is not contained in another.
    void UnloadFlashObject(GFxFlashWnd* Window);
    // Queues the window of the movie for unloading after the frame's post-update (once); false
    // for id 0, a contained window or a movie that is not loaded by its window's name.
    UBOOL AddToUnloadFlashObject(DWORD UniqueID);
    void UpdateFlashObjectsForUnload();
    const TArray<GFxFlashWnd*>& GetUnloadQueue() const { return m_UnloadQueue; }
    void RegisterGFxWnd(GFxFlashWnd* Window) { m_GFxWnds.AddUniqueItem(Window); }
    void UnregisterGFxWnd(GFxFlashWnd* Window);
    const TArray<GFxFlashWnd*>& GetGFxWnds() const { return m_GFxWnds; }
    const TArray<UGFxUIScript*>& GetGFxScripts() const { return m_GFxScripts; }
    // Engine movie objects loaded from packages: destroyed after the movie that needed them was
    // made, or kept while a restartable window lives.
    void RegisterToDelete(FName Name) { m_UGFxToDelete.AddUniqueItem(Name); }
    const TArray<FName>& GetUGFxToDelete() const { return m_UGFxToDelete; }
    const TArray<FName>& GetUGFxKept() const { return m_UGFxKept; }
    UBOOL DestroyUGFxs(TArray<FName>& Names);
    void DestroyAllUGFx();
    UBOOL DestroyWindow(GFxFlashWnd* Window);
    void DeleteGFxWnd(FName Name);
    // Destroys every window and script and empties every registry; the next movie gets handle 1.
    void RemoveAllGFxWnd();
    // The name plates let go of the Flash values they hold (the chat balloons' lists and arguments).
    void RequestToDestroyGfxValues();
    UBOOL DestroyAllWindows();
    void ShowHideWindow(FName Name);
    void ToggleAllGFxWnd();
    void SetDefaultShow(const FString& Name, UBOOL bShow);
    void ApplyAnchorWindow(FName Name);
    FFlashRef GetFlashObjectFromUniqueID(DWORD UniqueID) const;
    const FFlashRef* GetFlashFromName(FName Name) const { return m_FlashByName.Find(Name); }
    GFxFlashWnd* GetFlashWndFromName(const FString& Name) const;
    Scaleform::GFx::Movie* GetFlashMovieFromName(const FString& Name) const;
    UBOOL IsLoaded(FName Name) const { return m_FlashByName.Find(Name) != nullptr; }
    const TArray<FFlashRef>& GetPureFlashes() const { return m_PureFlashes; }

    // Frame and device state.
    void Tick(FLOAT DeltaSeconds);
    UBOOL ValidateDeviceStatus();
    void UpdateDeviceStatus();
    void SetDeviceStatus(INT Status) { m_DeviceStatus = Status; }
    INT GetDeviceStatus() const { return m_DeviceStatus; }
    UBOOL IsReadyToDisplay() const { return m_DeviceStatus == DS_Ready; }
    void SucceedDisplay() { m_ReconfigureCount = 0; }
    INT GetReconfigureCount() const { return m_ReconfigureCount; }
    void CaptureState();
    void ApplyState();
    void SetViewportFlags(INT);
    void ClearViewportFlags(INT);
    void OnLostDevice();
    UBOOL ResetDevice(URenderDevice* RenderDevice);
    // Gives every movie the screen as its viewport and notes the size.
    void ResizeGFx();
    INT GetLastScreenWidth() const { return m_LastScreenWidth; }
    INT GetLastScreenHeight() const { return m_LastScreenHeight; }
    // Makes the images of every loaded movie again on a new device.
    void ForceUpdateGFxImages();
    UBOOL IsHitTestEnabled() const { return m_bHitTest; }
    FLOAT GetDeltaTime() const { return m_fDeltaTime; }
    FD3D9StateBlock* GetStateBlock() const { return m_pStateBlock; }
    Scaleform::GFx::Loader& GetLoader() { return m_Loader; }
    Scaleform::Render::Renderer2D* GetRenderer() const { return m_pRenderer; }
    URenderDevice* GetRenderDevice() const { return m_pRenDev; }
    Scaleform::Render::D3D9::HAL* GetHAL() const { return m_pHAL; }
    QvImageCreator* GetImageCreator() const { return m_pImageCreator; }
    IGFxValueManager& GetValueManager() { return m_ValueManager; }
    IGFxHandleManager& GetHandleManager() { return m_HandleManager; }

    // The last event sent to the Flash windows with its parameters, and how many were sent: what
    // the debug tools show of the traffic.
    struct FValueEvent
    {
        INT EventID = 0;
        GFxParamObject Params;
    };
    const FValueEvent& GetLastValueEvent() const { return m_LastValueEvent; }
    INT GetValueEventCount() const { return m_nValueEventCount; }
    // The latest of them, oldest first (at most RecentValueEventCount).
    static constexpr INT RecentValueEventCount = 32;
    const TArray<FValueEvent>& GetRecentValueEvents() const { return m_RecentValueEvents; }

    // Drawing: the movie (or every window-less movie) advanced by the frame time and displayed,
    // with the device state saved around it. RenderFlash is false without a movie or state block.
    UBOOL RenderFlash(const FFlashRef& Movie);
    void RenderPureFlashes();

    // Subscribes a Flash window's script to an event; a repeated pair is ignored.
    void RegisterUIEvent(INT EventID, UUIScript* Script);
    void UnregisterUIEvent(UUIScript* Script);

    // Subscribes a script's window to an event: delivered always (flag 0) or only while the
    // window's movie is loaded (flag 1); a repeat replaces the flag.
    void RegisterGFxEvent(INT EventID, UGFxUIScript* Script, INT bLoadedOnly);
    // Calls OnEvent on every Flash script registered for the id, newest first (making its window
    // first), then hands the parameters to the windows registered for it; TRUE when any took it.
    // With GGFxDebugEnable a routed event raises the debug event "Event".
    UBOOL ExecuteUIEvent(INT EventID, const FString& Param);
    // Hands the parameters to the windows registered for the id; always TRUE.
    UBOOL ExecuteUIEvent(INT EventID, GFxParamObject* Params);
    UBOOL SendGFxEvent(INT EventID, const GFxParamObject& Params);

    // Flash debug events 9990 "Event", 9991 "Call", 9992 "Ret", 9993 "Runtime Error", 9994
    // "Invoke Error" (9995 to 9999 unnamed): raised as UI events with "Method" and "Msg" (without
    // raising further debug events), then printed in the Flash debug window ("<label> -
    // <method>(<message>)", errors as errors). Other ids are ignored.
    enum EGFxDebugEvent : INT
    {
        GDE_First = 9990,
        GDE_Event = 9990,
        GDE_RuntimeError = 9993,
        GDE_InvokeError = 9994,
        GDE_Last = 9999,
    };
    void GFxDebugEvent(INT Kind, const FString& Method, const FString& Message);
    void PrintDebugMsg(const FString& Text, INT Kind);
    // The kit function handler of the id, with a new reference; id 1 is the system-string lookup,
    // made on first use. Null for any other id.
    Scaleform::GFx::FunctionHandler* GetExternalFunctionPtr(INT ID);
    // The script of the movie's window; null when none.
    UUIScript* GetGFxUIScript(Scaleform::GFx::Movie* MovieView) const;
    // The Flash script object of that name; null when none.
    UGFxUIScript* GetGFxUIScript(FName WindowName) const;

    // The callback sets movies register, by handler id; ids 0 to EDHandler_MAX - 1 are valid.
    enum EDelegateHandler : INT
    {
        EDHandler_Default = 0,
        EDHandler_OlympiadArenaListWnd = 1,
        EDHandler_UseSkill = 2,
        EDHandler_Container = 3,
        EDHandler_DamageText = 4,
        EDHandler_StatisticWnd = 5,
        EDHandler_NotifyUSMEnd = 6,
        EDHandler_ClanUnionAction = 7,
        EDHandler_EventRozevWnd = 8,
        EDHandler_OptionWnd = 9,
        EDHandler_ShortcutAPI = 10,
        EDHandler_InputAPI = 11,
        EDHandler_BeautyshopWnd = 12,
        EDHandler_ChatWnd = 13,
        EDHandler_PledgeRecruit = 14,
        EDHandler_EventChristmasWnd = 15,
        EDHandler_LoginPIAgreementWnd = 16,
        EDHandler_EventCardWnd = 17,
        EDHandler_ZovuzDistributionWnd = 18,
        EDHandler_AbilityWnd = 19,
        EDHandler_GFxDebug = 20,
        EDHandler_LuckyGameWnd = 21,
        EDHandler_TrainingRoomWnd = 22,
        EDHandler_Event10thAnniversary = 23,
        EDHandler_RadarMap = 24,
        EDHandler_Alchemy = 25,
        EDHandler_FishWnd = 26,
        EDHandler_VipSystem = 27,
        EDHandler_Arena = 28,
        EDHandler_FactionWnd = 29,
        EDHandler_Minimap = 30,
        EDHandler_UpgradeSystemWnd = 31,
        EDHandler_GameData = 32,
        EDHandler_CardUpdownGame = 34,
        EDHandler_PledgeWnd = 35,
        EDHandler_MAX = 37,
    };
    // The handler of the id; null when the id has none. An id outside the valid range fails the
    // internal check: callers with ids from outside test them first (IsValidDelegateHandlerType).
    FxDelegateHandler* GetDelegateHandler(INT Type) const;
    static UBOOL IsValidDelegateHandlerType(INT Type) { return Type < EDHandler_MAX && Type >= EDHandler_Default; }

    // Debug operations.
    // The kit's memory report of the first movie that a script drives, at the detail level; "None"
    // while no movie is mapped to a script, as before any Flash window exists.
    FString GetMemReport(INT Level) const;
    // The objects of a movie, written to the log.
    void PrintObjectsReport(INT Flags, FName Movie);
    // Calls the movie's function with one argument, an array of the blank-separated arguments
    // (numbers as numbers); false when the movie is unknown or the call failed.
    UBOOL ExecuteASFunction(FName Movie, const FString& Function, const FString& Arguments);
    // "Var - <path>=<value as text>" of a member of the movie's "_root" (or "_root" itself), or
    // "Var - <path> is not avaliable"; printed in the Flash debug window and returned. Empty for
    // an unknown movie. VarDump reads the full variable path instead.
    FString GetVar(FName Movie, const TCHAR* Path);
    FString VarDump(FName Movie, const TCHAR* Path);
    // The game window's activation: focus gained or lost for the movie of the Flash window that
    // last took the focus.
    void Activate(UBOOL bActive);
    void ToggleViewEventMsg() { m_bViewEventMsg = !m_bViewEventMsg; }
    // Switches the movies' hit test and says so in the chat window.
    void ToggleHitTest();
    void ToggleLog() {}
    // Splits a movie file path: the name between the last backslash and the extension for "swf"
    // and "gfx" files (Path is cut to its folder, with the backslash); empty for anything else.
    static FString ExtractFlashNameFromFilePath(FString& Path, FString& Extension);

private:
    void ReadFlashConfig();
    // Whether a registered movie still holds the handle.
    UBOOL IsHandleInUse(SWORD Handle) const;
    // One instance of every callback set, filed under its handler id.
    void CreateDelegateHandlers();
    // After a window's movie loaded: the package movies loaded for it are kept for a restartable
    // window, else destroyed.
    void KeepOrDestroyPackageMovies(NCWindowBase* Window);
    UBOOL InitKit(URenderDevice* RenderDevice);
    // Deletes the Flash UI scripts with their event subscriptions.
    void DeleteGFxScripts();
    // Stops the renderer and releases the kit objects that set-up made.
    void ReleaseKitObjects();
    void ReadFontMap(Scaleform::GFx::FontMap& Map);
    void LoadFontLibrary();
    // What the unwind log shows of the device state when an exception leaves drawing or a reset.
    FString DescribeStateBlock() const;
    void WriteResetDetails(void (*Write)(const TCHAR* Format, ...)) const;

    Scaleform::SysAllocMalloc m_SysAlloc;
    Scaleform::System m_System;
    IGFxHandleManager m_HandleManager;
    IGFxValueManager m_ValueManager;
    Scaleform::GFx::Loader m_Loader;
    Scaleform::Render::D3D9::HAL* m_pHAL = nullptr;
    D3D9TextureManager* m_pTextureManager = nullptr;
    Scaleform::Render::Renderer2D* m_pRenderer = nullptr;
    QvImageCreator* m_pImageCreator = nullptr;
    URenderDevice* m_pRenDev = nullptr;
    INT m_DeviceStatus = DS_HALNotStarted;
    INT m_ReconfigureCount = 0;
    FD3D9StateBlock* m_pStateBlock = nullptr;
    UBOOL m_bViewEventMsg = 0;
    UBOOL m_bDeviceCaptured = 0;
    TMap<FString, FString> m_FlashConfig;
    FLOAT m_fDeltaTime = 0.f;
    UBOOL m_bHitTest = 1;
    INT m_LastScreenWidth = 0;
    INT m_LastScreenHeight = 0;
    // The sound system of video sound, kept while the kit uses it.
    FMOD::System* m_pSound = nullptr;

    TMap<FName, FFlashRef> m_FlashByName;
    TMap<DWORD, FFlashRef> m_FlashByID;
    TMap<Scaleform::GFx::Movie*, UUIScript*> m_ScriptByMovie;
    TMap<SWORD, TRefPtr<IDuplicatedGFxIDManager>> m_DuplicationIDs;
    TArray<FFlashRef> m_PureFlashes;
    TMap<INT, Scaleform::GFx::FunctionHandler*> m_FunctionHandlers;
    // Filled once by the constructor; never changed afterwards.
    TMap<INT, Scaleform::Ptr<FxDelegateHandler>> m_DelegateHandlers;

    FUIEventRegistry m_EventScripts;
    // Window subscriptions: event id to (script, loaded-only flag), newest first.
    TMap<INT, TArray<std::pair<UGFxUIScript*, INT>>> m_GFxEventWindows;
    TArray<UGFxUIScript*> m_GFxScripts;
    TArray<GFxFlashWnd*> m_GFxWnds;
    TArray<GFxFlashWnd*> m_UnloadQueue;
    TArray<FName> m_UGFxToDelete;
    TArray<FName> m_UGFxKept;
    FValueEvent m_LastValueEvent;
    INT m_nValueEventCount = 0;
    TArray<FValueEvent> m_RecentValueEvents;
};

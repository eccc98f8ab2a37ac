// GFxUIManager: the Flash UI manager. For now it delivers UI events to the scripts of Flash
// windows registered for them; Flash windows themselves come with the Flash UI host.
#pragma once

#include "Core.h"
#include "GFxValue.h"
#include "Binding/Package.h"
#include "Window/UIEventRegistry.h"

class GFxParamObject;
class NCWindowBase;
class URenderDevice;
class UUIScript;

class PANDREL_API GFxUIManager : public TSingleton<GFxUIManager>
{
public:
    // The Flash UI kit is not part of the module yet: set-up succeeds with nothing to load,
    // except without a render device.
    UBOOL Init(URenderDevice* RenderDevice) { return RenderDevice != nullptr; }
    UBOOL PreloadFlashes() { return 1; }
    UBOOL CreateGFxWndScriptFromUIPackage() { return 1; }
    UBOOL CreateAllWindows() { return 1; }
    void Tick(FLOAT) {}

    // The console's reload and frame operations. There are no Flash windows or movies yet: each
    // call is only recorded by name ("DestroyAllWindows", "DestroyAllUGFx", "RenderPureFlashes",
    // "UpdateFlashObjectsForUnload").
    void DestroyAllWindows() { m_Calls.AddItem(TEXT("DestroyAllWindows")); }
    void DestroyAllUGFx() { m_Calls.AddItem(TEXT("DestroyAllUGFx")); }
    void RenderPureFlashes() { m_Calls.AddItem(TEXT("RenderPureFlashes")); }
    void UpdateFlashObjectsForUnload() { m_Calls.AddItem(TEXT("UpdateFlashObjectsForUnload")); }
    const TArray<FString>& GetCalls() const { return m_Calls; }
    void ClearCalls() { m_Calls.Empty(); }

    // The rendering device was lost or reset. Nothing renders Flash yet: both are only counted,
    // and a reset succeeds.
    void OnLostDevice() { ++m_nLostDeviceCount; }
    INT ResetDevice_1(void*)
    {
        ++m_nResetDeviceCount;
        return 1;
    }
    INT GetLostDeviceCount() const { return m_nLostDeviceCount; }
    INT GetResetDeviceCount() const { return m_nResetDeviceCount; }

    // The Flash window of that name; there are no Flash windows yet.
    NCWindowBase* GetFlashWndFromName(const FString&) { return nullptr; }

    // Subscribes a Flash window's script to an event; a repeated pair is ignored.
    void RegisterUIEvent(INT EventID, UUIScript* Script);
    void UnregisterUIEvent(UUIScript* Script);

    // Calls OnEvent on every Flash script registered for the id, newest first; TRUE when any was.
    UBOOL ExecuteUIEvent(INT EventID, const FString& Param);
    // Passes a ready value tree to the Flash windows registered for the id; TRUE when any was.
    // There are no Flash windows yet: the events are counted, the last one kept with a copy of
    // its values (undefined for none), and FALSE returned.
    UBOOL ExecuteUIEvent(INT EventID, GFxParamObject* Params);
    struct FValueEvent
    {
        INT EventID = 0;
        Scaleform::GFx::Value Params;
    };
    const FValueEvent& GetLastValueEvent() const { return m_LastValueEvent; }
    INT GetValueEventCount() const { return m_nValueEventCount; }

    // The kit's memory report of the first movie that a script drives, at the detail level; "None"
    // while no movie is mapped to a script, as before any Flash window exists.
    FString GetMemReport(INT Level) const;

private:
    FUIEventRegistry m_EventScripts;
    INT m_nLostDeviceCount = 0;
    INT m_nResetDeviceCount = 0;
    TArray<FString> m_Calls;
    FValueEvent m_LastValueEvent;
    INT m_nValueEventCount = 0;
};

// WindowHandleManager: one script handle object per full window name, so that a script that asks
// twice for the same window gets the same object. The registry owns the handles; each finds its
// window lazily by its name, and a window being destroyed unbinds the handles bound to it, so the
// handles outlive their windows and UI reloads.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UClass;
class UWindowHandle;

class PANDREL_API WindowHandleManager : public TSingleton<WindowHandleManager>
{
public:
    // Handles carry this host object flag.
    static constexpr DWORD HandleObjectFlags = 0x4000000;

    ~WindowHandleManager() override;

    // The handle of the name (letter case ignored), made when there is none (of the plain window
    // handle class when no class is asked for). An existing handle
    // is returned when no class is asked for or its class is the one asked for or derives from
    // it; otherwise the mismatch is reported and the result is null.
    UWindowHandle* GetHandle(const FString& FullName, UClass* HandleClass);
    // A new handle of the class for the name, replacing the entry of that name.
    UWindowHandle* CreateHandle(const FString& FullName, UClass* HandleClass);
    // Deletes every handle; later requests make new ones. Run when the registry is destroyed.
    void DestroyAllHandles();

private:
    // A handle of the class named for the window, not yet entered in the registry.
    UWindowHandle* NewHandle(const FString& FullName, UClass* HandleClass);
    void ReleaseLiveWindowsHandles();

    TMap<FString, UWindowHandle*> m_Handles;
};

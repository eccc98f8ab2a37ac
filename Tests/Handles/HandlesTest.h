// The fixture of the handle tests: a started console with its root window, windows made as the
// loader makes them (a name, a full dotted name, top-level windows in the UI manager's name map),
// and natives run by name through the call builder, as compiled script code runs them.
#pragma once

#include "ControlTypes.h"
#include "GameEngine.h"
#include "Printers.h"
#include "Script.h"
#include "Binding/ScriptStructsClientData.h"
#include "Console/NConsoleWnd.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"

#include <gtest/gtest.h>

#include <functional>


// The members of the script's rectangle as a record that compares exactly.
inline NCRect AsNCRect(const FRect& Rect)
{
    return NCRect{Rect.X, Rect.Y, Rect.Width, Rect.Height};
}

// A rectangle with every member set, for results that a native must overwrite.
inline FRect FilledRect()
{
    FRect Rect;
    Rect.X = Rect.Y = Rect.Width = Rect.Height = 9.f;
    return Rect;
}

class HandlesTest : public ::testing::Test
{
public:
    void SetUp() override;
    void TearDown() override;

    // A shown window of class T under Parent (the root window when null) at (X, Y) with the given
    // size, named Name, with the full name "<parent's full name>.<Name>"; a top-level window is
    // entered in the UI manager's name map. Its creation binds its handle.
    template <typename T = NCWnd>
    T* AddWnd(const TCHAR* Name, NCWnd* Parent = nullptr, FLOAT X = 0.f, FLOAT Y = 0.f, FLOAT Width = 100.f,
              FLOAT Height = 50.f)
    {
        T* Window = new T;
        Place(Window, Name, Parent, X, Y, Width, Height);
        return Window;
    }
    void Place(NCWnd* Window, const TCHAR* Name, NCWnd* Parent, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);
    // Unregisters and deletes the window; a top-level window leaves the name map.
    void RemoveWnd(NCWnd* Window);

    // The registry's handle of the name, of the class (any when null).
    static UWindowHandle* HandleOf(const TCHAR* FullName, UClass* HandleClass = nullptr);

    // Runs the native of that name on Self with the arguments Arguments adds, checking that it
    // read its whole argument list.
    static void Run(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments,
                    void* Result = nullptr);
    static void Run(UObject* Self, const TCHAR* Native, void* Result = nullptr);
    // What the handle's GetWindowName gives; "unwritten" when it writes nothing.
    static FString WindowNameThrough(UWindowHandle* Handle);
    // What the GetString native gives: through a handle, or by the window's Name for an API;
    // "untouched" when it writes nothing.
    static FString GetStringThrough(UObject* Self, const TCHAR* Name = nullptr);

    // An object of the class in the transient package.
    template <typename T>
    static T* NewObject()
    {
        return Cast<T>(UObject::StaticConstructObject(T::StaticClass(), UObject::GetTransientPackage(), FName(), 0,
                                                      nullptr, GError, nullptr));
    }

    static XMLUIManager* Manager() { return XMLUIManager::GetObj(); }
    NCConsole* Root() const { return Console->GetConsole(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};

/*
 * Records calls on the console window as lines of text in EngineCalls, in the order they are made.
 * SetState also stores the new state, before its line is added. Init ignores its argument and
 * returns 0.
 */
#include "ConsoleInterface.h"

IMPLEMENT_CLASS(UQvConsoleWnd, 0, TEXT("Engine"))

UQvConsoleWnd* GQvConsole = nullptr;

INT UQvConsoleWnd::Init(UGameEngine*)
{
    return 0;
}

void UQvConsoleWnd::MoveCameraByState(QvConsoleState From, QvConsoleState To)
{
    EngineCalls.AddItem(FString::Printf(TEXT("MoveCameraByState %d %d"), From, To));
}

void UQvConsoleWnd::SetEnvTypeByState(QvConsoleState NewState)
{
    EngineCalls.AddItem(FString::Printf(TEXT("SetEnvTypeByState %d"), NewState));
}

void UQvConsoleWnd::StopIntroMusic()
{
    EngineCalls.AddItem(TEXT("StopIntroMusic"));
}

void UQvConsoleWnd::PlayIntroMusic()
{
    EngineCalls.AddItem(TEXT("PlayIntroMusic"));
}

void UQvConsoleWnd::SetState(QvConsoleState NewState)
{
    State = NewState;
    EngineCalls.AddItem(FString::Printf(TEXT("SetState %d"), NewState));
}

// The builder command base: name matching for running and listing, and the window lookup the
// commands share.
#include "Chat/NCBuilderCommand.h"

#include "Chat/NCChatConsole.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

// Matches typed text against a command's registered name or its class name, and finds UI windows
// for the commands. Running uses the registered name and moves the stream on to the arguments,
// while listing accepts a match on either name. The class name is read from the runtime type, so
// it follows the derived class without any registration.
FString NCBuilderCommand::GetClassName() const
{
    const char* Mangled = typeid(*this).name();
    int Status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free and not delete.
    std::unique_ptr<char, decltype(&std::free)> Demangled(abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status),
                                                          &std::free);
    return FString::FromUtf8(Status == 0 && Demangled ? Demangled.get() : Mangled);
}

INT NCBuilderCommand::FindMatchingCmd(const TCHAR** Stream) const
{
    return ParseCommand(Stream, *m_Name);
}

INT NCBuilderCommand::FindMatchingCmdPartially(const TCHAR* Pattern) const
{
    const TCHAR* Name = *m_Name;
    return ParsePatialCommand(&Name, Pattern);
}

INT NCBuilderCommand::FindMatchingCmdInClassName(const TCHAR* Pattern) const
{
    const FString ClassName = GetClassName();
    // Tries the pattern on the lower-case, the plain and the upper-case class name. An all-lower
    // or all-upper pattern thus matches whatever the case of the class name, while a mixed one
    // must match exactly.
    return ClassName.Locs().InStr(Pattern) != INDEX_NONE || ClassName.InStr(Pattern) != INDEX_NONE ||
           ClassName.Caps().InStr(Pattern) != INDEX_NONE;
}

void NCBuilderCommand::PrintFullCmd(NCChatConsole& Console) const
{
    Console.AddSystemMessage(FString::Printf(TEXT("///%s, class name : %s"), *m_Name, *GetClassName()),
                             ChatNoSystemMessage, ChatNoticeKind);
}

NCWnd* NCBuilderCommand::GetXMLWindow(const FString& WindowName)
{
    if (!GConsoleWnd)
        return nullptr;
    if (NCWnd* Window = GConsoleWnd->FindXMLControl(WindowName))
        return Window;
    XMLUIManager* Manager = XMLUIManager::GetObj();
    // The window may simply not have been created yet, so it is created by name and looked up
    // again.
    if (Manager->CreateWindowByName(WindowName))
        return GConsoleWnd->FindXMLControl(WindowName);
    Manager->PrintErrorMsg(TEXT("%s is not found!!"), *WindowName);
    return nullptr;
}

// NCBuilderCommand: one developer (builder) command typed into chat after "///": a name and the
// operations the builder command manager calls. NCActiveBuilderCommand is a command that keeps
// working after its line, once per frame while it is active.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCChatConsole;
class NCWnd;

class PANDREL_API NCBuilderCommand
{
public:
    DECLARE_GMALLOC_NEW

    explicit NCBuilderCommand(const TCHAR* Name) : m_Name(Name) {}
    virtual ~NCBuilderCommand() = default;
    NCBuilderCommand(const NCBuilderCommand&) = delete;
    NCBuilderCommand& operator=(const NCBuilderCommand&) = delete;

    // Runs the command on the rest of its line (after its name and the blanks behind it); nonzero
    // when the command took the line.
    virtual INT RunCmd(const TCHAR* Args) = 0;
    // Shows the command's state after a successful run.
    virtual void OutputSystemMsg() {}
    virtual INT IsActive() const { return 0; }

    const FString& GetName() const { return m_Name; }
    // The class name as the run-time type information spells it.
    FString GetClassName() const;

    // Whether the line at *Stream begins with the command's name as a whole word; on a match
    // *Stream moves past the name and the blanks after it.
    INT FindMatchingCmd(const TCHAR** Stream) const;
    // Whether the name begins with Pattern (letter case ignored).
    INT FindMatchingCmdPartially(const TCHAR* Pattern) const;
    // Whether the class name holds Pattern, lower-cased, as it is or upper-cased.
    INT FindMatchingCmdInClassName(const TCHAR* Pattern) const;
    // "///name, class name : class" as a notice.
    void PrintFullCmd(NCChatConsole& Console) const;

    // The window of the UI definition by name, created when it does not exist yet; null (and a
    // UI error) when it cannot be made.
    static NCWnd* GetXMLWindow(const FString& WindowName);

private:
    FString m_Name;
};

class PANDREL_API NCActiveBuilderCommand : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;

    INT IsActive() const override { return m_bActive; }
    // The frame's work while active; the elapsed seconds of the frame.
    virtual void Update(FLOAT DeltaSeconds) = 0;

protected:
    void SetActive(INT bActive) { m_bActive = bActive; }

private:
    INT m_bActive = 0;
};

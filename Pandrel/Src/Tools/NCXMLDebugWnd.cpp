/*
 * Shows debug messages in a framed window with four tabs. The Add methods pass their text to
 * AddLine, which stamps it with the time and writes it to the list behind the All tab and, if the
 * kind has one, to its own list too. OnCreate installs the window as GLogHook2, so script warnings
 * from the log arrive through Serialize. Closing only hides the window, so it goes on collecting
 * until OnDestroy takes the hook out and clears the pointers.
 */
#include "Tools/NCXMLDebugWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCTabControl.h"
#include "LogHook.h"
#include "TextControls/NCListBox.h"
#include "Tools/DebugMessageLines.h"
#include "Window/NCConsole.h"

IMPLEMENT_SCRIPT_CLASS(NCXMLDebugWnd)

namespace
{
const TCHAR* const XMLDebugBackTexture = TEXT("QvUI_CT1.Windows.Windows_DF_Large_Bg");
constexpr FLOAT XMLDebugListOffsetY = 46.f;
constexpr FLOAT XMLDebugListHeightRate = 0.86f;
constexpr INT XMLDebugTabWidth = 70;
constexpr INT XMLDebugTabHeight = 14;
const TCHAR* const XMLDebugTabNormalTexture = TEXT("QvUI.Pandrel.Tab2");
const TCHAR* const XMLDebugTabPushedTexture = TEXT("QvUI.Pandrel.Tab1");
}

NCXMLDebugWnd::NCXMLDebugWnd() : NCFrameWnd(TEXT("Default.BlackTexture"), FString(), 1)
{
}

void NCXMLDebugWnd::Serialize(const TCHAR* Text, INT Kind)
{
    // Other log kinds are dropped here. A script warning goes to the error list, not to the
    // warning list.
    if (Kind == ScriptWarningLogKind)
        AddErrorMsg(*FString::Printf(TEXT("ScriptWarning: %s"), Text ? Text : TEXT("")));
}

void NCXMLDebugWnd::AddLine(const TCHAR* Text, DWORD AllColour, NCListBox* Own)
{
    FString Line = Text ? Text : TEXT("");
    // Stamped once, before both writes, so the two lists show the same time. The colour tells the
    // kinds apart in the shared list; in its own list a line is grey.
    DebugMessageLines::AddTimeStamp(Line);
    DebugMessageLines::AddStringToFitRect(m_pDebugListBox, Line, AllColour);
    if (Own)
        DebugMessageLines::AddStringToFitRect(Own, Line, DebugMessageLines::Grey);
}

void NCXMLDebugWnd::AddErrorMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::Red, m_pErrorListBox);
}

void NCXMLDebugWnd::AddWarningMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::Yellow, m_pWarningListBox);
}

void NCXMLDebugWnd::AddScriptMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::White, m_pScriptListBox);
}

void NCXMLDebugWnd::AddMsg(const TCHAR* Text)
{
    AddLine(Text, DebugMessageLines::Grey, nullptr);
}

void NCXMLDebugWnd::Clear()
{
    // Empties the shared list only; the three lists by kind keep their rows.
    if (m_pDebugListBox)
        m_pDebugListBox->Clear();
}

INT NCXMLDebugWnd::OnReceivedCloseUI()
{
    HideWindow();
    return 1;
}

INT NCXMLDebugWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCXMLDebugWnd::DispatchWndMsg);
    return DebugMessageLines::DispatchWindowMessage(*this, Msg, wParam, lParam);
    unguard;
}

void NCXMLDebugWnd::ShowWindow()
{
    NCFrameWnd::ShowWindow();
    // The tab control is missing if its registration in OnCreate failed.
    if (m_pTabControl)
        m_pTabControl->ViewSetup();
}

INT NCXMLDebugWnd::OnCreate()
{
    guard(NCXMLDebugWnd::OnCreate);
    GLogHook2 = this;
    NCFrameWnd::OnCreate();
    m_pBackTexture = LoadTexture(XMLDebugBackTexture, 1);
    m_pDebugListBox = DebugMessageLines::CreateMessageList(this, XMLDebugListHeightRate, XMLDebugListOffsetY, RowLimit,
                                                           "m_pDebugListBox", "Src\\NXMLDebugWnd.cpp", 144);
    m_pWarningListBox = DebugMessageLines::CreateMessageList(
        this, XMLDebugListHeightRate, XMLDebugListOffsetY, RowLimit, "m_pWarningListBox", "Src\\NXMLDebugWnd.cpp", 154);
    m_pErrorListBox = DebugMessageLines::CreateMessageList(this, XMLDebugListHeightRate, XMLDebugListOffsetY, RowLimit,
                                                           "m_pErrorListBox", "Src\\NXMLDebugWnd.cpp", 162);
    m_pScriptListBox = DebugMessageLines::CreateMessageList(
        this, XMLDebugListHeightRate, XMLDebugListOffsetY, RowLimit, "m_pScriptListBox", "Src\\NXMLDebugWnd.cpp", 170);
    auto* Tabs = new NCTabControl;
    Tabs->SetPosition(10.f, 30.f, 280.f, 14.f);
    if (!RegisterChildWindow(Tabs, NCWS_Shown))
    {
        delete Tabs;
        return 1;
    }
    // Stored only after registration has succeeded, so the member does not end up pointing to the
    // control deleted above.
    m_pTabControl = Tabs;
    // The tabs are added in this order. The lists must already exist, because their pointers are
    // copied into the table here.
    const struct
    {
        const TCHAR* Caption;
        NCListBox* List;
    } XMLDebugTabs[] = {
        {TEXT("All"), m_pDebugListBox},
        {TEXT("Warning"), m_pWarningListBox},
        {TEXT("Error"), m_pErrorListBox},
        {TEXT("Script"), m_pScriptListBox},
    };
    for (const auto& Tab : XMLDebugTabs)
        Tabs->AddTabControl(Tab.Caption, Tab.List, XMLDebugTabWidth, XMLDebugTabHeight, XMLDebugTabNormalTexture,
                            XMLDebugTabPushedTexture, 0, -1, 0, 0);
    return 1;
    unguard;
}

INT NCXMLDebugWnd::OnDestroy()
{
    guard(NCXMLDebugWnd::OnDestroy);
    // The hook is cleared, never given back to the one this window replaced: that one may be a
    // window already destroyed, which the log would then call. A hook another window installed
    // since stays, or that window would stop hearing the log while it lives.
    if (GLogHook2 == this)
        GLogHook2 = nullptr;
    if (NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr)
    {
        // Cleared only if it names this window, so a window registered since keeps its entry.
        if (Root->GetNativeWindows().XMLDebugWnd == this)
            Root->GetNativeWindows().XMLDebugWnd = nullptr;
    }
    // The lists and the tab control are child windows; this method drops its pointers to them and
    // does not delete them itself.
    m_pDebugListBox = m_pWarningListBox = m_pErrorListBox = m_pScriptListBox = nullptr;
    m_pTabControl = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

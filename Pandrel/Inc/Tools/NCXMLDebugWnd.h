// NCXMLDebugWnd: the developers' message window of the script UI. Time-stamped errors, warnings,
// script messages and plain messages fill four tabbed lists ("All", "Warning", "Error",
// "Script"; 1,000 rows each), and while the window exists the host log's script warnings arrive
// as errors through the log's second hook. The root window keeps it; the console's
// PrintMsgUIDebugWnd writes to it.
#pragma once

#include "Controls/NCFrameWnd.h"

class NCListBox;
class NCTabControl;

class PANDREL_API NCXMLDebugWnd : public NCFrameWnd, public FOutputDevice
{
    DECLARE_SCRIPT_CLASS(NCXMLDebugWnd, NCFrameWnd)

public:
    // The object's own serialization stays beside the log output's.
    using NCFrameWnd::Serialize;
    static constexpr INT RowLimit = 1000;
    // The host log's kind of script warnings.
    static constexpr INT ScriptWarningLogKind = 769;

    NCXMLDebugWnd();

    // The host log's lines: script warnings become errors; other kinds are ignored.
    void Serialize(const TCHAR* Text, INT Kind) override;

    // Each time-stamps the text; every line goes to the "All" list (error red, warning yellow,
    // script white, plain grey) and the first three also to their own list in grey.
    void AddErrorMsg(const TCHAR* Text);
    void AddWarningMsg(const TCHAR* Text);
    void AddScriptMsg(const TCHAR* Text);
    void AddMsg(const TCHAR* Text);
    // Empties the "All" list only.
    void Clear() override;
    // Hides the window; 1.
    virtual INT OnReceivedCloseUI();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Shows the window with the selected tab's list.
    void ShowWindow() override;
    // Installs the log hook, builds the lists and the tabs.
    INT OnCreate() override;
    // Clears the log hook when it is still this window's.
    INT OnDestroy() override;

    NCListBox* GetDebugListBox() const { return m_pDebugListBox; }
    NCListBox* GetWarningListBox() const { return m_pWarningListBox; }
    NCListBox* GetErrorListBox() const { return m_pErrorListBox; }
    NCListBox* GetScriptListBox() const { return m_pScriptListBox; }
    NCTabControl* GetTabControl() const { return m_pTabControl; }

private:
    // The stamped text in the "All" list in AllColour and, when Own is made, in Own in grey.
    void AddLine(const TCHAR* Text, DWORD AllColour, NCListBox* Own);

    NCListBox* m_pDebugListBox = nullptr;
    NCListBox* m_pWarningListBox = nullptr;
    NCListBox* m_pErrorListBox = nullptr;
    NCListBox* m_pScriptListBox = nullptr;
    NCTabControl* m_pTabControl = nullptr;
};

// NCGFxDebugWnd: the developers' message window of the Flash UI. Time-stamped errors (red),
// warnings (yellow) and plain messages (grey) fill one list of 2,000 rows. Plain messages about
// calls ("Call - <function>"), returns ("Ret - ") and events ("Event - <id>") pass only when the
// check box that names them is ticked; every box starts unticked, and calls of functions without
// a box always pass. The root window keeps it; the console's PrintMsgGFxDebugWnd writes to it.
#pragma once

#include "Controls/NCFrameWnd.h"

class NCCheckBox;
class NCListBox;

class PANDREL_API NCGFxDebugWnd : public NCFrameWnd, public FOutputDevice
{
    DECLARE_SCRIPT_CLASS(NCGFxDebugWnd, NCFrameWnd)

public:
    // The object's own serialization stays beside the log output's.
    using NCFrameWnd::Serialize;
    static constexpr INT RowLimit = 2000;

    NCGFxDebugWnd();

    // The Flash window takes nothing from the host log.
    void Serialize(const TCHAR*, INT) override {}

    void AddErrorMsg(const TCHAR* Text);
    void AddWarningMsg(const TCHAR* Text);
    // Filtered by the check boxes, then a grey line.
    void AddMsg(const TCHAR* Text);
    // Empties the list.
    void Clear() override;
    // Hides the window; 1.
    virtual INT OnReceivedCloseUI();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Builds the check boxes in flowing rows and the list below them.
    INT OnCreate() override;
    INT OnDestroy() override;

    NCListBox* GetDebugListBox() const { return m_pDebugListBox; }
    NCCheckBox* GetReturnBox() const { return m_pReturnBox; }
    const TArray<NCCheckBox*>& GetCallBoxes() const { return m_CallBoxes; }
    const TArray<NCCheckBox*>& GetEventBoxes() const { return m_EventBoxes; }

private:
    // Whether a plain message is let through by the boxes.
    UBOOL PassesFilters(const FString& Text) const;
    // A box of the caption at the flowing position (X, Y), advanced past it; null when it could
    // not be registered.
    NCCheckBox* AddFilterBox(const TCHAR* Caption, INT& X, INT& Y);
    void AddLine(const TCHAR* Text, DWORD Colour);

    NCListBox* m_pDebugListBox = nullptr;
    NCCheckBox* m_pReturnBox = nullptr;
    TArray<NCCheckBox*> m_CallBoxes;
    TArray<NCCheckBox*> m_EventBoxes;
};

// A fixture for the UI editor: the paint fixture's started console in UI editor mode, editable
// windows of the definition type "Window" that the UI manager knows by name, pointer gestures
// through the console's input entry, and a recorder of the editor's UI events.
#pragma once

#include "../Paint/PaintTest.h"
#include "UIEventRecorder.h"
#include "Tools/NCTracker.h"
#include "Tools/NCTrackerManager.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/UIEventIDs.h"

class EditorTest : public PaintTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An editable window whose editor record anchors it where it is placed (relative to Parent,
    // the sheet when null), entered in the UI manager's name map.
    NCPaintTestWnd* AddEditable(const TCHAR* Name, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height,
                                NCWindowBase* Parent = nullptr);

    // The pointer gestures: the viewport's pointer follows each of them.
    void Press(INT X, INT Y);
    void MoveTo(INT X, INT Y, WPARAM Buttons = MK_LBUTTON);
    void Release(INT X, INT Y);
    void MovePointer(INT X, INT Y);
    void Key(WPARAM Key) { Send(WM_KEYDOWN, Key, 0); }
    // The console's frame step of the tracker manager.
    void TickTrackers() { Trackers()->Tick(); }

    NCTrackerManager* Trackers() const { return Console->GetTrackerManager(); }
    NUIEditorTaskManager* History() const { return NUIEditorTaskManager::GetObj(); }
    // The selected windows' names, in selection order.
    TArray<FString> Selection() const;
    // The name of the last tracker's window; empty without one.
    FString LastSelected() const;
    // The (x, y, width, height) texts of the windows' rectangles.
    static FString RectText(NCWindowBase* Window);

    FUIEventRecorder Recorder;
    // The screen-sized window the edited windows lie on, known to the UI manager by name (the
    // windows under the root window itself have the root's name in their path names).
    NCPaintTestWnd* Sheet = nullptr;
};

// NCMacroList: the player's macros as the server sent them (at most 48), part of the data
// manager. It adds, replaces, deletes, finds and orders them, starts and stops their runs, and
// holds the command parser that checks macro text.
#pragma once

#include "Chat/NConsoleCmdParser.h"
#include "Handlers/NCMacro.h"

class PANDREL_API NCMacroList
{
public:
    // The most macros a player has.
    static constexpr INT MaxMacros = 48;

    NCMacroList() = default;
    NCMacroList(const NCMacroList&) = delete;
    NCMacroList& operator=(const NCMacroList&) = delete;
    ~NCMacroList() { MacroClear(); }

    // Adds a macro made from the record; null, and nothing stored, for macro id 0 or a full list.
    NCMacro* MacroAdd(const MacroRecord& Record);
    // Gives the macro of the record's id the record; nothing for id 0 or an unknown id.
    void MacroModify(const MacroRecord& Record);
    // Deletes the macro of that id; id 0 deletes every macro.
    void MacroDel(INT MacroID);
    void MacroClear();
    // Orders the macros by ascending id.
    void MacroSort();
    INT MacroGetCount() const { return m_Macros.Num(); }
    // The macro at Index; null outside 0..count-1.
    NCMacro* MacroGetNth(INT Index) const { return m_Macros.IsValidIndex(Index) ? m_Macros[Index] : nullptr; }
    // The first macro of that id; null when none.
    NCMacro* MacroGetByMacroID(INT MacroID) const;
    // Null for an unknown macro or one without a name.
    const TCHAR* MacroGetName(INT MacroID) const;
    // The default icon for an unknown macro or one without an icon.
    const TCHAR* MacroGetIconName(INT MacroID) const;
    // Starts one run, or (SetAuto) repeated runs, of the macro of that id; null when none.
    NCMacro* MacroSetUsed(INT MacroID);
    NCMacro* MacroSetAuto(INT MacroID);
    // Marks every macro as not running.
    void MacroSetUsedAll();
    // Stops every running macro; no macro slot stays on auto-repeat.
    void MacroStopAllExecution();
    // A skill's hit time (ms) for the first running macro whose current entry uses that skill,
    // or a skill the reported one stands for (skill id 0 matches any).
    void MacroSetUpHitTime(INT SkillID, INT Milliseconds);
    // An item picked up, a target selected: told to the first running macro.
    void MacroNotifyToPickUp();
    void MacroSetUpTarget();
    // Every macro resolves the skills its lines name again (the player's skills changed).
    void MacroRefindCommandSkillID();
    NConsoleCmdParser& MacroGetCmdParser() { return m_CmdParser; }

    static constexpr const TCHAR* DefaultMacroIcon = TEXT("QvUI.MacroWnd.MACRO_ICON105");

private:
    // The kind GetMacroItem gives a skill.
    static constexpr INT SkillMacroItemKind = 2;
    NCMacro* FirstRunningMacro() const;

    TArray<NCMacro*> m_Macros;
    NConsoleCmdParser m_CmdParser;
};

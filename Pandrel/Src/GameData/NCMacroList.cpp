/*
 * Owns the macro objects and looks them up by id with a scan of the list. Notices about hits,
 * pickups and targets carry no macro id, so they are passed to a running macro found by a scan
 * from the front. Pointers handed out remain the list's property and end with MacroDel or
 * MacroClear.
 */
#include "GameData/NCMacroList.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Handlers/NCMacroGameServices.h"

#include <algorithm>

// Id 0 is refused because MacroDel takes it to mean the whole list. A full list also gives null.
NCMacro* NCMacroList::MacroAdd(const MacroRecord& Record)
{
    if (Record.MacroID == 0 || m_Macros.Num() >= MaxMacros)
        return nullptr;
    NCMacro* Macro = new NCMacro(Record);
    m_Macros.AddItem(Macro);
    return Macro;
}

void NCMacroList::MacroModify(const MacroRecord& Record)
{
    if (NCMacro* Macro = Record.MacroID != 0 ? MacroGetByMacroID(Record.MacroID) : nullptr)
        Macro->SetMacro(Record);
}

void NCMacroList::MacroDel(INT MacroID)
{
    if (MacroID == 0)
    {
        MacroClear();
        return;
    }
    for (INT Index = 0; Index < m_Macros.Num(); ++Index)
    {
        if (m_Macros[Index]->GetID() == MacroID)
        {
            delete m_Macros[Index];
            m_Macros.Remove(Index);
            return;
        }
    }
}

void NCMacroList::MacroClear()
{
    for (NCMacro* Macro : m_Macros)
        delete Macro;
    m_Macros.Empty();
}

// A stable sort on the ids themselves: a difference of two ids could overflow.
void NCMacroList::MacroSort()
{
    std::stable_sort(m_Macros.begin(), m_Macros.end(),
                     [](const NCMacro* A, const NCMacro* B) { return A->GetID() < B->GetID(); });
}

NCMacro* NCMacroList::MacroGetByMacroID(INT MacroID) const
{
    for (NCMacro* Macro : m_Macros)
    {
        if (Macro->GetID() == MacroID)
            return Macro;
    }
    return nullptr;
}

// Null stands both for an unknown macro and for one with an empty name.
const TCHAR* NCMacroList::MacroGetName(INT MacroID) const
{
    const NCMacro* Macro = MacroGetByMacroID(MacroID);
    return Macro && !Macro->GetName().IsEmpty() ? *Macro->GetName() : nullptr;
}

const TCHAR* NCMacroList::MacroGetIconName(INT MacroID) const
{
    const NCMacro* Macro = MacroGetByMacroID(MacroID);
    return Macro && !Macro->GetIconTextureName().IsEmpty() ? *Macro->GetIconTextureName() : DefaultMacroIcon;
}

NCMacro* NCMacroList::MacroSetUsed(INT MacroID)
{
    NCMacro* Macro = MacroGetByMacroID(MacroID);
    if (Macro)
        Macro->SetUsed();
    return Macro;
}

NCMacro* NCMacroList::MacroSetAuto(INT MacroID)
{
    NCMacro* Macro = MacroGetByMacroID(MacroID);
    if (Macro)
        Macro->SetAuto();
    return Macro;
}

// Despite its name, this calls SetUnused on each macro.
void NCMacroList::MacroSetUsedAll()
{
    for (NCMacro* Macro : m_Macros)
        Macro->SetUnused();
}

void NCMacroList::MacroStopAllExecution()
{
    for (NCMacro* Macro : m_Macros)
    {
        if (Macro->IsRunning())
            Macro->StopMacroExecution();
    }
    // Reached even when no macro in the list was running, so the services are told to stop their
    // automatic macros in either case.
    if (NCMacroGameServices* Services = GConsoleWnd ? GConsoleWnd->GetMacroGameServices() : nullptr)
        Services->StopAllAutoMacro();
}

NCMacro* NCMacroList::FirstRunningMacro() const
{
    for (NCMacro* Macro : m_Macros)
    {
        if (Macro->IsRunning())
            return Macro;
    }
    return nullptr;
}

// Takes the first running macro whose current command is a skill, passing over running macros that
// are at another kind of command. The hit time is then applied only if the skill fits that
// command.
void NCMacroList::MacroSetUpHitTime(INT SkillID, INT Milliseconds)
{
    NCMacro* Running = nullptr;
    INT CommandSkillID = 0;
    for (NCMacro* Macro : m_Macros)
    {
        INT ID = 0;
        INT Kind = 0;
        const INT Current = std::min(Macro->GetCurrentIndex(), Macro->GetCommandCount());
        if (Macro->IsRunning() && Macro->GetMacroItem(Current, ID, Kind) && Kind == SkillMacroItemKind)
        {
            Running = Macro;
            CommandSkillID = ID;
            break;
        }
    }
    if (!Running)
        return;
    // The skill data is looked up only when the id is neither 0 nor the command's own, as those
    // two cases are accepted without it.
    const FQvMagicSkillData* Skill =
        SkillID != 0 && SkillID != CommandSkillID && GQvGameData ? GQvGameData->GetMagicSkillData(SkillID, 1, 0) : nullptr;
    // A different skill is accepted if its data names the command's skill as related: with command
    // skill 100, skill 200 passes when its RelatedSkillID is 100.
    if (SkillID == 0 || SkillID == CommandSkillID || (Skill && Skill->RelatedSkillID == CommandSkillID))
        Running->SetUpHitTime(Milliseconds);
}

void NCMacroList::MacroNotifyToPickUp()
{
    if (NCMacro* Macro = FirstRunningMacro())
        Macro->NotifyToPickup();
}

void NCMacroList::MacroSetUpTarget()
{
    if (NCMacro* Macro = FirstRunningMacro())
        Macro->SetUpTarget();
}

void NCMacroList::MacroRefindCommandSkillID()
{
    for (NCMacro* Macro : m_Macros)
        Macro->RefindCommandSkillID();
}

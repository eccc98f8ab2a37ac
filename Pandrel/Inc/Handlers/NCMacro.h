// NCMacro: one of the player's macros, kept by the data manager's macro list: up to 12 entries
// (skill uses, actions, command lines, shortcut uses, item uses, delays) that a running macro
// executes one after another, one step per frame.
#pragma once

#include "Core.h"
#include "Chat/NConsoleCmdParser.h"
#include "Handlers/NCMacroItemTransition.h"

// One entry of a macro as the server sends it.
struct MacroRecordEntry
{
    // 1-based; 0 is taken as the first entry, a negative number is skipped.
    INT Number = 0;
    INT Kind = 0;
    INT ValueA = 0;
    INT ValueB = 0;
    FString Line;
};

// A macro as the server's macro list carries it.
struct MacroRecord
{
    static constexpr INT MaxEntries = 12;
    // The fixed byte layout of the record in the server's message.
    static constexpr INT ByteSize = 2180;

    MacroRecord() = default;
    explicit MacroRecord(INT InMacroID) : MacroID(InMacroID) {}

    // Reads the fixed layout (UTF-16 texts, little-endian numbers); 0, leaving Out as it was,
    // when Size is short of ByteSize. Texts stop at their terminator or their field's end.
    static UBOOL FromBytes(const BYTE* Data, INT Size, MacroRecord& Out);

    INT MacroID = 0;
    FString Name;
    FString Description;
    // Low 16 bits the icon number, high 16 bits the icon's skill id.
    DWORD IconWord = 0;
    // Entries beyond MaxEntries are not read.
    INT EntryCount = 0;
    MacroRecordEntry Entries[MaxEntries];
};

// One entry of a loaded macro.
struct NCMacroItem
{
    enum EKind : INT
    {
        KindSkill = 1,
        KindAction = 2,
        KindCommand = 3,
        KindShortcut = 4,
        KindItem = 5,
        KindDelay = 6,
    };
    static constexpr INT MaxLineLength = 80;

    NCMacroItem() { Clear(); }
    void Clear();

    INT Kind;
    // The item's server id (item entries).
    INT ItemValue;
    // Skill id, action id, shortcut position, hundredths of a second, or the id a command line
    // names.
    INT Value1;
    // Shortcut page, or whole seconds.
    INT Value2;
    // The command type of a command line; -1 for other kinds.
    INT CommandType;
    // Seconds the entry lasts; 0 waits for the game to report that it took effect.
    FLOAT Delay;
    FLOAT Elapsed;
    FString Line;
};

// The macro operations the game's answers feed and the macro window reads.
class PANDREL_API NCMacro
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT MaxCommands = MacroRecord::MaxEntries;
    static constexpr INT SkillIconNumber = 104;
    static constexpr INT NoCommand = -1;

    explicit NCMacro(const MacroRecord& Record) { SetMacro(Record); }
    ~NCMacro() { StopMacroExecution(); }
    NCMacro(const NCMacro&) = delete;
    NCMacro& operator=(const NCMacro&) = delete;

    // Loads the record: texts, icon (its texture name: the icon drawers load it by name),
    // entries; command lines are classified and their names resolved once here.
    void SetMacro(const MacroRecord& Record);
    // Resolves the skill of a skill-use line again after the player's skills changed.
    void RefindCommandSkillID();

    INT GetID() const { return m_nID; }
    const FString& GetName() const { return m_Name; }
    const FString& GetDescription() const { return m_Description; }
    const FString& GetAcronym() const { return m_Acronym; }
    const FString& GetIconTextureName() const { return m_IconTextureName; }
    INT GetIconNumber() const { return m_nIconNumber; }
    // The icon skill id as the server sent it (GetIconSkillID falls back to the first skill).
    INT GetStoredIconSkillID() const { return m_nIconSkillID; }
    INT GetCommandCount() const { return m_nCommandCount; }
    INT GetCurrentIndex() const { return m_nCurrentIndex; }
    const NCMacroItem& GetCommand(INT Index) const { return m_Commands[Index]; }
    UBOOL IsRunning() const { return m_bRunning; }
    UBOOL IsAutoRepeat() const { return m_bAutoRepeat; }
    UBOOL IsStarted() const { return m_bStarted; }
    UBOOL IsTextOnly() const { return m_bTextOnly; }
    INT GetCoolTimeCommandIndex() const { return m_nCoolTimeCommandIndex; }
    // The effect drawn over the macro's icon when its running entry changes.
    NCMacroItemTransition& GetTransition() { return m_Transition; }

    // Starts one run of the macro, or (SetAuto) runs it over and over.
    void SetUsed()
    {
        m_bRunning = 1;
        m_bStarted = 0;
    }
    void SetAuto()
    {
        SetUsed();
        m_bAutoRepeat = 1;
    }
    // Marks the macro as not running; the position and the repeat setting stay.
    void SetUnused()
    {
        m_bRunning = 0;
        m_bStarted = 0;
    }
    // Ends the run: back to the first entry, every wait cleared, repeat off.
    void StopMacroExecution();

    // One frame of a running macro: at most one entry is executed.
    void Tick(FLOAT DeltaSeconds);
    // Executes the entry; 1 done, -1 failed or out of range.
    INT ExecuteMacro(INT Index);
    // For an entry without a delay: 1 while it waits for the game's report, 0 to go on.
    INT IsSuspend(INT Index);

    // The game's reports on the current entry: a skill's hit time in milliseconds, an item
    // picked up, a target selected.
    void SetUpHitTime(INT Milliseconds);
    void NotifyToPickup();
    void SetUpTarget();

    // The id and kind (2 skill, 3 action, or a shortcut's type) the entry uses; whether the id is
    // non-zero. Outputs stay as given where the entry names nothing.
    UBOOL GetMacroItem(INT Index, INT& OutID, INT& OutKind);
    // The entry written back as a command line; empty outside the count.
    FString GetMacroCommand(INT Index) const;
    INT GetIconSkillID() const;
    INT GetProgressIndex() const;
    FLOAT GetCommandDelay(INT Index) const;
    // Whether the macro's cool time is shown from this entry.
    UBOOL IsCurrentCommand(INT Index) const;
    // The social animation type of an action in the posture (0 standing, 1 sitting); -1 none.
    static INT LAE_TO_SAT(INT ActionID, BYTE Posture);

private:
    void MacroCommandPreParsing(INT Index);
    // The id a command line names by its words; 0 when it resolves nothing.
    INT ResolveSkillName(INT Index);
    void MarkCoolTimeCommand(INT Index);
    // The slot a shortcut-use line names, parsed again; 0 when the line gives no page and position.
    UBOOL ParseShortcutLine(INT Index, INT& Page, INT& Position);
    // A slot that holds a macro stops every macro and tells the player; -1 for an empty slot, 1
    // for a macro, 0 otherwise.
    static INT ShortcutSlotKind(INT Page, INT Position, INT& Type, INT& ClassID);
    // Whether a shortcut slot makes the entry wait: 1 for a skill; a macro stops this one.
    INT IsSuspendOnSlot(INT Page, INT Position);
    // The pawn's social animation time of the type when it is positive; -1 without a pawn.
    INT ApplySocialAnimDelay(NCMacroItem& Item, INT ActionOrType);
    INT ExecuteCommandLine(INT Index);
    INT ExecuteShortcut(NCMacroItem& Item);
    INT IsSuspendTarget(const NCMacroItem& Item);
    void Advance(INT Index);
    // The slot's class id and type into the outputs; untouched for an empty slot.
    static void ReadSlot(INT Page, INT Position, INT& OutID, INT& OutKind);
    // The entry the game's reports act on; null once the last entry is done.
    NCMacroItem* ReportedItem();

    NCMacroItemTransition m_Transition;
    INT m_nID = 0;
    INT m_nIconNumber = 0;
    INT m_nCommandCount = 0;
    INT m_nCurrentIndex = 0;
    NCMacroItem m_Commands[MaxCommands];
    FString m_Name;
    FString m_Description;
    FString m_Acronym;
    FString m_IconTextureName;
    NConsoleCmdParser m_Parser;
    UBOOL m_bRunning = 0;
    UBOOL m_bAutoRepeat = 0;
    UBOOL m_bStarted = 0;
    UBOOL m_bTextOnly = 0;
    INT m_nCoolTimeCommandIndex = NoCommand;
    INT m_nIconSkillID = 0;
    INT m_nFirstSkillID = 0;
};

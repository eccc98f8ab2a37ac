/*
 * Turns a macro's server record into entries and plays them one after another. FromBytes unpacks
 * the record, SetMacro fills m_Commands and parses the typed lines, then Tick moves
 * m_nCurrentIndex along through ExecuteMacro and Advance. An entry with a positive Delay ends by
 * time; one with a zero Delay ends once IsSuspend no longer holds it. Reports from the game, such
 * as SetUpHitTime, change the Delay of the current entry. All methods share one m_Parser, which
 * keeps its place in the last line it was given, so GetCommandType must see a line before its
 * arguments are read.
 */
#include "Handlers/NCMacro.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCMacroGameServices.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>

namespace
{
// Command types of the lines a macro treats on its own.
constexpr INT SkillUseFirst = 24;
constexpr INT SkillUseLast = 26;
constexpr INT ShortcutUseFirst = 27;
constexpr INT ShortcutUseLast = 29;
constexpr INT ActionUse = 160;
constexpr INT ActionUseAlso = 161;
constexpr INT TargetByName = 12;
constexpr INT TargetAwaited = 13;
constexpr INT PickUp = 14;
constexpr INT TargetOfSelected = 15;
constexpr INT TargetAwaitedAlso = 165;
// The engine's command strings used to write entries back.
constexpr INT SkillUseString = 24;
constexpr INT ShortcutUseString = 27;
constexpr INT DelayString = 76;

// Shortcut types of a slot.
constexpr INT SlotSkill = 2;
constexpr INT SlotAction = 3;
constexpr INT SlotMacro = 4;
constexpr INT SlotSkillOther = 7;

// Both limits are zero-based and inclusive, giving 22 pages of 12 positions. The 12 must agree
// with the multiplier in ExecuteShortcut.
constexpr INT LastShortcutPage = 21;
constexpr INT LastShortcutPosition = 11;
constexpr INT MaxNameLength = 12;
constexpr INT MaxDescriptionLength = 32;
constexpr INT IconCount = 64;
// The time an entry gets unless its execution or a report from the game sets another, and the
// longest time for a chat line.
constexpr FLOAT StepSeconds = 1.f;

UBOOL IsSkillUse(INT Type)
{
    return Type >= SkillUseFirst && Type <= SkillUseLast;
}

UBOOL IsShortcutUse(INT Type)
{
    return Type >= ShortcutUseFirst && Type <= ShortcutUseLast;
}

// The command types whose entry lasts as long as the player's social animation.
UBOOL IsSocialAnimCommand(INT Type)
{
    switch (Type)
    {
    case 4: case 5: case 14: case 19: case 21: case 22: case 23: case 39:
    case 46: case 47: case 48: case 49: case 50: case 51:
    case 54: case 55: case 56: case 57: case 116: case 163:
        return 1;
    default:
        return 0;
    }
}

NCDataManager* DataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}

// Null while there is no console window, as with DataManager. A non-null result therefore also
// proves GConsoleWnd is set, and ExecuteMacro and ShortcutSlotKind use it on that ground.
NCMacroGameServices* Services()
{
    return GConsoleWnd ? GConsoleWnd->GetMacroGameServices() : nullptr;
}

UBOOL IsToggleSkill(INT SkillID)
{
    return NMagicSkillDataManager::GetObjPtr()->IsToggleSkill(SkillID, 1, 0);
}

INT ActionIDByName(const FString& Name)
{
    // 0 stands for "no such action", so MacroCommandPreParsing leaves an entry with an unknown
    // name without an ID.
    if (!GQvGameData || Name.IsEmpty())
        return 0;
    for (const auto& Pair : GQvGameData->GetActionTable())
    {
        if (Pair.Value.Name == Name)
            return Pair.Value.ActionID;
    }
    return 0;
}

// Readers of the server's fixed record: little-endian numbers, UTF-16 texts cut at their
// terminator or at the most characters kept.
INT ReadInt32(const BYTE* At)
{
    // Each byte is widened to DWORD before the shift, so a high byte of 0x80 or more never shifts
    // into the sign bit of an int. Bytes 10 27 00 00 in hex give 10000.
    return static_cast<INT>(static_cast<DWORD>(At[0]) | static_cast<DWORD>(At[1]) << 8 |
                            static_cast<DWORD>(At[2]) << 16 | static_cast<DWORD>(At[3]) << 24);
}

FString ReadText(const BYTE* At, INT MaxChars)
{
    FString Text;
    for (INT Index = 0; Index < MaxChars; ++Index)
    {
        const TCHAR Ch = static_cast<TCHAR>(At[Index * 2] | At[Index * 2 + 1] << 8);
        if (!Ch)
            break;
        Text += Ch;
    }
    return Text;
}
}

// Out is written only at the end, so a null or short buffer leaves the caller's record as it was.
// The reads use fixed offsets with no other size check, so ByteSize has to cover the last possible
// entry.
UBOOL MacroRecord::FromBytes(const BYTE* Data, INT Size, MacroRecord& Out)
{
    if (!Data || Size < ByteSize)
        return 0;
    MacroRecord Record;
    Record.MacroID = ReadInt32(Data);
    Record.Name = ReadText(Data + 4, MaxNameLength);
    Record.Description = ReadText(Data + 30, MaxDescriptionLength);
    Record.IconWord = static_cast<DWORD>(ReadInt32(Data + 108));
    // The count is one signed byte: 0xFF reads as -1 and becomes 0, and a count above MaxEntries
    // is cut to it, which keeps the loop inside Entries.
    Record.EntryCount = std::clamp<INT>(static_cast<signed char>(Data[112]), 0, MaxEntries);
    for (INT Index = 0; Index < Record.EntryCount; ++Index)
    {
        // Entries are 172 bytes apart after a 116-byte head, so the entry at index 2 starts at
        // byte 460.
        const BYTE* Entry = Data + 116 + 172 * Index;
        MacroRecordEntry& Target = Record.Entries[Index];
        Target.Number = static_cast<signed char>(Entry[0]);
        Target.Kind = static_cast<signed char>(Entry[1]);
        Target.ValueA = ReadInt32(Entry + 4);
        Target.ValueB = static_cast<signed char>(Entry[8]);
        Target.Line = ReadText(Entry + 10, NCMacroItem::MaxLineLength);
    }
    Out = Record;
    return 1;
}

void NCMacroItem::Clear()
{
    Kind = 0;
    ItemValue = 0;
    Value1 = 0;
    Value2 = 0;
    // -1 lies outside every command range tested here. Entries that are not typed lines keep it,
    // so IsSkillUse and IsShortcutUse are false for them.
    CommandType = -1;
    Delay = 0.f;
    Elapsed = 0.f;
    Line.Empty();
}

// Loading.

void NCMacro::SetMacro(const MacroRecord& Record)
{
    m_nID = Record.MacroID;
    m_Name = Record.Name.Left(MaxNameLength);
    m_Description = Record.Description.Left(MaxDescriptionLength);
    m_Acronym = m_Name.Left(4);
    // The low half of the word is the icon and the high half a skill ID: 0x00640003 gives icon 3,
    // drawn with texture MACRO_ICON4, and skill 100. An icon number of 64 or more falls back to
    // SkillIconNumber.
    m_nIconNumber = static_cast<INT>(Record.IconWord & 0xFFFF);
    if (m_nIconNumber >= IconCount)
        m_nIconNumber = SkillIconNumber;
    m_nIconSkillID = static_cast<INT>(Record.IconWord >> 16);
    m_nFirstSkillID = 0;
    m_nCommandCount = std::clamp(Record.EntryCount, 0, MaxCommands);
    m_nCoolTimeCommandIndex = NoCommand;
    for (NCMacroItem& Item : m_Commands)
        Item.Clear();
    for (INT Index = 0; Index < m_nCommandCount; ++Index)
    {
        const MacroRecordEntry& Entry = Record.Entries[Index];
        // Numbers count from one, so number 3 fills slot 2; a 0 also goes to slot 0. Negative
        // numbers and those past the last slot are skipped, and their entries are lost.
        const INT Slot = Entry.Number >= 1 ? Entry.Number - 1 : Entry.Number;
        if (Slot < 0 || Slot >= MaxCommands)
            continue;
        NCMacroItem& Item = m_Commands[Slot];
        Item.Kind = Entry.Kind;
        switch (Entry.Kind)
        {
        case NCMacroItem::KindSkill:
        case NCMacroItem::KindAction:
            Item.Value1 = Entry.ValueA;
            break;
        case NCMacroItem::KindCommand:
            Item.Line = Entry.Line.Left(NCMacroItem::MaxLineLength);
            MacroCommandPreParsing(Slot);
            break;
        case NCMacroItem::KindShortcut:
        case NCMacroItem::KindDelay:
            // Here ValueA goes to Value2 and ValueB to Value1. A shortcut then holds its page in
            // Value2 and position in Value1, a delay its whole seconds and hundredths.
            Item.Value2 = Entry.ValueA;
            Item.Value1 = Entry.ValueB;
            break;
        case NCMacroItem::KindItem:
            Item.ItemValue = Entry.ValueA;
            break;
        default:
            break;
        }
        // Has to follow the switch, which fills Value1 and CommandType. A skill line whose name
        // was not found still has Value1 at 0, so the next skill entry can become the first skill.
        if ((Item.Kind == NCMacroItem::KindSkill || IsSkillUse(Item.CommandType)) && m_nFirstSkillID == 0)
            m_nFirstSkillID = Item.Value1;
    }
    // Stays 1 only if every entry is a plain chat line; Tick then refuses to repeat the macro.
    m_bTextOnly = 1;
    for (INT Index = 0; Index < m_nCommandCount; ++Index)
    {
        if (m_Commands[Index].Kind != NCMacroItem::KindCommand || m_Commands[Index].CommandType != ChatCommandPlainChat)
            m_bTextOnly = 0;
    }
    m_IconTextureName = FString::Printf(TEXT("QvUI.MacroWnd.MACRO_ICON%d"), m_nIconNumber + 1);
}

// Stores what the line means once, so later steps need only CommandType and the values. A name or
// slot that cannot be resolved returns early: the command type stays, the values stay 0 and the
// entry is not considered for the cool time mark.
void NCMacro::MacroCommandPreParsing(INT Index)
{
    NCMacroItem& Item = m_Commands[Index];
    Item.CommandType = m_Parser.GetCommandType(*Item.Line);
    if (IsSkillUse(Item.CommandType))
    {
        const INT SkillID = ResolveSkillName(Index);
        if (SkillID <= 0)
            return;
        Item.Value1 = SkillID;
    }
    else if (IsShortcutUse(Item.CommandType))
    {
        INT Page = 0;
        INT Position = 0;
        // The casts to UINT make a negative page or position a huge number, so one comparison
        // rejects both ends of the range.
        if (!m_Parser.GetNextTokensToShortcutID(Page, Position) || static_cast<UINT>(Page) > LastShortcutPage ||
            static_cast<UINT>(Position) > LastShortcutPosition)
            return;
        Item.Value1 = Position;
        Item.Value2 = Page;
    }
    else if (Item.CommandType == ActionUse || Item.CommandType == ActionUseAlso)
    {
        const INT ActionID = ActionIDByName(m_Parser.GetRemainStrPDV(0));
        if (ActionID == 0)
            return;
        Item.Value1 = ActionID;
    }
    else
        return;
    MarkCoolTimeCommand(Index);
}

// The parser stands behind the command word of the entry's line.
INT NCMacro::ResolveSkillName(INT Index)
{
    // Sets the parser back to just after the command word, whatever line it read last;
    // GetRemainStrPDV then yields the skill name.
    m_Parser.GetCommandType(*m_Commands[Index].Line);
    const FString Name = m_Parser.GetRemainStrPDV(0);
    const NCDataManager* Data = DataManager();
    return Data ? Data->GetCurrentSkillID(Name) : 0;
}

void NCMacro::MarkCoolTimeCommand(INT Index)
{
    // The first tagged line wins, and later tags are ignored until the index is set back to
    // NoCommand.
    if (m_nCoolTimeCommandIndex == NoCommand && m_Parser.HasCooltimeTag(*m_Commands[Index].Line))
        m_nCoolTimeCommandIndex = Index;
}

// Looks up again the skill names that gave no ID before; IDs already found are kept. The first
// skill and the cool time mark are rebuilt from nothing, as a newly found ID may come earlier in
// the macro than the old first skill.
void NCMacro::RefindCommandSkillID()
{
    m_nFirstSkillID = 0;
    m_nCoolTimeCommandIndex = NoCommand;
    for (INT Index = 0; Index < MaxCommands; ++Index)
    {
        NCMacroItem& Item = m_Commands[Index];
        if (Item.Kind == NCMacroItem::KindCommand && IsSkillUse(Item.CommandType))
        {
            if (Item.Value1 == 0)
            {
                const INT SkillID = ResolveSkillName(Index);
                if (SkillID > 0)
                    Item.Value1 = SkillID;
            }
            MarkCoolTimeCommand(Index);
        }
        else if (Item.Kind != NCMacroItem::KindSkill)
            continue;
        if (m_nFirstSkillID == 0)
            m_nFirstSkillID = Item.Value1;
    }
}

// Running.

void NCMacro::StopMacroExecution()
{
    // Delays left from this run would make the next one time its first entry wrongly: Tick starts
    // entry 0 without setting its Delay, so it has to be 0 here.
    for (NCMacroItem& Item : m_Commands)
    {
        Item.Delay = 0.f;
        Item.Elapsed = 0.f;
    }
    m_nCurrentIndex = 0;
    m_bStarted = 0;
    m_bRunning = 0;
    m_bAutoRepeat = 0;
}

void NCMacro::Tick(FLOAT DeltaSeconds)
{
    const INT Index = m_nCurrentIndex;
    if (Index < m_nCommandCount && Index < MaxCommands)
    {
        if (Index == 0 && !m_bStarted)
        {
            // A run waits for, or (once) is refused by, the cool time of its first entry.
            INT ID = 0;
            // Both start at 0 because GetMacroItem leaves them untouched for some entries, such as
            // chat lines. ID then stays 0 and no cool time is asked for.
            INT Kind = 0;
            GetMacroItem(0, ID, Kind);
            const NCDataManager* Data = DataManager();
            if (ID > 0 && Data && Data->IsCoolTimeProgressing(ID, Kind))
            {
                if (!m_bAutoRepeat)
                    StopMacroExecution();
                return;
            }
            ExecuteMacro(0);
            m_bStarted = 1;
            return;
        }
        NCMacroItem& Item = m_Commands[Index];
        Item.Elapsed += DeltaSeconds;
        UBOOL bDone = 0;
        // Elapsed must exceed Delay, not just reach it. IsSuspend is asked only at a Delay of
        // exactly 0, which is how entry 0 of a fresh run begins and what some entries set for
        // themselves when executed.
        if (Item.Delay > 0.f)
            bDone = Item.Elapsed > Item.Delay;
        else if (Item.Delay == 0.f)
            bDone = !IsSuspend(Index);
        // An entry that stopped the macro while it waited executes nothing more.
        if (bDone && m_bRunning)
            Advance(Index);
        return;
    }
    if (m_bRunning && m_bAutoRepeat && m_nCommandCount > 0)
    {
        // Advance has already put the last entry's Delay back to 0, so this wait normally ends on
        // the first tick with a positive DeltaSeconds.
        NCMacroItem& Last = m_Commands[m_nCommandCount - 1];
        Last.Elapsed += DeltaSeconds;
        if (Last.Elapsed <= Last.Delay)
            return;
        if (m_bTextOnly)
        {
            // Chat lines said over and over are refused.
            if (NCDataManager* Data = DataManager())
                Data->MacroStopAllExecution();
            if (GConsoleWnd)
                GConsoleWnd->AddSystemMessage(TextMacroRepeatMessage);
            return;
        }
        // m_bStarted stays 1, so the next round skips the cool time test at the top. Entry 0 also
        // gets a full step here, where a fresh start leaves its Delay at 0.
        m_nCurrentIndex = 0;
        m_Commands[0].Delay = StepSeconds;
        ExecuteMacro(0);
        return;
    }
    // Reached after the last entry of a macro that does not repeat, and at once for a macro with
    // no entries.
    m_bRunning = 0;
    m_nCurrentIndex = 0;
    m_bStarted = 0;
}

void NCMacro::Advance(INT Index)
{
    m_Commands[Index].Elapsed = 0.f;
    m_Commands[Index].Delay = 0.f;
    m_nCurrentIndex = Index + 1;
    if (m_nCurrentIndex < m_nCommandCount)
    {
        // The default is set before the call because ExecuteMacro may replace it. An entry that
        // fails with -1 keeps it, so a failed step costs one second and the macro goes on.
        m_Commands[m_nCurrentIndex].Delay = StepSeconds;
        ExecuteMacro(m_nCurrentIndex);
    }
}

// Returns 1 if the entry was carried out and -1 if it could not be. Tick and Advance ignore the
// result; what steers them is the Delay left in the entry.
INT NCMacro::ExecuteMacro(INT Index)
{
    guard(NCMacro::ExecuteMacro);
    if (Index < 0 || Index >= m_nCommandCount)
        return -1;
    NCMacroItem& Item = m_Commands[Index];
    switch (Item.Kind)
    {
    case NCMacroItem::KindSkill:
        if (NCMacroGameServices* Game = Services())
            Game->ProcessMacroUseSkill(Item.Value1, GConsoleWnd->IsPKMode(), GConsoleWnd->IsStandingAttack());
        // With a zero Delay a skill is held by IsSuspend until SetUpHitTime gives it a time. A
        // toggle skill gets one second instead, so it moves on without that report.
        if (IsToggleSkill(Item.Value1))
            Item.Delay = StepSeconds;
        return 1;
    case NCMacroItem::KindAction:
        return ApplySocialAnimDelay(Item, Item.Value1);
    case NCMacroItem::KindCommand:
        return ExecuteCommandLine(Index);
    case NCMacroItem::KindShortcut:
        return ExecuteShortcut(Item);
    case NCMacroItem::KindItem:
    {
        // An entry that names no item asks for nothing.
        NCMacroGameServices* Game = Services();
        if (Item.ItemValue == 0 || !Game)
            return -1;
        Game->RequestUseItem(Item.ItemValue);
        return 1;
    }
    case NCMacroItem::KindDelay:
        // Value2 is whole seconds and Value1 hundredths: 2 and 50 give 2.5 seconds. With both at 0
        // the entry ends on the next tick.
        Item.Delay = static_cast<FLOAT>(Item.Value2) + static_cast<FLOAT>(Item.Value1) / 100.f;
        return 1;
    default:
        return -1;
    }
    unguard;
}

INT NCMacro::ApplySocialAnimDelay(NCMacroItem& Item, INT ActionOrType)
{
    const APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
    if (!Pawn)
        return -1;
    // LAE_TO_SAT gives -1 for an ID it does not list. Without a positive duration the entry keeps
    // the Delay it came with.
    const FLOAT Duration = Pawn->GetSocialAnimDuration(LAE_TO_SAT(ActionOrType, Pawn->Posture));
    if (Duration > 0.f)
        Item.Delay = Duration;
    return 1;
}

INT NCMacro::ExecuteCommandLine(INT Index)
{
    NCMacroItem& Item = m_Commands[Index];
    NCParam Param;
    Param.AddParam(TEXT("Command"), Item.Line);
    // The line itself is carried out through this event; the rest of the method mainly settles how
    // long the entry lasts.
    ExecuteUIEvent(MacroCommandLineEvent, Param.GetText());
    const INT Type = Item.CommandType;
    if (IsSkillUse(Type))
    {
        if (IsToggleSkill(Item.Value1))
            Item.Delay = StepSeconds;
    }
    else if (IsShortcutUse(Type))
    {
        INT Page = 0;
        INT Position = 0;
        INT SlotType = 0;
        INT ClassID = 0;
        // A result of 1 means the slot holds another macro, for which ShortcutSlotKind has already
        // shown its message.
        if (ParseShortcutLine(Index, Page, Position) && ShortcutSlotKind(Page, Position, SlotType, ClassID) == 1)
        {
            if (NCDataManager* Data = DataManager())
                Data->MacroSetUsedAll();
        }
    }
    else if (IsSocialAnimCommand(Type))
        return ApplySocialAnimDelay(Item, Type);
    else if (Type == ChatCommandPlainChat)
    {
        // A chat line lasts as long as it takes to read (a fifth of a second a character, at
        // most one second) when another chat line follows or it is the macro's only entry.
        Item.Delay = 0.f;
        const UBOOL bNextIsChat = Index + 1 < MaxCommands && m_Commands[Index + 1].Kind == NCMacroItem::KindCommand &&
                                  m_Commands[Index + 1].CommandType == ChatCommandPlainChat;
        // "Hey" has 3 characters and lasts 0.6 seconds; from 5 characters on the limit of one
        // second applies. A chat line before some other kind of entry keeps a Delay of 0 and ends
        // on the next tick.
        if (m_nCommandCount == 1 || bNextIsChat)
            Item.Delay = std::min(static_cast<FLOAT>(Item.Line.Len()) / 5.f, StepSeconds);
    }
    return 1;
}

INT NCMacro::ExecuteShortcut(NCMacroItem& Item)
{
    INT Type = 0;
    INT ClassID = 0;
    const INT Slot = ShortcutSlotKind(Item.Value2, Item.Value1, Type, ClassID);
    // Going on only with 0 also guarantees that GConsoleWnd and Services() are set, so neither is
    // tested again below.
    if (Slot != 0)
        return -1;
    if (Type == SlotAction)
    {
        if (!GConsoleWnd->GetPlayerSelfPawn())
            return -1;
        // One second is the fallback, replaced by the animation's length if that is known. A
        // SlotSkill slot keeps the Delay it came with; other types are set to 0, which leaves
        // SlotSkillOther waiting in IsSuspend.
        Item.Delay = StepSeconds;
        ApplySocialAnimDelay(Item, ClassID);
    }
    else if (Type != SlotSkill)
        Item.Delay = 0.f;
    // Slots are numbered straight through all pages: page 2, position 3 is slot 27.
    Services()->UseShortcut(Item.Value2 * 12 + Item.Value1, 0, 0);
    return 1;
}

// Returns -1 if the slot is out of range or cannot be read, 0 if it can be used and 1 if it holds
// a macro. The range is tested before GetShortcutSlot is called, and Type and ClassID count only
// when the result is not -1.
INT NCMacro::ShortcutSlotKind(INT Page, INT Position, INT& Type, INT& ClassID)
{
    NCMacroGameServices* Game = Services();
    if (!Game || static_cast<UINT>(Page) > LastShortcutPage || static_cast<UINT>(Position) > LastShortcutPosition ||
        !Game->GetShortcutSlot(Page, Position, Type, ClassID))
        return -1;
    if (Type != SlotMacro)
        return 0;
    // A macro may not use a macro.
    GConsoleWnd->ShowMessageDialogBox(MacroInMacroMessage);
    return 1;
}

UBOOL NCMacro::ParseShortcutLine(INT Index, INT& Page, INT& Position)
{
    m_Parser.GetCommandType(*m_Commands[Index].Line);
    return m_Parser.GetNextTokensToShortcutID(Page, Position);
}

// Returns 1 while the entry must go on waiting. Tick calls it on every tick at a Delay of 0, so
// shortcut slots and targets are looked up afresh each time.
INT NCMacro::IsSuspend(INT Index)
{
    if (Index < 0 || Index >= MaxCommands)
        return 0;
    const NCMacroItem& Item = m_Commands[Index];
    switch (Item.Kind)
    {
    case NCMacroItem::KindSkill:
        return 1;
    case NCMacroItem::KindShortcut:
        return IsSuspendOnSlot(Item.Value2, Item.Value1);
    case NCMacroItem::KindCommand:
        break;
    default:
        return 0;
    }
    switch (Item.CommandType)
    {
    case TargetByName:
    case TargetOfSelected:
        return IsSuspendTarget(Item);
    case TargetAwaited:
    case PickUp:
    case TargetAwaitedAlso:
        return 1;
    default:
        break;
    }
    if (IsSkillUse(Item.CommandType))
        return 1;
    INT Page = 0;
    INT Position = 0;
    if (IsShortcutUse(Item.CommandType) && ParseShortcutLine(Index, Page, Position))
        return IsSuspendOnSlot(Page, Position);
    return 0;
}

INT NCMacro::IsSuspendOnSlot(INT Page, INT Position)
{
    INT Type = 0;
    INT ClassID = 0;
    switch (ShortcutSlotKind(Page, Position, Type, ClassID))
    {
    case 1:
        // The slot may have been given a macro while this entry waited. Stopping clears
        // m_bRunning, which keeps Tick from advancing on the 0 returned here.
        StopMacroExecution();
        return 0;
    case 0:
        return Type == SlotSkill || Type == SlotSkillOther;
    default:
        return 0;
    }
}

// A target line waits until the creature it names is the selected one.
INT NCMacro::IsSuspendTarget(const NCMacroItem& Item)
{
    if (!GConsoleWnd || !GConsoleWnd->GetEngine())
        return 1;
    // Stays 0 if no creature is found; the entry then waits unless the selected ID is 0 as well.
    INT Wanted = 0;
    if (Item.CommandType == TargetByName)
    {
        m_Parser.GetCommandType(*Item.Line);
        const User* Found = GConsoleWnd->GetUserDataInfo(*m_Parser.GetRemainStrPDV(0));
        if (Found && Found->Pawn)
            Wanted = Found->ID;
    }
    else
    {
        const User* Selected = GConsoleWnd->GetSelectedUser();
        // Follows the selected creature to the one it is aiming at. That one is looked up among
        // the users first, then among the network handler's objects.
        const APawn* Aimed = Selected && Selected->Pawn ? Selected->Pawn->StateTarget : nullptr;
        if (const User* Found = Aimed ? GConsoleWnd->GetUserDataInfo(Aimed->ObjectID) : nullptr)
            Wanted = Found->ID;
        else if (const APawn* Object = Aimed ? GConsoleWnd->GetEngine()->GetNetworkHandler()->FindObject(Aimed->ObjectID) : nullptr)
            Wanted = Object->ObjectID;
    }
    if (GConsoleWnd->GetSelectedCreatureID() != Wanted)
        return 1;
    if (NCDataManager* Data = DataManager())
        Data->MacroSetUpTarget();
    return 0;
}

// The game's reports.

NCMacroItem* NCMacro::ReportedItem()
{
    // Null once the index has passed the last entry, so a late report changes nothing.
    return m_nCurrentIndex < m_nCommandCount ? &m_Commands[m_nCurrentIndex] : nullptr;
}

void NCMacro::SetUpHitTime(INT Milliseconds)
{
    if (NCMacroItem* Item = ReportedItem())
    {
        // The count restarts because the hit time runs from the report, not from the start of the
        // entry. 1500 milliseconds give a Delay of 1.51, and a hit time of 0 still gives a
        // positive Delay, so the entry ends by time.
        Item->Elapsed = 0.f;
        Item->Delay = static_cast<FLOAT>(Milliseconds) / 1000.f + 0.01f;
    }
}

void NCMacro::NotifyToPickup()
{
    NCMacroItem* Item = ReportedItem();
    // Elapsed is left alone, so an entry that has already waited over a second ends on the next
    // tick.
    if (Item && Item->Kind == NCMacroItem::KindCommand && Item->CommandType == PickUp)
        Item->Delay = StepSeconds;
}

void NCMacro::SetUpTarget()
{
    NCMacroItem* Item = ReportedItem();
    if (!Item || Item->Kind != NCMacroItem::KindCommand)
        return;
    const INT Type = Item->CommandType;
    // Any small positive value would do: it takes the entry out of the IsSuspend branch, and the
    // time already waited normally exceeds it on the next tick.
    if (Type == TargetByName || Type == TargetAwaited || Type == TargetOfSelected || Type == TargetAwaitedAlso)
        Item->Delay = 0.001f;
}

// Queries.

UBOOL NCMacro::GetMacroItem(INT Index, INT& OutID, INT& OutKind)
{
    if (Index < 0 || Index >= m_nCommandCount)
        return 0;
    const NCMacroItem& Item = m_Commands[Index];
    // These defaults serve the shortcut kind; ParseShortcutLine replaces them for a typed line.
    // Lines of other types and slots that cannot be read leave the outputs as they came in, so
    // callers must pass zeros.
    INT Page = Item.Value2;
    INT Position = Item.Value1;
    switch (Item.Kind)
    {
    case NCMacroItem::KindSkill:
        OutID = Item.Value1;
        OutKind = SlotSkill;
        break;
    case NCMacroItem::KindCommand:
        if (IsSkillUse(Item.CommandType) || Item.CommandType == ActionUse || Item.CommandType == ActionUseAlso)
        {
            OutID = Item.Value1;
            OutKind = IsSkillUse(Item.CommandType) ? SlotSkill : SlotAction;
        }
        else if (IsShortcutUse(Item.CommandType) && ParseShortcutLine(Index, Page, Position))
            ReadSlot(Page, Position, OutID, OutKind);
        break;
    case NCMacroItem::KindShortcut:
        ReadSlot(Page, Position, OutID, OutKind);
        break;
    default:
        OutID = 0;
        OutKind = 0;
        break;
    }
    return OutID != 0;
}

void NCMacro::ReadSlot(INT Page, INT Position, INT& OutID, INT& OutKind)
{
    NCMacroGameServices* Game = Services();
    INT Type = 0;
    INT ClassID = 0;
    if (Game && static_cast<UINT>(Page) <= LastShortcutPage && static_cast<UINT>(Position) <= LastShortcutPosition &&
        Game->GetShortcutSlot(Page, Position, Type, ClassID))
    {
        OutID = ClassID;
        OutKind = Type;
    }
}

FString NCMacro::GetMacroCommand(INT Index) const
{
    if (Index < 0 || Index >= m_nCommandCount || !GQvGameData)
        return FString();
    const NCMacroItem& Item = m_Commands[Index];
    switch (Item.Kind)
    {
    case NCMacroItem::KindSkill:
    {
        const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetMSName(Item.Value1, 1, 0) : nullptr;
        return FString::Printf(TEXT("/%s %s"), GQvGameData->GetCommandString(SkillUseString), Name ? Name : TEXT(""));
    }
    case NCMacroItem::KindAction:
    {
        const FQvActionData* Action = GQvGameData->GetActionData(Item.Value1);
        return FString::Printf(TEXT("/%s"), Action ? *Action->Name : TEXT(""));
    }
    case NCMacroItem::KindCommand:
        return Item.Line;
    case NCMacroItem::KindShortcut:
        // Pages and positions are written counting from one: page 0, position 4 becomes "1 5".
        return FString::Printf(TEXT("/%s %d %d"), GQvGameData->GetCommandString(ShortcutUseString), Item.Value2 + 1,
                               Item.Value1 + 1);
    case NCMacroItem::KindDelay:
        // 3 and 25 are written as "3.25"; without hundredths a plain "3" is written.
        if (Item.Value1)
            return FString::Printf(TEXT("/%s %.2f"), GQvGameData->GetCommandString(DelayString),
                                   static_cast<DOUBLE>(Item.Value2) + static_cast<DOUBLE>(Item.Value1) / 100.0);
        return FString::Printf(TEXT("/%s %d"), GQvGameData->GetCommandString(DelayString), Item.Value2);
    default:
        return FString();
    }
}

INT NCMacro::GetIconSkillID() const
{
    // A skill given in the record comes before the icon. Otherwise only SkillIconNumber shows a
    // skill, the macro's first, and other icons give 0.
    if (m_nIconSkillID)
        return m_nIconSkillID;
    return m_nIconNumber == SkillIconNumber ? m_nFirstSkillID : 0;
}

INT NCMacro::GetProgressIndex() const
{
    // A repeating macro that waits past its last entry is shown at its start, not as finished.
    if (m_bAutoRepeat && m_nCurrentIndex >= m_nCommandCount)
        return 0;
    return std::min(m_nCommandCount, m_nCurrentIndex);
}

FLOAT NCMacro::GetCommandDelay(INT Index) const
{
    return Index >= 0 && Index < m_nCommandCount ? m_Commands[Index].Delay : 0.f;
}

UBOOL NCMacro::IsCurrentCommand(INT Index) const
{
    if (m_bAutoRepeat)
        return 0;
    // Without a tagged line every index passes; with one, only that line does. A repeating macro
    // passes none.
    return m_nCoolTimeCommandIndex == NoCommand || Index == m_nCoolTimeCommandIndex;
}

// Posture matters only for ID 0; the other IDs map the same way in any posture.
INT NCMacro::LAE_TO_SAT(INT ActionID, BYTE Posture)
{
    switch (ActionID)
    {
    case 0: return Posture == 0 ? 1 : Posture == 1 ? 0 : -1;
    case 12: return 2;
    case 13: return 3;
    case 14: return 4;
    case 24: return 6;
    case 25: return 5;
    case 26: return 7;
    case 29: return 8;
    case 30: return 9;
    case 31: return 10;
    case 33: return 11;
    case 34: return 12;
    case 35: return 13;
    case 62: return 14;
    case 66: return 15;
    case 89: return 21;
    default: return -1;
    }
}

/*
 * Measures how long named pieces of work take, in milliseconds, and reports the results as
 * coloured chat lines. A caller adds a name, keeps the returned index, switches the entry on and
 * then brackets the work with start and end; printing reports the entries that have a count and
 * switches those off again. Packet timing is built on the same entries: a packet is timed only
 * while both its category and its own check are on. Packets can also be toggled by name, which
 * looks the text up in the user packet tables.
 */
#include "Tools/NCTimeMeasureManager.h"

#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "PacketTables.h"
#include "Time.h"

namespace
{
// Names keep at most this many characters (a 30-character buffer with its
// terminator).
constexpr INT TimeMeasureNameLength = 29;
// Packet names are matched by at most this many characters (a 16-character
// buffer).
constexpr INT TimeMeasureLookupLength = 15;
constexpr INT TimeMeasurePlain = 1;
constexpr INT TimeMeasureColored = 3;
constexpr DWORD TimeMeasureCountColor = 0xFFFFFF00;
constexpr DWORD TimeMeasureAverageColor = 0xFF00FFFF;
constexpr DWORD TimeMeasureTotalColor = 0xFF00FF00;
constexpr DWORD TimeMeasureNameColor = 0xFFFFFF00;

NCChatManager* TimeMeasureChat()
{
    return GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
}

void TimeMeasurePiece(NCChatManager& Chat, const FString& Text, DWORD Color = 0)
{
    // A colour of zero means no colour, so the piece falls back to the plain style.
    Chat.AddStyledMessage(Text, Color ? TimeMeasureColored : TimeMeasurePlain, Color, 0);
}

void TimeMeasureOnOffPiece(NCChatManager& Chat, UBOOL bOn)
{
    FString Text;
    DWORD Color = 0;
    NCChatManager::GetOnOffStrAndColor(bOn, Text, Color);
    TimeMeasurePiece(Chat, Text, Color);
}

// The index of the first table name containing Text, or -1.
INT TimeMeasureFindInTable(const TCHAR* const* Names, INT Size, const FString& Text)
{
    for (INT Index = 0; Names && Index < Size; ++Index)
        if (Names[Index] && appStrfind(Names[Index], *Text))
            return Index;
    return -1;
}
}

void NCTimeMeasureManager::FTimeData::ClearMeasurements()
{
    StartTime = 0.0;
    Total = 0.0;
    Count = 0;
    Depth = 0;
    Starts = 0;
}

NCTimeMeasureManager::NCTimeMeasureManager()
{
    m_Categories[PDT_Packet].Name = TEXT("PACKET_S");
    m_Categories[PDT_ExPacket].Name = TEXT("PACKET_EX");
    m_Categories[PDT_Reserved].Name = TEXT("RESERVED");
}

INT NCTimeMeasureManager::AddTimeData(const FString& Name)
{
    // The returned index is the caller's only key to the entry. Names are not compared, so adding
    // the same name twice makes two separate entries.
    FTimeData Data;
    Data.Name = Name.Left(TimeMeasureNameLength);
    return m_TimeData.AddItem(Data);
}

NCTimeMeasureManager::FTimeData* NCTimeMeasureManager::MeasurableTimeData(INT Index)
{
    // On, off, start and end all fetch their entry here. While a report is being printed they get
    // null, so timed code that runs during the printing cannot change the entry being shown.
    if (m_bPrinting || !m_TimeData.IsValidIndex(Index))
        return nullptr;
    return &m_TimeData(Index);
}

void NCTimeMeasureManager::MeasureTimeOn(INT Index)
{
    if (FTimeData* Data = MeasurableTimeData(Index))
    {
        Data->ClearMeasurements();
        Data->bEnabled = 1;
    }
}

void NCTimeMeasureManager::MeasureTimeOff(INT Index)
{
    if (FTimeData* Data = MeasurableTimeData(Index))
        Data->bEnabled = 0;
}

void NCTimeMeasureManager::MeasureTimeStart(INT Index)
{
    FTimeData* Data = MeasurableTimeData(Index);
    if (!Data || !Data->bEnabled)
        return;
    // Depth follows nested calls and Starts counts every accepted start. For start, start, end,
    // end only the last end brings Depth back to 0, which leaves Starts at 2 and Count at 1.
    ++Data->Depth;
    ++Data->Starts;
    Data->StartTime = appSecondsQPC();
}

void NCTimeMeasureManager::MeasureTimeEnd(INT Index)
{
    FTimeData* Data = MeasurableTimeData(Index);
    if (!Data || !Data->bEnabled)
        return;
    if (--Data->Depth != 0)
        return;
    // The clock gives seconds and the totals are kept in milliseconds, so a run of 0.0025 s adds
    // 2.5.
    Data->Total += (appSecondsQPC() - Data->StartTime) * 1000.0;
    ++Data->Count;
}

void NCTimeMeasureManager::PrintTime()
{
    // From here until the reset below, Total holds the average instead of the sum: 12 ms over 4
    // runs becomes 3. Entries without a finished run are skipped, which also avoids dividing by
    // zero.
    for (FTimeData& Data : m_TimeData)
        if (Data.Count != 0)
            Data.Total /= Data.Count;
    for (FTimeData& Data : m_TimeData)
    {
        if (Data.Count == 0)
            continue;
        m_bPrinting = 1;
        PrintTimeData(Data);
        m_bPrinting = 0;
        // A printed entry starts from zero and stays off until it is switched on again. Entries
        // with no count never get here and keep their state.
        Data.ClearMeasurements();
        Data.bEnabled = 0;
    }
}

void NCTimeMeasureManager::PrintTimeData(const FTimeData& Data)
{
    NCChatManager* Chat = TimeMeasureChat();
    if (!Chat)
        return;
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("%s "), *Data.Name));
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("%d"), Data.Count), TimeMeasureCountColor);
    // The number of starts is added only when it differs from the finished runs, as it does after
    // nesting. Three runs from five starts averaging 1.5 ms print as "Name 3 (5) x 1.500000 =
    // 4.500000 ms".
    if (Data.Starts != Data.Count)
        TimeMeasurePiece(*Chat, FString::Printf(TEXT(" (%d)"), Data.Starts));
    TimeMeasurePiece(*Chat, TEXT(" x "));
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("%f"), Data.Total), TimeMeasureAverageColor);
    TimeMeasurePiece(*Chat, TEXT(" = "));
    // PrintTime has already divided Total, so multiplying by Count gives the sum back.
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("%f ms"), Data.Count * Data.Total), TimeMeasureTotalColor);
    Chat->PrintStyledMessage();
}

UBOOL NCTimeMeasureManager::IsPDTEnabled(INT Category) const
{
    return Category >= 0 && Category < PDT_CategoryCount && m_Categories[Category].bEnabled;
}

const NCTimeMeasureManager::FPacketCheck* NCTimeMeasureManager::ActiveCheck(INT Category, INT Packet) const
{
    if (!IsPDTEnabled(Category))
        return nullptr;
    const auto Found = m_Categories[Category].Packets.find(Packet);
    if (Found == m_Categories[Category].Packets.end() || !Found->second.bActive)
        return nullptr;
    return &Found->second;
}

void NCTimeMeasureManager::PDTCheckStart(INT Category, INT Packet)
{
    if (const FPacketCheck* Check = ActiveCheck(Category, Packet))
    {
        // Switching on clears the old figures, so the entry holds just the latest timing of this
        // packet and not a sum over many.
        MeasureTimeOn(Check->TimeData);
        MeasureTimeStart(Check->TimeData);
    }
}

void NCTimeMeasureManager::PDTCheckEnd(INT Category, INT Packet)
{
    if (const FPacketCheck* Check = ActiveCheck(Category, Packet))
    {
        MeasureTimeEnd(Check->TimeData);
        MeasureTimeOff(Check->TimeData);
    }
}

void NCTimeMeasureManager::TogglePDTCheck(INT Category, INT Packet, const FString& Name)
{
    if (Category < 0 || Category >= PDT_CategoryCount)
        return;
    FCategory& Target = m_Categories[Category];
    const auto Found = Target.Packets.find(Packet);
    FPacketCheck Check;
    // A known packet flips its state and keeps its time entry, so repeated toggling does not add
    // entries. A new packet gets an entry and starts active.
    if (Found != Target.Packets.end())
        Check = {!Found->second.bActive, Found->second.TimeData};
    else
        Check = {1, AddTimeData(Name)};
    Target.Packets[Packet] = Check;

    // The new state is already stored, so the toggle takes effect even when there is no chat to
    // report it.
    NCChatManager* Chat = TimeMeasureChat();
    if (!Chat)
        return;
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("TM::%s - "), *Target.Name));
    TimeMeasurePiece(*Chat, FString::Printf(TEXT("%s(%d)"), *Name, Packet), TimeMeasureNameColor);
    TimeMeasurePiece(*Chat, TEXT(" is now "));
    TimeMeasureOnOffPiece(*Chat, Check.bActive);
    Chat->PrintStyledMessage();
}

void NCTimeMeasureManager::SetPDTEnable(INT Category, UBOOL bEnable)
{
    if (Category < 0 || Category >= PDT_CategoryCount)
        return;
    FCategory& Target = m_Categories[Category];
    // Both sides are negated so that nonzero values compare as equal. Setting the state it already
    // has changes nothing and prints nothing.
    if (!Target.bEnabled == !bEnable)
        return;
    Target.bEnabled = bEnable ? 1 : 0;

    NCChatManager* Chat = TimeMeasureChat();
    if (!Chat)
        return;
    TimeMeasurePiece(*Chat, TEXT("TM::"));
    TimeMeasurePiece(*Chat, Target.Name, TimeMeasureNameColor);
    TimeMeasurePiece(*Chat, TEXT(" is now "));
    TimeMeasureOnOffPiece(*Chat, Target.bEnabled);
    Chat->PrintStyledMessage();
}

void NCTimeMeasureManager::TogglePDTEnable(INT Category)
{
    if (Category >= 0 && Category < PDT_CategoryCount)
        SetPDTEnable(Category, !m_Categories[Category].bEnabled);
}

INT NCTimeMeasureManager::FindCmdIDFromUserPacketTable(const FString& Name)
{
    const FString Text = Name.Left(TimeMeasureLookupLength);
    const INT Packet = TimeMeasureFindInTable(GQvUserPacketTableName, GQvUserPacketTableSize, Text);
    if (Packet >= 0)
        return Packet;
    const INT ExPacket = TimeMeasureFindInTable(GQvUserExPacketTableName, GQvUserExPacketTableSize, Text);
    // One number covers both tables: a plain packet is its index, an extended one is ExPacketBase
    // plus its index. The plain table is searched first and wins when both contain the text.
    return ExPacket >= 0 ? ExPacketBase + ExPacket : -1;
}

void NCTimeMeasureManager::TogglePacketPDTByName(const FString& Name)
{
    const INT Found = FindCmdIDFromUserPacketTable(Name);
    if (Found < 0)
    {
        if (GConsoleWnd)
            GConsoleWnd->AddSystemMessage(TEXT("TM : Unknown Packet Name !!!"), -1, 2);
        return;
    }
    if (Found < ExPacketBase)
    {
        // The category is only ever switched on here, while the packet's check flips. Toggling a
        // packet off therefore leaves its category on for the others.
        SetPDTEnable(PDT_Packet, 1);
        TogglePDTCheck(PDT_Packet, Found, GQvUserPacketTableName[Found]);
        return;
    }
    SetPDTEnable(PDT_ExPacket, 1);
    // Taking the base off again gives the index into the extended table, which is also the key
    // used within that category.
    TogglePDTCheck(PDT_ExPacket, Found - ExPacketBase, GQvUserExPacketTableName[Found - ExPacketBase]);
}

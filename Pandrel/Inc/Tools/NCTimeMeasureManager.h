// NCTimeMeasureManager: named stopwatch timers for measuring the client's own
// work, and the packet delay check that times the handling of chosen server
// packets. Owned by the console; the timers print their average and total into
// the chat window.
#pragma once

#include "Core.h"

#include <map>

class NCTimeMeasureManager
{
public:
    DECLARE_GMALLOC_NEW

    // Packet categories of the delay check.
    enum
    {
        PDT_Packet = 0,
        PDT_ExPacket = 1,
        PDT_Reserved = 2,
        PDT_CategoryCount = 3
    };
    // Lookup results of extended packets start here.
    static constexpr INT ExPacketBase = 256;

    NCTimeMeasureManager();

    // Appends a new timer, switched off, and returns its index.
    INT AddTimeData(const FString& Name);
    // Clears the timer's measurements and switches it on.
    void MeasureTimeOn(INT Index);
    // Switches the timer off; its measurements stay.
    void MeasureTimeOff(INT Index);
    // Nested starts and ends make one measurement, from the latest start to the
    // end that closes the outermost start.
    void MeasureTimeStart(INT Index);
    void MeasureTimeEnd(INT Index);
    // Prints one chat line for every timer with a completed measurement, then
    // resets it (which also switches it off).
    void PrintTime();

    // Around the handling of one packet: times it when the category and the
    // packet are switched on.
    void PDTCheckStart(INT Category, INT Packet);
    void PDTCheckEnd(INT Category, INT Packet);
    // Switches the check of one packet; the first switch makes its timer, named
    // Name.
    void TogglePDTCheck(INT Category, INT Packet, const FString& Name);
    // Switches a whole category; nothing (no line either) when it already has
    // that state.
    void SetPDTEnable(INT Category, UBOOL bEnable);
    void TogglePDTEnable(INT Category);
    // Switches the check of the packet whose table name contains Name.
    void TogglePacketPDTByName(const FString& Name);
    // The ordinary packet's index, ExPacketBase + the extended packet's index, or
    // -1; only the first 15 characters of Name are matched.
    static INT FindCmdIDFromUserPacketTable(const FString& Name);

    UBOOL IsPDTEnabled(INT Category) const;

private:
    struct FTimeData
    {
        FString Name;
        DOUBLE StartTime = 0.0;
        DOUBLE Total = 0.0; // milliseconds
        INT Count = 0;
        INT Depth = 0;
        INT Starts = 0;
        UBOOL bEnabled = 0;

        void ClearMeasurements();
    };
    struct FPacketCheck
    {
        UBOOL bActive = 0;
        INT TimeData = 0;
    };
    struct FCategory
    {
        FString Name;
        UBOOL bEnabled = 0;
        std::map<INT, FPacketCheck> Packets;
    };

    // The timer of the index, none outside the list or while a line is being
    // printed.
    FTimeData* MeasurableTimeData(INT Index);
    // The packet's switched-on check in a switched-on category, or none.
    const FPacketCheck* ActiveCheck(INT Category, INT Packet) const;
    void PrintTimeData(const FTimeData& Data);

    TArray<FTimeData> m_TimeData;
    FCategory m_Categories[PDT_CategoryCount];
    UBOOL m_bPrinting = 0;
};

// FQvGameData: the engine's game data as the module reads it. So far it holds the system texts:
// the string table (ids 0 to 9,999) and the system-message records (ids 0 to 9,999). Tests fill
// it directly; the host loads it from a text table (see ImportSystemTexts for the format).
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"
#include "Map.h"
#include "String.h"

// One system message of the game data.
struct FQvSystemMsgData
{
    // The text with its placeholders ("$s1") and Korean particle markers.
    FString Format;
    // 4 popup dialog only, 8 popup dialog and chat line, anything else a chat line.
    INT Kind = 0;
    // Sound and voice played with the message; empty plays nothing.
    FString SoundName;
    FString VoiceName;
    // The Flash screen message and its parameter text; an empty text shows none.
    FString ScreenMsg;
    FString ScreenMsgParam;
};

// The units whose localized words follow the numbers of time texts.
enum EQvTimeUnit : INT
{
    QVTIME_Day,
    QVTIME_Hour,
    QVTIME_Minute,
    QVTIME_Second,
};

class CORE_API FQvGameData
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT MaxSystemStrings = 10000;
    static constexpr INT MaxSystemMessages = 10000;

    // System string Index; empty when the table has none (also outside 0 to 9,999).
    FString GetSystemString(INT Index) const;
    // Sets system string Index; an index outside 0 to 9,999 is logged and ignored.
    void SetSystemString(INT Index, const FString& Text);

    // The record of system message Id, or null when it is not defined.
    const FQvSystemMsgData* GetSystemMsgData(INT Id) const;
    // The format text of system message Id; empty when it is not defined.
    FString GetSystemMsgFormat(INT Id) const;
    // Defines system message Id; an id outside 0 to 9,999 is logged and ignored.
    void SetSystemMsgData(INT Id, const FQvSystemMsgData& Record);

    // The localized word of a time unit (system strings 1109, 1110, 1111 and 2001).
    FString GetTimeUnitWord(EQvTimeUnit Unit) const;
    // The format of the less-than-a-minute message (system message 4360), with one parameter.
    FString GetLessThanMinuteFormat() const;

    // Reads a system-text table file (UTF-8 or UTF-16 text) and imports it; 0, with a warning,
    // when the file cannot be read.
    UBOOL LoadSystemTexts(const TCHAR* Filename);
    // Imports the records of a system-text table; returns how many were taken. One record per
    // line, fields separated by tabs, empty lines and lines starting with "#" ignored:
    //   String<TAB>id<TAB>text
    //   Message<TAB>id<TAB>kind<TAB>format[<TAB>sound<TAB>voice<TAB>screen message<TAB>screen parameter]
    // A record replaces the one with the same id. A malformed line is logged (with SourceName and
    // its line number) and skipped.
    INT ImportSystemTexts(const FString& Text, const TCHAR* SourceName);

    // Forgets every system text.
    void Clear();

    // Counts every change of the system texts, so that caches built from them can tell that
    // they are stale.
    DWORD GetTextRevision() const { return TextRevision; }

private:
    UBOOL ImportLine(const FString& Line, const TCHAR* SourceName, INT LineNumber);
    UBOOL ImportStringRecord(const TArray<FString>& Fields, const TCHAR* SourceName, INT LineNumber);
    UBOOL ImportMessageRecord(const TArray<FString>& Fields, const TCHAR* SourceName, INT LineNumber);

    TMap<INT, FString> SystemStrings;
    TMap<INT, FQvSystemMsgData> SystemMessages;
    DWORD TextRevision = 0;
};

CORE_API extern FQvGameData* GQvGameData;

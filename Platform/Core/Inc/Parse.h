// The host's command-text parsers: command words, key=value arguments, blank-separated tokens and
// command-line switches. Blanks are the characters of appIsSpace; letter case is folded with
// appToUpper. A null text reads as empty.
#pragma once

#include "CoreTypes.h"
#include "String.h"

// Skips blanks and matches Match as a whole word at the read position: the word may not go on
// with a letter, digit, '_' or a character outside ASCII, so "UI" does not match "UIDebug" nor
// "group" "group_ask". On a match moves *Stream past the word and the blanks after it and returns
// TRUE; otherwise leaves *Stream where it was.
CORE_API UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match);
// ParseCommand without the whole-word rule: Match need only begin the word ("Say2" matches
// "Say2Packet").
CORE_API UBOOL ParsePatialCommand(const TCHAR** Stream, const TCHAR* Match);

// Finds Match (such as "id=") anywhere in Stream, letter case ignored, at the start of a word
// (appStrfind: "x=" is not found in "max=3"), and reads the value right after it. Returns FALSE and
// leaves Value untouched when Match is absent.
// - Text: a quoted value up to its closing quote (or the end), else the characters up to the next
//   blank or comma; it may be empty.
// - Numbers: the leading number after optional blanks, as appAtoi, appAtoI64 and appAtof read it
//   (no number gives 0); DWORD saturates at 0 and 0xFFFFFFFF.
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, SQWORD& Value);
// The boolean form (UBOOL and DWORD are one type, so it has its own name): the text value "true",
// "yes" or "on" gives 1, "false", "no" or "off" gives 0 (case ignored), any other a number's
// non-zeroness.
CORE_API UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff);

// Skips blanks and reads one token into Arg: a quoted token without its quotes (up to the closing
// quote or the end; with UseEscape, \" and \\ inside it stand for " and \), else the characters up
// to the next blank. Moves Str to just after the token. Returns FALSE, with Arg empty, when only
// blanks were left; an empty quoted token "" counts as a token.
CORE_API UBOOL ParseToken(const TCHAR*& Str, FString& Arg, UBOOL UseEscape);
// The token, or an empty text when none was left.
CORE_API FString ParseToken(const TCHAR*& Str, UBOOL UseEscape);

// Whether the command line holds the switch Param as a blank-separated word of its own, written
// with or without one leading '-' ("-SILENTBUILD" or "silentbuild"), letter case ignored.
CORE_API UBOOL ParseParam(const TCHAR* Stream, const TCHAR* Param);

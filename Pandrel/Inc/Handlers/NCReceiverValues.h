// NCReceiverValues: how a console receiver reads the values of a server message from its
// parameter stack. Each read takes the next value in its kind (int: the low 32 bits, signed;
// 64-bit; text, a copy of the stack's own string). A receiver reads every value first and acts
// only when IsValid: a missing value, a value of the other kind or a count beyond the values left
// makes the message invalid, logged once with the receiver's name, and later reads give 0 or an
// empty text without touching the stack.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "ItemRecords.h"

class PANDREL_API NCReceiverValues
{
public:
    // Receiver is the qualified name the log line carries ("NConsoleWnd::DeleteServant").
    NCReceiverValues(QvParamStack& InStack, const TCHAR* InReceiver) : Stack(InStack), Receiver(InReceiver) {}

    INT ReadInt();
    SQWORD ReadInt64();
    FString ReadText();
    // A text the server may leave out, a number standing in its place: 1 with the text, 0 for a
    // number (read and passed over) or a missing value (which makes the message invalid).
    UBOOL ReadOptionalText(FString& Out);
    // A number with a fraction, written as a decimal text ("12.5", as the host's game script gives
    // it); 0 for a text that is no finite number within the float range (the message invalid).
    FLOAT ReadDecimal();
    // The same for a double: 0 for a text that is no finite number (the message invalid).
    DOUBLE ReadDoubleDecimal();
    // A new record when the text is not a record's (the message becomes invalid).
    ItemSlotRecord ReadItem();
    UBOOL ReadBool() { return ReadInt() != 0; }
    // Byte-wide and 16-bit values that come in an int slot: the sign-extended low byte or half.
    INT ReadSignedByte() { return static_cast<signed char>(ReadInt()); }
    INT ReadSigned16() { return static_cast<SWORD>(ReadInt()); }
    // A value read and not used, of either kind, so that the following values line up.
    void Skip();
    // A count of list entries: valid from 0, and only when the stack still holds ValuesPerEntry
    // values (at least 1) for each entry; 0 for an invalid one. This bounds every list, and what a
    // receiver allocates for it, by the message's own size, so a forged count allocates nothing.
    INT ReadCount(INT ValuesPerEntry);
    // The same check for a count read earlier, whose entries follow further values.
    INT CheckCount(SQWORD Count, INT ValuesPerEntry);
    // A count that the record it fills also bounds (a macro holds 12 entries): a larger one makes
    // the message invalid as well.
    INT ReadCountUpTo(INT Max, INT ValuesPerEntry);
    // A counted list of ints: the count (as ReadCount with one value per entry), then the ints.
    TArray<INT> ReadIntList();
    // A block of Size bytes that the engine hands over whole: the message's remaining values, one
    // byte each (0 to 255), the bytes it leaves out 0. A value outside a byte, or more values
    // than Size, make the message invalid.
    TArray<BYTE> ReadBytes(INT Size);
    // Back to the first value, for receivers that read their message again.
    void Restart() { Stack.Restart(); }

    UBOOL IsValid() const { return !bInvalid; }
    INT Remaining() const { return Stack.Remaining(); }

private:
    // The next slot is there and of the wanted kind; else the message becomes invalid.
    UBOOL Expect(UBOOL bText);
    // A decimal text whose size is at most Largest; 0 and the message invalid otherwise.
    DOUBLE ReadDecimalWithin(DOUBLE Largest);
    void Invalidate(const FString& Reason);

    QvParamStack& Stack;
    const TCHAR* Receiver;
    UBOOL bInvalid = 0;
};

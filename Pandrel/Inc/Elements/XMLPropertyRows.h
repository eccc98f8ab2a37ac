// The steps that the UI editor's rows of the element classes share: the base rows first, then the
// path's parts on the live control of the element's class; number rows read and written through
// the control's getter and setter; word rows that show a number as a word; rows as a name with a
// read and a write, made from plain getter and setter pairs or from one side of a size.
#pragma once

#include "Elements/XMLUIData.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCWnd.h"

// One number row of a control class: its name, its read and its write.
template <typename TControl>
struct XMLNumberRow
{
    const TCHAR* Name;
    INT (*Get)(TControl&);
    void (*Set)(TControl&, INT);
};

// A word that a word row shows, with the number it stands for.
struct XMLPropertyWord
{
    const TCHAR* Word;
    INT Number;
};

// The base rows first (a delete request reaches them as none); when they do not handle the path,
// Rows (control, parts) answers for a control of class TControl with the path split at ".".
// A control of another class is not handled.
template <typename TControl, typename TRows>
INT XMLAccessElementRows(XMLUIData& Data, NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                         const XMLPropertyMode& Mode, TRows Rows)
{
    if (Data.XMLUIData::AccessProperty(Wnd, Path, Value, XMLPropertyMode{Mode.bSet, Mode.bCheck, 0}))
        return 1;
    TControl* Control = Cast<TControl>(Wnd);
    TArray<FString> Parts;
    if (!Control || Path.ParseIntoArray(TEXT("."), &Parts) < 1)
        return 0;
    return Rows(*Control, Parts);
}

// The row of Rows that Name names, letter case ignored as host strings compare; null when none has it.
template <typename TRow, size_t N>
const TRow* XMLFindPropertyRow(const TRow (&Rows)[N], const FString& Name)
{
    for (const TRow& Row : Rows)
    {
        if (Name == Row.Name)
            return &Row;
    }
    return nullptr;
}

// Reads the row that Name names into the value's number, or writes the number to it; 0 when no
// row has that name.
template <typename TControl, size_t N>
INT XMLAccessNumberRow(const XMLNumberRow<TControl> (&Rows)[N], TControl& Control, const FString& Name,
                       NUIEditorPropertyValue& Value, UBOOL bSet)
{
    const XMLNumberRow<TControl>* Row = XMLFindPropertyRow(Rows, Name);
    if (!Row)
        return 0;
    if (bSet)
        Row->Set(Control, Value.Number);
    else
        Value.Number = Row->Get(Control);
    return 1;
}

// The number of Text among Words (letter case ignored), else Otherwise.
template <INT N>
INT XMLWordToNumber(const XMLPropertyWord (&Words)[N], const FString& Text, INT Otherwise)
{
    for (const XMLPropertyWord& Word : Words)
    {
        if (Text == Word.Word)
            return Word.Number;
    }
    return Otherwise;
}

// The word of Number among Words into Text; a number without a word leaves Text as it was.
template <INT N>
void XMLNumberToWord(const XMLPropertyWord (&Words)[N], INT Number, FString& Text)
{
    for (const XMLPropertyWord& Word : Words)
    {
        if (Word.Number == Number)
        {
            Text = Word.Word;
            return;
        }
    }
}

// A row shown as a word: a write gives Set the number of the value's text (Otherwise for a word
// outside Words); a read puts the word of Get's number into the value's text, which stays as it
// was for a number without a word. Always 1.
template <INT N, typename TGet, typename TSet>
INT XMLAccessWordRow(const XMLPropertyWord (&Words)[N], INT Otherwise, NUIEditorPropertyValue& Value, UBOOL bSet,
                     TGet Get, TSet Set)
{
    if (bSet)
        Set(XMLWordToNumber(Words, Value.Text, Otherwise));
    else
        XMLNumberToWord(Words, Get(), Value.Text);
    return 1;
}

// A row read and written as the value's number. Always 1.
template <typename TGet, typename TSet>
INT XMLAccessIntegerRow(NUIEditorPropertyValue& Value, UBOOL bSet, TGet Get, TSet Set)
{
    if (bSet)
        Set(Value.Number);
    else
        Value.Number = Get();
    return 1;
}

// A row read and written as the value's text. Always 1.
template <typename TGet, typename TSet>
INT XMLAccessTextRow(NUIEditorPropertyValue& Value, UBOOL bSet, TGet Get, TSet Set)
{
    if (bSet)
        Set(Value.Text);
    else
        Value.Text = Get();
    return 1;
}

// One property of a control of class T: Read fills the value (and its default flag where the
// property has one), Write gives the value to the control.
template <typename T>
struct XMLPropertyRow
{
    const TCHAR* Name;
    void (*Read)(T& Control, NUIEditorPropertyValue& Value);
    void (*Write)(T& Control, const NUIEditorPropertyValue& Value);
};

// A row of a number the control reads with Get and takes with Set.
template <typename T, auto Get, auto Set>
XMLPropertyRow<T> XMLNumberPropertyRow(const TCHAR* Name)
{
    return {Name, [](T& Control, NUIEditorPropertyValue& Value) { Value.Number = static_cast<INT>((Control.*Get)()); },
            [](T& Control, const NUIEditorPropertyValue& Value) { (Control.*Set)(Value.Number); }};
}

// A row of a text the control reads with Get and takes with Set.
template <typename T, auto Get, auto Set>
XMLPropertyRow<T> XMLTextPropertyRow(const TCHAR* Name)
{
    return {Name, [](T& Control, NUIEditorPropertyValue& Value) { Value.Text = (Control.*Get)(); },
            [](T& Control, const NUIEditorPropertyValue& Value) { (Control.*Set)(Value.Text); }};
}

// A row of one side of a size the control gives as a pair with Get and takes as a pair with Set:
// Side 0 the width, 1 the height; a write keeps the other side.
template <typename T, INT Side, auto Get, auto Set>
XMLPropertyRow<T> XMLSizePropertyRow(const TCHAR* Name)
{
    return {Name,
            [](T& Control, NUIEditorPropertyValue& Value) {
                INT Size[2] = {0, 0};
                (Control.*Get)(Size[0], Size[1]);
                Value.Number = Size[Side];
            },
            [](T& Control, const NUIEditorPropertyValue& Value) {
                INT Size[2] = {0, 0};
                (Control.*Get)(Size[0], Size[1]);
                Size[Side] = Value.Number;
                (Control.*Set)(Size[0], Size[1]);
            }};
}

// Reads or writes the row of that name; 0 when no row has it.
template <typename T, size_t N>
INT XMLAccessPropertyRow(T& Control, const XMLPropertyRow<T> (&Rows)[N], const FString& Name,
                         NUIEditorPropertyValue& Value, UBOOL bSet)
{
    const XMLPropertyRow<T>* Row = XMLFindPropertyRow(Rows, Name);
    if (!Row)
        return 0;
    if (bSet)
        Row->Write(Control, Value);
    else
        Row->Read(Control, Value);
    return 1;
}

// The property access of an element class whose rows are all plain rows of its control T.
template <typename T, size_t N>
INT XMLAccessElementProperty(XMLUIData& Data, NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                             const XMLPropertyMode& Mode, const XMLPropertyRow<T> (&Rows)[N])
{
    return XMLAccessElementRows<T>(Data, Control, Path, Value, Mode, [&](T& Typed, const TArray<FString>& Steps) {
        return XMLAccessPropertyRow(Typed, Rows, Steps[0], Value, Mode.bSet);
    });
}

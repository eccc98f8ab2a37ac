// XMLPropertyRows: the frame of an element class's property access for the UI editor. The base's
// rows answer first; then the path's steps and the live control, seen as the element's control
// class, go to the class's own rows, each a name with a read and a write.
#pragma once

#include "Elements/XMLUIData.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCWnd.h"

// One property of a control of class T: Read fills the value (and its default flag where the
// property has one), Write gives the value to the control.
template <typename T> struct XMLPropertyRow
{
    const TCHAR* Name;
    void (*Read)(T& Control, NUIEditorPropertyValue& Value);
    void (*Write)(T& Control, const NUIEditorPropertyValue& Value);
};

// A row of a number the control reads with Get and takes with Set.
template <typename T, auto Get, auto Set> XMLPropertyRow<T> XMLNumberPropertyRow(const TCHAR* Name)
{
    return {Name, [](T& Control, NUIEditorPropertyValue& Value) { Value.Number = static_cast<INT>((Control.*Get)()); },
            [](T& Control, const NUIEditorPropertyValue& Value) { (Control.*Set)(Value.Number); }};
}

// A row of a text the control reads with Get and takes with Set.
template <typename T, auto Get, auto Set> XMLPropertyRow<T> XMLTextPropertyRow(const TCHAR* Name)
{
    return {Name, [](T& Control, NUIEditorPropertyValue& Value) { Value.Text = (Control.*Get)(); },
            [](T& Control, const NUIEditorPropertyValue& Value) { (Control.*Set)(Value.Text); }};
}

// A row of one side of a size the control gives as a pair with Get and takes as a pair with Set:
// Side 0 the width, 1 the height; a write keeps the other side.
template <typename T, INT Side, auto Get, auto Set> XMLPropertyRow<T> XMLSizePropertyRow(const TCHAR* Name)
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
    for (const XMLPropertyRow<T>& Row : Rows)
    {
        if (Name != Row.Name)
            continue;
        if (bSet)
            Row.Write(Control, Value);
        else
            Row.Read(Control, Value);
        return 1;
    }
    return 0;
}

// The start every element's property access shares. Answers the control as T when the class's
// own rows are to be tried, with the path's steps in Steps; else null with the call's answer in
// Answer: 1 when the base handled the path (the delete request is not passed on), 0 for a path
// without steps or a control of another class.
template <typename T>
T* XMLElementPropertyControl(XMLUIData& Data, NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                             const XMLPropertyMode& Mode, TArray<FString>& Steps, INT& Answer)
{
    Answer = Data.XMLUIData::AccessProperty(Control, Path, Value, XMLPropertyMode{Mode.bSet, Mode.bCheck, 0}) ? 1 : 0;
    if (Answer || Path.ParseIntoArray(TEXT("."), &Steps) == 0)
        return nullptr;
    return Cast<T>(Control);
}

// The property access of an element class whose rows are all plain rows of its control T.
template <typename T, size_t N>
INT XMLAccessElementProperty(XMLUIData& Data, NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                             const XMLPropertyMode& Mode, const XMLPropertyRow<T> (&Rows)[N])
{
    TArray<FString> Steps;
    INT Answer = 0;
    T* Typed = XMLElementPropertyControl<T>(Data, Control, Path, Value, Mode, Steps, Answer);
    return Typed ? XMLAccessPropertyRow(*Typed, Rows, Steps[0], Value, Mode.bSet) : Answer;
}

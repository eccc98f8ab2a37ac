// The fixture of the property row tests: the elements' fixture with the UI editor's reads, writes
// and group calls on one control through its definition, and a table of rows written and read back.
#pragma once

#include "ElementsTest.h"

#include "ExactText.h"
#include "Elements/XMLUIData.h"
#include "Tools/NUIEditorTaskManager.h"

class PropertyRowsTest : public ElementsTest
{
protected:
    // A row and what is written to it: a text row takes Text, a number row Number.
    struct FRowCase
    {
        const TCHAR* Path;
        INT Number;
        const TCHAR* Text = nullptr;
    };

    // The definition and control the calls go to; the paths are given without the control's name.
    void Target(XMLUIData* InData, NCWnd* InControl)
    {
        Data = InData;
        Control = InControl;
    }

    NUIEditorPropertyValue Read(const TCHAR* Path, UBOOL* Answer = nullptr)
    {
        NUIEditorPropertyValue Value;
        const UBOOL Result = Data->GetProperty(Control, FullPath(Path), Value);
        if (Answer)
            *Answer = Result;
        return Value;
    }

    UBOOL Write(const TCHAR* Path, INT Number, const TCHAR* Text = TEXT(""))
    {
        NUIEditorPropertyValue Value;
        Value.Number = Number;
        Value.Text = Text;
        return Data->SetProperty(Control, FullPath(Path), Value);
    }

    UBOOL Check(const TCHAR* Path) { return Data->CheckPropertyGroup(Control, FullPath(Path)); }
    UBOOL Delete(const TCHAR* Path) { return Data->DeletePropertyGroup(Control, FullPath(Path)); }

    // Each row is written, answers 1, and reads back what was written.
    template <size_t N>
    void ExpectRoundTrips(const FRowCase (&Cases)[N])
    {
        for (const FRowCase& Case : Cases)
        {
            ExpectWritten(Case);
            ExpectReadBack(Case);
        }
    }

    // Every row is written first, then each reads back what was written to it: a row that reaches
    // another row's part of the control shows.
    template <size_t N>
    void ExpectKeptTogether(const FRowCase (&Cases)[N])
    {
        for (const FRowCase& Case : Cases)
            ExpectWritten(Case);
        for (const FRowCase& Case : Cases)
            ExpectReadBack(Case);
    }

    XMLUIData* Data = nullptr;
    NCWnd* Control = nullptr;

private:
    void ExpectWritten(const FRowCase& Case)
    {
        EXPECT_TRUE(Write(Case.Path, Case.Number, Case.Text ? Case.Text : TEXT(""))) << FString(Case.Path).ToUtf8();
    }

    void ExpectReadBack(const FRowCase& Case)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8());
        UBOOL Answer = 0;
        const NUIEditorPropertyValue Value = Read(Case.Path, &Answer);
        EXPECT_TRUE(Answer);
        if (Case.Text)
        {
            EXPECT_TEXT_EQ(Value.Text, Case.Text);
        }
        else
        {
            EXPECT_EQ(Value.Number, Case.Number);
        }
    }

    FString FullPath(const TCHAR* Path) const { return FString(TEXT("Control.")) + Path; }
};

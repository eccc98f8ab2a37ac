// The fixture of the UI editor's property rows: a definition and the live control it made, reached
// through the editor's property groups with the control's name in front of the path, as the editor
// calls them; and tables of rows written and read back.
#pragma once

#include "ElementsTest.h"

#include "ExactText.h"
#include "Tools/NUIEditorTaskManager.h"

class PropertyRowsTest : public ElementsTest
{
protected:
    // A definition and its control, with the editor's calls on them.
    struct FRows
    {
        XMLUIData* Data = nullptr;
        NCWnd* Wnd = nullptr;

        FString FullPath(const TCHAR* Path) const { return Wnd->GetWindowName() + TEXT(".") + Path; }

        NUIEditorPropertyValue Read(const TCHAR* Path, UBOOL* Answer = nullptr) const
        {
            NUIEditorPropertyValue Value;
            const UBOOL Result = Data->GetProperty(Wnd, FullPath(Path), Value);
            if (Answer)
                *Answer = Result;
            return Value;
        }

        UBOOL Write(const TCHAR* Path, INT Number, const TCHAR* Text = TEXT("")) const
        {
            NUIEditorPropertyValue Value;
            Value.Number = Number;
            Value.Text = Text;
            return Data->SetProperty(Wnd, FullPath(Path), Value);
        }

        UBOOL Check(const TCHAR* Path) const { return Data->CheckPropertyGroup(Wnd, FullPath(Path)); }
        UBOOL Delete(const TCHAR* Path) const { return Data->DeletePropertyGroup(Wnd, FullPath(Path)); }
    };

    // The definition Name of class TData and the control of class TControl made from it.
    template <typename TData, typename TControl>
    static FRows RowsOf(const TCHAR* Name, TControl** Control)
    {
        FRows Rows;
        Rows.Data = Definition<TData>(Name);
        *Control = Created<TControl>(Name);
        Rows.Wnd = *Control;
        return Rows;
    }

    // Every number row: a write reaches the control, and a read gives it back without the
    // default flag. Shown reads the control's own value.
    template <typename TControl>
    struct FNumberRowCase
    {
        const TCHAR* Path;
        INT Number;
        INT (*Shown)(TControl&);
    };

    template <typename TControl, size_t N>
    static void ExpectNumberRows(const FRows& Rows, TControl& Control, const FNumberRowCase<TControl> (&Cases)[N])
    {
        for (const auto& Case : Cases)
        {
            SCOPED_TRACE(FString(Case.Path).ToUtf8());
            EXPECT_TRUE(Rows.Write(Case.Path, Case.Number));
            EXPECT_EQ(Case.Shown(Control), Case.Number);
            UBOOL Answer = 0;
            const NUIEditorPropertyValue Value = Rows.Read(Case.Path, &Answer);
            EXPECT_TRUE(Answer);
            EXPECT_EQ(Value.Number, Case.Number);
            EXPECT_EQ(Value.bDefault, 0);
            // The group requests do not concern these rows: they answer as a read and change nothing.
            EXPECT_TRUE(Rows.Check(Case.Path));
            EXPECT_TRUE(Rows.Delete(Case.Path));
            EXPECT_EQ(Case.Shown(Control), Case.Number);
        }
    }

    // A path the rows do not know, on the element's control and on a control of another class,
    // is not handled; the base rows still answer "DefaultProperty".
    static void ExpectOnlyOwnPaths(const FRows& Rows, const TCHAR* OwnPath, NCWnd* Other)
    {
        UBOOL Answer = 1;
        Rows.Read(TEXT("NoSuchRow"), &Answer);
        EXPECT_FALSE(Answer);
        EXPECT_FALSE(Rows.Write(TEXT("NoSuchRow"), 1));
        EXPECT_EQ(Rows.Read(TEXT("DefaultProperty.Size.AbsoluteSize.width")).Number, 32);
        NUIEditorPropertyValue Value;
        EXPECT_FALSE(Rows.Data->GetProperty(Other, FString(TEXT("Other.")) + OwnPath, Value));
        EXPECT_FALSE(Rows.Data->GetProperty(Rows.Wnd, Rows.Wnd->GetWindowName(), Value));
    }

    // A row and what is written to it: a text row takes Text, a number row Number.
    struct FRowCase
    {
        const TCHAR* Path;
        INT Number;
        const TCHAR* Text = nullptr;
    };

    // Each row is written, answers 1, and reads back what was written.
    template <size_t N>
    static void ExpectRoundTrips(const FRows& Rows, const FRowCase (&Cases)[N])
    {
        for (const FRowCase& Case : Cases)
        {
            ExpectWritten(Rows, Case);
            ExpectReadBack(Rows, Case);
        }
    }

    // Every row is written first, then each reads back what was written to it: a row that reaches
    // another row's part of the control shows.
    template <size_t N>
    static void ExpectKeptTogether(const FRows& Rows, const FRowCase (&Cases)[N])
    {
        for (const FRowCase& Case : Cases)
            ExpectWritten(Rows, Case);
        for (const FRowCase& Case : Cases)
            ExpectReadBack(Rows, Case);
    }

private:
    static void ExpectWritten(const FRows& Rows, const FRowCase& Case)
    {
        EXPECT_TRUE(Rows.Write(Case.Path, Case.Number, Case.Text ? Case.Text : TEXT("")))
            << FString(Case.Path).ToUtf8();
    }

    static void ExpectReadBack(const FRows& Rows, const FRowCase& Case)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8());
        UBOOL Answer = 0;
        const NUIEditorPropertyValue Value = Rows.Read(Case.Path, &Answer);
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
};

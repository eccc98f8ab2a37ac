// The fixture of the element tests: a started console whose definition store reads a window
// "Main" holding the elements under test, and helpers for the elements' documents, definitions,
// created controls and cache records.
#pragma once

#include "DefinitionsTest.h"
#include "HostConsole.h"
#include "Window/NCWnd.h"

#include <string>

class ElementsTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    // An element with a 32 x 32 size, its DefaultProperty's extra attributes and child elements.
    static std::string Element(const std::string& Tag, const std::string& Name, const std::string& Attributes,
                               const std::string& PropertyAttributes = std::string(),
                               const std::string& Children = std::string())
    {
        return "<" + Tag + Attributes + "><DefaultProperty name=\"" + Name + "\"" + PropertyAttributes +
               "><Size><AbsoluteSize width=\"32\" height=\"32\"/></Size><Position/></DefaultProperty>" + Children +
               "</" + Tag + ">";
    }

    // Reads a window "Main" holding these elements into Into (the manager's store by default).
    UBOOL TryDefine(const std::string& Elements, XMLDataManager& Into = Store())
    {
        return ProcessFile(Into, WriteDocument("UI.xml", Window("Main", Elements)));
    }

    void Define(const std::string& Elements) { ASSERT_TRUE(TryDefine(Elements)); }

    template <typename T>
    static T* Definition(const TCHAR* Name, XMLDataManager& In = Store())
    {
        T* Data = dynamic_cast<T*>(In.GetData(FString(TEXT("Main.")) + Name, nullptr));
        EXPECT_NE(Data, nullptr) << FString(Name).ToUtf8();
        return Data;
    }

    // Creates the window "Main" once and answers its control of that name.
    template <typename T>
    static T* Created(const TCHAR* Name)
    {
        NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
        if (!Main)
        {
            EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
            Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
        }
        NCWnd* Wnd = Main ? Manager()->FindChildControl(Main, Name) : nullptr;
        EXPECT_NE(Wnd, nullptr) << FString(Name).ToUtf8();
        return dynamic_cast<T*>(Wnd);
    }

    static TArray<BYTE> RecordBytes(XMLUIData& Data)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Data.Serialize(Writer);
        return Bytes;
    }

    // The bytes the values write, in order.
    template <typename... T>
    static TArray<BYTE> Written(T... Values)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        (Writer << ... << Values);
        return Bytes;
    }

    // The last Count bytes of Bytes.
    static TArray<BYTE> Tail(const TArray<BYTE>& Bytes, INT Count)
    {
        TArray<BYTE> Last;
        for (INT Index = Bytes.Num() - Count; Index < Bytes.Num(); ++Index)
            Last.AddItem(Bytes[Index]);
        return Last;
    }
};

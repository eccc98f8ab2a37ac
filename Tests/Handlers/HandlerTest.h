// The fixture of the console handler tests: a console built and initialised as the host does it,
// a recorder of the UI events it raises, the network object's record and the host log's capture.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "Handlers/NCItemRecordText.h"
#include "Handlers/NCReceiverRegistry.h"
#include "NetworkRequests.h"
#include "UIEventRecorder.h"
#include "GameData.h"
#include "Window/UIEventIDs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

// A stack of the values in order: numbers as 64-bit values, texts as texts.
struct FStackValue
{
    FStackValue(SQWORD InNumber) : Number(InNumber) {}
    FStackValue(INT InNumber) : Number(InNumber) {}
    FStackValue(const TCHAR* InText) : Text(InText), bText(1) {}
    SQWORD Number = 0;
    FString Text;
    UBOOL bText = 0;
};

inline QvParamStack MakeStack(std::initializer_list<FStackValue> Values)
{
    QvParamStack Stack;
    for (const FStackValue& Value : Values)
    {
        if (Value.bText)
            Stack.PushBack(Value.Text);
        else
            Stack.PushBack(Value.Number);
    }
    return Stack;
}

// A message of the kinds a receiver declares, as the host's game script writes one: 1 for a number,
// "x" for a text, "1.5" for a decimal, an empty item's record; nothing from a '+' on.
inline QvParamStack MessageOfKinds(const FReceiverEntry& Entry)
{
    QvParamStack Stack;
    for (const TCHAR* Kind = Entry.Kinds; *Kind && *Kind != TEXT('+'); ++Kind)
    {
        if (*Kind == TEXT('t'))
            Stack.PushBack(FString(TEXT("x")));
        else if (*Kind == TEXT('d'))
            Stack.PushBack(FString(TEXT("1.5")));
        else if (*Kind == TEXT('r'))
            Stack.PushBack(NCItemRecordText::Write(ItemSlotRecord()));
        else
            Stack.PushBack(SQWORD(1));
    }
    return Stack;
}

class HandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appResetHostGlobals();
        static int Counter = 0;
        TempFolder = std::filesystem::temp_directory_path() /
                     ("pandrel-handlers-" + std::to_string(getpid()) + "-" + std::to_string(++Counter));
        std::filesystem::create_directories(TempFolder);
        PreviousFolder = std::filesystem::current_path();
        std::filesystem::current_path(TempFolder);
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
    }

    void TearDown() override
    {
        Console->ConditionalDestroy();
        delete Console;
        appDestroyAllSingletons();
        appResetHostGlobals();
        // The game data a test set must not reach the next test.
        GQvGameData->Clear();
        GQvItemData->Clear();
        std::filesystem::current_path(PreviousFolder);
        std::filesystem::remove_all(TempFolder);
    }

    // The recorded network requests as "Operation arg|arg|...", in order.
    TArray<FString> Requests() { return NetworkRequestLines(*Engine.GetNetworkHandler()); }

    // Plays the receiver as the engine calls it, with the values on a stack.
    void Play(const TCHAR* Receiver, std::initializer_list<FStackValue> Values)
    {
        QvParamStack Stack = MakeStack(Values);
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack)) << Utf8(Receiver);
    }

    // The system messages of these ids exist, and the ones shown are recorded.
    void ListenMessages(std::initializer_list<INT> Ids)
    {
        for (const INT Id : Ids)
        {
            FQvSystemMsgData Message;
            Message.Format = FString::Printf(TEXT("message %d"), Id);
            GQvGameData->SetSystemMsgData(Id, Message);
        }
        Recorder.Listen({ScriptMessageEvent});
    }
    // The ids of the system messages shown, in order.
    TArray<INT> ShownMessages() const
    {
        TArray<INT> Ids;
        for (const FString& Param : Recorder.Params(ScriptMessageEvent))
            Ids.AddItem(appAtoi(*ChatParam(Param, TEXT("Index"))));
        return Ids;
    }
    static TArray<FString> Lines(std::initializer_list<const TCHAR*> Texts)
    {
        TArray<FString> Out;
        for (const TCHAR* Text : Texts)
            Out.AddItem(Text);
        return Out;
    }

    // The recorded events, then forgets them.
    TArray<FString> TakeLines()
    {
        TArray<FString> Taken = Recorder.Lines();
        Recorder.Clear();
        return Taken;
    }

    // One row of a receiver table: the receiver, its values, the events it raises in order.
    struct FReceiverCase
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<const TCHAR*> Expected;
    };
    void PlayCases(std::initializer_list<FReceiverCase> Cases)
    {
        for (const FReceiverCase& Case : Cases)
        {
            Recorder.Clear();
            Play(Case.Receiver, Case.Values);
            EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Utf8(Case.Receiver);
        }
        Recorder.Clear();
    }

    // One row of a request table: the call and the network line it sends.
    struct FRequestCase
    {
        std::function<void(NConsoleWnd&)> Send;
        const TCHAR* Expected;
    };
    void SendCases(std::initializer_list<FRequestCase> Cases)
    {
        TArray<FString> Expected;
        for (const FRequestCase& Case : Cases)
        {
            Case.Send(*Console);
            Expected.AddItem(Case.Expected);
        }
        EXPECT_TEXT_EQ(Requests(), Expected);
    }

    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    FUIEventRecorder Recorder;
    std::filesystem::path TempFolder;
    std::filesystem::path PreviousFolder;

private:
    static inline int GameWindow = 0;
};

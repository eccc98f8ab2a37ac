// The console's shared services: sounds and music through the engine's audio, the obscene-word
// filter, the chat line to the server, the recall list of command lines, the servant records by
// position and the text buffer that grows at its front.
#include "../HandlerTest.h"

#include "GameData.h"
#include "Chat/NCTextBuffer.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Overlays/NCTargetNameManager.h"

// Drives the console's services on the fixture's Console and compares what comes out at their far
// ends: the calls the audio subsystem noted, the requests to the server, the events of the
// Recorder, or the changed text itself. Switches the services read, such as the language type, the
// filter words and the console-only flag, are globals, so a test sets them before the call they
// are meant for. Several checks hang on order: the recall list drops its oldest line, and summons
// are counted in the order they were added. The text buffer at the end needs no console and runs
// without the fixture.
class ConsoleServicesTest : public HandlerTest
{
};

TEST_F(ConsoleServicesTest, MusicAndSoundsGoToTheEnginesAudio)
{
    // The calls are compared as one exact list, so whatever was noted before this point has to go
    // first.
    UAudioSubsystem* Audio = Engine.GetAudioSubsystem();
    Audio->ClearCalls();
    Console->PlayConsoleMusic(TEXT("Town"), 1, 2.f, 3.f);
    Console->StopConsoleMusicByName(TEXT("Town"), 1.5f);
    Console->PlayConsoleSound(TEXT("None"), 0);
    Console->PlayConsoleSound(TEXT(""), 0);
    Console->PlayConsoleVoice(TEXT("None"));
    Console->StopConsoleSound(TEXT("ItemSound.ding"));
    // Six calls leave four lines. Starting music makes two of them: the old music stops with the 2
    // that was passed, then the new one starts with the 3. The name None and the empty name reach
    // no audio call at all, neither as a sound nor as a voice.
    EXPECT_TEXT_EQ(Audio->GetCalls(), Lines({TEXT("StopAllMusic 2 0"), TEXT("PlayMusic Town 3 0 1 1 0 0"),
                                             TEXT("StopMusicByName Town 1.5"), TEXT("StopSound ItemSound.ding")}));
    // The handle stays above zero even though the music was stopped by name before; stopping does
    // not reset it.
    EXPECT_GT(Console->GetCurrentMusicHandle(), 0);
}

TEST_F(ConsoleServicesTest, TheMusicCompanionsSwitchTellsTheScripts)
{
    constexpr INT CompanionSwitchedEvent = 5465;
    Recorder.Listen({CompanionSwitchedEvent});
    Play(TEXT("OnSonvaleOnOff"), {});
    // The event carries no members, so its line is the bare number.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("5465")}));
}

TEST_F(ConsoleServicesTest, TheFilterFoldsCyrillicOnlyInTheRussianClient)
{
    // The word is stored in small letters while the texts below hold it in capitals, so it can
    // only match when the filter folds Cyrillic letters. Latin letters are folded under language
    // type 1 as well, as the third case shows.
    GQvGameData->AddFilteredWord(TEXT("\u0434\u0443\u0440\u0430\u043A"));
    GQvGameData->AddFilteredWord(TEXT("badword"));
    GQvGameData->SetFilterReplacement(TEXT("***"));
    const struct
    {
        INT LanguageType;
        const TCHAR* Text;
        const TCHAR* Filtered;
        // Says whether anything was replaced, not how often: two replacements still give 1.
        INT Result;
    } Cases[] = {
        {8, TEXT("Ty \u0414\u0423\u0420\u0410\u041A!"), TEXT("Ty ***!"), 1},
        {1, TEXT("Ty \u0414\u0423\u0420\u0410\u041A!"), TEXT("Ty \u0414\u0423\u0420\u0410\u041A!"), 0},
        // Both occurrences go; the rest of the text keeps its letter case.
        {1, TEXT("A BadWord, BADWORD Day"), TEXT("A ***, *** Day"), 1},
        {1, TEXT(""), TEXT(""), 0},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.LanguageType;
        // The filter rewrites its argument in place, so each case works on its own copy and the
        // table keeps its texts.
        FString Text = Case.Text;
        EXPECT_EQ(Console->FilterObsceneString(Text), Case.Result) << Utf8(Case.Text);
        EXPECT_TEXT_EQ(Text, Case.Filtered);
    }
}

// The word is replaced while the text still holds it, so a word that a replacement forms with the
// letters around it goes too; a replacement that holds the word itself ends the search after it.
TEST_F(ConsoleServicesTest, TheFilterReplacesWhileTheTextHoldsTheWord)
{
    GQvGameData->AddFilteredWord(TEXT("bad"));
    // With an empty replacement, "bbadad" loses the "bad" at index 1, the rest closes up to "bad",
    // and that goes too. With "ba", "bbadd" becomes "bbad" and then "bba", which no longer holds
    // the word. With "[bad]" the search must stop after one replacement per place, or it would
    // find its own output without end.
    const struct
    {
        const TCHAR* Replacement;
        const TCHAR* Text;
        const TCHAR* Filtered;
    } Cases[] = {
        {TEXT(""), TEXT("bbadad"), TEXT("")},
        {TEXT(""), TEXT("say bbadad now"), TEXT("say  now")},
        {TEXT(""), TEXT("Say BbAdAd now"), TEXT("Say  now")},
        {TEXT("ba"), TEXT("bbadd"), TEXT("bba")},
        {TEXT("[bad]"), TEXT("bad and bbadad"), TEXT("[bad] and b[bad]ad")},
    };
    for (const auto& Case : Cases)
    {
        GQvGameData->SetFilterReplacement(Case.Replacement);
        FString Text = Case.Text;
        EXPECT_EQ(Console->FilterObsceneString(Text), 1) << Utf8(Case.Text);
        EXPECT_TEXT_EQ(Text, Case.Filtered);
    }
}

TEST_F(ConsoleServicesTest, ChatGoesToTheServerUnlessTheHostRunsOnlyTheConsole)
{
    // The return value is 0 even for a message that was sent, so it can't be read as a sign of
    // success.
    EXPECT_EQ(Console->SendChatMsgToServer(2, TEXT("hello"), TEXT("Brenna")), 0);
    GIsOnlyQvConsole = 1;
    Console->SendChatMsgToServer(2, TEXT("local"), TEXT("Brenna"));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestSay 2|hello|Brenna")}));
}

// A store keyword goes to the server and filters the store balloons; an empty one lifts the filter.
TEST_F(ConsoleServicesTest, AStoreKeywordFiltersTheStoreBalloons)
{
    Console->ApplyMatchedStore(TEXT("soulshot"));
    EXPECT_TRUE(NCTargetNameManager::GetObj()->IsMatchedStoreEnabled());
    // The empty keyword still makes a request, with nothing after the blank; the server has to
    // hear of the lifted filter too.
    Console->ApplyMatchedStore(FString());
    EXPECT_FALSE(NCTargetNameManager::GetObj()->IsMatchedStoreEnabled());
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("ApplyMatchedStore soulshot"), TEXT("ApplyMatchedStore ")}));
}

TEST_F(ConsoleServicesTest, TheRecallListKeepsTheLastEightLinesButNoRecall)
{
    for (INT Index = 1; Index <= 9; ++Index)
        Console->AddToReCommandList(FString::Printf(TEXT("line %d"), Index));
    Console->AddToReCommandList(TEXT("re 3"));
    Console->AddToReCommandList(TEXT("re"));
    const TArray<FString>& Kept = Console->GetReCommandList();
    ASSERT_EQ(Kept.Num(), 8);
    EXPECT_TEXT_EQ(Kept[0], TEXT("line 2"));
    EXPECT_TEXT_EQ(Kept.Last(), TEXT("line 9"));
}

TEST_F(ConsoleServicesTest, SummonsByPositionInStorageOrder)
{
    ConsoleInfoCache* Cache = Console->GetInfoCache();
    SummonInfo* First = Cache->AddSummon(41);
    SummonInfo* Second = Cache->AddSummon(42);
    // First is compared after Second was added, so adding a summon must not move the records
    // already handed out. Positions count from 0, and one past the end or below zero gives null.
    EXPECT_EQ(Console->GetSummonInfoByIndex(0), First);
    EXPECT_EQ(Console->GetSummonInfoByIndex(1), Second);
    EXPECT_EQ(Console->GetSummonInfoByIndex(2), nullptr);
    EXPECT_EQ(Console->GetSummonInfoByIndex(-1), nullptr);
    // The pointer leads to the cache's own pet record, not to a copy.
    EXPECT_EQ(Console->GetPetInfoPtr(), &Cache->Pet);
}

TEST(TextBufferTest, TextsGoInFrontAndTheBlockGrowsByTheirLength)
{
    NCTextBuffer Buffer;
    EXPECT_EQ(Buffer.GetText(), nullptr);
    EXPECT_EQ(Buffer.Prepend(TEXT("b")), 1);
    EXPECT_EQ(Buffer.Prepend(TEXT("a")), 1);
    // A null text is refused with 0 and leaves the "ab" built so far as it is.
    EXPECT_EQ(Buffer.Prepend(nullptr), 0);
    EXPECT_TEXT_EQ(FString(Buffer.GetText()), TEXT("ab"));

    NCTextBuffer Long;
    const FString Tail(std::u16string(200, u'x').c_str());
    const FString Head(std::u16string(300, u'y').c_str());
    Long.Prepend(*Tail);
    EXPECT_EQ(Long.GetCapacity(), 256);
    Long.Prepend(*Head);
    // The block grows by the length of the new text, not to the size needed: 256 + 300 = 556,
    // though the 500 characters would fit in less.
    EXPECT_EQ(Long.GetCapacity(), 556);
    EXPECT_TEXT_EQ(FString(Long.GetText()), Head + Tail);
    Long.Free();
    EXPECT_EQ(Long.GetText(), nullptr);
    // After Free the buffer starts over: the next text gets the first block of 256 again, not the
    // 556 reached before.
    Long.Prepend(TEXT("z"));
    EXPECT_EQ(Long.GetCapacity(), 256);
}

// The chat line parser: what kind of line a text is, the predefined variables typed instead of
// names, and reading the rest of a command line.
#include "ChatTest.h"

namespace
{
// Three creatures, the first party member and the second summon exist here; the other party places
// and the first summon stay unset, so looking them up fails. The ids differ, so a wrong lookup
// shows in the number it returns.
class CmdParserTest : public ChatTest
{
public:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The slash is stripped before the word is registered, so the parser has to match the word
        // without it.
        SetCommand(TEXT("/useskill"), 27);
        Recorder.Target = Creature(11, TEXT("Goblin"));
        Recorder.Player = Creature(12, TEXT("Bob"), TEXT("Bob_Qv"));
        Recorder.Pet = Creature(13, TEXT("Rex"));
        Recorder.Party[0] = Creature(21, TEXT("Ann"), TEXT("Ann_Qv"));
        // A third name beside the real and the server name, so a test can tell which of the three
        // was written.
        Recorder.Party[0].VirtualName = TEXT("Mask");
        Recorder.Summons[1] = Creature(31, TEXT("Imp"));
    }

    // The line's remainder behind its command word, variables replaced.
    FString Remainder(const TCHAR* Line, UBOOL bServerName = 0)
    {
        // This call has to come first: it loads the line and leaves the parser behind the command
        // word, where GetRemainStrPDV starts reading.
        EXPECT_EQ(Parser.GetCommandType(Line), 27) << Utf8(Line);
        return Parser.GetRemainStrPDV(bServerName);
    }

    // Holds a pointer to Recorder, which is a base class member and so is built before the parser
    // and outlives it.
    NConsoleCmdParser Parser{&Recorder};
};
}

TEST_F(CmdParserTest, ALineIsPlainChatACommandOrABuilderCommandByItsFirstCharacter)
{
    // Only the very first character counts, so a leading space turns a command into chat. The
    // full-width slash U+FF0F works like the plain one, and its escape ends before the "u" because
    // that is no hex digit. Three slashes have to be told from two, and a lone slash or an unknown
    // word gives ChatCommandNone.
    const struct
    {
        const TCHAR* Line;
        INT Type;
    } Cases[] = {
        {TEXT("hello"), ChatCommandPlainChat},
        {TEXT(" /useskill Might"), ChatCommandPlainChat},
        {TEXT(""), ChatCommandPlainChat},
        {TEXT("/useskill Might"), 27},
        {TEXT("/USESKILL"), 27},
        {TEXT("\xFF0Fuseskill Might"), 27},
        {TEXT("/nosuchcommand"), ChatCommandNone},
        {TEXT("/"), ChatCommandNone},
        {TEXT("//summon 100"), ChatCommandServerBuilder},
        {TEXT("///reload ui"), ChatCommandClientBuilder},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Parser.GetCommandType(Case.Line), Case.Type) << Utf8(Case.Line);
    // Null is no line at all, unlike the empty line above, which is plain chat.
    EXPECT_EQ(Parser.GetCommandType(nullptr), ChatCommandNone);
}

TEST_F(CmdParserTest, TheParserStandsBehindTheCommandWord)
{
    ASSERT_EQ(Parser.GetCommandType(TEXT("/useskill  Might, Power")), 27);
    // Reading the remainder does not use it up: the tokens below still start at "Might". The comma
    // and the space after it separate tokens together, so no empty token comes between them.
    EXPECT_TEXT_EQ(Parser.GetRemainStr(), TEXT("Might, Power"));
    EXPECT_TEXT_EQ(*Parser.GetNextToken(), TEXT("Might"));
    EXPECT_TEXT_EQ(*Parser.GetNextToken(), TEXT("Power"));
    EXPECT_EQ(Parser.GetNextToken(), nullptr);
}

TEST_F(CmdParserTest, PredefinedVariablesAreFoundByLongShortOrLocalizedFormInTableOrder)
{
    // This system text is the localized form of the pet variable; "%COMPANION" below finds it
    // despite its case.
    SetSystemString(3470, TEXT("%companion"));
    const struct
    {
        const TCHAR* Token;
        INT Type;
    } Cases[] = {
        {TEXT("%target"), PDV_Target}, {TEXT("%T"), PDV_Target},       {TEXT("%s"), PDV_Self},
        {TEXT("%p"), PDV_Pet},         {TEXT("%COMPANION"), PDV_Pet},  {TEXT("%P1"), PDV_Party1},
        {TEXT("%party8"), PDV_Party8}, {TEXT("%party9"), PDV_None},    {TEXT("%c"), PDV_Cooltime},
        {TEXT("%cooltime"), PDV_Cooltime}, {TEXT("%sm2"), PDV_Summon2}, {TEXT("target"), PDV_None},
        {TEXT(""), PDV_None},
    };
    // The whole token has to match: "%p" is the pet while "%P1" is the first party member, and
    // "%party9" is nothing because the party ends at eight.
    for (const auto& Case : Cases)
        EXPECT_EQ(NConsoleCmdParser::FindPredefinedVarType(Case.Token), Case.Type) << Utf8(Case.Token);
    EXPECT_EQ(NConsoleCmdParser::FindPredefinedVarType(nullptr), PDV_None);
}

TEST_F(CmdParserTest, EachKindNamesItsCreature)
{
    // Indexed by variable kind: target, self, pet and first party member lead, and the second
    // summon stands just before PDV_None. The -1 entries are kinds without a creature. A new kind
    // needs an entry here, or the loop reads past the array.
    const INT Expected[] = {11, 12, 13, 21, -1, -1, -1, -1, -1, -1, -1, -1, -1, 31, -1};
    for (INT Type = 0; Type <= PDV_None; ++Type)
        EXPECT_EQ(Parser.GetCreatureIDByPredefinedVarType(Type), Expected[Type]) << Type;
}

TEST_F(CmdParserTest, ReplacingAVariableWritesTheNameOfItsKind)
{
    // The virtual name wins over the server name when both flags are set. The result tells whether
    // a replacement was made, not whether the text changed: the missing fifth member empties its
    // token and still gives 0, while the cooltime tag empties it and gives 1.
    const struct
    {
        const TCHAR* Token;
        UBOOL bServerName;
        UBOOL bVirtualName;
        const TCHAR* Result;
        UBOOL bReplaced;
    } Cases[] = {
        {TEXT("%t"), 0, 0, TEXT("Goblin"), 1},
        {TEXT("%self"), 1, 0, TEXT("Bob_Qv"), 1},
        {TEXT("%self"), 0, 0, TEXT("Bob"), 1},
        {TEXT("%pet"), 0, 0, TEXT("Rex"), 1},
        {TEXT("%p1"), 0, 0, TEXT("Ann"), 1},
        {TEXT("%p1"), 1, 0, TEXT("Ann_Qv"), 1},
        {TEXT("%p1"), 1, 1, TEXT("Mask"), 1},
        // A missing member empties the variable.
        {TEXT("%party5"), 0, 0, TEXT(""), 0},
        {TEXT("%c"), 0, 0, TEXT(""), 1},
        {TEXT("%sm1"), 0, 0, TEXT("%sm1"), 0},
        {TEXT("%sm2"), 0, 0, TEXT("Imp"), 1},
        {TEXT("Might"), 0, 0, TEXT("Might"), 0},
    };
    for (const auto& Case : Cases)
    {
        // The token is rewritten in place, so each case works on its own copy.
        FString Token = Case.Token;
        EXPECT_EQ(Parser.ReplacePredefinedVar(Token, Case.bServerName, Case.bVirtualName), Case.bReplaced)
            << Utf8(Case.Token);
        EXPECT_TEXT_EQ(Token, Case.Result);
    }
}

TEST_F(CmdParserTest, ANameOrPetThatIsMissingLeavesTheVariable)
{
    // Two ways to be missing: the target is not found at all, while the pet is found but has an
    // empty name.
    Recorder.Target.ServerID = -1;
    Recorder.Pet.RealName.Empty();
    for (const TCHAR* Variable : {TEXT("%t"), TEXT("%pet")})
    {
        FString Token = Variable;
        EXPECT_FALSE(Parser.ReplacePredefinedVar(Token, 0, 0));
        EXPECT_TEXT_EQ(Token, Variable);
    }
}

TEST_F(CmdParserTest, TheRemainderJoinsTokensWithVariablesReplacedAndCooltimeTagsSkipped)
{
    // The localized cooltime tag, typed as "%WAIT" in a case below.
    SetSystemString(3472, TEXT("%wait"));
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Remainder;
    } Cases[] = {
        {TEXT("/useskill Might %cooltime"), TEXT("Might")},
        {TEXT("/useskill %party1 Might"), TEXT("Ann Might")},
        {TEXT("/useskill Might %WAIT Power"), TEXT("Might Power")},
        {TEXT("/useskill  a,,b\tc"), TEXT("a b c")},
        // A tag first, or right behind a skipped tag, is replaced by nothing.
        {TEXT("/useskill %c Might"), TEXT(" Might")},
        {TEXT("/useskill Might %c %c Power"), TEXT("Might  Power")},
        {TEXT("/useskill"), TEXT("")},
    };
    // Runs of spaces, commas and tabs come out as one space. With two tags in a row the first is
    // skipped and the second becomes an empty token, which leaves its two neighbouring spaces:
    // "Might", "", "Power" join to "Might  Power".
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Remainder(Case.Line), Case.Remainder) << Utf8(Case.Line);
    EXPECT_TEXT_EQ(Remainder(TEXT("/useskill %s")), TEXT("Bob"));
    EXPECT_TEXT_EQ(Remainder(TEXT("/useskill %s"), 1), TEXT("Bob_Qv"));
}

TEST_F(CmdParserTest, ALongRemainderIsCutAt256Characters)
{
    // Two words of 200 characters and a space make 401; the cut at 256 keeps the first word, the
    // space and 55 characters of the second.
    const FString Word = FString::Printf(TEXT("%0200d"), 7);
    const FString Line = TEXT("/useskill ") + Word + TEXT(" ") + Word;
    const FString Joined = Remainder(*Line);
    EXPECT_EQ(Joined.Len(), NConsoleCmdParser::MaxRemainLength);
    EXPECT_TEXT_EQ(Joined, (Word + TEXT(" ") + Word).Left(NConsoleCmdParser::MaxRemainLength));
}

TEST_F(CmdParserTest, ShortcutNumbersAreReadOneBasedAndStoredZeroBased)
{
    INT Page = 99;
    INT Slot = 99;
    Parser.SetString(TEXT("/use 3 12"));
    EXPECT_TRUE(Parser.GetNextTokensToShortcutID(Page, Slot));
    EXPECT_EQ(Page, 2);
    EXPECT_EQ(Slot, 11);

    Parser.SetString(TEXT("/use x"));
    // The page is already written when the missing slot makes the call fail, so a caller has to
    // test the result before using either number.
    EXPECT_FALSE(Parser.GetNextTokensToShortcutID(Page, Slot));
    EXPECT_EQ(Page, -1) << "a word reads as 0";
    EXPECT_EQ(Slot, 11) << "a missing slot leaves the last one";
}

TEST_F(CmdParserTest, ACooltimeTagAnywhereInTheLineIsFound)
{
    // The line is passed in directly, with no GetCommandType before it. Tags match as whole tokens
    // and without regard to case, so "%cool" is not one.
    EXPECT_TRUE(Parser.HasCooltimeTag(TEXT("/useskill Might %C")));
    EXPECT_TRUE(Parser.HasCooltimeTag(TEXT("%cooltime")));
    EXPECT_FALSE(Parser.HasCooltimeTag(TEXT("/useskill Might %cool")));
    EXPECT_FALSE(Parser.HasCooltimeTag(nullptr));
}

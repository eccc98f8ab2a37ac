/*
 * Checks the calls by which a Flash movie reads and writes ini settings, prints debug output and
 * loads HTML and XML. Settings pass through the global configuration cache, so tests prepare or
 * inspect them there, and in temporary files where a path outside the game's folder is named.
 * Pages and XML files are written to disk first and then loaded by the movie's call. The fixture
 * removes the keys of its one section afterwards, because the cache outlives each test.
 */
#include "GlobalDelegateTest.h"

#include "Config.h"
#include "FileManager.h"
#include "TempFolder.h"
#include "UIEventRecorder.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
class FGlobalSettingsTest : public FGlobalDelegateTest
{
protected:
    void TearDown() override
    {
        // Covers each pairing of file and key, whether or not the test wrote it. A new test that
        // uses another key or file has to add it here.
        for (const TCHAR* File : {TEXT("Option.ini"), TEXT("qv.ini"), TEXT("AutoLogin.ini")})
        {
            for (const TCHAR* Key : {TEXT("Int"), TEXT("Float"), TEXT("Bool"), TEXT("Text")})
                GConfig->RemoveKey(TEXT("Movie"), Key, File);
        }
        FGlobalDelegateTest::TearDown();
    }
};
}

TEST_F(FGlobalSettingsTest, IniReadsAnswerTheValueOrThePresetWithTheResult)
{
    GConfig->SetInt(TEXT("Movie"), TEXT("Int"), 42, TEXT("Option.ini"));
    // Stored in qv.ini alone, so that asking Option.ini for the same key must fail and shows that
    // files are kept apart.
    GConfig->SetString(TEXT("Movie"), TEXT("Text"), TEXT("abc"), TEXT("qv.ini"));
    GConfig->SetBool(TEXT("Movie"), TEXT("Bool"), 1, TEXT("Option.ini"));
    const Value Movie(TEXT("Movie"));
    const Value Option(TEXT("Option.ini"));
    // A missing key still answers, with a preset value and Result=FALSE, so the movie must look at
    // Result. Anything but three texts gets no answer.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetINIInt", {Movie, Value(TEXT("Int")), Option}, TEXT("{Value=42,Result=TRUE}")},
        {"GetINIInt", {Movie, Value(TEXT("Missing")), Option}, TEXT("{Value=-1234,Result=FALSE}")},
        {"GetINIFloat", {Movie, Value(TEXT("Missing")), Option}, TEXT("{Value=-12.340000,Result=FALSE}")},
        {"GetINIBool", {Movie, Value(TEXT("Bool")), Option}, TEXT("{Value=TRUE,Result=TRUE}")},
        {"GetINIBool", {Movie, Value(TEXT("Missing")), Option}, TEXT("{Value=FALSE,Result=FALSE}")},
        {"GetINIString", {Movie, Value(TEXT("Text")), Value(TEXT("qv.ini"))}, TEXT("{Value=abc,Result=TRUE}")},
        {"GetINIString", {Movie, Value(TEXT("Text")), Option}, TEXT("{Value=,Result=FALSE}")},
        {"GetINIString", {Movie, Value(TEXT("Text"))}, TEXT("none")},
        {"GetINIString", {Movie, Value(TEXT("Text")), Option, Option}, TEXT("none")},
        {"GetINIInt", {Movie, Value(3), Option}, TEXT("none")},
    };
    for (const auto& Case : Cases)
    {
        Value Result;
        const bool bAnswered =
            Caller->GetMovie()->CallExternal(Case.Name, Case.Args.data(), static_cast<UINT>(Case.Args.size()), &Result);
        EXPECT_TEXT_EQ(bAnswered ? GFxValueToString(Result, false, true) : FString(TEXT("none")), FString(Case.Answer))
            << Case.Name;
    }
    // The text shows -12.340000 for a float and a double alike. Reading the number itself shows
    // that the preset is the float -12.34f widened to double, which differs slightly from the
    // double -12.34.
    Value Preset;
    const std::vector<Value> FloatArgs = {Movie, Value(TEXT("Missing")), Option};
    Caller->GetMovie()->CallExternal("GetINIFloat", FloatArgs.data(), 3, &Preset);
    Value Member;
    ASSERT_TRUE(Preset.GetMember("Value", &Member));
    EXPECT_EQ(static_cast<DOUBLE>(-12.34f), Member.GetNumber());
}

// The movie names the file: any file the configuration cache knows by that name, and any ini file
// on the disk, also one outside the game's folder.
TEST_F(FGlobalSettingsTest, IniReadsReachTheFileTheMovieNames)
{
    // One file is named as the cache knows it, the other by its path on disk. The values 5 and 7
    // differ, so an answer from the wrong file would show.
    GConfig->SetInt(TEXT("Movie"), TEXT("Int"), 5, TEXT("AutoLogin.ini"));
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    Elsewhere.WriteText("Tools.ini", "[Movie]\r\nInt=7\r\n");
    const FString OnDisk = Elsewhere.File("Tools.ini");
    const Value Movie(TEXT("Movie"));
    EXPECT_TEXT_EQ(Call("GetINIInt", {Movie, Value(TEXT("Int")), Value(TEXT("AutoLogin.ini"))}),
                   FString(TEXT("{Value=5,Result=TRUE}")));
    EXPECT_TEXT_EQ(Call("GetINIInt", {Movie, Value(TEXT("Int")), Value(*OnDisk)}), FString(TEXT("{Value=7,Result=TRUE}")));
    GConfig->Flush(1, *OnDisk);
}

// Every write reaches the file the movie names; a file outside the game's folder is written there
// when the cache writes it.
TEST_F(FGlobalSettingsTest, IniWritesReachTheFileTheMovieNames)
{
    const Value Movie(TEXT("Movie"));
    Call("SetINIInt", {Movie, Value(TEXT("Int")), Value(9), Value(TEXT("Option.ini"))});
    Call("SetINIFloat", {Movie, Value(TEXT("Float")), Value(0.1), Value(TEXT("Option.ini"))});
    Call("SetINIBool", {Movie, Value(TEXT("Bool")), Value(true), Value(TEXT("Option.ini"))});
    Call("SetINIString", {Movie, Value(TEXT("Text")), Value(TEXT("x")), Value(TEXT("Option.ini"))});
    Call("SetINIInt", {Movie, Value(TEXT("Int")), Value(9), Value(TEXT("qv.ini"))});
    Call("SetINIString", {Movie, Value(TEXT("Text")), Value(TEXT("x")), Value(TEXT("AutoLogin.ini"))});
    // NaN and a call without a value come after the valid write, so reading 9 from Option.ini
    // below shows that neither changed it.
    Call("SetINIInt", {Movie, Value(TEXT("Int")), Value(std::nan("")), Value(TEXT("Option.ini"))});
    Call("SetINIInt", {Movie, Value(TEXT("Int")), Value(TEXT("Option.ini"))});

    INT Int = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Movie"), TEXT("Int"), Int, TEXT("Option.ini")));
    EXPECT_EQ(9, Int);
    FLOAT Float = 0.f;
    EXPECT_TRUE(GConfig->GetFloat(TEXT("Movie"), TEXT("Float"), Float, TEXT("Option.ini")));
    // The movie passes a double and the setting is read as a float, so the comparison allows for
    // rounding.
    EXPECT_FLOAT_EQ(0.1f, Float);
    UBOOL Bool = 0;
    EXPECT_TRUE(GConfig->GetBool(TEXT("Movie"), TEXT("Bool"), Bool, TEXT("Option.ini")));
    EXPECT_TRUE(Bool);
    // Int still holds 9 from Option.ini, so it is the returned result that shows the key was found
    // in qv.ini.
    EXPECT_TRUE(GConfig->GetInt(TEXT("Movie"), TEXT("Int"), Int, TEXT("qv.ini")));
    EXPECT_EQ(9, Int);
    FString Text;
    EXPECT_TRUE(GConfig->GetString(TEXT("Movie"), TEXT("Text"), Text, TEXT("AutoLogin.ini")));
    EXPECT_TEXT_EQ(Text, TEXT("x"));

    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    const FString OnDisk = Elsewhere.File("Tools.ini");
    Call("SetINIString", {Movie, Value(TEXT("Text")), Value(TEXT("kept")), Value(*OnDisk)});
    // The write may wait in the cache until this flush. Loading the file itself afterwards,
    // instead of asking GConfig, proves that the text reached the disk.
    GConfig->Flush(1, *OnDisk);
    FString Written;
    ASSERT_TRUE(appLoadFileToString(Written, *OnDisk));
    EXPECT_NE(Written.InStr(TEXT("Text=kept")), INDEX_NONE);
}

TEST_F(FGlobalSettingsTest, DebugOutputListsTheArgumentsByType)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({5580});
    Call("Debug", {Value(true), Value(3), Value("x"), Value::CreateObject(), Value(1.5), Value::UInt(4000000000u)});
    ASSERT_EQ(1, Recorder.Count(5580));
    // Each argument is listed under the name of its type, in the order given, and the object is
    // expected to leave no entry. 4000000000 exceeds the largest INT, 2147483647, so it is added
    // as a 64-bit number. Building the text with NCParam keeps the test free of its format.
    NCParam Expected;
    Expected.AddParam(TEXT("Boolean"), 1);
    Expected.AddParam(TEXT("Int"), 3);
    Expected.AddParam(TEXT("String"), FString(TEXT("x")));
    Expected.AddParam(TEXT("Number"), 1.5f);
    Expected.AddParam(TEXT("UInt"), SQWORD(4000000000));
    EXPECT_TEXT_EQ(Recorder.Params(5580)[0], Expected.GetText());
}

// A page of the game's folder or of any other folder is read to its last tag.
TEST_F(FGlobalSettingsTest, HtmlPagesAreReadToTheirLastTag)
{
    // Gives the bytes of UTF-16 text, two for each unit and without a byte order mark. The length
    // is passed because plain letters contain zero bytes, which would otherwise end the string
    // early.
    const auto Wide = [](const std::u16string& Text) {
        return std::string(reinterpret_cast<const char*>(Text.data()), Text.size() * sizeof(char16_t));
    };
    WriteBytes("page.htm", Wide(u"<html><b>hi</b></html>\r\n"));
    WriteBytes("plain.htm", Wide(u"no tags"));
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    Elsewhere.WriteText("guide.htm", Wide(u"<html>guide</html>"));
    // Text after the last tag is dropped, here the line break that ends page.htm. A page without
    // tags, a missing file, a path that is no text and an extra argument all answer ">", so the
    // movie cannot tell them apart.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {{Value(TEXT("page.htm"))}, TEXT("<html><b>hi</b></html>")},
        {{Value(TEXT("plain.htm"))}, TEXT(">")},
        {{Value(TEXT("missing.htm"))}, TEXT(">")},
        {{Value(*Elsewhere.File("guide.htm"))}, TEXT("<html>guide</html>")},
        {{Value(3)}, TEXT(">")},
        {{Value(TEXT("page.htm")), Value(1)}, TEXT(">")},
    };
    for (const auto& Case : Cases)
    {
        Value Result;
        ASSERT_TRUE(Caller->GetMovie()->CallExternal("LoadHtmlString", Case.Args.data(),
                                                      static_cast<UINT>(Case.Args.size()), &Result));
        EXPECT_TEXT_EQ(GFxValueToString(Result, false, false), FString(Case.Answer));
    }
    // The file is read whole, whatever its size (here 6 MiB).
    const std::u16string Long = u"<p>" + std::u16string(3 * 1024 * 1024, u'x') + u"</p>";
    WriteBytes("large.htm", Wide(Long));
    const Value Path(TEXT("large.htm"));
    Value Result;
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("LoadHtmlString", &Path, 1, &Result));
    // Compared as a plain condition, so that a mismatch does not print millions of characters.
    EXPECT_TRUE(GFxValueToString(Result, false, false) == FString(Long.c_str()));
}

TEST_F(FGlobalSettingsTest, XmlLoadsAnswerUndefinedOnFailure)
{
    // A byte order mark and four UTF-16 units, low byte first: 2 + 4 * 2 = 10 bytes. The count is
    // needed because the text holds zero bytes.
    WriteBytes("list.xml", std::string("\xFF\xFE<\0l\0/\0>\0", 10));
    // The second argument must name the root element. An empty root answers "{}", another name
    // "Undefined", and a call without a name gets no answer.
    EXPECT_TEXT_EQ(Call("LoadXMLFile", {Value(TEXT("list.xml")), Value(TEXT("l"))}), FString(TEXT("{}")));
    EXPECT_TEXT_EQ(Call("LoadXMLFile", {Value(TEXT("list.xml")), Value(TEXT("m"))}), FString(TEXT("Undefined")));
    EXPECT_TEXT_EQ(Call("LoadXMLFile", {Value(TEXT("list.xml"))}), FString(TEXT("none")));
    // Attributes become members of the answer, and unfinished XML fails just as a wrong root name
    // does.
    EXPECT_TEXT_EQ(Call("LoadXMLString", {Value("<l a=\"1\"/>"), Value(TEXT("l"))}), FString(TEXT("{a=1}")));
    EXPECT_TEXT_EQ(Call("LoadXMLString", {Value("<l"), Value(TEXT("l"))}), FString(TEXT("Undefined")));
}

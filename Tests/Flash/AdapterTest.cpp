/*
 * Drives the Flash adapters directly and compares what they hand back: translated text, images,
 * texture capabilities, opened files and split paths. The first fixture points the global game
 * data at a small table of its own for the length of a test, so the string adapters find known
 * entries there. The image tests that need a registered engine texture go through the window
 * manager's own image creator instead of a locally built one. Objects that the adapters return by
 * pointer are released by the test that asked for them.
 */
#include "FlashTest.h"
#include "FlashWindowTest.h"
#include "GameData.h"
#include "TextureRegistry.h"
#include "ThrowingLog.h"
#include "Flash/GFxAdapters.h"

class FlashAdapterTest : public FFlashTest
{
protected:
    void SetUp() override
    {
        FFlashTest::SetUp();
        // The global pointer is shared by the whole process, so the previous value is kept and put
        // back in TearDown; otherwise later tests would read a destroyed fixture member.
        Saved = GQvGameData;
        GQvGameData = &GameData;
        // Index 0 is filled on purpose: it is the entry on which the two translation paths
        // disagree.
        GameData.SetSystemString(0, TEXT("Zero"));
        GameData.SetSystemString(12, TEXT("Twelve"));
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so nothing in that step works on this
        // fixture's table.
        GQvGameData = Saved;
        FFlashTest::TearDown();
    }
    FQvGameData GameData;
    FQvGameData* Saved = nullptr;
};

namespace
{
// One key with the outcome of both paths: the Text fields belong to QvGFxTranslator, the Call
// fields to QvSysStringTranslator.
struct FKeyCase
{
    const char16_t* Key;
    bool bTextTranslated;
    const char16_t* TextResult;
    bool bCallAnswered;
    const char16_t* CallResult;
};
// "$0" is left untranslated in a text field but answered as "Zero" by the function. "$10000" has
// no entry, yet counts as translated, to an empty text. "Title" has no "$" and is left alone by
// both.
const FKeyCase KeyCases[] = {
    {u"$12", true, u"Twelve", true, u"Twelve"},
    {u"$0", false, u"", true, u"Zero"},
    {u"$10000", true, u"", true, u""},
    {u"Title", false, u"", false, u""},
};
}

TEST_F(FlashAdapterTest, SystemStringKeysAreTranslated)
{
    for (const FKeyCase& Case : KeyCases)
    {
        QvGFxTranslator Translator;
        Scaleform::GFx::Translator::TranslateInfo Info;
        Info.Key = Case.Key;
        Translator.Translate(Info);
        EXPECT_EQ(Info.bTranslated, Case.bTextTranslated) << FString(Case.Key).ToUtf8();
        EXPECT_EQ(Info.Result, Case.TextResult);

        // Movies pass the key as a wide or an 8-bit kit string.
        const std::string Utf8Key = FString(reinterpret_cast<const TCHAR*>(Case.Key)).ToUtf8();
        // The same key is passed in both widths, and the answer must be a wide string each time.
        // Utf8Key is a named string so that its c_str() stays valid through the loop.
        for (const Scaleform::GFx::Value& Arg :
             {Scaleform::GFx::Value(reinterpret_cast<const TCHAR*>(Case.Key)), Scaleform::GFx::Value(Utf8Key.c_str())})
        {
            QvSysStringTranslator Function;
            Scaleform::GFx::Value Result;
            Function.Call({nullptr, &Arg, 1, &Result});
            EXPECT_EQ(Result.GetType() == Scaleform::GFx::Value::VT_StringW, Case.bCallAnswered);
            // An unanswered call leaves no wide string in Result, so there is a text to compare
            // only in the answered cases.
            if (Case.bCallAnswered)
            {
                EXPECT_TEXT_EQ(FString(Result.GetStringW()), FString(reinterpret_cast<const TCHAR*>(Case.CallResult)));
            }
        }
    }
}

TEST_F(FlashAdapterTest, TheSystemStringFunctionIgnoresCallsWithoutAText)
{
    QvSysStringTranslator Function;
    // 12 is a filled index, so an undefined result shows that the argument's type is what counts.
    // The second call has a null argument pointer with a count of 0.
    const Scaleform::GFx::Value Number(12);
    Scaleform::GFx::Value Result;
    Function.Call({nullptr, &Number, 1, &Result});
    Function.Call({nullptr, nullptr, 0, &Result});
    EXPECT_EQ(Result.GetType(), Scaleform::GFx::Value::VT_Undefined);
}

TEST_F(FlashAdapterTest, ImageURLsWithoutATextureGiveNoImage)
{
    QvImageCreator Creator(nullptr);
    FLogCapture Log;
    for (const char* Url : {"img://", "img:/x", "img://a0", "img://p12", "img://NoSuchPackage.Missing"})
        EXPECT_EQ(Creator.LoadProtocolImage({}, Url), nullptr) << Url;
    EXPECT_TRUE(Log.Contains(TEXT("Can not find Texture : NoSuchPackage.Missing")));
}

TEST_F(FlashAdapterTest, TheTextureManagerNeverOffersTheUnusedUse)
{
    D3D9TextureManager Textures(nullptr, {}, 0, nullptr);
    EXPECT_EQ(Textures.GetTextureUseCaps(50) & 0x100, 0u);
    // Guards the check above, which a result of 0 would also pass.
    EXPECT_NE(Textures.GetTextureUseCaps(50), 0u);
}

TEST_F(FlashAdapterTest, EachInputMethodFileOwnsItsBytes)
{
    WriteBytes("ime.xml", "<ime/>");
    WriteBytes("IME.gfx", "gfxmovie ime");
    FGFxIMEFileopener Opener;
    // Both files are opened before either is read. If the opener reused one buffer, Config would
    // show the movie's bytes here.
    Scaleform::File* Config = Opener.OpenFile("ime.xml", 0, 0);
    Scaleform::File* Movie = Opener.OpenFile("IME.gfx", 0, 0);
    ASSERT_NE(Config, nullptr);
    ASSERT_NE(Movie, nullptr);
    EXPECT_EQ(std::string(Config->GetBytes().begin(), Config->GetBytes().end()), "<ime/>");
    EXPECT_EQ(std::string(Movie->GetBytes().begin(), Movie->GetBytes().end()), "gfxmovie ime");
    Config->Release();
    Movie->Release();
    EXPECT_EQ(Opener.OpenFile("missing.xml", 0, 0), nullptr);

    // The kit asks for the configuration by its full path in the default folder.
    const FString ConfigPath = GFxUIManager::IMEConfigPath();
    EXPECT_TEXT_EQ(ConfigPath, GFileManager->GetDefaultDirectory() + TEXT("\\ime.xml"));
    // The default folder begins with a slash while the file name is joined with a backslash, so
    // the opener has to resolve this mixed path to the same file that plain "ime.xml" gives.
    EXPECT_EQ(ConfigPath.Left(1), FString(TEXT("/")));
    Scaleform::File* ByPath = Opener.OpenFile(ConfigPath.ToUtf8().c_str(), 0, 0);
    ASSERT_NE(ByPath, nullptr);
    EXPECT_EQ(std::string(ByPath->GetBytes().begin(), ByPath->GetBytes().end()), "<ime/>");
    ByPath->Release();
}

class FlashDebugTest : public FFlashTest
{
};

TEST_F(FlashDebugTest, MovieFilePathsSplitIntoFolderNameAndExtension)
{
    struct FCase
    {
        const TCHAR* Path;
        const TCHAR* Name;
        const TCHAR* Folder;
        const TCHAR* Extension;
    };
    const FCase Cases[] = {
        {TEXT("C:\\ui\\Quest.gfx"), TEXT("Quest"), TEXT("C:\\ui\\"), TEXT("gfx")},
        {TEXT("Map.SWF"), TEXT("Map"), TEXT(""), TEXT("SWF")},
        {TEXT("Quest.txt"), TEXT(""), TEXT("Quest.txt"), TEXT("txt")},
        {TEXT("Quest"), TEXT(""), TEXT("Quest"), TEXT("")},
        {TEXT(""), TEXT(""), TEXT(""), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh copy for each case, because the call rewrites Path and fills Extension.
        FString Path = Case.Path, Extension;
        EXPECT_TEXT_EQ(GFxUIManager::ExtractFlashNameFromFilePath(Path, Extension), Case.Name);
        EXPECT_TEXT_EQ(Path, Case.Folder);
        EXPECT_TEXT_EQ(Extension, Case.Extension);
    }
}

TEST_F(FlashDebugTest, TheMemoryReportNeedsAMovieOfAScript)
{
    EXPECT_TEXT_EQ(Manager()->GetMemReport(2), TEXT("None"));
}

// An engine texture named by an "img://" URL is wrapped whole, and the host keeps it while the
// kit holds its resource.
class FlashImageCreatorTest : public FFlashWindowTest
{
};

TEST_F(FlashImageCreatorTest, AnEngineTextureImageKeepsTheTextureLoaded)
{
    UTexture* Texture = RegisterEngineTexture(new UTexture(TEXT("Icons.Panel.Sword"), FImage(16, 8)));
    ASSERT_NE(Manager()->GetImageCreator(), nullptr);
    // Read before loading, so that the check after it proves the load itself set the bit.
    EXPECT_EQ(Texture->ObjectFlags & 0x4000000u, 0u);
    Scaleform::Render::TextureImage* Image = Manager()->GetImageCreator()->LoadProtocolImage({}, "img://Icons.Panel.Sword");
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->GetWidth(), 16);
    EXPECT_EQ(Image->GetHeight(), 8);
    EXPECT_NE(Texture->ObjectFlags & 0x4000000u, 0u);
    Image->Release();
}

// An exception that passes the image creator leaves the URL and the Direct3D texture (none yet
// while the texture is looked up) in the unwind log after the method's name.
TEST_F(FlashImageCreatorTest, AnExceptionLeavesTheImageURLInTheUnwindLog)
{
    ASSERT_NE(Manager()->GetImageCreator(), nullptr);
    FLogCapture Log;
    // The history is global: it is emptied here so older entries can't mix in, and again at the
    // end for the tests that follow.
    GErrorHist.Empty();
    {
        // The inner block ends the throwing log's life before the captured lines are read.
        FThrowingLog Failing(NAME_Warning);
        EXPECT_THROW(Manager()->GetImageCreator()->LoadProtocolImage({}, "img://Icons.Panel.Missing"), QvException);
    }
    EXPECT_TEXT_EQ(FThrowingLog::UnwindLines(Log),
                   Lines({TEXT("QvImageCreator::LoadProtocolImage"), TEXT("URL:img://Icons.Panel.Missing, pD3DTex:0x0")}));
    GErrorHist.Empty();
}

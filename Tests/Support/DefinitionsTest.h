// Shared set-up of the definition store tests: a scratch folder that is the current folder (the
// cache file "Interface.xdat" lives there), documents written into it, and helpers that fill a
// store from documents and write a store into bytes.
#pragma once

#include "Core.h"
#include "ExactText.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class DefinitionsTest : public ::testing::Test
{
protected:
    // Every kind of shared definition kept in the cache once, with a default position, two chat
    // channels, two fonts and a head display of one element and two rows.
    static constexpr const char* SharedDefinitions = R"(
<Shortcut name="Keys" state="GamingState" modifiable="true"><ShortcutItem key="A" subkey1="Ctrl" command="Attack" action="Release"/>
  <ShortcutSpecialItem key="Shift" command="StandingAttack"/></Shortcut>
<DefaultPosition><DefaultPositionItem windowName="Main"><Position relativePoint="BottomRight" offsetX="-4" anchored="true"/><Size width="120"/></DefaultPositionItem></DefaultPosition>
<FontDefinition defaultFontName="Sans"><DefaultColor R="255" G="128" B="0"/>
  <FontData name="Sans" fileName="DejaVuSans.ttf" size="12" lineGap="2"><Shadow/></FontData>
  <FontData name="Bold" fileName="DejaVuSans-Bold.ttf" size="14" location="windows"><Stroke volume="thick"/></FontData></FontDefinition>
<Style Name="S" FontName="Sans" Line="underLine"><Color R="10"/></Style>
<ChatChannelDefinition><ChatChannel Index="0"><Color R="1" G="2" B="3"/></ChatChannel>
  <ChatChannel Index="4"><Color R="0" G="0" B="255"/></ChatChannel></ChatChannelDefinition>
<HeadDisplayDefinition><HeadDisplayElement typeName="Name"><HeadDisplayElementState reserved="0" drawType="Text" systemMsg="5" color="7"/>
  <HeadDisplayElementState reserved="1" drawType="Image" texName="T" u1="1" v2="4"/></HeadDisplayElement>
  <HeadDisplayLayout offsetX="3"><HeadDisplayRow maxHeight="9"><HeadDisplayCell typeName="Name" width="8"/><HeadDisplayCell typeName="Nothing"/></HeadDisplayRow>
  <HeadDisplayRow startingPoint="false"/></HeadDisplayLayout></HeadDisplayDefinition>
<Constant><ConstantInt id="3" value="30"/><ConstantString id="3" value="three"/></Constant>
)";

    void SetUp() override
    {
        PreviousFolder = std::filesystem::current_path();
        Scratch = std::filesystem::temp_directory_path() / ("pandrel-defs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Scratch);
        std::filesystem::current_path(Scratch);
    }

    void TearDown() override
    {
        TSingleton<XMLManager>::DestroyObj();
        appResetHostGlobals();
        std::filesystem::current_path(PreviousFolder);
        std::filesystem::remove_all(Scratch);
    }

    static FString InterfaceFile(const char* Name)
    {
        return FString::FromUtf8(std::string(PANDREL_FIXTURES) + "/../../Data/Interface/" + Name);
    }

    // Writes a file of the scratch folder and returns its path.
    FString WriteScratch(const std::string& Name, const std::string& Text) const
    {
        const std::filesystem::path Path = Scratch / Name;
        std::ofstream(Path, std::ios::binary) << Text;
        return FString::FromUtf8(Path.string());
    }

    // The bytes of a file of the scratch folder.
    std::string ReadScratch(const std::string& Name) const
    {
        std::ifstream In(Scratch / Name, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }

    // A "QvUI" document around the given elements.
    FString WriteDocument(const std::string& Name, const std::string& Body) const
    {
        return WriteScratch(Name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">\n" + Body + "</QvUI>\n");
    }

    // A window element with an absolute size at the top left and the given extra content.
    static std::string Window(const std::string& Name, const std::string& Content = std::string(),
                              const std::string& Attributes = std::string())
    {
        return "<Window" + Attributes + "><DefaultProperty name=\"" + Name +
               "\"><Size><AbsoluteSize width=\"100\" height=\"50\"/></Size><Position/></DefaultProperty>" + Content +
               "</Window>\n";
    }

    // Loads the document (validated when a schema is loaded), applies its overlay and processes it.
    static UBOOL ProcessFile(XMLDataManager& Store, const FString& FileName)
    {
        XMLDocument* Document = nullptr;
        if (!XMLManager::GetObj()->LoadDocument(FileName, &Document))
            return 0;
        return Store.PreProcessDocument(Document) && Store.ProcessDocument(Document);
    }

    static TArray<BYTE> ToBytes(XMLDataManager& Store)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Store.Serialize(Writer);
        return Bytes;
    }

    void WriteCache(const TArray<BYTE>& Bytes) const
    {
        std::ofstream(Scratch / "Interface.xdat", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    }

    static UBOOL IsEmpty(const XMLDataManager& Store)
    {
        return Store.GetWindowDataList().Num() == 0 && Store.GetShortcuts().Num() == 0 && Store.GetStyles().Num() == 0 &&
               Store.GetDefaultPositions().Num() == 0 && !Store.GetFontDefinition() && !Store.GetChatChannelDefinition() &&
               !Store.GetHeadDisplayDefinition() && Store.GetConstants().Num() == 0;
    }

    std::filesystem::path Scratch;
    std::filesystem::path PreviousFolder;
};

// The store tests that need the console as the host starts it: StartConsole opens the viewport and
// runs the console's Init; TearDown destroys the console and every manager.
class DefinitionsConsoleTest : public DefinitionsTest
{
protected:
    void SetUp() override
    {
        DefinitionsTest::SetUp();
        appResetHostGlobals();
        GLog->bEchoToStderr = 0;
    }

    void StartConsole()
    {
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
    }

    void TearDown() override
    {
        if (Console)
        {
            Console->ConditionalDestroy();
            delete Console;
        }
        appDestroyAllSingletons();
        DefinitionsTest::TearDown();
    }

    static XMLUIManager* Manager() { return XMLUIManager::GetObj(); }
    static XMLDataManager& Store() { return Manager()->GetDataManager(); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
};

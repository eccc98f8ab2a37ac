#include "DefinitionsTest.h"

#include "FileManager.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Elements/XMLShortcutData.h"
#include "Window/ReadNesting.h"

#include <iterator>

namespace
{
constexpr const TCHAR* TruncatedReport = TEXT("Interface.xdat is truncated or corrupt");

void AppendInt(TArray<BYTE>& Bytes, INT Value)
{
    FBufferWriter Writer(Bytes);
    Writer << Value;
}
}

class XdatTest : public DefinitionsTest
{
protected:
    // A store of two windows (one with nested children) and every shared definition.
    void FillStore(XMLDataManager& Store)
    {
        ASSERT_TRUE(ProcessFile(Store, WriteDocument("Full.xml", Window("Main", R"(
<frame direction="Left" LeftTextureName="L"/><AdditionalState stateName="A"/><AdditionalState stateName="B"/>
<Button><DefaultProperty name="Ok" virtual="true"><Size><RelativeSize widthRate="10" heightRate="20" offsetWidth="3"/></Size>
  <Position anchorPoint="CenterCenter" relativeTo="Main" offsetX="4"/><UseFont fontName="Big"/><ScrollBarOffset x="1"/></DefaultProperty></Button>
)" + Window("Inner", "<TextBox><DefaultProperty name=\"Deep\" extends=\"Ok\"/></TextBox>")) + Window("Second") + SharedDefinitions)));
    }

    TArray<BYTE> ValidCache()
    {
        XMLDataManager Store;
        FillStore(Store);
        return ToBytes(Store);
    }

    // A window with windows nested Depth levels below it, named alike at every level.
    static std::string NestedWindows(INT Depth)
    {
        std::string Nested = Window("W");
        for (INT Level = 0; Level < Depth; ++Level)
            Nested = Window("W", Nested);
        return Nested;
    }

    TArray<BYTE> NestedCache(INT Depth)
    {
        XMLDataManager Store;
        EXPECT_TRUE(ProcessFile(Store, WriteDocument("Deep.xml", NestedWindows(Depth)))) << Depth;
        return ToBytes(Store);
    }

    // Deeper holds what Shallower does with one level more: the bytes that level adds are added
    // again where they were.
    static TArray<BYTE> OneLevelDeeper(const TArray<BYTE>& Shallower, const TArray<BYTE>& Deeper)
    {
        INT At = 0;
        while (At < Shallower.Num() && Shallower[At] == Deeper[At])
            ++At;
        const INT Added = Deeper.Num() - Shallower.Num();
        TArray<BYTE> Result;
        for (INT Index = 0; Index < Deeper.Num(); ++Index)
        {
            if (Index == At)
            {
                for (INT Extra = At; Extra < At + Added; ++Extra)
                    Result.AddItem(Deeper[Extra]);
            }
            Result.AddItem(Deeper[Index]);
        }
        return Result;
    }

    // Imports the bytes as "Interface.xdat" into a fresh store; checks that a failure empties it.
    UBOOL Import(const TArray<BYTE>& Bytes)
    {
        WriteCache(Bytes);
        XMLDataManager Store;
        const UBOOL bLoaded = Store.LoadXdat();
        if (!bLoaded)
        {
            EXPECT_TRUE(IsEmpty(Store));
        }
        return bLoaded;
    }
};

TEST_F(XdatTest, DocumentsToCacheToStoreGivesTheSameStore)
{
    XMLDataManager Original;
    FillStore(Original);
    ASSERT_TRUE(Original.SaveXdat());

    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    // The same windows, children and attributes: the re-imported store writes the same bytes.
    EXPECT_EQ(ToBytes(Imported), ToBytes(Original));
    ASSERT_EQ(Imported.GetWindowDataList().Num(), 2);
    XMLWindowData* Main = Imported.FindWindowData(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    EXPECT_TEXT_EQ(Main->GetType(), TEXT("Window"));
    EXPECT_EQ(Main->GetFrameDirection(), 1);
    EXPECT_TEXT_EQ(Main->GetFrameTexture(0), TEXT("L"));
    EXPECT_EQ(Main->GetAdditionalStates().Num(), 2);
    ASSERT_EQ(Main->GetChildList()->Num(), 2);
    XMLUIData* Ok = (*Main->GetChildList())[0];
    EXPECT_TEXT_EQ(Ok->GetType(), TEXT("Button"));
    EXPECT_EQ(Ok->GetParentData(), Main);
    EXPECT_EQ(Ok->GetVirtual(), 1);
    EXPECT_EQ(Ok->GetScrollBarOffsetX(), 1);
    EXPECT_TEXT_EQ(Ok->GetFontInfo()->m_strFontName, TEXT("Big"));
    auto* Size = static_cast<XMLUIRelativeSize*>(Ok->GetSize());
    EXPECT_FLOAT_EQ(Size->m_fHeightRate, 0.2f);
    EXPECT_EQ(Size->m_iOffsetWidth, 3);
    XMLUIData* Deep = Imported.GetData(TEXT("Main.Inner.Deep"), nullptr);
    ASSERT_NE(Deep, nullptr);
    EXPECT_TEXT_EQ(Deep->GetParentData()->GetName(), TEXT("Inner"));
    EXPECT_EQ(Imported.GetChatChannelDefinition()->GetChannels().Num(), 2);
    EXPECT_EQ(Imported.GetHeadDisplayDefinition()->GetLayout().GetRows().Num(), 2);
    // The documents' constants are not in the file.
    ASSERT_EQ(Original.GetConstants().Num(), 1);
    EXPECT_EQ(Imported.GetConstants().Num(), 0);
}

TEST_F(XdatTest, AStoreWithoutSharedDefinitionsReadsBackWithEmptyChatAndHeadDisplay)
{
    XMLDataManager Original;
    ASSERT_TRUE(ProcessFile(Original, WriteDocument("Plain.xml", Window("Main"))));
    const TArray<BYTE> Bytes = ToBytes(Original);
    // Ends with the empty head display record.
    XMLHeadDisplayDefinition NoHeadDisplay;
    TArray<BYTE> EmptyRecord;
    FBufferWriter EmptyWriter(EmptyRecord);
    NoHeadDisplay.Serialize(EmptyWriter);
    ASSERT_GE(Bytes.Num(), EmptyRecord.Num());
    EXPECT_EQ(std::vector<BYTE>(Bytes.GetData() + Bytes.Num() - EmptyRecord.Num(), Bytes.GetData() + Bytes.Num()),
              std::vector<BYTE>(EmptyRecord.GetData(), EmptyRecord.GetData() + EmptyRecord.Num()));
    WriteCache(Bytes);
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    EXPECT_EQ(Imported.GetFontDefinition(), nullptr);
    ASSERT_NE(Imported.GetChatChannelDefinition(), nullptr);
    EXPECT_EQ(Imported.GetChatChannelDefinition()->GetChannels().Num(), 0);
    ASSERT_NE(Imported.GetHeadDisplayDefinition(), nullptr);
    EXPECT_EQ(Imported.GetHeadDisplayDefinition()->GetElement().GetElements().Num(), 0);
}

TEST_F(XdatTest, AMissingOrEmptyCacheIsNotImported)
{
    XMLDataManager Store;
    EXPECT_FALSE(Store.LoadXdat());
    WriteCache(TArray<BYTE>());
    EXPECT_FALSE(Store.LoadXdat());
    EXPECT_TRUE(IsEmpty(Store));
}

TEST_F(XdatTest, ACacheCutAtAnyOffsetFailsCleanly)
{
    XMLDataManager Store;
    FillStore(Store);
    const TArray<BYTE> Bytes = ToBytes(Store);
    TArray<BYTE> HeadDisplayRecord;
    FBufferWriter HeadDisplayWriter(HeadDisplayRecord);
    Store.GetHeadDisplayDefinition()->Serialize(HeadDisplayWriter);
    // Cut right before the head display record, the file is a store without one.
    const INT StoreWithoutHeadDisplay = Bytes.Num() - HeadDisplayRecord.Num();
    for (INT Cut = 0; Cut < Bytes.Num(); ++Cut)
    {
        FLogCapture Log;
        TArray<BYTE> Truncated;
        for (INT Index = 0; Index < Cut; ++Index)
            Truncated.AddItem(Bytes[Index]);
        const bool bWhole = Cut == StoreWithoutHeadDisplay;
        EXPECT_EQ(Import(Truncated), bWhole) << "cut at " << Cut;
        EXPECT_EQ(Log.Contains(TEXT("Interface.xdat is truncated or corrupt")), Cut > 0 && !bWhole) << "cut at " << Cut;
    }
}

// A cache of a hundred kilobytes and more is read from the file a part at a time: values and texts
// that straddle two parts read whole, and a cut or a broken count in a later part is reported at
// the same byte as when the same bytes are read from memory.
TEST_F(XdatTest, ALargeCacheReadsFromTheFileAsFromMemory)
{
    std::string Windows;
    for (INT Index = 0; Index < 300; ++Index)
        Windows += Window("Window" + std::to_string(Index), R"(<Button><DefaultProperty name="Ok"><Size>
<AbsoluteSize width="80" height="24"/></Size><Position/></DefaultProperty></Button>
<TextBox><DefaultProperty name="Caption" extends="Ok"/></TextBox>)");
    XMLDataManager Original;
    ASSERT_TRUE(ProcessFile(Original, WriteDocument("Large.xml", Windows + SharedDefinitions)));
    ASSERT_TRUE(Original.SaveXdat());
    const TArray<BYTE> Bytes = ToBytes(Original);
    const INT Part = 16 * 1024;
    ASSERT_GT(Bytes.Num(), 4 * Part);

    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    EXPECT_EQ(ToBytes(Imported), Bytes);
    EXPECT_EQ(Imported.GetWindowDataList().Num(), 300);

    for (const INT At : {Part - 1, Part, Part + 1, 2 * Part + 7, Bytes.Num() - 1})
    {
        TArray<BYTE> Cut;
        for (INT Index = 0; Index < At; ++Index)
            Cut.AddItem(Bytes[Index]);
        TArray<BYTE> Broken = Bytes;
        Broken[At] = 0xFF;
        for (const TArray<BYTE>* Case : {&Cut, &Broken})
        {
            UBOOL bFromMemory = 0;
            TArray<FLogCapture::FLine> MemoryLines;
            {
                FLogCapture Log;
                XMLDataManager InMemory;
                bFromMemory = InMemory.LoadXdat(*Case);
                MemoryLines = Log.Lines();
            }
            FLogCapture Log;
            EXPECT_EQ(Import(*Case), bFromMemory) << "byte " << At;
            const TArray<FLogCapture::FLine> FileLines = Log.Lines();
            ASSERT_EQ(FileLines.Num(), MemoryLines.Num()) << "byte " << At;
            for (INT Line = 0; Line < FileLines.Num(); ++Line)
                EXPECT_TEXT_EQ(FileLines[Line].Text, MemoryLines[Line].Text) << "byte " << At;
        }
    }
}

TEST_F(XdatTest, FlippedBytesNeverCrashAndAFailureLeavesTheStoreEmpty)
{
    const TArray<BYTE> Bytes = ValidCache();
    INT Failures = 0;
    for (INT Offset = 0; Offset < Bytes.Num(); ++Offset)
    {
        TArray<BYTE> Flipped = Bytes;
        Flipped[Offset] ^= 0xFF;
        Failures += !Import(Flipped);
    }
    // Flipped text still reads as text; flipped counts, flags and lengths do not.
    EXPECT_GT(Failures, 0);
}

TEST_F(XdatTest, CorruptOrForeignFilesFailCleanly)
{
    const TArray<BYTE> Valid = ValidCache();
    TArray<BYTE> Trailing = Valid;
    Trailing.AddItem(0);

    TArray<BYTE> HugeCount;
    AppendInt(HugeCount, 0x7FFFFFFF);
    TArray<BYTE> NegativeCount;
    AppendInt(NegativeCount, 0);
    AppendInt(NegativeCount, -1);

    // A window whose only child has a type name that the factory does not know.
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Two.xml", Window("Main", "<Button><DefaultProperty name=\"Ok\"><Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/></DefaultProperty></Button>"))));
    (*Store.GetWindowDataList()[0]->GetChildList())[0]->SetType(TEXT("Unknown"));
    const TArray<BYTE> UnknownType = ToBytes(Store);

    const TArray<BYTE> Foreign{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};

    const struct
    {
        const char* Label;
        const TArray<BYTE>& Bytes;
        const TCHAR* Report;
    } Cases[] = {{"trailing byte", Trailing, TruncatedReport},
                 {"huge count", HugeCount, TruncatedReport},
                 {"negative count", NegativeCount, TruncatedReport},
                 {"unknown type", UnknownType, TruncatedReport},
                 {"foreign file", Foreign, TruncatedReport}};
    for (const auto& Case : Cases)
    {
        FLogCapture Log;
        EXPECT_FALSE(Import(Case.Bytes)) << Case.Label;
        EXPECT_TRUE(Log.Contains(Case.Report)) << Case.Label;
    }
}

// The file starts with its first count, that of the shortcut sets: six zero counts are an empty
// store, and a store of one shortcut set starts with 1.
TEST_F(XdatTest, TheFileStartsWithTheShortcutCountAndSixZeroCountsAreAnEmptyStore)
{
    TArray<BYTE> EmptyStore;
    for (INT Count = 0; Count < 6; ++Count)
        AppendInt(EmptyStore, 0);
    WriteCache(EmptyStore);
    XMLDataManager Store;
    ASSERT_TRUE(Store.LoadXdat());
    EXPECT_EQ(Store.GetWindowDataList().Num(), 0);
    EXPECT_EQ(Store.GetShortcuts().Num(), 0);
    EXPECT_EQ(Store.GetFontDefinition(), nullptr);
    ASSERT_NE(Store.GetChatChannelDefinition(), nullptr);
    EXPECT_EQ(Store.GetChatChannelDefinition()->GetChannels().Num(), 0);
    ASSERT_NE(Store.GetHeadDisplayDefinition(), nullptr);
    EXPECT_EQ(Store.GetHeadDisplayDefinition()->GetElement().GetElements().Num(), 0);

    const TArray<BYTE> Valid = ValidCache();
    ASSERT_GE(Valid.Num(), 4);
    TArray<BYTE> One;
    AppendInt(One, 1);
    EXPECT_EQ(std::vector<BYTE>(Valid.GetData(), Valid.GetData() + 4), std::vector<BYTE>(One.GetData(), One.GetData() + 4));
}

// One nesting bound holds on both roads, that of the documents' reader: a document nested far
// deeper than any real one converts into a cache that reads back; the reader refuses a document
// nested to the bound, and the importer a cache nested past it (which no document can give).
TEST_F(XdatTest, DocumentsAndCachesNestAsDeepAsTheReadersBound)
{
    {
        XMLDataManager Store;
        FLogCapture Log;
        EXPECT_FALSE(ProcessFile(Store, WriteDocument("Deep.xml", NestedWindows(GMaxReadNesting))));
        EXPECT_TRUE(Log.Contains(TEXT("Excessive depth in document: 256")));
    }
    // Each level adds the same bytes at the same place: two caches a level apart give the next.
    TArray<BYTE> Shallower = NestedCache(200);
    TArray<BYTE> Deeper = NestedCache(201);
    EXPECT_TRUE(Import(Deeper));
    EXPECT_EQ(OneLevelDeeper(Shallower, Deeper), NestedCache(202));
    for (INT Depth = 202; Depth <= GMaxReadNesting + 1; ++Depth)
    {
        TArray<BYTE> Next = OneLevelDeeper(Shallower, Deeper);
        Shallower = Deeper;
        Deeper = Next;
    }
    EXPECT_TRUE(Import(Shallower));
    FLogCapture Log;
    EXPECT_FALSE(Import(Deeper));
    EXPECT_TRUE(Log.Contains(TEXT("Interface.xdat is truncated or corrupt")));
}

// The cache fuzz target's checked-in seeds are the broken caches that no converter makes (named
// "truncated-..."), which must fail to import, and caches that must import; the build makes the
// caches of the documents.
TEST_F(XdatTest, TheCheckedInCacheSeedsAreWhatTheirNamesSay)
{
    const std::filesystem::path Seeds = std::filesystem::path(PANDREL_FIXTURES) / ".." / ".." / "Fuzz" / "corpus" / "Xdat";
    for (const auto& Entry : std::filesystem::directory_iterator(Seeds))
    {
        std::ifstream In(Entry.path(), std::ios::binary);
        const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        TArray<BYTE> Bytes;
        for (const char Byte : Text)
            Bytes.AddItem(static_cast<BYTE>(Byte));
        const bool bBroken = Entry.path().filename().string().rfind("truncated-", 0) == 0;
        EXPECT_EQ(Import(Bytes), bBroken ? 0u : 1u) << Entry.path().filename();
    }
}

TEST_F(XdatTest, ShortcutsAtTheHeadOfTheCacheAreAppendedEachTime)
{
    XMLDataManager Original;
    FillStore(Original);
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Store;
    Store.LoadShortcutUIDataInXDat();
    Store.LoadShortcutUIDataInXDat();
    ASSERT_EQ(Store.GetShortcuts().Num(), 2);
    EXPECT_TEXT_EQ(Store.GetShortcuts()[1]->GetName(), TEXT("Keys"));
    EXPECT_EQ(Store.GetWindowDataList().Num(), 0);
}

// Registering the clan crest, alliance crest and emblem: the checks of the chosen file with their
// messages, the prepared crest bitmap byte for byte, and the converted texture that is uploaded.
#include "ClanTest.h"

#include "Handlers/NCCrestFile.h"

#include <fstream>

namespace
{
// Writes the low Width bytes of Value from At on, least significant first, so 1078 in four bytes
// becomes 36 04 00 00. The string must already reach At + Width, since indexing does not grow it.
void PutLE(std::string& Bytes, size_t At, uint32_t Value, int Width)
{
    for (int Byte = 0; Byte < Width; ++Byte)
        Bytes[At + Byte] = static_cast<char>(Value >> (8 * Byte));
}

// The cases fill this by position, so the order of the fields matters: {8, 12, 8, 0, 3072} sets
// the width, height, bits, compression and size field and leaves the rest at their defaults.
struct FBitmapSpec
{
    int Width = 16;
    int Height = 12;
    int Bits = 8;
    int Compression = 0;
    // 0: the true size.
    uint32_t FileSizeField = 0;
    // 14 bytes of file header, 40 of info header and 256 colour entries of 4 bytes make 1078.
    // Pictures of 24 or 32 bits have no table and pass 54.
    uint32_t DataOffset = 1078;
    // Bytes cut from the end.
    size_t Cut = 0;
};

// A bitmap whose colour table entry N is (N, N, N) and whose pixel bytes count up from 1.
std::string MakeBitmap(const FBitmapSpec& Spec)
{
    // Bitmap rows are padded to a multiple of four bytes: 16 pixels of 4 bits take 8 bytes, and a
    // row of 9 bytes would take 12.
    const size_t RowBytes = (size_t(Spec.Width) * Spec.Bits / 8 + 3) / 4 * 4;
    const size_t Size = Spec.DataOffset + RowBytes * size_t(std::abs(Spec.Height));
    std::string Bytes(Size, '\0');
    Bytes[0] = 'B';
    Bytes[1] = 'M';
    PutLE(Bytes, 2, Spec.FileSizeField ? Spec.FileSizeField : uint32_t(Size), 4);
    PutLE(Bytes, 10, Spec.DataOffset, 4);
    PutLE(Bytes, 14, 40, 4);
    PutLE(Bytes, 18, uint32_t(Spec.Width), 4);
    PutLE(Bytes, 22, uint32_t(Spec.Height), 4);
    PutLE(Bytes, 26, 1, 2);
    PutLE(Bytes, 28, uint32_t(Spec.Bits), 2);
    PutLE(Bytes, 30, uint32_t(Spec.Compression), 4);
    PutLE(Bytes, 34, uint32_t(RowBytes * std::abs(Spec.Height)), 4);
    // Entries stop where the pixel data begins: an offset of 1078 leaves room for all 256, 600 for
    // only 136 and 54 for none.
    for (size_t Entry = 0; Entry < 256 && 54 + 4 * Entry + 3 < Spec.DataOffset; ++Entry)
        PutLE(Bytes, 54 + 4 * Entry, uint32_t(Entry * 0x010101), 4);
    // The count wraps after 255, but a crest of 16 x 12 ends at 192, so no picture byte can be
    // mistaken for the 255 of the rows added by the preparation.
    for (size_t At = Spec.DataOffset; At < Size; ++At)
        Bytes[At] = static_cast<char>(At - Spec.DataOffset + 1);
    // Cut last, after the headers are written, so that they still promise the whole picture and
    // the missing bytes are what the check has to notice.
    Bytes.resize(Size - Spec.Cut);
    return Bytes;
}

// Makes an 18-byte header, zero but for the type, size and depth, and pixel bytes of one value.
// Type 10 changes the header alone; the body keeps its uncompressed length.
std::string MakeTga(int Width, int Height, int Type, int Depth)
{
    std::string Bytes(18 + size_t(Width) * Height * (Depth / 8), '\x40');
    std::fill_n(Bytes.begin(), 18, '\0');
    Bytes[2] = static_cast<char>(Type);
    PutLE(Bytes, 12, uint32_t(Width), 2);
    PutLE(Bytes, 14, uint32_t(Height), 2);
    Bytes[16] = static_cast<char>(Depth);
    return Bytes;
}

TArray<BYTE> ToArray(const std::string& Bytes)
{
    TArray<BYTE> Out;
    for (const char Byte : Bytes)
        Out.AddItem(static_cast<BYTE>(Byte));
    return Out;
}
}

enum EPicture
{
    AllianceCrest,
    ClanCrest,
    Emblem,
};

// A test calls Choose, then Upload, and looks at the messages, at Uploaded for the request sent
// and at Working for the file left in the working folder. Upload does not write the chosen file
// itself, so a forgotten Choose would send the previous case's picture.
class CrestUploadTest : public ClanTest
{
protected:
    void SetUp() override
    {
        ClanTest::SetUp();
        // The working folder "..\crest" lies beside the client's folder, inside the test's own.
        std::filesystem::create_directories(TempFolder / "client");
        // The paths "../chosen.bmp" and "../crest" are relative to this folder, which must exist
        // before it can be entered.
        std::filesystem::current_path(TempFolder / "client");
        ListenMessages({528, 529, 211, 1478, 2294, 2295, 2298, 2299, 2719, 3122});
    }

    void Choose(const std::string& Bytes)
    {
        // The stream is a temporary, so the file is closed before Upload reads it. A TGA goes
        // under the same .bmp name, so its kind can be told only from its content.
        std::ofstream(TempFolder / "chosen.bmp", std::ios::binary) << Bytes;
    }
    // Uploads the chosen file as the dialog and the script natives do: its path, then 0.
    void Upload(EPicture Picture, const TCHAR* Path = TEXT("../chosen.bmp"))
    {
        QvParamStack Stack = MakeStack({Path, 0});
        if (Picture == AllianceCrest)
            Console->RequestSetAllyCrest(Stack);
        else if (Picture == ClanCrest)
            Console->RequestSetPledgeCrest(Stack);
        else
            Console->RequestSetPledgeEmblem(Stack);
    }
    // The bytes uploaded, or null when nothing was.
    const FNetworkRequest* Uploaded()
    {
        for (const FNetworkRequest& Request : Network().GetRequests())
        {
            // "RequestSet" is 10 characters long and covers all three pictures. Deleting a clan
            // crest is also sent as RequestSetPledgeCrest and would match. The pointer leads into
            // the handler's list, so the list is cleared only before an upload.
            if (Request.Operation.Left(10) == TEXT("RequestSet"))
                return &Request;
        }
        return nullptr;
    }
    static std::string Working(const char* Name)
    {
        // A missing file gives an empty string, not an error, so a comparison with the expected
        // bytes fails by itself.
        std::ifstream In(std::filesystem::path("../crest") / Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
};

TEST_F(CrestUploadTest, CrestFilesRefusedByTheirHeaders)
{
    // A refusal shows its reason first and then the number of the picture's kind: 529 for the
    // alliance crest, 211 for the clan crest. The size limit is judged by the header's field, as
    // the 8 x 12 file itself has only 1174 bytes; past it, 529 comes alone.
    const struct
    {
        const char* Name;
        EPicture Picture;
        FBitmapSpec Spec;
        TArray<INT> Messages;
    } Cases[] = {
        {"alliance size field at its limit", AllianceCrest, {8, 12, 8, 0, 3072}, {}},
        {"alliance size field past it", AllianceCrest, {8, 12, 8, 0, 3073}, {529}},
        {"clan crest of 4 bits", ClanCrest, {16, 12, 4}, {2298, 211}},
        {"both dimensions wrong", ClanCrest, {12, 8}, {3122, 211}},
        {"alliance crest too high", AllianceCrest, {8, 16}, {2295, 529}},
        {"clan crest too narrow", ClanCrest, {8, 12}, {2294, 211}},
        {"run-length compressed", AllianceCrest, {8, 12, 8, 1}, {2719, 529}},
        {"rows cut short", ClanCrest, {16, 12, 8, 0, 0, 1078, 1}, {2299, 211}},
        {"colour table cut by the data offset", ClanCrest, {16, 12, 8, 0, 0, 600}, {2299, 211}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        // The first case does upload, and its request would otherwise be found again in the
        // refused cases after it.
        Network().ClearRequests();
        Choose(MakeBitmap(Case.Spec));
        Upload(Case.Picture);
        EXPECT_EQ(ShownMessages(), Case.Messages) << Case.Name;
        EXPECT_EQ(Uploaded() != nullptr, (Case.Messages.Num() == 0)) << Case.Name;
    }
    std::string FarRows = MakeBitmap({8, 12});
    // Adding the 96 bytes of rows to this offset passes the largest signed 32-bit number, so a
    // bounds check that wrapped around would let the file through.
    PutLE(FarRows, 10, 0x7FFFFFF0, 4);
    for (const std::string& Bytes : {std::string("BM"), std::string("PK\3\4 not a picture at all"), FarRows})
    {
        Recorder.Clear();
        Choose(Bytes);
        Upload(AllianceCrest);
        // The parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(ShownMessages(), (TArray<INT>{2299, 529}));
    }
}

TEST_F(CrestUploadTest, AFileThatCannotBeReadShowsOnlyItsMessage)
{
    for (const TCHAR* Path : {TEXT("../missing.bmp"), TEXT("")})
    {
        Recorder.Clear();
        Upload(Emblem, Path);
        EXPECT_EQ(ShownMessages(), TArray<INT>{528});
    }
    EXPECT_EQ(Requests().Num(), 0);
    // The folder is not even created, so the file has to be read before any working file is
    // prepared.
    EXPECT_FALSE(std::filesystem::exists("../crest"));
}

// A clan crest has no size limit: a file of more than a mebibyte, its picture first, is uploaded.
TEST_F(CrestUploadTest, ALargeClanCrestFileIsUploaded)
{
    std::string Large = MakeBitmap({16, 12});
    // The picture ends at byte 1270 and the rest is zeros; the header's size field still says
    // 1270.
    Large.resize((1 << 20) + 1);
    Choose(Large);
    Upload(ClanCrest);
    EXPECT_EQ(ShownMessages().Num(), 0);
    const FNetworkRequest* Request = Uploaded();
    ASSERT_NE(Request, nullptr);
    EXPECT_TEXT_EQ(Request->Operation, TEXT("RequestSetPledgeCrest"));
}

// The converter takes the crest with four more rows of colour 255 on top; only the headers'
// size, height and image size change.
TEST_F(CrestUploadTest, ThePreparedCrestBitmapByteForByte)
{
    for (const int Width : {8, 16})
    {
        const std::string Source = MakeBitmap({Width, 12});
        const NCCrestFile::FCrestResult Crest = NCCrestFile::PrepareCrest(ToArray(Source), Width, 0, 211);
        ASSERT_EQ(Crest.Messages.Num(), 0);
        // Rows of a bitmap with positive height are stored from the bottom up, so rows appended to
        // the data lie on top of the picture.
        std::string Expected = Source.substr(0, 1078) + Source.substr(1078, size_t(Width) * 12) +
                               std::string(size_t(Width) * 4, '\xFF');
        PutLE(Expected, 2, uint32_t(Expected.size()), 4);
        PutLE(Expected, 22, 16, 4);
        PutLE(Expected, 34, uint32_t(Width) * 16, 4);
        // 1078 bytes before the pixels and 16 rows: 1078 + 128 = 1206 for a width of 8, 1078 + 256
        // = 1334 for 16.
        EXPECT_EQ(Expected.size(), Width == 8 ? 1206u : 1334u);
        EXPECT_EQ(std::string(Crest.Bitmap.begin(), Crest.Bitmap.end()), Expected) << Width;
    }
}

TEST_F(CrestUploadTest, ACrestIsConvertedUploadedAndItsTextureFileRemoved)
{
    Choose(MakeBitmap({8, 12}));
    Upload(AllianceCrest);
    EXPECT_EQ(ShownMessages().Num(), 0);
    const std::string Bitmap = Working("bmp_crest.bmp");
    // The size of the prepared bitmap with its added rows, not the 1174 bytes of the chosen file.
    // It stays in the folder, while the converted texture is removed after the upload.
    EXPECT_EQ(Bitmap.size(), 1206u);
    const FNetworkRequest* Request = Uploaded();
    ASSERT_NE(Request, nullptr);
    EXPECT_TEXT_EQ(Request->Operation, TEXT("RequestSetAllyCrest"));
    // A DDS file of DXT1 blocks: the 128-byte header and 2 x 4 blocks of 8 bytes.
    ASSERT_EQ(Request->PacketBytes.Num(), 128 + 8 * 8);
    EXPECT_EQ(std::string(Request->PacketBytes.begin(), Request->PacketBytes.begin() + 4), "DDS ");
    EXPECT_EQ(std::string(Request->PacketBytes.begin() + 84, Request->PacketBytes.begin() + 88), "DXT1");
    EXPECT_TEXT_EQ(Request->Arguments[0], TEXT("192"));
    EXPECT_FALSE(std::filesystem::exists("../crest/dxt1_crest.dds"));
}

TEST_F(CrestUploadTest, EmblemFilesByKind)
{
    // A null working file marks a refusal, which ends with 1478. The reason 2295 stands for a
    // wrong height in either direction: here too low, above too high.
    const struct
    {
        const char* Name;
        std::string Bytes;
        const char* WorkingFile;
        TArray<INT> Messages;
    } Cases[] = {
        {"TGA of type 2", MakeTga(256, 256, 2, 24), "bmp_crest.tga", {}},
        {"compressed TGA", MakeTga(256, 256, 10, 24), nullptr, {2298, 1478}},
        {"TGA of 16 bits", MakeTga(256, 256, 2, 16), nullptr, {2298, 1478}},
        {"TGA too small", MakeTga(128, 128, 2, 32), nullptr, {3122, 1478}},
        {"TGA cut short", MakeTga(256, 256, 2, 32).substr(0, 5000), nullptr, {2299, 1478}},
        {"bitmap of 32 bits", MakeBitmap({256, 256, 32, 0, 0, 54}), "bmp_crest.bmp", {}},
        {"bitmap of 8 bits", MakeBitmap({256, 256, 8}), nullptr, {2298, 1478}},
        {"bitmap too low", MakeBitmap({256, 128, 24, 0, 0, 54}), nullptr, {2295, 1478}},
        {"bitmap cut short", MakeBitmap({256, 256, 24, 0, 0, 54, 3}), nullptr, {2299, 1478}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Network().ClearRequests();
        // Otherwise a working file of an earlier case with the same name could pass for this
        // one's.
        std::filesystem::remove_all("../crest");
        Choose(Case.Bytes);
        Upload(Emblem);
        EXPECT_EQ(ShownMessages(), Case.Messages) << Case.Name;
        const FNetworkRequest* Request = Uploaded();
        ASSERT_EQ(Request != nullptr, Case.WorkingFile != nullptr) << Case.Name;
        if (!Request)
            continue;
        // An emblem reaches the converter unchanged; unlike a crest it gets no added rows.
        EXPECT_EQ(Working(Case.WorkingFile), Case.Bytes) << Case.Name;
        // DXT3: 64 x 64 blocks of 16 bytes after the header.
        EXPECT_EQ(Request->PacketBytes.Num(), 128 + 64 * 64 * 16) << Case.Name;
    }
}

TEST_F(CrestUploadTest, DeletingAndTheDialogsAnswers)
{
    Console->RequestDelPledgeCrest();
    Console->RequestDelPledgeEmblem();
    Choose(MakeBitmap({16, 12}));
    Upload(ClanCrest);
    const TArray<FString> Lines = Requests();
    ASSERT_EQ(Lines.Num(), 3);
    // Deleting the clan crest is an upload of zero bytes, while the emblem has a request of its
    // own.
    EXPECT_TEXT_EQ(Lines[0], TEXT("RequestSetPledgeCrest 0"));
    EXPECT_TEXT_EQ(Lines[1], TEXT("RequestDelPledgeEmblem"));
    // 16 x 16 pixels after the added rows are 4 x 4 blocks of 8 bytes, and with the 128-byte
    // header 256.
    EXPECT_TEXT_EQ(Lines[2], TEXT("RequestSetPledgeCrest 256"));
}

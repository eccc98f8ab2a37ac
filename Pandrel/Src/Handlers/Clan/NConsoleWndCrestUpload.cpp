// NConsoleWnd: the clan crest, alliance crest and emblem the player registers. The chosen file is
// checked (NCCrestFile) before anything is written; an accepted picture is brought into the
// converter's shape in the working folder "..\crest", converted to a DXT texture file there, and
// that file's bytes are uploaded. Only the chosen file and the fixed working files are opened.
#include "Console/NConsoleWnd.h"
#include "Canvas.h"
#include "FileManager.h"
#include "GameEngine.h"
#include "Handlers/NCCrestFile.h"
#include "Handlers/NCReceiverValues.h"

namespace
{
// Carries a picture the player chose through to a network upload. UploadCrest serves both crest
// types, steered by an FCrestKind, and RequestSetPledgeEmblem follows the same order with its own
// check and converter. Each step depends on the one before, and a failed step ends the request
// before anything is uploaded. The working file names are fixed and shared, so two uploads must
// not overlap. The delete requests use no files.
const TCHAR* const CrestFolder = TEXT("..\\crest");
const TCHAR* const CrestBitmapFile = TEXT("..\\crest\\bmp_crest.bmp");
const TCHAR* const EmblemTgaFile = TEXT("..\\crest\\bmp_crest.tga");
// The emblem's DXT3 output is written here too, despite the "dxt1" in the name.
const TCHAR* const TextureFile = TEXT("..\\crest\\dxt1_crest.dds");
constexpr DWORD WorkingFileWriteFlags = 0x1C;

// Holds what differs between the two crests, so that UploadCrest needs no branches of its own.
struct FCrestKind
{
    // Serves both as the network request name and as the receiver name given to NCReceiverValues.
    const TCHAR* Request;
    INT Width;
    INT MaxFileSizeField;
    INT FailureMsg;
};
constexpr FCrestKind AllianceCrest = {TEXT("RequestSetAllyCrest"), 8, NCCrestFile::AllianceCrestMaxFileSize,
                                      NCCrestFile::AllianceCrestFailedMsg};
constexpr FCrestKind ClanCrest = {TEXT("RequestSetPledgeCrest"), 16, 0, NCCrestFile::ClanCrestFailedMsg};

// The chosen file's bytes; false after message 528 when it cannot be read.
UBOOL ReadChosenFile(NConsoleWnd& Console, const FString& Path, TArray<BYTE>& File)
{
    // An empty path is given size -1 without asking the file manager, so it ends like a missing
    // file. A size of 0 is not refused by this test.
    const INT Size = Path.IsEmpty() ? -1 : GFileManager->FileSize(*Path);
    if (Size < 0 || !appLoadFileToArray(File, *Path))
    {
        Console.AddSystemMessage(NCCrestFile::CannotOpenMsg);
        return 0;
    }
    return 1;
}

void ShowMessages(NConsoleWnd& Console, const TArray<INT>& Messages)
{
    for (const INT Message : Messages)
        Console.AddSystemMessage(Message);
}

UBOOL WriteWorkingFile(const TArray<BYTE>& Bytes, const TCHAR* Path)
{
    // The folder must exist before the save, and && skips the save when the folder cannot be made.
    return GFileManager->MakeDirectory(CrestFolder, 0) &&
           appSaveArrayToFile(Bytes, Path, GFileManager, WorkingFileWriteFlags);
}

// Reads the converted texture file, uploads its bytes and deletes it.
void UploadTextureFile(NConsoleWnd& Console, const TCHAR* Request, INT Size)
{
    TArray<BYTE> Texture;
    // Size comes from the converter, and the file must hold at least that many bytes. With Size
    // 256, a 300-byte file sends its first 256 bytes and a 200-byte file sends nothing.
    if (appLoadFileToArray(Texture, TextureFile) && Texture.Num() >= Size && Size > 0 && Console.GetEngine())
        Console.GetEngine()->GetNetworkHandler()->RequestUpload(Request, Size, Texture.GetData());
    // Runs whether or not the upload went out, so this texture is not left for a later request.
    // The upload used the bytes in memory, not the file.
    GFileManager->Delete(TextureFile, 0, 0);
}

// The path and the second value of an upload's stack; false for a stack of other values.
UBOOL ReadUploadStack(QvParamStack& Stack, const TCHAR* Name, FString& Path, INT& Option)
{
    NCReceiverValues Values(Stack, Name);
    Path = Values.ReadText();
    Option = Values.ReadInt();
    return Values.IsValid();
}

void UploadCrest(NConsoleWnd& Console, QvParamStack& Stack, const FCrestKind& Kind)
{
    FString Path;
    INT Option = 0;
    TArray<BYTE> File;
    // The file is opened only once the stack has proved valid; a bad stack returns without a
    // message.
    if (!ReadUploadStack(Stack, Kind.Request, Path, Option) || !ReadChosenFile(Console, Path, File))
        return;
    const NCCrestFile::FCrestResult Crest =
        NCCrestFile::PrepareCrest(File, Kind.Width, Kind.MaxFileSizeField, Kind.FailureMsg);
    // An empty message list is how PrepareCrest reports acceptance, and Crest.Bitmap is used only
    // in that case.
    if (!(Crest.Messages.Num() == 0))
    {
        ShowMessages(Console, Crest.Messages);
        return;
    }
    UCanvas* Canvas = Console.GetCanvasPointer();
    INT Size = 0;
    // The order matters: the converter reads the file that WriteWorkingFile has just written, and
    // it fills in Size for the upload.
    if (!WriteWorkingFile(Crest.Bitmap, CrestBitmapFile) || !Canvas ||
        !Canvas->MakeBMPToDXT1(CrestBitmapFile, TextureFile, Size, Option))
        return;
    guard(Read and serialize DDS);
    UploadTextureFile(Console, Kind.Request, Size);
    unguard;
}
}

void NConsoleWnd::RequestSetAllyCrest(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSetAllyCrest);
    UploadCrest(*this, Stack, AllianceCrest);
    unguard;
}

void NConsoleWnd::RequestSetPledgeCrest(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSetPledgeCrest);
    UploadCrest(*this, Stack, ClanCrest);
    unguard;
}

void NConsoleWnd::RequestSetPledgeEmblem(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSetPledgeEmblem);
    FString Path;
    // The emblem has no use for the second stack value, but it is still read because
    // ReadUploadStack checks both together.
    INT Unused = 0;
    TArray<BYTE> File;
    if (!ReadUploadStack(Stack, TEXT("RequestSetPledgeEmblem"), Path, Unused) ||
        !ReadChosenFile(*this, Path, File))
        return;
    const NCCrestFile::FEmblemResult Emblem = NCCrestFile::CheckEmblem(File);
    if (Emblem.Kind == NCCrestFile::EMBLEM_Rejected)
    {
        ShowMessages(*this, Emblem.Messages);
        return;
    }
    // The extension follows the kind CheckEmblem found in the bytes, not the name of the chosen
    // file.
    const TCHAR* WorkingFile = Emblem.Kind == NCCrestFile::EMBLEM_Tga ? EmblemTgaFile : CrestBitmapFile;
    UCanvas* Canvas = GetCanvasPointer();
    INT Size = 0;
    // Unlike a crest, the emblem is written as the player's file holds it, without a prepared
    // bitmap.
    if (!WriteWorkingFile(File, WorkingFile) || !Canvas ||
        !Canvas->MakeTextureToDXT3(WorkingFile, TextureFile, Size, 1, 1, 1))
        return;
    UploadTextureFile(*this, TEXT("RequestSetPledgeEmblem"), Size);
    unguard;
}

void NConsoleWnd::RequestDelPledgeCrest()
{
    guard(NConsoleWnd::RequestDelPledgeCrest);
    // Deleting a clan crest is the same request as setting one, with size 0 and no data. The
    // emblem has a delete request of its own.
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestUpload(TEXT("RequestSetPledgeCrest"), 0, nullptr);
    unguard;
}

void NConsoleWnd::RequestDelPledgeEmblem()
{
    guard(NConsoleWnd::RequestDelPledgeEmblem);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->Request(TEXT("RequestDelPledgeEmblem"));
    unguard;
}

// The unnamed third parameter is ignored. A null header returns 0 without a message; a faulty one
// shows its specific fault first and then FailureMsg.
UBOOL NConsoleWnd::CheckBitmapInfoHeaderDimension(const BitmapInfoHeader* Header, INT Width, INT, INT FailureMsg)
{
    if (!Header)
        return 0;
    const INT Fault = NCCrestFile::CheckCrestHeader(*Header, Width);
    if (!Fault)
        return 1;
    AddSystemMessage(Fault);
    AddSystemMessage(FailureMsg);
    return 0;
}

#include "Flash/GFxAdapters.h"

#include "D3D9Device.h"
#include "GameData.h"
#include "GameEngine.h"
#include "TextureRegistry.h"
#include "Viewport.h"
#include "MoviePackage.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "Loader/XMLUIManager.h"

namespace
{
constexpr DWORD UnofferedTextureUse = 0x100;
constexpr DWORD EngineTextureKeepFlag = 0x4000000;
// A crest's picture takes rows 4 up to but not including 16, so it is 12 rows high; its width is
// 16 or 8.
constexpr INT CrestTop = 4;
constexpr INT CrestBottom = 16;
constexpr INT ClanCrestWidth = 16;
constexpr INT AllyCrestWidth = 8;
const char ImageProtocol[] = "img://";
const TCHAR MoviePackageFolder[] = TEXT("..\\SysTextures");
const TCHAR MoviePackageExtension[] = TEXT("ugx");

// The text before the last Separator, or the whole text without one.
FString BeforeLast(const FString& Text, const TCHAR* Separator)
{
    const INT At = Text.InStr(Separator, 1);
    return At < 0 ? Text : Text.Left(At);
}

// The package file of a movie's package in "FlashConfig.dat" (empty for none): else the shared "ui1".
FString MoviePackageFile(const FString& Package)
{
    return GFxUIManager::GetPackageFileName(Package.Len() ? Package : FString(TEXT("ui1")));
}

// The unwind line of an image URL and its Direct3D texture (the pointer whole, as this build's
// pointers are 64 bits).
FString DescribeProtocolImage(const std::string& Url, const FD3D9Texture* Resource)
{
    return FString::Printf(TEXT("URL:%s, pD3DTex:0x%llx"), *FString::FromUtf8(Url),
                           static_cast<QWORD>(reinterpret_cast<uintptr_t>(Resource)));
}

// The texture a crest letter and id name; null for another letter or no crest.
UTexture* FindCrest(char Letter, INT ID, INT& Width)
{
    if (!GConsoleWnd || ID <= 0)
        return nullptr;
    if (Letter == 'p')
    {
        Width = ClanCrestWidth;
        return GConsoleWnd->GetPledgeCrestTex(ID);
    }
    // The caller lets just 'a' and 'p' through, so a letter that is not 'p' is treated as 'a'
    // without a further test.
    Width = AllyCrestWidth;
    return GConsoleWnd->GetAllyCrestTex(ID);
}
}

DWORD D3D9TextureManager::GetTextureUseCaps(INT ImageFormat)
{
    // Clears one bit and leaves the base class's other answers alone: 0x103 becomes 0x003.
    return TextureManager::GetTextureUseCaps(ImageFormat) & ~UnofferedTextureUse;
}

FD3D9Texture* QvImageCreator::GetMemTexPtr(UTexture* Texture)
{
    // Each link from the console to the client is tested before the next is followed. The render
    // device is not asked for anything until the client has a viewport.
    if (!Texture || !GConsoleWnd || !GConsoleWnd->GetEngine() || !GConsoleWnd->GetEngine()->GetClient())
        return nullptr;
    UClient* Client = GConsoleWnd->GetEngine()->GetClient();
    if (!Client->GetFirstViewport())
        return nullptr;
    return Client->GetRenderDevice()->GetTextureResource(Texture);
}

Scaleform::Render::TextureImage* QvImageCreator::LoadProtocolImage(const Scaleform::GFx::ImageCreateArgs&,
                                                                   const std::string& Url)
{
    using namespace Scaleform::Render;
    // Declared ahead of guard so that the unguardf line, which is outside the guarded scope, can
    // still report it. It is null there if the failure came before the texture was resolved.
    FD3D9Texture* Resource = nullptr;
    guard(QvImageCreator::LoadProtocolImage);
    const std::string Prefix(ImageProtocol);
    // A URL that is just the prefix is refused too, which guarantees that Rest has a first
    // character to test below.
    if (Url.size() <= Prefix.size() || Url.compare(0, Prefix.size(), Prefix) != 0)
        return nullptr;
    const std::string Rest = Url.substr(Prefix.size());
    const UBOOL bCrest = Rest[0] == 'a' || Rest[0] == 'p';
    INT CrestWidth = 0;
    UTexture* Texture = nullptr;
    if (bCrest)
        Texture = FindCrest(Rest[0], appAtoi(*FString::FromUtf8(Rest.substr(1))), CrestWidth);
    else
    {
        const FString Name = FString::FromUtf8(Rest);
        Texture = LoadEngineTexture(*Name);
        if (!Texture)
        {
            debugf(NAME_Warning, TEXT("Can not find Texture : %s"), *Name);
            return nullptr;
        }
        // The kit holds the texture's resource from now on: the host must keep the texture.
        Texture->ObjectFlags |= EngineTextureKeepFlag;
    }
    Resource = GetMemTexPtr(Texture);
    if (!Resource || !GetTextureManager())
        return nullptr;
    Scaleform::Render::Texture* Made = GetTextureManager()->CreateTexture(Resource, Resource->Width, Resource->Height);
    if (!Made)
        return nullptr;
    // The image takes its own reference to the texture, so the one held from creating it is given
    // back on the next line. Without that release the texture would never be freed.
    TextureImage* Image = new TextureImage(TextureImageFormat, Made->GetWidth(), Made->GetHeight(), 0, Made);
    Made->Release();
    if (!bCrest)
        return Image;
    // The crest's picture sits in its lower rows; the part is kept within the texture.
    const Rect Part{0, std::min(CrestTop, Image->GetHeight()), std::min(CrestWidth, Image->GetWidth()),
                    std::min(CrestBottom, Image->GetHeight())};
    // For a 16 by 16 clan crest the part runs from (0, 4) to (16, 16), giving a 16 by 12 picture.
    // The sub-image is made before the full image's reference is released, because it is cut from
    // that image.
    TextureImage* Sub = Image->CreateSubImage(Part);
    Image->Release();
    return Sub;
    unguardf(DescribeProtocolImage(Url, Resource));
}

UBOOL ParseSystemStringKey(const FString& Text, INT& Number)
{
    if (Text.Len() < 1 || Text[0] != TEXT('$'))
        return 0;
    // "$123" gives 123. Success means only that the text starts with '$': "$" alone also returns
    // 1, with the number 0. On failure Number is left as it was.
    Number = appAtoi(*Text + 1);
    return 1;
}

void QvGFxTranslator::Translate(TranslateInfo& Info)
{
    INT Number = 0;
    // No result is set for text that is not a key, for a number of 0 or less, or without game
    // data, so the player goes on with the original text.
    if (!ParseSystemStringKey(FString(Info.Key), Number) || Number <= 0 || !GQvGameData)
        return;
    const FString Text = GQvGameData->GetSystemString(Number);
    Info.SetResult(std::u16string(*Text, Text.Len()));
}

void QvSysStringTranslator::Call(const Scaleform::GFx::FunctionCallParams& Params)
{
    constexpr INT MaxKeyLength = 255;
    if (Params.ArgCount == 0 || !Params.pArgs || !Params.pRetVal)
        return;
    const Scaleform::GFx::Value& Argument = Params.pArgs[0];
    FString Key;
    // Text can arrive wide or as UTF-8, and both become an FString. Any other type ends the call
    // with the return value untouched.
    if (Argument.GetType() == Scaleform::GFx::Value::VT_StringW)
        Key = FString(Argument.GetStringW());
    else if (Argument.GetType() == Scaleform::GFx::Value::VT_String)
        Key = FString::FromUtf8(Argument.GetString());
    else
        return;
    Key = Key.Left(MaxKeyLength);
    INT Number = 0;
    if (!ParseSystemStringKey(Key, Number))
        return;
    // A valid key is always answered, with an empty string when there is no game data. Unlike
    // Translate, this does not turn away numbers of 0 or less.
    const FString Text = GQvGameData ? GQvGameData->GetSystemString(Number) : FString();
    *Params.pRetVal = Scaleform::GFx::Value(*Text);
}

Scaleform::File* FGFxIMEFileopener::OpenFile(const char* Url, INT, INT)
{
    TArray<BYTE> Bytes;
    // The whole file is read into memory at once, and the player then works on that copy. A file
    // that cannot be read gives null.
    if (!appLoadFileToArray(Bytes, *FString::FromUtf8(Url)))
        return nullptr;
    return new Scaleform::MemoryFile(Url, std::vector<BYTE>(Bytes.begin(), Bytes.end()));
}

FString FGFxPackageOpener::MovieObjectName(const FString& Url)
{
    // "Shop_Main.gfx" gives "Shop_Main": only the extension goes, so the object keeps its full
    // name.
    return BeforeLast(Url, TEXT("."));
}

FString FGFxPackageOpener::MovieKey(const FString& Url)
{
    // Cuts at the last underscore if there is one, else at the last dot: "Shop_Main.gfx" gives
    // "Shop", "A_B_C.gfx" gives "A_B" and "Shop.gfx" gives "Shop". Movies that share the part
    // before it thus share one package entry.
    return Url.InStr(TEXT("_"), 1) >= 0 ? BeforeLast(Url, TEXT("_")) : BeforeLast(Url, TEXT("."));
}

Scaleform::File* FGFxPackageOpener::OpenFile_Check(const char* Url, INT Flags, INT Mode)
{
    // The unwind line names the package (empty before it is known) and the file.
    FString Name;
    FString Package;
    guard(FGFxPackageOpener::OpenFile_Check);
    Name = FString::FromUtf8(Url ? Url : "");
    // A name with a backslash is a path on disk and not a packaged movie, so the player's own
    // opener takes it; an empty name goes the same way.
    if (Name.Len() == 0 || Name.InStr(TEXT("\\")) >= 0)
        return Scaleform::GFx::FileOpener::OpenFile(Url, Flags, Mode);
    const FString ObjectName = MovieObjectName(Name);
    if (const FString* Found = GFxUIManager::GetObj()->GetPackageName(MovieKey(Name)))
        Package = *Found;
    const TArray<BYTE>* Movie = FindMovieObject(ObjectName);
    // The package is loaded only when the movie is not in memory yet. A key without an entry
    // leaves Package empty, which MoviePackageFile turns into the shared package.
    if (!Movie && LoadMovieObject(ObjectName, MoviePackageFile(Package)))
    {
        // A movie loaded here lives only until its movie is made.
        GFxUIManager::GetObj()->RegisterToDelete(FName(*ObjectName));
        Movie = FindMovieObject(ObjectName);
    }
    // The bytes are copied into the file, so it stays valid after the movie object registered
    // above has been deleted.
    if (Movie)
        return new Scaleform::MemoryFile(Url, std::vector<BYTE>(Movie->begin(), Movie->end()));
    // Only reports; the name still goes on to the player's own opener. Names containing "usm" are
    // not reported.
    if (GIsDaDerIzive && Name.InStr(TEXT("usm")) < 0)
    {
        debugf(TEXT("Check open file api in Action Scrip( filename - %s )"), *Name);
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Check open file api in Action Scrip( filename - %s )"), *Name);
    }
    return Scaleform::GFx::FileOpener::OpenFile(Url, Flags, Mode);
    unguardf(FString::Printf(TEXT("%s\\%s"), *Package, *Name));
}

void QvGFxDebugLog::LogMessageVarg(LogMessageId, const char* Format, va_list Args)
{
    char Buffer[8192];
    // Text beyond 8191 characters is cut, and the buffer still ends in a null.
    vsnprintf(Buffer, sizeof(Buffer), Format, Args);
    const FString Text = FString::FromUtf8(Buffer);
    // The three outputs are switched separately, so one message may go to several of them or to
    // none. The host log also needs the global debug flag.
    if (bToUIDebugWnd && GConsoleWnd)
        GConsoleWnd->PrintMsgUIDebugWnd(*Text, 0, 0);
    if (bToGFxDebugWnd && GConsoleWnd)
        GConsoleWnd->PrintMsgGFxDebugWnd(*Text, 0);
    if (bToHostLog && GQvShowUIScriptDebugInfo)
        debugf(NAME_Log, TEXT("GFxLog - %s"), *Text);
}

FString GFxUIManager::GetPackageFileName(const FString& Package)
{
    return FString::Printf(TEXT("%s\\%s.%s"), MoviePackageFolder, *Package, MoviePackageExtension);
}

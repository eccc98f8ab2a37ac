// The icon export commands: item and skill icons written as TGA files into the client's
// "ItemIcon" and "SkillIcon" folders.
#include "Chat/NCBldToolCommands.h"

#include "GameData.h"
#include "ItemData.h"
#include "MagicSkillData.h"
#include "NCBldCmdShared.h"
#include "Texture.h"
#include "GameData/NCDataManager.h"
#include "Window/NWndUtil.h"

#include <cstring>

namespace
{
// The TGA header's fixed length: 12 bytes from the array in WriteTGA, two for the width, two for
// the height, one for the pixel depth and one for the descriptor.
constexpr INT IconTgaHeaderSize = 18;
const char IconTgaSignature[] = "TRUEVISION-XFILE.";

// TGA stores its words with the low byte first: 300 (0x012C) is written as 0x2C, 0x01.
void IconWriteWord(TArray<BYTE>& Out, INT Value)
{
    Out.AddItem(static_cast<BYTE>(Value & 0xFF));
    Out.AddItem(static_cast<BYTE>((Value >> 8) & 0xFF));
}

void IconLogHeader(const TCHAR* Title)
{
    debugf(TEXT("============================================"));
    debugf(TEXT("%s"), Title);
    debugf(TEXT("============================================"));
}

void IconReport(const FString& Text)
{
    BldCmd::Notice(Text);
    debugf(TEXT("%s"), *Text);
}
}

// Both ends belong to the range. With bAll set the bounds are not looked at, and a Min above Max
// matches no id.
UBOOL NCBldCmdSaveIcons::FIconRange::Contains(INT ID) const
{
    return bAll || (ID >= Min && ID <= Max);
}

// "Min=" and "Max=" count only as a pair; "ID=" is tried when one of them is missing. "ID=57"
// gives the range 57 to 57. When neither form is complete, bAll keeps its default.
NCBldCmdSaveIcons::FIconRange NCBldCmdSaveIcons::ReadIconRange(const TCHAR* Args)
{
    FIconRange Range;
    if (Parse(Args, TEXT("Min="), Range.Min) && Parse(Args, TEXT("Max="), Range.Max))
        Range.bAll = 0;
    else if (Parse(Args, TEXT("ID="), Range.Min))
    {
        Range.Max = Range.Min;
        Range.bAll = 0;
    }
    return Range;
}

// Gives 0 for a pixel format it cannot write and 1 otherwise, even when Out stays empty, so 1 does
// not prove that there is a picture in Out.
UBOOL NCBldCmdSaveIcons::WriteTGA(TArray<BYTE>& Out, const UTexture& Texture)
{
    // Only 32-bit pixels can be written: the engine's 32-bit format (code 5), a loaded picture's
    // plain pixels, or a compressed texture once decoded to 32 bits.
    const INT Width = Texture.GetUSize();
    const INT Height = Texture.GetVSize();
    TArray<FColor> Decoded;
    const FColor* Pixels = nullptr;
    switch (Texture.GetFormat())
    {
    case TEXF_DXT1:
    case TEXF_DXT3:
        Texture.ConvertDXT(Decoded);
        // The decoded size must match the texture's, as the loops below read Width * Height
        // pixels. On a mismatch the null pointer makes the byte count 0 and the output stays
        // empty.
        Pixels = Decoded.Num() == Width * Height ? Decoded.GetData() : nullptr;
        break;
    case TEXF_BGRA8:
    case TEXF_RGBA8:
        Pixels = Texture.GetPixels().GetData();
        break;
    default:
        return 0;
    }
    const INT RowBytes = Width * 4;
    const auto* Bytes = reinterpret_cast<const BYTE*>(Pixels);
    const INT ByteCount = Pixels ? RowBytes * Height : 0;
    UBOOL bAnyByte = 0;
    for (INT Index = 0; Index < ByteCount && !bAnyByte; ++Index)
        bAnyByte = Bytes[Index] != 0;
    // A picture without any set byte leaves the file empty.
    if (!bAnyByte)
        return 1;

    // The third byte, 2, marks an uncompressed true-colour picture; the zeros mean no id text, no
    // colour map and an origin at 0, 0.
    const BYTE Header[IconTgaHeaderSize - 6] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const BYTE Byte : Header)
        Out.AddItem(Byte);
    IconWriteWord(Out, Width);
    IconWriteWord(Out, Height);
    // 32 bits per pixel, then a descriptor of 0, which places the origin at the bottom left and so
    // requires the reversed row order below.
    Out.AddItem(32);
    Out.AddItem(0);
    // Bottom-left origin: the last row first.
    for (INT Row = Height - 1; Row >= 0; --Row)
        for (INT Index = 0; Index < RowBytes; ++Index)
            Out.AddItem(Bytes[Row * RowBytes + Index]);
    // The two four-byte offsets of the TGA footer; 0 says that there is no extension area and no
    // developer area.
    for (INT Index = 0; Index < 8; ++Index)
        Out.AddItem(0);
    // sizeof counts the closing zero, which the footer needs: 17 characters and the zero make 18
    // bytes. A 32 by 32 icon thus takes 18 + 4096 + 26 = 4140 bytes.
    for (INT Index = 0; Index < static_cast<INT>(sizeof(IconTgaSignature)); ++Index)
        Out.AddItem(static_cast<BYTE>(IconTgaSignature[Index]));
    return 1;
}

// Folder is a path prefix that includes the start of the file name: "ItemIcon\\Item" with id 57
// gives the file Item_57.tga in ItemIcon.
void NCBldCmdSaveIcons::SaveTextureFile(const FString& TextureName, INT ID, const TCHAR* Folder)
{
    if (!Folder)
        return;
    // A missing icon is skipped: no stand-in picture is exported under its id.
    UTexture* Texture = NWndUtil::LoadTexture(TextureName, 0);
    if (!Texture)
        return;
    TArray<BYTE> Bytes;
    // A format that cannot be written is reported in the log and in chat. The caller gets no
    // result, so its export goes on with the next icon.
    if (!WriteTGA(Bytes, *Texture))
    {
        debugf(TEXT("(SaveIcons) Check icon %s(%d)"), *TextureName, ID);
        BldCmd::Notice(FString::Printf(TEXT("%s was not converted TGA File."), *TextureName));
        return;
    }
    // Also runs with an empty array, so a picture whose bytes are all zero is saved as an empty
    // file.
    appSaveArrayToFile(Bytes, *FString::Printf(TEXT("%s_%d.tga"), Folder, ID));
}

INT NCBldCmdSaveItemIcons::RunCmd(const TCHAR* Args)
{
    IconLogHeader(TEXT("=             Save Item Icons              ="));
    GFileManager->MakeDirectory(TEXT("ItemIcon"));
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (!Data)
        return 1;
    const FIconRange Range = ReadIconRange(Args);
    // The data manager keeps the position of this walk between the calls, so nothing in the loop
    // may start another one. -1 ends it.
    for (INT ID = Data->ItemDataGetFirstID(); ID != -1; ID = Data->ItemDataGetNextID())
    {
        // The range is tested first, so records are looked up for wanted ids alone; an id without
        // a record is skipped.
        const FQvItemDataBase* Item = Range.Contains(ID) ? GQvItemData->GetItemData(ID) : nullptr;
        if (!Item)
            continue;
        if (!Item->IconName.IsEmpty())
            SaveTextureFile(Item->IconName, ID, TEXT("ItemIcon\\Item"));
        if (!Item->IconPanel.IsEmpty())
            SaveTextureFile(Item->IconPanel, ID, TEXT("ItemIcon\\Panel"));
    }
    return 1;
}

INT NCBldCmdSaveSkillIcons::RunCmd(const TCHAR* Args)
{
    IconLogHeader(TEXT("=             Save Skill Icons             ="));
    GFileManager->MakeDirectory(TEXT("SkillIcon"));
    const FIconRange Range = ReadIconRange(Args);
    // The first level seen of a skill is exported; later levels only report other names.
    TMap<INT, FString> Icons;
    // Icons and panels are remembered apart, because a skill's first level with an icon need not
    // be its first level with a panel.
    TMap<INT, FString> Panels;
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData& Skill = *Entry.Value;
        const INT ID = Skill.SkillID;
        if (!Range.Contains(ID))
            continue;
        if (!Skill.TexName.IsEmpty())
        {
            if (const FString* Saved = Icons.Find(ID))
            {
                // The comparison heeds case, so names that differ in case alone are reported too.
                if (appStrcmp(**Saved, *Skill.TexName) != 0)
                    IconReport(FString::Printf(TEXT("Check Texture Name : ID(%d), Level(%d), Texture(%s)"), ID,
                                               Skill.SkillLevel, *Skill.TexName));
            }
            else
            {
                // Noted before the save and whatever its outcome, so a texture that cannot be
                // loaded still counts as the skill's icon and later levels do not replace it.
                Icons.Set(ID, Skill.TexName);
                SaveTextureFile(Skill.TexName, ID, TEXT("SkillIcon\\Skill"));
            }
        }
        if (!Skill.IconPanel.IsEmpty())
        {
            if (const FString* Saved = Panels.Find(ID))
            {
                if (appStrcmp(**Saved, *Skill.IconPanel) != 0)
                    IconReport(FString::Printf(TEXT("Check Texture Name : ID(%d), Level(%d), Prename(%s), name(%s)"), ID,
                                               Skill.SkillLevel, **Saved, *Skill.IconPanel));
            }
            else
            {
                // As with the icon, the first panel name found stands for the skill; a later level
                // with another name is reported together with this one.
                Panels.Set(ID, Skill.IconPanel);
                SaveTextureFile(Skill.IconPanel, ID, TEXT("SkillIcon\\Panel"));
            }
        }
    }
    return 1;
}

// Feeds the input as the attribute values of a head-display definition (one element state and
// one layout cell), through the loader into the name plates, then lays out and draws one plate
// with every element shown. The input's lines are, in order: the element's typeName, the state's
// drawType, reserved, systemMsg, color, texName, u1, v1, u2, v2; the cell's typeName,
// reservedName, width, height, offsetX, offsetY; the row's maxHeight; the layout's offsetX,
// offsetY. A missing line leaves its attribute out.
#include "Core.h"
#include "../Tests/Support/HostConsole.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Overlays/NCTargetNameManager.h"
#include "UserRecord.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Runs once, through the static reference in LLVMFuzzerTestOneInput. The engine is a
// function-local static, so the returned reference stays valid for every later input.
UGameEngine& StartConsole()
{
    static UGameEngine Engine;
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    // The address of a static int serves as the window handle: it is non-null, unique in the
    // process and stays valid after this function returns.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Engine.GetFirstViewport()->GetCanvas()->SetRasterize(0);
    ConstructHostConsole(Engine)->Init(&Engine);
    return Engine;
}

// The process id in the name keeps fuzzers running side by side from overwriting each other's
// document.
const fs::path& ScratchFolder()
{
    static const fs::path Path = fs::temp_directory_path() / ("pandrel-headdisplay-fuzz-" + std::to_string(::getpid()));
    // The comma expression makes the folder and registers its removal once, on the first call. The
    // handler is registered after Path is constructed, so it runs before Path is destroyed and can
    // still read it.
    static const bool bMade = (fs::create_directories(Path), std::atexit([] {
                                   // With an error code the removal does not throw on a file
                                   // system error; an exception leaving an exit handler would end
                                   // the process.
                                   std::error_code Ignored;
                                   fs::remove_all(Path, Ignored);
                               }),
                               true);
    (void)bMade;
    return Path;
}

// Keeps a fuzzed value inside its quotes, so the input varies attribute values and not the
// document's structure. Each source character is handled once, so the ampersand of a replacement
// is not escaped again. Control characters pass through unchanged.
std::string Escaped(const std::string& Value)
{
    std::string Out;
    for (const char Ch : Value)
    {
        switch (Ch)
        {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += Ch;
        }
    }
    return Out;
}

// name="value" for a given line; nothing for a missing one.
std::string Attribute(const std::vector<std::string>& Lines, size_t Index, const char* Name)
{
    // An empty line still yields the attribute with an empty value; only an index past the last
    // line leaves it out.
    return Index < Lines.size() ? std::string(" ") + Name + "=\"" + Escaped(Lines[Index]) + "\"" : std::string();
}

std::string Document(const std::vector<std::string>& Lines)
{
    // The indexes are zero-based input lines, and they do not rise in document order: the layout
    // (17, 18) and the row (16) enclose the cell (10 to 15), so their attributes are written
    // first.
    return "<HeadDisplayDefinition><HeadDisplayElement" + Attribute(Lines, 0, "typeName") + "><HeadDisplayElementState" +
           Attribute(Lines, 1, "drawType") + Attribute(Lines, 2, "reserved") + Attribute(Lines, 3, "systemMsg") +
           Attribute(Lines, 4, "color") + Attribute(Lines, 5, "texName") + Attribute(Lines, 6, "u1") +
           Attribute(Lines, 7, "v1") + Attribute(Lines, 8, "u2") + Attribute(Lines, 9, "v2") +
           "/></HeadDisplayElement><HeadDisplayLayout" + Attribute(Lines, 17, "offsetX") +
           Attribute(Lines, 18, "offsetY") + "><HeadDisplayRow" + Attribute(Lines, 16, "maxHeight") +
           " startingPoint=\"true\"><HeadDisplayCell" + Attribute(Lines, 10, "typeName") +
           Attribute(Lines, 11, "reservedName") + Attribute(Lines, 12, "width") + Attribute(Lines, 13, "height") +
           Attribute(Lines, 14, "offsetX") + Attribute(Lines, 15, "offsetY") +
           "/></HeadDisplayRow></HeadDisplayLayout></HeadDisplayDefinition>";
}

// A plate that shows every element, of a character with a little of everything.
class FShowAllRecord : public HeadDisplay::ActorHeadDisplayInfo
{
public:
    // Body and Character are linked by pointers to this object's own members, so a copied record
    // would still point into the one it was copied from.
    FShowAllRecord() : ActorHeadDisplayInfo(HeadDisplay::AK_User)
    {
        Condition.SetAll();
        Body.ChatBalloonText = TEXT("hello");
        Body.QuestMark = &Mark;
        Character.Name = TEXT("Name");
        Character.HP = 3;
        Character.MaxHP = 7;
        Character.NewbieValue = 1;
        Character.AbilityPointGrade = 2;
        Character.Pawn = &Body;
        InitializeActor(HeadDisplay::ScreenLocation{400.f, 300.f, 0.8f}, 1);
    }
    UBOOL Valid() const override { return 1; }
    const TCHAR* GetName() const override { return TEXT("Name"); }
    const DWORD* GetNameColor() const override { return &Color; }
    const TCHAR* GetNickName() const override { return TEXT("Nick"); }
    const DWORD* GetNickNameColor() const override { return &Color; }
    const HeadDisplay::TargetNameCondition& GetTargetNameCondition() const override { return Condition; }
    User* GetUser() const override { return const_cast<User*>(&Character); }
    INT GetWarRelation() const override { return 0x800000; }
    INT GetTacticalSign() const override { return 1; }
    INT GetColosseumTeam() const override { return 1; }

private:
    // A member because both colour getters return its address.
    DWORD Color = 0xFFFFFFFF;
    HeadDisplay::TargetNameCondition Condition;
    FQuestMarkObject Mark;
    APawn Body;
    User Character;
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static UGameEngine& Engine = StartConsole();
    std::vector<std::string> Lines;
    std::string Current;
    for (size_t Index = 0; Index < Size; ++Index)
    {
        // Empty lines in the middle count, which keeps later values at their index; NUL bytes are
        // dropped.
        if (Data[Index] == '\n')
        {
            Lines.push_back(Current);
            Current.clear();
        }
        else if (Data[Index] != 0)
        {
            Current += static_cast<char>(Data[Index]);
        }
    }
    // A last line needs no newline, but an empty tail is no line: "a\n" gives one line, "a\n\n"
    // gives two, the second empty.
    if (!Current.empty())
        Lines.push_back(Current);
    const fs::path Path = ScratchFolder() / "HeadDisplay.xml";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadDocument opens it.
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                           << Document(Lines);
    // The name plate manager is a singleton; it is set up anew so that one input's definition does
    // not carry over into the next.
    NCTargetNameManager::Finalize();
    NCTargetNameManager::Initialize();
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    XMLDocument* Loaded = nullptr;
    // The first step that fails skips the rest, yet the plate below is laid out and drawn either
    // way.
    if (XMLManager::GetObj()->LoadDocument(FString::FromUtf8(Path.string()), &Loaded) && Store.PreProcessDocument(Loaded) &&
        Store.ProcessDocument(Loaded))
        Store.CreateHeadDisplayDefinition();
    // Unloading comes before the drawing, so layout has to work without the loaded document.
    XMLUIManager::GetObj()->UnloadXML();
    const FShowAllRecord Plate;
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    INT Offset = 0;
    NCTargetNameManager::GetObj()->CalculateLayoutOffset(Plate, Canvas, Offset);
    NCTargetNameManager::GetObj()->DrawLayout(Canvas, nullptr, Plate, 0);
    // The canvas records its calls, which would otherwise pile up from input to input.
    Canvas->ClearCalls();
    return 0;
}

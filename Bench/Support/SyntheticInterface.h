// A synthetic UI written as definition documents, for benchmarks that need a UI of a given size.
// Its textures are those of the sample UI (Data/Textures/SampleUI), so that they all load.
// WriteSyntheticInterface(Folder, WindowCount) fills Folder with "Schema.xsd" (copied from
// Data/Interface) and "SyntheticNN.xml" documents of at most 100 windows each. Every window is a
// frame window named "SyntheticWndN" (state "GamingState", a title string and a texture
// background) holding ten controls: five buttons, three text boxes and two check boxes. Each
// document also gives its windows default positions and one integer constant each.
#pragma once

#include "DataDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace SyntheticInterface
{
constexpr int WindowsPerDocument = 100;
constexpr int ButtonsPerWindow = 5;
constexpr int TextBoxesPerWindow = 3;
constexpr int CheckBoxesPerWindow = 2;
constexpr int ControlsPerWindow = ButtonsPerWindow + TextBoxesPerWindow + CheckBoxesPerWindow;

// The schema of the definition documents in the project's data folder.
inline std::filesystem::path SchemaSource()
{
    return std::filesystem::path(appDataDir().ToUtf8()) / "Interface" / "Schema.xsd";
}

inline std::string WindowName(int Index)
{
    return "SyntheticWnd" + std::to_string(Index);
}

// The DefaultProperty of a control: an absolute size, placed below the previous control.
inline void WriteControlProperty(std::ostream& Out, const std::string& Name, int Slot)
{
    Out << "      <DefaultProperty name=\"" << Name << "\">\n"
        << "        <Size><AbsoluteSize width=\"120\" height=\"20\"/></Size>\n"
        << "        <Position anchorPoint=\"TopLeft\" relativePoint=\"TopLeft\" offsetX=\"10\" offsetY=\""
        << 30 + Slot * 24 << "\"/>\n"
        << "      </DefaultProperty>\n";
}

inline void WriteControls(std::ostream& Out)
{
    int Slot = 0;
    for (int Index = 0; Index < ButtonsPerWindow; ++Index, ++Slot)
    {
        Out << "    <Button buttonNameText=\"Button" << Index
            << "\" normalTex=\"SampleUI.Button.Normal\" pushedTex=\"SampleUI.Button.Pushed\""
               " disableTex=\"SampleUI.Button.Disabled\">\n";
        WriteControlProperty(Out, "Button" + std::to_string(Index), Slot);
        Out << "    </Button>\n";
    }
    for (int Index = 0; Index < TextBoxesPerWindow; ++Index, ++Slot)
    {
        Out << "    <TextBox text=\"Line " << Index << "\" align=\"Left\" valign=\"Middle\">\n";
        WriteControlProperty(Out, "Text" + std::to_string(Index), Slot);
        Out << "    </TextBox>\n";
    }
    for (int Index = 0; Index < CheckBoxesPerWindow; ++Index, ++Slot)
    {
        Out << "    <CheckBox string=\"" << 2000 + Index << "\" TitleText=\"Option " << Index << "\" checked=\""
            << (Index % 2 ? "true" : "false") << "\">\n";
        WriteControlProperty(Out, "Check" + std::to_string(Index), Slot);
        Out << "    </CheckBox>\n";
    }
}

inline void WriteWindow(std::ostream& Out, int Index)
{
    Out << "  <Window state=\"GamingState\" frame=\"true\" title=\"" << 1000 + Index
        << "\" backTex=\"SampleUI.Frame.Background\">\n"
        << "    <DefaultProperty name=\"" << WindowName(Index) << "\">\n"
        << "      <Size><AbsoluteSize width=\"300\" height=\"" << 40 + ControlsPerWindow * 24 << "\"/></Size>\n"
        << "      <Position anchorPoint=\"TopLeft\" relativePoint=\"TopLeft\" offsetX=\"" << Index % 50
        << "\" offsetY=\"" << Index % 30 << "\"/>\n"
        << "    </DefaultProperty>\n"
        << "    <frame size=\"Small\" direction=\"Top\" exitbutton=\"true\" movable=\"true\""
           " LeftTextureName=\"SampleUI.Window.TitleBar\" MidTextureName=\"SampleUI.Window.TitleBar\""
           " RightTextureName=\"SampleUI.Window.TitleBar\" CloseBtnTextureNormal=\"SampleUI.Window.Button\""
           " CloseBtnTexturePushed=\"SampleUI.Window.Button\"/>\n";
    WriteControls(Out);
    Out << "  </Window>\n";
}

// Windows First .. Last-1 as one "QvUI" document.
inline std::string DocumentText(int First, int Last)
{
    std::ostringstream Out;
    Out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">\n";
    for (int Index = First; Index < Last; ++Index)
        WriteWindow(Out, Index);
    Out << "  <DefaultPosition>\n";
    for (int Index = First; Index < Last; ++Index)
        Out << "    <DefaultPositionItem windowName=\"" << WindowName(Index) << "\"><Position relativePoint=\"TopLeft\" offsetX=\""
            << Index % 10 * 30 << "\" offsetY=\"" << Index % 7 * 40 << "\" anchored=\"false\"/></DefaultPositionItem>\n";
    Out << "  </DefaultPosition>\n  <Constant>\n";
    for (int Index = First; Index < Last; ++Index)
        Out << "    <ConstantInt id=\"" << Index << "\" value=\"" << Index * 10 << "\"/>\n";
    Out << "  </Constant>\n</QvUI>\n";
    return Out.str();
}

inline std::string DocumentName(int DocumentIndex)
{
    const std::string Number = std::to_string(DocumentIndex);
    return "Synthetic" + std::string(Number.size() < 2 ? 2 - Number.size() : 0, '0') + Number + ".xml";
}

// Creates Folder when needed and writes the schema and the documents of WindowCount windows
// into it. Returns false when a file cannot be written.
inline bool WriteSyntheticInterface(const std::string& Folder, int WindowCount)
{
    std::error_code Error;
    std::filesystem::create_directories(Folder, Error);
    std::filesystem::copy_file(SchemaSource(), std::filesystem::path(Folder) / "Schema.xsd",
                               std::filesystem::copy_options::overwrite_existing, Error);
    if (Error)
        return false;
    for (int First = 0; First < WindowCount; First += WindowsPerDocument)
    {
        const int Last = First + WindowsPerDocument < WindowCount ? First + WindowsPerDocument : WindowCount;
        std::ofstream Out(std::filesystem::path(Folder) / DocumentName(First / WindowsPerDocument), std::ios::binary);
        Out << DocumentText(First, Last);
        if (!Out)
            return false;
    }
    return true;
}
}

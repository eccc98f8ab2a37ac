// The console's own client builder words, tried after the builder commands and the aliases.
#include "Console/ConsoleBuilderWords.h"

#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "PostEffEnvManager.h"
#include "Parse.h"
#include "UserRecord.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCMacro.h"
#include "Handlers/NCShortcutManager.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCGFxDebugWnd.h"
#include "Tools/NCXMLDebugWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/UIEvent.h"

#include <cmath>
#include <iterator>

namespace
{
// Carries out the console's own builder words. RunConsoleBuilderWords walks a table that pairs
// each word with a handler, and a matching handler reads its arguments from the stream position
// behind the word. Its result decides whether the line is finished or the later words are tried on
// what is left. Most handlers hand the work to the UI managers, the network handler or a debug
// window and answer with a system message where one is needed. The larger ones save and load
// macros and drive an NPC viewport for testing.
enum class EBuilderWordResult
{
    // The word took the line.
    Ends,
    // The word did its work; the words after it are tried on the rest of the line.
    Continues,
};

using FBuilderWordHandler = EBuilderWordResult (*)(NConsoleWnd& Console, const TCHAR*& Stream);

// One entry of the table below. The handler gets the stream by reference, so what it consumes is
// also gone for the words tried after it.
struct FBuilderWord
{
    const TCHAR* Word;
    FBuilderWordHandler Handler;
};

constexpr INT BuilderWordNoticeKind = 2;
// RecallWord's upper limit for a typed number; ExecuteReCommand also checks it against the length
// of the list.
constexpr INT BuilderWordRecallLines = 8;
constexpr INT BuilderWordCaptureNameLength = 128;
constexpr INT BuilderHDREvent = 5050;

void BuilderWordNotice(NConsoleWnd& Console, const FString& Text)
{
    Console.AddSystemMessage(Text, -1, BuilderWordNoticeKind);
}

// The rest of the line without the blanks around it.
FString BuilderWordRest(const TCHAR* Stream)
{
    // Leading blanks are skipped on the pointer and trailing ones cut by length. A rest of nothing
    // but blanks becomes an empty text, as End is 0 from the start.
    while (*Stream && appIsSpace(*Stream))
        ++Stream;
    FString Rest = Stream;
    INT End = Rest.Len();
    while (End > 0 && appIsSpace(Rest[End - 1]))
        --End;
    return Rest.Left(End);
}

UNetworkHandler* BuilderWordNetwork(NConsoleWnd& Console)
{
    UGameEngine* Engine = Console.GetEngine();
    // Null without an engine, so the callers test the result before they send a request.
    return Engine ? Engine->GetNetworkHandler() : nullptr;
}

// A file name typed after a word must stay inside the folder it is read from: no folder
// separators, no drive and no parent folder (an unsafe ask: the typed line decides the path).
UBOOL BuilderWordIsPlainFileName(const FString& Name)
{
    // "page.htm" passes, while "sub\page.htm" does not. Two dots in a row are refused anywhere in
    // the name, so "a..htm" fails too.
    return !Name.IsEmpty() && Name.InStr(TEXT("/")) == INDEX_NONE && Name.InStr(TEXT("\\")) == INDEX_NONE &&
           Name.InStr(TEXT(":")) == INDEX_NONE && Name.InStr(TEXT("..")) == INDEX_NONE;
}

// The text page folder of the server type, with the file; empty (and a notice) for a name that
// would leave the folder.
FString BuilderWordTextPagePath(NConsoleWnd& Console, const TCHAR* Stream)
{
    const FString File = BuilderWordRest(Stream);
    if (!BuilderWordIsPlainFileName(File))
    {
        BuilderWordNotice(Console, FString::Printf(TEXT("Not a file of the text folder: %s"), *File));
        return FString();
    }
    // These are the folders LoadServerHelp reads its page from. The stream came in by value, so
    // the caller's position does not move past the file name.
    return (GQvServerType == 2 ? FString(TEXT("..\\qvtext_Vintrel\\")) : FString(TEXT("..\\qvtext\\"))) + File;
}

EBuilderWordResult HidePetWord(NConsoleWnd&, const TCHAR*&)
{
    GQvHidePet = !GQvHidePet;
    return EBuilderWordResult::Ends;
}

EBuilderWordResult ReloadUIWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.RequestReloadUI();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult RebuildUIWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.RequestReloadUIFull();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult PreloadFlashWord(NConsoleWnd&, const TCHAR*&)
{
    GFxUIManager::GetObj()->PreloadFlashes();
    GFxUIManager::GetObj()->ResizeGFx();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult ReloadFlashWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    // Serves two words of the table. The rest of the line goes along unparsed and may be empty.
    Console.RequestReloadFlash(Stream);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult EventMessagesWord(NConsoleWnd&, const TCHAR*&)
{
    // Both switches are flipped blindly, so the two managers agree afterwards only if they agreed
    // before.
    XMLUIManager::GetObj()->ToggleViewEventMsg();
    GFxUIManager::GetObj()->ToggleViewEventMsg();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult EditorStateWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.GetStateManager().SetState(TEXT("EditorState"), 0);
    return EBuilderWordResult::Ends;
}

// "UIDebug": clears the UI debug window with "clear", else shows it; nothing without the window.
EBuilderWordResult UIDebugWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    NCXMLDebugWnd* Window = Console.GetConsole() ? Console.GetConsole()->GetNativeWindows().XMLDebugWnd : nullptr;
    if (!Window)
        return EBuilderWordResult::Ends;
    if (ParseCommand(&Stream, TEXT("clear")))
        Window->Clear();
    else
        Window->ShowWindow();
    return EBuilderWordResult::Ends;
}

// "gfxdebug": clears the Flash debug window, or reports on a movie ("dump=", "getvar=",
// "vardump="), which turns the Flash debugging on; alone, it toggles the debugging. The window
// shows while the debugging is on. Nothing without the window.
EBuilderWordResult GFxDebugWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    NCGFxDebugWnd* Window = Console.GetConsole() ? Console.GetConsole()->GetNativeWindows().GFxDebugWnd : nullptr;
    if (!Window)
        return EBuilderWordResult::Ends;
    GFxUIManager* Flash = GFxUIManager::GetObj();
    FString Movie;
    // The path used when the line has no "var=", since Parse leaves its target alone when the key
    // is missing.
    FString Path = TEXT("_root");
    // "clear" leaves the debug flag as it is, and the flag then decides below whether the window
    // is shown. Clearing with debugging off therefore also hides the window.
    if (ParseCommand(&Stream, TEXT("clear")))
    {
        Window->Clear();
    }
    else if (Parse(Stream, TEXT("dump="), Movie))
    {
        INT Flags = 0;
        Parse(Stream, TEXT("flag="), Flags);
        Flash->PrintObjectsReport(Flags, FName(*Movie));
        GGFxDebugEnable = 1;
    }
    else if (Parse(Stream, TEXT("getvar="), Movie))
    {
        Parse(Stream, TEXT("var="), Path);
        Flash->GetVar(FName(*Movie), *Path);
        GGFxDebugEnable = 1;
    }
    else if (Parse(Stream, TEXT("vardump="), Movie))
    {
        Parse(Stream, TEXT("var="), Path);
        Flash->VarDump(FName(*Movie), *Path);
        GGFxDebugEnable = 1;
    }
    else
    {
        // The window's visibility decides here, not the old flag: a window closed by other means
        // turns debugging on again at the next call.
        GGFxDebugEnable = Window->IsShowWindow(0) ? 0 : 1;
    }
    if (GGFxDebugEnable)
        Window->ShowWindow();
    else
        Window->HideWindow();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult SetStateWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Name = ParseToken(Stream, 0);
    // Without a name the word asks instead of sets, and the current UI state is printed.
    if (Name.IsEmpty())
        BuilderWordNotice(Console, Console.GetUIState());
    else
        Console.GetStateManager().SetState(Name, 0);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult SetFontWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Name = ParseToken(Stream, 0);
    UGameEngine* Engine = Console.GetEngine();
    // A missing engine is reported as a failure, just like a font that SetDefault does not accept.
    const UBOOL bSet = Engine && Engine->GetFontManager()->SetDefault(*Name, 0);
    BuilderWordNotice(Console, FString::Printf(bSet ? TEXT("SetFont Success : %s") : TEXT("SetFont Failed : %s"), *Name));
    return EBuilderWordResult::Ends;
}

EBuilderWordResult RecallWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Number = ParseToken(Stream, 0);
    if (Number.IsEmpty())
        Console.PrintReCommandList();
    else if (const INT Line = appAtoi(*Number); Line >= 1 && Line <= BuilderWordRecallLines)
        Console.ExecuteReCommand(Line);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult ShortcutGroupWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Group = ParseToken(Stream, 0);
    NCShortcutManager* Shortcuts = Console.GetShortcutManager();
    if (!Shortcuts)
        return EBuilderWordResult::Ends;
    // The group's present state picks the direction, so typing the same word twice restores it.
    if (Shortcuts->IsActiveGroup(Group))
    {
        Shortcuts->DeactivateGroup(Group);
        BuilderWordNotice(Console, FString::Printf(TEXT("Deactivate Shortcut Group : %s"), *Group));
    }
    else
    {
        Shortcuts->ActivateGroup(Group);
        BuilderWordNotice(Console, FString::Printf(TEXT("Activate Shortcut Group : %s"), *Group));
    }
    return EBuilderWordResult::Ends;
}

// The macro file of the name typed after the word: "<name>.qvmac" in the client's folder.
const TCHAR* const BuilderMacroExtension = TEXT(".qvmac");
// The notices are written as character escapes, so they do not depend on the encoding the source
// file is read with.
const TCHAR* const BuilderMacroSaved = TEXT("\uB9E4\uD06C\uB85C \uC800\uC7A5 \uC644\uB8CC");
const TCHAR* const BuilderMacroNotCreated = TEXT("\uB9E4\uD06C\uB85C \uC800\uC7A5 \uC2E4\uD328(\uD30C\uC77C \uC0DD\uC131 \uBD88\uAC00)");
const TCHAR* const BuilderMacroNone = TEXT("\uB9E4\uD06C\uB85C \uC800\uC7A5 \uC2E4\uD328(\uB9E4\uD06C\uB85C \uC5C6\uC74C)");
const TCHAR* const BuilderMacroNoName = TEXT("\uB9E4\uD06C\uB85C \uD30C\uC77C \uC774\uB984\uC744 \uC785\uB825\uD574 \uC8FC\uC138\uC694");
const TCHAR* const BuilderMacroNoFile = TEXT("\uB9E4\uD06C\uB85C \uD30C\uC77C\uC774 \uC874\uC7AC\uD558\uC9C0 \uC54A\uC2B5\uB2C8\uB2E4");
const TCHAR* const BuilderMacroLoaded = TEXT("\uB9E4\uD06C\uB85C \uBD88\uB7EC\uC624\uAE30 \uC644\uB8CC");
const TCHAR* const BuilderMacroBadFile = TEXT("\uB9E4\uD06C\uB85C \uBD88\uB7EC\uC624\uAE30 \uC2E4\uD328(\uC798\uBABB\uB41C \uD30C\uC77C)");

// One macro as the file keeps it: name, description, short name, icon number, the command count
// and each command's kind, two numbers and text. Skills and actions keep their id first, shortcuts
// and delays their second number first, command lines their text; other kinds keep nothing.
void BuilderWriteMacro(FArchive& Ar, const NCMacro& Macro)
{
    // The archive operator takes references, as the same operator also reads, so each value is
    // first copied into a local variable. The order of the fields has to stay in step with
    // BuilderReadMacro, because the file names none of them.
    FString Name = Macro.GetName();
    FString Description = Macro.GetDescription();
    FString ShortName = Macro.GetAcronym();
    INT Icon = Macro.GetIconNumber();
    INT Count = Macro.GetCommandCount();
    Ar << Name << Description << ShortName << Icon << Count;
    for (INT Index = 0; Index < Count; ++Index)
    {
        const NCMacroItem& Item = Macro.GetCommand(Index);
        // A command of another kind is still written, with zeros and an empty text. Each record
        // thus has the same four fields and the reader needs no special cases.
        INT Kind = Item.Kind;
        INT First = 0;
        INT Second = 0;
        FString Text;
        if (Kind == NCMacroItem::KindSkill || Kind == NCMacroItem::KindAction)
            First = Item.Value1;
        else if (Kind == NCMacroItem::KindCommand)
            Text = Item.Line;
        else if (Kind == NCMacroItem::KindShortcut || Kind == NCMacroItem::KindDelay)
        {
            // The two numbers change places for these kinds: with Value1 = 5 and Value2 = 7 the
            // file holds 7 and then 5.
            First = Item.Value2;
            Second = Item.Value1;
        }
        Ar << Kind << First << Second << Text;
    }
}

EBuilderWordResult MacroExportWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    // The rest of the line is the name as it stands, untrimmed, so blanks inside or after it
    // become part of the file name.
    const FString Name(Stream);
    const NCDataManager* Data = Console.GetDataManager();
    TArray<NCMacro*> Macros;
    // Without a data manager the loop does not start, which leads to the same notice as an empty
    // macro list. Null entries are skipped here so that the count written later matches the
    // records.
    for (INT Index = 0; Data && Index < Data->MacroGetCount(); ++Index)
    {
        if (NCMacro* Macro = Data->MacroGetNth(Index))
            Macros.AddItem(Macro);
    }
    if (Name.IsEmpty() || Macros.Num() == 0)
    {
        BuilderWordNotice(Console, BuilderMacroNone);
        return EBuilderWordResult::Ends;
    }
    // A name with a folder in it opens no file and so ends in the same notice as a file that could
    // not be created.
    FArchive* Ar =
        BuilderWordIsPlainFileName(Name) ? GFileManager->CreateFileWriter(*(Name + BuilderMacroExtension)) : nullptr;
    if (!Ar)
    {
        BuilderWordNotice(Console, BuilderMacroNotCreated);
        return EBuilderWordResult::Ends;
    }
    // The count goes first, since the reader uses it to know how many records follow.
    INT Count = Macros.Num();
    *Ar << Count;
    for (const NCMacro* Macro : Macros)
        BuilderWriteMacro(*Ar, *Macro);
    // Closing comes before the delete because its result is needed: it decides between the notice
    // of success and that of failure.
    const UBOOL bWritten = Ar->Close();
    delete Ar;
    BuilderWordNotice(Console, bWritten ? BuilderMacroSaved : BuilderMacroNotCreated);
    return EBuilderWordResult::Ends;
}

// One macro of the file as a make-macro request: a new macro, its texts and icon, then each
// command numbered from 1. False for a macro the file holds no whole record of.
UBOOL BuilderReadMacro(FArchive& Ar, QvParamStack& Stack)
{
    FString Name, Description, ShortName;
    INT Icon = 0;
    INT Count = 0;
    Ar << Name << Description << ShortName << Icon << Count;
    // The count is checked before it is used, so a damaged file cannot make the loop below run
    // past the number of commands a macro can hold. A count of 0 is accepted.
    if (Ar.IsError() || Count < 0 || Count > NCMacro::MaxCommands)
        return 0;
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(Name);
    Stack.PushBack(Description);
    Stack.PushBack(ShortName);
    Stack.PushBack(static_cast<SQWORD>(Icon));
    Stack.PushBack(static_cast<SQWORD>(Count));
    // Each command adds five entries behind the six of the macro itself, so a macro with 2
    // commands gives a stack of 16.
    for (INT Number = 1; Number <= Count; ++Number)
    {
        INT Kind = 0;
        INT First = 0;
        INT Second = 0;
        FString Text;
        Ar << Kind << First << Second << Text;
        Stack.PushBack(static_cast<SQWORD>(Number));
        Stack.PushBack(static_cast<SQWORD>(Kind));
        Stack.PushBack(static_cast<SQWORD>(First));
        Stack.PushBack(static_cast<SQWORD>(Second));
        Stack.PushBack(Text);
    }
    // Tested once after the loop, which covers the reads of all commands. On failure the stack is
    // only partly useful, and the caller drops it.
    return !Ar.IsError();
}

// A file with a bad record is read no further; the macros before it are made.
EBuilderWordResult MacroImportWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Name(Stream);
    if (Name.IsEmpty())
    {
        BuilderWordNotice(Console, BuilderMacroNoName);
        return EBuilderWordResult::Ends;
    }
    FArchive* Ar =
        BuilderWordIsPlainFileName(Name) ? GFileManager->CreateFileReader(*(Name + BuilderMacroExtension)) : nullptr;
    if (!Ar)
    {
        BuilderWordNotice(Console, BuilderMacroNoFile);
        return EBuilderWordResult::Ends;
    }
    INT Count = 0;
    *Ar << Count;
    // A count of 0 passes, so an empty macro file is reported as loaded although nothing is made.
    UBOOL bWhole = !Ar->IsError() && Count >= 0;
    for (INT Index = 0; bWhole && Index < Count; ++Index)
    {
        QvParamStack Stack;
        bWhole = BuilderReadMacro(*Ar, Stack);
        // The request goes out only after the whole record has been read. With three macros and a
        // damaged second one, the first is made, the second dropped and the third not read.
        if (bWhole)
            Console.RequestMakeMacro(Stack);
    }
    delete Ar;
    BuilderWordNotice(Console, bWhole ? BuilderMacroLoaded : BuilderMacroBadFile);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult DeleteFlashWindowWord(NConsoleWnd&, const TCHAR*& Stream)
{
    GFxUIManager::GetObj()->DeleteGFxWnd(FName(Stream));
    return EBuilderWordResult::Ends;
}

EBuilderWordResult DeleteAllFlashWindowsWord(NConsoleWnd&, const TCHAR*&)
{
    GFxUIManager::GetObj()->RemoveAllGFxWnd();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult DisableFlashWord(NConsoleWnd& Console, const TCHAR*&)
{
    // The system is taken down while the flag is still set; EnableFlashWord sets the flag before
    // it starts the system. Both calls therefore run with GGFxEnable at 1.
    Console.DestroyGFxSystem();
    GGFxEnable = 0;
    return EBuilderWordResult::Ends;
}

EBuilderWordResult EnableFlashWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    GGFxEnable = 1;
    Console.EnableGFxSystem(Stream);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult ToggleFlashWindowsWord(NConsoleWnd&, const TCHAR*&)
{
    GFxUIManager::GetObj()->ToggleAllGFxWnd();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult FlashFunctionWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    // Two tokens name the movie and the function, and everything behind them is one argument text:
    // "AS Hud Show 1, 2" calls Show of Hud with "1, 2".
    const FString Movie = ParseToken(Stream, 0);
    const FString Function = ParseToken(Stream, 0);
    const FString Arguments = BuilderWordRest(Stream);
    if (!GFxUIManager::GetObj()->ExecuteASFunction(FName(*Movie), Function, Arguments))
        Console.DebugoutSystemMsg(
            *FString::Printf(TEXT("failed in calling AS Function '%s' of '%s'"), *Function, *Movie));
    return EBuilderWordResult::Ends;
}

EBuilderWordResult FlashWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    if (ParseCommand(&Stream, TEXT("hittest")))
    {
        GFxUIManager::GetObj()->ToggleHitTest();
        return EBuilderWordResult::Ends;
    }
    if (ParseCommand(&Stream, TEXT("log")))
    {
        GFxUIManager::GetObj()->ToggleLog();
        return EBuilderWordResult::Ends;
    }
    // Any other text after the word, or none, ends up here and shows or hides the file list. The
    // window is looked up through the console first and through the XML UI manager second.
    NCWnd* FileList = Console.FindXMLControl(TEXT("FileListWnd"));
    if (!FileList)
        FileList = XMLUIManager::GetObj()->GetWindowPtr(TEXT("FileListWnd"));
    if (!FileList)
        return EBuilderWordResult::Ends;
    if (FileList->IsShowWindow(0))
        FileList->HideWindow();
    else
    {
        FileList->ShowWindow();
        // Focus is set only on showing, so that the list can take input at once.
        FileList->SetFocus();
    }
    return EBuilderWordResult::Ends;
}

EBuilderWordResult SceneEditorWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.ShowSceneEditorWnd();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult NewPetitionWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.RequestShowNewUserPetition();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult NewPetitionWindowWord(NConsoleWnd& Console, const TCHAR*&)
{
    Console.OnShowNewUserPetitionWnd();
    return EBuilderWordResult::Ends;
}

EBuilderWordResult PetitionDescriptionTestWord(NConsoleWnd& Console, const TCHAR*&)
{
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(0));
    // The doubled backslash puts a backslash and the letter n into the text, not a line break;
    // that pair is the line mark being tested.
    Stack.PushBack(TEXT("testMessage\\ntestMessage2"));
    Console.OnShowNewUserPetitionDescription(Stack);
    return EBuilderWordResult::Ends;
}

// A sample of several lines, with runs of empty lines, in the petition window's line marks.
EBuilderWordResult PetitionContentsTestWord(NConsoleWnd& Console, const TCHAR*&)
{
    QvParamStack Stack;
    Stack.PushBack(TEXT("\uC0C1\uB2F4 \uB0B4\uC6A9 \uC2DC\uD5D8\\n\\n\\n\uB450 \uBC88\uC9F8 \uC904\\n"
                        "\uC138 \uBC88\uC9F8 \uC904\\n\\n\uB05D"));
    Console.OnShowNewUserPetitionContents(Stack);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult UserPawnOriginWord(NConsoleWnd&, const TCHAR*& Stream)
{
    // Any other argument, or none, leaves the setting as it was.
    if (ParseCommand(&Stream, TEXT("ON")))
        GQvbUserpawnOriginLoc = 1;
    else if (ParseCommand(&Stream, TEXT("OFF")))
        GQvbUserpawnOriginLoc = 0;
    return EBuilderWordResult::Ends;
}

EBuilderWordResult PetitionMethodWord(NConsoleWnd&, const TCHAR*& Stream)
{
    // The variable changes only if the key is there. The argument is not consumed, so the later
    // words are tried on it.
    Parse(Stream, TEXT("method="), GQvPetitionMethod);
    return EBuilderWordResult::Continues;
}

EBuilderWordResult VoteWord(NConsoleWnd& Console, const TCHAR*&)
{
    const User* Selected = Console.GetSelectedUser();
    UNetworkHandler* Network = BuilderWordNetwork(Console);
    // A vote needs a selected player: NPCs are left out, and a user without a pawn has no object
    // id to send. In those cases the word still takes the line.
    if (Selected && !Selected->bNPC && Selected->Pawn && Network)
        Network->RequestWithValue(TEXT("RequestVote"), Selected->Pawn->ObjectID);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult BuilderEventWord(INT EventID)
{
    ExecuteUIEvent(EventID, FString());
    return EBuilderWordResult::Ends;
}

EBuilderWordResult PhotoShopWord(NConsoleWnd&, const TCHAR*&)
{
    return BuilderEventWord(4950);
}

EBuilderWordResult EnvironmentTestWord(NConsoleWnd&, const TCHAR*&)
{
    // In the editor the event is not raised and the line goes on to the later words, and to the
    // engine if none of them ends it.
    return GIsEditor ? EBuilderWordResult::Continues : BuilderEventWord(9250);
}

EBuilderWordResult NatureRenderWord(NConsoleWnd&, const TCHAR*&)
{
    return BuilderEventWord(5070);
}

// The engine's high-dynamic-range switch and tone-mapping values, for the script's HDR window.
EBuilderWordResult HDRWord(NConsoleWnd& Console, const TCHAR*&)
{
    const UPostEffEnvManager* PostEffects = UPostEffEnvManager::GetObjPtr();
    NCParam Param;
    // Without an engine the switch is reported as off.
    Param.AddParam(TEXT("UseHDR"), Console.GetEngine() ? Console.GetEngine()->UseHDR() : 0);
    Param.AddParam(TEXT("FinalCoef"), PostEffects->FinalCoef);
    Param.AddParam(TEXT("GrayLum"), PostEffects->GrayLum);
    Param.AddParam(TEXT("ClampMin"), PostEffects->ClampMin);
    Param.AddParam(TEXT("ClampMax"), PostEffects->ClampMax);
    ExecuteUIEvent(BuilderHDREvent, Param.GetText());
    return EBuilderWordResult::Ends;
}

EBuilderWordResult GodRayWord(NConsoleWnd& Console, UBOOL bOn)
{
    if (UGameEngine* Engine = Console.GetEngine())
        Engine->SetGodRay(bOn);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult GodRayOnWord(NConsoleWnd& Console, const TCHAR*&)
{
    return GodRayWord(Console, 1);
}

EBuilderWordResult GodRayOffWord(NConsoleWnd& Console, const TCHAR*&)
{
    return GodRayWord(Console, 0);
}

// Starts or stops writing the chat to a file and lets the line run on in either case. After "ON"
// the name is cut to 128 characters; without a name the capture is opened with an empty one.
EBuilderWordResult TextCaptureWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    NCXMLChatManager* Chat = Console.GetChatManager();
    if (ParseCommand(&Stream, TEXT("ON")))
    {
        // The name is taken off the stream even when there is no chat manager, so that the words
        // tried afterwards do not see it.
        const FString Name = ParseToken(Stream, 0).Left(BuilderWordCaptureNameLength);
        if (Chat)
            Chat->OpenTextCapture(Name);
    }
    else if (ParseCommand(&Stream, TEXT("OFF")) && Chat)
        Chat->CloseTextCapture();
    return EBuilderWordResult::Continues;
}

EBuilderWordResult CardRewardWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    INT ID = 0;
    UNetworkHandler* Network = BuilderWordNetwork(Console);
    // Without an "ID=" nothing is sent, so the initial 0 never goes out as a reward id.
    if (Parse(Stream, TEXT("ID="), ID) && Network)
        Network->RequestWithValue(TEXT("RequestCardReward"), ID);
    return EBuilderWordResult::Ends;
}

EBuilderWordResult LoadTextPageWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    const FString Path = BuilderWordTextPagePath(Console, Stream);
    if (!Path.IsEmpty())
    {
        NCParam Param;
        Param.AddParam(TEXT("FilePath"), Path);
        // The page is only announced: the path travels as a parameter of the UI event, and the
        // receiver of the event opens it.
        ExecuteUIEvent(1210, Param.GetText());
    }
    return EBuilderWordResult::Ends;
}

EBuilderWordResult ShowTextPageWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    constexpr INT QuestTutorialViewer = 2;
    const FString Path = BuilderWordTextPagePath(Console, Stream);
    if (!Path.IsEmpty())
        Console.ShowHtmlViewer(QuestTutorialViewer, Path);
    // Unlike LoadTextPageWord this lets the line run on. The file name is still on the stream, so
    // the later words of the table are compared with it.
    return EBuilderWordResult::Continues;
}

EBuilderWordResult PathMapWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    if (UNetworkHandler* Network = BuilderWordNetwork(Console))
        Network->RequestWithText(TEXT("RequestPathMapAsMethod"), FString(Stream));
    // The text was copied for the request and not consumed, so it is offered to the later words
    // too.
    return EBuilderWordResult::Continues;
}

EBuilderWordResult RefreshSocketWord(NConsoleWnd& Console, const TCHAR*&)
{
    if (UNetworkHandler* Network = BuilderWordNetwork(Console))
        Network->Request(TEXT("RefreshSocket"));
    return EBuilderWordResult::Continues;
}

void BuilderWordPositionLine(NConsoleWnd& Console, const FString& Line)
{
    // DisplayChatMsg2 reads its arguments by position: two numbers, left at 0 here, then the
    // speaker and the text. All four have to be there in this order.
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(TEXT("SYS"));
    Stack.PushBack(Line);
    Console.DisplayChatMsg2(Stack);
}

// The target's position (the player's own without a target) and its distance from the player.
EBuilderWordResult PositionWord(NConsoleWnd& Console, const TCHAR*&)
{
    const APawn* Self = Console.GetPlayerSelfPawn();
    const User* Selected = Console.GetSelectedUser();
    // A selected user counts before a selected actor. A user without a pawn leaves no target, and
    // the player's own position is shown.
    const APawn* Target = Selected ? Selected->Pawn : Console.GetSelectedActorPointer();
    const APawn* Shown = Target ? Target : Self;
    if (!Shown)
        return EBuilderWordResult::Continues;
    const FVector& At = Shown->Location;
    // Without a player pawn the distance is measured from the point itself and comes out as 0.
    const FVector From = Self ? Self->Location : At;
    const FLOAT Distance = std::sqrt((At.X - From.X) * (At.X - From.X) + (At.Y - From.Y) * (At.Y - From.Y) +
                                     (At.Z - From.Z) * (At.Z - From.Z));
    // The casts cut off the fraction: offsets of 3, 4 and 1 have a distance of about 5.1 and are
    // shown as 5.
    BuilderWordPositionLine(Console, FString::Printf(TEXT("ClientPos [%d, %d, %d] dist[%d]"), static_cast<INT>(At.X),
                                              static_cast<INT>(At.Y), static_cast<INT>(At.Z),
                                              static_cast<INT>(Distance)));
    // The facing line compares two pawns, so it is left out when the player's own position is
    // shown. The yaw values are raw engine rotation units, 65536 to a full turn.
    if (Target)
        BuilderWordPositionLine(Console, FString::Printf(TEXT("dir[%d] mydir[%d]"), Target->Rotation.Yaw,
                                                  Self ? Self->Rotation.Yaw : 0));
    return EBuilderWordResult::Continues;
}

// The NPC viewport test window "NPCViewTest": made on the first NPC id, then adjusted by the
// sub-commands of the line.
const TCHAR* const NpcViewWindowName = TEXT("NPCViewTest");
const TCHAR* const NpcViewMaskTexture = TEXT("QvUI_CT1.Inventory_df_EquipMask");
// The size for a new window without "w=" or "h=" on the line. The constants that follow are its
// starting view, and NpcViewAdjust returns to the offsets and distances among them on "reset".
constexpr INT NpcViewDefaultWidth = 362;
constexpr INT NpcViewDefaultHeight = 316;
constexpr INT NpcViewOffsetX = -2;
constexpr INT NpcViewOffsetY = -6;
constexpr INT NpcViewCameraDistance = 250;
constexpr INT NpcViewCameraDistanceMax = 300;
constexpr INT NpcViewDragRotationRate = 300;
// The camera's pitch and yaw, zoom rate and rotation rate of the test window.
constexpr INT NpcViewCameraPitch = -800;
constexpr INT NpcViewCameraYaw = 34000;
constexpr INT NpcViewZoomRate = 3;
constexpr INT NpcViewRotationRate = 700;
constexpr FLOAT NpcViewScaleStep = 0.1f;
constexpr INT NpcViewYawStep = 1000;
constexpr INT NpcViewDistanceStep = 100;
// The NPCs that "next" walks through, in order, and the entry it showed last.
constexpr INT NpcViewTestIDs[] = {23812, 23815, 23384, 23385, 23510, 23511, 23512};
// Kept between lines for as long as the program runs. Showing an NPC by "id=" does not move it.
INT NpcViewCursor = 0;

// Whether one of the line's blank-separated words is Word (letter case ignored).
UBOOL NpcViewHasWord(const TCHAR* Stream, const TCHAR* Word)
{
    FString Token;
    // The pointer is a copy, so the caller can search the same line again for another word. Whole
    // tokens are compared: "x+" is not found in "x+5".
    while (ParseToken(Stream, Token, 0))
    {
        if (Token == Word)
            return 1;
    }
    return 0;
}

// The id of the next NPC of the test list, from its second entry on, wrapping round.
INT NpcViewNextID()
{
    // The cursor moves before it is read. With seven entries the indexes come as 1, 2 and so on up
    // to 6, then 0, so the first entry is shown last.
    NpcViewCursor = (NpcViewCursor + 1) % static_cast<INT>(std::size(NpcViewTestIDs));
    return NpcViewTestIDs[NpcViewCursor];
}

NCCharacterViewportWnd* NpcViewFindWindow(NConsoleWnd& Console)
{
    for (NCCharacterViewportWnd* Window : Console.GetNPCViewportList())
    {
        // The viewport list can hold other windows and null entries; the name set by
        // NpcViewCreateWindow is what marks this one.
        if (Window && Window->GetWindowName() == NpcViewWindowName)
            return Window;
    }
    return nullptr;
}

// The test window of the NPC under the root window, "w=" by "h=" large; null when it cannot join
// the window tree.
NCCharacterViewportWnd* NpcViewCreateWindow(NConsoleWnd& Console, const TCHAR* Stream, INT NpcID)
{
    NCConsole* Root = Console.GetConsole();
    if (!Root)
        return nullptr;
    INT Width = NpcViewDefaultWidth;
    INT Height = NpcViewDefaultHeight;
    // The size is read only when the window is made; on a line for an existing window these two
    // keys have no effect.
    Parse(Stream, TEXT("w="), Width);
    Parse(Stream, TEXT("h="), Height);
    auto* Window = new NCCharacterViewportWnd(1.f, NpcViewOffsetX, NpcViewOffsetY, NpcViewCameraDistance,
                                              NpcViewCameraDistanceMax, NpcViewCameraPitch, NpcViewCameraYaw,
                                              NpcViewZoomRate, NpcViewRotationRate, FString(),
                                              NpcViewMaskTexture, NpcID);
    Window->SetPosition(0.f, 0.f, static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    // Joining the window tree comes first, since a refused window can still simply be deleted
    // here. Frame, name and the entry in the viewport list follow only for a window that is kept.
    if (!Root->RegisterChildWindow(Window, 0))
    {
        delete Window;
        debugf(NAME_Warning, TEXT("npcview: the test window could not be made"));
        return nullptr;
    }
    Window->AddFrame(1, 0, 0);
    // NpcViewFindWindow searches for this name; without it each new id would open another window.
    Window->SetWindowName(NpcViewWindowName, 0);
    Window->SetDragRotationRate(NpcViewDragRotationRate);
    Console.AddNPCViewportList(Window);
    return Window;
}

// A value sub-command ("x=", "y=", "s=", "r=", "d=", "drag=", "anim=", "atk="); 0 when the line
// has none.
UBOOL NpcViewSetValue(NCCharacterViewportWnd& Window, const TCHAR* Stream)
{
    // One value per line: the first key found in this order wins, so "x=5 y=7" moves the character
    // only sideways. The keys "drag=", "anim=" and "atk=" give 0 here and are left to NpcViewAct.
    INT Number = 0;
    FLOAT Scale = 0.f;
    if (Parse(Stream, TEXT("x="), Number))
        Window.SetCharacterOffsetX(Number);
    else if (Parse(Stream, TEXT("y="), Number))
        Window.SetCharacterOffsetY(Number);
    else if (Parse(Stream, TEXT("s="), Scale))
        Window.SetCharacterScale(Scale);
    else if (Parse(Stream, TEXT("r="), Number))
        Window.SetCurrentCameraYaw(Number);
    else if (Parse(Stream, TEXT("d="), Number))
        Window.SetCameraDistance(Number);
    else
        return 0;
    return 1;
}

// A step sub-command ("x+" ... "d-"); 0 when the line has none.
UBOOL NpcViewStep(NCCharacterViewportWnd& Window, const TCHAR* Stream)
{
    // The steps start from the window's present offset, cut to whole numbers. From the default
    // offset of -2, "x+" leads to -1.
    const FVector& Offset = Window.GetCharacterOffset();
    const INT X = static_cast<INT>(Offset.X);
    const INT Y = static_cast<INT>(Offset.Y);
    // One test covers both directions and the sign is picked afterwards. A line with both words
    // counts as plus.
    if (NpcViewHasWord(Stream, TEXT("x+")) || NpcViewHasWord(Stream, TEXT("x-")))
        Window.SetCharacterOffsetX(X + (NpcViewHasWord(Stream, TEXT("x+")) ? 1 : -1));
    else if (NpcViewHasWord(Stream, TEXT("y+")) || NpcViewHasWord(Stream, TEXT("y-")))
        Window.SetCharacterOffsetY(Y + (NpcViewHasWord(Stream, TEXT("y+")) ? 1 : -1));
    else if (NpcViewHasWord(Stream, TEXT("s+")) || NpcViewHasWord(Stream, TEXT("s-")))
        Window.SetCharacterScale(Window.GetCharacterScale() +
                                 (NpcViewHasWord(Stream, TEXT("s+")) ? NpcViewScaleStep : -NpcViewScaleStep));
    else if (NpcViewHasWord(Stream, TEXT("r+")) || NpcViewHasWord(Stream, TEXT("r-")))
        Window.SetCurrentCameraYaw(Window.GetCurrentCameraYaw() +
                                   (NpcViewHasWord(Stream, TEXT("r+")) ? NpcViewYawStep : -NpcViewYawStep));
    else if (NpcViewHasWord(Stream, TEXT("d+")) || NpcViewHasWord(Stream, TEXT("d-")))
        Window.SetCameraDistance(Window.GetCurrentCameraDist() +
                                 (NpcViewHasWord(Stream, TEXT("d+")) ? NpcViewDistanceStep : -NpcViewDistanceStep));
    else
        return 0;
    return 1;
}

// An action sub-command ("drag=", "anim=", "atk=", "attack", "autoattack", "print"); 0 when the
// line has none.
UBOOL NpcViewAct(NConsoleWnd& Console, NCCharacterViewportWnd& Window, const TCHAR* Stream)
{
    INT Number = 0;
    if (Parse(Stream, TEXT("drag="), Number))
        Window.SetDragRotationRate(Number);
    else if (Parse(Stream, TEXT("anim="), Number))
        Window.PlayAnimation(Number);
    else if (Parse(Stream, TEXT("atk="), Number))
        Window.PlayAttackAnimation(Number);
    else if (NpcViewHasWord(Stream, TEXT("attack")))
        Window.PlayAttackAnimation(1);
    else if (NpcViewHasWord(Stream, TEXT("autoattack")))
        Window.SetAutoAttacking(!Window.GetAutoAttacking());
    else if (NpcViewHasWord(Stream, TEXT("print")))
        BuilderWordNotice(Console, FString::Printf(TEXT("NPCView : id(%d) x=%.0f y=%.0f s=%.2f r=%d d=%d"),
                                                   Window.GetNpcID(), Window.GetCharacterOffset().X,
                                                   Window.GetCharacterOffset().Y, Window.GetCharacterScale(),
                                                   Window.GetCurrentCameraYaw(), Window.GetCurrentCameraDist()));
    else
        return 0;
    return 1;
}

// The first sub-command of the line applied to the window; 0 when the line has none. A new scale
// shows once the NPC is spawned again.
UBOOL NpcViewAdjust(NConsoleWnd& Console, NCCharacterViewportWnd& Window, const TCHAR* Stream)
{
    // Remembered before anything changes, because "reset", "s=" and the scale steps can all alter
    // it and the test at the end serves all three.
    const FLOAT OldScale = Window.GetCharacterScale();
    if (NpcViewHasWord(Stream, TEXT("reset")))
    {
        // Offset, scale and distances go back to their starting values; yaw, drag rate and
        // automatic attacking stay as they are.
        Window.SetCharacterOffset(FVector{static_cast<FLOAT>(NpcViewOffsetX), static_cast<FLOAT>(NpcViewOffsetY), 0.f});
        Window.SetCharacterScale(1.f);
        Window.SetCameraDistance(NpcViewCameraDistance);
        Window.SetCameraDistMax(NpcViewCameraDistanceMax);
    }
    else if (!NpcViewSetValue(Window, Stream) && !NpcViewStep(Window, Stream) && !NpcViewAct(Console, Window, Stream))
        return 0;
    if (Window.GetCharacterScale() != OldScale)
    {
        // Setting the same id again and spawning it brings the new scale into view. It is skipped
        // when the scale is unchanged, so a plain move or turn does not respawn the NPC.
        Window.SetNPCInfo(Window.GetNpcID());
        Window.SpawnNPC();
    }
    return 1;
}

// "npcview": "id=" (or "next") shows that NPC in the test window, made when missing; without an
// id a sub-command adjusts the window, and a line without one shows or hides it.
EBuilderWordResult NpcViewWord(NConsoleWnd& Console, const TCHAR*& Stream)
{
    INT NpcID = 0;
    Parse(Stream, TEXT("id="), NpcID);
    // "next" counts more than an "id=" on the same line. With neither, the id stays 0 and the line
    // is about the existing window.
    if (NpcViewHasWord(Stream, TEXT("next")))
        NpcID = NpcViewNextID();
    NCCharacterViewportWnd* Window = NpcViewFindWindow(Console);
    if (NpcID > 0)
    {
        // An existing window is reused and given the new id. Sub-commands beside an id are not
        // applied, as the branch that adjusts is not reached.
        if (Window)
            Window->SetNPCInfo(NpcID);
        else
            Window = NpcViewCreateWindow(Console, Stream, NpcID);
        if (!Window)
            return EBuilderWordResult::Ends;
        // Spawning follows the new id and comes before the animation, which needs the NPC to be
        // there.
        Window->SpawnNPC();
        Window->PlayAttackAnimation(1);
        if (!Window->IsShowWindow(0))
            Window->ShowWindow();
    }
    else if (Window && !NpcViewAdjust(Console, *Window, Stream))
    {
        if (Window->IsShowWindow(0))
            Window->HideWindow();
        else
            Window->ShowWindow();
    }
    return EBuilderWordResult::Ends;
}

// The words are tried from top to bottom. The order matters for handlers that continue, since only
// entries below them see the rest of the line. "UI" stands above "UIDebug", so the table counts on
// ParseCommand matching whole words. Several handlers appear twice, under a second name.
const FBuilderWord BuilderWords[] = {
    {TEXT("HidePet"), &HidePetWord},
    {TEXT("ReloadUI"), &ReloadUIWord},
    {TEXT("ReBuildUI"), &RebuildUIWord},
    {TEXT("PreloadFS"), &PreloadFlashWord},
    {TEXT("ReloadFS"), &ReloadFlashWord},
    {TEXT("ReloadGFX"), &ReloadFlashWord},
    {TEXT("EventMsg"), &EventMessagesWord},
    {TEXT("UI"), &EditorStateWord},
    {TEXT("UIDebug"), &UIDebugWord},
    {TEXT("gfxdebug"), &GFxDebugWord},
    {TEXT("npcview"), &NpcViewWord},
    {TEXT("SetState"), &SetStateWord},
    {TEXT("SetFont"), &SetFontWord},
    {TEXT("re"), &RecallWord},
    {TEXT("shortcut"), &ShortcutGroupWord},
    {TEXT("macro_export"), &MacroExportWord},
    {TEXT("\uB9E4\uD06C\uB85C\uC800\uC7A5"), &MacroExportWord},
    {TEXT("macro_import"), &MacroImportWord},
    {TEXT("\uB9E4\uD06C\uB85C\uB85C\uB4DC"), &MacroImportWord},
    {TEXT("SceneEditor"), &SceneEditorWord},
    {TEXT("sce"), &SceneEditorWord},
    {TEXT("Delgfx"), &DeleteFlashWindowWord},
    {TEXT("Delgfxall"), &DeleteAllFlashWindowsWord},
    {TEXT("DisableGFxSystem"), &DisableFlashWord},
    {TEXT("EnableGFxSystem"), &EnableFlashWord},
    {TEXT("ToggleAllGFx"), &ToggleFlashWindowsWord},
    {TEXT("AS"), &FlashFunctionWord},
    {TEXT("gfx"), &FlashWord},
    {TEXT("NewPet"), &NewPetitionWord},
    {TEXT("NewPetCome"), &NewPetitionWindowWord},
    {TEXT("TestDesc"), &PetitionDescriptionTestWord},
    {TEXT("userpawn_origin"), &UserPawnOriginWord},
    {TEXT("TestCont"), &PetitionContentsTestWord},
    {TEXT("ChangePetMode"), &PetitionMethodWord},
    {TEXT("NewVote"), &VoteWord},
    {TEXT("PhotoShop"), &PhotoShopWord},
    {TEXT("EnvTest"), &EnvironmentTestWord},
    {TEXT("HDR"), &HDRWord},
    {TEXT("TextCapture"), &TextCaptureWord},
    {TEXT("NatureRender"), &NatureRenderWord},
    {TEXT("GodRayOn"), &GodRayOnWord},
    {TEXT("GodRayOff"), &GodRayOffWord},
    {TEXT("RequestCardReward"), &CardRewardWord},
    {TEXT("loadqvtext"), &LoadTextPageWord},
    {TEXT("loadQT"), &ShowTextPageWord},
    {TEXT("pathmap"), &PathMapWord},
    {TEXT("refreshsocket"), &RefreshSocketWord},
    {TEXT("\uC704\uCE58"), &PositionWord},
};
}

// Returns 1 once a handler ends the line. It also returns 0 when a continuing word has already
// done its work, and ExecuteClientBuilderCommand then passes the complete line on to the engine.
UBOOL RunConsoleBuilderWords(NConsoleWnd& Console, const TCHAR* Line)
{
    guard(NConsoleWnd::ExecuteClientBuilderCommand);
    const TCHAR* Stream = Line;
    for (const FBuilderWord& Word : BuilderWords)
    {
        // ParseCommand moves Stream behind the word only on a match, so words that do not match
        // leave it for the next entry. After a continuing word the loop goes on from the new
        // position and does not start at the top again.
        if (ParseCommand(&Stream, Word.Word) && Word.Handler(Console, Stream) == EBuilderWordResult::Ends)
            return 1;
    }
    return 0;
    unguard;
}

// The builder commands of windows and web pages.
#include "Chat/NCBldToolCommands.h"

#include "NCBldCmdShared.h"
#include "Chat/WebBrowserOperations.h"
#include "Html/NCHtmlViewer.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <filesystem>

namespace
{

// Carries out typed window commands. Each one either looks up a UI window by name and shows, hides
// or drives it, or hands the request on to the console or a UI event. The web browser command
// picks its branch from the first word after its name, and page source goes to disk once the
// target path has been resolved inside the current folder. A RunCmd that returns 0 counts as not
// handled, so NCBuilderCommandManager goes on trying its other commands.
void WindowCmdShowAndFocus(NCWnd* Window)
{
    Window->ShowWindow();
    Window->SetFocus();
}

// A window that is already showing is left alone, so it does not take the focus again.
void WindowCmdShowWhenHidden(NCWnd* Window)
{
    if (!Window->IsShowWindow(0))
        WindowCmdShowAndFocus(Window);
}

// Whether the file a typed name writes, found as the file manager finds it and with every link
// followed, lies inside the current folder: a name that reads well may still lead out through a
// link in that folder.
UBOOL WindowCmdWritesInsideCurrentFolder(const FString& Name)
{
    namespace fs = std::filesystem;
    // The text of the name is checked first, before the disk is asked about links.
    if (!BldCmd::StaysInClientFolder(Name))
        return 0;
    std::error_code Error;
    // The folder is made link-free as well, because the comparison at the end works on path
    // components and not on file identity.
    const fs::path Folder = fs::weakly_canonical(fs::current_path(Error), Error);
    if (Error)
        return 0;
    // A link that leads to no file yet would be followed by the writer all the same.
    constexpr INT MaxLinks = 40;
    // If GetDiskPath gives an absolute path, the "/" operator drops Folder and keeps that path, so
    // the comparison below still has to decide.
    fs::path Written = Folder / GFileManager->GetDiskPath(*Name).ToUtf8();
    // A file that is not there yet is no error to ask about.
    std::error_code Missing;
    // Follows the last component link by link. The limit ends the loop when links point at each
    // other.
    for (INT Link = 0; Link < MaxLinks && fs::is_symlink(fs::symlink_status(Written, Missing)); ++Link)
    {
        const fs::path Next = fs::read_symlink(Written, Error);
        if (Error)
            return 0;
        // A relative link counts from the directory that holds it, not from the current folder.
        Written = Next.is_absolute() ? Next : Written.parent_path() / Next;
    }
    const fs::path Target = fs::weakly_canonical(Written, Error);
    // A target that is itself still a link was not followed to its end, so it is refused.
    if (Error || fs::is_symlink(fs::symlink_status(Target, Missing)))
        return 0;
    // Compares whole components. With Folder /a/b, the target /a/b/c.html uses up Folder and
    // leaves c.html, which gives 1. The target /a/bc/x differs at bc and gives 0, and so does /a/b
    // itself, because nothing is left after it.
    const auto [FolderEnd, TargetNext] = std::mismatch(Folder.begin(), Folder.end(), Target.begin(), Target.end());
    return FolderEnd == Folder.end() && TargetNext != Target.end();
}

// The page source as UTF-16 little-endian with its byte-order mark.
void WindowCmdSaveSource(const FString& Path, const FString& Source)
{
    FArchive* Writer = GFileManager->CreateFileWriter(*Path);
    if (!Writer)
        return;
    TArray<BYTE> Bytes;
    Bytes.AddItem(0xFF);
    Bytes.AddItem(0xFE);
    for (INT Index = 0; Index < Source.Len(); ++Index)
    {
        // Low byte first, to match the FF FE mark: 0xC624 is written as 24 C6.
        Bytes.AddItem(static_cast<BYTE>(Source[Index] & 0xFF));
        Bytes.AddItem(static_cast<BYTE>(Source[Index] >> 8));
    }
    Writer->Serialize(Bytes.GetData(), Bytes.Num());
    Writer->Close();
    // The writer belongs to this function once created, so it is closed and then deleted here.
    delete Writer;
}

// "Show": sizes (at least 150 by 150, the browser 20 by 60 smaller), goes to the address and
// shows the window; nothing when it is shown already.
void WindowCmdShowWebBrowser(NCWnd* Window, NCWnd* BrowserWindow, IWebBrowserOperations* Browser,
                             const TCHAR* Stream)
{
    if (Window->IsShowWindow(0))
        return;
    INT Width = 0;
    INT Height = 0;
    // Both sizes must be given, or the window keeps its size. For example, x=100 y=400 gives a
    // window of 150 by 400 and a browser of 130 by 340.
    if (Parse(Stream, TEXT("x="), Width) && Parse(Stream, TEXT("y="), Height))
    {
        Width = std::max(Width, 150);
        Height = std::max(Height, 150);
        Window->SetWindowSize(static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
        if (BrowserWindow)
            BrowserWindow->SetWindowSize(static_cast<FLOAT>(Width - 20), static_cast<FLOAT>(Height - 60));
    }
    FString URL;
    if (Browser && Parse(Stream, TEXT("url="), URL))
        Browser->NavigateAsGet(URL);
    WindowCmdShowAndFocus(Window);
}

}

INT NCBldCmdShowWindow::RunCmd(const TCHAR* Args)
{
    FString Name;
    Parse(Args, TEXT("name="), Name);
    UBOOL bFoundByManager = 0;
    NCWnd* Window = Name.IsEmpty() ? nullptr : BldCmd::FindWindow(Name, &bFoundByManager);
    // An unknown name still counts as handled, so the manager stops its search here.
    if (!Window)
        return 1;
    // Works as a toggle, except that a window for which FindWindow sets bFoundByManager is shown
    // and focused even if it is already visible.
    if (!Window->IsShowWindow(0) || bFoundByManager)
        WindowCmdShowAndFocus(Window);
    else
        Window->HideWindow();
    return 1;
}

void NCBldCmdShowWindow::OutputSystemMsg()
{
    BldCmd::Debugout(TEXT("ShowWindow"));
}

INT NCBldCmdHideAllWindow::RunCmd(const TCHAR*)
{
    if (GConsoleWnd)
        GConsoleWnd->ExecuteShortcutCommand(TEXT("HideAllWindow"), 0, 0.0);
    return 1;
}

INT NCBldCmdHtml::RunCmd(const TCHAR* Args)
{
    NCWnd* Window = GetXMLWindow(TEXT("NPCDialogWnd"));
    if (!Window)
        return 0;
    // The window opens before the arguments are checked, so the command without "file=" still
    // shows the dialog and then returns 0.
    WindowCmdShowWhenHidden(Window);
    auto* Viewer = dynamic_cast<NCHtmlViewer*>(Window->GetChildWindow(TEXT("HtmlViewer")));
    FString File;
    if (!Viewer || !Parse(Args, TEXT("file="), File))
        return 0;
    if (!BldCmd::StaysInClientFolder(File))
    {
        BldCmd::Notice(FString::Printf(TEXT("Not a file of the client's folder: %s"), *File));
        return 0;
    }
    return Viewer->LoadHtml(File) ? 1 : 0;
}

INT NCBldCmdDidovidEdirConfig::RunCmd(const TCHAR*)
{
    NCWnd* Window = GetXMLWindow(TEXT("DidovidEdirWnd"));
    if (!Window)
        return 0;
    WindowCmdShowWhenHidden(Window);
    return 1;
}

INT NCBldCmdWebBrowser::RunCmd(const TCHAR* Args)
{
    NCWnd* Window = GetXMLWindow(TEXT("webbrowserwnd"));
    if (!Window)
        return 0;
    auto* BrowserWindow = dynamic_cast<NCWnd*>(Window->GetChildWindow(TEXT("webbrowser")));
    // The same child seen through its browser interface. When this is null, "Show" still works and
    // the other branches return 0.
    auto* Browser = dynamic_cast<IWebBrowserOperations*>(BrowserWindow);
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("Show")))
    {
        WindowCmdShowWebBrowser(Window, BrowserWindow, Browser, Stream);
        return 1;
    }
    if (!Browser)
        return 0;
    if (ParseCommand(&Stream, TEXT("source")) || ParseCommand(&Stream, TEXT("viewsource")))
    {
        // Parse leaves this default in place when no "path=" is given.
        FString Path = TEXT("webbrowser.html");
        Parse(Stream, TEXT("path="), Path);
        if (!Path.IsEmpty() && !WindowCmdWritesInsideCurrentFolder(Path))
        {
            BldCmd::Notice(FString::Printf(TEXT("Not a file of the client's folder: %s"), *Path));
            return 1;
        }
        const FString Source =
            Browser->ExecuteJavaScriptWithResult(TEXT("document.getElementsByTagName('html')[0].innerHTML"));
        // An empty page or an empty path writes no file.
        if (!Source.IsEmpty() && !Path.IsEmpty())
            WindowCmdSaveSource(Path, Source);
    }
    else if (ParseCommand(&Stream, TEXT("ClearCookie")))
        Browser->ClearCookie();
    else if (ParseCommand(&Stream, TEXT("Cookie")))
    {
        FString URL;
        Parse(Stream, TEXT("url="), URL);
        Browser->GetCookie(URL, TEXT("test"));
    }
    else if (ParseCommand(&Stream, TEXT("JavaScript")))
        Browser->ExecuteJavaScriptWithResult(TEXT("getTest()"));
    else
    {
        // With none of the words above, the command just goes to the given address, and a blank
        // one is ignored.
        FString URL;
        Parse(Stream, TEXT("url="), URL);
        if (!URL.IsWhiteSpace())
            Browser->NavigateAsGet(URL);
    }
    return 1;
}

INT NCBldCmdInGameWebWnd::RunCmd(const TCHAR* Args)
{
    FString Category;
    FString Message;
    Parse(Args, TEXT("Category="), Category);
    Parse(Args, TEXT("Message="), Message);
    NCParam Param;
    Param.AddParam(TEXT("Category"), Category);
    Param.AddParam(TEXT("Message"), Message);
    // The same event that chat command 166 raises with the category "main". A missing argument is
    // sent as an empty string.
    ExecuteUIEvent(10120, Param.GetText());
    return 1;
}

INT NCBldCmdOpenPCCafeWnd::RunCmd(const TCHAR*)
{
    if (GConsoleWnd)
        GConsoleWnd->OnPCCafeRequestOpenWindowWithoutNPC();
    return 1;
}

INT NCBldCmdOpenSheatheWnd::RunCmd(const TCHAR*)
{
    XMLUIManager::GetObj()->ExecuteUIEvent(5160, FString());
    return 1;
}

INT NCBldCmdAgitDecoNPCUI::RunCmd(const TCHAR* Args)
{
    INT AgitID = 0;
    Parse(Args, TEXT("AgitID="), AgitID);
    // A missing or unreadable id stays 0 and is dropped here, as negative ones are.
    if (AgitID > 0 && GConsoleWnd)
        GConsoleWnd->OnRequestOpenDecoNPCUI(AgitID);
    return 1;
}

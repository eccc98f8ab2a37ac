// The HTML renderer's fixture: an engine whose one viewport's canvas only records, the
// fixed-advance font (10 pixels a character, lines 12 high) as default, and a started console
// (its canvas measures the pages' text). Pages are read, checked and laid out as the viewer does;
// the controls the layout registers are noted in a recorder that plays the viewer.
#pragma once

#include "ExactText.h"
#include "GameEngine.h"
#include "HostConsole.h"
#include "ItemData.h"
#include "Html/HTMLChecker.h"
#include "Html/ListParser.h"
#include "Html/NCHtmlFrame.h"
#include "Html/NCHtmlTable.h"
#include "Html/NCHtmlTagInfo.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NStyleManager.h"

#include <gtest/gtest.h>

#include <memory>

// Plays the viewer: notes every registration as a line and answers images with a texture of
// the size its name gives ("Tex.WxH").
class FHtmlControlRecorder : public NCHtmlControlHost
{
public:
    void RegisterLinker(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                        NCHtmlTagInfo*) override
    {
        Note(FString::Printf(TEXT("Link %d,%d %dx%d end %d %s %s"), Place.X, Place.Y, Place.Width, Place.Height,
                             Place.LinkEndX, *Target, *Value));
    }
    void RegisterAction(const FHtmlRunPlace& Place, const FString& Target, const FString& Value,
                        NCHtmlTagInfo*) override
    {
        Note(FString::Printf(TEXT("Action %d,%d %dx%d end %d %s %s"), Place.X, Place.Y, Place.Width, Place.Height,
                             Place.LinkEndX, *Target, *Value));
    }
    void RegisterButton(INT X, INT Y, INT Width, INT Height, const FString& Normal, const FString& Pressed,
                        const FString& Action, const FString& Caption, const FString& Message, const FString& Icon,
                        INT Align, NCHtmlTagInfo*) override
    {
        Note(FString::Printf(TEXT("Button %d,%d %dx%d %s %s %s [%s] %s %s %d"), X, Y, Width, Height, *Normal, *Pressed,
                             *Action, *Caption, *Message, *Icon, Align));
    }
    void RegisterMultiEdit(INT X, INT Y, INT Width, INT Height, const FString& Var) override
    {
        Note(FString::Printf(TEXT("MultiEdit %d,%d %dx%d %s"), X, Y, Width, Height, *Var));
    }
    void RegisterEdit(INT X, INT Y, INT Width, INT Height, const FString& Var, INT Type, const FString& Action,
                      INT MaxLength) override
    {
        Note(FString::Printf(TEXT("Edit %d,%d %dx%d %s %d %s %d"), X, Y, Width, Height, *Var, Type, *Action,
                             MaxLength));
    }
    void RegisterComboBox(INT X, INT Y, INT Width, INT Height, const FString& Var, const FString& List,
                          const FString& Selected) override
    {
        Note(FString::Printf(TEXT("Combo %d,%d %dx%d %s %s %s"), X, Y, Width, Height, *Var, *List, *Selected));
    }
    UTexture* RegisterImage(const FString& Source) override
    {
        Note(FString(TEXT("Image ")) + Source);
        return nullptr;
    }

    void Note(const FString& Line) { Lines.AddItem(Line); }
    TArray<FString> Lines;
};

class FHtmlTest : public ::testing::Test
{
protected:
    static constexpr INT Advance = 10;
    static constexpr INT LineHeight = 12;

    void SetUp() override
    {
        appResetHostGlobals();
        SetHostGlobals();
        GLog->bEchoToStderr = 0;
        GQvGameData->Clear();
        GQvItemData->Clear();
        ClearHtmlPageState();
        Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), Advance, LineHeight);
        Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
        Canvas()->SetRasterize(0);
        Console = ConstructHostConsole(Engine);
        ASSERT_NE(Console, nullptr);
        ASSERT_EQ(Console->Init(&Engine), 1);
        Device()->RegisterDevice(Canvas());
        Canvas()->ClearCalls();
    }

    void TearDown() override
    {
        Root.reset();
        DeleteHtmlElementList(List);
        ClearHtmlPageState();
        if (Console)
        {
            Device()->UnRegisterDevice();
            Console->ConditionalDestroy();
            delete Console;
        }
        appDestroyAllSingletons();
        GQvGameData->Clear();
        GQvItemData->Clear();
        appResetHostGlobals();
    }

    // The host settings a suite starts its console with.
    virtual void SetHostGlobals() {}

    UCanvas* Canvas() const { return Engine.GetFirstViewport()->GetCanvas(); }
    NCGDevice* Device() const { return Console->GetVirtualWndMain()->GetGDevice(); }

    // Reads a page into List (freed by the fixture).
    const HtmlElementList& Read(const TCHAR* Page)
    {
        DeleteHtmlElementList(List);
        List = Reader.CreateElementList(Page);
        EXPECT_NE(List, nullptr);
        static const HtmlElementList Empty;
        return List ? *List : Empty;
    }

    // Reads, checks and lays out a page as the viewer does, at a viewer width (less 16) and height.
    NCHtmlFrame& Layout(const TCHAR* Page, INT ViewerWidth = 316, INT ViewerHeight = 0)
    {
        Read(Page);
        HTMLChecker Checker;
        EXPECT_TRUE(Checker.CheckElementList(List)) << Checker.GetError().ToUtf8();
        Root.reset();
        ClearHtmlPageState();
        Root = std::make_unique<NCHtmlFrame>(nullptr, &Recorder);
        INT Index = 0;
        Root->LoadHtml(*List, Index, 0);
        Root->Align(ViewerWidth - 16);
        Root->AlignPosition(ViewerWidth - 16, ViewerHeight);
        return *Root;
    }

    NCHtmlTagInfo* Unit(INT Index) const { return dynamic_cast<NCHtmlTagInfo*>(Root->GetChildren()[Index]); }
    NCHtmlTable* Table(INT Index) const { return dynamic_cast<NCHtmlTable*>(Root->GetChildren()[Index]); }

    static inline int GameWindow = 0;
    UGameEngine Engine;
    NConsoleWnd* Console = nullptr;
    ListParser Reader;
    HtmlElementList* List = nullptr;
    FHtmlControlRecorder Recorder;
    std::unique_ptr<NCHtmlFrame> Root;
};

// One element as a line: text in quotes; tags as "[/]NAME", their attributes as " id=value",
// unrecognised ones as " +EXTRA", and the raw text of tags that keep it in braces.
inline FString DescribeHtmlElement(const HtmlElement& Element)
{
    if (Element.IsText())
        return FString(TEXT("\"")) + Element.Text + TEXT("\"");
    const TCHAR* Name = Dtdef::GetTagName(Element.Kind);
    FString Line = FString(Element.Open ? TEXT("") : TEXT("/")) + (Name ? Name : TEXT("?"));
    for (INT Index = 0; Index < Element.AttributeIDs.Num(); ++Index)
        Line += FString::Printf(TEXT(" %d=%s"), Element.AttributeIDs[Index], *Element.AttributeValues[Index]);
    if (!Element.ExtraAttributes.IsEmpty())
        Line += FString(TEXT(" +")) + Element.ExtraAttributes;
    if (!Element.Text.IsEmpty())
        Line += FString(TEXT(" {")) + Element.Text + TEXT("}");
    return Line;
}

inline TArray<FString> DescribeHtmlElements(const HtmlElementList& List)
{
    TArray<FString> Lines;
    for (const HtmlElement* Element : List)
        Lines.AddItem(DescribeHtmlElement(*Element));
    return Lines;
}

inline TArray<FString> HtmlLines(std::initializer_list<const TCHAR*> Items)
{
    TArray<FString> Result;
    for (const TCHAR* Item : Items)
        Result.AddItem(Item);
    return Result;
}

// Windows whose definitions name a parent are moved under it after their batch; a parent that is
// the window itself or lies inside it is refused, so the window tree never loops.
#include "DefinitionsTest.h"
#include "HostConsole.h"

#include "GameEngine.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"

namespace
{
class WindowParentTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    // The parent of the window of that definition, or null when it was not made.
    static NCWindowBase* ParentOf(const TCHAR* Name)
    {
        XMLWindowData* Data = Manager()->GetDataManager().FindWindowData(Name);
        return Data && Data->GetWnd() ? Data->GetWnd()->GetParentWnd() : nullptr;
    }
};

std::string StateWindow(const std::string& Name, const std::string& Parent, const std::string& Content = std::string())
{
    return "<Window state=\"GamingState\" parent=\"" + Parent + "\"><DefaultProperty name=\"" + Name +
           "\"><Size><AbsoluteSize width=\"100\" height=\"50\"/></Size><Position/></DefaultProperty>" + Content +
           "</Window>\n";
}
}

TEST_F(WindowParentTest, NoWindowEndsUpInsideItself)
{
    const struct
    {
        const char* Label;
        std::string Body;
        const TCHAR* TopLevel;
        UBOOL bRefusal;
    } Cases[] = {
        {"its own name", StateWindow("Main", "Main"), TEXT("Main"), 1},
        {"its own child", StateWindow("Main", "Main.Inner", Window("Inner")), TEXT("Main"), 1},
        // Once First is under Second it is no top-level name: Second's parent is not found.
        {"each other", StateWindow("First", "Second") + StateWindow("Second", "First"), TEXT("Second"), 0},
    };
    for (const auto& Case : Cases)
    {
        XMLDataManager& Store = Manager()->GetDataManager();
        ASSERT_TRUE(ProcessFile(Store, WriteDocument("Parents.xml", Case.Body))) << Case.Label;
        FLogCapture Log;
        Manager()->CreateWindowsInState(TEXT("GamingState"));

        EXPECT_EQ(ParentOf(Case.TopLevel), Console->GetConsole()) << Case.Label;
        EXPECT_EQ(Log.Contains(TEXT("cannot be moved under")), Case.bRefusal) << Case.Label;
        Manager()->DestroyWindows();
        Manager()->UnloadXML();
    }
}

TEST_F(WindowParentTest, AWindowOfTheBatchBecomesTheParent)
{
    XMLDataManager& Store = Manager()->GetDataManager();
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Parents.xml", StateWindow("Child", "Host") + Window("Host", "", " state=\"GamingState\""))));
    FLogCapture Log;
    Manager()->CreateWindowsInState(TEXT("GamingState"));

    EXPECT_EQ(ParentOf(TEXT("Child")), Store.FindWindowData(TEXT("Host"))->GetWnd());
    EXPECT_FALSE(Log.Contains(TEXT("cannot be moved under")));
}

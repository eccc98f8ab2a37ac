/*
 * Runs CEGUI without drawing to a screen and keeps at most one loaded window tree. The constructor
 * brings up the system, its resource folders and the scheme, which must be there before a layout
 * can name TaharezLook widgets. Load then replaces the tree, the frame, mouse and counting calls
 * work on it, and the destructor removes it before the system goes down. CEGUI's singletons are
 * shared by the whole process, so only one object may exist at a time.
 */
#include "CeguiSide.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <stdexcept>

namespace
{
constexpr float ScreenWidth = 1024.f;
constexpr float ScreenHeight = 768.f;
constexpr const char* ValidatingParser = "XercesParser";
constexpr const char* FastParser = "ExpatParser";

// CEGUI's default logger formats every message into a file in the current folder before it
// checks the level; a logger that drops everything keeps it out of the figures.
class FSilentLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

void SetResourceDirectories(const std::string& DataDir)
{
    auto* Provider = static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    // Each pair is a CEGUI resource group and its folder under DataDir; the two names differ for
    // looknfeels and schemas.
    const char* Groups[][2] = {{"schemes", "schemes"},       {"imagesets", "imagesets"}, {"fonts", "fonts"},
                               {"layouts", "layouts"},       {"looknfeels", "looknfeel"}, {"schemas", "xml_schemas"}};
    for (const auto& Group : Groups)
        Provider->setResourceGroupDirectory(Group[0], DataDir + "/" + Group[1] + "/");
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("imagesets");
    CEGUI::Font::setDefaultResourceGroup("fonts");
    CEGUI::Scheme::setDefaultResourceGroup("schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("looknfeels");
    CEGUI::WindowManager::setDefaultResourceGroup("layouts");
}
}

struct FCeguiSide::FState
{
    // CEGUI makes its own logger only when none exists, so this one has to be constructed before
    // the system. As a member of State it also outlives destroySystem, which runs in the
    // destructor's body.
    FSilentLogger Logger;
    CEGUI::Window* Root = nullptr;
};

FCeguiSide::FCeguiSide() : State(std::make_unique<FState>())
{
    // Set before the bootstrap, because the system creates its XML parser while it starts.
    CEGUI::System::setDefaultXMLParserName(FastParser);
    CEGUI::NullRenderer::bootstrapSystem();
    CEGUI::System& System = CEGUI::System::getSingleton();
    static_cast<CEGUI::NullRenderer*>(System.getRenderer())->setDisplaySize(CEGUI::Sizef(ScreenWidth, ScreenHeight));
    System.notifyDisplaySizeChanged(CEGUI::Sizef(ScreenWidth, ScreenHeight));
    SetResourceDirectories(CEGUI_DATA_DIR);
    CEGUI::SchemeManager::getSingleton().createFromFile("TaharezLook.scheme");
}

FCeguiSide::~FCeguiSide()
{
    Unload();
    CEGUI::NullRenderer::destroySystem();
}

void FCeguiSide::SetValidating(bool bValidating)
{
    CEGUI::System& System = CEGUI::System::getSingleton();
    const char* Wanted = bValidating ? ValidatingParser : FastParser;
    // The parser is switched only when its identifier lacks the wanted name, so repeated calls
    // with the same choice do not reload the parser module.
    if (System.getXMLParser()->getIdentifierString().find(Wanted) == CEGUI::String::npos)
        System.setXMLParser(Wanted);
    // Lets the validating parser find the layout schema in the folder mapped to the "schemas"
    // group.
    if (bValidating)
        System.getXMLParser()->setProperty("SchemaDefaultResourceGroup", "schemas");
}

void FCeguiSide::Load(const std::string& Layout)
{
    // The old tree goes first, so when loading throws, Root stays null and no tree is left.
    Unload();
    State->Root = CEGUI::WindowManager::getSingleton().loadLayoutFromString(Layout);
    if (!State->Root)
        throw std::runtime_error("CEGUI loaded no window from the layout");
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(State->Root);
}

void FCeguiSide::Unload()
{
    if (!State->Root)
        return;
    // The context lets go of the root before the window is destroyed.
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr);
    CEGUI::WindowManager::getSingleton().destroyWindow(State->Root);
    // destroyWindow only moves windows to the dead pool; this frees them, so that repeated loads
    // do not pile up memory.
    CEGUI::WindowManager::getSingleton().cleanDeadPool();
    State->Root = nullptr;
}

void FCeguiSide::RenderFrame()
{
    CEGUI::System::getSingleton().renderAllGUIContexts();
}

void FCeguiSide::InvalidateAll()
{
    // Needs a loaded tree, since Root is null before Load and after Unload. The argument true
    // includes all descendants.
    State->Root->invalidate(true);
}

void FCeguiSide::MoveMouse(float X, float Y)
{
    CEGUI::System::getSingleton().getDefaultGUIContext().injectMousePosition(X, Y);
}

int FCeguiSide::CountWindows() const
{
    if (!State->Root)
        return 0;
    int Count = 0;
    // Walks the tree with an explicit stack instead of recursion; the root counts too, so a root
    // with two childless children gives 3.
    std::vector<CEGUI::Window*> Pending{State->Root};
    while (!Pending.empty())
    {
        CEGUI::Window* Window = Pending.back();
        Pending.pop_back();
        ++Count;
        for (size_t Index = 0; Index < Window->getChildCount(); ++Index)
            Pending.push_back(Window->getChildAtIdx(Index));
    }
    return Count;
}

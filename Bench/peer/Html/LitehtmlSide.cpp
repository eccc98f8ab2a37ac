/*
 * Lays out HTML pages with litehtml and hands back only their height, so no real font, image or
 * drawing surface is needed. Start builds the one context with the master styles. LayOut then
 * parses a page against that context and renders it, while litehtml calls back into the container
 * for font metrics, text widths and the window size. Start has to run before LayOut, because the
 * context pointer is null until then. The container has no fields, so nothing carries over in it
 * from one page to the next.
 */
#include "LitehtmlSide.h"

#include <litehtml.h>

#include <cstring>
#include <memory>

namespace
{
// Every character advances 7 pixels in lines 12 high, like our side's fixed-advance font.
constexpr int Advance = 7;
constexpr int LineHeight = 12;

// The tags an NPC page uses, as blocks, tables, centring and links.
const char* const MasterStyles = "html, body, center, p { display: block; }"
                                 "head, title, style, script { display: none; }"
                                 "table { display: table; } tr { display: table-row; } td { display: table-cell; }"
                                 "center { text-align: center; }"
                                 "a { color: #6699FF; text-decoration: underline; }"
                                 "button { display: inline-block; }";

class FFixedContainer final : public litehtml::document_container
{
public:
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int, int, litehtml::font_style, unsigned int,
                                   litehtml::font_metrics* Metrics) override
    {
        if (Metrics)
        {
            // Ascent and descent add up to the height (10 + 2 = 12); keep that sum when changing
            // LineHeight.
            Metrics->height = LineHeight;
            Metrics->ascent = LineHeight - 2;
            Metrics->descent = 2;
            Metrics->x_height = LineHeight / 2;
            Metrics->draw_spaces = false;
        }
        // One handle serves every font, since text_width and delete_font ignore it. Size, weight
        // and family asked for by a page therefore change no measurement.
        return 1;
    }
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* Text, litehtml::uint_ptr) override
    {
        // The width depends on the byte count alone: "Sword" is 5 bytes and gives 35 pixels, an
        // empty string 0.
        return static_cast<int>(std::strlen(Text)) * Advance;
    }
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr, litehtml::web_color,
                   const litehtml::position&) override
    {
    }
    int pt_to_px(int Points) const override { return Points; }
    int get_default_font_size() const override { return LineHeight; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Fixed"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& Size) override
    {
        // Images have no natural size here, so they take up room only where the page or its styles
        // give dimensions.
        Size.width = 0;
        Size.height = 0;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
    void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override {}
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& Client) const override
    {
        Client.x = 0;
        Client.y = 0;
        Client.width = 268;
        Client.height = 600;
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        // Null makes litehtml build its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& Media) const override
    {
        Media.type = litehtml::media_type_screen;
        // The same 268 by 600 as get_client_rect, so that media queries and the client area
        // describe one window; change both together.
        Media.width = Media.device_width = 268;
        Media.height = Media.device_height = 600;
        Media.color = 8;
        Media.resolution = 96;
    }
    void get_language(litehtml::tstring& Language, litehtml::tstring& Culture) const override
    {
        Language = "en";
        Culture.clear();
    }
};

// Documents are given this object's address, so it has to outlive them; static storage sees to
// that.
FFixedContainer GContainer;
std::unique_ptr<litehtml::context> GContext;
} // namespace

void LitehtmlSide::Start()
{
    GContext = std::make_unique<litehtml::context>();
    // The master styles are parsed here once, which keeps their cost out of each LayOut call.
    GContext->load_master_stylesheet(MasterStyles);
}

int LitehtmlSide::LayOut(const char* Page, int Width)
{
    litehtml::document::ptr Document = litehtml::document::createFromString(Page, &GContainer, GContext.get());
    // The height is known only after render has placed the elements. The document is local, so its
    // teardown also falls within the call.
    Document->render(Width);
    return Document->height();
}

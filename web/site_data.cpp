// Run at build time (under Node.js): writes the Spells menu as JSON for the page's
// builder, from the same data the window builds its menu from. The submenu that is
// never shown is left out, and with it its spell.

#include <iostream>
#include <string>

#include "core/spell_menu.h"
#include "web/json_text.h"

int main()
{
    std::string json = "[";
    for (const velmora::SpellSubmenu& submenu : velmora::spellSubmenus()) {
        if (!submenu.shown) {
            continue;
        }
        if (json.size() > 1) {
            json += ',';
        }
        json += R"({"name":)" + velmora::web::jsonString(submenu.name);
        json += R"(,"caption":)" + velmora::web::jsonString(submenu.caption);
        json += R"(,"items":[)";
        bool first = true;
        for (const velmora::SpellMenuItem& item : submenu.items) {
            json += first ? "" : ",";
            first = false;
            json += R"({"name":)" + velmora::web::jsonString(item.name);
            json += R"(,"caption":)" + velmora::web::jsonString(item.caption);
            json += R"(,"index":)" + std::to_string(item.index) + "}";
        }
        json += "]}";
    }
    json += "]\n";
    std::cout << json;
    return std::cout ? 0 : 1;
}

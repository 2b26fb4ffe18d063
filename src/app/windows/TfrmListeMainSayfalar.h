#pragma once

#include <QString>
#include <vector>

namespace app {

// The main window's work area, declared once: every page with its inner tab control and
// tabs, and every tool button. Features look their page or tab up by these object names,
// so a name here is an interface and must not change silently.

struct TabDef {
    const char* objectName;  // e.g. "tabStokListesi"
    const char* caption;     // the Turkish caption, UTF-8
    bool visible = true;     // as designed, before settings and permissions
};

struct PageDef {
    const char* objectName;      // the page in pgcWorkArea, e.g. "tabArama"
    const char* tabControlName;  // its inner QTabWidget, e.g. "pgcAna"
    const char* caption;
    std::vector<TabDef> tabs;  // the first one is the page's start tab
};

// The six tool bars, left to right.
enum class ToolBarId { Pages = 0, Catalogues, Customer, Communication, SmallTools, Program };
inline constexpr int kToolBarCount = 6;

struct ToolButtonDef {
    const char* actionName;  // object name of the QAction and its QToolButton
    const char* caption;     // long captions are broken over two lines to keep the bar narrow
    const char* hint;
    const char* icon;  // resource path of the SVG
    const char* page;  // page it shows, or nullptr for a command
    ToolBarId toolBar;
    bool visible;  // as designed; settings and permissions change it later
};

const std::vector<PageDef>& pageCatalogue();
const std::vector<ToolButtonDef>& toolButtonCatalogue();
const char* toolBarObjectName(ToolBarId id);

// Lookups into the tables; nullptr when the name is unknown.
const PageDef* findPageDef(const QString& pageName);
const TabDef* findTabDef(const PageDef& page, const QString& tabName);
const ToolButtonDef* findToolButtonDef(const QString& actionName);
// The tool button that shows `pageName`, or nullptr.
const ToolButtonDef* toolButtonForPage(const QString& pageName);

// Object names used by more than one feature.
namespace sayfa {
inline constexpr const char* Arama = "tabArama";
inline constexpr const char* Sepet = "tabSepet";
inline constexpr const char* Siparis = "tabSiparis";
inline constexpr const char* Finans = "tabFinans";
inline constexpr const char* Stok = "tabStok";
inline constexpr const char* Plasiyer = "tabPlasiyer";
inline constexpr const char* SatisDestek = "tabSatisDestek";
inline constexpr const char* SanalPos = "tabSanalPOS";
inline constexpr const char* Kataloglar = "tabKataloglar";
inline constexpr const char* Iade = "tabIade";
inline constexpr const char* OemFiyatlar = "tabOemFiyatlar";
inline constexpr const char* Portal = "tabRepxpert";
}  // namespace sayfa

}  // namespace app

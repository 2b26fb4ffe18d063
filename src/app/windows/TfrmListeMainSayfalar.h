#pragma once

#include <QString>
#include <vector>

namespace app {

// What the subsystems register with the main window: their pages with the inner tab control,
// their tabs (also on another subsystem's page), their tool buttons and the buttons they put on a
// tab. The object names are
// how features find their page or tab, so a name is an interface and must not change silently.
// `order` places an entry among its siblings (pages in the work area, tabs on their page,
// buttons on their bar or on their tab): lower first, whoever registers it when.

struct TabDef {
    QString objectName;  // e.g. "tabStokListesi"
    QString caption;
    int order = 0;
    bool visible = true;  // as designed, before settings and permissions
};

struct PageDef {
    QString objectName;      // the page in pgcWorkArea, e.g. "tabArama"
    QString tabControlName;  // its inner QTabWidget, e.g. "pgcAna"
    QString caption;
    int order = 0;
    // While this page is on the screen a change of the served customer is its business (it
    // reloads for him) rather than the other pages'.
    bool followsCustomer = false;
};

// A push button on a tab, in the tab's button area (also on another subsystem's tab).
struct TabButtonDef {
    QString objectName;  // of the QPushButton, e.g. "btnRobot"
    QString caption;
    int order = 0;
};

// The six tool bars, left to right.
enum class ToolBarId { Pages = 0, Catalogues, Customer, Communication, SmallTools, Program };
inline constexpr int kToolBarCount = 6;

struct ToolButtonDef {
    QString actionName;  // object name of the QAction and its QToolButton
    QString caption;     // long captions are broken over two lines to keep the bar narrow
    QString hint;
    QString icon;  // resource path of the SVG
    QString page;  // the page it shows, or empty for a command
    ToolBarId toolBar = ToolBarId::Pages;
    int order = 0;
    bool visible = true;  // as designed; settings and permissions change it later
};

const char* toolBarObjectName(ToolBarId id);

}  // namespace app

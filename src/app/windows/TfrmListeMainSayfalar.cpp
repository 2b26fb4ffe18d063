/*
 * Gives each tool bar its fixed object name, the name the style sheet selects it by.
 */
#include "TfrmListeMainSayfalar.h"

namespace app {

// One case per `ToolBarId`; `tbSayfalar` is the name the page-bar rules of the style sheet select.
const char* toolBarObjectName(ToolBarId id) {
    switch (id) {
        case ToolBarId::Pages:
            return "tbSayfalar";
        case ToolBarId::Catalogues:
            return "tbKataloglar";
        case ToolBarId::Customer:
            return "tbMusteri";
        case ToolBarId::Communication:
            return "tbIletisim";
        case ToolBarId::SmallTools:
            return "tbAraclar";
        case ToolBarId::Program:
            return "tbProgram";
    }
    // Reached only by a value outside the six enumerators.
    return "";
}

}  // namespace app

/*
 * Builds the list of the program's subsystems as owned app::Modul objects, one of each, and hands
 * the whole vector to the caller.
 */
#include "Moduller.h"

#include "basket/SepetModulu.h"
#include "catalog/KatalogModulu.h"
#include "salessupport/DestekModulu.h"
#include "finance/FinansModulu.h"
#include "marketing/PazarlamaModulu.h"
#include "orders/SiparisModulu.h"

namespace program {

std::vector<std::unique_ptr<app::Modul>> programModulleri() {
    std::vector<std::unique_ptr<app::Modul>> moduller;
    // The push order is the install order the header promises, so moving a line changes which
    // subsystem comes first.
    moduller.push_back(std::make_unique<catalog::KatalogModulu>());
    moduller.push_back(std::make_unique<basket::SepetModulu>());
    moduller.push_back(std::make_unique<orders::SiparisModulu>());
    moduller.push_back(std::make_unique<finance::FinansModulu>());
    moduller.push_back(std::make_unique<marketing::PazarlamaModulu>());
    moduller.push_back(std::make_unique<destek::DestekModulu>());
    return moduller;
}

}  // namespace program

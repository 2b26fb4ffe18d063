/*
 * Generates the demo catalogue's products from a DemoRandom, one ProductRecord per call to next,
 * and builds a product's search text the way the company table derives it. The constructor makes
 * the vehicle and name strings once. next then draws every field in a fixed order, and only the
 * random source and the equivalence-group counters carry state from one product to the next.
 * Several sources built from the same random source therefore give identical catalogues, provided
 * each is called with indices 0, 1, 2 and so on in order.
 */
#include "DemoProductSource.h"

#include "DemoFold.h"
#include "DemoSupport.h"
#include "embedded/TurkishFold.h"

#include <QString>
#include <cmath>
#include <string_view>

namespace embedded::demo::products {

namespace {

using namespace names;

const char* const kBrandPrefixes[] = {"RTS", "NVF", "TKR", "KRD", "ASY", "DMS", "FRT", "KYS",
                                      "OZR", "VLT", "ATL", "EMR", "SRV", "LNK", "PLR", "MRT"};
// next draws each product's line limit from this list, in which 0 appears twice.
const int kLineLimits[] = {0, 0, 5, 10};

// "ABC.0000123"
QByteArray productCode(int brand, int id) {
    // The brand wraps around the prefix list, and the id is zero-padded to seven digits, longer
    // ids staying whole. Brand 17 with id 123 gives "NVF.0000123".
    QByteArray code(kBrandPrefixes[brand % int(std::size(kBrandPrefixes))]);
    code.append('.');
    const QByteArray digits = QByteArray::number(id);
    code.append(QByteArray(std::max<qsizetype>(0, 7 - digits.size()), '0')).append(digits);
    return code;
}

QByteArray number(int n) {
    return QByteArray::number(n);
}

// A non-owning view, valid only while `text` lives unchanged.
std::string_view view(const QByteArray& text) {
    return {text.constData(), size_t(text.size())};
}

// Appends `text` without the separators the search column drops from codes.
void appendWithoutSeparators(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c != '-' && c != '.' && c != ' ' && c != '/')
            out.push_back(c);
    }
}

}  // namespace

// Rounds to cents, halves away from zero: 1.006 becomes 1.01.
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Pads the id to six digits without truncating it: 123 gives "ESK.000123".
QByteArray previousProductCode(int id) {
    return "ESK." + QByteArray::number(id).rightJustified(6, '0');
}

ProductSource::ProductSource(DemoRandom r) : m_r(r) {
    for (int make = 0; make < kMakeCount; ++make) {
        for (int model = 0; model < kModelsPerMake; ++model) {
            // Stored at index make * kModelsPerMake + model, the layout next relies on.
            m_vehicles[size_t(make * kModelsPerMake + model)] =
                (QString::fromLatin1(kVehicles[make].make) + QLatin1Char(' ') +
                 QString::fromLatin1(kVehicles[make].models[model]))
                    .toUtf8();
        }
    }
    m_names.reserve(size_t(kFamilyCount) * m_vehicles.size());
    // Family-major: the name for family f and vehicle v sits at f * m_vehicles.size() + v.
    for (const Family& fam : kFamilies) {
        for (const QByteArray& vehicle : m_vehicles)
            m_names.push_back(QByteArray(fam.namePattern) + ' ' + vehicle);
    }
}

// A balance above five minimum orders gives "1VAR", and any other positive balance "2KRT". Only an
// empty depot takes a random draw, so the number of draws depends on the balances.
const char* ProductSource::stateFor(double balance, int minOrder) {
    if (balance > minOrder * 5)
        return "1VAR";
    if (balance > 0)
        return "2KRT";
    static const char* const empty[] = {"3YOL", "3ARA", "3MAL", "4SU", "5YOK", "5YOK"};
    return m_r.pick(empty);
}

// The draws keep their order: every value after a changed draw would change with it.
void ProductSource::next(int index, ProductRecord& p) {
    DemoRandom& r = m_r;
    p.id = index + 1;
    p.family = int(r.below(kFamilyCount));
    const Family& fam = kFamilies[p.family];
    p.brand = int(r.below(kBrandCount));
    p.make = int(r.below(kMakeCount));
    p.model = int(r.below(kModelsPerMake));
    p.code = productCode(p.brand, p.id);
    const size_t vehicle = size_t(p.make * kModelsPerMake + p.model);
    p.vehicle = m_vehicles[vehicle];
    p.name = m_names[size_t(p.family) * m_vehicles.size() + vehicle];
    const int currencyRoll = r.range(1, 10);
    // A roll of 6 or less gives 0, 7 or 8 gives 2, and anything higher gives 1. Currency 1
    // converts with kUsdRate and currency 2 with kEurRate.
    p.currency = currencyRoll <= 6 ? 0 : currencyRoll <= 8 ? 2 : 1;
    const double tl = r.money(fam.priceLo, fam.priceHi) * 40.0;  // the family ranges are in euro
    // A foreign price is the TL amount converted and rounded. listTl converts it back, so it can
    // differ from tl by that rounding.
    p.listPrice = p.currency == 0 ? tl : round2(tl / (p.currency == 1 ? kUsdRate : kEurRate));
    p.listTl = round2(p.listPrice * (p.currency == 1 ? kUsdRate : p.currency == 2 ? kEurRate : 1.0));
    for (int d = 0; d < 4; ++d) {
        // Depot 0 is stocked on a roll up to 60 and the other depots on a roll up to 45. A stocked
        // depot holds 1 to 120 minimum orders.
        p.depot[d] = r.range(1, 100) <= (d == 0 ? 60 : 45) ? double(fam.minOrder * r.range(1, 120)) : 0.0;
        p.state[d] = stateFor(p.depot[d], fam.minOrder);
    }
    p.group = 0;
    if (r.chance(0.35)) {
        int& g = m_groupOf[p.family][p.make];
        // A product joins the open group of its family and make. A new group id opens when none is
        // open or the open one already has four members, so no group exceeds four and ids count up
        // from 1.
        if (g == 0 || m_groupSize[p.family][p.make] >= 4) {
            g = ++m_lastGroup;
            m_groupSize[p.family][p.make] = 0;
        }
        ++m_groupSize[p.family][p.make];
        p.group = g;
    }
    const int campaignRoll = r.range(1, 100);
    // A roll of 1 to 3 gives campaign 1 and 4 to 6 gives campaign 2. Only campaign 2 gets a rate,
    // 10 to 25 in steps of 5.
    p.campaign = campaignRoll <= 3 ? 1 : campaignRoll <= 6 ? 2 : 0;
    p.campaignRate = p.campaign == 2 ? double(r.range(2, 5) * 5) : 0.0;
    p.ageDays = r.range(0, 2000);
    p.priceChangedDaysBack = r.chance(0.1) ? r.range(1, 90) : 0;
    p.picture = r.chance(0.6);
    p.manufacturer = QByteArray(kBrandPrefixes[p.brand], 2) + ' ' + number(r.range(1000, 9999));
    // The parts of a text are drawn last to first, as catalogues generated before have them.
    const int oem3 = r.range(100, 999);
    const int oem2 = r.range(100, 999);
    const int oem1 = r.range(1000, 9999);
    // Joined first to last, though drawn last to first, e.g. "4821 355 907".
    p.oem = number(oem1) + ' ' + number(oem2) + ' ' + number(oem3);
    if (r.chance(0.3))
        p.oem += '\n' + number(r.range(10000000, 99999999));
    p.previousCode = r.chance(0.03);
    p.description = r.chance(0.3) ? int(r.below(std::size(kDescriptions))) : -1;
    p.origin = int(r.below(std::size(kOrigins)));
    p.warranty = r.range(1, 3);
    const int level = r.range(1, 6);
    const int bay = r.range(1, 40);
    const int aisle = r.range(0, 7);
    // Aisle letter A to H, then bay and level: aisle 2, bay 17, level 3 gives "C-17-3".
    p.shelf = QByteArray(1, char('A' + aisle)) + '-' + number(bay) + '-' + number(level);
    p.note = r.chance(0.05) ? int(r.below(std::size(kNotes))) : -1;
    p.warning = r.chance(0.02) ? int(r.below(std::size(kWarnings))) : -1;
    p.lineLimit = r.pick(kLineLimits);
    p.points = r.range(0, 5);
    p.pointValue = r.range(0, 5);
    p.colour = r.chance(0.05) ? r.range(1, 3) : 0;
    // The offset is 1 to kModelsPerMake-1, so the second model always differs from the first;
    // model 5 with offset 1 wraps to 0.
    p.secondModel = r.chance(0.3) ? (p.model + 1 + int(r.below(kModelsPerMake - 1))) % kModelsPerMake : -1;
    p.factoryDays = r.chance(0.2) ? r.range(2, 7) : 0;
    // Entered stock is at least depots 0 and 1 together, which keeps the outgoing quantity derived
    // from it non-negative.
    p.entered = p.depot[0] + p.depot[1] + double(fam.minOrder * r.range(0, 200));
    p.erpShelf = r.range(1, 40);
    p.info = r.chance(0.1) ? int(r.below(std::size(kDescriptions))) : -1;
}

// Lays the searchable parts out space-separated in a fixed order. An absent previous code or
// description leaves its slot empty but keeps the spaces. Codes, manufacturer and OEM numbers also
// appear without separators; the OEM newline is not a separator and stays.
void productSearchText(const ProductRecord& p, std::string& raw, std::string& folded) {
    raw.clear();
    // A code "NVF.0000123" contributes "NVF.0000123 NVF0000123".
    raw.append(view(p.code)).push_back(' ');
    appendWithoutSeparators(raw, view(p.code));
    raw.append(" ").append(view(p.name));
    raw.append(" ").append(view(p.manufacturer));
    raw.push_back(' ');
    appendWithoutSeparators(raw, view(p.manufacturer));
    raw.push_back(' ');
    if (p.previousCode)
        raw.append(view(previousProductCode(p.id)));
    raw.append(" ").append(kBrands[p.brand]);
    raw.append(" ").append(view(p.vehicle));
    raw.push_back(' ');
    if (p.description >= 0)
        raw.append(kDescriptions[p.description]);
    raw.push_back(' ');
    appendWithoutSeparators(raw, view(p.oem));
    folded.clear();
    // The byte-level fold runs first. When it reports failure, the assignment replaces whatever it
    // appended with the QString fold.
    if (!appendFolded(folded, raw))
        folded = trFold(QString::fromStdString(raw)).toStdString();
}

}  // namespace embedded::demo::products

#pragma once

#include "DemoNames.h"
#include "DemoRandom.h"

#include <QByteArray>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace embedded::demo::products {

inline constexpr int kFamilyCount = int(std::size(names::kFamilies));
inline constexpr int kMakeCount = int(std::size(names::kVehicles));
inline constexpr int kModelsPerMake = 6;
inline constexpr int kBrandCount = int(std::size(names::kBrands));

inline constexpr const char* kDescriptions[] = {"OEM eşdeğeri",   "Orijinal kalite", "Ağır hizmet tipi",
                                                "Sessiz çalışma", "Uzun ömürlü",     "Set halinde"};
inline constexpr const char* kOrigins[] = {"Menşei: Türkiye", "Menşei: Almanya", "Menşei: İtalya",
                                           "Menşei: Japonya"};
inline constexpr const char* kNotes[] = {"Montajda yeni somun kullanılmalıdır.",
                                         "Çift taraflı değiştirilmesi önerilir.",
                                         "Şasi numarası ile kontrol ediniz."};
inline constexpr const char* kWarnings[] = {"Bu ürün sadece koli adedinde satılmaktadır.",
                                            "İade kabul edilmeyen üründür."};

double round2(double v);

// Everything about one product, drawn once; the company and ERP sides each write their part.
// Texts are UTF-8, as the rows take them.
struct ProductRecord {
    int id = 0;
    int family = 0;
    int brand = 0;
    int make = 0;
    int model = 0;
    int secondModel = -1;
    QByteArray code;
    QByteArray vehicle;
    QByteArray name;
    QByteArray manufacturer;
    QByteArray oem;
    QByteArray shelf;
    bool previousCode = false;
    int description = -1;
    int origin = 0;
    int warranty = 1;
    int currency = 0;
    double listPrice = 0;  // in the product's currency
    double listTl = 0;
    int campaign = 0;
    double campaignRate = 0;
    int group = 0;
    bool picture = false;
    int note = -1;
    int warning = -1;
    int lineLimit = 0;
    int ageDays = 0;
    int priceChangedDaysBack = 0;  // 0: unchanged
    int points = 0;
    int pointValue = 0;
    int colour = 0;
    double depot[4] = {};
    const char* state[4] = {};
    int factoryDays = 0;  // 0: not at the factory
    double entered = 0;
    int erpShelf = 0;
    int info = -1;
};

// The products of a catalogue one after the other; two sources made from the same random
// source give the same products, so each writer can draw its own.
class ProductSource final {
public:
    explicit ProductSource(DemoRandom r);
    void next(int index, ProductRecord& p);

private:
    const char* stateFor(double balance, int minOrder);

    DemoRandom m_r;
    // Equivalents: the equivalence group open per family and vehicle make.
    int m_groupOf[kFamilyCount][kMakeCount] = {};
    int m_groupSize[kFamilyCount][kMakeCount] = {};
    int m_lastGroup = 0;
    // Texts that repeat from product to product, made once.
    std::array<QByteArray, kMakeCount * kModelsPerMake> m_vehicles;
    std::vector<QByteArray> m_names;  // per family and vehicle
};

// "ESK.000123": the code a product had before.
QByteArray previousProductCode(int id);

// TB_STOKSABIT.ARAMA of a product, made from what the company side writes the way the table's
// generated column makes it: `raw` before folding, `folded` the column's value.
void productSearchText(const ProductRecord& p, std::string& raw, std::string& folded);

}  // namespace embedded::demo::products

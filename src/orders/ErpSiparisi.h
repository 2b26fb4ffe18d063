#pragma once

#include "db/ResultSet.h"
#include "erp/Erp.h"

#include <QDate>
#include <QString>

#include <memory>

namespace orders {

// What the ERP customer order takes besides the company order's header and lines.
struct ErpSiparisSecenekleri {
    QString belgeNo;
    QDate tarih;
    bool kosullu = false;  // condition pricing: the branch says so and the customer has a code
    bool kdvDahil = false;
    bool projeAktif = false;
    QString projeKodu;
    bool evetHayirYaz = false;  // installations that want the header's yes/no text set
    // A representative chosen in the detail window; empty keeps the customer card's one.
    QString secilenPlasiyer;
};

// Builds the ERP customer order of a company order (header row and lines as the detail reads
// them); the caller saves it.
std::unique_ptr<erp::Belge> erpSiparisiOlustur(erp::Kernel& kernel, erp::Sirket& sirket, const db::ResultSet& baslik,
                                               const db::ResultSet& kalemler, const ErpSiparisSecenekleri& secenek);

}  // namespace orders

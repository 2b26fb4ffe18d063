#pragma once

#include "app/Prompter.h"
#include "db/Database.h"
#include "ui/report/Belge.h"

#include <QString>

#include <optional>

namespace orders {

// The order control sheet of a saved waybill ("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"): what the
// warehouse collects, by shelf, with the orders the waybill delivers. Read from the ERP company
// database, under the firm's header; without the waybill the user is told and there is nothing
// to print.
std::optional<ui::rapor::Belge> SiparisKontrolFisi(db::Database& dbNetsis, app::Prompter& prompter,
                                                   const QString& irsaliyeNo, const QString& cariKodu,
                                                   const QString& yazdiran,
                                                   const ui::rapor::FirmaBasligi& firma = {});

// "%g" with the Turkish decimal comma: 2, 2,5, 0,125.
QString genelSayi(double deger);

}  // namespace orders

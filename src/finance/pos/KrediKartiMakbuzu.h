#pragma once

#include "ui/report/Belge.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace finance {

// The distributor's own lines at the top of a card receipt, as every printed document has them.
using MakbuzBasligi = ui::rapor::FirmaBasligi;

// Reads one field of the receipt row (a row of ap_BankaMakbuz) by its column name.
using MakbuzAlani = std::function<QVariant(const QString& alan)>;

// The card receipt of one payment, on an A5 landscape page: the distributor's heading, the title,
// the labelled values and the sentence that records the payment.
ui::rapor::Belge KrediKartiMakbuzu(const MakbuzBasligi& baslik, const MakbuzAlani& alan);

}  // namespace finance

#pragma once

#include "app/Yetkiler.h"

namespace finance {

// What the workstation's permission row allows of finance.
struct FinansYetkileri {
    bool cariHareket = true;       // HAREKET_GORME: "Cari Hareket"
    bool yaslandirma = true;       // YASLANDIRMA_GORME: the ageing print
    bool sanalPos = true;          // POS_KULLANIM: card payments
    bool beklemedekiEvrak = true;  // BEKLEMEVRAK_GORME: documents awaiting payment
};

inline FinansYetkileri finansYetkileri(const app::YetkiSatiri& satir) {
    return {satir.izin(QStringLiteral("HAREKET_GORME")), satir.izin(QStringLiteral("YASLANDIRMA_GORME")),
            satir.izin(QStringLiteral("POS_KULLANIM")), satir.izin(QStringLiteral("BEKLEMEVRAK_GORME"))};
}

}  // namespace finance

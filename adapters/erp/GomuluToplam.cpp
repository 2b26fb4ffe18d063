// A document's amounts from its lines, in exact ten-thousandths.
//
// Header figures are always without VAT: BRUTTUTAR is the lines' gross amount, SAT_ISKT their
// discounts, KDV the VAT of the discounted amounts, so GENELTOPLAM = BRUTTUTAR - SAT_ISKT + KDV +
// NAKLIYETUTAR in every case. The VAT is taken over the lines' exact amounts and rounded once to
// the kuruş, as every other total of the program is, so a document and the order it was made
// from show the same VAT. When the document's prices include VAT (kdvDahil), the VAT contained in
// the lines' amounts is taken out of their sum the same way; the customer then pays exactly the
// sum of the line amounts as priced, and the rounding of the VAT falls on the net figures, never
// on what he pays. Shipping is added as it is.

#include "GomuluIc.h"

#include <cmath>

namespace erp::gomulu {

namespace {

using db::Tutar;

// The discounts come off the gross price one after the other, exactly, and the net price is
// rounded once, to ten-thousandths: a chain of rates that gives a price of whole kuruş gives
// that price, not one a ten-thousandth away.
Tutar iskontoluFiyat(Tutar brut, const std::array<double, 6>& iskonto) {
    long double fiyat = static_cast<long double>(brut.onbindeBirler());
    long double bolen = 1;
    for (const double oran : iskonto) {
        if (oran != 0) {
            fiyat *= 100.0L - oran;
            bolen *= 100.0L;
        }
    }
    const long double sonuc = std::roundl(fiyat / bolen);
    if (!std::isfinite(sonuc) || std::fabs(sonuc) >= 9.2e18L)
        throw db::TutarTasmasi(QStringLiteral("Tutar hesaplanamadı: iskontolu fiyat izin verilen tutar "
                                              "aralığının dışında."));
    return Tutar::onbindeBirlerden(static_cast<qint64>(sonuc));
}

}  // namespace

BelgeToplami toplamHesapla(const BelgeBasligi& baslik, const std::vector<Kalem>& kalemler) {
    BelgeToplami t;
    t.kalemler.reserve(kalemler.size());
    Tutar brut, net;
    db::KdvToplami kdv, brutKdv;
    for (const Kalem& k : kalemler) {
        KalemTutari kt;
        kt.brutFiyat = k.brutFiyat;
        kt.netFiyat = k.netFiyat != Tutar() ? k.netFiyat : iskontoluFiyat(kt.brutFiyat, k.iskonto);
        const Tutar satirBrut = kt.brutFiyat.carp(k.miktar);
        const Tutar satirNet = kt.netFiyat.carp(k.miktar);
        if (baslik.kdvDahil) {
            kdv.icindenEkle(satirNet, k.kdvOrani);
            brutKdv.icindenEkle(satirBrut, k.kdvOrani);
        } else {
            kdv.ekle(satirNet, k.kdvOrani);
        }
        brut += satirBrut;
        net += satirNet;
        t.kalemler.push_back(kt);
    }
    t.kdv = kdv.toplam();
    if (baslik.kdvDahil) {
        brut -= brutKdv.toplam();
        net -= t.kdv;
    }
    t.brut = brut;
    t.iskonto = brut - net;
    t.nakliye = baslik.nakliyeTutari;
    t.genelToplam = t.araToplam() + t.kdv + t.nakliye;
    return t;
}

}  // namespace erp::gomulu

// A document's amounts from its lines, in exact ten-thousandths.
//
// Header figures are always without VAT: BRUTTUTAR is the lines' gross amount, SAT_ISKT their
// discounts, KDV the VAT of the discounted amounts, so GENELTOPLAM = BRUTTUTAR - SAT_ISKT + KDV +
// NAKLIYETUTAR in every case. When the document's prices include VAT (kdvDahil), each line's VAT
// is taken out of its own amount; the customer then pays exactly the sum of the line amounts as
// priced, and the rounding of the VAT falls on the net figures, never on what he pays. Shipping
// is added as it is.

#include "GomuluIc.h"

namespace erp::gomulu {

namespace {

using db::Tutar;

// Each discount applies to what the one before it left, rounded to ten-thousandths at every
// step as a clerk with four decimals would.
Tutar iskontoluFiyat(Tutar brut, const std::array<double, 6>& iskonto) {
    Tutar fiyat = brut;
    for (const double oran : iskonto)
        if (oran != 0)
            fiyat = fiyat.carp((100.0 - oran) / 100.0);
    return fiyat;
}

// The VAT contained in an amount that includes it.
Tutar icindekiKdv(Tutar tutar, double oran) {
    return oran == 0 ? Tutar() : tutar.carp(oran / (100.0 + oran));
}

}  // namespace

BelgeToplami toplamHesapla(const BelgeBasligi& baslik, const std::vector<Kalem>& kalemler) {
    BelgeToplami t;
    t.kalemler.reserve(kalemler.size());
    for (const Kalem& k : kalemler) {
        KalemTutari kt;
        kt.brutFiyat = Tutar::fromDouble(k.brutFiyat);
        kt.netFiyat =
            k.netFiyat != 0 ? Tutar::fromDouble(k.netFiyat) : iskontoluFiyat(kt.brutFiyat, k.iskonto);
        Tutar brut = kt.brutFiyat.carp(k.miktar);
        Tutar net = kt.netFiyat.carp(k.miktar);
        if (baslik.kdvDahil) {
            kt.kdv = icindekiKdv(net, k.kdvOrani);
            brut -= icindekiKdv(brut, k.kdvOrani);
            net -= kt.kdv;
        } else {
            kt.kdv = net.carp(k.kdvOrani / 100.0);
        }
        kt.brut = brut;
        kt.iskonto = brut - net;
        t.brut += kt.brut;
        t.iskonto += kt.iskonto;
        t.kdv += kt.kdv;
        t.kalemler.push_back(kt);
    }
    t.nakliye = Tutar::fromDouble(baslik.nakliyeTutari);
    t.genelToplam = t.araToplam() + t.kdv + t.nakliye;
    return t;
}

}  // namespace erp::gomulu

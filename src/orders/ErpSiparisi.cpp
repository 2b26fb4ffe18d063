/*
 * Turns a company order into an ERP customer order: one document is created for the company, its
 * header is filled from the order's header row and the options, and one document line is added per
 * order line. Condition pricing decides both how the header is set up and where each line's
 * defaults come from. The document is returned unsaved.
 */
#include "ErpSiparisi.h"

#include "orders/NetsisYardimcilari.h"

#include <array>

namespace orders {

std::unique_ptr<erp::Belge> erpSiparisiOlustur(erp::Kernel& kernel, erp::Sirket& sirket, const db::ResultSet& baslik,
                                               const db::ResultSet& kalemler, const ErpSiparisSecenekleri& secenek) {
    std::unique_ptr<erp::Belge> belge = kernel.yeniBelge(sirket, erp::BelgeTuru::MusteriSiparisi);
    belge->hazirla(false);
    erp::BelgeBasligi& b = belge->baslik();
    b.belgeNo = secenek.belgeNo;
    b.cariKodu = baslik.text(QStringLiteral("kayit_carikodu"));
    b.tarih = secenek.tarih;
    b.digerTarihler.fill(secenek.tarih);
    b.kdvDahil = secenek.kdvDahil;

    const QString kartPlasiyeri = baslik.text(QStringLiteral("kart_plasiyer_kodu"));
    // A representative picked in the detail window is the one the user meant.
    const QString plasiyer = secenek.secilenPlasiyer.isEmpty() ? kartPlasiyeri : secenek.secilenPlasiyer;
    if (secenek.kosullu) {
        belge->kosulBelirle();
        belge->kosulUygula();
    } else {
        belge->setKosulsuz(true);
    }
    b.plasiyerKodu = plasiyer;
    b.aciklama = baslik.text(QStringLiteral("siparis_no"));

    b.acik(3) = baslik.text(QStringLiteral("SEVKTIPI"));
    b.acik(4) = baslik.text(QStringLiteral("SEVKFIRMA"));
    const QString not_ = baslik.text(QStringLiteral("siparis_not"));
    // The note is spread over three 100-character fields: a 250-character note fills 100, 100 and
    // 50, and anything past 300 characters is dropped.
    b.acik(8) = not_.mid(0, 100);
    b.acik(9) = not_.mid(100, 100);
    b.acik(10) = not_.mid(200, 100);
    // Holds the order's representative code when plasiyermi is "E", and the customer code for any
    // other value.
    b.acik(11) = baslik.text(QStringLiteral("plasiyermi")) == QLatin1String("E")
                     ? baslik.text(QStringLiteral("plasiyer_kodu"))
                     : baslik.text(QStringLiteral("kayit_carikodu"));
    // The freight text and amount are set only for freight orders; otherwise both are left as the
    // new document has them.
    if (baslik.boolean(QStringLiteral("ISNAKLIYE"))) {
        b.acik(14) = QStringLiteral("NAKLİYE YAZILACAK");
        b.nakliyeTutari = db::Tutar::degerden(baslik.value(QStringLiteral("NAKLIYE_TUTAR")));
    }
    if (secenek.evetHayirYaz)
        b.evetHayir = QStringLiteral("E");
    if (secenek.projeAktif)
        b.projeKodu = secenek.projeKodu;

    // The customer's multiplier scales each line's default amount below.
    const double cariCarpan = baslik.number(QStringLiteral("CARICARPAN"));
    // Columns found once: an order may have many lines.
    const auto sutun = [&kalemler](const char* ad) { return kalemler.columnIndex(QLatin1String(ad)); };
    const int stokKodu = sutun("STOK_KODU"), miktar = sutun("MIKTAR"), depo = sutun("DEPO_KODU"),
              kdv = sutun("KDV_ORANI"), brut = sutun("brutfiyat"), spNot = sutun("sp_not");
    // The six discount columns are named isk1 to isk6 and are found once, like the rest.
    std::array<int, 6> iskonto{};
    for (int i = 0; i < 6; ++i)
        iskonto[size_t(i)] = kalemler.columnIndex(QStringLiteral("isk%1").arg(i + 1));
    for (int r = 0; r < kalemler.rowCount(); ++r) {
        const auto deger = [&kalemler, r](int c) { return kalemler.at(r, c); };
        belge->kalemEkle(ReelCode(deger(stokKodu).toString())).miktar = deger(miktar).toDouble();
        const erp::KalemVarsayilani v = secenek.kosullu ? belge->kosulluVarsayilan(r) : belge->varsayilan(r);
        // The line is reached again by the row index, so line r of the document is matched with
        // row r of the order.
        erp::Kalem& kalem = belge->kalemler()[size_t(r)];
        kalem.depoKodu = deger(depo).toInt();
        kalem.tamsayiAlan1 = v.tamsayi;
        kalem.tamsayiAlan2 = v.tamsayi;
        kalem.tutarAlan = v.tutar.carp(cariCarpan);
        kalem.kdvOrani = deger(kdv).toDouble();
        for (size_t i = 0; i < 6; ++i)
            kalem.iskonto[i] = deger(iskonto[i]).toDouble();
        kalem.brutFiyat = db::Tutar::degerden(deger(brut));
        // Payment day and due date come only from the condition defaults; without condition
        // pricing the line keeps its own.
        if (secenek.kosullu) {
            kalem.odemeGunu = v.odemeGunu;
            kalem.vadeTarihi = v.vadeTarihi;
        }
        kalem.ekAciklama = deger(spNot).toString();
        if (secenek.projeAktif)
            kalem.projeKodu = secenek.projeKodu;
    }
    return belge;
}

}  // namespace orders

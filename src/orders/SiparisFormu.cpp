#include "SiparisFormu.h"

#include "ui/core/Bicim.h"

namespace orders {

namespace {

using ui::rapor::Belge;

const QString kTutar = QStringLiteral("###,##0.00");

QString tutar(db::Tutar t) { return ui::BicimliSayi(t.toDouble(), kTutar); }

void formuEkle(Belge& b, const erp::BasilacakBelge& s, const QString& firmaUnvan) {
    b.baslik({firmaUnvan, QStringLiteral("MÜŞTERİ SİPARİŞ FİŞİ")});
    b.etiketDeger(QStringLiteral("Sipariş No"), s.belgeNo);
    b.etiketDeger(QStringLiteral("Tarih"), s.tarih.toString(QStringLiteral("dd.MM.yyyy")));
    b.etiketDeger(QStringLiteral("Cari Kodu"), s.cariKodu);
    b.etiketDeger(QStringLiteral("Cari İsim"), s.cariIsim);
    b.etiketDeger(QStringLiteral("Plasiyer Kodu"), s.plasiyerKodu);
    b.etiketDeger(QStringLiteral("B2B Sipariş No"), s.aciklama);
    b.etiketDeger(QStringLiteral("Şube"), QString::number(s.subeKodu));
    if (!s.ek[2].isEmpty() || !s.ek[3].isEmpty())
        b.etiketDeger(QStringLiteral("Sevkiyat"), QStringList{s.ek[2], s.ek[3]}.join(QStringLiteral(" / ")));
    if (!s.ek[13].isEmpty())
        b.etiketDeger(QStringLiteral("Nakliye"), s.ek[13]);
    b.bosluk(4);

    ui::rapor::Tablo t;
    t.kolonlar = {{QStringLiteral("Stok Kodu"), {}, false, 17},
                  {QStringLiteral("Stok Adı"), {}, false, 0},
                  {QStringLiteral("Miktar"), QStringLiteral("###,##0.##"), false, 9},
                  {QStringLiteral("Brüt Fiyat"), kTutar, false, 12},
                  {QStringLiteral("İsk. %"), {}, false, 9},
                  {QStringLiteral("Net Fiyat"), kTutar, false, 12},
                  {QStringLiteral("Tutar"), kTutar, true, 14}};
    t.toplamEtiketi = QStringLiteral("Toplam");
    for (const erp::BasilacakBelge::Satir& k : s.satirlar) {
        QStringList iskontolar;
        for (double i : k.iskonto)
            if (i != 0)
                iskontolar << ui::BicimliSayi(i, QStringLiteral("0.##"));
        t.satirlar.append({k.stokKodu, k.aciklama.isEmpty() ? k.stokAdi : k.stokAdi + QStringLiteral("\n") + k.aciklama,
                           k.miktar, k.brutFiyat.toDouble(), iskontolar.join(QLatin1Char('+')),
                           k.netFiyat.toDouble(), k.tutar.toDouble()});
    }
    b.tablo(t);
    b.bosluk(3);
    b.etiketDeger(QStringLiteral("Brüt Toplam"), tutar(s.brutToplam));
    b.etiketDeger(QStringLiteral("İskonto"), tutar(s.iskonto));
    b.etiketDeger(QStringLiteral("Ara Toplam"), tutar(s.araToplam));
    b.etiketDeger(QStringLiteral("KDV"), tutar(s.kdv));
    if (s.nakliye != db::Tutar())
        b.etiketDeger(QStringLiteral("Nakliye Tutarı"), tutar(s.nakliye));
    b.etiketDeger(QStringLiteral("Genel Toplam"), tutar(s.genelToplam));
    const QString not_ = s.ek[7] + s.ek[8] + s.ek[9];
    if (!not_.isEmpty()) {
        b.bosluk(3);
        b.paragraf(QStringLiteral("Not: ") + not_);
    }
}

}  // namespace

Belge siparisFormu(const erp::BasilacakBelge& belge, const QString& firmaUnvan) {
    Belge b(QStringLiteral("Sipariş %1").arg(belge.belgeNo));
    b.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    formuEkle(b, belge, firmaUnvan);
    return b;
}

SiparisBaskiServisi::SiparisBaskiServisi(QString firmaUnvan, Gosterici gosterici)
    : m_firmaUnvan(std::move(firmaUnvan)), m_gosterici(std::move(gosterici)) {}

void SiparisBaskiServisi::bas(const erp::BasilacakBelge& belge) {
    if (m_topla) {
        m_toplanan.append(belge);
        return;
    }
    if (m_gosterici)
        m_gosterici(siparisFormu(belge, m_firmaUnvan));
}

void SiparisBaskiServisi::toplamayaBasla() {
    m_topla = true;
    m_toplanan.clear();
}

void SiparisBaskiServisi::toplananlariGoster() {
    m_topla = false;
    const QList<erp::BasilacakBelge> belgeler = std::exchange(m_toplanan, {});
    if (belgeler.isEmpty() || !m_gosterici)
        return;
    Belge hepsi(belgeler.size() == 1 ? QStringLiteral("Sipariş %1").arg(belgeler.first().belgeNo)
                                     : QStringLiteral("Siparişler"));
    hepsi.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    for (int i = 0; i < belgeler.size(); ++i) {
        if (i > 0)
            hepsi.sayfaSonu();
        formuEkle(hepsi, belgeler[i], m_firmaUnvan);
    }
    m_gosterici(hepsi);
}

}  // namespace orders

#include "SiparisFormu.h"

#include "ui/core/Bicim.h"

#include <QFont>

namespace orders {

namespace {

using ui::rapor::Belge;

const QString& kTutar = ui::bicim::kParaMetni;
const QString kSayfa = QStringLiteral("Sayfa %1 / %2");

QString tutar(db::Tutar t) { return ui::BicimliSayi(t.ondalik(), kTutar); }

bool irsaliyeMi(const erp::BasilacakBelge& s) { return s.tur == erp::BelgeTuru::Irsaliye; }

QString belgeAdi(const erp::BasilacakBelge& s) {
    return (irsaliyeMi(s) ? QStringLiteral("İrsaliye %1") : QStringLiteral("Sipariş %1")).arg(s.belgeNo);
}

Belge bosForm(const QString& ad, const ui::rapor::FirmaBasligi& firma) {
    Belge b(ad);
    b.setAltBilgi(kSayfa);
    b.setFirma(firma);
    // Nine points keep the price captions with their VAT note readable in their columns.
    QFont yazi = b.yaziTipi();
    yazi.setPointSizeF(9);
    b.setYaziTipi(yazi);
    // Wide enough for "Genel Toplam (KDV Dahil)" on one line.
    b.setEtiketGenisligi(30);
    return b;
}

void formuEkle(Belge& b, const erp::BasilacakBelge& s) {
    const bool irsaliye = irsaliyeMi(s);
    b.baslik({irsaliye ? QStringLiteral("İRSALİYE") : QStringLiteral("MÜŞTERİ SİPARİŞ FİŞİ")});
    b.etiketDeger(irsaliye ? QStringLiteral("İrsaliye No") : QStringLiteral("Sipariş No"), s.belgeNo);
    b.etiketDeger(QStringLiteral("Tarih"), s.tarih.toString(ui::bicim::kTarih));
    b.etiketDeger(QStringLiteral("Cari Kodu"), s.cariKodu);
    b.etiketDeger(QStringLiteral("Cari İsim"), s.cariIsim);
    b.etiketDeger(QStringLiteral("Plasiyer Kodu"), s.plasiyerKodu);
    // A transferred order's description is its number in the company database.
    if (!irsaliye)
        b.etiketDeger(QStringLiteral("B2B Sipariş No"), s.aciklama);
    else if (!s.aciklama.isEmpty())
        b.etiketDeger(QStringLiteral("Açıklama"), s.aciklama);
    b.etiketDeger(QStringLiteral("Şube"), QString::number(s.subeKodu));
    QStringList sevkiyat;
    for (const QString& parca : {sevkiyatMetni(s.ek[2]), s.ek[3]})
        if (!parca.isEmpty())
            sevkiyat << parca;
    if (!sevkiyat.isEmpty())
        b.etiketDeger(QStringLiteral("Sevkiyat"), sevkiyat.join(QStringLiteral(" / ")));
    if (!s.ek[13].isEmpty())
        b.etiketDeger(QStringLiteral("Nakliye"), s.ek[13]);
    b.bosluk(4);

    // The lines' prices and amounts are as the document was priced, with or without VAT; the
    // header's totals before the grand total are always without it.
    const QString kdv = s.kdvDahil ? QStringLiteral("(KDV Dahil)") : QStringLiteral("(KDV Hariç)");
    const QString haric = QStringLiteral(" (KDV Hariç)");
    const auto fiyatKolonu = [&kdv](const char* ad, qreal genislik, bool toplam = false) {
        return ui::rapor::TabloKolonu{QString::fromUtf8(ad) + QLatin1Char('\n') + kdv, kTutar, toplam, genislik};
    };
    ui::rapor::Tablo t;
    t.kolonlar = {{QStringLiteral("Stok Kodu"), {}, false, 14},
                  {QStringLiteral("Stok Adı"), {}, false, 0},
                  {QStringLiteral("Miktar"), QStringLiteral("###,##0.##"), false, 8},
                  fiyatKolonu("Brüt Fiyat", 13),
                  {QStringLiteral("İsk. %"), {}, false, 8},
                  fiyatKolonu("Net Fiyat", 13),
                  fiyatKolonu("Tutar", 15, true)};
    t.toplamEtiketi = QStringLiteral("Toplam\n") + kdv;
    for (const erp::BasilacakBelge::Satir& k : s.satirlar) {
        QStringList iskontolar;
        for (double i : k.iskonto)
            if (i != 0)
                iskontolar << ui::BicimliSayi(i, QStringLiteral("0.##"));
        // Under the product's name: the line's note and, on a waybill, the order the line delivers.
        QStringList ad{k.stokAdi};
        if (!k.aciklama.isEmpty())
            ad << k.aciklama;
        if (irsaliye && !k.siparisNo.isEmpty())
            ad << QStringLiteral("Sipariş No: ") + k.siparisNo;
        // Amounts go to the table as exact decimal text: the sums row adds them as money.
        t.satirlar.append({k.stokKodu, ad.join(QLatin1Char('\n')), k.miktar, k.brutFiyat.metin(),
                           iskontolar.join(QLatin1Char('+')), k.netFiyat.metin(), k.tutar.metin()});
    }
    b.tablo(t);
    b.bosluk(3);
    b.etiketDeger(QStringLiteral("Brüt Toplam") + haric, tutar(s.brutToplam));
    b.etiketDeger(QStringLiteral("İskonto") + haric, tutar(s.iskonto));
    b.etiketDeger(QStringLiteral("Ara Toplam") + haric, tutar(s.araToplam));
    b.etiketDeger(QStringLiteral("KDV"), tutar(s.kdv));
    if (s.nakliye != db::Tutar())
        b.etiketDeger(QStringLiteral("Nakliye Tutarı"), tutar(s.nakliye));
    b.etiketDeger(QStringLiteral("Genel Toplam (KDV Dahil)"), tutar(s.genelToplam));
    const QString not_ = s.ek[7] + s.ek[8] + s.ek[9];
    if (!not_.isEmpty()) {
        b.bosluk(3);
        b.paragraf(QStringLiteral("Not: ") + not_);
    }
}

}  // namespace

QString sevkiyatMetni(const QString& kod) {
    static const QList<std::pair<QString, QString>> kelimeler = {
        {QStringLiteral("BVAR"), QStringLiteral("BAKİYE TAKİBİ VAR")},
        {QStringLiteral("BYOK"), QStringLiteral("BAKİYE TAKİBİ YOK")},
        {QStringLiteral("N"), QStringLiteral("NORMAL SEVKİYAT")},
        {QStringLiteral("A"), QStringLiteral("ACİL SEVKİYAT")},
    };
    const QString k = kod.trimmed();
    for (const auto& [kodu, metni] : kelimeler)
        if (k == kodu)
            return metni;
    return kod;
}

Belge siparisFormu(const erp::BasilacakBelge& belge, const ui::rapor::FirmaBasligi& firma) {
    Belge b = bosForm(belgeAdi(belge), firma);
    formuEkle(b, belge);
    return b;
}

SiparisBaskiServisi::SiparisBaskiServisi(ui::rapor::FirmaBasligi firma, Gosterici gosterici)
    : m_firma(std::move(firma)), m_gosterici(std::move(gosterici)) {}

SiparisBaskiServisi::SiparisBaskiServisi(const QString& firmaUnvan, Gosterici gosterici)
    : SiparisBaskiServisi(ui::rapor::FirmaBasligi{firmaUnvan, {}, {}}, std::move(gosterici)) {}

void SiparisBaskiServisi::bas(const erp::BasilacakBelge& belge) {
    if (m_topla) {
        m_toplanan.append(belge);
        return;
    }
    if (m_gosterici)
        m_gosterici(siparisFormu(belge, m_firma));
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
    // Each printout is a part of its own: it starts on a page under the firm's header and its
    // footer counts its own pages.
    Belge hepsi = bosForm(belgeler.size() == 1 ? belgeAdi(belgeler.first()) : QStringLiteral("Siparişler"), m_firma);
    for (const erp::BasilacakBelge& b : belgeler)
        hepsi.bolumEkle(siparisFormu(b, m_firma));
    m_gosterici(hepsi);
}

}  // namespace orders

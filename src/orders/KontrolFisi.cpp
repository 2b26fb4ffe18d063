/*
 * Builds the order control sheet as a report document from the ERP company database. The header
 * query decides whether there is a sheet at all. The line query and the order-number query share
 * one parameter set, and the last order number found gives the order date. The page then gets the
 * customer and waybill labels, the representative, a seven-column table of the waybill's lines and
 * the non-empty note fields. genelSayi formats the quantity and balance columns.
 */
#include "KontrolFisi.h"

#include "orders/BirlestirmeSorgulari.h"
#include "ui/core/Bicim.h"

#include <QDateTime>

namespace orders {

namespace {
// The ERP's reads of a long waybill may take a while on a busy server.
constexpr int kUzunKomut = 60;
}  // namespace

QString genelSayi(double deger) {
    // Six significant digits, then the point becomes a comma: 2.5 gives "2,5" and 1234567 gives
    // "1,23457e+06".
    QString metin = QString::number(deger, 'g', 6);
    metin.replace(QLatin1Char('.'), QLatin1Char(','));
    return metin;
}

std::optional<ui::rapor::Belge> SiparisKontrolFisi(db::Database& dbNetsis, app::Prompter& prompter,
                                                   const QString& irsaliyeNo, const QString& cariKodu,
                                                   const QString& yazdiran,
                                                   const ui::rapor::FirmaBasligi& firma) {
    namespace b = birlestirme;
    // The header lookup takes at most 15 characters of the waybill number and customer code; the
    // line and order queries below use them in full.
    const db::ResultSet baslik =
        dbNetsis.query(b::fisBasligi(), {{QStringLiteral("FATIRS_NO"), irsaliyeNo.left(15)},
                                         {QStringLiteral("CARI_KODU"), cariKodu.left(15)}},
                       kUzunKomut);
    if (baslik.rowCount() == 0) {
        prompter.UyariGoster(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), app::Dikkat);
        return std::nullopt;
    }
    const db::Params fis{{QStringLiteral("FISNO"), irsaliyeNo}, {QStringLiteral("STHAR_CARIKOD"), cariKodu}};
    const db::ResultSet satirlar = dbNetsis.query(b::fisSatirlari(), fis, kUzunKomut);
    const db::ResultSet siparisler = dbNetsis.query(b::fisSiparisNumaralari(), fis, kUzunKomut);
    QString siparisNumaralari, siparisTarihi;
    if (siparisler.rowCount() > 0) {
        // Each number is prefixed by a space and the result is trimmed when printed: orders 12 and
        // 15 show as "12 15".
        for (int r = 0; r < siparisler.rowCount(); ++r)
            siparisNumaralari += QLatin1Char(' ') + siparisler.at(r, 0).toString();
        // The date comes only from the last row of the order-number result.
        const db::ResultSet tarih = dbNetsis.query(
            b::fisSiparisTarihi(),
            {{QStringLiteral("ENTEGRENO"), siparisler.at(siparisler.rowCount() - 1, 0).toString()}});
        if (tarih.rowCount() > 0)
            siparisTarihi = db::variantToDateTime(tarih.value(QStringLiteral("TARIH")))
                                .toString(ui::bicim::kTarihSaat);
    }

    ui::rapor::SayfaDuzeni sayfa = ui::rapor::SayfaDuzeni::A4();
    sayfa.kenarlar = QMarginsF(10, 10, 10, 10);
    ui::rapor::Belge belge(QStringLiteral("Sipariş Kontrol Fişi %1").arg(irsaliyeNo), sayfa);
    belge.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    belge.setFirma(firma);
    belge.baslik({QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ")});
    belge.etiketDeger(QStringLiteral("Cari"), baslik.text(QStringLiteral("CARI_ISIM")));
    belge.etiketDeger(QStringLiteral("Adres"), baslik.text(QStringLiteral("CARI_ADRES")));
    belge.etiketDeger(QStringLiteral("İlçe / İl"), baslik.text(QStringLiteral("CARI_ILILCE")));
    belge.etiketDeger(QStringLiteral("Tarih"),
                      db::variantToDateTime(baslik.value(QStringLiteral("TARIH"))).toString(ui::bicim::kTarih));
    belge.etiketDeger(QStringLiteral("Cari Kodu"), baslik.text(QStringLiteral("CARI_KODU")));
    belge.etiketDeger(QStringLiteral("Saat"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    belge.etiketDeger(QStringLiteral("İrsaliye No"), irsaliyeNo);
    belge.etiketDeger(QStringLiteral("Siparişler"), siparisNumaralari.trimmed());
    // The order-date label appears only when an order and its date were found.
    if (!siparisTarihi.isEmpty())
        belge.etiketDeger(QStringLiteral("Sipariş Tarihi"), siparisTarihi);
    belge.etiketDeger(QStringLiteral("Yazdıran"), yazdiran);
    belge.bosluk(2);
    belge.paragraf(QStringLiteral("PLASİYER   :  ") + baslik.text(QStringLiteral("PLASIYER_KODU")), ui::rapor::Hiza::Sol,
                   true);
    belge.bosluk(3);

    ui::rapor::Tablo t;
    t.kolonlar = {{QStringLiteral("Stok Kodu"), {}, false, 16},   {QStringLiteral("Miktar"), {}, false, 8},
                  {QStringLiteral("Stok Adı"), {}, false, 0},     {QStringLiteral("Marka"), {}, false, 11},
                  {QStringLiteral("Satır Notu"), {}, false, 14},  {QStringLiteral("Bakiye"), {}, false, 8},
                  {QStringLiteral("Raf Kodu"), {}, false, 9}};
    // Quantity and Balance, at indices 1 and 5, are right-aligned; the other columns keep their
    // default.
    t.kolonlar[1].hiza = ui::rapor::Hiza::Sag;
    t.kolonlar[5].hiza = ui::rapor::Hiza::Sag;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        // Columns are looked up by name for every cell of every row.
        const auto d = [&satirlar, r](const char* ad) { return satirlar.at(r, satirlar.columnIndex(QLatin1String(ad))); };
        t.satirlar.append({d("STOK_KODU").toString(), genelSayi(d("STHAR_GCMIK").toDouble()), d("STOK_ADI").toString(),
                           d("MARKA").toString(), d("SATIRNOT").toString(), genelSayi(d("BAKIYE").toDouble()),
                           d("RAF_KODU").toString()});
    }
    belge.tablo(t);
    belge.bosluk(4);
    belge.paragraf(QStringLiteral("NOTLAR:"), ui::rapor::Hiza::Sol, true);
    // Only non-empty note fields are printed, each as its own paragraph under NOTLAR.
    for (const char* alan : {"ACIK4", "ACIK8", "ACIK9", "ACIK10"}) {
        const QString metin = baslik.text(QLatin1String(alan));
        if (!metin.isEmpty())
            belge.paragraf(metin);
    }
    // The report is returned unprinted; printing is left to the caller.
    return belge;
}

}  // namespace orders

/*
 * Builds the printed ageing report. YaslandirmaBelgesi runs ap_GetYaslandirma and collects the
 * customer card, the delay days and the payment date from its output parameters. It takes the debt
 * total from the last result row, then passes these and the rows to YaslandirmaReport, which lays
 * out an A4 document with a seven-column table. odemeVadesi turns the date output into a date or
 * into none, and the on-screen ageing uses it too.
 */
#include "YaslandirmaRaporu.h"

#include "db/Param.h"
#include "ui/core/Bicim.h"

namespace finance::yaslandirma {

namespace {

// A date column of the rows: the server's date-time, or the text form the embedded one sends.
QVariant tarihDegeri(const QVariant& deger) {
    // An unreadable date becomes a null value, so the cell stays empty instead of showing an
    // invalid date.
    const QDateTime zaman = db::variantToDateTime(deger);
    return zaman.isValid() ? QVariant(zaman) : QVariant();
}

// An amount of the rows, exact, for a column with a number format.
QVariant tutarDegeri(const QVariant& deger) {
    // A NULL amount stays empty rather than printing as zero.
    if (deger.isNull())
        return {};
    return db::Tutar::degerden(deger).ondalik();
}

}  // namespace

// Gives no date for an invalid or null value, for any number, and for any date on or before
// 01.01.1900. For example, 1900-01-01 gives none, while 1900-01-02 is kept.
QDate odemeVadesi(const QVariant& deger) {
    if (!deger.isValid() || deger.isNull())
        return {};
    double sayi = 0;
    if (ui::sayiTuru(deger) && ui::sayiyaCevir(deger, &sayi))
        return {};  // a number is the date the parameter was sent as, not one the server set
    const QDateTime zaman = db::variantToDateTime(deger);
    if (!zaman.isValid() || zaman.date() <= QDate(1900, 1, 1))
        return {};
    return zaman.date();
}

ui::rapor::Belge YaslandirmaReport(const YaslandirmaDegiskenleri& d, const db::ResultSet& satirlar) {
    using namespace ui::rapor;
    SayfaDuzeni sayfa = SayfaDuzeni::A4();
    sayfa.kenarlar = QMarginsF(10, 10, 10, 10);
    Belge belge(QStringLiteral("Yaşlandırma Raporu"), sayfa);
    belge.setAltBilgi(QStringLiteral("Sayfa %1 / %2"));
    belge.setEtiketGenisligi(12);
    belge.baslik({d.FirmaUnvan});
    belge.etiketDeger(QStringLiteral("Kod"), d.CariKod, QStringLiteral("Tel"), d.CariTEL);
    belge.etiketDeger(QStringLiteral("Sayın"), d.CariIsim, QStringLiteral("Koşul"), d.KOSUL);
    belge.etiketDeger(QStringLiteral("Adres"), d.CariAdres);
    belge.paragraf(d.CariILCE + QStringLiteral(" / ") + d.CariIL);

    Tablo t;
    t.baslikZemini = QColor(228, 228, 228);
    // The seventh column is also captioned "Tutar", but it holds each row's TOPLAM with two
    // decimals.
    t.kolonlar = {{QStringLiteral("Tarih"), {}, false, 14},
                  {QStringLiteral("Fiş No"), {}, false, 12},
                  {QStringLiteral("Açıklama"), {}, false, 0},
                  {QStringLiteral("Vade Tarihi"), {}, false, 14},
                  {QStringLiteral("Tutar"), ui::bicim::kPara, false, 12},
                  {QStringLiteral("Gün"), QStringLiteral("0"), false, 7},
                  {QStringLiteral("Tutar"), QStringLiteral("0.00"), false, 12}};
    // Column indexes are looked up once by name, then each row is read by index in the loop.
    const int tarih = satirlar.columnIndex(QStringLiteral("TARIH"));
    const int fisNo = satirlar.columnIndex(QStringLiteral("FISNO"));
    const int aciklama = satirlar.columnIndex(QStringLiteral("ACIKLAMA"));
    const int vade = satirlar.columnIndex(QStringLiteral("VADE"));
    const int tutar = satirlar.columnIndex(QStringLiteral("TUTAR"));
    const int gun = satirlar.columnIndex(QStringLiteral("GUN"));
    const int toplam = satirlar.columnIndex(QStringLiteral("TOPLAM"));
    // Each line gets seven cells in the same order as t.kolonlar; GUN is passed through
    // unconverted.
    for (int r = 0; r < satirlar.rowCount(); ++r)
        t.satirlar.append({tarihDegeri(satirlar.at(r, tarih)), satirlar.at(r, fisNo).toString(),
                           satirlar.at(r, aciklama).toString(), tarihDegeri(satirlar.at(r, vade)),
                           tutarDegeri(satirlar.at(r, tutar)), satirlar.at(r, gun),
                           tutarDegeri(satirlar.at(r, toplam))});
    // The closing line puts the debt total under the amount column and the delay days under "Gün".
    t.altSatir = {{}, {}, {}, {}, d.BorcToplami, d.CariGun, {}};
    belge.tablo(std::move(t));

    belge.bosluk(3);
    belge.paragraf(QStringLiteral("Toplam Gecikme Günü               : ") + d.CariGun, ui::rapor::Hiza::Sol,
                   true);
    belge.paragraf(QStringLiteral("Kabul Edilebilir Ödeme Tarihi    : ") + d.OdemeTarihi,
                   ui::rapor::Hiza::Sol, true);
    return belge;
}

std::optional<ui::rapor::Belge> YaslandirmaBelgesi(const YaslandirmaOrtami& o, const QString& kod) {
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_GetYaslandirma"));
    // A null code is sent as an empty string.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, kod.isNull() ? QStringLiteral("") : kod)
        .out(QStringLiteral("GECIKMEGUN"), ParamType::Integer)
        .out(QStringLiteral("ODEMEVADE"), ParamType::DateTime)
        .out(QStringLiteral("CARIISIM"), ParamType::String)
        .out(QStringLiteral("CARIADRES"), ParamType::String)
        .out(QStringLiteral("CARIL"), ParamType::String)
        .out(QStringLiteral("CARIILCE"), ParamType::String)
        .out(QStringLiteral("CARITEL"), ParamType::String)
        .out(QStringLiteral("CARIKOSULKOD"), ParamType::String);
    const db::ResultSet satirlar = o.db.callProcedure(call, kYaslandirmaZamanAsimi);
    // No rows: a positive notice and no document, so the caller opens no preview.
    if (satirlar.rowCount() <= 0) {
        o.prompter.UyariGoster(QStringLiteral("Müşterinin borcu bulunmamaktadır."), app::Olumlu);
        return std::nullopt;
    }

    YaslandirmaDegiskenleri d;
    int gecikme = 0;
    // Only the delay and the date are guarded. On an error the delay stays 0 and the payment date
    // stays empty, and the report is built anyway.
    try {
        gecikme = call.output(QStringLiteral("GECIKMEGUN")).toInt();
        const QDate vade = odemeVadesi(call.output(QStringLiteral("ODEMEVADE")));
        d.OdemeTarihi = vade.isValid() ? vade.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    } catch (const std::exception& e) {
        o.prompter.UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), app::Dikkat);
    }
    const auto metin = [&call](const char* ad) { return call.output(QLatin1String(ad)).toString(); };
    d.FirmaUnvan = o.ayarlar.FirmaUnvan;
    d.CariKod = kod;
    d.CariIsim = metin("CARIISIM");
    d.CariAdres = metin("CARIADRES");
    d.CariIL = metin("CARIL");
    d.CariILCE = metin("CARIILCE");
    d.CariTEL = metin("CARITEL");
    // The condition code is printed only for a representative; for others the field stays empty.
    d.KOSUL = o.kullanici.isRepresentative() ? metin("CARIKOSULKOD") : QString();
    d.CariGun = QString::number(gecikme);
    // The last row's TOPLAM is the debt total. The rowCount check above ensures that this row
    // exists.
    const db::Tutar borc = db::Tutar::degerden(
        satirlar.at(satirlar.rowCount() - 1, satirlar.columnIndex(QStringLiteral("TOPLAM"))));
    d.BorcToplami = ui::BicimliSayi(borc, QStringLiteral("%g"));
    return YaslandirmaReport(d, satirlar);
}

}  // namespace finance::yaslandirma

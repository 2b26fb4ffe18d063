/*
 * Builds the printable card-payment receipt. Each value is pulled by column name through the
 * MakbuzAlani callback and formatted by one of the three local helpers (text, date, money). Each
 * formatted value becomes a labelled row. A closing sentence repeats the amount and instalments
 * with the IP address and the distributor's title. The document is returned by value; showing or
 * printing it is the caller's job.
 */
#include "KrediKartiMakbuzu.h"

#include "db/ResultSet.h"
#include "db/Tutar.h"
#include "ui/core/Bicim.h"

namespace finance {

namespace {

using ui::rapor::Belge;
using ui::rapor::SayfaDuzeni;

const QString kBaslik = QStringLiteral("Kredi Kartı Makbuzu");

QString metin(const QVariant& deger) {
    // A null value becomes an empty QString; any other value is trimmed, so padded column text
    // prints without spaces.
    return deger.isNull() ? QString() : deger.toString().trimmed();
}

// The date as the receipt shows it: with the time of day when the payment has one.
QString tarih(const QVariant& deger) {
    const QDateTime zaman = db::variantToDateTime(deger);
    // A value that does not convert to a valid date falls back to its plain text, so an odd value
    // still prints instead of vanishing.
    if (!zaman.isValid())
        return metin(deger);
    return ui::rapor::hucreMetni(zaman, QString());
}

QString tutar(const QVariant& deger) {
    // Goes through db::Tutar to a decimal, then is formatted with kParaMetni.
    return ui::BicimliSayi(db::Tutar::degerden(deger).ondalik(), ui::bicim::kParaMetni);
}

}  // namespace

Belge KrediKartiMakbuzu(const MakbuzBasligi& baslik, const MakbuzAlani& alan) {
    Belge belge(kBaslik, SayfaDuzeni::A5(QPageLayout::Landscape));
    belge.setEtiketGenisligi(22);

    belge.setFirma(baslik);
    belge.baslik({kBaslik});

    // Formatted once and reused, so the TUTAR row and the closing sentence always show the same
    // text.
    const QString odenen = tutar(alan(QStringLiteral("TUTAR")));
    belge.etiketDeger(QStringLiteral("TARİH"), tarih(alan(QStringLiteral("ISLEMTARIHI"))))
        .etiketDeger(QStringLiteral("İŞLEM NO"), metin(alan(QStringLiteral("ISLEMNO"))))
        .etiketDeger(QStringLiteral("CARİ KOD"), metin(alan(QStringLiteral("CARI_KOD"))))
        .etiketDeger(QStringLiteral("CARİ ÜNVAN"), metin(alan(QStringLiteral("CARI_ISIM"))))
        .etiketDeger(QStringLiteral("K.KART SAHİBİ"), metin(alan(QStringLiteral("KARTUZERINDEKIISIM"))))
        .etiketDeger(QStringLiteral("K.KART NO"), metin(alan(QStringLiteral("KARTNO"))))
        .etiketDeger(QStringLiteral("TUTAR "), odenen + QStringLiteral(" TL"))
        .etiketDeger(QStringLiteral("PROVİZYON NO"), metin(alan(QStringLiteral("ONAYKODU"))));

    // The instalment count is formatted as a cell value with "0" given to hucreMetni as its second
    // argument, not passed through metin.
    const QString taksit = ui::rapor::hucreMetni(alan(QStringLiteral("TAKSITSAYISI")), QStringLiteral("0"));
    const QString cumle =
        QStringLiteral("Bu işlem ile ") + odenen + QStringLiteral(" TL lik tutar ") + taksit +
        QStringLiteral(" Taksit ile ilgili cari tarafından ") + metin(alan(QStringLiteral("IPADRES"))) +
        QStringLiteral(" Ip Adresinden Bağlanılarak ") + QStringLiteral("ödenmiştir. ") +
        baslik.unvan.trimmed() + QStringLiteral(" 'deki hesabına alacak olarak kaydedilmiştir.");
    // Four units of space separate the labelled rows from the sentence paragraph.
    belge.bosluk(4).paragraf(cumle);
    return belge;
}

}  // namespace finance

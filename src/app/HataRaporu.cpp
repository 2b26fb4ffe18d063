/*
 * Builds the texts of the error report. hataAciklamasi prefixes an error text with a fixed heading
 * to form the description. hataRaporuSatirlari lays the HataRaporu fields and the customer out as
 * an HTML table, one list entry per line, with every field value escaped.
 */
#include "HataRaporu.h"

namespace app {

namespace {

// Starts each table row; shared by every row.
const QString kTr = QStringLiteral("<TR>");

QString html(const QString& text) {
    // For example "a<b" becomes "a&lt;b", so SQL in an error text stays text.
    return text.toHtmlEscaped();
}

}  // namespace

QString hataAciklamasi(const QString& hataMetni) {
    // Not escaped here; the description is escaped when it goes into the report.
    return QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") + hataMetni;
}

QStringList hataRaporuSatirlari(const HataRaporu& r, const HataRaporuMusterisi& m) {
    // Opening of the navy value cell, shared by the customer and version rows.
    const QString navyB = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
    const QString sonB = QStringLiteral("<b>");
    // Rows in order: program type, customer, version, date, title, class, sender, description.
    // Only the field values pass through html(); the fixed labels are literal markup.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>Tezgo Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        kTr,
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        navyB + html(m.company) + QStringLiteral(" Müşteri Ordavia<b>"),
        kTr,
        kTr,
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        navyB + html(m.cariKodu) + QStringLiteral(" - ") + html(m.cariisim) + sonB,
        kTr,
        kTr,
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        navyB + html(r.versiyon) + sonB,
        kTr,
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + html(r.zaman),
        kTr,
        QStringLiteral("<TD><b>Başlık<TD>"),
        html(r.baslik),
        kTr,
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        html(r.sinifAdi),
        kTr,
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        html(r.gonderen),
        kTr,
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        html(r.aciklama),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

}  // namespace app

// The statement print of a large dealer to PDF: CariHareketRaporu as the "Cari Hesap Yazdır"
// button builds it (ap_CariHareketDokumu, every row formatted, the report module's layout and
// pages) written by the report module, against painting the same formatted lines directly on a
// PDF writer, one text per cell and a new page when one is full (goal: ≤ 2×). Both read the rows
// through the same procedure call, so the difference is the report's layout and drawing.
//
// Usage: bench_statement_pdf [movements [rounds [folder]]]; 20,000 movements and 3 rounds unless
// told; with a folder the two PDFs stay there.
// Prints the figures only.
#include "BenchOrtak.h"
#include "app/TProperties.h"
#include "db/Tutar.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/ekstre/CariHareket.h"
#include "ui/core/Bicim.h"
#include "ui/report/RaporYazici.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kCustomer = QStringLiteral("120.99.999");

QString dayText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// A dealer with `count` movements this year: two invoices to a payment, amounts with kuruş.
void fill(embedded::EmbeddedDatabase& d, int count) {
    db::Database& n = d.native();
    db::TransactionGuard tx(n);
    n.execute(QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1) VALUES "
                             "(:C, 'BÜYÜK BAYİ OTOMOTİV A.Ş.', 'Sanayi Cad. 12', 'İSTANBUL', 'İkitelli', "
                             "'0212 000 00 00')"),
              {{QStringLiteral("C"), kCustomer}});
    const QDate yearStart(QDate::currentDate().year(), 1, 1);
    const int days = std::max(1, int(yearStart.daysTo(QDate::currentDate())) + 1);
    const QString movement = QStringLiteral(
        "INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, "
        "ALACAK, "
        "PLASIYER_KODU) VALUES (:C, :T, :V, :B, :A, :H, :BORC, :ALACAK, 'P01')");
    for (int k = 0; k < count; ++k) {
        const QDate day = yearStart.addDays(qint64(k) * days / count);
        const bool invoice = k % 3 != 2;
        n.execute(
            movement,
            {{QStringLiteral("C"), kCustomer},
             {QStringLiteral("T"), dayText(day)},
             {QStringLiteral("V"), dayText(day.addDays(invoice ? 60 : 0))},
             {QStringLiteral("B"),
              QStringLiteral("%1%2").arg(QLatin1Char(invoice ? 'F' : 'K')).arg(k, 8, 10, QLatin1Char('0'))},
             {QStringLiteral("A"), invoice ? QStringLiteral("Satış faturası") : QStringLiteral("Havale")},
             {QStringLiteral("H"), invoice ? QStringLiteral("B") : QStringLiteral("E")},
             {QStringLiteral("BORC"), invoice ? 100.0 + (k % 97) * 0.35 : 0.0},
             {QStringLiteral("ALACAK"), invoice ? 0.0 : 200.0 + (k % 89) * 0.7}});
    }
    tx.commit();
}

// The report module's way: the print as the button builds it, written as a PDF.
int reportPdf(db::Database& d, const app::TProperties& p, const QString& file) {
    const std::optional<ui::rapor::Belge> belge = finance::ekstre::CariHareketRaporu(d, p, kCustomer);
    if (!belge || !ui::rapor::pdfKaydet(*belge, file))
        return 0;
    return 1;
}

// The same lines painted straight on the PDF: the same procedure call and texts, fixed columns,
// a new page when the next line does not fit, the page number at the bottom.
int directPdf(db::Database& d, const QString& file) {
    db::ProcedureCall call(QStringLiteral("ap_CariHareketDokumu"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, kCustomer)
        .inOut(QStringLiteral("TBORC"), db::ParamType::Float, 0.0)
        .inOut(QStringLiteral("TALACAK"), db::ParamType::Float, 0.0)
        .inOut(QStringLiteral("CARIISIM"), db::ParamType::String, QString())
        .inOut(QStringLiteral("CARIADRES"), db::ParamType::String, QString())
        .inOut(QStringLiteral("CARIL"), db::ParamType::String, QString())
        .inOut(QStringLiteral("CARIILCE"), db::ParamType::String, QString())
        .inOut(QStringLiteral("CARITEL"), db::ParamType::String, QString());
    const db::ResultSet rs = d.callProcedure(call, 90);
    QPdfWriter pdf(file);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    const QRect body = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QRect area(0, 0, body.width(), body.height());
    const int line = p.fontMetrics().height() * 13 / 10;
    const qreal widths[] = {0.11, 0.12, 0.27, 0.11, 0.13, 0.13, 0.13};
    const QString format = QStringLiteral(",0.00;-,0.00");
    const auto money = [&](int r, const char* c) {
        return ui::BicimliSayi(db::Tutar::degerden(rs.at(r, rs.columnIndex(QLatin1String(c)))), format);
    };
    const auto date = [&](int r, const char* c) {
        return ui::BicimliTarih(db::variantToDateTime(rs.at(r, rs.columnIndex(QLatin1String(c)))));
    };
    int y = 0, page = 1;
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (y + line > area.height() - line) {
            p.drawText(area, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Sayfa %1").arg(page++));
            pdf.newPage();
            y = 0;
        }
        const QString cells[] = {date(r, "TARIH"),
                                 rs.at(r, rs.columnIndex(QStringLiteral("BELGE_NO"))).toString(),
                                 rs.at(r, rs.columnIndex(QStringLiteral("ACIKLAMA"))).toString(),
                                 date(r, "VADE_TARIHI"),
                                 money(r, "BORC"),
                                 money(r, "ALACAK"),
                                 money(r, "BAKIYE")};
        qreal x = 0;
        for (int c = 0; c < 7; ++c) {
            const qreal w = widths[c] * area.width();
            p.drawText(QRectF(x, y, w, line), (c >= 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       cells[c]);
            x += w;
        }
        y += line;
    }
    p.drawText(area, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Sayfa %1").arg(page));
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20000;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    // With a third argument the two PDFs are kept in that folder, to be looked at.
    QTemporaryDir temporary;
    const QDir dir(argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporary.path());
    QDir().mkpath(dir.path());
    embedded::EmbeddedDatabase d(embedded::EmbeddedFiles{dir.filePath(QStringLiteral("Sirket.db")),
                                                         dir.filePath(QStringLiteral("Netsis.db"))});
    d.open();
    fill(d, count);
    const app::TProperties properties(app::Installation(dir.path()), app::KurulumKimligi{});
    const QString a = dir.filePath(QStringLiteral("rapor.pdf")), b = dir.filePath(QStringLiteral("duz.pdf"));
    reportPdf(d, properties, a);  // warm-up
    directPdf(d, b);
    bench::Stats report, direct;
    report.decimals = direct.decimals = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        reportPdf(d, properties, a);
        report.add(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        directPdf(d, b);
        direct.add(double(t.nsecsElapsed()) / 1e6);
    }
    out << QStringLiteral("%1 hareket").arg(count) << Qt::endl;
    out << QStringLiteral("CariHareketRaporu → PDF").leftJustified(30) << report.line()
        << QStringLiteral(" (%1 KB)").arg(QFileInfo(a).size() / 1024) << Qt::endl;
    out << QStringLiteral("satırları doğrudan çizmek").leftJustified(30) << direct.line()
        << QStringLiteral(" (%1 KB)").arg(QFileInfo(b).size() / 1024) << Qt::endl;
    out << QStringLiteral("oran: p50 %1x (hedef ≤ 2x)")
               .arg(report.at(0.5) / std::max(1e-9, direct.at(0.5)), 0, 'f', 2)
        << Qt::endl;
    return 0;
}

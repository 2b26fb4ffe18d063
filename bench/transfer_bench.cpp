// "Netsis'e Aktar ve Yazdır" over 200 orders of 8 lines: the approval list's run (each order
// taken with its reserved number and committed, read, written into the ERP file through the
// kernel of its own connection, marked and committed; printing into a service that draws nothing) against the same reads and the same
// rows by plain prepared statements on one connection. The two work on two copies of the same files, order by order in turns;
// prints the per-order percentiles of both and their ratio (goal: ≤ 2× the statements).
//
// Usage: bench_transfer [folder [products]]. Without a folder everything happens in a temporary
// folder; the demo catalogue has 20,000 products unless told otherwise.
#include "BenchOrtak.h"
#include "DuzAktarim.h"

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/SqliteStatement.h"
#include "erp/GomuluKernel.h"
#include "orders/NetsisAktarim.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kOrders = 200;
constexpr int kLines = 8;


// 200 waiting orders of customers and products both sides know; gives their numbers.
QList<int> siparisleriYaz(db::Database& n) {
    db::TransactionGuard tx(n);
    const db::ResultSet cariler = n.query(
        QStringLiteral("SELECT c.CARI_KOD FROM TB_CARISABIT c JOIN erp.TBLCASABIT e ON e.CARI_KOD = c.CARI_KOD "
                       "ORDER BY c.CARI_KOD LIMIT 40"));
    const db::ResultSet urunler = n.query(
        QStringLiteral("SELECT s.STOK_KODU, s.SATIS_FIAT1 FROM TB_STOKSABIT s JOIN erp.TBLSTSABIT e ON e.STOK_KODU = "
                       "s.STOK_KODU WHERE s.SATIS_FIAT1 > 0 ORDER BY s.STOK_ID LIMIT 400"));
    QList<int> numaralar;
    for (int i = 0; i < kOrders; ++i) {
        const QString cari = cariler.at(i % cariler.rowCount(), 0).toString();
        n.execute(QStringLiteral("INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, SUBE_KODU, DEPO_KODU, SIPARIS_NOT, "
                                 "SEVKTIPI, SEVKFIRMA) VALUES (:C, :C, :S, 1, 'Ölçüm', 'BVAR', 'ARAS')"),
                  {{QStringLiteral("C"), cari}, {QStringLiteral("S"), i % 2}});
        const int no = n.query(QStringLiteral("SELECT MAX(SIPARIS_NO) FROM TB_SIPARIS")).at(0, 0).toInt();
        numaralar << no;
        for (int k = 0; k < kLines; ++k) {
            const int u = (i * kLines + k) % urunler.rowCount();
            const double fiyat = urunler.at(u, 1).toDouble();
            n.execute(QStringLiteral("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, "
                                     "BRUTFIYAT, NETFIYAT, ISK1, KDV_ORANI, DEPO_KODU) VALUES (:N, :R, :C, :S, :M, :B, "
                                     ":NF, 10, 20, 1)"),
                      {{QStringLiteral("N"), no},
                       {QStringLiteral("R"), k + 1},
                       {QStringLiteral("C"), cari},
                       {QStringLiteral("S"), urunler.at(u, 0)},
                       {QStringLiteral("M"), double(1 + k % 4)},
                       {QStringLiteral("B"), fiyat},
                       {QStringLiteral("NF"), fiyat * 0.9}});
        }
    }
    tx.commit();
    return numaralar;
}


}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir gecici;
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    try {
        bench::IkiKopya kopya(klasor, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20000);
        embedded::EmbeddedDatabase& program = *kopya.program;
        embedded::EmbeddedDatabase& duz = *kopya.duz;
        const QList<int> siparisler = siparisleriYaz(program.native());
        const QList<int> duzSiparisler = siparisleriYaz(duz.native());

        app::TProperties ayarlar{app::Installation(klasor), app::KurulumKimligi{}};
        app::TProgramUser kullanici;
        bench::aktarimAyarlari(program.native(), ayarlar, kullanici);
        bench::SessizPrompter prompter;
        bench::BosBaski baski;
        const QString erpDosyasi = kopya.programErp;
        orders::NetsisAktarim aktarim({program, prompter, ayarlar, kullanici,
                                       [erpDosyasi] { return erp::gomuluKernelOlustur(erpDosyasi); }, baski});
        bench::DuzYazici yazici(duz.sqliteHandle());

        bench::Stats yol, taban;
        for (int i = 0; i < kOrders; ++i) {
            QElapsedTimer t;
            t.start();
            if (aktarim.topluAktar({{siparisler[i], QStringLiteral("H")}}) != 1)
                throw std::runtime_error("sipariş aktarılamadı");
            yol.add(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            yazici.yaz(duzSiparisler[i]);
            taban.add(double(t.nsecsElapsed()) / 1e6);
        }
        out << "Netsis'e Aktar ve Yazdır: " << yol.line() << Qt::endl;
        out << "düz komutlar:            " << taban.line() << Qt::endl;
        out << QStringLiteral("oran: toplam %1×, p50 %2×, p95 %3×")
                   .arg(yol.total() / taban.total(), 0, 'f', 2)
                   .arg(yol.at(0.5) / taban.at(0.5), 0, 'f', 2)
                   .arg(yol.at(0.95) / taban.at(0.95), 0, 'f', 2)
            << Qt::endl;
        const int yazilan = program.native()
                                .query(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPATRA WHERE FISNO LIKE 'C%'"))
                                .at(0, 0)
                                .toInt();
        out << "ERP satırları: " << yazilan << " (beklenen " << kOrders * kLines << ")" << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hata: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}

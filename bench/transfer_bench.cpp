// "Netsis'e Aktar ve Yazdır" over 200 orders of 8 lines: the approval list's run (each order
// claimed, read, numbered, written into the ERP file, marked, committed; printing into a
// service that draws nothing) against the same rows written by plain prepared statements on
// one connection. The two work on two copies of the same files, order by order in turns;
// prints the per-order percentiles of both and their ratio (goal: ≤ 2× the statements).
//
// Usage: bench_transfer [folder]. Without a folder everything happens in a temporary folder.
#include "BenchOrtak.h"

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/procedures/SqliteStatement.h"
#include "erp/GomuluKernel.h"
#include "orders/NetsisAktarim.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kOrders = 200;
constexpr int kLines = 8;

struct BosBaski final : erp::BaskiServisi {
    void bas(const erp::BasilacakBelge&) override {}
};

struct SessizPrompter final : app::Prompter {
    void UyariGoster(const QString& text, int) override { QTextStream(stderr) << "uyarı: " << text << Qt::endl; }
    bool SorguOnay(const QString&) override { return true; }
    void PopupMessage(const QString&, const QString&) override {}
};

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

// The same work by hand: claim, read, number, header, lines, extra texts, mark, commit.
class DuzYazici final {
public:
    explicit DuzYazici(sqlite3* h)
        : m_h(h),
          m_sahiplen(h, QStringLiteral("UPDATE TB_SIPARIS SET AKTARAN = 'DESTEK' WHERE SIPARIS_NO = ?1 AND "
                                       "ONAYLANMIS = 'H' AND KILITLI = 'H'")),
          m_baslik(h, QStringLiteral("SELECT KAYIT_CARIKODU, SUBE_KODU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA FROM TB_SIPARIS "
                                     "WHERE SIPARIS_NO = ?1")),
          m_kalemler(h, QStringLiteral("SELECT STOK_KODU, MIKTAR, BRUTFIYAT, ISK1, KDV_ORANI, DEPO_KODU, SP_NOT FROM "
                                       "TB_SIPARISDETAY WHERE SIPARIS_NO = ?1 ORDER BY SIRA")),
          m_numara(h, QStringLiteral("UPDATE erp.TBLBELGENO SET SON_NUMARA = SON_NUMARA + 1 WHERE SUBE_KODU = ?1 AND "
                                     "BELGE_TIPI = 6 AND SERI = 'C' RETURNING SON_NUMARA")),
          m_numaraEkle(h, QStringLiteral("INSERT OR IGNORE INTO erp.TBLBELGENO (SUBE_KODU, BELGE_TIPI, SERI, SON_NUMARA) "
                                         "VALUES (?1, 6, 'C', 0)")),
          m_ust(h, QStringLiteral("INSERT INTO erp.TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, "
                                  "BRUTTUTAR, GENELTOPLAM, ACIKLAMA, FATKALEM_ADEDI) VALUES (?1, '6', ?2, ?3, ?4, ?5, ?6, "
                                  "?7, ?8)")),
          m_satir(h, QStringLiteral("INSERT INTO erp.TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, "
                                    "STRA_SIPKONT, STHAR_TARIH, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, "
                                    "DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, EKALAN1) VALUES (?1, ?2, ?3, '6', ?4, ?5, "
                                    "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?12, ?13)")),
          m_ek(h, QStringLiteral("INSERT INTO erp.TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8) "
                                 "VALUES (?1, '6', ?2, ?3, ?4, ?5, ?6)")),
          m_isaretle(h, QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E', ONAY_TARIH = datetime('now'), ENTEGRE = "
                                       "'E', ENTEGRE_NO = ?2, SIPARIS_YANIT = '' WHERE SIPARIS_NO = ?1")) {}

    void yaz(int no) {
        embedded::SqliteWriteTransaction tx(m_h);
        m_sahiplen.bindInt(1, no);
        m_sahiplen.step();
        m_sahiplen.reset();
        m_baslik.bindInt(1, no);
        m_baslik.step();
        const QString cari = m_baslik.text(0);
        const qint64 sube = m_baslik.integer(1);
        const QString not_ = m_baslik.text(2), sevk = m_baslik.text(3), firma = m_baslik.text(4);
        m_baslik.reset();
        m_numaraEkle.bindInt(1, sube);
        m_numaraEkle.step();
        m_numaraEkle.reset();
        m_numara.bindInt(1, sube);
        m_numara.step();
        const QString belgeNo = QStringLiteral("C%1").arg(m_numara.integer(0), 14, 10, QLatin1Char('0'));
        m_numara.reset();
        struct Satir {
            QString stok, not_;
            double miktar, brut, isk1, kdv;
            qint64 depo;
        };
        std::vector<Satir> satirlar;
        double brut = 0, net = 0;
        m_kalemler.bindInt(1, no);
        while (m_kalemler.step()) {
            satirlar.push_back({m_kalemler.text(0), m_kalemler.text(6), m_kalemler.number(1), m_kalemler.number(2),
                                m_kalemler.number(3), m_kalemler.number(4), m_kalemler.integer(5)});
            brut += satirlar.back().miktar * satirlar.back().brut;
            net += satirlar.back().miktar * satirlar.back().brut * (1 - satirlar.back().isk1 / 100);
        }
        m_kalemler.reset();
        const QString tarih = QDate::currentDate().toString(Qt::ISODate);
        m_ust.bindInt(1, sube);
        m_ust.bind(2, belgeNo);
        m_ust.bind(3, cari);
        m_ust.bind(4, tarih);
        m_ust.bind(5, brut);
        m_ust.bind(6, net * 1.2);
        m_ust.bind(7, QString::number(no));
        m_ust.bindInt(8, qint64(satirlar.size()));
        m_ust.step();
        m_ust.reset();
        int sira = 0;
        for (const Satir& s : satirlar) {
            m_satir.bindInt(1, sube);
            m_satir.bind(2, s.stok);
            m_satir.bind(3, belgeNo);
            m_satir.bindInt(4, ++sira);
            m_satir.bind(5, tarih);
            m_satir.bind(6, s.miktar);
            m_satir.bind(7, s.brut * (1 - s.isk1 / 100));
            m_satir.bind(8, s.brut);
            m_satir.bind(9, s.kdv);
            m_satir.bind(10, s.isk1 / 100000);
            m_satir.bindInt(11, s.depo);
            m_satir.bind(12, cari);
            m_satir.bind(13, s.not_);
            m_satir.step();
            m_satir.reset();
        }
        m_ek.bindInt(1, sube);
        m_ek.bind(2, belgeNo);
        m_ek.bind(3, cari);
        m_ek.bind(4, sevk);
        m_ek.bind(5, firma);
        m_ek.bind(6, not_.left(100));
        m_ek.step();
        m_ek.reset();
        m_isaretle.bindInt(1, no);
        m_isaretle.bind(2, belgeNo);
        m_isaretle.step();
        m_isaretle.reset();
        tx.commit();
    }

private:
    sqlite3* m_h;
    embedded::SqliteStatement m_sahiplen, m_baslik, m_kalemler, m_numara, m_numaraEkle, m_ust, m_satir, m_ek, m_isaretle;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir gecici;
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    try {
        // Two copies of the same demo: one for the program's run, one for the statements.
        QStringList kopyalar;
        for (const char* ad : {"program", "duz"}) {
            const QString k = QDir(klasor).filePath(QLatin1String(ad));
            QDir(k).removeRecursively();
            QDir().mkpath(k);
            embedded::demo::DemoOptions o;
            o.products = 20000;
            o.customers = 120;
            o.referenceDate = QDate::currentDate();
            embedded::demo::createDatabases(k, o);
            kopyalar << k;
        }
        const auto dosya = [](const QString& k, const char* ad) { return QDir(k).filePath(QLatin1String(ad)); };
        embedded::EmbeddedDatabase program({dosya(kopyalar[0], embedded::demo::kCompanyFileName),
                                            dosya(kopyalar[0], embedded::demo::kErpFileName)});
        embedded::EmbeddedDatabase duz({dosya(kopyalar[1], embedded::demo::kCompanyFileName),
                                        dosya(kopyalar[1], embedded::demo::kErpFileName)});
        program.open();
        duz.open();
        const QList<int> siparisler = siparisleriYaz(program.native());
        const QList<int> duzSiparisler = siparisleriYaz(duz.native());

        app::TProperties ayarlar{app::Installation(klasor), app::KurulumKimligi{}};
        ayarlar.AktarimSirketi = program.native().query(QStringLiteral("SELECT vtsunucu_dbase FROM tb_ayarlar")).at(0, 0).toString();
        ayarlar.SeriNo = QStringLiteral("C");
        app::TProgramUser kullanici;
        kullanici.KullaniciKodu = QStringLiteral("DESTEK");
        kullanici.TicarisetUser = QLatin1String(embedded::demo::kErpDestekKullanicisi);
        kullanici.TicarisetPassword = QLatin1String(embedded::demo::kErpDestekSifresi);
        SessizPrompter prompter;
        BosBaski baski;
        const QString erpDosyasi = dosya(kopyalar[0], embedded::demo::kErpFileName);
        orders::NetsisAktarim aktarim({program, prompter, ayarlar, kullanici,
                                       [erpDosyasi] { return erp::gomuluKernelOlustur(erpDosyasi); }, baski});
        DuzYazici yazici(duz.sqliteHandle());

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

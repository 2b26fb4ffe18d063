/*
 * IkiKopya builds two identical demos, so the program's transfer and the hand-written DuzYazici
 * each write to their own files. aktarimAyarlari points the settings and the user at the demo's
 * ERP company, and BosBaski and SessizPrompter keep printing and questions out of the timing.
 * DuzYazici prepares its nine statements once on a raw SQLite handle and reuses them for every
 * order. It resets each statement after stepping, so the next bind starts clean. Every statement
 * names the ERP tables through the schema erp, so the handle must have the ERP file attached under
 * that name.
 */
#pragma once
// What the order benchmarks share: a printer that draws nothing, a prompter that answers yes, and
// the transfer of one company order into the ERP by plain prepared statements on one connection.

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Tutar.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/SqliteStatement.h"
#include "embedded/demo/DemoGenerator.h"
#include "erp/Erp.h"

#include <QDir>

#include <memory>

#include <sqlite3.h>
#include <QDate>
#include <QTextStream>

#include <vector>

namespace bench {

// Two copies of the same demo in `klasor`: one for the program's run, one for the statements.
struct IkiKopya {
    // program serves the program's own transfer and duz serves the hand-written statements; the
    // constructor opens both at its end.
    std::unique_ptr<embedded::EmbeddedDatabase> program, duz;
    QString programErp;
    IkiKopya(const QString& klasor, int urunler) {
        QStringList kopyalar;
        for (const char* ad : {"program", "duz"}) {
            const QString k = QDir(klasor).filePath(QLatin1String(ad));
            // Each copy starts from an emptied folder, so nothing from an earlier run is left in
            // it.
            QDir(k).removeRecursively();
            QDir().mkpath(k);
            embedded::demo::DemoOptions o;
            o.products = urunler;
            o.customers = 120;
            o.referenceDate = QDate::currentDate();
            embedded::demo::createDatabases(k, o);
            kopyalar << k;
        }
        const auto dosya = [](const QString& k, const char* ad) { return QDir(k).filePath(QLatin1String(ad)); };
        programErp = dosya(kopyalar[0], embedded::demo::kErpFileName);
        program = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{dosya(kopyalar[0], embedded::demo::kCompanyFileName), programErp});
        duz = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
            dosya(kopyalar[1], embedded::demo::kCompanyFileName), dosya(kopyalar[1], embedded::demo::kErpFileName)});
        program->open();
        duz->open();
    }
};

// The transfer's settings and sales-support user on a demo: its ERP company, series C.
inline void aktarimAyarlari(db::Database& db, app::TProperties& ayarlar, app::TProgramUser& kullanici) {
    // Takes the first column of the first row of tb_ayarlar, so that table must hold at least one
    // row.
    ayarlar.AktarimSirketi = db.query(QStringLiteral("SELECT vtsunucu_dbase FROM tb_ayarlar")).at(0, 0).toString();
    ayarlar.SeriNo = QStringLiteral("C");
    kullanici.KullaniciKodu = QStringLiteral("DESTEK");
    kullanici.TicarisetUser = QLatin1String(embedded::demo::kErpDestekKullanicisi);
    kullanici.TicarisetPassword = QLatin1String(embedded::demo::kErpDestekSifresi);
}

// A print service that discards every document, so printing never enters the timing.
struct BosBaski final : erp::BaskiServisi {
    void bas(const erp::BasilacakBelge&) override {}
};

// Warnings go to standard error, every confirmation is answered yes and popups are dropped, so a
// run never waits for an answer.
struct SessizPrompter final : app::Prompter {
    void UyariGoster(const QString& text, int) override { QTextStream(stderr) << "uyarı: " << text << Qt::endl; }
    bool SorguOnay(const QString&) override { return true; }
    void PopupMessage(const QString&, const QString&) override {}
};


// The same work by hand on one connection: read the header with its customer card and the lines
// with their products and balances, number, take the order with that number, write the same
// header, line and extra-text rows the ERP writes, mark, commit. (The program commits the taking
// and the marking on their own and writes the ERP rows through the kernel's connection.)
class DuzYazici final {
public:
    // h must outlive the object. m_sahiplen claims only an order that is still 'H' and not locked,
    // and m_isaretle marks only an order in 'A' that carries the same transfer number. m_kalemler
    // gives as stock balance the sum of receipts minus issues, which is NULL for a product with no
    // TBLSTOKPH row.
    explicit DuzYazici(sqlite3* h)
        : m_h(h),
          m_sahiplen(h, QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'A', AKTARAN = 'DESTEK', AKTARIM_NO = ?2, "
                                       "AKTARIM_TARIH = datetime('now') WHERE SIPARIS_NO = ?1 AND ONAYLANMIS = 'H' "
                                       "AND KILITLI = 'H'")),
          m_baslik(h, QStringLiteral("SELECT s.KAYIT_CARIKODU, s.SUBE_KODU, s.SIPARIS_NOT, s.SEVKTIPI, s.SEVKFIRMA, "
                                     "c.PLASIYER_KODU, s.PLASIYERMI, s.PLASIYER_KODU, s.CARICARPAN, s.ISNAKLIYE, "
                                     "s.NAKLIYE_TUTAR, s.GENEL_ISK1O, s.BRUT_TOPLAM, s.KDV, s.GENEL_TOPLAM, c.KOSUL_KODU "
                                     "FROM TB_SIPARIS s JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU "
                                     "WHERE s.SIPARIS_NO = ?1")),
          m_kalemler(h, QStringLiteral("SELECT d.STOK_KODU, d.MIKTAR, d.BRUTFIYAT, d.ISK1, d.KDV_ORANI, d.DEPO_KODU, "
                                       "d.SP_NOT, st.STOK_ADI, st.BR1_PAYDA, (SELECT SUM(p.TOP_GIRIS_MIK - "
                                       "p.TOP_CIKIS_MIK) FROM erp.TBLSTOKPH p WHERE p.STOK_KODU = d.STOK_KODU), "
                                       "e.SATIS_FIAT1 FROM TB_SIPARISDETAY d JOIN TB_STOKSABIT st ON st.STOK_KODU = "
                                       "d.STOK_KODU JOIN erp.TBLSTSABIT e ON e.STOK_KODU = d.STOK_KODU "
                                       "WHERE d.SIPARIS_NO = ?1 ORDER BY d.SIRA")),
          m_numara(h, QStringLiteral("UPDATE erp.TBLBELGENO SET SON_NUMARA = SON_NUMARA + 1 WHERE SUBE_KODU = ?1 AND "
                                     "BELGE_TIPI = 6 AND SERI = 'C' RETURNING SON_NUMARA")),
          m_numaraEkle(h, QStringLiteral("INSERT OR IGNORE INTO erp.TBLBELGENO (SUBE_KODU, BELGE_TIPI, SERI, SON_NUMARA) "
                                         "VALUES (?1, 6, 'C', 0)")),
          m_ust(h, QStringLiteral("INSERT INTO erp.TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, "
                                  "BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, NAKLIYETUTAR, ACIKLAMA, ODEMEGUNU, ODEMETARIHI, "
                                  "KDV_DAHILMI, FATKALEM_ADEDI, KOSULKODU, PLA_KODU, PROJE_KODU, KAYITYAPANKUL, "
                                  "KAYITTARIHI, C_YEDEK1) VALUES (?1, '6', ?2, ?3, ?4, 2, ?5, ?6, ?7, ?8, 0, ?9, 0, NULL, "
                                  "'H', ?10, NULL, ?11, NULL, 'DESTEK', datetime('now'), NULL)")),
          m_satir(h, QStringLiteral("INSERT INTO erp.TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, "
                                    "STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_BF, STHAR_NF, "
                                    "STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, "
                                    "STRA_SATISK6, STHAR_DOVTIP, LISTE_NO, STHAR_DOVFIAT, STHAR_ODEGUN, VADE_TARIHI, "
                                    "DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU, PROJE_KODU, EKALAN1, "
                                    "STRA_SIPKONT, KOSULKODU) VALUES (?1, ?2, ?3, '6', ?4, ?4, 'C', 'H', ?5, ?6, ?7, ?8, "
                                    "?9, 0, 0, 0, 0, 0, 0, 0, ?10, 0, NULL, ?11, ?12, ?12, ?13, NULL, ?14, ?15, NULL)")),
          m_ek(h, QStringLiteral("INSERT INTO erp.TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4, "
                                 "ACIK5, ACIK6, ACIK7, ACIK8, ACIK9, ACIK10, ACIK11, ACIK12, ACIK13, ACIK14) VALUES (?1, "
                                 "'6', ?2, ?3, NULL, NULL, ?4, ?5, NULL, NULL, NULL, ?6, ?7, ?8, ?3, NULL, NULL, NULL)")),
          m_isaretle(h, QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E', ONAY_TARIH = datetime('now'), ENTEGRE = "
                                       "'E', ENTEGRE_NO = ?2, SIPARIS_YANIT = '', AKTARAN = 'DESTEK' "
                                       "WHERE SIPARIS_NO = ?1 AND ONAYLANMIS = 'A' AND AKTARIM_NO = ?2")) {}

    // Everything from numbering to marking runs inside the one write transaction and is committed
    // at the end. Only header columns 0 to 5 and 8 are read here, and column 8 is the customer's
    // price multiplier.
    void yaz(int no) {
        embedded::SqliteWriteTransaction tx(m_h);
        m_baslik.bindInt(1, no);
        m_baslik.step();
        const QString cari = m_baslik.text(0);
        const qint64 sube = m_baslik.integer(1);
        const QString not_ = m_baslik.text(2), sevk = m_baslik.text(3), firma = m_baslik.text(4);
        const QString plasiyer = m_baslik.text(5);
        const double carpan = m_baslik.number(8);
        m_baslik.reset();
        // Inserts the branch's number row at 0 only when it is missing, then increments it and
        // reads the result back through RETURNING, so a branch's first order gets number 1.
        m_numaraEkle.bindInt(1, sube);
        m_numaraEkle.step();
        m_numaraEkle.reset();
        m_numara.bindInt(1, sube);
        m_numara.step();
        // The document number is 'C' followed by the number padded to 14 digits: number 7 gives
        // C00000000000007.
        const QString belgeNo = QStringLiteral("C%1").arg(m_numara.integer(0), 14, 10, QLatin1Char('0'));
        m_numara.reset();
        // The claim is made before the lines are read. An order that is already claimed or locked
        // matches no row.
        m_sahiplen.bindInt(1, no);
        m_sahiplen.bind(2, belgeNo);
        m_sahiplen.step();
        m_sahiplen.reset();
        struct Satir {
            QString stok, not_;
            double miktar, brut, isk1, kdv, liste;
            qint64 depo;
        };
        std::vector<Satir> satirlar;
        db::Tutar brut, net, kdv;
        m_kalemler.bindInt(1, no);
        while (m_kalemler.step()) {
            // The braces follow the field order of Satir, not the column order: not_ comes from
            // column 6, liste from column 10 (SATIS_FIAT1) and depo from column 5.
            const Satir s{m_kalemler.text(0),   m_kalemler.text(6),    m_kalemler.number(1),  m_kalemler.number(2),
                          m_kalemler.number(3), m_kalemler.number(4), m_kalemler.number(10), m_kalemler.integer(5)};
            satirlar.push_back(s);
            // The gross amount is price times quantity, net takes off the line discount percent,
            // and VAT is charged on net. With price 10, quantity 3, discount 20 and VAT 18, this
            // gives gross 30, net 24 and VAT 4.32.
            const db::Tutar tutar = db::Tutar::ondaliktan(s.brut).carp(s.miktar);
            const db::Tutar satirNet = tutar.carp(1 - s.isk1 / 100);
            brut += tutar;
            net += satirNet;
            kdv += satirNet.carp(s.kdv / 100);
        }
        m_kalemler.reset();
        // A date at midnight, bound both as the header date and as both date columns of every
        // line.
        const QString tarih = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        m_ust.bindInt(1, sube);
        m_ust.bind(2, belgeNo);
        m_ust.bind(3, cari);
        m_ust.bind(4, tarih);
        // The discount column is gross minus net, and the grand total is net plus VAT. For the
        // example above these are 30, 6, 4.32 and 28.32.
        m_ust.bind(5, brut.ondalik());
        m_ust.bind(6, (brut - net).ondalik());
        m_ust.bind(7, kdv.ondalik());
        m_ust.bind(8, (net + kdv).ondalik());
        // The description holds the order number as text, and the line count is the number of
        // lines read.
        m_ust.bind(9, QString::number(no));
        m_ust.bindInt(10, qint64(satirlar.size()));
        m_ust.bind(11, plasiyer);
        m_ust.step();
        m_ust.reset();
        int sira = 0;
        for (const Satir& s : satirlar) {
            m_satir.bindInt(1, sube);
            m_satir.bind(2, s.stok);
            m_satir.bind(3, belgeNo);
            m_satir.bind(4, tarih);
            m_satir.bind(5, s.miktar);
            m_satir.bind(6, s.brut);
            // The net unit price after the line discount: 10 at 20 gives 8.
            m_satir.bind(7, s.brut * (1 - s.isk1 / 100));
            m_satir.bind(8, s.kdv);
            m_satir.bind(9, s.isk1 / 100000);
            // The ERP card's list price scaled by the customer multiplier taken from the header.
            m_satir.bind(10, s.liste * carpan);
            m_satir.bindInt(11, s.depo);
            m_satir.bind(12, cari);
            m_satir.bind(13, plasiyer);
            // An empty line note is stored as NULL, not as an empty string.
            m_satir.bind(14, s.not_.isEmpty() ? QVariant() : QVariant(s.not_));
            // Lines are numbered from 1 in SIRA order, the order of the line query.
            m_satir.bindInt(15, ++sira);
            m_satir.step();
            m_satir.reset();
        }
        m_ek.bindInt(1, sube);
        m_ek.bind(2, belgeNo);
        m_ek.bind(3, cari);
        m_ek.bind(4, sevk);
        m_ek.bind(5, firma);
        // The order note is split into pieces of up to 100 characters, so a 150-character note
        // yields 100 and 50 characters and nothing for the third piece.
        m_ek.bind(6, not_.mid(0, 100));
        m_ek.bind(7, not_.mid(100, 100));
        m_ek.bind(8, not_.mid(200, 100));
        m_ek.step();
        m_ek.reset();
        // The mark applies only while the order still carries this transfer number; the commit
        // then writes the claim, the ERP rows and the mark together.
        m_isaretle.bindInt(1, no);
        m_isaretle.bind(2, belgeNo);
        m_isaretle.step();
        m_isaretle.reset();
        tx.commit();
    }

private:
    // Not owned here; every statement below was prepared on this handle.
    sqlite3* m_h;
    embedded::SqliteStatement m_sahiplen, m_baslik, m_kalemler, m_numara, m_numaraEkle, m_ust, m_satir, m_ek, m_isaretle;
};


}  // namespace bench

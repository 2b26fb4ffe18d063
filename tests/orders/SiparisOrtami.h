/*
 * Builds the shared environment for the order tests. A temporary folder holds a company file and
 * an ERP file, opened together as one EmbeddedDatabase in which ERP tables are reached under the
 * erp schema. The constructor seeds customers, products, the ERP company, branches and a staff
 * login, then fills in settings and the logged-in user. Tests add orders with siparisEkle and read
 * results with deger and onay. ortam bundles the same database, prompter, settings, user and print
 * recorder for NetsisAktarim.
 */
#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "embedded/EmbeddedDatabase.h"
#include "erp/GomuluKernel.h"
#include "orders/NetsisAktarim.h"

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QCryptographicHash>

#include <memory>

// Keeps what the ERP's printer handed over.
struct KayitliBaski final : erp::BaskiServisi {
    // Each printed document is appended, so tests can inspect belgeler in print order.
    void bas(const erp::BasilacakBelge& belge) override { belgeler.push_back(belge); }
    std::vector<erp::BasilacakBelge> belgeler;
};

// A company database with its ERP file beside it: one customer card on both sides, three
// products, the ERP company "B2BSIRKET" with branches 0 and 1 (condition pricing on 1) and the
// staff login DESTEK / 1234. Orders are added by the tests.
struct SiparisOrtami {
    TempFolder dir;
    QString sirketDosyasi = dir.file(QStringLiteral("Sirket.db"));
    QString netsisDosyasi = dir.file(QStringLiteral("Netsis.db"));
    // Members initialise in declaration order, so dir and both file names are set before baglan
    // opens them here. Moving db above them would read them before they exist.
    std::unique_ptr<embedded::EmbeddedDatabase> db = baglan();
    ScriptedPrompter prompter;
    app::TProperties ayarlar{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser kullanici;
    KayitliBaski baski;

    SiparisOrtami() {
        // C1 has an empty KOSUL_KODU and C2 has K5.
        sql(QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU) VALUES "
                           "('C1', 'Birinci Oto', 'P01', ''), ('C2', 'İkinci Oto', 'P02', 'K5')"));
        // The third product is S3_K2 locally but S3 in the ERP table, so its codes differ between
        // the two sides.
        sql(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, ALIS_FIAT1, SATIS_FIAT1, BR1_PAYDA) VALUES "
                           "('S1', 'Rulman', 60, 100, 10), ('S2', 'Conta', 20, 50, 1), ('S3_K2', 'Kit', 10, 40, 1)"));
        sql(QStringLiteral("INSERT INTO erp.TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('C1', 'Birinci Oto'), "
                           "('C2', 'İkinci Oto')"));
        sql(QStringLiteral("INSERT INTO erp.TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, PAYDA_1) VALUES "
                           "('S1', 'Rulman', 100, 10), ('S2', 'Conta', 50, 1), ('S3', 'Kit', 40, 1)"));
        sql(QStringLiteral("INSERT INTO erp.TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'H'), (1, 'E')"));
        sql(QStringLiteral("INSERT INTO erp.TBLNETSISSIRKET (SIRKET_ADI, VT_KULLANICI) VALUES ('B2BSIRKET', 'WWHZPXWJ')"));
        sql(QStringLiteral("INSERT INTO erp.TBLNETSISSUBE (SUBE_KODU, UNVAN) VALUES (0, 'Merkez'), (1, 'Şube')"));
        // The stored digest is the hex SHA-256 of the salt "tuz" followed by the password "1234"
        // that the user fields below carry.
        const QString ozet = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayLiteral("tuz1234"), QCryptographicHash::Sha256).toHex());
        sql(QStringLiteral("INSERT INTO erp.TBLNETSISKULLANICI (KULLANICI, TUZ, SIFRE_OZETI) VALUES ('DESTEK', 'tuz', :O)"),
            {{QStringLiteral("O"), ozet}});
        ayarlar.AktarimSirketi = QStringLiteral("B2BSIRKET");
        ayarlar.SeriNo = QStringLiteral("B");
        ayarlar.SeriOtomatik = true;
        kullanici.KullaniciKodu = QStringLiteral("DESTEK");
        kullanici.TicarisetUser = QStringLiteral("DESTEK");
        kullanici.TicarisetPassword = QStringLiteral("1234");
    }

    std::unique_ptr<embedded::EmbeddedDatabase> baglan() const {
        auto d = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{sirketDosyasi, netsisDosyasi});
        d->open();
        return d;
    }

    void sql(const QString& metin, const db::Params& degerler = {}) { db->native().execute(metin, degerler); }
    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // rows.
    QVariant deger(const QString& metin, const db::Params& degerler = {}) {
        const db::ResultSet rs = db->native().query(metin, degerler);
        return rs.rowCount() > 0 ? rs.at(0, 0) : QVariant();
    }

    // A waiting order of C1 (or `cari`) with lines given as "stock:quantity:gross:isk1".
    int siparisEkle(const QStringList& satirlar, const QString& cari = QStringLiteral("C1"), int sube = 0,
                    const QString& not_ = {}) {
        sql(QStringLiteral("INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, SUBE_KODU, DEPO_KODU, SIPARIS_NOT, "
                           "SEVKTIPI, SEVKFIRMA, CARICARPAN) VALUES (:C, :C, :S, 1, :N, 'BVAR', 'ARAS', 1)"),
            {{QStringLiteral("C"), cari}, {QStringLiteral("S"), sube}, {QStringLiteral("N"), not_}});
        // The new number is taken as the largest in the table, which holds only while the insert
        // receives the highest SIPARIS_NO.
        const int no = deger(QStringLiteral("SELECT MAX(SIPARIS_NO) FROM TB_SIPARIS")).toInt();
        int sira = 0;
        for (const QString& s : satirlar) {
            // "S2:4:50:10" gives quantity 4, gross 50, ISK1 10 and a net of 50 × 0.9 = 45. Missing
            // parts read as empty, and so as 0.
            const QStringList p = s.split(QLatin1Char(':'));
            const double brut = p.value(2).toDouble(), isk1 = p.value(3).toDouble();
            // SIRA runs 1, 2, … in the given order, and every line gets VAT rate 20 and depot 1.
            sql(QStringLiteral("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, "
                               "NETFIYAT, ISK1, KDV_ORANI, DEPO_KODU) VALUES (:NO, :SIRA, :C, :STOK, :M, :B, :NF, :I1, 20, 1)"),
                {{QStringLiteral("NO"), no},
                 {QStringLiteral("SIRA"), ++sira},
                 {QStringLiteral("C"), cari},
                 {QStringLiteral("STOK"), p.value(0)},
                 {QStringLiteral("M"), p.value(1).toDouble()},
                 {QStringLiteral("B"), brut},
                 {QStringLiteral("NF"), brut * (1 - isk1 / 100)},
                 {QStringLiteral("I1"), isk1}});
        }
        return no;
    }

    // The file name is copied into the factory lambda so that the lambda does not capture this.
    orders::NetsisAktarim::Ortam ortam(db::Database& d) {
        const QString dosya = netsisDosyasi;
        return {d, prompter, ayarlar, kullanici, [dosya] { return erp::gomuluKernelOlustur(dosya); }, baski};
    }

    QString onay(int no) {
        return deger(QStringLiteral("SELECT ONAYLANMIS FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}})
            .toString();
    }
    // Counts ERP order headers whose ACIKLAMA holds the local order number as text.
    int erpSiparisSayisi(int no) {
        return deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPAMAS WHERE ACIKLAMA = :A"),
                     {{QStringLiteral("A"), QString::number(no)}})
            .toInt();
    }
};

/*
 * Shared set-up for the ERP tests. ErpDosyasi creates a temporary ERP file and fills it with the
 * rows needed to open a company. AcikSirket opens that file through an embedded kernel with
 * dogruGiris() and builds documents on it. Tests write set-up rows and read results through
 * ErpDosyasi's own connection while the kernel works on the same file.
 */
#pragma once

#include "app/QtPrinters.h"
#include "embedded/EmbeddedDatabase.h"
#include "erp/GomuluKernel.h"
#include "support/TempDir.h"

#include <QCryptographicHash>

#include <memory>

namespace erptest {

inline const QString kSirket = QStringLiteral("DEMO OTO");
inline const QString kVtKullanici = QStringLiteral("netsis");
inline const QString kKullanici = QStringLiteral("AHMET");
inline const QString kSifre = QStringLiteral("Gizli-1");

// Login fields that match the seeded rows: the company name, the database user, and the ERP user
// with kSifre on branch 0.
inline erp::SirketGirisi dogruGiris() {
    erp::SirketGirisi g;
    g.sirketAdi = kSirket;
    g.vtKullanici = kVtKullanici;
    g.vtSifre = QStringLiteral("vt");
    g.erpKullanici = kKullanici;
    g.erpSifre = kSifre;
    g.subeKodu = 0;
    return g;
}

// A fresh ERP file with one company (branch 0), one login, products A1 (100, VAT 20) and
// B2 (40, VAT 10), and customer C1 (30 days). `vt` stays open for set-up and checks.
struct ErpDosyasi {
    // Members are initialised in declaration order: dir before yol and yol before vt, because each
    // one uses the one before it.
    TempFolder dir;
    QString yol = dir.file(QStringLiteral("Netsis.db"));
    std::unique_ptr<embedded::EmbeddedDatabase> vt = [this] {
        // Only the second file slot is filled here, with the ERP file path.
        auto d = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{QString(), yol});
        d->open();
        return d;
    }();

    ErpDosyasi() {
        sql("INSERT INTO TBLNETSISSIRKET VALUES ('DEMO OTO', 'netsis')");
        sql("INSERT INTO TBLNETSISSUBE VALUES (0, 'Merkez')");
        // The stored digest is the hex SHA-256 of the value x1 followed by kSifre, so it must be
        // rebuilt if either of those changes.
        sql("INSERT INTO TBLNETSISKULLANICI VALUES ('AHMET', 'x1', :OZET)",
            {{QStringLiteral("OZET"),
              QString::fromLatin1(QCryptographicHash::hash(QByteArray(QByteArray("x1") + kSifre.toUtf8()),
                                                           QCryptographicHash::Sha256)
                                      .toHex())}});
        sql("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) VALUES "
            "('A1', 'FREN BALATASI', 100, 20), ('B2', 'YAĞ FİLTRESİ', 40, 10)");
        sql("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, VADE_GUNU) VALUES ('C1', 'Yılmaz Oto', 30)");
    }

    void sql(const char* metin, const db::Params& degerler = {}) {
        vt->native().execute(QString::fromUtf8(metin), degerler);
    }
    db::ResultSet oku(const QString& metin) { return vt->native().query(metin); }
    // The table name is pasted into the SQL text, so say is only fed literal table names.
    int say(const char* tablo) {
        return oku(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QLatin1String(tablo))
            .integer(QStringLiteral("N"));
    }
};

// The file, its kernel and the company opened with the right login.
struct AcikSirket {
    // Declaration order matters here too: kernel needs dosya.yol and sirket needs kernel.
    // Destruction runs the other way, so the company goes first and the file last.
    ErpDosyasi dosya;
    std::unique_ptr<erp::Kernel> kernel = erp::gomuluKernelOlustur(dosya.yol);
    std::unique_ptr<erp::Sirket> sirket = kernel->sirketAc(dogruGiris());

    // Every document is prepared with hazirla(false), customer C1 and a fixed date, and the dates
    // in the expected rows follow from that date.
    std::unique_ptr<erp::Belge> belge(erp::BelgeTuru tur = erp::BelgeTuru::MusteriSiparisi) {
        auto b = kernel->yeniBelge(*sirket, tur);
        b->hazirla(false);
        b->baslik().cariKodu = QStringLiteral("C1");
        b->baslik().tarih = QDate(2026, 3, 2);
        return b;
    }

    // Two lines: A1 2 × 100 less 10 % and 5 % (net 85.5, VAT 20) and B2 3 × 40 at a given net
    // price of 35 (VAT 10); 15.50 shipping and two extra texts.
    std::unique_ptr<erp::Belge> ornekSiparis(erp::BelgeTuru tur = erp::BelgeTuru::MusteriSiparisi) {
        // Worked values: 2 × 100 less 10 % and 5 % gives 171, and B2's 3 × 35 gives 105.
        auto b = belge(tur);
        erp::BelgeBasligi& h = b->baslik();
        h.aciklama = QStringLiteral("SIP-000123");
        h.plasiyerKodu = QStringLiteral("PK1");
        h.projeKodu = QStringLiteral("PRJ");
        h.evetHayir = QStringLiteral("E");
        h.nakliyeTutari = db::Tutar::ondaliktan(15.5);
        h.acik(1) = QStringLiteral("Teslim: depo");
        h.acik(14) = QStringLiteral("son");
        erp::Kalem& a = b->kalemEkle(QStringLiteral("A1"));
        a.miktar = 2;
        a.brutFiyat = db::Tutar::ondaliktan(100);
        a.kdvOrani = 20;
        a.iskonto = {10, 5, 0, 0, 0, 0};
        a.depoKodu = 1;
        a.ekAciklama = QStringLiteral("Acil");
        // These extra fields come back as STHAR_DOVTIP, LISTE_NO and STHAR_DOVFIAT on the saved
        // line.
        a.tamsayiAlan1 = 1;
        a.tamsayiAlan2 = 3;
        a.tutarAlan = db::Tutar::ondaliktan(95.5);
        a.odemeGunu = 30;
        a.vadeTarihi = QDate(2026, 4, 1);
        erp::Kalem& k = b->kalemEkle(QStringLiteral("B2"));
        k.miktar = 3;
        k.brutFiyat = db::Tutar::ondaliktan(40);
        k.netFiyat = db::Tutar::ondaliktan(35);
        k.kdvOrani = 10;
        return b;
    }
};

}  // namespace erptest

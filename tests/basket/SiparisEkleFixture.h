/*
 * Fixture for add-to-basket tests. It is built on the catalogue's test company database, with its
 * settings and customer user and a scripted prompter. A TStokBilgi and a SiparisEkleIslemi are
 * each given a lambda that returns the database. bilgi is declared before islem, so it is built
 * first and can be handed to it. Helpers seed products, pending orders and an earlier basket line.
 * satirlar reads one stock code's tb_sepet lines back in inckeyno order. form fetches a product
 * into bilgi and then builds the dialog's form on it.
 */
#pragma once

#include "basket/SiparisEkleIslemi.h"
#include "catalog/KatalogLogicFixture.h"
#include "basket/TStokBilgi.h"

#include <QList>

namespace sepettest {

// One row of ap_StokBilgiGetir's test table.
struct Urun {
    // Defaults give a product whose list price is 100, net price 80 and VAT-included price 96;
    // tests override single fields.
    const char* kod = "6204";
    const char* ad = "Rulman 6204";
    double liste = 100;
    double net = 80;
    double kdvli = 96;
    const char* durum = "1VAR";
    int fabrika = 0;
    int min = 1;
    int kisit = 0;
    const char* birim = "ADET";
    int koli = 1;
    int img = 0;
    const char* uyari = "";
};

// A basket line as tb_sepet holds it.
struct SepetSatiri {
    int inckeyno = 0;
    QString cariKodu;
    double miktar = 0;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    double cepIsk = 0;
    QString kayitId;
    QString spNot;
    double ozelFiyat = 0;
};

// The catalogue's small company database, one customer (or representative) and the add-to-basket
// entry over the shared stock information; the dialog is a script the test gives.
struct SepetFixture {
    katalogtest::KatalogDb vt;
    app::TProperties props = katalogtest::ayarlar();
    app::TProgramUser user = katalogtest::musteri();
    ScriptedPrompter prompter;
    basket::TStokBilgi bilgi{[this]() -> db::Database& { return *vt.db; }, user, prompter};
    basket::SiparisEkleIslemi islem{[this]() -> db::Database& { return *vt.db; }, props, user, prompter,
                                    bilgi};

    void urun(const Urun& u) {
        // The INSERT names no columns, so the bound values must follow T_STOKBILGI's column order.
        // Two of the values are fixed literals, not Urun fields.
        vt.db->native().execute(
            QStringLiteral(
                "INSERT INTO T_STOKBILGI VALUES (:K, :A, :L, :N, :KN, :D, '1VAR', '2KRT', :F, :MIN, "
                ":KISIT, :B, :KOLI, :IMG, :U)"),
            {{QStringLiteral("K"), QString::fromUtf8(u.kod)},
             {QStringLiteral("A"), QString::fromUtf8(u.ad)},
             {QStringLiteral("L"), u.liste},
             {QStringLiteral("N"), u.net},
             {QStringLiteral("KN"), u.kdvli},
             {QStringLiteral("D"), QString::fromUtf8(u.durum)},
             {QStringLiteral("F"), u.fabrika},
             {QStringLiteral("MIN"), u.min},
             {QStringLiteral("KISIT"), u.kisit},
             {QStringLiteral("B"), QString::fromUtf8(u.birim)},
             {QStringLiteral("KOLI"), u.koli},
             {QStringLiteral("IMG"), u.img},
             {QStringLiteral("U"), QString::fromUtf8(u.uyari)}});
    }

    void bekleyenSiparis(const char* stok, double miktar) {
        // The pending quantity is recorded for the fixture's current customer.
        vt.db->native().execute(QStringLiteral("INSERT INTO T_BEKLEYEN VALUES (:S, :C, :M)"),
                                {{QStringLiteral("S"), QString::fromUtf8(stok)},
                                 {QStringLiteral("C"), user.CariKodu},
                                 {QStringLiteral("M"), miktar}});
    }

    // A line written by user P7 earlier.
    void sepeteKoy(const char* stok, double miktar) {
        // plasiyermi, plasiyer_kodu and terminal_no are left out, so they take the table's
        // defaults. The discount, record id, note and special price are fixed, so tests can check
        // what is kept or replaced.
        vt.db->execute(
            QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, kayit_id, "
                           "sp_not, OZELFIYAT) VALUES (:C, :S, :M, 4, 'P7', 'acil', 12.5)"),
            {{QStringLiteral("C"), user.CariKodu},
             {QStringLiteral("S"), QString::fromUtf8(stok)},
             {QStringLiteral("M"), miktar}});
    }

    QList<SepetSatiri> satirlar(const char* stok) {
        db::ResultSet rs = vt.db->query(
            QStringLiteral(
                "SELECT inckeyno, cari_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, "
                "kayit_id, sp_not, OZELFIYAT FROM tb_sepet WHERE stok_kodu = :S ORDER BY inckeyno"),
            {{QStringLiteral("S"), QString::fromUtf8(stok)}});
        QList<SepetSatiri> out;
        // Each row becomes one SepetSatiri, its fields filled in the struct's declaration order.
        for (; !rs.atEnd(); rs.next())
            out.append({rs.integer(QStringLiteral("inckeyno")), rs.text(QStringLiteral("cari_kodu")),
                        rs.number(QStringLiteral("miktar")), rs.text(QStringLiteral("plasiyermi")),
                        rs.text(QStringLiteral("plasiyer_kodu")), rs.integer(QStringLiteral("terminal_no")),
                        rs.number(QStringLiteral("cep_isk")), rs.text(QStringLiteral("kayit_id")),
                        rs.text(QStringLiteral("sp_not")), rs.number(QStringLiteral("OZELFIYAT"))});
        return out;
    }

    // The dialog's form for a product as the entry hands it over, the product fetched; prepared
    // as when the dialog is shown, unless the dialog itself is to do it.
    std::unique_ptr<basket::SiparisEkleFormu> form(const char* stok, const char* yer = "liste",
                                                   basket::SonucGridiBilgisi grid = {}, bool hazirla = true) {
        // StokKodu and GonderimYeri are set before BilgiGetir, so the fetch uses them. With
        // hazirla false, preparing the form is left to the dialog.
        bilgi.StokKodu = QString::fromUtf8(stok);
        bilgi.GonderimYeri = QString::fromUtf8(yer);
        bilgi.BilgiGetir();
        auto f = std::make_unique<basket::SiparisEkleFormu>(*vt.db, props, user, prompter, bilgi, grid);
        if (hazirla)
            f->hazirla();
        return f;
    }
};

}  // namespace sepettest

#pragma once

#include "app/Prompter.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <QString>

#include <array>
#include <functional>

namespace orders {

// The customer's current balance: debit and credit totals and their difference without sign.
struct BakiyeBilgisi {
    db::Tutar borc, alacak, bakiye;
};

// The margin grade of an order from its net and purchase totals: "A" above 30 %, down to "H" for
// no margin. An order whose net total is 0 has no margin and gets "H".
QString puanNotu(db::Tutar netToplam, db::Tutar alisToplam);

// The factor the three general discounts leave of an amount.
double genelIskontoCarpani(double g1, double g2, double g3);

// The header totals written back after a line change.
struct AltToplamlar {
    db::Tutar brut, iskonto, kdv, genelToplam;
    db::Tutar genelIsk1t, genelIsk2t, genelIsk3t;
};
// From the line sums of the totals statement and the general rates: the general discount
// amounts fall one after the other on what the line discounts left.
AltToplamlar altToplamlariHesapla(db::Tutar brut, db::Tutar iskonto, db::Tutar kdv, db::Tutar satirIskonto,
                                  double g1, double g2, double g3);

// One order line's new quantity and discounts.
struct SatirDegisikligi {
    qint64 incKeyNo = 0;
    double miktar = 0;
    std::array<double, 6> iskonto{};
};

// One company order as the detail window shows and changes it: header, lines, balance, grade.
// Every change is written at once; nothing waits to be saved.
class SiparisDetayi final {
public:
    SiparisDetayi(db::Database& db, app::Prompter& prompter);

    // Reads header and lines. True only when the order has lines; then the branch, the balance
    // and the grade are known too. An error is told ("Sipariş Açılamadı : ...") and gives false.
    bool SiparisYukle(int siparisNo);

    int siparisNo() const { return m_siparisNo; }
    int fSubeKodu() const { return m_subeKodu; }
    // The header row (empty before a load) and the lines.
    const db::ResultSet& baslik() const { return m_baslik; }
    bool baslikVar() const { return m_baslik.rowCount() > 0; }
    const db::ResultSet& kalemler() const { return m_kalemler; }
    const BakiyeBilgisi& bakiye() const { return m_bakiye; }
    const QString& puan() const { return m_puan; }

    void baslikYenile();
    void kalemleriYenile();
    BakiyeBilgisi GetBakiye();
    QString PuanHesapla();
    // Recomputes the header totals from the lines and writes them into the order.
    void actAltHesap();

    // "Satir Sil": asks, deletes, then reopens the lines and the totals (also when the delete
    // fails: the error goes on to the caller) and, unless it failed, the grade.
    void satirSil(qint64 incKeyNo);
    // The line dialog's "Güncelle": one transaction; a failure is rolled back and told.
    bool satirGuncelle(const SatirDegisikligi& degisiklik);
    // After the line dialog, whatever it did.
    void satirDegistiktenSonra();

    // "Muhasebe Onay": nothing unless the approval is still "H"; `yaslandirma` shows the
    // customer's ageing first when set. True when the approval was written (the window closes).
    bool muhasebeOnayla(const QString& kullaniciKodu, const std::function<void()>& yaslandirma);
    // "Siparişi Sil": the order stays, marked cancelled. True when it was (the window closes).
    bool siparisiSil(const QString& kullaniciKodu);

private:
    db::Database& m_db;
    app::Prompter& m_prompter;
    int m_siparisNo = 0;
    int m_subeKodu = 0;
    db::ResultSet m_baslik;
    db::ResultSet m_kalemler;
    BakiyeBilgisi m_bakiye;
    QString m_puan;
};

}  // namespace orders

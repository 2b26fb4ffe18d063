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
// amounts fall one after the other on what the line discounts left. The statement's VAT is the
// exact VAT of the lines' net amounts; it is rounded here once, to the kuruş.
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
    // Recomputes the header totals from the lines and writes them into the order, while the
    // order may still be changed (otherwise it leaves them as they are).
    void actAltHesap();

    // Why the order cannot be changed any more: in the ERP or on its way there, cancelled, or
    // locked since the window opened. Read from the database, not from the loaded header.
    enum class Engel { Yok, Aktarilmis, Aktariliyor, Iptal, Kilitli, Bulunamadi };
    Engel degisiklikEngeli();
    // Tells the user why the order cannot be changed; true when it can.
    bool degistirilebilirMi();

    // "Satir Sil": asks, then deletes the line and rewrites the totals in one transaction
    // (refused with a message when the order can no longer be changed), reopens the lines and
    // the header and, unless the delete failed, the grade. A failure leaves line and totals as
    // they were and goes on to the caller.
    void satirSil(qint64 incKeyNo);
    // The line dialog's "Güncelle": the line and the totals in one transaction; a failure is
    // rolled back and told.
    bool satirGuncelle(const SatirDegisikligi& degisiklik);
    // After the line dialog, whatever it did.
    void satirDegistiktenSonra();

    // "Muhasebe Onay": nothing unless the approval is still "H"; `yaslandirma` shows the
    // customer's ageing first when set. True when the approval was written (the window closes).
    bool muhasebeOnayla(const QString& kullaniciKodu, const std::function<void()>& yaslandirma);
    // "Siparişi Sil": the order stays, marked cancelled. Only a waiting or failed, unlocked order
    // is; otherwise the user is told why. True when it was (the window closes).
    bool siparisiSil(const QString& kullaniciKodu);

private:
    // The first statement of a change's transaction: takes the write lock and tells whether the
    // order may be changed.
    Engel degisiklikIcinAl();
    void engeliBildir(Engel engel, bool iptal);
    // Computes and writes the totals; the caller holds the transaction.
    void altToplamlariYaz();
    // Reopens lines and header after a failure without letting a second error hide the first.
    void sessizYenile();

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

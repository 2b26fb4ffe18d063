#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "erp/Erp.h"
#include "orders/NetsisYardimcilari.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace orders {

class SiparisDetayi;

// What the detail window's transfer takes from its boxes. `belgeNo` comes back with the number
// the order got, also when the transfer failed after the document had one.
struct DetayAktarimGirdisi {
    QString belgeNo;
    QString seri;
    QDate tarih;
    QString cevap;
    bool basim = false;
    QString secilenPlasiyer;
    // Shows the number as soon as the ERP gave it, before the messages and the printout.
    std::function<void(const QString&)> numaraGoster;
    // Set once the order is in the ERP and the waybill offer was taken: the window closes even
    // when the merge window fails.
    bool kapat = false;
};

enum class DetayAktarimSonucu {
    Kal,         // stopped; the window stays as it is
    NumaraOdak,  // the number box needs 15 characters: the focus goes there
    Kapat,       // the window closes
};

// One row of the approval list picked for the main window's run.
struct SecilenSiparis {
    int siparisNo = 0;
    QString kilitli;
};

// Writes company orders into the ERP as customer orders and marks them transferred, each order
// at most once. The steps, each committed on its own:
//   1. the order is taken for the transfer: "H" becomes "A" (in transfer) with the ERP number
//      reserved for it (typed, or the series' next one), who took it and when;
//   2. the ERP document is written under that number (the ERP refuses a number twice);
//   3. the order is marked transferred ("E") with that number.
// A run cut anywhere leaves the order in "A" with its number; the next run looks the number up in
// the ERP and marks the order when the document there is this order's (customer, description and
// lines), writes it when there is none, and stops with a message when it differs. While an order
// is in "A" nothing else changes, cancels or takes it. Errors reach the caller as AktarimHatasi
// with the text the user is shown.
class NetsisAktarim final {
public:
    struct Ortam {
        db::Database& db;
        app::Prompter& prompter;
        const app::TProperties& ayarlar;
        const app::TProgramUser& kullanici;
        KernelUretici kernelUretici;
        erp::BaskiServisi& baski;
    };
    explicit NetsisAktarim(Ortam ortam);

    // The detail window's "Netsis'e Aktar" for the order it shows.
    DetayAktarimSonucu detaydan(SiparisDetayi& detay, DetayAktarimGirdisi& girdi);

    // The approval list's "Netsis'e Aktar ve Yazdır" for the selected rows, after the caller
    // asked. `ilerleme(n, toplam)` runs before each order. Gives the number of orders written.
    int topluAktar(const QList<SecilenSiparis>& secilenler, const std::function<void(int, int)>& ilerleme = {});

    bool SiparisBeklemedeMi(int siparisNo);
    // Whether a run was cut while the order was in transfer ("A").
    bool aktarimdaMi(int siparisNo);

    // Runs after a transfer from the detail window when the user wants the order on a waybill.
    void setIrsaliyeTeklifi(std::function<void(const QString& cariKodu)> teklif) { m_irsaliyeTeklifi = std::move(teklif); }

private:
    struct Secenek {
        QString belgeNo;
        QString seri;
        QDate tarih;
        QString cevap;
        bool basim = false;
        bool basariMesaji = false;
        bool kilitKontrolu = false;
        QString secilenPlasiyer;
        std::function<void(const QString&)> numaraGoster;
    };
    // Atlandi: not there, or locked (the list's run goes on); Aktarilmis: no longer waiting;
    // Durdu: the ERP could not be opened (the user has been told).
    enum class Sonuc { Aktarildi, Aktarilmis, Atlandi, Durdu };
    Sonuc aktar(int siparisNo, Secenek& secenek);
    // Writes the document under the reserved number; a refusal is looked into before it goes on.
    void belgeYaz(NetsisBaglantisi& netsis, int siparisNo, const db::ResultSet& baslik, const db::ResultSet& kalemler,
                  const Secenek& s);
    // What the ERP holds under the number decides: true when the document is still to be written.
    bool erpKaydinaBak(NetsisBaglantisi& netsis, int siparisNo, const QString& cariKodu, const db::ResultSet& kalemler,
                       const QString& belgeNo);
    // Another document under the number: the order gives its reservation up. This order's
    // document with other lines: the order is set failed and the difference thrown.
    void uyusmazligiKaydet(const ErpSiparisKarsilastirmasi& k, int siparisNo, const QString& belgeNo);
    erp::SirketGirisi sirketGirisi(int subeKodu) const;

    Ortam m_ortam;
    std::function<void(const QString&)> m_irsaliyeTeklifi;
};

}  // namespace orders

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

// Writes company orders into the ERP as customer orders and marks them transferred. Each order
// is one unit: it is taken for the transfer inside a company transaction, written to the ERP
// (or found there from a run that could not finish), marked, and committed; any failure leaves
// no ERP document and the order waiting. Errors reach the caller as AktarimHatasi with the
// text the user is shown.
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

    // Runs after a transfer from the detail window when the user wants the order on a waybill.
    void setIrsaliyeTeklifi(std::function<void(const QString& cariKodu)> teklif) { m_irsaliyeTeklifi = std::move(teklif); }

private:
    struct Secenek {
        QString belgeNo;
        bool otomatikNumara = false;
        QString seri;
        QDate tarih;
        QString cevap;
        bool basim = false;
        bool basariMesaji = false;
        bool kilitKontrolu = false;
        QString secilenPlasiyer;
        std::function<void(const QString&)> numaraGoster;
    };
    enum class Sonuc { Aktarildi, Aktarilmis, Durdu };
    Sonuc aktar(const db::ResultSet& baslik, const db::ResultSet& kalemler, Secenek& secenek);
    erp::SirketGirisi sirketGirisi(int subeKodu) const;

    Ortam m_ortam;
    std::function<void(const QString&)> m_irsaliyeTeklifi;
};

}  // namespace orders

#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace basket {

// The stock information of one product for the customer being served. One instance lives with
// the main window and is reused for every product: the caller sets StokKodu and GonderimYeri,
// and each operation overwrites only its own fields, so the rest stays from the last product.
class TStokBilgi final {
public:
    // The company connection is asked for at each call: the object exists before the login
    // opens it. The user and the prompter must outlive the object.
    TStokBilgi(std::function<db::Database&()> dbSirket, const app::TProgramUser& user,
               app::Prompter& prompter);

    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    qint32 FabrikaDurum = 0;
    qint32 MinSiparis = 0;
    bool Yeni = false;
    qint32 Image = 0;
    qint32 KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    qint32 IskontoKisit = 0;
    qint32 KayitNumarasi = 0;
    QString GonderimYeri;  // "liste" or "sepet"
    QString SatirNot;
    QString Uyari;
    double OzelFiyat = 0;

    // Product data for the customer (ap_StokBilgiGetir); no row changes nothing.
    void BilgiGetir();
    // Whether the product is already in the customer's basket, and that line's values. From a
    // product list ("liste") an existing line is announced first.
    void SepetKotrol();
    // Open order quantity of this product for `sCariKod`; 0 when there is no row.
    double SiparisKontrol(const QString& sCariKod);

private:
    std::function<db::Database&()> m_db;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
};

}  // namespace basket

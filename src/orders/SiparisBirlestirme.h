#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"
#include "erp/Erp.h"
#include "orders/NetsisYardimcilari.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace orders {

// Open lines of the ERP's customer orders put on one ERP waybill: the lines of an order or of a
// customer (all of them, or those a shipment request waits for), the quantities the stock
// allows, and the waybill written as one unit with the requests it ships closed.
class SiparisBirlestirme final {
public:
    struct Ortam {
        db::Database& dbSirket;
        // The ERP company database, connected when needed; null when it cannot be (the user
        // has been told).
        std::function<db::Database*()> dbNetsis;
        app::Prompter& prompter;
        const app::TProperties& ayarlar;
        const app::TProgramUser& kullanici;
        KernelUretici kernelUretici;
        erp::BaskiServisi& baski;
        // Prints the order control sheet of a saved waybill (number, customer).
        std::function<void(const QString& irsaliyeNo, const QString& cariKodu)> kontrolFisi;
    };
    explicit SiparisBirlestirme(Ortam ortam);

    // The branches of "Şube Kodu".
    QStringList SubeListesiDoldur();

    // Leaving "Sipariş No": the customer of the ERP order, empty when there is none.
    QString siparisNoKontrol(const QString& siparisNo);
    // Leaving "Cari Kodu": whether the customer exists; his condition flag and representative
    // are kept for the waybill.
    bool cariKontrol(const QString& cariKodu);

    enum class Getir { Listelendi, CariOdak, Durdu };
    // "Stokları Getir".
    Getir stoklariGetir(const QString& siparisNo, const QString& cariKodu, bool bakiyeIslemleri, int subeKodu);
    bool listeAcik() const { return m_listeAcik; }
    void listeyiKapat();
    const db::ResultSet& liste() const { return m_liste; }
    // The net amount of the selected rows ("Seçilenlerin Tutarı : ").
    db::Tutar seciliTutar(const QList<int>& satirlar) const;
    static QString tutarMetni(db::Tutar tutar);
    const app::TProperties& ayarlar() const { return m_ortam.ayarlar; }

    struct IrsaliyeGirdisi {
        QString cariKodu;
        QString irsaliyeNo;
        QString seri;
        QDate tarih;
        bool basim = false;
        bool bakiyeIslemleri = false;
        int subeKodu = 0;
        QList<int> secili;  // rows of the list, in the order the list holds the selection
        std::function<void(const QString&)> numaraGoster;
    };
    // Where the window goes on: Dur keeps it as it is (a check told the user why), Yok resets
    // it (the waybill was attempted), the others put the focus into that box.
    enum class Odak { Yok, Dur, SiparisNo, CariKodu, IrsaliyeNo };
    // "İrsaliye Oluştur". Stops with the box to focus or after telling the user; errors reach
    // the caller as AktarimHatasi ("Netsis Uyari Mesajı: ...") with nothing written.
    Odak irsaliyeOlustur(IrsaliyeGirdisi& girdi);

    // A failed customer check and every attempt forget the customer's pricing flag and representative.
    void cariyiUnut();
    // Finishes the company-side steps of waybills a cut run left (see IrsaliyeAdimlari).
    int yarimKalanlariTamamla();

private:
    db::Database* listeBaglantisi() const;
    static db::ResultSet depoStoguylaKes(db::Database& baglanti, db::ResultSet liste);
    // The first selected line whose warehouse stock the lines before it used up; empty when all fit.
    QString stokYetmeyenSatir(const QList<int>& satirlar) const;
    void ekMetinleriOku();

    Ortam m_ortam;
    db::ResultSet m_liste;
    bool m_listeAcik = false;
    bool m_listeNetsiste = false;
    std::optional<std::array<QString, 14>> m_ekMetinler;
    bool m_iskosul = false;
    QString m_cariPlasiyeri;
};

}  // namespace orders

#pragma once

#include "app/Prompter.h"
#include "db/ResultSet.h"
#include "erp/Erp.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace orders {

// An error of the transfer with the text the user is shown ("Netsis Uyari Mesajı: ...").
class AktarimHatasi final : public std::runtime_error {
public:
    explicit AktarimHatasi(const QString& metin) : std::runtime_error(metin.toStdString()), m_metin(metin) {}
    const QString& metin() const { return m_metin; }

private:
    QString m_metin;
};

// The text of any error met while talking to the ERP or the company database.
QString hataMetni(const std::exception& e);

// The ERP's stock code of a catalogue code: the part before the first "_K".
QString ReelCode(const QString& stokKodu);

using KernelUretici = std::function<std::unique_ptr<erp::Kernel>()>;

// The ERP kernel and company of one piece of work. Both are closed when it ends, however it
// ends; a failure to create either is told to the user here and the work stops.
class NetsisBaglantisi final {
public:
    NetsisBaglantisi(KernelUretici uretici, app::Prompter& prompter);
    ~NetsisBaglantisi();
    NetsisBaglantisi(const NetsisBaglantisi&) = delete;
    NetsisBaglantisi& operator=(const NetsisBaglantisi&) = delete;

    // "NetopenX ayarları bulunamıyor..." on failure.
    bool KernelCreate();
    // "Netsis Hata : ..." on failure; there is then no company to call into.
    bool SirketCreate(const erp::SirketGirisi& giris);
    void SirketClose();
    void KernelClose();

    erp::Kernel& kernel() { return *m_kernel; }
    erp::Sirket& sirket() { return *m_sirket; }

private:
    KernelUretici m_uretici;
    app::Prompter& m_prompter;
    std::unique_ptr<erp::Kernel> m_kernel;
    std::unique_ptr<erp::Sirket> m_sirket;
};

// The next free number of a one-character series for customer orders; failures become
// "Numara Alınamadı. Hata mesaji: ...".
QString GetFaturaNo(erp::Kernel& kernel, erp::Sirket& sirket, const QString& seri);

// Whether the branch's invoice parameters switch condition pricing on.
bool KosulKontrol(erp::Kernel& kernel, erp::Sirket& sirket, int subeKodu);

// What the ERP holds under the number reserved for a company order.
struct ErpSiparisKarsilastirmasi {
    enum Durum {
        Yok,         // no customer order under that number
        Bizim,       // this order: its customer and its lines (a description changed in the ERP counts not)
        Uyusmuyor,   // this order's customer and number in the description, but other lines
        Baskasinin,  // another customer's document, or another order of the customer
    };
    Durum durum = Yok;
    QString aciklama;  // what differs, for the user
};
// Compares the customer order `belgeNo` of the company's branch with the company order's header
// values and lines (stock code as the ERP knows it, quantity, in the lines' order).
ErpSiparisKarsilastirmasi erpSiparisiKarsilastir(erp::Kernel& kernel, erp::Sirket& sirket, const QString& belgeNo,
                                                 const QString& cariKodu, int siparisNo,
                                                 const db::ResultSet& kalemler);

// Prints the customer order; an ERP failure is told ("Hata: ...") and the printing given up.
void SiparisBas(erp::Kernel& kernel, erp::Sirket& sirket, erp::BaskiServisi& servis, app::Prompter& prompter,
                const QString& cariKodu, const QString& belgeNo);

}  // namespace orders

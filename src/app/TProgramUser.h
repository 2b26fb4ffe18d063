#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The values of KullaniciTipi. Sales support are representatives with extra rights; 3 and 4
// are further kinds that keep their password in the customer table, like customers.
enum KullaniciTuru : int {
    KullaniciMusteri = 0,
    KullaniciPlasiyer = 1,
    KullaniciSatisDestek = 2,
    KullaniciTur3 = 3,
    KullaniciTur4 = 4,
};

// The "E"/"H" texts of the database's yes/no columns and parameters.
inline QString ehMetni(bool evet) {
    return evet ? QStringLiteral("E") : QStringLiteral("H");
}
inline bool evetMi(const QString& eh) {
    return eh == QLatin1String("E");
}

// Who is working: the logged-in user (a customer or a sales representative), the terminal,
// and the customer being served. One instance lives as long as the main window.
class TProgramUser final {
public:
    int KullaniciTipi = KullaniciMusteri;  // a KullaniciTuru; for a representative KULLANICITIPI
    QString KullaniciKodu;        // the user code this installation is registered for
    QString CariKodu;             // the customer being served (the user himself for a customer)
    QString PlasiyerKodu;         // the representative's typed code; empty for a customer
    QString Plasiyermi;           // "E" representative, "H" customer
    QString CariPlasiyerKodu;     // PLSKODU of the login result
    QString Durumu;               // "B" locked for invoicing, "C" locked for all, else open
    int TerninalNo = 0;           // terminal of this workstation; 1 for a representative
    bool CepIsk = false;          // may give the extra "CEP" discount
    bool CepIskKisit = false;     // the "CEP" discount is limited
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    // SQL condition fragments beginning with "AND", from the central database's login row; they
    // are spliced into the customer lookup as they come, so nothing typed may ever join them.
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;          // Netsis user name
    QString TicarisetPassword;      // Netsis password, decoded
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool isRepresentative() const { return evetMi(Plasiyermi); }
    bool isSalesSupport() const { return KullaniciTipi == KullaniciSatisDestek; }
};

}  // namespace app

#pragma once

#include "app/Installation.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

namespace app {

// The program-wide settings: built-in defaults (now kept in the installation's Kurulum.ini),
// the local Ayarlar.ini, the database name fixed at login and the central tb_ayarlar row loaded
// once after login by AyarlariYukle. The client never writes settings back to the database.
class TProperties final {
public:
    // Reads the values that used to be built into the program from the installation identity;
    // missing ones keep the built-in defaults below.
    TProperties(Installation installation, const KurulumKimligi& kimlik);

    // ---- A. Local and built-in settings
    QString UserName;    // enciphered company-database login name (credential variant)
    QString Password;    // enciphered company-database password
    QString DataBase;    // enciphered company-database name
    QString ProgramKey;  // coded key text from which AyarCoz derives its key
    QString EmailPass;   // coded (MetinKodla) password of the error-report mail account
    QString CompanyWeb = QStringLiteral("https://www.belmora.com.tr");
    QString CompanyBr = QStringLiteral("Belmora");
    QString OnAyar;  // Kurulum.ini [Kimlik] OnAyar: another installation's preset key, or empty
    // The key of the installation presets and of the installation's search rules.
    const QString& KurulumAnahtari() const { return OnAyar.isEmpty() ? CompanyBr : OnAyar; }
    bool AracMarka = false;
    bool GirisResmi = false;
    bool TezgoHost = true;
    QString MusteriID = QStringLiteral("37");
    // Kurulum.ini [Adresler] EBelgePortali: the base address of the e-document portal.
    QString EBelgePortali;
    QString MesajBaslik = QStringLiteral("BELMORA RULMAN");
    QString FirmaUnvan = QStringLiteral("BELMORA RULMAN OTOMOTİV SAN.TİC.LTD.");
    // The distributor's address and telephone on printed documents.
    QString FirmaAdres = QStringLiteral("Organize Sanayi Bölgesi 12. Cadde No: 4 Nilüfer / BURSA");
    QString FirmaTelefon = QStringLiteral("0224 411 00 00");
    int EuroID = 2;
    int DolarID = 1;
    QString KDatabase;
    QString SanalPOsUrl2;
    // The name of this installation's second payment system in tb_snlps_DigerOdemeSistemleri.
    QString DigerSanalPosAdi = QStringLiteral("Belmora");
    QString GuncellemeKullanici;  // coded update-server account
    QString GuncellemeSifre;
    // The database user the ERP company is opened with (Kurulum.ini [Netsis] VtKullanici).
    QString NetsisVtKullanici = QStringLiteral("WWHZPXWJ");

    // ---- B. Appearance
    QString P_Skin = QStringLiteral("Office2007Black");
    QColor P_FormColor{0xF4, 0xF1, 0xEA};
    QColor P_FormTextColor{0x00, 0x00, 0x00};
    QColor P_TopBarColorStart{0x9F, 0x00, 0x00};
    QColor P_TopBarColorStop{0xFF, 0xFF, 0xFF};
    QColor P_TopBarTextColor{0x00, 0x00, 0x00};
    QColor P_TopBarButtonColorStart{0xFF, 0xED, 0xBF};
    QColor P_TopBarButtonColorStop{0xFF, 0xBA, 0x52};
    QColor P_NameBarColorStart{0xFF, 0xFF, 0xFF};
    QColor P_NameBarColorStop{0xC8, 0xC8, 0xC8};
    QColor P_NameBarTextColor{0x38, 0x30, 0x1D};
    QColor P_HeaderTextColor{0x00, 0x00, 0x00};
    QColor P_GridFirstColor{0xFF, 0xFF, 0xFF};
    QColor P_GridNextColor{0xFF, 0xFF, 0x9D};
    QColor P_GridCostCoulmn{0x9F, 0xAF, 0xD6};
    QColor P_GridKmpColor{0xC6, 0xFF, 0xC6};
    QColor P_GridActiveColor{0xBF, 0x00, 0x00};
    QColor P_GridActiveTextColor{0xFF, 0xFF, 0xFF};
    QColor P_ComponentsFocusColor{0xF2, 0xF2, 0xF2};

    // ---- C. Central settings (tb_ayarlar), filled by AyarlariYukle
    QString katalogAdresi, vtHostName, vtUserName, vtPassword, AktarimSirketi, SeriNo, Versiyon;
    int YaziHizi = 0;
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    bool DovizVisible = false, IsHesapPassword = false, IsIrsaliye = false, FaturaKilit = false,
         IsSepetSorgu = false, IsPrintCheck = false;
    QString FaturaMesaj;
    bool TumKilit = false;
    QString TumMesaj, Company;
    bool MinSiparisGelsin = false, IsPlasiyerChange = false, SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    bool IrsaliyeOzelBasim = false, KdvDahil = false, SiparisBakiyeGorunsun = false, WebOem = false;
    int BannerSure = 0, BannerLeftTekrar = 0, BannerRightTekrar = 0, FootherTekrar = 0, YYaziTekrar = 0;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool BakiyeTakibi = false, KalemNot = false, CokluCari = false;
    QString ProjeKodu;
    bool ProjeAktif = false, MuadilVarYok = false, EkrarKarartma = false, MuadilUygulama = false,
         IsCokluSube = false, PuanUygulamasi = false, PuanDeger = false, SiparisDegisim = false,
         SiparisIskontoDegistiremesin = false, PosExternal = false, CekSenetBugunUyari = false;
    QString IadeUrl;
    bool SepetRehber_HizliCari = false, AylikBorcGoster = false;
    int StokDurum = 0;
    QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool SeriOtomatik = false, MuhasebeOnay = false, Yaslandirma = false, FooterIsActive = false,
         SiparisUyarisi = false;
    // The on-screen ageing tab "Yaşlandırma Hesaplama"; no central setting feeds it (finance
    // reads the installation's switch).
    bool OzelYaslandirma = false;
    // Values the pages apply themselves once the settings are loaded.
    bool IsKatalog = false;        // ISKATALOG: the web-catalogue tool button
    QString KatalogName;           // KATALOG_NAME: its caption
    QString PrgBilgi;              // PRG_BILGI: the last status-bar panel
    bool KatalogGorunum = false;   // KATALOG_GORUNUM: the search starts in catalogue view
    QColor Renk1, Renk2, Renk3;    // RENK1..3 (Windows colour values); invalid: the default colour
    bool IadeAktif = false;        // IADE_AKTIF: the returns button
    bool MusteriIsim = false;      // MUSTERIISIM "E": the customer-name bar
    bool YuruyenYazi = false;      // YURUYENYAZI "E": the scrolling text
    QImage PosResmi;               // POS_IMAGE: empty when missing or not a readable PNG
    bool UstBanner = false;        // USTBANNER "E": the two top banners
    bool FiyatSekmesi = false;     // FIYATSEKMESI "E": the product information panel (F12)

    // ---- Host and port: read from Ayarlar.ini each time they are asked for.
    QString HostName() const;
    QString ServisHost() const;
    // Throws std::invalid_argument with a Turkish text when the deciphered value is no number.
    int Port() const;
    bool LocalConnection() const { return m_localConnection; }
    void setLocalConnection(bool local) { m_localConnection = local; }

    // Deciphers one of the three enciphered credentials with the key derived from ProgramKey.
    QString decipherCredential(const QString& cipherText) const;

    const Installation& installation() const { return m_installation; }

    // Where an ini read failure is reported ("Ini dosyadan okunamadı"); the window layer shows it.
    void setIniErrorHandler(std::function<void(const QString&)> handler) { m_iniError = std::move(handler); }

private:
    QString iniValue(const QString& key, const QString& defaultValue) const;

    Installation m_installation;
    bool m_localConnection = false;
    std::function<void(const QString&)> m_iniError;
};

}  // namespace app

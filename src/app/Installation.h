#pragma once

#include <QString>

#include <optional>

namespace app {

// Which company database a workstation uses.
enum class VeritabaniMotoru { Gomulu, SqlServer };

// The contents of Kurulum.ini: who this workstation is, where its data lives, and the enciphered
// values that older builds carried inside the program.
struct KurulumKimligi {
    // [Kimlik]
    int girisModu = 1;  // 1 customer installation, 0 representative installation
    int terminalNo = 0;
    QString kullaniciKodu;
    // The installation preset key to apply instead of the program's own (CompanyBr); empty
    // for none. Lets a demo or test installation show another installation's search panel.
    QString onAyar;
    // [Adresler] EBelgePortali: the base address of the e-document portal, empty for none
    QString eBelgePortali;

    // [Veritabani]; the file paths are absolute, resolved against the installation folder
    VeritabaniMotoru motor = VeritabaniMotoru::Gomulu;
    QString sirketDosyasi;
    QString netsisDosyasi;
    QString odbcSurucu;
    // The SQL Server connection is encrypted unless Sifreleme=Kapali, and the server's
    // certificate is checked unless SertifikayaGuven=1.
    bool sifrelemeZorunlu = true;
    bool sertifikayaGuven = false;

    // [Netsis] VtKullanici: the database user the ERP company is opened with
    QString netsisVtKullanici;

    // [Gizli]
    QString userName;             // AyarCoz credential text, 24 characters
    QString password;             // AyarCoz credential text, 24 characters
    QString dataBase;             // AyarCoz credential text, 24 characters
    QString programKey;           // MetinKodla text, 20 characters
    QString emailPass;            // MetinKodla text
    QString guncellemeKullanici;  // update server account, MetinKodla texts
    QString guncellemeSifre;
};

// Either the identity or the Turkish text to show; without an identity nobody can log in.
struct KurulumOkumaSonucu {
    std::optional<KurulumKimligi> kimlik;
    QString hata;
};

// The folder the program is installed in and the files that live there.
class Installation final {
public:
    static constexpr const char* kAyarDosyasi = "Ayarlar.ini";
    static constexpr const char* kKurulumDosyasi = "Kurulum.ini";

    // An empty folder means the running program's folder; an empty program name means the
    // running program's file name (it names the log file).
    explicit Installation(const QString& folder = {}, const QString& programName = {});

    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;
    QString settingsPath() const;  // Ayarlar.ini
    QString identityPath() const;  // Kurulum.ini
    QString logPath() const;       // <program>.log

    // A path from one of the installation files: relative ones are taken from the folder.
    QString resolve(const QString& path) const;

    KurulumOkumaSonucu readIdentity() const;

private:
    QString m_folder;
    QString m_programName;
};

// The ODBC driver used when Kurulum.ini names none.
QString varsayilanOdbcSurucusu();

}  // namespace app

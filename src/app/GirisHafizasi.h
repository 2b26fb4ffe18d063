#pragma once

#include "app/IniFile.h"

#include <QString>

#include <memory>
#include <optional>

namespace app {

// A place where the operating system keeps secrets for the signed-in user (Secret Service,
// KWallet, Windows Credential Manager, macOS Keychain).
class SifreKasasi {
public:
    virtual ~SifreKasasi() = default;
    // nullopt when the store does not answer or holds nothing under the key.
    virtual std::optional<QString> oku(const QString& anahtar) = 0;
    // False when the store does not answer; the caller then keeps the secret itself.
    virtual bool yaz(const QString& anahtar, const QString& deger) = 0;
    virtual void sil(const QString& anahtar) = 0;
};

// The platform's credential store through QtKeychain. A store that does not answer within
// `beklemeMs` counts as absent, so a missing desktop service never hangs the login window.
std::unique_ptr<SifreKasasi> sistemSifreKasasi(int beklemeMs = 3000);

// What the login window shows when it opens.
struct HatirlananGiris {
    QString kullaniciKodu;
    bool local = false;
    bool sifreHatirla = false;
    QString sifre;  // empty unless "Şifremi Hatırla" was ticked
};

// The `Giris` section of Ayarlar.ini: the last user code and terminal, the two check boxes and
// the remembered password. The password never lies in the file readable: it goes to the
// credential store when one answers (the file then holds only a marker), otherwise it is
// enciphered with a key bound to this program key, this operating-system user and this machine.
// A value written by older builds (the reversible text coding) is still read.
class GirisHafizasi final {
public:
    // `kasa` may be null: no credential store.
    GirisHafizasi(QString ayarKlasoru, QString programKey, SifreKasasi* kasa,
                  IniHataBildirimi iniHatasi = {});

    void setKasa(SifreKasasi* kasa) { m_kasa = kasa; }

    HatirlananGiris oku() const;

    // After a successful login: `bayi_kodu` and `Terminal`.
    void girisBasarili(const QString& kullaniciKodu, int terminalNo) const;
    // After the login window has closed, accepted or not: `local`, `PassChk` and `Pass`.
    void kapanis(bool local, bool sifreHatirla, const QString& sifre) const;

    // The raw `Pass` value for a password, as it would be written (for tests of the file form).
    QString sifreKaydi(const QString& sifre) const;

    // Boolean text as the ini values were always read: "True"/"False" in any case, or a number
    // where only zero is false. Anything else reads as false.
    static bool boolMetni(const QString& metin);
    // "-1" or "0".
    static QString boolYaz(bool deger);

    static constexpr const char* kBolum = "Giris";
    static constexpr const char* kKasaIsareti = "@kasa";  // Pass lives in the credential store
    static constexpr QChar kSifreliOnEk = u'~';           // Pass enciphered for this user

private:
    QString oku(const QString& anahtar, const QString& varsayilan) const;
    void yaz(const QString& anahtar, const QString& deger) const;
    QString kasaAnahtari() const;
    QString kullaniciAnahtarMetni() const;

    QString m_klasor;
    QString m_programKey;
    SifreKasasi* m_kasa;
    IniHataBildirimi m_iniHatasi;
};

}  // namespace app

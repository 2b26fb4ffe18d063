#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QString>

namespace app {

// The statements of the stored passwords. A customer's terminal number becomes part of the
// column name only after it was checked to be 1..12.
inline constexpr char kMusteriSifreleriSorgusu[] =
    "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
    "from tb_carisabit where cari_kod=:cari_kod";
inline constexpr char kPlasiyerSifresiSorgusu[] = "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu";
inline constexpr char kPlasiyerSifresiKomutu[] =
    "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu";
QString musteriSifresiKomutu(int terminalNo);

// The box the password-change window puts the focus in after a refused "Tamam".
enum class SifreKutusu { Yok, Eski, Yeni, Tekrar };

struct SifreDegisimSonucu {
    bool basarili = false;  // stored; the window closes
    SifreKutusu odak = SifreKutusu::Yok;
};

// The checks and the store behind the password-change window. Customers (user types 0, 3, 4)
// keep one password per terminal in tb_carisabit.sifre1..sifre12; everybody else keeps one in
// tb_plasiyer. Passwords are stored and compared only as Md5Hex.
class SifreDegistirme final {
public:
    SifreDegistirme(db::Database& database, const TProgramUser& user, Prompter& prompter);

    // True while the change is compulsory (login with the initial password): the window may
    // not close until a new password is stored.
    bool Zorunlu = false;

    // "Tamam": the checks in order; the first failure is told with kind 1 and named in the
    // result. Database errors reach the caller.
    SifreDegisimSonucu degistir(const QString& eski, const QString& yeni, const QString& tekrar);

    // A close request ("İptal", Esc, the close box); refused with a message while compulsory.
    bool kapatilabilir();

    static bool musteriTablosu(int kullaniciTipi);
    static constexpr int kEnBuyukTerminal = 12;

private:
    QString kayitliSifre();
    void sifreyiYaz(const QString& hash);

    db::Database& m_db;
    const TProgramUser& m_user;
    Prompter& m_prompter;
};

}  // namespace app

/*
 * Checks a password change in a fixed order (empty boxes, repeat mismatch, unchanged password,
 * terminal range, old password) and stores the new password's Md5Hex. Every refusal shows its
 * message through the prompter and names the box to focus. Only a stored change clears Zorunlu,
 * which is what lets kapatilabilir allow the window to close. kayitliSifre and sifreyiYaz choose
 * the same table and column through musteriTablosu, so the hash that is compared is the one that
 * gets overwritten.
 */
#include "SifreDegistirme.h"

#include "textcoding/Md5Hex.h"

namespace app {

namespace {

const QString kBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString kUyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
const QString kAyniSifre = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString kEskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString kBasarili = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString kZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");

}  // namespace

SifreDegistirme::SifreDegistirme(db::Database& database, const TProgramUser& user, Prompter& prompter)
    : m_db(database), m_user(user), m_prompter(prompter) {}

// The three user types listed here keep one password per terminal in tb_carisabit; every other
// type goes to tb_plasiyer.
bool SifreDegistirme::musteriTablosu(int kullaniciTipi) {
    return kullaniciTipi == KullaniciMusteri || kullaniciTipi == KullaniciTur3 || kullaniciTipi == KullaniciTur4;
}

SifreDegisimSonucu SifreDegistirme::degistir(const QString& eski, const QString& yeni,
                                             const QString& tekrar) {
    // Every refusal passes through here, so each one shows a warning of kind Dikkat and returns a
    // failed result before anything is stored.
    const auto reddet = [this](const QString& mesaj, SifreKutusu kutu) {
        m_prompter.UyariGoster(mesaj, Dikkat);
        return SifreDegisimSonucu{false, kutu};
    };

    // The boxes are checked in screen order, so with all three empty the focus goes to Eski.
    if (eski.isEmpty())
        return reddet(kBos, SifreKutusu::Eski);
    if (yeni.isEmpty())
        return reddet(kBos, SifreKutusu::Yeni);
    if (tekrar.isEmpty())
        return reddet(kBos, SifreKutusu::Tekrar);
    // A mismatch is caught before the same-password check: with eski "a", yeni "a" and tekrar "b",
    // the user is told the passwords do not match.
    if (tekrar != yeni)
        return reddet(kUyusmuyor, SifreKutusu::Tekrar);
    if (yeni == eski)
        return reddet(kAyniSifre, SifreKutusu::Yeni);

    // The terminal number becomes part of a column name, so only the twelve columns that exist
    // may ever be named.
    const int terminal = m_user.TerninalNo;
    // Only customers need this range check, because representatives have a single fixed column.
    if (musteriTablosu(m_user.KullaniciTipi) && (terminal < 1 || terminal > kEnBuyukTerminal)) {
        return reddet(QStringLiteral("Bu terminal (%1) için şifre değiştirilemez. Terminal numarası 1 ile %2 "
                                     "arasında olmalıdır. Satıcınızı arayın...")
                          .arg(terminal)
                          .arg(kEnBuyukTerminal),
                      SifreKutusu::Yok);
    }

    // Exact comparison: a hash stored in lower case never matches.
    if (kayitliSifre() != textcoding::Md5Hex(eski))
        return reddet(kEskiYanlis, SifreKutusu::Eski);

    // The store happens before the success message; if execute throws, the exception reaches the
    // caller and Zorunlu stays set.
    sifreyiYaz(textcoding::Md5Hex(yeni));
    m_prompter.UyariGoster(kBasarili, Olumlu);
    Zorunlu = false;
    return {true, SifreKutusu::Yok};
}

// The terminal number is pasted into the column name, so 7 gives "sifre7". In degistir this is
// reached only after the number was checked to be 1..kEnBuyukTerminal.
QString musteriSifresiKomutu(int terminalNo) {
    return QStringLiteral("update tb_carisabit set sifre") + QString::number(terminalNo) +
           QStringLiteral("=:sifre where cari_kod=:cari_kod");
}

// Returns an empty text when the user has no row, so the old-password comparison in degistir is
// made against an empty value.
QString SifreDegistirme::kayitliSifre() {
    if (musteriTablosu(m_user.KullaniciTipi)) {
        const db::ResultSet rs = m_db.query(
            QLatin1String(kMusteriSifreleriSorgusu),
            {{QStringLiteral("cari_kod"), m_user.CariKodu}});
        if (rs.isEmpty())
            return {};
        // The query returns all twelve columns; this reads the one for the user's terminal, so
        // terminal 3 reads sifre3.
        return rs.text(QStringLiteral("sifre") + QString::number(m_user.TerninalNo));
    }
    const db::ResultSet rs =
        m_db.query(QLatin1String(kPlasiyerSifresiSorgusu),
                   {{QStringLiteral("kodu"), m_user.KullaniciKodu}});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("sifre"));
}

void SifreDegistirme::sifreyiYaz(const QString& hash) {
    if (musteriTablosu(m_user.KullaniciTipi)) {
        m_db.execute(musteriSifresiKomutu(m_user.TerninalNo),
                     {{QStringLiteral("sifre"), hash}, {QStringLiteral("cari_kod"), m_user.CariKodu}});
        return;
    }
    m_db.execute(QLatin1String(kPlasiyerSifresiKomutu),
                 {{QStringLiteral("sifre"), hash}, {QStringLiteral("kodu"), m_user.KullaniciKodu}});
}

// Tells the user why the close is refused, every time it is tried, until degistir succeeds.
bool SifreDegistirme::kapatilabilir() {
    if (!Zorunlu)
        return true;
    m_prompter.UyariGoster(kZorunlu, Dikkat);
    return false;
}

}  // namespace app

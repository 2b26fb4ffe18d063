/*
 * Start-up and close rules of the main window, each either a small query on the company database
 * or a plain choice of text. ProgramAktifMi reads the central switch-off columns and shows their
 * message through the prompter. The other functions look up linked accounts, a currency rate and
 * the server's required version, or pick the lock and close texts.
 */
#include "Baslangic.h"

#include "app/ProgramVersion.h"

#include <QTime>

namespace app {

bool ProgramAktifMi(db::Database& database, int kullaniciTipi, Prompter& prompter) {
    // Type KullaniciSatisDestek is never switched off and skips the query.
    if (kullaniciTipi == KullaniciSatisDestek)
        return true;
    db::ResultSet rs = database.query(QLatin1String(kProgramAktifSorgusu));
    if (rs.isEmpty())
        return true;
    bool kapali = false;
    // Only the customer and representative types read a switch; any other type keeps kapali false
    // and is let in.
    if (kullaniciTipi == KullaniciMusteri)
        kapali = rs.boolean(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"));
    if (kullaniciTipi == KullaniciPlasiyer)
        kapali = rs.boolean(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"));
    if (!kapali)
        return true;
    prompter.UyariGoster(rs.text(QStringLiteral("PROGRAMPASSIVE_MESSAGE")), Dikkat);
    return false;
}

bool bagliHesapVar(db::Database& database, const QString& ayniCari) {
    db::ResultSet rs = database.query(
        QLatin1String(kBagliHesapSorgusu),
        {{QStringLiteral("AYNIKOD"), ayniCari}});
    return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 1;
}

bool ayniGruptaMi(db::Database& database, const QString& ayniCari, const QString& cariKodu) {
    if (ayniCari.isEmpty())
        return false;
    db::ResultSet rs = database.query(
        QLatin1String(kAyniGrupSorgusu),
        {{QStringLiteral("AYNIKOD"), ayniCari}, {QStringLiteral("CARIKOD"), cariKodu}});
    return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 0;
}

double dovizDegeri(db::Database& database, int dovizId) {
    db::ResultSet rs =
        database.query(QLatin1String(kDovizSorgusu),
                       {{QStringLiteral("DOVIZ_ID"), dovizId}});
    return rs.isEmpty() ? 0.0 : rs.number(QStringLiteral("DOVIZ_DEGER"));
}

QString kilitMesaji(const TProgramUser& user, const TProperties& properties) {
    // For a user who is not a representative, the message appears only with state "B" and
    // FaturaKilit set. A representative sees fixed texts for states "B" and "C", and any other
    // state gives none.
    if (!user.isRepresentative()) {
        if (properties.FaturaKilit && user.Durumu == QLatin1String("B"))
            return properties.FaturaMesaj;
        return {};
    }
    if (user.Durumu == QLatin1String("B"))
        return QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    if (user.Durumu == QLatin1String("C"))
        return QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    return {};
}

QString kapanisSorusu(const QString& bekleyenIsUyarisi) {
    if (!bekleyenIsUyarisi.isEmpty())
        return bekleyenIsUyarisi;
    return QStringLiteral("Programdan çıkılacak eminmisiniz?.");
}

QString sunucuSurumu(db::Database& database) {
    db::ResultSet rs = database.query(QLatin1String(kSunucuSurumuSorgusu));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("VERSIYON"));
}

int TimeToMinute(const QTime& time) {
    // Example: 13:45:30 gives 13 × 60 + 45 = 825.
    return time.hour() * 60 + time.minute();
}

bool surumFarkli(const QString& sunucuSurumu) {
    // This is an exact text comparison with programVersion(), so any difference in case or spacing
    // counts.
    return sunucuSurumu != programVersion();
}

}  // namespace app

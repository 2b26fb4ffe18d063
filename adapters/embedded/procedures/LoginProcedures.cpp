// The login check and a customer terminal's permissions.

#include "db/DbError.h"
#include "embedded/ProcedureRegistry.h"

#include <QDateTime>

namespace embedded {

namespace {

using db::ParamType;

// Result codes the login window turns into messages.
constexpr int kKabul = 0;
// Codes are chosen in a fixed order in loginKontrol: kReddedildi first, then kTanimHatali, then
// kSifreYanlis. So only a well-defined, active record can ever report a wrong password.
constexpr int kTanimHatali = 2;
constexpr int kReddedildi = 6;
constexpr int kSifreYanlis = 7;

// Customers keep one password per terminal in sifre1..sifre12.
constexpr int kEnBuyukMusteriTerminali = 12;

// One timestamp in db::kDateTimeFormat, bound to both login-time columns so that they match.
QString simdi() {
    return QDateTime::currentDateTime().toString(QString::fromLatin1(db::kDateTimeFormat));
}

// The row is always shaped for the login mode, whatever SONUC says, because the client reads every
// column of it before it looks at the result.
db::ResultSet musteriSatiri(const QString& statement, int sonuc, const db::ResultSet* cari) {
    db::ResultSet rs(
        statement, {QStringLiteral("SONUC"), QStringLiteral("CARIDURUM"), QStringLiteral("PLSKODU"),
                    QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("BYEDEK"), QStringLiteral("IADEYETKI")});
    // With no customer record, only SONUC carries a value and the other five columns are null.
    if (!cari) {
        rs.appendRow({sonuc, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        return rs;
    }
    rs.appendRow({sonuc, cari->value(QStringLiteral("CARI_DURUMU")),
                  cari->value(QStringLiteral("PLASIYER_KODU")), cari->value(QStringLiteral("IS_KARGOLIMIT")),
                  cari->value(QStringLiteral("BYEDEK")), cari->value(QStringLiteral("IADEYETKI"))});
    return rs;
}

// Builds one row: SONUC, then the twelve kaynak columns under their own names. The exception is
// PLASIYER_KODU, which is exposed as PLSKODU, as the customer row names it. The column list and
// the values come from the same list in the same order, so the positions line up. With a null pls,
// all twelve values are null.
db::ResultSet plasiyerSatiri(const QString& statement, int sonuc, const db::ResultSet* pls) {
    static const QStringList kaynak = {QStringLiteral("NETSISADI"),         QStringLiteral("NETSISFIFRE"),
                                       QStringLiteral("KULLANICITIPI"),     QStringLiteral("PLSKISIT"),
                                       QStringLiteral("PLASIYER_KODU"),     QStringLiteral("ISK_ISACTIVE"),
                                       QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("BYEDEK"),
                                       QStringLiteral("SIPARIS_MESSAGE"),   QStringLiteral("POS_MESSAGE"),
                                       QStringLiteral("ISOZELFIYAT"),       QStringLiteral("IADEYETKI")};
    QStringList kolonlar{QStringLiteral("SONUC")};
    for (const QString& k : kaynak)
        kolonlar << (k == QLatin1String("PLASIYER_KODU") ? QStringLiteral("PLSKODU") : k);
    db::ResultSet rs(statement, kolonlar);
    std::vector<QVariant> satir{sonuc};
    for (const QString& k : kaynak)
        satir.push_back(pls ? pls->value(k) : QVariant());
    rs.appendRow(std::move(satir));
    return rs;
}

// Matches the terminal first, then the user record for the chosen mode, and derives a result code
// from both. On an accepted login it records the machine identifiers and login times, unless
// ISKONTROL asks only for a check.
db::ResultSet loginKontrol(ProcedureContext& c) {
    db::Database& d = c.db();
    const QString kod = c.text(QStringLiteral("GIRISKODU"));
    const QString hash = c.text(QStringLiteral("PASS"));
    const qint64 terminalNo = c.integer(QStringLiteral("TERMINALNO"));
    const bool plasiyer = c.boolean(QStringLiteral("ISPLASIYER"));
    const bool sadeceKontrol = c.boolean(QStringLiteral("ISKONTROL"));
    const QString statement = QStringLiteral("ap_LoginKontrol");

    // A terminal matches only when the login code, the mode and the terminal number all agree.
    const db::ResultSet terminal =
        d.query(QStringLiteral("SELECT TERMINAL_ID, IS_AKTIF FROM TB_TERMINAL "
                               "WHERE KULLANICI_KODU = :KOD AND ISPLASIYER = :PLS AND TERMINAL_NO = :NO"),
                {{QStringLiteral("KOD"), kod},
                 {QStringLiteral("PLS"), plasiyer ? 1 : 0},
                 {QStringLiteral("NO"), terminalNo}});
    // An unknown terminal gets a SONUC column with no row at all, instead of one of the result
    // codes.
    if (terminal.isEmpty())
        return db::ResultSet(statement, {QStringLiteral("SONUC")});

    db::ResultSet kullanici;
    QString kayitliHash;
    bool tanimHatali = false;
    if (plasiyer) {
        kullanici = d.query(QStringLiteral("SELECT * FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = :KOD"),
                            {{QStringLiteral("KOD"), kod}});
        if (!kullanici.isEmpty())
            kayitliHash = kullanici.text(QStringLiteral("sifre"));
    } else {
        kullanici = d.query(QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD = :KOD"),
                            {{QStringLiteral("KOD"), kod}});
        // For a customer, the terminal number selects the password column: terminal 3 reads
        // sifre3. Terminal 0 or 13 marks the definition faulty without reading any hash.
        if (terminalNo < 1 || terminalNo > kEnBuyukMusteriTerminali)
            tanimHatali = true;
        else if (!kullanici.isEmpty())
            kayitliHash = kullanici.text(QStringLiteral("sifre") + QString::number(terminalNo));
    }
    // A missing user row or an empty password column also counts as a faulty definition.
    if (kayitliHash.isEmpty())
        tanimHatali = true;

    const db::ResultSet* satir = kullanici.isEmpty() ? nullptr : &kullanici;
    int sonuc = kKabul;
    // A missing user record, or an inactive user or terminal, gives kReddedildi even when the
    // definition is also faulty. For example, a missing customer on terminal 13 gets 6, not 2.
    if (!satir || !kullanici.boolean(QStringLiteral("IS_AKTIF")) ||
        !terminal.boolean(QStringLiteral("IS_AKTIF")))
        sonuc = kReddedildi;
    else if (tanimHatali)
        sonuc = kTanimHatali;
    // Stored hashes are upper-case hex; a lower-case one is a faulty record and must not match.
    else if (kayitliHash.compare(hash, Qt::CaseSensitive) != 0)
        sonuc = kSifreYanlis;

    // COALESCE keeps the first login time once it is set, while SON_GIRIS_ZAMANI moves on with
    // every accepted login.
    if (sonuc == kKabul && !sadeceKontrol) {
        const QString zaman = simdi();
        d.execute(
            QStringLiteral("UPDATE TB_TERMINAL SET HDDID = :HDD, CPUID = :CPU, PRODUCTID = :PRODUCT, "
                           "ILK_GIRIS_ZAMANI = COALESCE(ILK_GIRIS_ZAMANI, :ZAMAN), SON_GIRIS_ZAMANI = :ZAMAN "
                           "WHERE TERMINAL_ID = :ID"),
            {{QStringLiteral("HDD"), c.in(QStringLiteral("HDDID"))},
             {QStringLiteral("CPU"), c.in(QStringLiteral("CPUID"))},
             {QStringLiteral("PRODUCT"), c.in(QStringLiteral("PRODUCTID"))},
             {QStringLiteral("ZAMAN"), zaman},
             {QStringLiteral("ID"), terminal.value(QStringLiteral("TERMINAL_ID"))}});
    }
    // satir is null when no user record was found, which leaves every column except SONUC null.
    return plasiyer ? plasiyerSatiri(statement, sonuc, satir) : musteriSatiri(statement, sonuc, satir);
}

// Returns the permission flags of one customer terminal. ISPLASIYER is fixed to 0, so
// representative terminals never match, and an unknown terminal yields an empty result set.
db::ResultSet cariYetkiGetir(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME, POS_KULLANIM, "
                       "BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER, "
                       "MIKTAR_GOSTERME FROM TB_TERMINAL "
                       "WHERE KULLANICI_KODU = :KOD AND ISPLASIYER = 0 AND TERMINAL_NO = :NO"),
        {{QStringLiteral("KOD"), c.in(QStringLiteral("CARIKOD"))},
         {QStringLiteral("NO"), c.in(QStringLiteral("TERMINALNO"))}});
}

}  // namespace

// The declared parameter names are the ones loginKontrol and cariYetkiGetir read. HDDID, CPUID and
// PRODUCTID are used only when an accepted login is written.
void registerLoginProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_LoginKontrol"),
           {{QStringLiteral("GIRISKODU"), ParamType::String},
            {QStringLiteral("PASS"), ParamType::String},
            {QStringLiteral("TERMINALNO"), ParamType::Integer},
            {QStringLiteral("ISPLASIYER"), ParamType::Boolean},
            {QStringLiteral("ISKONTROL"), ParamType::Boolean},
            {QStringLiteral("HDDID"), ParamType::String},
            {QStringLiteral("CPUID"), ParamType::String},
            {QStringLiteral("PRODUCTID"), ParamType::String}},
           loginKontrol});
    r.add(
        {QStringLiteral("ap_CariYetkiGetir"),
         {{QStringLiteral("CARIKOD"), ParamType::String}, {QStringLiteral("TERMINALNO"), ParamType::Integer}},
         cariYetkiGetir});
}

}  // namespace embedded

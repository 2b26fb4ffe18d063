/*
 * Wraps the basket's database work and builds the statement for the representatives' customer side
 * panel. A SepetKimligi, made from the program user by sepetKimligi, is the key each basket call
 * passes on. sepetiAc runs the ap_Sepet procedure and turns its four output totals into the totals
 * panel. tumunuSec, onayYaz and sepetiSil run fixed statements with named parameters, and
 * sepetiSil asks the prompter first. yanPanelSorgusu only assembles statement text and parameters;
 * it executes nothing.
 */
#include "SepetIslemleri.h"

#include "ui/core/TurkceKarakterDuzelt.h"

namespace basket {

namespace {

constexpr int kSepetZamanAsimi = 90;

}  // namespace

SepetKimligi sepetKimligi(const app::TProgramUser& user, bool tumu) {
    // A null representative code becomes an empty string, which keeps the SepetKimligi rule that
    // plasiyerKodu is never NULL.
    return {user.CariKodu, user.Plasiyermi, user.PlasiyerKodu.isNull() ? QStringLiteral("") : user.PlasiyerKodu,
            user.TerninalNo, tumu};
}

SepetToplamlari sepetToplamlari(const QVariant& brut, const QVariant& satirIsk, const QVariant& toplamIsk,
                                const QVariant& kdv) {
    SepetToplamlari t;
    t.brut = db::Tutar::degerden(brut);
    t.satirIsk = db::Tutar::degerden(satirIsk);
    t.iskonto = db::Tutar::degerden(toplamIsk);
    t.kdv = db::Tutar::degerden(kdv);
    // Plain arithmetic on the converted outputs. For example, brut 1000, toplamIsk 100 and kdv 162
    // give araToplam 900 and genelToplam 1062. satirIsk is kept but enters neither sum.
    t.araToplam = t.brut - t.iskonto;
    t.genelToplam = t.araToplam + t.kdv;
    return t;
}

AcikSepet sepetiAc(db::Database& db, const SepetKimligi& k) {
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_Sepet"));
    call.in(QStringLiteral("CARIKOD"), ParamType::String, k.cariKodu)
        .in(QStringLiteral("PLASIYERMI"), ParamType::String, k.plasiyermi)
        .in(QStringLiteral("PLASIYERKODU"), ParamType::String, k.plasiyerKodu.isNull() ? QStringLiteral("") : k.plasiyerKodu)
        .in(QStringLiteral("TERMINALNO"), ParamType::Integer, k.terminalNo)
        .in(QStringLiteral("TUMU"), ParamType::Boolean, k.tumu)
        .out(QStringLiteral("BRUTTUTAR"), ParamType::Float)
        .out(QStringLiteral("SATIRISK"), ParamType::Float)
        .out(QStringLiteral("TOPLAMISK"), ParamType::Float)
        .out(QStringLiteral("KDV"), ParamType::Float);
    AcikSepet sepet;
    // The rows are fetched before any output is read.
    sepet.satirlar = db.callProcedure(call, kSepetZamanAsimi);
    // With no rows the outputs are never read and the totals keep their default-constructed
    // values.
    if (sepet.satirlar.isEmpty())
        return sepet;
    sepet.toplamlar = sepetToplamlari(call.output(QStringLiteral("BRUTTUTAR")), call.output(QStringLiteral("SATIRISK")),
                                      call.output(QStringLiteral("TOPLAMISK")), call.output(QStringLiteral("KDV")));
    return sepet;
}

void tumunuSec(db::Database& db, const SepetKimligi& k, bool onay) {
    // The base statement always filters by customer. When tumu is false, the user-basket line is
    // appended together with its three parameters, so tumu false sends five parameters and tumu
    // true sends two.
    QString sql = QLatin1String(kTumunuSecKomutu);
    db::Params p{{QStringLiteral("onay"), onay ? 1 : 0}, {QStringLiteral("cari_kodu"), k.cariKodu}};
    if (!k.tumu) {
        sql += QLatin1Char('\n') + QLatin1String(kKullaniciSepetiSatiri);
        p.append({QStringLiteral("plasiyermi"), k.plasiyermi});
        p.append({QStringLiteral("plasiyer_kodu"), k.plasiyerKodu});
        p.append({QStringLiteral("terminal_no"), k.terminalNo});
    }
    db.execute(sql, p);
}

void onayYaz(db::Database& db, qint64 inckeyno, bool onay) {
    // The flag goes to the database as 1 or 0.
    db.execute(QLatin1String(kOnayKomutu),
               {{QStringLiteral("sp_onay"), onay ? 1 : 0}, {QStringLiteral("inckeyno"), inckeyno}});
}

bool sepetiSil(db::Database& db, app::Prompter& prompter, const SepetKimligi& k) {
    // Declining returns false without touching the database.
    if (!prompter.SorguOnay(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return false;
    db.execute(QLatin1String(kSepetSilKomutu), {{QStringLiteral("CARIKOD"), k.cariKodu},
                                                {QStringLiteral("PLASIYERMI"), k.plasiyermi},
                                                {QStringLiteral("PLASIYERKODU"), k.plasiyerKodu},
                                                {QStringLiteral("TERMINALNO"), k.terminalNo},
                                                {QStringLiteral("TUMU"), k.tumu}});
    return true;
}

YanPanelSorgusu yanPanelSorgusu(CariFiltresi filtre, const QString& araMetni, const QStringList& kisit,
                                int vadeGecmisGun, const QString& veritabani) {
    YanPanelSorgusu s;
    QStringList satirlar{QLatin1String(kYanPanelBasi)};
    // VADE is sent whatever the filter, because the panel's base statement uses it for the overdue
    // total.
    s.parametreler.append({QStringLiteral("VADE"), vadeGecmisGun});
    switch (filtre) {
        case CariFiltresi::Tumu:
            break;
        // Tumu adds no line, so every customer the restriction lines allow is listed.
        case CariFiltresi::Sepet:
            satirlar << QLatin1String(kYanPanelSepettekiler);
            break;
        case CariFiltresi::Online:
            // Keeps customers whose code equals the text before ".t" in the program name of a
            // connected session, counting only sessions on the database named by :DBFILTER.
            satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections")
                     << QStringLiteral("inner join master.sys.sysprocesses on (spid = session_id)")
                     << QStringLiteral(
                            "INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = "
                            "TB_CARISABIT.CARI_KOD)")
                     << QStringLiteral(
                            "AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE "
                            "'%.t%')");
            s.parametreler.append({QStringLiteral("DBFILTER"), veritabani});
            break;
        case CariFiltresi::Ara:
            // Both sides folded, so "şahin" finds "ŞAHİN"; the text is a value, never statement text.
            satirlar << QStringLiteral("AND dbo.af_EngChange(CARI_KOD,'') + dbo.af_EngChange(CARI_ISIM,'') LIKE dbo.af_EngChange(:ARA,'')");
            // The folded text is wrapped in % on both sides so it matches anywhere in code + name;
            // for example "ali" becomes "%ali%".
            s.parametreler.append(db::Param{
                QStringLiteral("ARA"), QString(QStringLiteral("%") + ui::TurkceKarakterDuzelt(araMetni) + QStringLiteral("%"))});
            break;
    }
    // The central database's restriction lines, as they come (never joined by typed text).
    satirlar << kisit;
    // The fixed ordering tail always comes last, after every filter and restriction line.
    satirlar << QLatin1String(kYanPanelSirasi);
    // Lines are joined with newlines, so each fragment stays a separate line of the statement.
    s.sql = satirlar.join(QLatin1Char('\n'));
    return s;
}

}  // namespace basket

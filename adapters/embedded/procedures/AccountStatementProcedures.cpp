// A customer's account: the statement of this year and of the previous one with their totals,
// the open debt by due month, and the ageing of the open debit items (the customer's print, the
// on-screen ageing and the region list of a representative's customers).
//
// Every running balance, total and range sum is formed exactly (db::Tutar); a value becomes a
// double only where it leaves the procedure. The ageing reads the open items through OpenDebits,
// the rule the overdue warning (af_YaslandirmaToplami) uses, against the balance on the
// customer's card (TB_CARISABIT.BAKIYE) as the warning does.

#include "OpenDebits.h"
#include "embedded/SqliteStatement.h"
#include "db/DbError.h"
#include "embedded/ProcedureRegistry.h"

#include <QDateTime>
#include <algorithm>
#include <map>
#include <vector>

namespace embedded {

namespace {

using db::Direction;
using db::ParamType;
using db::Tutar;

sqlite3* handle(ProcedureContext& c, const QString& procedure) {
    sqlite3* h = c.sqliteHandle();
    if (!h)
        throw db::DbError::closedConnection(procedure);
    return h;
}

QString dayText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// An amount as it leaves a procedure whose interface declares a float.
QVariant money(Tutar t) {
    return t.ondalik();
}

QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// n / d rounded to a whole number, a half away from zero; d > 0.
qint64 roundedRatio(__int128 n, __int128 d) {
    const __int128 q = (2 * (n < 0 ? -n : n) + d) / (2 * d);
    return qint64(n < 0 ? -q : q);
}

// ---------------------------------------------------------------------------------------------
// The customer's card: the print's and the ageing's outputs, and the balance the ageing ages.

struct CustomerCard {
    QString isim, adres, il, ilce, tel, kosul;
    QString kull2s, kull3s, kull4s, kull6s, kull8s;
    double kull8n = 0;
    Tutar bakiye;  // 0 when the customer has no card in the company file
};

// The company card, and where it is missing the ERP's card for the name and address.
CustomerCard readCard(sqlite3* h, const QVariant& code) {
    SqliteStatement st(
        h, QStringLiteral(
               "SELECT COALESCE(c.CARI_ISIM, e.CARI_ISIM), COALESCE(c.ADRES1, e.CARI_ADRES), "
               "COALESCE(c.IL, e.CARI_IL), COALESCE(c.ILCE, e.CARI_ILCE), COALESCE(c.TEL1, e.CARI_TEL), "
               "c.KOSUL_KODU, c.BAKIYE, c.KULL2S, c.KULL3S, c.KULL4S, c.KULL6S, c.KULL8S, c.KULL8N "
               "FROM (SELECT ?1 AS KOD) k "
               "LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = k.KOD "
               "LEFT JOIN TBLCASABIT e ON e.CARI_KOD = k.KOD"));
    st.bind(1, code);
    CustomerCard card;
    if (code.isNull() || !st.step())
        return card;
    card.isim = st.text(0);
    card.adres = st.text(1);
    card.il = st.text(2);
    card.ilce = st.text(3);
    card.tel = st.text(4);
    card.kosul = st.text(5);
    card.bakiye = Tutar::degerden(st.value(6));
    card.kull2s = st.text(7);
    card.kull3s = st.text(8);
    card.kull4s = st.text(9);
    card.kull6s = st.text(10);
    card.kull8s = st.text(11);
    card.kull8n = st.number(12);
    return card;
}

// The string outputs carry at most their declared size, as the server's variables would.
void setCustomerOutputs(ProcedureContext& c, const CustomerCard& card) {
    c.setOut(QStringLiteral("CARIISIM"), card.isim.left(100));
    c.setOut(QStringLiteral("CARIADRES"), card.adres.left(100));
    c.setOut(QStringLiteral("CARIL"), card.il.left(30));
    c.setOut(QStringLiteral("CARIILCE"), card.ilce.left(30));
    c.setOut(QStringLiteral("CARITEL"), card.tel.left(30));
}

// ---------------------------------------------------------------------------------------------
// The statement.

struct StatementLine {
    QVariant tarih, belgeNo, aciklama, plasiyer, vade, tur;
    Tutar borc, alacak;
    QString uuid, tip, kargoHtml;
};

struct StatementTotals {
    Tutar borc, alacak;
    int lines = 0;
};

// The customer's movements dated from `from` on and before `to` (no end when invalid), in date
// order, after one carry-over line that nets every earlier movement: its balance stands as a
// debit or as a credit. Each line goes to `sink` with the running balance, formed in the same
// pass. Without movements in the period there is nothing, unless `carryOverAlone` lets the
// carry-over line stand by itself (the current statement still shows what is owed). `documents`
// adds each invoice's electronic document and cargo page.
template <typename Sink>
StatementTotals readStatement(sqlite3* h, const QVariant& code, const QDate& from, const QDate& to,
                              bool documents, bool carryOverAlone, Sink sink) {
    StatementTotals totals;
    if (code.isNull())
        return totals;
    const QString fromText = dayText(from);

    SqliteStatement earlier(
        h, QStringLiteral("SELECT BORC, ALACAK FROM TBLCAHAR WHERE CARI_KOD = ?1 AND TARIH < ?2"));
    earlier.bind(1, code);
    earlier.bind(2, fromText);
    bool anyEarlier = false;
    Tutar carried;
    while (earlier.step()) {
        anyEarlier = true;
        carried += Tutar::degerden(earlier.value(0)) - Tutar::degerden(earlier.value(1));
    }

    // An invoice's newest e-document and cargo page, where it has them.
    const QString sql =
        documents
            ? QStringLiteral(
                  "SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, h.BORC, h.ALACAK, "
                  "h.HAREKET_TURU, e.UUID, e.TIP, k.KARGOHTML FROM TBLCAHAR h "
                  "LEFT JOIN TB_EBELGE e ON h.HAREKET_TURU IN ('B', 'C') AND e.ID = (SELECT MAX(x.ID) FROM "
                  "TB_EBELGE x WHERE x.BELGENO = h.BELGE_NO AND x.CARI_KOD = h.CARI_KOD) "
                  "LEFT JOIN TB_KARGOTAKIP k ON h.HAREKET_TURU IN ('B', 'C') AND k.ID = (SELECT MAX(y.ID) "
                  "FROM TB_KARGOTAKIP y WHERE y.BELGE_NO = h.BELGE_NO AND y.CARI_KOD = h.CARI_KOD) "
                  "WHERE h.CARI_KOD = ?1 AND h.TARIH >= ?2 AND h.TARIH < ?3 "
                  "ORDER BY h.TARIH, h.INC_KEY_NUMARASI")
            : QStringLiteral(
                  "SELECT TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU, VADE_TARIHI, BORC, ALACAK, HAREKET_TURU "
                  "FROM TBLCAHAR WHERE CARI_KOD = ?1 AND TARIH >= ?2 AND TARIH < ?3 "
                  "ORDER BY TARIH, INC_KEY_NUMARASI");
    SqliteStatement st(h, sql);
    st.bind(1, code);
    st.bind(2, fromText);
    st.bind(3, to.isValid() ? dayText(to) : QStringLiteral("9999"));
    bool row = st.step();
    if (!row && !(carryOverAlone && anyEarlier))
        return totals;

    Tutar bakiye;
    const auto add = [&](StatementLine& l) {
        bakiye += l.borc - l.alacak;
        totals.borc += l.borc;
        totals.alacak += l.alacak;
        ++totals.lines;
        sink(l, bakiye);
    };
    if (anyEarlier) {
        StatementLine devir;
        devir.tarih = fromText;
        devir.belgeNo = QStringLiteral("DEVIR");
        devir.aciklama = QStringLiteral("Önceki dönemden devir");
        devir.vade = fromText;
        devir.tur = QStringLiteral("A");
        devir.borc = carried > Tutar() ? carried : Tutar();
        devir.alacak = carried < Tutar() ? -carried : Tutar();
        add(devir);
    }
    for (; row; row = st.step()) {
        StatementLine l;
        l.tarih = st.value(0);
        l.belgeNo = st.value(1);
        l.aciklama = st.value(2);
        l.plasiyer = st.value(3);
        l.vade = st.value(4);
        l.borc = Tutar::degerden(st.value(5));
        l.alacak = Tutar::degerden(st.value(6));
        l.tur = st.value(7);
        if (documents) {
            l.uuid = st.text(8);
            l.tip = st.text(9);
            l.kargoHtml = st.text(10);
        }
        add(l);
    }
    return totals;
}

QDate thisYear() {
    return QDate(QDate::currentDate().year(), 1, 1);
}

const QStringList& printColumns() {
    static const QStringList columns{QStringLiteral("TARIH"),    QStringLiteral("BELGE_NO"),
                                     QStringLiteral("ACIKLAMA"), QStringLiteral("VADE_TARIHI"),
                                     QStringLiteral("BORC"),     QStringLiteral("ALACAK"),
                                     QStringLiteral("BAKIYE")};
    return columns;
}

// The printable rows of a period (the statement print and the previous year's).
db::ResultSet printRows(sqlite3* h, const QString& name, const QVariant& code, const QDate& from,
                        const QDate& to, bool carryOverAlone, StatementTotals* totals) {
    db::ResultSet rs(name, printColumns());
    const StatementTotals t =
        readStatement(h, code, from, to, false, carryOverAlone, [&rs](const StatementLine& l, Tutar bakiye) {
            rs.appendRow(
                {l.tarih, l.belgeNo, l.aciklama, l.vade, money(l.borc), money(l.alacak), money(bakiye)});
        });
    if (totals)
        *totals = t;
    return rs;
}

// ap_CariHareket: this year's statement with the grid's columns (HAREKET_TURU after them);
// @TBORC and @TALACAK are the sums of the rows' BORC and ALACAK, so the last BAKIYE is their
// difference.
db::ResultSet cariHareket(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_CariHareket");
    db::ResultSet rs(name,
                     {QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                      QStringLiteral("PLASIYER_KODU"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
                      QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"), QStringLiteral("EBELGE"),
                      QStringLiteral("KARGO"), QStringLiteral("UUID"), QStringLiteral("TIP"),
                      QStringLiteral("KARGOHTML"), QStringLiteral("HAREKET_TURU")});
    const QString getir = QStringLiteral("Getir");
    const StatementTotals t = readStatement(
        handle(c, name), c.in(QStringLiteral("CARIKOD")), thisYear(), QDate(), true, true,
        [&](const StatementLine& l, Tutar bakiye) {
            const bool ebelge = !l.uuid.isEmpty();
            const bool kargo = !l.kargoHtml.isEmpty();
            rs.appendRow({l.tarih, l.belgeNo, l.aciklama, l.plasiyer, l.vade, money(l.borc), money(l.alacak),
                          money(bakiye), ebelge ? getir : QString(), kargo ? getir : QString(),
                          ebelge ? QVariant(l.uuid) : QVariant(), ebelge ? textOrNull(l.tip) : QVariant(),
                          kargo ? QVariant(l.kargoHtml) : QVariant(), l.tur});
        });
    c.setOut(QStringLiteral("TBORC"), money(t.borc));
    c.setOut(QStringLiteral("TALACAK"), money(t.alacak));
    return rs;
}

// ap_CariHareketDokumu: the same statement as printed, with the customer's title and address.
db::ResultSet cariHareketDokumu(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_CariHareketDokumu");
    sqlite3* h = handle(c, name);
    const QVariant code = c.in(QStringLiteral("CARIKOD"));
    StatementTotals t;
    db::ResultSet rs = printRows(h, name, code, thisYear(), QDate(), true, &t);
    c.setOut(QStringLiteral("TBORC"), money(t.borc));
    c.setOut(QStringLiteral("TALACAK"), money(t.alacak));
    setCustomerOutputs(c, readCard(h, code));
    return rs;
}

// ap_OncekiSeneCariHareket: the previous year's statement; a year without movements has no rows.
db::ResultSet oncekiSeneCariHareket(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_OncekiSeneCariHareket");
    const QDate from = thisYear().addYears(-1);
    return printRows(handle(c, name), name, c.in(QStringLiteral("CARIKOD")), from, thisYear(), false,
                     nullptr);
}

// ap_OncekiSeneCariToplam: the debit and credit totals of exactly those rows (0 and 0 without).
db::ResultSet oncekiSeneCariToplam(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_OncekiSeneCariToplam");
    const StatementTotals t =
        readStatement(handle(c, name), c.in(QStringLiteral("CARIKOD")), thisYear().addYears(-1), thisYear(),
                      false, false, [](const StatementLine&, Tutar) {});
    db::ResultSet rs(name, {QStringLiteral("TBORC"), QStringLiteral("TALACAK")});
    rs.appendRow({money(t.borc), money(t.alacak)});
    return rs;
}

// ---------------------------------------------------------------------------------------------
// Open debt and ageing.

// ap_GetAylikBorc: the open debit items summed by the month they fall due in, earliest first;
// the part of the balance no movement explains comes first as "Devir".
db::ResultSet aylikBorc(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_GetAylikBorc");
    sqlite3* h = handle(c, name);
    const QVariant code = c.in(QStringLiteral("CARIKOD"));
    const CustomerCard card = readCard(h, code);
    OpenDebits open(h);
    Tutar rest;
    std::map<int, Tutar> months;  // yyyy * 12 + month - 1
    for (const OpenDebit& d : open.of(code, card.bakiye)) {
        if (d.rest)
            rest += d.amount;
        else
            months[d.due.year() * 12 + d.due.month() - 1] += d.amount;
    }
    db::ResultSet rs(name, {QStringLiteral("SURE"), QStringLiteral("BORCT")});
    if (rest > Tutar())
        rs.appendRow({QStringLiteral("Devir"), money(rest)});
    const QString format = QStringLiteral("dd.MM.yyyy");
    for (const auto& [month, amount] : months) {
        const QDate first(month / 12, month % 12 + 1, 1);
        const QDate last = first.addMonths(1).addDays(-1);
        rs.appendRow(
            {QString(first.toString(format) + QStringLiteral(" - ") + last.toString(format)), money(amount)});
    }
    return rs;
}

// One ageing line: an open item, oldest first, with its day count and interest-day product.
struct AgeingLine {
    const OpenDebit* item;
    qint64 gun;  // days past due; the rest has none
    Tutar adat;  // amount × days
};

struct Ageing {
    CustomerCard card;
    std::vector<OpenDebit> items;
    std::vector<AgeingLine> lines;
    // Amount-weighted days past due of the items past due, and the due date that many days before
    // today; 0 and invalid when nothing is past due. The rest has no due date and stays out.
    qint64 gecikmeGun = 0;
    QDate odemeVade;
};

Ageing age(sqlite3* h, const QVariant& code) {
    Ageing a;
    a.card = readCard(h, code);
    a.items = OpenDebits(h).of(code, a.card.bakiye);
    std::reverse(a.items.begin(), a.items.end());
    const QDate today = QDate::currentDate();
    __int128 amount = 0, weighted = 0;
    for (const OpenDebit& d : a.items) {
        const qint64 gun = d.daysPastDue(today);
        a.lines.push_back({&d, gun, d.rest ? Tutar() : d.amount * gun});
        if (!d.rest && gun > 0) {
            amount += d.amount.onbindeBirler();
            weighted += __int128(d.amount.onbindeBirler()) * gun;
        }
    }
    if (amount > 0) {
        a.gecikmeGun = roundedRatio(weighted, amount);
        a.odemeVade = today.addDays(-a.gecikmeGun);
    }
    return a;
}

void setAgeingOutputs(ProcedureContext& c, const Ageing& a) {
    c.setOut(QStringLiteral("GECIKMEGUN"), a.gecikmeGun);
    c.setOut(QStringLiteral("ODEMEVADE"),
             a.odemeVade.isValid() ? QVariant(QDateTime(a.odemeVade, QTime(0, 0))) : QVariant());
    setCustomerOutputs(c, a.card);
    c.setOut(QStringLiteral("CARIKOSULKOD"), a.card.kosul.left(12));
}

// What a line shows of its item: the rest is the balance carried from before every movement.
QVariant lineDocument(const OpenDebit& d) {
    return (d.document.isEmpty() && d.rest ? QStringLiteral("DEVIR") : d.document).left(20);
}
QVariant lineDescription(const OpenDebit& d) {
    return (d.description.isEmpty() && d.rest ? QStringLiteral("Devir bakiyesi") : d.description).left(80);
}
QVariant lineDue(const AgeingLine& l) {
    return l.item->rest ? QVariant() : QVariant(dayText(l.item->due));
}
QVariant lineDays(const AgeingLine& l) {
    return l.item->rest ? QVariant() : QVariant(double(l.gun));
}

// ap_GetYaslandirma: the open debit items, oldest first, with TOPLAM running up to the
// customer's open debt. A customer without debt has no lines.
db::ResultSet yaslandirma(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_GetYaslandirma");
    const Ageing a = age(handle(c, name), c.in(QStringLiteral("CARIKOD")));
    db::ResultSet rs(name, {QStringLiteral("FISNO"), QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"),
                            QStringLiteral("TUTAR"), QStringLiteral("ADAT"), QStringLiteral("GUN"),
                            QStringLiteral("TOPLAM"), QStringLiteral("TARIH")});
    Tutar toplam;
    for (const AgeingLine& l : a.lines) {
        toplam += l.item->amount;
        rs.appendRow({lineDocument(*l.item), lineDescription(*l.item), lineDue(l), money(l.item->amount),
                      l.item->rest ? QVariant() : money(l.adat), lineDays(l), money(toplam),
                      textOrNull(l.item->date)});
    }
    setAgeingOutputs(c, a);
    return rs;
}

// ap_GetYaslandirmaRNK: the same lines for the on-screen ageing. ORTALAMA is the amount-weighted
// days past due of the lines so far (two decimals); KirmiziMi marks a line whose due date has
// come.
db::ResultSet yaslandirmaRnk(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_GetYaslandirmaRNK");
    const Ageing a = age(handle(c, name), c.in(QStringLiteral("CARIKOD")));
    db::ResultSet rs(name,
                     {QStringLiteral("tarih"), QStringLiteral("fisno"), QStringLiteral("aciklama"),
                      QStringLiteral("vade"), QStringLiteral("tutar"), QStringLiteral("gun"),
                      QStringLiteral("TOPLAM"), QStringLiteral("ORTALAMA"), QStringLiteral("KirmiziMi")});
    Tutar toplam;
    __int128 amount = 0, weighted = 0;
    for (const AgeingLine& l : a.lines) {
        toplam += l.item->amount;
        if (!l.item->rest) {
            amount += l.item->amount.onbindeBirler();
            weighted += __int128(l.item->amount.onbindeBirler()) * l.gun;
        }
        const QVariant ortalama =
            amount > 0 ? QVariant(double(roundedRatio(weighted * 100, amount)) / 100.0) : QVariant();
        rs.appendRow({textOrNull(l.item->date), lineDocument(*l.item), lineDescription(*l.item), lineDue(l),
                      money(l.item->amount), lineDays(l), money(toplam), ortalama,
                      QVariant(l.item->rest || l.gun >= 0)});
    }
    setAgeingOutputs(c, a);
    c.setOut(QStringLiteral("KULL2S"), a.card.kull2s.left(50));
    c.setOut(QStringLiteral("KULL3S"), a.card.kull3s.left(50));
    c.setOut(QStringLiteral("KULL4S"), a.card.kull4s.left(50));
    c.setOut(QStringLiteral("KULL6S"), a.card.kull6s.left(50));
    c.setOut(QStringLiteral("KULL8S"), a.card.kull8s.left(50));
    c.setOut(QStringLiteral("KULL8N"), a.card.kull8n);
    return rs;
}

// The day ranges of the region list: S1 [-60..0], S2 [1..15], S3 [16..30], S4 [31..45],
// S5 [46..90], S6 [91..360]. An item outside them counts only in BAKIYE.
int rangeOf(qint64 gun) {
    static const qint64 upper[] = {0, 15, 30, 45, 90, 360};
    if (gun < -60)
        return -1;
    for (int i = 0; i < 6; ++i) {
        if (gun <= upper[i])
            return i;
    }
    return -1;
}

// ap_BolgeYaslandirmaListesi: one row per customer of the representative (every customer for
// NULL or an empty code), by representative and code: the card's balance and the open items
// summed into the six day ranges.
db::ResultSet bolgeYaslandirmaListesi(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_BolgeYaslandirmaListesi");
    sqlite3* h = handle(c, name);
    const QString plasiyer = c.text(QStringLiteral("PLASIYERKODU")).trimmed();
    SqliteStatement st(
        h, QStringLiteral(
               "SELECT COALESCE(NULLIF(b.KOD_ACIKLAMA, ''), c.BOLGE_KODU), c.PLASIYER_KODU, c.IL, c.ILCE, "
               "c.CARI_KOD, c.CARI_ISIM, c.KOSUL_KODU, c.VADE_GUNU, c.BAKIYE, c.CARI_DURUMU "
               "FROM TB_CARISABIT c LEFT JOIN TB_BOLGE b ON b.BOLGE_KODU = c.BOLGE_KODU %1 "
               "ORDER BY c.PLASIYER_KODU, c.CARI_KOD")
               .arg(plasiyer.isEmpty() ? QString() : QStringLiteral("WHERE c.PLASIYER_KODU = ?1")));
    if (!plasiyer.isEmpty())
        st.bind(1, plasiyer);
    db::ResultSet rs(
        name, {QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("IL"),
               QStringLiteral("ILCE"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
               QStringLiteral("KOSUL_KODU"), QStringLiteral("VADE"), QStringLiteral("BAKIYE"),
               QStringLiteral("KILIT"), QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
               QStringLiteral("S4"), QStringLiteral("S5"), QStringLiteral("S6")});
    OpenDebits open(h);
    const QDate today = QDate::currentDate();
    while (st.step()) {
        const Tutar bakiye = Tutar::degerden(st.value(8));
        Tutar ranges[6];
        for (const OpenDebit& d : open.of(st.value(4), bakiye)) {
            const int r = d.rest ? -1 : rangeOf(d.daysPastDue(today));
            if (r >= 0)
                ranges[r] += d.amount;
        }
        std::vector<QVariant> row{st.value(0), st.value(1), st.value(2), st.value(3),   st.value(4),
                                  st.value(5), st.value(6), st.value(7), money(bakiye), st.value(9)};
        for (const Tutar& r : ranges)
            row.push_back(money(r));
        rs.appendRow(std::move(row));
    }
    return rs;
}

// Output parameters of the given names and type, in order.
QList<ProcedureParam> outputs(std::initializer_list<const char*> names, ParamType type) {
    QList<ProcedureParam> out;
    for (const char* n : names)
        out.append({QString::fromLatin1(n), type, Direction::Output});
    return out;
}

}  // namespace

void registerAccountStatementProcedures(ProcedureRegistry& r) {
    const ProcedureParam cariKod{QStringLiteral("CARIKOD"), ParamType::String};
    const QList<ProcedureParam> totals = outputs({"TBORC", "TALACAK"}, ParamType::Float);
    const QList<ProcedureParam> customer =
        outputs({"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"}, ParamType::String);
    const QList<ProcedureParam> ageing =
        QList<ProcedureParam>{{QStringLiteral("GECIKMEGUN"), ParamType::Integer, Direction::Output},
                              {QStringLiteral("ODEMEVADE"), ParamType::DateTime, Direction::Output}} +
        customer + outputs({"CARIKOSULKOD"}, ParamType::String);

    r.add({QStringLiteral("ap_CariHareket"), QList<ProcedureParam>{cariKod} + totals, &cariHareket});
    r.add({QStringLiteral("ap_CariHareketDokumu"), QList<ProcedureParam>{cariKod} + totals + customer,
           &cariHareketDokumu});
    r.add({QStringLiteral("ap_OncekiSeneCariHareket"), {cariKod}, &oncekiSeneCariHareket});
    r.add({QStringLiteral("ap_OncekiSeneCariToplam"), {cariKod}, &oncekiSeneCariToplam});
    r.add({QStringLiteral("ap_GetAylikBorc"), {cariKod}, &aylikBorc});
    r.add({QStringLiteral("ap_GetYaslandirma"), QList<ProcedureParam>{cariKod} + ageing, &yaslandirma});
    r.add({QStringLiteral("ap_GetYaslandirmaRNK"),
           QList<ProcedureParam>{cariKod} + ageing +
               outputs({"KULL2S", "KULL3S", "KULL4S", "KULL6S", "KULL8S"}, ParamType::String) +
               outputs({"KULL8N"}, ParamType::Float),
           &yaslandirmaRnk});
    r.add({QStringLiteral("ap_BolgeYaslandirmaListesi"),
           {{QStringLiteral("PLASIYERKODU"), ParamType::String}},
           &bolgeYaslandirmaListesi});
}

}  // namespace embedded

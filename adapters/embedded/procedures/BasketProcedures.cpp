// The basket: its lines priced for the customer with the totals of the ticked lines, and
// deleting a basket.

#include "ProductPricing.h"
#include "SqliteStatement.h"
#include "db/DbError.h"
#include "db/Tutar.h"
#include "embedded/ProcedureRegistry.h"

#include <QHash>
#include <vector>

namespace embedded {

namespace {

using db::ParamType;
using db::Tutar;

// Which lines of a customer's basket a call means: the whole basket ("Tüm Sepet") or the lines
// the caller wrote last ("Kullanıcı Sepeti").
struct BasketScope {
    QString cariKod;
    QString plasiyermi;
    QString plasiyerKodu;
    qint64 terminalNo = 0;
    bool tumu = true;

    explicit BasketScope(ProcedureContext& c)
        : cariKod(c.text(QStringLiteral("CARIKOD"))),
          plasiyermi(c.text(QStringLiteral("PLASIYERMI"))),
          plasiyerKodu(c.text(QStringLiteral("PLASIYERKODU"))),
          terminalNo(c.integer(QStringLiteral("TERMINALNO"))),
          tumu(c.boolean(QStringLiteral("TUMU"))) {}

    // The condition on TB_SEPET (alias-free) with ?1..?4 for the values bind() gives.
    QString where() const {
        return tumu ? QStringLiteral("CARI_KODU = ?1")
                    : QStringLiteral(
                          "CARI_KODU = ?1 AND PLASIYERMI = ?2 AND PLASIYER_KODU = ?3 "
                          "AND TERMINAL_NO = ?4");
    }
    void bind(SqliteStatement& st) const {
        st.bind(1, cariKod);
        if (tumu)
            return;
        st.bind(2, plasiyermi);
        st.bind(3, plasiyerKodu);
        st.bindInt(4, terminalNo);
    }
};

sqlite3* handleOf(ProcedureContext& c, const QString& procedure) {
    sqlite3* h = c.sqliteHandle();
    if (!h)
        throw db::DbError::closedConnection(procedure);
    return h;
}

const QStringList& basketColumns() {
    static const QStringList columns = {
        QStringLiteral("sp_onay"),      QStringLiteral("stok_kodu"),      QStringLiteral("STOK_ADI"),
        QStringLiteral("IMG"),          QStringLiteral("sp_not"),         QStringLiteral("sepet_kayit"),
        QStringLiteral("uretici_kodu"), QStringLiteral("kayit_zamani"),   QStringLiteral("marka"),
        QStringLiteral("muadil"),       QStringLiteral("miktar"),         QStringLiteral("stok_durum"),
        QStringLiteral("stok_durum1"),  QStringLiteral("stok_durum2"),    QStringLiteral("stok_durum3"),
        QStringLiteral("TSTOKDURUM"),   QStringLiteral("STOK_BAKIYE"),    QStringLiteral("STOK_BAKIYE1"),
        QStringLiteral("STOK_BAKIYE2"), QStringLiteral("STOK_BAKIYE3"),   QStringLiteral("olcu_br1"),
        QStringLiteral("Liste_fiat"),   QStringLiteral("ORAN1"),          QStringLiteral("ORAN2"),
        QStringLiteral("ORAN3"),        QStringLiteral("ORAN4"),          QStringLiteral("ORAN5"),
        QStringLiteral("ORAN6"),        QStringLiteral("ORAN7"),          QStringLiteral("cep_isk"),
        QStringLiteral("OZELFIYAT"),    QStringLiteral("NETMALIYET"),     QStringLiteral("KDVNETMALIYET"),
        QStringLiteral("NETTOPLAM"),    QStringLiteral("KDVLINETTOPLAM"), QStringLiteral("raf_kodu"),
        QStringLiteral("KAMPANYA"),     QStringLiteral("RENK1"),          QStringLiteral("INCKEYNO"),
        QStringLiteral("muadil_kod")};
    return columns;
}

// The basket line columns read; the positions below follow this text.
const char* const kLineSelect =
    "SELECT INCKEYNO, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, CEP_ISK, KAYIT_ID, SP_NOT, OZELFIYAT, "
    "SP_ONAY, KAYIT_ZAMANI, CARI_KODU FROM TB_SEPET WHERE %1 ORDER BY KAYIT_ZAMANI, INCKEYNO";
enum LineColumn {
    lKey,
    lKod,
    lMiktar,
    lPlasiyermi,
    lPlasiyer,
    lCep,
    lKayitId,
    lNot,
    lOzel,
    lOnay,
    lZaman,
    lCari
};

// One product as the product lists read it; the positions below follow this text.
const char* const kProductSelect =
    "SELECT STOK_ADI, IMG, URETICI_KODU, MARKA, muadil, STOK_DURUM, STOK_DURUM1, STOK_DURUM2, STOK_DURUM3, "
    "TSTOKDURUM, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_BAKIYE3, OLCU_BR1, LISTE_FIAT, RAF_KODU, "
    "KAMPANYA, RENK1, muadil_kod, KDV_ORANI, KMP_ORAN, STOK_KODU FROM VW_LISTE WHERE STOK_KODU = ?1";
enum ProductColumn {
    pAdi,
    pImg,
    pUretici,
    pMarka,
    pMuadil,
    pDurum,
    pDurum1,
    pDurum2,
    pDurum3,
    pFabrika,
    pBakiye,
    pBakiye1,
    pBakiye2,
    pBakiye3,
    pBirim,
    pListe,
    pRaf,
    pKampanya,
    pRenk,
    pMuadilKod,
    pKdv,
    pKmpOran,
    pKod
};

// "P01 - Ali Temsilci": who wrote a line last, by code and, where the code is known, name.
class Writers final {
public:
    explicit Writers(sqlite3* h)
        : m_customer(h, QStringLiteral("SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = ?1")),
          m_representative(h, QStringLiteral("SELECT COALESCE((SELECT PLASIYER_ADI FROM TB_PLASIYER "
                                             "WHERE PLASIYER_GIRIS_KODU = ?1), (SELECT ACIKLAMA FROM "
                                             "TB_PLSKAYIT WHERE KOD = ?1))")) {}

    QString of(const QString& code, bool representative) {
        if (code.isEmpty())
            return code;
        const QString key = (representative ? QLatin1Char('E') : QLatin1Char('H')) + code.toUpper();
        const auto known = m_names.constFind(key);
        if (known != m_names.constEnd())
            return known.value();
        SqliteStatement& st = representative ? m_representative : m_customer;
        st.reset();
        st.bind(1, code);
        const QString name = st.step() ? st.text(0) : QString();
        const QString text = name.isEmpty() ? code : code + QStringLiteral(" - ") + name;
        m_names.insert(key, text);
        return text;
    }

private:
    SqliteStatement m_customer;
    SqliteStatement m_representative;
    QHash<QString, QString> m_names;
};

// The sums behind the basket's totals panel.
struct BasketTotals {
    Tutar brut;       // list price x quantity
    Tutar satirIsk;   // what the line itself takes off: the extra discount or its special price
    Tutar toplamIsk;  // gross less net: every discount
    Tutar kdv;        // VAT of the net
};

// A line's prices. The customer's net is ap_Liste's; the line's extra discount (cep_isk) comes off
// it, rounded to kuruş as the add-to-basket dialog shows it, and a special unit price above 0
// replaces the net altogether. Amounts of the line are rounded to kuruş each.
struct LinePrice {
    Tutar liste, net, kdvliNet, netToplam, kdvliNetToplam, brut, listeNetToplam, kdv;
};

LinePrice priceLine(const ProductPrice& customer, double listeFiat, double kdvOrani, double miktar,
                    double cepIsk, double ozelFiyat) {
    LinePrice l;
    l.liste = Tutar::fromDouble(listeFiat);
    const Tutar listeNet = Tutar::fromDouble(customer.netMaliyet);
    if (ozelFiyat > 0) {
        l.net = Tutar::fromDouble(ozelFiyat).yuvarla(2);
        l.kdvliNet = l.net.carp(1.0 + kdvOrani / 100.0).yuvarla(2);
    } else if (cepIsk != 0) {
        l.net = listeNet.carp((100.0 - cepIsk) / 100.0).yuvarla(2);
        l.kdvliNet = l.net.carp(1.0 + kdvOrani / 100.0).yuvarla(2);
    } else {
        l.net = listeNet;
        l.kdvliNet = Tutar::fromDouble(customer.kdvNetMaliyet);
    }
    l.netToplam = l.net.carp(miktar).yuvarla(2);
    l.kdv = l.netToplam.carp(kdvOrani / 100.0).yuvarla(2);
    l.kdvliNetToplam = l.netToplam + l.kdv;
    l.brut = l.liste.carp(miktar).yuvarla(2);
    l.listeNetToplam = listeNet.carp(miktar).yuvarla(2);
    return l;
}

// ap_Sepet: one row per line of the scope, ordered by the time written; the outputs sum the
// ticked lines (sp_onay = 1) only, which are the ones an order takes. A line whose product is
// no longer in the catalogue is still listed (without product columns, rates or prices) so that
// it can be deleted.
db::ResultSet sepet(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_Sepet");
    sqlite3* h = handleOf(c, name);
    const BasketScope scope(c);
    db::ResultSet rs(name, basketColumns());
    BasketTotals totals;

    SqliteStatement lines(h, QString::fromLatin1(kLineSelect).arg(scope.where()));
    scope.bind(lines);
    bool any = lines.step();
    if (any) {
        const CustomerPricing pricing(h, scope.cariKod);
        SqliteStatement product(h, QString::fromLatin1(kProductSelect));
        Writers writers(h);
        for (; any; any = lines.step()) {
            product.reset();
            product.bind(1, lines.text(lKod));
            const bool known = product.step();
            const auto pv = [&](int column) { return known ? product.value(column) : QVariant(); };

            ProductPriceInput in;
            in.stokKodu = known ? product.text(pKod) : lines.text(lKod);
            in.marka = known ? product.text(pMarka) : QString();
            in.listeFiat = known ? product.number(pListe) : 0.0;
            in.kdvOrani = known ? product.number(pKdv) : 0.0;
            in.kampanya = known ? int(product.integer(pKampanya)) : 0;
            in.kmpOran = known ? product.number(pKmpOran) : 0.0;
            const ProductPrice customer = known ? pricing.price(in) : ProductPrice{};
            const double miktar = lines.number(lMiktar);
            const double cepIsk = lines.number(lCep);
            const double ozelFiyat = lines.number(lOzel);
            const LinePrice l = priceLine(customer, in.listeFiat, in.kdvOrani, miktar, cepIsk, ozelFiyat);

            const int onay = int(lines.integer(lOnay));
            if (onay == 1) {
                totals.brut += l.brut;
                totals.satirIsk += l.listeNetToplam - l.netToplam;
                totals.toplamIsk += l.brut - l.netToplam;
                totals.kdv += l.kdv;
            }

            const bool byRepresentative = lines.text(lPlasiyermi) == QLatin1String("E");
            QString writer = lines.text(lKayitId);
            if (writer.isEmpty())
                writer = byRepresentative ? lines.text(lPlasiyer) : lines.text(lCari);

            std::vector<QVariant> row;
            row.reserve(size_t(basketColumns().size()));
            row.push_back(onay);
            row.push_back(lines.text(lKod));
            row.push_back(pv(pAdi));
            row.push_back(pv(pImg));
            row.push_back(lines.value(lNot));
            row.push_back(writers.of(writer, byRepresentative));
            row.push_back(pv(pUretici));
            row.push_back(lines.value(lZaman));
            row.push_back(pv(pMarka));
            row.push_back(pv(pMuadil));
            row.push_back(miktar);
            for (int col = pDurum; col <= pBirim; ++col)
                row.push_back(pv(col));
            row.push_back(l.liste.toDouble());
            for (const double o : customer.oran)
                row.push_back(o);
            row.push_back(cepIsk);
            row.push_back(ozelFiyat);
            row.push_back(l.net.toDouble());
            row.push_back(l.kdvliNet.toDouble());
            row.push_back(l.netToplam.toDouble());
            row.push_back(l.kdvliNetToplam.toDouble());
            row.push_back(pv(pRaf));
            row.push_back(pv(pKampanya));
            row.push_back(pv(pRenk));
            row.push_back(lines.value(lKey));
            row.push_back(pv(pMuadilKod));
            rs.appendRow(std::move(row));
        }
    }
    c.setOut(QStringLiteral("BRUTTUTAR"), totals.brut.toDouble());
    c.setOut(QStringLiteral("SATIRISK"), totals.satirIsk.toDouble());
    c.setOut(QStringLiteral("TOPLAMISK"), totals.toplamIsk.toDouble());
    c.setOut(QStringLiteral("KDV"), totals.kdv.toDouble());
    return rs;
}

// ap_SepetDelete: every line of the scope, ticked or not.
db::ResultSet sepetDelete(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_SepetDelete");
    sqlite3* h = handleOf(c, name);
    const BasketScope scope(c);
    SqliteStatement del(h, QStringLiteral("DELETE FROM TB_SEPET WHERE %1").arg(scope.where()));
    scope.bind(del);
    del.step();
    return db::ResultSet(name, {});
}

QList<ProcedureParam> scopeParams() {
    return {{QStringLiteral("CARIKOD"), ParamType::String},
            {QStringLiteral("PLASIYERMI"), ParamType::String},
            {QStringLiteral("PLASIYERKODU"), ParamType::String},
            {QStringLiteral("TERMINALNO"), ParamType::Integer},
            {QStringLiteral("TUMU"), ParamType::Boolean}};
}

}  // namespace

void registerBasketProcedures(ProcedureRegistry& r) {
    QList<ProcedureParam> sepetParams = scopeParams();
    for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        sepetParams.append({QString::fromLatin1(out), ParamType::Float, db::Direction::Output});
    r.add({QStringLiteral("ap_Sepet"), sepetParams, sepet});
    r.add({QStringLiteral("ap_SepetDelete"), scopeParams(), sepetDelete});
}

}  // namespace embedded

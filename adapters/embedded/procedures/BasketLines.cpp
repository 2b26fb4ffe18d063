/*
 * Reads one customer's basket lines from TB_SEPET in write order and prices each one for that
 * customer. BasketScope takes the scope from the procedure parameters, and its where() text and
 * bind() placeholders must stay in step. BasketLines::next steps the line query, looks up the
 * line's product in VW_LISTE and fills one shared BasketLine, which the next call overwrites.
 * priceLine works out a line's amounts, and BasketTotals adds them up.
 */
#include "BasketLines.h"

#include "db/DbError.h"

namespace embedded {

using db::Tutar;

namespace {

// The basket line columns read; the positions below follow this text.
const char* const kLineSelect =
    "SELECT INCKEYNO, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, CEP_ISK, KAYIT_ID, SP_NOT, OZELFIYAT, "
    "SP_ONAY, KAYIT_ZAMANI, CARI_KODU FROM TB_SEPET WHERE %1 ORDER BY KAYIT_ZAMANI, INCKEYNO";
// Each entry is the position of a column in kLineSelect, so a column added to the select needs an
// entry at the same place.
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

// One product as the product lists read it; the positions follow ProductColumn.
const char* const kProductSelect =
    "SELECT STOK_ADI, IMG, URETICI_KODU, MARKA, muadil, STOK_DURUM, STOK_DURUM1, STOK_DURUM2, STOK_DURUM3, "
    "TSTOKDURUM, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_BAKIYE3, OLCU_BR1, LISTE_FIAT, RAF_KODU, "
    "KAMPANYA, RENK1, muadil_kod, KDV_ORANI, KMP_ORAN, STOK_KODU FROM VW_LISTE WHERE STOK_KODU = ?1";

// Turns a ProductColumn into its position in kProductSelect for the statement's readers.
int col(ProductColumn c) {
    return int(c);
}

}  // namespace

// Throws instead of returning null, so callers can use the handle without checking it.
sqlite3* handleOf(ProcedureContext& c, const QString& procedure) {
    sqlite3* h = c.sqliteHandle();
    if (!h)
        throw db::DbError::closedConnection(procedure);
    return h;
}

BasketScope::BasketScope(ProcedureContext& c)
    : cariKod(c.text(QStringLiteral("CARIKOD"))),
      plasiyermi(c.text(QStringLiteral("PLASIYERMI"))),
      plasiyerKodu(c.text(QStringLiteral("PLASIYERKODU"))),
      terminalNo(c.integer(QStringLiteral("TERMINALNO"))),
      tumu(c.boolean(QStringLiteral("TUMU"))) {}

QString BasketScope::where() const {
    return tumu ? QStringLiteral("CARI_KODU = ?1")
                : QStringLiteral(
                      "CARI_KODU = ?1 AND PLASIYERMI = ?2 AND PLASIYER_KODU = ?3 "
                      "AND TERMINAL_NO = ?4");
}

// For the whole basket only ?1 is bound, because where() then names no other placeholder.
void BasketScope::bind(SqliteStatement& st) const {
    st.bind(1, cariKod);
    if (tumu)
        return;
    st.bind(2, plasiyermi);
    st.bind(3, plasiyerKodu);
    st.bindInt(4, terminalNo);
}

QList<ProcedureParam> basketScopeParams() {
    return {{QStringLiteral("CARIKOD"), db::ParamType::String},
            {QStringLiteral("PLASIYERMI"), db::ParamType::String},
            {QStringLiteral("PLASIYERKODU"), db::ParamType::String},
            {QStringLiteral("TERMINALNO"), db::ParamType::Integer},
            {QStringLiteral("TUMU"), db::ParamType::Boolean}};
}

// The special price wins when above 0, then a nonzero cepIsk, then the customer's own net; a
// negative cepIsk raises the net.
LinePrice priceLine(const ProductPrice& customer, double listeFiat, double kdvOrani, double miktar,
                    double cepIsk, double ozelFiyat) {
    LinePrice l;
    l.liste = Tutar::ondaliktan(listeFiat);
    const Tutar listeNet = customer.netMaliyet;
    if (ozelFiyat > 0) {
        l.net = Tutar::ondaliktan(ozelFiyat).yuvarla(2);
        l.kdvliNet = l.net.carp(1.0 + kdvOrani / 100.0).yuvarla(2);
    } else if (cepIsk != 0) {
        // The dialog's rule: net × (100 − discount) / 100, formed exactly, a half to the even kuruş.
        l.net = listeNet.yuzdesi(Tutar::onbindeBirlerden(100 * Tutar::kOlcek) - Tutar::ondaliktan(cepIsk), 2,
                                 db::Yuvarlama::Cifte);
        l.kdvliNet = l.net.carp(1.0 + kdvOrani / 100.0).yuvarla(2);
    } else {
        // With no line discount, the customer's net and VAT-inclusive net are used as they are.
        l.net = listeNet;
        l.kdvliNet = customer.kdvNetMaliyet;
    }
    // Example: net 90.00, quantity 3 and VAT 20 give netToplam 270.00, kdv 54.00 and
    // kdvliNetToplam 324.00, so the sum always matches its parts.
    l.netToplam = l.net.carp(miktar).yuvarla(2);
    l.kdv = l.netToplam.carp(kdvOrani / 100.0).yuvarla(2);
    l.kdvliNetToplam = l.netToplam + l.kdv;
    l.brut = l.liste.carp(miktar).yuvarla(2);
    // This is the customer's net before the line's own discount, which lets BasketTotals separate
    // the line discount from the rest.
    l.listeNetToplam = listeNet.carp(miktar).yuvarla(2);
    l.kdvOrani = kdvOrani;
    return l;
}

// kdv is read again from m_kdv after each line, so it is the VAT over all nets so far and not a
// sum of the lines' rounded VAT.
void BasketTotals::add(const LinePrice& l) {
    brut += l.brut;
    satirIsk += l.listeNetToplam - l.netToplam;
    toplamIsk += l.brut - l.netToplam;
    m_kdv.ekle(l.netToplam, l.kdvOrani);
    kdv = m_kdv.toplam();
}

// The scope's condition is put into the select text before it is prepared, and its values are
// bound straight after.
BasketLines::BasketLines(sqlite3* h, const BasketScope& scope)
    : m_h(h), m_cariKod(scope.cariKod), m_lines(h, QString::fromLatin1(kLineSelect).arg(scope.where())) {
    scope.bind(m_lines);
}

BasketLines::~BasketLines() = default;

bool BasketLines::next() {
    if (!m_lines.step())
        return false;
    // The customer's prices and the product statement are prepared with the first line only:
    // an empty basket costs one query.
    if (!m_pricing) {
        m_pricing = std::make_unique<CustomerPricing>(m_h, m_cariKod);
        m_product = std::make_unique<SqliteStatement>(m_h, QString::fromLatin1(kProductSelect));
    }
    BasketLine& l = m_line;
    l.key = m_lines.integer(lKey);
    l.stokKodu = m_lines.text(lKod);
    l.miktar = m_lines.number(lMiktar);
    l.plasiyermi = m_lines.text(lPlasiyermi);
    l.plasiyerKodu = m_lines.text(lPlasiyer);
    l.cepIsk = m_lines.number(lCep);
    l.kayitId = m_lines.text(lKayitId);
    l.spNot = m_lines.value(lNot);
    l.ozelFiyat = m_lines.number(lOzel);
    l.onay = int(m_lines.integer(lOnay));
    l.kayitZamani = m_lines.value(lZaman);
    l.cariKodu = m_lines.text(lCari);

    SqliteStatement& p = *m_product;
    // The one product statement is reset before each new binding so it can be reused for every
    // line.
    p.reset();
    p.bind(1, l.stokKodu);
    l.known = p.step();
    l.product = ProductPriceInput{};
    // An unknown product keeps the basket's stock code and default prices, and priceLine still
    // runs with list price and VAT rate 0.
    l.product.stokKodu = l.known ? p.text(col(ProductColumn::Kod)) : l.stokKodu;
    if (l.known) {
        l.product.marka = p.text(col(ProductColumn::Marka));
        l.product.listeFiat = p.number(col(ProductColumn::Liste));
        l.product.kdvOrani = p.number(col(ProductColumn::Kdv));
        l.product.kampanya = int(p.integer(col(ProductColumn::Kampanya)));
        l.product.kmpOran = p.number(col(ProductColumn::KmpOran));
    }
    l.customer = l.known ? m_pricing->price(l.product) : ProductPrice{};
    l.price = priceLine(l.customer, l.product.listeFiat, l.product.kdvOrani, l.miktar, l.cepIsk, l.ozelFiyat);
    return true;
}

QVariant BasketLines::productValue(ProductColumn column) const {
    // Reads the product statement's current row, so the value holds only until the next call to
    // next(); it is null before the first line.
    return m_line.known && m_product ? m_product->value(col(column)) : QVariant();
}

}  // namespace embedded

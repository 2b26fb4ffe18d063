// The basket: its lines priced for the customer with the totals of the ticked lines, and
// deleting a basket.

#include "BasketLines.h"
#include "embedded/ProcedureRegistry.h"

#include <QHash>
#include <memory>
#include <vector>

namespace embedded {

namespace {

using db::ParamType;

// The column order must match the order in which sepet pushes each row's values. The loop from
// ProductColumn::Durum to ProductColumn::Birim fills stok_durum through olcu_br1, so those columns
// follow the enum's order.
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

// "P01 - Ali Temsilci": who wrote a line last, by code and, where the code is known, name.
class Writers final {
public:
    // Both statements are prepared once here and reused by of(), which resets and rebinds them for
    // each code it has not cached yet. A representative's name comes from TB_PLASIYER by login
    // code, and otherwise from TB_PLSKAYIT's description.
    explicit Writers(sqlite3* h)
        : m_customer(h, QStringLiteral("SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = ?1")),
          m_representative(h, QStringLiteral("SELECT COALESCE((SELECT PLASIYER_ADI FROM TB_PLASIYER "
                                             "WHERE PLASIYER_GIRIS_KODU = ?1), (SELECT ACIKLAMA FROM "
                                             "TB_PLSKAYIT WHERE KOD = ?1))")) {}

    // The cache key is the role letter plus the upper-cased code. So "p01" and "P01" share one
    // lookup, while the same code as customer and as representative are cached apart. An empty
    // code comes back as is, and a code with no name found comes back alone, without the " - "
    // suffix.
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

    BasketLines lines(h, scope);
    // Created on the first line only, so an empty basket prepares no lookup statements.
    std::unique_ptr<Writers> writers;
    while (lines.next()) {
        const BasketLine& l = lines.line();
        if (!writers)
            writers = std::make_unique<Writers>(h);
        const auto pv = [&](ProductColumn column) { return lines.productValue(column); };
        // Example: two lines, one with sp_onay 1 and one with 0, give outputs that hold the first
        // line's price only. The unticked line still gets its row below.
        if (l.onay == 1)
            totals.add(l.price);

        // The stored writer id wins. Without it, the line's representative or customer code stands
        // in, while the role passed to the lookup still follows byRepresentative().
        QString writer = l.kayitId;
        if (writer.isEmpty())
            writer = l.byRepresentative() ? l.plasiyerKodu : l.cariKodu;

        std::vector<QVariant> row;
        row.reserve(size_t(basketColumns().size()));
        row.push_back(l.onay);
        row.push_back(l.stokKodu);
        row.push_back(pv(ProductColumn::Adi));
        row.push_back(pv(ProductColumn::Img));
        row.push_back(l.spNot);
        row.push_back(writers->of(writer, l.byRepresentative()));
        row.push_back(pv(ProductColumn::Uretici));
        row.push_back(l.kayitZamani);
        row.push_back(pv(ProductColumn::Marka));
        row.push_back(pv(ProductColumn::Muadil));
        row.push_back(l.miktar);
        for (int column = int(ProductColumn::Durum); column <= int(ProductColumn::Birim); ++column)
            row.push_back(pv(ProductColumn(column)));
        row.push_back(l.price.liste.ondalik());
        // The customer's rates fill ORAN1 onward, in the order they are held.
        for (const double o : l.customer.oran)
            row.push_back(o);
        row.push_back(l.cepIsk);
        row.push_back(l.ozelFiyat);
        row.push_back(l.price.net.ondalik());
        row.push_back(l.price.kdvliNet.ondalik());
        row.push_back(l.price.netToplam.ondalik());
        row.push_back(l.price.kdvliNetToplam.ondalik());
        row.push_back(pv(ProductColumn::Raf));
        row.push_back(pv(ProductColumn::Kampanya));
        row.push_back(pv(ProductColumn::Renk));
        row.push_back(l.key);
        row.push_back(pv(ProductColumn::MuadilKod));
        rs.appendRow(std::move(row));
    }
    // The outputs are set even when the scope holds no lines, from the totals as constructed.
    c.setOut(QStringLiteral("BRUTTUTAR"), totals.brut.ondalik());
    c.setOut(QStringLiteral("SATIRISK"), totals.satirIsk.ondalik());
    c.setOut(QStringLiteral("TOPLAMISK"), totals.toplamIsk.ondalik());
    c.setOut(QStringLiteral("KDV"), totals.kdv.ondalik());
    return rs;
}

// ap_SepetDelete: every line of the scope, ticked or not.
db::ResultSet sepetDelete(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_SepetDelete");
    sqlite3* h = handleOf(c, name);
    const BasketScope scope(c);
    // The scope's condition text is spliced into the statement and its values are bound by the
    // scope itself, so the lines ap_Sepet lists for the same parameters are the ones deleted. One
    // step runs the DELETE.
    SqliteStatement del(h, QStringLiteral("DELETE FROM TB_SEPET WHERE %1").arg(scope.where()));
    scope.bind(del);
    del.step();
    // No columns or rows: the call only reports completion.
    return db::ResultSet(name, {});
}

}  // namespace

void registerBasketProcedures(ProcedureRegistry& r) {
    QList<ProcedureParam> sepetParams = basketScopeParams();
    // These output names must match the setOut keys in sepet.
    for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        sepetParams.append({QString::fromLatin1(out), ParamType::Float, db::Direction::Output});
    r.add({QStringLiteral("ap_Sepet"), sepetParams, sepet});
    r.add({QStringLiteral("ap_SepetDelete"), basketScopeParams(), sepetDelete});
}

}  // namespace embedded

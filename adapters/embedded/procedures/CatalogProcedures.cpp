// The product search and the catalogue's lists, and the stock information of one product.

#include "ProductPricing.h"
#include "ProductSearch.h"
#include "db/DbError.h"
#include "embedded/ProcedureRegistry.h"
#include "embedded/SqliteStatement.h"

#include <sqlite3.h>
#include <algorithm>
#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace embedded {

namespace {

using db::ParamType;

// Each procedure here that works on the raw SQLite handle gets it through this, and fails with a
// closed-connection error when the context has none.
sqlite3* handleOf(ProcedureContext& c) {
    sqlite3* h = c.sqliteHandle();
    if (!h)
        throw db::DbError::closedConnection(QStringLiteral("ap_Liste"));
    return h;
}

// The columns of one search row, in the order the client's grid lists them.
const QStringList& listColumns() {
    // liste pushes values in exactly this order. STOKICON is filled from the customer's purchase
    // marks, and the rate, cost and price columns come from CustomerPricing rather than from the
    // view.
    static const QStringList columns = {QStringLiteral("IMG"),
                                        QStringLiteral("stok_kodu"),
                                        QStringLiteral("stok_adi"),
                                        QStringLiteral("STOKNOT"),
                                        QStringLiteral("uretici_kodu"),
                                        QStringLiteral("Marka"),
                                        QStringLiteral("ACIKLAMA"),
                                        QStringLiteral("ACIKLAMA1"),
                                        QStringLiteral("ACIKLAMA2"),
                                        QStringLiteral("STOKICON"),
                                        QStringLiteral("arac_marka"),
                                        QStringLiteral("muadil"),
                                        QStringLiteral("tamamlayici"),
                                        QStringLiteral("KMP_ACIKLAMA"),
                                        QStringLiteral("olcu_br1"),
                                        QStringLiteral("br1_payda"),
                                        QStringLiteral("br2_payda"),
                                        QStringLiteral("stok_durum"),
                                        QStringLiteral("stok_durum1"),
                                        QStringLiteral("stok_durum2"),
                                        QStringLiteral("stok_durum3"),
                                        QStringLiteral("TSTOKDURUM"),
                                        QStringLiteral("GIRISMIK"),
                                        QStringLiteral("CIKISMIK"),
                                        QStringLiteral("stok_bakiye"),
                                        QStringLiteral("stok_bakiye1"),
                                        QStringLiteral("stok_bakiye2"),
                                        QStringLiteral("stok_bakiye3"),
                                        QStringLiteral("KAMPANYA"),
                                        QStringLiteral("DOV_FIAT"),
                                        QStringLiteral("DOVIZ_ACIKLAMA"),
                                        QStringLiteral("LISTE_FIAT"),
                                        QStringLiteral("STOKPUAN"),
                                        QStringLiteral("STOKPUANDEGER"),
                                        QStringLiteral("oran1"),
                                        QStringLiteral("oran2"),
                                        QStringLiteral("oran3"),
                                        QStringLiteral("oran4"),
                                        QStringLiteral("ORAN5"),
                                        QStringLiteral("ORAN6"),
                                        QStringLiteral("ORAN7"),
                                        QStringLiteral("netmaliyet"),
                                        QStringLiteral("KDVNETMALIYET"),
                                        QStringLiteral("sizin_fiat"),
                                        QStringLiteral("ISKFIAT"),
                                        QStringLiteral("raf_kodu"),
                                        QStringLiteral("RENK1"),
                                        QStringLiteral("muadil_kod")};
    return columns;
}

// VW_LISTE columns read for a row; the positions below follow this text.
const char* const kListSelect =
    "SELECT v.IMG, v.STOK_KODU, v.STOK_ADI, v.STOKNOT, v.URETICI_KODU, v.MARKA, v.ACIKLAMA, v.ACIKLAMA1, "
    "v.ACIKLAMA2, v.ARAC_MARKA, v.muadil, v.tamamlayici, "
    "CASE WHEN IFNULL(v.KMP_ACIKLAMA, '') <> '' THEN 1 ELSE 0 END, v.OLCU_BR1, v.BR1_PAYDA, v.BR2_PAYDA, "
    "v.STOK_DURUM, v.STOK_DURUM1, v.STOK_DURUM2, v.STOK_DURUM3, v.TSTOKDURUM, v.GIRISMIK, v.CIKISMIK, "
    "v.STOK_BAKIYE, v.STOK_BAKIYE1, v.STOK_BAKIYE2, v.STOK_BAKIYE3, v.KAMPANYA, v.DOV_FIAT, "
    "v.DOVIZ_ACIKLAMA, "
    "v.LISTE_FIAT, v.STOKPUAN, v.STOKPUANDEGER, v.RAF_KODU, v.RENK1, v.muadil_kod, v.KDV_ORANI, v.KMP_ORAN";
// Each enumerator is the result-column position of the matching expression in kListSelect, so
// st.value(sKod) reads STOK_KODU. sKdv and sKmpOran are read only for pricing, and sPicture is the
// extra column liste appends for ap_ListeNew. Adding or moving a column in the select text means
// moving its enumerator too.
enum ListSource {
    sImg,
    sKod,
    sAdi,
    sNot,
    sUretici,
    sMarka,
    sAciklama,
    sAciklama1,
    sAciklama2,
    sArac,
    sMuadil,
    sTamamlayici,
    // Holds 1 when the product has a non-empty campaign text, else 0, from the CASE in the select.
    sKmp,
    sBirim,
    sBr1,
    sBr2,
    sDurum,
    sDurum1,
    sDurum2,
    sDurum3,
    sFabrika,
    sGiris,
    sCikis,
    sBakiye,
    sBakiye1,
    sBakiye2,
    sBakiye3,
    sKampanya,
    sDovFiat,
    sDovizAciklama,
    sListe,
    sPuan,
    sPuanDeger,
    sRaf,
    sRenk,
    sMuadilKod,
    sKdv,
    sKmpOran,
    sPicture
};

// The product's first picture as stored in the ERP documents.
const char* const kFirstPicture =
    "(SELECT e.BILGI FROM erp.TBLEVRAK e WHERE e.KOD = v.STOK_KODU ORDER BY e.INCKEYNO LIMIT 1)";

// Maps the search parameters onto the criteria findProducts takes; only MUADIL is trimmed of
// surrounding spaces.
ProductCriteria criteriaOf(ProcedureContext& c) {
    ProductCriteria k;
    k.metin = c.text(QStringLiteral("METIN"));
    k.marka = c.text(QStringLiteral("MARKA"));
    k.anaGrup = c.text(QStringLiteral("ANAGRUP"));
    k.altGrup1 = c.text(QStringLiteral("ALTGRUP1"));
    k.altGrup2 = c.text(QStringLiteral("ALTGRUP2"));
    k.aracMarka = c.text(QStringLiteral("ARACMARKA"));
    k.aracModel = c.text(QStringLiteral("ARACMODEL"));
    k.muadil = c.text(QStringLiteral("MUADIL")).trimmed();
    k.tamamlayici = c.text(QStringLiteral("TAMAMLAYICI"));
    k.stokDurum = c.text(QStringLiteral("STOKDURUM"));
    k.kampanya = c.boolean(QStringLiteral("KMP"));
    k.yeni = c.boolean(QStringLiteral("YENI"));
    return k;
}

// Finds the matching product ids first, then reads their view rows in one statement and prices
// each row for the customer in CARIKOD. With no ids it returns the empty set with the full column
// list, so the client's grid still gets its columns.
db::ResultSet liste(ProcedureContext& c, bool withPicture) {
    sqlite3* h = handleOf(c);
        const QString statement = withPicture ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste");
    // findProducts turns the criteria into the matching ids; the result set is named after
    // whichever procedure was called.
    const QList<qint64> ids = findProducts(h, criteriaOf(c));
    QStringList columns = listColumns();
    if (withPicture)
        columns << QStringLiteral("STOK_IMG");
    db::ResultSet rs(statement, columns);
    if (ids.isEmpty())
        return rs;

    const QString cariKod = c.text(QStringLiteral("CARIKOD"));
    const CustomerPricing pricing(h, cariKod);
    // Purchase marks are looked up for the current calendar year of the workstation's clock.
    const PurchaseMarks marks(h, cariKod, QDate::currentDate().year());
    // The ids travel as one JSON array bound to ?1 and unpacked by json_each, so the statement has
    // a single parameter however many products matched. The rows come back ordered by STOK_ID.
    QJsonArray idList;
    for (const qint64 id : ids)
        idList.append(id);
    QString sql = QString::fromLatin1(kListSelect);
    // sqlite3_db_filename returns null when no database is attached under the name erp. A NULL
    // literal then keeps the picture column in place, so STOK_IMG stays aligned.
    if (withPicture)
        sql += QStringLiteral(", ") +
               QString::fromLatin1(sqlite3_db_filename(h, "erp") ? kFirstPicture : "NULL");
    sql += QStringLiteral(
        " FROM VW_LISTE v WHERE v.STOK_ID IN (SELECT value FROM json_each(?1)) ORDER BY v.STOK_ID");
    SqliteStatement st(h, sql);
    st.bind(1, QString::fromUtf8(QJsonDocument(idList).toJson(QJsonDocument::Compact)));
    while (st.step()) {
        ProductPriceInput in;
        in.stokKodu = st.text(sKod);
        in.marka = st.text(sMarka);
        in.listeFiat = st.number(sListe);
        in.kdvOrani = st.number(sKdv);
        in.kampanya = int(st.integer(sKampanya));
        in.kmpOran = st.number(sKmpOran);
        const ProductPrice p = pricing.price(in);
        std::vector<QVariant> row;
        row.reserve(size_t(columns.size()));
        // The first nine columns come straight from the view, then STOKICON from the purchase
        // marks, then arac_marka through STOKPUANDEGER as the contiguous range sArac..sPuanDeger.
        for (const int s : {sImg, sKod, sAdi, sNot, sUretici, sMarka, sAciklama, sAciklama1, sAciklama2})
            row.push_back(st.value(s));
        row.push_back(marks.of(in.stokKodu));
        for (int s = sArac; s <= sPuanDeger; ++s)
            row.push_back(st.value(s));
        // The rates fill oran1 through ORAN7 in the order CustomerPricing returns them, followed
        // by its four computed prices.
        for (const double o : p.oran)
            row.push_back(o);
        row.push_back(p.netMaliyet.ondalik());
        row.push_back(p.kdvNetMaliyet.ondalik());
        row.push_back(p.sizinFiat.ondalik());
        row.push_back(p.iskFiat.ondalik());
        row.push_back(st.value(sRaf));
        row.push_back(st.value(sRenk));
        row.push_back(st.value(sMuadilKod));
        if (withPicture)
            row.push_back(st.value(sPicture));
        rs.appendRow(std::move(row));
    }
    return rs;
}

// Prices one product by STOK_KODU for the customer in CARIKOD and returns one row, or the empty
// set when the code is not in VW_LISTE. LISTE_FIAT is the view's list price as read; NETMALIYET
// and KDVNETMALIYET come from pricing.
db::ResultSet stokBilgiGetir(ProcedureContext& c) {
    sqlite3* h = handleOf(c);
    db::ResultSet rs(
        QStringLiteral("ap_StokBilgiGetir"),
        {QStringLiteral("LISTE_FIAT"), QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET"),
         QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_DURUM1"), QStringLiteral("STOK_DURUM2"),
         QStringLiteral("TSTOKDURUM"), QStringLiteral("STOK_ADI"), QStringLiteral("BR1_PAYDA"),
         QStringLiteral("KISIT"), QStringLiteral("OLCU_BR1"), QStringLiteral("BR2_PAYDA"),
         QStringLiteral("IMG"), QStringLiteral("UYARI")});
    SqliteStatement st(
        h, QStringLiteral("SELECT v.STOK_KODU, v.MARKA, v.LISTE_FIAT, v.KDV_ORANI, v.KAMPANYA, "
                          "v.KMP_ORAN, v.STOK_DURUM, v.STOK_DURUM1, v.STOK_DURUM2, v.TSTOKDURUM, "
                          "v.STOK_ADI, v.BR1_PAYDA, v.KISIT, v.OLCU_BR1, v.BR2_PAYDA, v.IMG, v.UYARI "
                          "FROM VW_LISTE v WHERE v.STOK_KODU = ?1"));
    st.bind(1, c.text(QStringLiteral("STOK_KODU")));
    if (!st.step())
        return rs;
    ProductPriceInput in;
    in.stokKodu = st.text(0);
    in.marka = st.text(1);
    in.listeFiat = st.number(2);
    in.kdvOrani = st.number(3);
    in.kampanya = int(st.integer(4));
    in.kmpOran = st.number(5);
    const ProductPrice p = CustomerPricing(h, c.text(QStringLiteral("CARIKOD"))).price(in);
    std::vector<QVariant> row{in.listeFiat, p.netMaliyet.ondalik(), p.kdvNetMaliyet.ondalik()};
    // Select positions 6 to 16 are STOK_DURUM through UYARI, the eleven remaining result columns
    // in the same order. Positions 0 to 5 only feed the price input.
    for (int i = 6; i <= 16; ++i)
        row.push_back(st.value(i));
    rs.appendRow(std::move(row));
    return rs;
}

// GROUP BY makes a product with nothing outstanding return no row, instead of one row holding
// NULL. Only lines with STHAR_GCKOD 'C' and a positive remainder are summed: ordered 10 and
// delivered 4 adds 6, and fully delivered lines add nothing.
db::ResultSet bekleyenSiparisMiktar(ProcedureContext& c) {
    // Open lines of the customer's ERP orders: ordered minus delivered, where something is still due.
    return c.db().query(
        QStringLiteral("SELECT SUM(STHAR_GCMIK - FIRMA_DOVTUT) AS MIKTAR FROM erp.TBLSIPATRA "
                       "WHERE STOK_KODU = :STOK AND STHAR_ACIKLAMA = :CARI AND STHAR_GCKOD = 'C' "
                       "AND STHAR_GCMIK - FIRMA_DOVTUT > 0 GROUP BY STOK_KODU"),
        {{QStringLiteral("STOK"), c.in(QStringLiteral("STOKKODU"))},
         {QStringLiteral("CARI"), c.in(QStringLiteral("CARIKODU"))}});
}

// PLASIYERMI is bound as 1 or 0 so the CASE can test it directly. The update time is appended only
// when there is both a time and a non-empty text; otherwise the text comes back unchanged. The
// inner join gives no row for a product without a TB_STOKBAKIYE row.
db::ResultSet tedarikciStokAciklama(ProcedureContext& c) {
    // Representatives also see when the supplier's figure was last brought in.
    return c.db().query(
        QStringLiteral(
            "SELECT CASE WHEN :PLS AND b.GUNCELLEME_ZAMANI IS NOT NULL AND IFNULL(b.TEDARIKCI_ACIKLAMA, '') "
            "<> '' "
            "THEN b.TEDARIKCI_ACIKLAMA || ' (Güncelleme: ' || strftime('%d.%m.%Y %H:%M', "
            "b.GUNCELLEME_ZAMANI) || ')' "
            "ELSE b.TEDARIKCI_ACIKLAMA END AS ACIKLAMA "
            "FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID WHERE s.STOK_KODU = :KOD"),
        {{QStringLiteral("KOD"), c.in(QStringLiteral("STOKKODU"))},
         {QStringLiteral("PLS"), c.boolean(QStringLiteral("PLASIYERMI")) ? 1 : 0}});
}

// One row with the product's note, or none when the code is unknown.
db::ResultSet getStokBilgi(ProcedureContext& c) {
    return c.db().query(QStringLiteral("SELECT STOK_NOT FROM TB_STOKSABIT WHERE STOK_KODU = :KOD"),
                        {{QStringLiteral("KOD"), c.in(QStringLiteral("STOKKODU"))}});
}

db::ResultSet anaKategori(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT KOD, ACIKLAMA FROM TB_KATEGORI WHERE SEVIYE = 1 ORDER BY KOD"));
}

// UST_KOD is matched with LIKE, so the given KOD acts as a pattern and may carry wildcards.
db::ResultSet altKategori(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral(
            "SELECT KOD, ACIKLAMA FROM TB_KATEGORI WHERE SEVIYE = 2 AND UST_KOD LIKE :KOD ORDER BY KOD"),
        {{QStringLiteral("KOD"), c.text(QStringLiteral("KOD"))}});
}

db::ResultSet altKategori2(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT KOD, ACIKLAMA FROM TB_KATEGORI WHERE SEVIYE = 3 ORDER BY KOD"));
}

db::ResultSet aracMarka(ProcedureContext& c) {
    return c.db().query(QStringLiteral("SELECT DISTINCT ARAC_MARKA FROM TB_ARAC ORDER BY ARAC_MARKA"));
}

// Models with an empty name are left out of the list.
db::ResultSet aracModel(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT ARAC_MODEL FROM TB_ARAC WHERE ARAC_MARKA = :MARKA AND ARAC_MODEL <> '' "
                       "ORDER BY ARAC_MODEL"),
        {{QStringLiteral("MARKA"), c.text(QStringLiteral("MARKA"))}});
}

// Suppliers with at least one active product. The distinct values are read one index seek at a
// time: a million products carry a few dozen suppliers.
db::ResultSet marka(ProcedureContext& c) {
    sqlite3* h = handleOf(c);
    db::ResultSet rs(QStringLiteral("ap_Marka"), {QStringLiteral("MARKA")});
    SqliteStatement next(
        h, QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE MARKA > ?1 ORDER BY MARKA LIMIT 1"));
    SqliteStatement active(
        h, QStringLiteral("SELECT 1 FROM TB_STOKSABIT WHERE MARKA = ?1 AND IS_AKTIF <> 0 LIMIT 1"));
    // Each pass fetches the next code above the last one with one index seek, then checks with a
    // second seek that some product of it is active. Example: codes A, B and C with only B
    // inactive give A and C. The loop ends when no code lies above the last, and a NULL MARKA is
    // never reached, since a comparison with NULL is never true.
    QVariant last = QString();
    QStringList markalar;
    for (;;) {
        next.reset();
        next.bind(1, last);
        if (!next.step())
            break;
        last = next.value(0);
        active.reset();
        active.bind(1, last);
        if (active.step())
            markalar.append(last.toString());
    }
    // The index orders by code points ("ÖZROL" after "VOLTA"); the list is read in Turkish order.
    QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::sort(markalar.begin(), markalar.end(), turkce);
    for (const QString& m : markalar)
        rs.appendRow({m});
    return rs;
}

// A date parameter as the first moment of its day ("yyyy-MM-dd").
QString dayOf(const QVariant& v) {
    // A value that converts to a valid date-time gives its date in yyyy-MM-dd; anything else is
    // taken as text and cut to its first ten characters.
    const QDateTime t = db::variantToDateTime(v);
    if (t.isValid())
        return t.date().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString().left(10);
}

// Lists the searches logged in TB_ARAMA with the name of whoever ran them. The name is tried as a
// customer, then as a TB_PLSKAYIT entry, then as a representative by either code (lowest
// PLASIYER_ID first). Each filter is skipped when its value is bound as NULL.
db::ResultSet aramaSorgulama(ProcedureContext& c) {
    // A non-empty PLAKODU limits rows to searches made under that code itself, or by customers
    // whose PLASIYER_KODU is that code.
    const QString plasiyer = c.text(QStringLiteral("PLAKODU"));
    const QVariant bas = c.in(QStringLiteral("BASTARIH"));
    const QVariant bit = c.in(QStringLiteral("BITTARIH"));
    // Whole days: the end day is included up to its last second.
    const QDate bitGun = QDate::fromString(dayOf(bit), QStringLiteral("yyyy-MM-dd"));
    return c.db().query(
        QStringLiteral(
            "SELECT a.KULLID, COALESCE((SELECT m.CARI_ISIM FROM TB_CARISABIT m WHERE m.CARI_KOD = a.KULLID), "
            "(SELECT k.ACIKLAMA FROM TB_PLSKAYIT k WHERE k.KOD = a.KULLID), "
            "(SELECT p.PLASIYER_ADI FROM TB_PLASIYER p WHERE p.PLASIYER_KODU = a.KULLID "
            "OR p.PLASIYER_GIRIS_KODU = a.KULLID ORDER BY p.PLASIYER_ID LIMIT 1)) AS cari_isim, "
            "a.ZAMANI, a.KISIT1, a.SONUC FROM TB_ARAMA a "
            "WHERE (:BAS IS NULL OR a.ZAMANI >= :BAS) AND (:BIT IS NULL OR a.ZAMANI < :BIT) "
            "AND (:PLS IS NULL OR a.KULLID = :PLS "
            "OR a.KULLID IN (SELECT CARI_KOD FROM TB_CARISABIT WHERE PLASIYER_KODU = :PLS)) "
            "ORDER BY a.ZAMANI, a.INCKEYNO"),
        {{QStringLiteral("BAS"),
          bas.isNull() ? QVariant() : QVariant(dayOf(bas) + QStringLiteral(" 00:00:00"))},
         {QStringLiteral("BIT"),
          bitGun.isValid() ? QVariant(bitGun.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
                           : QVariant()},
         {QStringLiteral("PLS"), plasiyer.isEmpty() ? QVariant() : QVariant(plasiyer)}});
}

// ap_Liste and ap_ListeNew declare the same parameters: eleven strings, then three booleans.
QList<ProcedureParam> searchParams() {
    QList<ProcedureParam> params;
    for (const char* name : {"METIN", "MARKA", "CARIKOD", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA",
                             "ARACMODEL", "MUADIL", "TAMAMLAYICI", "STOKDURUM"})
        params.append({QString::fromLatin1(name), ParamType::String});
    for (const char* name : {"KMP", "YENI", "ISPLASIYER"})
        params.append({QString::fromLatin1(name), ParamType::Boolean});
    return params;
}

}  // namespace

void registerCatalogProcedures(ProcedureRegistry& r) {
    // Both list procedures share liste; the New variant differs only by the STOK_IMG column at the
    // end.
    r.add({QStringLiteral("ap_Liste"), searchParams(), [](ProcedureContext& c) { return liste(c, false); }});
    r.add(
        {QStringLiteral("ap_ListeNew"), searchParams(), [](ProcedureContext& c) { return liste(c, true); }});
    r.add({QStringLiteral("ap_StokBilgiGetir"),
           {{QStringLiteral("STOK_KODU"), ParamType::String}, {QStringLiteral("CARIKOD"), ParamType::String}},
           stokBilgiGetir});
    r.add({QStringLiteral("ap_BekleyenSiparisMiktar"),
           {{QStringLiteral("STOKKODU"), ParamType::String}, {QStringLiteral("CARIKODU"), ParamType::String}},
           bekleyenSiparisMiktar});
    r.add({QStringLiteral("ap_TedarikciStokAciklama"),
           {{QStringLiteral("STOKKODU"), ParamType::String},
            {QStringLiteral("PLASIYERMI"), ParamType::Boolean}},
           tedarikciStokAciklama});
    r.add(
        {QStringLiteral("ap_GetStokBilgi"), {{QStringLiteral("STOKKODU"), ParamType::String}}, getStokBilgi});
    r.add({QStringLiteral("ap_AnaKategori"), {}, anaKategori});
    r.add({QStringLiteral("ap_AltKategori"), {{QStringLiteral("KOD"), ParamType::String}}, altKategori});
    r.add({QStringLiteral("ap_AltKategori2"), {}, altKategori2});
    r.add({QStringLiteral("ap_AracMarka"), {}, aracMarka});
    r.add({QStringLiteral("ap_AracModel"), {{QStringLiteral("MARKA"), ParamType::String}}, aracModel});
    r.add({QStringLiteral("ap_Marka"), {}, marka});
    r.add({QStringLiteral("ap_AramaSorgulama"),
           {{QStringLiteral("PLAKODU"), ParamType::String},
            {QStringLiteral("BASTARIH"), ParamType::DateTime},
            {QStringLiteral("BITTARIH"), ParamType::DateTime}},
           aramaSorgulama});
}

}  // namespace embedded

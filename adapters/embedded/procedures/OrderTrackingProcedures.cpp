// Order tracking: a customer's orders and their lines, an order put back into the basket, the
// open balances of ERP orders (of a customer, of a product, of a representative's customers),
// the representative's waybills still to be invoiced, and the waiting balance requests.
//
// An ERP order line is open as the closing and merging lists define it: a customer order line
// going out ('C'), not closed ('H'), not set aside ('P'), of a header that is neither finished
// ('Y') nor of type 1 or 3, with more ordered than delivered (the free goods and the second unit
// counted as the ERP counts them).

#include "BasketLines.h"
#include "embedded/ProcedureRegistry.h"

#include <QDate>

namespace embedded {

namespace {

using db::ParamType;

// The open-line condition on order line t and its header m (both in the attached ERP file).
const char* const kAcikSatir =
    "t.STHAR_FTIRSIP = '6' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C' "
    "AND IFNULL(t.C_YEDEK6, '') <> 'P' "
    "AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1) "
    "OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1)) "
    "AND IFNULL(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI <> 1 AND m.TIPI <> 3 ";

// The header of an order line: same number, kind, customer and branch.
const char* const kBaslikBagi =
    "JOIN erp.TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP "
    "AND m.CARI_KODU = t.STHAR_ACIKLAMA AND m.SUBE_KODU = t.SUBE_KODU ";

// The product of an ERP line as the catalogue knows it, or as the ERP card names it once it has
// left the catalogue.
const char* const kUrunBagi =
    "LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = t.STOK_KODU "
    "LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = p.STOK_ID "
    "LEFT JOIN erp.TBLSTSABIT e ON e.STOK_KODU = t.STOK_KODU ";

// Customers of representative :P: by the company card, or by the ERP card for a customer the
// company database does not know. Lists driven by this set reach the lines through the customer.
const char* const kPlasiyerinCarileri =
    "(SELECT c.CARI_KOD FROM TB_CARISABIT c WHERE c.PLASIYER_KODU = :P "
    "UNION ALL SELECT ec.CARI_KOD FROM erp.TBLCASABIT ec WHERE ec.PLASIYER_KODU = :P "
    "AND NOT EXISTS (SELECT 1 FROM TB_CARISABIT c2 WHERE c2.CARI_KOD = ec.CARI_KOD))";

// The customer's card on both sides for the customer code in `kolon`: cs (company), ec (ERP,
// for a customer the company database does not know).
QString cariBagi(const char* kolon) {
    return QStringLiteral("LEFT JOIN TB_CARISABIT cs ON cs.CARI_KOD = %1 "
                          "LEFT JOIN erp.TBLCASABIT ec ON ec.CARI_KOD = %1 ")
        .arg(QLatin1String(kolon));
}

// Narrows a list to the customers of `plasiyer` through its customer code in `kolon`; a NULL
// representative leaves every customer.
void plasiyereSinirla(QString& sql, db::Params& params, const char* kolon, const QVariant& plasiyer) {
    if (plasiyer.isNull())
        return;
    sql += QStringLiteral("AND %1 IN ").arg(QLatin1String(kolon)) + QLatin1String(kPlasiyerinCarileri) +
           QLatin1Char(' ');
    params.append({QStringLiteral("P"), plasiyer});
}

// An empty code means "all", as a NULL does.
QVariant kodVeyaNull(const QVariant& v) {
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return QVariant();
    return v.toString().trimmed();
}

// The order state a list asks for. The customer's waiting tab also holds the orders whose transfer
// failed or is under way: for him they are still waiting until the ERP has them.
const char* const kDurumKosulu = "(s.ONAYLANMIS = :ONAY OR (:ONAY = 'H' AND s.ONAYLANMIS IN ('X', 'A')))";

db::Params musteriDurumu(ProcedureContext& c) {
    return {{QStringLiteral("CARI"), c.text(QStringLiteral("CARIKOD")).trimmed()},
            {QStringLiteral("ONAY"), c.text(QStringLiteral("ONAY")).trimmed().toUpper()}};
}

// ap_Siparis: the customer's orders in one state, newest first, with what both tabs show.
db::ResultSet siparis(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral("SELECT s.SIPARIS_NO AS siparis_no, s.CARI_KODU AS cari_kodu, s.TARIH AS tarih, "
                       "s.GENEL_TOPLAM AS genel_toplam, s.SIPARIS_NOT AS siparis_not, s.ENTEGRE_NO AS entegre_no, "
                       "s.ONAYLAYAN AS ONAYLAYAN, s.AKTARAN AS AKTARAN, s.ONAY_TARIH AS onay_tarih, "
                       "s.SIPARIS_YANIT AS siparis_yanit, s.ONAYLANMIS AS ONAYLANMIS "
                       "FROM TB_SIPARIS s WHERE s.CARI_KODU = :CARI AND ") +
            QLatin1String(kDurumKosulu) + QStringLiteral(" ORDER BY s.TARIH DESC, s.SIPARIS_NO DESC"),
        musteriDurumu(c));
}

// ap_SiparisDetay: the lines of the orders ap_Siparis lists for the same values. Amounts are
// rounded to kuruş per line, as the printed order shows them; who wrote and who sent a line is
// the line's own record, else its order's.
db::ResultSet siparisDetay(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral(
            "SELECT d.SIPARIS_NO AS siparis_no, d.SIRA AS SIRA, d.STOK_KODU AS STOK_KODU, "
            "COALESCE(p.STOK_ADI, e.STOK_ADI, '') AS STOK_ADI, "
            "COALESCE(p.URETICI_KODU, e.URETICI_KODU) AS URETICI_KODU, COALESCE(p.MARKA, e.GRUP_KODU) AS MARKA, "
            "d.MIKTAR AS MIKTAR, d.NETFIYAT AS net_fiat, ROUND(d.NETFIYAT * d.MIKTAR, 2) AS nettutar, "
            "ROUND(ROUND(d.NETFIYAT * d.MIKTAR, 2) * (1 + d.KDV_ORANI / 100.0), 2) AS kdvnettutar, "
            "COALESCE(NULLIF(d.KAYIT_ID, ''), s.KAYIT_ID) AS KAYIT_ID, "
            "COALESCE(NULLIF(d.GONDEREN_ID, ''), s.GONDEREN_ID) AS GONDEREN_ID "
            "FROM TB_SIPARIS s JOIN TB_SIPARISDETAY d ON d.SIPARIS_NO = s.SIPARIS_NO "
            "LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = d.STOK_KODU "
            "LEFT JOIN erp.TBLSTSABIT e ON e.STOK_KODU = d.STOK_KODU "
            "WHERE s.CARI_KODU = :CARI AND ") +
            QLatin1String(kDurumKosulu) +
            QStringLiteral(" ORDER BY s.TARIH DESC, s.SIPARIS_NO DESC, d.SIRA, d.INCKEYNO"),
        musteriDurumu(c));
}

// ap_SiparisToSepet: the order's lines back into its customer's basket as lines of the caller.
// The basket keeps one line per product, as the add-to-basket dialog does: a product already in
// the basket gets the quantity added and passes to the caller. A representative's line keeps the
// extra discount and special price he gave on the order; a customer gets the plain price. Products
// that have left the catalogue are not put back: the answer lists their stock codes (STOK_KODU),
// each once, in the order of the lines. An unknown order changes nothing and lists nothing.
db::ResultSet siparisToSepet(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_SiparisToSepet");
    sqlite3* h = handleOf(c, name);
    const QString plasiyermi =
        c.text(QStringLiteral("PLASIYERMI")).trimmed().toUpper() == QLatin1String("E") ? QStringLiteral("E")
                                                                                       : QStringLiteral("H");
    const QString plasiyerKodu = c.text(QStringLiteral("PLASIYERKODU")).trimmed();
    const qint64 terminal = c.integer(QStringLiteral("TERMINALNO"));
    const QVariant kayitId = kodVeyaNull(c.in(QStringLiteral("KAYITID")));
    const bool temsilci = plasiyermi == QLatin1String("E");

    db::ResultSet eklenmeyenler(name, {QStringLiteral("STOK_KODU")});
    SqliteWriteTransaction tx(h);
    SqliteStatement siparis(h, QStringLiteral("SELECT CARI_KODU FROM TB_SIPARIS WHERE SIPARIS_NO = ?1"));
    siparis.bindInt(1, c.integer(QStringLiteral("SIPNO")));
    if (siparis.step()) {
        const QString cari = siparis.text(0);
        SqliteStatement satirlar(
            h, QStringLiteral("SELECT d.STOK_KODU, d.MIKTAR, d.CEP_ISK, d.OZELFIYAT, d.SP_NOT "
                              "FROM TB_SIPARISDETAY d JOIN TB_STOKSABIT p ON p.STOK_KODU = d.STOK_KODU "
                              "WHERE d.SIPARIS_NO = ?1 AND d.MIKTAR > 0 ORDER BY d.SIRA, d.INCKEYNO"));
        SqliteStatement mevcut(h, QStringLiteral("SELECT INCKEYNO FROM TB_SEPET WHERE CARI_KODU = ?1 AND "
                                                 "STOK_KODU = ?2 ORDER BY INCKEYNO LIMIT 1"));
        SqliteStatement ekle(
            h, QStringLiteral("UPDATE TB_SEPET SET MIKTAR = MIKTAR + ?2, PLASIYERMI = ?3, PLASIYER_KODU = ?4, "
                              "TERMINAL_NO = ?5, KAYIT_ID = ?6 WHERE INCKEYNO = ?1"));
        SqliteStatement yeni(h, QStringLiteral("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, "
                                               "PLASIYER_KODU, TERMINAL_NO, CEP_ISK, KAYIT_ID, SP_NOT, OZELFIYAT) "
                                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        satirlar.bindInt(1, c.integer(QStringLiteral("SIPNO")));
        while (satirlar.step()) {
            const QString stok = satirlar.text(0);
            const double miktar = satirlar.number(1);
            mevcut.reset();
            mevcut.bind(1, cari);
            mevcut.bind(2, stok);
            if (mevcut.step()) {
                ekle.reset();
                ekle.bindInt(1, mevcut.integer(0));
                ekle.bind(2, miktar);
                ekle.bind(3, plasiyermi);
                ekle.bind(4, plasiyerKodu);
                ekle.bindInt(5, terminal);
                ekle.bind(6, kayitId);
                ekle.step();
                continue;
            }
            yeni.reset();
            yeni.bind(1, cari);
            yeni.bind(2, stok);
            yeni.bind(3, miktar);
            yeni.bind(4, plasiyermi);
            yeni.bind(5, plasiyerKodu);
            yeni.bindInt(6, terminal);
            yeni.bind(7, temsilci ? satirlar.number(2) : 0.0);
            yeni.bind(8, kayitId);
            yeni.bind(9, satirlar.value(4));
            yeni.bind(10, temsilci ? satirlar.number(3) : 0.0);
            yeni.step();
        }
        SqliteStatement katalogdaYok(
            h, QStringLiteral("SELECT d.STOK_KODU FROM TB_SIPARISDETAY d WHERE d.SIPARIS_NO = ?1 AND d.MIKTAR > 0 "
                              "AND NOT EXISTS (SELECT 1 FROM TB_STOKSABIT p WHERE p.STOK_KODU = d.STOK_KODU) "
                              "GROUP BY d.STOK_KODU ORDER BY MIN(d.SIRA), MIN(d.INCKEYNO)"));
        katalogdaYok.bindInt(1, c.integer(QStringLiteral("SIPNO")));
        while (katalogdaYok.step())
            eklenmeyenler.appendRow({QVariant(katalogdaYok.text(0))});
    }
    tx.commit();
    return eklenmeyenler;
}

// A date parameter as a day: a date, a date-time, or a text beginning "yyyy-MM-dd" or
// "dd.MM.yyyy". Anything else bounds nothing.
QDate gun(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy"));
    return d;
}

// ap_MSiparisBak: the customer's open ERP order lines dated within the two days (both included),
// newest first, with the catalogue's stock state and balance of each product. KALANMIK is the
// open quantity and NETTUTAR its net amount.
db::ResultSet mSiparisBak(ProcedureContext& c) {
    const QDate ilk = gun(c.in(QStringLiteral("ILKTARIH")));
    const QDate son = gun(c.in(QStringLiteral("SONTARIH")));
    const QString iso = QStringLiteral("yyyy-MM-dd 00:00:00");
    return c.db().query(
        QStringLiteral(
            "SELECT t.FISNO AS FISNO, t.STRA_SIPKONT AS STRA_SIPKONT, t.STHAR_TARIH AS sthar_tarih, "
            "t.STOK_KODU AS STOK_KODU, COALESCE(p.STOK_ADI, e.STOK_ADI, '') AS STOK_ADI, "
            "COALESCE(p.URETICI_KODU, e.URETICI_KODU) AS URETICI_KODU, COALESCE(p.MARKA, e.GRUP_KODU) AS MARKA, "
            "IFNULL((SELECT v.muadil FROM VW_LISTE v WHERE v.STOK_ID = p.STOK_ID), 0) AS muadil, "
            "IFNULL(b.STOK_DURUM, '5YOK') AS stok_durum, IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE, "
            "t.STHAR_GCMIK AS STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, "
            "t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, t.STHAR_NF AS STHAR_NF, "
            "ROUND((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS NETTUTAR, "
            "t.DEPO_KODU AS DEPO_KODU, t.SUBE_KODU AS SUBE_KODU "
            "FROM erp.TBLSIPATRA t ") +
            QLatin1String(kBaslikBagi) + QLatin1String(kUrunBagi) +
            QStringLiteral("WHERE t.STHAR_ACIKLAMA = :CARI AND t.STHAR_TARIH >= :ILK AND t.STHAR_TARIH < :SON AND ") +
            QLatin1String(kAcikSatir) +
            QStringLiteral("ORDER BY t.STHAR_TARIH DESC, t.FISNO DESC, t.STRA_SIPKONT"),
        {{QStringLiteral("CARI"), c.text(QStringLiteral("CARKODS")).trimmed()},
         {QStringLiteral("ILK"), ilk.isValid() ? ilk.toString(iso) : QString()},
         {QStringLiteral("SON"), son.isValid() ? son.addDays(1).toString(iso) : QStringLiteral("9999")}});
}

// ap_StokMusteriSiparis: every customer's open order lines of one product, oldest first, on one
// branch or on all. The product search asks with branch 0 for every customer's balance of the
// product, so 0 (like NULL) means every branch here.
db::ResultSet stokMusteriSiparis(ProcedureContext& c) {
    return c.db().query(
        QStringLiteral(
            "SELECT t.STHAR_TARIH AS STHAR_TARIH, t.FISNO AS FISNO, t.STOK_KODU AS STOK_KODU, "
            "t.STHAR_ACIKLAMA AS CARI_KOD, COALESCE(cs.CARI_ISIM, ec.CARI_ISIM, t.STHAR_ACIKLAMA) AS CARI_ISIM, "
            "t.STHAR_GCMIK AS STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, "
            "t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, t.SUBE_KODU AS SUBE_KODU "
            "FROM erp.TBLSIPATRA t ") +
            QLatin1String(kBaslikBagi) + cariBagi("t.STHAR_ACIKLAMA") +
            QStringLiteral("WHERE t.STOK_KODU = :STOK AND (IFNULL(:SUBE, 0) = 0 OR t.SUBE_KODU = :SUBE) AND ") +
            QLatin1String(kAcikSatir) + QStringLiteral("ORDER BY t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT"),
        {{QStringLiteral("STOK"), c.text(QStringLiteral("STOKKODU")).trimmed()},
         {QStringLiteral("SUBE"), c.in(QStringLiteral("SUBEKODU"))}});
}

// ap_PlsSiparisBakiye: the open order lines of a representative's customers (NULL: of every
// customer), by representative, customer and date; on one branch or (NULL) on all.
db::ResultSet plsSiparisBakiye(ProcedureContext& c) {
    const QVariant plasiyer = kodVeyaNull(c.in(QStringLiteral("PLASIYERKODU")));
    QString sql = QStringLiteral(
                      "SELECT COALESCE(cs.PLASIYER_KODU, ec.PLASIYER_KODU) AS PLASIYER_KODU, "
                      "t.STHAR_ACIKLAMA AS CARI_KOD, COALESCE(cs.CARI_ISIM, ec.CARI_ISIM, t.STHAR_ACIKLAMA) AS "
                      "CARI_ISIM, COALESCE(cs.IL, ec.CARI_IL) AS IL, COALESCE(cs.ILCE, ec.CARI_ILCE) AS ILCE, "
                      "t.FISNO AS FISNO, t.STHAR_TARIH AS STHAR_TARIH, t.STOK_KODU AS STOK_KODU, "
                      "COALESCE(p.STOK_ADI, e.STOK_ADI, '') AS STOK_ADI, "
                      "COALESCE(p.URETICI_KODU, e.URETICI_KODU) AS URETICI_KODU, "
                      "COALESCE(p.MARKA, e.GRUP_KODU) AS MARKA, IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE, "
                      "t.STHAR_GCMIK AS STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, "
                      "t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, "
                      "ROUND((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS KALANTUTAR "
                      "FROM erp.TBLSIPATRA t ") +
                  QLatin1String(kBaslikBagi) + QLatin1String(kUrunBagi) + cariBagi("t.STHAR_ACIKLAMA") +
                  QStringLiteral("WHERE (:SUBE IS NULL OR t.SUBE_KODU = :SUBE) AND ") + QLatin1String(kAcikSatir);
    db::Params params{{QStringLiteral("SUBE"), c.in(QStringLiteral("SUBEKODU"))}};
    plasiyereSinirla(sql, params, "t.STHAR_ACIKLAMA", plasiyer);
    sql += QStringLiteral("ORDER BY PLASIYER_KODU, CARI_ISIM, t.STHAR_ACIKLAMA, t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT");
    return c.db().query(sql, params);
}

// ap_PlsIrsaliye: the sales waybills of a representative's customers (NULL: of every customer)
// that no invoice has taken over yet, newest first. An invoice line that takes a waybill over
// names it in IRSALIYE_NO.
db::ResultSet plsIrsaliye(ProcedureContext& c) {
    const QVariant plasiyer = kodVeyaNull(c.in(QStringLiteral("PLASIYERKODU")));
    QString sql = QStringLiteral(
        "SELECT f.FATIRS_NO AS FATIRS_NO, f.CARI_KODU AS CARI_KODU, "
        "COALESCE(cs.CARI_ISIM, ec.CARI_ISIM, '') AS CARI_ISIM, f.TARIH AS TARIH, "
        "COALESCE(cs.PLASIYER_KODU, ec.PLASIYER_KODU) AS PLASIYER_KODU, COALESCE(cs.IL, ec.CARI_IL) AS IL, "
        "COALESCE(cs.ILCE, ec.CARI_ILCE) AS ILCE, "
        "(SELECT COUNT(*) FROM erp.TBLSTHAR k WHERE k.FISNO = f.FATIRS_NO AND k.STHAR_FTIRSIP = '3' "
        "AND k.STHAR_ACIKLAMA = f.CARI_KODU) AS KALEMADEDI, "
        "f.BRUTTUTAR AS BRUTTUTAR, f.KDV AS KDV, f.GENELTOPLAM AS GENELTOPLAM, f.ACIKLAMA AS ACIKLAMA, "
        "f.SUBE_KODU AS SUBE_KODU "
        "FROM erp.TBLFATUIRS f ") + cariBagi("f.CARI_KODU") + QStringLiteral(
        "WHERE f.FTIRSIP = '3' AND NOT EXISTS (SELECT 1 FROM erp.TBLSTHAR x WHERE x.STHAR_FTIRSIP = '1' "
        "AND x.IRSALIYE_NO = f.FATIRS_NO AND x.STHAR_ACIKLAMA = f.CARI_KODU) ");
    db::Params params;
    plasiyereSinirla(sql, params, "f.CARI_KODU", plasiyer);
    sql += QStringLiteral("ORDER BY f.TARIH DESC, f.FATIRS_NO DESC");
    return c.db().query(sql, params);
}

// ap_SiparisBakiyeIslemleri: the balance requests still waiting, oldest first, as sales support
// works them off.
db::ResultSet siparisBakiyeIslemleri(ProcedureContext& c) {
    return c.db().query(QStringLiteral(
        "SELECT r.INC_KEY_NO AS inc_key_no, r.CARI_KOD AS cari_kod, "
        "COALESCE(cs.CARI_ISIM, ec.CARI_ISIM, '') AS CARI_ISIM, r.ISLEM_TARIH AS islem_tarih, "
        "r.STOK_KODU AS stok_kodu, COALESCE(p.STOK_ADI, e.STOK_ADI, '') AS STOK_ADI, "
        "r.SIPARIS_NO AS siparis_no, r.KALAN_MIKTAR AS kalan_miktar, r.ISLEM AS islem, "
        "r.ACIKLAMA AS ACIKLAMA, r.KAYITID AS KAYITID, r.TERMINALNO AS TERMINALNO "
        "FROM TB_SIPARISBAKIYEISLEM r ") + cariBagi("r.CARI_KOD") + QStringLiteral(
        "LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = r.STOK_KODU "
        "LEFT JOIN erp.TBLSTSABIT e ON e.STOK_KODU = r.STOK_KODU "
        "WHERE r.DURUM = 'A' ORDER BY r.ISLEM_TARIH, r.INC_KEY_NO"));
}

}  // namespace

void registerOrderTrackingProcedures(ProcedureRegistry& r) {
    const QList<ProcedureParam> musteri{{QStringLiteral("CARIKOD"), ParamType::String},
                                        {QStringLiteral("ONAY"), ParamType::String}};
    r.add({QStringLiteral("ap_Siparis"), musteri, &siparis});
    r.add({QStringLiteral("ap_SiparisDetay"), musteri, &siparisDetay});
    r.add({QStringLiteral("ap_SiparisToSepet"),
           {{QStringLiteral("SIPNO"), ParamType::Integer},
            {QStringLiteral("PLASIYERMI"), ParamType::String},
            {QStringLiteral("PLASIYERKODU"), ParamType::String},
            {QStringLiteral("TERMINALNO"), ParamType::Integer},
            {QStringLiteral("KAYITID"), ParamType::String}},
           &siparisToSepet});
    r.add({QStringLiteral("ap_MSiparisBak"),
           {{QStringLiteral("CARKODS"), ParamType::String},
            {QStringLiteral("ILKTARIH"), ParamType::DateTime},
            {QStringLiteral("SONTARIH"), ParamType::DateTime}},
           &mSiparisBak});
    r.add({QStringLiteral("ap_StokMusteriSiparis"),
           {{QStringLiteral("STOKKODU"), ParamType::String}, {QStringLiteral("SUBEKODU"), ParamType::Integer}},
           &stokMusteriSiparis});
    r.add({QStringLiteral("ap_PlsSiparisBakiye"),
           {{QStringLiteral("PLASIYERKODU"), ParamType::String},
            {QStringLiteral("SUBEKODU"), ParamType::Integer}},
           &plsSiparisBakiye});
    r.add({QStringLiteral("ap_PlsIrsaliye"), {{QStringLiteral("PLASIYERKODU"), ParamType::String}},
           &plsIrsaliye});
    r.add({QStringLiteral("ap_SiparisBakiyeIslemleri"), {}, &siparisBakiyeIslemleri});
}

}  // namespace embedded

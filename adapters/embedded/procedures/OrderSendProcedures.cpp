// Sending the basket: whether the customer pays by card first, the payment request that opens the
// virtual-POS page, the shipping types of the shipping dialog, and the order made from the ticked
// basket lines.

#include "OrderSave.h"
#include "PaymentRequests.h"
#include "db/DbError.h"
#include "embedded/ProcedureRegistry.h"

#include <sqlite3.h>
#include <QDateTime>
#include <array>
#include <cmath>
#include <vector>

namespace embedded {

namespace {

using db::Direction;
using db::ParamType;
using db::Tutar;

// ap_OdemeyeYonlendir: a customer's own order that does not fit into what is left of his risk
// limit is paid by card first, in full. The risk (balance, cheques in circulation, orders not yet
// invoiced) is TB_CARISABIT.RISK_TUTARI: the ERP's figure, to which every order saved here adds its
// total; a limit of 0 or less means the customer's risk is not followed. Orders a representative enters are
// never sent to the card page: the representative has agreed the terms with the customer.
db::ResultSet odemeyeYonlendir(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_OdemeyeYonlendir");
    sqlite3* h = handleOf(c, name);
    const Tutar tutar = Tutar::ondaliktan(c.number(QStringLiteral("TUTAR")));
    bool odemeli = false;
    if (!c.boolean(QStringLiteral("PLASIYERMI")) && tutar > Tutar()) {
        SqliteStatement risk(
            h, QStringLiteral("SELECT RISK_LIMITI, RISK_TUTARI FROM TB_CARISABIT WHERE CARI_KOD = ?1"));
        risk.bind(1, c.text(QStringLiteral("CARIKOD")));
        if (risk.step()) {
            const Tutar limit = Tutar::ondaliktan(risk.number(0));
            const Tutar kalan = limit - Tutar::ondaliktan(risk.number(1));
            odemeli = limit > Tutar() && tutar > kalan;
        }
    }
    db::ResultSet rs(name, {QStringLiteral("ODEMEYE_YONLENDIR"), QStringLiteral("TUTAR")});
    rs.appendRow({odemeli, odemeli ? tutar.ondalik() : 0.0});
    return rs;
}

// ap_OdemeIstekKaydet: records one payment request, waiting ("B") for the card payment, with
// everything needed to make the order once it is paid: the basket scope, the note, the shipping
// choice, the branch and warehouse. An amount above 0 makes it the payment of an order: the
// request keeps the ticked lines of the scope and is for their total, and it takes the place of
// the customer's order requests still waiting. An amount of 0 is a direct payment, its amount
// typed on the page. Each request gets a random key for its page and is payable for the
// installation's number of hours.
db::ResultSet odemeIstekKaydet(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_OdemeIstekKaydet");
    sqlite3* h = handleOf(c, name);
    const QString cariKod = c.text(QStringLiteral("CARIKOD"));
    if (cariKod.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("Ödeme isteği için cari kodu gereklidir."), name);
    const bool siparis = Tutar::ondaliktan(c.number(QStringLiteral("TUTAR"))) > Tutar();

    SqliteWriteTransaction tx(h);
    SepetOzeti ozet;
    if (siparis) {
        ozet = sepetOzeti(h, BasketScope(c));
        if (ozet.satirSayisi == 0)
            throw db::DbError(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."),
                              name);
        SqliteStatement eskiler(
            h, QStringLiteral("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'I' WHERE CARI_KODU = ?1 "
                              "AND ODEME_TURU = 'S' AND DURUM = 'B'"));
        eskiler.bind(1, cariKod);
        eskiler.step();
    }
    SqliteStatement ins(
        h,
        QStringLiteral("INSERT INTO TB_SNLPS_ODEMEISTEK (CARI_KODU, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, "
                       "TUMU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA, GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, "
                       "TUTAR, DURUM, ODEME_TURU, ANAHTAR, SEPET_SATIRLARI, KAYIT_ZAMANI, SON_GECERLILIK) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 'B', ?14, ?15, ?16, "
                       "datetime('now', 'localtime'), datetime('now', 'localtime', ?17))"));
    const QString plasiyermi = c.text(QStringLiteral("PLASIYERMI"));
    ins.bind(1, cariKod);
    ins.bind(2, plasiyermi == QLatin1String("E") ? plasiyermi : QStringLiteral("H"));
    ins.bind(3, c.text(QStringLiteral("PLASIYERKODU")));
    ins.bindInt(4, c.integer(QStringLiteral("TERMINALNO")));
    ins.bindInt(5, c.boolean(QStringLiteral("TUMU")) ? 1 : 0);
    ins.bind(6, c.text(QStringLiteral("SIPARISNOT")));
    ins.bind(7, c.text(QStringLiteral("SEVKTIPI")));
    ins.bind(8, c.text(QStringLiteral("SEVKFIRMA")));
    ins.bind(9, c.text(QStringLiteral("GONDERENID")));
    ins.bind(10, c.number(QStringLiteral("NAKLIYE")));
    ins.bind(11, c.text(QStringLiteral("SUBEKODU")));
    ins.bind(12, c.text(QStringLiteral("DEPOKODU")));
    // An order is paid for what its lines make, whatever total the page had shown.
    ins.bind(13, siparis ? ozet.toplam.ondalik() : 0.0);
    ins.bind(14, siparis ? QStringLiteral("S") : QStringLiteral("D"));
    ins.bind(15, yeniOdemeAnahtari());
    ins.bind(16, siparis ? QVariant(ozet.satirlar) : QVariant());
    ins.bind(17, QStringLiteral("+%1 hours").arg(odemeIstekSuresiSaat(h)));
    ins.step();
    const qint64 no = sqlite3_last_insert_rowid(h);
    tx.commit();
    c.setOut(QStringLiteral("ODEMENO"), no);
    return db::ResultSet(name, {});
}

// ap_OdemeIstekDurum: where a payment request stands, for the program that opened its page:
// DURUM B waiting, O paid, I given up (another request took its place), S expired; the key of its
// page and the order made when it was paid. No row for an unknown number.
db::ResultSet odemeIstekDurum(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_OdemeIstekDurum");
    sqlite3* h = handleOf(c, name);
    SqliteStatement st(
        h, QStringLiteral("SELECT CASE WHEN DURUM = 'B' AND SON_GECERLILIK IS NOT NULL AND "
                          "SON_GECERLILIK < datetime('now', 'localtime') THEN 'S' ELSE DURUM END, "
                          "ANAHTAR, SIPARIS_NO FROM TB_SNLPS_ODEMEISTEK WHERE ODEMENO = ?1"));
    st.bindInt(1, c.integer(QStringLiteral("ODEMENO")));
    db::ResultSet rs(name,
                     {QStringLiteral("DURUM"), QStringLiteral("ANAHTAR"), QStringLiteral("SIPARIS_NO")});
    if (st.step())
        rs.appendRow({st.text(0), st.text(1), st.value(2)});
    return rs;
}

// ap_CariSepetSevkTipiGetir: the shipping types a customer may choose, with the "no choice" row
// first (the dialog does not accept its first row). TIP true (a representative) adds the types
// meant for representatives. SEVK_DETAY tells when the customer last ordered with the type, so the
// dialog's "Son sipariş" field shows it; a type he never used shows its own detail text. Without any
// real type no row is returned at all, and the dialog takes a typed shipping type instead.
db::ResultSet cariSepetSevkTipiGetir(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_CariSepetSevkTipiGetir");
    sqlite3* h = handleOf(c, name);
    SqliteStatement types(
        h,
        QStringLiteral(
            "SELECT t.SEVK_TIPI, t.SEVK_ACIKLAMA, t.SEVK_DETAY, t.SIRA, "
            "(SELECT s.SIPARIS_NO || '|' || s.TARIH FROM TB_SIPARIS s WHERE s.CARI_KODU = ?1 "
            "AND s.SEVKFIRMA = t.SEVK_TIPI AND s.ONAYLANMIS <> 'S' ORDER BY s.TARIH DESC, s.SIPARIS_NO DESC "
            "LIMIT 1) "
            "FROM TB_SEVKTIPI t WHERE t.AKTIF = 1 AND (t.CARI_KOD IS NULL OR t.CARI_KOD = ?1) "
            "AND (t.PLASIYERE_OZEL = 0 OR ?2) ORDER BY t.SIRA, t.INCKEYNO"));
    types.bind(1, c.text(QStringLiteral("CARIKOD")));
    types.bindInt(2, c.boolean(QStringLiteral("TIP")) ? 1 : 0);

    const QStringList columns{QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"),
                              QStringLiteral("SEVK_DETAY")};
    std::vector<QVariant> noChoice;
    std::vector<std::vector<QVariant>> real;
    while (types.step()) {
        if (types.integer(3) <= 0) {
            if (noChoice.empty())
                noChoice = {types.text(0), types.text(1), types.text(2)};
            continue;
        }
        QString detay = types.text(2);
        const QString last = types.text(4);
        if (!last.isEmpty()) {
            const qsizetype bar = last.indexOf(QLatin1Char('|'));
            const QDateTime when =
                QDateTime::fromString(last.mid(bar + 1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            detay = when.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - Sipariş No : ") +
                    last.left(bar);
        }
        real.push_back({types.text(0), types.text(1), detay});
    }
    db::ResultSet rs(name, columns);
    if (real.empty())
        return rs;
    if (noChoice.empty())
        noChoice = {QStringLiteral("SEÇİNİZ"), QStringLiteral("Lütfen sevk şeklini seçiniz"), QString()};
    rs.appendRow(std::move(noChoice));
    for (auto& row : real)
        rs.appendRow(std::move(row));
    return rs;
}

// The six rates an order line carries, so that the order detail window's recomputation
// (gross x quantity x the chain of rates) gives the line's net total. ISK1..ISK5 are the
// customer's rates and the campaign; ISK6 takes what they leave unexplained: ORAN6/ORAN7, the
// line's extra discount and the kuruş roundings. A special price (the customer's or the line's)
// is no result of rates, so such a line carries its whole difference from the list price in ISK6.
std::array<double, 6> orderLineRates(const BasketLine& l) {
    std::array<double, 6> isk{};
    std::array<double, 5> customer{};
    const bool special = l.ozelFiyat > 0 || l.customer.ozelFiyat;
    if (!special) {
        for (size_t i = 0; i < customer.size(); ++i)
            customer[i] = isk[i] = l.customer.oran[i];
    }
    isk[5] = restRate(l.price.liste, l.miktar, customer, l.price.netToplam);
    return isk;
}

}  // namespace

// The ticked lines of the basket scope become one order (TB_SIPARIS with its TB_SIPARISDETAY
// lines), priced and totalled exactly as ap_Sepet shows them, and leave the basket. Everything
// happens in one transaction (a savepoint inside the caller's): on any error nothing is written.
// Without a ticked line there is no order. A ticked line whose product has left the catalogue
// cannot be ordered; it stays in the basket and is counted in the answer.
KaydedilenSiparis siparisKaydet(sqlite3* h, const BasketScope& scope, const SiparisBilgisi& bilgi,
                                const QString& name) {
    const QString& gonderen = bilgi.gonderenId;

    // The client sends the first character of the chosen branch code; none means branch 0.
    const QString subeText = bilgi.subeKodu.trimmed();
    bool subeOk = true;
    const int subeKodu = subeText.isEmpty() ? 0 : subeText.toInt(&subeOk);
    if (!subeOk)
        throw db::DbError(QStringLiteral("Geçersiz şube kodu : %1").arg(subeText), name);
    const qint64 depoKodu = bilgi.depoKodu;

    SqliteWriteTransaction tx(h);
    SqliteStatement cari(
        h, QStringLiteral("SELECT KOSUL_KODU, VADE_GUNU FROM TB_CARISABIT WHERE CARI_KOD = ?1"));
    cari.bind(1, scope.cariKod);
    if (!cari.step())
        throw db::DbError(QStringLiteral("Cari bulunamadı : %1").arg(scope.cariKod), name);
    const QVariant kosulKodu = cari.value(0);
    const qint64 vade = cari.integer(1);

    struct Taken {
        BasketLine line;
        QVariant stokDurum;
    };
    std::vector<Taken> taken;
    int leftBehind = 0;
    BasketTotals totals;
    {
        BasketLines lines(h, scope);
        while (lines.next()) {
            const BasketLine& l = lines.line();
            if (l.onay != 1)
                continue;
            if (!l.known) {
                ++leftBehind;
                continue;
            }
            totals.add(l.price);
            taken.push_back({l, lines.productValue(ProductColumn::Durum)});
        }
    }
    if (taken.empty() && leftBehind > 0)
        throw db::DbError(QStringLiteral("İşaretli ürünler katalogda bulunamadı, sipariş oluşturulamadı."),
                          name);
    if (taken.empty())
        throw db::DbError(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."),
                          name);

    SqliteStatement head(
        h, QStringLiteral(
               "INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, "
               "KAYIT_ID, GONDEREN_ID, KOSUL_KODU, SIPARIS_NOT, MUHASEBE_ONAY, ONAYLANMIS, ISNAKLIYE, "
               "BRUT_TOPLAM, ISKONTO, KDV, GENEL_TOPLAM, VADE, SUBE_KODU, DEPO_KODU, SEVKTIPI, SEVKFIRMA) "
               "VALUES (?1, ?1, ?2, ?3, ?4, ?5, ?5, ?6, ?7, 'H', 'H', ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
               "?16, "
               "?17)"));
    head.bind(1, scope.cariKod);
    head.bind(2, scope.plasiyermi == QLatin1String("E") ? scope.plasiyermi : QStringLiteral("H"));
    head.bind(3, scope.plasiyerKodu);
    head.bindInt(4, scope.terminalNo);
    head.bind(5, gonderen);
    head.bind(6, kosulKodu);
    head.bind(7, bilgi.siparisNot);
    head.bindInt(8, bilgi.nakliye ? 1 : 0);
    head.bind(9, totals.brut.ondalik());
    head.bind(10, totals.toplamIsk.ondalik());
    head.bind(11, totals.kdv.ondalik());
    head.bind(12, (totals.brut - totals.toplamIsk + totals.kdv).ondalik());
    head.bindInt(13, vade);
    head.bindInt(14, subeKodu);
    head.bindInt(15, depoKodu);
    head.bind(16, bilgi.sevkTipi);
    head.bind(17, bilgi.sevkFirma);
    head.step();
    const qint64 siparisNo = sqlite3_last_insert_rowid(h);

    SqliteStatement line(
        h, QStringLiteral(
               "INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, "
               "LISTE_FIAT, BRUTFIYAT, NETFIYAT, OZELFIYAT, CEP_ISK, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, "
               "KDV_ORANI, DEPO_KODU, STOK_DURUM, SP_NOT, KAYIT_ID, GONDEREN_ID) VALUES (?1, ?2, ?3, ?4, "
               "?5, ?6, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21)"));
    SqliteStatement drop(h, QStringLiteral("DELETE FROM TB_SEPET WHERE INCKEYNO = ?1"));
    int sira = 0;
    for (const Taken& t : taken) {
        const BasketLine& l = t.line;
        const std::array<double, 6> isk = orderLineRates(l);
        line.reset();
        line.bindInt(1, siparisNo);
        line.bindInt(2, ++sira);
        line.bind(3, scope.cariKod);
        line.bind(4, l.product.stokKodu);
        line.bind(5, l.miktar);
        line.bind(6, l.price.liste.ondalik());
        line.bind(7, l.price.net.ondalik());
        line.bind(8, l.ozelFiyat);
        line.bind(9, l.cepIsk);
        for (int i = 0; i < 6; ++i)
            line.bind(10 + i, isk[size_t(i)]);
        line.bind(16, l.product.kdvOrani);
        line.bindInt(17, depoKodu);
        line.bind(18, t.stokDurum);
        line.bind(19, l.spNot);
        line.bind(20, l.kayitId.isEmpty() ? gonderen : l.kayitId);
        line.bind(21, gonderen);
        line.step();

        drop.reset();
        drop.bindInt(1, l.key);
        drop.step();
    }
    // The customer's risk counts the orders not yet invoiced; the new one counts from now on, so a
    // second order cannot use the same room under the limit before the ERP's figure is refreshed.
    // The sum is formed as an amount, not in the column's floating point.
    SqliteStatement riskNow(h, QStringLiteral("SELECT RISK_TUTARI FROM TB_CARISABIT WHERE CARI_KOD = ?1"));
    riskNow.bind(1, scope.cariKod);
    const Tutar riskTutari = riskNow.step() ? Tutar::degerden(riskNow.value(0)) : Tutar();
    SqliteStatement risk(h, QStringLiteral("UPDATE TB_CARISABIT SET RISK_TUTARI = ?1 WHERE CARI_KOD = ?2"));
    risk.bind(1, (riskTutari + totals.brut - totals.toplamIsk + totals.kdv).ondalik());
    risk.bind(2, scope.cariKod);
    risk.step();
    tx.commit();
    return {siparisNo, leftBehind};
}

QString siparisMesaji(const KaydedilenSiparis& siparis) {
    QString mesaj = QStringLiteral(" Sipariş No : %1").arg(siparis.siparisNo);
    if (siparis.sepetteKalan > 0)
        mesaj += QStringLiteral(" (Katalogda bulunmayan %1 ürün sepette bırakıldı.)").arg(siparis.sepetteKalan);
    return mesaj;
}

namespace {

// ap_SiparisKaydetDepo: the order of siparisKaydet. @SEVKTIPI is the balance-tracking choice and
// @SEVKFIRMA the shipping type, as the client pairs them; @MESAJ answers with the order number.
db::ResultSet siparisKaydetDepo(ProcedureContext& c) {
    const QString name = QStringLiteral("ap_SiparisKaydetDepo");
    sqlite3* h = handleOf(c, name);
    SiparisBilgisi bilgi;
    bilgi.gonderenId = c.text(QStringLiteral("GONDERENID"));
    bilgi.siparisNot = c.text(QStringLiteral("SIPARISNOT"));
    bilgi.sevkTipi = c.text(QStringLiteral("SEVKTIPI"));
    bilgi.sevkFirma = c.text(QStringLiteral("SEVKFIRMA"));
    bilgi.nakliye = c.boolean(QStringLiteral("NAKLIYE"));
    bilgi.subeKodu = c.text(QStringLiteral("SUBEKODU"));
    bilgi.depoKodu = c.integer(QStringLiteral("DEPOKODU"));
    c.setOut(QStringLiteral("MESAJ"), siparisMesaji(siparisKaydet(h, BasketScope(c), bilgi, name)));
    return db::ResultSet(name, {});
}

}  // namespace

void registerOrderSendProcedures(ProcedureRegistry& r) {
    r.add({QStringLiteral("ap_OdemeyeYonlendir"),
           {{QStringLiteral("CARIKOD"), ParamType::String},
            {QStringLiteral("TUTAR"), ParamType::Float},
            {QStringLiteral("NAKLIYE"), ParamType::Boolean},
            {QStringLiteral("PLASIYERMI"), ParamType::Boolean}},
           odemeyeYonlendir});

    QList<ProcedureParam> istek = basketScopeParams();
    istek += {{QStringLiteral("SIPARISNOT"), ParamType::String},
              {QStringLiteral("SEVKTIPI"), ParamType::String},
              {QStringLiteral("SEVKFIRMA"), ParamType::String},
              {QStringLiteral("GONDERENID"), ParamType::String},
              {QStringLiteral("NAKLIYE"), ParamType::Float},
              {QStringLiteral("SUBEKODU"), ParamType::String},
              {QStringLiteral("DEPOKODU"), ParamType::String},
              {QStringLiteral("TUTAR"), ParamType::Float},
              {QStringLiteral("ODEMENO"), ParamType::Integer, Direction::Output}};
    r.add({QStringLiteral("ap_OdemeIstekKaydet"), istek, odemeIstekKaydet});
    r.add({QStringLiteral("ap_OdemeIstekDurum"),
           {{QStringLiteral("ODEMENO"), ParamType::Integer}},
           odemeIstekDurum});

    r.add({QStringLiteral("ap_CariSepetSevkTipiGetir"),
           {{QStringLiteral("CARIKOD"), ParamType::String}, {QStringLiteral("TIP"), ParamType::Boolean}},
           cariSepetSevkTipiGetir});

    QList<ProcedureParam> kaydet = basketScopeParams();
    kaydet += {{QStringLiteral("SIPARISNOT"), ParamType::String},
               {QStringLiteral("SEVKTIPI"), ParamType::String},
               {QStringLiteral("SEVKFIRMA"), ParamType::String},
               {QStringLiteral("NAKLIYE"), ParamType::Boolean},
               {QStringLiteral("SUBEKODU"), ParamType::String},
               {QStringLiteral("DEPOKODU"), ParamType::Integer},
               {QStringLiteral("MESAJ"), ParamType::String, Direction::InputOutput},
               {QStringLiteral("GONDERENID"), ParamType::String}};
    r.add({QStringLiteral("ap_SiparisKaydetDepo"), kaydet, siparisKaydetDepo});
}

}  // namespace embedded

/*
 * Sends the customer's basket as an order. actHemenSiparisExecute runs the permission, limit,
 * branch and lock checks through the hooks in m_sayfa and m_disari, then asks ap_OdemeyeYonlendir
 * whether a card payment comes first. On a card payment it records a request, opens the virtual
 * POS hook and starts a QTimer whose odemeyiKontrolEt reads the request's state until that state
 * leaves "B" or the wait runs out. Otherwise it takes the shipping details from a dialog hook and
 * saves through ap_SiparisKaydetDepo.
 */
#include "SiparisGonderme.h"

#include "app/ErrorHandler.h"
#include "db/DbError.h"

namespace basket {

namespace {

constexpr int kOdemeIstekZamanAsimi = 90;  // seconds

// SQL Server gets a null QString as NULL; the procedures' texts are never NULL, an empty one is "".
QString metin(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

QString gonderenId(const app::TProgramUser& user) {
    // A representative sends under his representative code and a customer under his customer code;
    // a null code goes as an empty text.
    return metin(user.isRepresentative() ? user.PlasiyerKodu : user.CariKodu);
}

}  // namespace

QList<SevkiyatYeri> sevkiyatYerleri(db::Database& db, bool cokluSube) {
    // Each row's value joins SUBE_KODU and DEPO_KODU as text, so branch "1" with depot "5" gives
    // "15".
    db::ResultSet rs = db.query(QLatin1String(cokluSube ? kSubeSorgusu : kAyarSubeSorgusu));
    QList<SevkiyatYeri> out;
    for (; !rs.atEnd(); rs.next())
        out.append({rs.text(QStringLiteral("SUBE_ADI")),
                    rs.text(QStringLiteral("SUBE_KODU")) + rs.text(QStringLiteral("DEPO_KODU")),
                    int(rs.integer(QStringLiteral("DEPO_KODU")))});
    return out;
}

OdemeKarari OdemeYonlendir(db::Database& db, const app::TProgramUser& user, double genelToplam, bool nakliye) {
    const db::ResultSet rs = db.query(QLatin1String(kOdemeyeYonlendirSorgusu),
                                      {{QStringLiteral("CARIKOD"), user.CariKodu},
                                       {QStringLiteral("TUTAR"), genelToplam},
                                       {QStringLiteral("NAKLIYE"), nakliye},
                                       {QStringLiteral("PLASIYERMI"), user.isRepresentative()}});
    // Without its answer nobody knows whether the order must be paid first: nothing is sent.
    if (rs.rowCount() == 0 || rs.columnCount() < 2)
        throw db::DbError(QStringLiteral("Ödeme kararı okunamadı: ap_OdemeyeYonlendir iki sütunlu bir satır "
                                         "döndürmedi."),
                          QStringLiteral("ap_OdemeyeYonlendir"));
    // The decision is read by position rather than by column name: column 0 as a boolean, column 1
    // as the amount.
    OdemeKarari k;
    k.onceOdeme = db::variantToBool(rs.at(0, 0));
    // Without a card payment the amount stays 0, whatever column 1 holds.
    k.tutar = k.onceOdeme ? rs.at(0, 1).toDouble() : 0;
    return k;
}

int odemeIstekKaydet(db::Database& db, const app::TProgramUser& user, const GonderimBilgisi& g, double tutar) {
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_OdemeIstekKaydet"));
    // The card path never asks for the shipping dialog, so SEVKTIPI and SEVKFIRMA go empty.
    // NAKLIYE goes as 1.0 or 0.0 and the depot as text.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, metin(user.CariKodu))
        .in(QStringLiteral("PLASIYERMI"), ParamType::String, metin(user.Plasiyermi))
        .in(QStringLiteral("PLASIYERKODU"), ParamType::String, metin(user.PlasiyerKodu))
        .in(QStringLiteral("TERMINALNO"), ParamType::Integer, user.TerninalNo)
        .in(QStringLiteral("TUMU"), ParamType::Boolean, g.tumu)
        .in(QStringLiteral("SIPARISNOT"), ParamType::String, metin(g.siparisNot))
        .in(QStringLiteral("SEVKTIPI"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("SEVKFIRMA"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("GONDERENID"), ParamType::String, gonderenId(user))
        .in(QStringLiteral("NAKLIYE"), ParamType::Float, g.nakliye ? 1.0 : 0.0)
        .in(QStringLiteral("SUBEKODU"), ParamType::String, metin(g.yer.subeKodu()))
        .in(QStringLiteral("DEPOKODU"), ParamType::String, QString::number(g.yer.depo))
        .in(QStringLiteral("TUTAR"), ParamType::Float, tutar)
        .out(QStringLiteral("ODEMENO"), ParamType::Integer);
    db.callProcedure(call, kOdemeIstekZamanAsimi);
    const QVariant no = call.output(QStringLiteral("ODEMENO"));
    // A null number means no request was recorded; the caller then shows no message and starts no
    // timer.
    if (no.isNull())
        return 0;
    bool ok = false;
    // The output is parsed from its trimmed text, so " 42 " reads as 42. A text that is not a
    // whole number throws instead of returning 0, which would look like no request.
    const int n = no.toString().trimmed().toInt(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("Ödeme numarası okunamadı: ") + no.toString(),
                          QStringLiteral("ap_OdemeIstekKaydet"));
    return n;
}

QString siparisKaydet(db::Database& db, const app::TProgramUser& user, const GonderimBilgisi& g,
                      const SiparisBilgisi& bilgi) {
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_SiparisKaydetDepo"));
    // Unlike the payment request, NAKLIYE goes as a boolean and DEPOKODU as an integer, and MESAJ
    // is in-out, seeded with an empty text.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, metin(user.CariKodu))
        .in(QStringLiteral("PLASIYERMI"), ParamType::String, metin(user.Plasiyermi))
        .in(QStringLiteral("PLASIYERKODU"), ParamType::String, metin(user.PlasiyerKodu))
        .in(QStringLiteral("TERMINALNO"), ParamType::Integer, user.TerninalNo)
        .in(QStringLiteral("TUMU"), ParamType::Boolean, g.tumu)
        .in(QStringLiteral("SIPARISNOT"), ParamType::String, metin(g.siparisNot))
        // The balance choice goes as SEVKTIPI and the shipping type as SEVKFIRMA.
        .in(QStringLiteral("SEVKTIPI"), ParamType::String, metin(bilgi.bakiyeTakibi))
        .in(QStringLiteral("SEVKFIRMA"), ParamType::String, metin(bilgi.sevkTipi))
        .in(QStringLiteral("NAKLIYE"), ParamType::Boolean, g.nakliye)
        .in(QStringLiteral("SUBEKODU"), ParamType::String, metin(g.yer.subeKodu()))
        .in(QStringLiteral("DEPOKODU"), ParamType::Integer, g.yer.depo)
        .inOut(QStringLiteral("MESAJ"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("GONDERENID"), ParamType::String, gonderenId(user));
    db.callByName(call);
    return call.output(QStringLiteral("MESAJ")).toString();
}

SiparisGonderIslemi::SiparisGonderIslemi(std::function<db::Database&()> dbSirket, app::TProgramUser& user,
                                         const app::TProperties& properties, app::Prompter& prompter)
    : m_db(std::move(dbSirket)), m_user(user), m_properties(properties), m_prompter(prompter) {
    m_odemeKontrolu.setObjectName(QStringLiteral("tmrSiparisOdemesi"));
    m_odemeKontrolu.setInterval(kOdemeKontrolAraligiMs);
    // The timer is the connection's context, so the slot goes away with it. An exception from a
    // reading is swallowed here so none escapes the event loop.
    QObject::connect(&m_odemeKontrolu, &QTimer::timeout, &m_odemeKontrolu, [this] {
        try {
            odemeyiKontrolEt();
        } catch (const std::exception&) {
            // The basket that could not be read again is read when its page is next shown.
        }
    });
}

// With the defaults of 5000 ms and 30 minutes, a request is read at most about 360 times.
void SiparisGonderIslemi::setOdemeKontrolSureleri(int aralikMs, qint64 enUzunMs) {
    m_odemeKontrolu.setInterval(aralikMs);
    m_odemeEnUzunMs = enUzunMs;
}

void SiparisGonderIslemi::odemeyiKontrolEt() {
    // The wait is measured from the request's start in m_odemeBeklemesi. Past the longest wait, or
    // with no request, the timer stops and the request is forgotten without a refresh.
    if (m_bekleyenOdeme == 0 || m_odemeBeklemesi.elapsed() > m_odemeEnUzunMs) {
        m_odemeKontrolu.stop();
        m_bekleyenOdeme = 0;
        return;
    }
    QString durum;
    try {
        const db::ResultSet rs =
            m_db().query(QLatin1String(kOdemeDurumSorgusu), {{QStringLiteral("ODEMENO"), m_bekleyenOdeme}});
        durum = rs.rowCount() > 0 ? rs.text(QStringLiteral("DURUM")).trimmed() : QString();
    } catch (const std::exception&) {
        return;
    }
    if (durum == QLatin1String("B"))
        return;
    // Any state other than "B" ends the wait, including the empty one from a missing row; only "O"
    // goes on to clear the note and refresh the basket.
    m_odemeKontrolu.stop();
    m_bekleyenOdeme = 0;
    if (durum != QLatin1String("O"))
        return;
    // Paid: the order is saved from the basket's lines.
    if (m_sayfa.notuTemizle)
        m_sayfa.notuTemizle();
    if (m_sayfa.sepetiYenile)
        m_sayfa.sepetiYenile();
}

SiparisGonderIslemi::Sonuc SiparisGonderIslemi::actHemenSiparisExecute() {
    // Posts a pending line edit through the page hook. It runs at the start and again after the
    // confirmation questions, just before the account checks.
    const auto duzenleme = [this] {
        if (m_sayfa.duzenlemeyiKaydet)
            m_sayfa.duzenlemeyiKaydet();
    };
    duzenleme();
    // The user record is reloaded before its flags SiparisGecebilme, KargoLimitAktif and Durumu
    // are read below.
    if (m_disari.musteriYukle)
        m_disari.musteriYukle();
    GonderimBilgisi g;

    // A closed or empty basket does nothing at all.
    if (!m_sayfa.doluMu || !m_sayfa.doluMu())
        return Sonuc::Yok;

    if (!m_user.SiparisGecebilme) {
        m_prompter.UyariGoster(
            QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), 1);
        return Sonuc::Durdu;
    }
    const db::Tutar toplam = m_sayfa.genelToplam ? m_sayfa.genelToplam() : db::Tutar();
    // The minimum order amount holds for customers only; an equal total passes.
    if (!m_user.isRepresentative() && m_properties.SiparisLimitAktif &&
        toplam < db::Tutar::ondaliktan(m_properties.SiparisLimitTutar)) {
        m_prompter.UyariGoster(m_properties.SiparisLimitMesaj, 1);
        return Sonuc::Durdu;
    }
    // Under the cargo limit the freight flag is set before the question, so it travels to
    // ap_OdemeyeYonlendir and to the save. This check holds for representatives too.
    if (m_user.KargoLimitAktif && toplam < db::Tutar::ondaliktan(m_properties.KargoLimitTutar)) {
        g.nakliye = true;
        if (!m_prompter.SorguOnay(m_properties.KargoLimitMesaj))
            return Sonuc::Durdu;
    }
    const std::optional<SevkiyatYeri> yer = m_sayfa.sevkiyatYeri ? m_sayfa.sevkiyatYeri() : std::nullopt;
    if (yer)
        g.yer = *yer;
    if (m_properties.IsCokluSube &&
        !m_prompter.SorguOnay(QStringLiteral("Sipariş ") + g.yer.ad + QStringLiteral(" geçilecek eminmisiniz?")))
        return Sonuc::Durdu;
    duzenleme();
    if (m_disari.vadeKontrol)
        m_disari.vadeKontrol();
    if (m_properties.FaturaKilit && m_user.Durumu == QLatin1String("B")) {
        m_prompter.UyariGoster(m_properties.FaturaMesaj, 1);
        return Sonuc::Durdu;
    }
    if (m_properties.TumKilit && m_user.Durumu == QLatin1String("C")) {
        m_prompter.UyariGoster(m_properties.TumMesaj, 1);
        return Sonuc::Durdu;
    }
    // A zero total is checked only after the locks, so a locked account hears about its lock
    // first.
    if (toplam == db::Tutar()) {
        m_prompter.UyariGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), 1);
        return Sonuc::Durdu;
    }

    g.tumu = m_sayfa.tumSepet && m_sayfa.tumSepet();
    g.siparisNot = m_sayfa.siparisNot ? m_sayfa.siparisNot() : QString();
    // Errors from the payment decision are not caught here and leave the function before anything
    // is sent.
    const OdemeKarari karar = OdemeYonlendir(m_db(), m_user, toplam.ondalik(), g.nakliye);
    if (karar.onceOdeme) {
        // The card payment: the basket and the note stay; the request's errors reach the
        // program's error handling after the page switch.
        if (m_disari.posSayfasinaGec)
            m_disari.posSayfasinaGec();
        const int no = odemeIstekKaydet(m_db(), m_user, g, karar.tutar);
        // When no request number comes back, the result is still OdemeyeYonlendirildi, but no POS
        // page opens and no wait begins.
        if (no != 0) {
            m_prompter.UyariGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), 0);
            if (m_disari.sanalPosAc)
                m_disari.sanalPosAc(no);
            // A request sent again takes the place of the one waited for.
            m_bekleyenOdeme = no;
            // The elapsed clock restarts with each new request, so the longest wait counts from
            // the latest one.
            m_odemeBeklemesi.start();
            m_odemeKontrolu.start();
        }
        return Sonuc::OdemeyeYonlendirildi;
    }

    if (!m_disari.siparisBilgiAl)
        return Sonuc::Durdu;
    const std::optional<SiparisBilgisi> bilgi = m_disari.siparisBilgiAl();
    // A missing dialog hook, or an empty answer from the dialog, stops without saving.
    if (!bilgi)
        return Sonuc::Durdu;
    QString mesaj;
    try {
        mesaj = siparisKaydet(m_db(), m_user, g, *bilgi);
    } catch (const std::exception& e) {
        m_prompter.UyariGoster(QStringLiteral("Sipariş Kaydedilemedi ") + app::hataBilgisi(e).metin, 1);
        return Sonuc::Kaydedilemedi;
    }
    // Saved: whatever happens next is not a failed save (a retry would send it twice).
    m_prompter.UyariGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, 0);
    if (m_sayfa.notuTemizle)
        m_sayfa.notuTemizle();
    if (m_sayfa.sepetiYenile)
        m_sayfa.sepetiYenile();
    return Sonuc::Kaydedildi;
}

}  // namespace basket

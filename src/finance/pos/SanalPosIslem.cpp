/*
 * The card-payment side of the program. Free functions build payment-page addresses and read or
 * register payment requests through stored procedures, and two tab widgets open those pages.
 * SanalPosSekmesi goes from goruntulendi to direkOdemeIstegi to SanalPosAc: it looks up the
 * request's key and opens the page. It then polls the request on a QTimer until the state leaves
 * "B", the time limit passes, or a newer request replaces it; m_bekleyen links the opening to the
 * polling. IkinciSanalPosSekmesi only opens the second system's address built from the user, and
 * swallows any error.
 */
#include "SanalPosIslem.h"
#include "SanalPosSorgulari.h"

#include "ui/web/GomuluTarayici.h"

#include "db/DbError.h"
#include "ui/core/Bicim.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace finance::pos {

namespace {
// The timeout given to callProcedure when a request is registered.
constexpr int kOdemeIstekZamanAsimi = 90;  // seconds
}  // namespace

QUrl sanalPosAdresi(const QString& sanalPosUrl, int odemeNo, const QString& anahtar) {
    // The path is appended directly, so sanalPosUrl must end with a slash. For example, base "B/"
    // and number 42 give "B/Home/IndexNewLite?SiparisOnNo=42".
    QString adres = sanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo);
    // The key is percent-encoded, so characters such as '&' or '+' cannot break the query. An
    // empty key adds no Anahtar parameter at all.
    if (!anahtar.isEmpty())
        adres += QStringLiteral("&Anahtar=") + QString::fromLatin1(QUrl::toPercentEncoding(anahtar));
    return QUrl(adres);
}

OdemeIstekDurumu odemeIstekDurumu(db::Database& db, int odemeNo) {
    const db::ResultSet rs =
        db.query(QStringLiteral("EXEC ap_OdemeIstekDurum :ODEMENO"), {{QStringLiteral("ODEMENO"), odemeNo}});
    OdemeIstekDurumu d;
    // No row: bulundu stays false and both strings stay empty, which callers use to tell a missing
    // request apart.
    if (rs.rowCount() == 0)
        return d;
    d.bulundu = true;
    d.durum = rs.text(QStringLiteral("DURUM")).trimmed();
    d.anahtar = rs.text(QStringLiteral("ANAHTAR")).trimmed();
    return d;
}

int direkOdemeIstegi(db::Database& db, const app::TProgramUser& user) {
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_OdemeIstekKaydet"));
    // SQL Server gets a null QString as NULL; the empty values are "".
    const auto metin = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    // GONDERENID is the representative's code for a representative and the customer code
    // otherwise. TUTAR and NAKLIYE are 0 because the amount is typed on the page.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, metin(user.CariKodu))
        .in(QStringLiteral("PLASIYERMI"), ParamType::String, metin(user.Plasiyermi))
        .in(QStringLiteral("PLASIYERKODU"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("TERMINALNO"), ParamType::Integer, user.TerninalNo)
        .in(QStringLiteral("TUMU"), ParamType::Boolean, false)
        .in(QStringLiteral("SIPARISNOT"), ParamType::String, QStringLiteral("DIREK POS"))
        .in(QStringLiteral("SEVKTIPI"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("SEVKFIRMA"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("GONDERENID"), ParamType::String,
            metin(user.isRepresentative() ? user.PlasiyerKodu : user.CariKodu))
        .in(QStringLiteral("NAKLIYE"), ParamType::Float, 0.0)
        .in(QStringLiteral("SUBEKODU"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("DEPOKODU"), ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("TUTAR"), ParamType::Float, 0.0)
        .out(QStringLiteral("ODEMENO"), ParamType::Integer);
    db.callProcedure(call, kOdemeIstekZamanAsimi);
    // The output ODEMENO is the new request's number. A missing value converts to 0, which
    // SanalPosAc treats as nothing to open.
    return call.output(QStringLiteral("ODEMENO")).toInt();
}

bool odemeBildirimi(db::Database& db, app::Prompter& prompter, const std::function<void()>& ses) {
    db::ResultSet rs;
    try {
        // A failing statement is swallowed and gives false; the caller polls again later.
        rs = db.query(QStringLiteral("EXEC ap_PosMessage"));
    } catch (const std::exception&) {
        return false;
    }
    // At least three columns are required, because columns 0 to 2 of the first row are read below.
    if (rs.rowCount() == 0 || rs.columnCount() < 3)
        return false;
    if (ses)
        ses();
    // The title joins columns 0 and 1 with a space. The body is column 2 formatted with
    // kParaMetni, followed by " TL Ödeme".
    prompter.PopupMessage(rs.at(0, 0).toString() + QLatin1Char(' ') + rs.at(0, 1).toString(),
                          ui::BicimliSayi(rs.at(0, 2).toDouble(), ui::bicim::kParaMetni) +
                              QStringLiteral(" TL Ödeme"));
    return true;
}

QString digerSanalPosAdresi(db::Database& db, const QString& sistemAdi) {
    // The statement text is kDigerOdemeSistemi, with SISTEM bound to the system name. With no row,
    // the result is a null QString.
    const db::ResultSet rs = db.query(
        QLatin1String(kDigerOdemeSistemi),
        {{QStringLiteral("SISTEM"), sistemAdi}});
    return rs.rowCount() > 0 ? rs.text(QStringLiteral("URL")) : QString();
}

QUrl ikinciSanalPosAdresi(const QString& taban, const app::TProgramUser& user) {
    // "sanalpos3" is appended directly, so taban must end with a slash.
    QUrl adres(taban + QStringLiteral("sanalpos3"));
    // QUrlQuery encodes the values. The amount and order number are fixed at "0" and SabitTutar at
    // "false".
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Tutar"), QStringLiteral("0"));
    q.addQueryItem(QStringLiteral("SabitTutar"), QStringLiteral("false"));
    q.addQueryItem(QStringLiteral("KullId"), user.isRepresentative() ? user.PlasiyerKodu : user.CariKodu);
    q.addQueryItem(QStringLiteral("CariKod"), user.CariKodu);
    q.addQueryItem(QStringLiteral("SiparisNo"), QStringLiteral("0"));
    adres.setQuery(q);
    return adres;
}

SanalPosSekmesi::SanalPosSekmesi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                                 const app::TProperties& properties, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_properties(properties),
      m_varsayilan([](const QUrl& adres) { QDesktopServices::openUrl(adres); }) {
    setObjectName(QStringLiteral("SanalPosSekmesi"));
    m_bekleyin = new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), this);
    m_bekleyin->setObjectName(QStringLiteral("lblPosBekleyin"));
    m_bekleyin->setAlignment(Qt::AlignCenter);
    QFont f = m_bekleyin->font();
    // The waiting text is shown 1.3 times larger than the label's normal font.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    m_bekleyin->setFont(f);
    m_yenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    m_yenile->setObjectName(QStringLiteral("btnPosYenile"));
    m_yenile->setAutoDefault(false);
    // The handler catches here so no exception leaves the slot. A database error from registering
    // the request goes to m_hata when one is set; otherwise it is dropped.
    connect(m_yenile, &QPushButton::clicked, this, [this] {
        try {
            goruntulendi();
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    });
    // The browser starts hidden; sayfayiAc decides on each opening whether it or the waiting text
    // is shown.
    m_tarayici = new ui::web::GomuluTarayici(this);
    m_tarayici->hide();
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_yenile);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_bekleyin, 1);
    duzen->addWidget(m_tarayici, 1);

    m_kontrol.setObjectName(QStringLiteral("tmrOdemeKontrol"));
    // The check interval is set here, but the timer does not run until SanalPosAc starts it.
    m_kontrol.setInterval(kKontrolAraligiMs);
    connect(&m_kontrol, &QTimer::timeout, this, &SanalPosSekmesi::odemeyiKontrolEt);
}

// With PosExternal the page goes to the default browser and the tab shows only its waiting
// text; otherwise the tab's own browser shows it under "Sayfayı Yenile".
void SanalPosSekmesi::sayfayiAc(const QUrl& adres) {
    // PosExternal is read on every opening, so a changed setting applies to the next page.
    const bool disarida = m_properties.PosExternal;
    m_yenile->setVisible(!disarida);
    m_bekleyin->setVisible(disarida);
    m_tarayici->setVisible(!disarida);
    // If setVarsayilanTarayici was given an empty function, an external page opens nowhere, though
    // the waiting text still shows.
    if (!disarida)
        m_tarayici->yukle(adres);
    else if (m_varsayilan)
        m_varsayilan(adres);
}

void SanalPosSekmesi::setKontrolSureleri(int aralikMs, qint64 enUzunMs) {
    // Changes the check interval and the longest wait together; the longest wait is compared on
    // each later check.
    m_kontrol.setInterval(aralikMs);
    m_enUzunMs = enUzunMs;
}

void SanalPosSekmesi::SanalPosAc(int odemeNo) {
    // Request number 0 stops here, before m_hazirla runs and before any database lookup.
    if (odemeNo == 0)
        return;
    // Runs before the database getter is called, so it runs even when the database turns out to be
    // null.
    if (m_hazirla)
        m_hazirla();
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    // The page is reached by the request's key; its number alone opens nothing.
    const OdemeIstekDurumu durum = odemeIstekDurumu(*db, odemeNo);
    // The exception leaves SanalPosAc. When called through goruntulendi from "Sayfayı Yenile", it
    // reaches m_hata.
    if (!durum.bulundu)
        throw db::DbError(QStringLiteral("%1 numaralı ödeme isteği bulunamadı.").arg(odemeNo),
                          QStringLiteral("ap_OdemeIstekDurum"));
    const QUrl adres = sanalPosAdresi(m_properties.SanalPosUrl, odemeNo, durum.anahtar);
    // An injected opener takes every address, bypassing both the tab's browser and the default
    // browser.
    if (m_acici)
        m_acici(adres);
    else
        sayfayiAc(adres);
    // A new page replaces any earlier waited request, and the clock restarts, so the time limit
    // counts from the latest opening.
    m_bekleyen = odemeNo;
    m_beklemeSuresi.start();
    m_kontrol.start();
}

void SanalPosSekmesi::odemeyiKontrolEt() {
    // With the default limit of 30 minutes, a check at 30 minutes and 1 ms stops the timer and
    // forgets the request. A waited request of 0 stops it too.
    if (m_bekleyen == 0 || m_beklemeSuresi.elapsed() > m_enUzunMs) {
        m_kontrol.stop();
        m_bekleyen = 0;
        return;
    }
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    OdemeIstekDurumu durum;
    try {
        // A failed reading is ignored and the timer keeps running, so the next tick tries again.
        durum = odemeIstekDurumu(*db, m_bekleyen);
    } catch (const std::exception&) {
        return;
    }
    // "B" means still waiting. Any other state stops polling, including the empty one given when
    // the request is not found.
    if (durum.durum == QLatin1String("B"))
        return;
    // The number is copied before m_bekleyen is cleared, so m_odendi still receives it.
    const int no = m_bekleyen;
    m_kontrol.stop();
    m_bekleyen = 0;
    // Only "O" notifies the owner; every other final state stops polling silently.
    if (durum.durum == QLatin1String("O") && m_odendi)
        m_odendi(no);
}

void SanalPosSekmesi::goruntulendi() {
    // The order sending's mark is used up by exactly one showing, which registers nothing.
    if (m_isaret) {
        m_isaret = false;
        return;
    }
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    // Database errors from registering the request or from SanalPosAc propagate to the caller.
    SanalPosAc(direkOdemeIstegi(*db, m_user));
}

IkinciSanalPosSekmesi::IkinciSanalPosSekmesi(const app::TProgramUser& user, const app::TProperties& properties,
                                             QWidget* parent)
    : QWidget(parent), m_user(user), m_properties(properties) {
    setObjectName(QStringLiteral("IkinciSanalPosSekmesi"));
    m_bekleyin =
        new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), this);
    m_bekleyin->setAlignment(Qt::AlignCenter);
    m_tarayici = new ui::web::GomuluTarayici(this);
    m_tarayici->hide();
    m_yenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    m_yenile->setObjectName(QStringLiteral("btnPos2Yenile"));
    m_yenile->setAutoDefault(false);
    // Connected directly with no try, because ac catches everything itself.
    connect(m_yenile, &QPushButton::clicked, this, &IkinciSanalPosSekmesi::ac);
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_yenile);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_bekleyin, 1);
    duzen->addWidget(m_tarayici, 1);
}

void IkinciSanalPosSekmesi::sayfayiAc(const QUrl& adres) {
    const bool disarida = m_properties.PosExternal;
    m_bekleyin->setVisible(disarida);
    m_tarayici->setVisible(!disarida);
    // With PosExternal the address goes straight to QDesktopServices; this tab has no replaceable
    // default opener. "Sayfayı Yenile" stays visible in both modes.
    if (disarida)
        QDesktopServices::openUrl(adres);
    else
        m_tarayici->yukle(adres);
}

void IkinciSanalPosSekmesi::ac() {
    // With no second URL configured, nothing opens and m_hazirla does not run.
    if (m_properties.SanalPOsUrl2.isEmpty())
        return;
    try {
        if (m_hazirla)
            m_hazirla();
        const QUrl adres = ikinciSanalPosAdresi(m_properties.SanalPOsUrl2, m_user);
        if (m_acici)
            m_acici(adres);
        else
            sayfayiAc(adres);
    } catch (...) {
        // The second system's page never troubles the user.
    }
}

}  // namespace finance::pos


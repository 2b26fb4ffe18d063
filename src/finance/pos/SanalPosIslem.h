#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace ui::web {
class GomuluTarayici;
}

namespace finance::pos {

// The payment page's address for a payment request: its number and the key its page is reached by.
QUrl sanalPosAdresi(const QString& sanalPosUrl, int odemeNo, const QString& anahtar = {});

// Where a payment request stands (ap_OdemeIstekDurum): B waiting, O paid, I given up, S expired.
struct OdemeIstekDurumu {
    bool bulundu = false;
    QString durum;
    QString anahtar;
};
OdemeIstekDurumu odemeIstekDurumu(db::Database& db, int odemeNo);

// A direct card payment: ap_OdemeIstekKaydet with "DIREK POS" and amount 0 (typed on the page);
// gives the request number.
int direkOdemeIstegi(db::Database& db, const app::TProgramUser& user);

// The staff alert of a card payment: ap_PosMessage's first row, if any, as a desktop alert
// (customer code and name; the amount "###,##0.00" + " TL Ödeme"). True when one was shown; an
// error of the statement is not reported (the alert is polled and tries again).
// `ses` plays the notification sound just before the alert.
bool odemeBildirimi(db::Database& db, app::Prompter& prompter, const std::function<void()>& ses = {});

// The second payment system's address (URL of its active row), "" when there is none.
QString digerSanalPosAdresi(db::Database& db, const QString& sistemAdi);
// Its payment page for the user: the customer code for a customer, the representative's code
// for a representative.
QUrl ikinciSanalPosAdresi(const QString& taban, const app::TProgramUser& user);

// "Sanal Pos İşlem" (tabPos). Every showing of the tab, however it became visible, and
// "Sayfayı Yenile" register a direct payment request and open its page, unless the order sending
// has set the one-shot mark: then that showing only clears it. The page opens in the tab's
// embedded browser, or — with PosExternal, or without a working browser engine — in the default
// browser while the tab shows the waiting text.
// While the request of the page it opened last is waiting, its state is read every few seconds
// (for at most half an hour), whatever browser the page was paid in; once it is paid the owner
// hears of it.
class SanalPosSekmesi final : public QWidget {
    Q_OBJECT
public:
    using AdresAcici = std::function<void(const QUrl&)>;

    SanalPosSekmesi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                    const app::TProperties& properties, QWidget* parent = nullptr);

    // Where the payment pages go instead of the tab's browser (tests); empty: the tab decides.
    void setAdresAcici(AdresAcici acici) { m_acici = std::move(acici); }
    // The default browser the pages go to with PosExternal.
    void setVarsayilanTarayici(AdresAcici acici) { m_varsayilan = std::move(acici); }
    // Runs before each payment page opens.
    void setHazirla(std::function<void()> hazirla) { m_hazirla = std::move(hazirla); }
    // Where the errors of "Sayfayı Yenile" go (the program's error handler).
    void setHataBildir(std::function<void(const std::exception&)> bildir) { m_hata = std::move(bildir); }
    // What happens once the request of the page opened last is paid.
    void setOdendi(std::function<void(int odemeNo)> odendi) { m_odendi = std::move(odendi); }

    static constexpr int kKontrolAraligiMs = 5000;
    static constexpr qint64 kEnUzunBeklemeMs = 30 * 60 * 1000;
    void setKontrolSureleri(int aralikMs, qint64 enUzunMs);
    // The request being waited for, 0 when none.
    int bekleyenOdeme() const { return m_bekleyen; }
    QTimer& kontrolZamanlayicisi() { return m_kontrol; }
    // One reading of the waited request's state; an error is not reported (the next one tries again).
    void odemeyiKontrolEt();
    // The order sending's mark: the next showing registers nothing.
    void isaretle() { m_isaret = true; }
    bool isaretli() const { return m_isaret; }

    // SanalPosAc: 0 opens nothing.
    void SanalPosAc(int odemeNo);
    // A showing of the tab or "Sayfayı Yenile"; a database error propagates.
    void goruntulendi();

    QPushButton* btnYenile() const { return m_yenile; }
    QLabel* lblBekleyin() const { return m_bekleyin; }
    ui::web::GomuluTarayici* tarayici() const { return m_tarayici; }

private:
    // The browser or the waiting text, as PosExternal says; the page goes to the one shown.
    void sayfayiAc(const QUrl& adres);

    std::function<db::Database*()> m_db;
    std::function<void(const std::exception&)> m_hata;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    AdresAcici m_acici;
    AdresAcici m_varsayilan;
    std::function<void()> m_hazirla;
    bool m_isaret = false;
    std::function<void(int)> m_odendi;
    int m_bekleyen = 0;
    qint64 m_enUzunMs = kEnUzunBeklemeMs;
    QTimer m_kontrol;
    QElapsedTimer m_beklemeSuresi;
    QLabel* m_bekleyin = nullptr;
    QPushButton* m_yenile = nullptr;
    ui::web::GomuluTarayici* m_tarayici = nullptr;
};

// "Sanal Pos 2" (tabPos2): each showing and "Sayfayı Yenile" open the second payment system's
// page; its errors are ignored.
class IkinciSanalPosSekmesi final : public QWidget {
    Q_OBJECT
public:
    IkinciSanalPosSekmesi(const app::TProgramUser& user, const app::TProperties& properties,
                          QWidget* parent = nullptr);
    void setAdresAcici(SanalPosSekmesi::AdresAcici acici) { m_acici = std::move(acici); }
    void setHazirla(std::function<void()> hazirla) { m_hazirla = std::move(hazirla); }
    void ac();
    QPushButton* btnYenile() const { return m_yenile; }
    ui::web::GomuluTarayici* tarayici() const { return m_tarayici; }

private:
    void sayfayiAc(const QUrl& adres);

    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    SanalPosSekmesi::AdresAcici m_acici;
    std::function<void()> m_hazirla;
    QPushButton* m_yenile = nullptr;
    QLabel* m_bekleyin = nullptr;
    ui::web::GomuluTarayici* m_tarayici = nullptr;
};

}  // namespace finance::pos

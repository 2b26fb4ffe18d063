#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace finance::pos {

// The payment page's address for a payment request number.
QUrl sanalPosAdresi(const QString& sanalPosUrl, int odemeNo);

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
// has set the one-shot mark: then that showing only clears it. This build has no embedded
// browser, so the page opens in the default browser and the tab shows the waiting text.
class SanalPosSekmesi final : public QWidget {
    Q_OBJECT
public:
    using AdresAcici = std::function<void(const QUrl&)>;

    SanalPosSekmesi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                    const app::TProperties& properties, QWidget* parent = nullptr);

    void setAdresAcici(AdresAcici acici) { m_acici = std::move(acici); }
    // Runs before each payment page opens.
    void setHazirla(std::function<void()> hazirla) { m_hazirla = std::move(hazirla); }
    // Where the errors of "Sayfayı Yenile" go (the program's error handler).
    void setHataBildir(std::function<void(const std::exception&)> bildir) { m_hata = std::move(bildir); }
    // The order sending's mark: the next showing registers nothing.
    void isaretle() { m_isaret = true; }
    bool isaretli() const { return m_isaret; }

    // SanalPosAc: 0 opens nothing.
    void SanalPosAc(int odemeNo);
    // A showing of the tab or "Sayfayı Yenile"; a database error propagates.
    void goruntulendi();

    QPushButton* btnYenile() const { return m_yenile; }
    QLabel* lblBekleyin() const { return m_bekleyin; }

private:

    std::function<db::Database*()> m_db;
    std::function<void(const std::exception&)> m_hata;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    AdresAcici m_acici;
    std::function<void()> m_hazirla;
    bool m_isaret = false;
    QLabel* m_bekleyin = nullptr;
    QPushButton* m_yenile = nullptr;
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

private:
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    SanalPosSekmesi::AdresAcici m_acici;
    std::function<void()> m_hazirla;
    QPushButton* m_yenile = nullptr;
};

}  // namespace finance::pos

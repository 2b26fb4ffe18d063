#pragma once

#include "ui/web/TarayiciPolitikasi.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace ui::web {

// The embedded browser of the payment pages. The browser engine is created only when the widget
// is first shown with a page to load; above the page a line shows the host and whether its
// certificate is valid. Links that leave the site and new windows open in the default browser;
// anything but http/https is refused. Without the engine (not built in, or it cannot start) the
// page opens in the default browser and the user is told once.
class GomuluTarayici final : public QWidget {
    Q_OBJECT
public:
    using DisAcici = std::function<bool(const QUrl&)>;

    explicit GomuluTarayici(QWidget* parent = nullptr);
    ~GomuluTarayici() override;

    // Whether this build has the browser engine.
    static bool motorDerlendi();

    // Loads the page here (once shown) or, without the engine, in the default browser.
    void yukle(const QUrl& adres);
    // Loads the last address again.
    void yenile();

    QUrl adres() const { return m_adres; }
    // The line shown above the page.
    QString adresSatiri() const;
    // Whether pages are shown inside the program (false once it fell back to the default browser).
    bool gomulu() const { return m_motorKullanilir; }

    // The default browser; tests put their own in.
    void setDisAcici(DisAcici acici) { m_disAcici = std::move(acici); }
    // Tells the user something (the program's message dialog); without it nothing is said.
    void setBildirim(std::function<void(const QString&)> bildirim) { m_bildirim = std::move(bildirim); }
    // Tests: behave as if the engine could not start.
    void setMotorKullanma(bool kullanma) { m_motorKullanilir = !kullanma && motorDerlendi(); }

Q_SIGNALS:
    // An address went to the default browser.
    void disariAcildi(const QUrl& adres);

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void ac();
    void disariAc(const QUrl& adres);
    void motordanVazgec(const QString& neden);
    void satiriGuncelle();

    struct Motor;
    std::unique_ptr<Motor> m_motor;
    QLabel* m_satir = nullptr;
    QLabel* m_bilgi = nullptr;
    TarayiciPolitikasi m_politika;
    QUrl m_adres;
    bool m_bekliyor = false;
    bool m_motorKullanilir = motorDerlendi();
    bool m_bildirildi = false;
    bool m_sertifikaHatasi = false;
    QString m_sertifikaHata;
    DisAcici m_disAcici;
    std::function<void(const QString&)> m_bildirim;
};

}  // namespace ui::web

#pragma once

#include "app/HataRaporu.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace app {

class Prompter;

// The error-report window: shows one unhandled error and lets the user go on, quit, save the
// HTML report or mail it to the maker.
class TfrmHata final : public QDialog {
    Q_OBJECT
public:
    // How the window was left; "Devam" and the close box both mean going on.
    enum Sonuc { Devam = QDialog::Rejected, Kaydedildi = QDialog::Accepted, Gonderildi, Cikis };

    struct Baglam {
        Prompter* prompter = nullptr;
        HataRaporuMusterisi musteri;
        std::function<bool(const QStringList& raporSatirlari)> gonder;  // mails the report
        std::function<void()> cikis;  // clears the logged-in flag and closes the main window
    };

    TfrmHata(const HataRaporu& rapor, Baglam baglam, QWidget* parent = nullptr);

    // The report as shown, with the time the window was opened.
    const HataRaporu& rapor() const { return m_rapor; }

    // Beeps, shows the window modally over `anaPencere` and releases it.
    static int goster(const HataRaporu& rapor, Baglam baglam, QWidget* anaPencere);

private:
    void hataGonder();
    void kaydet();
    void cikisYap();

    HataRaporu m_rapor;
    Baglam m_baglam;
};

}  // namespace app

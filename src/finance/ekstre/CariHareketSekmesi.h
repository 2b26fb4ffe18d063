#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"
#include "ui/report/Belge.h"

#include <QDate>
#include <QUrl>
#include <QWidget>

#include <exception>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {
class TfrmPreloader;
}
namespace ui {
class TGrid;
}

namespace finance::ekstre {

// What the statement tab needs of the session and the main window.
struct CariHareketBaglami {
    std::function<db::Database*()> db;
    const app::TProgramUser& user;
    const app::TProperties& properties;
    app::Prompter& prompter;
    app::TfrmPreloader* mesgul = nullptr;             // the busy window
    std::function<void(const std::exception&)> hata;  // the program's error handling
};

// Opens an invoice row's detail (number, customer, date); false when nobody offers it.
using FaturaAcici = std::function<bool(const QString& faturaNo, const QDate& tarih)>;

// "Cari Hareket": the served customer's movements of this year with their totals and balance,
// the monthly debt above them when the settings show it, and the statement prints. Loaded only by
// "Cari Hesap Getir"; showing the tab reads nothing.
class CariHareketSekmesi final : public QWidget {
    Q_OBJECT
public:
    // The grid's columns, in their fixed order: a double click acts by the column's position.
    enum Kolon {
        TARIH,
        BELGE_NO,
        ACIKLAMA,
        PLASIYER_KODU,
        VADE_TARIHI,
        BORC,
        ALACAK,
        BAKIYE,
        EBELGE,
        KARGO,
        UUID,
        TIP,
        KARGOHTML,
        ColumnCount
    };

    CariHareketSekmesi(CariHareketBaglami baglam, QWidget* parent = nullptr);

    // "Cari Hesap Getir".
    void Getir();
    // Empties the grid and sets the three totals to 0.
    void CariHareketTemizle();
    // The statement print of a customer; nothing without rows.
    void CariHareketRaporu(const QString& cariKod);
    // "Önceki Sene ".
    void oncekiSene();
    // A double click (or Enter) on a cell of the grid.
    void satirAc(int satir, int kolon);
    void setAylikBorcGorunur(bool gorunur);

    // Replaces the preview window (tests write the PDF instead).
    void setYazdir(std::function<void(const ui::rapor::Belge&)> yazdir) { m_yazdir = std::move(yazdir); }
    // Replaces the system's default handler for the addresses rows open.
    void setAdresAcici(std::function<void(const QUrl&)> acici) { m_adresAcici = std::move(acici); }
    void setFaturaAcici(FaturaAcici acici) { m_faturaAcici = std::move(acici); }

    ui::TGrid* grid() const { return m_grid; }
    ui::TGrid* aylikBorcGrid() const { return m_aylikBorc; }
    QWidget* aylikBorcPaneli() const { return m_aylikBorcPaneli; }
    QWidget* butonAlani() const { return m_butonAlani; }
    QLineEdit* borcToplami() const { return m_borc; }
    QLineEdit* alacakToplami() const { return m_alacak; }
    QLineEdit* bakiye() const { return m_bakiye; }
    QLabel* bakiyeBasligi() const { return m_bakiyeBasligi; }
    // The totals as loaded, exact.
    db::Tutar borcTutari() const { return m_borcTutari; }
    db::Tutar alacakTutari() const { return m_alacakTutari; }

    // Puts the tab's button area (the buttons any module adds to the tab) beside the grid.
    void setButonAlani(QWidget* alan);

private:
    void toplamlariGoster(db::Tutar borc, db::Tutar alacak, const QString& bakiyeBasligi, db::Tutar bakiye);
    void goster(const ui::rapor::Belge& belge);
    void adresAc(const QUrl& adres, const QString& kaynak);
    void yakala(const std::function<void()>& is);

    CariHareketBaglami m_baglam;
    std::function<void(const ui::rapor::Belge&)> m_yazdir;
    std::function<void(const QUrl&)> m_adresAcici;
    FaturaAcici m_faturaAcici;
    ui::TGrid* m_grid = nullptr;
    ui::TGrid* m_aylikBorc = nullptr;
    QWidget* m_aylikBorcPaneli = nullptr;
    QWidget* m_butonAlani = nullptr;
    QLineEdit* m_borc = nullptr;
    QLineEdit* m_alacak = nullptr;
    QLineEdit* m_bakiye = nullptr;
    QLabel* m_bakiyeBasligi = nullptr;
    db::Tutar m_borcTutari;
    db::Tutar m_alacakTutari;
};

}  // namespace finance::ekstre

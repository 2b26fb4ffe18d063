#pragma once

#include "app/AyarlariYukle.h"
#include "app/MusteriYukle.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMainGorunum.h"
#include "app/windows/TfrmListeMainSayfalar.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <array>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace app {

class DimmingOverlay;
class GridWheelFilter;

// The main window's frame: the six tool bars, the banner area, the customer-name bar, the work
// area with every page and tab of the program, the footer strip, the status bar and the timers.
// Features fill their pages and tabs (found by object name) and connect to the actions and
// timers; what the settings, the customer load and the permissions change goes through the
// public setters and the two screen interfaces.
class TfrmListeMain final : public QMainWindow,
                            public AyarlarEkrani,
                            public MusteriEkrani,
                            public YetkiEkrani {
    Q_OBJECT
public:
    static constexpr int kStatusPanelCount = 6;
    static constexpr int kBannerWidth = 345;
    static constexpr int kBannerHeight = 152;
    static constexpr int kFooterHeight = 54;

    explicit TfrmListeMain(QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    // ---- Appearance (GorunumUygula, the colour step)
    void GorunumUygula(const TProperties& properties);
    void applyAppearance(const Gorunum& gorunum);
    const Gorunum& gorunum() const { return m_gorunum; }

    // ---- Pages and tabs
    QStackedWidget* workArea() const { return m_workArea; }
    QWidget* page(const QString& pageName) const;
    QTabWidget* pageTabs(const QString& pageName) const;
    QWidget* tab(const QString& pageName, const QString& tabName) const;
    QString currentPageName() const;
    // Makes the page current and shows its tool button pressed, as a click on it does.
    void showPage(const QString& pageName);
    void showTab(const QString& pageName, const QString& tabName);
    // Makes the tab the page's current one without showing the page (its start tab).
    void selectTab(const QString& pageName, const QString& tabName);
    void setTabVisible(const QString& pageName, const QString& tabName, bool visible);
    bool isTabVisible(const QString& pageName, const QString& tabName) const;

    // ---- Tool buttons
    QAction* toolAction(const QString& actionName) const { return m_actions.value(actionName); }
    QToolButton* toolButton(const QString& actionName) const;
    QToolBar* toolBar(ToolBarId id) const { return m_toolBars[static_cast<int>(id)]; }
    void setToolButtonVisible(const QString& actionName, bool visible);
    void setCatalogButton(bool visible, const QString& caption);

    // ---- Customer-name bar and status bar
    void setCustomerName(const QString& name);
    QString customerName() const;
    void setCustomerNameBarVisible(bool visible);
    // Panels 0..5: code, title, terminal, condition code, telephone, program information.
    void setStatusPanel(int index, const QString& text);
    QString statusPanelText(int index) const;

    // ---- Rate panel (status bar) and legend strip of the search list
    void setCurrencyRates(double euro, double dollar);
    void setCurrencyPanelVisible(bool visible);
    // With availability marks the legend shows two equivalents entries, otherwise one.
    void setEquivalentsLegend(bool muadilVarYok);
    void setCampaignLegendColor(const QColor& color);

    // ---- Banner area and footer
    QFrame* bannerPanel() const { return m_bannerPanel; }
    QLabel* bannerPicture(BannerYeri yer) const;  // Sol, Sag or Alt (the footer picture)
    QToolButton* bannerPreviousButton() const { return m_bannerGeri; }
    QToolButton* bannerNextButton() const { return m_bannerIleri; }
    QToolButton* footerPreviousButton() const { return m_footerGeri; }
    QToolButton* footerNextButton() const { return m_footerIleri; }
    QFrame* footerPanel() const { return m_footerPanel; }

    // ---- Dimming under modal windows (EkrarKarartma)
    void setDimmingEnabled(bool on);
    DimmingOverlay* dimmingOverlay() const { return m_overlay; }

    // ---- Timers, all stopped until start-up or the settings start them
    QTimer& tmrAktif() { return m_tmrAktif; }
    QTimer& tmrTakipListesi() { return m_tmrTakipListesi; }
    QTimer& tmrReklam() { return m_tmrReklam; }
    QTimer& tmrReklam2() { return m_tmrReklam2; }
    QTimer& tmrSiparisOnay() { return m_tmrSiparisOnay; }
    QTimer& TimerPos() { return m_TimerPos; }
    QTimer& tmrYuruyenYazi() { return m_tmrYuruyenYazi; }
    QTimer& tmrBannerLeft() { return m_tmrBannerLeft; }
    QTimer& tmrBannerRight() { return m_tmrBannerRight; }
    QTimer& tmrFooter() { return m_tmrFooter; }
    QTimer& TimerVersiyonKontrol() { return m_TimerVersiyonKontrol; }
    QTimer& bannerTimer(BannerYeri yer);
    void stopTimers();

    // ---- AyarlarEkrani: the effects that land on the frame
    void setKatalogButonuVisible(bool visible) override;
    void setKatalogButonuCaption(const QString& caption) override;
    void setDurumCubuguBilgi(const QString& text) override;
    void setIadeButonuVisible(bool visible) override;
    void setMusteriIsimCubuguVisible(bool visible) override;
    void startYuruyenYaziTimer() override;
    void setFooterVisible(bool visible) override;
    void startBannerTimer(BannerYeri yer, int intervalMs) override;
    void runBannerTimerEvent(BannerYeri yer) override;
    void setSatisDestekButonuVisible(bool visible) override;
    void setSiparisOnayTimerEnabled(bool enabled) override;
    void setPosBildirimTimerEnabled(bool enabled) override;
    void setPlasiyerButonuVisible(bool visible) override;
    void setMusteriBilgileriEnabled(bool enabled) override;
    void showTemsilciKarti(const QString& ad, const QString& cepTel, const QString& email) override;

    // The settings effects that land on a page's own controls (the search grid, the basket grid,
    // the POS page ...) go on to the pages that registered for them; the frame keeps none.
    void addSayfaEkrani(AyarlarEkrani* ekran);
    void setAylikBorcPaneliVisible(bool v) override { dagit(&AyarlarEkrani::setAylikBorcPaneliVisible, v); }
    void setAramaResimKolonu(const QString& alan, int genislik) override {
        dagit(&AyarlarEkrani::setAramaResimKolonu, alan, genislik);
    }
    void setGorunumButonu(const QString& caption, int tag) override {
        dagit(&AyarlarEkrani::setGorunumButonu, caption, tag);
    }
    void setSearchProcedureName(const QString& ad) override { dagit(&AyarlarEkrani::setSearchProcedureName, ad); }
    void setRenkStili(int sira, const QColor& renk) override { dagit(&AyarlarEkrani::setRenkStili, sira, renk); }
    void setSanalPosTarayiciVisible(bool v) override { dagit(&AyarlarEkrani::setSanalPosTarayiciVisible, v); }
    void SevkiyatYeriDoldur(bool isCokluSube) override { dagit(&AyarlarEkrani::SevkiyatYeriDoldur, isCokluSube); }
    void setSevkiyatYeriVisible(bool v) override { dagit(&AyarlarEkrani::setSevkiyatYeriVisible, v); }
    void setYuruyenYaziVisible(bool v) override { dagit(&AyarlarEkrani::setYuruyenYaziVisible, v); }
    void setPosResmi(const QImage& resim) override { dagit(&AyarlarEkrani::setPosResmi, resim); }
    void setUrunBilgileriVisible(bool v) override { dagit(&AyarlarEkrani::setUrunBilgileriVisible, v); }
    void setAramaExcelAktarVisible(bool v) override { dagit(&AyarlarEkrani::setAramaExcelAktarVisible, v); }
    void setSepetExcelAktarVisible(bool v) override { dagit(&AyarlarEkrani::setSepetExcelAktarVisible, v); }
    void setCiroEdilenKolonuVisible(bool v) override { dagit(&AyarlarEkrani::setCiroEdilenKolonuVisible, v); }
    void setSiparisIslemleriButonuVisible(bool v) override {
        dagit(&AyarlarEkrani::setSiparisIslemleriButonuVisible, v);
    }
    void setSiparisBakiyeMenuleriVisible(bool v) override {
        dagit(&AyarlarEkrani::setSiparisBakiyeMenuleriVisible, v);
    }
    void setCiroTarihiKolonuVisible(bool v) override { dagit(&AyarlarEkrani::setCiroTarihiKolonuVisible, v); }
    void setStokAnalizExcelAktarVisible(bool v) override {
        dagit(&AyarlarEkrani::setStokAnalizExcelAktarVisible, v);
    }
    void setBugunGirenBakiyeKolonuVisible(bool v) override {
        dagit(&AyarlarEkrani::setBugunGirenBakiyeKolonuVisible, v);
    }
    void setOzelFiyatKolonuVisible(bool v) override { dagit(&AyarlarEkrani::setOzelFiyatKolonuVisible, v); }

    // ---- MusteriEkrani: the served customer's name and status panels; the search and basket
    // reactions belong to those pages
    void setMusteriIsmi(const QString& name) override { setCustomerName(name); }
    void setDurumPaneli(int panel, const QString& text) override { setStatusPanel(panel, text); }
    bool sepetSayfasiAktif() const override { return currentPageName() == QLatin1String(sayfa::Sepet); }
    // The work-area reactions belong to the pages that registered for them.
    void addMusteriSayfasi(MusteriEkrani* sayfa);
    bool vrtkontrol() const override;
    void sepetiYenidenAc() override;
    void aramayiTekrarla() override;
    void aramaSonuclariniTemizle() override;

    // ---- YetkiEkrani: tabs and buttons by permission
    void setCariHareketVisible(bool visible) override;
    void setSanalPosVisible(bool visible) override;
    void setBeklemedekiEvrakVisible(bool visible) override;
    void setEnCokSatanVisible(bool visible) override;
    void setMarkaSatisAnaliziVisible(bool visible) override;

Q_SIGNALS:
    void pageShown(const QString& pageName);
    // A banner or footer timer fired, or its first event was asked for.
    void bannerTimerEvent(app::BannerYeri yer);
    void representativeMessageClicked();

private:
    template <typename... Args, typename... Values>
    void dagit(void (AyarlarEkrani::*islem)(Args...), Values&&... degerler) {
        for (AyarlarEkrani* ekran : m_sayfaEkranlari)
            (ekran->*islem)(degerler...);
    }

    QWidget* buildToolBars();
    QWidget* buildBannerPanel();
    QWidget* buildFooterPanel();
    void buildWorkArea();
    void buildLegend(QWidget* stokListesi);
    void buildStatusBar();
    void buildTimers();

    Gorunum m_gorunum;
    QList<AyarlarEkrani*> m_sayfaEkranlari;
    QList<MusteriEkrani*> m_musteriSayfalari;
    QStackedWidget* m_workArea = nullptr;
    QHash<QString, QWidget*> m_pages;
    QHash<QString, QAction*> m_actions;
    QActionGroup* m_pageActions = nullptr;
    std::array<QToolBar*, kToolBarCount> m_toolBars{};

    QLabel* m_nameBar = nullptr;
    std::array<QLabel*, kStatusPanelCount> m_statusPanels{};

    QFrame* m_bannerPanel = nullptr;
    QLabel* m_bannerLeft = nullptr;
    QLabel* m_bannerRight = nullptr;
    QToolButton* m_bannerGeri = nullptr;
    QToolButton* m_bannerIleri = nullptr;
    QFrame* m_temsilciKarti = nullptr;
    QLabel* m_temsilciAd = nullptr;
    QLabel* m_temsilciCep = nullptr;
    QLabel* m_temsilciEmail = nullptr;
    QFrame* m_footerPanel = nullptr;
    QLabel* m_footerPicture = nullptr;
    QToolButton* m_footerGeri = nullptr;
    QToolButton* m_footerIleri = nullptr;

    QFrame* m_dovizPanel = nullptr;
    QLabel* m_euroKur = nullptr;
    QLabel* m_dolarKur = nullptr;
    QWidget* m_muadilTek = nullptr;
    QWidget* m_muadilStokVar = nullptr;
    QWidget* m_muadilStokYok = nullptr;
    QFrame* m_kampanyaLejant = nullptr;

    DimmingOverlay* m_overlay = nullptr;
    GridWheelFilter* m_wheelFilter = nullptr;

    QTimer m_tmrAktif;
    QTimer m_tmrTakipListesi;
    QTimer m_tmrReklam;
    QTimer m_tmrReklam2;
    QTimer m_tmrSiparisOnay;
    QTimer m_TimerPos;
    QTimer m_tmrYuruyenYazi;
    QTimer m_tmrBannerLeft;
    QTimer m_tmrBannerRight;
    QTimer m_tmrFooter;
    QTimer m_TimerVersiyonKontrol;
};

}  // namespace app

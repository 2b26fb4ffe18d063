/*
 * Builds the two sales-support tab pages. The online-customer page fills a grid from
 * ap_OnlineMusteri when "Yenile" is clicked. The operations page lays out the tab's shared button
 * area and opens the keyword window. Both pages ask a database getter each time they need one and
 * do nothing when it returns null. satisDestekSayfasiniKur creates the pages, puts them into their
 * tabs and wires the robot button.
 */
#include "SatisDestekSayfasi.h"

#include "TfrmRobot.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "ui/grid/TGrid.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace destek {

using namespace ui;

OnlineMusteriListesi::OnlineMusteriListesi(std::function<db::Database*()> database,
                                           const app::TProgramUser& user, const app::TProperties& properties,
                                           HataBildir hata, QWidget* parent)
    : QWidget(parent),
      m_database(std::move(database)),
      m_user(user),
      m_properties(properties),
      m_hata(std::move(hata)),
      m_grid(new TGrid(this)) {
    m_grid->setObjectName(QStringLiteral("grdOnlineMusteri"));
    m_grid->setKolonlar(
        {kolonTanimi("cari_kod", "Cari Kodu", 100), kolonTanimi("cari_isim", "Cari Adı", 260),
         kolonTanimi("UIP", "İp Adresi", 110), kolonTanimi("UTERM", "Terminal", 70),
         kolonTanimi("UVERSIYON", "Versiyon", 80), kolonTanimi("SORGU_SAYISI", "Sorgu Adedi", 90),
         kolonTanimi("AKTIF_SURE", "Aktif Sure (dk)", 100),
         kolonTanimi("UTIME", "Bağlantı Başlangıcı", 140, Gosterim::TarihSaat),
         kolonTanimi("PERIOD", "Süre", 70)});
    m_grid->setRenkler(palette().color(QPalette::AlternateBase), QColor());

    auto* yenile = new QPushButton(QStringLiteral("Yenile"), this);
    yenile->setObjectName(QStringLiteral("btnOnlineYenile"));
    connect(yenile, &QPushButton::clicked, this, &OnlineMusteriListesi::Yenile);

    auto* ust = new QHBoxLayout;
    ust->addWidget(yenile);
    ust->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid);
}

void OnlineMusteriListesi::Yenile() {
    // Asked again at each refresh, so a change of company database is picked up.
    db::Database* db = m_database();
    if (!db)
        return;
    try {
        const QString pls = m_user.CariPlasiyerKodu;
        // An empty salesperson code is sent as SQL NULL instead of an empty string.
        m_grid->setVeri(
            db->query(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                      {{QStringLiteral("PLASIYERKODU"), pls.isEmpty() ? QVariant() : QVariant(pls)},
                       {QStringLiteral("COMPANY"), m_properties.CompanyBr}}));
    } catch (const std::exception& e) {
        // With no reporter set, the error is dropped and the grid keeps its previous rows.
        if (m_hata)
            m_hata(e);
    }
}

SatisDestekIslemleri::SatisDestekIslemleri(QWidget* dugmeler, std::function<db::Database*()> database,
                                           app::Prompter& prompter, HataBildir hata, QWidget* parent)
    : QWidget(parent), m_database(std::move(database)), m_prompter(prompter), m_hata(std::move(hata)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The layout reparents the shared button area into this page; buttons that other subsystems
    // add later show up here.
    l->addWidget(dugmeler, 0, Qt::AlignLeft);
    l->addStretch();
}

void SatisDestekIslemleri::robotKelimeKayitlari() {
    db::Database* db = m_database();
    if (!db)
        return;
    // The main window as parent keeps the dialog above it; every click opens a new window, and
    // WA_DeleteOnClose frees it when closed.
    auto* pencere = new TfrmRobot(*db, m_prompter, m_hata, window());
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->show();
}


void satisDestekSayfasiniKur(app::TfrmListeMain& kabuk, QWidget* onlineTab, QWidget* islemlerTab,
                             std::function<db::Database*()> database, const app::TProgramUser& user,
                             const app::TProperties& properties, app::Prompter& prompter, HataBildir hata) {
    // Created without a parent; placeInTab puts it into the tab.
    app::TfrmListeMain::placeInTab(onlineTab, new OnlineMusteriListesi(database, user, properties, hata));
    const QString sayfaAdi = QLatin1String(sayfa::SatisDestek);
    const QString islemlerAdi = QLatin1String(sekme::Islemler);
    // The button area is fetched before the robot button is added, and the button is placed into
    // that same area.
    auto* islemler =
        new SatisDestekIslemleri(kabuk.tabButtonArea(sayfaAdi, islemlerAdi), std::move(database), prompter, hata);
    app::TfrmListeMain::placeInTab(islemlerTab, islemler);
    QPushButton* robot = kabuk.addTabButton(
        sayfaAdi, islemlerAdi, {QStringLiteral("btnRobot"), QStringLiteral("Robot Kelime Kayıtları"), 50});
    // The page is the connection's context, so clicks after the page is destroyed go nowhere.
    QObject::connect(robot, &QPushButton::clicked, islemler, &SatisDestekIslemleri::robotKelimeKayitlari);
}

}  // namespace destek

/*
 * Builds the contents of two sales-support tabs: a grid of online customers filled by the
 * ap_OnlineMusteri procedure, and a panel whose button opens the robot keyword window. Both
 * widgets fetch the database through a getter at each use and do nothing while it returns null.
 * satisDestekSayfasiniKur puts each widget into its tab and gives the tab a vertical layout when
 * it has none. Errors thrown by a query go to the HataBildir callback when one is set.
 */
#include "SatisDestekSayfasi.h"

#include "ResultSetModel.h"
#include "TfrmRobot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

OnlineMusteriListesi::OnlineMusteriListesi(std::function<db::Database*()> database,
                                           const app::TProgramUser& user, const app::TProperties& properties,
                                           HataBildir hata, QWidget* parent)
    : QWidget(parent),
      m_database(std::move(database)),
      m_user(user),
      m_properties(properties),
      m_hata(std::move(hata)),
      m_model(new ResultSetModel(this)),
      m_grid(new QTableView(this)) {
    // Each alan must be a column of the procedure's result, matched without regard to case; if one
    // is missing, setResultSet throws and the error reaches m_hata.
    const GridKolon kolonlar[] = {
        {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
        {QStringLiteral("cari_isim"), QStringLiteral("Cari Adı"), 260},
        {QStringLiteral("UIP"), QStringLiteral("İp Adresi"), 110},
        {QStringLiteral("UTERM"), QStringLiteral("Terminal"), 70},
        {QStringLiteral("UVERSIYON"), QStringLiteral("Versiyon"), 80},
        {QStringLiteral("SORGU_SAYISI"), QStringLiteral("Sorgu Adedi"), 90},
        {QStringLiteral("AKTIF_SURE"), QStringLiteral("Aktif Sure (dk)"), 100},
        {QStringLiteral("UTIME"), QStringLiteral("Bağlantı Başlangıcı"), 140},
        {QStringLiteral("PERIOD"), QStringLiteral("Süre"), 70},
    };
    // The columns are bound before any rows arrive, so no loaded rows are lost to addColumn's
    // reset.
    for (const GridKolon& k : kolonlar)
        m_model->addColumn(k);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->hide();
    // Widths are taken in the model's column order, which is the order of the array above.
    for (int i = 0; i < m_model->columns().size(); ++i)
        m_grid->setColumnWidth(i, m_model->columns()[i].genislik);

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

// The list is filled only here. The constructor leaves it empty until the button is pressed.
void OnlineMusteriListesi::Yenile() {
    db::Database* db = m_database();
    if (!db)
        return;
    try {
        // An empty representative code goes to the procedure as NULL rather than as an empty
        // string.
        const QString pls = m_user.CariPlasiyerKodu;
        m_model->setResultSet(
            db->query(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                      {{QStringLiteral("PLASIYERKODU"), pls.isEmpty() ? QVariant() : QVariant(pls)},
                       {QStringLiteral("COMPANY"), m_properties.CompanyBr}}));
    } catch (const std::exception& e) {
        // The query threw before setResultSet ran, so the grid keeps the rows of the previous
        // refresh.
        if (m_hata)
            m_hata(e);
    }
}

SatisDestekIslemleri::SatisDestekIslemleri(std::function<db::Database*()> database, app::Prompter& prompter,
                                           HataBildir hata, QWidget* parent)
    : QWidget(parent) {
    auto* robot = new QPushButton(QStringLiteral("Robot Kelime Kayıtları"), this);
    robot->setObjectName(QStringLiteral("btnRobot"));
    robot->setMinimumHeight(32);
    // The lambda holds prompter by reference, so the Prompter must outlive this widget. The
    // database getter and hata are copied into it.
    connect(robot, &QPushButton::clicked, this, [this, database, &prompter, hata] {
        db::Database* db = database();
        if (!db)
            return;
        // Each click opens a new window parented to the top-level window, and the window deletes
        // itself when closed.
        auto* pencere = new TfrmRobot(*db, prompter, hata, window());
        pencere->setAttribute(Qt::WA_DeleteOnClose);
        pencere->show();
    });
    auto* l = new QVBoxLayout(this);
    l->addWidget(robot, 0, Qt::AlignLeft);
    l->addStretch();
}

namespace {
// Does nothing for a null tab. Otherwise it reuses the tab's layout or creates a vertical one, and
// reparents the content so that the tab owns it.
void yerlestir(QWidget* tab, QWidget* icerik) {
    if (!tab)
        return;
    QLayout* l = tab->layout();
    if (!l)
        l = new QVBoxLayout(tab);
    icerik->setParent(tab);
    l->addWidget(icerik);
}
}  // namespace

void satisDestekSayfasiniKur(QWidget* onlineTab, QWidget* islemlerTab,
                             std::function<db::Database*()> database, const app::TProgramUser& user,
                             const app::TProperties& properties, app::Prompter& prompter, HataBildir hata) {
    // Both widgets are created without a parent and become owned by their tab inside yerlestir.
    yerlestir(onlineTab, new OnlineMusteriListesi(database, user, properties, hata));
    yerlestir(islemlerTab, new SatisDestekIslemleri(database, prompter, hata));
}

}  // namespace ui

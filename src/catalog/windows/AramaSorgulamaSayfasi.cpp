/*
 * Lists, for a chosen date range, the rows that aramaSorgulama returns for the current user:
 * customer code and name, search time, search constraint and result count. The grid is sortable,
 * can be exported to Excel and counts rows on KULLID.
 */
#include "catalog/windows/AramaSorgulamaSayfasi.h"

#include "catalog/AramaIslemi.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

AramaSorgulamaSayfasi::AramaSorgulamaSayfasi(std::function<db::Database*()> dbSirket,
                                             const app::TProgramUser& user, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user) {
    setObjectName(QStringLiteral("pnlAramaSorgulama"));
    // The range starts at varsayilanSorguAraligi of today's date.
    const TarihAraligi aralik = varsayilanSorguAraligi(QDate::currentDate());
    m_aralik =
        new ui::TarihAraligiSecici(QStringLiteral("edtAramaBaslangic"), QStringLiteral("edtAramaBitis"), this);
    m_aralik->setAralik(aralik.baslangic, aralik.bitis);
    m_listele = new QPushButton(QStringLiteral("Listele"), this);
    m_listele->setObjectName(QStringLiteral("btnAramaListele"));
    connect(m_listele, &QPushButton::clicked, this, &AramaSorgulamaSayfasi::Listele);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_aralik);
    ust->addSpacing(8);
    ust->addWidget(m_listele);
    ust->addStretch(1);

    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdAramaSorgulama"));
    const QString on = QStringLiteral("grdAramaSorgulama");
    m_grid->setKolonlar({
        ui::kolonTanimi(on, "KULLID", "Cari Kodu", 110),
        ui::kolonTanimi(on, "cari_isim", "Cari İsim", 260),
        ui::kolonTanimi(on, "ZAMANI", "Arama Zamanı", 140, ui::Gosterim::TarihSaat),
        ui::kolonTanimi(on, "KISIT1", "Arama Kısıtı", 420),
        ui::kolonTanimi(on, "SONUC", "Sonuç", 70, ui::Gosterim::Tamsayi),
    });
    // The summary under KULLID counts the listed rows.
    m_grid->addOzet({QStringLiteral("KULLID"), QString(), ui::OzetTuru::Adet, {}});
    m_grid->setSiralanabilir(true);
    m_grid->excelAktarEylemi()->setVisible(true);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
}

void AramaSorgulamaSayfasi::Listele() {
    db::Database* db = m_db ? m_db() : nullptr;
    if (db == nullptr)
        return;
    // Listele reads the range currently shown in the picker, so a changed range takes effect on
    // the next click. When there is no database, the grid keeps its previous rows.
    m_grid->setVeri(aramaSorgulama(*db, m_user, {m_aralik->baslangic(), m_aralik->bitis()}));
}

}  // namespace catalog

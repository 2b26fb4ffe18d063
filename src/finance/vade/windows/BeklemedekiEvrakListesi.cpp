/*
 * Shows the served customer's pending cheques and notes in a grid with a Getir button above it.
 * Getir fills the grid from ap_CekSenet. setEvraklar fills it from rows read elsewhere. Both
 * replace the whole grid content. The two endorsement columns start hidden, and kullaniciyaGore
 * opens them by the user's role, finding them by the object names that kolon builds.
 */
#include "BeklemedekiEvrakListesi.h"

#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance::vade {

namespace {
// These names must equal what kolon builds, the prefix plus the field: "CIRO_TARIH" gives exactly
// this string; kullaniciyaGore finds the columns by them.
const QString kCiroTarihi = QStringLiteral("grdBeklemedekiEvrakViewCIRO_TARIH");
const QString kCiroEdilen = QStringLiteral("grdBeklemedekiEvrakViewCIRO_ISIM");

// Builds the column from the shared definition, then sets its object name to the prefix plus the
// field and sets its visibility.
ui::GridKolonu kolon(const char* alan, const char* baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin, bool gorunur = true) {
    ui::GridKolonu k =
        ui::kolonTanimi(QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, gosterim);
    k.ad = QStringLiteral("grdBeklemedekiEvrakView") + k.alan;
    k.gorunur = gorunur;
    return k;
}
}  // namespace

BeklemedekiEvrakListesi::BeklemedekiEvrakListesi(std::function<db::Database*()> database,
                                                 const app::TProgramUser& user,
                                                 std::function<void(const std::exception&)> hata,
                                                 QWidget* parent)
    : QWidget(parent),
      m_database(std::move(database)),
      m_user(user),
      m_hata(std::move(hata)),
      m_grid(new ui::TGrid(this)),
      m_getir(new QPushButton(QStringLiteral("Getir"), this)) {
    m_grid->setObjectName(QStringLiteral("grdBeklemedekiEvrak"));
    m_grid->setKolonlar(
        {kolon("EVRAK_TIPI", "Evrak Tipi", 80), kolon("EVRAKNO", "Evrak No", 100),
         kolon("VADETARIH", "Vade Tarihi", 90, ui::Gosterim::Tarih), kolon("ASIL_BORCLU", "Asıl Borçlu", 200),
         kolon("TUTAR", "Tutar", 100, ui::Gosterim::Tutar),
         kolon("EVRAK_BILGI", "Bankası / Düzenlendiği Yer", 180),
         kolon("CIRO_TARIH", "Ciro Tarihi", 90, ui::Gosterim::Tarih, false),
         kolon("CIRO_ISIM", "Ciro Edilen", 160, ui::Gosterim::Metin, false), kolon("SERINO", "Seri No", 80)});
    // A sum of TUTAR under the grid, in the money text format.
    m_grid->addOzet({QStringLiteral("TUTAR"), QString(), ui::OzetTuru::Toplam, ui::bicim::kParaMetni});
    m_grid->excelAktarEylemi()->setVisible(true);

    m_getir->setObjectName(QStringLiteral("btnBeklemedekiEvrakGetir"));
    connect(m_getir, &QPushButton::clicked, this, &BeklemedekiEvrakListesi::Getir);

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_getir);
    ust->addStretch();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(ust);
    l->addWidget(m_grid);
}

// A missing connection returns silently. If the query throws, setVeri is never reached, so the
// grid keeps its earlier rows and the error goes to m_hata, or nowhere when m_hata is empty.
void BeklemedekiEvrakListesi::Getir() {
    db::Database* db = m_database();
    if (!db)
        return;
    try {
        m_grid->setVeri(db->query(QStringLiteral("EXEC ap_CekSenet :CARIKOD"),
                                  {{QStringLiteral("CARIKOD"), m_user.CariKodu}}));
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
    }
}

// Replaces whatever the grid showed, including rows from an earlier Getir.
void BeklemedekiEvrakListesi::setEvraklar(db::ResultSet rows) {
    m_grid->setVeri(std::move(rows));
}

// Each column follows its own role independently: a user with both roles sees both columns, and a
// user with neither sees none.
void BeklemedekiEvrakListesi::kullaniciyaGore(const app::TProgramUser& user) {
    m_grid->setKolonGorunur(kCiroTarihi, user.isRepresentative());
    m_grid->setKolonGorunur(kCiroEdilen, user.isSalesSupport());
}

}  // namespace finance::vade

#include "PosListeleri.h"

#include "finance/pos/KrediKartiMakbuzu.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace finance::pos {

namespace {

ui::GridKolonu kolon(const char* onEk, const char* alan, const char* baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin) {
    ui::GridKolonu k = ui::kolonTanimi(QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, gosterim);
    k.ad = QLatin1String(onEk) + k.alan;
    return k;
}

void yerlestir(QWidget* sahip, ui::TGrid* grid) {
    auto* l = new QVBoxLayout(sahip);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(grid);
}

}  // namespace

PosMakbuzlari::PosMakbuzlari(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                             const app::TProperties& properties, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_properties(properties),
      m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("PosMakbuzlari"));
    m_grid->setObjectName(QStringLiteral("grdPosMakbuz"));
    const char* on = "grdPosMakbuzView";
    m_grid->setKolonlar({kolon(on, "ISLEMTARIHI", "İşlem Tarihi", 150, ui::Gosterim::TarihSaat),
                         kolon(on, "BANKAADI", "Banka Adı", 140),
                         kolon(on, "TAKSITSAYISI", "Taksit Sayısı", 80, ui::Gosterim::Tamsayi),
                         kolon(on, "KARTUZERINDEKIISIM", "Kart Sahibi", 180),
                         kolon(on, "CepTelefonu", "Cep Tel", 110), kolon(on, "ONAYKODU", "Provizyon No", 100),
                         kolon(on, "ISLEMNO", "İşlem No", 100),
                         kolon(on, "KOMISYONLUTUTAR", "Tutar", 110, ui::Gosterim::Tutar)});
    auto* makbuz = new QAction(QStringLiteral("Sanal Pos Makbuz"), this);
    connect(makbuz, &QAction::triggered, this, &PosMakbuzlari::makbuzYazdir);
    m_grid->baglamMenusu()->insertAction(m_grid->baglamMenusu()->actions().value(0), makbuz);
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this](int, const QString&) { makbuzYazdir(); });
    yerlestir(this, m_grid);
}

void PosMakbuzlari::yenile() {
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    m_grid->setVeri(db->query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{QStringLiteral("KOD"), m_user.CariKodu}}));
    if (m_grid->satirSayisi() > 0)
        m_grid->setOdakSatir(m_grid->satirSayisi() - 1);
}

void PosMakbuzlari::makbuzYazdir() {
    const int satir = m_grid->odakSatir();
    if (satir < 0)
        return;
    const MakbuzBasligi baslik{m_properties.FirmaUnvan, m_properties.FirmaAdres, m_properties.FirmaTelefon};
    const ui::rapor::Belge belge =
        KrediKartiMakbuzu(baslik, [this, satir](const QString& alan) { return m_grid->deger(satir, alan); });
    if (m_yazdir) {
        m_yazdir(belge);
        return;
    }
    ui::rapor::RaporOnizleme::goster(belge, window());
}

bool PosMakbuzlari::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::Show && !olay->spontaneous()) {
        try {
            yenile();
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

BankaHesaplari::BankaHesaplari(std::function<db::Database*()> dbSirket, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("BankaHesaplari"));
    m_grid->setObjectName(QStringLiteral("grdBankaHesap"));
    const char* on = "grdBankaHesapView";
    m_grid->setKolonlar({kolon(on, "banka_adi", "Banka Adı", 160), kolon(on, "subesi", "Şubesi", 160),
                         kolon(on, "hesap_no", "Hesap No", 120), kolon(on, "iban_no", "IBAN No", 260),
                         kolon(on, "aciklama", "Açıklama", 240)});
    yerlestir(this, m_grid);
}

void BankaHesaplari::yenile() {
    if (db::Database* db = m_db())
        m_grid->setVeri(db->query(QStringLiteral("EXEC ap_BankaBilgileri")));
}

bool BankaHesaplari::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::Show && !olay->spontaneous()) {
        try {
            yenile();
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace finance::pos

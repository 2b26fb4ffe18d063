/*
 * The keyword editing window: two capitalising line edits above a grid of tb_robot rows, with all
 * state kept in the RobotKelimeKayitlari it owns. Widget events are forwarded to that object, and
 * its record is then copied back into the edits; the strip overrides do the same. Data is first
 * loaded in the first showEvent. Steps that touch the database run through guvenli, so an
 * exception reaches the handler instead of escaping a slot.
 */
#include "TfrmRobot.h"

#include "ui/grid/TGrid.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>
#include <QtDebug>

namespace destek {

using namespace ui;

namespace {

// Turns whatever is typed into capitals (Turkish rules: i → İ, ı → I).
class BuyukHarfValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // The input is rewritten in place and always accepted, so the box shows capitals as the user
    // types.
    State validate(QString& input, int&) const override {
        static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
        input = turkce.toUpper(input);
        return Acceptable;
    }
};

constexpr int kListeBlogu = 50;

}  // namespace

TfrmRobot::TfrmRobot(db::Database& database, app::Prompter& prompter, HataIsleyici hataIsleyici,
                     QWidget* parent)
    : TBaseForm(parent), m_kayitlar(database, prompter), m_hata(std::move(hataIsleyici)) {
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
    resize(957, 480);

    // One validator serves both edits and is owned by the window.
    auto* buyukHarf = new BuyukHarfValidator(this);
    m_edtDogru = new QLineEdit(clientArea());
    m_edtDogru->setObjectName(QStringLiteral("edtDogruKelime"));
    m_edtDogru->setValidator(buyukHarf);
    m_edtYanlis = new QLineEdit(clientArea());
    m_edtYanlis->setObjectName(QStringLiteral("edtYanlisKelime"));
    m_edtYanlis->setValidator(buyukHarf);

    m_grid = new TGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("grdRobot"));
    m_grid->setBlokBoyutu(kListeBlogu);
    m_grid->setSatirYuksekligi(20);
    m_grid->setKolonlar({kolonTanimi("inckeyno", "Sıra No", 60), kolonTanimi("d_kelime", "Doğru Kelime", 200),
                         kolonTanimi("y_kelime", "Yanlış Kelimeler", 500)});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Doğru Kelime"), m_edtDogru);
    form->addRow(QStringLiteral("Yanlış Kelimeler"), m_edtYanlis);
    auto* icerik = new QVBoxLayout(clientArea());
    icerik->addLayout(form);
    icerik->addWidget(m_grid, 1);

    // Every state change of the records object is passed on to DurumDegisti.
    m_kayitlar.setDurumDegisti([this](KayitDurumu d) { DurumDegisti(d); });

    connect(m_edtDogru, &QLineEdit::editingFinished, this, [this] {
        guvenli([this] {
            m_kayitlar.DogruKelimeBirakildi(m_edtDogru->text());
            // The word box is left as the user left it; only the wrong-words box is refreshed,
            // either from the found row or from the kept text.
            kaydiGoster(false);
        });
    });
    // textEdited fires only for user input, not for setText in kaydiGoster, so showing a record
    // never switches it to Duzenle.
    connect(m_edtYanlis, &QLineEdit::textEdited, this,
            [this](const QString& metin) { m_kayitlar.YanlisKelimelerDegisti(metin); });
    // Only the double click loads a row: Enter in the list moves on like everywhere in the window.
    connect(m_grid->tablo(), &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        // The key is read from the focused row through the grid rather than from the clicked
        // index.
        const int inckeyno = m_grid->odakDeger(QStringLiteral("inckeyno")).toInt();
        guvenli([this, inckeyno] {
            m_kayitlar.SatirYukle(inckeyno);
            kaydiGoster(true);
        });
    });
}

TfrmRobot::~TfrmRobot() = default;

// The exception is not rethrown; without a handler it is only logged, and the window stays open
// either way.
template <typename F>
void TfrmRobot::guvenli(F&& adim) {
    try {
        adim();
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
        else
            qWarning() << "Robot kelime kayıtları:" << e.what();
    }
}

void TfrmRobot::showEvent(QShowEvent* event) {
    TBaseForm::showEvent(event);
    // Later shows, for example after a minimise, do not reload and so do not discard an open edit.
    if (m_acildi)
        return;
    m_acildi = true;
    guvenli([this] {
        m_kayitlar.Ac();
        listeyiGoster();
        kaydiGoster(true);
    });
    m_edtDogru->setFocus();
}

void TfrmRobot::kaydiGoster(bool dogruKelimeDahil) {
    const RobotKaydi& k = m_kayitlar.kayit();
    if (dogruKelimeDahil)
        m_edtDogru->setText(k.dKelime);
    m_edtYanlis->setText(k.yKelime.toString());
}

void TfrmRobot::listeyiGoster() {
    m_grid->setVeri(m_kayitlar.liste());
}

void TfrmRobot::sifirlandi() {
    listeyiGoster();
    // The word box has no binding, and kaydiGoster(false) skips it, so it is cleared here.
    m_edtDogru->clear();
    kaydiGoster(false);
    m_edtDogru->setFocus();
}

// No guard is used because starting a new record does not touch the database.
void TfrmRobot::KayitEkle() {
    m_kayitlar.KayitEkle();
    kaydiGoster(true);
    m_edtDogru->setFocus();
}

void TfrmRobot::KayitSil() {
    guvenli([this] {
        if (m_kayitlar.KayitSil())
            sifirlandi();
    });
}

void TfrmRobot::Kaydet() {
    guvenli([this] {
        // The word comes from the box's text because that box is not tied to the record.
        if (m_kayitlar.Kaydet(m_edtDogru->text()))
            sifirlandi();
    });
}

void TfrmRobot::Vazgec() {
    m_kayitlar.Vazgec();
    // True so the word box also returns to the restored record.
    kaydiGoster(true);
    m_edtDogru->setFocus();
}

}  // namespace destek

/*
 * Shows the on-screen ageing of one customer: a read-only panel of twelve captioned boxes in two
 * columns of six, a bold notice, and a grid of the customer's open items. YaslandirmaRaporu2 runs
 * ap_GetYaslandirmaRNK for a code. It copies each result row's KirmiziMi flag into m_kirmizi,
 * hands the rows to the grid, then fills the panel boxes from the procedure's output parameters in
 * kPanel order. The grid's row-style callback reads m_kirmizi by row index, so the flags and the
 * grid rows are always replaced together.
 */
#include "YaslandirmaHesaplama.h"

#include "finance/yaslandirma/YaslandirmaRaporu.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace finance::yaslandirma {

namespace {

// The captions are used three ways: as label text, as the key of m_alanlar that alan() looks up,
// and as the order in which YaslandirmaRaporu2 assigns its twelve values. A new caption therefore
// needs a value at the same index in degerler.
const char* const kPanel[] = {"Kod:",
                              "Ünvanı :",
                              "Adres :",
                              "İl / İlçe",
                              "Telefon :",
                              "MKÖ:",
                              "OPS:",
                              "SCL:",
                              "NOT:",
                              "Toplam Gecikme Günü",
                              "Kabuledilebilir Gecikme Günü :",
                              "Vade Kontrol  :"};

// Only Tutar columns get the money format; every other display kind passes an empty format.
ui::GridKolonu kolon(const char* alan, const char* baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin) {
    return ui::kolonTanimi(QStringLiteral("grdYaslandirmaHesaplamaView"), alan, baslik, genislik, gosterim,
                           gosterim == ui::Gosterim::Tutar ? ui::bicim::kPara : QString());
}

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

YaslandirmaHesaplama::YaslandirmaHesaplama(std::function<db::Database*()> dbSirket, app::Prompter& prompter,
                                           QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_prompter(prompter), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("YaslandirmaHesaplama"));
    auto* panel = new QGridLayout;
    int i = 0;
    for (const char* baslik : kPanel) {
        auto* kutu = new QLineEdit(this);
        kutu->setReadOnly(true);
        // The key is the caption exactly as written, trailing " :" included, so alan("Kod") finds
        // nothing while alan("Kod:") finds the box.
        m_alanlar.insert(s(baslik), kutu);
        // Captions 0–5 fill label column 0 and box column 1; captions 6–11 fill columns 2 and 3.
        // For example, i = 7 gives row 1, label in column 2, box in column 3.
        const int satir = i % 6, sutun = (i / 6) * 2;
        panel->addWidget(new QLabel(s(baslik), this), satir, sutun);
        panel->addWidget(kutu, satir, sutun + 1);
        ++i;
    }
    auto* duyuru = new QLabel(
        s("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."), this);
    duyuru->setObjectName(QStringLiteral("lblYaslandirmaDuyuru"));
    QFont kalin = duyuru->font();
    kalin.setBold(true);
    duyuru->setFont(kalin);

    m_grid->setObjectName(QStringLiteral("grdYaslandirmaHesaplama"));
    using ui::Gosterim;
    m_grid->setKolonlar(
        {kolon("tarih", "Tarih", 80, Gosterim::Tarih), kolon("fisno", "Fiş No", 120),
         kolon("aciklama", "Açıklama", 400), kolon("vade", "Vade Tarihi", 80, Gosterim::Tarih),
         kolon("tutar", "Tutar", 120, Gosterim::Tutar), kolon("gun", "Gün", 60, Gosterim::Tamsayi),
         kolon("TOPLAM", "Bakiye", 120, Gosterim::Tutar),
         kolon("ORTALAMA", "Ortalama", 60, Gosterim::Tutar)});
    m_grid->addOzet(
        {QStringLiteral("tutar"), QStringLiteral("Tutar"), ui::OzetTuru::Toplam, QStringLiteral("#,###.##")});
    // A row index past the end of m_kirmizi gets no style, so the grid never reads outside the
    // flags even if the two counts differ.
    m_grid->setSatirStili([this](const ui::GridSatiri& satir) -> std::optional<ui::HucreStili> {
        const size_t r = size_t(satir.satir());
        if (r < m_kirmizi.size() && m_kirmizi[r])
            return ui::HucreStili{QColor(255, 119, 119), {}, false};
        return std::nullopt;
    });

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(panel);
    l->addWidget(duyuru);
    l->addWidget(m_grid, 1);
}

bool YaslandirmaHesaplama::YaslandirmaRaporu2(const QString& kod) {
    db::Database* db = m_db();
    if (db == nullptr)
        return false;
    using db::ParamType;
    db::ProcedureCall call(QStringLiteral("ap_GetYaslandirmaRNK"));
    // A null code is sent as an empty string rather than as a null parameter.
    call.in(QStringLiteral("CARIKOD"), ParamType::String, kod.isNull() ? QStringLiteral("") : kod)
        .out(QStringLiteral("GECIKMEGUN"), ParamType::Integer)
        .out(QStringLiteral("ODEMEVADE"), ParamType::DateTime);
    for (const char* ad : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD", "KULL2S",
                           "KULL3S", "KULL4S", "KULL6S", "KULL8S"})
        call.out(QLatin1String(ad), ParamType::String);
    call.out(QStringLiteral("KULL8N"), ParamType::Float);
    db::ResultSet satirlar = db->callProcedure(call, kYaslandirmaZamanAsimi);
    // With no rows the method returns before touching m_kirmizi, the grid or the panel, so the
    // previous customer stays on screen.
    if (satirlar.rowCount() <= 0)
        return false;
    // This lookup sits outside both try blocks, so an error reading the first row's flag reaches
    // the caller and nothing on screen is replaced.
    const bool sonuc = db::variantToBool(satirlar.at(0, satirlar.columnIndex(QStringLiteral("KirmiziMi"))));

    // Which rows are red is read once here, not while painting.
    std::vector<char> kirmizi(size_t(satirlar.rowCount()), 0);
    // If reading a flag fails, a warning is shown and the rows not yet reached keep 0 (not red).
    // The grid is still filled.
    try {
        const int k = satirlar.columnIndex(QStringLiteral("KirmiziMi"));
        for (int r = 0; r < satirlar.rowCount(); ++r)
            kirmizi[size_t(r)] = db::variantToBool(satirlar.at(r, k)) ? 1 : 0;
    } catch (const std::exception& e) {
        m_prompter.UyariGoster(QStringLiteral("hata ") + QString::fromUtf8(e.what()), app::Dikkat);
    }
    // The flags are swapped in before the rows so that the first paint of the new rows uses the
    // new flags.
    m_kirmizi = std::move(kirmizi);
    m_grid->setVeri(std::move(satirlar));

    try {
        const auto metin = [&call](const char* ad) { return call.output(QLatin1String(ad)).toString(); };
        const QDate vade = odemeVadesi(call.output(QStringLiteral("ODEMEVADE")));
        // The twelve values follow kPanel order. "MKÖ:" gets KULL6S, then OPS, SCL and NOT get
        // KULL2S, KULL3S and KULL4S. The last box joins KULL8S, a space and KULL8N with two
        // decimals, so 12.5 shows as 12.50.
        const QStringList degerler = {
            kod,
            metin("CARIISIM"),
            metin("CARIADRES"),
            metin("CARIL") + QStringLiteral(" / ") + metin("CARIILCE"),
            metin("CARITEL"),
            metin("KULL6S"),
            metin("KULL2S"),
            metin("KULL3S"),
            metin("KULL4S"),
            QString::number(call.output(QStringLiteral("GECIKMEGUN")).toInt()),
            vade.isValid() ? vade.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            metin("KULL8S") + QLatin1Char(' ') +
                ui::BicimliSayi(db::Tutar::degerden(call.output(QStringLiteral("KULL8N"))),
                                QStringLiteral("0.00"))};
        int i = 0;
        for (const char* baslik : kPanel)
            m_alanlar.value(s(baslik))->setText(degerler[i++]);
    } catch (const std::exception& e) {
        // A panel error leaves the grid already showing the new rows. The method still returns the
        // first row's flag.
        m_prompter.UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), app::Dikkat);
    }
    return sonuc;
}

}  // namespace finance::yaslandirma

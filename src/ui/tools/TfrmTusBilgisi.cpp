#include "TfrmTusBilgisi.h"

#include "AracPenceresi.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

namespace {

QString utf8(const char* metin) {
    return QString::fromUtf8(metin);
}

QPlainTextEdit* liste(const QList<KisayolSatiri>& satirlar, const char* ad, QWidget* sahip) {
    auto* kutu = new QPlainTextEdit(sahip);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    kutu->setLineWrapMode(QPlainTextEdit::NoWrap);
    kutu->setFrameShape(QFrame::NoFrame);
    // The lists are fixed and sized to fit; scroll bars would only eat their width.
    kutu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kutu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One tab stop past the longest key lines the meanings up in a column.
    const QFontMetrics olcu(kutu->font());
    int enGenis = 0;
    for (const KisayolSatiri& s : satirlar)
        enGenis = qMax(enGenis, olcu.horizontalAdvance(s.tus));
    kutu->setTabStopDistance(enGenis + olcu.horizontalAdvance(QLatin1Char(' ')) * 3);
    QStringList metin;
    for (const KisayolSatiri& s : satirlar)
        metin.append(s.tus + QLatin1Char('\t') + s.anlam);
    kutu->setPlainText(metin.join(QLatin1Char('\n')));
    return kutu;
}

}  // namespace

const QList<KisayolSatiri>& genelKisayollar() {
    static const QList<KisayolSatiri> satirlar{
        {utf8("Enter"), utf8("Bul")},
        {utf8("F3"), utf8("Temizle")},
        {utf8("F12"), utf8("İskonto Ekranı")},
        {utf8("Ctrl + F"), utf8("Hızlı Arama")},
        {utf8("Ctrl + S"), utf8("Sepet")},
        {utf8("Ctrl + R"), utf8("Resim")},
        {utf8("Ctrl + H"), utf8("Hesap Makinası")},
        {utf8("Ctrl + D"), utf8("Muadil Stoklar")},
        {utf8("F11"), utf8("Banner Ekranı")},
    };
    return satirlar;
}

const QList<KisayolSatiri>& plasiyerKisayollar() {
    static const QList<KisayolSatiri> satirlar{
        {utf8("Ctrl + M"), utf8("Plasiyer Açık Sepet Rehberi")},
        {utf8("Ctrl + N"), utf8("Tüm Plasiyer Açık Sepet Rehberi")},
        {utf8("Ctrl + B"), utf8("Müşteri Açık Sepet Rehberi")},
        {utf8("Ctrl + 1"), utf8("Müşteri Değiştirme Rehberi")},
        {utf8("Ctrl + X"), utf8("Müşteri Bilgileri")},
    };
    return satirlar;
}

TfrmTusBilgisi::TfrmTusBilgisi(bool plasiyer, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTusBilgisi"));
    aracPenceresiHazirla(*this, QStringLiteral("Tuş Bilgisi"),
                         QSize(plasiyer ? kPlasiyerGenisligi : kMusteriGenisligi, kYukseklik));

    auto* duzen = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grup->setObjectName(QStringLiteral("grpKisaYollar"));
    auto* listeler = new QHBoxLayout(grup);
    m_genel = liste(genelKisayollar(), "memGenel", grup);
    listeler->addWidget(m_genel, 2);
    if (plasiyer) {
        // The representative's meanings are longer, so that list gets the larger share.
        m_plasiyer = liste(plasiyerKisayollar(), "memPlasiyer", grup);
        listeler->addWidget(m_plasiyer, 3);
    }
    duzen->addWidget(grup, 1);

    tamamDugmesiEkle(*this, *duzen, false);
}

void TfrmTusBilgisi::showEvent(QShowEvent* event) {
    ortala(*this);
    QDialog::showEvent(event);
}

}  // namespace ui

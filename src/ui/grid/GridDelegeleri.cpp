/*
 * Delegates that paint and edit the grid's cells. The base class picks an editor from the column's
 * declared editor kind, fills it from the raw value (HamRol) and posts back through the model only
 * when the value really changed. The subclasses paint their own cells over a shared background
 * (zeminCiz): formatted text, a check box that toggles in place, a code's icon, or a picture
 * decoded from bytes. Icons and pictures are cached per delegate, keyed by size as well, so
 * scrolling does not reload or rescale them.
 */
#include "GridDelegeleri.h"

#include "GridModeli.h"
#include "ui/core/Bicim.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <climits>

namespace ui {

namespace {

constexpr int kMemoSatirlari = 4;

// Decides between a whole-number and a decimal spin box. A column declared Tamsayi always gets the
// whole-number box; otherwise the raw value's own integer type decides, so a double stored in an
// undeclared column gets the decimal box.
bool tamsayiMi(const GridKolonu& kolon, const QVariant& ham) {
    if (kolon.gosterim == Gosterim::Tamsayi)
        return true;
    const int tur = ham.typeId();
    return tur == QMetaType::Int || tur == QMetaType::LongLong || tur == QMetaType::UInt ||
           tur == QMetaType::ULongLong;
}

// Reads the decimals from the positive part of the format, before any ';', by counting the 0 and #
// after the first dot. "#,##0.00;-#,##0.00" gives 2, "0.0##" gives 3, and a format with no dot
// falls back to 2.
int ondalikSayisi(const GridKolonu& kolon) {
    const QString bicim = etkinBicim(kolon).section(QLatin1Char(';'), 0, 0);
    const int nokta = bicim.indexOf(QLatin1Char('.'));
    if (nokta < 0)
        return 2;
    int n = 0;
    for (int i = nokta + 1;
         i < bicim.size() && (bicim[i] == QLatin1Char('0') || bicim[i] == QLatin1Char('#')); ++i)
        ++n;
    return n;
}

// The new value of a toggled check box, written the way the old one was.
QVariant onayDegeri(const QVariant& eski, bool yeni) {
    // A bool stays a bool. The text "1" or "0" keeps digits. "TRUE" or "false" in any case becomes
    // lowercase "true"/"false". Any other text becomes "E"/"H", and any other type, a null value
    // included, becomes the int 1/0.
    switch (eski.typeId()) {
        case QMetaType::Bool:
            return yeni;
        case QMetaType::QString: {
            const QString s = eski.toString().trimmed();
            if (s == QLatin1String("1") || s == QLatin1String("0"))
                return yeni ? QStringLiteral("1") : QStringLiteral("0");
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return yeni ? QStringLiteral("true") : QStringLiteral("false");
            return yeni ? QStringLiteral("E") : QStringLiteral("H");
        }
        default:
            return yeni ? 1 : 0;
    }
}

}  // namespace

GridHucreDelegesi::GridHucreDelegesi(const GridModeli& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

const GridKolonu& GridHucreDelegesi::kolon(const QModelIndex& index) const {
    return m_model.kolonlar()[index.column()];
}

void GridHucreDelegesi::zeminCiz(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QColor& arka) const {
    // A selected cell takes the palette's highlight for its state (disabled, active window or
    // inactive). An unselected cell without a rule colour is left as the view painted it.
    if (option.state & QStyle::State_Selected) {
        const QPalette::ColorGroup grup = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                          : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                  : QPalette::Inactive;
        painter->fillRect(option.rect, option.palette.brush(grup, QPalette::Highlight));
    } else if (arka.isValid()) {
        painter->fillRect(option.rect, arka);
    }
}

void MetinDelegesi::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const GridModeli::Hucre h = m_model.hucre(index.row(), index.column(), true);
    zeminCiz(painter, option, h.arka);
    if (h.metin.isEmpty())
        return;
    // Selected text uses the highlighted-text colour so it stays readable on the highlight;
    // otherwise the rule's text colour wins over the palette's.
    const bool secili = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup grup =
        (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor renk = secili             ? option.palette.color(grup, QPalette::HighlightedText)
                        : h.yazi.isValid() ? h.yazi
                                           : option.palette.color(grup, QPalette::Text);
    constexpr int kKenar = 3;
    // A 3-pixel margin on each side. The footer uses the same inset, so totals line up with the
    // cells.
    const QRect alan = option.rect.adjusted(kKenar, 0, -kKenar, 0);
    const QFont& font = h.kalin ? m_model.kalinFont() : option.font;
    QString yazi = h.metin;
    // Bold text needs the metrics of the bold font, or the width test and the eliding would
    // measure the narrower regular font.
    const QFontMetrics olcu = h.kalin ? QFontMetrics(font) : option.fontMetrics;
    // Eliding is done only when the text is wider than the space; text that fits is drawn as it
    // is.
    if (olcu.horizontalAdvance(yazi) > alan.width())
        yazi = olcu.elidedText(yazi, Qt::ElideRight, alan.width());
    // The painter is shared by every cell of the paint pass, so the pen and font changed here are
    // put back afterwards.
    const QPen eskiKalem = painter->pen();
    const QFont eskiFont = painter->font();
    painter->setPen(renk);
    if (h.kalin)
        painter->setFont(font);
    painter->drawText(alan, int(kolonHizasi(kolon(index)) | Qt::TextSingleLine), yazi);
    painter->setPen(eskiKalem);
    if (h.kalin)
        painter->setFont(eskiFont);
}

QWidget* GridHucreDelegesi::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    const GridKolonu& k = kolon(index);
    // The Turkish locale makes the spin boxes show and accept a comma as the decimal separator.
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    switch (k.duzenleyici) {
        case Duzenleyici::SpinMiktar: {
            if (tamsayiMi(k, index.data(GridModeli::HamRol))) {
                auto* spin = new QSpinBox(parent);
                // The range starts at 0, so a negative quantity cannot be entered.
                spin->setRange(0, INT_MAX);
                spin->setLocale(turkce);
                spin->setAlignment(Qt::AlignRight);
                return spin;
            }
            auto* spin = new QDoubleSpinBox(parent);
            spin->setRange(0, 1e12);
            spin->setDecimals(ondalikSayisi(k));
            spin->setLocale(turkce);
            spin->setAlignment(Qt::AlignRight);
            return spin;
        }
        case Duzenleyici::SecimListesi: {
            auto* secim = new QComboBox(parent);
            secim->addItems(k.secenekler);
            return secim;
        }
        case Duzenleyici::Memo:
            return new QPlainTextEdit(parent);
        case Duzenleyici::OnayKutusu:
        case Duzenleyici::Yok:
            break;
    }
    // Check box and no-editor columns open no editor. Check boxes toggle in
    // OnayKutusuDelegesi::editorEvent instead.
    return nullptr;
}

void GridHucreDelegesi::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant ham = index.data(GridModeli::HamRol);
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        double d = 0;
        // A value that does not read as a number shows as 0. A decimal raw value in an integer box
        // is cut off, so 2.7 shows as 2.
        spin->setValue(sayiyaCevir(ham, &d) ? int(d) : 0);
    } else if (auto* spin2 = qobject_cast<QDoubleSpinBox*>(editor)) {
        double d = 0;
        spin2->setValue(sayiyaCevir(ham, &d) ? d : 0);
    } else if (auto* secim = qobject_cast<QComboBox*>(editor)) {
        // Text not found among the choices gives index -1, and the combo shows no selection.
        secim->setCurrentIndex(secim->findText(ham.toString()));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        memo->setPlainText(ham.toString());
    }
}

void GridHucreDelegesi::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    QVariant yeni;
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        yeni = spin->value();
    else if (auto* spin2 = qobject_cast<QDoubleSpinBox*>(editor))
        yeni = spin2->value();
    else if (auto* secim = qobject_cast<QComboBox*>(editor))
        yeni = secim->currentText();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        yeni = memo->toPlainText();
    else
        return;
    // Leaving an editor without a change must not post anything.
    const QVariant eski = index.data(GridModeli::HamRol);
    // When both sides read as numbers they are compared as numbers, so an old 5.0 and a new 5 are
    // equal. Otherwise the texts are compared. Equal text still posts when one side is null and
    // the other is not.
    double a = 0, b = 0;
    const bool ayni =
        (sayiyaCevir(eski, &a) && sayiyaCevir(yeni, &b)) ? a == b : eski.toString() == yeni.toString();
    if (!ayni || eski.isNull() != yeni.isNull())
        model->setData(index, yeni, Qt::EditRole);
}

void GridHucreDelegesi::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    QRect alan = option.rect;
    // A memo needs room for a few lines; the row itself keeps its fixed height.
    if (qobject_cast<QPlainTextEdit*>(editor))
        alan.setHeight(std::max(alan.height(), editor->fontMetrics().height()) * kMemoSatirlari);
    editor->setGeometry(alan);
}

void OnayKutusuDelegesi::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    zeminCiz(painter, option, m_model.hucre(index.row(), index.column(), false).arka);
    const QVariant ham = index.data(GridModeli::HamRol);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem kutu(option);
    const int boy = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    kutu.rect = QRect(0, 0, boy, boy);
    kutu.rect.moveCenter(option.rect.center());
    kutu.state =
        (option.state & QStyle::State_Enabled) | (onayliMi(ham) ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &kutu, painter, widget);
}

bool OnayKutusuDelegesi::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A read-only grid, or a check box column without the check box editor, only shows the box;
    // false lets the view handle the event as usual.
    if (!m_model.duzenlenebilir() || kolon(index).duzenleyici != Duzenleyici::OnayKutusu)
        return false;
    bool cevir = false;
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* fare = static_cast<QMouseEvent*>(event);
            // The release must be inside this cell, so a press started elsewhere and released here
            // still toggles, but one dragged out of the cell does not.
            cevir = fare->button() == Qt::LeftButton && option.rect.contains(fare->position().toPoint());
            break;
        }
        case QEvent::MouseButtonDblClick:
            return true;  // the two clicks around it already toggled twice
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent*>(event)->key();
            cevir = tus == Qt::Key_Space || tus == Qt::Key_Select;
            break;
        }
        default:
            break;
    }
    if (!cevir)
        return false;
    const QVariant eski = index.data(GridModeli::HamRol);
    // The new value is the opposite of what onayliMi reads from the old one, written in the old
    // value's style by onayDegeri.
    model->setData(index, onayDegeri(eski, !onayliMi(eski)), Qt::EditRole);
    // Returning true marks the event as used, so the view does not act on it again.
    return true;
}

void KodDelegesi::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    zeminCiz(painter, option, m_model.hucre(index.row(), index.column(), false).arka);
    const GridKolonu& k = kolon(index);
    if (!k.kodlar)
        return;
    const KodGorunumu* kod = k.kodlar->bul(index.data(GridModeli::HamRol));
    if (!kod || kod->ikon.isEmpty())
        return;
    // The icon is the cell's size less 4 pixels, kept between 8 and 32. A 20 by 100 cell gives 16,
    // and a 10-pixel row gives 8.
    const int boy = std::max(8, std::min({option.rect.height() - 4, option.rect.width() - 4, 32}));
    const QString anahtar = kod->ikon + QLatin1Char('@') + QString::number(boy);
    auto it = m_ikonlar.constFind(anahtar);
    if (it == m_ikonlar.constEnd()) {
        QPixmap resim(kod->ikon);
        if (!resim.isNull())
            resim = resim.scaled(boy, boy, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A path that does not load is cached as a null pixmap too, so a missing file is not read
        // again on every paint.
        it = m_ikonlar.insert(anahtar, resim);
    }
    if (it->isNull())
        return;
    QRect hedef(QPoint(0, 0), it->size());
    hedef.moveCenter(option.rect.center());
    painter->drawPixmap(hedef, *it);
}

// The cache's cost limit is 64, and each picture is inserted at the default cost of 1, so at most
// 64 pictures are kept.
ResimDelegesi::ResimDelegesi(const GridModeli& model, QObject* parent)
    : GridHucreDelegesi(model, parent), m_resimler(64) {
    // Rows are other rows after new data or a new order.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_resimler.clear(); });
}

void ResimDelegesi::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    zeminCiz(painter, option, m_model.hucre(index.row(), index.column(), false).arka);
    const QSize alan = option.rect.size() - QSize(2, 2);
    if (alan.width() <= 0 || alan.height() <= 0)
        return;
    // The key packs the row, the column and the 12-bit width and height. Row 3, column 2, space
    // 98x18 gives (3<<32)|(2<<24)|(98<<12)|18. A resized cell gets a new key and is scaled again.
    const qint64 anahtar = (qint64(index.row()) << 32) | (qint64(index.column()) << 24) |
                           (qint64(alan.width() & 0xFFF) << 12) | qint64(alan.height() & 0xFFF);
    QPixmap* resim = m_resimler.object(anahtar);
    if (!resim) {
        const QVariant ham = index.data(GridModeli::HamRol);
        QImage goruntu;
        // Only byte arrays are decoded. Any other value, or bytes that do not decode, leave a null
        // pixmap, which is cached so the cell is not decoded again.
        if (ham.typeId() == QMetaType::QByteArray)
            goruntu = QImage::fromData(ham.toByteArray());
        auto yeni = std::make_unique<QPixmap>();
        if (!goruntu.isNull())
            *yeni = QPixmap::fromImage(goruntu.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The pointer is taken before insert passes ownership to the cache. The cache evicts older
        // entries, not this one, so the pointer stays valid for this paint.
        resim = yeni.get();
        m_resimler.insert(anahtar, yeni.release());
    }
    if (resim->isNull())
        return;
    QRect hedef(QPoint(0, 0), resim->size());
    hedef.moveCenter(option.rect.center());
    painter->drawPixmap(hedef, *resim);
}

}  // namespace ui

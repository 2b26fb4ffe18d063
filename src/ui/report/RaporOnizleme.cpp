#include "RaporOnizleme.h"

#include "RaporYazici.h"
#include "ui/core/AktarimTablosu.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace ui::rapor {

namespace {

const QString kPdfKaydet = QStringLiteral("PDF olarak kaydet");

}  // namespace

RaporOnizleme::RaporOnizleme(Belge belge, QWidget* parent)
    : QPrintPreviewDialog(parent), m_belge(std::move(belge)) {
    setWindowTitle(m_belge.ad());
    QPrinter* yazici = printer();
    yazici->setDocName(m_belge.ad());
    yazici->setFullPage(false);
    yazici->setPageLayout(m_belge.sayfa().pageLayout());
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { ciz(m_belge, *p); });

    m_pdfKaydet = new QAction(kPdfKaydet, this);
    connect(m_pdfKaydet, &QAction::triggered, this, [this] { pdfOlarakKaydet(); });
    if (QToolBar* arac = findChild<QToolBar*>()) {
        arac->addSeparator();
        arac->addAction(m_pdfKaydet);
    } else {
        addAction(m_pdfKaydet);
    }

    // Qt opens a small window with the whole page shrunk into it, too small to read: the preview
    // covers the main window and the page fills its width. The dialog's own "fit width" keeps its
    // tool bar in step with the zoom.
    if (auto* genislik = findChild<QAction*>(QStringLiteral("fitWidthAction")))
        genislik->trigger();
    else if (auto* sayfalar = findChild<QPrintPreviewWidget*>())
        sayfalar->fitToWidth();
    if (parent)
        setGeometry(parent->window()->geometry());
    else
        setWindowState(windowState() | Qt::WindowMaximized);
}

void RaporOnizleme::goster(const Belge& belge, QWidget* parent) {
    RaporOnizleme onizleme(belge, parent);
    onizleme.exec();
}

QString RaporOnizleme::pdfOlarakKaydet() {
    const QString onerilen = (m_belge.ad().isEmpty() ? QStringLiteral("Rapor") : m_belge.ad()) + ".pdf";
    const QString secilen = m_dosyaSecici ? m_dosyaSecici(this, onerilen)
                                          : QFileDialog::getSaveFileName(this, kPdfKaydet, onerilen,
                                                                         QStringLiteral("PDF (*.pdf)"));
    if (secilen.isEmpty())
        return {};
    const QString dosya = uzantiDegistir(secilen, QStringLiteral("pdf"));
    QString hata;
    if (!pdfKaydet(m_belge, dosya, &hata)) {
        QMessageBox::warning(this, kPdfKaydet, hata);
        return {};
    }
    return dosya;
}

}  // namespace ui::rapor

#pragma once

#include "Belge.h"

#include <QPrintPreviewDialog>

#include <functional>

class QAction;

namespace ui::rapor {

// The preview of a document: Qt's preview window with its printing and page set-up, plus
// "PDF olarak kaydet". The printer starts in the document's own page set-up; the window covers
// its parent's main window (without one, the screen) with the page zoomed to the window's width.
class RaporOnizleme final : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit RaporOnizleme(Belge belge, QWidget* parent = nullptr);

    // Shows the preview modally.
    static void goster(const Belge& belge, QWidget* parent = nullptr);

    QAction* pdfKaydetEylemi() const { return m_pdfKaydet; }

    // The file the PDF goes to; the save dialog unless set (tests answer it themselves).
    using DosyaSecici = std::function<QString(QWidget* pencere, const QString& onerilen)>;
    void setDosyaSecici(DosyaSecici secici) { m_dosyaSecici = std::move(secici); }

    // Asks for a file and writes the PDF; returns the file written, empty when none.
    QString pdfOlarakKaydet();

private:
    Belge m_belge;
    QAction* m_pdfKaydet = nullptr;
    DosyaSecici m_dosyaSecici;
};

}  // namespace ui::rapor

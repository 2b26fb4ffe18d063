#pragma once

#include "Belge.h"

#include <QString>

class QPagedPaintDevice;

namespace ui::rapor {

// Draws the document on a paged device (a printer, a PDF writer) in the device's current page
// layout: the body fills the printable area, the page footer (when the document has one) sits at
// its bottom and counts the pages of the part it is in. Returns the number of pages drawn, 0 when
// the device could not be painted on.
int ciz(const Belge& belge, QPagedPaintDevice& aygit);

// Writes the document as a PDF file in its own page set-up. On failure returns false and, when
// asked, the reason in `hata`.
bool pdfKaydet(const Belge& belge, const QString& dosya, QString* hata = nullptr);

}  // namespace ui::rapor

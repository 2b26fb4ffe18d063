/*
 * Returns a copy of the text with six Turkish letters swapped for the Western letters at the same
 * code position; every other character is kept.
 */
#include "ui/core/TurkceKarakterDuzelt.h"

namespace ui {

QString TurkceKarakterDuzelt(const QString& text) {
    QString out = text;
    // Each mapping replaces one UTF-16 unit with one, so the length never changes.
    for (QChar& c : out) {
        switch (c.unicode()) {
            case 0x015E:
                c = QChar(0x00DE);
                break;  // Ş → Þ
            case 0x015F:
                c = QChar(0x00FE);
                break;  // ş → þ
            case 0x0130:
                c = QChar(0x00DD);
                break;  // İ → Ý
            case 0x0131:
                c = QChar(0x00FD);
                break;  // ı → ý
            case 0x011E:
                c = QChar(0x00D0);
                break;  // Ğ → Ð
            case 0x011F:
                c = QChar(0x00F0);
                break;  // ğ → ð
            default:
                break;
        }
    }
    return out;
}

}  // namespace ui

#pragma once

#include <QColor>
#include <QString>

namespace app {

class TProperties;

// The appearance colours of the main window. The member defaults are the designed colours, so
// a window shown before the settings exist already looks like the product.
struct Gorunum {
    QString skin = QStringLiteral("Office2007Black");
    QColor formColor{0xF4, 0xF1, 0xEA};
    QColor formTextColor{0x00, 0x00, 0x00};
    QColor topBarStart{0x9F, 0x00, 0x00};
    QColor topBarStop{0xFF, 0xFF, 0xFF};
    QColor topBarText{0x00, 0x00, 0x00};
    QColor buttonStart{0xFF, 0xED, 0xBF};
    QColor buttonStop{0xFF, 0xBA, 0x52};
    QColor nameBarStart{0xFF, 0xFF, 0xFF};
    QColor nameBarStop{0xC8, 0xC8, 0xC8};
    QColor nameBarText{0x38, 0x30, 0x1D};
    QColor headerText{0x00, 0x00, 0x00};
    QColor gridFirst{0xFF, 0xFF, 0xFF};
    QColor gridNext{0xFF, 0xFF, 0x9D};
    QColor gridCost{0x9F, 0xAF, 0xD6};
    QColor gridCampaign{0xC6, 0xFF, 0xC6};
    QColor gridActive{0xBF, 0x00, 0x00};
    QColor gridActiveText{0xFF, 0xFF, 0xFF};
    QColor focusColor{0xF2, 0xF2, 0xF2};

    static Gorunum fromProperties(const TProperties& properties);
    // The shades the window derives from the form colour: page backgrounds and frame lines.
    QColor pane() const;
    QColor border() const;
};

// A colour as the style sheets write it ("#RRGGBB").
QString hex(const QColor& c);

// The style sheet of the main window: window and font colour, the gradients of the tool bars
// and of their buttons, the customer-name bar, the grids (header text, odd and even rows,
// selected row) and the focused edit box. Cost-column and campaign colours are per-cell and
// are painted by the grids themselves from `Gorunum`.
QString mainWindowStyleSheet(const Gorunum& g);

}  // namespace app

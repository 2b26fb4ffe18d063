/*
 * Turns the stored settings into a `Gorunum` and turns a `Gorunum` into the main window's style
 * sheet. `fromProperties` copies each setting into its field. `pane`, `border` and the local
 * shades in `mainWindowStyleSheet` derive further colours from those fields, so the settings hold
 * only base colours. `hex` and `vertical` write colours and top-to-bottom gradients in style-sheet
 * syntax. The window's `GorunumUygula` stores the result and sets the sheet together with a
 * matching palette.
 */
#include "TfrmListeMainGorunum.h"

#include "app/TProperties.h"

namespace app {

// A straight field-by-field copy with no checks, so an invalid colour in the settings reaches the
// style sheet unchanged.
Gorunum Gorunum::fromProperties(const TProperties& p) {
    Gorunum g;
    g.skin = p.P_Skin;
    g.formColor = p.P_FormColor;
    g.formTextColor = p.P_FormTextColor;
    g.topBarStart = p.P_TopBarColorStart;
    g.topBarStop = p.P_TopBarColorStop;
    g.topBarText = p.P_TopBarTextColor;
    g.buttonStart = p.P_TopBarButtonColorStart;
    g.buttonStop = p.P_TopBarButtonColorStop;
    g.nameBarStart = p.P_NameBarColorStart;
    g.nameBarStop = p.P_NameBarColorStop;
    g.nameBarText = p.P_NameBarTextColor;
    g.headerText = p.P_HeaderTextColor;
    g.gridFirst = p.P_GridFirstColor;
    g.gridNext = p.P_GridNextColor;
    g.gridCost = p.P_GridCostCoulmn;
    g.gridCampaign = p.P_GridKmpColor;
    g.gridActive = p.P_GridActiveColor;
    g.gridActiveText = p.P_GridActiveTextColor;
    g.focusColor = p.P_ComponentsFocusColor;
    return g;
}

QString hex(const QColor& c) {
    // `name` gives "#rrggbb" in lower case; upper-casing makes the default form colour read
    // "#F4F1EA".
    return c.name(QColor::HexRgb).toUpper();
}

QColor Gorunum::pane() const {
    // `lighter(104)` multiplies the brightness by 1.04, so page backgrounds stand slightly lighter
    // than the window.
    return formColor.lighter(104);
}

QColor Gorunum::border() const {
    // `darker(135)` divides the brightness by 1.35: the default form colour's brightness of 244
    // becomes about 181, a visible but soft frame line.
    return formColor.darker(135);
}

namespace {

// The gradient runs from y 0 to y 1 over the styled box, so `top` is the top edge and `bottom` the
// bottom edge.
QString vertical(const QColor& top, const QColor& bottom) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(hex(top), hex(bottom));
}

}  // namespace

// Rules are appended in order. Where two selectors are equally specific, the later one wins, so
// the state rules (hover, pressed) follow the base rule they refine.
QString mainWindowStyleSheet(const Gorunum& g) {
    // Borders and tab backgrounds are derived from the window colour so that any colour set
    // chosen centrally stays coherent without further settings.
    const QColor border = g.border();
    const QColor pane = g.pane();
    // Idle tabs and header sections fade from the form colour to this 6% darker shade.
    const QColor tabIdle = g.formColor.darker(106);
    // Button frames follow the lower end of the button gradient, so they darken together with it.
    const QColor buttonBorder = g.buttonStop.darker(135);

    QString s;
    s += QStringLiteral(
             "QMainWindow#TfrmListeMain, QWidget#pnlMerkez, QStackedWidget#pgcWorkArea {"
             " background-color: %1; color: %2; }\n")
             .arg(hex(g.formColor), hex(g.formTextColor));

    // Tool bars: one gradient for the band and each of the six bars, so the band reads as one.
    const QString bar = vertical(g.topBarStart, g.topBarStop);
    // The band's bottom line is a 40% darker shade of the bar's top colour, separating the bars
    // from the name bar below.
    s += QStringLiteral("QFrame#pnlAracCubuklari { background: %1; border-bottom: 1px solid %2; }\n")
             .arg(bar, hex(g.topBarStart.darker(140)));
    s += QStringLiteral("QToolBar { background: %1; border: none; spacing: 3px; padding: 3px 2px; }\n")
             .arg(bar);
    s += QStringLiteral("QToolBar::separator { background: %1; width: 1px; margin: 6px 4px; }\n")
             .arg(hex(g.topBarStart.darker(120)));

    // Buttons of the five command bars carry the button gradient.
    s += QStringLiteral(
             "QToolBar QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 5px;"
             " padding: 1px 3px; margin: 0px; font-size: 8pt; }\n")
             .arg(vertical(g.buttonStart, g.buttonStop), hex(g.formTextColor), hex(buttonBorder));
    // Captions take one or two lines; equal heights keep the row calm.
    s += QStringLiteral(
        "QToolBar QToolButton[toolButtonStyle=\"3\"] { min-height: 54px; min-width: 44px; }\n");
    // `qt_toolbar_ext_button` is the overflow arrow Qt adds to a bar that does not fit. Without
    // this rule it would take the button gradient and look like a command.
    s += QStringLiteral(
        "QToolBar QToolButton#qt_toolbar_ext_button { background: transparent; border: none; padding: 0px; "
        "}\n");
    // Hover lightens the lower end more (12%) than the upper end (4%), flattening the gradient.
    s += QStringLiteral("QToolBar QToolButton:hover { background: %1; }\n")
             .arg(vertical(g.buttonStart.lighter(104), g.buttonStop.lighter(112)));
    // Pressed swaps the gradient's ends, so the button appears pushed in.
    s += QStringLiteral("QToolBar QToolButton:pressed { background: %1; }\n")
             .arg(vertical(g.buttonStop, g.buttonStart));

    // The page bar is the main tool bar: its font colour is a setting of its own, and its
    // buttons stay quiet until hovered; the pressed page shows the button gradient.
    s += QStringLiteral(
             "QToolBar#tbSayfalar QToolButton { background: rgba(255, 255, 255, 90); color: %1;"
             " border: 1px solid rgba(0, 0, 0, 40); font-weight: 600; }\n")
             .arg(hex(g.topBarText));
    // These `#tbSayfalar` rules carry an id selector and outweigh the generic `QToolBar
    // QToolButton` rules above, so only the page bar gets the translucent look and its own text
    // colour.
    s += QStringLiteral("QToolBar#tbSayfalar QToolButton:hover { background: %1; }\n")
             .arg(vertical(g.buttonStart.lighter(104), g.buttonStop.lighter(118)));
    // `:checked` marks the page that is on the screen, because `showPage` checks the actions of
    // that page's buttons.
    s += QStringLiteral("QToolBar#tbSayfalar QToolButton:checked { background: %1; border: 1px solid %2; }\n")
             .arg(vertical(g.buttonStart, g.buttonStop), hex(buttonBorder));

    // The name bar's top and bottom lines use the gradient's end colour darkened by 15%; `%3`
    // fills both places.
    s +=
        QStringLiteral(
            "QLabel#pnlMusteriIsim { background: %1; color: %2; font-weight: bold; font-size: 11pt;"
            " padding: 4px 12px; border-top: 1px solid %3; border-bottom: 1px solid %3; }\n")
            .arg(vertical(g.nameBarStart, g.nameBarStop), hex(g.nameBarText), hex(g.nameBarStop.darker(115)));

    // Work area.
    s += QStringLiteral("QTabWidget::pane { background: %1; border: 1px solid %2; top: -1px; }\n")
             .arg(hex(pane), hex(border));
    // Idle tabs keep a 3px top margin. The selected tab drops it, so it stands 3px taller than its
    // neighbours.
    s += QStringLiteral(
             "QTabBar::tab { background: %1; color: %2; border: 1px solid %3; border-bottom: none;"
             " border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 5px 12px; margin-right: "
             "2px;"
             " margin-top: 3px; }\n")
             .arg(vertical(g.formColor, tabIdle), hex(g.formTextColor), hex(border));
    // The selected tab takes the pane colour, so it merges with the page below it; its top edge
    // carries the top-bar colour.
    s += QStringLiteral(
             "QTabBar::tab:selected { background: %1; border-top: 2px solid %2; margin-top: 0px;"
             " font-weight: 600; }\n")
             .arg(hex(pane), hex(g.topBarStart));
    s += QStringLiteral("QTabBar::tab:hover:!selected { background: %1; }\n").arg(hex(pane));

    // Grids.
    s += QStringLiteral(
             "QAbstractItemView { background-color: %1; alternate-background-color: %2;"
             " selection-background-color: %3; selection-color: %4; gridline-color: %5; }\n")
             .arg(hex(g.gridFirst), hex(g.gridNext), hex(g.gridActive), hex(g.gridActiveText),
                  hex(g.formColor.darker(115)));
    // Header sections use the same pane-to-idle gradient as idle tabs.
    s += QStringLiteral(
             "QHeaderView::section { color: %1; background: %2; border: none; border-right: 1px solid %3;"
             " border-bottom: 1px solid %3; padding: 4px 6px; font-weight: 600; }\n")
             .arg(hex(g.headerText), vertical(pane, tabIdle), hex(border));

    // Only the focused editor changes its background, so the box that takes the typing stands out.
    s += QStringLiteral(
             "QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:editable:focus, QTextEdit:focus,"
             " QPlainTextEdit:focus { background-color: %1; }\n")
             .arg(hex(g.focusColor));

    // The areas above and below the work area, and the status bar.
    s += QStringLiteral(
             "QFrame#pnlBanner, QFrame#pnlFooter { background: %1; border-bottom: 1px solid %2; }\n")
             .arg(hex(g.formColor.darker(104)), hex(border));
    // `QStatusBar::item { border: none; }` removes the frames Qt draws around each panel. Each
    // label's right border separates it from the next one instead.
    s += QStringLiteral(
             "QStatusBar { background: %1; color: %2; border-top: 1px solid %3; }\n"
             "QStatusBar::item { border: none; }\n"
             "QStatusBar > QLabel { color: %2; padding: 1px 10px; border-right: 1px solid %3; }\n")
             .arg(vertical(g.formColor.darker(102), g.formColor.darker(110)), hex(g.formTextColor),
                  hex(border));
    // The sheet is built again on every call, with no caching, so a changed `Gorunum` always takes
    // effect.
    return s;
}

}  // namespace app

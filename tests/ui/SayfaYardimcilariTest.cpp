#include "ui/tools/SekmeGosterimi.h"

#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A tab's work runs each time it comes on the screen: with its window, when it is chosen, and
// when its window is shown again; its error goes to the error callback.
TEST(SekmeGosterimi, RunsOnEveryShowingOfTheTab) {
    QTabWidget sekmeler;
    auto* a = new QWidget;
    auto* b = new QWidget;
    sekmeler.addTab(a, QStringLiteral("A"));
    sekmeler.addTab(b, QStringLiteral("B"));
    int aGosterimi = 0;
    QStringList hatalar;
    ui::gosterildikce(a, [&] { ++aGosterimi; });
    ui::gosterildikce(
        b, [] { throw std::runtime_error("liste okunamadı"); },
        [&](const std::exception& e) { hatalar << QString::fromUtf8(e.what()); });

    sekmeler.show();
    EXPECT_EQ(aGosterimi, 1);
    EXPECT_TRUE(hatalar.isEmpty());
    sekmeler.setCurrentWidget(b);
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("liste okunamadı")});
    sekmeler.setCurrentWidget(a);
    EXPECT_EQ(aGosterimi, 2);
    sekmeler.hide();
    sekmeler.show();
    EXPECT_EQ(aGosterimi, 3);
    EXPECT_EQ(hatalar.size(), 1);
}

}  // namespace

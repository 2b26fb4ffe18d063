#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Waiting for modal windows in widget tests. Offscreen, nobody clicks a dialog: a window that
// never opens, or one that a step leaves open, would hold the test inside the dialog's event loop
// until the test runner kills it. These waits give up after a time instead: the test fails with
// a message naming the window, and from then on every modal window of that test is closed as soon
// as it shows, so that the code under test returns and the test ends.
namespace modaltest {

using namespace std::chrono_literals;

// How long a window may take to open, and to close once its step has run.
inline constexpr std::chrono::milliseconds kModalSuresi = 10s;

namespace detail {

inline std::string pencereAdi(const QWidget* w) {
    if (w == nullptr)
        return "(none)";
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "' \"" +
           w->windowTitle().toStdString() + "\"";
}

inline std::string saniye(std::chrono::milliseconds sure) {
    return QString::number(double(sure.count()) / 1000, 'g', 3).toStdString() + " s";
}

// The running test, so that a wait never acts on the windows of a later test.
inline const ::testing::TestInfo* buTest() {
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

// Closes the modal windows that are open, innermost first.
inline void modallariKapat() {
    for (int i = 0; i < 32; ++i) {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr)
            return;
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
        if (m->isVisible())
            m->hide();  // a window that refuses to close
    }
}

// After a failed wait: closes every modal window of the same test as it shows.
inline void kalaniKapat(const ::testing::TestInfo* test) {
    modallariKapat();
    auto* zaman = new QTimer;
    zaman->setInterval(20);
    QObject::connect(zaman, &QTimer::timeout, [zaman, test] {
        if (buTest() != test) {
            zaman->stop();
            zaman->deleteLater();
            return;
        }
        modallariKapat();
    });
    zaman->start();
}

// Fails the test when `pencere` is still open `sure` after its step ran.
inline void kapanmasiniBekle(QPointer<QWidget> pencere, std::chrono::milliseconds sure,
                             const ::testing::TestInfo* test) {
    QTimer::singleShot(sure, [pencere, sure, test] {
        if (pencere.isNull() || !pencere->isVisible() || buTest() != test)
            return;
        ADD_FAILURE() << "the modal window " << pencereAdi(pencere) << " is still open " << saniye(sure)
                      << " after the test handled it";
        kalaniKapat(test);
    });
}

}  // namespace detail

// Runs `adim` on the next visible modal window other than `haric`, as soon as it is open (inside
// its event loop). No such window within `sure`: the test fails. A window still open `sure` after
// `adim` ran: the test fails. Either way the test's modal windows are closed from then on.
inline void onNextModal(std::function<void(QWidget*)> adim, QWidget* haric = nullptr,
                        std::chrono::milliseconds sure = kModalSuresi) {
    auto* zaman = new QTimer;
    zaman->setInterval(20);
    auto saat = std::make_shared<QElapsedTimer>();
    saat->start();
    const ::testing::TestInfo* test = detail::buTest();
    QObject::connect(zaman, &QTimer::timeout, [zaman, saat, test, haric, sure, adim = std::move(adim)] {
        if (detail::buTest() != test) {  // the test is over: its wait ends with it
            zaman->stop();
            zaman->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == haric) {
            if (!saat->hasExpired(sure.count()))
                return;
            zaman->stop();
            zaman->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << detail::saniye(sure)
                          << (modal != nullptr ? " (open: " + detail::pencereAdi(modal) + ")"
                                               : std::string());
            detail::kalaniKapat(test);
            return;
        }
        zaman->stop();
        zaman->deleteLater();
        QPointer<QWidget> pencere(modal);
        adim(modal);
        detail::kapanmasiniBekle(pencere, sure, test);
    });
    zaman->start();
}

// The window `adim` is given, as a T; a window of another kind fails the test and is closed.
template <class T>
void onNextModalOf(std::function<void(T*)> adim, QWidget* haric = nullptr,
                   std::chrono::milliseconds sure = kModalSuresi) {
    onNextModal(
        [adim = std::move(adim)](QWidget* m) {
            auto* p = qobject_cast<T*>(m);
            if (p == nullptr) {
                ADD_FAILURE() << "the modal window " << detail::pencereAdi(m) << " is not a "
                              << T::staticMetaObject.className();
                detail::kalaniKapat(detail::buTest());
                return;
            }
            adim(p);
        },
        haric, sure);
}

// Watches the modal windows of a test while it lives, for tests whose windows are answered by a
// watcher of their own: a window that stays open longer than `sure` fails the test and is closed,
// with every later modal window of the test.
class ModalNobeti final {
public:
    explicit ModalNobeti(std::chrono::milliseconds sure = kModalSuresi)
        : m_sure(sure), m_test(detail::buTest()) {
        m_zaman.setInterval(20);
        QObject::connect(&m_zaman, &QTimer::timeout, [this] { bak(); });
        m_zaman.start();
    }

private:
    void bak() {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || !m->isVisible() || m != m_pencere) {
            m_pencere = (m != nullptr && m->isVisible()) ? m : nullptr;
            m_saat.start();
            return;
        }
        if (!m_saat.hasExpired(m_sure.count()))
            return;
        m_zaman.stop();
        ADD_FAILURE() << "the modal window " << detail::pencereAdi(m) << " was left open for "
                      << detail::saniye(m_sure);
        detail::kalaniKapat(m_test);
    }

    std::chrono::milliseconds m_sure;
    const ::testing::TestInfo* m_test;
    QTimer m_zaman;
    QElapsedTimer m_saat;
    QPointer<QWidget> m_pencere;
};

}  // namespace modaltest

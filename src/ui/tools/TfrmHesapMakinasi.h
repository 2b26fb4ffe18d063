#pragma once

#include "HesapMakinasi.h"

#include <QDialog>

class QLabel;

namespace ui {

// The desk calculator of the main window (Ctrl+H). Buttons take no focus, so every key
// reaches the window: digits, + - * / (and × ÷ −), % , . = Enter, Backspace, Delete (CE),
// C, F9 (±) and Ctrl+C (copy the display); Esc closes.
class TfrmHesapMakinasi final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kGenislik = 316;
    static constexpr int kYukseklik = 317;

    explicit TfrmHesapMakinasi(QWidget* parent = nullptr);

    QString ekran() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tus(const QString& komut);
    void guncelle();

    HesapMakinasi m_hesap;
    QLabel* m_ekran = nullptr;
    QLabel* m_bellek = nullptr;
};

}  // namespace ui

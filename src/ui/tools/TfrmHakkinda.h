#pragma once

#include <QDialog>

class QLabel;

namespace ui {

// The about box behind the maker's tool button: the program's picture and "Tamam".
class TfrmHakkinda final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kGenislik = 574;
    static constexpr int kYukseklik = 532;

    explicit TfrmHakkinda(QWidget* parent = nullptr);

    QLabel* resim() const { return m_resim; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_resim = nullptr;
};

}  // namespace ui

#pragma once

#include "ui/core/KisayolKaydi.h"

#include <QDialog>

class QPlainTextEdit;

namespace ui {

// "Tuş Bilgisi": the general shortcut list, and for a representative the representative's
// list beside it. Each list shows one "key<Tab>meaning" line per registered shortcut, in
// registration order, read-only; the lists are read again each time the window is shown.
class TfrmTusBilgisi final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPlasiyerGenisligi = 541;
    static constexpr int kMusteriGenisligi = 235;
    static constexpr int kYukseklik = 275;

    explicit TfrmTusBilgisi(bool plasiyer, QWidget* parent = nullptr,
                            const KisayolKaydi& kayit = KisayolKaydi::program());

    QPlainTextEdit* genelListe() const { return m_genel; }
    // Null for a customer.
    QPlainTextEdit* plasiyerListesi() const { return m_plasiyer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void listeleriDoldur();

    const KisayolKaydi& m_kayit;
    QPlainTextEdit* m_genel = nullptr;
    QPlainTextEdit* m_plasiyer = nullptr;
};

}  // namespace ui

#pragma once

#include <QDialog>
#include <QList>

class QPlainTextEdit;

namespace ui {

// One line of the shortcut lists: the key and what it does.
struct KisayolSatiri {
    QString tus;
    QString anlam;
};

const QList<KisayolSatiri>& genelKisayollar();
const QList<KisayolSatiri>& plasiyerKisayollar();

// "Tuş Bilgisi": the general shortcut list, and for a representative the representative's
// list beside it. Each list shows one "key<Tab>meaning" line per shortcut, read-only.
class TfrmTusBilgisi final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPlasiyerGenisligi = 541;
    static constexpr int kMusteriGenisligi = 235;
    static constexpr int kYukseklik = 275;

    explicit TfrmTusBilgisi(bool plasiyer, QWidget* parent = nullptr);

    QPlainTextEdit* genelListe() const { return m_genel; }
    // Null for a customer.
    QPlainTextEdit* plasiyerListesi() const { return m_plasiyer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* m_genel = nullptr;
    QPlainTextEdit* m_plasiyer = nullptr;
};

}  // namespace ui

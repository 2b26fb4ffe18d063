#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace catalog {

// "Tedarikçi Listesi": every supplier as a card. A typed character jumps to the first supplier
// that begins with it (case-sensitive, as the codes are kept); a click chooses and closes; Esc
// ("İptal") closes without a choice.
class TfrmTedarikciListesi final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKartGenisligi = 120;

    explicit TfrmTedarikciListesi(const QStringList& tedarikciler, QWidget* parent = nullptr);

    // The chosen supplier; empty when the window was closed without a choice.
    const QString& secilen() const { return m_secilen; }
    QListWidget* liste() const { return m_liste; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void sec(const QString& tedarikci);

    QListWidget* m_liste = nullptr;
    QString m_secilen;
};

}  // namespace catalog

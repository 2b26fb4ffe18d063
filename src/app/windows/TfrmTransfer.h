#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace app {

// The port-check window: whether the maker's service port and the database port of the host
// accept connections, as an on or off lamp per row.
class TfrmTransfer final : public QDialog {
    Q_OBJECT
public:
    using PortKontrolu = std::function<bool(const QString& host, int port)>;

    static constexpr int kTezgoPort = 10255;

    // `sqlPort` below 1 means the port setting could not be read: that row shows off.
    TfrmTransfer(QString host, int sqlPort, PortKontrolu portKontrol, QWidget* parent = nullptr);

    // Runs both tests, one after the other, and shows their lamps. Runs once when shown.
    void kontrolEt();

    QLabel* imgTezgoAcik() const { return m_tezgoAcik; }
    QLabel* imgTezgoKapali() const { return m_tezgoKapali; }
    QLabel* imgSqlAcik() const { return m_sqlAcik; }
    QLabel* imgSqlKapali() const { return m_sqlKapali; }
    QPushButton* btnTamam() const { return m_btnTamam; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_host;
    int m_sqlPort;
    PortKontrolu m_portKontrol;
    bool m_kontrolEdildi = false;
    QLabel* m_tezgoAcik;
    QLabel* m_tezgoKapali;
    QLabel* m_sqlAcik;
    QLabel* m_sqlKapali;
    QPushButton* m_btnTamam;
};

}  // namespace app

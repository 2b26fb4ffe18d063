#pragma once

#include "app/TProgramUser.h"

#include <QDialog>

class QPlainTextEdit;

namespace finance::ekstre {

// "Müşteri Bilgileri": the served customer's title, address, province and district, telephone.
class TfrmMusteriBilgi final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(const app::TProgramUser& user, QWidget* parent = nullptr);

    QString unvan() const;
    QString adres() const;
    QString ilIlce() const;
    QString telefon() const;

private:
    QPlainTextEdit* m_unvan = nullptr;
    QPlainTextEdit* m_adres = nullptr;
    QPlainTextEdit* m_ilIlce = nullptr;
    QPlainTextEdit* m_telefon = nullptr;
};

}  // namespace finance::ekstre

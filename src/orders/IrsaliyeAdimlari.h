#pragma once

#include "db/Database.h"

#include <QList>
#include <QString>

#include <functional>

namespace orders {

// The company-side steps of a waybill: the shipping requests it closes and the temporary order
// lines it removes. They are written down (and committed) before the ERP saves the waybill and
// carried out after it, so that a program that dies between the two leaves them for the next
// opening of the merge window or of the request list to finish.
struct IrsaliyeAdimi {
    qint64 talepNo = 0;  // a balance request to close; 0 for none
    int siparisNo = 0;   // the company order whose temporary line is removed; 0 for none
    QString stokKodu;
};

class IrsaliyeAdimlari final {
public:
    IrsaliyeAdimlari(db::Database& sirket, QString irsaliyeNo, int subeKodu, QString cariKodu);

    // Writes the steps down in a transaction of their own.
    void kaydet(const QList<IrsaliyeAdimi>& adimlar, const QString& kapatan);
    // Carries the steps out and removes them, inside the caller's transaction. A temporary line
    // that cannot be removed is left (it only stands for the order's waiting lines).
    void uygula();
    // Removes the steps of a waybill the ERP did not write.
    void vazgec();

    // Finishes the steps of every waybill the ERP holds; forgets those of waybills the ERP never
    // got after a day. `erpdeVar(no, sube, cari)` looks a waybill up. Gives the number finished.
    static int yarimKalanlariTamamla(db::Database& sirket,
                                     const std::function<bool(const QString&, int, const QString&)>& erpdeVar);

private:
    db::Database& m_db;
    QString m_no;
    int m_sube;
    QString m_cari;
};

// Whether the ERP holds the waybill (looked up through the company connection, which reaches the
// ERP's tables as the request list does).
bool irsaliyeErpdeVar(db::Database& sirket, const QString& irsaliyeNo, int subeKodu, const QString& cariKodu);

}  // namespace orders

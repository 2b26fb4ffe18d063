#pragma once

#include "erp/Erp.h"
#include "ui/report/Belge.h"

#include <QList>
#include <QString>

#include <functional>

namespace orders {

// The printed customer order as the ERP hands it over.
ui::rapor::Belge siparisFormu(const erp::BasilacakBelge& belge, const QString& firmaUnvan);

// Where the ERP's printer sends customer orders: each one to the preview at once, or, during a
// run over many orders, all of them into one preview at the end.
class SiparisBaskiServisi final : public erp::BaskiServisi {
public:
    using Gosterici = std::function<void(const ui::rapor::Belge&)>;
    SiparisBaskiServisi(QString firmaUnvan, Gosterici gosterici);

    void bas(const erp::BasilacakBelge& belge) override;
    void setFirmaUnvan(const QString& unvan) { m_firmaUnvan = unvan; }

    void toplamayaBasla();
    // Ends the gathering and shows what was printed, as one document; nothing when none.
    void toplananlariGoster();
    bool topluyor() const { return m_topla; }

private:
    QString m_firmaUnvan;
    Gosterici m_gosterici;
    bool m_topla = false;
    QList<erp::BasilacakBelge> m_toplanan;
};

}  // namespace orders

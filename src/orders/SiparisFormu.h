#pragma once

#include "erp/Erp.h"
#include "ui/report/Belge.h"

#include <QList>
#include <QString>

#include <functional>

namespace orders {

// A customer order or a waybill as the ERP's printer hands it over, under the firm's header. The
// kind decides the title and the number's label; the document's VAT flag decides which amounts
// are labelled as including VAT.
ui::rapor::Belge siparisFormu(const erp::BasilacakBelge& belge, const ui::rapor::FirmaBasligi& firma);

// The words of the shipping codes an order carries in its extra text ACIK3: the balance-tracking
// choice of the order submission and the two shipping types. Other texts stay as they are.
QString sevkiyatMetni(const QString& kod);

// Where the ERP's printer sends its documents: each one to the preview at once, or, during a run
// over many orders, all of them into one preview at the end, each numbering its own pages.
class SiparisBaskiServisi final : public erp::BaskiServisi {
public:
    using Gosterici = std::function<void(const ui::rapor::Belge&)>;
    SiparisBaskiServisi(ui::rapor::FirmaBasligi firma, Gosterici gosterici);
    // The firm's title only; its address and telephone may follow with setFirma.
    SiparisBaskiServisi(const QString& firmaUnvan, Gosterici gosterici);

    void bas(const erp::BasilacakBelge& belge) override;
    void setFirma(const ui::rapor::FirmaBasligi& firma) { m_firma = firma; }

    void toplamayaBasla();
    // Ends the gathering and shows what was printed, as one document; nothing when none.
    void toplananlariGoster();
    bool topluyor() const { return m_topla; }

private:
    ui::rapor::FirmaBasligi m_firma;
    Gosterici m_gosterici;
    bool m_topla = false;
    QList<erp::BasilacakBelge> m_toplanan;
};

}  // namespace orders

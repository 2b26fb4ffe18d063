// The ERP's query object: statements on the ERP connection, written in the ERP server's T-SQL.

#include "GomuluIc.h"

#include <optional>

namespace erp::gomulu {

namespace {

// Holds at most one result set at a time. ac() replaces it, alan() reads the current row, and
// sonraki() moves forward. Every call first checks the company and kernel through vt().
class GomuluSorgu final : public Sorgu {
public:
    explicit GomuluSorgu(std::shared_ptr<SirketBilgisi> sirket) : m_sirket(std::move(sirket)) {}

    bool ac(const QString& select, const db::Params& params) override {
        embedded::EmbeddedDatabase& vt = m_sirket->vt();
        // The old result is dropped before the query runs, so a failing query leaves nothing stale
        // for alan() to read.
        m_sonuc.reset();
        m_sonuc = erpIcinde([&] { return vt.query(select, params); });
        m_sonuc->first();
        // This returns whether the result has any rows.
        return !m_sonuc->isEmpty();
    }

    QString alan(const QString& ad) const override {
        m_sirket->vt();
        if (!m_sonuc)
            throw ErpHatasi(QStringLiteral("Sorgu açılmadan alan okunamaz: ") + ad);
        if (!m_sonuc->hasColumn(ad))
            throw ErpHatasi(QStringLiteral("Sorguda böyle bir alan yok: ") + ad);
        if (m_sonuc->atEnd())
            throw ErpHatasi(QStringLiteral("Sorguda okunacak kayıt kalmadı: ") + ad);
        return m_sonuc->text(ad);
    }

    bool sonraki() override {
        m_sirket->vt();
        // Returns false if ac() was never called or the rows are used up.
        if (!m_sonuc || m_sonuc->atEnd())
            return false;
        return m_sonuc->next();
    }

    // Runs a statement without touching the open result set.
    int calistir(const QString& sql, const db::Params& params) override {
        embedded::EmbeddedDatabase& vt = m_sirket->vt();
        return erpIcinde([&] { return vt.execute(sql, params); });
    }

private:
    std::shared_ptr<SirketBilgisi> m_sirket;
    std::optional<db::ResultSet> m_sonuc;
};

}  // namespace

std::unique_ptr<Sorgu> sorguOlustur(std::shared_ptr<SirketBilgisi> sirket) {
    return std::make_unique<GomuluSorgu>(std::move(sirket));
}

}  // namespace erp::gomulu

#pragma once

#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <memory>

// An empty company database (the schema only) in a folder of its own.
struct BosSirket {
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db = [this] {
        auto d = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()});
        d->open();
        return d;
    }();

    void sql(const QString& metin, const db::Params& degerler = {}) { db->native().execute(metin, degerler); }
};

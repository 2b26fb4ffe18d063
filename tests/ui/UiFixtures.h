#pragma once

#include "app/Prompter.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "support/TempDir.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace uitest {

inline std::unique_ptr<embedded::EmbeddedDatabase> openFiles(const QString& dir) {
    auto db = std::make_unique<embedded::EmbeddedDatabase>(
        embedded::EmbeddedFiles{QDir(dir).filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                QDir(dir).filePath(QString::fromLatin1(embedded::demo::kErpFileName))});
    db->open();
    return db;
}

// An empty company database (schema only) in its own folder.
struct FreshDatabase {
    TempFolder folder;
    std::unique_ptr<embedded::EmbeddedDatabase> db = openFiles(folder.path());
};

// One small demo database for the whole test program: generating it is the slow part, and the
// lookup tests only read it.
inline embedded::EmbeddedDatabase& demoDatabase() {
    static QTemporaryDir dir;
    static std::unique_ptr<embedded::EmbeddedDatabase> db = [] {
        embedded::demo::DemoOptions o;
        o.products = 300;
        o.customers = 12;
        o.seed = 11;
        o.referenceDate = QDate(2026, 1, 15);
        embedded::demo::createDatabases(dir.path(), o);
        return openFiles(dir.path());
    }();
    return *db;
}

// Records every message and answers the questions from a script (then "Hayır").
class RecordingPrompter final : public app::Prompter {
public:
    QStringList messages;
    QStringList questions;
    QList<bool> answers;

    void UyariGoster(const QString& text, int) override { messages.append(text); }
    bool SorguOnay(const QString& text) override {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void PopupMessage(const QString& text, const QString&) override { messages.append(text); }
};

}  // namespace uitest

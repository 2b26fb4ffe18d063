#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <mutex>

namespace db {

// While one lives, FreeTDS reads its configuration from a file of the program's holding `text`
// (the FREETDSCONF environment variable names it); the variable's earlier value comes back and
// the file goes away with the object. Connections open one at a time meanwhile, since the
// variable belongs to the whole process. Throws DbError when the file cannot be written: the
// connection would otherwise go on without the settings it needs.
class FreeTdsConfigFile final {
public:
    explicit FreeTdsConfigFile(const QString& text);
    ~FreeTdsConfigFile();
    FreeTdsConfigFile(const FreeTdsConfigFile&) = delete;
    FreeTdsConfigFile& operator=(const FreeTdsConfigFile&) = delete;

private:
    std::unique_lock<std::mutex> m_lock;
    QTemporaryFile m_file;
    bool m_hadVariable = false;
    QByteArray m_previous;
};

}  // namespace db

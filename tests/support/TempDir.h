#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A folder removed after the test; its path for files the test makes.
class TempFolder final {
public:
    TempFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

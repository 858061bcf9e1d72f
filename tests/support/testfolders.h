#pragma once

#include "testhome.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A temporary home for a test case and a fresh, empty folder in it for each test function, so that no function
// sees the files another one left.
class TestFolders final
{
public:
    // The folders are named "<prefix>-XXXXXX".
    explicit TestFolders(const QString &prefix);
    ~TestFolders();

    // From initTestCase: the home.
    bool start();
    // From init: a new folder; the previous one goes.
    bool renew();

    QString path() const { return m_folder->path(); }
    QString filePath(const QString &name) const { return m_folder->filePath(name); }

private:
    QString m_prefix;
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
};

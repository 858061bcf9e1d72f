/*
 * Keeps one home and, in its temp directory, one folder at a time; start() must come before
 * renew(), which builds on the home.
 */
#include "testfolders.h"

TestFolders::TestFolders(const QString &prefix)
    : m_prefix(prefix)
{
}

TestFolders::~TestFolders() = default;

bool TestFolders::start()
{
    m_home = std::make_unique<TestHome>();
    return m_home->isValid();
}

bool TestFolders::renew()
{
    m_folder.reset();
    m_folder
        = std::make_unique<QTemporaryDir>(m_home->tempDir() + QLatin1Char('/') + m_prefix + QStringLiteral("-XXXXXX"));
    return m_folder->isValid();
}

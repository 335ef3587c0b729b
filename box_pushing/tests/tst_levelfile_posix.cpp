// The level file against the files only a POSIX system can make: a pipe, which would hold a plain
// open until a writer came, and a link to an endless device. Both are no level file, so the load
// must go on at once to the next place.
#include "box_pushing/tests/hostilefile.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace kellisto;
using namespace kellisto::testing;

class TestLevelFilePosix : public QObject {
    Q_OBJECT

private slots:
    void specialFileIsSkippedAtOnce_data();
    void specialFileIsSkippedAtOnce();
};

void TestLevelFilePosix::specialFileIsSkippedAtOnce_data()
{
    addLoadColumns();
    QTest::newRow("FIFO") << Maker([](const QString &path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }) << LoadResult::Loaded
                          << BackupRows;
    QTest::newRow("symbolic link to /dev/zero")
        << Maker([](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); })
        << LoadResult::Loaded << BackupRows;
}

void TestLevelFilePosix::specialFileIsSkippedAtOnce()
{
    QFETCH(Maker, make);
    QFETCH(LoadResult, result);
    QFETCH(QStringList, rows);
    checkLoadBesideBackup(make, result, rows);
}

QTEST_GUILESS_MAIN(TestLevelFilePosix)
#include "tst_levelfile_posix.moc"

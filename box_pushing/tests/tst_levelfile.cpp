// The level file streamed from disk against files no editor should make: each file is generated here
// (empty, garbage, huge lines and files, long headers, too many rows, every kind of line end, a
// byte-order mark, NUL bytes) or is a folder; tst_levelfile_posix.cpp adds the special files of POSIX
// systems. Every load must end promptly with the level, a missing level, or the next place tried.
#include "box_pushing/tests/hostilefile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kellisto;
using namespace kellisto::testing;

namespace {

Maker bytes(const QByteArray &contents)
{
    return [contents](const QString &path) { return write(path, contents); };
}

QByteArray withLineEnds(QByteArray text, const char *end)
{
    return text.replace("\n", end);
}

// A megabyte of seeded noise without a "[" in it, so no header can appear by chance.
QByteArray garbage()
{
    QRandomGenerator random(20261222);
    QByteArray noise(1 << 20, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    return noise.replace('[', '\0');
}

// A file of `size` bytes that are all NUL, one line long, with `tail` after it; sparse, so quick to make.
Maker sparseLine(qint64 size, const QByteArray &tail)
{
    return [size, tail](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(size) && file.seek(size) &&
               file.write(tail) == tail.size();
    };
}

Maker manyLevels(int count)
{
    return [count](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray other = "[10] not this one\nfree\n55555555555555\n51111111111115\n51111111111115\n"
                                 "51111111111115\n51111111111115\n51111111111115\n51111111111115\n"
                                 "51111111111115\n51111111111115\n55555555555555\n\n";
        for (int level = 0; level < count; ++level)
            file.write(other);
        return file.write(Level) == Level.size();
    };
}

QByteArray manyRows(int rows)
{
    QByteArray text = "[1]\nfree\n55555\n54125\n55555\n";
    for (int row = 3; row < rows; ++row)
        text += "53333333333335\n";
    return text + "\n[2]\nfree\n5\n";
}

// A CRLF whose CR is the last byte of one chunk of the reader and whose LF starts the next, between
// the first two rows of the level.
QByteArray lineEndAcrossChunks()
{
    const QByteArray start = "\r\n[1]\r\nfree\r\n55555";
    return QByteArray(StreamLines::ChunkBytes - 1 - start.size(), ';') + start + "\r\n54125\r\n55555\r\n";
}

} // namespace

class TestLevelFile : public QObject {
    Q_OBJECT

private slots:
    void hostileFileEndsTheLoadPromptly_data();
    void hostileFileEndsTheLoadPromptly();
    void linesAreCutButCountedWhole();
};

void TestLevelFile::hostileFileEndsTheLoadPromptly_data()
{
    addLoadColumns();
    const QStringList none(3, QString(Columns, u'0'));
    QTest::newRow("empty") << bytes({}) << LoadResult::Missing << none;
    QTest::newRow("binary garbage before the level")
        << bytes(garbage() + "\n" + Level) << LoadResult::Loaded << LevelRows;
    QTest::newRow("binary garbage alone") << bytes(garbage()) << LoadResult::Missing << none;
    QTest::newRow("one 200 MB line") << sparseLine(200 << 20, {}) << LoadResult::Missing << none;
    QTest::newRow("level past the first 64 MiB")
        << sparseLine(StreamLines::MostBytes, "\n" + Level) << LoadResult::Missing << none;
    QTest::newRow("level after a 60 MB line")
        << sparseLine(60 << 20, "\n" + Level) << LoadResult::Loaded << LevelRows;
    QTest::newRow("200,000 levels before it") << manyLevels(200000) << LoadResult::Loaded << LevelRows;
    QTest::newRow("20-digit header is level 99")
        << bytes("[99999999999999999999]\nfree\n53335\n\n" + Level) << LoadResult::Loaded << LevelRows;
    QTest::newRow("20-digit header of level 1")
        << bytes("[01234567890123456789]\nfree\n55555\n54125\n55555\n") << LoadResult::Loaded << LevelRows;
    QTest::newRow("500 rows") << bytes(manyRows(500)) << LoadResult::Loaded
                              << QStringList{"55555000000000", "51125000000000", "55555000000000"};
    QTest::newRow("LF ends") << bytes(Level) << LoadResult::Loaded << LevelRows;
    QTest::newRow("CRLF ends") << bytes(withLineEnds(Level, "\r\n")) << LoadResult::Loaded << LevelRows;
    QTest::newRow("CR ends") << bytes(withLineEnds(Level, "\r")) << LoadResult::Loaded << LevelRows;
    QTest::newRow("CR ends, empty line ends the level")
        << bytes(withLineEnds("[1]\nfree\n55555\n\n53335\n", "\r")) << LoadResult::Loaded
        << QStringList{"55555000000000", none[1], none[2]};
    QTest::newRow("CRLF across two chunks")
        << bytes(lineEndAcrossChunks()) << LoadResult::Loaded << LevelRows;
    QTest::newRow("UTF-8 byte-order mark")
        << bytes("\xEF\xBB\xBF" + Level) << LoadResult::Loaded << LevelRows;
    static const char withNul[] = "\0\0\n[1]\0\n\0\n55555\n5\0"
                                  "125\n55555\n";
    QTest::newRow("NUL bytes") << bytes(QByteArray(withNul, sizeof withNul - 1)) << LoadResult::Loaded
                               << QStringList{"55555000000000", "50125000000000", "55555000000000"};
    QTest::newRow("directory") << Maker([](const QString &path) { return QDir().mkdir(path); })
                               << LoadResult::Loaded << BackupRows;
}

void TestLevelFile::hostileFileEndsTheLoadPromptly()
{
    QFETCH(Maker, make);
    QFETCH(LoadResult, result);
    QFETCH(QStringList, rows);
    checkLoadBesideBackup(make, result, rows);
}

void TestLevelFile::linesAreCutButCountedWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.txt"));
    const QByteArray longLine(1000, 'x');
    QVERIFY(write(path, "a\r\n\r\r" + longLine + "\n\xE4\xB8\x80" + longLine + "\rlast"));

    const std::unique_ptr<LineSource> lines = LevelFile({path}).open();
    QVERIFY(lines);
    QStringList read;
    QString line;
    while (lines->readLine(line))
        read << line;
    QCOMPARE(read, (QStringList{"a", "", "", QString(StreamLines::KeptBytes, u'x'),
                                QString::fromUtf8("\xE4\xB8\x80" + longLine.left(StreamLines::KeptBytes - 3)),
                                "last"}));
}

QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"

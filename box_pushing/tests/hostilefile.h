// What the level-file tests share: a file made by a test, the level it holds, and the check that a
// load from it, with a good file in the place tried next, ends with the expected result and board.
#pragma once

#include "box_pushing/levelfile.h"
#include "box_pushing/puzzle.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(kellisto::LoadResult)

namespace kellisto::testing {

// Makes the file under test at `path`; false if it could not.
using Maker = std::function<bool(const QString &path)>;

// The level the hostile files hold, and the other one in the place tried after them.
inline const QByteArray Level = "[1]\nfree\n55555\n54125\n55555\n";
inline const QStringList LevelRows{"55555000000000", "51125000000000", "55555000000000"};
inline const QStringList BackupRows{"55555000000000", "52115000000000", "55555000000000"};

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The columns of a table of files: the maker, the load's result, the first rows of the board after it.
inline void addLoadColumns()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<LoadResult>("result");
    QTest::addColumn<QStringList>("rows");
}

inline void checkLoadBesideBackup(const Maker &make, LoadResult result, const QStringList &rows)
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString hostile = folder.filePath(QStringLiteral("map.dat"));
    const QString backup = folder.filePath(QStringLiteral("backup.dat"));
    QVERIFY(make(hostile));
    QVERIFY(write(backup, "[1]\nfree\n55555\n52415\n55555\n"));

    const std::unique_ptr<LineSource> lines = LevelFile({hostile, backup}).open();
    QVERIFY(lines);
    Puzzle puzzle;
    QCOMPARE(puzzle.loadLevel(1, *lines), result);
    QStringList board;
    for (int row = 0; row < int(rows.size()); ++row) {
        QString line;
        for (int column = 0; column < Columns; ++column)
            line += QChar(u'0' + puzzle.cell(column, row));
        board << line;
    }
    QCOMPARE(board, rows);
    QCOMPARE(puzzle.state().goalCount, qint16(rows.join(QString()).count(u'2')));
}

} // namespace kellisto::testing

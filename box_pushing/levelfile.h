// Where the level file `map.dat` is found and how its lines are read. It is opened afresh for every
// level load, so a file changed while the game runs is read as it now stands. The file is streamed:
// only the start of the current line is ever held, so a huge or hostile file costs time in proportion
// to what is read and no memory beyond a small buffer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

namespace kellisto {

// The lines of a level file, one at a time.
class LineSource {
public:
    virtual ~LineSource() = default;
    // Puts the next line, without its line ending, into `line`; false at the end of the lines.
    virtual bool readLine(QString &line) = 0;
};

// Lines from a list held in memory.
class ListLines final : public LineSource {
public:
    explicit ListLines(QStringList lines) : lines(std::move(lines)) {}
    bool readLine(QString &line) override;

private:
    QStringList lines;
    qsizetype next = 0;
};

// Lines streamed from a device. A line ends at LF, CRLF or a lone CR; a UTF-8 byte-order mark at the
// start is skipped. Only the first `KeptBytes` bytes of a line are kept (a level uses at most its first
// 14 characters); the rest of the line is read past without being stored. Reading also stops for good
// after `MostBytes` bytes, so no file can hold the window for long.
class StreamLines final : public LineSource {
public:
    static constexpr qsizetype ChunkBytes = 64 * 1024; // read from the device at a time
    static constexpr qsizetype KeptBytes = 64;
    static constexpr qint64 MostBytes = qint64(64) << 20;

    explicit StreamLines(std::unique_ptr<QIODevice> device);
    ~StreamLines() override;
    bool readLine(QString &line) override;

private:
    bool fill();
    qsizetype lineEndFrom(qsizetype from);
    void decodeKept(QString &line) const;

    std::unique_ptr<QIODevice> device;
    QByteArray buffer;    // one chunk of the file
    qsizetype filled = 0; // bytes of the chunk that hold file data
    qsizetype position = 0;
    qsizetype nextLineFeed = -1; // where the next LF and CR of the chunk stand, once searched for
    qsizetype nextReturn = -1;
    qint64 consumed = 0;
    QByteArray kept;           // the start of the line being read
    bool skipLineFeed = false; // the last line ended at a CR: a LF right after it belongs to it
    bool ended = false;
};

class LevelFile {
public:
    // The places tried in order; the first that opens is read.
    explicit LevelFile(QStringList candidates);

    // By its bare name in the working directory, then beside the program, then in the installed data
    // folder, so the game also works when started from elsewhere. Needs the QApplication.
    static LevelFile standard();

    // The lines of the first candidate that is a regular file and opens for reading, or null when none
    // does. A folder, a pipe or a device by that name is passed over as if it could not be opened.
    std::unique_ptr<LineSource> open() const;

    const QStringList &candidates() const { return places; }

private:
    QStringList places;
};

} // namespace kellisto

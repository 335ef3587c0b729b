// Finding `map.dat` and streaming its lines with bounded memory, whatever the file holds.
#include "box_pushing/levelfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kellisto {

namespace {

// Opens `path` for reading only if it is a regular file. On Unix the check is made on the opened
// descriptor, and the open itself never waits, so a pipe swapped in after a check cannot block.
std::unique_ptr<QFile> openRegularFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
#else
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
        return nullptr;
#endif
    return file;
}

} // namespace

bool ListLines::readLine(QString &line)
{
    if (next == lines.size())
        return false;
    line = lines[next++];
    return true;
}

StreamLines::StreamLines(std::unique_ptr<QIODevice> device) : device(std::move(device))
{
    buffer.resize(ChunkBytes);
    kept.reserve(KeptBytes);
}

StreamLines::~StreamLines() = default;

bool StreamLines::fill()
{
    const qint64 room = std::min<qint64>(ChunkBytes, MostBytes - consumed);
    const qint64 got = ended || room <= 0 ? 0 : device->read(buffer.data(), room);
    position = 0;
    if (got <= 0) {
        ended = true;
        filled = 0;
        return false;
    }
    filled = qsizetype(got);
    nextLineFeed = nextReturn = -1;
    if (consumed == 0 && QByteArrayView(buffer.constData(), filled).startsWith("\xEF\xBB\xBF"))
        position = 3; // the byte-order mark some editors write is no part of the first line
    consumed += got;
    return position < filled || fill();
}

qsizetype StreamLines::lineEndFrom(qsizetype from)
{
    // The next LF and the next CR of the chunk are each searched for once and kept until passed, so a
    // chunk is scanned at memchr's speed however its lines end.
    const auto next = [this, from](char wanted) {
        const void *found = std::memchr(buffer.constData() + from, wanted, size_t(filled - from));
        return found ? qsizetype(static_cast<const char *>(found) - buffer.constData()) : filled;
    };
    if (nextLineFeed < from)
        nextLineFeed = next('\n');
    if (nextReturn < from)
        nextReturn = next('\r');
    return std::min(nextLineFeed, nextReturn);
}

void StreamLines::decodeKept(QString &line) const
{
    // Almost every level file is plain ASCII: copy it into the line's own storage, which is reused.
    if (std::all_of(kept.begin(), kept.end(), [](char c) { return uchar(c) < 0x80; })) {
        line.resize(kept.size());
        std::copy(kept.begin(), kept.end(), line.begin());
    } else {
        line = QString::fromUtf8(kept); // a character cut at the end of the kept bytes reads as U+FFFD
    }
}

bool StreamLines::readLine(QString &line)
{
    kept.resize(0);
    bool started = false; // some byte of a line was read, if only its line ending
    for (;;) {
        if (position == filled && !fill())
            break;
        if (skipLineFeed) {
            skipLineFeed = false;
            if (buffer[position] == '\n') {
                ++position;
                continue;
            }
        }
        const char *begin = buffer.constData() + position;
        const char *end = buffer.constData() + filled;
        const char *stop = begin + lineEndFrom(position) - position;
        started = true;
        if (kept.size() < KeptBytes)
            kept.append(begin, std::min<qsizetype>(stop - begin, KeptBytes - kept.size()));
        position += stop - begin;
        if (stop != end) {
            skipLineFeed = *stop == '\r';
            ++position;
            break;
        }
    }
    if (!started)
        return false;
    decodeKept(line);
    return true;
}

LevelFile::LevelFile(QStringList candidates) : places(std::move(candidates)) {}

LevelFile LevelFile::standard()
{
    const QString name = QStringLiteral("map.dat");
    const QDir programDir(QCoreApplication::applicationDirPath());
    // Installed, the file sits in the game's data folder, whose place relative to the program the build
    // gives, so any install prefix works.
    return LevelFile(
        {name, programDir.filePath(name),
         QDir::cleanPath(programDir.filePath(QStringLiteral(KELLISTO_DATA_FROM_PROGRAM "/") + name))});
}

std::unique_ptr<LineSource> LevelFile::open() const
{
    for (const QString &place : places) {
        if (std::unique_ptr<QFile> file = openRegularFile(place))
            return std::make_unique<StreamLines>(std::move(file));
    }
    return nullptr;
}

} // namespace kellisto

// Reading one registry value as text: texts with and without a final NUL, numbers, other types, the
// size limit and missing keys and values, with read rights only and every key closed again.
#include "memory/sysinfo.h"
#include "memory/tests/fakesystem.h"

#include <QTest>

using namespace memory;
using namespace memory::testing;

namespace {

// Both tests store one value under this key in a FakeSystem made anew for each row, so no row sees
// another's values or open keys.
const std::string Key = "SOFTWARE\\Test";

// Takes ints because a byte such as 0xFE may not fit a signed char in a braced list. Zeros are
// kept, so callers pass the length on with c_str(); without it {5, 0, 0, 0} would shrink to one
// byte.
std::string bytes(std::initializer_list<int> values)
{
    std::string data;
    for (const int value : values)
        data += static_cast<char>(value);
    return data;
}

} // namespace

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void readsAValueByItsType_data();
    void readsAValueByItsType();
    void missingKeyOrValueIsEmpty_data();
    void missingKeyOrValueIsEmpty();
};

void TestSysInfo::readsAValueByItsType_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QByteArray>("value");
    const QByteArray before = "before";

    // The literal has 14 characters; length 15 takes in its terminator as stored data.
    QTest::newRow("text ending in NUL")
        << 1u << QByteArray("C:\\Tools\\x.exe", 15) << true << QByteArray("C:\\Tools\\x.exe");
    QTest::newRow("text without NUL")
        << 1u << QByteArray("C:\\Tools\\x.exe") << true << QByteArray("C:\\Tools\\x.exe");
    // Just the last NUL goes: four stored bytes give three, the inner NUL still among them.
    QTest::newRow("only one NUL dropped") << 1u << QByteArray("ab\0\0", 4) << true << QByteArray("ab\0", 3);
    QTest::newRow("empty text") << 1u << QByteArray() << true << QByteArray();
    QTest::newRow("lone NUL") << 1u << QByteArray("\0", 1) << true << QByteArray();
    // The single byte E9 comes back as the two UTF-8 bytes C3 A9.
    QTest::newRow("ANSI text") << 1u << QByteArray("caf\xe9", 4) << true << QByteArray("caf\xc3\xa9");
    QTest::newRow("1024 bytes") << 1u << QByteArray(1024, 'a') << true << QByteArray(1024, 'a');
    // The limit is inclusive: 1024 bytes pass, while one more fails the read and empties the text.
    QTest::newRow("1025 bytes") << 1u << QByteArray(1025, 'a') << false << QByteArray();
    QTest::newRow("number 5") << 4u << QByteArray(bytes({5, 0, 0, 0}).c_str(), 4) << true << QByteArray("5");
    // Lowest byte first, the data is 0x12345678, which is 305419896 in decimal.
    QTest::newRow("number, last byte first")
        << 4u << QByteArray(bytes({0x78, 0x56, 0x34, 0x12}).c_str(), 4) << true << QByteArray("305419896");
    // 0xFFFFFFFE is read as a signed 32-bit number, hence -2 and not 4294967294.
    QTest::newRow("negative number") << 4u << QByteArray(bytes({0xFE, 0xFF, 0xFF, 0xFF}).c_str(), 4) << true
                                     << QByteArray("-2");
    QTest::newRow("zero") << 4u << QByteArray(4, '\0') << true << QByteArray("0");
    // Missing high bytes count as zero: 34 12 is 0x1234, or 4660.
    QTest::newRow("number of two bytes")
        << 4u << QByteArray(bytes({0x34, 0x12}).c_str(), 2) << true << QByteArray("4660");
    QTest::newRow("number of eight bytes") << 4u << QByteArray(8, '\x01') << false << QByteArray();
    // The read succeeds yet leaves the caller's text alone, so this value must equal the text the
    // test body starts with.
    QTest::newRow("binary keeps the text") << 3u << QByteArray("\x01\x02", 2) << true << before;
    QTest::newRow("expandable text keeps the text") << 2u << QByteArray("%SystemRoot%") << true << before;
}

void TestSysInfo::readsAValueByItsType()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, read);
    QFETCH(QByteArray, value);
    FakeSystem system;
    system.setValue(Key, "Value", type, data.toStdString());

    // Starting from a non-empty text tells an emptied result from an untouched one.
    std::string text = "before";
    QCOMPARE(sysinfo::readKeyValue(system, registry::LocalMachine, Key, "Value", text), read);
    QCOMPARE(QByteArray::fromStdString(text), value);
    // Checked for refused rows too, so an early return must also close the key.
    QCOMPARE(system.openKeys, 0);
    QCOMPARE(system.accessAsked, std::vector<std::uint32_t>{0x20019});
}

void TestSysInfo::missingKeyOrValueIsEmpty_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("missing key") << "SOFTWARE\\Elsewhere"
                                 << "Value";
    // Here the key does open and only the value lookup fails, so the key still has to be closed.
    QTest::newRow("missing value") << QString::fromStdString(Key) << "Other";
}

void TestSysInfo::missingKeyOrValueIsEmpty()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    FakeSystem system;
    system.setValue(Key, "Value", registry::TextType, "x");
    std::string text = "before";
    QVERIFY(
        !sysinfo::readKeyValue(system, registry::LocalMachine, key.toStdString(), name.toStdString(), text));
    QCOMPARE(text, std::string());
    QCOMPARE(system.openKeys, 0);
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"

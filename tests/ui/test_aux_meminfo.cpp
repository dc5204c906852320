// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory figures read from the kernel's /proc/meminfo.
#include <QTemporaryDir>
#include <QtTest>

#include "ui/platform/proc_meminfo.h"

using mevrano::platform::MemoryStatus;
using mevrano::platform::ParseMeminfo;
using mevrano::platform::ProcMeminfoSource;

// Checks how memory figures in the kernel's text layout become a byte total and a percentage in
// use. Most cases are rows of text run through ParseMeminfo; two further tests read through
// ProcMeminfoSource, once from a path that doesn't exist and once from the running machine. Bad or
// absent input is reported as zeros, so the rows pin down which defects clear both figures and
// which clear only the load.
class MeminfoTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void missingFileGivesZeroFigures();
    void thisMachineHasSaneFigures();
};

void MeminfoTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("totalPhys");
    QTest::addColumn<quint32>("memoryLoad");
    // Unrelated fields, one of them without a unit, which must not disturb the result.
    const QString tail = "Buffers:          123456 kB\nHugePages_Total:       0\n";
    QTest::newRow("usual layout")
        << "MemTotal:       16318008 kB\nMemFree:         1234567 kB\n"
           "MemAvailable:    8159004 kB\n" + tail
        << quint64(16318008) * 1024 << quint32(50);
    // 25165824 * 1024 = 25769803776, above the 32-bit limit of 4294967296. In use are 6291456 of
    // 25165824 kB, or 25 %.
    QTest::newRow("24 GiB, beyond 32 bits")
        << "MemTotal:       25165824 kB\nMemAvailable:   18874368 kB\n"
        << quint64(25769803776) << quint32(25);
    // 99 of 200 kB are in use, 49.5 %, which becomes 50. The next row has 4 of 1000, 0.4 %, which
    // becomes 0.
    QTest::newRow("load rounds half up")
        << "MemTotal: 200 kB\nMemAvailable: 101 kB\n" << quint64(204800) << quint32(50);
    QTest::newRow("load rounds down below half")
        << "MemTotal: 1000 kB\nMemAvailable: 996 kB\n" << quint64(1024000) << quint32(0);
    QTest::newRow("all in use") << "MemTotal: 1000 kB\nMemAvailable: 0 kB\n"
                                << quint64(1024000) << quint32(100);
    QTest::newRow("fields in another order")
        << "MemAvailable: 250 kB\nMemTotal: 1000 kB\n" << quint64(1024000) << quint32(75);
    QTest::newRow("carriage returns") << "MemTotal: 1000 kB\r\nMemAvailable: 500 kB\r\n"
                                      << quint64(1024000) << quint32(50);
    QTest::newRow("no line break at the end") << "MemTotal: 1000 kB\nMemAvailable: 250 kB"
                                              << quint64(1024000) << quint32(75);
    // A missing MemAvailable costs only the load; the total stays valid, and MemFree is not used
    // in its place.
    QTest::newRow("available missing: load unknown, 0")
        << "MemTotal: 1000 kB\nMemFree: 10 kB\n" << quint64(1024000) << quint32(0);
    // An unsigned 1000 - 2000 would wrap to a huge number, so the load has to be held at 0.
    QTest::newRow("available above total") << "MemTotal: 1000 kB\nMemAvailable: 2000 kB\n"
                                           << quint64(1024000) << quint32(0);
    QTest::newRow("total missing") << "MemFree: 10 kB\nMemAvailable: 5 kB\n" << quint64(0)
                                   << quint32(0);
    QTest::newRow("total zero") << "MemTotal: 0 kB\nMemAvailable: 0 kB\n" << quint64(0)
                                << quint32(0);
    QTest::newRow("total not a number") << "MemTotal: lots kB\n" << quint64(0) << quint32(0);
    QTest::newRow("total negative") << "MemTotal: -5 kB\n" << quint64(0) << quint32(0);
    QTest::newRow("total without unit") << "MemTotal: 1000\n" << quint64(0) << quint32(0);
    QTest::newRow("total with trailing junk") << "MemTotal: 1000 kBx\n" << quint64(0)
                                              << quint32(0);
    // This is 2^54, which fits in 64 bits as kB, but times 1024 it is 2^64, one more than 64 bits
    // can hold. The next row's number already overflows while being read.
    QTest::newRow("total too large for bytes")
        << "MemTotal: 18014398509481984 kB\n" << quint64(0) << quint32(0);
    QTest::newRow("total beyond 64 bits")
        << "MemTotal: 99999999999999999999999 kB\n" << quint64(0) << quint32(0);
    // The name must match up to the colon, not just at its beginning.
    QTest::newRow("longer field name is not the total")
        << "MemTotalX: 1000 kB\nMemAvailable: 10 kB\n" << quint64(0) << quint32(0);
    QTest::newRow("empty text") << "" << quint64(0) << quint32(0);
}

void MeminfoTest::parse() {
    QFETCH(QString, text);
    QFETCH(quint64, totalPhys);
    QFETCH(quint32, memoryLoad);
    const MemoryStatus status = ParseMeminfo(text.toStdString());
    // QCOMPARE needs the same type on both sides, hence the casts here and below.
    QCOMPARE(quint64(status.totalPhys), totalPhys);
    QCOMPARE(quint32(status.memoryLoad), memoryLoad);
}

void MeminfoTest::missingFileGivesZeroFigures() {
    QTemporaryDir dir;
    // The folder is new and empty, so the path can't exist.
    ProcMeminfoSource source(dir.filePath("missing").toStdString());
    const MemoryStatus status = source.Query();
    QCOMPARE(quint64(status.totalPhys), quint64(0));
    QCOMPARE(quint32(status.memoryLoad), quint32(0));
}

void MeminfoTest::thisMachineHasSaneFigures() {
    const MemoryStatus status = ProcMeminfoSource().Query();
    QVERIFY(status.totalPhys > 0);
    // The kernel reports whole kB, so the byte count must be a multiple of 1024 on any machine.
    QCOMPARE(status.totalPhys % 1024, quint64(0));
    QVERIFY(status.memoryLoad <= 100);
    qInfo("this machine: %llu bytes, %u %% in use",
          static_cast<unsigned long long>(status.totalPhys), status.memoryLoad);
}

QTEST_MAIN(MeminfoTest)
#include "test_aux_meminfo.moc"

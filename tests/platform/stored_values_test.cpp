#include "platform/app_options.h"
#include "platform/default_palette.h"
#include "platform/default_size.h"
#include "platform/qt_settings_store.h"
#include "platform/recent_files.h"
#include "qt_bytes.h"
#include "qt_paths.h"
#include "stored_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace celvo;

namespace {} // namespace

class StoredValuesTest : public QObject {
    Q_OBJECT

private slots:
    void MissingOrMalformedOptionsGiveTheDefaults() {
        const AppOptions defaults{1, 0, 1, 1};
        QCOMPARE(AppOptions::FromBytes(std::nullopt), defaults);
        QCOMPARE(AppOptions::FromBytes(Bytes({0, 1, 0})), defaults);
        QCOMPARE(AppOptions::FromBytes(Bytes({0, 1, 0, 0, 0})), defaults);
        const AppOptions stored = AppOptions::FromBytes(Bytes({0, 1, 0, 0}));
        QCOMPARE(stored, (AppOptions{0, 1, 0, 0}));
        QCOMPARE(stored.ToBytes(), Bytes({0, 1, 0, 0}));
    }

    // The tests' named options are the stored layout: one byte an option, thin strike first.
    void NamedOptionsAreTheStoredBytes() {
        QCOMPARE(OptionBytes(OPTION_THIN_STRIKE), Bytes({1, 0, 0, 0}));
        QCOMPARE(OptionBytes(OPTION_DRAW_LINES), Bytes({0, 1, 0, 0}));
        QCOMPARE(OptionBytes(OPTION_FILL_AT_ONCE), Bytes({0, 0, 1, 0}));
        QCOMPARE(OptionBytes(OPTION_FIT_WINDOW_ON_OPEN), Bytes({0, 0, 0, 1}));
        QCOMPARE(AppOptions::FromBytes(OptionBytes(DEFAULT_OPTIONS)), AppOptions{});
    }

    void DefSizeIsFourBytesColumnsRowsLeftTop() {
        QCOMPARE(DefaultSize::FromBytes(std::nullopt), (DefaultSize{20, 20, 5, 5}));
        QCOMPARE(DefaultSize::FromBytes(Bytes({30, 25, 0})), (DefaultSize{20, 20, 5, 5}));
        // Taken as stored, even against the depth rule: the dialog refuses it on OK.
        QCOMPARE(DefaultSize::FromBytes(Bytes({30, 25, 0, 4})), (DefaultSize{30, 25, 0, 4}));
        QCOMPARE((DefaultSize{30, 25, 0, 4}).ToBytes(), Bytes({30, 25, 0, 4}));
        QCOMPARE((DefaultSize{255, 1, 255, 0}).ToBytes(), Bytes({255, 1, 255, 0}));
    }

    void DefColorsRecordIsCountThenColoursLittleEndian() {
        std::array<COLORREF, MAX_COLORS> colors{MakeRgb(255, 255, 255), MakeRgb(1, 2, 3),
                                                MakeRgb(200, 100, 50), MakeRgb(9, 9, 9)};
        QCOMPARE(DefaultPalette::ToBytes(3, colors),
                 Bytes({3, 0, 0, 0, 255, 255, 255, 0, 1, 2, 3, 0, 200, 100, 50, 0}));

        const DefaultPalette read = DefaultPalette::FromBytes(DefaultPalette::ToBytes(3, colors));
        QCOMPARE(read.count, 3);
        QCOMPARE(read.colors[1], MakeRgb(1, 2, 3));
        QCOMPARE(read.colors[2], MakeRgb(200, 100, 50));
        QCOMPARE(read.colors[3], COLORREF(0)); // past the count: the default black
    }

    void DefColorsOfTheWrongSizeOrCountGiveTwoColours_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("12 bytes, count 2") << Bytes({2, 0, 0, 0, 1, 1, 1, 0, 7, 7, 7, 0}) << 2;
        QTest::newRow("12 bytes, count 3") << Bytes({3, 0, 0, 0, 1, 1, 1, 0, 7, 7, 7, 0}) << -1;
        QTest::newRow("count 1") << Bytes({1, 0, 0, 0, 7, 7, 7, 0}) << -1;
        QTest::newRow("count 0") << Bytes({0, 0, 0, 0}) << -1;
        QTest::newRow("too short") << Bytes({2, 0}) << -1;
        QTest::newRow("count 17 in 72 bytes") << (Bytes({17, 0, 0, 0}) + QByteArray(68, 0)) << -1;
        QTest::newRow("count 16") << (Bytes({16, 0, 0, 0}) + QByteArray(64, 5)) << 16;
    }
    void DefColorsOfTheWrongSizeOrCountGiveTwoColours() {
        QFETCH(QByteArray, stored);
        QFETCH(int, count);
        const DefaultPalette palette = DefaultPalette::FromBytes(stored);
        if (count < 0) {
            QCOMPARE(palette.count, 2);
            QCOMPARE(palette.colors[0], MakeRgb(255, 255, 255));
            QCOMPARE(palette.colors[1], COLORREF(0));
        } else {
            QCOMPARE(int(palette.count), count);
            QCOMPARE(palette.colors[1], count == 2 ? MakeRgb(7, 7, 7) : COLORREF(0x05050505));
        }
    }

    void SettingsFileKeepsBinaryValuesAndSixRecentFiles() {
        QTemporaryDir dir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        {
            QtSettingsStore store;
            QCOMPARE(store.ReadBinary(QStringLiteral("DefSize")), std::nullopt);
            store.WriteBinary(QStringLiteral("DefSize"), Bytes({30, 25, 0, 4}));
            store.WriteBinary(QStringLiteral("Options"), Bytes({1, 0, 0, 255}));
            FilePathList files;
            for (int i = 0; i < 6; ++i)
                files << CFilePath::FromText(QStringLiteral("/tmp/f%1.nmg").arg(i));
            store.SetRecentFiles(files);
        }
        const QString file = dir.filePath(QStringLiteral("Varto Incorporation/Celvo.ini"));
        QVERIFY(QFile::exists(file));
        QtSettingsStore reopened;
        QCOMPARE(reopened.FileName(), file);
        QCOMPARE(reopened.ReadBinary(QStringLiteral("DefSize")), Bytes({30, 25, 0, 4}));
        QCOMPARE(reopened.ReadBinary(QStringLiteral("Options")), Bytes({1, 0, 0, 255}));
        QCOMPARE(reopened.RecentFiles().size(), 6);
        QCOMPARE(reopened.RecentFiles().front(), CFilePath(QByteArray("/tmp/f0.nmg")));

        QSettings raw(file, QSettings::IniFormat);
        QVERIFY(raw.childGroups().contains(QStringLiteral("Settings")));
        // A hand-edited text value is not ours: ignored like a missing one.
        raw.setValue(QStringLiteral("Settings/DefColors"), QStringLiteral("red"));
        raw.sync();
        QtSettingsStore again;
        QCOMPARE(again.ReadBinary(QStringLiteral("DefColors")), std::nullopt);
    }

    void RecentFilesPutTheLatestFirstWithoutRepeats() {
        FilePathList files;
        for (int i = 0; i < 6; ++i)
            files = WithRecentFile(files, Path("/d/" + std::to_string(i) + ".nmg"));
        QCOMPARE(files.front(), Path("/d/5.nmg"));
        files = WithRecentFile(files, Path("/d/2.nmg"));
        QCOMPARE(files,
                 Paths({"/d/2.nmg", "/d/5.nmg", "/d/4.nmg", "/d/3.nmg", "/d/1.nmg", "/d/0.nmg"}));
        files = WithRecentFile(files, Path("/d/new.nmg"));
        QCOMPARE(files.size(), MAX_RECENT_FILES);
        QVERIFY(!files.contains(Path("/d/0.nmg")));
        QCOMPARE(WithoutRecentFile(files, Path("/d/../d/4.nmg")).size(), 5);
    }
};

QTEST_MAIN(StoredValuesTest)
#include "stored_values_test.moc"

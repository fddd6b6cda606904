/*
 * Data-driven check of ModifierMask: mask_data builds rows pairing a Qt modifier set with the
 * expected mask, and QtTest runs mask once per row, comparing the result with that row's mask.
 */
#include <QTest>

#include "modifier_keys.h"

using namespace lohmira::ui;

class ModifierKeysTest : public QObject {
    Q_OBJECT

private slots:
    void mask_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<unsigned>("mask");
        QTest::newRow("none") << Qt::KeyboardModifiers() << 0u;
        QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << kEitherCtrl;
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << kEitherShift;
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << kEitherAlt;
        // The expected mask has no Meta bit, so this row checks that Meta adds nothing beyond the
        // three kEither bits.
        QTest::newRow("all three and meta")
            << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)
            << (kEitherCtrl | kEitherShift | kEitherAlt);
    }
    void mask() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(unsigned, mask);
        QCOMPARE(ModifierMask(modifiers), mask);
    }
};

QTEST_MAIN(ModifierKeysTest)
#include "modifier_keys_test.moc"

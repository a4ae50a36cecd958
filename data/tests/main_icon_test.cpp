// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as the window gets it: the Qt resource ":/icons/mainicon.png",
// 32 x 32 in 16 colours, a red pentagon with its point up on a cyan square.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>

class MainIconTest : public QObject
{
    Q_OBJECT

private slots:
    void isA16Colour32PixelImage();
    void showsRedPentagonOnCyan_data();
    void showsRedPentagonOnCyan();

private:
    [[nodiscard]] static QImage LoadIcon();
};

QImage MainIconTest::LoadIcon()
{
    return QImage(QStringLiteral(":/icons/mainicon.png"));
}

void MainIconTest::isA16Colour32PixelImage()
{
    const QImage icon = LoadIcon();
    QVERIFY2(!icon.isNull(), "the resource :/icons/mainicon.png does not load");
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
}

void MainIconTest::showsRedPentagonOnCyan_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    const QColor cyan(Qt::cyan);
    const QColor red(Qt::red);
    QTest::newRow("top left corner") << QPoint(0, 0) << cyan;
    QTest::newRow("top right corner") << QPoint(31, 0) << cyan;
    QTest::newRow("bottom left corner") << QPoint(0, 31) << cyan;
    QTest::newRow("bottom right corner") << QPoint(31, 31) << cyan;
    QTest::newRow("centre") << QPoint(16, 16) << red;
    QTest::newRow("point at the top") << QPoint(16, 5) << red;
    QTest::newRow("above the point") << QPoint(16, 2) << cyan;
    QTest::newRow("beside the point") << QPoint(9, 5) << cyan;
    QTest::newRow("left corner") << QPoint(4, 14) << red;
    QTest::newRow("right corner") << QPoint(27, 14) << red;
    QTest::newRow("left of the base") << QPoint(4, 26) << cyan;
    QTest::newRow("right of the base") << QPoint(27, 26) << cyan;
    QTest::newRow("base, left end") << QPoint(9, 26) << red;
    QTest::newRow("base, right end") << QPoint(22, 26) << red;
    QTest::newRow("below the base") << QPoint(16, 30) << cyan;
}

void MainIconTest::showsRedPentagonOnCyan()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QCOMPARE(LoadIcon().pixelColor(pixel), colour);
}

QTEST_GUILESS_MAIN(MainIconTest)
#include "main_icon_test.moc"

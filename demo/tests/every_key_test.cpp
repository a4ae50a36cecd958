// SPDX-License-Identifier: GPL-3.0-or-later
// Every key the key step can draw carries a text of the alphabet there and back.

#include "window_under_test.h"

#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "faces/qt/widget_of.h"

#include <QTest>

#include <array>
#include <numeric>
#include <random>

namespace {

// The primes the key step draws p and q from, with their places in the prime table.
struct DrawnPrime {
    int prime;
    int tableIndex;
};
constexpr std::array<DrawnPrime, 5> KeyPrimes{
    {{23, 8}, {29, 9}, {31, 10}, {37, 11}, {41, 12}}};

// The 85 symbols of the decimal alphabet.
const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789 .,:;?&\"-/$%=()!+ÄÖÜäöü");

constexpr int TextLength = 5;

} // namespace

class EveryKeyTest : public QObject {
    Q_OBJECT

private slots:
    void textComesBackUnchangedWithEveryKey();
};

void EveryKeyTest::textComesBackUnchangedWithEveryKey()
{
    WindowUnderTest w;
    const TForm1& f = w.Form();
    std::mt19937 engine(2003);
    std::uniform_int_distribution<qsizetype> symbol(0, Alphabet.size() - 1);
    int keys = 0;
    for (const DrawnPrime& p : KeyPrimes) {
        for (const DrawnPrime& q : KeyPrimes) {
            if (p.prime == q.prime)
                continue;
            const int phi = (p.prime - 1) * (q.prime - 1);
            for (int e = 11; e < 30; ++e) {
                if (std::gcd(e, phi) != 1)
                    continue;
                QString text;
                for (int i = 0; i < TextLength; ++i)
                    text += Alphabet.at(symbol(engine));
                const QString key = QStringLiteral("p=%1 q=%2 E=%3 text '%4'")
                                        .arg(p.prime).arg(q.prime).arg(e).arg(text);

                w.New();
                w.ChooseKey(p.tableIndex, q.tableIndex, e);
                QCOMPARE(Shown(f.lbln->Caption()), QString::number(p.prime * q.prime));
                w.TypeText(text);
                w.Send();
                // The user carries D from page 1 to page 3.
                w.TypeD(Shown(f.lblD->Caption()));
                w.Click(WidgetOf(f.btn_Entschlusseln));
                w.Click(WidgetOf(f.btn_Klartext));
                QVERIFY2(Shown(f.mem_Klartext2->Text()) == text, qPrintable(key));
                QVERIFY2(f.lblDechiffre->Caption() == f.lblBlock->Caption(), qPrintable(key));
                ++keys;
            }
        }
    }
    // Each unordered pair of the key choice's table admits 5 to 8 exponents.
    QCOMPARE(keys, 2 * (8 + 5 + 6 + 7 + 6 + 7 + 7 + 6 + 6 + 6));
    QCOMPARE(w.Failures(), QStringList());
}

int main(int argc, char** argv)
{
    return RunWidgetTest<EveryKeyTest>(argc, argv);
}

#include "every_key_test.moc"

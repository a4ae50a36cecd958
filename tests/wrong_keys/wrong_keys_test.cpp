// SPDX-License-Identifier: GPL-3.0-or-later
// Every D the field can take, typed into the real window after sending one
// message: the decryption and decode steps either give a text of one symbol
// per block, or stop on an empty piece exactly when the decrypted values
// make the receiver's chain too short; the right D gives the message back.

#include "alphabet/decimal_alphabet.h"
#include "demo/tests/window_under_test.h"
#include "base/cp1252.h"
#include "controls/tbutton.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "faces/qt/widget_of.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The key p = 23, q = 29, E = 13 (n = 667, D = 237): prime table indexes and E.
constexpr int Index23 = 8;
constexpr int Index29 = 9;
constexpr int E = 13;
constexpr std::int64_t N = 667;
constexpr int RightD = 237;
constexpr int LargestD = 9999;
constexpr int DsPerRow = 1000;

const QString Message = QStringLiteral("Wir treffen uns um 7!");

[[nodiscard]] std::int64_t PowerModulo(std::int64_t base, int exponent, std::int64_t modulus)
{
    std::int64_t result = 1 % modulus;
    for (base %= modulus; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result = result * base % modulus;
        base = base * base % modulus;
    }
    return result;
}

// What the receiver must see for one D, worked out from the blocks alone.
struct Outcome {
    QString decrypted;  // the list of decrypted values
    QString text;       // what mem_Klartext2 shows when the decode step has completed
    int failedPresses;  // presses of btn_Klartext that stop on an empty piece first

    bool operator==(const Outcome&) const = default;
};

// The decode step over a chain: a symbol (or '#') for every piece that
// reads; false when a piece lies behind the chain's end, which happens
// exactly when the chain is two or more digits shorter than twice the count.
bool Decode(const std::string& chain, std::size_t count, QString& shown)
{
    for (std::size_t j = 0; j < count; ++j) {
        if (2 * j >= chain.size())
            return false;
        const std::optional<char> symbol = DecodeCode(std::stoi(chain.substr(2 * j, 2)));
        shown += Shown(std::string(1, symbol.value_or('#')));
    }
    return true;
}

[[nodiscard]] Outcome Predict(const std::vector<std::int64_t>& cipher, int d)
{
    Outcome outcome{{}, {}, 0};
    std::string values;
    for (const std::int64_t c : cipher) {
        const std::int64_t value = PowerModulo(c, d, N);
        outcome.decrypted += QStringLiteral(" %1").arg(value);
        values += std::to_string(value);
    }
    // Each press appends the values to the receiver's chain again and decodes it from its start.
    std::string chain = values;
    while (!Decode(chain, cipher.size(), outcome.text)) {
        ++outcome.failedPresses;
        chain += values;
    }
    return outcome;
}

} // namespace

class WrongKeysTest : public QObject {
    Q_OBJECT

private slots:
    void everyDGivesTextOrFailsAsPredicted_data();
    void everyDGivesTextOrFailsAsPredicted();
};

void WrongKeysTest::everyDGivesTextOrFailsAsPredicted_data()
{
    QTest::addColumn<int>("firstD");
    for (int first = 0; first <= LargestD; first += DsPerRow)
        QTest::addRow("D %d to %d", first, first + DsPerRow - 1) << first;
}

void WrongKeysTest::everyDGivesTextOrFailsAsPredicted()
{
    QFETCH(int, firstD);

    WindowUnderTest w;
    TForm1& f = w.Form();
    const std::string message = Utf8ToCp1252(Message.toStdString()).value();
    std::vector<std::int64_t> cipher(message.size());
    std::transform(message.begin(), message.end(), cipher.begin(),
                   [](char symbol) { return PowerModulo(*EncodeSymbol(symbol), E, N); });

    const QString emptyPiece = QStringLiteral("'' ist kein gültiger Integerwert.");
    QStringList wrong;
    int failing = 0;
    for (int d = firstD; d < firstD + DsPerRow; ++d) {
        // The sender's side is the same for every D: its buttons are clicked
        // without mouse events, so that ten thousand walk-throughs stay quick.
        f.btnNeu->Click();
        w.Random().Script({Index23, Index29, E});
        f.btn_pqEn->Click();
        f.memo_Klartext->SetText(message);
        for (TButton* step : {f.btn_Dezimalblock, f.btn_Teilen, f.btn_Verschlusseln, f.btn_Senden})
            step->Click();
        // The receiver types D, which needs two digits at least: below 10 with a leading zero.
        w.TypeD(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
        w.Click(WidgetOf(f.btn_Entschlusseln));

        const Outcome expected = Predict(cipher, d);
        const qsizetype failuresBefore = w.Failures().size();
        Outcome seen{Shown(f.lblDechiffre->Caption()), {}, 0};
        // Pressed again after each failure, as a user would, until the text is there.
        for (int press = 0; press <= expected.failedPresses && f.btn_Klartext->Enabled(); ++press)
            w.Click(WidgetOf(f.btn_Klartext));
        seen.text = Shown(f.mem_Klartext2->Text());
        seen.failedPresses = static_cast<int>(w.Failures().size() - failuresBefore);
        const bool failuresAreEmptyPieces = std::all_of(w.Failures().begin() + failuresBefore, w.Failures().end(),
                                                        [&emptyPiece](const QString& t) { return t == emptyPiece; });
        if (seen != expected || f.btn_Klartext->Enabled() || !failuresAreEmptyPieces) {
            wrong << QStringLiteral("D = %1: shows%2 / '%3' after %4 failures, expected%5 / '%6' after %7")
                         .arg(d)
                         .arg(seen.decrypted, seen.text)
                         .arg(seen.failedPresses)
                         .arg(expected.decrypted, expected.text)
                         .arg(expected.failedPresses);
        }
        failing += expected.failedPresses > 0 ? 1 : 0;
        if (d == RightD)
            QCOMPARE(seen.text, Message);
        // The window repaints between one walk-through and the next.
        QCoreApplication::processEvents();
    }
    qInfo("%d of these D stop on an empty piece at the first press", failing);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 D go wrong:\n").arg(wrong.size())
                                         + wrong.mid(0, 10).join(u'\n')));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<WrongKeysTest>(argc, argv);
}

#include "wrong_keys_test.moc"

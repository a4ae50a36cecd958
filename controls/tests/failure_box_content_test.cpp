// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_failures.h"
#include "controls/failure_box_content.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the two texts of the failure box: the title, made from the program's path, and the
// message, to which a full stop may be added. Each has a table of inputs with the exact result
// expected.
struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, NameBeforeTheFirstDotWithLaterLettersLowered)
{
    EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

// For "C:\\x\\RSA.EXE" the folders go, then all from the first dot, and "RSA" becomes "Rsa". The
// first letter is kept as it is, so "rSA" gives "rsa", and a dot in a folder's name does not cut.
INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    testing::Values(TitleCase{"/usr/bin/rsa-chiffrierverfahren", "rsa-chiffrierverfahren"},
                    TitleCase{"C:\\x\\RSA.EXE", "Rsa"},
                    TitleCase{"prog.tar.gz", "prog"},
                    TitleCase{"/opt/Demo/RsaDemo", "Rsademo"},
                    TitleCase{"/opt/demo/rSA", "rsa"},
                    TitleCase{"/home/a.b/Rsa", "Rsa"},
                    TitleCase{"/opt/ÜBUNG", "Übung"},
                    TitleCase{"file:///media/stick/RSA-Chiffrierverfahren.html", "Rsa-chiffrierverfahren"},
                    TitleCase{"", ""}));

// message owns its characters, since some rows copy it from the what() of a temporary exception.
struct TextCase {
    std::string message;
    const char* text;
};

class FailureBoxTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FailureBoxTextTest, FullStopOnlyAfterACharacterThatSortsAfterIt)
{
    EXPECT_EQ(FailureBoxText(GetParam().message), GetParam().text);
}

// A space (0x20) and "-" (0x2D) sort before "." (0x2E) and get no stop; "/" (0x2F) sorts after it
// and does. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, FailureBoxTextTest,
    testing::Values(TextCase{FocusFailure().what(), "Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten."},
                    TextCase{EditMaskFailure().what(),
                             "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen."},
                    TextCase{"'' ist kein gültiger Integerwert", "'' ist kein gültiger Integerwert."},
                    TextCase{"Fehler ", "Fehler "}, TextCase{"Fehler-", "Fehler-"}, TextCase{"Wert 7", "Wert 7."},
                    TextCase{"Fehler/", "Fehler/."}, TextCase{"", ""}));

} // namespace

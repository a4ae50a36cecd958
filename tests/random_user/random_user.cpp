// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_user.h"

#include "tests/common/user_text.h"

#include "alphabet/decimal_alphabet.h"
#include "base/cp1252.h"
#include "faces/qt/cp1252_text.h"
#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// A key with its modifiers, and the name PressKey reports for it.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// PressKey draws from these with equal chance, so a key listed twice would come up twice as often.
// The array size has to follow the list: a larger size would add zero-filled entries without a
// name.
const std::array<KeyPress, 37> Keys{{
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
    {Qt::Key_N, Qt::AltModifier, "Alt+N"},
    {Qt::Key_E, Qt::AltModifier, "Alt+E"},
    {Qt::Key_Alt, Qt::NoModifier, "Alt"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Menu, Qt::NoModifier, "Menu key"},
    {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
}};

// The forms RandomText mixes in. "\r\n" is two QChars, so a text can be longer than the number of
// draws that made it.
const std::array<QString, 4> LineBreakForms{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                        QString(QChar::LineSeparator)};

// Writes control characters as "\x" and two hex digits, so that they can be seen in an action's
// description: BEL becomes "\x07". Other characters pass unchanged.
[[nodiscard]] QString Printable(const QString& text)
{
    QString shown;
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x20 || (character >= 0x7F && character < 0xA0))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(character), 2, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&character, 1);
    }
    return shown;
}

} // namespace

// The form's native window must exist by now, since windowHandle() returns null before that and
// the mouse and key events go through it. The seed fixes the sequence of random numbers; what an
// action then does also depends on the state of the form.
RandomUser::RandomUser(TForm1& form, std::uint64_t seed)
    : form_(form)
    , window_(WidgetOf(&form)->windowHandle())
    , engine_(seed)
    , walkControls_{WidgetOf(form.btn_pqEn), WidgetOf(form.btn_Kontakt), WidgetOf(form.memo_Klartext), WidgetOf(form.btn_Dezimalblock),
                    WidgetOf(form.btn_Teilen), WidgetOf(form.btn_Verschlusseln), WidgetOf(form.btn_Senden), WidgetOf(form.edtD2),
                    WidgetOf(form.btn_Entschlusseln), WidgetOf(form.btn_Klartext)}
    , cp1252_(AllCp1252Characters())
{
    // The step controls are the walk-through controls and four more, so an action that draws from
    // them can also leave the path of the walk-through.
    stepControls_ = walkControls_;
    stepControls_.insert(stepControls_.end(),
                         {WidgetOf(form.btnNeu), WidgetOf(form.mem_Klartext2), WidgetOf(form.Edit1), WidgetOf(form.Edit2)});
    // Taken once, with children at all depths but without the form itself. Widgets created later
    // are not drawn, and the listed ones must live as long as they can be drawn.
    const QList<QWidget*> children = WidgetOf(&form)->findChildren<QWidget*>();
    everyWidget_.assign(children.begin(), children.end());
}

// Draws one action by weight, carries it out and returns its description with a count.
UserAction RandomUser::Act()
{
    using Action = UserAction (RandomUser::*)();
    // The weights are percentages and add up to 100. Changing one means adjusting another, or the
    // rest falls to TypeText below.
    static const std::array<std::pair<int, Action>, 10> actions{{
        {30, &RandomUser::ClickStepControl},
        {10, &RandomUser::ClickAnywhere},
        {8, &RandomUser::ClickPageTab},
        {2, &RandomUser::DoubleClick},
        {2, &RandomUser::RightClick},
        {2, &RandomUser::Drag},
        {14, &RandomUser::TypeText},
        {6, &RandomUser::PasteText},
        {18, &RandomUser::PressKey},
        {8, &RandomUser::TypeIntoDField},
    }};
    // Each weight passed is taken off the pick. A pick of 45 becomes 15 after the first entry and
    // 5 after the second, which is below 8, so a page tab is clicked.
    int pick = Below(100);
    for (const auto& [weight, action] : actions) {
        if (pick < weight)
            return (this->*action)();
        pick -= weight;
    }
    return TypeText();
}

UserAction RandomUser::ClickStepControl()
{
    // Mostly a pupil who follows the walk-through: an enabled step control,
    // after bringing its page to the front.
    std::vector<QWidget*> enabled;
    // A control on a page behind the front one can still be enabled, so this list may hold
    // controls that are not visible.
    std::copy_if(walkControls_.begin(), walkControls_.end(), std::back_inserter(enabled),
                 [](const QWidget* control) { return control->isEnabled(); });
    if (!enabled.empty() && Chance(70)) {
        const QWidget& control = *enabled[static_cast<std::size_t>(Below(static_cast<int>(enabled.size())))];
        // A click at the place of a hidden control would land on the page in front. A tab is
        // clicked instead, drawn at random, so the control's page may take several actions to
        // appear.
        if (!control.isVisible())
            return ClickPageTab();
        const QPoint point = PointIn(control);
        QTest::mouseClick(window_, Qt::LeftButton, {}, point);
        return {QStringLiteral("click ") + Describe(control, point), 1};
    }
    // The remaining 30 percent, or the case where nothing is enabled: the draw includes disabled
    // and hidden controls. The click goes to the window, so whatever lies at the point receives
    // it.
    const QWidget& control = *stepControls_[static_cast<std::size_t>(Below(static_cast<int>(stepControls_.size())))];
    const QPoint point = PointIn(control);
    QTest::mouseClick(window_, Qt::LeftButton, {}, point);
    return {QStringLiteral("click ") + Describe(control, point), 1};
}

UserAction RandomUser::ClickAnywhere()
{
    // The widget is drawn first and the point second, so a small widget is chosen as often as a
    // large one. A container's point may lie on one of its children, which then gets the click.
    const QWidget& widget = *everyWidget_[static_cast<std::size_t>(Below(static_cast<int>(everyWidget_.size())))];
    const QPoint point = PointIn(widget);
    QTest::mouseClick(window_, Qt::LeftButton, {}, point);
    return {QStringLiteral("click ") + Describe(widget, point), 1};
}

UserAction RandomUser::ClickPageTab()
{
    auto* tabs = WidgetOf(form_.PageControl1)->findChild<QTabBar*>();
    // Needs at least one tab, as Below cannot draw from nothing. The tab already in front can be
    // drawn too.
    const int index = Below(tabs->count());
    // tabRect is in the tab bar's coordinates, while the click needs those of the form.
    const QPoint point = tabs->mapTo(WidgetOf(&form_), tabs->tabRect(index).center());
    QTest::mouseClick(window_, Qt::LeftButton, {}, point);
    // The index starts at 0 and the description counts pages from 1.
    return {QStringLiteral("click the tab of page %1").arg(index + 1), 1};
}

UserAction RandomUser::DoubleClick()
{
    const QWidget& control = *stepControls_[static_cast<std::size_t>(Below(static_cast<int>(stepControls_.size())))];
    const QPoint point = PointIn(control);
    QTest::mouseDClick(window_, Qt::LeftButton, {}, point);
    // Counts 2 where a single click counts 1, much as TypeText counts each character it types.
    return {QStringLiteral("double-click ") + Describe(control, point), 2};
}

UserAction RandomUser::RightClick()
{
    const QWidget& control = *stepControls_[static_cast<std::size_t>(Below(static_cast<int>(stepControls_.size())))];
    const QPoint point = PointIn(control);
    QTest::mouseClick(window_, Qt::RightButton, {}, point);
    return {QStringLiteral("right-click ") + Describe(control, point), 1};
}

UserAction RandomUser::Drag()
{
    // A drag starts on a step control but may end on any widget in the list, a label or a
    // container included.
    const QWidget& from = *stepControls_[static_cast<std::size_t>(Below(static_cast<int>(stepControls_.size())))];
    const QWidget& to = *everyWidget_[static_cast<std::size_t>(Below(static_cast<int>(everyWidget_.size())))];
    const QPoint start = PointIn(from);
    const QPoint end = PointIn(to);
    QTest::mousePress(window_, Qt::LeftButton, {}, start);
    // Qt widgets recognise a drag by the distance moved with the button held. The stop halfway
    // gives them a move between the press and the end point.
    QTest::mouseMove(window_, (start + end) / 2);
    QTest::mouseMove(window_, end);
    QTest::mouseRelease(window_, Qt::LeftButton, {}, end);
    return {QStringLiteral("drag from ") + Describe(from, start) + QStringLiteral(" to ") + Describe(to, end), 1};
}

// Types 1 to 12 characters without clicking first, so they go wherever the focus happens to be.
UserAction RandomUser::TypeText()
{
    QString text;
    const int length = 1 + Below(12);
    for (int i = 0; i < length; ++i) {
        const QString character = RandomCharacter();
        TypeCharacter(character);
        text += character;
    }
    return {QStringLiteral("type \"%1\"").arg(Printable(text)), length};
}

UserAction RandomUser::PasteText()
{
    // Half of the pastes have 1 to 20 characters, 30 percent have 20 to 199 and 20 percent have
    // 300 to 699, so that some run past a limit of 400.
    const int length = Chance(50) ? 1 + Below(20) : Chance(60) ? 20 + Below(180) : 300 + Below(400);
    const QString text = RandomText(length);
    // Set before the key press that reads it. The text stays on the clipboard, so a later Ctrl+V
    // or Shift+Insert from PressKey can paste it again.
    QGuiApplication::clipboard()->setText(text);
    const bool withInsert = Chance(20);
    QTest::keyClick(window_, withInsert ? Qt::Key_Insert : Qt::Key_V,
                    withInsert ? Qt::ShiftModifier : Qt::ControlModifier);
    // The pasted text is filled in last, because a "%1" inside it would be taken as a place marker
    // by a further arg. The size counts QChars and can exceed length.
    return {QStringLiteral("paste %1 characters \"%2\"").arg(text.size()).arg(Printable(text.left(40))), 1};
}

UserAction RandomUser::PressKey()
{
    const KeyPress& press = Keys[static_cast<std::size_t>(Below(static_cast<int>(Keys.size())))];
    QTest::keyClick(window_, press.key, press.modifiers);
    return {QStringLiteral("press %1").arg(QLatin1String(press.name)), 1};
}

UserAction RandomUser::TypeIntoDField()
{
    const QPoint point = PointIn(*WidgetOf(form_.edtD2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, point);
    // A pupil types the D that page 1 shows, or a number of their own.
    QString d = Cp1252ToQString(form_.lblD->Caption());
    // With no D on show, a number is made up without drawing the chance. Otherwise the shown D is
    // kept in 30 percent of the cases.
    if (d.isEmpty() || Chance(70)) {
        d.clear();
        // One to five places, each a digit in 85 percent of the draws and otherwise any character
        // RandomCharacter gives.
        const int length = 1 + Below(5);
        for (int i = 0; i < length; ++i)
            d += Chance(85) ? QString(QChar(u'0' + Below(10))) : RandomCharacter();
    }
    const QStringList characters = d.split(QString(), Qt::SkipEmptyParts);
    for (const QString& character : characters)
        TypeCharacter(character);
    // One for the click and one for each piece typed: "237" counts 4.
    return {QStringLiteral("click into the D field, type \"%1\"").arg(Printable(d)),
            1 + static_cast<int>(characters.size())};
}

// Gives 0 to bound - 1, so bound must be at least 1. The random draws of this class all pass
// through here: adding, removing or reordering one changes everything that follows for the same
// seed.
int RandomUser::Below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

bool RandomUser::Chance(int percent)
{
    // Below gives 0 to 99, so 0 percent never holds and 100 always does.
    return Below(100) < percent;
}

// Picks a point inside the widget and returns it in the form's coordinates, which the window's
// mouse events use. The clamp at the end moves points beyond the form to its edge: x = -5 becomes
// 1. It needs a form at least 2 pixels wide and high.
QPoint RandomUser::PointIn(const QWidget& widget)
{
    const QRect area = widget.rect();
    // A widget without width or height still gives Below a bound of 1, which yields its left or
    // top edge.
    const QPoint inside(area.left() + Below(std::max(1, area.width())), area.top() + Below(std::max(1, area.height())));
    const QPoint point = widget.mapTo(WidgetOf(&form_), inside);
    // (0, 0) would be taken as the window's centre.
    return {std::clamp(point.x(), 1, WidgetOf(&form_)->width() - 1), std::clamp(point.y(), 1, WidgetOf(&form_)->height() - 1)};
}

QString RandomUser::Describe(const QWidget& widget, QPoint point) const
{
    // A widget without an object name is described by its class name.
    const QString name = widget.objectName().isEmpty() ? QLatin1String(widget.metaObject()->className())
                                                        : widget.objectName();
    return QStringLiteral("%1 at %2,%3").arg(name).arg(point.x()).arg(point.y());
}

void RandomUser::TypeCharacter(const QString& character)
{
    // Needs a character that is not empty, since front() reads the first unit.
    const char16_t first = character.front().unicode();
    // Printable ASCII goes out as a click of its own key. Everything else, a line feed or a
    // surrogate pair included, is sent as an event that carries the text with no known key, so a
    // line feed here is not the Enter key.
    if (character.size() == 1 && first >= 0x20 && first < 0x7F)
        QTest::keyClick(window_, static_cast<char>(first));
    else
        QTest::sendKeyEvent(QTest::Click, window_, Qt::Key_unknown, character, Qt::NoModifier);
}

QString RandomUser::RandomCharacter()
{
    // Of 100 draws, about 45 are symbols of the alphabet, 25 any Windows-1252 character, 20 from
    // the samples outside it and 10 from nearly all of Unicode.
    const int kind = Below(100);
    if (kind < 45) {
        // A symbol of the alphabet.
        for (;;) {
            // Draws again until the byte has a code, which keeps the symbols equally likely. The
            // byte then serves as the index into cp1252_, which holds the characters in byte
            // order.
            const auto byte = static_cast<unsigned char>(Below(256));
            if (EncodeSymbol(static_cast<char>(byte)))
                return cp1252_.mid(byte, 1);
        }
    }
    if (kind < 70)
        return cp1252_.mid(Below(256), 1);
    if (kind < 90) {
        const auto& classes = CharactersOutsideCp1252();
        const QList<uint> sample = classes[static_cast<std::size_t>(Below(static_cast<int>(classes.size())))]
                                       .sample.toUcs4();
        // One code point of the sample, so an emoji stays whole, while a combining mark or a
        // joiner can come without the letter it belongs to.
        const char32_t character = sample[Below(static_cast<int>(sample.size()))];
        return QString::fromUcs4(&character, 1);
    }
    for (;;) {
        // The range is 0x20 to 0x10FFFE, as Below leaves out its bound.
        const auto character = static_cast<char32_t>(0x20 + Below(0x10FFFF - 0x20));
        // 0xD800 to 0xDFFF are the halves of UTF-16 pairs and no characters of their own, so they
        // are drawn again.
        if (character < 0xD800 || character > 0xDFFF)
            return QString::fromUcs4(&character, 1);
    }
}

QString RandomUser::RandomText(int length)
{
    QString text;
    // Each place is a line break in 8 percent of the draws. A "\r" drawn just before a "\n" reads
    // as a single break.
    for (int i = 0; i < length; ++i)
        text += Chance(8) ? LineBreakForms[static_cast<std::size_t>(Below(static_cast<int>(LineBreakForms.size())))]
                          : RandomCharacter();
    return text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/key_translation.h"

#include "controls/tform.h"
#include "base/cp1252.h"

#include <QKeyEvent>

namespace {

Key KeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Insert:
        return Key::Insert;
    default:
        return Key::Other;
    }
}

// A key's character from its text, else from the key code, which for a
// letter is the upper case one.
char CharacterOf(int qtKey, const QString& text)
{
    const QString character = text.size() == 1 && text.front().isPrint() ? text : QString(QChar(qtKey)).toLower();
    const std::optional<std::string> cp1252 = Utf8ToCp1252(character.toStdString());
    return cp1252 && cp1252->size() == 1 ? cp1252->front() : '\0';
}

KeyStroke StrokeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    KeyStroke stroke;
    stroke.key = KeyOf(qtKey);
    if (stroke.key == Key::Other && qtKey > 0 && qtKey <= 0xFF) {
        stroke.character = CharacterOf(qtKey, text);
        stroke.key = stroke.character != '\0' ? Key::Character : Key::Other;
    }
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    stroke.control = modifiers.testFlag(Qt::ControlModifier);
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    return stroke;
}

} // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& event)
{
    KeyStroke stroke = StrokeOf(event.key(), event.modifiers(), event.text());
    stroke.text = event.text().toStdString();
    return stroke;
}

KeyStroke KeyStrokeOf(QKeyCombination combination)
{
    return StrokeOf(combination.key(), combination.keyboardModifiers(), QString());
}

QKeyEvent WithoutText(const QKeyEvent& event)
{
    return {event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
            event.nativeModifiers(), QString(), event.isAutoRepeat(), static_cast<quint16>(event.count())};
}

void PassAccelerator(TControl& control, QKeyCombination key)
{
    if (TForm* const form = control.Form()) {
        form->PressAccelerator(KeyStrokeOf(key));
    }
}

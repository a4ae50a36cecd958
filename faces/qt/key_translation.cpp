// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/key_translation.h"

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

} // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& event)
{
    const int qtKey = event.key();
    KeyStroke stroke;
    stroke.key = KeyOf(qtKey);
    if (stroke.key == Key::Other && qtKey > 0 && qtKey <= 0xFF) {
        stroke.character = CharacterOf(qtKey, event.text());
        stroke.key = stroke.character != '\0' ? Key::Character : Key::Other;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    stroke.control = modifiers.testFlag(Qt::ControlModifier);
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    stroke.text = event.text().toStdString();
    return stroke;
}

QKeyEvent WithoutText(const QKeyEvent& event)
{
    return {event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
            event.nativeModifiers(), QString(), event.isAutoRepeat(), static_cast<quint16>(event.count())};
}

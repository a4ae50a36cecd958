// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_floor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>

namespace {

// The label's text as a plain QLabel must be given to draw the lines the
// label shows. A plain QLabel breaks only at blanks: given the chain of
// digits, which has none, it draws one cut-off line. Where the label breaks
// inside a word, the floor gets the lines joined by line breaks; otherwise
// the text as it is, which the QLabel wraps the same way.
QString ShownLines(const QLabel& label)
{
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    bool breaksInsideWord = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const qsizetype end = line.textStart() + line.textLength();
        breaksInsideWord = breaksInsideWord || (end < text.size() && !text.at(end - 1).isSpace());
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return breaksInsideWord ? lines.join(u'\n') : text;
}

} // namespace

ToolkitFloor::ToolkitFloor(const QWidget& like)
{
    QWidget* control = nullptr;
    if (const auto* const likeLabel = qobject_cast<const QLabel*>(&like)) {
        label_ = new QLabel(&window_);
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_->setWordWrap(true);
        label_->setFrameStyle(likeLabel->frameStyle());
        control = label_;
        finalText_ = ShownLines(*likeLabel);
    } else if (const auto* const likeMemo = qobject_cast<const QPlainTextEdit*>(&like)) {
        textBox_ = new QPlainTextEdit(&window_);
        textBox_->setLineWrapMode(likeMemo->lineWrapMode());
        textBox_->setHorizontalScrollBarPolicy(likeMemo->horizontalScrollBarPolicy());
        textBox_->setVerticalScrollBarPolicy(likeMemo->verticalScrollBarPolicy());
        control = textBox_;
        finalText_ = likeMemo->toPlainText();
    } else {
        qFatal("ToolkitFloor: %s is neither a label nor a memo", qPrintable(like.objectName()));
    }
    control->setFont(like.font());
    control->setGeometry(0, 0, like.width(), like.height());
    window_.resize(like.size());
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        qFatal("ToolkitFloor: the window for %s was never shown", qPrintable(like.objectName()));
}

void ToolkitFloor::Empty()
{
    Show(QString());
}

void ToolkitFloor::Fill()
{
    Show(finalText_);
}

void ToolkitFloor::Show(const QString& text)
{
    if (label_ != nullptr)
        label_->setText(text);
    else
        textBox_->setPlainText(text);
    // As after a step: the window handles what is pending, the repaint included.
    QCoreApplication::processEvents();
}

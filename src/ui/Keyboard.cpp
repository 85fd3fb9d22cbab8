#include "ui/Keyboard.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace ui {

namespace {

// Alt+G, Alt+E and Alt+H open the menu bar's Game, Settings and Help menus.
const QString kTakenByTheMenu = QStringLiteral("GEH");

// The letters a caption offers, best first: the first letter of each word, then the rest.
QString candidates(const QString& caption) {
    QString initials;
    QString others;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toUpper();
        if (!c.isLetterOrNumber()) {
            continue;
        }
        const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
        (startsWord ? initials : others) += c;
    }
    return initials + others;
}

QString captionOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return static_cast<const QLabel*>(widget)->text();
}

void setCaption(QWidget* widget, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(caption);
    } else {
        static_cast<QLabel*>(widget)->setText(caption);
    }
}

}  // namespace

QString withoutAccessKey(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

void giveAccessKeys(QWidget* page) {
    QSet<QChar> used;
    for (const QChar c : kTakenByTheMenu) {
        used.insert(c);
    }
    // A label that names a control (its buddy) takes the key for it.
    QHash<QWidget*, QLabel*> labelOf;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            labelOf.insert(label->buddy(), label);
        }
    }
    // In the order Tab visits them, so the keys read from the top of the page down.
    QList<QWidget*> captioned;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) {
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button != nullptr && !button->text().isEmpty()) {
            captioned << button;
        } else if (QLabel* label = labelOf.value(w); label != nullptr) {
            captioned << label;
        }
    }
    for (QWidget* widget : captioned) {
        const QString text = captionOf(widget);
        const QString caption = withoutAccessKey(text);
        const QString letters = candidates(caption);
        for (const QChar letter : letters) {
            if (used.contains(letter)) {
                continue;
            }
            used.insert(letter);
            const int at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
            const int firstOfWord = [&] {
                for (int i = 0; i < caption.size(); ++i) {
                    const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
                    if (startsWord && caption[i].toUpper() == letter) {
                        return i;
                    }
                }
                return at;
            }();
            QString marked = caption;
            marked.insert(firstOfWord, QLatin1Char('&'));
            if (text != marked) {
                setCaption(widget, marked);
            }
            break;
        }
    }
}

}  // namespace ui

#include "ui/Keyboard.h"

#include <QAbstractButton>
#include <QSet>
#include <QWidget>

namespace ui {

namespace {

// Alt+G and Alt+H open the menu bar's Game and Help menus.
const QString kTakenByTheMenu = QStringLiteral("GH");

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

}  // namespace

QString withoutAccessKey(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

void giveAccessKeys(QWidget* page) {
    QSet<QChar> used;
    for (const QChar c : kTakenByTheMenu) {
        used.insert(c);
    }
    // In the order Tab visits them, so the keys read from the top of the page down.
    QList<QAbstractButton*> buttons;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button != nullptr && page->isAncestorOf(button) && !button->text().isEmpty()) {
            buttons << button;
        }
    }
    for (QAbstractButton* button : buttons) {
        const QString caption = withoutAccessKey(button->text());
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
            if (button->text() != marked) {
                button->setText(marked);
            }
            break;
        }
    }
}

}  // namespace ui

/*
 * Puts yes/no questions and messages to the player in Qt message boxes over the stored window.
 * Each entry point first hands the work to an installed answerer or listener. On offscreen or
 * minimal platforms no box is shown, so nothing waits for a click.
 */
#include "ui/Dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace ui {

bool platformShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace ui

bool Dialogs::confirm(const Question& question) {
    if (m_answerer) {
        return m_answerer(question);
    }
    // With no visible window, the question is answered no.
    if (!ui::platformShowsWindows()) {
        return false;
    }
    const std::unique_ptr<QMessageBox> box = questionBox(question);
    box->exec();
    // Matched by the object name set in questionBox. Escape and closing the box click the no
    // button, so both return false.
    return box->clickedButton() == box->findChild<QPushButton*>(QStringLiteral("yesButton"));
}

std::unique_ptr<QMessageBox> Dialogs::questionBox(const Question& question) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Mudlarks"),
                                             question.text, QMessageBox::NoButton, m_window);
    box->setTextFormat(Qt::PlainText);
    QPushButton* yes = box->addButton(question.yes, QMessageBox::AcceptRole);
    QPushButton* no = box->addButton(question.no, QMessageBox::RejectRole);
    yes->setObjectName(QStringLiteral("yesButton"));
    no->setObjectName(QStringLiteral("noButton"));
    // Enter and Escape both press no, so only an explicit click on yes goes ahead.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    return box;
}

void Dialogs::tell(const QString& title, const QString& message) {
    if (m_listener) {
        m_listener(title, message);
        return;
    }
    // Every message goes to stderr first, so it is kept even when no box can be shown.
    std::fprintf(stderr, "Mudlarks: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!ui::platformShowsWindows()) {
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Information, title, message, QMessageBox::Ok, m_window);
    box->setTextFormat(Qt::PlainText);
    // open() returns at once and the box deletes itself when closed, so tell never waits.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

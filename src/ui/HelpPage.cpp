/*
 * Builds the How to Play page as a heading, a scrolling Markdown view of the help text and a Back
 * button. Pressing Back only emits closed; whoever shows the page decides what to show next.
 */
#include "ui/HelpPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/Glossary.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

HelpPage::HelpPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("howToPlay"));
    setWindowTitle(QStringLiteral("How to Play"));
    setAttribute(Qt::WA_StyledBackground);

    QLabel* heading =
        ui::plainLabel(this, QStringLiteral("heading"), QStringLiteral("How to Play"));
    heading->setFont(ui::headingFont(ui::screenPointSize(14)));

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setMarkdown(ui::howToPlay());
    // Links are not followed, so a click cannot take the view away from the help text.
    text->setOpenLinks(false);
    ui::setLook(text, "paper");

    QPushButton* back = ui::textButton(this, QStringLiteral("backButton"), QStringLiteral("Back"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(heading);
    // Stretch 1 gives the text all spare height, while the heading and button keep their size.
    layout->addWidget(text, 1);
    layout->addWidget(back, 0, Qt::AlignRight);

    connect(back, &QPushButton::clicked, this, &HelpPage::closed);
}
